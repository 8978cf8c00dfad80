// The save over the open person: bindings, working copy, master replacement, refusals.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/client_bindings.h"
#include "store/records/person_store.h"
#include "store/sysadmin.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Fixture for saves over clients 1 to 3, which exist before each test. The logged-on state is left
// to the test: one that needs a held client calls LogOn and then Lock with the same name and
// token.
class PersonSave : public PersonStoreTest {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        AddClients(3);
    }
    // Puts the same name and token in the program's own state and in the log-on register. It locks
    // no client.
    void LogOn(const QString& name, const QString& token) {
        auto& app = data::CD().app;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = name;
        app.LogonToken = token;
        RegisterLogOn(name, token);
    }
    // Opens its own connection for each read, so it sees only what a save has committed. It reads
    // masters.person, not a master that a test has moved elsewhere.
    QVariant MasterValue(const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(masters.person);
        const QVariant v = d->Scalar(sql, params);
        d->Close();
        return v;
    }
};

// Runs without a database: it compares the bindings with the schema definitions, so a misspelt
// column or a wrong kind of value shows up here rather than as a failed save.
TEST(PersonBindings, EveryColumnExistsWithACompatibleType) {
    // AnnualTrends is one of the tables added after the first ones.
    auto findTable = [&](const QString& name) -> const schema::TableDef* {
        for (const auto& tables : {schema::PersonTables(), schema::PersonExtensionTables()})
            for (const auto& t : tables)
                if (name.compare(t.name, Qt::CaseInsensitive) == 0) return &t;
        return nullptr;
    };
    // An ASSERT inside this lambda leaves the lambda only, so after one bad column the loops go on
    // and report the others too.
    auto check = [&](const char* table, const char* column, QMetaType::Type held) {
        const schema::TableDef* t = findTable(table);
        ASSERT_NE(t, nullptr) << table;
        const schema::FieldDef* f = nullptr;
        for (const auto& c : t->fields)
            if (QString(column).compare(c.name, Qt::CaseInsensitive) == 0) f = &c;
        ASSERT_NE(f, nullptr) << table << "." << column;
        // Only text against non-text is compared. A field of type 10 or 12 must be bound to a
        // QString and a field of another type must not be, so an Int bound to a field that holds
        // doubles still passes.
        const bool text = f->type == 10 || f->type == 12;
        EXPECT_EQ(text, held == QMetaType::QString) << table << "." << column;
    };
    for (const auto& t : store::OneRowTables())
        for (const auto& b : t.fields)
            check(t.table, b.column, static_cast<QMetaType::Type>(b.get(data::Person{}).typeId()));
    // One element of every list, so each repeating table gives a row to look at.
    data::Person p;
    p.Vehicles.resize(1);
    // Lists used from index 1 need two elements to give one row: with CGTMaxNum at 1 the asset
    // counted is CGTAssets[1], and slot 0 is not stored.
    p.LBT.resize(2);
    p.CGTAssets.resize(2);
    p.CGTMaxNum = 1;
    p.CompanyCars.resize(2);
    for (const auto& t : store::RepeatedTables()) {
        ASSERT_EQ(t.count(p), 1) << t.table;
        check(t.table, t.countColumn, QMetaType::Int);
        // A null numberColumn means that the table does not number its rows.
        if (t.numberColumn) check(t.table, t.numberColumn, QMetaType::Int);
        // These values come from the person, not from the list element, and are repeated on each
        // row of the table.
        for (const auto& b : t.perPerson) check(t.table, b.column, static_cast<QMetaType::Type>(b.get(p).typeId()));
        const QStringList cols = t.columns();
        const QVariantList values = t.values(p, 1);
        // Columns and values are paired by position, so a difference in length has to end the test
        // before the loop indexes one list by the size of the other.
        ASSERT_EQ(cols.size(), values.size()) << t.table;
        for (int i = 0; i < cols.size(); ++i)
            check(t.table, qPrintable(cols[i]), static_cast<QMetaType::Type>(values[i].typeId()));
    }
}

