// The rows the PAYE check printouts write: every column written is one of its print
// table's, the annual row is written whole, the monthly row carries the unrounded taxable
// travel allowance, and a language other than English or Afrikaans writes nothing.
#include "calculators/paye_check_print.h"
#include "data/schema/print_tables_paye.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace paye;

// Compares the rows built for the PAYE printouts with the columns their print tables declare, and
// spot-checks captions and figures. Checked runs a real calculation for one kind of check,
// PayeCheckFields turns that state into name and value pairs for a language, and the tests read
// them back through Field. The column names come from the schema, and a table name it does not
// hold yields an empty set.
QSet<QString> TableColumns(const QString& table) {
    QSet<QString> names;
    for (const auto& t : schema::PrintTablesPayeChecks())
        if (t.name == table)
            for (const auto& c : t.columns) names.insert(c.name);
    return names;
}

// A missing column gives an invalid QVariant, which reads as 0 or an empty string, so the presence
// of columns rests on the whole-table test.
QVariant Field(const report::Fields& f, const QString& column) {
    for (const auto& [name, value] : f)
        if (name == column) return value;
    return {};
}

PayePrintState Checked(PayeKind kind) {
    PayePrintState s;
    s.kind = kind;
    s.input.SalaryRemun = 20000;
    // 80% of 3 001 is 2 400.8, so rounding to whole rand would show.
    s.input.TravelAllowance = 3001;
    s.input.PeriodStart = TaxYearStart();
    // The annual check takes the whole tax year; the others get 31 days, which keeps the monthly
    // period inside March.
    s.input.PeriodEnd = kind == PayeKind::Annual ? TaxYearEnd() : TaxYearStart() + 30;
    // The weekly check refuses a period without days worked, so both counts are set.
    s.input.NormalPeriodDays = s.input.PeriodDays = 5;
    PayeSettings rates = StatutoryPayeSettings();
    s.result = CalcPayeCheck(kind, s.input, rates).result;
    return s;
}

TEST(PayePrintRows, EveryColumnWrittenBelongsToItsTableAndEachTableIsWrittenWhole) {
    for (PayeKind kind :
         {PayeKind::Monthly, PayeKind::Weekly, PayeKind::Fortnightly, PayeKind::Daily, PayeKind::Annual}) {
        const QSet<QString> columns = TableColumns(PayeCheckTable(kind));
        // Stops here if the table is not in the schema, since the comparisons below would mean
        // nothing.
        ASSERT_FALSE(columns.isEmpty());
        for (int language : {0, 1}) {
            const report::Fields f = PayeCheckFields(Checked(kind), language);
            QSet<QString> written;
            for (const auto& [name, value] : f) {
                EXPECT_TRUE(columns.contains(name)) << name.toStdString();
                written.insert(name);
            }
            // The loop above catches columns the table lacks; this equality also catches table
            // columns that were never written.
            EXPECT_EQ(written, columns) << PayeCheckTable(kind).toStdString();
        }
    }
    // Adding or dropping a column in these two tables means updating the count here.
    EXPECT_EQ(TableColumns("IRP5Ann").size(), 66);
    EXPECT_EQ(TableColumns("IRP5Mon").size(), 45);
}

TEST(PayePrintRows, CaptionsByLanguageAndValuesAsComputed) {
    const PayePrintState monthly = Checked(PayeKind::Monthly);
    const report::Fields en = PayeCheckFields(monthly, 0);
    const report::Fields af = PayeCheckFields(monthly, 1);
    EXPECT_EQ(Field(en, "TravTwo").toDouble(), 3001 * 0.8); // unrounded
    EXPECT_EQ(Field(en, "MedExpNum").toDouble(), 0);
    EXPECT_EQ(Field(en, "SDateNum").toString(), "01/03/2025");
    // Trailing and leading blanks belong to the captions and are compared too.
    EXPECT_EQ(Field(en, "PenCont").toString(), "Employer's R/Fund contributions ");
    EXPECT_EQ(Field(af, "EOE").toString(), "(B.& F.W.)");
    EXPECT_EQ(Field(af, "TravAll").toString(), "Reistoelae ");
    EXPECT_EQ(Field(en, "Employee").toString(), " For : ");
    EXPECT_EQ(Field(af, "Employee").toString(), "Vir : ");
    for (const auto& [name, value] : en) {
        // Columns with these names hold figures or dates, which must not change with the language.
        // Both spellings are needed because endsWith is case-sensitive.
        if (name.endsWith("Num") || name.endsWith("num") || name == "TravOne" || name == "TravTwo") {
            EXPECT_EQ(Field(af, name), value) << name.toStdString();
        }
    }

    const report::Fields week = PayeCheckFields(Checked(PayeKind::Weekly), 1);
    // The weekly row words this caption differently from the monthly one, under the same column
    // name.
    EXPECT_EQ(Field(week, "TravAll").toString(), "Reistoelae ontvang");
    EXPECT_EQ(Field(week, "EDate").toString(), "Hierdie werk week");

    const report::Fields year = PayeCheckFields(Checked(PayeKind::Annual), 1);
    EXPECT_EQ(Field(year, "TOTAL").toString(), "Totaal");
    EXPECT_EQ(Field(year, "AnnCalcBens10").toString(), "Okt");
    EXPECT_EQ(Field(year, "AnnCalcBens12").toString(), "Dec");
    EXPECT_EQ(Field(year, "AnnCalcBens4").toString(), "Apr ");
    EXPECT_EQ(Field(year, "PAYE").toString(), "LBS");
    EXPECT_EQ(Field(year, "EDateNum").toString(), "28/02/2026");

    EXPECT_TRUE(PayeCheckFields(monthly, 2).empty()); // the row prints as it stood
}

} // namespace
