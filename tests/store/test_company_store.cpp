// The company store: the record's round trip through both saves and the open, the
// company numbers, the off-line save and its recovery, the lock rules and the network
// failures of each command.

#include "store/test_company_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/company_bindings.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"
#include "store/network_session.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QDate>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class CompanyStore : public CompanyStoreTest {
  protected:
    void SetUp() override {
        CompanyStoreTest::SetUp();
        // Every test starts logged on with this name and token, so a master row locked by "Anna"
        // and "tok-a" is held by the test itself, and any other pair is a foreign lock.
        LogOnAsInRegister("Anna", "tok-a");
    }
    int count(const QString& path, const QString& sql, const QVariantList& params = {}) {
        // A connection of its own for each count reads what the file holds after the store has
        // finished, not what an earlier connection still had in hand.
        auto d = db::Database::Open(path);
        const int n = d->Scalar(sql, params).toInt();
        d->Close();
        return n;
    }
    // A company opened from the master, as the company list opens it.
    void open(double key) {
        const store::OpenResult r = store::OpenCompany(key);
        // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    }
};

// A value of its kind for binding i, different for every column.
QVariant sample(const store::CompanyBinding& b, int i) {
    switch (b.kind) {
    case store::CompanyKind::Text: return QString("T%1").arg(i); // fits the narrowest column (SARS office, 5)
    // A quarter is exact in binary, so the value can be compared as text after the round trip
    // without a rounding difference.
    case store::CompanyKind::Number: return 1000.25 + i;
    case store::CompanyKind::Date: return 46000.0 + i;
    // Integer columns alternate between 0 and 1, and Boolean ones between 0 and -1, so i = 3 gives
    // 1 or -1 and i = 4 gives 0 for both.
    case store::CompanyKind::Integer: return i % 2;
    case store::CompanyKind::Boolean: return i % 2 ? -1 : 0;
    }
    return {};
}

TEST_F(CompanyStore, EveryBoundColumnComesBackThroughTheSaveAndTheOpen) {
    const auto bindings = store::CompanyRowBindings();
    // The count and the two end columns pin the list down: a column added to or removed from the
    // bindings has to be reflected here before the round trip is tried.
    ASSERT_EQ(bindings.size(), 123u);
    EXPECT_STREQ(bindings.front().column, "CompanyRegName");
    EXPECT_STREQ(bindings.back().column, "CompCapitalReceipts");
    // The company is put in place by hand instead of being opened, so its master row must already
    // be held by this log-on, or the save over it would be refused.
    AddCompany(3, "Old name", 0, "Anna", "tok-a");
    auto& c = data::CD().company;
    testing_support::NumberIs(data::Kind::Company, 3);
    testing_support::StoredIs(data::Kind::Company, true);
    int i = 0;
    for (const auto& b : bindings) b.set(c, sample(b, ++i));
    // These special values come after the loop because it sets every bound column and would
    // overwrite them.
    c.CompanyRegName = QString(60, QChar('N')); // the full column width
    c.RefundCompanyPayRecDate = vb::NoDate;     // an admin date cleared on screen
    c.vdtCompFinYearEndDate = vb::NoDate;       // a cleared year end stays as it is
    c.POYN = 10;                                // no public officer
    c.IT14CompanyReceivedCHK1 = -1;
    const data::Company saved = c;
    const store::SaveOutcome r = store::EDITSAVECOMPANY();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();

    // The open company is emptied first, so each value compared below has to come from the file
    // and cannot be left over in memory.
    c = data::Company{};
    open(3);
    i = 0;
    for (const auto& b : bindings) {
        SCOPED_TRACE(b.column);
        QVariant expected = b.get(saved);
        // A cleared date in a column of kind Date comes back as EmptyDate, so the expectation is
        // changed to match. The year end is checked on its own below, because it keeps NoDate.
        if (b.kind == store::CompanyKind::Date && expected.toDouble() == vb::NoDate) expected = vb::EmptyDate;
        EXPECT_EQ(b.get(c).toString(), expected.toString());
    }
    EXPECT_EQ(c.RefundCompanyPayRecDate, vb::EmptyDate);
    EXPECT_EQ(c.vdtCompFinYearEndDate, vb::NoDate);
    EXPECT_EQ(c.CompanyRegName.size(), 60);
    EXPECT_EQ(c.POYN, 10);
    EXPECT_EQ(c.IT14CompanyReceivedCHK1, -1);
    EXPECT_EQ(c.CompanyLastUserName, "Anna");
    // The master row keeps TempSave False; the working row of an open has no holder.
    EXPECT_EQ(
        count(masters.company, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 3 AND COALESCE(TempSave, 0) = 0"),
        1);
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 3 AND UserName IS NULL"), 1);
}

TEST_F(CompanyStore, ANullColumnReadsAsTheNewCompanysValue) {
    // AddCompany gives values to only four columns, two of them for the lock, so the type, the
    // public officer and the date checked below have nothing stored to come from.
    AddCompany(4, "Bare (Pty) Ltd");
    open(4);
    const auto& c = data::CD().company;
    EXPECT_EQ(c.CompanyRegName, "Bare (Pty) Ltd");
    EXPECT_EQ(c.POYN, 10);
    EXPECT_EQ(c.TypeOfCompany, "Basic type of company");
    EXPECT_EQ(c.ObjectCompanyLodgedDate, vb::EmptyDate);
    EXPECT_FALSE(store::CompanyFile().changed());  // opened or brought back: what its file holds
    EXPECT_EQ(data::FileOf(data::Kind::Company).listsKey(), 4);
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 4);
}

