// Refilling a print list table is all or nothing.
#include "platform/db/db.h"
#include "platform/report/PrintDatabase.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

using testing_support::ProgramFolderTest;

namespace {
db::ColumnDef column(const char* name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = QString::fromLatin1(name);
    c.type = type;
    c.size = size;
    return c;
}
} // namespace

class PrintListTable : public ProgramFolderTest {};

TEST_F(PrintListTable, FailureLeavesTheEarlierRows) {
    auto database = db::Database::Create(folder.file(QStringLiteral("ZADARARI.mdb")));
    database->CreateTable(QStringLiteral("Rows"),
                          {column("Name", db::FieldType::Text, 5), column("Amount", db::FieldType::Double)});
    report::RefillListTable(*database, QStringLiteral("Rows"), {{{QStringLiteral("Name"), QStringLiteral("old")}}});
    // The second row's text is longer than its column: nothing of the refill stays.
    const std::vector<report::Fields> rows = {
        {{QStringLiteral("Name"), QStringLiteral("one")}, {QStringLiteral("Amount"), 1.0}},
        {{QStringLiteral("Name"), QStringLiteral("much too long")}},
    };
    EXPECT_THROW(report::RefillListTable(*database, QStringLiteral("Rows"), rows), db::Error);
    const auto q = database->Query(QStringLiteral("SELECT Name FROM Rows"));
    ASSERT_EQ(q.rows.size(), 1u);
    EXPECT_EQ(q.rows[0][0].toString(), "old");
    EXPECT_FALSE(database->InTransaction());
}
