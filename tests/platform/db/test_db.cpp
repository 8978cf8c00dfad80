// The database layer: files, types and their checks, identifiers, schema changes and the
// schema cache, transactions, compaction.

#include "platform/db/db.h"
#include "platform/db/db_test_helpers.h"
#include "support/TempProgramFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>

using db::ColumnDef;
using db::FieldType;
using db_test::Col;
using db_test::ErrorOf;
using testing_support::ProgramFolderTest;

namespace {

ColumnDef InUse() { return Col("In Use", FieldType::Boolean); }

class DbTest : public ProgramFolderTest {
  protected:
    QString file(const QString& name) const { return folder.file(name); }
    std::shared_ptr<db::Database> fresh(const QString& name = "Kelv2026.mdb") {
        return db::Database::Create(file(name));
    }
    qint64 count(db::Database& d, const QString& table) {
        return d.Scalar("SELECT count(*) FROM " + db::Quote(table)).toLongLong();
    }
};

} // namespace

// ---- Files ----

TEST_F(DbTest, OpenRefusesWhatIsNotADatabase) {
    QDir(folder.path()).mkdir("sub");
    QFile text(file("Notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Standard Jet DB? No, just a letter to the client.\n");
    text.close();
    QFile empty(file("Empty.mdb"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    struct {
        QString path;
        int number;
    } cases[] = {
        {file("Kelv2026.mdb"), 3024},          // no such file
        {file("NoFolder/Kelv2026.mdb"), 3044}, // no such folder
        {file("Notes.mdb"), 3343},             // a text file named .mdb
        {file("Empty.mdb"), 3343},             // zero bytes
        {file("sub"), 3044},                   // a folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { db::Database::Open(c.path); }), c.number) << c.path.toStdString();
    EXPECT_TRUE(db::IsNetworkLoss(3024));
    EXPECT_TRUE(db::IsNetworkLoss(3044));
    EXPECT_FALSE(db::IsNetworkLoss(3343));
}

TEST_F(DbTest, CreateThenOpenAndCreateOverAnExistingFileIs3204) {
    {
        auto d = fresh();
        EXPECT_TRUE(d->IsOpen());
        EXPECT_TRUE(d->TableNames().isEmpty());
    }
    EXPECT_GT(QFileInfo(file("Kelv2026.mdb")).size(), 0); // an empty database is still a database
    EXPECT_EQ(ErrorOf([&] { db::Database::Create(file("Kelv2026.mdb")); }), 3204);
    EXPECT_EQ(ErrorOf([&] { db::Database::Create(file("KELV2026.MDB")); }), 3204); // names without regard to case
    EXPECT_EQ(ErrorOf([&] { db::Database::Create(file("NoFolder/x.mdb")); }), 3044);
    auto d = db::Database::Open(file("kelv2026.MDB"));
    EXPECT_TRUE(d->IsOpen());
    EXPECT_TRUE(QFileInfo(d->path()).fileName() == "Kelv2026.mdb");
    d->Close();
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(ErrorOf([&] { d->Execute("SELECT 1"); }), 3420);
    EXPECT_TRUE(db::Database::OpenOrCreate(file("KelvTrust2026.Mdb"))->IsOpen());
    EXPECT_TRUE(db::Database::OpenOrCreate(file("KelvTrust2026.Mdb"))->IsOpen());
}

// ---- Types and their checks ----

TEST_F(DbTest, TextLongerThanItsSizeIsRefusedOnEveryPathAndNothingIsWritten) {
    auto d = fresh();
    d->CreateTable("Kelv2026", {InUse(), Col("DCLNo", FieldType::Long), Col("Surname", FieldType::Text, 5)});
    d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNo\", \"Surname\") VALUES (?, ?)", {1, "Smith"}); // exactly 5 fits

    // The recordset.
    auto rs = d->OpenRecordset("Kelv2026");
    rs.AddNew();
    rs.SetField("DCLNo", 2);
    rs.SetField("Surname", "Smithers");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3163);
    rs.CancelUpdate();
    rs.Edit();
    rs.SetField("Surname", "Smithers");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3163);
    rs.CancelUpdate();

    // Plain SQL, insert and update.
    EXPECT_EQ(ErrorOf([&] {
                  d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNo\", \"Surname\") VALUES (3, ?)", {"Naidoo-Pillay"});
              }),
              3163);
    EXPECT_EQ(ErrorOf([&] { d->Execute("UPDATE \"Kelv2026\" SET \"Surname\" = \"Surname\" || 'x'"); }), 3163);

    // A NUL inside a text would stop the engine's measure of its length there.
    const QString withNul = QString("Smi") + QChar(0) + QString(4999, 'x');
    EXPECT_NE(
        ErrorOf([&] { d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNo\", \"Surname\") VALUES (4, ?)", {withNul}); }), 0);
    rs.AddNew();
    rs.SetField("Surname", withNul);
    EXPECT_NE(ErrorOf([&] { rs.Update(); }), 0);
    rs.CancelUpdate();

    // A copy between files: the master's column is the smaller one.
    auto master = fresh("Kelv2026Lan.Mdb");
    master->CreateTable("Kelv2026", {InUse(), Col("DCLNo", FieldType::Long), Col("Surname", FieldType::Text, 3)});
    master->Close();
    d->Attach(file("Kelv2026Lan.Mdb"), "master");
    EXPECT_EQ(ErrorOf([&] {
                  d->Execute("INSERT INTO \"master\".\"Kelv2026\" (\"DCLNo\", \"Surname\") "
                             "SELECT \"DCLNo\", \"Surname\" FROM \"Kelv2026\"");
              }),
              3163);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM \"master\".\"Kelv2026\"").toInt(), 0);
    d->Detach("master");

    EXPECT_EQ(count(*d, "Kelv2026"), 1);
    EXPECT_EQ(d->Scalar("SELECT \"Surname\" FROM \"Kelv2026\"").toString(), "Smith");
}

TEST_F(DbTest, IntegerKeepsItsSixteenBitRange) {
    auto d = fresh();
    d->CreateTable("T",
                   {InUse(), Col("Age", FieldType::Integer), Col("Big", FieldType::Long), Col("B", FieldType::Byte)});
    struct {
        const char* column;
        QVariant value;
        int number;
    } cases[] = {
        {"Age", 32767, 0},
        {"Age", -32768, 0},
        {"Age", 32768, 6},
        {"Age", -32769, 6},
        {"Age", 2.5, 0}, // the recordset rounds half to even: 2
        {"Big", qlonglong(2147483647), 0},
        {"Big", qlonglong(2147483648LL), 6},
        {"B", 255, 0},
        {"B", -1, 6},
    };
    for (const auto& c : cases) {
        auto rs = d->OpenRecordset("T");
        rs.AddNew();
        rs.SetField(c.column, c.value);
        EXPECT_EQ(ErrorOf([&] { rs.Update(); }), c.number) << c.column << " " << c.value.toString().toStdString();
        EXPECT_EQ(
            ErrorOf([&] { d->Execute(QString("INSERT INTO \"T\" (\"%1\") VALUES (?)").arg(c.column), {c.value}); }),
            c.value.typeId() == QMetaType::Double ? 3421 : c.number) // SQL never stores a fraction
            << c.column;
    }
    EXPECT_EQ(d->Scalar("SELECT \"Age\" FROM \"T\" WHERE \"Age\" BETWEEN 2 AND 3 ORDER BY rowid LIMIT 1").toInt(), 2);
    auto rs = d->OpenRecordset("T");
    rs.AddNew();
    EXPECT_EQ(ErrorOf([&] { rs.SetField("Age", "twelve"); }), 3421);
}

