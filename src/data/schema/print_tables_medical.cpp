/*
 * Lists the columns of two wide one-row tables, one for medical credits and one for provisional
 * tax. Small helpers fix the type of a column, so a line of names becomes a run of text, Double or
 * Integer columns, and a prefix becomes twelve monthly ones. Columns are appended in the order of
 * the code, and each finished table is moved into the result.
 */
#include "data/schema/print_tables_medical.h"

namespace schema {

namespace {

// Only text passes a size; Double and Integer columns keep the 0.
db::ColumnDef column(const QString& name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    return c;
}
db::ColumnDef text(const QString& name) { return column(name, db::FieldType::Text, 255); }
db::ColumnDef amount(const QString& name) { return column(name, db::FieldType::Double); }
db::ColumnDef whole(const QString& name) { return column(name, db::FieldType::Integer); }

// Appends twelve whole-number columns counted from 1, so the prefix NoDepBen gives NoDepBen1 to
// NoDepBen12. The prefix goes through arg(), so it must not hold a percent sign followed by a
// digit.
void months(std::vector<db::ColumnDef>& c, const char* prefix) {
    for (int i = 1; i <= 12; ++i) c.push_back(whole(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i)));
}

} // namespace

std::vector<PrintTableDef> PrintTablesMedicalProvisional() {
    std::vector<PrintTableDef> t;

    // The medical tax credits printout (MedAidCalculatorE.rpt / MedAidCalculatorA.rpt).
    PrintTableDef med{QStringLiteral("MedAidCalculator"), true, {}};
    auto& m = med.columns;
    m.push_back(text(QStringLiteral("Init")));
    m.push_back(text(QStringLiteral("RefNo")));
    m.push_back(whole(QStringLiteral("Age")));
    months(m, "NoDepBen");
    for (const char* name : {"CalcedTaxFreeAllowance", "TaxFreeAllowance", "Employer4474", "Taxable3810User",
                             "FamilyMedBen3813", "Employee4005", "Employee4040", "FamMedBills4024", "OtherMedE",
                             "4022PhysDisExp", "4023HandiExp", "NotSub4034"})
        m.push_back(amount(QString::fromLatin1(name)));
    // These are text, unlike the Double columns just above, even where the name suggests an
    // amount. The percent signs in names such as Med75%T are literal, as these names never pass
    // through arg().
    for (const char* name : {"TotMedExp4008T", "TotMedExp4008N", "YesNoDepChanged", "TaxCreditFactor", "Med75%T",
                             "Med75%N", "MedExtraLineT", "MedExtraLineN", "Med75%LimitT", "Med75%LimitN", "OtherMedT",
                             "OtherMedN", "Med75Total", "Med75TotalN", "Relationship"})
        m.push_back(text(QString::fromLatin1(name)));
    months(m, "NoRelation");
    m.push_back(amount(QStringLiteral("TotContRelation")));
    m.push_back(amount(QStringLiteral("TotContRelation4034")));
    m.push_back(text(QStringLiteral("TaxYear")));
    // The heading's period: the year of assessment, or the shorter period assessed.
    m.push_back(text(QStringLiteral("PeriodHead")));
    // The reference m points at the columns being moved away here, so nothing more can be added to
    // the table through it.
    t.push_back(std::move(med));

    // The provisional tax estimates printout (ProvTaxE.rpt / ProvTaxA.rpt).
    PrintTableDef est{QStringLiteral("PersEst"), true, {}};
    auto& e = est.columns;
    e.push_back(text(QStringLiteral("Init")));
    e.push_back(text(QStringLiteral("RefNo")));
    e.push_back(text(QStringLiteral("Year")));
    e.push_back(whole(QStringLiteral("DATE"))); // the taxpayer's age
    for (const char* name : {"EstAnnTaxInc1st", "TotTaxDueEst1st", "Rebate1st", "TaxDueFullYear1st", "TaxDue1stPeriod",
                             "TaxDue1st", "LessPAYEForTaxCred1st", "LessMedCredits1st", "LessMedContCreds1st",
                             "LessMedAddCreds1st", "ActualTaxPaid1st"})
        e.push_back(amount(QString::fromLatin1(name)));
    months(e, "SixCalcBens");
    e.push_back(text(QStringLiteral("IRP6Submitted1Date")));
    // The second period repeats the first one's shape: eleven amounts, twelve monthly counts, then
    // the submission date.
    for (const char* name : {"NewEstAnnTaxInc2nd", "TotTaxDueNewEst2nd", "Rebate2nd", "TotTaxDue2nd",
                             "Less1stPerPaymentMade", "TaxDue2nd", "LessPAYEForTaxCred2nd", "LessMedCredits2nd",
                             "LessMedContCreds2nd", "LessMedAddCreds2nd", "ActualTaxPaid2nd"})
        e.push_back(amount(QString::fromLatin1(name)));
    months(e, "AnnCalcBens");
    e.push_back(text(QStringLiteral("IRP6Submitted2Date")));
    // The third period is shorter: nine amounts and a date, with no monthly counts.
    // RevisedTaxInc3d is spelled with 3d, so a search for 3rd misses it.
    for (const char* name :
         {"RevisedTaxInc3d", "TotTaxDueRevInc3rd", "Rebate3rd", "TotTaxDue3rd", "LessProvPaymentsMade", "TopTaxDue3rd",
          "LessPAYEForTaxCred3rd", "LessMedCredits3rd", "ActTopUpPaid"})
        e.push_back(amount(QString::fromLatin1(name)));
    e.push_back(text(QStringLiteral("IRP6Submitted3Date")));
    e.push_back(amount(QStringLiteral("TotTaxPaid")));
    t.push_back(std::move(est));

    return t;
}

} // namespace schema
