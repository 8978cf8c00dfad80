// The review window's lists headless: capital gain and loss lines from the calculator's
// assets and the known gains, and the itemised dividends of the person's key.
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "reports/return/review_lists.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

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

TEST_F(CGTLineTable, PrimaryResidenceExclusionBySplitAndCappedByTheGain) {
    p.MarriageDet = "Married in c.o.p.";
    struct Case {
        int16_t split;
        double gain;
        double exclusion;
    } cases[] = {{1, 3000000, 500000}, {2, 3000000, 1000000}, {0, 3000000, 500000}, {2, 400000, 400000}};
    for (const auto& c : cases) {
        p.CGTAssets.resize(1);
        auto a = SoldAsset();
        a.CGTAsset = "PR";
        a.PerShare = 50;
        a.ResOccPerc = 100;
        a.ExclCOPSplit = c.split;
        a.ProfitDisp = c.gain;
        a.LocForeign = 1;
        add(a);
        const auto lines = CGTLines(p, {});
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_DOUBLE_EQ(lines[0].LineExclusion, c.exclusion) << c.split << " " << c.gain;
        EXPECT_DOUBLE_EQ(lines[0].LinePerShare, 50);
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

TEST_F(CGTLineTable, BaseCostHoldsImprovementsAndProceedsDoNot) {
    auto a = SoldAsset();
    a.OrigPurPrice = 400000.4;
    a.AcquiCost = 20000;
    a.ImproveMade = 50000;
    a.SaleCost = 10000;
    a.LocForeign = 2;
    a.CapGain = -1;
    a.ProfitDisp = -5000;
    add(a);
    const auto line = CGTLines(p, {}).at(0);
    EXPECT_DOUBLE_EQ(line.LineBaseCost, 470000);
    EXPECT_DOUBLE_EQ(line.LineProceeds, 990000);
    EXPECT_DOUBLE_EQ(line.LineLoss4253, -5000);
    EXPECT_EQ(line.LineExclCOP, "No");
}

TEST_F(CGTLineTable, LossLimitationLeavesBaseCostAndExclusionEmpty) {
    auto a = SoldAsset();
    a.CGTAsset = "PR";
    a.DateAquired = vb::DateSerial(1995, 1, 1);
    a.AppVal = 100000;
    a.OrigPurPrice = 300000;
    a.SellPrice = 200000;
    a.ProfitDisp = 100000;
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

    p.TempRowsDclno = 7;
    EXPECT_TRUE(itr12::LoadTaxFreeDivs(*work, p).empty()); // not itemised
    p.ItemiseTaxFreeDivs = 1;
    const auto dividends = itr12::LoadTaxFreeDivs(*work, p);
    ASSERT_EQ(dividends.size(), 1u);
    EXPECT_EQ(dividends[0].SourceCompany, "Alpha Ltd");
    EXPECT_EQ(dividends[0].CertificateRef, " ");
    EXPECT_DOUBLE_EQ(dividends[0].Nett, 100);
}

} // namespace