TEST_F(DbTest, BooleansAndTextComeBackExactlyAsStored) {
    auto d = fresh();
    d->CreateTable("T", {InUse(), Col("Tick", FieldType::Boolean), Col("Code", FieldType::Text, 10),
                         Col("Note", FieldType::Memo), Col("Amount", FieldType::Double), Col("When", FieldType::Date)});
    struct {
        QVariant tick;
        int stored;
    } ticks[] = {{-1, -1}, {1, 1}, {0, 0}, {true, -1}, {false, 0}, {2, 2}};
    for (const auto& t : ticks) {
        auto rs = d->OpenRecordset("T");
        rs.AddNew();
        rs.SetField("Tick", t.tick);
        rs.SetField("Code", "0123"); // never turned into the number 123
        rs.SetField("Note", "");     // zero length allowed
        rs.SetField("When", QDate(2026, 2, 28));
        rs.Update();
        rs.MoveLast();
        EXPECT_EQ(rs.Field("Tick").toInt(), t.stored) << t.tick.toString().toStdString();
        EXPECT_EQ(rs.GetText("Code"), "0123");
        EXPECT_TRUE(rs.Field("Note").isValid());
        EXPECT_EQ(rs.GetText("Note", "missing"), "");
        EXPECT_EQ(rs.GetDouble("Amount", -5), -5); // missing value: the default given
        EXPECT_EQ(rs.GetDouble("When"), 46081);    // the day serial of 28/02/2026
    }
    d->Execute("INSERT INTO \"T\" (\"Tick\", \"Code\", \"Note\") VALUES (?, ?, ?)", {true, "", ""});
    EXPECT_EQ(d->Scalar("SELECT \"Tick\" FROM \"T\" ORDER BY rowid DESC LIMIT 1").toInt(), -1);
    EXPECT_EQ(d->Scalar("SELECT typeof(\"Code\") FROM \"T\" ORDER BY rowid DESC LIMIT 1").toString(), "text");
}

TEST_F(DbTest, RequiredColumnsAndTheirDefaults) {
    auto d = fresh();
    d->CreateTable("ForIntDiv", {InUse(), Col("DCLNo", FieldType::Long)});
    d->Execute("INSERT INTO \"ForIntDiv\" (\"DCLNo\") VALUES (1)");
    // Added to a table with a row: the row gets the default.
    d->AddColumn("ForIntDiv", Col("Code", FieldType::Double, 0, true, 4216));
    d->AddColumn("ForIntDiv", Col("ExclCOPSplit", FieldType::Integer, 0, true, 0));
    // Required with no default on a table with rows: old rows keep their missing value.
    d->AddColumn("ForIntDiv", Col("Country", FieldType::Text, 20, true));
    EXPECT_EQ(d->Scalar("SELECT \"Code\" FROM \"ForIntDiv\"").toInt(), 4216);
    EXPECT_TRUE(d->Scalar("SELECT \"Country\" FROM \"ForIntDiv\"").isNull());

    auto rs = d->OpenRecordset("ForIntDiv");
    rs.AddNew();
    rs.SetField("DCLNo", 2);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3314); // Country given no value
    rs.SetField("Country", "");                     // the empty string is a value
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(rs.GetDouble("Code"), 4216);
    EXPECT_EQ(rs.GetInt("ExclCOPSplit", -1), 0);
    // An old row can be edited in its other columns, not emptied in the required ones.
    rs.MoveFirst();
    rs.Edit();
    rs.SetField("DCLNo", 10);
    rs.Update();
    rs.Edit();
    rs.SetField("Code", QVariant());
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3314);
    rs.CancelUpdate();
    EXPECT_EQ(ErrorOf([&] { d->Execute("UPDATE \"ForIntDiv\" SET \"Country\" = NULL"); }), 3314);
    d->DropColumn("ForIntDiv", "Country"); // its checks go with it
    d->Execute("INSERT INTO \"ForIntDiv\" (\"DCLNo\") VALUES (3)");

    // On a new table the required column is NOT NULL.
    d->CreateTable("ForFarm",
                   {InUse(), Col("Code", FieldType::Double, 0, true, 192), Col("Name", FieldType::Text, 10, true)});
    EXPECT_EQ(ErrorOf([&] { d->Execute("INSERT INTO \"ForFarm\" (\"In Use\") VALUES (0)"); }), 3314);
    d->Execute("INSERT INTO \"ForFarm\" (\"Name\") VALUES ('x')");
    EXPECT_EQ(d->Scalar("SELECT \"Code\" FROM \"ForFarm\"").toInt(), 192);

    // The definitions read back as they were made.
    d->AddColumn("ForIntDiv", Col("Country", FieldType::Text, 20, true));
    const auto cols = d->Columns("forintdiv");
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[0].name, "In Use");
    EXPECT_EQ(cols[0].type, FieldType::Boolean);
    EXPECT_FALSE(cols[0].required);
    EXPECT_EQ(cols[2].type, FieldType::Double);
    EXPECT_TRUE(cols[2].required);
    EXPECT_EQ(cols[2].defaultValue.toInt(), 4216);
    EXPECT_EQ(cols[3].type, FieldType::Integer);
    EXPECT_EQ(cols[4].type, FieldType::Text);
    EXPECT_EQ(cols[4].size, 20);
    EXPECT_TRUE(cols[4].required);
    EXPECT_FALSE(cols[4].defaultValue.isValid());
}

TEST_F(DbTest, EveryTypeReadsBackFromTheFile) {
    std::vector<ColumnDef> defs = {InUse(),
                                   Col("Byte", FieldType::Byte),
                                   Col("Int", FieldType::Integer),
                                   Col("Long", FieldType::Long),
                                   Col("Cur", FieldType::Currency),
                                   Col("Sgl", FieldType::Single),
                                   Col("Dbl", FieldType::Double, 0, false, 1.25),
                                   Col("Date", FieldType::Date, 60),
                                   Col("Txt", FieldType::Text, 180, false, "it's"),
                                   Col("Memo", FieldType::Memo, 2000)};
    {
        auto d = fresh();
        d->CreateTable("T", defs);
    }
    auto d = db::Database::Open(file("Kelv2026.mdb"));
    const auto cols = d->Columns("T");
    ASSERT_EQ(cols.size(), defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        EXPECT_EQ(cols[i].name, defs[i].name);
        EXPECT_EQ(cols[i].type, defs[i].type) << defs[i].name.toStdString();
        EXPECT_EQ(cols[i].size, defs[i].type == FieldType::Text ? defs[i].size : 0) << defs[i].name.toStdString();
    }
    EXPECT_EQ(cols[6].defaultValue.toDouble(), 1.25);
    EXPECT_EQ(cols[8].defaultValue.toString(), "it's");
}