// A stored value its member cannot hold (text in a number column of a file written by
// another program) is named by every reader of the company (the open, the off-line
// recovery and the admin manager's walk); that member keeps the new company's value and
// every other column is read.
TEST_F(CompanyStore, AStoredValueTheMemberCannotHoldIsNamed) {
    struct Unreadable {
        const char* column;
        const char* stored;
    };
    // One case for each conversion that can fail, since a number, a date and a yes/no are read
    // differently.
    const Unreadable cases[] = {
        {"CompNetIncome", "twelve rand"},          // a number
        {"IRP6CompanySubmitted1Date", "tomorrow"}, // a date
        {"IRP6CompanySubmittedCHK1", "yes"},       // a yes/no
    };
    // A column name cannot be a bound parameter, so it is put into the statement as text, while
    // the unfitting value itself is bound.
    auto put = [&](const QString& path, double key) {
        auto d = db::Database::Open(path);
        for (const auto& u : cases)
            d->Execute(QString("UPDATE CompanyDetails SET %1 = ? WHERE CDCLNO = ?").arg(u.column), {u.stored, key});
        // A readable number in the same row shows that reading goes on after a column that failed.
        d->Execute("UPDATE CompanyDetails SET CompAdjustments = 12.5 WHERE CDCLNO = ?", {key});
        d->Close();
    };
    // The lists are compared in order, so the cases above must stand in the order in which a
    // reader meets the columns.
    QStringList expected;
    for (const auto& u : cases) expected << QString("CompanyDetails.%1").arg(u.column);
    const data::Company fresh;
    auto keptNewValues = [&](const data::Company& c) {
        EXPECT_EQ(c.CompNetIncome, fresh.CompNetIncome);
        EXPECT_EQ(c.IRP6CompanySubmitted1Date, fresh.IRP6CompanySubmitted1Date);
        EXPECT_EQ(c.IRP6CompanySubmittedCHK1, fresh.IRP6CompanySubmittedCHK1);
        EXPECT_EQ(c.CompAdjustments, 12.5);
    };

    AddCompany(5, "Odd Values (Pty) Ltd");
    put(masters.company, 5);
    const store::OpenResult opened = store::OpenCompany(5);
    ASSERT_TRUE(opened.ok()) << opened.failure.toStdString();
    EXPECT_EQ(opened.unreadable, expected);
    keptNewValues(data::CD().company);
    EXPECT_EQ(data::CD().company.CompanyRegName, "Odd Values (Pty) Ltd");

    {
        auto master = db::Database::Open(masters.company);
        // The walk is read once, without looking for a key, so company 5 has to be the first one
        // it meets in the master.
        store::CompanyWalk walk(*master, "main");
        ASSERT_FALSE(walk.AtEnd());
        store::ReadReport report;
        keptNewValues(walk.Read(report));
        EXPECT_EQ(report.unreadable, expected);
        // An unreadable value is reported by name but does not make the read a failure, so a
        // caller has to look at the list as well as at ok().
        EXPECT_TRUE(report.ok());
        master->Close();
    }

    ASSERT_TRUE(store::SaveOverFile(data::Kind::Company, store::SaveOverMode::OffLine).saved);
    // The unfitting values are written after the off-line save, because the save writes the
    // members' own values and would replace them.
    put(work, 5);
    data::CD().company = data::Company{};
    const store::CompanyRecoverResult back = store::RecoverOfflineCompany();
    ASSERT_TRUE(back.loaded);
    EXPECT_EQ(back.unreadable, expected);
    keptNewValues(data::CD().company);
}

// ---------------------------------------------------------------- numbers

struct NumberCase {
    const char* name;
    std::vector<double> stored;  // master rows before
    std::vector<double> deleted; // then deleted through the store
    bool counted;                // the counter had already given the highest stored number
    double expected;             // the number given; 0: refused
};

