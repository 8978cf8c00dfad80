// The members of a client's record that no row keeps, each group with its reason. A member
// bound to a column is never listed here (the test refuses a member that is both).

#include "store/records/kept_members.h"

namespace store {

namespace {

using B = NotKeptBecause;

// Turns one spaced string into the list of member names of a group. The compiler joins adjacent
// literals with nothing between them, so every line of a group but its last must end in a space
// inside the quotes: without it "IRP5TOT4493 " and "TaxCertificate::CertMCode3699" would become
// the single name "IRP5TOT4493TaxCertificate::CertMCode3699", and neither member would be listed.
QStringList names(const char* spaced) {
    // Skipping empty parts makes a doubled or trailing space harmless: "A  B " still gives A and
    // B. Only the space character separates, so a tab or a comma would stay inside a name.
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The individual's groups. One reason may head several groups, as WorkedOut does, so that each
// sentence can say which calculation or read brings its members back. A plain name is a member of
// data::Person itself; one inside a record carries the struct's name, as CompanyCar::CCFuelExp
// does. Since personDigest takes its in-memory values through the bindings, a member named here
// does not by itself make the client changed: typing another LoanPrincipal asks for no save. A
// member that has to survive a reopen with the user's own entry therefore needs a binding, and its
// name must then leave this list.
const NotKept kPerson[] = {
    {B::OpenFile, "the file commands' flags and the line chosen in a list, set by the open, the saves and the unload",
     names("SelectedDclno PersonLoaded PersonFromKamSearch TempListsLoadFailed")},
    {B::OpenFile, "the head columns LastUserName and DateLastSaved: every save writes them, every reader reads them",
     names("PersonLastUserName PersonDateLastSaved")},
    {B::WorkedOut,
     "formed by the read: the period's own dates from PERS9 and PERS10, the learnership allowances in "
     "rand from their counts",
     names("AssStartDateEntered AssEndDateEntered LearnReg4498Copy LearnComp4499Copy")},
    {B::WorkedOut,
     "totals of the tax certificates, rebuilt from the stored certificates by SumIRP5Codes and "
     "AddTaxCertsTotals at every open",
     names("RetFundRemuneration IRP5AnnuityTotal IRP5PensionIncome IRP5Total3802 IRP5Total3816 IRP5TOT4493 "
           "TaxCertificate::CertMCode3699 TaxCertificate::CertRFundContriTotal")},
    {B::WorkedOut, "the business and rental statements' results and totals, worked out by GLOBAL_LBTCALC at every open",
     names("NetBusinessProfit ForeignIncomeGross LBTRingFence LBTRingFenceTestIncome LBTRingFenceLossesSetOff "
           "BusinessStatement::GrossProfit BusinessStatement::TotRentExp BusinessStatement::TaxableProfLoss "
           "BusinessStatement::TotalForTaxation")},
    {B::WorkedOut,
     "the capital gains calculator's totals, worked out from the stored assets and known gains at "
     "every open",
     names("AdditCapGainNoAssets TotCapGain TotCapGainLocal TotCapGainForeign")},
    {B::WorkedOut, "the travel claim's working values and results, worked out by CarCalc from the stored vehicles",
     names("CarCalcMode CurrentCar CarResults CurVehicleValue CurAllowReceived CurCloseKm CurOpenKm CurBusKm "
           "CurFuelOil CurRepairMaint CurInsLicence CurOtherExp CurWearTear CurLeasePay CurClaimDays TATotalKm "
           "TABusinessKm TAPrivateKm TAActualCosts TAPrivateUse TAClaim TAFixedCost TAFuelCostPerKm "
           "TAMaintCostPerKm TAFixedCostPerKm TARatePerKm")},
    {B::WorkedOut, "the company-car benefits, worked out by CompCarCalc from the stored cars after every load",
     names("CCTrueInclusion CompanyCar::CCAdjustTaxableInc CompanyCar::CCFuelExp")},
    {B::WorkedOut,
     "results of the side calculators, worked out again from their stored inputs (company house, "
     "low-interest loan, investment comparison, estate duty)",
     names("raccRate raccAmount LoanBenefit LoanFocusedValue FXMonInc LessMonAnn MonAfterAnn FXLessTax FXMonAftTax "
           "InvestCompTaxDue TotalEstate DutEstate TotalExecutor DutExecutor")},
    {B::WorkedOut, "results of the whole-assessment calculation, which the open runs",
     names("ExemptBFRF RetFundContribsClaimed RetFundTaxableIncome RetFundBase RetFundDeductionLimit RetFundCeiling "
           "InterestIncShare ForDivShare ForInterestShare ForTaxCredShare ForTaxCredDivShare ForTaxCredIntShare "
           "ForTaxCredCGTShare TaxableBusinessProfit InterestTaxable ForDivTaxable ForInterestTaxable "
           "ForDivTaxCredit ForInterestTaxCredit InterestExemption InvestIncTaxable AssessmentDays LumpSumTotal "
           "GrossIncomeTotal TotalIncome TotalIncomeWithLumpSums DeductionsClaimed DonationsBase DonationsLimit "
           "DonationsCarriedForward DonationsAllowed RetFundAllowed RetFundDeductionAllowed ArrearPensionAllowed "
           "ArrearRAAllowed "
           "TravelClaimTotal OtherDeductions DeductionsAllowedTotal IncomeAfterDeductions TotalDeductions "
           "TaxableIncome PrimaryRebate AgeRebate TotalRebates MarginalRatePercent MarginalRate BracketFloor "
           "BracketBaseTax BracketExcessTax TaxBeforeRebates TableTaxCopy1 TableTaxCopy2 AverageTaxRate "
           "OtherLumpSumTax LumpSumTax LumpSumTableBase TaxSubtotal TaxAfterRebates TaxesPaid EXTRATaxPenLumpT2N1 "
           "AmountDue DueToTaxpayer DueCaption AverageRateAfterRebates ForeignCGTCreditLimit ForeignCreditLimit "
           "ForeignTaxCredit ForeignTaxCreditLimited ForeignTaxCreditCF AllowableMedClaim BenefCreditTotal "
           "AddPeopleCreditTotal "
           "TaxableInc75 AllowExpPlusCont33 AddTaxCreds25Persc")},
    {B::Passing, "which record a screen shows, and a date a screen holds back while it is out of range",
     names("CertIdx CertShown CGTAssetIdx CGTAssetShown LBTCurrent LBTCaptionNo CarIdx CarCaptionNo CMVCurrent "
           "CMVCaptionNo CarEndDateError CCDateError BlankVehicle")},
    {B::Passing,
     "the itemisation grid's hand-over (who called it, which list), whether it is open, and the help "
     "document chosen",
     names("ItemiseCaller ItemiseIncomeTable ItemiseDeductTable ItemiseTrustCompanyTable CGTItemiseAsset "
           "ItemiseWindowOpen HelpDocChoice")},
    {B::Passing,
     "choices of one printout: what the summary, the full assessment and the capital gains printouts "
     "attach, and the final client report's switches and exported parts",
     names("AnyItemised IncludeLBTDetails InclCGTItemised InclCGTDetails FinalClientReport ExportToFiles "
           "FinalPartCarAll FinalPartAssetLiab FinalPartAdvanced FinalPartFullAss FinalPartItemised "
           "FinalPartCGTDetails FinalPartCGTItemise FinalPartCGTOther FinalPartDisclaimer FinalPartItemLumpSums "
           "FinalPartItemSITEPAYE FinalPartItemTaxFreeDivs FinalPartAssetLiabForeign FinalPartTaxCerts "
           "FinalPartLBT GraphPointCount")},
    {B::Passing, "the deductions screen's note on the foreign travel allowance, formed from the stored amounts",
     names("ForeignTAMsg")},
    {B::ToolInputs, "the loan, rate, daily-balance, inflation and investment tools' last inputs and results",
     names("LoanCalcOption LoanFinChargePanel DayBalStartDate DayBalEndDate NomEffecCompounding RateSpinStep "
           "IncShFrequency LoanPrincipal LoanPeriod LoanInterestRate LoanRepayment LoanTargetPrincipal "
           "LoanBusterPrinAmount LoanBusterIntRate LoanBusterXtraPay LoanCompBAmt LoanCompIntRate NomEffecAmount "
           "NomEffecPeriod NomEffecNomRate NomEffecIntEarned DayBalCapAmount DayBalIntRate InflationPresentCost "
           "InflationPeriod InflationRate InflationFutureCost InflationBuyingPower LCCapitalAmount LCMonthlyIncome "
           "LCInterestRate LCTaxRate LCEscalation LCYears OffshoreInvAmount OffshorePeriod OffshoreInvRate "
           "LocalInvRate OFTaxRate LTaxRate LCurrChange UTLumpSum UTAnnPay UTMonPay UTTerm UTIntRate UTPremEsc "
           "IncShInvestAmount IncShGrowthRate IncShInitPercRequire IncShAnnIncEsca IncShEffTaxRate InitCom "
           "InitAdminFee AnnDivBonus AnnManFee TrailComm RRRNEWSingLump RRRNEWMonPrem RRRAnnEsc RegMpay1 RegMpay2 "
           "RegMpay3 RegMpay4 PayEsc1 PayEsc2 PayEsc3 PayEsc4 RegMinc1 RegMinc2 RegMinc3 RegMinc4 IncEsc1 IncEsc2 "
           "IncEsc3 IncEsc4 RegMpayDet1 RegMpayDet2 RegMpayDet3 RegMpayDet4 RegMincDet1 RegMincDet2 RegMincDet3 "
           "RegMincDet4 RRRNEWPeriod RRRNEWMatValue")},
    {B::ToolInputs,
     "the quick tax, investment comparison, retirement-fund advantage and car comparison windows' last inputs and "
     "results",
     names("QuickTaxIncome QuickTaxAge InvestCompAge Heading TaxPayerAge TaxIncCur TaxIncRA PortInvestPaySarsPA "
           "TaxSavingPM CmpVehicleValue "
           "CmpAllowReceived CmpCloseKm CmpOpenKm CmpBusKm CmpFuelOil CmpRepairMaint CmpInsLicence CmpOtherExp "
           "CmpWearTear CmpLeasePay CmpIncFuelCost CmpIncMaintenCost CmpPresentIncome CmpPresentTax CmpCarValue "
           "CmpCarBenefit CmpRecKept")},
};

// The trust's groups, and the one list of the three with an Unused group: TCOPSplit has neither a
// window that asks it nor a save that writes it, so it must move to a binding if it ever holds an
// answer worth keeping. The distributed totals and the tax stay out because they follow from the
// stored rows; binding one would bring it into trustDigest, and a recalculation that altered it
// would then count as an unsaved change. The two head members do reach the file, but through the
// saves (KindSave holds references to the client's name and date) and not through a binding, which
// is why they are named here.
const NotKept kTrust[] = {
    {B::OpenFile, "the line chosen in the trust list", names("TrustSelKey")},
    {B::OpenFile, "the head columns LastUserName and DateLastSaved: every save writes them, every reader reads them",
     names("TrustLastUserName TrustDateLastSaved")},
    {B::WorkedOut,
     "the amounts distributed to all beneficiaries, the net capital gain, the loss carried to the "
     "next year and the trust's tax, worked out by the trust computation from the stored rows",
     names("TotIntForDiv TotOtherTInc TotExInc TotCGTIncome TrustNetCapGain CGLossNextYear TrustTotTaxInc "
           "TrustRetainedInc TrustTaxAt45 TrustForTaxCredit TrustForCreditCase TrustTaxDue TrustForTaxCreditCF "
           "TotTCapGain")},
    {B::Passing,
     "which record a screen shows, who opened the assets window, the grid's hand-over and whether the "
     "trustees window is open",
     names("AssLiabCaller TBIdx TBShown TrusteeBenefOpen TCGTItemiseAsset TCGTAssetIdx TCGTAssetShown "
           "TPropItemiseNum TPropIdx TPropShown")},
    {B::Passing, "print options of the capital gains and rental printouts, chosen for each printout",
     names("TInclCGTItemised TInclCGTDetails TInclPRIItemised TInclPRIDetails")},
    {B::Unused, "a rental property's community-of-property answer: no trust window asks it and no save writes it",
     names("TrustRentalProperty::TCOPSplit")},
};

// The company's groups, all of them plain members of data::Company, so no name carries a struct.
// The computation's results, the losses carried forward among them, have to be worked out again
// from the stored review before anything shows or prints them after an open. companyDigest reads
// the row bindings and the working lists alone, so working these results out leaves the client
// unchanged.
const NotKept kCompany[] = {
    {B::OpenFile, "the line chosen in the company list", names("CompanySelKey")},
    {B::OpenFile, "the head columns LastUserName and DateLastSaved: every save writes them, every reader reads them",
     names("CompanyLastUserName CompanyDateLastSaved")},
    {B::WorkedOut, "the company computation's results, worked out from the stored review",
     names("CompTaxableIncome CompTaxOnIncome CompAsseLossSetOff CompAsseLossCF CompTaxableCapGain CompCapLossCF "
           "CompForTaxCredit CompForTaxCreditCF")},
};

} // namespace

// The span views the static array without copying it, so it stays valid as long as the program
// runs, and its length comes from the array: a new group needs no count kept in step. The lists
// are built at run time, because QStringList allocates, so a static initialiser in another source
// file must not call this: the order between files is not fixed and the array might not be built
// yet.
std::span<const NotKept> PersonNotKept() { return kPerson; }
// Gives six groups as the array stands, with the same lifetime and the same limit on static
// initialisers as the individual's.
std::span<const NotKept> TrustNotKept() { return kTrust; }
// Gives three groups. A caller checking a company member has to look in this span alone, as the
// lists of the kinds are not merged and the same reason appears in each of them.
std::span<const NotKept> CompanyNotKept() { return kCompany; }

} // namespace store