// The columns a connection makes a table with are held as the file will give them back to
// any other connection: every type, with and without a size, required or not, with the
// defaults a declaration carries (none, a number, a text with a quote, a tick), and the
// automatic number. A connection that held them otherwise would write rows the next start
// reads differently.
TEST_F(DbTest, ATableMadeHereIsHeldAsTheFileGivesItBack) {
    const FieldType types[] = {FieldType::Boolean,  FieldType::Byte,   FieldType::Integer, FieldType::Long,
                               FieldType::Currency, FieldType::Single, FieldType::Double,  FieldType::Date,
                               FieldType::Text,     FieldType::Memo};
    const QVariant defaults[] = {QVariant(), QVariant(7), QVariant(QStringLiteral("it's")), QVariant(true)};
    std::vector<ColumnDef> defs = {InUse()};
    for (const FieldType type : types)
        for (const int size : {0, 20, -1})
            for (const bool required : {false, true})
                for (const QVariant& dflt : defaults) {
                    // A text default is only for the text columns (elsewhere it is no number).
                    if (dflt.typeId() == QMetaType::QString && type != FieldType::Text && type != FieldType::Memo)
                        continue;
                    defs.push_back(Col(QStringLiteral("C%1").arg(defs.size()), type, size, required, dflt));
                }
    ColumnDef counter = Col("Counter", FieldType::Long, 0, true);
    counter.autoIncrement = true;
    defs.push_back(counter);

    auto made = fresh();
    made->CreateTable("T", defs);
    const auto held = made->Columns("T");
    made->Close();
    const auto read = db::Database::Open(file("Kelv2026.mdb"))->Columns("T");
    ASSERT_EQ(held.size(), defs.size());
    ASSERT_EQ(read.size(), defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        SCOPED_TRACE(defs[i].name.toStdString());
        EXPECT_EQ(held[i].name, read[i].name);
        EXPECT_EQ(held[i].type, read[i].type);
        EXPECT_EQ(held[i].size, read[i].size);
        EXPECT_EQ(held[i].required, read[i].required);
        EXPECT_EQ(held[i].autoIncrement, read[i].autoIncrement);
        EXPECT_EQ(held[i].defaultValue, read[i].defaultValue);
    }
    // A text column without a size (or with one below 1) is held at its 255 characters.
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].type == FieldType::Text && defs[i].size <= 0) {
            EXPECT_EQ(held[i].size, 255) << i;
        }
}

TEST_F(DbTest, AutoIncrementNumbersRowsAndOnlyOncePerTable) {
    auto d = fresh();
    d->CreateTable("T", {InUse(), Col("Name", FieldType::Text, 10)});
    d->Execute("INSERT INTO \"T\" (\"Name\") VALUES ('a'), ('b')");
    ColumnDef id = Col("ID", FieldType::Long);
    id.autoIncrement = true;
    d->AddColumn("T", id);
    d->Execute("INSERT INTO \"T\" (\"Name\") VALUES ('c')");
    const auto r = d->Query("SELECT \"ID\" FROM \"T\" ORDER BY rowid");
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[0][0].toInt(), 1);
    EXPECT_EQ(r.rows[2][0].toInt(), 3);
    EXPECT_TRUE(d->Columns("T")[2].autoIncrement);
    id.name = "ID2";
    EXPECT_EQ(ErrorOf([&] { d->AddColumn("T", id); }), 3090);
}

// ---- Names ----

TEST_F(DbTest, OddIdentifiersWorkEverywhere) {
    const QStringList names = {"SITE (4101)", "Fund/Organisation", "4022PhysDisExp", "In Use",
                               "Ann Contrib", "Say \"when\"",      "select"};
    auto d = fresh();
    for (const QString& table : {QString("SITE (4101)"), QString("Fund/Organisation"), QString("4022PhysDisExp")}) {
        std::vector<ColumnDef> cols;
        for (const QString& n : names) cols.push_back(Col(n, n == "In Use" ? FieldType::Boolean : FieldType::Text, 20));
        d->CreateTable(table, cols);
        d->CreateIndex(table, {"Odd Index", {"Fund/Organisation", "SITE (4101)"}});
        auto rs = d->OpenRecordset(table);
        rs.AddNew();
        for (const QString& n : names)
            if (n != "In Use") rs.SetField(n, n);
        rs.Update();
        rs.SetIndex("odd index");
        rs.Seek("=", QVariantList{"FUND/ORGANISATION", "site (4101)"});
        ASSERT_FALSE(rs.NoMatch()) << table.toStdString();
        for (const QString& n : names) {
            if (n != "In Use") {
                EXPECT_EQ(rs.GetText(n), n);
            }
        }
        d->DropColumn(table, "Ann Contrib");
        EXPECT_FALSE(d->ColumnExists(table, "Ann Contrib"));
    }
    EXPECT_EQ(d->TableNames(), (QStringList{"SITE (4101)", "Fund/Organisation", "4022PhysDisExp"}));
}

// A column looked up in the engine's own schema: of the connection's file or an attached
// one, without regard to case, a table still being defined included; no file, table or
// column of that name is no column.
TEST_F(DbTest, HasColumnFindsTheColumnOfEachFileWithoutRegardToCase) {
    auto master = fresh("Kelv2026Lan.Mdb");
    master->CreateTable("Kelv2026", {InUse(), Col("DCLNo", FieldType::Long), Col("SaveStamp", FieldType::Text, 40)});
    master->Close();
    auto d = fresh();
    d->CreateTable("Kelv2026", {InUse(), Col("DCLNo", FieldType::Long), Col("SaveStamp", FieldType::Text, 40),
                                Col("BaseStamp", FieldType::Text, 40)});
    d->Attach(file("Kelv2026Lan.Mdb"), "master");
    const struct {
        const char* alias;
        const char* table;
        const char* column;
        bool has;
    } cases[] = {{"main", "Kelv2026", "BaseStamp", true},  {"main", "KELV2026", "basestamp", true},
                 {"main", "Kelv2026", "Stamp", false},     {"main", "Kelv2025", "DCLNo", false},
                 {"master", "Kelv2026", "savestamp", true}, {"master", "Kelv2026", "BaseStamp", false},
                 {"nowhere", "Kelv2026", "DCLNo", false}};
    for (const auto& c : cases)
        EXPECT_EQ(d->HasColumn(c.alias, c.table, c.column), c.has) << c.alias << "." << c.table << "." << c.column;
    d->BeginTrans();
    d->CreateTable("Pending", {InUse()});
    d->AddColumn("Pending", Col("SaveStamp", FieldType::Text, 40));
    EXPECT_TRUE(d->HasColumn("main", "Pending", "SaveStamp"));
    d->Rollback();
}

