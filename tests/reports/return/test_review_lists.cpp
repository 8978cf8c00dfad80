// The review window's lists headless: capital gain and loss lines from the calculator's
// assets and the known gains, and the itemised dividends of the person's key.
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "reports/return/review_lists.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using itr12::CGTLines;

data::CGTAssetRec SoldAsset() {
    data::CGTAssetRec a;
    a.AssetDesc = "Asset";
    a.DateAquired = vb::DateSerial(2010, 5, 1);
    a.DateSale = vb::DateSerial(2025, 6, 1);
    a.SellPrice = 1000000;
    return a;
}

class CGTLineTable : public ::testing::Test {
  protected:
    data::Person p;
    void SetUp() override { p.ICGT = 1; }
    void add(const data::CGTAssetRec& a) {
        p.CGTAssets.push_back(a);
        p.CGTMaxNum = static_cast<int16_t>(p.CGTAssets.size() - 1);
    }
};

TEST_F(CGTLineTable, KnownGainsWithoutAssetsGiveALocalAndAForeignLine) {
    p.AdditCapGainLocal = 5000;
    p.AdditCapGainForeign = -2000;
    const auto lines = CGTLines(p, {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].LineGain4250, 5000);
    EXPECT_EQ(lines[0].LineDesc, "Known capital gain/loss from shares, trust etc. Local");
    EXPECT_DOUBLE_EQ(lines[1].LineLoss4253, -2000);
    EXPECT_DOUBLE_EQ(lines[1].LineGain4252, 0);
    p.ICGT = 0; // the calculator not in use
    EXPECT_TRUE(CGTLines(p, {}).empty());
}

// The line declares what the Eighth Schedule excluded and the gain left in the taxpayer's
// hands (before the annual exclusion), from the figures the calculator keeps: the whole
// gain on disposal (ProfitDisp) and the taxpayer's gain after exclusions (CapGain). Each
// asset was bought in 2010 (cost, method 4), lived in throughout, 100% owned; the figures
// are worked by hand from the Act:
// - 1 ha sold for 1 800 000, cost 1 200 000: gain 600 000; proceeds not above R2 million,
//   so par 45(1)(b) disregards it all: excluded 600 000, taxed 0.
// - 1 ha sold for 3 500 000, cost 1 000 000: gain 2 500 000; par 45(1)(a) excludes
//   R2 million: taxed 500 000.
// - 5 ha sold for 1 800 000, cost 1 200 000: gain 600 000; par 46 makes two of the five
//   hectares the residence, 2/5 of the proceeds (720 000) is not above R2 million, so par
//   45(1)(b) disregards 2/5 of the gain: excluded 240 000, taxed 360 000 (the other land).
// - 5 ha sold for 8 000 000, cost 2 000 000: gain 6 000 000; the residence's 2/5 of the
//   proceeds (3 200 000) is above R2 million, so par 45(1)(a) excludes R2 million of its
//   2 400 000: taxed 400 000 + 3 600 000 = 4 000 000, excluded 2 000 000.
// - 1 ha sold for 1 700 000, cost 2 000 000: a loss of 300 000, which par 45(1)(a)
//   disregards (up to R2 million): excluded 300 000, no loss left.
// - A small business asset sold for 2 500 000, cost 500 000: gain 2 000 000; par 57
//   excludes the R1.8 million left of the lifetime limit: taxed 200 000.
// - Married in community of property, the 1 ha residence sold for 3 500 000 (cost
//   1 000 000) shared: the spouse's half of the gain is 1 250 000 and half the R2 million
//   (1 000 000) is the spouse's exclusion (par 45(2)): taxed 250 000.
TEST_F(CGTLineTable, TheExclusionAndTheGainAreWhatTheTaxpayerIsTaxedOn) {
    struct Case {
        const char* what;
        const char* kind;
        const char* marriage;
        double size, price, cost, whole, taxed;
        double exclusion;
    } cases[] = {
        {"1 ha below R2 million", "PR", "Not married", 1, 1800000, 1200000, 600000, 0, 600000},
        {"1 ha above R2 million", "PR", "Not married", 1, 3500000, 1000000, 2500000, 500000, 2000000},
        {"5 ha below R2 million", "PR", "Not married", 5, 1800000, 1200000, 600000, 360000, 240000},
        {"5 ha above R2 million", "PR", "Not married", 5, 8000000, 2000000, 6000000, 4000000, 2000000},
        {"1 ha at a loss", "PR", "Not married", 1, 1700000, 2000000, -300000, 0, 300000},
        {"small business", "SB", "Not married", 0, 2500000, 500000, 2000000, 200000, 1800000},
        {"spouse's half", "PR", "Married in c.o.p.", 1, 3500000, 1000000, 2500000, 250000, 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.CGTAssets.resize(1);
        p.MarriageDet = c.marriage;
        auto a = SoldAsset();
        a.CGTAsset = c.kind;
        a.Size = c.size;
        a.PerShare = 100;
        a.ResOccPerc = 100;
        a.ExclCOPSplit = 1;
        a.SBFiveDed = "Yes";
        a.SellPrice = c.price;
        a.OrigPurPrice = c.cost;
        a.ProfitDisp = c.whole;
        a.CapGain = c.taxed;
        a.LocForeign = 1;
        add(a);
        const auto lines = CGTLines(p, {});
        ASSERT_EQ(lines.size(), 1u);
        const auto& line = lines[0];
        EXPECT_DOUBLE_EQ(line.LineProceeds, c.price);
        EXPECT_DOUBLE_EQ(line.LineBaseCost, c.cost);
        EXPECT_NEAR(line.LineExclusion, c.exclusion, 0.005);
        EXPECT_DOUBLE_EQ(line.LineGain4250, c.taxed);
        EXPECT_DOUBLE_EQ(line.LineLoss4251, 0);
    }
}

// A share of a residence: the exclusion is the part of the taxpayer's share that the
// calculator did not tax. Half of a 1 ha residence, gain 3 000 000, so the taxpayer's
// 1 500 000 less half of R2 million: taxed 500 000, excluded 1 000 000; in community of
// property and not kept out of the split, a quarter: 750 000 less 500 000, taxed 250 000,
// excluded 500 000. An unanswered split leaves the calculator's gain whole and unexcluded.
TEST_F(CGTLineTable, AShareOfAResidenceDeclaresTheTaxpayersExclusion) {
    struct Case {
        const char* marriage;
        int16_t split;
        double taxed, exclusion;
    } cases[] = {{"Not married", 0, 500000, 1000000},
                 {"Married in c.o.p.", 1, 250000, 500000},
                 {"Married in c.o.p.", 2, 500000, 1000000},
                 {"Married in c.o.p.", 0, 3000000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.marriage) + " " + std::to_string(c.split));
        p.CGTAssets.resize(1);
        p.MarriageDet = c.marriage;
        auto a = SoldAsset();
        a.CGTAsset = "PR";
        a.PerShare = 50;
        a.ResOccPerc = 100;
        a.ExclCOPSplit = c.split;
        a.ProfitDisp = 3000000;
        a.CapGain = c.taxed;
        a.LocForeign = 1;
        add(a);
        const auto line = CGTLines(p, {}).at(0);
        EXPECT_NEAR(line.LineExclusion, c.exclusion, 0.005);
        EXPECT_DOUBLE_EQ(line.LineGain4250, c.taxed);
        EXPECT_DOUBLE_EQ(line.LinePerShare, 50);
    }
}

