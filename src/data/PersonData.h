#pragma once
// Values of the open person, under the names the screens and stores use, with the
// defaults of a new file as initialisers. Inputs come first (filled by the input screens,
// the person loaders and the certificate totals), then what the whole-assessment
// calculation leaves behind.

#include "data/PersonRecords.h"
#include "platform/vb/vb.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace data {

struct Person {
    // ---------------------------------------------------------------- file and keys
    // Which file of the master the person is (its number, stored or new) is his session's:
    // data::FileOf(Kind::Person) (ClientFile.h).
    double SelectedDclno = 0;   // file number chosen in a file list
    int16_t PersonLoaded = 0;
    int16_t PersonFromKamSearch = 0; // 1 while the admin-manager search opens a person
    int16_t HelpDocChoice = 0;
    int16_t ControlNum = 0;
    QString PersonLastUserName;
    double PersonDateLastSaved = vb::EmptyDate;
    // Set when the open could not load the person's list rows into the working twins: a
    // save would then replace the stored list rows by empty twins, so it is refused.
    int16_t TempListsLoadFailed = 0;

    // Itemisation hand-over: the screen that opened the grid and the table it edits.
    QString ItemiseCaller;
    int16_t ItemiseIncomeTable = 0;
    int16_t ItemiseDeductTable = 0;
    int16_t ItemiseTrustCompanyTable = 0;
    // The capital-gains asset whose costs the itemisation grid edits (CGTAssetIdx at the click).
    int16_t CGTItemiseAsset = 0;
    // Itemise flags, saved with the record: 1 when the amount is entered line by line in
    // the itemisation grid (its lines are rows of a working table), 0 when it was typed as
    // one amount. Loading working rows with amounts sets ItemiseForTaxCredit and
    // ItemiseForInvDivInc.
    int16_t ItemiseForTaxCredit = 0;
    int16_t ItemiseForInvDivInc = 0;
    int16_t ITLocIntContri = 0, iinvintinc = 0, ITaxPayed = 0, ITOtherMed = 0;
    int16_t ItemiseCode4022 = 0, ItemiseCode4023 = 0, ItemiseCode4034 = 0;
    int16_t dpfcc = 0, dpfac = 0, ITProvFund4003 = 0, dracc = 0, draac = 0, ddon = 0, doded = 0;
    int16_t IT4017SubAllowance = 0, IT4027Depreciation = 0, IT4028HomeOffice = 0, ITPAYE4041 = 0;
    int16_t ILump = 0, Itemise4222 = 0, Itemise0192 = 0, Itemise4228 = 0, Itemise4230 = 0;
    int16_t ItemiseForTaxCredCGT = 0, Itemise4019ForSubAllow = 0, ItemiseNonTaxableInc = 0;
    int16_t ItemiseTaxFreeDivs = 0, ItemiseREITS = 0, ItemiseOTHINC = 0;
    int16_t IOInc = 0, MedContCalc = 0, ITBankInt = 0, ICGT = 0, Itemise4015TravelComInc = 0;
    int16_t ItemiseAdditCapGain = 0, ITPropRent = 0;
    // 1 when any of the lists that the schedule of itemised particulars prints is itemised
    // (CheckPrintInc); the summary windows set it to 0 before they ask.
    int16_t AnyItemised = 0;

    // Final client report: -1 while "Is This the Final Client Report?" is ticked, and
    // while the full assessment assembles it. While both are -1, the printouts that are
    // parts of the report also write their part into the Printing folder and leave its
    // path here ("Advanced.doc", "AssetLiab.doc", "GrendaleDisc.doc", ...).
    int16_t FinalClientReport = 0;
    int16_t ExportToFiles = 0;
    QString FinalPartCarAll, FinalPartAssetLiab, FinalPartAdvanced, FinalPartFullAss;
    QString FinalPartItemised, FinalPartCGTDetails, FinalPartCGTItemise, FinalPartCGTOther;
    QString FinalPartDisclaimer, FinalPartItemLumpSums, FinalPartItemSITEPAYE;
    // The schedule of local tax-free dividends has a part of its own, so that it and the
    // main itemised schedule both reach the final client report.
    QString FinalPartItemTaxFreeDivs;
    // The foreign statement of assets and liabilities and the tax certificates have parts
    // of their own too, so every ticked attachment reaches the report.
    QString FinalPartAssetLiabForeign, FinalPartTaxCerts;
    // The business statements attached to the full assessment are a part too.
    QString FinalPartLBT;

    // Assessment summary and full assessment print panels: which capital-gains details and
    // business statements the printouts attach (1 attach, 0 not). The capital loss brought
    // forward from the previous year (CarryOverCapGainPrev) is the capital gains
    // calculator's, with its print options InclCGTDetails and InclCGTItemised.
    int16_t IncludeLBTDetails = 0;

    // ---------------------------------------------------------------- stored fields with
    // a new-file value other than empty
    QString otpd = QStringLiteral(" "); // text field of the provisional tax screen
    QString PhysDisText = QStringLiteral(" ");
    QString IT12Value = QStringLiteral("S"); // the record's IT12 field
    double FBCC2 = 1, FBCC3 = 1;
    int16_t MLS1 = 1;
    // Company-car calculator: "Auto-calculate f/benefit splits" ticked; SARS's results used.
    int16_t AutoCalc3802 = 1;
    int16_t AdjustTaxableInc = 1;

