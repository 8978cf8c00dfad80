// Refilling a print list table is all or nothing; the print database's connection is kept.
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/report/PrintDatabase.h"
#include "support/TempProgramFolder.h"

#include <QFile>

#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// The print database's connection is kept between one opening and the next for the
// program's life, and never stands in for another file: a file put in its place under the
// name, or the program given another print database, is opened anew.
TEST_F(PrintListTable, TheConnectionIsKeptForTheFileTheNameLeadsTo) {
    const QString first = folder.file(QStringLiteral("ZADARARI.mdb"));
    const QString second = folder.file(QStringLiteral("Other.mdb"));
    for (const QString& file : {first, second}) {
        auto d = db::Database::Create(file);
        d->CreateTable(QStringLiteral("AllDetailsHeader"), {column("Name", db::FieldType::Text, 255)});
        d->Execute(QStringLiteral("INSERT INTO AllDetailsHeader VALUES (?)"), {file});
        d->Close();
    }
    const QString before = data::CD().app.DbPathPrint;
    auto heading = [](db::Database& d) { return d.Scalar(QStringLiteral("SELECT Name FROM AllDetailsHeader")); };
    data::CD().app.DbPathPrint = first;
    auto a = report::OpenPrintDatabase();
    sqlite3* handle = a->handle();
    EXPECT_EQ(heading(*a).toString(), first);
    a->Close();
    auto b = report::OpenPrintDatabase();
    EXPECT_EQ(b->handle(), handle); // kept
    b->Close();

    // A file renamed into its place under the name, while its connection is kept.
    {
        auto d = db::Database::Create(first + QStringLiteral(".new"));
        d->CreateTable(QStringLiteral("AllDetailsHeader"), {column("Name", db::FieldType::Text, 255)});
        d->Execute(QStringLiteral("INSERT INTO AllDetailsHeader VALUES ('made anew')"));
        d->Close();
    }
    ASSERT_EQ(std::rename(QFile::encodeName(first + QStringLiteral(".new")).constData(),
                          QFile::encodeName(first).constData()),
              0);
    auto e = report::OpenPrintDatabase();
    EXPECT_EQ(heading(*e).toString(), QStringLiteral("made anew"));
    e->Close();
    EXPECT_EQ(db::KeepConnections::Kept(), 1);

    // Another print database: the first one's connection is not kept for it.
    data::CD().app.DbPathPrint = second;
    auto c = report::OpenPrintDatabase();
    EXPECT_EQ(heading(*c).toString(), second);
    c->Close();
    EXPECT_EQ(db::KeepConnections::Kept(), 1); // the second's alone
    data::CD().app.DbPathPrint = before;
}
