// The system database of users: checked passwords stored only as salted hashes, one
// workstation per user name, the forced take-over and the release of a log-on's locks.

#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/network_fixture.h"
#include "store/sysadmin.h"

#include <QFile>
#include <csignal>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace store;
using testing_support::NetworkTest;

namespace {

QString StoredHash(const QString& sys, const QString& name) {
    auto d = db::Database::Open(sys);
    const QString h = d->Scalar("SELECT PasswordHash FROM UserNames WHERE UserName = ?", {name}).toString();
    d->Close();
    return h;
}

} // namespace

class SysAdminTest : public NetworkTest {};

TEST_F(SysAdminTest, UsersInTableOrderWithTheirMarker) {
    EXPECT_TRUE(ReadNetworkUsers(sys).empty());
    AddUser("Zed");
    AddUser("Anna");
    SetPassword("Anna", "pw1");
    ASSERT_EQ(MarkUserLoggedOn(sys, "anna", "pw1").result, LogonResult::LoggedOn); // names without regard to case
    const auto users = ReadNetworkUsers(sys);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].name, "Zed");
    EXPECT_FALSE(users[0].loggedOn);
    EXPECT_EQ(users[1].name, "Anna");
    EXPECT_TRUE(users[1].loggedOn);
}

TEST_F(SysAdminTest, PasswordIsCheckedAndOnlyItsHashIsStored) {
    AddUser("Anna");
    EXPECT_EQ(MarkUserLoggedOn(sys, "Nobody", "x").result, LogonResult::NoSuchUser);
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "").result, LogonResult::PasswordNeeded);
    EXPECT_TRUE(StoredHash(sys, "Anna").isEmpty());

    // The first log-on sets the password.
    const LogonOutcome first = MarkUserLoggedOn(sys, "Anna", "correct horse");
    ASSERT_EQ(first.result, LogonResult::LoggedOn);
    EXPECT_TRUE(first.passwordSet);
    const QString hash = StoredHash(sys, "Anna");
    EXPECT_FALSE(hash.isEmpty());
    EXPECT_FALSE(hash.contains("correct horse"));
    EXPECT_TRUE(VerifyPassword("correct horse", hash));
    // Salted: the same password hashes differently each time.
    EXPECT_NE(HashPassword("correct horse"), HashPassword("correct horse"));
    // Nowhere in the file in the clear.
    QFile f(sys);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("correct horse"));

    ASSERT_TRUE(MarkUserLoggedOff(sys, "Anna", first.token));
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "wrong").result, LogonResult::WrongPassword);
    EXPECT_FALSE(UserLoggedOn("Anna"));
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "correct horse", /*takeOver*/ true).result, LogonResult::LoggedOn);
}

TEST_F(SysAdminTest, ASecondLogOnUnderOneNameIsRefusedUntilTakenOver) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddClients();
    const LogonOutcome a = MarkUserLoggedOn(sys, "Anna", "pw");
    ASSERT_EQ(a.result, LogonResult::LoggedOn);
    Lock(masters.person, "Kelv2026", "DCLNO", 1, "Anna", a.token);
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", a.token);
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 1, "Anna", a.token);
    Lock(masters.person, "Kelv2026", "DCLNO", 3, "Ben", "bens-token");

    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "pw").result, LogonResult::AlreadyLoggedOn);
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "wrong", true).result, LogonResult::WrongPassword);
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", a.token)); // a wrong password takes nothing over

    const LogonOutcome b = MarkUserLoggedOn(sys, "Anna", "pw", true);
    ASSERT_EQ(b.result, LogonResult::LoggedOn);
    EXPECT_FALSE(LogonIsCurrent(sys, "Anna", a.token));
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", b.token));
    const ReleaseResult r = ReleaseUserLocks(masters, "Anna", a.token);
    EXPECT_TRUE(r.ok()) << r.firstFailure.toStdString();
    EXPECT_EQ(RowsOfToken(masters.person, "Kelv2026", a.token), 0);
    EXPECT_EQ(RowsOfToken(masters.trust, "TRUSTDetails", a.token), 0);
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 3), (QStringList{"Ben", "bens-token"}));

    // The old log-on's save is refused, and it can no longer log the name off.
    auto d = OpenMaster(masters.person);
    EXPECT_FALSE(HoldsClientLock(*d, PersonTable, 1, "Anna", a.token));
    EXPECT_TRUE(TakeClientLock(*d, PersonTable, 1, "Anna", b.token));
    EXPECT_FALSE(TakeClientLock(*d, PersonTable, 3, "Anna", b.token)); // Ben's
    EXPECT_TRUE(HoldsClientLock(*d, PersonTable, 1, "Anna", b.token));
    d->Close();
    EXPECT_FALSE(MarkUserLoggedOff(sys, "Anna", a.token));
    EXPECT_TRUE(UserLoggedOn("Anna"));
}

