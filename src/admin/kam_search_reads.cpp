// What the admin manager's computed search reads of each taxpayer: the columns of the
// stored values that the computation of opening his file (ComputeLikeOpening: the
// certificates' totals, the travel claim, the statements, capital gains, company cars
// and the whole assessment) and the lists' rows (PersonResultRow) use, and no other.
// A search reads every taxpayer of the snapshot, and reading his whole record was nine
// tenths of its time.
//
// tests/admin/test_kam_search_reads.cpp holds the list to the computation: every stored
// member that the computation's source files name is read here, and changing any member
// not read changes no list's row. A member the computation starts to use must be added
// here, or the test fails.

#include "admin/kam_person_search.h"

#include "store/records/person_reader.h"

namespace admin {

const store::ReadList& PersonSearchReads() {
    // The annual trends and the living annuities' drawdown rows take no part in the
    // assessment of the year: they are not read.
    static const store::ReadList reads{{
    {"Kelv2026",
     {
      "PERS2", "PERS5", "PERS9", "PERS10", "MPERSDECEASED", "mincTaxFree", "INC4A", "INC4B", "TACapGain", "LARATE",
      "TP1", "TP2", "minc1b", "TP6", "ICGT", "AID", "CON", "DED2", "DED3", "CPROV", "DED4", "DED5", "DED6", "DED7",
      "DED8", "TP3", "TP4", "TP5", "DateOfBirth", "ProvTaxPayer", "MarriageDet", "TPStatus", "ODAMT2A",
      "CarryOverCapGainPrev", "CarryOverCapGain", "ItemiseAdditCapGain", "TP6D", "INC4C", "TP6I", "Code3614",
      "IRP6SubmittedCHK3", "AssExtAppliedDate", "TOTEmployerContributions", "TotEmployeeContributions",
      "DedScreMedAidTaxFreeAllow", "ExcessRAPremsPrevYear", "ExcessRAPremsNextYear", "DonationsBF2025",
      "TaxFreeAllowance", "Employee4005", "FamMedBills4024", "4022PhysDisExp", "4023HandiExp", "Handicap4023YesNo",
      "HiddenAdditCapGain", "RetireDeathBefore", "TaxFreeXemptAfter", "Surname", "PAYE4115", "pers3", "IDNumSelf",
      "IT12", "TPAssociatedWith", "TelWork", "TelHome", "CelPhone", "Email75", "IRP6ReceivedCHK1",
      "IRP6SubmittedCHK1", "IRP6ReceivedCHK2", "IRP6SubmittedCHK2", "IT12ReceivedCHK1", "IT12SubmittedCHK1",
      "IT12RecAckCHK1", "IT12ExtensionAppliedCHK1", "AssBackFromSARSCHK1", "ObjectLodgedCHK1", "RecObjectLodgedCHK1",
      "ObjectResolvedCHK1", "IRP6Received1Date", "IRP6Received2Date", "IRP6Submitted1Date", "IRP6Submitted2Date",
      "IRP6Submitted3Date"
     }},
    {"Kelv2026Cont",
     {
      "TelHomeDialCode", "TelBussDialCode", "SubAllowance4017", "Depreciation4027", "HomeOffice4028",
      "InterestInc4201", "MCode3697", "MCode3699", "ForInterest4218", "ForDivInc4216", "ProfBuss4222",
      "LossBuss4223", "ProfFarm0192", "LossFarm0193", "ProfOther4228", "LossOther4229", "ProfCFC4230", "CapGain4250",
      "CapGain4251", "ForeignCapGain4252", "ForeignCapGain4253", "ForCGTTaxCred4114", "ForTaxCredBF", "RoyalOther",
      "ForSubAllowance4019", "TravelComInc4015", "LearnReg4498", "LearnComp4499", "UDZ4480", "AdditCapGainLocal",
      "AdditCapGainForeign", "FarmProfitLoss", "FarmRingFenceYesNo", "Royal4213", "RolatyRingFenceYesNo",
      "Other4214", "RET4238", "ExclCOPREITS4238", "LocDivTaxFree", "TaxFreeDivs", "LessMedContCreds1st",
      "LessMedAddCreds1st", "LessMedContCreds2nd", "LessMedAddCreds2nd", "RevisedTaxInc3d", "TaxDue1stPeriod",
      "TaxDue2nd", "TopTaxDue3rd", "ExclCOPAdditCapGainLocal", "ExclCOPAdditCapGainForeign", "ExclCOP4201",
      "ExclCOP4216", "ExclCOP4218", "ExclCOP4112", "ExclCOP4113", "ExclCOP4114", "OthDedRF4041", "TaxFreeInt4203",
      "TFITax4114", "NotSub4034", "RemOffShore4220", "RemOffShoreAddInc4220"
     }},
    {"IRP5CodeChecker",
     {
      "NoDepBen1", "NoDepBen2", "NoDepBen3", "NoDepBen4", "NoDepBen5", "NoDepBen6", "NoDepBen7", "NoDepBen8",
      "NoDepBen9", "NoDepBen10", "NoDepBen11", "NoDepBen12", "NoRelation1", "NoRelation2", "NoRelation3",
      "NoRelation4", "NoRelation5", "NoRelation6", "NoRelation7", "NoRelation8", "NoRelation9", "NoRelation10",
      "NoRelation11", "NoRelation12", "TotContRelation", "TotContRelation4034"
     }},
    {"CARALL",
     {
      "TA102", "TA103", "TA104", "TA105", "TA106", "TA107", "TA108", "TA109", "TA110", "TA111", "TA112", "TA113",
      "TA114", "Car1FC", "Car1MC", "TASD1", "TAED1", "RegNumberCar1", "MakeModelCar1", "Model", "YearManfact",
      "CostPriceCar1", "SellingPriceCar1", "SoldCar1", "ValYearStartCar1", "DateAcquiredCar1"
     }},
    {"PropRentDetails",
     {
      "LBTCalcedTotal", "LBTCalcedTotal3697", "LBTCalcedTotal3698", "LBTCalcedTotalPenCon4049", "RentIncome",
      "IntOnBond", "Rates", "Insurance", "Maintenance", "COPSplit", "RealCOPSplit", "CostSale", "IncOtherTurnOver",
      "AccConCom", "BadDebts", "CapAllDep", "Entertainment", "LeasePay", "LegalCost", "Rental",
      "RoyaltiesLicenceFees", "SalWages", "TelCosts", "TravelCosts", "OtherExpenditure", "Levies", "Depreciation",
      "DisForExpense", "LBTDonations", "DoubtDebts", "FinCharge", "LegalCosts", "PersPrivate", "Provisions",
      "Recoupment", "UnProdInt", "OtherAjustAB", "DepreciationAllow", "DepreciationAllow12C", "Depreciate11o",
      "DoubtDebt", "FutureExpend", "LearnAllow", "RnD11d", "UDZ", "OtherAdjAllow", "PartShare", "AssLossBF",
      "IRP5TradingInc", "AdminCosts", "BankCharges", "CommPaid", "ConsultsPaid", "LBTDepreciation", "ProvOfBadDebts",
      "TravCostsForeign", "UDZAcgNewBuid", "ODediro13quat", "DediroVentCap", "PenCon4049"
     }},
    {"CGTDetails",
     {
      "CGTAsset", "AssetDesc", "Size", "ResOccPerc", "PerShare", "DateAquired", "OrigPurPrice", "AcquiCost",
      "ItemiseAcqCost", "AppVal", "DeemVal", "ImproveMadeBefore", "ImproveMade", "ItemiseImproveMade",
      "ItemiseImproveMadeBefore", "SaleCost", "ItemiseSaleCost", "DateSale", "SellPrice", "CapGain", "SBFiveDed",
      "SB750PortDed", "LocForeign", "CapGainUser", "ExclCOPSplit", "ProfitDisp"
     }},
    {"IRP5IncDed",
     {
      "TaxExemptPreRet", "RetrenchmentLumps2010", "RRExGrtCTY02042010", "RetireDeathAfter2010",
      "RetrenchmentLumps2011", "RRExGrtCTY02042011", "RetireDeathAfter2011", "RetrenchmentLumps2012",
      "RRExGrtCTY02042012", "RetireDeathAfter2012", "RetrenchmentLumps2013", "RRExGrtCTY02042013",
      "RetireDeathAfter2013", "RetrenchmentLumps2014", "RRExGrtCTY02042014", "RetireDeathAfter2014",
      "RetrenchmentLumps2015", "RRExGrtCTY02042015", "RetireDeathAfter2015", "RetrenchmentLumps2016",
      "RRExGrtCTY02042016", "RetireDeathAfter2016", "RetrenchmentLumps2017", "RRExGrtCTY02042017",
      "RetireDeathAfter2017", "RetrenchmentLumps2018", "RRExGrtCTY02042018", "RetireDeathAfter2018",
      "RetrenchmentLumps2019", "RRExGrtCTY02042019", "RetireDeathAfter2019", "RetrenchmentLumps2020",
      "RRExGrtCTY02042020", "RetireDeathAfter2020", "RetrenchmentLumps2021", "RRExGrtCTY02042021",
      "RetireDeathAfter2021", "RetrenchmentLumps2022", "RRExGrtCTY02042022", "RetireDeathAfter2022",
      "RetrenchmentLumps2023", "RRExGrtCTY02042023", "RetireDeathAfter2023", "RetrenchmentLumps2024",
      "RRExGrtCTY02042024", "RetireDeathAfter2024", "RetrenchmentLumps2025", "RRExGrtCTY02042025",
      "RetireDeathAfter2025", "RetrenchmentLumps2026", "RRExGrtCTY02042026", "RetireDeathAfter2026",
      "FstLumpTaken2026", "NonDedPayments", "ExemptPorExGrat", "IRP5TOT4486Contributions",
      "IRP5TOTEmployerContributions", "IRP5Taxable3810User", "IRP53813FamilyMedBen", "IRP5Employee4005",
      "IRP5FamMedBills4024", "IRP5EmpCont4025", "IRP5Relative4485", "IRP5Employer4472", "IRP5Employer4473",
      "IRP5Employer4475", "IRP5TOT4001", "IRP5TOT4002", "IRP5TOT4003", "IRP5TOT4026", "IRP5TOT4006", "IRP5TOT4007",
      "IRP5TOT3901", "IRP5TOT3902", "IRP5TOT3903", "IRP5TOT3904", "IRP5TOT3905", "IRP5TOT3906", "IRP5TOT3907",
      "IRP5TOT3915", "IRP5Type", "IncomeRec1", "IncomeRec2", "IncomeRec3", "IncomeRec4", "IncomeRec5", "IncomeRec6",
      "IncomeRec7", "IncomeRec8", "IncomeRec9", "IncomeRec10", "IncomeRec11", "IncomeRec12", "IncomeRec13",
      "IncomeRecCode1", "IncomeRecCode2", "IncomeRecCode3", "IncomeRecCode4", "IncomeRecCode5", "IncomeRecCode6",
      "IncomeRecCode7", "IncomeRecCode8", "IncomeRecCode9", "IncomeRecCode10", "IncomeRecCode11", "IncomeRecCode12",
      "IncomeRecCode13", "DedContr1", "DedContr2", "DedContr3", "DedContr4", "DedContr5", "DedContr6", "DedContr7",
      "DedContrCode1", "DedContrCode2", "DedContrCode3", "DedContrCode4", "DedContrCode5", "DedContrCode6",
      "DedContrCode7", "MCode3696", "MCode3697", "MCode3698", "SITE4101", "PAYE4102", "PAYE4115"
     }},
    {"CMVDetails",
     {
      "TotAdjustTaxableInc", "Actual3802", "AutoCalc3802", "AdjustTaxableInc", "CCRegNumber", "CCPrice",
      "MaintIncluded", "EndMileage", "StartMileage", "TotalDistance", "BusDistance", "ActualExpEmployee",
      "SARSTable", "FuelReimbEmployer", "EmpPaidInsurance", "EmpPaidLicence", "EmpPaidMaintenance", "FB3802ThisCar",
      "BussMilage", "CCStartDate", "CCEndDate"
     }},
    }};
    return reads;
}

} // namespace admin
