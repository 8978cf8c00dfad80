// Every kept member of a person comes back through every door: saved over its file and
// opened again, stored by Save As under a new number, left off-line and recovered at the
// next start, and read by the walk over the whole master (the admin manager's search).
// Every binding that is read back gets a value of its own, in the one-row tables, in the
// person's values repeated in the list rows, and in two records of every list; with the
// registry test (test_kept_members.cpp) this covers every member the store keeps.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/client_bindings.h"
#include "store/records/person_open.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"

#include "support/ClientFiles.h"
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace testing_support;

namespace {

using ColumnsOf = std::map<QString, db::ColumnDef>;

ColumnsOf columnsOf(db::Database& d, const QString& table) {
    ColumnsOf m;
    for (const auto& c : d.Columns(table)) m[c.name.toLower()] = c;
    return m;
}

// A value the column can hold that no other column gets.
QVariant distinct(const db::ColumnDef& c, int i, int memberType) {
    if (memberType == QMetaType::QString) {
        const QString t = QStringLiteral("v%1").arg(i);
        return c.size > 0 ? t.right(c.size) : t;
    }
    if (c.type == db::FieldType::Boolean) return -1;
    if (c.type == db::FieldType::Byte) return i % 200 + 1;
    if (memberType == QMetaType::Int || c.type == db::FieldType::Integer) return i % 300 + 2;
    return i + 0.25;
}

// The value a person binding gets: what its conversion and its read give back unchanged.
QVariant valueFor(const store::Binding& b, const db::ColumnDef& c, int i) {
    if (qstrcmp(b.column, "AdjustTaxableInc") == 0) return 0; // read as 0 or 1; a new file holds 1
    // A month holds at most 24 beneficiaries (the open's assessment cuts more to 24): the
    // twelve months 13 to 24, each its own.
    const QString column(b.column);
    if (column.startsWith(QLatin1String("NoDepBen"))) return column.mid(8).toInt() + 12;
    QVariant v = distinct(c, i, b.get(data::Person{}).typeId());
    if (b.conv == store::Conv::LossOnly) v = -v.toDouble();
    return v;
}

// Bindings the read folds into others (the provisional medical credits).
bool formedOnRead(const char* column) {
    static const QStringList formed{"LessMedContCreds1st", "LessMedAddCreds1st", "LessMedContCreds2nd",
                                    "LessMedAddCreds2nd"};
    return formed.contains(QString(column));
}

template <class R>
void fillRecords(std::vector<R>& records, size_t first, size_t n, std::span<const store::RecBinding<R>> bindings,
                 const ColumnsOf& cols, int& i) {
    records.assign(first + n, R{});
    for (size_t k = first; k < records.size(); ++k)
        for (const auto& b : bindings) {
            const auto c = cols.find(QString(b.column).toLower());
            ASSERT_NE(c, cols.end()) << b.column;
            b.set(records[k], distinct(c->second, i++, b.get(R{}).typeId()));
        }
}

// A person whose every binding read back holds its own value.
data::Person everyBinding(db::Database& schemaOf) {
    data::Person p;
    int i = 1;
    auto fill = [&](std::span<const store::Binding> bindings, const QString& table) {
        const ColumnsOf cols = columnsOf(schemaOf, table);
        for (const auto& b : bindings) {
            if (!b.set) continue;
            const auto c = cols.find(QString(b.column).toLower());
            ASSERT_NE(c, cols.end()) << table.toStdString() << "." << b.column;
            b.set(p, valueFor(b, c->second, i++));
        }
    };
    for (const auto& t : store::OneRowTables()) fill(t.fields, t.table);
    fill(store::StatementPersonBindings(), "PropRentDetails");
    fill(store::CertificatePersonBindings(), "IRP5IncDed");
    fill(store::CompanyCarPersonBindings(), "CMVDetails");
    fillRecords(p.Vehicles, 0, 2, store::VehicleRowBindings(), columnsOf(schemaOf, "CARALL"), i);
    fillRecords(p.LBT, 1, 2, store::StatementRowBindings(), columnsOf(schemaOf, "PropRentDetails"), i);
    fillRecords(p.CGTAssets, 1, 2, store::CGTAssetRowBindings(), columnsOf(schemaOf, "CGTDetails"), i);
    p.CGTMaxNum = 2;
    fillRecords(p.Certificates, 0, 2, store::CertificateRowBindings(), columnsOf(schemaOf, "IRP5IncDed"), i);
    fillRecords(p.CompanyCars, 1, 2, store::CompanyCarRowBindings(), columnsOf(schemaOf, "CMVDetails"), i);
    p.Surname = QStringLiteral("Round trip");
    return p;
}

template <class R>
void compareRecords(const std::vector<R>& back, const std::vector<R>& saved, size_t first,
                    std::span<const store::RecBinding<R>> bindings, const char* table, int& compared) {
    ASSERT_EQ(back.size(), saved.size()) << table;
    for (size_t k = first; k < saved.size(); ++k)
        for (const auto& b : bindings) {
            EXPECT_EQ(b.get(back[k]), b.get(saved[k])) << table << "." << b.column << " of record " << k;
            ++compared;
        }
}

// The results of the assessment that the open and the recovery run once the person is
// read: stored for the reports and the next year, and worked out again from the inputs
// (with the medical tax credits, MedCalc's).
bool workedOutOnOpen(const char* column) {
    static const QStringList medical{"AID", "TotEmployeeContributions", "DedScreMedAidTaxFreeAllow",
                                     "TaxFreeAllowance"};
    const QString c(column);
    return c.startsWith("AT2026") || c == "TaxFreeXemptAfter" || c == "ExcessRAPremsNextYear" || c == "MCode3699" ||
           medical.contains(c);
}

enum class Door { Open, Read, SaveAs };

// Every binding read back holds the value saved. Through the open (and the recovery) the
// assessment's results are worked out again; read straight from the file they are as
// written. A Save As writes the columns only a new record receives too.
void expectSame(const data::Person& back, const data::Person& saved, Door door, const char* name) {
    SCOPED_TRACE(name);
    const bool newRecord = door == Door::SaveAs;
    int compared = 0;
    auto same = [&](std::span<const store::Binding> bindings, const char* table) {
        for (const auto& b : bindings) {
            if (!b.set || formedOnRead(b.column)) continue;
            if (door == Door::Open && workedOutOnOpen(b.column)) continue;
            if (b.writes == store::Writes::NewRecord && !newRecord) continue;
            EXPECT_EQ(b.get(back), b.get(saved)) << table << "." << b.column;
            ++compared;
        }
    };
    for (const auto& t : store::OneRowTables()) same(t.fields, t.table);
    same(store::StatementPersonBindings(), "PropRentDetails");
    same(store::CertificatePersonBindings(), "IRP5IncDed");
    same(store::CompanyCarPersonBindings(), "CMVDetails");
    compareRecords(back.Vehicles, saved.Vehicles, 0, store::VehicleRowBindings(), "CARALL", compared);
    compareRecords(back.LBT, saved.LBT, 1, store::StatementRowBindings(), "PropRentDetails", compared);
    compareRecords(back.CGTAssets, saved.CGTAssets, 1, store::CGTAssetRowBindings(), "CGTDetails", compared);
    EXPECT_EQ(back.CGTMaxNum, saved.CGTMaxNum);
    compareRecords(back.Certificates, saved.Certificates, 0, store::CertificateRowBindings(), "IRP5IncDed", compared);
    compareRecords(back.CompanyCars, saved.CompanyCars, 1, store::CompanyCarRowBindings(), "CMVDetails", compared);
    EXPECT_GT(compared, 1000);
}

class PersonRoundTrip : public PersonStoreTest {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        AddClients(3);
        LogOnAsInRegister("Anna", "tok-a");
        data::CD().app.MasterBusyTimeoutMs = 60000;
        data::CD().app.PersonTempSave = false;
        auto w = db::Database::Open(work);
        saved = everyBinding(*w);
        w->Close();
    }
    // Opens file `key` of the master as the file list does.
    void Open(double key) {
        const store::OpenResult r = store::OpenPerson(key);
        ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    }
    // The person of the open file `key` saved with every binding's value.
    void SaveOverFile(double key) {
        Open(key);
        data::Person p = saved;
        p.SelectedDclno = key;
        testing_support::NumberIs(data::Kind::Person, key);
        testing_support::StoredIs(data::Kind::Person, true);
        data::CD().person = p;
        const store::SaveOutcome r = store::EDITSAVE();
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        written = data::CD().person;
    }
    static QVariant Value(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        const QVariant v = d->Scalar(sql, params);
        d->Close();
        return v;
    }
    static void Exec(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        d->Execute(sql, params);
        d->Close();
    }
    // A person of the open file `key`, as the screens hold him before a save.
    static data::Person OfFile(double key, const char* surname) {
        data::Person p;
        p.Surname = QString::fromLatin1(surname);
        p.SelectedDclno = key;
        testing_support::NumberIs(data::Kind::Person, key);
        testing_support::StoredIs(data::Kind::Person, true);
        return p;
    }
    // The person `key` as the walk over the whole master reads him.
    data::Person Walked(double key) const {
        auto m = db::Database::Open(masters.person);
        store::PersonWalk walk(*m, "main");
        data::Person found;
        bool walked = false;
        for (; !walk.AtEnd();) {
            const double at = walk.Key();
            store::ReadReport r;
            data::Person p = walk.Read(r);
            if (at != key) continue;
            walked = true;
            found = std::move(p);
        }
        m->Close();
        EXPECT_TRUE(walked) << "the walk met no file " << key;
        return found;
    }
    // `p` saved off-line over its open file, `between` run on the working file, and the
    // next start's recovery; returns the person as the off-line save left him.
    data::Person SavedOffLineAndRecovered(data::Person p, const std::function<void()>& between = {}) {
        Open(data::FileOf(data::Kind::Person).number);
        data::CD().person = p;
        const store::SaveOutcome s = store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine);
        EXPECT_TRUE(s.saved && s.offline) << s.failure.toStdString();
        const data::Person offline = data::CD().person;
        if (between) between();
        data::CD().person = data::Person{};
        data::CD().app.PersonTempSave = true;
        EXPECT_TRUE(store::RecoverOfflinePerson().loaded);
        return offline;
    }
    data::Person saved;   // every binding's own value, as typed
    data::Person written; // as the save wrote it: the assessment it runs sets its results
};

