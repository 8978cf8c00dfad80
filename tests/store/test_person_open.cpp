// Opening a stored person: the reader over the bindings, the lock taken first, all or
// nothing, and two workstations at once.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/file_commands.h"
#include "store/records/person_open.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "store/sysadmin.h"
#include "support/OtherProcess.h"
#include "store/records/file_state.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <map>

using namespace testing_support;

namespace {

// A value for every bound column that the column can hold and no other column shares.
QVariant distinctValue(const db::ColumnDef& c, int i, QMetaType::Type member) {
    // A text value is cut from the left, because its digits, which tell one column from the next,
    // stand at the end: i = 123 gives "v123", and a column of size 3 keeps "123".
    if (member == QMetaType::QString) {
        const QString t = QStringLiteral("v%1").arg(i);
        return c.size > 0 ? t.right(c.size) : t;
    }
    // -1 is the stored form of true, as the TempSave checks further down also expect.
    if (c.type == db::FieldType::Boolean) return -1;
    // The range is 1 to 200, so the value fits a byte and is never the zero of an empty field: i =
    // 199 gives 200 and i = 200 starts again at 1.
    if (c.type == db::FieldType::Byte) return i % 200 + 1;
    // The range is 2 to 301 (i = 299 gives 301, i = 300 gives 2), so a figure read back can't be
    // mistaken for a default of 0 or 1. An integer member gets a whole number whatever its column
    // holds, since a fraction would be lost in the member and not by the store.
    if (member == QMetaType::Int || c.type == db::FieldType::Integer) return i % 300 + 2;
    // A quarter is exact in binary, so a figure that went through the file can be compared for
    // equality without a tolerance.
    return i + 0.25;
}

// The names are keyed in lower case because the bindings may spell a column differently from the
// file. A lookup must therefore lower its name too, as both callers do.
std::map<QString, db::ColumnDef> columnsOf(db::Database& d, const QString& table) {
    std::map<QString, db::ColumnDef> m;
    for (const auto& c : d.Columns(table)) m[c.name.toLower()] = c;
    return m;
}

// Fills every read-back binding of the one-row tables and two vehicles and two statements.
void fillEveryBinding(data::Person& p, db::Database& schemaOf) {
    // One counter runs through all tables, vehicles and statements, so two neighbouring columns
    // that get swapped on the way show up as a difference.
    int i = 1;
    for (const auto& t : store::OneRowTables()) {
        const auto cols = columnsOf(schemaOf, t.table);
        for (const auto& b : t.fields) {
            // A binding without a setter is written but never read back, so there is no member to
            // fill.
            if (!b.set) continue;
            const auto c = cols.find(QString(b.column).toLower());
            // A fatal gtest assertion needs a function that returns void, which is why the person
            // is filled through a reference. A binding that names a column the file lacks stops
            // the filling here with its table and column.
            ASSERT_NE(c, cols.end()) << t.table << "." << b.column;
            // The type comes from the getter of an empty person: the column alone does not say
            // whether the member is text, a whole number or a figure.
            QVariant v = distinctValue(c->second, i++, QMetaType::Type(b.get(data::Person{}).typeId()));
            // A LossOnly binding gets its figure with a minus sign, so 12.25 becomes -12.25.
            if (b.conv == store::Conv::LossOnly) v = -v.toDouble();
            b.set(p, v);
        }
    }
    // Vehicles count from 0 and statements from 1: element 0 of LBT is a filler that is not
    // stored, so three elements stand for two statements and LBTMaxNum() is 2.
    p.Vehicles.assign(2, data::Vehicle{});
    p.LBT.assign(3, data::BusinessStatement{});
    const auto carCols = columnsOf(schemaOf, "CARALL");
    const auto lbtCols = columnsOf(schemaOf, "PropRentDetails");
    // The two records of each kind get different values, since i runs on. Two records that change
    // places, or one read twice, are therefore noticed.
    for (size_t k = 0; k < 2; ++k) {
        for (const auto& b : store::VehicleRowBindings())
            b.set(p.Vehicles[k], distinctValue(carCols.at(QString(b.column).toLower()), i++,
                                               QMetaType::Type(b.get(data::Vehicle{}).typeId())));
        for (const auto& b : store::StatementRowBindings())
            b.set(p.LBT[k + 1], distinctValue(lbtCols.at(QString(b.column).toLower()), i++,
                                              QMetaType::Type(b.get(data::BusinessStatement{}).typeId())));
    }
}

// Bindings whose value the reader forms from others rather than reads as stored.
bool formedOnRead(const char* column) {
    // On a read the medical contribution credit is added to the additional credit and then set to
    // 0, so none of these four need equal what was saved.
    // MedicalCreditsFoldIntoTheAdditionalCredits checks them with figures instead.
    static const QStringList formed{"LessMedContCreds1st", "LessMedAddCreds1st", "LessMedContCreds2nd",
                                    "LessMedAddCreds2nd"};
    return formed.contains(QString(column));
}

// Store() puts a person into the master as a finished save with no lock left on it, Read() takes
// it out again with the reader alone, and store::OpenPerson is the whole chain under test. The
// logged-on user, the paths and the open person live in data::CD(), which the tests share with the
// store, so a test that changes them changes what the next call sees.
class PersonOpenTest : public PersonStoreTest {
  protected:
    // The base fixture goes first, then the clients 1 to 3, whose rows Store() later locks and
    // replaces. Opens in these tests take their locks as Anna with the token tok-a.
    void SetUp() override {
        PersonStoreTest::SetUp();
        AddClients(3);
        LogOnAsInRegister("Anna", "tok-a");
        // How long an open waits for a busy master. It must stay well above the 400 ms for which
        // AnOpenWaitsForAnotherWorkstationsSaveToEnd holds the file.
        data::CD().app.MasterBusyTimeoutMs = 2000;
    }
    // Saves `p` as file `key` of the master (the working copy is emptied afterwards).
    void Store(data::Person p, double key) {
        // A person without a surname gets one from the key, such as "Person2", so that the rows of
        // several stored files can be told apart.
        p.Surname = p.Surname.isEmpty() ? QStringLiteral("Person%1").arg(key) : p.Surname;
        {
            // The working copy is written and closed before the master is touched, because
            // ReplacePersonInMaster is given its path and not this connection. The false marks an
            // ordinary save; LeaveOffline passes true for an off-line one.
            auto w = db::Database::Open(work);
            store::WritePersonWorking(*w, p, {"Anna", 46000, false}, key);
            w->Close();
        }
        // The row is locked for the same user and token that the replacement is then given, as in
        // a real save over an open file.
        Lock(masters.person, "Kelv2026", "DCLNO", key, "Anna", "tok-a");
        store::ReplacePersonInMaster(masters.person, work, key, {"Anna", "tok-a"});
        // This frees the locks of all files in the master, not just of this one. Call Store()
        // before the opens whose locks a test wants to check, or those locks are gone.
        Exec(masters.person, "UPDATE Kelv2026 SET UserName = '', LockToken = NULL");
        // The keyed tables of the working copy are emptied, so that what a test finds there after
        // an open was copied from the master and is not left over from this save.
        for (const auto& t : store::PersonDescriptor().keyed)
            Exec(work, QString("DELETE FROM %1").arg(db::Quote(t.table)));
    }
    // Each statement has its own connection, closed at once, so no open handle of the test stands
    // in the way of the store's own transactions.
    static void Exec(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        d->Execute(sql, params);
        d->Close();
    }
    // Returns a single value. Tests that need a whole column wrap it in group_concat, which also
    // shows rows that should not be there.
    static QVariant Value(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        const QVariant v = d->Scalar(sql, params);
        d->Close();
        return v;
    }
    // Reads file `key` of the master straight through the reader.
    data::Person Read(double key, store::ReadReport& report) {
        // This skips the lock, the working copy and the person in data::CD(), so a wrong figure
        // here comes from the save or the reader and not from the open around them.
        auto m = db::Database::Open(masters.person);
        data::Person p = store::ReadPerson(*m, "main", key, report);
        m->Close();
        return p;
    }
};

// Takes one person through the full round: working copy, master, back into the working copy by the
// open, and from there into memory. A column lost on one of these legs fails with its own name.
TEST_F(PersonOpenTest, EveryBindingComesBackAsSaved) {
    data::Person saved;
    {
        // Here the working copy serves just for its column definitions; Store() does the writing
        // afterwards.
        auto w = db::Database::Open(work);
        fillEveryBinding(saved, *w);
        w->Close();
    }
    Store(saved, 2);
    const store::OpenResult r = store::OpenPerson(2);
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    // The reader's own result, before the chain recalculates: every stored binding.
    store::ReadReport report;
    // The read is from the working copy and not the master, so the copying done by the open is
    // tested together with the reader.
    const data::Person back = [&] {
        auto w = db::Database::Open(work);
        data::Person p = store::ReadPerson(*w, "main", 2, report);
        w->Close();
        return p;
    }();
    EXPECT_TRUE(report.ok());
    // A missing column or an unreadable value does not make the report fail, so both lists are
    // checked beside ok().
    EXPECT_TRUE(report.missingColumns.isEmpty()) << report.missingColumns.join(", ").toStdString();
    EXPECT_TRUE(report.unreadable.isEmpty()) << report.unreadable.join(", ").toStdString();
    int compared = 0;
    for (const auto& t : store::OneRowTables())
        for (const auto& b : t.fields) {
            // A column written only on a new record's row is not written by a save over it.
            if (!b.set || formedOnRead(b.column) || b.writes != store::Writes::Always) continue;
            // Both sides pass through StoredValue, so they are compared in the form the column
            // holds, after the binding's conversion.
            EXPECT_EQ(store::StoredValue(b, back), store::StoredValue(b, saved)) << t.table << "." << b.column;
            ++compared;
        }
    // The filter above skips bindings silently. This bound makes sure that it has not skipped so
    // many that the loop proves little.
    EXPECT_GT(compared, 300);
    ASSERT_EQ(back.Vehicles.size(), 2u);
    ASSERT_EQ(back.LBTMaxNum(), 2);
    // Vehicle k belongs with statement k + 1, for the filler at the front of LBT.
    for (size_t k = 0; k < 2; ++k) {
        for (const auto& b : store::VehicleRowBindings())
            EXPECT_EQ(b.get(back.Vehicles[k]), b.get(saved.Vehicles[k])) << "CARALL." << b.column;
        for (const auto& b : store::StatementRowBindings())
            EXPECT_EQ(b.get(back.LBT[k + 1]), b.get(saved.LBT[k + 1])) << "PropRentDetails." << b.column;
    }
    // The open put the same person in place, with its keys and flags.
    const auto& p = data::CD().person;
    // From here on it is the global person that is checked, which has been through the whole open,
    // together with the file state kept beside it.
    EXPECT_EQ(p.Surname, saved.Surname);
    EXPECT_EQ(p.ded5, saved.ded5); // read, not zeroed
    EXPECT_EQ(p.ded7, saved.ded7);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);
    EXPECT_EQ(data::FileOf(data::Kind::Person).listsKey(), 2);
    EXPECT_EQ(p.SelectedDclno, 2);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);
    EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
    EXPECT_EQ(p.PersonLoaded, 1);
    EXPECT_FALSE(store::PersonFile().changed());  // opened or brought back: what its file holds
    EXPECT_EQ(p.AssStartDateEntered, 1);
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 2), (QStringList{"Anna", "tok-a"}));
}

