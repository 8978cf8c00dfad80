// The trust store: the bindings of the details row, the rows written and read back, the
// trust numbers, the save over the record and its lock, the off-line save and its
// recovery, the open under a lock, the unload and the delete.

#include "store/trust_store_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/trust_bindings.h"
#include "store/records/trust_open.h"
#include "store/network_session.h"
#include "store/records/trust_store.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace testing_support;

namespace {

class TrustStore : public TrustStoreTest {
  protected:
    void SetUp() override {
        TrustStoreTest::SetUp();
        LogOnAsInRegister("Anna", "tok-a");
    }
    static QVariant Value(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        const QVariant v = d->Scalar(sql, params);
        d->Close();
        return v;
    }
    static void Run(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        d->Execute(sql, params);
        d->Close();
    }
    // The rows of `key` in the 19 tables of the file at `path`.
    static int RowsOf(const QString& path, double key) {
        auto d = db::Database::Open(path);
        int n = 0;
        for (const auto& t : store::TrustDescriptor().keyed)
            n += d->Scalar(QString("SELECT count(*) FROM %1 WHERE TDCLNO = ?").arg(db::Quote(t.table)), {key}).toInt();
        d->Close();
        return n;
    }
    // Trust 7 stored in the master as generation g, held by Anna, and opened.
    void OpenedTrust(int g) {
        Run(masters.trust, "INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (7, 'Stored')");
        Lock(masters.trust, "TRUSTDetails", "TDCLNO", 7, "Anna", "tok-a");
        auto& t = data::CD().trust;
        FillTrustGeneration(t, 7, g, work);
        ASSERT_TRUE(store::EDITSAVETRUST().saved);
    }
};

const store::TrustBinding& binding(const char* column) {
    for (const auto& b : store::TrustDetailsBindings())
        if (qstrcmp(b.column, column) == 0) return b;
    throw std::logic_error(column);
}

TEST(TrustBindings, StoreRules) {
    struct Case {
        const char* column;
        void (*set)(data::Trust&);
        double stored;
    };
    const Case cases[] = {
        // A cleared date of a Date column goes in as the empty date; the Double day numbers
        // keep what the field gave.
        {"IRP6ReceivedTrusts1Date", [](data::Trust& t) { t.IRP6ReceivedTrusts1Date = vb::NoDate; }, vb::EmptyDate},
        {"TrustsFinsSignedDate", [](data::Trust& t) { t.TrustsFinsSignedDate = 40000; }, 40000},
        {"TrustRegDate", [](data::Trust& t) { t.TrustRegDate = vb::NoDate; }, vb::NoDate},
        // Only a loss is carried forward.
        {"CGLossNextYear", [](data::Trust& t) { t.CGLossNextYear = 500; }, 0},
        {"CGLossNextYear", [](data::Trust& t) { t.CGLossNextYear = 0; }, 0},
        {"CGLossNextYear", [](data::Trust& t) { t.CGLossNextYear = -500; }, -500},
        // Tick boxes go in as -1 and 0; the financials-signed tick as held.
        {"IRP6TrustsSubmittedCHK1", [](data::Trust& t) { t.IRP6TrustsSubmittedCHK1 = 1; }, -1},
        {"IRP6TrustsSubmittedCHK1", [](data::Trust& t) { t.IRP6TrustsSubmittedCHK1 = 0; }, 0},
        {"TrustsFinsSignedCHK1", [](data::Trust& t) { t.TrustsFinsSignedCHK1 = 1; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        data::Trust t;
        c.set(t);
        EXPECT_EQ(store::StoredValue(binding(c.column), t).toDouble(), c.stored);
    }
    EXPECT_EQ(store::TrustDetailsBindings().size(), 96u);
    EXPECT_EQ(store::TrustIncExpendBindings().size(), 29u); // with the foreign dividends (ForeignDiv)
}

TEST_F(TrustStore, EveryFieldWrittenIsReadBackAndNullsGiveTheNewTrustsValues) {
    data::Trust t;
    // Every bound value differs from a new trust's.
    int n = 1;
    for (const auto& b : store::TrustDetailsBindings()) {
        if (!b.set) continue;
        b.set(t,
              b.get(t).typeId() == QMetaType::QString ? QVariant(QString("v%1").arg(n++)) : QVariant(n++ % 2 ? -1 : 1));
    }
    for (const auto& b : store::TrustIncExpendBindings()) b.set(t, QVariant(n++));
    t.Beneficiaries.assign(2, {});
    t.Beneficiaries[1].TrustBenName = "Second";
    t.Beneficiaries[1].TBDOB = 30000;
    t.Beneficiaries[1].TBResident = 0;
    t.CGTAssets.assign(3, {});
    t.TItemiseAcqCost[2][0] = 1; // the second asset's costs are itemised
    t.Properties.assign(2, {});
    t.Properties[1].TAddress = "2 Long St";
    t.TItemiseProp[1][0] = 1;
    auto d = db::Database::Open(work);
    store::WriteTrustRows(*d, t, {"Anna", 46000, false}, 7);
    // Rows stored out of their order are read in the order of their numbers.
    d->Execute("UPDATE TrustPropRentDetails SET TPropNum = 3 - TPropNum WHERE TDCLNO = 7");
    d->Execute("UPDATE TrustPropRentDetails SET TAddress = CASE TPropNum WHEN 1 THEN '2 Long St' ELSE '' END, "
               "TItemiseProp = CASE TPropNum WHEN 1 THEN 0 ELSE 1 END WHERE TDCLNO = 7");
    store::ReadReport report;
    const data::Trust back = store::ReadTrust(*d, "main", 7, report);
    ASSERT_TRUE(report.ok()) << report.failure().toStdString();
    for (const auto& b : store::TrustDetailsBindings()) {
        if (!b.set) continue;
        EXPECT_EQ(store::StoredValue(b, back), store::StoredValue(b, t)) << b.column;
    }
    for (const auto& b : store::TrustIncExpendBindings()) EXPECT_EQ(b.get(back), b.get(t)) << b.column;
    EXPECT_EQ(back.CGLossNextYear, 0); // written, never read back
    ASSERT_EQ(back.Beneficiaries.size(), 2u);
    EXPECT_EQ(back.Beneficiaries[1].TrustBenName, "Second");
    EXPECT_EQ(back.Beneficiaries[1].TBDOB, 30000);
    EXPECT_EQ(back.Beneficiaries[0].TBResident, 1);
    EXPECT_EQ(back.Beneficiaries[1].TBResident, 0);
    ASSERT_EQ(back.CGTAssets.size(), 3u);
    EXPECT_EQ(back.TItemiseAcqCost[1][0], 0);
    EXPECT_EQ(back.TItemiseAcqCost[2][0], 1);
    EXPECT_EQ(back.TItemiseAcqCost[3][0], 0);
    ASSERT_EQ(back.Properties.size(), 2u);
    EXPECT_EQ(back.Properties[0].TAddress, "2 Long St");
    EXPECT_EQ(back.TItemiseProp[1][0], 0);
    EXPECT_EQ(back.TItemiseProp[2][0], 1);

    // A row of Nulls reads as a new trust; three rows under a count of 2 give two records.
    d->Execute("DELETE FROM TRUSTDetails");
    d->Execute("INSERT INTO TRUSTDetails (TDCLNO) VALUES (8)");
    for (int i = 1; i <= 3; ++i)
        d->Execute("INSERT INTO TandBenDetails (TDCLNO, TBMaxNum, TrustNum, TrustBenName) VALUES (8, 2, ?, ?)",
                   {i, QString("B%1").arg(i)});
    store::ReadReport nulls;
    const data::Trust empty = store::ReadTrust(*d, "main", 8, nulls);
    d->Close();
    EXPECT_EQ(empty.TDRAddress1, "The Trustee");
    EXPECT_EQ(empty.TrustIntTest, "Intervivos");
    EXPECT_EQ(empty.TrustBankAcc, ""); // no account type until one is chosen
    EXPECT_EQ(empty.TrustRegDate, vb::EmptyDate);
    ASSERT_EQ(empty.Beneficiaries.size(), 2u);
    EXPECT_EQ(empty.Beneficiaries[1].TrustBenName, "B2");
    EXPECT_EQ(empty.Beneficiaries[1].TBResident, 1); // the column's default
    EXPECT_EQ(empty.TBMaxNum(), 2);
}

// A residence stored before its residency period was kept has no value there once the
// upgrade adds the column: it reads as lived in throughout (100), so a type A trust keeps
// its exclusion; a period stored reads back as it was.
TEST_F(TrustStore, AResidenceStoredWithoutItsResidencyPeriodReadsAsLivedInThroughout) {
    data::Trust t;
    t.CGTAssets.assign(2, {});
    for (data::TrustCGTAsset& a : t.CGTAssets) a.TCGTAsset = "PR";
    t.CGTAssets[1].TResOccPerc = 60;
    auto d = db::Database::Open(work);
    store::WriteTrustRows(*d, t, {"Anna", 46000, false}, 7);
    d->Execute("UPDATE TrustCGTDetails SET TResOccPerc = NULL WHERE TDCLNO = 7 AND TCGTAssetNum = 1");
    store::ReadReport report;
    const data::Trust back = store::ReadTrust(*d, "main", 7, report);
    d->Close();
    ASSERT_TRUE(report.ok()) << report.failure().toStdString();
    ASSERT_EQ(back.CGTAssets.size(), 2u);
    EXPECT_EQ(back.CGTAssets[0].TResOccPerc, 100);
    EXPECT_EQ(back.CGTAssets[1].TResOccPerc, 60);
}

// The admin manager's walk over a whole file reads each trust as the open reads it: lists
// of one trust never reach another, and rows of a number without a trust are never taken
// by the next.
TEST_F(TrustStore, TheWalkReadsEveryTrustAsTheOpenDoes) {
    auto d = db::Database::Open(work);
    for (double key : {3.0, 1.0, 6.0}) {
        data::Trust t;
        t.TrustName = QString("Trust %1").arg(key);
        t.TInterest = key * 1000;
        t.Beneficiaries.assign(static_cast<size_t>(key) % 3 + 1, {});
        for (size_t i = 0; i < t.Beneficiaries.size(); ++i)
            t.Beneficiaries[i].TrustBenName = QString("B%1.%2").arg(key).arg(i + 1);
        t.Properties.assign(key == 6 ? 2 : 0, {});
        store::WriteTrustRows(*d, t, {"Anna", 46000, false}, key);
    }
    d->Execute("INSERT INTO TandBenDetails (TDCLNO, TBMaxNum, TrustNum, TrustBenName) VALUES (4, 1, 1, 'orphan')");
    std::vector<double> keys;
    store::TrustWalk walk(*d, "main");
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        keys.push_back(key);
        store::ReadReport walked, opened;
        const data::Trust w = walk.Read(walked);
        const data::Trust o = store::ReadTrust(*d, "main", key, opened);
        ASSERT_TRUE(walked.ok()) << walked.failure().toStdString();
        for (const auto& b : store::TrustDetailsBindings())
            if (b.set) {
                EXPECT_EQ(store::StoredValue(b, w), store::StoredValue(b, o)) << key << " " << b.column;
            }
        for (const auto& b : store::TrustIncExpendBindings()) EXPECT_EQ(b.get(w), b.get(o)) << key << " " << b.column;
        ASSERT_EQ(w.Beneficiaries.size(), o.Beneficiaries.size()) << key;
        for (size_t i = 0; i < w.Beneficiaries.size(); ++i)
            EXPECT_EQ(w.Beneficiaries[i].TrustBenName, o.Beneficiaries[i].TrustBenName) << key;
        EXPECT_EQ(w.Properties.size(), o.Properties.size()) << key;
        EXPECT_EQ(w.TrustSelKey, key);
    }
    d->Close();
    EXPECT_EQ(keys, (std::vector<double>{1, 3, 6}));
}

TEST_F(TrustStore, TheNextTrustNumber) {
    const struct {
        std::vector<int> stored;
        int deleted;     // a number deleted after it was given (0: none)
        double expected; // 0: refused
    } cases[] = {{{3, 7, 12}, 0, 13}, {{}, 0, 1}, {{3, 7, 12}, 12, 13}, {{32767}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Run(masters.trust, "DELETE FROM TRUSTDetails");
        Run(masters.trust, QString("DELETE FROM %1").arg(schema::FileNumberTable));
        for (int k : c.stored)
            Run(masters.trust, "INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (?, 'Stored')", {k});
        double expected = c.expected;
        if (c.deleted) {
            // The highest, once given and deleted, is never given again.
            ASSERT_EQ(store::AllocateClientNumber(store::TrustDescriptor(), masters.trust), c.deleted + 1);
            Run(masters.trust, "DELETE FROM TRUSTDetails WHERE TDCLNO = ?", {c.deleted});
            expected = c.deleted + 2;
        }
        Run(work, "DELETE FROM TRUSTDetails");
        FillTrustGeneration(data::CD().trust, 999999, 5, work);
        const auto r = store::SAVETRUSTSUB();
        if (expected == 0) {
            EXPECT_FALSE(r.saved);
            EXPECT_EQ(r.step.number, db::err::Overflow);
            EXPECT_EQ(Value(masters.trust, "SELECT count(*) FROM TRUSTDetails").toInt(), 1);
            EXPECT_EQ(Value(work, "SELECT count(*) FROM TRUSTDetails").toInt(), 0);
            continue;
        }
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        EXPECT_EQ(r.number, expected);
        EXPECT_EQ(data::FileOf(data::Kind::Trust).number, expected);
        EXPECT_EQ(data::FileOf(data::Kind::Trust).listsKey(), expected);
        EXPECT_TRUE(data::FileOf(data::Kind::Trust).stored);
        EXPECT_TRUE(data::FileOf(data::Kind::Trust).stored);
        EXPECT_EQ(StoredTrustGeneration(masters.trust, expected), 5);
        EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", expected), (QStringList{"Anna", "tok-a"}));
        // The off-line placeholder rows are gone from the working copy.
        EXPECT_EQ(RowsOf(work, 999999), 0);
    }
}

TEST_F(TrustStore, ASaveOverTheRecordNeedsTheLockStill) {
    OpenedTrust(4);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 7), 4);
    auto& t = data::CD().trust;
    // Another log-on took the trust over: nothing is written.
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 7, "Ben", "tok-b");
    FillTrustGeneration(t, 7, 9, work);
    store::TrustFile().markChanged();
    const auto r = store::EDITSAVETRUST();
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.step.number, db::err::LockedByOther);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 7), 4);
    EXPECT_EQ(StoredTrustGeneration(work, 7), 4);
    EXPECT_TRUE(store::TrustFile().changed());
    // A trust without a name is refused before anything is opened.
    t.TrustName = "   ";
    EXPECT_EQ(store::EDITSAVETRUST().failure, "To save a file a Trust Name is required !");
}