TEST_F(PersonRoundTrip, SavedOverItsFileAndOpenedAgain) {
    SaveOverFile(2);
    store::ReadReport report;
    auto m = db::Database::Open(masters.person);
    const data::Person stored = store::ReadPerson(*m, "main", 2, report);
    m->Close();
    ASSERT_TRUE(report.ok()) << report.failure().toStdString();
    EXPECT_TRUE(report.unreadable.isEmpty()) << report.unreadable.join(", ").toStdString();
    expectSame(stored, written, Door::Read, "read from the master");
    data::CD().person = data::Person{};
    Open(2);
    expectSame(data::CD().person, written, Door::Open, "open");
}

TEST_F(PersonRoundTrip, StoredByASaveAsUnderANewNumber) {
    SaveOverFile(2);
    // The columns that no binding writes, as an older program or the previous year left them.
    Exec(masters.person, "UPDATE Kelv2026 SET minc1rf = 11, LessExpGrat = 12, LEXP = 13, DED1 = 14, FBCC1 = 15, "
                         "inc11 = 16, Taxable3810User = 17, TaxFreeXemptBefore = 18, PhysDis = -1, "
                         "GrossIncome3699BF = 19 WHERE DCLNO = 2");
    Exec(masters.person, "UPDATE IRP5CodeChecker SET EmpersContri5 = 21, TotalContri12 = 22, \"12BAllFam1\" = 23, "
                         "\"12BDistFam7\" = 24 WHERE DCLNO = 2");
    Exec(masters.person, "UPDATE Kelv2026Cont SET FarmYesNo = 1 WHERE DCLNO = 2");
    data::CD().person = data::Person{};
    Open(2);
    const data::Person opened = data::CD().person; // what the Save As copies
    const store::SaveOutcome r = store::SaveAsNew(data::Kind::Person, store::SaveNewMode::SaveAs);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    const double key = r.number;
    ASSERT_NE(key, 2);
    store::ReadReport report;
    auto m = db::Database::Open(masters.person);
    const data::Person back = store::ReadPerson(*m, "main", key, report);
    m->Close();
    ASSERT_TRUE(report.ok()) << report.failure().toStdString();
    expectSame(back, opened, Door::SaveAs, "save as");
    const struct {
        const char* table;
        const char* column;
        double value;
    } carried[] = {
        {"Kelv2026", "minc1rf", 11},
        {"Kelv2026", "LessExpGrat", 12},
        {"Kelv2026", "LEXP", 13},
        {"Kelv2026", "DED1", 14},
        {"Kelv2026", "FBCC1", 15},
        {"Kelv2026", "inc11", 16},
        {"Kelv2026", "Taxable3810User", 17},
        {"Kelv2026", "TaxFreeXemptBefore", 18},
        {"Kelv2026", "PhysDis", -1},
        {"Kelv2026", "GrossIncome3699BF", 19},
        {"IRP5CodeChecker", "EmpersContri5", 21},
        {"IRP5CodeChecker", "TotalContri12", 22},
        {"IRP5CodeChecker", "12BAllFam1", 23},
        {"IRP5CodeChecker", "12BDistFam7", 24},
        {"Kelv2026Cont", "FarmYesNo", 1},
    };
    for (const auto& c : carried)
        EXPECT_EQ(
            Value(masters.person, QString("SELECT %1 FROM %2 WHERE DCLNO = ?").arg(db::Quote(c.column), c.table), {key})
                .toDouble(),
            c.value)
            << c.table << "." << c.column;
    // The source file keeps its own row, and the new file is the open one.
    EXPECT_EQ(Value(masters.person, "SELECT count(*) FROM Kelv2026 WHERE DCLNO = 2").toInt(), 1);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, key);
}