// Each case saves a plain person, overwrites one column with a raw value and reads the file. A
// half goes to the even neighbour (2.5 gives 2, 3.5 gives 4), and 40000, above the 32767 of a
// 16-bit integer, leaves the member at its default. A Null gives the field's own answer, which is
// 1 for FBCC2 and 2 for FarmRingFenceYesNo, while a count of 3 in LearnReg4498 fills its Copy
// member with 60000.
TEST_F(PersonOpenTest, ReadRulesOfSingleFields) {
    struct Case {
        const char* table;
        const char* column;
        QVariant stored;
        // A plain function pointer that returns double lets whole-number and double members share
        // one table; lambdas without a capture convert to it.
        double (*member)(const data::Person&);
        double expected;
    } cases[] = {
        {"Kelv2026", "ProvTaxPayer", 2.5, [](const data::Person& p) { return double(p.ProvTaxPayer); }, 2},
        {"Kelv2026", "ProvTaxPayer", 3.5, [](const data::Person& p) { return double(p.ProvTaxPayer); }, 4},
        {"Kelv2026", "ProvTaxPayer", 40000, [](const data::Person& p) { return double(p.ProvTaxPayer); },
         double(data::Person{}.ProvTaxPayer)},
        {"Kelv2026", "FBCC2", QVariant(), [](const data::Person& p) { return p.FBCC2; }, 1},
        {"Kelv2026Cont", "LearnReg4498", 3, [](const data::Person& p) { return p.LearnReg4498Copy; }, 60000},
        {"Kelv2026Cont", "LearnComp4499", 2, [](const data::Person& p) { return p.LearnComp4499Copy; }, 60000},
        {"Kelv2026Cont", "FarmRingFenceYesNo", QVariant(),
         [](const data::Person& p) { return double(p.FarmRingFenceYesNo); }, 2},
        {"Kelv2026Cont", "TaxDue2nd", QVariant(), [](const data::Person& p) { return p.TaxDue2nd; }, 0},
    };
    for (const Case& c : cases) {
        data::Person p;
        // These two are saved with values other than the expected ones. The 2 and the 0 of the
        // Null cases can then come only from the rule for a Null.
        p.FarmRingFenceYesNo = 1;
        p.TaxDue2nd = 5;
        Store(p, 1);
        // Identifiers can't be bound as parameters, so the names are put into the text, while the
        // value is bound and an empty QVariant becomes a Null.
        Exec(masters.person, QString("UPDATE %1 SET %2 = ? WHERE DCLNO = 1").arg(c.table, db::Quote(c.column)),
             {c.stored});
        store::ReadReport report;
        const data::Person back = Read(1, report);
        ASSERT_TRUE(report.ok());
        EXPECT_EQ(c.member(back), c.expected)
            << c.table << "." << c.column << " = " << c.stored.toString().toStdString();
    }
}