TEST_F(DbTest, TableAndFieldNamesIgnoreCase) {
    auto d = fresh();
    d->CreateTable("Kelv2026", {InUse(), Col("DCLNo", FieldType::Long)});
    EXPECT_TRUE(d->TableExists("kelv2026"));
    EXPECT_TRUE(d->TableExists("KELV2026"));
    EXPECT_FALSE(d->TableExists("Kelv2025"));
    EXPECT_TRUE(d->ColumnExists("KELV2026", "dclno"));
    EXPECT_EQ(ErrorOf([&] { d->CreateTable("KELV2026", {InUse()}); }), 3010);
    EXPECT_EQ(ErrorOf([&] { d->AddColumn("kelv2026", Col("dclNO", FieldType::Text, 4)); }), 3191);
    d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNo\") VALUES (7)");
    auto rs = d->OpenRecordset("kelv2026");
    EXPECT_EQ(rs.GetInt("dclno"), 7);
    EXPECT_EQ(ErrorOf([&] { rs.Field("Surname"); }), 3265);
    EXPECT_EQ(ErrorOf([&] { d->OpenRecordset("Nowhere"); }), 3078);
    const auto q = d->Query("SELECT \"DCLNo\" FROM \"Kelv2026\"");
    EXPECT_EQ(q.value(0, "DCLNO").toInt(), 7);
}

// ---- Recordsets ----

class RecordsetTest : public DbTest {
  protected:
    void SetUp() override {
        d = fresh();
        d->CreateTable("CARALL", {InUse(), Col("DCLNo", FieldType::Long), Col("Make", FieldType::Text, 20),
                                  Col("Seq", FieldType::Integer)});
        // Keys given out of order, and equal keys, each with its insertion number.
        const std::pair<int, const char*> rows[] = {{30, "volvo"}, {10, "Audi"}, {20, "BMW"},  {10, "audi"},
                                                    {20, "bmw"},   {10, "AUDI"}, {40, "Mazda"}};
        db::Transaction t(*d);
        int seq = 0;
        for (const auto& [key, make] : rows)
            d->Execute("INSERT INTO \"CARALL\" (\"DCLNo\", \"Make\", \"Seq\") VALUES (?, ?, ?)", {key, make, ++seq});
        d->CreateIndex("CARALL", {"DCLNoIndex", {"DCLNo"}});
        d->CreateIndex("CARALL", {"MakeIndex", {"Make"}});
        t.commit();
    }
    QList<int> walk(db::Recordset& rs) {
        QList<int> seqs;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) seqs << rs.GetInt("Seq");
        return seqs;
    }
    std::shared_ptr<db::Database> d;
};

TEST_F(RecordsetTest, RowsComeInInsertionOrderOrIndexOrderWithEqualKeysInInsertionOrder) {
    auto rs = d->OpenRecordset("CARALL");
    EXPECT_EQ(rs.GetInt("Seq"), 1); // the first row is current after opening
    EXPECT_EQ(walk(rs), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    rs.SetIndex("dclnoindex");
    EXPECT_EQ(rs.Index(), "DCLNoIndex");
    EXPECT_EQ(rs.GetInt("Seq"), 2);
    EXPECT_EQ(walk(rs), (QList<int>{2, 4, 6, 3, 5, 1, 7}));
    rs.SetIndex("MakeIndex"); // text without regard to case: Audi, audi, AUDI are one key
    EXPECT_EQ(walk(rs), (QList<int>{2, 4, 6, 3, 5, 7, 1}));
    EXPECT_EQ(ErrorOf([&] { rs.SetIndex("NoSuchIndex"); }), 3265);
}

TEST_F(RecordsetTest, SeekEqualAndAtLeastWithTextCaseInsensitive) {
    auto rs = d->OpenRecordset("CARALL");
    EXPECT_EQ(ErrorOf([&] { rs.Seek("=", 10); }), 3019);
    rs.SetIndex("DCLNoIndex");
    struct {
        const char* index;
        const char* op;
        QVariant key;
        int seq; // 0: no match
    } cases[] = {
        {"DCLNoIndex", "=", 20, 3},   {"DCLNoIndex", "=", 25, 0},     {"DCLNoIndex", ">=", 25, 1},
        {"DCLNoIndex", ">=", 10, 2},  {"DCLNoIndex", ">=", 41, 0},    {"DCLNoIndex", "=", "40", 7},
        {"MakeIndex", "=", "bMw", 3}, {"MakeIndex", "=", "BM", 0},    {"MakeIndex", ">=", "BM", 3},
        {"MakeIndex", ">=", "c", 7},  {"MakeIndex", "=", "VOLVO", 1},
    };
    for (const auto& c : cases) {
        rs.SetIndex(c.index);
        rs.MoveLast();
        rs.Seek(c.op, c.key);
        EXPECT_EQ(rs.NoMatch(), c.seq == 0) << c.index << c.op << c.key.toString().toStdString();
        if (c.seq) {
            EXPECT_EQ(rs.GetInt("Seq"), c.seq) << c.index << c.op << c.key.toString().toStdString();
        } else {
            EXPECT_TRUE(rs.AtEOF());
            EXPECT_EQ(ErrorOf([&] { rs.Field("Seq"); }), 3021);
        }
    }
    // After a seek the walk goes on in index order: the rest of the client's rows.
    rs.SetIndex("DCLNoIndex");
    rs.Seek("=", 20);
    rs.MoveNext();
    EXPECT_EQ(rs.GetInt("Seq"), 5);

    // Two columns, in order.
    d->CreateIndex("CARALL", {"Both", {"DCLNo", "Make"}});
    rs.SetIndex("Both");
    rs.Seek("=", QVariantList{10, "aUdI"});
    EXPECT_EQ(rs.GetInt("Seq"), 2);
    rs.Seek(">=", QVariantList{20, "C"});
    EXPECT_EQ(rs.GetInt("Seq"), 1);
}

TEST_F(RecordsetTest, WalkingBothWaysAndTheEnds) {
    auto rs = d->OpenRecordset("CARALL");
    EXPECT_FALSE(rs.AtBOF());
    rs.MovePrevious();
    EXPECT_TRUE(rs.AtBOF());
    EXPECT_EQ(ErrorOf([&] { rs.Field("Seq"); }), 3021);
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), 3021);
    rs.MoveNext();
    EXPECT_EQ(rs.GetInt("Seq"), 1);
    rs.MoveLast();
    EXPECT_EQ(rs.GetInt("Seq"), 7);
    rs.MoveNext();
    EXPECT_TRUE(rs.AtEOF());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), 3021);
    EXPECT_EQ(rs.RecordCount(), 7);

    d->CreateTable("Empty", {InUse()});
    auto e = d->OpenRecordset("Empty");
    EXPECT_TRUE(e.AtEOF());
    EXPECT_TRUE(e.AtBOF());
    e.MoveFirst();
    e.MoveLast();
    EXPECT_TRUE(e.AtEOF());
    EXPECT_EQ(ErrorOf([&] { e.Edit(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { e.Delete(); }), 3021);
}

TEST_F(RecordsetTest, DeleteLoopsVisitEachRowOnce) {
    // "Delete, MoveNext", the old engine's loop.
    {
        auto rs = d->OpenRecordset("CARALL");
        rs.SetIndex("DCLNoIndex");
        rs.Seek("=", 10);
        while (!rs.AtEOF() && rs.GetInt("DCLNo") == 10) {
            rs.Delete();
            rs.MoveNext();
        }
        EXPECT_EQ(rs.GetInt("Seq"), 3); // the row after the client's rows
        EXPECT_EQ(walk(rs), (QList<int>{3, 5, 1, 7}));
    }
    // Deleting as you read on.
    {
        auto rs = d->OpenRecordset("CARALL");
        QList<int> seen;
        while (!rs.AtEOF()) {
            seen << rs.GetInt("Seq");
            if (rs.GetInt("DCLNo") == 20)
                rs.Delete();
            else
                rs.MoveNext();
        }
        EXPECT_EQ(seen, (QList<int>{1, 3, 5, 7}));
        EXPECT_EQ(walk(rs), (QList<int>{1, 7}));
        rs.MoveLast();
        rs.Delete(); // the last row: the recordset is at EOF
        EXPECT_TRUE(rs.AtEOF());
        rs.MovePrevious();
        EXPECT_EQ(rs.GetInt("Seq"), 1);
        rs.Delete();
        EXPECT_TRUE(rs.AtEOF());
        EXPECT_TRUE(rs.AtBOF());
        EXPECT_EQ(rs.RecordCount(), 0);
    }
    EXPECT_EQ(count(*d, "CARALL"), 0);
}

TEST_F(RecordsetTest, AddNewAndEditKeepTheCurrentRow) {
    auto rs = d->OpenRecordset("CARALL");
    rs.SetIndex("DCLNoIndex");
    rs.Seek("=", 20);
    rs.AddNew();
    rs.SetField("DCLNo", 5);
    rs.SetField("Seq", 8);
    EXPECT_EQ(rs.GetInt("Seq"), 8);                   // the row being added reads its new values
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), 3020); // a pending row is not dropped by a move
    rs.Update();
    EXPECT_EQ(rs.GetInt("Seq"), 3); // still the row that was current
    EXPECT_EQ(walk(rs), (QList<int>{8, 2, 4, 6, 3, 5, 1, 7}));
    rs.Seek("=", 30);
    rs.Edit();
    rs.SetField("DCLNo", 1); // moves to the front of the index
    rs.Update();
    EXPECT_EQ(rs.GetInt("Seq"), 1);
    rs.MovePrevious();
    EXPECT_TRUE(rs.AtBOF());
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3020);
    EXPECT_EQ(ErrorOf([&] { rs.SetField("Seq", 1); }), 3021);

    // An empty table: after the first AddNew the recordset is still at EOF, as before.
    d->CreateTable("New", {InUse(), Col("N", FieldType::Integer)});
    auto n = d->OpenRecordset("New");
    n.AddNew();
    n.SetField("N", 1);
    n.Update();
    EXPECT_TRUE(n.AtEOF());
    n.MoveFirst();
    EXPECT_EQ(n.GetInt("N"), 1);
}