TEST_F(CompanyStore, NewCompaniesAreNumberedOneAboveEveryNumberEverGiven) {
    const NumberCase cases[] = {
        {"empty master", {}, {}, false, 1},
        {"1, 2 and 7", {1, 2, 7}, {}, false, 8},
        {"the highest deleted", {1, 2, 7}, {7}, true, 8},
        {"the highest deleted before any number was counted", {1, 2, 7}, {7}, false, 8},
        {"32767 stored", {32767}, {}, false, 0},
    };
    for (const NumberCase& t : cases) {
        SCOPED_TRACE(t.name);
        // Both files are emptied for each case, the counter included: a number counted in one case
        // would raise the number expected in the next.
        for (const QString& path : {masters.company, work}) {
            auto d = db::Database::Open(path);
            d->Execute("DELETE FROM CompanyDetails; DELETE FROM Adjustments; DELETE FROM TempAdjustments; "
                       "DELETE FROM CompanyCapGains; DELETE FROM TempCompanyCapGains; DELETE FROM FileNumberCounter");
            d->Close();
        }
        data::CD().company = data::Company{};
        for (double k : t.stored) AddCompany(k, QString("Stored %1").arg(k));
        // A number given once is counted even when its company is deleted later.
        if (t.counted) {
            auto m = db::Database::Open(masters.company);
            m->Execute("INSERT INTO FileNumberCounter (HighestDclno) VALUES (7)");
            m->Close();
        }
        // In the fourth case the counter is empty when 7 is deleted and only 1 and 2 remain, yet 8
        // is expected. The delete therefore has to record the highest number before the row is
        // gone.
        for (double k : t.deleted) store::DeleteCompanyFromMaster(masters.company, k, {"Anna", "tok-a"});
        // Generation 5 brings 5 % 4 = 1 adjustment line and 5 % 3 = 2 capital gains lines, all
        // under the placeholder until the save gives a number.
        FillCompanyGeneration(data::CD().company, 0, 5, work);
        const store::SaveOutcome r = store::SAVECOMPANYSUB();
        // The number after 32767 does not fit a signed 16-bit integer, so the save is refused with
        // Overflow. Neither file gains a row, and the company still counts as never stored, so it
        // can be saved as new later.
        if (t.expected == 0) {
            EXPECT_FALSE(r.saved);
            EXPECT_EQ(r.step.number, db::err::Overflow);
            EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails"), 0);
            EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyDetails"), 1);
            EXPECT_FALSE(data::FileOf(data::Kind::Company).stored);
            continue;
        }
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        EXPECT_EQ(r.number, t.expected);
        EXPECT_EQ(data::FileOf(data::Kind::Company).number, t.expected);
        EXPECT_EQ(StoredCompanyGeneration(masters.company, t.expected), 5);
        // A save as new also takes the lock: the company stays open after it, and the next save
        // over the file needs the row to be held.
        EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", t.expected), (QStringList{"Anna", "tok-a"}));
        // The placeholder lines went under the new number.
        EXPECT_EQ(count(work, "SELECT count(*) FROM TempAdjustments WHERE CDCLNO = ?", {t.expected}), 5 % 4);
        EXPECT_EQ(count(work, "SELECT count(*) FROM TempCompanyCapGains WHERE CDCLNO = ?", {t.expected}), 5 % 3);
        EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = ?", {t.expected}), 5 % 3);
    }
}

TEST_F(CompanyStore, SaveAsOfAStoredCompanyCopiesItUnderANewNumberAndLeavesItUntouched) {
    // Number 9 is the highest although company 5 is the one opened, so the copy must become 10,
    // not 6.
    for (double k : {1, 2, 9}) AddCompany(k, QString("Stored %1").arg(k));
    AddCompany(5, "Five", 3);
    open(5);
    auto& c = data::CD().company;
    c.CompanyRegName = "Five again";
    const store::SaveOutcome r = store::SaveAsNew(data::Kind::Company, store::SaveNewMode::SaveAs);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(r.number, 10);
    // Three lines under each number show that the lines were copied and not moved to the new one.
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM Adjustments WHERE CDCLNO = 10"), 3);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM Adjustments WHERE CDCLNO = 5"), 3);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = 10"), 3);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = 5"), 3);
    EXPECT_EQ(
        count(masters.company, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 5 AND CompanyRegName = 'Five'"), 1);
    // The source is given back; the copy is held.
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 5), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 10), (QStringList{"Anna", "tok-a"}));
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 10);
    EXPECT_EQ(data::FileOf(data::Kind::Company).listsKey(), 10);
    EXPECT_TRUE(data::FileOf(data::Kind::Company).stored);
    // The next Save replaces the new record, not the source.
    c.CompNetIncome = 77;
    // This save succeeds only if the open company, its lock and its number all moved to 10; had
    // the number stayed at 5, the source would be overwritten.
    ASSERT_TRUE(store::EDITSAVECOMPANY().saved);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 10 AND CompNetIncome = 77"),
              1);
    // AddCompany stores no net income, so COALESCE lets an absent value count as the 0 of an
    // untouched row.
    EXPECT_EQ(count(masters.company,
                    "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 5 AND COALESCE(CompNetIncome, 0) = 0"),
              1);
}

