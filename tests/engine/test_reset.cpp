// The resets of the individual, the trust and the company: nothing of the previous client
// survives, the new-file defaults hold, and only the file commands' own keys are kept.
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/AssessmentDisplay.h"
#include "engine/Reset.h"
#include "platform/vb/vb.h"
#include "support/WindowSideStandIn.h"

#include <gtest/gtest.h>

namespace {

using data::Person;

// Every test here works on the one global record behind data::CD(), so the fixture wipes it before
// and after each test. Without the wipe in TearDown, a client filled in here would leak into the
// next test that reads CD(), and the results would depend on the order of the tests.
class Reset : public ::testing::Test {
  protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    // The calculator is cleared through its own setter, then the assignment replaces the whole
    // record with a default one, so a member added to ClientData later is covered without a change
    // here.
    static void clean() {
        engine::SetMedicalCreditsCalculator(nullptr);
        data::CD() = data::ClientData{};
    }
};

// Members of the individual, inputs and results, filled with a previous client's values.
const std::vector<double Person::*> kPersonDoubles = {
    &Person::PersonDateLastSaved,
    &Person::FBCC2,
    &Person::IRP6Received1Date,
    &Person::ObjectResolvedDate,
    &Person::NomEffecCompounding,
    &Person::RateSpinStep,
    &Person::pers9,
    &Person::pers10,
    &Person::MCode3699,
    &Person::IRP5TOT3906,
    &Person::tp2,
    &Person::InterestInc4201,
    &Person::ForDivInc4216,
    &Person::TP6I,
    &Person::ExclCOP4201,
    &Person::RoyalOther,
    &Person::FarmProfitLoss,
    &Person::ProfBuss4222,
    &Person::RemOffShore4220,
    &Person::NetBusinessProfit,
    &Person::LBTCalcedTotal3697,
    &Person::TACapGain,
    &Person::RetireDeathBefore,
    &Person::lARATE,
    &Person::ded4,
    &Person::ded8,
    &Person::cprov,
    &Person::ODAMT2A,
    &Person::SolarDed,
    &Person::ExcessRAPremsPrevYear,
    &Person::AllowableMedClaim,
    &Person::Actual3802,
    &Person::CCTrueInclusion,
    &Person::racc1,
    &Person::lint1,
    &Person::CurVehicleValue,
    &Person::TAClaim,
    &Person::ExemptBFRF,
    &Person::RetFundTaxableIncome,
    &Person::InterestExemption,
    &Person::GrossIncomeTotal,
    &Person::TotalIncome,
    &Person::DonationsAllowed,
    &Person::TaxableIncome,
    &Person::TotalRebates,
    &Person::MarginalRate,
    &Person::TaxBeforeRebates,
    &Person::TaxAfterRebates,
    &Person::TaxesPaid,
    &Person::AmountDue,
    &Person::ForeignTaxCredit,
    &Person::ExcessRAPremsNextYear,
    &Person::AT2026SalRem,
    &Person::AT2026TaxInc,
    &Person::AT2026AllowTaxPaid,
};
// The lists are split by type because a pointer to member fits only one type. A new member of
// Person is not covered by the loops until it is added to the list of its type. The results among
// them, such as DueToTaxpayer here, are written by the calculation, so they cannot be compared
// with fixed blanks.
const std::vector<int16_t Person::*> kPersonInts = {
    &Person::PersonLoaded,
    &Person::ItemiseDeductTable,
    &Person::ItemiseForTaxCredit,
    &Person::ItemiseForInvDivInc,
    &Person::FinalClientReport,
    &Person::ExportToFiles,
    &Person::MLS1,
    &Person::AutoCalc3802,
    &Person::AdjustTaxableInc,
    &Person::CertIdx,
    &Person::CertShown,
    &Person::PERS5,
    &Person::MPERSDECEASED,
    &Person::AssStartDateEntered,
    &Person::AssEndDateEntered,
    &Person::RolatyRingFenceYesNo,
    &Person::FarmRingFenceYesNo,
    &Person::FstLumpTaken2026,
    &Person::CarCalcMode,
    &Person::CurrentCar,
    &Person::CmpIncFuelCost,
    &Person::DueToTaxpayer,
};
// An empty string is not the expected value for all of these: IT12Value goes back to "S" and otpd
// to a single blank, for instance. The loops therefore compare with another Person and not with
// "".
const std::vector<QString Person::*> kPersonTexts = {
    &Person::PersonLastUserName,
    &Person::FinalPartAdvanced,
    &Person::FinalPartItemSITEPAYE,
    &Person::otpd,
    &Person::PhysDisText,
    &Person::IT12Value,
    &Person::LoanCalcOption,
    &Person::LoanFinChargePanel,
    &Person::IncShFrequency,
    &Person::Surname,
    &Person::pers2,
    &Person::MarriageDet,
    &Person::DueCaption,
};

// Gives every listed member a value that no new file has, so that a member the reset misses shows
// up as a difference.
void fillAsAPreviousClient(Person& p) {
    double v = 1001.25;
    // The step of 7 makes each value unique: 1008.25, then 1015.25, and so on. A leftover value in
    // a failure message therefore tells which member it came from.
    for (auto m : kPersonDoubles) p.*m = (v += 7);
    // The 7 also lands in CertIdx and CurrentCar, although only three certificates and two
    // vehicles are created below, so the reset starts from indexes that point past their lists.
    for (auto m : kPersonInts) p.*m = 7;
    for (auto m : kPersonTexts) p.*m = "previous client";
    p.DayBalStartDate = 45800;
    // The three certificates are identical copies, so whichever one might be left in the list
    // after the reset would still carry 250000, 3601 and 900.
    data::TaxCertificate c;
    c.CertIncomeRec[0] = 250000;
    c.CertIncomeRecCode[0] = 3601;
    c.CertDedContr[2] = 900;
    p.Certificates = {c, c, c};
    p.Vehicles.resize(2);
    p.Vehicles[1].ta103 = 350000;
    // Two tax years are filled, so that the check covers the older lump-sum history as well as the
    // 2026 entry.
    p.lumps(2026).RetireDeathAfter = 500000;
    p.lumps(2010).RRExGrtCTY0204 = 1000;
    // The vector is one longer than the count: three elements with CGTMaxNum 2. The last element
    // gets a flag too.
    p.CGTAssets.resize(3);
    p.CGTMaxNum = 2;
    p.CGTAssets[2].ItemiseSaleCost = 1;
    // The file commands' own bookkeeping.
    p.SelectedDclno = 17;
    p.PersonFromKamSearch = 1;
    p.ItemiseCaller = "IncomeScreen";
    p.ControlNum = 3;
}

// Fills everything, resets once and then checks four groups: the listed members, the lists with
// their counts, the window flags in cd.app, and the few keys that must come through unchanged.
TEST_F(Reset, NothingOfAFullyFilledIndividualSurvives) {
    auto& cd = data::CD();
    fillAsAPreviousClient(cd.person);
    cd.app.ItemiseWindowOpen = 1;
    cd.app.CGTCalcOpen = 1;
    cd.person.CompanyCars.resize(3);

    engine::ResetPersonGlobals();

    // A new, empty file as the calculation leaves it.
    Person expected;
    // The reset ends with a calculation, so a bare Person would differ in any member that assess()
    // writes. Running assess() on the expected file as well puts both sides in the same state.
    engine::assess(expected);
    const Person& p = cd.person;
    // Exact comparison of doubles is fine here, as both sides should come from the same
    // calculation on the same inputs. The number in the message is the position in the list,
    // counted from 0: integer member #3 is ItemiseForInvDivInc.
    for (size_t i = 0; i < kPersonDoubles.size(); ++i)
        EXPECT_EQ(p.*kPersonDoubles[i], expected.*kPersonDoubles[i]) << "double member #" << i;
    for (size_t i = 0; i < kPersonInts.size(); ++i)
        EXPECT_EQ(p.*kPersonInts[i], expected.*kPersonInts[i]) << "integer member #" << i;
    for (size_t i = 0; i < kPersonTexts.size(); ++i)
        EXPECT_EQ(p.*kPersonTexts[i], expected.*kPersonTexts[i]) << "text member #" << i;
    EXPECT_EQ(p.DayBalStartDate, -36522);

    // Exactly one empty certificate, the current and the shown one.
    ASSERT_EQ(p.CertMaxNum(), 1);
    // CertIdx and CertShown count from 1 while the vector counts from 0, so the value 1 stands for
    // Certificates[0], which the next checks read.
    EXPECT_EQ(p.CertIdx, 1);
    EXPECT_EQ(p.CertShown, 1);
    EXPECT_EQ(p.Certificates[0].CertIncomeRec[0], 0);
    EXPECT_EQ(p.Certificates[0].CertIncomeRecCode[0], 0);
    EXPECT_EQ(p.Certificates[0].CertDedContr[2], 0);
    // No vehicle, lump-sum history or itemise flag of the previous client.
    EXPECT_EQ(p.CarMaxNum(), 0);
    EXPECT_EQ(p.lumps(2026).RetireDeathAfter, 0);
    EXPECT_EQ(p.lumps(2010).RRExGrtCTY0204, 0);
    EXPECT_EQ(p.CGTMaxNum, 0);
    // One element remains although CGTMaxNum is 0, so the size of the vector must not be taken for
    // the number of assets.
    EXPECT_EQ(p.CGTAssets.size(), 1u);
    EXPECT_EQ(p.CMVMaxNum(), 0);

    EXPECT_EQ(cd.app.ItemiseWindowOpen, 0);
    EXPECT_EQ(cd.app.CGTCalcOpen, 0);

    // Kept: the file commands' own keys.
    EXPECT_EQ(p.SelectedDclno, 17);
    EXPECT_EQ(p.PersonFromKamSearch, 1);
    EXPECT_EQ(p.ItemiseCaller, "IncomeScreen");
    EXPECT_EQ(p.ControlNum, 3);
}

// States the defaults as literal values. The previous test compares with a new Person and so
// cannot notice a default that is wrong in Person itself; this one can.
TEST_F(Reset, IndividualStartsWithTheNewFileDefaults) {
    engine::ResetPersonGlobals();
    const Person& p = data::CD().person;
    EXPECT_EQ(p.MarriageDet, "Married out of c.o.p.");
    EXPECT_EQ(p.TPStatus, "Active");
    EXPECT_EQ(p.IT12Value, "S");
    EXPECT_EQ(p.ContactEMail, "0");
    // A single blank, not an empty string; the comparison tells the two apart.
    EXPECT_EQ(p.otpd, " ");
    EXPECT_EQ(p.PhysDisText, " ");
    for (double d : {p.DateOfBirth, p.DateExtension, p.DateAssSub, p.DateAssRet, p.PersonDateLastSaved,
                     p.IRP6Received1Date, p.IT12SubmittedDate, p.ObjectResolvedDate})
        EXPECT_EQ(d, vb::EmptyDate);
    EXPECT_EQ(p.RolatyRingFenceYesNo, 2);
    EXPECT_EQ(p.FarmRingFenceYesNo, 2);
    EXPECT_EQ(p.AutoCalc3802, 1);
    EXPECT_EQ(p.AdjustTaxableInc, 1);
    EXPECT_EQ(p.CmpIncFuelCost, 1);
    EXPECT_EQ(p.CmpIncMaintenCost, 1);
    EXPECT_EQ(p.FBCC2, 1);
    EXPECT_EQ(p.FBCC3, 1);
    EXPECT_EQ(p.MLS1, 1);
    EXPECT_EQ(p.LoanCalcOption, "Monthly repayment");
    EXPECT_EQ(p.LoanFinChargePanel, "UP");
    EXPECT_EQ(p.DayBalEndDate, -36522);
    EXPECT_EQ(p.NomEffecCompounding, 12);
    EXPECT_EQ(p.RateSpinStep, 0.25);
    EXPECT_EQ(p.IncShFrequency, "monthly");
    // The empty assessment for the whole 2026 year.
    EXPECT_EQ(p.AssStartDateEntered, 0);
    // Both ends count: 46081 - 45717 + 1 = 365 days, a full year. The period is filled in even
    // though AssStartDateEntered stays 0.
    EXPECT_EQ(p.pers9, 45717);
    EXPECT_EQ(p.pers10, 46081);
    EXPECT_EQ(p.TotalIncome, 0);
    EXPECT_EQ(p.AmountDue, 0);
}

// Guards the order inside the reset: close the windows, clear the person, calculate, show. If the
// person were cleared first, the closing window would write its text into the new file and it
// would stay there.
TEST_F(Reset, IndividualClosesItsWindowsFirstAndShowsTheEmptyAssessment) {
    auto& cd = data::CD();
    cd.person.Surname = "Dlamini";
    cd.person.InterestInc4201 = 90000;
    // A closing input window writes its field into the person and recalculates.
    int closed = 0;
    test_support::WindowSideStandIn windows;
    // Plays the part of an input window that commits its field on closing. Its CalcAssessment()
    // call is what produces the first of the two displays counted below.
    windows.closeWindowsOfTheReset = [&] {
        ++closed;
        cd.person.Surname = "typed in the closing window";
        engine::CalcAssessment();
    };
    std::vector<engine::AssessmentDisplay> shown;
    windows.assessment = [&](const engine::AssessmentDisplay& d) { shown.push_back(d); };

    engine::ResetPersonGlobals();

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cd.person.Surname, "");
    // ASSERT and not EXPECT, because shown.back() below is undefined on an empty vector.
    ASSERT_EQ(shown.size(), 2u); // the closing window's run, then the reset's own
    // The expected display is built from a local Person, through functions that take the person as
    // an argument, so the global record plays no part in it.
    const auto fresh = [] {
        Person p;
        engine::assess(p);
        return engine::assessmentDisplay(p);
    }();
    EXPECT_EQ(shown.back().captions, fresh.captions);
    EXPECT_EQ(shown.back().taxpayerText, fresh.taxpayerText);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown.back().label2[i], fresh.label2[i]) << i;
}

