#include "data/schema/print_tables_individual.h"

namespace schema {

namespace {

// Texts of the client's own details may be longer than a screen's box allows (a value
// loaded from an older file is kept whole), so the text columns take up to 255.
db::ColumnDef text(const QString& name, int size = 255) {
    db::ColumnDef c;
    c.name = name;
    c.type = db::FieldType::Text;
    c.size = size;
    return c;
}
db::ColumnDef typed(const QString& name, db::FieldType type) {
    db::ColumnDef c;
    c.name = name;
    c.type = type;
    return c;
}

} // namespace

std::vector<PrintTableDef> PrintTablesPersonalDetails() {
    std::vector<PrintTableDef> t;

    // The personal details printout (Advdetep.rpt / Advdetap.rpt).
    PrintTableDef advanced{QStringLiteral("Advanced"), true, {}};
    auto& a = advanced.columns;
    for (const char* name : {"Init", "RefNo", "IDNumSelf", "PassportNoSelf", "DateOfBirth"}) a.push_back(text(name));
    a.push_back(typed(QStringLiteral("Age"), db::FieldType::Integer));
    a.push_back(text(QStringLiteral("DateStart")));
    a.push_back(text(QStringLiteral("DateEnd")));
    a.push_back(typed(QStringLiteral("PerAss"), db::FieldType::Double));
    for (const char* name :
         {"MPERSDECEASED", "Description",  "DateAssSub", "DateAssRet",   "MarriageDet",  "Language", "TelHome",
          "TelWork",       "FaxNo",        "CelPhone",   "Email",        "ProvTaxPayer", "ResAdd1",  "ResAdd2",
          "ResAdd3",       "ResAdd3Half",  "ResAdd4",    "PostAdd1",     "PostAdd2",     "PostAdd3", "PostAdd3Half",
          "PostAdd4",      "WorkAdd1",     "WorkAdd2",   "WorkAdd3",     "WorkAdd3Half", "WorkAdd4", "BankName",
          "TypeAcc",       "BranchNumber", "AccNumber",  "AccHolderName"})
        a.push_back(text(name));
    a.push_back(typed(QStringLiteral("Note"), db::FieldType::Memo));
    t.push_back(std::move(advanced));

    // The statements of assets and liabilities (AssLiaIEP/AP for an individual's local
    // and foreign statements, AssLiaTEP/AP for a trust's).
    PrintTableDef assLiab{QStringLiteral("AssLiab"), true, {}};
    auto& s = assLiab.columns;
    s.push_back(text(QStringLiteral("LocFor")));
    s.push_back(text(QStringLiteral("Init")));
    s.push_back(text(QStringLiteral("RefNo")));
    for (int i = 0; i <= 16; ++i) s.push_back(typed(QStringLiteral("ASS%1").arg(i), db::FieldType::Double));
    s.push_back(typed(QStringLiteral("ASSTot"), db::FieldType::Double));
    for (int i = 0; i <= 4; ++i) s.push_back(typed(QStringLiteral("LIAB%1").arg(i), db::FieldType::Double));
    s.push_back(typed(QStringLiteral("LIABTot"), db::FieldType::Double));
    s.push_back(typed(QStringLiteral("AssLibTotNum"), db::FieldType::Double));
    s.push_back(text(QStringLiteral("AssLibTotText")));
    t.push_back(std::move(assLiab));

    return t;
}

} // namespace schema