    // Admin-manager register dates of the individual.
    double IRP6Received1Date = vb::EmptyDate, IRP6Received2Date = vb::EmptyDate;
    double IRP6Submitted1Date = vb::EmptyDate, IRP6Submitted2Date = vb::EmptyDate;
    double IRP6Submitted3Date = vb::EmptyDate;
    double IT12ReceivedDate = vb::EmptyDate, IT12SubmittedDate = vb::EmptyDate;
    double IT12RecAckDate = vb::EmptyDate;
    double AssExtAppliedDate = vb::EmptyDate, AssExtGrantedDate = vb::EmptyDate;
    double AssBackFromSARSDate = vb::EmptyDate, RefundPayRecDate = vb::EmptyDate;
    double ObjectLodgedDate = vb::EmptyDate, RecObjectLodgedDate = vb::EmptyDate;
    double ObjectResolvedDate = vb::EmptyDate;
    // The register's other ticks (-1 ticked, 0 not; the IRP6 submitted ticks are with the
    // provisional tax below), its notes and the refund received, in rand.
    int16_t IRP6ReceivedCHK1 = 0, IRP6ReceivedCHK2 = 0;
    int16_t IT12ReceivedCHK1 = 0, IT12SubmittedCHK1 = 0, IT12RecAckCHK1 = 0;
    int16_t IT12ExtensionAppliedCHK1 = 0, IT12ExtensionGrantedCHK1 = 0;
    int16_t AssBackFromSARSCHK1 = 0, RefundPayRecCHK1 = 0;
    int16_t ObjectLodgedCHK1 = 0, RecObjectLodgedCHK1 = 0, ObjectResolvedCHK1 = 0;
    double RefundPayRec = 0;
    QString IT12Waiting, AssesExtReason, ObjectLodged, ServReqNo, RecObjectLodged, ObjectResolved;
    QString KAMNote;

    // Last inputs of the financial tools that start from something other than empty.
    QString LoanCalcOption = QStringLiteral("Monthly repayment"); // what the loan calculator solves for
    QString LoanFinChargePanel = QStringLiteral("UP");            // its finance-charge button, "UP" or "DOWN"
    int32_t DayBalStartDate = -36522, DayBalEndDate = -36522;     // daily-balance tool
    double NomEffecCompounding = 12;                              // nominal-to-effective: periods a year
    double RateSpinStep = 0.25;                                   // step of the tools' rate spin buttons
    QString IncShFrequency = QStringLiteral("monthly");           // income-from-shares payment frequency

    // Loan tools: the last inputs (and the loan calculator's solved quantity) while the
    // program runs; a reset clears them with the person.
    double LoanPrincipal = 0, LoanPeriod = 0, LoanInterestRate = 0, LoanRepayment = 0;
    double LoanTargetPrincipal = 0;
    double LoanBusterPrinAmount = 0, LoanBusterIntRate = 0, LoanBusterXtraPay = 0;
    double LoanCompBAmt = 0, LoanCompIntRate = 0;
    double NomEffecAmount = 0, NomEffecPeriod = 0, NomEffecNomRate = 0, NomEffecIntEarned = 0;
    double DayBalCapAmount = 0, DayBalIntRate = 0;
    double InflationPresentCost = 0, InflationPeriod = 0, InflationRate = 0;
    double InflationFutureCost = 0, InflationBuyingPower = 0;
    // Life of capital: the last inputs and result while the program runs.
    double LCCapitalAmount = 0, LCMonthlyIncome = 0, LCInterestRate = 0, LCTaxRate = 0, LCEscalation = 0;
    double LCYears = 0;
    // Offshore against local investment: the last inputs while the program runs.
    double OffshoreInvAmount = 0;
    int16_t OffshorePeriod = 0;
    double OffshoreInvRate = 0, LocalInvRate = 0;
    int16_t OFTaxRate = 0, LTaxRate = 0, LCurrChange = 0;
    // Unit trust: the last inputs while the program runs (its four fee rates are the
    // practice's, see data::Practice).
    double UTLumpSum = 0, UTAnnPay = 0, UTMonPay = 0;
    int16_t UTTerm = 0;
    double UTIntRate = 0, UTPremEsc = 0;
    // Income from shares or units: the last inputs and the fund's five fee rates, which the
    // unit-trust window loads from the settings database.
    double IncShInvestAmount = 0, IncShGrowthRate = 0, IncShInitPercRequire = 0;
    double IncShAnnIncEsca = 0, IncShEffTaxRate = 0;
    double InitCom = 0, InitAdminFee = 0, AnnDivBonus = 0, AnnManFee = 0, TrailComm = 0;
    // Rows or points last handed to a schedule grid or to the unit-trust chart.
    int16_t GraphPointCount = 0;
    // Real rate of return: the plan's lump sum, four investment and four income lines with
    // their escalations and descriptions, the period and the proceeds; the monthly premium
    // and annual escalation fields only reach the printout.
    double RRRNEWSingLump = 0, RRRNEWMonPrem = 0, RRRAnnEsc = 0;
    double RegMpay1 = 0, RegMpay2 = 0, RegMpay3 = 0, RegMpay4 = 0;
    double PayEsc1 = 0, PayEsc2 = 0, PayEsc3 = 0, PayEsc4 = 0;
    double RegMinc1 = 0, RegMinc2 = 0, RegMinc3 = 0, RegMinc4 = 0;
    double IncEsc1 = 0, IncEsc2 = 0, IncEsc3 = 0, IncEsc4 = 0;
    QString RegMpayDet1, RegMpayDet2, RegMpayDet3, RegMpayDet4;
    QString RegMincDet1, RegMincDet2, RegMincDet3, RegMincDet4;
    float RRRNEWPeriod = 0;
    double RRRNEWMatValue = 0;

    // ---------------------------------------------------------------- side tax calculators
    // Last inputs (and the results their printouts read) of the quick tax, lump-sum,
    // investment comparison, retirement-fund advantage, estate duty and living-annuity
    // windows. A reset clears them with the person. Stored with the person record: the
    // lump sums and the investment comparison in Kelv2026, the estate amounts in
    // Kelv2026Cont, the living annuity in DDLivAnn.
    double QuickTaxIncome = 0; // the quick tax window's taxable income
    // The quick tax window's age: -1 until the window first opens, when it takes the open
    // person's age. Typed there it stays the window's own: the person's age PERS5 comes
    // from his date of birth (or the personal details' age field) and decides his rebates.
    int16_t QuickTaxAge = -1;
    int16_t InvestCompAge = -1;                              // the investment comparison's age, kept apart the same way
    double MLS2 = 0, MLS3 = 0, MLS4 = 0, MLS5 = 0, MLS6 = 0; // withdrawal: granted before, non-deducted, withdrawn
    double PrevDeductMLS4 = 0, NonDeductPayML5 = 0, TotFundValMLS6 = 0; // retirement: the same three
    double CTaxFreeI = 0, CTaxInc = 0, AnnAmount = 0, MonTFAnn = 0, MonTAnn = 0, FDAmount = 0, FXInt = 0;
    QString AnnDet, FXDet;
    double FXMonInc = 0, LessMonAnn = 0, MonAfterAnn = 0, FXLessTax = 0, FXMonAftTax = 0, InvestCompTaxDue = 0;
    QString Heading; // retirement-fund advantage: the name printed
    int16_t TaxPayerAge = 0;
    double TaxIncCur = 0, TaxIncRA = 0, PortInvestPaySarsPA = 0, TaxSavingPM = 0;
    double PropEstate = 0, PolInvEstate = 0, OtherEstate = 0, LessAccEstate = 0;
    double PropExecutor = 0, PolInvExecutor = 0, OtherExecutor = 0, LessAccExecutor = 0;
    double TotalEstate = 0, DutEstate = 0, TotalExecutor = 0, DutExecutor = 0;
    double LSAmt = 0, FromYear0 = 0, FromYear1 = 0, ToYear0 = 0, ToYear1 = 0;
    double LAInitDraw0 = 0, LAInitDraw1 = 0, Esc0 = 0, Esc1 = 0, GRLA0 = 0, GRLA1 = 0;