TEST_F(Reset, PracticeAndProgramSettingsSurviveEveryReset) {
    auto& cd = data::CD();
    cd.practice.LoanThreshold = 3000;
    cd.practice.OffIntRate = 8.25;
    cd.practice.DefaultPractNo = "PR-1234";
    cd.app.DbPathPersonWork = "/data/Kelv2026.mdb";
    cd.app.PersonTempSave = true;
    cd.app.TrustTempSave = true;
    cd.app.CompanyTempSave = true;
    engine::ResetPersonGlobals();
    engine::ResetTrustGlobals();
    engine::ResetCompanyGlobals();
    EXPECT_EQ(cd.practice.LoanThreshold, 3000);
    EXPECT_EQ(cd.practice.OffIntRate, 8.25);
    EXPECT_EQ(cd.practice.DefaultPractNo, "PR-1234");
    EXPECT_EQ(cd.app.DbPathPersonWork, "/data/Kelv2026.mdb");
    EXPECT_TRUE(cd.app.PersonTempSave);
    EXPECT_TRUE(cd.app.TrustTempSave);
    EXPECT_TRUE(cd.app.CompanyTempSave);
}

TEST_F(Reset, IndividualResetLeavesTrustAndCompanyAlone) {
    auto& cd = data::CD();
    cd.trust.TrustName = "Family Trust";
    cd.company.CompanyRegName = "Acme (Pty) Ltd";
    engine::ResetPersonGlobals();
    EXPECT_EQ(cd.trust.TrustName, "Family Trust");
    EXPECT_EQ(cd.company.CompanyRegName, "Acme (Pty) Ltd");
}