// ---- Schema changes ----

TEST_F(DbTest, IndexNamesBelongToTheirTable) {
    auto d = fresh();
    for (const QString& t : {QString("IRP5IncDed"), QString("CGTDetails")}) {
        d->CreateTable(t, {InUse(), Col("DCLNo", FieldType::Long), Col("Date", FieldType::Date)});
        d->CreateIndex(t, {"DateIndex", {"Date"}});
    }
    EXPECT_EQ(ErrorOf([&] { d->CreateIndex("cgtdetails", {"dateindex", {"DCLNo"}}); }), 3284);
    EXPECT_EQ(ErrorOf([&] { d->CreateIndex("CGTDetails", {"X", {"Nope"}}); }), 3265);
    EXPECT_EQ(ErrorOf([&] { d->CreateIndex("CGTDetails", {"X", {}}); }), 3264);
    d->DropIndex("IRP5IncDed", "DATEINDEX");
    EXPECT_TRUE(d->Indexes("IRP5IncDed").empty());
    ASSERT_EQ(d->Indexes("CGTDetails").size(), 1u);
    EXPECT_EQ(d->Indexes("CGTDetails")[0].name, "DateIndex");
    EXPECT_EQ(d->Indexes("CGTDetails")[0].fields, QStringList{"Date"});
    EXPECT_EQ(ErrorOf([&] { d->DropIndex("IRP5IncDed", "DateIndex"); }), 3265);
    d->CreateIndex("IRP5IncDed", {"DateIndex", {"DCLNo", "Date"}, false, true});
    const auto idx = d->Indexes("IRP5IncDed");
    ASSERT_EQ(idx.size(), 1u);
    EXPECT_EQ(idx[0].fields, (QStringList{"DCLNo", "Date"}));
    EXPECT_TRUE(idx[0].unique);
    d->Execute("INSERT INTO \"IRP5IncDed\" (\"DCLNo\", \"Date\") VALUES (1, 2)");
    EXPECT_EQ(ErrorOf([&] { d->Execute("INSERT INTO \"IRP5IncDed\" (\"DCLNo\", \"Date\") VALUES (1, 2)"); }), 3022);
}

TEST_F(DbTest, DropColumnTakesItsDataAndTheIndexesOnIt) {
    auto d = fresh();
    d->CreateTable("Kelv2026", {InUse(), Col("DCLNo", FieldType::Long), Col("OldField", FieldType::Text, 10),
                                Col("Name", FieldType::Text, 10)});
    d->Execute("INSERT INTO \"Kelv2026\" VALUES (0, 1, 'gone', 'kept')");
    d->CreateIndex("Kelv2026", {"OldIndex", {"OldField"}});
    d->CreateIndex("Kelv2026", {"DCLNoIndex", {"DCLNo"}});
    d->DropColumn("kelv2026", "OLDFIELD");
    EXPECT_FALSE(d->ColumnExists("Kelv2026", "OldField"));
    EXPECT_EQ(d->Indexes("Kelv2026").size(), 1u);
    EXPECT_EQ(d->Scalar("SELECT \"Name\" FROM \"Kelv2026\"").toString(), "kept");
    EXPECT_EQ(ErrorOf([&] { d->DropColumn("Kelv2026", "OldField"); }), 3265);
    EXPECT_EQ(ErrorOf([&] { d->DropColumn("NoTable", "OldField"); }), 3078);
    d->DropTable("Kelv2026");
    EXPECT_FALSE(d->TableExists("Kelv2026"));
}