TEST_F(CGTLineTable, ValuationDateDecidesTheMethod) {
    struct Case {
        int year, month, day;
        int method;
    } cases[] = {{2001, 9, 29, 2}, {2001, 9, 30, 2}, {2001, 10, 1, 4}};
    for (const auto& c : cases) {
        auto a = SoldAsset();
        a.DateAquired = vb::DateSerial(c.year, c.month, c.day);
        a.OrigPurPrice = 300000;
        EXPECT_EQ(itr12::BaseCostMethod(a), c.method) << c.day;
    }
    auto undated = SoldAsset();
    undated.DateAquired = vb::NoDate;
    EXPECT_EQ(itr12::BaseCostMethod(undated), 3);
}

// The proceeds are the price; the base cost holds the cost, the improvements and the costs
// of the sale (par 20(1)(a), (c), (e)). Sold for 1 000 000: 400 000 + 20 000 + 50 000 +
// 10 000 = 480 000 of base cost; a price of 1 600 000 with 80 000 of sale costs and a
// cost of 1 000 000 declares 1 600 000 and 1 080 000.
TEST_F(CGTLineTable, BaseCostHoldsImprovementsAndSaleCostsAndProceedsAreThePrice) {
    auto a = SoldAsset();
    a.OrigPurPrice = 400000.4;
    a.AcquiCost = 20000;
    a.ImproveMade = 50000;
    a.SaleCost = 10000;
    a.LocForeign = 2;
    a.CapGain = -5000;
    a.ProfitDisp = -5000;
    add(a);
    auto b = SoldAsset();
    b.SellPrice = 1600000;
    b.SaleCost = 80000;
    b.OrigPurPrice = 1000000;
    b.CapGain = b.ProfitDisp = 520000;
    b.LocForeign = 1;
    add(b);
    const auto lines = CGTLines(p, {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].LineBaseCost, 480000);
    EXPECT_DOUBLE_EQ(lines[0].LineProceeds, 1000000);
    EXPECT_DOUBLE_EQ(lines[0].LineLoss4253, -5000);
    EXPECT_EQ(lines[0].LineExclCOP, "No");
    EXPECT_DOUBLE_EQ(lines[1].LineProceeds, 1600000);
    EXPECT_DOUBLE_EQ(lines[1].LineBaseCost, 1080000);
    EXPECT_DOUBLE_EQ(lines[1].LineGain4250, 520000);
}