// TrustSelKey and AssLiabCaller are kept, as the individual keeps its own keys; the other trust
// members checked here return to their new-file values.
TEST_F(Reset, TrustStartsAfreshAndKeepsItsNumber) {
    auto& cd = data::CD();
    // The reference stays bound to cd.trust through the reset, so the checks after it read the new
    // state.
    auto& t = cd.trust;
    t.TrustSelKey = 23;
    t.AssLiabCaller = "Trust";
    t.TrustName = "Family Trust";
    t.TDRAddress1 = "12 Oak Street";
    t.TrustIntTest = "Testamentary";
    t.TrustBankAcc = "Savings";
    t.TrustRegDate = 40000;
    t.TASS[14] = 5000;
    t.TLIAB[0] = 100;
    t.TrustCapGain = 80000;
    t.ItemiseCapGain = 1;
    t.Beneficiaries.resize(3);
    t.Beneficiaries[0].IntForDiv = 1000;
    t.TBIdx = 2;
    t.CGTAssets.resize(2);
    t.Properties.resize(1);
    t.TItemiseAcqCost[1][0] = 1;
    t.TItemiseProp[1][1] = 1;
    t.TrustTaxDue = 12345;
    t.TrustsFinsSignedCHK1 = -1;
    t.IT12TrustsSubmittedDate = 45800;
    t.KAMTrustsNote = "call back";
    cd.app.CGTCalcTrustOpen = 1;
    cd.app.PRICalcTrustOpen = 1;
    cd.app.TrustTempSave = true;

    engine::ResetTrustGlobals();

    EXPECT_EQ(t.TrustSelKey, 23);
    EXPECT_EQ(t.AssLiabCaller, "Trust");
    EXPECT_TRUE(cd.app.TrustTempSave);
    EXPECT_EQ(t.TrustDateLastSaved, vb::EmptyDate);
    // Two texts start with wording instead of an empty string: this address line and TrustIntTest.
    EXPECT_EQ(t.TDRAddress1, "The Trustee");
    EXPECT_EQ(t.TrustIntTest, "Intervivos");
    EXPECT_EQ(t.TrustBankAcc, ""); // no account type until one is chosen
    EXPECT_EQ(t.TrustRegDate, vb::EmptyDate);
    EXPECT_EQ(t.IT12TrustsSubmittedDate, vb::EmptyDate);
    EXPECT_EQ(t.TrustName, "");
    EXPECT_EQ(t.TASS[14], 0);
    EXPECT_EQ(t.TLIAB[0], 0);
    EXPECT_EQ(t.TrustCapGain, 0);
    EXPECT_EQ(t.ItemiseCapGain, 0);
    EXPECT_EQ(t.TBMaxNum(), 0);
    // The index is 0 because the list of beneficiaries is empty, unlike CertIdx, which starts at 1
    // because a new individual always has one certificate.
    EXPECT_EQ(t.TBIdx, 0);
    EXPECT_EQ(t.TCGTMaxNum(), 0);
    EXPECT_EQ(t.TMaxNum(), 0);
    EXPECT_EQ(t.TItemiseAcqCost[1][0], 0);
    EXPECT_EQ(t.TItemiseProp[1][1], 0);
    EXPECT_EQ(t.TrustTaxDue, 0); // no total of the previous trust
    EXPECT_EQ(t.TrustsFinsSignedCHK1, 0);
    EXPECT_EQ(t.KAMTrustsNote, "");
    EXPECT_EQ(cd.app.CGTCalcTrustOpen, 0);
    EXPECT_EQ(cd.app.PRICalcTrustOpen, 0);
}