    // Capital gains tax calculator: the disposed assets, element 0 the scratch asset of an
    // empty list and assets 1..CGTMaxNum (each with its itemise flags), the known gains
    // and the year's totals that the calculator works out for the income screen.
    std::vector<CGTAssetRec> CGTAssets = std::vector<CGTAssetRec>(1);
    int16_t CGTMaxNum = 0, CGTAssetIdx = 0, CGTAssetShown = 0;
    double AdditCapGainLocal = 0, ExclCOPAdditCapGainLocal = 0;
    double CarryOverCapGainPrev = 0; // assessed capital loss brought forward (0 or negative)
    double HiddenAdditCapGain = 0;   // known gains total, saved with the client
    double AdditCapGainNoAssets = 0; // known gains total with no asset (not saved)
    double TotCapGain = 0, TotCapGainLocal = 0, TotCapGainForeign = 0; // rebuilt by every run
    int16_t InclCGTItemised = 0, InclCGTDetails = 0;                   // print options of the calculator details
    CGTAssetRec& cgtAsset() { return CGTAssets[static_cast<size_t>(CGTAssetIdx)]; }

    // ---------------------------------------------------------------- personal details
    QString Surname;
    QString pers2;                                                 // initials
    QString MarriageDet = QStringLiteral("Married out of c.o.p."); // "Married in c.o.p." splits shared amounts
    int16_t PERS5 = 0;                                             // age in whole years on 28 February 2026
    int16_t MPERSDECEASED = 0;                                     // 1 = deceased
    double pers9 = 0;                                              // first day of the assessment period (day serial)
    double pers10 = 0;                                             // last day of the assessment period
    int16_t AssStartDateEntered = 0;                               // 1 once pers9 belongs to the client
    int16_t AssEndDateEntered = 0;                                 // 1 once pers10 belongs to the client

    // ---------------------------------------------------------------- tax certificates
    // A new file holds one empty certificate. CertMaxNum is the number of certificates.
    std::vector<TaxCertificate> Certificates = std::vector<TaxCertificate>(1);
    int16_t CertMaxNum() const { return static_cast<int16_t>(Certificates.size()); }
    int16_t CertIdx = 1; // the certificate the income screen shows (1..CertMaxNum)
    int16_t CertShown = 1;

    // Certificate totals. MCode3699, RetFundRemuneration and IRP5AnnuityTotal are rebuilt
    // from the certificates by SumIRP5Codes; the others are kept by the income screen.
    double MCode3699 = 0;           // gross remuneration of all certificates (code 3699)
    double RetFundRemuneration = 0; // remuneration for the 27.5% retirement-fund rule
    double IRP5AnnuityTotal = 0;    // annuity lines (3603, 3610, 3618, 3653, 3660, 3668, 3926)
    double IRP5TOT3906 = 0;         // code 3906: part of MCode3699, taxed apart at the average rate
    double IRP5TOT3901 = 0;         // code 3901 severance benefit (enters only as a retrenchment lump sum)
    double tp1 = 0;                 // SITE, code 4101
    double tp2 = 0;                 // PAYE, code 4102
    double PAYE4115Total = 0;       // PAYE on lump sums, code 4115
    double Code3614 = 0;            // a further lump sum kept in the person record
    // Totals of all certificates by source code, rebuilt by AddTaxCertsTotals (income screen).
    double IRP5TOT3902 = 0, IRP5TOT3903 = 0, IRP5TOT3904 = 0, IRP5TOT3905 = 0;
    double IRP5TOT3907 = 0, IRP5TOT3915 = 0; // each with its counterpart 50 higher
    double IRP5TOTEmployerContributions = 0; // code 4474
    double IRP5EmpCont4025 = 0, IRP5Relative4485 = 0, IRP5TOT4486Contributions = 0;
    double IRP5Taxable3810User = 0;      // codes 3810, 3860
    double IRP53813FamilyMedBen = 0;     // codes 3813, 3863
    double IRP5PensionIncome = 0;        // codes 3603, 3610, 3618, 3653, 3660, 3668
    double IRP5Total3802 = 0;            // company-car fringe benefits 3802, 3816, 3852, 3866
    double IRP5Total3816 = 0;            // of them the cars under an operating lease, 3816, 3866
    double MCode3697Total = 0;           // gross retirement-funding income (code 3697)
    double minc1b = 0;                   // code 3698 of remuneration certificates less their lump sums
    int16_t MainIncSourceCode = 0;       // main income source code, 0 = none
    double RetireTaxFreeXemptBefore = 0; // copy of ExemptPorExGrat at the lump-sum frame's OK
    double ExemptPorExGrat = 0;          // exempt portion of an ex-gratia payment

    // ---------------------------------------------------------------- provisional tax paid
    double tp3 = 0, tp4 = 0, tp5 = 0;

