// The whole assessment over a broad table of persons (every kind of income, lump sums,
// medical credits, retirement funds, travel, over 65 and over 75, provisional tax, a part
// year, a deceased estate, community of property), every figure the run writes compared
// with the figures recorded from the assessment before it was cut into its stages. A
// change in any figure, to the last cent or rate digit, shows here with the person and
// the field named. Figures mended since, each checked by hand against the Act: the foreign
// credits of "business farming royalties provisional", "offshore remuneration over the
// exemption" and "high earner, every code" (s6quat(1B)(a) gives one limit, within which the
// 4112/4113/4114 taxes count beside the 4111 tax on the taxable foreign income) and of
// "foreign credit only, refund" (a 4111 tax with no foreign remuneration or business income
// is on nothing in taxable income, s6quat(1A)).
#include "data/ClientData.h"
#include "engine/Assessment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct GoldenField {
    const char* name;
    std::function<double(const data::Person&)> get;
};

#define KELVOR_FIELD(member)                                                                                           \
    GoldenField {                                                                                                      \
#member, [](const data::Person& p) { return static_cast<double>(p.member); }                                   \
    }

// Every figure an assessment run writes into the person.
const std::vector<GoldenField>& outputFields() {
    static const std::vector<GoldenField> fields = {
        KELVOR_FIELD(ExemptBFRF),
        KELVOR_FIELD(TaxFreeXemptAfter),
        KELVOR_FIELD(NetBusinessProfit),
        KELVOR_FIELD(ForeignIncomeGross),
        KELVOR_FIELD(TaxableBusinessProfit),
        KELVOR_FIELD(InterestIncShare),
        KELVOR_FIELD(ForDivShare),
        KELVOR_FIELD(ForInterestShare),
        KELVOR_FIELD(ForTaxCredDivShare),
        KELVOR_FIELD(ForTaxCredIntShare),
        KELVOR_FIELD(ForTaxCredCGTShare),
        KELVOR_FIELD(ForTaxCredShare),
        KELVOR_FIELD(pers9),
        KELVOR_FIELD(pers10),
        KELVOR_FIELD(AssessmentDays),
        KELVOR_FIELD(ForDivTaxable),
        KELVOR_FIELD(ForDivTaxCredit),
        KELVOR_FIELD(ForInterestTaxable),
        KELVOR_FIELD(ForInterestTaxCredit),
        KELVOR_FIELD(InterestTaxable),
        KELVOR_FIELD(InterestExemption),
        KELVOR_FIELD(InvestIncTaxable),
        KELVOR_FIELD(GrossIncomeTotal),
        KELVOR_FIELD(TotalIncome),
        KELVOR_FIELD(TotalIncomeWithLumpSums),
        KELVOR_FIELD(RetFundContribsClaimed),
        KELVOR_FIELD(RetFundTaxableIncome),
        KELVOR_FIELD(RetFundBase),
        KELVOR_FIELD(RetFundDeductionLimit),
        KELVOR_FIELD(RetFundCeiling),
        KELVOR_FIELD(DeductionsClaimed),
        KELVOR_FIELD(RetFundDeductionAllowed),
        KELVOR_FIELD(RetFundAllowed),
        KELVOR_FIELD(TravelClaimTotal),
        KELVOR_FIELD(OtherDeductions),
        KELVOR_FIELD(ArrearPensionAllowed),
        KELVOR_FIELD(ArrearRAAllowed),
        KELVOR_FIELD(ExcessRAPremsNextYear),
        KELVOR_FIELD(DonationsBase),
        KELVOR_FIELD(DonationsLimit),
        KELVOR_FIELD(DonationsAllowed),
        KELVOR_FIELD(DeductionsAllowedTotal),
        KELVOR_FIELD(IncomeAfterDeductions),
        KELVOR_FIELD(TotalDeductions),
        KELVOR_FIELD(PrimaryRebate),
        KELVOR_FIELD(AgeRebate),
        KELVOR_FIELD(TotalRebates),
        KELVOR_FIELD(TaxableIncome),
        KELVOR_FIELD(AllowableMedClaim),
        KELVOR_FIELD(DedScreMedAidTaxFreeAllow),
        KELVOR_FIELD(AverageTaxRate),
        KELVOR_FIELD(MarginalRatePercent),
        KELVOR_FIELD(MarginalRate),
        KELVOR_FIELD(BracketFloor),
        KELVOR_FIELD(BracketBaseTax),
        KELVOR_FIELD(BracketExcessTax),
        KELVOR_FIELD(TaxBeforeRebates),
        KELVOR_FIELD(TableTaxCopy1),
        KELVOR_FIELD(TableTaxCopy2),
        KELVOR_FIELD(LumpSumTotal),
        KELVOR_FIELD(OtherLumpSumTax),
        KELVOR_FIELD(LumpSumTax),
        KELVOR_FIELD(LumpSumTableBase),
        KELVOR_FIELD(TaxSubtotal),
        KELVOR_FIELD(TaxAfterRebates),
        KELVOR_FIELD(ForeignCGTCreditLimit),
        KELVOR_FIELD(ForeignCreditLimit),
        KELVOR_FIELD(ForeignTaxCredit),
        KELVOR_FIELD(ForeignTaxCreditLimited),
        KELVOR_FIELD(TaxesPaid),
        KELVOR_FIELD(EXTRATaxPenLumpT2N1),
        KELVOR_FIELD(AmountDue),
        KELVOR_FIELD(AverageRateAfterRebates),
        KELVOR_FIELD(DueToTaxpayer),
        KELVOR_FIELD(AT2026SalRem),
        KELVOR_FIELD(AT2026LocInt),
        KELVOR_FIELD(AT2026LocIntTaxFree),
        KELVOR_FIELD(AT2026CGIncome),
        KELVOR_FIELD(AT2026LumpSums),
        KELVOR_FIELD(AT2026ForInc),
        KELVOR_FIELD(AT2026LBTrade),
        KELVOR_FIELD(AT2026OtherRec),
        KELVOR_FIELD(AT2026NonTaxInc),
        KELVOR_FIELD(AT2026TaxFreeLocDivs),
        KELVOR_FIELD(AT2026TotIncForTax),
        KELVOR_FIELD(AT2026PenFunRFCont),
        KELVOR_FIELD(AT2026TravClaims),
        KELVOR_FIELD(AT2026CompCar),
        KELVOR_FIELD(AT2026OtherDed),
        KELVOR_FIELD(AT2026DedClaims),
        KELVOR_FIELD(AT2026AllDedClaims),
        KELVOR_FIELD(AT2026TaxInc),
        KELVOR_FIELD(AT2026TaxDue),
        KELVOR_FIELD(AT2026PRebate),
        KELVOR_FIELD(AT2026BenMTC),
        KELVOR_FIELD(AT2026AddMTC),
        KELVOR_FIELD(AT2026TaxLumSums),
        KELVOR_FIELD(AT2026TotTaxDue),
        KELVOR_FIELD(AT2026DUETO),
        KELVOR_FIELD(AT2026AllowTaxPaid),
    };
    return fields;
}

#undef KELVOR_FIELD

// A medical credits calculation that answers every figure it is given with its own weight,
// so a change in what the run hands over, or in when it hands it over (the taxable income
// the person holds at that moment), changes its result. Persons without medical figures
// (codes 4005 and 4020 both nil) keep the credits they hold.
void installWeighingMedicalCredits() {
    SetMedicalCreditsCalculator([](data::Person& p, const MedicalCreditIncome& in) {
        if (p.Employee4005 == 0 && p.con == 0) return;
        const double measure = in.TotalIncome - in.DeductionsAllowedTotal + in.IRP5TOT3906 + in.IRP5TOT3901 -
                               in.ExemptPorExGrat + in.TotAdjustTaxableInc;
        p.DedScreMedAidTaxFreeAllow = 364 * 12 + 246 * 12 * 2;
        const double above = p.con - measure * 0.075;
        p.AllowableMedClaim = p.DedScreMedAidTaxFreeAllow + (above > 0 ? above * 0.25 : 0) + p.TaxableIncome * 0.001;
    });
}