// Figures the capital gains calculator, the lump-sum frame and the income screen keep with
// the person: each reaches its column of the master and comes back from an open, also
// those stored under another name.
TEST_F(PersonOpenTest, TheCalculatorsAndIncomeScreensFiguresReachTheMasterAndComeBack) {
    // The pointer to member lets the same row of the table fill the person, check the column and
    // check the opened person, so a new figure needs one line. The column and the member are given
    // separately because they can differ, as with TaxFreeDivs and TaxFreeDivsTotal.
    struct Case {
        const char* table;
        const char* column;
        double value;
        double data::Person::*member;
    } cases[] = {
        {"Kelv2026Cont", "AdditCapGainLocal", 50000, &data::Person::AdditCapGainLocal},
        {"Kelv2026Cont", "ExclCOPAdditCapGainLocal", 12000, &data::Person::ExclCOPAdditCapGainLocal},
        {"Kelv2026", "HiddenAdditCapGain", 57000, &data::Person::HiddenAdditCapGain},
        {"Kelv2026", "CarryOverCapGainPrev", -20000, &data::Person::CarryOverCapGainPrev},
        {"Kelv2026", "RetireDeathBefore", 315000, &data::Person::RetireDeathBefore},
        {"Kelv2026", "RetireTaxFreeXemptBefore", 27500, &data::Person::RetireTaxFreeXemptBefore},
        {"Kelv2026Cont", "TaxFreeDivs", 4321.5, &data::Person::TaxFreeDivsTotal},
        {"Kelv2026Cont", "MCode3697", 480000, &data::Person::MCode3697Total},
        {"Kelv2026", "minc1b", 120000, &data::Person::minc1b},
    };
    data::Person saved;
    for (const Case& c : cases) saved.*c.member = c.value;
    saved.MainIncSourceCode = 3601;
    saved.TACapGain = 36500;
    Store(saved, 2);
    // The master is checked before the open, so a figure that was never written is not mistaken
    // for one that was read wrongly.
    for (const Case& c : cases)
        EXPECT_EQ(Value(masters.person, QString("SELECT %1 FROM %2 WHERE DCLNO = 2").arg(db::Quote(c.column), c.table)),
                  QVariant(c.value))
            << c.table << "." << c.column;
    EXPECT_EQ(Value(masters.person, "SELECT MainIncSourceCode FROM Kelv2026Cont WHERE DCLNO = 2").toInt(), 3601);
    // The capital-gain total is stored twice, in the person row and in the continuation row.
    EXPECT_EQ(Value(masters.person, "SELECT KVCGTTotal FROM Kelv2026Cont WHERE DCLNO = 2").toDouble(), 36500);
    // The source code must land in its own column alone; the royalties code beside it stays 0.
    EXPECT_EQ(Value(masters.person, "SELECT RoyaltiesCode FROM Kelv2026Cont WHERE DCLNO = 2").toInt(), 0);

    const store::OpenResult r = store::OpenPerson(2);
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    const auto& p = data::CD().person;
    for (const Case& c : cases) EXPECT_EQ(p.*c.member, c.value) << c.column;
    EXPECT_EQ(p.MainIncSourceCode, 3601);
    EXPECT_EQ(p.TACapGain, 36500);
}