    // ---------------------------------------------------------------- investment income
    double InterestInc4201 = 0;  // local interest
    double TaxFreeInt4203 = 0;   // interest from tax-free investments
    double ForDivInc4216 = 0;    // foreign dividends
    double ForInterest4218 = 0;  // foreign interest
    double RET4238 = 0;          // REIT distributions
    double mincTaxFree = 0;      // non-taxable income
    double LocDivTaxFree = 0;    // exempt local dividends
    double TaxFreeDivsTotal = 0; // tax-free local dividends
    double TFITax4114 = 0;       // 40% tax on tax-free investment contributions above the limit

    // Foreign tax credits as entered.
    double TP6 = 0;               // code 4111 (never split)
    double TP6D = 0;              // code 4112, on dividends
    double TP6I = 0;              // code 4113, on interest
    double ForCGTTaxCred4114 = 0; // code 4114, on capital gains (only counts with a foreign gain)
    double ForTaxCredBF = 0;      // foreign taxes beyond earlier years' limits, brought forward (s6quat(1B)(b))

    // Parts excluded from the community-of-property split (itemised rows marked excluded).
    double ExclCOP4201 = 0, ExclCOP4216 = 0, ExclCOP4218 = 0;
    double ExclCOP4112 = 0, ExclCOP4113 = 0, ExclCOP4114 = 0;
    double ExclCOPAdditCapGainForeign = 0, ExclCOPREITS4238 = 0;

    // ---------------------------------------------------------------- other income
    double RoyalOther = 0;            // royalties, code 4212
    double Royal4213 = 0;             // royalties, code 4213
    int16_t RolatyRingFenceYesNo = 2; // 1 = ring-fenced, 2 = not (4213 taken off income)
    double Other4214 = 0;             // other income
    double FarmProfitLoss = 0;        // farming profit (positive) or loss
    int16_t FarmRingFenceYesNo = 2;   // 1 = ring-fenced, 2 = not (a loss reduces income)

    // Business results: NetBusinessProfit and ForeignIncomeGross are formed from these by
    // every assessment run.
    double ProfBuss4222 = 0, LossBuss4223 = 0;
    double ProfFarm0192 = 0, LossFarm0193 = 0;
    double ProfOther4228 = 0, LossOther4229 = 0;
    double ProfCFC4230 = 0;
    double RemOffShore4220 = 0;       // offshore remuneration
    double RemOffShoreAddInc4220 = 0; // offshore remuneration added to income
    double NetBusinessProfit = 0;     // business, farming, other and CFC profits less losses
    double ForeignIncomeGross = 0;    // the same with the offshore remuneration

    // Totals of the business, trade and rental statements (income screen, GLOBAL_LBTCALC).
    double LBTCalcedTotal3697 = 0;
    double LBTCalcedTotal3698 = 0;
    double LBTCalcedTotalPenCon4049 = 0; // retirement-fund contributions of the statements
    // What the last assessment made of the losses answered "ring-fenced" (s20A): 0 none
    // answered so, 1 kept out, 2 set off all the same, the s20A(2) figure being below the
    // start of the maximum marginal rate; that figure (the taxable income with every loss
    // set off, plus the losses set off) and the losses set off in it
    // (engine/StatementTotals.h).
    int16_t LBTRingFence = 0;
    double LBTRingFenceTestIncome = 0;
    double LBTRingFenceLossesSetOff = 0;

    // Capital gains (capital gains calculator totals).
    double TACapGain = 0;           // taxable capital gain
    double CapGain4250 = 0;         // local capital gain
    double ForeignCapGain4252 = 0;  // foreign capital gain
    double AdditCapGainForeign = 0; // additional foreign capital gain

    // ---------------------------------------------------------------- lump sums
    static constexpr int FirstLumpYear = 2010;
    static constexpr int LastLumpYear = 2026;
    std::array<LumpSumYear, LastLumpYear - FirstLumpYear + 1> LumpSumHistory{};
    LumpSumYear& lumps(int year) { return LumpSumHistory[static_cast<size_t>(year - FirstLumpYear)]; }
    const LumpSumYear& lumps(int year) const { return LumpSumHistory[static_cast<size_t>(year - FirstLumpYear)]; }
    double RetireDeathBefore = 0; // retirement lump sums of 1 October 2007 to 28 February 2009
    double NonDedPayments = 0;    // further earlier lump sums
    int16_t FstLumpTaken2026 = 0; // 'T' mark: 1 resignation column, 2 or 3 the others, 0 none
    double lARATE = 0;            // rate (per cent) for the other lump sums
    double TaxExemptPreRet = 0;
    double TaxFreeXemptAfter = 0; // set to TaxExemptPreRet by every assessment run

    // ---------------------------------------------------------------- deductions
    double ded2 = 0;                    // code 4026
    double ded3 = 0;                    // donations, code 4011
    double DonationsBroughtForward = 0; // "Donations carried forward from 2025": 2025's excess over its
                                        // s18A limit, a donation of this year (s18A(3A)(b))
    double ded4 = 0;                    // current pension-fund contributions, code 4001
    double ded5 = 0;                    // arrear pension-fund contributions, code 4002
    double ded6 = 0;                    // current retirement-annuity contributions, code 4006
    double ded7 = 0;                    // arrear retirement-annuity contributions, code 4007
    double ded8 = 0;                    // travel-allowance claim of all vehicles
    double cprov = 0;                   // current provident-fund contributions, code 4003
    double TravelComInc4015 = 0;        // code 4015 travel amount
    double ODAMT2A = 0;                 // other deductions, code 4016
    double OthDedRF4041 = 0;            // other deductions, code 4041
    double SubAllowance4017 = 0;        // local subsistence
    double ForSubAllowance4019 = 0;     // foreign subsistence
    double Depreciation4027 = 0;
    double HomeOffice4028 = 0;
    double LearnReg4498Copy = 0;      // learnership allowance on registration (rand)
    double LearnComp4499Copy = 0;     // learnership allowance on completion (rand)
    double UDZ4480 = 0;               // urban development zone allowance
    double SolarDed = 0;              // solar-panel credit, added to the rebates
    double ExcessRAPremsPrevYear = 0; // contributions disallowed in earlier years, brought forward
    double TotAdjustTaxableInc = 0;   // company-car calculator's adjustment to taxable income

    // Medical tax credits (left by the medical tax credits calculation, MedCalc).
    double AllowableMedClaim = 0;         // scheme fees credit plus additional expenses credit
    double DedScreMedAidTaxFreeAllow = 0; // scheme fees credit alone