TEST_F(TrustStore, AnOfflineSaveKeepsTheMasterAndIsRecoveredByItsFlag) {
    OpenedTrust(4);
    auto& t = data::CD().trust;
    auto& app = data::CD().app;
    FillTrustGeneration(t, 7, 6, work);
    const auto r = store::SaveOverFile(data::Kind::Trust, store::SaveOverMode::OffLine);
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.offline);
    EXPECT_TRUE(app.TrustTempSave);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 7), 4);
    EXPECT_EQ(StoredTrustGeneration(work, 7), 6);
    // Another trust's row before it in the working copy: the recovery goes by the flag.
    Run(work, "UPDATE TRUSTDetails SET rowid = rowid + 10");
    Run(work, "INSERT INTO TRUSTDetails (rowid, TDCLNO, TrustName, TempSave) VALUES (1, 3, 'Other', 0)");

    // The next start.
    t = data::Trust{};
    app.TrustTempSave = true;
    app.NetworkLoggedOn = false;
    const auto rec = store::RecoverOfflineTrust();
    ASSERT_TRUE(rec.loaded) << rec.failures.join("; ").toStdString();
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 7);
    EXPECT_TRUE(data::FileOf(data::Kind::Trust).stored);
    EXPECT_EQ(data::FileOf(data::Kind::Trust).listsKey(), 7);
    EXPECT_EQ(t.TrustName, "6");
    EXPECT_FALSE(store::TrustFile().changed());  // opened or brought back: what its file holds
    // Logged on again under a new log-on: the save takes the lock and reaches the master.
    Run(masters.trust, "UPDATE TRUSTDetails SET UserName = '', LockToken = NULL");
    LogOnAsInRegister("Anna", "tok-a2");
    ASSERT_TRUE(store::EDITSAVETRUST().saved);
    EXPECT_FALSE(app.TrustTempSave);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 7), 6);
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 7), (QStringList{"Anna", "tok-a2"}));
}