TEST_F(DbTest, SchemaChangedByAnotherConnectionIsSeen) {
    auto d = fresh();
    d->CreateTable("HeadFoot", {InUse()});
    EXPECT_FALSE(d->ColumnExists("HeadFoot", "Header1"));
    auto other = db::Database::Open(file("Kelv2026.mdb"));
    other->AddColumn("HeadFoot", Col("Header1", FieldType::Text, 100));
    other->CreateTable("GDIntermediarySetup", {InUse()});
    EXPECT_TRUE(d->ColumnExists("HeadFoot", "Header1"));
    EXPECT_EQ(d->TableNames(), (QStringList{"HeadFoot", "GDIntermediarySetup"}));
    // Plain SQL of this connection too.
    d->Execute("CREATE TABLE \"Plain\" (\"A\" INTEGER, \"B\" VARCHAR(12), \"C\")");
    EXPECT_TRUE(d->TableExists("plain"));
    const auto cols = d->Columns("Plain");
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_EQ(cols[1].type, FieldType::Text);
    EXPECT_EQ(cols[1].size, 12);
}

// ---- Transactions ----

TEST_F(DbTest, AGuardThatGoesOutOfScopeRollsBackTablesAndRows) {
    auto d = fresh();
    d->CreateTable("Kept", {InUse(), Col("N", FieldType::Integer)});
    {
        db::Transaction t(*d);
        d->CreateTable("Lost", {InUse()});
        d->AddColumn("Lost", Col("N", FieldType::Integer));
        EXPECT_TRUE(d->ColumnExists("Lost", "N"));
        d->Execute("INSERT INTO \"Lost\" (\"N\") VALUES (1)");
        d->AddColumn("Kept", Col("Extra", FieldType::Double));
        d->Execute("INSERT INTO \"Kept\" (\"N\") VALUES (1)");
        {
            db::Transaction inner(*d);
            d->Execute("INSERT INTO \"Kept\" (\"N\") VALUES (2)");
            inner.commit();
        }
        EXPECT_TRUE(d->InTransaction());
    }
    EXPECT_FALSE(d->InTransaction());
    EXPECT_FALSE(d->TableExists("Lost"));
    EXPECT_FALSE(d->ColumnExists("Kept", "Extra"));
    EXPECT_EQ(count(*d, "Kept"), 0);

    {
        db::Transaction t(*d);
        d->Execute("INSERT INTO \"Kept\" (\"N\") VALUES (3)");
        {
            db::Transaction inner(*d); // rolled back alone
            d->Execute("INSERT INTO \"Kept\" (\"N\") VALUES (4)");
            d->CreateTable("AlsoLost", {InUse()});
        }
        t.commit();
    }
    EXPECT_FALSE(d->TableExists("AlsoLost"));
    EXPECT_EQ(d->Query("SELECT \"N\" FROM \"Kept\"").rows.size(), 1u);
    EXPECT_EQ(ErrorOf([&] { d->CommitTrans(); }), 3034);
    EXPECT_EQ(ErrorOf([&] { d->Rollback(); }), 3034);
}

TEST_F(DbTest, ATableBeingDefinedInATransactionIsWrittenWhenUsed) {
    auto d = fresh();
    db::Transaction t(*d);
    d->CreateTable("Kelv2026", {InUse()});
    d->AddColumn("Kelv2026", Col("DCLNo", FieldType::Long));
    d->AddColumn("Kelv2026", Col("Surname", FieldType::Text, 4, true, "none"));
    EXPECT_EQ(ErrorOf([&] { d->AddColumn("Kelv2026", Col("surname", FieldType::Text, 4)); }), 3191);
    EXPECT_EQ(d->TableNames(), QStringList{"Kelv2026"});
    EXPECT_EQ(d->Columns("Kelv2026").size(), 3u);
    auto rs = d->OpenRecordset("Kelv2026");
    rs.AddNew();
    rs.SetField("DCLNo", 1);
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.GetText("Surname"), "none");
    d->AddColumn("Kelv2026", Col("Later", FieldType::Text, 4, true)); // now a table with a row
    t.commit();
    auto again = db::Database::Open(file("Kelv2026.mdb"));
    const auto cols = again->Columns("Kelv2026");
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_TRUE(cols[2].required);
    EXPECT_EQ(cols[2].defaultValue.toString(), "none");
    EXPECT_TRUE(cols[3].required);
}

TEST_F(DbTest, ABuildOfTwelveHundredColumnsRunsAgainAndUpgradesInPlace) {
    auto d = fresh();
    // The shape of the person database: two wide tables and many narrow ones, built the way
    // the schema builder does (each table, its columns one by one, then its index), once
    // from nothing and once over the finished file, then as an upgrade adding 60 columns.
    // How long it takes is bench_schema's to measure.
    std::vector<int> widths = {450, 250};
    widths.resize(81, 7);
    auto build = [&](int skip) {
        db::Transaction t(*d);
        int n = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            const QString table = QString("Table %1").arg(i);
            if (!d->TableExists(table)) d->CreateTable(table, {InUse()});
            for (int c = 0; c < widths[i] - skip; ++c, ++n) {
                const FieldType type = c % 3 == 0   ? FieldType::Text
                                       : c % 3 == 1 ? FieldType::Double
                                                    : FieldType::Integer;
                const QString name = QString("Col %1").arg(c);
                if (!d->ColumnExists(table, name))
                    d->AddColumn(table, Col(name, type, 50, c == 5, c == 5 ? QVariant(0) : QVariant()));
            }
            if (!d->Indexes(table).empty()) d->DropIndex(table, "DCLNoIndex");
            d->CreateIndex(table, {"DCLNoIndex", {"Col 1"}});
        }
        t.commit();
        EXPECT_EQ(n, 1253 - 81 * skip);
    };
    build(0);
    build(0);
    EXPECT_EQ(d->TableNames().size(), 81);
    EXPECT_EQ(d->Columns("Table 0").size(), 451u);
    EXPECT_EQ(d->Indexes("Table 0").size(), 1u);

    {
        db::Transaction t(*d);
        for (int c = 0; c < 60; ++c) d->AddColumn("Table 0", Col(QString("New %1").arg(c), FieldType::Double));
        t.commit();
    }
    EXPECT_EQ(d->Columns("Table 0").size(), 511u);
}

// ---- SQL, attached files, maintenance ----