// A file saved before the continuation row held KVCGTTotal keeps its capital-gain total:
// the person row's TACapGain is the one read.
TEST_F(PersonOpenTest, ACapitalGainTotalMissingFromTheContinuationRowIsReadFromThePersonRow) {
    data::Person saved;
    saved.TACapGain = 8800;
    Store(saved, 1);
    // The saved total stands in both rows, so removing the second leaves 8800 to be found just in
    // the person row.
    Exec(masters.person, "UPDATE Kelv2026Cont SET KVCGTTotal = NULL WHERE DCLNO = 1");
    store::ReadReport report;
    EXPECT_EQ(Read(1, report).TACapGain, 8800);
}

// The first pair gives 100 + 250 = 350 and the second 0 + 350 = 350. The contribution becomes 0
// and the sum stays the same, so a file saved and read again is not counted twice.
TEST_F(PersonOpenTest, MedicalCreditsFoldIntoTheAdditionalCredits) {
    data::Person p;
    p.LessMedContCreds1st = 100;
    p.LessMedAddCreds1st = 250;
    p.LessMedContCreds2nd = 0;
    p.LessMedAddCreds2nd = 350;
    Store(p, 1);
    store::ReadReport report;
    const data::Person back = Read(1, report);
    EXPECT_EQ(back.LessMedContCreds1st, 0);
    EXPECT_EQ(back.LessMedAddCreds1st, 350);
    EXPECT_EQ(back.LessMedContCreds2nd, 0);
    EXPECT_EQ(back.LessMedAddCreds2nd, 350);
}

TEST_F(PersonOpenTest, RecordsAreThePersonsOwnAndTheCountOnlyAnUpperBound) {
    data::Person p;
    p.Vehicles.assign(2, data::Vehicle{});
    p.Vehicles[0].ta103 = 100;
    p.Vehicles[1].ta103 = 200;
    p.LBT.assign(3, data::BusinessStatement{});
    p.LBT[1].PartShare = 50;
    Store(p, 1);
    // Client 3 owns three vehicles in the same table. A reader that did not filter by client would
    // return them with client 1's two.
    data::Person other;
    other.Vehicles.assign(3, data::Vehicle{});
    Store(other, 3);
    // The stored count now claims five vehicles where two rows exist. The reader must stop at the
    // rows and not add three empty vehicles.
    Exec(masters.person, "UPDATE CARALL SET MaxNum = 5 WHERE DCLNO = 1");
    // With the answers set to Null, the reader has to form them: statement 1 has a PartShare of 50
    // and becomes "Yes", statement 2 has none and becomes "No".
    Exec(masters.person, "UPDATE PropRentDetails SET PartnershipYesNo = NULL, RealCOPSplit = NULL WHERE DCLNO = 1");
    Exec(masters.person, "UPDATE CARALL SET DateAcquiredCar1 = NULL, ValYearStartCar1 = NULL WHERE DCLNO = 1");
    store::ReadReport report;
    const data::Person back = Read(1, report);
    ASSERT_EQ(back.Vehicles.size(), 2u);
    EXPECT_EQ(back.Vehicles[0].ta103, 100);
    EXPECT_EQ(back.Vehicles[1].ta103, 200);
    EXPECT_EQ(back.Vehicles[0].DateAcquiredCar1, vb::EmptyDate);
    EXPECT_EQ(back.Vehicles[0].ValYearStartCar1, 0);
    ASSERT_EQ(back.LBTMaxNum(), 2);
    EXPECT_EQ(back.LBT[1].PartnershipYesNo, "Yes"); // a partnership share answers a Null
    EXPECT_EQ(back.LBT[2].PartnershipYesNo, "No");
    EXPECT_EQ(back.LBT[1].RealCOPSplit, "No");
}