TEST_F(CompanyStore, ABlankNameIsRefusedBeforeAnythingIsOpened) {
    AddCompany(1, "Acme", 0, "Anna", "tok-a");
    auto& c = data::CD().company;
    // All but the name is valid, so the refusal can only come from the name; the three spaces that
    // replace it count as blank.
    FillCompanyGeneration(c, 1, 6, work);
    c.CompanyRegName = "   ";
    data::CD().app.DbPathCompanyWork = workDir + "/not-there.mdb"; // nothing may be opened
    // Both saves have to check the name for themselves, since each can be called without the
    // other. With the path leading nowhere, a save that opened the working copy first would report
    // a different failure.
    for (auto save : {store::EDITSAVECOMPANY, store::SAVECOMPANYSUB}) {
        const store::SaveOutcome r = save();
        EXPECT_FALSE(r.saved);
        EXPECT_TRUE(r.noName);
        EXPECT_EQ(r.failure, "To save a file a Company Name is required !");
    }
}

// ---------------------------------------------------------------- the lock

TEST_F(CompanyStore, ASaveIsRefusedWhenTheMasterRowNoLongerHoldsThisLogOn) {
    AddCompany(2, "Two", 1, "Anna", "tok-a");
    open(2);
    auto& c = data::CD().company;
    c.CompNetIncome = 55;
    Lock(masters.company, "CompanyDetails", "CDCLNO", 2, "Ben", "tok-b"); // a forced take-over
    const store::SaveOutcome r = store::EDITSAVECOMPANY();
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.step.number, db::err::LockedByOther);
    // The refused save must leave the working copy as it was too: if 55 were kept there, the two
    // files would disagree about a company that was never saved.
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 2 AND COALESCE(CompNetIncome, 0) = 0"),
              1);
    EXPECT_EQ(count(masters.company,
                    "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 2 AND COALESCE(CompNetIncome, 0) = 0"),
              1);
    // The refusal leaves the edit marked as unsaved, so it is not lost unnoticed when the company
    // is closed.
    EXPECT_TRUE(store::CompanyFile().changed());
}

// The save over the file, shared with the trust's (store::SaveOverFile): a save that
// reaches the master or the working copy names its saver on the open company, as the save
// as new and the trust's and the person's saves do; a company with no number of the master
// is refused before anything is written (it is saved as a new company).
TEST_F(CompanyStore, TheSaveOverTheFileNamesItsSaverAndRefusesACompanyWithNoNumber) {
    const struct {
        const char* name;
        double number; // the company's file number
        bool offline;
        bool saved;
        const char* failure;
    } cases[] = {
        {"never stored", 0, false, false, "This company has no company number yet: it is saved as a new company."},
        {"to the master", 2, false, true, ""},
        {"off-line", 3, true, true, ""}, // last: its working copy is kept for it
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts from an unloaded company; otherwise the number and lock of the case
        // before would carry over, and "never stored" would have a number.
        store::NEWUNLOADCOMPANY();
        if (k.number != 0) {
            AddCompany(k.number, "Two", 1);
            open(k.number);
        } else {
            // A name is given so that the refusal comes from the missing number and not from the
            // blank name.
            data::CD().company.CompanyRegName = "New (Pty) Ltd";
        }
        auto& c = data::CD().company;
        // Saver and date are cleared after the open, so what is found below was put there by the
        // save and not read from the row.
        c.CompanyLastUserName.clear();
        c.CompanyDateLastSaved = vb::EmptyDate;
        // The day is taken before and after the save, so a run that passes midnight still finds
        // the saved date between the two.
        const double before = vb::FromQDate(QDate::currentDate());
        const store::SaveOutcome r = store::SaveOverFile(
            data::Kind::Company, k.offline ? store::SaveOverMode::OffLine : store::SaveOverMode::Master);
        const double after = vb::FromQDate(QDate::currentDate());
        EXPECT_EQ(r.saved, k.saved) << r.failure.toStdString();
        EXPECT_EQ(r.offline, k.saved && k.offline);
        EXPECT_EQ(r.failure, QString::fromLatin1(k.failure));
        EXPECT_FALSE(r.noName);
        EXPECT_EQ(c.CompanyLastUserName, k.saved ? "Anna" : "");
        if (k.saved) {
            EXPECT_GE(c.CompanyDateLastSaved, before);
            EXPECT_LE(c.CompanyDateLastSaved, after);
        } else {
            EXPECT_EQ(c.CompanyDateLastSaved, vb::EmptyDate);
        }
        // Only an off-line save raises this flag; a save to the master and a refused one both
        // leave it down.
        EXPECT_EQ(data::CD().app.CompanyTempSave, k.saved && k.offline);
        if (!k.saved) {
            EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails"), 0);
        }
    }
}