    // ---------------------------------------------------------------- company cars
    // Element 0 is the blank car the window shows while there is none; cars are
    // 1..CMVMaxNum(). The person-level values are kept in every CMVDetails row.
    std::vector<CompanyCar> CompanyCars = std::vector<CompanyCar>(1);
    int16_t CMVMaxNum() const { return static_cast<int16_t>(CompanyCars.size() - 1); }
    int16_t CMVCurrent = 0;     // the car on screen (0 = none); shared with the return review
    int16_t CMVCaptionNo = 0;   // the car number of the window's caption
    double Actual3802 = 0;      // code 3802/3816 amount split among the cars
    int16_t Import3802 = 0;     // 1: Actual3802 taken from the certificates
    double CCTrueInclusion = 0; // true inclusion amount of the car on screen
    int16_t CCDateError = 0;    // 1 while an out-of-range end date is pending

    // Company house (RACC1..RACC6 of the person row) and low-interest loan (LINT1..LINT3);
    // the official rate and the loan threshold are the practice's (data::Practice).
    double racc1 = 0, racc2 = 0, racc3 = 0, racc4 = 0, racc5 = 0, racc6 = 0;
    double raccRate = 0, raccAmount = 0; // last house calculation (never stored)
    double lint1 = 0, lint2 = 0, lint3 = 0;
    double LoanBenefit = 0, LoanFocusedValue = 0; // last loan calculation (never stored)

    // ---------------------------------------------------------------- vehicles
    std::vector<Vehicle> Vehicles;
    int16_t CarMaxNum() const { return static_cast<int16_t>(Vehicles.size()); }
    int16_t CarCalcMode = 0; // 1 = Vehicles[CurrentCar - 1], 3 = the car comparison's set
    int16_t CurrentCar = 0;  // 1..CarMaxNum in mode 1

    // The car comparison's vehicle.
    double CmpVehicleValue = 0, CmpAllowReceived = 0, CmpCloseKm = 0, CmpOpenKm = 0, CmpBusKm = 0;
    double CmpFuelOil = 0, CmpRepairMaint = 0, CmpInsLicence = 0, CmpOtherExp = 0;
    double CmpWearTear = 0, CmpLeasePay = 0;
    int16_t CmpIncFuelCost = 1, CmpIncMaintenCost = 1;
    // The rest of the comparison: no client's, so a reset keeps it (engine/Reset.cpp).
    double CmpPresentIncome = 0, CmpPresentTax = 0, CmpCarValue = 0, CmpCarBenefit = 0;
    int16_t CmpRecKept = 0;

    // The current vehicle of the last claim calculation and its results.
    double CurVehicleValue = 0, CurAllowReceived = 0, CurCloseKm = 0, CurOpenKm = 0, CurBusKm = 0;
    double CurFuelOil = 0, CurRepairMaint = 0, CurInsLicence = 0, CurOtherExp = 0;
    double CurWearTear = 0, CurLeasePay = 0, CurClaimDays = 0;
    double TATotalKm = 0, TABusinessKm = 0, TAPrivateKm = 0;
    double TAActualCosts = 0, TAPrivateUse = 0, TAClaim = 0;
    double TAFixedCost = 0, TAFuelCostPerKm = 0, TAMaintCostPerKm = 0;
    double TAFixedCostPerKm = 0, TARatePerKm = 0;

    // ================================================================ personal details screen
    // Identity, contact, address, bank and practitioner details of the personal details
    // screen, and the statements of assets and liabilities of the deductions screen.
    // Texts are kept whole as typed. Dates are day serials; -36522 (1 January 1800) is the
    // empty date.
    QString First2Names;
    QString pers3;                                          // tax reference number (printouts, return)
    QString TaxRefNo_1, TaxRefNo_2, TaxRefNo_3, TaxRefNo_4; // the reference in four boxes
    QString IDNumSelf;
    QString PassportNoSelf;
    double DateOfBirth = -36522; // whole day serial once typed
    double DateAssSub = -36522;  // return submitted
    double DateAssRet = -36522;  // assessment returned
    double DateExtension = -36522;
    QString desc; // description telling duplicates apart
    QString Note;
    QString FNameSelf, FNameSpouse, IDNumSpouse, SpouseTaxRefNum, SelfPAYE;
    QString TaxRetOffice, SARSOfficeCode, TPAssociatedWith;
    int16_t ProvTaxPayer = 0;                    // 1 provisional taxpayer, 0 not
    QString TPStatus = QStringLiteral("Active"); // "Active" or "Dormant"
    QString Language;                            // "English" or "Afrikaans"
    QString CelPhone, FaxNoDialCode, FaxNo, TelHomeDialCode, TelHome, TelBussDialCode, TelWork;
    QString Email75;
    QString PostAdd1, PostAdd2, PostAdd3, PostAdd3Half, PostAdd4; // PostAdd4: postal code
    QString ResAdd1, ResAdd2, ResAdd3, ResAdd3Half, ResAdd4;
    QString WorkAdd1, WorkAdd2, WorkAdd3, WorkAdd3Half, WorkAdd4;
    QString AccNumber, BranchNumber, TypeAcc, AccHolderName, BankName;
    // Preferred means of contact, each rated "1" to "5"; "0" = not rated.
    QString ContactEMail = QStringLiteral("0"), ContactSMS = QStringLiteral("0"), ContactPost = QStringLiteral("0"),
            ContactFax = QStringLiteral("0"), ContactTaxPract = QStringLiteral("0");
    // The tax practitioner who completed the return: 0 one did, 1 none did.
    int16_t PractCompleteYESNO = 0;
    QString PractNo; // registration number after "PR -"
    QString PracTelNoDialCode;
    QString txtPracTelNo;