TEST_F(DbTest, ExecuteBindsEveryValueAndCountsItsParameters) {
    auto d = fresh();
    d->CreateTable("T",
                   {InUse(), Col("A", FieldType::Text, 50), Col("D", FieldType::Date), Col("X", FieldType::Double)});
    EXPECT_EQ(d->Execute("INSERT INTO \"T\" (\"A\", \"D\", \"X\") VALUES (?, ?, ?)",
                         {"O'Brien'); DROP TABLE \"T\"; --", QDate(1899, 12, 31), 1.5}),
              1);
    EXPECT_EQ(d->Scalar("SELECT \"A\" FROM \"T\"").toString(), "O'Brien'); DROP TABLE \"T\"; --");
    EXPECT_EQ(d->Scalar("SELECT \"D\" FROM \"T\"").toDouble(), 1);
    // A wrong count of values is refused before anything is written, for one statement or
    // several, too few or too many.
    struct {
        const char* sql;
        QVariantList values;
    } wrongCounts[] = {
        {"UPDATE \"T\" SET \"X\" = ?", {}},
        {"UPDATE \"T\" SET \"X\" = ?", {1, 2}},
        {"DELETE FROM \"T\"", {2}},
        {"UPDATE \"T\" SET \"X\" = 9; UPDATE \"T\" SET \"A\" = ?", {}},
        {"UPDATE \"T\" SET \"X\" = ?; DELETE FROM \"T\"", {7, 8}},
    };
    for (const auto& c : wrongCounts) {
        EXPECT_EQ(ErrorOf([&] { d->Execute(c.sql, c.values); }), 3061) << c.sql;
        EXPECT_EQ(count(*d, "T"), 1) << c.sql;
        EXPECT_EQ(d->Scalar("SELECT \"X\" FROM \"T\"").toDouble(), 1.5) << c.sql;
    }
    // A failing second statement leaves the first undone, also when the second could only
    // be prepared after the first had run.
    EXPECT_EQ(ErrorOf([&] {
                  d->Execute("UPDATE \"T\" SET \"X\" = ?; UPDATE \"T\" SET \"A\" = ?", {3, QString(60, 'a')});
              }),
              3163);
    EXPECT_EQ(ErrorOf([&] {
                  d->Execute(
                      "CREATE TABLE \"U\" (\"N\" INTEGER); UPDATE \"T\" SET \"X\" = 4; INSERT INTO \"U\" VALUES (?)",
                      {1, 2});
              }),
              3061);
    EXPECT_EQ(d->Scalar("SELECT \"X\" FROM \"T\"").toDouble(), 1.5);
    EXPECT_FALSE(d->TableExists("U"));
    EXPECT_FALSE(d->InTransaction());
    EXPECT_EQ(d->Execute("UPDATE \"T\" SET \"X\" = ?; UPDATE \"T\" SET \"A\" = ?", {2, "b"}), 2);
    // A double-quoted word is an identifier: a misspelt column is not read as a text.
    EXPECT_EQ(ErrorOf([&] { d->Execute("UPDATE \"T\" SET \"A\" = \"Nonesuch\""); }), 3265);
    EXPECT_EQ(ErrorOf([&] { d->Query("SELECT * FROM \"T\" WHERE \"Ax\" = ''"); }), 3265);
    const auto q = d->Query("SELECT \"A\", \"X\" FROM \"T\"");
    EXPECT_EQ(q.columns, (QStringList{"A", "X"}));
    EXPECT_EQ(q.value(0, "x").toDouble(), 2);
    EXPECT_FALSE(d->Scalar("SELECT \"A\" FROM \"T\" WHERE 0").isValid());
    EXPECT_EQ(ErrorOf([&] { d->Query("SELECT * FROM \"Nowhere\""); }), 3078);
}

TEST_F(DbTest, AttachCopiesBetweenFilesAndNeverCreatesAMissingOne) {
    auto work = fresh();
    work->CreateTable("TempSARS", {InUse(), Col("DCLNo", FieldType::Long), Col("Name", FieldType::Text, 10)});
    work->Execute("INSERT INTO \"TempSARS\" (\"DCLNo\", \"Name\") VALUES (1, 'a'), (2, 'b')");
    auto master = fresh("Kelv2026Lan.Mdb");
    master->CreateTable("TempSARS", {InUse(), Col("DCLNo", FieldType::Long), Col("Name", FieldType::Text, 10)});
    master->Close();

    EXPECT_EQ(ErrorOf([&] { work->Attach(file("Missing.mdb"), "m"); }), 3024);
    EXPECT_FALSE(QFileInfo::exists(file("Missing.mdb")));
    work->Attach(file("Kelv2026Lan.Mdb"), "Master (LAN)");
    EXPECT_EQ(work->Execute("INSERT INTO \"Master (LAN)\".\"TempSARS\" SELECT * FROM \"TempSARS\" ORDER BY rowid"), 2);
    work->Detach("Master (LAN)");
    auto m = db::Database::Open(file("Kelv2026Lan.Mdb"));
    EXPECT_EQ(count(*m, "TempSARS"), 2);
}

// A master attached only to be read stays out of the working file's write: with both in
// the write, the commit would lean on a super-journal beside the working file, which
// nobody finds once the folder moves or another workstation recovers the master.
TEST_F(DbTest, AFileAttachedToBeReadStaysOutOfTheWriteAndIsRolledBackFirst) {
    auto work = fresh();
    work->CreateTable("TempSARS", {InUse(), Col("DCLNo", FieldType::Long), Col("Name", FieldType::Text, 200)});
    // A folder name that means something in a URI must not change the file attached.
    ASSERT_TRUE(QDir().mkpath(file("Share #1 ?50% off")));
    const QString masterPath = file("Share #1 ?50% off/Kelv2026Lan.Mdb");
    auto master = db::Database::Create(masterPath);
    master->CreateTable("TempSARS", {InUse(), Col("DCLNo", FieldType::Long), Col("Name", FieldType::Text, 200)});
    master->Execute("INSERT INTO \"TempSARS\" (\"DCLNo\", \"Name\") VALUES (1, 'kept'), (2, 'kept')");
    master->Close();

    // A writer that dies mid-transaction leaves a hot journal and half-written pages.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto m = db::Database::Open(masterPath);
        m->Execute("PRAGMA cache_size = 2"); // the changes reach the file before any commit
        m->BeginTrans();
        m->Execute("DELETE FROM \"TempSARS\"");
        for (int i = 0; i < 300; ++i)
            m->Execute("INSERT INTO \"TempSARS\" (\"DCLNo\", \"Name\") VALUES (?, ?)", {i, QString(150, 'h')});
        _exit(0); // no commit, no close: the files stay as a crash leaves them
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(QFileInfo::exists(masterPath + "-journal"));

    work->Attach(masterPath, "master", db::Database::AttachMode::ReadOnly);
    {
        db::Transaction t(*work);
        EXPECT_EQ(work->Execute("INSERT INTO \"TempSARS\" SELECT * FROM \"master\".\"TempSARS\" ORDER BY rowid"), 2);
        EXPECT_EQ(sqlite3_txn_state(work->handle(), "main"), SQLITE_TXN_WRITE);
        EXPECT_NE(sqlite3_txn_state(work->handle(), "master"), SQLITE_TXN_WRITE);
        EXPECT_NE(ErrorOf([&] { work->Execute("DELETE FROM \"master\".\"TempSARS\""); }), 0);
        t.commit();
    }
    work->Detach("master");
    EXPECT_EQ(work->Scalar("SELECT count(*) FROM \"TempSARS\" WHERE \"Name\" = 'kept'").toInt(), 2);
    auto m = db::Database::Open(masterPath);
    EXPECT_TRUE(m->IntegrityCheck());
    EXPECT_EQ(count(*m, "TempSARS"), 2);
}