struct GoldenPerson {
    const char* name;
    std::function<void(data::Person&)> fill;
};

const std::vector<GoldenPerson>& goldenPersons() {
    static const std::vector<GoldenPerson> all = {
        {"empty", [](data::Person&) {}},
        {"salary",
         [](data::Person& p) {
             p.PERS5 = 40;
             p.MCode3699 = p.RetFundRemuneration = 400000;
             p.tp2 = 80000;
         }},
        {"salary part year",
         [](data::Person& p) {
             p.PERS5 = 30;
             p.MCode3699 = p.RetFundRemuneration = 260000;
             p.AssStartDateEntered = p.AssEndDateEntered = 1;
             p.pers9 = 45717 + 91; // 31 May 2025
             p.pers10 = 46081;
             p.InterestInc4201 = 30000;
             p.tp2 = 30000;
         }},
        {"pensioner 66",
         [](data::Person& p) {
             p.PERS5 = 66;
             p.MCode3699 = 180000;
             p.IRP5AnnuityTotal = 180000;
             p.ExcessRAPremsPrevYear = 40000;
             p.InterestInc4201 = 60000;
             p.TaxFreeInt4203 = 12000;
             p.mincTaxFree = 5000;
             p.LocDivTaxFree = 8000;
             p.TaxFreeDivsTotal = 8000;
             p.tp1 = 9000;
             p.tp3 = 6000;
             p.tp4 = 6000;
         }},
        {"aged 76 medical",
         [](data::Person& p) {
             p.PERS5 = 76;
             p.MCode3699 = 250000;
             p.IRP5AnnuityTotal = 250000;
             p.InterestInc4201 = 140000;
             p.Employee4005 = 48000;
             p.con = 35000;
             p.tp2 = 20000;
             p.tp3 = p.tp4 = 5000;
         }},
        {"medical under 65",
         [](data::Person& p) {
             p.PERS5 = 45;
             p.MCode3699 = p.RetFundRemuneration = 520000;
             p.Employee4005 = 36000;
             p.con = 60000;
             p.ded3 = 4000;
             p.tp2 = 95000;
         }},
        {"community of property investor",
         [](data::Person& p) {
             p.PERS5 = 55;
             p.MarriageDet = "Married in c.o.p.";
             p.MCode3699 = p.RetFundRemuneration = 300000;
             p.InterestInc4201 = 90000;
             p.ExclCOP4201 = 10000;
             p.ForDivInc4216 = 18000;
             p.ExclCOP4216 = 4500;
             p.TP6D = 1500;
             p.ExclCOP4112 = 300;
             p.ForInterest4218 = 25000;
             p.ExclCOP4218 = 5000;
             p.TP6I = 2500;
             p.ExclCOP4113 = 500;
             p.RET4238 = 7000;
             p.ExclCOPREITS4238 = 1000;
             p.ForeignCapGain4252 = 120000;
             p.AdditCapGainForeign = 40000;
             p.ExclCOPAdditCapGainForeign = 10000;
             p.ForCGTTaxCred4114 = 6000;
             p.ExclCOP4114 = 1000;
             p.TACapGain = 70000;
             p.CapGain4250 = 80000;
             p.tp2 = 60000;
             p.tp3 = 15000;
         }},
        {"business farming royalties provisional",
         [](data::Person& p) {
             p.PERS5 = 50;
             p.ProfBuss4222 = 90000;
             p.LossBuss4223 = 10000;
             p.ProfFarm0192 = 20000;
             p.LossFarm0193 = 5000;
             p.ProfOther4228 = 8000;
             p.LossOther4229 = 3000;
             p.ProfCFC4230 = 12000;
             p.TP6 = 9000;
             p.FarmProfitLoss = -15000;
             p.RoyalOther = 40000;
             p.Royal4213 = 10000;
             p.RolatyRingFenceYesNo = 2;
             p.Other4214 = 22000;
             p.LBTCalcedTotal3697 = 350000;
             p.LBTCalcedTotal3698 = 60000;
             p.LBTCalcedTotalPenCon4049 = 30000;
             p.TFITax4114 = 800;
             p.tp3 = 40000;
             p.tp4 = 40000;
             p.tp5 = 2000;
         }},
        // The farming and royalty losses answered "ring-fenced": the s20A(2) figure (705 000
        // with both added back) is below R1 817 000, so s20 sets them off (620 000).
        {"ring-fenced farm loss, business loss",
         [](data::Person& p) {
             p.PERS5 = 62;
             p.MCode3699 = p.RetFundRemuneration = 700000;
             p.LossBuss4223 = 50000;
             p.ProfBuss4222 = 10000;
             p.FarmProfitLoss = -80000;
             p.FarmRingFenceYesNo = 1;
             p.RoyalOther = 5000;
             p.Royal4213 = 5000;
             p.RolatyRingFenceYesNo = 1;
             p.tp2 = 180000;
         }},
        {"retirement funds over the cap",
         [](data::Person& p) {
             p.PERS5 = 48;
             p.MCode3699 = p.RetFundRemuneration = 2000000;
             p.ded4 = 200000;
             p.cprov = 60000;
             p.ded6 = 150000;
             p.ded5 = 5000;
             p.ded7 = 1200;
             p.ExcessRAPremsPrevYear = 30000;
             p.tp2 = 700000;
         }},
        {"retirement funds under the limit",
         [](data::Person& p) {
             p.PERS5 = 35;
             p.MCode3699 = p.RetFundRemuneration = 480000;
             p.ded4 = 36000;
             p.ded6 = 24000;
             p.ded3 = 70000;
             p.tp2 = 90000;
         }},
        {"travel, company car, allowances",
         [](data::Person& p) {
             p.PERS5 = 41;
             p.MCode3699 = p.RetFundRemuneration = 650000;
             p.ded8 = 48213.57;
             p.TravelComInc4015 = 6000.4;
             p.SubAllowance4017 = 3500;
             p.ForSubAllowance4019 = 1200;
             // The subsistence allowances the claims stand within (s8(1)(a)(i)).
             p.Certificates[0].CertIncomeRecCode[0] = 3704;
             p.Certificates[0].CertIncomeRec[0] = 5000;
             p.Certificates[0].CertIncomeRecCode[1] = 3715;
             p.Certificates[0].CertIncomeRec[1] = 1200;
             p.Depreciation4027 = 8000;
             p.HomeOffice4028 = 14000;
             p.ODAMT2A = 2500;
             p.OthDedRF4041 = 900;
             p.ded2 = 1800;
             p.LearnReg4498Copy = 40000;
             p.LearnComp4499Copy = 20000;
             p.UDZ4480 = 3000;
             p.TotAdjustTaxableInc = 62000;
             p.ded3 = 9000;
             p.tp2 = 160000;
         }},
        {"retirement lump sum with earlier ones",
         [](data::Person& p) {
             p.PERS5 = 65;
             p.MCode3699 = p.RetFundRemuneration = 350000;
             p.lumps(2026).RetireDeathAfter = 800000;
             p.lumps(2026).RRExGrtCTY0204 = 50000;
             p.lumps(2018).RRExGrtCTY0204 = 120000;
             p.FstLumpTaken2026 = 3;
             p.Code3614 = 4000;
             p.lARATE = 18;
             p.PAYE4115Total = 90000;
             p.tp2 = 40000;
         }},
        {"withdrawal lump sum",
         [](data::Person& p) {
             p.PERS5 = 38;
             p.MCode3699 = p.RetFundRemuneration = 420000;
             p.lumps(2026).RRExGrtCTY0204 = 300000;
             p.NonDedPayments = 20000;
             p.FstLumpTaken2026 = 1;
             p.PAYE4115Total = 50000;
             p.tp2 = 75000;
         }},
        {"retrenchment with last year's lump sums",
         [](data::Person& p) {
             p.PERS5 = 58;
             p.MCode3699 = p.RetFundRemuneration = 600000;
             p.lumps(2026).RetrenchmentLumps = 400000;
             p.lumps(2025).RetireDeathAfter = 200000;
             p.RetireDeathBefore = 30000;
             p.FstLumpTaken2026 = 2;
             p.ExemptPorExGrat = 10000;
             p.TaxExemptPreRet = 10000;
             p.tp2 = 150000;
         }},
        {"code 3906 income",
         [](data::Person& p) {
             p.PERS5 = 60;
             p.MCode3699 = p.RetFundRemuneration = 550000;
             p.IRP5TOT3906 = 120000;
             p.ExemptPorExGrat = 5000;
             p.Code3614 = 15000;
             p.lARATE = 25;
             p.tp2 = 140000;
         }},
        {"offshore remuneration over the exemption",
         [](data::Person& p) {
             p.PERS5 = 44;
             p.MCode3699 = p.RetFundRemuneration = 200000;
             p.RemOffShore4220 = 1500000;
             p.RemOffShoreAddInc4220 = 250000;
             p.TP6 = 120000;
             p.ForDivInc4216 = 9000;
             p.TP6D = 2000;
             p.tp3 = 50000;
         }},
        {"foreign credit only, refund",
         [](data::Person& p) {
             p.PERS5 = 52;
             p.ForInterest4218 = 80000;
             p.TP6I = 12000;
             p.TP6 = 4000;
         }},
        {"deductions over income with a capital gain",
         [](data::Person& p) {
             p.PERS5 = 47;
             p.MCode3699 = p.RetFundRemuneration = 120000;
             p.ded6 = 90000;
             p.ded2 = 60000;
             p.TACapGain = 30000;
             p.CapGain4250 = 75000;
             p.tp2 = 1000;
         }},
        {"deceased part year, retirement annuity over income",
         [](data::Person& p) {
             p.PERS5 = 71;
             p.MPERSDECEASED = 1;
             p.AssEndDateEntered = 1;
             p.pers10 = 45717 + 200;
             p.MCode3699 = 90000;
             p.IRP5AnnuityTotal = 90000;
             p.ded6 = 140000;
             p.ExcessRAPremsPrevYear = 20000;
             p.SolarDed = 2500;
             p.tp1 = 500;
         }},
        {"nil income, contributions carried forward",
         [](data::Person& p) {
             p.PERS5 = 33;
             p.ded6 = 25000;
             p.ExcessRAPremsPrevYear = 10000;
         }},
        {"high earner, every code",
         [](data::Person& p) {
             p.PERS5 = 58;
             p.MarriageDet = "Married in c.o.p.";
             p.MCode3699 = 3200000;
             p.RetFundRemuneration = 2900000;
             p.IRP5AnnuityTotal = 60000;
             p.IRP5TOT3906 = 18000;
             p.tp2 = 1100000;
             p.tp3 = 20000;
             p.InterestInc4201 = 90000;
             p.ExclCOP4201 = 10000;
             p.ForDivInc4216 = 12000;
             p.TP6D = 900;
             p.ForInterest4218 = 25000;
             p.TP6I = 2500;
             p.TP6 = 3000;
             p.ForeignCapGain4252 = 120000;
             p.AdditCapGainForeign = 40000;
             p.ForCGTTaxCred4114 = 6000;
             p.TACapGain = 70000;
             p.CapGain4250 = 80000;
             p.ProfBuss4222 = 90000;
             p.LossOther4229 = 5000;
             p.RemOffShore4220 = 30000;
             p.LBTCalcedTotal3697 = 60000;
             p.LBTCalcedTotal3698 = 25000;
             p.LBTCalcedTotalPenCon4049 = 8000;
             p.FarmProfitLoss = -12000;
             p.RET4238 = 7000;
             p.ded4 = 45000;
             p.cprov = 10000;
             p.ded6 = 60000;
             p.ExcessRAPremsPrevYear = 15000;
             p.ded3 = 25000;
             p.ded5 = 3000;
             p.HomeOffice4028 = 18000;
             p.Employee4005 = 62000;
             p.con = 14000;
             p.lumps(2026).RetireDeathAfter = 800000;
             p.lumps(2026).RRExGrtCTY0204 = 50000;
             p.lumps(2018).RRExGrtCTY0204 = 120000;
             p.FstLumpTaken2026 = 3;
             p.Code3614 = 4000;
             p.TFITax4114 = 800;
             p.ded8 = 30000;
             p.TotAdjustTaxableInc = 45000;
         }},
    };
    return all;
}

