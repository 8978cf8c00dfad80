// The four building primitives: option codes, what exists stays, indexes are rebuilt, and
// the builder's state never reaches into another database.

#include "data/schema/MDBFunction.h"
#include "schema_test_util.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>

using schema::MDBFunction;
using schema_test::ColumnNames;
using testing_support::ProgramFolderTest;

namespace {

const db::ColumnDef* Find(const std::vector<db::ColumnDef>& columns, const QString& name) {
    for (const auto& c : columns)
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<db::IndexInfo> IndexesOf(const QString& path, const QString& table) {
    return db::Database::Open(path)->Indexes(table);
}

} // namespace

using Primitives = ProgramFolderTest;

TEST_F(Primitives, OptionCodesGiveRequiredColumnsWithTheirDefaults) {
    struct Case {
        int option;
        bool required;
        int defaultValue;
    } cases[] = {
        {0, false, 0},    {10, true, 3601}, {11, true, 0},    {12, true, 4201}, {13, true, 3902}, {14, true, 4214},
        {15, true, 4101}, {17, true, 4216}, {18, true, 4250}, {20, true, 4222}, {21, true, 192},  {22, true, 4228},
        {23, true, 4113}, {30, true, 1},    {19, false, 0},   {24, false, 0},   {1, false, 0},    {45, false, 0},
    };
    const QString path = folder.file("opt.mdb");
    MDBFunction b;
    b.MakeDatabase(path);
    b.MakeTable("Codes");
    for (const auto& c : cases) b.MakeField(QString("c%1").arg(c.option), 7, 0, c.option);
    b.MakeField("Counter", 4, 0, 16);
    b.MakeField("Counter2", 4, 0, 16); // one automatic number per table
    b.MakeField("NotLong", 7, 0, 16);  // refused by the engine: the others stay
    b.MakeField("Memo", 12, 2000, 11);
    ASSERT_TRUE(b.Finish().ok);

    auto database = db::Database::Open(path);
    const auto columns = database->Columns("Codes");
    EXPECT_EQ(columns.front().name, "In Use");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const auto* col = Find(columns, QString("c%1").arg(c.option));
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->required, c.required);
        if (c.required) {
            EXPECT_EQ(col->defaultValue.toInt(), c.defaultValue);
        } else {
            EXPECT_FALSE(col->defaultValue.isValid());
        }
    }
    ASSERT_NE(Find(columns, "Counter"), nullptr);
    EXPECT_TRUE(Find(columns, "Counter")->autoIncrement);
    EXPECT_EQ(Find(columns, "Counter2"), nullptr);
    EXPECT_EQ(Find(columns, "NotLong"), nullptr);
    EXPECT_NE(Find(columns, "Memo"), nullptr);

    // A row added with no values gets the defaults; the Memo column takes the empty string.
    database->Execute("INSERT INTO \"Codes\" (\"c0\", \"Memo\") VALUES (NULL, '')");
    auto row = database->Query("SELECT * FROM \"Codes\"");
    ASSERT_EQ(row.rows.size(), 1u);
    EXPECT_EQ(row.value(0, "c21").toInt(), 192);
    EXPECT_EQ(row.value(0, "c30").toInt(), 1);
    EXPECT_EQ(row.value(0, "c17").toInt(), 4216);
    EXPECT_TRUE(row.value(0, "c19").isNull());
    EXPECT_EQ(row.value(0, "Memo").toString(), "");
}