TEST_F(CompanyStore, AnOpenOfAHeldCompanyNamesTheHolderAndChangesNothing) {
    AddCompany(1, "Mine");
    open(1);
    // Company 2 is held by another name and token before the open is tried, so the attempt must
    // stop at the lock, with company 1 still open in memory and in the working copy.
    AddCompany(2, "His", 2, "Ben", "tok-b");
    const store::OpenResult r = store::OpenCompany(2);
    EXPECT_EQ(r.outcome, store::OpenOutcome::Locked);
    EXPECT_EQ(r.failure, "This Company Assessment has already been opened by: Ben");
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 1);
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 1"), 1);
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 2), (QStringList{"Ben", "tok-b"}));
}

TEST_F(CompanyStore, AnOpenThatFailsAfterTheLockFreesItAndOpensNothing) {
    AddCompany(1, "Mine");
    open(1);
    AddCompany(2, "Other", 2);
    auto w = db::Database::Open(work);
    // The table is dropped from the working copy only, so the master can still be read and locked
    // and the open breaks off later, while it copies the lines.
    w->Execute("DROP TABLE Adjustments"); // the copy of the lines fails
    w->Close();
    const store::OpenResult r = store::OpenCompany(2);
    EXPECT_EQ(r.outcome, store::OpenOutcome::Failed);
    // Without this release the master row would stay locked by a log-on that does not have the
    // company open, and others would be refused.
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 2), (QStringList{"", ""}));
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 1);
    EXPECT_EQ(data::CD().company.CompanyRegName, "Mine");
    // The row of company 1 is still in the working copy, so a failed open must not leave that copy
    // emptied for the company that was to come.
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 1"), 1);
}

TEST_F(CompanyStore, OpeningAnotherCompanyGivesTheFirstOneBack) {
    AddCompany(1, "First");
    AddCompany(2, "Second", 2);
    open(1);
    store::CompanyFile().settle();
    open(2);
    // The first lock has to be given back as the second is taken, since one log-on has one company
    // open at a time and nothing later would free the first.
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 1), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 2), (QStringList{"Anna", "tok-a"}));
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails"), 1);
    // The open fills the Temp tables as well, because the lines of the open company are edited
    // there. They go under its own number, and none of company 1 may remain.
    EXPECT_EQ(count(work, "SELECT count(*) FROM TempAdjustments WHERE CDCLNO = 2"), 2);
    EXPECT_EQ(count(work, "SELECT count(*) FROM TempCompanyCapGains WHERE CDCLNO = 2"), 2);
    EXPECT_EQ(count(work, "SELECT count(*) FROM TempCompanyCapGains WHERE CDCLNO = 1"), 0);
}

TEST_F(CompanyStore, TheUnloadFreesTheOpenCompanyByItsNumberAndToken) {
    AddCompany(1, "Older lock of Anna", 0, "Anna", "tok-old");
    // The same user name with an older token stands for another log-on of Anna, so an unload that
    // freed rows by name alone would also free this one.
    AddCompany(2, "Open", 1);
    open(2);
    store::NEWUNLOADCOMPANY();
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 2), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 1), (QStringList{"Anna", "tok-old"}));
    // Counts cannot be negative, so a sum of 0 proves each of the five tables empty.
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails") + count(work, "SELECT count(*) FROM Adjustments") +
                  count(work, "SELECT count(*) FROM TempAdjustments") +
                  count(work, "SELECT count(*) FROM CompanyCapGains") +
                  count(work, "SELECT count(*) FROM TempCompanyCapGains"),
              0);
    EXPECT_FALSE(data::CD().app.CompanyTempSave);
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 0);
    // With number 0 the lists fall back to the placeholder key, where the lines of the next new
    // company are kept until it is numbered.
    EXPECT_EQ(data::FileOf(data::Kind::Company).listsKey(), 999999);
    // A second unload finds nothing to do.
    store::NEWUNLOADCOMPANY();
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 1), (QStringList{"Anna", "tok-old"}));
}