    // Statements of assets and liabilities. Local: ASS[0..16] are ASS0 to ASS16 (ASS15
    // members' interest in close corporations, ASS16 listed financial instruments),
    // LIAB[0..4] are LIAB0 to LIAB4. Foreign: ASSFOR0 to ASSFOR16 numbered in screen order
    // (ASSFOR3 is the close corporation line, ASSFOR5 the listed instruments) and LIABFOR0
    // to LIABFOR4. ForeignAssets and ForeignLiabilities are totals entered earlier, in no
    // total and no printout.
    std::array<double, 17> ASS{};
    std::array<double, 5> LIAB{};
    std::array<double, 17> ASSFOR{};
    std::array<double, 5> LIABFOR{};
    double ForeignAssets = 0;
    double ForeignLiabilities = 0;
    double LearnReg4498 = 0;  // learnerships registered (count)
    double LearnComp4499 = 0; // learnerships completed (count)

    // ================================================================ income screen
    // Amounts, answers and statements of the income screen that the blocks above do not
    // hold. The assessment's NetBusinessProfit and ForeignIncomeGross are the screen's
    // taxable and gross foreign income.
    double RemOffShoreTA4220 = 0;     // travel allowance within the offshore remuneration
    double RemOffShoreExempt4220 = 0; // exempt part of it (R1 250 000 at most)
    int16_t OneMillExempYesNo = 0;    // "Does the R1.25m exemption apply?": 0 none, 1 Yes, 2 No
    QString ForeignTAMsg;             // the deductions screen's note on the foreign allowance
    double TFIContri4204 = 0;         // contributions to tax-free investments this year
    double TFIContriEarlier = 0;      // contributions of all earlier years (s12T(4)(c) R500 000)
    double TFIExcess4205 = 0;         // excess over the year's R36 000 or the R500 000 of all years
    std::array<double, 7> TFI{};      // TFI0..TFI6: the tax-free investment panel's amounts
    int16_t ITTFI = 0;                // 1 when that panel holds an amount above zero
    double CapGain4251 = 0;           // local capital loss
    double ForeignCapGain4253 = 0;    // foreign capital loss
    double CarryOverCapGain = 0;      // capital gain or loss carried forward
    // Business, trade, professional and rental statements: element 0 is the placeholder
    // shown when there is none, statements are 1..LBTMaxNum().
    std::vector<BusinessStatement> LBT = std::vector<BusinessStatement>(1);
    int16_t LBTMaxNum() const { return static_cast<int16_t>(LBT.size() - 1); }
    int16_t LBTCurrent = 0;    // the statement the screen works on
    int16_t LBTCaptionNo = 0;  // the number the statement headings show
    double LBTCalcedTotal = 0; // a statement's total while it is added; 0 between runs
    // ================================================================ deductions screen
    // Amounts, declarations and travel-claim state of the deductions screen ("Deductions &
    // Claims") that no other screen keeps. The certificate totals by source code below are
    // what the income screen's totals of all certificates leave; until it writes them they
    // stay as loaded.
    double Employer4472 = 0, Employer4473 = 0, Employer4475 = 0; // employer's contributions claimed
    double IRP5TOT4001 = 0, IRP5TOT4002 = 0, IRP5TOT4003 = 0;    // certificate totals by code
    double IRP5TOT4026 = 0, IRP5TOT4006 = 0, IRP5TOT4007 = 0;
    // The current fund contributions of the year (s11F(1)) as the deduction, the deductions
    // screen and the return count them: the claim typed or itemised on the deductions
    // screen, or where that claim is left empty (0) the certificates' own (4001, 4003,
    // 4006), so contributions deducted through the payroll count without being copied.
    static double CountedContribution(double claim, double certificates) {
        return claim != 0 ? claim : (certificates > 0 ? certificates : 0);
    }
    double CountedPension4001() const { return CountedContribution(ded4, IRP5TOT4001); }
    double CountedProvident4003() const { return CountedContribution(cprov, IRP5TOT4003); }
    double CountedAnnuity4006() const { return CountedContribution(ded6, IRP5TOT4006); }
    // Code 4114 as the assessment counts it and the return declares it: a foreign tax on a
    // capital gain is credited only against a foreign gain (s6quat(1)), so without a 4252
    // gain it counts as nothing; the typed figure is kept for when the gain is entered.
    double Counted4114() const { return ForeignCapGain4252 > 0 ? ForCGTTaxCred4114 : 0; }
    double CountedFundContributions() const {
        return CountedPension4001() + CountedProvident4003() + CountedAnnuity4006();
    }
    double IRP5Employer4472 = 0, IRP5Employer4473 = 0, IRP5Employer4475 = 0;
    int16_t DirectorYesNo = 0;                              // 1 yes, 2 no, 0 not answered
    int16_t RnDYesNo = 0;                                   // section 11D information submitted: 1 yes, 2 no, 0 none
    int16_t NoIRP5s = 0, NoVehicles = 0, SourceTrading = 0; // declared counts
    int16_t ItemiseWindowOpen = 0;                          // 1 while the itemisation grid is open
    // Travel claim: CarIdx is the vehicle shown (1..CarMaxNum, 0 = the blank record that the
    // panel shows while the claim has no vehicle), CarCaptionNo the number in its caption.
    int16_t CarIdx = 0;
    int16_t CarCaptionNo = 0;
    int16_t CarEndDateError = 0;           // 1 from an out-of-range end date until the field is left
    Vehicle BlankVehicle;                  // the record shown while the claim has no vehicle
    std::vector<VehicleResult> CarResults; // one per vehicle, rebuilt by every CarCalc

    // ================================================================ assessment results
    // Retirement funds.
    double ExemptBFRF = 0; // brought-forward contributions exempting annuity income
    double RetFundContribsClaimed = 0;
    double RetFundTaxableIncome = 0; // taxable income measured for the 27.5% limit
    double RetFundBase = 0;
    double RetFundDeductionLimit = 0;
    double RetFundCeiling = 0;        // the most the year allows, whatever was contributed
    double ExcessRAPremsNextYear = 0; // carried forward; saved with the person

    // Shares and taxable parts of investment income.
    double InterestIncShare = 0, ForDivShare = 0, ForInterestShare = 0;
    double ForTaxCredShare = 0, ForTaxCredDivShare = 0, ForTaxCredIntShare = 0, ForTaxCredCGTShare = 0;
    double TaxableBusinessProfit = 0;
    double InterestTaxable = 0, ForDivTaxable = 0, ForInterestTaxable = 0;
    double ForDivTaxCredit = 0, ForInterestTaxCredit = 0;
    double InterestExemption = 0;
    double InvestIncTaxable = 0;
    double AssessmentDays = 365;