TEST_F(CGTLineTable, LossLimitationLeavesBaseCostAndExclusionEmpty) {
    auto a = SoldAsset();
    a.CGTAsset = "PR";
    a.DateAquired = vb::DateSerial(1995, 1, 1);
    a.AppVal = 100000;
    a.OrigPurPrice = 300000;
    a.SellPrice = 200000;
    a.ProfitDisp = 100000; // the user's own figure, taken whole
    a.CapGain = 100000;
    a.LocForeign = 1;
    add(a);
    EXPECT_EQ(itr12::BaseCostMethod(a), 5);
    const auto line = CGTLines(p, {}).at(0);
    EXPECT_DOUBLE_EQ(line.LineBaseCost, 0);
    EXPECT_DOUBLE_EQ(line.LineExclusion, 0);
    EXPECT_DOUBLE_EQ(line.LineProceeds, 200000);
    EXPECT_DOUBLE_EQ(line.LineGain4250, 100000);
}

class KnownGainRows : public testing_support::ProgramFolderTest {};

TEST_F(KnownGainRows, OnlyTheTaxpayersRowsAfterTheAssets) {
    auto work = db::Database::Create(folder.file("work.mdb"));
    work->Execute(
        QStringLiteral("CREATE TABLE TempCGTTrustOther (DCLNO REAL, \"Trust or Other Source\" TEXT, "
                       "\"COP Split\" REAL, Amount REAL, \"Base Cost\" REAL, Proceeds REAL, ExclCOPSplit REAL)"));
    work->Execute(QStringLiteral("CREATE TABLE TempTaxFreeDivs (DCLNO REAL, \"Source Company\" TEXT, "
                                 "\"Certificate ref\" TEXT, Gross REAL, Tax REAL, Nett REAL)"));
    const char* insert = "INSERT INTO TempCGTTrustOther VALUES (?, ?, ?, ?, ?, ?, ?)";
    work->Execute(QString::fromLatin1(insert), {7.0, "Family trust", 1.0, -300.0, 0.0, 0.0, 1.0});
    work->Execute(QString::fromLatin1(insert), {8.0, "Someone else's", 0.0, 9999.0, 0.0, 0.0, 0.0});
    work->Execute(QString::fromLatin1(insert), {7.0, "Shares", 0.0, 1200.0, 800.0, 2000.0, 0.0});
    const char* divs = "INSERT INTO TempTaxFreeDivs VALUES (?, ?, ?, ?, ?, ?)";
    work->Execute(QString::fromLatin1(divs), {7.0, "Alpha Ltd", QVariant(), 100.0, 0.0, 100.0});
    work->Execute(QString::fromLatin1(divs), {8.0, "Other person", "X", 1.0, 0.0, 1.0});

    data::Person p;
    p.ICGT = 1;
    p.ItemiseAdditCapGain = 1;
    p.CGTAssets.push_back(SoldAsset());
    p.CGTMaxNum = 1;
    const auto lines = CGTLines(p, itr12::ReadKnownGains(*work, 7));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].LineDesc, "Asset");
    EXPECT_EQ(lines[1].LineDesc, "Family trust");
    EXPECT_DOUBLE_EQ(lines[1].LineLoss4253, -300);
    EXPECT_EQ(lines[1].LineExclCOP, "Yes");
    EXPECT_DOUBLE_EQ(lines[2].LineGain4250, 1200);
    EXPECT_DOUBLE_EQ(lines[2].LineBaseCost, 800);

    EXPECT_TRUE(itr12::LoadTaxFreeDivs(*work, p, 7).empty()); // not itemised
    p.ItemiseTaxFreeDivs = 1;
    const auto dividends = itr12::LoadTaxFreeDivs(*work, p, 7);
    ASSERT_EQ(dividends.size(), 1u);
    EXPECT_EQ(dividends[0].SourceCompany, "Alpha Ltd");
    EXPECT_EQ(dividends[0].CertificateRef, " ");
    EXPECT_DOUBLE_EQ(dividends[0].Nett, 100);
}

} // namespace