TEST(PersonBindings, ConversionsOfThePersonRow) {
    auto binding = [](const char* column) -> const store::Binding& {
        for (const auto& b : store::PersonRowBindings())
            if (QString(column).compare(b.column, Qt::CaseInsensitive) == 0) return b;
        // The lambda returns a reference and so cannot use ASSERT; the exception fails the test
        // and names the column.
        throw std::logic_error(column);
    };
    data::Person p;
    // Only a loss is carried over: -750 is stored as it is, while a gain of 300 is stored as 0.
    const struct { double held, stored; } losses[] = {{-750, -750}, {0, 0}, {300, 0}};
    for (const auto& c : losses) {
        p.CarryOverCapGain = c.held;
        EXPECT_EQ(store::StoredValue(binding("CarryOverCapGain"), p).toDouble(), c.stored) << c.held;
    }
    p.DateOfBirth = vb::NoDate;
    EXPECT_EQ(store::StoredValue(binding("DateOfBirth"), p).toDouble(), vb::EmptyDate);
    p.DateOfBirth = 30000;
    EXPECT_EQ(store::StoredValue(binding("DateOfBirth"), p).toDouble(), 30000);
    p.pers9 = vb::NoDate; // the assessment period is stored as held
    EXPECT_EQ(store::StoredValue(binding("PERS9"), p).toDouble(), vb::NoDate);
    EXPECT_EQ(store::StoredValue(binding("inc15"), p).toInt(), 0);
    // A missing stored value reads back as the new file's value.
    p.IT12Value = "X";
    // The invalid QVariant plays the missing value. IT12Value was set to X first, so the S below
    // can only come from ReadValue.
    store::ReadValue(binding("IT12"), p, QVariant());
    EXPECT_EQ(p.IT12Value, "S");
}

TEST_F(PersonSave, SaveReplacesTheMasterRowsAndKeepsTheLock) {
    LogOn("Anna", "tok-a");
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    auto r = store::EDITSAVE();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(StoredGeneration(masters.person, 2), 5);
    EXPECT_EQ(StoredGeneration(work, 2), 5);
    // The lock sits in columns of the very row that the save deletes and inserts again, so the
    // save has to carry it over.
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 2), (QStringList{"Anna", "tok-a"}));
    EXPECT_EQ(MasterValue("SELECT LastUserName FROM Kelv2026 WHERE DCLNO = 2").toString(), "Anna");
    EXPECT_EQ(MasterValue("SELECT DateLastSaved FROM Kelv2026 WHERE DCLNO = 2").toDouble(),
              vb::FromQDate(QDate::currentDate()));
    // NULL and 0 both mean that the row is no off-line save; an off-line save writes -1.
    EXPECT_TRUE(MasterValue("SELECT COALESCE(TempSave, 0) FROM Kelv2026 WHERE DCLNO = 2").toInt() == 0);
    EXPECT_EQ(MasterValue("SELECT count(*) FROM IRP5CodeChecker WHERE DCLNO = 2").toInt(), 1);
    // Other persons are untouched.
    EXPECT_EQ(MasterValue("SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Client 1");

    // A list emptied since loses its master rows; a second save never doubles rows.
    FillGeneration(p, 2, 8, work); // 0 PAYE lines, 2 vehicles
    // The generation modulo 4 gives the number of PAYE lines: 5 left one in the master and 8 has
    // none. The save must therefore delete a table's old rows even when it has nothing to insert
    // there.
    ASSERT_TRUE(store::EDITSAVE().saved);
    ASSERT_TRUE(store::EDITSAVE().saved);
    EXPECT_EQ(StoredGeneration(masters.person, 2), 8);
    EXPECT_EQ(MasterValue("SELECT count(*) FROM SITEPAYE WHERE DCLNO = 2").toInt(), 0);
    EXPECT_EQ(MasterValue("SELECT count(*) FROM Kelv2026 WHERE DCLNO = 2").toInt(), 1);
    EXPECT_FALSE(store::PersonFile().changed());
}

