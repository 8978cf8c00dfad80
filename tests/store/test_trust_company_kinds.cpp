// The trust and company stores on both kinds of practice server: a save over the record,
// a refused save after a take-over, an open from another workstation and a new number,
// judged by the same checks on the server folder's file or on a snapshot of the server.

#include "store/commit_kill.h"
#include "store/server_fixture.h"
#include "store/test_company_fixture.h"
#include "store/trust_store_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/company_open.h"
#include "store/company_store.h"
#include "store/server_master.h"
#include "store/trust_open.h"
#include "store/trust_store.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

enum class Kind { Folder, Server };

std::string KindName(const testing::TestParamInfo<Kind>& i) {
    return i.param == Kind::Folder ? "ServerFolder" : "PostgreSQL";
}

// What both fixtures share: the master of one kind of client on the chosen server.
struct OnKind {
    Kind kind = Kind::Folder;
    QString fileMaster; // the server folder's file (the layout a snapshot takes)
    QString location;   // where the store finds the master
    QString snapshotPath;

    void Exec(const QString& folderSql, const QString& serverSql, const QVariantList& params) {
        if (kind == Kind::Server) {
            OnServer(location, serverSql, params);
            return;
        }
        auto d = db::Database::Open(location);
        d->Execute(folderSql, params);
        d->Close();
    }
    QString Snapshot() { return kind == Kind::Server ? SnapshotOf(location, fileMaster, snapshotPath) : location; }
    QStringList LockOf(const char* table, const char* key, double value) {
        auto d = db::Database::Open(Snapshot());
        const auto q = d->Query(QString("SELECT COALESCE(UserName, ''), COALESCE(LockToken, '') FROM %1 WHERE %2 = ?")
                                    .arg(db::Quote(table), db::Quote(key)),
                                {value});
        d->Close();
        if (q.rows.empty()) return {};
        return {q.rows[0][0].toString(), q.rows[0][1].toString()};
    }
};

class TrustOnBothKinds : public TrustStoreTest, public testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        TrustStoreTest::SetUp();
        on.kind = GetParam();
        on.fileMaster = masters.trust;
        on.location = masters.trust;
        on.snapshotPath = folder.file("trust-snapshot.mdb");
        if (GetParam() == Kind::Server) {
            on.location = MakeServerMasters().masters.trust;
            data::CD().app.DbPathTrustMain = on.location;
        }
        on.Exec("INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (?, 'Stored')",
                "INSERT INTO \"TRUSTDetails\" (\"TDCLNO\", \"TrustName\") VALUES ($1, 'Stored')", {7.0});
        LockRow(7, "Anna", "tok-a");
        LogOnAs("Anna", "tok-a");
    }
    void LockRow(double key, const QString& name, const QString& token) {
        on.Exec("UPDATE TRUSTDetails SET UserName = ?, LockToken = ? WHERE TDCLNO = ?",
                "UPDATE \"TRUSTDetails\" SET \"UserName\" = $1, \"LockToken\" = $2 WHERE \"TDCLNO\" = $3",
                {name, token, key});
    }
    OnKind on;
};

TEST_P(TrustOnBothKinds, SavedOpenedElsewhereAndRefusedAfterATakeOver) {
    auto& t = data::CD().trust;
    FillTrustGeneration(t, 7, 4, work);
    data::CD().app.TrustChanged = 1;
    const auto saved = store::EDITSAVETRUST();
    ASSERT_TRUE(saved.saved) << saved.failure.toStdString();
    EXPECT_EQ(StoredTrustGeneration(on.Snapshot(), 7), 4);
    EXPECT_EQ(on.LockOf("TRUSTDetails", "TDCLNO", 7), (QStringList{"Anna", "tok-a"}));
    // Freed, the trust opens on another workstation from the master.
    ASSERT_TRUE(store::ReleaseClientLock(store::TrustDescriptor(), on.location, 7, "Anna", "tok-a"));
    MakeWorkingCopy(on.fileMaster, work + ".ws2", "TRUSTDetails");
    data::CD().app.DbPathTrustWork = work + ".ws2";
    LogOnAs("Ben", "tok-b");
    const auto opened = store::OpenTrust(7);
    ASSERT_TRUE(opened.ok()) << opened.failure.toStdString();
    EXPECT_EQ(StoredTrustGeneration(work + ".ws2", 7), 4);
    EXPECT_EQ(on.LockOf("TRUSTDetails", "TDCLNO", 7), (QStringList{"Ben", "tok-b"}));
    // Anna's workstation saves over it: refused, nothing written.
    data::CD().app.DbPathTrustWork = work;
    LogOnAs("Anna", "tok-a");
    FillTrustGeneration(t, 7, 9, work);
    data::CD().app.TrustChanged = 1;
    const auto refused = store::EDITSAVETRUST();
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.step.number, db::err::LockedByOther);
    EXPECT_EQ(StoredTrustGeneration(on.Snapshot(), 7), 4);
    EXPECT_EQ(store::AllocateClientNumber(store::TrustDescriptor(), on.location), 8);
}