TEST_F(CompanyStore, ADeleteRefusesAnotherLogOnsCompanyAndTakesRowAndLinesTogether) {
    AddCompany(1, "His", 2, "Ben", "tok-b");
    AddCompany(2, "Free", 3);
    // A try block is used because both the error number and the holder's name in its text are
    // checked. ADD_FAILURE reports the case in which nothing is thrown.
    try {
        store::DeleteCompanyFromMaster(masters.company, 1, {"Anna", "tok-a"});
        ADD_FAILURE() << "deleted another log-on's company";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::LockedByOther);
        EXPECT_TRUE(e.description().contains("Ben"));
    }
    // The refusal must come before any line is deleted: a row kept without its two lines would be
    // a damaged company.
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM Adjustments WHERE CDCLNO = 1"), 2);
    store::DeleteCompanyFromMaster(masters.company, 2, {"Anna", "tok-a"});
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 2"), 0);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM Adjustments WHERE CDCLNO = 2"), 0);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = 2"), 0);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = 1"), 2);
}

TEST_F(CompanyStore, TheListsAreInRegisteredNameOrder) {
    AddCompany(1, "beta");
    AddCompany(2, "Alpha", 0, "Ben", "tok-b");
    AddCompany(3, "alpha");
    // Key order would give 1, 2, 3, so the expected 2, 3, 1 can only come from the names. A
    // company held by someone else is still listed, with its holder.
    const auto lines = store::ReadCompanyList(masters.company);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].key, 2);
    EXPECT_EQ(lines[0].user, "Ben");
    EXPECT_EQ(lines[1].key, 3);
    EXPECT_EQ(lines[2].key, 1);
}

// ---------------------------------------------------------------- off-line

TEST_F(CompanyStore, AnOfflineSaveOfANewCompanyIsKeptAs999999AndNumberedAtTheNextSave) {
    auto& c = data::CD().company;
    auto& app = data::CD().app;
    // Generation 7 has 7 % 4 = 3 adjustment lines and 7 % 3 = 1 capital gains line, so both kinds
    // of line are tested on the way through the off-line save.
    FillCompanyGeneration(c, 0, 7, work);
    const store::SaveOutcome r = store::SaveOverFile(data::Kind::Company, store::SaveOverMode::OffLine);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_TRUE(r.offline);
    // The file number becomes the placeholder, which is not a number of the master, so code that
    // asks whether a company is stored must not rely on the number being other than 0.
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 999999);
    EXPECT_TRUE(app.CompanyTempSave);
    EXPECT_EQ(StoredCompanyGeneration(work, 999999), 7);
    // The flag is compared with 0 because a true value may be held as -1 as well as 1.
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 999999 AND TempSave <> 0"), 1);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyDetails"), 0);

    // The next start brings it back as a company never stored.
    c = data::Company{};
    const store::CompanyRecoverResult back = store::RecoverOfflineCompany();
    ASSERT_TRUE(back.loaded);
    // Recovery must see 999999 as no number at all. If the company counted as stored, the next
    // save would look for a master row that does not exist.
    EXPECT_FALSE(data::FileOf(data::Kind::Company).stored);
    EXPECT_EQ(data::FileOf(data::Kind::Company).listsKey(), 999999);
    EXPECT_EQ(c.CompanyRegName, "7");
    EXPECT_FALSE(store::CompanyFile().changed());  // opened or brought back: what its file holds
    EXPECT_EQ(count(work, "SELECT count(*) FROM TempAdjustments WHERE CDCLNO = 999999"), 7 % 4);
    EXPECT_EQ(count(work, "SELECT count(*) FROM TempCompanyCapGains WHERE CDCLNO = 999999"), 7 % 3);
    EXPECT_EQ(c.CompCapGains, 7);
    EXPECT_EQ(c.CompForeignTax, 7);
    const store::SaveOutcome saved = store::SAVECOMPANYSUB();
    ASSERT_TRUE(saved.saved) << saved.failure.toStdString();
    // The master is still empty, so the first number is 1: the placeholder is neither used nor
    // counted as the highest number.
    EXPECT_EQ(saved.number, 1);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = 1"), 7 % 3);
    EXPECT_EQ(StoredCompanyGeneration(masters.company, 1), 7);
    EXPECT_FALSE(app.CompanyTempSave);
    // No later start offers the stored off-line save again.
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 999999"), 0);
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE COALESCE(TempSave, 0) <> 0"), 0);
}

