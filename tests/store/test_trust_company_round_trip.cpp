// Every kept member of a trust and of a company comes back through every door: saved over
// its record and opened again, stored by Save As under a new number, left off-line and
// recovered at the next start, and read by the walk over the whole master (the admin
// manager's search). Every binding read back gets a value of its own, every list two
// records with every field of their own, and every itemise table a line of its own; with
// the registry test (test_kept_members.cpp) this covers every member the stores keep.

#include "store/test_company_fixture.h"
#include "store/trust_store_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/company_bindings.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"
#include "store/records/trust_bindings.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"

#include "support/ClientFiles.h"
#include <gtest/gtest.h>

#include <map>

using namespace testing_support;

namespace {

using ColumnsOf = std::map<QString, db::ColumnDef>;

// Keys are lower-cased here and column() lower-cases the name it looks up, so a binding finds its
// column whatever the case either was written in.
ColumnsOf columnsOf(db::Database& d, const QString& table) {
    ColumnsOf m;
    for (const auto& c : d.Columns(table)) m[c.name.toLower()] = c;
    return m;
}

// Throws instead of skipping, so a binding that names a column its table lacks stops the test
// rather than going unchecked. The reference returned points into `cols`, which must outlive it.
const db::ColumnDef& column(const ColumnsOf& cols, const char* table, const char* name) {
    const auto c = cols.find(QString(name).toLower());
    if (c == cols.end()) throw std::logic_error(std::string(table) + "." + name + " is not in the file");
    return c->second;
}

// A value the column can hold that no other column gets; `text` when the member is text.
QVariant distinct(const db::ColumnDef& c, int i, bool text) {
    // Cut from the right because the digits at the end are what tells values apart: number 123 in
    // a two-character column gives "23", where the left end would give "v1" for many columns.
    if (text) {
        const QString t = QStringLiteral("v%1").arg(i);
        return c.size > 0 ? t.right(c.size) : t;
    }
    switch (c.type) {
    // A yes/no column has no room for a value of its own, so it gets the one that differs from an
    // unset column.
    case db::FieldType::Boolean: return -1;
    // Stays within 1 to 200, which a byte holds, and is not 0, so a lost value can't pass as an
    // empty one. Number 200 gives 1 again.
    case db::FieldType::Byte: return i % 200 + 1;
    case db::FieldType::Integer:
    // Runs from 2 to 301, clear of 0 and 1, and repeats after 300 numbers: 5000 gives 5000 % 300 +
    // 2 = 202.
    case db::FieldType::Long: return i % 300 + 2;
    // A quarter is exact in binary, so the value can be compared for equality, while a store that
    // cut the fraction would be noticed.
    default: return i + 0.25;
    }
}

// Every column of every twin of `cat` but the key and "In Use" given a value of its own, in
// one line under `key` in the working copy.
void typeItemisedLines(const QString& work, const worktables::Catalogue& cat, double key, int& i) {
    // The counter is the caller's and runs on from table to table, so text and fractions in one
    // twin differ from those in the next.
    auto d = db::Database::Open(work);
    for (const auto& t : cat.tables) {
        QStringList names, marks;
        // Names, marks and values must grow in step; the key comes first in all three.
        QVariantList values{key};
        names << db::Quote(cat.keyColumn);
        marks << "?";
        for (const auto& c : d->Columns(t.twin)) {
            // Left out of the INSERT, so the column keeps whatever the table gives it; linesOf
            // leaves it out of the comparison as well.
            if (c.name.compare(cat.keyColumn, Qt::CaseInsensitive) == 0 || c.name == "In Use") continue;
            names << db::Quote(c.name);
            marks << "?";
            values << distinct(c, i++, c.type == db::FieldType::Text || c.type == db::FieldType::Memo);
        }
        // Clears the lines of every key, not just this one, so the twin ends up with exactly one
        // line.
        d->Execute(QString("DELETE FROM %1").arg(db::Quote(t.twin)));
        // The three parts go in through a single arg() call, so a percent sign inside a column
        // name isn't taken for a later placeholder.
        d->Execute(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(db::Quote(t.twin), names.join(','), marks.join(',')),
                   values);
    }
    d->Close();
}

// The lines of `key` in each table (twins or list tables) of the file at `path`, every
// column but the key and "In Use" as text.
std::map<QString, QStringList> linesOf(const QString& path, const worktables::Catalogue& cat, double key, bool twins) {
    // The key column is dropped from the text so that lines stored under a new number still
    // compare equal to those typed under the old one.
    std::map<QString, QStringList> out;
    auto d = db::Database::Open(path);
    for (const auto& t : cat.tables) {
        const QString table = twins ? t.twin : t.table;
        const db::QueryResult r =
            d->Query(QString("SELECT * FROM %1 WHERE %2 = ?").arg(db::Quote(table), db::Quote(cat.keyColumn)), {key});
        QStringList lines;
        for (const auto& row : r.rows) {
            QStringList cells;
            for (qsizetype c = 0; c < qsizetype(r.columns.size()); ++c) {
                const QString name = r.columns[c];
                if (name.compare(cat.keyColumn, Qt::CaseInsensitive) == 0 || name == "In Use") continue;
                // Cells follow the table's own column order, so a twin and its list table compare
                // equal only if their columns have the same names in the same order.
                cells << name + "=" + row[c].toString();
            }
            lines << cells.join(' ');
        }
        // The query asks for no order, so the lines are sorted before they are compared.
        lines.sort();
        // Filed under the list table's name even when the twin was read, so a map from the working
        // copy can be held against one from the master.
        out[t.table] = lines;
    }
    d->Close();
    return out;
}

// The check for one line matters as much as the equality: two empty lists would be equal, and a
// table that nothing was typed into would pass unseen.
void expectLines(const std::map<QString, QStringList>& back, const std::map<QString, QStringList>& typed) {
    ASSERT_EQ(back.size(), typed.size());
    for (const auto& [table, lines] : typed) {
        EXPECT_EQ(lines.size(), 1) << table.toStdString();
        EXPECT_EQ(back.at(table), lines) << table.toStdString();
    }
}

// Opens and closes its own connection, so none stays behind on a file the store opens next.
void run(const QString& path, const QString& sql, const QVariantList& params = {}) {
    auto d = db::Database::Open(path);
    d->Execute(sql, params);
    d->Close();
}

// ---------------------------------------------------------------- the trust

data::Trust everyTrustField(const QString& work) {
    auto d = db::Database::Open(work);
    data::Trust t;
    // One counter serves both binding tables and the lists, so a value that lands in another
    // member's column shows up as a mismatch.
    int i = 1;
    auto fill = [&](std::span<const store::TrustBinding> bindings, const char* table) {
        const ColumnsOf cols = columnsOf(*d, table);
        // Whether a member is text is asked of the member itself, through the type its getter
        // gives on the new trust, not of the column. Bindings without a setter are written but
        // can't be read back, so they get no value.
        for (const auto& b : bindings)
            if (b.set) b.set(t, distinct(column(cols, table, b.column), i++, b.get(t).typeId() == QMetaType::QString));
    };
    fill(store::TrustDetailsBindings(), "TRUSTDetails");
    fill(store::TrustIncExpendBindings(), "TRUSTIncExpend");
    for (const auto& list : store::TrustLists()) {
        const ColumnsOf cols = columnsOf(*d, list.table);
        // The records must exist before the setters below write into record k.
        list.resize(t, 2);
        for (size_t k = 0; k < 2; ++k)
            for (const auto& f : list.fields)
                if (f.set) {
                    // Looked up for the itemise flags too, so a flag whose column is missing also
                    // throws.
                    const db::ColumnDef& c = column(cols, list.table, f.column);
                    // An itemise flag is a tick: set or not, the second record's set.
                    const QVariant v =
                        f.ofTrust ? QVariant(k == 1 ? 1 : 0) : distinct(c, i++, f.type == QMetaType::QString);
                    f.set(t, k, v);
                }
    }
    d->Close();
    // Comes after the fills, which could otherwise put a numbered text over the name.
    t.TrustName = "Every field Trust";
    return t;
}

// Details and income members are compared in the form the store would write, so two values that
// are stored alike count as equal. List fields are compared as held.
void expectSameTrust(const data::Trust& back, const data::Trust& saved) {
    int compared = 0;
    for (auto bindings : {store::TrustDetailsBindings(), store::TrustIncExpendBindings()})
        for (const auto& b : bindings) {
            if (!b.set) continue;
            EXPECT_EQ(store::StoredValue(b, back), store::StoredValue(b, saved)) << b.column;
            ++compared;
        }
    for (const auto& list : store::TrustLists()) {
        // Must stop here on a difference, since the getters below index record k in both trusts.
        ASSERT_EQ(list.count(back), list.count(saved)) << list.table;
        for (size_t k = 0; k < list.count(saved); ++k)
            for (const auto& f : list.fields) {
                EXPECT_EQ(f.get(back, k), f.get(saved, k)) << list.table << "." << f.column << " of record " << k;
                ++compared;
            }
    }
    // Guards against loops that ran over nothing. The two binding tables hold 96 + 29 = 125
    // entries, so passing 200 takes more than 75 comparisons from the lists.
    EXPECT_GT(compared, 200);
}

// Each test types and saves trust 7, brings it back through one door and compares the result with
// `written` and `lines`. Tests that read into the open trust call Forget in between, so that what
// was typed can't stand in for what was read.
class TrustRoundTrip : public TrustStoreTest {
  protected:
    void SetUp() override {
        TrustStoreTest::SetUp();
        LogOnAsInRegister("Anna", "tok-a");
        data::CD().app.MasterBusyTimeoutMs = 60000;
        typed = everyTrustField(work);
        // The row carries the name and token of the log-on above; held by anyone else, the save
        // over it would be refused as locked.
        run(masters.trust, "INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName, LockToken) VALUES (7, 'Stored', "
                           "'Anna', 'tok-a')");
    }
    // The open trust 7 given every field and its itemised lines, then saved by `save`.
    void TypeAndSave(bool offline) {
        auto& t = data::CD().trust;
        t = typed;
        t.TrustSelKey = 7;
        // Number and stored state together make the open trust the file of record 7, which a save
        // over the record needs.
        testing_support::NumberIs(data::Kind::Trust, 7);
        testing_support::StoredIs(data::Kind::Trust, true);
        // Starts far above the trust's own counter, which began at 1, so text and fractions of a
        // line can't be mistaken for those of a field.
        int i = 5000;
        typeItemisedLines(work, worktables::TrustCatalogue(), 7, i);
        // Read back from the twins rather than kept from the values typed, so both sides of the
        // later comparison are text made from what a database returned.
        lines = linesOf(work, worktables::TrustCatalogue(), 7, true);
        const store::SaveOutcome r =
            store::SaveOverFile(data::Kind::Trust, offline ? store::SaveOverMode::OffLine : store::SaveOverMode::Master);
        // A failed ASSERT leaves only this helper; the test body goes on, with `written` still a
        // new trust.
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        ASSERT_EQ(r.offline, offline);
        // Copied after the save, so a change the save makes to the open trust is part of what is
        // expected.
        written = t;
    }
    // The next start or the next open: nothing of the trust in memory or in the twins.
    void Forget() {
        // With the twins emptied as well, lines found there later must have been put back by the
        // open or the recovery.
        data::CD().trust = data::Trust{};
        auto d = db::Database::Open(work);
        worktables::Clear(*d, worktables::TrustCatalogue());
        d->Close();
    }
    data::Trust typed, written;
    std::map<QString, QStringList> lines;
};

TEST_F(TrustRoundTrip, SavedOverItsRecordAndOpenedAgain) {
    TypeAndSave(false);
    Forget();
    run(masters.trust, "UPDATE TRUSTDetails SET UserName = '', LockToken = NULL"); // given back at the unload
    const store::OpenResult r = store::OpenTrust(7);
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    expectSameTrust(data::CD().trust, written);
    expectLines(linesOf(work, worktables::TrustCatalogue(), 7, true), lines);
}

TEST_F(TrustRoundTrip, StoredByASaveAsUnderANewNumber) {
    TypeAndSave(false);
    const store::SaveOutcome r = store::SaveAsNew(data::Kind::Trust, store::SaveNewMode::SaveAs);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    // Without a new number the checks below would read the source record and pass on it.
    ASSERT_NE(r.number, 7);
    auto m = db::Database::Open(masters.trust);
    store::ReadReport report;
    const data::Trust back = store::ReadTrust(*m, "main", r.number, report);
    m->Close();
    ASSERT_TRUE(report.ok()) << report.failure().toStdString();
    EXPECT_TRUE(report.unreadable.isEmpty()) << report.unreadable.join(", ").toStdString();
    EXPECT_TRUE(report.missingColumns.isEmpty()) << report.missingColumns.join(", ").toStdString();
    expectSameTrust(back, written);
    // The list tables of the master are read here, not the twins; the lines match despite the new
    // number because they leave out the key.
    expectLines(linesOf(masters.trust, worktables::TrustCatalogue(), r.number, false), lines);
    expectLines(linesOf(masters.trust, worktables::TrustCatalogue(), 7, false), lines); // the source keeps its own
}

TEST_F(TrustRoundTrip, LeftOffLineAndRecoveredAtTheNextStart) {
    TypeAndSave(true);
    Forget();
    // Forget clears the trust but not the application's state, so the flag for an off-line save is
    // set here as the next start would have it.
    data::CD().app.TrustTempSave = true;
    const store::RecoverResult r = store::RecoverOfflineTrust();
    ASSERT_TRUE(r.loaded) << r.failures.join("; ").toStdString();
    // Checked apart from `loaded`, so a recovery that loads the trust but reports a failure on the
    // way doesn't pass.
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join("; ").toStdString();
    expectSameTrust(data::CD().trust, written);
    expectLines(linesOf(work, worktables::TrustCatalogue(), 7, true), lines);
}

TEST_F(TrustRoundTrip, ReadByTheWalkOverTheWholeMaster) {
    TypeAndSave(false);
    auto m = db::Database::Open(masters.trust);
    store::TrustWalk walk(*m, "main");
    int found = 0;
    while (!walk.AtEnd()) {
        // Taken before Read, which moves the walk on. Every trust has to be read, even one that is
        // then skipped, or the loop would not advance.
        const double key = walk.Key();
        store::ReadReport report;
        const data::Trust t = walk.Read(report);
        if (key != 7) continue;
        ++found;
        expectSameTrust(t, written);
    }
    m->Close();
    // Catches a walk that misses the trust, where no comparison would have run, and one that gives
    // it twice.
    EXPECT_EQ(found, 1);
}

// ---------------------------------------------------------------- the company

data::Company everyCompanyField(const QString& work) {
    auto d = db::Database::Open(work);
    // The definitions are copied into the map, so the file can be closed before they are used.
    const ColumnsOf cols = columnsOf(*d, "CompanyDetails");
    d->Close();
    data::Company c;
    int i = 1;
    for (const auto& b : store::CompanyRowBindings()) {
        const db::ColumnDef& col = column(cols, "CompanyDetails", b.column);
        // The member's kind overrules the column's type in the two lines that follow, but the
        // counter advances either way.
        QVariant v = distinct(col, i++, b.kind == store::CompanyKind::Text);
        if (b.kind == store::CompanyKind::Boolean) v = -1;
        // The counter has already moved on: for the first binding it is 2, giving 2 % 7 + 1 = 3.
        // The range is 1 to 7, so whole-number members can share a value, though none is 0.
        if (b.kind == store::CompanyKind::Integer) v = i % 7 + 1;
        b.set(c, v);
    }
    c.CompanyRegName = "Every Field (Pty) Ltd";
    return c;
}

// Compares the members as held, without the stored form the trust uses, and calls each getter
// unconditionally.
void expectSameCompany(const data::Company& back, const data::Company& saved) {
    for (const auto& b : store::CompanyRowBindings()) EXPECT_EQ(b.get(back), b.get(saved)) << b.column;
}

// Follows the same course as the trust's fixture with company 5; a company has row bindings and
// itemised lines but no record lists to compare here.
class CompanyRoundTrip : public CompanyStoreTest {
  protected:
    void SetUp() override {
        CompanyStoreTest::SetUp();
        LogOnAsInRegister("Anna", "tok-a");
        data::CD().app.MasterBusyTimeoutMs = 60000;
        typed = everyCompanyField(work);
        // Held by the same name and token as the log-on, so that the save over record 5 finds its
        // own lock.
        AddCompany(5, "Stored", 0, "Anna", "tok-a");
    }
    void TypeAndSave(bool offline) {
        auto& c = data::CD().company;
        c = typed;
        c.CompanySelKey = 5;
        testing_support::NumberIs(data::Kind::Company, 5);
        testing_support::StoredIs(data::Kind::Company, true);
        int i = 5000;
        typeItemisedLines(work, worktables::CompanyCatalogue(), 5, i);
        lines = linesOf(work, worktables::CompanyCatalogue(), 5, true);
        const store::SaveOutcome r =
            store::SaveOverFile(data::Kind::Company, offline ? store::SaveOverMode::OffLine : store::SaveOverMode::Master);
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        ASSERT_EQ(r.offline, offline);
        // The tests compare against this copy, not `typed`, for the same reason as with the trust.
        written = c;
    }
    void Forget() {
        data::CD().company = data::Company{};
        auto d = db::Database::Open(work);
        worktables::Clear(*d, worktables::CompanyCatalogue());
        d->Close();
    }
    data::Company typed, written;
    std::map<QString, QStringList> lines;
};

TEST_F(CompanyRoundTrip, SavedOverItsRecordAndOpenedAgain) {
    TypeAndSave(false);
    Forget();
    // The lock is given back so that the open starts from a free record and has to take it itself.
    run(masters.company, "UPDATE CompanyDetails SET UserName = '', LockToken = NULL");
    const store::OpenResult r = store::OpenCompany(5);
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(", ").toStdString();
    expectSameCompany(data::CD().company, written);
    expectLines(linesOf(work, worktables::CompanyCatalogue(), 5, true), lines);
}

TEST_F(CompanyRoundTrip, StoredByASaveAsUnderANewNumber) {
    TypeAndSave(false);
    const store::SaveOutcome r = store::SaveAsNew(data::Kind::Company, store::SaveNewMode::SaveAs);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    ASSERT_NE(r.number, 5);
    auto m = db::Database::Open(masters.company);
    store::ReadReport report;
    const data::Company back = store::ReadCompany(*m, "main", r.number, report);
    m->Close();
    ASSERT_TRUE(report.ok()) << report.failure().toStdString();
    EXPECT_TRUE(report.unreadable.isEmpty()) << report.unreadable.join(", ").toStdString();
    expectSameCompany(back, written);
    expectLines(linesOf(masters.company, worktables::CompanyCatalogue(), r.number, false), lines);
    // The source's lines must still be there: a Save As copies them to the new number and doesn't
    // move them.
    expectLines(linesOf(masters.company, worktables::CompanyCatalogue(), 5, false), lines);
}

TEST_F(CompanyRoundTrip, LeftOffLineAndRecoveredAtTheNextStart) {
    TypeAndSave(true);
    Forget();
    data::CD().app.CompanyTempSave = true;
    // Works from what the off-line save left, since Forget has emptied both the company in memory
    // and its twins.
    const store::CompanyRecoverResult r = store::RecoverOfflineCompany();
    ASSERT_TRUE(r.loaded) << r.failures.join("; ").toStdString();
    EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(", ").toStdString();
    expectSameCompany(data::CD().company, written);
    expectLines(linesOf(work, worktables::CompanyCatalogue(), 5, true), lines);
}

TEST_F(CompanyRoundTrip, ReadByTheWalkOverTheWholeMaster) {
    TypeAndSave(false);
    auto m = db::Database::Open(masters.company);
    store::CompanyWalk walk(*m, "main");
    int found = 0;
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        store::ReadReport report;
        const data::Company c = walk.Read(report);
        if (key != 5) continue;
        ++found;
        // Sits after the key test, so only company 5 is held to having no unreadable columns.
        EXPECT_TRUE(report.unreadable.isEmpty()) << report.unreadable.join(", ").toStdString();
        expectSameCompany(c, written);
    }
    m->Close();
    EXPECT_EQ(found, 1);
}

} // namespace