TEST_F(PersonRoundTrip, LeftOffLineAndRecoveredAtTheNextStart) {
    Open(2);
    data::Person p = saved;
    p.SelectedDclno = 2;
    testing_support::NumberIs(data::Kind::Person, 2);
    testing_support::StoredIs(data::Kind::Person, true);
    data::CD().person = p;
    const store::SaveOutcome s = store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine);
    ASSERT_TRUE(s.saved && s.offline) << s.failure.toStdString();
    written = data::CD().person;
    // The next start: nothing of the person in memory.
    data::CD().person = data::Person{};
    data::CD().app.PersonTempSave = true;
    const store::RecoverResult r = store::RecoverOfflinePerson();
    ASSERT_TRUE(r.loaded) << r.failures.join("; ").toStdString();
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join("; ").toStdString();
    expectSame(data::CD().person, written, Door::Open, "off-line recovery");
}

TEST_F(PersonRoundTrip, ReadByTheWalkOverTheWholeMaster) {
    SaveOverFile(2);
    auto m = db::Database::Open(masters.person);
    store::PersonWalk walk(*m, "main");
    bool found = false;
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        store::ReadReport report;
        const data::Person p = walk.Read(report);
        if (key != 2) continue;
        found = true;
        expectSame(p, written, Door::Read, "walk");
    }
    m->Close();
    EXPECT_TRUE(found);
}