TEST_F(Primitives, ExistingTablesAndColumnsStayAsTheyAre) {
    const QString path = folder.file("keep.mdb");
    {
        auto database = db::Database::Create(path);
        db::ColumnDef a;
        a.name = "Amount";
        a.type = db::FieldType::Text;
        a.size = 10;
        database->CreateTable("Old", {a}); // no `In Use`
        database->Execute("INSERT INTO \"Old\" (\"Amount\") VALUES ('12')");
    }
    MDBFunction b;
    b.MakeDatabase(path);
    b.MakeTable("Old");
    b.MakeField("Amount", 7, 0, 11); // another type and option: the column stays Text(10)
    b.MakeField("Extra", 3, 0, 0);
    b.MakeTable("Old"); // a second MakeTable takes the table unchanged
    b.MakeField("Extra", 7, 0, 0);
    b.MakeTable("Fresh");
    b.MakeField("In Use", 1, 0, 0); // a new table keeps its one `In Use`
    b.MakeField("x", 7, 0, 0);
    ASSERT_TRUE(b.Finish().ok);

    auto database = db::Database::Open(path);
    EXPECT_EQ(ColumnNames(*database, "Old"), (QStringList{"Amount", "Extra"}));
    const auto columns = database->Columns("Old");
    EXPECT_EQ(columns[0].type, db::FieldType::Text);
    EXPECT_EQ(columns[0].size, 10);
    EXPECT_FALSE(columns[0].required);
    EXPECT_EQ(columns[1].type, db::FieldType::Integer);
    EXPECT_EQ(database->Scalar("SELECT \"Amount\" FROM \"Old\"").toString(), "12");
    EXPECT_EQ(ColumnNames(*database, "Fresh"), (QStringList{"In Use", "x"}));

    // On an existing table that lacks it, a listed `In Use` is added at the end.
    MDBFunction again;
    again.MakeDatabase(path);
    again.MakeTable("Old");
    again.MakeField("In Use", 1, 0, 0);
    ASSERT_TRUE(again.Finish().ok);
    EXPECT_EQ(ColumnNames(*db::Database::Open(path), "Old"), (QStringList{"Amount", "Extra", "In Use"}));
}

TEST_F(Primitives, OptionFortyFourDropsTheColumnWithItsData) {
    const QString path = folder.file("drop.mdb");
    {
        MDBFunction b;
        b.MakeDatabase(path);
        b.MakeTable("T");
        b.MakeField("Keep", 7, 0, 0);
        b.MakeField("Obsolete", 3, 0, 0);
        ASSERT_TRUE(b.Finish().ok);
        db::Database::Open(path)->Execute("INSERT INTO \"T\" (\"Keep\", \"Obsolete\") VALUES (5, 7)");
    }
    MDBFunction b;
    b.MakeDatabase(path);
    b.MakeTable("T");
    b.MakeField("Obsolete", 3, 0, 44);
    b.MakeField("NeverThere", 3, 0, 44);
    ASSERT_TRUE(b.Finish().ok);
    auto database = db::Database::Open(path);
    EXPECT_EQ(ColumnNames(*database, "T"), (QStringList{"In Use", "Keep"}));
    EXPECT_EQ(database->Scalar("SELECT \"Keep\" FROM \"T\"").toInt(), 5);
}

TEST_F(Primitives, IndexesAreRebuiltOverTheirColumnList) {
    const QString path = folder.file("idx.mdb");
    auto build = [&](const QString& fields) {
        MDBFunction b;
        b.MakeDatabase(path);
        b.MakeTable("T");
        b.MakeField("A", 7, 0, 0);
        b.MakeField("B", 10, 20, 0);
        b.MakeIndex("Ix", fields, 0, 0);
        EXPECT_TRUE(b.Finish().ok);
        const auto indexes = IndexesOf(path, "T");
        return indexes.empty() ? QStringList{"<none>"} : indexes.front().fields;
    };
    EXPECT_EQ(build("A"), (QStringList{"A"}));
    EXPECT_EQ(build("B,A"), (QStringList{"B", "A"}));  // replaces the index of that name
    EXPECT_EQ(build("A,B,"), (QStringList{"A", "B"})); // a comma at the end adds nothing
    EXPECT_EQ(build("A,"), (QStringList{"<none>"}));   // ... and as the only comma, no column
    EXPECT_EQ(build("B"), (QStringList{"B"}));
    EXPECT_EQ(build("A, B"), (QStringList{"<none>"})); // " B" is no column of the table
    EXPECT_EQ(build("Missing"), (QStringList{"<none>"}));
    EXPECT_FALSE(IndexesOf(path, "T").size());

    // The same index name on two tables: each table has its own.
    MDBFunction b;
    b.MakeDatabase(path);
    for (const char* table : {"One", "TempOne"}) {
        b.MakeTable(table);
        b.MakeField("Date", 8, 0, 0);
        b.MakeIndex("DateIndex", "Date", 0, 0);
    }
    ASSERT_TRUE(b.Finish().ok);
    EXPECT_EQ(IndexesOf(path, "One").size(), 1u);
    EXPECT_EQ(IndexesOf(path, "TempOne").size(), 1u);
}