// The 77 goes with the dropped column, so the member keeps the 0 of a new person. TFI[3] shows
// that the other figures are still read, and the report names the column as table and column
// without counting it as a failure.
TEST_F(PersonOpenTest, AColumnMissingFromAnOlderFileKeepsTheNewFileValue) {
    data::Person p;
    p.TaxDue2nd = 77;
    p.TFI[3] = 12;
    Store(p, 1);
    {
        auto m = db::Database::Open(masters.person);
        m->DropColumn("Kelv2026Cont", "TaxDue2nd");
        m->Close();
    }
    store::ReadReport report;
    const data::Person back = Read(1, report);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(back.TaxDue2nd, 0);
    EXPECT_EQ(back.TFI[3], 12);
    EXPECT_TRUE(report.missingColumns.contains("Kelv2026Cont.TaxDue2nd"));
}

// The row is found by SQLite's rowid and not by the client number, which the reader then hands
// back in report.key.
TEST_F(PersonOpenTest, TheOffLineRowIsEnteredByItsRow) {
    data::Person p;
    p.Surname = "Offline";
    Store(p, 3);
    const qint64 row = Value(masters.person, "SELECT rowid FROM Kelv2026 WHERE DCLNO = 3").toLongLong();
    auto m = db::Database::Open(masters.person);
    store::ReadReport report;
    const data::Person back = store::ReadPersonAtRow(*m, "main", row, report);
    m->Close();
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(back.Surname, "Offline");
    EXPECT_EQ(report.key, 3);
}

// A refusal must leave four things alone: the person in memory, the file state, the rows of the
// working copy and the other user's lock.
TEST_F(PersonOpenTest, AFileHeldElsewhereIsRefusedAndNothingChanges) {
    Store(data::Person{}, 1);
    data::Person mine;
    mine.Surname = "Open now";
    Store(mine, 2);
    ASSERT_TRUE(store::OpenPerson(2).ok());
    store::PersonFile().settle();
    const QString before = data::CD().person.Surname;
    Lock(masters.person, "Kelv2026", "DCLNO", 1, "Ben", "tok-b");

    const store::OpenResult r = store::OpenPerson(1);
    EXPECT_EQ(r.outcome, store::OpenOutcome::Locked);
    EXPECT_EQ(r.holder, "Ben");
    EXPECT_EQ(r.failure, "This Assessment has already been opened by: Ben");
    EXPECT_EQ(data::CD().person.Surname, before);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);
    // group_concat shows that client 2 is the sole row, so nothing was emptied or added. The CAST
    // makes the text "2", where a number stored as a real would give "2.0".
    EXPECT_EQ(Value(work, "SELECT group_concat(CAST(DCLNO AS INTEGER)) FROM Kelv2026").toString(), "2");
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 1), (QStringList{"Ben", "tok-b"}));

    // The same user on another workstation holds it too.
    Lock(masters.person, "Kelv2026", "DCLNO", 1, "Anna", "tok-other");
    // A lock belongs to a user name and a token together: Anna with tok-other is a stranger to
    // Anna with tok-a.
    EXPECT_EQ(store::OpenPerson(1).outcome, store::OpenOutcome::Locked);
    // This log-on's own lock opens again.
    EXPECT_TRUE(store::OpenPerson(2).ok());
    // A file gone from the master.
    const store::OpenResult gone = store::OpenPerson(77);
    // Client 77 has no row to lock, which is a different outcome from a held file, and client 2
    // stays open.
    EXPECT_EQ(gone.outcome, store::OpenOutcome::NoSuchFile);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);
}

// A workstation holds one person at a time, so the second open must free the first row, both its
// name and its token, or nobody else could open that file.
TEST_F(PersonOpenTest, OpeningAnotherFileGivesTheUnchangedOnesLockBack) {
    Store(data::Person{}, 1);
    Store(data::Person{}, 2);
    ASSERT_TRUE(store::OpenPerson(1).ok());
    ASSERT_TRUE(store::OpenPerson(2).ok());
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 1), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 2), (QStringList{"Anna", "tok-a"}));
}

// The refusing triggers sit in the working copy, so the master can be locked and earlier tables
// copied before the failure comes. Both then have to be undone.
TEST_F(PersonOpenTest, AFailedCopyRollsBackAndFreesTheLock) {
    data::Person first;
    first.Surname = "First";
    Store(first, 1);
    data::Person second;
    second.Vehicles.assign(1, data::Vehicle{});
    Store(second, 2);
    ASSERT_TRUE(store::OpenPerson(1).ok());
    store::PersonFile().settle();
    const double before = data::FileOf(data::Kind::Person).number;
    // A failure injected at each copied table: a trigger refuses its rows.
    for (const char* table : {"Kelv2026Cont", "CARALL", "GDIntermediarySetup"}) {
        // A BEFORE INSERT trigger fires only for a row that is inserted, so each refused table
        // needs something to copy: this row for the intermediaries and the one vehicle of client 2
        // for CARALL.
        Exec(masters.person, "INSERT INTO GDIntermediarySetup (\"Intermediary Initials\") VALUES ('X')");
        Exec(work, QString("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                       .arg(db::Quote(table)));
        const store::OpenResult r = store::OpenPerson(2);
        EXPECT_EQ(r.outcome, store::OpenOutcome::Failed) << table;
        // After the failure the file asked for is free again, and the rows and the person in
        // memory are still those of the first client.
        EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 2), (QStringList{"", ""})) << table;
        EXPECT_EQ(Value(work, "SELECT group_concat(Surname) FROM Kelv2026").toString(), "First") << table;
        EXPECT_EQ(data::FileOf(data::Kind::Person).number, before);
        EXPECT_EQ(data::CD().person.Surname, "First");
        // The trigger goes before the next round, since the name is used again and a second
        // refusing table would hide which one stopped the copy.
        Exec(work, "DROP TRIGGER refuse");
    }
    // A failing load of the list rows is a failed open too.
    Exec(work, "CREATE TRIGGER refuse BEFORE INSERT ON TempSITEPAYE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The row is added only now, because the list load has nothing to insert, and so nothing to
    // refuse, while client 2 has no SITEPAYE rows.
    Exec(masters.person, "INSERT INTO SITEPAYE (DCLNO, Source, Amount) VALUES (2, 'Employer', 5)");
    EXPECT_EQ(store::OpenPerson(2).outcome, store::OpenOutcome::Failed);
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 2), (QStringList{"", ""}));
    Exec(work, "DROP TRIGGER refuse");
    // With the trigger gone the same file opens, so the failed attempts left nothing behind that
    // blocks it.
    EXPECT_TRUE(store::OpenPerson(2).ok());
}