// The person row's AdditCapGain holds the known capital gains of the grid, local plus
// foreign, through every door that writes the row: the save over the file, the Save As,
// the off-line save and the save after its recovery. A row an older program left without
// it (Null) opens as before, and its next save writes the total.
TEST_F(PersonRoundTrip, TheKnownCapitalGainsTotalIsWrittenByEverySave) {
    const char* sql = "SELECT AdditCapGain FROM Kelv2026 WHERE DCLNO = ?";
    auto person = [](double key, double local, double foreign) {
        data::Person p;
        p.Surname = QStringLiteral("Gains");
        p.SelectedDclno = key;
        testing_support::NumberIs(data::Kind::Person, key);
        testing_support::StoredIs(data::Kind::Person, true);
        p.AdditCapGainLocal = local;
        p.AdditCapGainForeign = foreign;
        return p;
    };

    // Saved over file 2; read back, the grid's two totals give the same sum again.
    Open(2);
    data::CD().person = person(2, 30000, 12500.5);
    ASSERT_TRUE(store::EDITSAVE().saved);
    EXPECT_EQ(Value(masters.person, sql, {2}).toDouble(), 42500.5);
    data::CD().person = data::Person{};
    Open(2);
    EXPECT_EQ(data::CD().person.AdditCapGainLocal + data::CD().person.AdditCapGainForeign, 42500.5);

    // Stored under a new number by Save As, with a loss from abroad.
    data::CD().person.AdditCapGainForeign = -2500;
    const store::SaveOutcome n = store::SaveAsNew(data::Kind::Person, store::SaveNewMode::SaveAs);
    ASSERT_TRUE(n.saved) << n.failure.toStdString();
    EXPECT_EQ(Value(masters.person, sql, {n.number}).toDouble(), 27500.0);

    // Left off-line in the working file, recovered, and saved to the master again.
    Open(3);
    data::Person off = person(3, 1000, 250);
    data::CD().person = off;
    const store::SaveOutcome s = store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine);
    ASSERT_TRUE(s.saved && s.offline) << s.failure.toStdString();
    EXPECT_EQ(Value(work, sql, {3}).toDouble(), 1250.0);
    data::CD().person = data::Person{};
    data::CD().app.PersonTempSave = true;
    ASSERT_TRUE(store::RecoverOfflinePerson().loaded);
    data::CD().app.PersonTempSave = false;
    ASSERT_TRUE(store::EDITSAVE().saved);
    EXPECT_EQ(Value(masters.person, sql, {3}).toDouble(), 1250.0);

    // An older row without the total.
    Exec(masters.person, "UPDATE Kelv2026 SET AdditCapGain = NULL WHERE DCLNO = 1");
    data::CD().person = data::Person{};
    Open(1);
    data::CD().person.AdditCapGainLocal = 700;
    ASSERT_TRUE(store::EDITSAVE().saved);
    EXPECT_EQ(Value(masters.person, sql, {1}).toDouble(), 700.0);
}

