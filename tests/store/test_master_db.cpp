// The one way to a server database: journal and sync settings, reading checks that never
// block another workstation, and failures sorted into lost network, busy or other, with
// the master left whole.

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/network_fixture.h"
#include "store/network_session.h"
#include "store/sysadmin.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace store;
using testing_support::NetworkTest;

namespace {

// ---- A file system that fails the k-th read or write of a file in one folder ----
std::atomic<int> g_failAt{0}; // 0: never
std::atomic<int> g_count{0};
std::string g_folder;
sqlite3_vfs* g_real = nullptr;

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool watched;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }
bool Fails(sqlite3_file* f) {
    if (!reinterpret_cast<ShimFile*>(f)->watched || g_failAt.load() == 0) return false;
    return ++g_count == g_failAt.load();
}

int xClose(sqlite3_file* f) {
    const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    return rc;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    if (Fails(f)) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), p, n, off);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    if (Fails(f)) return SQLITE_IOERR_WRITE;
    return Real(f)->pMethods->xWrite(Real(f), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int xSync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int xLock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

// Version 1 methods only: no shared memory (WAL is never used on a master) and no
// memory-mapped reads, so every read goes through xRead.
const sqlite3_io_methods kMethods = {1,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* s = reinterpret_cast<ShimFile*>(f);
    s->real = reinterpret_cast<sqlite3_file*>(s + 1);
    s->watched = name && std::strncmp(name, g_folder.c_str(), g_folder.size()) == 0;
    const int rc = g_real->xOpen(g_real, name, s->real, flags, outFlags);
    s->base.pMethods = s->real->pMethods ? &kMethods : nullptr;
    return rc;
}

sqlite3_vfs g_shim;

// Registers the failing file system as the default for connections opened from now on.
class FailingFiles {
  public:
    explicit FailingFiles(const QString& folder) {
        g_real = sqlite3_vfs_find(nullptr);
        g_shim = *g_real;
        g_shim.zName = "kelvor-failing";
        g_shim.szOsFile = int(sizeof(ShimFile)) + g_real->szOsFile;
        g_shim.xOpen = xOpen;
        g_shim.pAppData = nullptr;
        g_folder = folder.toStdString();
        sqlite3_vfs_register(&g_shim, 1);
    }
    ~FailingFiles() {
        g_failAt = 0;
        sqlite3_vfs_unregister(&g_shim);
        sqlite3_vfs_register(g_real, 1);
    }
    void FailAt(int k) {
        g_count = 0;
        g_failAt = k;
    }
    int Count() const { return g_count.load(); }
    void Off() { g_failAt = 0; }
};

bool Sound(const QString& path) {
    auto d = db::Database::Open(path);
    const bool ok = d->IntegrityCheck();
    d->Close();
    return ok;
}

} // namespace

class MasterDbTest : public NetworkTest {};