TEST_F(SysAdminTest, ReleaseFreesEveryRowOfTheLogOnInTheThreeMasters) {
    AddClients();
    Lock(masters.person, "Kelv2026", "DCLNO", 1, "Anna", "t1");
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "t1");
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 1, "Anna", "t1");
    Lock(masters.company, "CompanyDetails", "CDCLNO", 1, "Anna", "t1");
    EXPECT_TRUE(ReleaseUserLocks(masters, "Nobody", "t0").ok()); // holds nothing: changes nothing
    EXPECT_EQ(RowsOfToken(masters.person, "Kelv2026", "t1"), 2);
    const ReleaseResult r = ReleaseUserLocks(masters, "Anna", "t1");
    EXPECT_EQ(r.released.size(), 3);
    for (double key : {1.0, 2.0}) EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", key), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 1), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 1), (QStringList{"", ""}));
    // An unreachable master is reported, the others still done.
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 1, "Anna", "t2");
    MasterPaths gone = masters;
    gone.person = server + "/missing/Kelv2026Lan.Mdb";
    const ReleaseResult partial = ReleaseUserLocks(gone, "Anna", "t2");
    EXPECT_EQ(partial.failed, QStringList{gone.person});
    EXPECT_EQ(SortFailure(partial.firstNumber), StepOutcome::NetworkLost);
    EXPECT_EQ(RowsOfToken(masters.trust, "TRUSTDetails", "t2"), 0);
}

TEST_F(SysAdminTest, RecordUserLogonAddsANameOnce) {
    EXPECT_TRUE(RecordUserLogon(sys, "Anna")); // into an empty table
    EXPECT_FALSE(RecordUserLogon(sys, "ANNA"));
    EXPECT_TRUE(RecordUserLogon(sys, "Ben"));
    auto d = db::Database::Open(sys);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM UsersLoggedOn").toInt(), 2);
    d->Close();
    // The log-off clears the user's row.
    AddUser("Anna");
    SetPassword("Anna", "pw");
    const LogonOutcome a = MarkUserLoggedOn(sys, "Anna", "pw");
    ASSERT_TRUE(MarkUserLoggedOff(sys, "Anna", a.token));
    d = db::Database::Open(sys);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM UsersLoggedOn WHERE UserLogonName = 'Anna'").toInt(), 0);
    EXPECT_EQ(
        d->Scalar("SELECT count(*) FROM UserLogons WHERE LogonToken = ? AND LogonEnd IS NOT NULL", {a.token}).toInt(),
        1);
    d->Close();
}