// Every statement row of a person carries the count and the person's four statement
// totals, the same in each row; every road that reads the person takes them from the first.
TEST_F(PersonRoundTrip, EveryStatementRowCarriesTheCountAndTheFourTotals) {
    auto withStatements = [](double key) {
        data::Person p = OfFile(key, "Statements");
        p.LBT.assign(3, data::BusinessStatement{});
        p.LBT[1].Address = QStringLiteral("Shop in Paarl");
        p.LBT[2].Address = QStringLiteral("Flat in Stellenbosch");
        p.LBTCalcedTotal = 125.5;
        p.LBTCalcedTotal3697 = 84000.25;
        p.LBTCalcedTotal3698 = -12500.75;
        p.LBTCalcedTotalPenCon4049 = 6300;
        return p;
    };
    const char* columns[] = {"LBTCalcedTotal", "LBTCalcedTotal3697", "LBTCalcedTotal3698", "LBTCalcedTotalPenCon4049"};
    auto rowsOf = [&](const QString& path, double key) {
        auto d = db::Database::Open(path);
        const db::QueryResult r = d->Query(
            "SELECT MaxNum, LBTCalcedTotal, LBTCalcedTotal3697, LBTCalcedTotal3698, LBTCalcedTotalPenCon4049, Address "
            "FROM PropRentDetails WHERE DCLNO = ? ORDER BY rowid",
            {key});
        d->Close();
        return r.rows;
    };
    auto expectRows = [&](const QString& path, double key, const data::Person& p, const char* where) {
        SCOPED_TRACE(where);
        const auto rows = rowsOf(path, key);
        ASSERT_EQ(rows.size(), 2u);
        const double totals[] = {p.LBTCalcedTotal, p.LBTCalcedTotal3697, p.LBTCalcedTotal3698,
                                 p.LBTCalcedTotalPenCon4049};
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].at(0).toInt(), 2) << "row " << k;
            for (size_t c = 0; c < 4; ++c) {
                EXPECT_FALSE(rows[k].at(int(c) + 1).isNull()) << columns[c] << " of row " << k;
                EXPECT_EQ(rows[k].at(int(c) + 1).toDouble(), totals[c]) << columns[c] << " of row " << k;
            }
        }
        EXPECT_EQ(rows[0].at(5).toString(), "Shop in Paarl");
        EXPECT_EQ(rows[1].at(5).toString(), "Flat in Stellenbosch");
    };
    auto expectTotals = [](const data::Person& back, const data::Person& p, const char* road) {
        SCOPED_TRACE(road);
        EXPECT_EQ(back.LBTMaxNum(), 2);
        EXPECT_EQ(back.LBTCalcedTotal, p.LBTCalcedTotal);
        EXPECT_EQ(back.LBTCalcedTotal3697, p.LBTCalcedTotal3697);
        EXPECT_EQ(back.LBTCalcedTotal3698, p.LBTCalcedTotal3698);
        EXPECT_EQ(back.LBTCalcedTotalPenCon4049, p.LBTCalcedTotalPenCon4049);
    };

    // Saved over file 2: the working rows and the master's rows.
    Open(2);
    data::CD().person = withStatements(2);
    ASSERT_TRUE(store::EDITSAVE().saved);
    const data::Person saved = data::CD().person;
    expectRows(work, 2, saved, "working file");
    expectRows(masters.person, 2, saved, "master");

    // Read from the master, by the walk over it, and opened again.
    store::ReadReport report;
    auto m = db::Database::Open(masters.person);
    expectTotals(store::ReadPerson(*m, "main", 2, report), saved, "read from the master");
    m->Close();
    expectTotals(Walked(2), saved, "walk");
    data::CD().person = data::Person{};
    Open(2);
    expectTotals(data::CD().person, saved, "open");

    // Left off-line and recovered at the next start.
    const data::Person offline = SavedOffLineAndRecovered(withStatements(3));
    expectRows(work, 3, offline, "off-line working file");
    expectTotals(data::CD().person, offline, "off-line recovery");
}