// The figures recorded from the assessment before it was cut into stages: for each person
// the fields that were not nil (every other field of outputFields() was nil). One field was
// recorded again since, by the law: the trends' "Tax due on taxable inc" (AT2026TaxDue) is
// the tax before the rebates and credits, not after them. And the travel claims' total is
// the whole rand the taxable income deducts, so that the incomes measured on it (the
// donations' base and 10% limit, the deductions allowed, the income after them) are that
// same taxable income, not one of cents beside it.
using GoldenFigures = std::map<std::string, double>;
const std::map<std::string, GoldenFigures>& golden();

data::Person assessedGolden(const GoldenPerson& c) {
    data::Person p;
    c.fill(p);
    assess(p);
    return p;
}

class AssessmentGolden : public ::testing::Test {
  protected:
    void SetUp() override { installWeighingMedicalCredits(); }
    void TearDown() override { SetMedicalCreditsCalculator(nullptr); }
};

TEST_F(AssessmentGolden, EveryFigureOfEveryPersonAsRecorded) {
    for (const GoldenPerson& c : goldenPersons()) {
        SCOPED_TRACE(c.name);
        const auto found = golden().find(c.name);
        ASSERT_NE(found, golden().end());
        const data::Person p = assessedGolden(c);
        for (const GoldenField& f : outputFields()) {
            const auto it = found->second.find(f.name);
            const double expected = it == found->second.end() ? 0 : it->second;
            EXPECT_EQ(f.get(p), expected) << f.name;
        }
        EXPECT_EQ(p.DueCaption, p.DueToTaxpayer == 1 ? "Due to you(allowable)" : "Due by you");
    }
}

TEST_F(AssessmentGolden, EveryRecordedFieldIsAnOutput) {
    for (const auto& [name, figures] : golden()) {
        for (const auto& [field, value] : figures) {
            bool known = false;
            for (const GoldenField& f : outputFields()) known = known || field == f.name;
            EXPECT_TRUE(known) << name << ": " << field;
        }
    }
}

// Run with --gtest_also_run_disabled_tests to print the table below from the code as it
// stands (only after a change of law has been checked figure by figure).
TEST_F(AssessmentGolden, DISABLED_PrintTable) {
    for (const GoldenPerson& c : goldenPersons()) {
        const data::Person p = assessedGolden(c);
        std::printf("        {\"%s\",\n         {", c.name);
        int n = 0;
        for (const GoldenField& f : outputFields()) {
            const double v = f.get(p);
            if (v == 0) continue;
            std::printf("%s{\"%s\", %.17g}", n++ == 0 ? "" : ", ", f.name, v);
        }
        std::printf("}},\n");
    }
}

