/*
 * Puts together the one-row tables of the PAYE checks from shared blocks of columns. Every table
 * starts with the common block, the monthly, weekly and daily ones add the levies, and each then
 * adds its own columns. Within a block, captions are text and their values are Double or Integer
 * columns, mostly named after the caption with Num or num added.
 */
#include "data/schema/print_tables_paye.h"

namespace schema {

namespace {

// Only text gets an explicit size; the numeric types keep the default of ColumnDef.
db::ColumnDef column(const QString& name, db::FieldType type) {
    db::ColumnDef c;
    c.name = name;
    c.type = type;
    if (type == db::FieldType::Text) c.size = 255;
    return c;
}

// A caption column (text) for each name, in order.
void captions(std::vector<db::ColumnDef>& to, std::initializer_list<const char*> names) {
    for (const char* n : names) to.push_back(column(QString::fromLatin1(n), db::FieldType::Text));
}
void numbers(std::vector<db::ColumnDef>& to, std::initializer_list<const char*> names) {
    for (const char* n : names) to.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
}
void counts(std::vector<db::ColumnDef>& to, std::initializer_list<const char*> names) {
    for (const char* n : names) to.push_back(column(QString::fromLatin1(n), db::FieldType::Integer));
}

// The lines every check prints: age, pay, contributions, the tax and the credits.
void common(std::vector<db::ColumnDef>& c) {
    // TravAll has a caption but no value column in this block; the monthly table adds TravOne and
    // TravTwo as numbers of its own. The value names mix Num and num, so they can't be derived
    // from the captions by one rule.
    captions(c, {"TypeAM", "Employee", "Age"});
    counts(c, {"AgeNum"});
    captions(c, {"Sal", "DirFees", "TravAll", "Bonus", "MedExp", "PenCont", "RACont"});
    numbers(c, {"SalNum", "DirFeesNum", "BonusNum", "MedExpNum", "PenContNum", "RAContNum"});
    captions(c, {"EOE", "Taxliability", "TaxCredit", "TaxCreditCons", "EmpERMedAidCont", "EmpEEMedAidCont",
                 "MedAidBens", "TOTAL"});
    numbers(c, {"Taxliabilitynum", "Taxcreditnum", "TaxcreditnumCons", "EmpERMedAidContnum", "EmpEEMedAidContnum",
                "TotalNum"});
}

void levies(std::vector<db::ColumnDef>& c) {
    captions(c, {"UIFEMPE", "UIFEMPR", "SDL"});
    numbers(c, {"UIFEMPENum", "UIFEMPRNum", "SDLNum"});
}

} // namespace

std::vector<PrintTableDef> PrintTablesPayeChecks() {
    std::vector<PrintTableDef> t;

    PrintTableDef month{QStringLiteral("IRP5Mon"), true, {}};
    common(month.columns);
    levies(month.columns);
    numbers(month.columns, {"TravOne", "TravTwo"});
    // SDateNum and EDateNum are text here and in IRP5Ann, but Double in IRP5Week, so code that
    // fills them has to know which table it writes.
    captions(month.columns, {"SDate", "SDateNum", "EDate", "EDateNum", "AnnCalcBens3"});
    counts(month.columns, {"AnnCalcBens3num"});
    t.push_back(std::move(month));

    // The day counts of a week or fortnight stand in the date columns.
    PrintTableDef week{QStringLiteral("IRP5Week"), true, {}};
    common(week.columns);
    levies(week.columns);
    numbers(week.columns, {"RecBefNum", "SDateNum", "EDateNum"});
    captions(week.columns, {"SDate", "EDate", "AnnCalcBens3"});
    counts(week.columns, {"AnnCalcBens3num"});
    t.push_back(std::move(week));

    PrintTableDef day{QStringLiteral("IRP5Day"), true, {}};
    common(day.columns);
    levies(day.columns);
    numbers(day.columns, {"RecBefNum"});
    captions(day.columns, {"AnnCalcBens3"});
    counts(day.columns, {"AnnCalcBens3num"});
    t.push_back(std::move(day));

    // The annual check has no levies; it splits the tax into SITE and PAYE and counts the
    // members of the medical scheme month by month.
    PrintTableDef year{QStringLiteral("IRP5Ann"), true, {}};
    common(year.columns);
    numbers(year.columns, {"RecBefNum", "SITENum", "PAYENum"});
    captions(year.columns, {"SDate", "SDateNum", "EDate", "EDateNum", "SITE", "PAYE", "NumOFBens"});
    // Each month gives a caption and a count: month 1 gives AnnCalcBens1 as text and
    // AnnCalcBens1num as Integer. The other tables hold only the pair numbered 3.
    for (int m = 1; m <= 12; ++m) {
        year.columns.push_back(column(QStringLiteral("AnnCalcBens%1").arg(m), db::FieldType::Text));
        year.columns.push_back(column(QStringLiteral("AnnCalcBens%1num").arg(m), db::FieldType::Integer));
    }
    // The caption MedAidBens comes from the common block; only this table has a value for it, and
    // it is a Long.
    year.columns.push_back(column(QStringLiteral("MedAidBensnum"), db::FieldType::Long));
    t.push_back(std::move(year));

    return t;
}

} // namespace schema