// An asset row that holds no gain on disposal (ProfitDisp Null, as a master an older
// program wrote may hold) reads as 1 on every road that reads assets, not as 0; an asset
// whose gain is stored keeps it.
TEST_F(PersonRoundTrip, AnAssetWithoutItsGainOnDisposalReadsAsOneOnEveryRoad) {
    auto withAssets = [](double key) {
        data::Person p = OfFile(key, "Assets");
        p.CGTAssets.assign(3, data::CGTAssetRec{});
        p.CGTAssets[1].AssetDesc = QStringLiteral("Shares");
        p.CGTAssets[1].ProfitDisp = 500;
        p.CGTAssets[2].AssetDesc = QStringLiteral("Plot");
        p.CGTAssets[2].ProfitDisp = 700;
        p.CGTMaxNum = 2;
        return p;
    };
    auto expectGains = [](const data::Person& back, const char* road) {
        SCOPED_TRACE(road);
        ASSERT_EQ(back.CGTMaxNum, 2);
        ASSERT_GE(back.CGTAssets.size(), 3u);
        EXPECT_EQ(back.CGTAssets[1].AssetDesc, "Shares");
        EXPECT_EQ(back.CGTAssets[1].ProfitDisp, 1.0);
        EXPECT_EQ(back.CGTAssets[2].ProfitDisp, 700.0);
    };
    const char* clear = "UPDATE CGTDetails SET ProfitDisp = NULL WHERE DCLNO = ? AND CGTAssetNum = 1";

    Open(2);
    data::CD().person = withAssets(2);
    ASSERT_TRUE(store::EDITSAVE().saved);
    Exec(masters.person, clear, {2});

    store::ReadReport report;
    auto m = db::Database::Open(masters.person);
    expectGains(store::ReadPerson(*m, "main", 2, report), "read from the master");
    m->Close();
    expectGains(Walked(2), "walk");
    // The file list and the search by surname open through the one open.
    data::CD().person = data::Person{};
    Open(2);
    expectGains(data::CD().person, "open");

    SavedOffLineAndRecovered(withAssets(3), [&] { Exec(work, clear, {3}); });
    expectGains(data::CD().person, "off-line recovery");
}

} // namespace