// Two workstations (processes) log on under one name at the same moment: exactly one
// gets it, the other is refused and offered the take-over; the take-over, from the second
// workstation, leaves the first one's save refused.
TEST_F(SysAdminTest, TwoWorkstationsLogOnAsOneUser) {
    AddUser("Anna");
    AddClients();
    SetPassword("Anna", "pw");
    const QString go = folder.file("go");
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(go);
        auto station = [&] {
            if (!testing_support::WaitForFile(go)) return 3;
            const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw");
            return o.result == LogonResult::LoggedOn ? 0 : o.result == LogonResult::AlreadyLoggedOn ? 1 : 2;
        };
        testing_support::Child a = testing_support::StartChild(station);
        testing_support::Child b = testing_support::StartChild(station);
        QFile g(go);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.close();
        const int ra = a.Wait(), rb = b.Wait();
        EXPECT_EQ(ra + rb, 1) << ra << " " << rb; // one 0 (logged on), one 1 (refused)
        // Log the name off again for the next round.
        auto d = db::Database::Open(sys);
        d->Execute("UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL");
        d->Close();
    }

    // Station A logs on and locks client 1; station B takes over; A's save is refused.
    const QString tokenFile = folder.file("a-token");
    testing_support::Child a = testing_support::StartChild([&] {
        const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw");
        if (o.result != LogonResult::LoggedOn) return 10;
        {
            auto d = OpenMaster(masters.person);
            db::Transaction t(*d);
            if (!TakeClientLock(*d, PersonTable, 1, "Anna", o.token)) return 11;
            t.commit();
        }
        QFile f(tokenFile + ".tmp");
        if (!f.open(QIODevice::WriteOnly)) return 12;
        f.write(o.token.toLatin1());
        f.close();
        QFile::rename(tokenFile + ".tmp", tokenFile);
        // Wait for the take-over, then try to save client 1.
        if (!testing_support::WaitForFile(go + "-taken")) return 13;
        auto d = OpenMaster(masters.person);
        db::Transaction t(*d);
        if (HoldsClientLock(*d, PersonTable, 1, "Anna", o.token)) {
            d->Execute("UPDATE Kelv2026 SET Surname = 'Overwritten' WHERE DCLNO = 1");
            t.commit();
            return 1; // saved over the new log-on's client: the fault
        }
        return 0; // refused
    });
    ASSERT_TRUE(testing_support::WaitForFile(tokenFile));
    QFile tf(tokenFile);
    ASSERT_TRUE(tf.open(QIODevice::ReadOnly));
    const QString oldToken = QString::fromLatin1(tf.readAll());
    const int taker = testing_support::RunInChild([&] {
        if (MarkUserLoggedOn(sys, "Anna", "pw").result != LogonResult::AlreadyLoggedOn) return 20;
        const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw", true);
        if (o.result != LogonResult::LoggedOn) return 21;
        return ReleaseUserLocks(masters, "Anna", oldToken).ok() ? 0 : 22;
    });
    EXPECT_EQ(taker, 0);
    QFile taken(go + "-taken");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_EQ(a.Wait(), 0);
    EXPECT_EQ(RowsOfToken(masters.person, "Kelv2026", oldToken), 0);
    auto d = db::Database::Open(masters.person);
    EXPECT_EQ(d->Scalar("SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Client 1");
    d->Close();
}

// A workstation killed at any point of a log-on, log-off or release leaves the system
// database and the master whole: a name is logged on exactly when it holds a token that
// has its log-on row, and a master holds all or none of a log-on's rows.
TEST_F(SysAdminTest, AWorkstationKilledMidWayLeavesEverythingWhole) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddClients(3);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        testing_support::Child c = testing_support::StartChild([&] {
            for (int i = 0; i < 1000; ++i) {
                const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw", true);
                if (o.result != LogonResult::LoggedOn) return 1;
                auto d = OpenMaster(masters.person);
                {
                    db::Transaction t(*d);
                    for (double k : {1.0, 2.0, 3.0}) TakeClientLock(*d, PersonTable, k, "Anna", o.token);
                    t.commit();
                }
                d->Close();
                ReleaseUserLocks(masters, "Anna", o.token);
                MarkUserLoggedOff(sys, "Anna", o.token);
            }
            return 0;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 37 * round));
        kill(c.pid, SIGKILL);
        c.Wait();
        auto s = db::Database::Open(sys);
        EXPECT_TRUE(s->IntegrityCheck());
        const auto row = s->Query("SELECT LoggedOn, COALESCE(LogonToken, '') FROM UserNames");
        ASSERT_EQ(row.rows.size(), 1u);
        const bool on = row.rows[0][0].toInt() != 0;
        const QString token = row.rows[0][1].toString();
        EXPECT_EQ(on, !token.isEmpty());
        if (on) {
            EXPECT_EQ(s->Scalar("SELECT count(*) FROM UserLogons WHERE LogonToken = ?", {token}).toInt(), 1);
        }
        s->Close();
        auto p = db::Database::Open(masters.person);
        EXPECT_TRUE(p->IntegrityCheck());
        const int held = p->Scalar("SELECT count(*) FROM Kelv2026 WHERE COALESCE(LockToken, '') <> ''").toInt();
        EXPECT_TRUE(held == 0 || held == 3) << held;
        p->Close();
        // The next log-on takes over whatever the killed one left.
        const LogonOutcome next = MarkUserLoggedOn(sys, "Anna", "pw", true);
        ASSERT_EQ(next.result, LogonResult::LoggedOn);
        EXPECT_TRUE(ReleaseUserLocks(masters, "Anna", QString()).ok());
        EXPECT_EQ(RowsOfToken(masters.person, "Kelv2026", token), 0);
        ASSERT_TRUE(MarkUserLoggedOff(sys, "Anna", next.token));
    }
}