const std::map<std::string, GoldenFigures>& golden() {
    static const std::map<std::string, GoldenFigures> table = {
        {"empty",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"AverageTaxRate", 18},
          {"MarginalRatePercent", 18},
          {"MarginalRate", 18},
          {"AverageRateAfterRebates", 18},
          {"DueToTaxpayer", 1},
          {"AT2026PRebate", 17235},
          {"AT2026DUETO", 1}}},
        {"salary",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 400000},
          {"TotalIncome", 400000},
          {"TotalIncomeWithLumpSums", 400000},
          {"RetFundTaxableIncome", 400000},
          {"RetFundBase", 400000},
          {"RetFundCeiling", 110000.00000000001},
          {"DonationsBase", 400000},
          {"DonationsLimit", 40000},
          {"IncomeAfterDeductions", 400000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 400000},
          {"AverageTaxRate", 21.626750000000001},
          {"MarginalRatePercent", 31},
          {"MarginalRate", 31},
          {"BracketFloor", 370500},
          {"BracketBaseTax", 77362},
          {"BracketExcessTax", 9145},
          {"TaxBeforeRebates", 86507},
          {"TableTaxCopy1", 86507},
          {"TableTaxCopy2", 86507},
          {"TaxSubtotal", 69272},
          {"TaxAfterRebates", 69272},
          {"TaxesPaid", 80000},
          {"AmountDue", 10728},
          {"AverageRateAfterRebates", 17.318000000000001},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 400000},
          {"AT2026TotIncForTax", 400000},
          {"AT2026TaxInc", 400000},
          {"AT2026TaxDue", 86507},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 69272},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 80000}}},
        {"salary part year",
         {{"InterestIncShare", 30000},
          {"pers9", 45808},
          {"pers10", 46081},
          {"AssessmentDays", 274},
          {"InterestTaxable", 12134},
          {"InterestExemption", 17866},
          {"InvestIncTaxable", 12134},
          {"GrossIncomeTotal", 290000},
          {"TotalIncome", 272134},
          {"TotalIncomeWithLumpSums", 272134},
          {"RetFundTaxableIncome", 272134},
          {"RetFundBase", 272134},
          {"RetFundCeiling", 74836.850000000006},
          {"DonationsBase", 272134},
          {"DonationsLimit", 27213.400000000001},
          {"IncomeAfterDeductions", 272134},
          {"PrimaryRebate", 12938.054794520547},
          {"TotalRebates", 12938},
          {"TaxableIncome", 272134},
          {"AverageTaxRate", 19.029904385339574},
          {"MarginalRatePercent", 26},
          {"MarginalRate", 26},
          {"BracketFloor", 237100},
          {"BracketBaseTax", 42678},
          {"BracketExcessTax", 9108.8400000000001},
          {"TaxBeforeRebates", 51786.839999999997},
          {"TableTaxCopy1", 51786.839999999997},
          {"TableTaxCopy2", 51786.839999999997},
          {"TaxSubtotal", 38848.839999999997},
          {"TaxAfterRebates", 38848.839999999997},
          {"TaxesPaid", 30000},
          {"AmountDue", 8848.8399999999965},
          {"AverageRateAfterRebates", 14.27562891810652},
          {"AT2026SalRem", 260000},
          {"AT2026LocInt", 30000},
          {"AT2026TotIncForTax", 272134},
          {"AT2026TaxInc", 272134},
          {"AT2026TaxDue", 51786.839999999997},
          {"AT2026PRebate", 12938},
          {"AT2026TotTaxDue", 38848.839999999997},
          {"AT2026AllowTaxPaid", 30000}}},
        {"pensioner 66",
         {{"ExemptBFRF", 40000},
          {"InterestIncShare", 60000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"InterestTaxable", 25500},
          {"InterestExemption", 34500},
          {"InvestIncTaxable", 25500},
          {"GrossIncomeTotal", 200000},
          {"TotalIncome", 165500},
          {"TotalIncomeWithLumpSums", 165500},
          {"RetFundContribsClaimed", 40000},
          {"RetFundTaxableIncome", 165500},
          {"RetFundBase", 165500},
          {"RetFundCeiling", 45512.500000000007},
          {"DeductionsClaimed", 40000},
          {"DonationsBase", 165500},
          {"DonationsLimit", 16550},
          {"IncomeAfterDeductions", 165500},
          {"PrimaryRebate", 17235},
          {"AgeRebate", 9444},
          {"TotalRebates", 26679},
          {"TaxableIncome", 165500},
          {"AverageTaxRate", 18},
          {"MarginalRatePercent", 18},
          {"MarginalRate", 18},
          {"BracketExcessTax", 29790},
          {"TaxBeforeRebates", 29790},
          {"TableTaxCopy1", 29790},
          {"TableTaxCopy2", 29790},
          {"TaxSubtotal", 3111},
          {"TaxAfterRebates", 3111},
          {"TaxesPaid", 21000},
          {"AmountDue", 17889},
          {"AverageRateAfterRebates", 1.8797583081570997},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 180000},
          {"AT2026LocInt", 60000},
          {"AT2026LocIntTaxFree", 12000},
          {"AT2026NonTaxInc", 13000},
          {"AT2026TaxFreeLocDivs", 8000},
          {"AT2026TotIncForTax", 165500},
          {"AT2026PenFunRFCont", 40000},
          {"AT2026DedClaims", 40000},
          {"AT2026TaxInc", 165500},
          {"AT2026TaxDue", 29790},
          {"AT2026PRebate", 26679},
          {"AT2026TotTaxDue", 3111},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 21000}}},
        {"aged 76 medical",
         {{"InterestIncShare", 140000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"InterestTaxable", 105500},
          {"InterestExemption", 34500},
          {"InvestIncTaxable", 105500},
          {"GrossIncomeTotal", 390000},
          {"TotalIncome", 355500},
          {"TotalIncomeWithLumpSums", 355500},
          {"RetFundTaxableIncome", 355500},
          {"RetFundBase", 355500},
          {"RetFundCeiling", 97762.500000000015},
          {"DonationsBase", 355500},
          {"DonationsLimit", 35550},
          {"IncomeAfterDeductions", 355500},
          {"PrimaryRebate", 17235},
          {"AgeRebate", 12589},
          {"TotalRebates", 29824},
          {"TaxableIncome", 355500},
          {"AllowableMedClaim", 12711.875},
          {"DedScreMedAidTaxFreeAllow", 10272},
          {"AverageTaxRate", 20.664416315049227},
          {"MarginalRatePercent", 26},
          {"MarginalRate", 26},
          {"BracketFloor", 237100},
          {"BracketBaseTax", 42678},
          {"BracketExcessTax", 30784},
          {"TaxBeforeRebates", 73462},
          {"TableTaxCopy1", 73462},
          {"TableTaxCopy2", 73462},
          {"TaxSubtotal", 30926.125},
          {"TaxAfterRebates", 30926.125},
          {"TaxesPaid", 30000},
          {"AmountDue", 926.125},
          {"AverageRateAfterRebates", 8.6993319268635716},
          {"AT2026SalRem", 250000},
          {"AT2026LocInt", 140000},
          {"AT2026TotIncForTax", 355500},
          {"AT2026TaxInc", 355500},
          {"AT2026TaxDue", 73462},
          {"AT2026PRebate", 29824},
          {"AT2026BenMTC", 10272},
          {"AT2026AddMTC", 2439.875},
          {"AT2026TotTaxDue", 30926.125},
          {"AT2026AllowTaxPaid", 30000}}},
        {"medical under 65",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 520000},
          {"TotalIncome", 520000},
          {"TotalIncomeWithLumpSums", 520000},
          {"RetFundTaxableIncome", 520000},
          {"RetFundBase", 520000},
          {"RetFundCeiling", 143000},
          {"DeductionsClaimed", 4000},
          {"DonationsBase", 520000},
          {"DonationsLimit", 52000},
          {"DonationsAllowed", 4000},
          {"DeductionsAllowedTotal", 4000},
          {"IncomeAfterDeductions", 516000},
          {"TotalDeductions", 4000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 516000},
          {"AllowableMedClaim", 16113},
          {"DedScreMedAidTaxFreeAllow", 10272},
          {"AverageTaxRate", 23.764922480620154},
          {"MarginalRatePercent", 36},
          {"MarginalRate", 36},
          {"BracketFloor", 512800},
          {"BracketBaseTax", 121475},
          {"BracketExcessTax", 1152},
          {"TaxBeforeRebates", 122627},
          {"TableTaxCopy1", 122627},
          {"TableTaxCopy2", 122627},
          {"TaxSubtotal", 89279},
          {"TaxAfterRebates", 89279},
          {"TaxesPaid", 95000},
          {"AmountDue", 5721},
          {"AverageRateAfterRebates", 17.302131782945736},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 520000},
          {"AT2026TotIncForTax", 520000},
          {"AT2026OtherDed", 4000},
          {"AT2026DedClaims", 4000},
          {"AT2026AllDedClaims", 4000},
          {"AT2026TaxInc", 516000},
          {"AT2026TaxDue", 122627},
          {"AT2026PRebate", 17235},
          {"AT2026BenMTC", 10272},
          {"AT2026AddMTC", 5841},
          {"AT2026TotTaxDue", 89279},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 95000}}},
        {"community of property investor",
         {{"InterestIncShare", 50000},
          {"ForDivShare", 5000},
          {"ForInterestShare", 15000},
          {"ForTaxCredDivShare", 900},
          {"ForTaxCredIntShare", 1500},
          {"ForTaxCredCGTShare", 3500},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"ForDivTaxable", 5000},
          {"ForDivTaxCredit", 900},
          {"ForInterestTaxable", 15000},
          {"ForInterestTaxCredit", 1500},
          {"InterestTaxable", 26200},
          {"InterestExemption", 23800},
          {"InvestIncTaxable", 46200},
          {"GrossIncomeTotal", 444000},
          {"TotalIncome", 420200},
          {"TotalIncomeWithLumpSums", 420200},
          {"RetFundTaxableIncome", 420200},
          {"RetFundBase", 420200},
          {"RetFundCeiling", 115555.00000000001},
          {"DonationsBase", 420200},
          {"DonationsLimit", 42020},
          {"IncomeAfterDeductions", 420200},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 420200},
          {"AverageTaxRate", 20.58366647629926},
          {"MarginalRatePercent", 31},
          {"MarginalRate", 31},
          {"BracketFloor", 370500},
          {"BracketBaseTax", 77362},
          {"BracketExcessTax", 15407},
          {"TaxBeforeRebates", 92769},
          {"TableTaxCopy1", 92769},
          {"TableTaxCopy2", 92769},
          {"TaxSubtotal", 75534},
          {"TaxAfterRebates", 75534},
          {"ForeignCGTCreditLimit", 7267.6230109214412},
          {"ForeignCreditLimit", 11683.09183529079},
          {"ForeignTaxCredit", 5900},
          {"TaxesPaid", 80900},
          {"AmountDue", 5366},
          {"AverageRateAfterRebates", 17.975725844835793},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 300000},
          {"AT2026LocInt", 90000},
          {"AT2026CGIncome", 70000},
          {"AT2026ForInc", 43000},
          {"AT2026LBTrade", 4000},
          {"AT2026TotIncForTax", 420200},
          {"AT2026TaxInc", 420200},
          {"AT2026TaxDue", 92769},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 75534},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 80900}}},
        {"business farming royalties provisional",
         {{"NetBusinessProfit", 112000},
          {"ForeignIncomeGross", 112000},
          {"TaxableBusinessProfit", 112000},
          {"ForTaxCredShare", 9000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 559000},
          {"TotalIncome", 559000},
          {"TotalIncomeWithLumpSums", 559000},
          {"RetFundContribsClaimed", 30000},
          {"RetFundTaxableIncome", 559000},
          {"RetFundBase", 559000},
          {"RetFundDeductionLimit", 30000},
          {"RetFundCeiling", 153725},
          {"DeductionsClaimed", 30000},
          {"RetFundDeductionAllowed", 30000},
          {"RetFundAllowed", 30000},
          {"DonationsBase", 529000},
          {"DonationsLimit", 52900},
          {"DeductionsAllowedTotal", 30000},
          {"IncomeAfterDeductions", 529000},
          {"TotalDeductions", 30000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 529000},
          {"AverageTaxRate", 24.216824196597354},
          {"MarginalRatePercent", 36},
          {"MarginalRate", 36},
          {"BracketFloor", 512800},
          {"BracketBaseTax", 121475},
          {"BracketExcessTax", 5832},
          {"TaxBeforeRebates", 127307},
          {"TableTaxCopy1", 127307},
          {"TableTaxCopy2", 127307},
          {"TaxSubtotal", 110872},
          {"TaxAfterRebates", 110872},
          {"ForeignCreditLimit", 15617.101338368779},
          {"ForeignTaxCredit", 9000},
          {"TaxesPaid", 91000},
          {"AmountDue", 19872},
          {"AverageRateAfterRebates", 20.958790170132325},
          {"AT2026ForInc", 112000},
          {"AT2026LBTrade", 432000},
          {"AT2026OtherRec", 15000},
          {"AT2026TotIncForTax", 559000},
          {"AT2026PenFunRFCont", 30000},
          {"AT2026DedClaims", 30000},
          {"AT2026AllDedClaims", 30000},
          {"AT2026TaxInc", 529000},
          {"AT2026TaxDue", 128107},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 110872},
          {"AT2026AllowTaxPaid", 91000}}},
        {"ring-fenced farm loss, business loss",
         {{"NetBusinessProfit", -40000},
          {"ForeignIncomeGross", -40000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 620000},
          {"TotalIncome", 620000},
          {"TotalIncomeWithLumpSums", 620000},
          {"RetFundTaxableIncome", 620000},
          {"RetFundBase", 700000},
          {"RetFundCeiling", 192500.00000000003},
          {"DonationsBase", 620000},
          {"DonationsLimit", 62000},
          {"IncomeAfterDeductions", 620000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 620000},
          {"AverageTaxRate", 25.817258064516128},
          {"MarginalRatePercent", 36},
          {"MarginalRate", 36},
          {"BracketFloor", 512800},
          {"BracketBaseTax", 121475},
          {"BracketExcessTax", 38592},
          {"TaxBeforeRebates", 160067},
          {"TableTaxCopy1", 160067},
          {"TableTaxCopy2", 160067},
          {"TaxSubtotal", 142832},
          {"TaxAfterRebates", 142832},
          {"TaxesPaid", 180000},
          {"AmountDue", 37168},
          {"AverageRateAfterRebates", 23.037419354838708},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 700000},
          {"AT2026ForInc", -40000},
          {"AT2026OtherRec", -80000},
          {"AT2026TotIncForTax", 620000},
          {"AT2026TaxInc", 620000},
          {"AT2026TaxDue", 160067},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 142832},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 180000}}},
        {"retirement funds over the cap",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 2000000},
          {"TotalIncome", 2000000},
          {"TotalIncomeWithLumpSums", 2000000},
          {"RetFundContribsClaimed", 440000},
          {"RetFundTaxableIncome", 2000000},
          {"RetFundBase", 2000000},
          {"RetFundDeductionLimit", 350000},
          {"RetFundCeiling", 350000},
          {"DeductionsClaimed", 446200},
          {"RetFundDeductionAllowed", 350000},
          {"RetFundAllowed", 350000},
          {"ArrearPensionAllowed", 1800},
          {"ArrearRAAllowed", 1200},
          {"ExcessRAPremsNextYear", 90000},
          {"DonationsBase", 1647000},
          {"DonationsLimit", 164700},
          {"DeductionsAllowedTotal", 353000},
          {"IncomeAfterDeductions", 1647000},
          {"TotalDeductions", 353000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 1647000},
          {"AverageTaxRate", 34.899149969641776},
          {"MarginalRatePercent", 41},
          {"MarginalRate", 41},
          {"BracketFloor", 857900},
          {"BracketBaseTax", 251258},
          {"BracketExcessTax", 323531},
          {"TaxBeforeRebates", 574789},
          {"TableTaxCopy1", 574789},
          {"TableTaxCopy2", 574789},
          {"TaxSubtotal", 557554},
          {"TaxAfterRebates", 557554},
          {"TaxesPaid", 700000},
          {"AmountDue", 142446},
          {"AverageRateAfterRebates", 33.852701882210077},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 2000000},
          {"AT2026TotIncForTax", 2000000},
          {"AT2026PenFunRFCont", 440000},
          {"AT2026DedClaims", 446200},
          {"AT2026AllDedClaims", 353000},
          {"AT2026TaxInc", 1647000},
          {"AT2026TaxDue", 574789},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 557554},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 700000}}},
        {"retirement funds under the limit",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 480000},
          {"TotalIncome", 480000},
          {"TotalIncomeWithLumpSums", 480000},
          {"RetFundContribsClaimed", 60000},
          {"RetFundTaxableIncome", 480000},
          {"RetFundBase", 480000},
          {"RetFundDeductionLimit", 60000},
          {"RetFundCeiling", 132000},
          {"DeductionsClaimed", 130000},
          {"RetFundDeductionAllowed", 60000},
          {"RetFundAllowed", 60000},
          {"DonationsBase", 420000},
          {"DonationsLimit", 42000},
          {"DonationsAllowed", 42000},
          {"DeductionsAllowedTotal", 102000},
          {"IncomeAfterDeductions", 378000},
          {"TotalDeductions", 102000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 378000},
          {"AverageTaxRate", 21.081216931216932},
          {"MarginalRatePercent", 31},
          {"MarginalRate", 31},
          {"BracketFloor", 370500},
          {"BracketBaseTax", 77362},
          {"BracketExcessTax", 2325},
          {"TaxBeforeRebates", 79687},
          {"TableTaxCopy1", 79687},
          {"TableTaxCopy2", 79687},
          {"TaxSubtotal", 62452},
          {"TaxAfterRebates", 62452},
          {"TaxesPaid", 90000},
          {"AmountDue", 27548},
          {"AverageRateAfterRebates", 16.521693121693122},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 480000},
          {"AT2026TotIncForTax", 480000},
          {"AT2026PenFunRFCont", 60000},
          {"AT2026OtherDed", 70000},
          {"AT2026DedClaims", 130000},
          {"AT2026AllDedClaims", 102000},
          {"AT2026TaxInc", 378000},
          {"AT2026TaxDue", 79687},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 62452},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 90000}}},
        {"travel, company car, allowances",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 650000},
          {"TotalIncome", 650000},
          {"TotalIncomeWithLumpSums", 650000},
          {"RetFundTaxableIncome", 627686},
          {"RetFundBase", 650000},
          {"RetFundCeiling", 178750},
          {"DeductionsClaimed", 158114},
          {"TravelClaimTotal", 54214},
          {"OtherDeductions", 93100},
          {"DonationsBase", 562886},
          {"DonationsLimit", 56288.600000000006},
          {"DonationsAllowed", 9000},
          {"DeductionsAllowedTotal", 158114},
          {"IncomeAfterDeductions", 553886},
          {"TotalDeductions", 158114},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 553886},
          {"AverageTaxRate", 24.601806147835472},
          {"MarginalRatePercent", 36},
          {"MarginalRate", 36},
          {"BracketFloor", 512800},
          {"BracketBaseTax", 121475},
          {"BracketExcessTax", 14790.959999999999},
          {"TaxBeforeRebates", 136265.95999999999},
          {"TableTaxCopy1", 136265.95999999999},
          {"TableTaxCopy2", 136265.95999999999},
          {"TaxSubtotal", 119030.95999999999},
          {"TaxAfterRebates", 119030.95999999999},
          {"TaxesPaid", 160000},
          {"AmountDue", 40969.040000000008},
          {"AverageRateAfterRebates", 21.490155013847616},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 650000},
          {"AT2026TotIncForTax", 650000},
          {"AT2026TravClaims", 54213.970000000001},
          {"AT2026CompCar", 62000},
          {"AT2026OtherDed", 39100},
          {"AT2026DedClaims", 158114},
          {"AT2026AllDedClaims", 158114},
          {"AT2026TaxInc", 553886},
          {"AT2026TaxDue", 136265.95999999999},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 119030.95999999999},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 160000}}},
        // The withdrawal benefit of 50 000 taken before the marked retirement lump sum is taxed
        // on the withdrawal table after the 120 000 of 2018 (Second Schedule par 6): 9 000 more
        // than when it only raised the retirement table's base.
        {"retirement lump sum with earlier ones",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 350000},
          {"TotalIncome", 350000},
          {"TotalIncomeWithLumpSums", 474000},
          {"RetFundTaxableIncome", 350000},
          {"RetFundBase", 350000},
          {"RetFundCeiling", 96250.000000000015},
          {"DonationsBase", 350000},
          {"DonationsLimit", 35000},
          {"IncomeAfterDeductions", 354000},
          {"PrimaryRebate", 17235},
          {"AgeRebate", 9444},
          {"TotalRebates", 26679},
          {"TaxableIncome", 350000},
          {"AverageTaxRate", 20.580571428571428},
          {"MarginalRatePercent", 26},
          {"MarginalRate", 26},
          {"BracketFloor", 237100},
          {"BracketBaseTax", 42678},
          {"BracketExcessTax", 29354},
          {"TaxBeforeRebates", 72032},
          {"TableTaxCopy1", 72032},
          {"TableTaxCopy2", 72032},
          {"LumpSumTotal", 4000},
          {"OtherLumpSumTax", 823.22285714285715},
          {"LumpSumTax", 103423.22285714286},
          {"LumpSumTableBase", 170000},
          {"TaxSubtotal", 45353},
          {"TaxAfterRebates", 148776.22285714286},
          {"TaxesPaid", 130000},
          {"AmountDue", 18776.222857142857},
          {"AverageRateAfterRebates", 12.958},
          {"AT2026SalRem", 350000},
          {"AT2026LumpSums", 854000},
          {"AT2026TotIncForTax", 350000},
          {"AT2026TaxInc", 350000},
          {"AT2026TaxDue", 72032},
          {"AT2026PRebate", 26679},
          {"AT2026TaxLumSums", 103423.22285714286},
          {"AT2026TotTaxDue", 148776.22285714286},
          {"AT2026AllowTaxPaid", 130000}}},
        {"withdrawal lump sum",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 420000},
          {"TotalIncome", 420000},
          {"TotalIncomeWithLumpSums", 420000},
          {"RetFundTaxableIncome", 420000},
          {"RetFundBase", 420000},
          {"RetFundCeiling", 115500.00000000001},
          {"DonationsBase", 420000},
          {"DonationsLimit", 42000},
          {"IncomeAfterDeductions", 420000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 420000},
          {"AverageTaxRate", 22.073095238095238},
          {"MarginalRatePercent", 31},
          {"MarginalRate", 31},
          {"BracketFloor", 370500},
          {"BracketBaseTax", 77362},
          {"BracketExcessTax", 15345},
          {"TaxBeforeRebates", 92707},
          {"TableTaxCopy1", 92707},
          {"TableTaxCopy2", 92707},
          {"LumpSumTax", 52650},
          {"LumpSumTableBase", 20000},
          {"TaxSubtotal", 75472},
          {"TaxAfterRebates", 128122},
          {"TaxesPaid", 125000},
          {"AmountDue", 3122},
          {"AverageRateAfterRebates", 17.96952380952381},
          {"AT2026SalRem", 420000},
          {"AT2026LumpSums", 300000},
          {"AT2026TotIncForTax", 420000},
          {"AT2026TaxInc", 420000},
          {"AT2026TaxDue", 92707},
          {"AT2026PRebate", 17235},
          {"AT2026TaxLumSums", 52650},
          {"AT2026TotTaxDue", 128122},
          {"AT2026AllowTaxPaid", 125000}}},
        {"retrenchment with last year's lump sums",
         {{"TaxFreeXemptAfter", 10000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 600000},
          {"TotalIncome", 600000},
          {"TotalIncomeWithLumpSums", 800000},
          {"RetFundTaxableIncome", 600000},
          {"RetFundBase", 600000},
          {"RetFundCeiling", 165000},
          {"DonationsBase", 590000},
          {"DonationsLimit", 59000},
          {"IncomeAfterDeductions", 590000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 600000},
          {"AverageTaxRate", 25.477833333333333},
          {"MarginalRatePercent", 36},
          {"MarginalRate", 36},
          {"BracketFloor", 512800},
          {"BracketBaseTax", 121475},
          {"BracketExcessTax", 31392},
          {"TaxBeforeRebates", 152867},
          {"TableTaxCopy1", 152867},
          {"TableTaxCopy2", 152867},
          {"LumpSumTotal", 200000},
          {"LumpSumTax", 14400},
          {"LumpSumTableBase", 230000},
          {"TaxSubtotal", 135632},
          {"TaxAfterRebates", 150032},
          {"TaxesPaid", 150000},
          {"AmountDue", 32},
          {"AverageRateAfterRebates", 22.605333333333334},
          {"AT2026SalRem", 600000},
          {"AT2026LumpSums", 400000},
          {"AT2026TotIncForTax", 600000},
          {"AT2026TaxInc", 600000},
          {"AT2026TaxDue", 152867},
          {"AT2026PRebate", 17235},
          {"AT2026TaxLumSums", 14400},
          {"AT2026TotTaxDue", 150032},
          {"AT2026AllowTaxPaid", 150000}}},
        {"code 3906 income",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 430000},
          {"TotalIncome", 430000},
          {"TotalIncomeWithLumpSums", 445000},
          {"RetFundTaxableIncome", 550000},
          {"RetFundBase", 550000},
          {"RetFundCeiling", 151250},
          {"DonationsBase", 545000},
          {"DonationsLimit", 54500},
          {"IncomeAfterDeductions", 560000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 430000},
          {"AverageTaxRate", 22.280697674418604},
          {"MarginalRatePercent", 31},
          {"MarginalRate", 31},
          {"BracketFloor", 370500},
          {"BracketBaseTax", 77362},
          {"BracketExcessTax", 18445},
          {"TaxBeforeRebates", 95807},
          {"TableTaxCopy1", 95807},
          {"TableTaxCopy2", 95807},
          {"LumpSumTotal", 10000},
          {"OtherLumpSumTax", 2500},
          {"LumpSumTax", 2500},
          {"TaxSubtotal", 78572},
          {"TaxAfterRebates", 81072},
          {"TaxesPaid", 140000},
          {"EXTRATaxPenLumpT2N1", 26736.837209302328},
          {"AmountDue", 32191.162790697679},
          {"AverageRateAfterRebates", 18.272558139534883},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 550000},
          {"AT2026LumpSums", 15000},
          {"AT2026TotIncForTax", 550000},
          {"AT2026TaxInc", 430000},
          {"AT2026TaxDue", 122543.83720930232},
          {"AT2026PRebate", 17235},
          {"AT2026TaxLumSums", 2500},
          {"AT2026TotTaxDue", 107808.83720930232},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 140000}}},
        {"offshore remuneration over the exemption",
         {{"NetBusinessProfit", 250000},
          {"ForeignIncomeGross", 1500000},
          {"TaxableBusinessProfit", 250000},
          {"ForDivShare", 4000},
          {"ForTaxCredDivShare", 2000},
          {"ForTaxCredShare", 120000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"ForDivTaxable", 4000},
          {"ForDivTaxCredit", 2000},
          {"InvestIncTaxable", 4000},
          {"GrossIncomeTotal", 454000},
          {"TotalIncome", 454000},
          {"TotalIncomeWithLumpSums", 454000},
          {"RetFundTaxableIncome", 454000},
          {"RetFundBase", 454000},
          {"RetFundCeiling", 124850.00000000001},
          {"DonationsBase", 454000},
          {"DonationsLimit", 45400},
          {"IncomeAfterDeductions", 454000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 454000},
          {"AverageTaxRate", 22.741629955947136},
          {"MarginalRatePercent", 31},
          {"MarginalRate", 31},
          {"BracketFloor", 370500},
          {"BracketBaseTax", 77362},
          {"BracketExcessTax", 25885},
          {"TaxBeforeRebates", 103247},
          {"TableTaxCopy1", 103247},
          {"TableTaxCopy2", 103247},
          {"TaxSubtotal", 86012},
          {"TaxAfterRebates", 86012},
          {"ForeignCreditLimit", 57763.740088105726},
          {"ForeignTaxCredit", 22000},
          {"TaxesPaid", 72000},
          {"AmountDue", 14012},
          {"AverageRateAfterRebates", 18.945374449339205},
          {"AT2026SalRem", 200000},
          {"AT2026ForInc", 259000},
          {"AT2026TotIncForTax", 454000},
          {"AT2026TaxInc", 454000},
          {"AT2026TaxDue", 103247},
          {"AT2026PRebate", 17235},
          {"AT2026TotTaxDue", 86012},
          {"AT2026AllowTaxPaid", 72000}}},
        {"foreign credit only, refund",
         {{"ForInterestShare", 80000},
          {"ForTaxCredIntShare", 12000},
          {"ForTaxCredShare", 4000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"ForInterestTaxable", 80000},
          {"ForInterestTaxCredit", 12000},
          {"InvestIncTaxable", 80000},
          {"GrossIncomeTotal", 80000},
          {"TotalIncome", 80000},
          {"TotalIncomeWithLumpSums", 80000},
          {"RetFundTaxableIncome", 80000},
          {"RetFundBase", 80000},
          {"RetFundCeiling", 22000},
          {"DonationsBase", 80000},
          {"DonationsLimit", 8000},
          {"IncomeAfterDeductions", 80000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 80000},
          {"AverageTaxRate", 18},
          {"MarginalRatePercent", 18},
          {"MarginalRate", 18},
          {"BracketExcessTax", 14400},
          {"TaxBeforeRebates", 14400},
          {"TableTaxCopy1", 14400},
          {"TableTaxCopy2", 14400},
          {"ForeignCreditLimit", 14400},
          {"ForeignTaxCredit", 12000},
          {"TaxesPaid", 12000},
          {"DueToTaxpayer", 1},
          {"AT2026ForInc", 80000},
          {"AT2026TotIncForTax", 80000},
          {"AT2026TaxInc", 80000},
          {"AT2026TaxDue", 14400},
          {"AT2026PRebate", 17235},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 12000}}},
        {"deductions over income with a capital gain",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"GrossIncomeTotal", 150000},
          {"TotalIncome", 150000},
          {"TotalIncomeWithLumpSums", 150000},
          {"RetFundContribsClaimed", 90000},
          {"RetFundTaxableIncome", 150000},
          {"RetFundBase", 150000},
          {"RetFundDeductionLimit", 41250},
          {"RetFundCeiling", 41250},
          {"DeductionsClaimed", 150000},
          {"RetFundDeductionAllowed", 41250},
          {"RetFundAllowed", 41250},
          {"ExcessRAPremsNextYear", 48750},
          {"DonationsBase", 48750},
          {"DonationsLimit", 4875},
          {"DeductionsAllowedTotal", 101250},
          {"IncomeAfterDeductions", 48750},
          {"TotalDeductions", 101250},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 48750},
          {"AverageTaxRate", 18},
          {"MarginalRatePercent", 18},
          {"MarginalRate", 18},
          {"BracketExcessTax", 8775},
          {"TaxBeforeRebates", 8775},
          {"TableTaxCopy1", 8775},
          {"TableTaxCopy2", 8775},
          {"TaxesPaid", 1000},
          {"AmountDue", 1000},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 120000},
          {"AT2026CGIncome", 30000},
          {"AT2026TotIncForTax", 150000},
          {"AT2026PenFunRFCont", 90000},
          {"AT2026DedClaims", 150000},
          {"AT2026AllDedClaims", 101250},
          {"AT2026TaxInc", 48750},
          {"AT2026TaxDue", 8775},
          {"AT2026PRebate", 17235},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 1000}}},
        // The rebates pro-rated for 201 days, 9 491 + 5 200 = 14 691: the 2 500 typed as a
        // solar panel figure is no s6C credit in 2026.
        {"deceased part year, retirement annuity over income",
         {{"ExemptBFRF", 20000},
          {"pers9", 45717},
          {"pers10", 45917},
          {"AssessmentDays", 201},
          {"GrossIncomeTotal", 70000},
          {"TotalIncome", 70000},
          {"TotalIncomeWithLumpSums", 70000},
          {"RetFundContribsClaimed", 160000},
          {"RetFundTaxableIncome", 70000},
          {"RetFundBase", 70000},
          {"RetFundDeductionLimit", 19250},
          {"RetFundCeiling", 19250},
          {"DeductionsClaimed", 160000},
          {"RetFundDeductionAllowed", 19250},
          {"RetFundAllowed", 19250},
          {"DonationsBase", 50750},
          {"DonationsLimit", 5075},
          {"DeductionsAllowedTotal", 19250},
          {"IncomeAfterDeductions", 50750},
          {"TotalDeductions", 19250},
          {"PrimaryRebate", 9491.0547945205471},
          {"AgeRebate", 5200.6684931506852},
          {"TotalRebates", 14691},
          {"TaxableIncome", 50750},
          {"AverageTaxRate", 18},
          {"MarginalRatePercent", 18},
          {"MarginalRate", 18},
          {"BracketExcessTax", 9135},
          {"TaxBeforeRebates", 9135},
          {"TableTaxCopy1", 9135},
          {"TableTaxCopy2", 9135},
          {"TaxesPaid", 500},
          {"AmountDue", 500},
          {"DueToTaxpayer", 1},
          {"AT2026SalRem", 90000},
          {"AT2026TotIncForTax", 70000},
          {"AT2026PenFunRFCont", 160000},
          {"AT2026DedClaims", 160000},
          {"AT2026AllDedClaims", 19250},
          {"AT2026TaxInc", 50750},
          {"AT2026TaxDue", 9135},
          {"AT2026PRebate", 14691},
          {"AT2026DUETO", 1},
          {"AT2026AllowTaxPaid", 500}}},
        {"nil income, contributions carried forward",
         {{"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"RetFundContribsClaimed", 35000},
          {"DeductionsClaimed", 35000},
          {"ExcessRAPremsNextYear", 35000},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"AverageTaxRate", 18},
          {"MarginalRatePercent", 18},
          {"MarginalRate", 18},
          {"AverageRateAfterRebates", 18},
          {"DueToTaxpayer", 1},
          {"AT2026PenFunRFCont", 35000},
          {"AT2026DedClaims", 35000},
          {"AT2026PRebate", 17235},
          {"AT2026DUETO", 1}}},
        // The same 50 000 withdrawal benefit before the retirement lump sum: 9 000 on the
        // withdrawal table (Second Schedule par 6).
        {"high earner, every code",
         {{"ExemptBFRF", 15000},
          {"NetBusinessProfit", 85000},
          {"ForeignIncomeGross", 115000},
          {"TaxableBusinessProfit", 85000},
          {"InterestIncShare", 50000},
          {"ForDivShare", 2666.666666666667},
          {"ForInterestShare", 12500},
          {"ForTaxCredDivShare", 450},
          {"ForTaxCredIntShare", 1250},
          {"ForTaxCredCGTShare", 3000},
          {"ForTaxCredShare", 3000},
          {"pers9", 45717},
          {"pers10", 46081},
          {"AssessmentDays", 365},
          {"ForDivTaxable", 2666.666666666667},
          {"ForDivTaxCredit", 450},
          {"ForInterestTaxable", 12500},
          {"ForInterestTaxCredit", 1250},
          {"InterestTaxable", 26200},
          {"InterestExemption", 23800},
          {"InvestIncTaxable", 41366.666666666672},
          {"GrossIncomeTotal", 3463666.6666666665},
          {"TotalIncome", 3439867},
          {"TotalIncomeWithLumpSums", 3563867},
          {"RetFundContribsClaimed", 138000},
          {"RetFundTaxableIncome", 3454867},
          {"RetFundBase", 3454867},
          {"RetFundDeductionLimit", 123000},
          {"RetFundCeiling", 350000},
          {"DeductionsClaimed", 214000},
          {"RetFundDeductionAllowed", 123000},
          {"RetFundAllowed", 123000},
          {"TravelClaimTotal", 30000},
          {"OtherDeductions", 18000},
          {"ArrearPensionAllowed", 1800},
          {"DonationsBase", 3330067},
          {"DonationsLimit", 333006.70000000001},
          {"DonationsAllowed", 25000},
          {"DeductionsAllowedTotal", 197800},
          {"IncomeAfterDeductions", 3309067},
          {"TotalDeductions", 197800},
          {"PrimaryRebate", 17235},
          {"TotalRebates", 17235},
          {"TaxableIncome", 3287067},
          {"AllowableMedClaim", 13489.066999999999},
          {"DedScreMedAidTaxFreeAllow", 10272},
          {"AverageTaxRate", 39.64229374147321},
          {"MarginalRatePercent", 45},
          {"MarginalRate", 45},
          {"BracketFloor", 1817000},
          {"BracketBaseTax", 644489},
          {"BracketExcessTax", 661530.15000000002},
          {"TaxBeforeRebates", 1306019.1499999999},
          {"TableTaxCopy1", 1306019.1499999999},
          {"TableTaxCopy2", 1306019.1499999999},
          {"LumpSumTotal", 4000},
          {"OtherLumpSumTax", 1585.6917496589283},
          {"LumpSumTax", 104185.69174965893},
          {"LumpSumTableBase", 170000},
          {"TaxSubtotal", 1276095.0829999999},
          {"TaxAfterRebates", 1380280.7747496588},
          {"ForeignCGTCreditLimit", 12361.082657849349},
          {"ForeignCreditLimit", 49169.895958878922},
          {"ForeignTaxCredit", 6917.391304347826},
          {"TaxesPaid", 1126917.3913043479},
          {"EXTRATaxPenLumpT2N1", 7135.6128734651775},
          {"AmountDue", 260498.99631877616},
          {"AverageRateAfterRebates", 38.821693716617276},
          {"AT2026SalRem", 3200000},
          {"AT2026LocInt", 90000},
          {"AT2026CGIncome", 70000},
          {"AT2026LumpSums", 854000},
          {"AT2026ForInc", 122000},
          {"AT2026LBTrade", 88500},
          {"AT2026OtherRec", -12000},
          {"AT2026TotIncForTax", 3457867},
          {"AT2026PenFunRFCont", 138000},
          {"AT2026TravClaims", 30000},
          {"AT2026CompCar", 45000},
          {"AT2026OtherDed", 43000},
          {"AT2026DedClaims", 214000},
          {"AT2026AllDedClaims", 197800},
          {"AT2026TaxInc", 3287067},
          {"AT2026TaxDue", 1313954.7628734652},
          {"AT2026PRebate", 17235},
          {"AT2026BenMTC", 10272},
          {"AT2026AddMTC", 3217.0669999999991},
          {"AT2026TaxLumSums", 104185.69174965893},
          {"AT2026TotTaxDue", 1387416.3876231241},
          {"AT2026AllowTaxPaid", 1126917.3913043479}}},

    };
    return table;
}

} // namespace