// An open replaces the rows of the working copy, and an off-line save may exist nowhere else. The
// open is therefore refused, the saved row stays, and client 1 is left without a lock.
TEST_F(PersonOpenTest, AWorkingCopyHoldingAnOffLineSaveIsNeverEmptied) {
    data::Person p;
    p.Surname = "Offline";
    Store(p, 1);
    {
        data::Person off;
        off.Surname = "Kept";
        auto w = db::Database::Open(work);
        store::WritePersonWorking(*w, off, {"Anna", 46000, true}, worktables::PlaceholderKey);
        w->Close();
    }
    EXPECT_EQ(store::OpenPerson(1).outcome, store::OpenOutcome::OfflineSaveHeld);
    EXPECT_EQ(Value(work, "SELECT Surname FROM Kelv2026").toString(), "Kept");
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 1), (QStringList{"", ""}));
}

TEST_F(PersonOpenTest, ThePracticesInterestRateAndIntermediariesAreNotThePersons) {
    Store(data::Person{}, 1);
    data::CD().practice.OffIntRate = 8.25;
    data::CD().practice.LoanThreshold = 3000;
    Exec(masters.person, "INSERT INTO GDIntermediarySetup (\"Intermediary Initials\") VALUES ('A')");
    ASSERT_TRUE(store::OpenPerson(1).ok());
    // The second open is the real check: an intermediary list that was appended would now hold two
    // rows.
    ASSERT_TRUE(store::OpenPerson(1).ok());
    EXPECT_EQ(data::CD().practice.OffIntRate, 8.25);
    EXPECT_EQ(data::CD().practice.LoanThreshold, 3000);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM GDIntermediarySetup").toInt(), 1); // replaced, not appended
}

TEST_F(PersonOpenTest, TwoWorkstationsOpenOneFreeFileAndOneGetsIt) {
    Store(data::Person{}, 1);
    // Both sides share the master, but each needs its own working copy, as two workstations have.
    const QString otherWork = workDir + "/other/Kelv2026.mdb";
    MakeWorking(otherWork);
    const QString outcome = folder.file("other-outcome");
    // Ben runs in a process of his own, so his changes to data::CD() do not reach Anna's, and his
    // result has to come back through a file.
    OtherProcess ben([&] {
        auto& app = data::CD().app;
        app.CurrentUserName = "Ben";
        app.LogonToken = "tok-b";
        app.DbPathPersonWork = otherWork;
        const store::OpenResult r = store::OpenPerson(1);
        QFile f(outcome);
        f.open(QIODevice::WriteOnly);
        f.write(r.ok() ? "opened" : r.failure.toUtf8());
    });
    const store::OpenResult mine = store::OpenPerson(1);
    ASSERT_TRUE(ben.finished());
    QFile f(outcome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString theirs = QString::fromUtf8(f.readAll());
    // The inequality acts as an exclusive or: it fails when both opened the file and also when
    // neither did.
    EXPECT_NE(mine.ok(), theirs == "opened");
    const QString holder = LockOf(masters.person, "Kelv2026", "DCLNO", 1)[0];
    // Which of the two wins depends on timing, so both endings are accepted, but the lock and the
    // loser's message must name the winner.
    if (mine.ok()) {
        EXPECT_EQ(holder, "Anna");
        EXPECT_EQ(theirs, "This Assessment has already been opened by: Anna");
    } else {
        EXPECT_EQ(holder, "Ben");
        EXPECT_EQ(mine.failure, "This Assessment has already been opened by: Ben");
    }
}

// SQLite lets one connection write to a database at a time, so Ben's save of client 2 also holds
// up the lock that Anna's open of client 1 has to write. The open must wait for it and not report
// a failure.
TEST_F(PersonOpenTest, AnOpenWaitsForAnotherWorkstationsSaveToEnd) {
    Store(data::Person{}, 1);
    Store(data::Person{}, 2);
    const QString held = folder.file("held");
    OtherProcess ben([&] {
        auto m = db::Database::Open(masters.person);
        db::Transaction t(*m);
        m->Execute("UPDATE Kelv2026 SET Surname = 'Saved by Ben' WHERE DCLNO = 2");
        // The marker file is made after the UPDATE, when the transaction already holds the write
        // lock. Anna starts once she sees it, so her open is sure to meet the busy master.
        QFile(held).open(QIODevice::WriteOnly);
        QThread::msleep(400);
        t.commit();
        m->Close();
    });
    ASSERT_TRUE(testing_support::WaitForFile(held));

    const store::OpenResult r = store::OpenPerson(1);
    EXPECT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_TRUE(ben.finished());
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 1), (QStringList{"Anna", "tok-a"}));
    EXPECT_EQ(Value(masters.person, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString(), "Saved by Ben");
}