    // Income.
    double LumpSumTotal = 0;
    double GrossIncomeTotal = 0;
    double TotalIncome = 0;
    double TotalIncomeWithLumpSums = 0;

    // Deductions.
    double DeductionsClaimed = 0;
    double DonationsBase = 0, DonationsLimit = 0;
    double DonationsCarriedForward = 0; // this year's donations above the limit, to the next year
    double DonationsAllowed = 0, RetFundAllowed = 0, RetFundDeductionAllowed = 0;
    double ArrearPensionAllowed = 0, ArrearRAAllowed = 0, TravelClaimTotal = 0, OtherDeductions = 0;
    double DeductionsAllowedTotal = 0;
    double IncomeAfterDeductions = 0;
    double TotalDeductions = 0;
    double TaxableIncome = 0;

    // Rebates.
    double PrimaryRebate = 0, AgeRebate = 0, TotalRebates = 0;

    // Tax table of the last taxable income taxed.
    int16_t MarginalRatePercent = 0;
    double MarginalRate = 0, BracketFloor = 0, BracketBaseTax = 0, BracketExcessTax = 0;
    double TaxBeforeRebates = 0, TableTaxCopy1 = 0, TableTaxCopy2 = 0;

    // Tax, credits and amount due.
    double AverageTaxRate = 0;
    double OtherLumpSumTax = 0, LumpSumTax = 0, LumpSumTableBase = 0;
    double TaxSubtotal = 0;     // tax + TFITax4114 less rebates and medical credits
    double TaxAfterRebates = 0; // TaxSubtotal + LumpSumTax
    double TaxesPaid = 0;
    double EXTRATaxPenLumpT2N1 = 0; // tax on code-3906 income
    double AmountDue = 0;           // magnitude
    int16_t DueToTaxpayer = 0;      // 1 refund due to the taxpayer, 0 tax due by the taxpayer
    QString DueCaption;
    double AverageRateAfterRebates = 0;

    // Foreign tax credits (section 6quat).
    double ForeignCGTCreditLimit = 0, ForeignCreditLimit = 0, ForeignTaxCredit = 0;
    int16_t ForeignTaxCreditLimited = 0;
    double ForeignTaxCreditCF = 0; // the foreign taxes beyond the limit, carried forward (s6quat(1B)(b))

    // Annual trends of 2022 to 2025, the figures of earlier years kept with the person
    // (AnnualTrends); the 2026 block below is rewritten by every assessment.
    double AT2022SalRem = 0, AT2022LocInt = 0, AT2022LocIntTaxFree = 0, AT2022CGIncome = 0;
    double AT2022LumpSums = 0, AT2022ForInc = 0, AT2022LBTrade = 0, AT2022OtherRec = 0;
    double AT2022NonTaxInc = 0, AT2022TaxFreeLocDivs = 0, AT2022TotIncForTax = 0;
    double AT2022PenFunRFCont = 0, AT2022TravClaims = 0, AT2022CompCar = 0, AT2022OtherDed = 0;
    double AT2022DedClaims = 0, AT2022AllDedClaims = 0, AT2022TaxInc = 0, AT2022TaxDue = 0;
    double AT2022PRebate = 0, AT2022BenMTC = 0, AT2022AddMTC = 0, AT2022TaxLumSums = 0;
    double AT2022TotTaxDue = 0, AT2022DUETO = 0, AT2022AllowTaxPaid = 0;
    double AT2023SalRem = 0, AT2023LocInt = 0, AT2023LocIntTaxFree = 0, AT2023CGIncome = 0;
    double AT2023LumpSums = 0, AT2023ForInc = 0, AT2023LBTrade = 0, AT2023OtherRec = 0;
    double AT2023NonTaxInc = 0, AT2023TaxFreeLocDivs = 0, AT2023TotIncForTax = 0;
    double AT2023PenFunRFCont = 0, AT2023TravClaims = 0, AT2023CompCar = 0, AT2023OtherDed = 0;
    double AT2023DedClaims = 0, AT2023AllDedClaims = 0, AT2023TaxInc = 0, AT2023TaxDue = 0;
    double AT2023PRebate = 0, AT2023BenMTC = 0, AT2023AddMTC = 0, AT2023TaxLumSums = 0;
    double AT2023TotTaxDue = 0, AT2023DUETO = 0, AT2023AllowTaxPaid = 0;
    double AT2024SalRem = 0, AT2024LocInt = 0, AT2024LocIntTaxFree = 0, AT2024CGIncome = 0;
    double AT2024LumpSums = 0, AT2024ForInc = 0, AT2024LBTrade = 0, AT2024OtherRec = 0;
    double AT2024NonTaxInc = 0, AT2024TaxFreeLocDivs = 0, AT2024TotIncForTax = 0;
    double AT2024PenFunRFCont = 0, AT2024TravClaims = 0, AT2024CompCar = 0, AT2024OtherDed = 0;
    double AT2024DedClaims = 0, AT2024AllDedClaims = 0, AT2024TaxInc = 0, AT2024TaxDue = 0;
    double AT2024PRebate = 0, AT2024BenMTC = 0, AT2024AddMTC = 0, AT2024TaxLumSums = 0;
    double AT2024TotTaxDue = 0, AT2024DUETO = 0, AT2024AllowTaxPaid = 0;
    double AT2025SalRem = 0, AT2025LocInt = 0, AT2025LocIntTaxFree = 0, AT2025CGIncome = 0;
    double AT2025LumpSums = 0, AT2025ForInc = 0, AT2025LBTrade = 0, AT2025OtherRec = 0;
    double AT2025NonTaxInc = 0, AT2025TaxFreeLocDivs = 0, AT2025TotIncForTax = 0;
    double AT2025PenFunRFCont = 0, AT2025TravClaims = 0, AT2025CompCar = 0, AT2025OtherDed = 0;
    double AT2025DedClaims = 0, AT2025AllDedClaims = 0, AT2025TaxInc = 0, AT2025TaxDue = 0;
    double AT2025PRebate = 0, AT2025BenMTC = 0, AT2025AddMTC = 0, AT2025TaxLumSums = 0;
    double AT2025TotTaxDue = 0, AT2025DUETO = 0, AT2025AllowTaxPaid = 0;
    // Annual trends of 2026 (saved in AnnualTrends).
    double AT2026SalRem = 0, AT2026LocInt = 0, AT2026LocIntTaxFree = 0, AT2026CGIncome = 0;
    double AT2026LumpSums = 0, AT2026ForInc = 0, AT2026LBTrade = 0, AT2026OtherRec = 0;
    double AT2026NonTaxInc = 0, AT2026TaxFreeLocDivs = 0, AT2026TotIncForTax = 0;
    double AT2026PenFunRFCont = 0, AT2026TravClaims = 0, AT2026CompCar = 0, AT2026OtherDed = 0;
    double AT2026DedClaims = 0, AT2026AllDedClaims = 0, AT2026TaxInc = 0, AT2026TaxDue = 0;
    double AT2026PRebate = 0, AT2026BenMTC = 0, AT2026AddMTC = 0, AT2026TaxLumSums = 0;
    double AT2026TotTaxDue = 0, AT2026DUETO = 0, AT2026AllowTaxPaid = 0;

