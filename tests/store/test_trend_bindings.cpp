// The annual-trend blocks travel with the person: the save writes all five years under the
// stored names of AnnualTrends, one row per file, and 0 into the three spare columns of
// every year, whatever they held before.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/records/client_bindings.h"
#include "store/records/person_store.h"

#include <gtest/gtest.h>

namespace {

class TrendSave : public testing_support::PersonStoreTest {};

TEST_F(TrendSave, FiveYearBlocksAreWrittenUnderTheirStoredNames) {
    data::Person& p = data::CD().person;
    p.AT2022SalRem = 310000;
    p.AT2023LocIntTaxFree = 500;
    p.AT2025DUETO = 1;
    p.AT2026AllowTaxPaid = 64000.5;
    for (int run = 0; run < 2; ++run) {
        store::WritePersonWorking(*db::Database::Open(work), p, {"Anna", 46000, false}, 7);
        if (run == 0) db::Database::Open(work)->Execute("UPDATE AnnualTrends SET AT2022Extra1 = 5, AT2026Extra3 = 6");
    }

    auto d = db::Database::Open(work);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM AnnualTrends WHERE DCLNO = 7").toInt(), 1);
    const struct {
        const char* column;
        double value;
    } stored[] = {
        {"AT2022SalRem", 310000}, {"AT2023LocIntTaxFree", 500}, {"AT2025DUETO", 1}, {"AT2026AllowTaxPaid", 64000.5},
        {"AT2024TaxDue", 0},      {"AT2022Extra1", 0},          {"AT2026Extra3", 0}};
    for (const auto& s : stored)
        EXPECT_EQ(d->Scalar(QStringLiteral("SELECT %1 FROM AnnualTrends WHERE DCLNO = 7").arg(s.column)).toDouble(),
                  s.value)
            << s.column;

    // Reading the row back through the same bindings gives the blocks again.
    data::Person back;
    const db::QueryResult row = d->Query("SELECT * FROM AnnualTrends WHERE DCLNO = 7");
    ASSERT_EQ(row.rows.size(), 1u);
    for (const auto& table : store::OneRowTables()) {
        if (QLatin1String(table.table) != QLatin1String("AnnualTrends")) continue;
        EXPECT_EQ(table.fields.size(), 145u); // 5 years of 26 figures and 3 spare columns
        for (const auto& b : table.fields) store::ReadValue(b, back, row.value(0, b.column));
    }
    EXPECT_EQ(back.AT2022SalRem, 310000);
    EXPECT_EQ(back.AT2023LocIntTaxFree, 500);
    EXPECT_EQ(back.AT2025DUETO, 1);
    EXPECT_EQ(back.AT2026AllowTaxPaid, 64000.5);
}

} // namespace
