#include "data/schema/print_tables_assessment.h"

namespace schema {

namespace {

db::ColumnDef column(const QString& name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    return c;
}

void texts(std::vector<db::ColumnDef>& c, std::initializer_list<const char*> names) {
    for (const char* n : names) c.push_back(column(QString::fromLatin1(n), db::FieldType::Text, 255));
}
void amounts(std::vector<db::ColumnDef>& c, std::initializer_list<const char*> names) {
    for (const char* n : names) c.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
}

} // namespace

std::vector<PrintTableDef> PrintTablesAssessment() {
    std::vector<PrintTableDef> t;

    // The assessment summary printout (ShorSumE.rpt / ShorSumA.rpt). Several columns hold
    // other figures than their names say: ForeignIntEarnedN the other income,
    // MedExpenseN the tax on excess retirement savings, TAXTOPAY the taxable capital gain,
    // PORTION the taxable income, ForeignRemuEarned the net foreign income.
    PrintTableDef s{QStringLiteral("ShortSum"), true, {}};
    auto& c = s.columns;
    texts(c, {"Init", "RefNo"});
    c.push_back(column(QStringLiteral("Age"), db::FieldType::Integer));
    amounts(c, {"SalaryN1", "SalaryN2", "ForeignIntEarnedN", "IntEarnedN", "TaxFreePortion", "TotTaxInt",
                "CarryOverCapGain", "LocalCapIT12", "ForeignCapIT12", "TACapGain", "CarryOverCapGainNext",
                "OtherIncomeN", "TOTMCode3696", "LocDivTaxFree", "TaxFreeDivs", "LumpSums", "TotInc", "TotIncome",
                "TotDed", "TaxInc", "TAXTOPAY", "TotAdjustTaxableInc", "PORTION", "TAXCOM1", "MedExpenseN",
                "IncPPRFN", "Rebate", "TotTax", "TaxPenLumpNum1", "TaxPenLumpNum2", "TaxCommit", "TaxCredit",
                "ForTaxDed", "RemOffShoreAddInc4220N", "ArrearRAPayN", "Employer447234N"});
    texts(c, {"M/Rate", "TaxPenLumpT1", "sQuatYesNo", "TaxYear", "ArrearRAPayT", "Employer447234T", "MedExpenseT",
              "MedExpNatDisH", "MedExpNatDisT", "Code4111", "SolarDedT"});
    // The deduction lines: an amount and its caption each.
    for (const char* line : {"PenContri", "ArrPenConti", "RAPay", "ToolAllow", "Donations", "Depreciation4027",
                             "HomeOffice4028", "OtherDed", "PAYE4041", "ForSubAllowance4019", "TravExp"}) {
        c.push_back(column(QString::fromLatin1(line) + u'N', db::FieldType::Double));
        c.push_back(column(QString::fromLatin1(line) + u'T', db::FieldType::Text, 255));
    }
    amounts(c, {"TaxPaidCommitNLine1", "TaxPaidCommitNLine2", "Difference", "DueN", "SiteN"});
    texts(c, {"DueT", "TaxPaidCommitTLine1", "TaxPaidCommitTLine2", "IfS6quatApp", "SiteT1", "SiteT2", "SiteT3"});
    amounts(c, {"ForeignDivEarnedN", "ForeignDivTaxFreeN", "ForeignDivTaxableN", "ForeignTaxCredDivClaimed",
                "ForIntEarnedN", "ForeignIntTaxFreeN", "ForeignIntTaxableN", "ForeignTaxCredIntClaimed",
                "LocalIntEarnedN", "IntTaxFreeN", "IntTaxableN", "ForeignRemuEarned", "ForeignRemuTaxFree",
                "ForeignRemuTaxable", "ForeignTaxCredRemuClaimed"});
    t.push_back(std::move(s));
    return t;
}

} // namespace schema