    // ================================================================ medical tax credits
    // and provisional tax (the medical tax credits window frmMTC, the provisional
    // estimates window frmProvTaxPaid and the provisional taxes paid window frmProvTax).
    // Monthly counts: index 0 is NoDepBen1 / NoRelation1 (March 2025) .. index 11 is
    // NoDepBen12 / NoRelation12 (February 2026); stored in IRP5CodeChecker.
    std::array<int16_t, 12> NoDepBen{};   // medical scheme beneficiaries in the month
    std::array<int16_t, 12> NoRelation{}; // additional people whose contributions were paid
    QString Relationship;                 // relationship of the additional people (50)
    double TotContRelation = 0;           // contributions paid for the additional people
    double TotContRelation4034 = 0;       // their non-reimbursed medical expenses
    // Inputs of the medical tax credits.
    double Employee4005 = 0; // 4005 (+ 4493) contributions received by the scheme
    double Employee4040 = 0; // 4493 'no value' contributions received by the scheme
    double Employer4474 = 0; // employer's contributions, code 4474
    double TOTEmployerContributions = 0;
    double FamMedBills4024 = 0;    // family medical bills paid by the employer
    double con = 0;                // code 4020 other medical expenses
    double Code4022PhysDisExp = 0; // code 4022
    double Code4023HandiExp = 0;   // code 4023 expenses in respect of a disability
    int16_t Handicap4023YesNo = 0; // 1 = the taxpayer or a dependant has a disability
    double NotSub4034 = 0;         // code 4034, not submitted to the medical scheme
    int16_t PrincipalMembers = 0, AddBens = 0;
    // Certificate totals the medical window shows beside its own figures.
    double IRP5Employee4005 = 0, IRP5TOT4493 = 0, IRP5FamMedBills4024 = 0;
    // The scheme fees the medical credits (s6A, s6B), the medical window and the ITR12's
    // 4005 box count: the contributions the certificates carry (their 4005, which leaves
    // out the 4493 'no value' amounts, with those amounts), or the scheme's own total as
    // typed where that is larger (it holds what the taxpayer paid beside his payroll too);
    // so a scheme paid through payroll counts without the figure typed again.
    double CertificateContributions4005() const { return IRP5Employee4005 + IRP5TOT4493; }
    double SchemeContributions4005() const {
        return Employee4005 > CertificateContributions4005() ? Employee4005 : CertificateContributions4005();
    }
    // Of them, the 'no value' contributions an employer paid for a former employee (par
    // 12A(5) of the Seventh Schedule): neither paid nor deemed paid by the taxpayer.
    double NoValueContributions4493() const { return Employee4040 > IRP5TOT4493 ? Employee4040 : IRP5TOT4493; }
    // Results of MedCalc (AllowableMedClaim and DedScreMedAidTaxFreeAllow are above).
    double BenefCreditTotal = 0;         // fees credit of the monthly beneficiary counts
    double AddPeopleCreditTotal = 0;     // fees credit of the additional people
    double TaxFreeAllowance = 0;         // fees credit granted for own beneficiaries
    double TaxableInc75 = 0;             // 7.5% of taxable income (under 65, no disability)
    double TotEmployeeContributions = 0; // allowable contributions, never below 0
    double aid = 0;                      // contributions above 4 (or 3) times the fees credit
    double AllowExpPlusCont33 = 0;
    double AddTaxCreds25Persc = 0; // additional medical expenses credit (25% rule)

    // Provisional tax: amounts calculated as typed on the provisional taxes paid window,
    // the IRP6 ticks (-1 ticked, 0 not; the dates are above with the register dates).
    double PE1Show = 0, PE2Show = 0, PE3Show = 0;
    int16_t IRP6SubmittedCHK1 = 0, IRP6SubmittedCHK2 = 0, IRP6SubmittedCHK3 = 0;
    // The three provisional estimates (stored in Kelv2026Cont). Monthly counts by calendar
    // month: index 0 is SixCalcBens1 / AnnCalcBens1 (January) .. 11 (December).
    double EstAnnTaxInc1st = 0, LessPAYEForTaxCred1st = 0;
    double NewEstAnnTaxInc2nd = 0, LessPAYEForTaxCred2nd = 0;
    double RevisedTaxInc3d = 0, LessPAYEForTaxCred3rd = 0;
    std::array<int16_t, 12> SixCalcBens{};
    std::array<int16_t, 12> AnnCalcBens{};
    double d1stMedAllowContr = 0, d1stMedAllow4020Contr = 0, d1stMedAllow4023Contr = 0;
    double d2ndMedAllowContr = 0, d2ndMedAllow4020Contr = 0, d2ndMedAllow4023Contr = 0;
    double LessMedCredits1st = 0, LessMedContCreds1st = 0, LessMedAddCreds1st = 0;
    double LessMedCredits2nd = 0, LessMedContCreds2nd = 0, LessMedAddCreds2nd = 0;
    double LessMedCredits3rd = 0;
    double TaxDue1stPeriod = 0, TaxDue2nd = 0, TopTaxDue3rd = 0;
};

} // namespace data
