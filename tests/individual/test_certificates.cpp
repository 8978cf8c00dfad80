// The employees' tax certificates, headless: the line totals of a certificate, the totals
// of all certificates, the source-code checks, the type switch, the navigation and the
// current-year lump-sum marks.
#include "data/ClientData.h"
#include "data/PersonData.h"
#include "engine/CertificateTotals.h"
#include "individual/certificates.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace individual;

namespace {

using Lines = std::initializer_list<std::pair<int, double>>;

data::TaxCertificate cert(Lines income, Lines deductions = {}, int type = 0) {
    data::TaxCertificate c;
    c.IRP5Type = static_cast<int16_t>(type);
    size_t k = 0;
    for (auto [code, amount] : income) {
        c.CertIncomeRecCode[k] = static_cast<int16_t>(code);
        c.CertIncomeRec[k++] = amount;
    }
    k = 0;
    for (auto [code, amount] : deductions) {
        c.CertDedContrCode[k] = static_cast<int16_t>(code);
        c.CertDedContr[k++] = amount;
    }
    return c;
}

} // namespace

TEST(CertificateLineTotals, GrossFiguresOfTheCertificateShown) {
    struct Case {
        const char* name;
        Lines lines;
        double m3696, m3699;
    } cases[] = {
        {"salary and its tax-free part", {{3601, 10000}, {3602, 2000}}, 2000, 10000},
        {"an amount without a code is non-taxable", {{0, 700}}, 700, 0},
        {"part-exempt lines within R5 000", {{3622, 3000}, {3835, 2000}}, 5000, 0},
        // Above R5 000 the exempt 5 000 stays non-taxable and only the excess is income.
        {"part-exempt lines above R5 000", {{3622, 3000}, {3885, 2500}}, 5000, 500},
        {"a lump sum counts in neither", {{3901, 50000}}, 0, 0},
        {"3902 is non-taxable", {{3902, 50000}}, 50000, 0},
        {"3815 non-taxable, 3816 income", {{3815, 100}, {3816, 40}}, 100, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::Person p;
        p.Certificates = {cert(c.lines)};
        SumIncomeCodes(p);
        EXPECT_DOUBLE_EQ(p.Certificates[0].CertMCode3696, c.m3696);
        EXPECT_DOUBLE_EQ(p.Certificates[0].CertMCode3699, c.m3699);
    }
}

TEST(CertificateLineTotals, DeductionTotalLeavesOut4582) {
    data::TaxCertificate c = cert({}, {{4001, 3000}, {4474, 1200}, {4582, 900}});
    EXPECT_DOUBLE_EQ(AddDedTotals(c), 4200);
    data::Person p;
    p.Certificates = {c};
    ASSERT_TRUE(CommitDeductionLineCode(p, 3, 4005).accepted);
    EXPECT_DOUBLE_EQ(AddDedTotals(p.Certificates[0]), 5100);
    EXPECT_DOUBLE_EQ(p.Certificates[0].CertDedContr[2], 900);
}

TEST(CertificateTotals, PersonWideTotals) {
    struct Case {
        const char* name;
        std::vector<data::TaxCertificate> certs;
        double data::Person::*total;
        double expected;
    };
    auto with3698 = [](data::TaxCertificate c, double m3698) {
        c.CertMCode3698 = m3698;
        return c;
    };
    const Case cases[] = {
        {"3698 less the lump sum inside it", {with3698(cert({{3901, 20000}}), 120000)}, &data::Person::minc1b, 100000},
        {"the 3901 line", {with3698(cert({{3901, 20000}}), 120000)}, &data::Person::IRP5TOT3901, 20000},
        {"a lump sum above the whole 3698 figure",
         {with3698(cert({{3901, 130000}}), 120000)},
         &data::Person::minc1b,
         120000},
        // Each lump sum counts only up to what is left of the 3698 figure.
        {"two lump sums of 800 under 3698 of 1 000",
         {with3698(cert({{3901, 800}, {3915, 800}}), 1000)},
         &data::Person::minc1b,
         0},
        {"pensions of three certificates",
         {cert({{3603, 5000}}), cert({{3660, 1000}}), cert({{3610, 2500}})},
         &data::Person::IRP5PensionIncome,
         8500},
        {"type 1 with 3915", {with3698(cert({{3915, 500000}}, {}, 1), 10)}, &data::Person::IRP5TOT3915, 500000},
        {"type 1 adds nothing to minc1b", {with3698(cert({{3915, 500000}}, {}, 1), 10)}, &data::Person::minc1b, 0},
        {"3954 with 3904", {cert({{3954, 100}}, {}, 1)}, &data::Person::IRP5TOT3904, 100},
        {"3956 with 3906", {cert({{3956, 100}})}, &data::Person::IRP5TOT3906, 100},
        {"company car", {cert({{3802, 100}, {3816, 50}})}, &data::Person::IRP5Total3802, 150},
        {"4001 of two certificates",
         {cert({}, {{4001, 1000}}), cert({}, {{4001, 2000}})},
         &data::Person::IRP5TOT4001,
         3000},
        {"arrear pension 4002", {cert({}, {{4002, 400}})}, &data::Person::IRP5TOT4002, 400},
        // The deduction lines of a lump-sum certificate are locked and count in nothing.
        {"type 1 deduction lines", {cert({{3915, 1}}, {{4001, 1000}}, 1)}, &data::Person::IRP5TOT4001, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::Person p;
        p.Certificates = c.certs;
        AddTaxCertsTotals(p);
        EXPECT_DOUBLE_EQ(p.*c.total, c.expected);
    }
}

TEST(CertificateTotals, AgreeWithTheLoadersTotals) {
    data::Person p;
    data::TaxCertificate a = cert({{3601, 300000}, {3622, 3000}, {3885, 2500}, {3907, 1000}}, {{4582, 8000}});
    data::TaxCertificate b = cert({{3603, 50000}, {3701, 10000}, {3926, 4000}});
    p.Certificates = {a, b, data::TaxCertificate()};
    p.MCode3699 = 999;
    p.IRP5TOT3901 = 55; // loaded totals are rebuilt, not kept
    AddTaxCertsTotals(p);
    const engine::CertificateTotals t = engine::sumIRP5Codes(p.Certificates);
    EXPECT_DOUBLE_EQ(p.MCode3699, t.MCode3699);
    EXPECT_DOUBLE_EQ(p.RetFundRemuneration, t.RetFundRemuneration);
    // With 80% of the travel allowance 3701 (par 1 (cA) of the Fourth Schedule).
    EXPECT_DOUBLE_EQ(p.RetFundRemuneration, 300000 + 3000 + 2500 + 8000 + 50000 + 0.8 * 10000 + 4000);
    EXPECT_DOUBLE_EQ(p.IRP5TOT3901, 0);
}

TEST(SourceCodeChecks, ByCertificateType) {
    struct Case {
        int type, code;
        bool accepted;
    } cases[] = {
        {0, 3619, false}, {1, 3619, false}, {0, 3696, false}, {1, 3696, false}, {0, 3814, false},
        {1, 3814, false}, {0, 3818, false}, {1, 3818, false}, {0, 3957, false}, {1, 3957, false},
        {0, -5, false},   {1, -5, false},   {0, 3665, true},  {0, 3835, true},  {0, 3956, true},
        {0, 4458, true},  {1, 3926, true},  {1, 3965, true},  {0, 3901, false}, {1, 3601, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.code);
        EXPECT_EQ(CheckIncomeLineCode(c.type, c.code, 100).accepted, c.accepted);
    }
    EXPECT_EQ(CheckIncomeLineCode(0, 3901, 0).message,
              "Code 3901 needs to be entered on a 'Retire/Retrench Lump Sums' Certificate");
    EXPECT_EQ(CheckIncomeLineCode(1, 3601, 0).message,
              "Code 3601 needs to be entered on a 'Remuneration/Income' Certificate");
    EXPECT_EQ(CheckIncomeLineCode(0, -5, 0).message, "Code -5 is not a valid Income Code");
    EXPECT_EQ(CheckIncomeLineCode(0, 0, 25000).code, 3601);
    EXPECT_EQ(CheckIncomeLineCode(1, 0, 25000).code, 3902);
    EXPECT_EQ(CheckIncomeLineCode(0, 0, -1).code, 0);
    EXPECT_TRUE(CheckDeductionLineCode(4582).accepted);
    EXPECT_TRUE(CheckDeductionLineCode(4007).accepted); // its total feeds the deductions screen
    EXPECT_FALSE(CheckDeductionLineCode(4010).accepted);
}

TEST(SourceCodeChecks, RefusedCodeIsNeverCommitted) {
    data::Person p;
    p.Certificates = {cert({{3601, 1000}})};
    const CodeCheck r = CommitIncomeLineCode(p, 1, 3901);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(p.Certificates[0].CertIncomeRecCode[0], 3601);
    AddTaxCertsTotals(p);
    EXPECT_DOUBLE_EQ(p.IRP5TOT3901, 0);
    EXPECT_DOUBLE_EQ(p.MCode3699, 1000);
    EXPECT_FALSE(CommitDeductionLineCode(p, 2, 4010).accepted);
    EXPECT_EQ(p.Certificates[0].CertDedContrCode[1], 0);
}

TEST(SourceCodeChecks, MainIncomeSourceCode) {
    bool bad = false;
    EXPECT_EQ(ParseMainSourceCode("", 35, bad), 0);
    EXPECT_EQ(ParseMainSourceCode("0102", 0, bad), 102);
    EXPECT_EQ(ParseMainSourceCode("-12", 0, bad), -12);
    EXPECT_FALSE(bad);
    EXPECT_EQ(ParseMainSourceCode("35x", 35, bad), 35);
    EXPECT_TRUE(bad);
    EXPECT_EQ(ParseMainSourceCode("99999", 35, bad), 35);
    EXPECT_FALSE(bad);
}

TEST(CertificateTypes, SwitchRefusedWhileALineWouldBeRefused) {
    struct Case {
        const char* name;
        data::TaxCertificate c;
        int to;
        bool refused;
    } cases[] = {
        {"empty to lump sums", cert({}), 1, false},
        {"3601 to lump sums", cert({{3601, 1}}), 1, true},
        // 3816 and 3817 are accepted on remuneration only: a lump-sum type would refuse them.
        {"3816 to lump sums", cert({{3816, 1}}), 1, true},
        {"3817 to lump sums", cert({{3817, 1}}), 1, true},
        {"3957 to lump sums", cert({{3957, 1}}), 1, true},
        {"3901 to remuneration", cert({{0, 0}, {3901, 1}}, {}, 1), 0, true},
        {"4005 to lump sums", cert({}, {{0, 0}, {0, 0}, {4005, 1}}), 1, true},
        {"4001 to lump sums", cert({}, {{4001, 1}, {4486, 1}}), 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!TypeSwitchRefusal(c.c, c.to).isEmpty(), c.refused);
    }
    EXPECT_TRUE(TypeSwitchRefusal(cert({}, {{4005, 1}}), 1).startsWith("To capture Retire/Retrench"));
}

TEST(CertificateNavigation, WrapAddAndDelete) {
    data::Person p;
    EXPECT_TRUE(CertificateCaption(p).endsWith("Number 1 of 1"));
    ASSERT_TRUE(AddCertificate(p));
    ASSERT_TRUE(AddCertificate(p));
    EXPECT_EQ(p.CertIdx, 3);
    StepCertificate(p, -1);
    EXPECT_TRUE(CertificateCaption(p).endsWith("Number 2 of 3"));
    StepCertificate(p, +1);
    StepCertificate(p, +1);
    EXPECT_EQ(p.CertShown, 1);
    StepCertificate(p, -1);
    EXPECT_EQ(p.CertShown, 3);

    p.Certificates[0].CertEmpSource = "A";
    p.Certificates[2].CertEmpSource = "C";
    p.CertIdx = 2;
    DeleteCertificate(p);
    ASSERT_EQ(p.CertMaxNum(), 2);
    EXPECT_EQ(p.Certificates[1].CertEmpSource, "C");
    EXPECT_EQ(p.CertIdx, 1);

    data::Person one;
    one.Certificates = {cert({{3601, 1000}})};
    DeleteCertificate(one);
    ASSERT_EQ(one.CertMaxNum(), 1);
    AddTaxCertsTotals(one);
    EXPECT_DOUBLE_EQ(one.MCode3699, 0);
}

TEST(CertificateNavigation, TotalsAfterALoadEqualThoseAfterPaging) {
    data::Person p;
    p.Certificates = {cert({{3601, 1000}, {3622, 6000}}), cert({{3603, 500}, {3701, 200}})};
    data::CD().person = p;
    engine::SumIRP5Codes(); // what the loaders run
    const double loaded3699 = data::CD().person.MCode3699;
    const double loadedRF = data::CD().person.RetFundRemuneration;
    StepCertificate(p, +1);
    AddTaxCertsTotals(p);
    EXPECT_DOUBLE_EQ(p.MCode3699, loaded3699);
    EXPECT_DOUBLE_EQ(p.RetFundRemuneration, loadedRF);
    data::CD().person = data::Person();
}

TEST(CurrentYearLumpSums, MarkFollowsThe2026Amounts) {
    data::Person p;
    p.lumps(2026).RRExGrtCTY0204 = 1000;
    EXPECT_TRUE(CurrentYearLumpNeedsMark(p));
    EXPECT_TRUE(LumpOptionEnabled(p, 0));
    EXPECT_FALSE(LumpOptionEnabled(p, 1));
    p.FstLumpTaken2026 = 1;
    EXPECT_FALSE(CurrentYearLumpNeedsMark(p));
    // A 2025 amount has no say over the current year's mark.
    p.lumps(2025).RRExGrtCTY0204 = 0;
    CurrentYearLumpChanged(p, 0);
    EXPECT_EQ(p.FstLumpTaken2026, 1);
    p.lumps(2026).RRExGrtCTY0204 = 0;
    CurrentYearLumpChanged(p, 0);
    EXPECT_EQ(p.FstLumpTaken2026, 0);
    EXPECT_FALSE(CurrentYearLumpNeedsMark(p));
    EXPECT_FALSE(LumpSumsHeld(p));
    p.lumps(2013).RetireDeathAfter = 0.01;
    EXPECT_TRUE(LumpSumsHeld(p));
}