TEST_F(TrustStore, ANewTrustSavedOfflineIsNumberedAtTheNextSave) {
    auto& t = data::CD().trust;
    auto& app = data::CD().app;
    FillTrustGeneration(t, 999999, 5, work);
    testing_support::NumberIs(data::Kind::Trust, 0);
    ASSERT_TRUE(store::SaveOverFile(data::Kind::Trust, store::SaveOverMode::OffLine).saved);
    EXPECT_EQ(StoredTrustGeneration(work, 999999), 5);
    t = data::Trust{};
    const auto rec = store::RecoverOfflineTrust();
    ASSERT_TRUE(rec.loaded);
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 999999);
    EXPECT_FALSE(data::FileOf(data::Kind::Trust).stored);
    EXPECT_EQ(data::FileOf(data::Kind::Trust).listsKey(), 999999);
    const auto r = store::SAVETRUSTSUB();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 1), 5);
    EXPECT_FALSE(app.TrustTempSave);
    EXPECT_EQ(RowsOf(work, 999999), 0);
}

TEST_F(TrustStore, OpenLocksFirstAndIsAllOrNothing) {
    // Trust 7 stored whole by Ben, then released.
    OpenedTrust(4);
    Run(masters.trust, "UPDATE TRUSTDetails SET UserName = '', LockToken = NULL");
    data::CD().trust = data::Trust{};
    testing_support::FileIs(data::Kind::Trust, {}); // a new trust: no file of the master
    Run(work, "DELETE FROM TRUSTDetails");

    // Held by another log-on: the holder is named and nothing changes.
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 7, "Ben", "tok-b");
    auto r = store::OpenTrust(7);
    EXPECT_EQ(r.outcome, store::OpenOutcome::Locked);
    EXPECT_EQ(r.failure, "This Trust Assessment has already been opened by: Ben");
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 0);

    // A working copy that cannot take the rows: the lock is given back, nothing opens.
    Run(masters.trust, "UPDATE TRUSTDetails SET UserName = '', LockToken = NULL");
    Run(work, "DROP TABLE TrustCGTDetails");
    r = store::OpenTrust(7);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 7), (QStringList{"", ""}));
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 0);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM TRUSTDetails").toInt(), 0);
    MakeWorkingCopy(masters.trust, workDir + "/fresh.Mdb", "TRUSTDetails");
    ASSERT_TRUE(QFile::remove(work));
    ASSERT_TRUE(QFile::rename(workDir + "/fresh.Mdb", work));

    // Opened: the trust, its lists and its itemised lines.
    r = store::OpenTrust(7);
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    const auto& t = data::CD().trust;
    EXPECT_EQ(t.TrustName, "4");
    EXPECT_EQ(t.TBMaxNum(), 1);
    EXPECT_TRUE(data::FileOf(data::Kind::Trust).stored);
    EXPECT_EQ(data::FileOf(data::Kind::Trust).listsKey(), 7);
    EXPECT_FALSE(store::TrustFile().changed());  // opened or brought back: what its file holds
    EXPECT_EQ(Value(work, "SELECT count(*) FROM TempCapExempt WHERE TDCLNO = 7").toInt(), 0);
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 7), (QStringList{"Anna", "tok-a"}));
    // A trust this log-on already holds opens again (as one an unload could not free);
    // the same name under another log-on's token is still refused.
    r = store::OpenTrust(7);
    EXPECT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 7), (QStringList{"Anna", "tok-a"}));
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 7, "Anna", "tok-x");
    r = store::OpenTrust(7);
    EXPECT_EQ(r.outcome, store::OpenOutcome::Locked);
    EXPECT_EQ(r.holder, "Anna");
}

