#include "data/schema/print_tables_trends.h"

namespace schema {

namespace {

db::ColumnDef column(const QString& name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    return c;
}

// The 25 items of a year of the trends, in print order, then the three spare columns.
constexpr const char* kTrendColumns[] = {
    "SalRem",   "LocInt",     "LocIntTaxFree",  "CGIncome",     "LumpSums",     "ForInc",     "LBTrade",
    "OtherRec", "NonTaxInc",  "TaxFreeLocDivs", "TotIncForTax", "PenFunRFCont", "TravClaims", "CompCar",
    "OtherDed", "DedClaims",  "AllDedClaims",   "TaxInc",       "TaxDue",       "PRebate",    "BenMTC",
    "AddMTC",   "TaxLumSums", "TotTaxDue",      "AllowTaxPaid", "Extra1",       "Extra2",     "Extra3",
};

PrintTableDef trendBlocks(const char* table, const char* prefix, std::initializer_list<const char*> codes) {
    PrintTableDef t{QString::fromLatin1(table), true, {}};
    for (const char* code : codes)
        for (const char* item : kTrendColumns)
            t.columns.push_back(
                column(QString::fromLatin1(prefix) + QLatin1String(code) + QLatin1String(item), db::FieldType::Double));
    return t;
}

} // namespace

std::vector<PrintTableDef> PrintTablesTrends() {
    std::vector<PrintTableDef> t;

    // The heading carries the individual under company-style names; CompTradeName is the age.
    t.push_back({QStringLiteral("AnnualTrend"),
                 true,
                 {column(QStringLiteral("CompanyRegName"), db::FieldType::Text, 255),
                  column(QStringLiteral("CompTradeName"), db::FieldType::Integer),
                  column(QStringLiteral("CompanyTaxNo"), db::FieldType::Text, 255),
                  column(QStringLiteral("CompFinYearEndDate"), db::FieldType::Text, 255)}});
    // The digits are the template's codes: AT2016 carries 2022, ..., AT2019 2025, AT2015 2026;
    // Diff2017 the 2023 differences, Diff2018 2024, Diff2015 2025, Diff2016 2026.
    t.push_back(trendBlocks("AnnualTrend2015", "AT", {"2016", "2017", "2018", "2019", "2015"}));
    t.push_back(trendBlocks("AnnualTrend1", "Diff", {"2017", "2018", "2015", "2016"}));

    PrintTableDef unused{QStringLiteral("UnUseDed"), true, {column(QStringLiteral("Init"), db::FieldType::Text, 255)}};
    for (const char* c : {"DonClaim", "DonMax", "DonUnUsed", "CPClaim", "CPMax", "CPUnUsed"})
        unused.columns.push_back(column(QString::fromLatin1(c), db::FieldType::Double));
    t.push_back(std::move(unused));
    return t;
}

} // namespace schema