// The first open matters here: a list of columns remembered from it would miss the new one, so the
// copy has to look at the files again each time.
TEST_F(PersonOpenTest, AColumnAddedToBothFilesAfterAnOpenIsCopiedByTheNext) {
    Store(data::Person{}, 1);
    ASSERT_TRUE(store::OpenPerson(1).ok());
    db::ColumnDef note;
    note.name = "UpgradeNote";
    note.type = db::FieldType::Text;
    note.size = 20;
    for (const QString& path : {masters.person, work}) {
        auto d = db::Database::Open(path);
        d->AddColumn("Kelv2026", note);
        d->Close();
    }
    // The text is written to the master alone, so finding it in the working copy proves that the
    // open carried it there.
    Exec(masters.person, "UPDATE Kelv2026 SET UpgradeNote = 'carried' WHERE DCLNO = 1");
    ASSERT_TRUE(store::OpenPerson(1).ok());
    EXPECT_EQ(Value(work, "SELECT UpgradeNote FROM Kelv2026 WHERE DCLNO = 1").toString(), "carried");
}

// The missing surname comes first, then Adams and du Toit, then the three spellings of Smith in
// the order 1, 4, 7, and Snyman last. A comparison by character code would put the capitals first
// and give 3 2 7 4 5 6 1.
TEST_F(PersonOpenTest, TheFileListIsInSurnameOrderWithoutRegardToCase) {
    // The fixture's own clients would otherwise appear in the list and clash with the keys below.
    Exec(masters.person, "DELETE FROM Kelv2026");
    // Saved in this order; one surname twice, one missing.
    const struct {
        double key;
        QVariant surname;
    } rows[] = {{1, "smith"}, {2, "Adams"}, {3, QVariant()}, {4, "Smith"}, {5, "Snyman"}, {6, "du Toit"}, {7, "SMITH"}};
    for (const auto& r : rows)
        Exec(masters.person, "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (?, ?)", {r.key, r.surname});
    QStringList keys;
    for (const store::FileListLine& l : store::ReadFileList(masters.person)) keys << QString::number(l.dclno);
    EXPECT_EQ(keys.join(' '), "3 2 6 1 4 7 5");
}

// ---- The recovery of a temporary off-line save ----

class OfflineRecoveryTest : public PersonOpenTest {
  protected:
    // Leaves `p` in the working copy as an off-line save under `key`.
    void LeaveOffline(data::Person p, double key) {
        // The true flags the row as an off-line save, which is what the recovery looks for.
        // Neither the master nor a lock is touched.
        auto w = db::Database::Open(work);
        store::WritePersonWorking(*w, p, {"Anna", 46000, true}, key);
        w->Close();
    }
};

// A save under the placeholder key belongs to a client who has no file yet, so stored is 0 and the
// next save has to make one. A real key such as 17 means that the file exists.
TEST_F(OfflineRecoveryTest, TheFlagsSayWhetherTheFileIsStored) {
    struct Case {
        double key;
        int fileOpen;
    } cases[] = {{worktables::PlaceholderKey, 0}, {17, 1}};
    for (const Case& c : cases) {
        // Each case starts from an empty working copy, an empty person and a cleared file state,
        // so that the flags checked below come from this recovery.
        for (const auto& t : store::PersonDescriptor().keyed)
            Exec(work, QString("DELETE FROM %1").arg(db::Quote(t.table)));
        data::CD().person = data::Person{};
        store::PersonFile().settle(data::ClientFile{});
        LeaveOffline(data::Person{}, c.key);
        const store::RecoverResult r = store::RecoverOfflinePerson();
        ASSERT_TRUE(r.loaded) << r.failures.join("; ").toStdString();
        const auto& p = data::CD().person;
        EXPECT_EQ(int(data::FileOf(data::Kind::Person).stored), c.fileOpen) << c.key;
        // Unlike after an open, where it holds the key, no client counts as selected after a
        // recovery.
        EXPECT_EQ(p.SelectedDclno, 0);
        EXPECT_FALSE(store::PersonFile().changed());  // opened or brought back: what its file holds
        EXPECT_EQ(p.PersonLoaded, 1);
        EXPECT_EQ(data::FileOf(data::Kind::Person).number, c.key);
        EXPECT_EQ(data::FileOf(data::Kind::Person).listsKey(), c.key);
        EXPECT_EQ(Value(work, "SELECT TempSave FROM Kelv2026").toInt(), -1); // the rows stay as they are
    }
}