TEST_F(TrustStore, UnloadAndSaveAsReleaseByNumberAndToken) {
    OpenedTrust(4);
    // Anna holds trust 2 under another log-on's token (a second workstation): no release
    // of the open trust may touch it.
    Run(masters.trust, "INSERT INTO TRUSTDetails (rowid, TDCLNO, TrustName, UserName, LockToken) VALUES (0, 2, 'Two', "
                       "'Anna', 'tok-x')");
    auto& t = data::CD().trust;
    t.TrustName = "Copy";
    const auto r = store::SaveAsNew(data::Kind::Trust, store::SaveNewMode::SaveAs);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(r.number, 8);
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 7), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 8), (QStringList{"Anna", "tok-a"}));
    // The working copy holds the source and the copy.
    EXPECT_EQ(Value(work, "SELECT count(*) FROM TRUSTDetails").toInt(), 2);
    const auto u = store::NEWUNLOADTRUST();
    EXPECT_TRUE(u.release.ok());
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 8), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 2), (QStringList{"Anna", "tok-x"}));
    EXPECT_EQ(Value(work, "SELECT count(*) FROM TRUSTDetails").toInt(), 0);
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 0);
    EXPECT_FALSE(data::FileOf(data::Kind::Trust).stored);
}

TEST_F(TrustStore, AnUnloadKeepsAnOfflineSaveNotYetStored) {
    auto& t = data::CD().trust;
    FillTrustGeneration(t, 999999, 5, work);
    testing_support::NumberIs(data::Kind::Trust, 0);
    ASSERT_TRUE(store::SaveOverFile(data::Kind::Trust, store::SaveOverMode::OffLine).saved);
    EXPECT_TRUE(store::NEWUNLOADTRUST().keptOffline);
    EXPECT_EQ(StoredTrustGeneration(work, 999999), 5);
}