TEST_F(MasterDbTest, MastersKeepTheRollbackJournalAndFullSync) {
    // A master someone once put in WAL mode is set back.
    {
        auto d = db::Database::Open(masters.person);
        ASSERT_EQ(d->Scalar("PRAGMA journal_mode=WAL").toString(), "wal");
        d->Close();
    }
    auto d = OpenMaster(masters.person);
    EXPECT_EQ(d->Scalar("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(d->Scalar("PRAGMA synchronous").toInt(), 2);
    d->Close();
    auto r = OpenMasterForReading(masters.person);
    EXPECT_THROW(r->Execute("UPDATE Kelv2026 SET Surname = 'x'"), db::Error);
    r->Close();
}

TEST_F(MasterDbTest, VersionCheckPassesWhileAnotherWorkstationWrites) {
    AddClients();
    const QString ready = folder.file("ready"), read = folder.file("read");
    // The writer holds its transaction open until the reads are done, however long the
    // reads take on a loaded machine.
    testing_support::Child writer = testing_support::StartChild([&] {
        auto d = OpenMaster(masters.person);
        d->BeginTrans();
        d->Execute("UPDATE Kelv2026 SET Surname = 'Being saved' WHERE DCLNO = 1");
        if (!testing_support::MakeSignalFile(ready)) return 1;
        if (!testing_support::WaitForFile(read)) return 2;
        d->CommitTrans();
        d->Close();
        return 0;
    });
    ASSERT_TRUE(testing_support::WaitForFile(ready));
    data::CD().app.MasterBusyTimeoutMs = 100; // the read must not need to wait for the writer
    StepResult r;
    EXPECT_EQ(ReadDbVersion(masters.person, &r), schema::CurrentSchemaVersion);
    EXPECT_TRUE(r.ok()) << r.description.toStdString();
    EXPECT_TRUE(CheckReach(masters.person, "Kelv2026").ok());
    ASSERT_TRUE(testing_support::MakeSignalFile(read));
    EXPECT_EQ(writer.Wait(), 0);
}

TEST_F(MasterDbTest, VersionsAndReachTable) {
    EXPECT_EQ(CompareVersions(1, 1), VersionCheck::Match);
    EXPECT_EQ(CompareVersions(0, 1), VersionCheck::ServerUnavailable);
    EXPECT_EQ(CompareVersions(2, 1), VersionCheck::Conflict);
    auto d = db::Database::Open(masters.person);
    d->Execute("UPDATE DefInvOpt SET UpDateDB = 7");
    d->Close();
    EXPECT_EQ(ReadDbVersion(masters.person), 7.0);
    EXPECT_EQ(CompareVersions(ReadDbVersion(masters.person), 1), VersionCheck::Conflict);
    StepResult r;
    EXPECT_EQ(ReadDbVersion(server + "/nothing.Mdb", &r), 0.0);
    EXPECT_EQ(r.outcome, StepOutcome::NetworkLost);
    EXPECT_EQ(CheckReach(server + "/gone/Kelv2026Lan.Mdb", "Kelv2026").outcome, StepOutcome::NetworkLost);
    // The system database is not a person master.
    EXPECT_EQ(CheckReach(sys, "Kelv2026").number, db::err::ObjectNotFound);
    EXPECT_EQ(SortFailure(db::err::NoPermission), StepOutcome::NetworkLost);
    EXPECT_EQ(SortFailure(db::err::LockedByOther), StepOutcome::Busy);
    EXPECT_EQ(SortFailure(db::err::UnrecognisedFormat), StepOutcome::Failed);
}

TEST_F(MasterDbTest, AMasterHeldByAnotherWritersGivesBusy) {
    AddClients();
    Lock(masters.person, "Kelv2026", "DCLNO", 1, "Anna", "t1");
    const QString ready = folder.file("ready"), tried = folder.file("tried");
    // The other writer holds the master until the release has been tried.
    testing_support::Child writer = testing_support::StartChild([&] {
        auto d = OpenMaster(masters.person);
        d->BeginTrans();
        d->Execute("UPDATE Kelv2026 SET Surname = 'x' WHERE DCLNO = 2");
        if (!testing_support::MakeSignalFile(ready)) return 1;
        if (!testing_support::WaitForFile(tried)) return 2;
        d->Rollback();
        d->Close();
        return 0;
    });
    ASSERT_TRUE(testing_support::WaitForFile(ready));
    data::CD().app.MasterBusyTimeoutMs = 100;
    const ReleaseResult r = ReleaseUserLocks(masters, "Anna", "t1");
    ASSERT_TRUE(testing_support::MakeSignalFile(tried));
    EXPECT_EQ(r.failed, QStringList{masters.person});
    EXPECT_EQ(SortFailure(r.firstNumber), StepOutcome::Busy);
    EXPECT_EQ(writer.Wait(), 0);
    EXPECT_EQ(RowsOfToken(masters.person, "Kelv2026", "t1"), 1); // still held, nothing half-done
}

// The network fails at the k-th read or write of each step in turn: the step says "lost
// network" (or completes), and the database is whole, holding the state before or after.
TEST_F(MasterDbTest, LostNetworkAtEveryReadAndWriteLeavesTheMastersWhole) {
    AddUser("Anna");
    AddClients();
    SetPassword("Anna", "pw");
    FailingFiles files(server);

    struct Step {
        const char* what;
        std::function<void()> prepare;
        std::function<StepResult()> run;
        std::function<bool()> before, after; // the two whole states
    };
    const Step steps[] = {
        {"log on",
         [&] {
             auto d = db::Database::Open(sys);
             d->Execute("UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL");
             d->Execute("DELETE FROM UserLogons");
             d->Close();
         },
         [&] { return RunMasterStep([&] { (void)MarkUserLoggedOn(sys, "Anna", "pw"); }); },
         [&] {
             auto d = db::Database::Open(sys);
             const bool b = d->Scalar("SELECT LoggedOn FROM UserNames").toInt() == 0 &&
                            d->Scalar("SELECT count(*) FROM UserLogons").toInt() == 0;
             d->Close();
             return b;
         },
         [&] {
             auto d = db::Database::Open(sys);
             const bool a = d->Scalar("SELECT LoggedOn FROM UserNames").toInt() != 0 &&
                            d->Scalar("SELECT count(*) FROM UserLogons").toInt() == 1;
             d->Close();
             return a;
         }},
        {"release the locks",
         [&] {
             for (double k : {1.0, 2.0, 3.0}) Lock(masters.person, "Kelv2026", "DCLNO", k, "Anna", "t1");
         },
         [&] {
             const ReleaseResult r = ReleaseUserLocks({masters.person, masters.trust, masters.company}, "Anna", "t1");
             StepResult s;
             if (!r.ok()) s = {SortFailure(r.firstNumber), r.firstNumber, r.firstFailure};
             return s;
         },
         [&] { return RowsOfToken(masters.person, "Kelv2026", "t1") == 3; },
         [&] { return RowsOfToken(masters.person, "Kelv2026", "t1") == 0; }},
        {"read the version", [] {},
         [&] {
             StepResult r;
             (void)ReadDbVersion(masters.person, &r);
             return r;
         },
         [] { return true; }, [] { return true; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        bool completed = false;
        int lost = 0;
        for (int k = 1; k < 400 && !completed; ++k) {
            SCOPED_TRACE(k);
            files.Off();
            step.prepare();
            files.FailAt(k);
            const StepResult r = step.run();
            const bool reached = files.Count() >= k;
            files.Off();
            if (!reached) {
                completed = true; // the step needed fewer than k reads and writes
                EXPECT_TRUE(r.ok()) << r.description.toStdString();
            } else if (!r.ok()) {
                EXPECT_EQ(r.outcome, StepOutcome::NetworkLost) << r.number << " " << r.description.toStdString();
                ++lost;
            }
            // The next reader (any workstation) finds the file whole.
            EXPECT_TRUE(Sound(sys));
            EXPECT_TRUE(Sound(masters.person));
            if (reached && !r.ok()) {
                EXPECT_TRUE(step.before() || step.after());
            } else {
                EXPECT_TRUE(step.after());
            }
        }
        EXPECT_TRUE(completed);
        EXPECT_GT(lost, 0);
    }
}