class CompanyOnBothKinds : public CompanyStoreTest, public testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        CompanyStoreTest::SetUp();
        on.kind = GetParam();
        on.fileMaster = masters.company;
        on.location = masters.company;
        on.snapshotPath = folder.file("company-snapshot.mdb");
        if (GetParam() == Kind::Server) {
            on.location = MakeServerMasters().masters.company;
            data::CD().app.DbPathCompanyMain = on.location;
        }
        on.Exec("INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName, LockToken) VALUES (?, 'Stored', ?, ?)",
                "INSERT INTO \"CompanyDetails\" (\"CDCLNO\", \"CompanyRegName\", \"UserName\", \"LockToken\") VALUES "
                "($1, 'Stored', $2, $3)",
                {3.0, QString("Anna"), QString("tok-a")});
        LogOnAs("Anna", "tok-a");
    }
    OnKind on;
};

TEST_P(CompanyOnBothKinds, SavedOpenedElsewhereAndRefusedAfterATakeOver) {
    auto& c = data::CD().company;
    FillCompanyGeneration(c, 3, 5, work);
    const auto saved = store::EDITSAVECOMPANY();
    ASSERT_TRUE(saved.saved) << saved.failure.toStdString();
    EXPECT_EQ(StoredCompanyGeneration(on.Snapshot(), 3), 5);
    ASSERT_TRUE(store::ReleaseClientLock(store::CompanyDescriptor(), on.location, 3, "Anna", "tok-a"));
    MakeWorkingCopy(on.fileMaster, work + ".ws2", "CompanyDetails");
    data::CD().app.DbPathCompanyWork = work + ".ws2";
    LogOnAs("Ben", "tok-b");
    const auto opened = store::OpenCompany(3);
    ASSERT_TRUE(opened.ok()) << opened.failure.toStdString();
    EXPECT_EQ(StoredCompanyGeneration(work + ".ws2", 3), 5);
    EXPECT_EQ(on.LockOf("CompanyDetails", "CDCLNO", 3), (QStringList{"Ben", "tok-b"}));
    data::CD().app.DbPathCompanyWork = work;
    LogOnAs("Anna", "tok-a");
    FillCompanyGeneration(c, 3, 8, work);
    const auto refused = store::EDITSAVECOMPANY();
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.step.number, db::err::LockedByOther);
    EXPECT_EQ(StoredCompanyGeneration(on.Snapshot(), 3), 5);
    EXPECT_EQ(store::AllocateClientNumber(store::CompanyDescriptor(), on.location), 4);
}

// A save killed at every commit, on both kinds: the master keeps the old client or the
// new one whole, and the lock stays the log-on's.
TEST_P(TrustOnBothKinds, ASaveKilledAtEveryCommitLeavesTheOldTrustOrTheNewWhole) {
    data::CD().app.MasterBusyTimeoutMs = 60000; // a killed save's transaction ends when its link drops
    auto& t = data::CD().trust;
    const int commits = KillAtEveryCommit(
        [&] {
            FillTrustGeneration(t, 7, 1, work);
            data::CD().app.TrustChanged = 1;
            ASSERT_TRUE(store::EDITSAVETRUST().saved);
        },
        [&] {
            FillTrustGeneration(t, 7, 7, work);
            data::CD().app.TrustChanged = 1;
            return store::EDITSAVETRUST().saved ? 0 : 5;
        },
        [&](int k) {
            const int g = StoredTrustGeneration(on.Snapshot(), 7);
            if (k == 0) EXPECT_EQ(g, 7);
            else EXPECT_TRUE(g == 1 || g == 7) << g;
            EXPECT_EQ(on.LockOf("TRUSTDetails", "TDCLNO", 7), (QStringList{"Anna", "tok-a"}));
        });
    EXPECT_GE(commits, 2);
}

TEST_P(CompanyOnBothKinds, ASaveKilledAtEveryCommitLeavesTheOldCompanyOrTheNewWhole) {
    data::CD().app.MasterBusyTimeoutMs = 60000;
    auto& c = data::CD().company;
    const int commits = KillAtEveryCommit(
        [&] {
            FillCompanyGeneration(c, 3, 1, work);
            ASSERT_TRUE(store::EDITSAVECOMPANY().saved);
        },
        [&] {
            FillCompanyGeneration(c, 3, 7, work);
            return store::EDITSAVECOMPANY().saved ? 0 : 5;
        },
        [&](int k) {
            const int g = StoredCompanyGeneration(on.Snapshot(), 3);
            if (k == 0) EXPECT_EQ(g, 7);
            else EXPECT_TRUE(g == 1 || g == 7) << g;
            EXPECT_EQ(on.LockOf("CompanyDetails", "CDCLNO", 3), (QStringList{"Anna", "tok-a"}));
        });
    EXPECT_GE(commits, 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrustOnBothKinds, testing::Values(Kind::Folder, Kind::Server), KindName);
INSTANTIATE_TEST_SUITE_P(Kinds, CompanyOnBothKinds, testing::Values(Kind::Folder, Kind::Server), KindName);

} // namespace
