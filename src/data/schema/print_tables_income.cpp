#include "data/schema/print_tables_income.h"

namespace schema {

namespace {
db::ColumnDef column(const char* name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = QString::fromLatin1(name);
    c.type = type;
    c.size = size;
    return c;
}
} // namespace

const std::vector<const char*>& StatementNumberColumns() {
    static const std::vector<const char*> names = {"AssLossBF",
                                                   "UniqIdent",
                                                   "RentIncome",
                                                   "CostSale",
                                                   "GrossProfit",
                                                   "IncOtherTurnOver",
                                                   "AccConCom",
                                                   "BadDebts",
                                                   "CapAllDep",
                                                   "Rates",
                                                   "Entertainment",
                                                   "Insurance",
                                                   "IntOnBond",
                                                   "LeasePay",
                                                   "LegalCost",
                                                   "Rental",
                                                   "Maintenance",
                                                   "RoyaltiesLicenceFees",
                                                   "SalWages",
                                                   "TelCosts",
                                                   "TravelCosts",
                                                   "OtherExpenditure",
                                                   "Levies",
                                                   "DisForExpense",
                                                   "LBTDonations",
                                                   "DoubtDebts",
                                                   "FinCharge",
                                                   "LegalCosts",
                                                   "PersPrivate",
                                                   "Provisions",
                                                   "Recoupment",
                                                   "UnProdInt",
                                                   "OtherAjustAB",
                                                   "DepreciationAllow",
                                                   "DepreciationAllow12C",
                                                   "Depreciate11o",
                                                   "DoubtDebt",
                                                   "FutureExpend",
                                                   "LearnAllow",
                                                   "RnD11d",
                                                   "UDZ",
                                                   "OtherAdjAllow",
                                                   "SourceCodeLBTP",
                                                   "PartShare",
                                                   "TotRentExp",
                                                   "TaxableProfLoss",
                                                   "IRP5TradingInc",
                                                   "AdminCosts",
                                                   "BankCharges",
                                                   "CommPaid",
                                                   "ConsultsPaid",
                                                   "LBTDepreciation",
                                                   "ProvOfBadDebts",
                                                   "TravCostsForeign",
                                                   "UDZAcgNewBuid",
                                                   "ODediro13quat",
                                                   "DediroVentCap",
                                                   "PenCon4049",
                                                   "UDZTotCostImpBuild"};
    return names;
}

std::vector<PrintTableDef> PrintTablesIncome() {
    using db::FieldType;
    PrintTableDef rent{QStringLiteral("PropRentDetails"), false, {}};
    auto& c = rent.columns;
    c.push_back(column("Init", FieldType::Text, 255));
    c.push_back(column("MaxNum", FieldType::Integer));
    c.push_back(column("PropNum", FieldType::Integer));
    c.push_back(column("LBTCalcedTotal", FieldType::Double));
    c.push_back(column("Depreciation", FieldType::Double));
    c.push_back(column("TotalForTaxation", FieldType::Double));
    for (const char* n : StatementNumberColumns()) c.push_back(column(n, FieldType::Double));
    c.push_back(column("Address", FieldType::Text, 60));
    // The trust's rental printout: the itemised flag, the letting period, the bond, the
    // net income and the year end.
    c.push_back(column("ItemiseProp", FieldType::Integer));
    c.push_back(column("DateStart", FieldType::Text, 10));
    c.push_back(column("DateEnd", FieldType::Text, 10));
    c.push_back(column("BondBalance", FieldType::Double));
    c.push_back(column("dbnetrentinc", FieldType::Double));
    c.push_back(column("TaxYear", FieldType::Text, 10));
    for (const char* n : {"IncomeDescript", "ExpenDescript", "AdjustmentsDescript", "AdjustAllowedDescript"})
        c.push_back(column(n, FieldType::Text, 72));
    // Answers and the community-of-property line, in the print language.
    c.push_back(column("COPSplit", FieldType::Text, 10));
    c.push_back(column("COPTotSPlit", FieldType::Text, 80));
    c.push_back(column("VariableRatio", FieldType::Text, 10));
    c.push_back(column("RingFenceYesNo", FieldType::Text, 10));
    for (const char* n : {"PartnershipYesNo", "PenContributionsYesNo", "ExpDiscSciTechYesNo", "DevDesCompProgYesNo",
                          "CapExpYesNo", "RecGovGrantRDYesNo", "SubQuestSciTechYesNo", "ClaimDeds12nYesNo"})
        c.push_back(column(n, FieldType::Text, 10));

    PrintTableDef itemise{QStringLiteral("PRIItemise"), false, {}};
    itemise.columns.push_back(column("Code", FieldType::Double));
    itemise.columns.push_back(column("Source", FieldType::Text, 255));
    // A heading row writes its caption ("Amount", "Bedrag") where a line has its cost.
    itemise.columns.push_back(column("Amount", FieldType::Text, 255));
    return {std::move(rent), std::move(itemise)};
}

} // namespace schema