// The working copy holds two persons: client 2, not flagged, with two vehicles, and client 3,
// flagged, with one. The recovery must choose by the flag and then read by that client's key.
TEST_F(OfflineRecoveryTest, TheFlaggedPersonIsRecoveredWithOnlyItsOwnRecords) {
    data::Person savedAs;
    savedAs.Surname = "Saved as";
    savedAs.Vehicles.assign(2, data::Vehicle{});
    {
        auto w = db::Database::Open(work);
        store::WritePersonWorking(*w, savedAs, {"Anna", 46000, false}, 2);
        w->Close();
    }
    data::Person off;
    off.Surname = "Off line";
    off.Vehicles.assign(1, data::Vehicle{});
    off.Vehicles[0].ta103 = 55;
    LeaveOffline(off, 3);
    // The count is wrong on purpose here as well: one vehicle must come back and not five.
    Exec(work, "UPDATE CARALL SET MaxNum = 5 WHERE DCLNO = 3");
    const store::RecoverResult r = store::RecoverOfflinePerson();
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(data::CD().person.Surname, "Off line");
    ASSERT_EQ(data::CD().person.Vehicles.size(), 1u);
    EXPECT_EQ(data::CD().person.Vehicles[0].ta103, 55);
}

// A damaged table costs its own records and not the whole save: the person is loaded and the
// failure names the table. When the file itself can't be opened, nothing is loaded and the failure
// names the file.
TEST_F(OfflineRecoveryTest, AnUnreadableTableIsNamedAndTheRowsAreKept) {
    data::Person off;
    off.Surname = "Off line";
    LeaveOffline(off, 3);
    Exec(work, "DROP TABLE PropRentDetails");
    const store::RecoverResult r = store::RecoverOfflinePerson();
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(data::CD().person.Surname, "Off line");
    ASSERT_FALSE(r.failures.isEmpty());
    EXPECT_TRUE(r.failures.join(" ").contains("PropRentDetails"));
    EXPECT_EQ(Value(work, "SELECT TempSave FROM Kelv2026").toInt(), -1);

    // A working database that cannot be opened is named too.
    data::CD().app.DbPathPersonWork = workDir + "/missing.mdb";
    const store::RecoverResult gone = store::RecoverOfflinePerson();
    EXPECT_FALSE(gone.loaded);
    EXPECT_TRUE(gone.failures.join(" ").contains("missing.mdb"));
}

// The person is there but the lists are not, and a save would write the incomplete lists over the
// stored rows. TempListsLoadFailed makes EDITSAVE refuse, so the SITEPAYE row and the off-line
// flag are still there afterwards.
TEST_F(OfflineRecoveryTest, ListsThatFailToLoadStopTheSave) {
    data::Person off;
    off.Surname = "Off line";
    LeaveOffline(off, 1);
    Exec(work, "INSERT INTO SITEPAYE (DCLNO, Source, Amount) VALUES (1, 'Employer', 5)");
    Exec(work, "CREATE TRIGGER refuse BEFORE INSERT ON TempSITEPAYE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const store::RecoverResult r = store::RecoverOfflinePerson();
    EXPECT_TRUE(r.loaded);
    EXPECT_TRUE(r.listsFailed);
    EXPECT_EQ(data::CD().person.TempListsLoadFailed, 1);
    EXPECT_FALSE(store::EDITSAVE().saved);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM SITEPAYE WHERE DCLNO = 1").toInt(), 1);
    EXPECT_EQ(Value(work, "SELECT TempSave FROM Kelv2026").toInt(), -1);
}

TEST_F(OfflineRecoveryTest, RecoveredAsOpenedAndSavedOverItsFileWithoutALock) {
    data::Person saved;
    {
        auto w = db::Database::Open(work);
        fillEveryBinding(saved, *w);
        w->Close();
    }
    Store(saved, 1);
    ASSERT_TRUE(store::OpenPerson(1).ok());
    ASSERT_TRUE(store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine).saved);
    // A copy is needed, because the person in data::CD() is emptied below and then filled again by
    // the recovery.
    const data::Person opened = data::CD().person;
    Exec(masters.person, "UPDATE Kelv2026 SET UserName = '', LockToken = NULL"); // as after a log-off
    data::CD().person = data::Person{};
    data::CD().app.PersonTempSave = true;

    const store::RecoverResult r = store::RecoverOfflinePerson();
    ASSERT_TRUE(r.loaded) << r.failures.join("; ").toStdString();
    const data::Person& back = data::CD().person;
    // Bindings formed on read are compared here too, unlike in EveryBindingComesBackAsSaved. Both
    // sides have already been read once, and folding the medical credits a second time adds 0.
    for (const auto& t : store::OneRowTables())
        for (const auto& b : t.fields)
            if (b.set) {
                EXPECT_EQ(store::StoredValue(b, back), store::StoredValue(b, opened)) << t.table << "." << b.column;
            }
    EXPECT_EQ(back.Vehicles.size(), opened.Vehicles.size());
    EXPECT_EQ(back.LBTMaxNum(), opened.LBTMaxNum());

    // The next Save writes over file 1, taking its lock.
    data::CD().person.Surname = "Saved after recovery";
    // No lock is held at this point, since the log-off cleared it, so the save has to take the
    // lock of client 1 itself before it writes. It keeps that lock afterwards, because the file
    // stays open.
    const store::SaveOutcome s = store::EDITSAVE();
    ASSERT_TRUE(s.saved) << s.failure.toStdString();
    EXPECT_EQ(Value(masters.person, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Saved after recovery");
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 1), (QStringList{"Anna", "tok-a"}));
}

} // namespace