// Covers inputs, calculated results and dates together, since a result left behind would show the
// previous company's tax on an empty file.
TEST_F(Reset, CompanyStartsAfreshAndKeepsItsNumber) {
    auto& cd = data::CD();
    auto& c = cd.company;
    c.CompanySelKey = 31;
    c.TypeOfCompany = "Small business corporation";
    c.POYN = 3;
    c.Members[3].CompMemberName = "J. Director";
    c.Members[9].CompMemberTaxNum = "0123456789";
    c.CompNetIncome = 500000;
    c.ItemiseAdjustments = 1;
    c.CompTaxableIncome = 500000;
    c.CompTaxOnIncome = 135000;
    c.CompAsseLossSetOff = -1000000;
    c.CompAsseLossCF = -2000000;
    c.vdtCompFinYearEndDate = 46081;
    c.CompanyFinsSignedDate = 46000;
    cd.app.CompanyTempSave = true;

    engine::ResetCompanyGlobals();

    EXPECT_EQ(c.CompanySelKey, 31);
    EXPECT_TRUE(cd.app.CompanyTempSave);
    EXPECT_EQ(c.TypeOfCompany, "Basic type of company");
    EXPECT_EQ(c.POYN, 10);
    // Members[3] and Members[9] are read after the reset, so it must blank the entries and leave
    // at least ten in place.
    EXPECT_EQ(c.Members[3].CompMemberName, "");
    EXPECT_EQ(c.Members[9].CompMemberTaxNum, "");
    EXPECT_EQ(c.CompNetIncome, 0);
    EXPECT_EQ(c.ItemiseAdjustments, 0);
    EXPECT_EQ(c.CompTaxableIncome, 0); // no result of the previous company
    EXPECT_EQ(c.CompAsseLossSetOff, 0);
    EXPECT_EQ(c.CompAsseLossCF, 0);
    EXPECT_EQ(c.CompTaxOnIncome, 0);
    EXPECT_EQ(c.vdtCompFinYearEndDate, vb::EmptyDate);
    EXPECT_EQ(c.CompanyFinsSignedDate, vb::EmptyDate);
    EXPECT_EQ(c.CompanyDateLastSaved, vb::EmptyDate);
}

} // namespace

// The Cmp inputs of the car comparison live in Person but outlast a reset. Only the two include
// flags return to their default of 1.
TEST_F(Reset, TheCarComparisonBelongsToNoClient) {
    auto& p = data::CD().person;
    p.CmpPresentIncome = 400000;
    p.CmpVehicleValue = 250000;
    p.CmpLeasePay = 3000;
    p.CmpRecKept = 1;
    // Both flags are set to the opposite of their default, so a reset that kept them would leave 0
    // and fail below.
    p.CmpIncFuelCost = 0;
    p.CmpIncMaintenCost = 0;
    engine::ResetPersonGlobals();
    EXPECT_EQ(p.CmpPresentIncome, 400000);
    EXPECT_EQ(p.CmpVehicleValue, 250000);
    EXPECT_EQ(p.CmpLeasePay, 3000);
    EXPECT_EQ(p.CmpRecKept, 1);
    EXPECT_EQ(p.CmpIncFuelCost, 1);
    EXPECT_EQ(p.CmpIncMaintenCost, 1);
}