TEST_F(CompanyStore, AnOfflineSaveOfAStoredCompanyLeavesTheMasterUntilTheNextSave) {
    AddCompany(12, "Twelve", 1);
    open(12);
    auto& c = data::CD().company;
    c.CompanyRegName = "Twelve off-line";
    // Only a member was assigned and nothing was told of it, so changed() has to find the edit by
    // itself. The same check after the save would prove nothing if it did not hold here.
    ASSERT_TRUE(store::CompanyFile().changed());
    ASSERT_TRUE(store::SaveOverFile(data::Kind::Company, store::SaveOverMode::OffLine).saved);
    // Kept on this workstation only: the master does not hold the change, so the company
    // stays changed (the log-off names it among the unsaved clients).
    EXPECT_TRUE(store::CompanyFile().changed());
    EXPECT_TRUE(store::LogOffPromptText().contains("Twelve off-line"));
    EXPECT_EQ(
        count(masters.company, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 12 AND CompanyRegName = 'Twelve'"),
        1);
    // The flag on the working row is what marks it as an off-line save to be brought back, as
    // against the plain copy that an open leaves there.
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 12 AND TempSave <> 0"), 1);

    // A restart: a new log-on, the company read back from the working copy.
    c = data::Company{};
    Lock(masters.company, "CompanyDetails", "CDCLNO", 12, "", ""); // the log-off released it
    // The new log-on has another token, so the company brought back cannot rely on the lock of the
    // old one: by the end the master row must carry "tok-a2".
    LogOnAsInRegister("Anna", "tok-a2");
    const store::CompanyRecoverResult back = store::RecoverOfflineCompany();
    ASSERT_TRUE(back.loaded);
    EXPECT_TRUE(data::FileOf(data::Kind::Company).stored);
    EXPECT_EQ(data::FileOf(data::Kind::Company).listsKey(), 12);
    EXPECT_EQ(count(work, "SELECT count(*) FROM TempAdjustments WHERE CDCLNO = 12"), 1);
    EXPECT_EQ(count(work, "SELECT count(*) FROM TempCompanyCapGains WHERE CDCLNO = 12"), 1);
    // The company has a number in the master, so it goes back over its own row. The changed name
    // and the one line of each kind must arrive together.
    const store::SaveOutcome r = store::EDITSAVECOMPANY();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(count(masters.company,
                    "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 12 AND CompanyRegName = 'Twelve off-line'"),
              1);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM Adjustments WHERE CDCLNO = 12"), 1);
    EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = 12"), 1);
    // The row of a numbered company stays in the working copy, but its flag is cleared, so the
    // next start no longer takes it for an off-line save.
    EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 12 AND COALESCE(TempSave, 0) = 0"), 1);
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 12), (QStringList{"Anna", "tok-a2"}));
}

TEST_F(CompanyStore, AnOfflineSaveThatCannotBeReadStaysWhereItIs) {
    FillCompanyGeneration(data::CD().company, 0, 3, work);
    ASSERT_TRUE(store::SaveOverFile(data::Kind::Company, store::SaveOverMode::OffLine).saved);
    data::CD().company = data::Company{};
    // The path is turned to a folder that does not exist, while the saved file stays at its old
    // place. This lets the test check afterwards, through that old path, that the failed recovery
    // has not touched it.
    data::CD().app.DbPathCompanyWork = workDir + "/gone/KelvCompany2026.Mdb";
    const store::CompanyRecoverResult r = store::RecoverOfflineCompany();
    EXPECT_FALSE(r.loaded);
    // The failure has to be told to the user, since otherwise an off-line save that could not be
    // read would look the same as none at all.
    EXPECT_FALSE(r.failures.isEmpty());
    EXPECT_EQ(StoredCompanyGeneration(work, 999999), 3);
    EXPECT_EQ(data::CD().company.CompanyRegName, "");
}

TEST_F(CompanyStore, AnOpenNeverEmptiesAWorkingCopyThatHoldsAnOfflineSave) {
    AddCompany(1, "Stored");
    // Generation 9 has one adjustment line and no capital gains line, and until the next save to
    // the master the working copy is its only stored place.
    FillCompanyGeneration(data::CD().company, 0, 9, work);
    ASSERT_TRUE(store::SaveOverFile(data::Kind::Company, store::SaveOverMode::OffLine).saved);
    const store::OpenResult r = store::OpenCompany(1);
    EXPECT_EQ(r.outcome, store::OpenOutcome::OfflineSaveHeld);
    EXPECT_EQ(StoredCompanyGeneration(work, 999999), 9);
    // An open normally takes the lock and replaces the working copy. Here it must do neither, so
    // company 1 stays free for others.
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 1), (QStringList{"", ""}));
}

// ---------------------------------------------------------------- a lost network