TEST_F(DbTest, ADeferredTransactionWritesOnlyTheFilesItsStatementsWrite) {
    auto work = fresh();
    work->CreateTable("TempSARS", {InUse(), Col("DCLNo", FieldType::Long)});
    const QString masterPath = file("Kelv2026Lan.Mdb");
    auto master = db::Database::Create(masterPath);
    master->CreateTable("TempSARS", {InUse(), Col("DCLNo", FieldType::Long)});
    master->Close();
    work->Attach(masterPath, "master");
    // Immediate: both files enter the write at once, so their commit takes a super-journal.
    {
        db::Transaction t(*work);
        EXPECT_EQ(sqlite3_txn_state(work->handle(), "main"), SQLITE_TXN_WRITE);
        EXPECT_EQ(sqlite3_txn_state(work->handle(), "master"), SQLITE_TXN_WRITE);
    }
    // Deferred: the file written alone is in the write; the one read is not.
    {
        db::Transaction t(*work, db::Database::Begin::Deferred);
        EXPECT_EQ(sqlite3_txn_state(work->handle(), "master"), SQLITE_TXN_NONE);
        work->Execute("INSERT INTO \"master\".\"TempSARS\" (\"DCLNo\") VALUES (7)");
        EXPECT_EQ(work->Scalar("SELECT count(*) FROM \"main\".\"TempSARS\"").toInt(), 0);
        EXPECT_EQ(sqlite3_txn_state(work->handle(), "master"), SQLITE_TXN_WRITE);
        EXPECT_NE(sqlite3_txn_state(work->handle(), "main"), SQLITE_TXN_WRITE);
        t.commit();
    }
    EXPECT_FALSE(work->InTransaction());
    work->Detach("master");
    auto m = db::Database::Open(masterPath);
    EXPECT_EQ(m->Scalar("SELECT \"DCLNo\" FROM \"TempSARS\"").toInt(), 7);
}

TEST_F(DbTest, CompactKeepsEveryRowTheTablesAndTheIndexes) {
    auto d = fresh();
    d->CreateTable("Kelv2026", {InUse(), Col("DCLNo", FieldType::Long), Col("Surname", FieldType::Text, 30)});
    d->CreateTable("AnnualTrends", {InUse(), Col("DCLNo", FieldType::Long)});
    d->CreateIndex("Kelv2026", {"DCLNoIndex", {"DCLNo"}});
    {
        db::Transaction t(*d);
        for (int i = 0; i < 500; ++i)
            d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNo\", \"Surname\") VALUES (?, ?)",
                       {i % 50, QString("Name %1").arg(i)});
        t.commit();
    }
    d->Execute("DELETE FROM \"Kelv2026\" WHERE \"DCLNo\" = 3");
    EXPECT_TRUE(d->IntegrityCheck());
    d->CompactInto(file("NEKelv2026.Mdb"));
    EXPECT_EQ(ErrorOf([&] { d->CompactInto(file("NEKelv2026.Mdb")); }), 3204);

    auto c = db::Database::Open(file("NEKelv2026.Mdb"));
    EXPECT_TRUE(c->IntegrityCheck());
    EXPECT_EQ(c->TableNames(), (QStringList{"Kelv2026", "AnnualTrends"}));
    EXPECT_EQ(c->Query("SELECT rowid, * FROM \"Kelv2026\" ORDER BY rowid").rows,
              d->Query("SELECT rowid, * FROM \"Kelv2026\" ORDER BY rowid").rows);
    ASSERT_EQ(c->Indexes("Kelv2026").size(), 1u);
    auto rs = c->OpenRecordset("Kelv2026");
    rs.SetIndex("DCLNoIndex");
    rs.Seek("=", 7);
    EXPECT_EQ(rs.GetText("Surname"), "Name 7");
    rs.MoveNext();
    EXPECT_EQ(rs.GetText("Surname"), "Name 57"); // equal keys still in insertion order
    // A compacted file keeps the checks of its columns.
    EXPECT_EQ(ErrorOf([&] { c->Execute("UPDATE \"Kelv2026\" SET \"Surname\" = ?", {QString(31, 'x')}); }), 3163);
}

// One recordset adding rows with the columns they set changing from row to row, as the
// stores' list saves do: the INSERT kept from the last row must never write this row's
// values into the last row's columns, a refused row leaves the next one whole, and
// another connection can write the file between the rows.
TEST_F(DbTest, RowsAddedThroughOneRecordsetKeepTheirOwnColumns) {
    auto d = fresh();
    d->CreateTable(
        "T", {Col("Code", FieldType::Text, 4), Col("Amount", FieldType::Double), Col("Note", FieldType::Text, 20)});
    struct Row {
        QVariant code, amount, note; // an invalid QVariant: the column not set
        int error;                   // 0, or the number Update raises
    } rows[] = {
        {"3601", 100.0, {}, 0},     {"3601", 200.0, {}, 0}, {{}, 300.0, "typed", 0}, {"3605", {}, {}, 0},
        {"TOOLONG", 5.0, {}, 3163}, {"3713", 50.0, {}, 0},  {{}, {}, {}, 0},         {"4005", 1.5, "scheme", 0},
    };
    auto rs = d->OpenRecordset("T");
    auto other = db::Database::Open(file("Kelv2026.mdb"));
    int stored = 0;
    for (const Row& r : rows) {
        rs.AddNew();
        if (r.code.isValid()) rs.SetField("Code", r.code);
        if (r.amount.isValid()) rs.SetField("Amount", r.amount);
        if (r.note.isValid()) rs.SetField("Note", r.note);
        EXPECT_EQ(ErrorOf([&] { rs.Update(); }), r.error) << r.code.toString().toStdString();
        if (r.error) {
            rs.CancelUpdate();
            continue;
        }
        ++stored;
        rs.MoveLast();
        EXPECT_EQ(rs.Field("Code"), r.code.isValid() ? r.code : QVariant()) << stored;
        EXPECT_EQ(rs.Field("Amount").toDouble(), r.amount.toDouble()) << stored;
        EXPECT_EQ(rs.Field("Note"), r.note.isValid() ? r.note : QVariant()) << stored;
        // Between two rows another workstation's write goes through at once.
        other->Execute("INSERT INTO \"T\" (\"Note\") VALUES ('other')");
        ++stored;
    }
    EXPECT_EQ(count(*d, "T"), stored);
}