TEST_F(Primitives, StateDoesNotReachIntoTheNextDatabase) {
    const QString first = folder.file("first.mdb");
    const QString second = folder.file("second.mdb");
    MDBFunction b;
    b.MakeDatabase(first);
    b.MakeTable("EstateDutyEst");
    b.MakeField("RateofTax2", 7, 0, 11);
    b.MakeDatabase(second);
    EXPECT_TRUE(b.CurrentTable().isEmpty());
    b.MakeField("Stray", 7, 0, 0); // no MakeTable of its own: it changes nothing anywhere
    b.MakeIndex("StrayIndex", "RateofTax2", 0, 0);
    ASSERT_TRUE(b.Finish().ok);

    EXPECT_EQ(ColumnNames(*db::Database::Open(first), "EstateDutyEst"), (QStringList{"In Use", "RateofTax2"}));
    EXPECT_TRUE(IndexesOf(first, "EstateDutyEst").empty());
    EXPECT_TRUE(db::Database::Open(second)->TableNames().isEmpty());
}

TEST_F(Primitives, ExplicitFormAddsToTheNamedTable) {
    const QString path = folder.file("company.mdb");
    {
        MDBFunction b;
        b.MakeDatabase(path);
        b.MakeTable("CompanyDetails");
        b.MakeField("CDCLNO", 7, 0, 0);
        ASSERT_TRUE(b.Finish().ok);
    }
    auto database = db::Database::Open(path);
    EXPECT_TRUE(MDBFunction::MakeField(*database, "CompanyDetails", "NewCol", 10, 30, 0));
    EXPECT_TRUE(MDBFunction::MakeField(*database, "CompanyDetails", "newcol", 7, 0, 0)); // exists
    EXPECT_FALSE(MDBFunction::MakeField(*database, "NoSuchTable", "X", 7, 0, 0));
    EXPECT_TRUE(MDBFunction::MakeField(*database, "CompanyDetails", "CDCLNO", 7, 0, 44));
    EXPECT_EQ(ColumnNames(*database, "CompanyDetails"), (QStringList{"In Use", "NewCol"}));
}

TEST_F(Primitives, AFileThatIsNoDatabaseIsPassedToTheCaller) {
    const QString path = folder.file("junk.mdb");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    MDBFunction b;
    try {
        b.MakeDatabase(path);
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::UnrecognisedFormat);
    }
    EXPECT_EQ(QFile(path).size(), 4096); // left as it was
}

TEST_F(Primitives, AFileThatCannotBeCreatedLeavesNoCurrentDatabase) {
    const QString path = folder.file("no/such/folder/x.mdb");
    MDBFunction b;
    b.MakeDatabase(path);
    EXPECT_EQ(b.CurrentDatabase(), nullptr);
    b.MakeTable("T");
    b.MakeField("A", 7, 0, 0);
    EXPECT_TRUE(b.CurrentTable().isEmpty());
    const auto result = b.Finish();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith("Cannot Update "));
    EXPECT_TRUE(result.message.endsWith(" at this stage.Please try again later"));

    // No path at all (the start-up has not set it): nothing is created anywhere.
    MDBFunction none;
    none.MakeDatabase(QString());
    EXPECT_EQ(none.CurrentDatabase(), nullptr);
    EXPECT_FALSE(none.Finish().ok);
}