TEST_F(CompanyStore, ALostNetworkInEachCommandChangesNothing) {
    AddCompany(1, "One", 2);
    open(1);
    // This is the stored name, "One"; each command below is judged by whether both files still
    // hold it.
    const QString before = data::CD().company.CompanyRegName;
    auto& app = data::CD().app;
    const QString master = app.DbPathCompanyMain;
    struct Command {
        const char* name;
        // Every command is brought to a StepResult, so one loop can check them all although some
        // return an outcome of their own and others throw.
        std::function<store::StepResult()> run;
    };
    const Command commands[] = {
        {"save", [] { return store::EDITSAVECOMPANY().step; }},
        {"save as new",
         [] {
             return store::SaveAsNew(data::Kind::Company, store::SaveNewMode::SaveAs).step;
         }},
        {"open", [] { return store::OpenCompany(1).step; }},
        {"delete",
         [] {
             // The delete and the list report trouble by throwing, so they run inside
             // RunMasterStep, which turns the error into a result.
             return store::RunMasterStep([] {
                 store::DeleteCompanyFromMaster(data::CD().app.DbPathCompanyMain, 1, {"Anna", "tok-a"});
             });
         }},
        {"list", [] { return store::RunMasterStep([] { store::ReadCompanyList(data::CD().app.DbPathCompanyMain); }); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // The edit is made again for each command, so a save that wrote any part of the company
        // would leave "Changed" in one of the files.
        data::CD().company.CompanyRegName = "Changed";
        // The folder does not exist, which the store has to take for a lost network. The real
        // master is untouched and can still be read through masters.company for the checks.
        app.DbPathCompanyMain = folder.file("unplugged/KelvCompany2026Lan.Mdb");
        const store::StepResult r = c.run();
        // The path is put back before the checks, so the next round starts from the working master
        // whatever this command did.
        app.DbPathCompanyMain = master;
        EXPECT_EQ(r.outcome, store::StepOutcome::NetworkLost) << r.description.toStdString();
        EXPECT_TRUE(db::IsNetworkLoss(r.number));
        EXPECT_EQ(count(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 1 AND CompanyRegName = ?", {before}),
                  1);
        EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 1 AND CompanyRegName = ?",
                        {before}),
                  1);
        EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyDetails"), 1);
        EXPECT_EQ(data::FileOf(data::Kind::Company).number, 1);
    }
}

// A log-off leaves the company as an unload does: after it and a new log-on in the same run
// the next new company is a new file under a new number, with none of the last company's
// adjustment lines, whether the last one was saved as new or dropped at the log-off.
TEST_F(CompanyStore, ALogOffLeavesTheNextLogOnsNewCompanyNothingOfTheLast) {
    for (const bool savedAsNew : {true, false}) {
        SCOPED_TRACE(savedAsNew ? "the last company saved as new" : "the last company dropped");
        // The round before ended with a log-off, so each round needs a log-on of its own.
        LogOnAsInRegister("Anna", "tok-a");
        NewCompany(5, work); // one adjustment line, under the placeholder
        // It stays 0 when the company is dropped; the later comparison then only asks that the
        // next company was given a number.
        double last = 0;
        if (savedAsNew) {
            const auto r = store::SAVECOMPANYSUB();
            ASSERT_TRUE(r.saved) << r.failure.toStdString();
            last = r.number;
            ASSERT_TRUE(data::FileOf(data::Kind::Company).stored);
        }
        ASSERT_TRUE(store::FinishLogOff().step.ok());
        // With the stored flag left up, the next log-on's company would count as a stored file and
        // could be saved over the last one.
        EXPECT_FALSE(data::FileOf(data::Kind::Company).stored);
        EXPECT_EQ(data::FileOf(data::Kind::Company).number, 0);
        EXPECT_EQ(count(work, "SELECT count(*) FROM TempAdjustments"), 0);

        LogOnAsInRegister("Anna", "tok-b");
        // Only the name is set and no line is written, so any adjustment line found under the next
        // number would have to come from the last company.
        data::CD().company.CompanyRegName = "Next";
        const auto next = store::SAVECOMPANYSUB();
        ASSERT_TRUE(next.saved) << next.failure.toStdString();
        EXPECT_NE(next.number, last);
        EXPECT_EQ(count(masters.company, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = ? AND CompanyRegName = 'Next'",
                        {next.number}),
                  1);
        EXPECT_EQ(count(masters.company, "SELECT count(*) FROM Adjustments WHERE CDCLNO = ?", {next.number}), 0);
        if (savedAsNew) {
            // The first company must still be whole under its own number, which shows that the
            // second save added a file and replaced nothing.
            EXPECT_EQ(StoredCompanyGeneration(masters.company, last), 5);
        }
        // Logging off here leaves no company open and no lock held, so the second round does not
        // start with the first one's state.
        ASSERT_TRUE(store::FinishLogOff().step.ok());
    }
}

} // namespace