TEST_F(PersonSave, RefusedWhenTheLockIsGoneOrTheListsFailedToLoad) {
    LogOn("Anna", "tok-a");
    // The user name matches and only the token differs, so this shows that the name alone does not
    // prove the hold.
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "tok-old"); // taken over elsewhere
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    // Set by hand so that the check after the refusal shows the mark was kept: the person still
    // has unsaved changes.
    store::PersonFile().markChanged();
    auto r = store::EDITSAVE();
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.step.number, db::err::LockedByOther);
    EXPECT_EQ(MasterValue("SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString(), "Client 2");
    EXPECT_TRUE(store::PersonFile().changed());

    // The lock is this log-on's again, so the refusals that follow cannot come from it.
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "tok-a");
    // A save replaces the master rows with the working lists, so lists that failed to load would
    // wipe out good rows.
    p.TempListsLoadFailed = 1;
    EXPECT_FALSE(store::EDITSAVE().saved);
    // Spaces alone count as no surname. The load flag is cleared as well, so that the surname is
    // the one reason left to refuse.
    p.Surname = "  ";
    p.TempListsLoadFailed = 0;
    EXPECT_EQ(store::EDITSAVE().failure, "To save a file a surname is required !");
    EXPECT_EQ(MasterValue("SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString(), "Client 2");
}

TEST_F(PersonSave, AFailingMasterTableRollsTheWholeSaveBack) {
    LogOn("Anna", "tok-a");
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 4, work);
    // Generation 4 is the known state that each failed save below must fall back to.
    ASSERT_TRUE(store::EDITSAVE().saved);
    // Generation 5 has rows in these tables; an insert of no rows would fire no trigger.
    for (const char* table : {"Kelv2026", "Kelv2026Cont", "IRP5CodeChecker", "CARALL", "PropRentDetails", "SITEPAYE"}) {
        SCOPED_TRACE(table);
        auto d = db::Database::Open(masters.person);
        d->Execute(QString("CREATE TRIGGER kfail BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                       .arg(db::Quote(table)));
        d->Close();
        FillGeneration(p, 2, 5, work);
        const auto r = store::EDITSAVE();
        d = db::Database::Open(masters.person);
        // Dropped before the checks, because the next round creates a trigger of the same name.
        d->Execute("DROP TRIGGER kfail");
        d->Close();
        EXPECT_FALSE(r.saved);
        EXPECT_FALSE(r.failure.isEmpty());
        // Tables replaced before the failing one must return to generation 4 too, so one
        // transaction has to span them all.
        EXPECT_EQ(StoredGeneration(masters.person, 2), 4);
        EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 2), (QStringList{"Anna", "tok-a"}));
        EXPECT_EQ(StoredGeneration(work, 2), 5); // the working copy keeps the new rows
    }
}

TEST_F(PersonSave, OfflineSaveWritesOnlyTheWorkingCopy) {
    LogOn("Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, worktables::PlaceholderKey, 5, work);
    // Number 0 is a person never stored, while his list rows already stand under the placeholder
    // key. The off-line save then takes that key, 999999, as the file number.
    testing_support::NumberIs(data::Kind::Person, 0);
    auto r = store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_TRUE(r.offline);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, worktables::PlaceholderKey);
    EXPECT_TRUE(data::CD().app.PersonTempSave);
    auto d = db::Database::Open(work);
    EXPECT_EQ(d->Scalar("SELECT TempSave FROM Kelv2026 WHERE DCLNO = 999999").toInt(), -1);
    d->Close();
    EXPECT_EQ(StoredGeneration(work, worktables::PlaceholderKey), 5);
    EXPECT_EQ(MasterValue("SELECT count(*) FROM Kelv2026 WHERE DCLNO = 999999").toInt(), 0);
}

TEST_F(PersonSave, MasterPathWithAQuote) {
    // The master is named in bound ATTACH, never in SQL text: a quote in a folder is plain.
    const QString odd = folder.file("o'brien");
    QDir().mkpath(odd);
    // The copy already holds client 3, so the save replaces an existing row there.
    ASSERT_TRUE(QFile::copy(masters.person, odd + "/Kelv2026Lan.Mdb"));
    data::CD().app.DbPathPersonMain = odd + "/Kelv2026Lan.Mdb";
    auto& p = data::CD().person;
    FillGeneration(p, 3, 7, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    // Read by its full path, since masters.person still names the master that was copied and this
    // save does not write to it.
    EXPECT_EQ(StoredGeneration(odd + "/Kelv2026Lan.Mdb", 3), 7);
}

} // namespace