TEST_F(TrustStore, DeleteRefusesAHeldTrustAndReportsOneGone) {
    OpenedTrust(4);
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 7, "Ben", "tok-b");
    auto del = [&] {
        return store::RunMasterStep([&] { store::DeleteTrustFromMaster(masters.trust, 7, {"Anna", "tok-a"}); });
    };
    EXPECT_EQ(del().number, db::err::LockedByOther);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 7), 4);
    Run(masters.trust, "UPDATE TRUSTDetails SET UserName = '', LockToken = NULL");
    EXPECT_TRUE(del().ok());
    EXPECT_EQ(RowsOf(masters.trust, 7), 0);
    EXPECT_EQ(del().number, db::err::NoCurrentRecord);
}

// A log-off leaves the trust as an unload does: after it and a new log-on in the same run
// the next new trust is a new file under a new number, with none of the last trust's lines
// (its exempt capital income itemised under the placeholder included), whether the last
// one was saved as new or dropped at the log-off; the master's earlier trust unchanged.
TEST_F(TrustStore, ALogOffLeavesTheNextLogOnsNewTrustNothingOfTheLast) {
    for (const bool savedAsNew : {true, false}) {
        SCOPED_TRACE(savedAsNew ? "the last trust saved as new" : "the last trust dropped");
        LogOnAsInRegister("Anna", "tok-a");
        NewTrust(5, work); // one itemised line, under the placeholder
        double last = 0;
        if (savedAsNew) {
            const auto r = store::SAVETRUSTSUB();
            ASSERT_TRUE(r.saved) << r.failure.toStdString();
            last = r.number;
            ASSERT_TRUE(data::FileOf(data::Kind::Trust).stored);
        }
        ASSERT_TRUE(store::FinishLogOff().step.ok());
        EXPECT_FALSE(data::FileOf(data::Kind::Trust).stored);
        EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 0);
        EXPECT_EQ(Value(work, "SELECT count(*) FROM TempCapExempt").toInt(), 0);

        LogOnAsInRegister("Anna", "tok-b");
        data::CD().trust.TrustName = "Next";
        const auto next = store::SAVETRUSTSUB();
        ASSERT_TRUE(next.saved) << next.failure.toStdString();
        EXPECT_NE(next.number, last);
        EXPECT_EQ(Value(masters.trust, "SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = ?", {next.number}).toString(),
                  "Next");
        EXPECT_EQ(Value(masters.trust, "SELECT count(*) FROM CapExempt WHERE TDCLNO = ?", {next.number}).toInt(), 0);
        if (savedAsNew) {
            EXPECT_EQ(StoredTrustGeneration(masters.trust, last), 5);
        }
        ASSERT_TRUE(store::FinishLogOff().step.ok());
    }
}

} // namespace
