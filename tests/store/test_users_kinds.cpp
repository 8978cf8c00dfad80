// The users' register and the log-on on both kinds of practice server: the server folder's
// SysAdmin2026.Mdb and masters, and a PostgreSQL server's schemas. The same log-ons,
// log-offs, take-overs and the supervisor's changes, judged by the same checks; then, on
// the server, two workstations logging one name on at once, a workstation killed at every
// commit of its log-on and log-off, and a server that asks for a password or cannot be
// reached.

#include "store/commit_kill.h"
#include "store/network_fixture.h"
#include "store/server_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/master_upgrade.h"
#include "store/network_session.h"
#include "store/network_users.h"
#include "store/records/company_store.h"
#include "store/records/file_commands.h"
#include "store/records/file_state.h"
#include "store/records/person_store.h"
#include "store/records/trust_store.h"
#include "store/server/server_master.h"
#include "store/server/server_register.h"
#include "store/sysadmin.h"
#include "store/window_side_stand_in.h"
#include "support/ClientFiles.h"
#include "support/PgServer.h"
#include "support/SettledClients.h"

#include <QDir>
#include <optional>
#include <QFile>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

using namespace store;
using namespace testing_support;

namespace {

enum class Kind { Folder, Server };

std::string KindName(const testing::TestParamInfo<Kind>& i) {
    return i.param == Kind::Folder ? "ServerFolder" : "PostgreSQL";
}

QString CheapHash(const QString& password) {
    char out[crypto_pwhash_STRBYTES];
    const QByteArray pw = password.toUtf8();
    EXPECT_GE(sodium_init(), 0);
    EXPECT_EQ(crypto_pwhash_str(out, pw.constData(), pw.size(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
              0);
    return QString::fromLatin1(out);
}

const QStringList kIds = {"UserNames",  "UserName",       "LoggedOn", "LogonToken",     "PasswordHash",
                          "Supervisor", "UserLogons",     "LogonEnd", "UsersLoggedOn",  "UserLogonName",
                          "Kelv2026",   "DCLNO",          "Surname",  "TRUSTDetails",   "TDCLNO",
                          "TrustName",  "CompanyDetails", "CDCLNO",   "CompanyRegName", "LockToken",
                          "HostName",   "LogonStart",     "SaveStamp"};

} // namespace

class UsersOnBothKinds : public NetworkTest, public testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        folderMasters = masters;
        if (GetParam() == Kind::Server) {
            const ServerMasters s = MakeServerMasters();
            ASSERT_FALSE(HasFailure());
            masters = s.masters;
            sys = s.sys;
            auto& app = data::CD().app;
            app.DbPathPersonMain = masters.person;
            app.DbPathTrustMain = masters.trust;
            app.DbPathCompanyMain = masters.company;
            app.DbPathSysAdmin = sys;
        }
    }
    bool onServer() const { return GetParam() == Kind::Server; }

    // One statement on a database of either kind, written as for SQLite.
    QVariant Scalar(const QString& where, const QString& sql, const QVariantList& params = {}) {
        return ScalarOn(where, sql, kIds, params);
    }
    void Exec(const QString& where, const QString& sql, const QVariantList& params = {}) {
        ExecOn(where, sql, kIds, params);
    }

    void AddUser(const QString& name, bool supervisor = false) {
        Exec(sys, "INSERT INTO UserNames (UserName, LoggedOn, Supervisor) VALUES (?, 0, ?)",
             {name, supervisor ? -1 : 0});
    }
    void SetPassword(const QString& name, const QString& password) {
        Exec(sys, "UPDATE UserNames SET PasswordHash = ? WHERE UserName = ?", {CheapHash(password), name});
    }
    void AddClients(int persons = 3) {
        for (int i = 1; i <= persons; ++i)
            Exec(masters.person, "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (?, ?)",
                 {double(i), QString("Client %1").arg(i)});
        Exec(masters.trust, "INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (1, 'Family Trust')");
        Exec(masters.company, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName) VALUES (1, 'Acme (Pty) Ltd')");
    }
    void Lock(const QString& master, ClientTable t, double key, const QString& name, const QString& token) {
        Exec(master, QString("UPDATE %1 SET UserName = ?, LockToken = ? WHERE %2 = ?").arg(t.table, t.key),
             {name, token, key});
    }
    QStringList LockOf(const QString& master, ClientTable t, double key) {
        return {
            Scalar(master, QString("SELECT COALESCE(UserName, '') FROM %1 WHERE %2 = ?").arg(t.table, t.key), {key})
                .toString(),
            Scalar(master, QString("SELECT COALESCE(LockToken, '') FROM %1 WHERE %2 = ?").arg(t.table, t.key), {key})
                .toString()};
    }
    int RowsOfToken(const QString& master, ClientTable t, const QString& token) {
        return Scalar(master, QString("SELECT count(*) FROM %1 WHERE LockToken = ?").arg(t.table), {token}).toInt();
    }
    bool UserLoggedOn(const QString& name) {
        return Scalar(sys, "SELECT COALESCE(LoggedOn, 0) FROM UserNames WHERE UserName = ?", {name}).toInt() != 0;
    }
    // A log-on of `name`, its token.
    QString LogOn(const QString& name, const QString& password, bool takeOver = false) {
        const LogonOutcome o = MarkUserLoggedOn(sys, name, password, takeOver);
        EXPECT_EQ(o.result, LogonResult::LoggedOn) << name.toStdString();
        return o.token;
    }
    // Working copies of the three kinds (the folder's masters give their tables).
    void MakeWorkingCopies() {
        auto& app = data::CD().app;
        app.DbPathPersonWork = folder.file("Kelv2026.mdb");
        app.DbPathTrustWork = folder.file("KelvTrust2026.Mdb");
        app.DbPathCompanyWork = folder.file("KelvCompany2026.Mdb");
        MakeWorkingCopy(folderMasters.person, app.DbPathPersonWork, "Kelv2026");
        MakeWorkingCopy(folderMasters.trust, app.DbPathTrustWork, "TRUSTDetails");
        MakeWorkingCopy(folderMasters.company, app.DbPathCompanyWork, "CompanyDetails");
    }

    MasterPaths folderMasters;
};

TEST_P(UsersOnBothKinds, TheListItsMarkersAndThePasswordsOfTheLogOn) {
    EXPECT_TRUE(ReadNetworkUsers(sys).empty());
    AddUser("Zed");
    AddUser("Anna");
    EXPECT_EQ(MarkUserLoggedOn(sys, "Nobody", "x").result, LogonResult::NoSuchUser);
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "").result, LogonResult::PasswordNeeded);
    // The first log-on sets the password; only its salted hash is stored.
    const LogonOutcome first = MarkUserLoggedOn(sys, "anna", "correct horse"); // names without regard to case
    ASSERT_EQ(first.result, LogonResult::LoggedOn);
    EXPECT_TRUE(first.passwordSet);
    const QString hash = Scalar(sys, "SELECT PasswordHash FROM UserNames WHERE UserName = 'Anna'").toString();
    EXPECT_FALSE(hash.contains("correct horse"));
    EXPECT_TRUE(VerifyPassword("correct horse", hash));
    const auto users = ReadNetworkUsers(sys);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].name, "Zed"); // table order
    EXPECT_FALSE(users[0].loggedOn);
    EXPECT_EQ(users[1].name, "Anna");
    EXPECT_TRUE(users[1].loggedOn);
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", first.token));
    EXPECT_FALSE(LogonIsCurrent(sys, "Anna", "another"));
    EXPECT_EQ(
        Scalar(sys, "SELECT count(*) FROM UserLogons WHERE LogonToken = ? AND LogonEnd IS NULL", {first.token}).toInt(),
        1);

    // The locator's Logon button records a name once; the log-off clears it.
    EXPECT_TRUE(RecordUserLogon(sys, "Anna"));
    EXPECT_FALSE(RecordUserLogon(sys, "ANNA"));
    EXPECT_TRUE(RecordUserLogon(sys, "Ben"));
    EXPECT_EQ(Scalar(sys, "SELECT count(*) FROM UsersLoggedOn").toInt(), 2);

    ASSERT_TRUE(MarkUserLoggedOff(sys, "Anna", first.token));
    EXPECT_FALSE(MarkUserLoggedOff(sys, "Anna", first.token)); // once only
    EXPECT_FALSE(UserLoggedOn("Anna"));
    EXPECT_EQ(Scalar(sys, "SELECT count(*) FROM UsersLoggedOn WHERE UserLogonName = 'Anna'").toInt(), 0);
    EXPECT_EQ(
        Scalar(sys, "SELECT count(*) FROM UserLogons WHERE LogonToken = ? AND LogonEnd IS NOT NULL", {first.token})
            .toInt(),
        1);
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "wrong").result, LogonResult::WrongPassword);
    EXPECT_FALSE(UserLoggedOn("Anna"));
}

// A name logged on elsewhere, asked without a take-over: the password is judged first
// (a wrong one is wrong whatever the name's state), and only a right one, or a first one
// typed twice alike, is told the name is logged on; nothing is set or marked, so No to the
// force-entry question leaves the register as it was.
TEST_P(UsersOnBothKinds, ALoggedOnNameIsToldSoOnlyAfterARightPasswordAndNothingIsSet) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddUser("Ben"); // no password yet
    const QString anna = LogOn("Anna", "pw");
    Exec(sys, "UPDATE UserNames SET LoggedOn = -1, LogonToken = 'bens' WHERE UserName = 'Ben'");
    struct Case {
        const char* name;
        const char* password;
        std::optional<QString> again;
        LogonResult result;
    } cases[] = {
        {"Anna", "wrong", std::nullopt, LogonResult::WrongPassword},
        {"Anna", "pw", std::nullopt, LogonResult::AlreadyLoggedOn},
        {"Ben", "first", QString(), LogonResult::PasswordAgain},
        {"Ben", "first", QString("other"), LogonResult::PasswordsDiffer},
        {"Ben", "first", QString("first"), LogonResult::AlreadyLoggedOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.password);
        EXPECT_EQ(MarkUserLoggedOn(sys, c.name, c.password, false, c.again).result, c.result);
        EXPECT_TRUE(LogonIsCurrent(sys, "Anna", anna));
        EXPECT_TRUE(LogonIsCurrent(sys, "Ben", "bens"));
        EXPECT_EQ(Scalar(sys, "SELECT COALESCE(PasswordHash, '') FROM UserNames WHERE UserName = 'Ben'").toString(),
                  "");
    }
}

TEST_P(UsersOnBothKinds, ATakeOverRevokesTheOldLogOnAndReleasesOnlyItsRows) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddClients();
    const QString a = LogOn("Anna", "pw");
    Lock(masters.person, PersonTable, 1, "Anna", a);
    Lock(masters.person, PersonTable, 2, "Anna", a);
    Lock(masters.trust, TrustTable, 1, "Anna", a);
    Lock(masters.company, CompanyTable, 1, "Anna", a);
    Lock(masters.person, PersonTable, 3, "Ben", "bens-token");

    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "pw").result, LogonResult::AlreadyLoggedOn);
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "wrong", true).result, LogonResult::WrongPassword);
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", a)); // a wrong password takes nothing over

    const QString b = LogOn("Anna", "pw", true);
    EXPECT_FALSE(LogonIsCurrent(sys, "Anna", a));
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", b));
    const ReleaseResult r = ReleaseUserLocks(masters, "Anna", a);
    EXPECT_TRUE(r.ok()) << r.firstFailure.toStdString();
    EXPECT_EQ(r.released.size(), 3);
    EXPECT_EQ(RowsOfToken(masters.person, PersonTable, a), 0);
    EXPECT_EQ(RowsOfToken(masters.trust, TrustTable, a), 0);
    EXPECT_EQ(RowsOfToken(masters.company, CompanyTable, a), 0);
    EXPECT_EQ(LockOf(masters.person, PersonTable, 3), (QStringList{"Ben", "bens-token"}));
    // The old log-on can no longer log the name off.
    EXPECT_FALSE(MarkUserLoggedOff(sys, "Anna", a));
    EXPECT_TRUE(UserLoggedOn("Anna"));

    // Releasing a name that holds nothing changes nothing; an empty token frees every row
    // under the name.
    Lock(masters.person, PersonTable, 2, "Anna", b);
    EXPECT_TRUE(ReleaseUserLocks(masters, "Nobody", "t0").ok());
    EXPECT_EQ(RowsOfToken(masters.person, PersonTable, b), 1);
    EXPECT_TRUE(ReleaseUserLocks(masters, "anna", QString()).ok());
    EXPECT_EQ(LockOf(masters.person, PersonTable, 2), (QStringList{"", ""}));
}

TEST_P(UsersOnBothKinds, TheLogOffFreesItsRowsAndTheNextLogOnSettlesWhatAKilledOneLeft) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddClients();
    MakeWorkingCopies();
    const QString token = LogOn("Anna", "pw");
    LogOnAs("Anna", token);
    Lock(masters.person, PersonTable, 1, "Anna", token);
    Lock(masters.trust, TrustTable, 1, "Anna", token);
    Lock(masters.person, PersonTable, 2, "Anna", "a-log-on-that-never-logged-off");
    Lock(masters.person, PersonTable, 3, "Ben", "bens");
    const LogOffOutcome out = LogOff(false);
    ASSERT_TRUE(out.ok()) << out.finish.step.description.toStdString();
    EXPECT_FALSE(out.finish.notLoggedOn);
    EXPECT_TRUE(out.finish.release.ok()) << out.finish.release.firstFailure.toStdString();
    EXPECT_EQ(RowsOfToken(masters.person, PersonTable, token), 0);
    EXPECT_EQ(RowsOfToken(masters.trust, TrustTable, token), 0);
    EXPECT_EQ(LockOf(masters.person, PersonTable, 2), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.person, PersonTable, 3), (QStringList{"Ben", "bens"}));
    EXPECT_FALSE(UserLoggedOn("Anna"));
    EXPECT_FALSE(data::CD().app.NetworkLoggedOn);

    // A log-on killed before its log-off leaves its rows; the next log-on frees them.
    const QString next = LogOn("Anna", "pw");
    Lock(masters.company, CompanyTable, 1, "Anna", "killed-log-on");
    const ReleaseResult settled = SettleLocksAfterLogOn("Anna", next);
    EXPECT_TRUE(settled.ok()) << settled.firstFailure.toStdString();
    EXPECT_EQ(LockOf(masters.company, CompanyTable, 1), (QStringList{"", ""}));
    // Taken over since: the settling does nothing.
    const QString other = LogOn("Anna", "pw", true);
    Lock(masters.company, CompanyTable, 1, "Anna", other);
    EXPECT_FALSE(SettleLocksAfterLogOn("Anna", next).ok());
    EXPECT_EQ(LockOf(masters.company, CompanyTable, 1), (QStringList{"Anna", other}));
    // A log-off of the revoked log-on is told so and leaves the new one's rows.
    LogOnAs("Anna", next);
    const LogOffOutcome stale = LogOff(false);
    EXPECT_TRUE(stale.finish.notLoggedOn);
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", other));
    EXPECT_EQ(RowsOfToken(masters.company, CompanyTable, other), 1);
}

// The supervisor's changes, one after the other on one register: each case's outcome
// and what the register then holds.
TEST_P(UsersOnBothKinds, TheSupervisorsChangesInTurn) {
    AddUser("Sue", true);
    AddUser("Anna");
    AddUser("Ben");
    for (const char* n : {"Sue", "Anna", "Ben"}) SetPassword(n, "pw");
    AddClients();
    const Requester sue{"Sue", LogOn("Sue", "pw")};
    const Requester anna{"Anna", LogOn("Anna", "pw")};
    Lock(masters.trust, TrustTable, 1, "Ben", "bens");
    EXPECT_EQ(RightsOf(sys, sue), UserRights::Supervisor);
    EXPECT_EQ(RightsOf(sys, anna), UserRights::ReadOnly);
    EXPECT_EQ(RightsOf(sys, {"Sue", "not-her-log-on"}), UserRights::ReadOnly);

    struct Case {
        const char* what;
        std::function<UserChange()> change;
        UserChangeOutcome outcome;
    } cases[] = {
        {"a user who is no supervisor adds no one", [&] { return AddNetworkUser(sys, anna, "Carl"); },
         UserChangeOutcome::NotAllowed},
        {"the supervisor adds a user", [&] { return AddNetworkUser(sys, sue, "Carl"); }, UserChangeOutcome::Done},
        {"a name told apart only by case is refused", [&] { return AddNetworkUser(sys, sue, "CARL"); },
         UserChangeOutcome::BadName},
        {"a name of 51 characters is refused", [&] { return AddNetworkUser(sys, sue, QString(51, 'x')); },
         UserChangeOutcome::BadName},
        {"a name with a quote and a semicolon is kept as typed",
         [&] { return AddNetworkUser(sys, sue, "O'Brien; DROP TABLE \"UserNames\""); }, UserChangeOutcome::Done},
        {"a user who is logged on is not removed", [&] { return RemoveNetworkUser(sys, masters, sue, "Anna"); },
         UserChangeOutcome::LoggedOn},
        {"a user holding a client is not removed", [&] { return RemoveNetworkUser(sys, masters, sue, "ben"); },
         UserChangeOutcome::HoldsClients},
        {"the last supervisor is not unmarked", [&] { return SetUserSupervisor(sys, sue, "Sue", false); },
         UserChangeOutcome::LastSupervisor},
        {"a supervisor logged on does not remove himself", [&] { return RemoveNetworkUser(sys, masters, sue, "Sue"); },
         UserChangeOutcome::LoggedOn},
        {"a user not in the list", [&] { return ClearUserPassword(sys, sue, "Nobody"); },
         UserChangeOutcome::NoSuchUser},
        {"a password cleared", [&] { return ClearUserPassword(sys, sue, "Ben"); }, UserChangeOutcome::Done},
        {"a second supervisor marked", [&] { return SetUserSupervisor(sys, sue, "Anna", true); },
         UserChangeOutcome::Done},
        {"then the first may be unmarked", [&] { return SetUserSupervisor(sys, anna, "Sue", false); },
         UserChangeOutcome::Done},
        {"a user who holds nothing is removed", [&] { return RemoveNetworkUser(sys, masters, anna, "Carl"); },
         UserChangeOutcome::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserChange r = c.change();
        EXPECT_EQ(r.outcome, c.outcome) << r.message.toStdString();
        EXPECT_EQ(r.message.isEmpty(), c.outcome == UserChangeOutcome::Done);
        if (c.outcome == UserChangeOutcome::HoldsClients) {
            EXPECT_EQ(r.clients, QStringList{"Trust 1: Family Trust"});
        }
    }
    const std::vector<NetworkUserRow> rows = ReadUserRows(sys);
    QStringList names;
    for (const NetworkUserRow& r : rows) names << r.name;
    EXPECT_EQ(names, (QStringList{"Sue", "Anna", "Ben", "O'Brien; DROP TABLE \"UserNames\""}));
    EXPECT_FALSE(rows[0].supervisor);
    EXPECT_TRUE(rows[1].supervisor);
    EXPECT_TRUE(rows[1].loggedOn);
    EXPECT_FALSE(rows[1].workstation.isEmpty());
    EXPECT_FALSE(rows[2].passwordSet);
    EXPECT_EQ(ClientsHeldBy(masters, "BEN"), QStringList{"Trust 1: Family Trust"});
}

// A client kept in a temporary off-line save on this workstation stays held through the
// log-off, and the next log-on of the name holds it again under its own token (its save
// finds the lock its own); another row the ended log-on left is freed.
TEST_P(UsersOnBothKinds, AnOffLineSaveKeepsItsClientHeldAcrossTheLogOffAndTheNextLogOn) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddClients();
    MakeWorkingCopies();
    auto w = db::Database::Open(data::CD().app.DbPathPersonWork);
    w->Execute("INSERT INTO Kelv2026 (DCLNO, Surname, UserName, TempSave) VALUES (2, 'Client 2', 'Anna', -1)");
    w->Close();
    data::CD().app.PersonTempSave = true;
    const QString token = LogOn("Anna", "pw");
    LogOnAs("Anna", token);
    Lock(masters.person, PersonTable, 1, "Anna", token);
    Lock(masters.person, PersonTable, 2, "Anna", token);
    const LogOffOutcome out = LogOff(false);
    ASSERT_TRUE(out.ok()) << out.finish.step.description.toStdString();
    EXPECT_EQ(out.finish.keptWorkingCopies, QStringList{data::CD().app.DbPathPersonWork});
    EXPECT_EQ(LockOf(masters.person, PersonTable, 1), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.person, PersonTable, 2), (QStringList{"Anna", token}));

    Lock(masters.person, PersonTable, 3, "Anna", token); // left by the ended log-on too
    const QString next = LogOn("Anna", "pw");
    const ReleaseResult settled = SettleLocksAfterLogOn("Anna", next);
    EXPECT_TRUE(settled.ok()) << settled.firstFailure.toStdString();
    EXPECT_EQ(LockOf(masters.person, PersonTable, 2), (QStringList{"Anna", next}));
    EXPECT_EQ(LockOf(masters.person, PersonTable, 3), (QStringList{"", ""}));
    data::CD().app.PersonTempSave = false;
}

// A register carrying one name on two rows (an old file, or rows added by hand; the list's
// own Add refuses a name told apart only by case): the log-on is refused, whichever row it
// would reach, and changes nothing: no password is set on either row, neither is marked,
// no log-on row is opened.
TEST_P(UsersOnBothKinds, ANameOnTwoRowsIsRefusedAndNothingChanges) {
    struct Case {
        const char* what;
        QStringList rows;   // the names of the two rows, in order
        bool passwords;     // both rows already hold the password "pw"
        bool firstLoggedOn; // the first row is marked logged on under "held" (two names told apart by case)
        bool takeOver;
    } cases[] = {
        {"one name twice, no password yet", {"Anna", "Anna"}, false, false, false},
        {"told apart only by case, no password yet", {"Anna", "ANNA"}, false, false, false},
        {"told apart only by case, with passwords", {"Anna", "anna"}, true, false, false},
        {"a take-over of the row logged on", {"Anna", "ANNA"}, true, true, true},
        {"a take-over with no password yet", {"anna", "Anna"}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(sys, "DELETE FROM UserNames");
        Exec(sys, "DELETE FROM UserLogons");
        for (const QString& n : c.rows) AddUser(n);
        if (c.passwords) Exec(sys, "UPDATE UserNames SET PasswordHash = ?", {CheapHash("pw")});
        if (c.firstLoggedOn)
            Exec(sys, "UPDATE UserNames SET LoggedOn = -1, LogonToken = 'held' WHERE UserName = ?", {c.rows[0]});
        const QString hashes = "SELECT count(*) FROM UserNames WHERE COALESCE(PasswordHash, '') <> ''";
        const int hashed = Scalar(sys, hashes).toInt();
        const LogonOutcome o = MarkUserLoggedOn(sys, "anna", "pw", c.takeOver);
        EXPECT_EQ(o.result, LogonResult::NameOnTwoRows);
        EXPECT_TRUE(o.token.isEmpty());
        EXPECT_FALSE(o.passwordSet);
        EXPECT_EQ(Scalar(sys, hashes).toInt(), hashed);
        EXPECT_EQ(Scalar(sys, "SELECT count(*) FROM UserNames WHERE COALESCE(LoggedOn, 0) <> 0").toInt(),
                  c.firstLoggedOn ? 1 : 0);
        EXPECT_EQ(Scalar(sys, "SELECT count(*) FROM UserNames WHERE LogonToken = 'held'").toInt(),
                  c.firstLoggedOn ? 1 : 0);
        EXPECT_EQ(Scalar(sys, "SELECT count(*) FROM UserLogons").toInt(), 0);
    }
    // One row left under the name: the log-on goes through, on that row.
    Exec(sys, "DELETE FROM UserNames");
    AddUser("Anna");
    const LogonOutcome one = MarkUserLoggedOn(sys, "anna", "pw", true);
    EXPECT_EQ(one.result, LogonResult::LoggedOn);
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", one.token));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UsersOnBothKinds, testing::Values(Kind::Folder, Kind::Server), KindName);

// ---- On the server only ----

class UsersOnServer : public UsersOnBothKinds {};

// Two workstations (processes) log on under one name at the same moment, round after
// round: exactly one gets it, the other is refused and offered the take-over.
TEST_P(UsersOnServer, TwoWorkstationsLoggingOneNameOnAtOnceExactlyOneWins) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    const QString go = folder.file("go");
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(go);
        auto station = [&] {
            if (!WaitForFile(go)) return 3;
            const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw");
            return o.result == LogonResult::LoggedOn ? 0 : o.result == LogonResult::AlreadyLoggedOn ? 1 : 2;
        };
        Child a = StartChild(station);
        Child b = StartChild(station);
        QFile g(go);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.close();
        const int ra = a.Wait(), rb = b.Wait();
        EXPECT_EQ(ra + rb, 1) << ra << " " << rb; // one 0 (logged on), one 1 (refused)
        EXPECT_EQ(Scalar(sys, "SELECT count(*) FROM UserLogons WHERE LogonEnd IS NULL").toInt(), 1); // the winner's
        Exec(sys, "UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL");
        Exec(sys, "UPDATE UserLogons SET LogonEnd = 1");
    }
}

// A workstation killed at every commit of a log-on (a take-over), its settling of the
// rows, a client locked, and its log-off: after each kill the name is held by at most one
// log-on, which has its log-on row; a master holds the rows of no log-on that is over
// except the one killed, and the next log-on takes the name and frees them.
TEST_P(UsersOnServer, AWorkstationKilledAtEveryCommitOfItsLogOnAndLogOffLeavesTheNameUsable) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddClients();
    MakeWorkingCopies();
    const QString before = LogOn("Anna", "pw");
    Lock(masters.person, PersonTable, 3, "Anna", before);
    auto prepare = [&] {
        Exec(sys, "UPDATE UserNames SET LoggedOn = -1, LogonToken = ?", {before});
        Exec(masters.person, "UPDATE Kelv2026 SET UserName = '', LockToken = NULL");
        Lock(masters.person, PersonTable, 3, "Anna", before);
    };
    auto scenario = [&] {
        const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw", true);
        if (o.result != LogonResult::LoggedOn) return 10;
        if (!SettleLocksAfterLogOn("Anna", o.token).ok()) return 11;
        LogOnAs("Anna", o.token);
        Lock(masters.person, PersonTable, 1, "Anna", o.token); // a client opened
        if (!LogOff(false).ok()) return 12;
        return 0;
    };
    auto after = [&](int k) {
        SCOPED_TRACE(k);
        const bool on = UserLoggedOn("Anna");
        const QString token =
            Scalar(sys, "SELECT COALESCE(LogonToken, '') FROM UserNames WHERE UserName = 'Anna'").toString();
        EXPECT_EQ(on, !token.isEmpty());
        if (on) {
            EXPECT_EQ(Scalar(sys, "SELECT count(*) FROM UserLogons WHERE LogonToken = ?", {token}).toInt(), 1);
        }
        EXPECT_LE(Scalar(sys, "SELECT count(*) FROM UserNames WHERE LoggedOn <> 0").toInt(), 1);
        // Rows are held only by the log-on holding the name, by the one it took over, or
        // (killed after marking off, before nothing) by none.
        const int strays =
            Scalar(masters.person, "SELECT count(*) FROM Kelv2026 WHERE COALESCE(LockToken, '') NOT IN ('', ?, ?)",
                   {token, before})
                .toInt();
        EXPECT_EQ(strays, 0);
        if (k == 0) {
            EXPECT_FALSE(on);
            EXPECT_EQ(
                Scalar(masters.person, "SELECT count(*) FROM Kelv2026 WHERE COALESCE(UserName, '') <> ''").toInt(), 0);
        }
        // The next log-on works and frees what the killed one held.
        const LogonOutcome next = MarkUserLoggedOn(sys, "Anna", "pw", true);
        ASSERT_EQ(next.result, LogonResult::LoggedOn);
        EXPECT_TRUE(SettleLocksAfterLogOn("Anna", next.token).ok());
        EXPECT_EQ(Scalar(masters.person, "SELECT count(*) FROM Kelv2026 WHERE COALESCE(UserName, '') <> ''").toInt(),
                  0);
        ASSERT_TRUE(MarkUserLoggedOff(sys, "Anna", next.token));
    };
    const int commits = KillAtEveryCommit(prepare, scenario, after);
    EXPECT_GE(commits, 8); // the log-on, three settlings, three releases, the mark off, the working copies
}

// Another workstation holding the user's row longer than the busy wait: each step is
// reported busy (3260) and changes nothing, never taken for done; once the row is free
// the same step goes through.
TEST_P(UsersOnServer, ARowHeldLongerThanTheBusyWaitIsBusyAndChangesNothing) {
    AddUser("Sue", true);
    AddUser("Anna");
    SetPassword("Sue", "pw");
    SetPassword("Anna", "pw");
    const Requester sue{"Sue", LogOn("Sue", "pw")};
    data::CD().app.MasterBusyTimeoutMs = 300; // the wait ends only because the row stays held
    pg::Address a;
    ASSERT_TRUE(pg::ParseAddress(sys.left(sys.indexOf('#')), a));
    struct Case {
        const char* what;
        std::function<void()> step;
        std::function<bool()> changed;
    } cases[] = {
        {"a log-on", [&] { MarkUserLoggedOn(sys, "Anna", "pw"); }, [&] { return UserLoggedOn("Anna"); }},
        {"a supervisor's mark",
         [&] {
             if (!SetUserSupervisor(sys, sue, "Anna", true).ok()) throw db::Error(db::err::GeneralFailure, "refused");
         },
         [&] {
             return Scalar(sys, "SELECT COALESCE(Supervisor, 0) FROM UserNames WHERE UserName = 'Anna'").toInt() != 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto other = pg::Connection::Connect(a);
        other->Begin(false);
        other->Exec("SELECT 1 FROM \"SysAdmin2026\".\"UserNames\" WHERE \"UserName\" = 'Anna' FOR UPDATE");
        const StepResult r = RunMasterStep(c.step);
        EXPECT_EQ(r.outcome, StepOutcome::Busy) << r.description.toStdString();
        EXPECT_EQ(r.number, db::err::LockedByOther);
        EXPECT_TRUE(r.description.contains("busy")) << r.description.toStdString();
        EXPECT_FALSE(c.changed());
        other->Rollback();
        const StepResult again = RunMasterStep(c.step);
        EXPECT_TRUE(again.ok()) << again.description.toStdString();
        EXPECT_TRUE(c.changed());
    }
}

// The same workstation killed at random moments of log-on after log-on: the same checks.
TEST_P(UsersOnServer, AWorkstationKilledAtRandomMomentsLeavesTheNameHeldByOneLogOnAtMost) {
    AddUser("Anna");
    SetPassword("Anna", "pw");
    AddClients();
    MakeWorkingCopies();
    QDir().mkpath(folder.file("moved"));
    const int delay = DelayFor([&] {
        const QString t = LogOn("Anna", "pw", true);
        ASSERT_TRUE(MarkUserLoggedOff(sys, "Anna", t));
    });
    KillLoop(
        8, 20261217, folder.file("moved"),
        [&](int) {
            const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw", true);
            if (o.result != LogonResult::LoggedOn || !SettleLocksAfterLogOn("Anna", o.token).ok()) return false;
            LogOnAs("Anna", o.token);
            Lock(masters.person, PersonTable, 1, "Anna", o.token);
            Lock(masters.trust, TrustTable, 1, "Anna", o.token);
            return LogOff(false).ok();
        },
        [&] {
            const QString token =
                Scalar(sys, "SELECT COALESCE(LogonToken, '') FROM UserNames WHERE UserName = 'Anna'").toString();
            EXPECT_EQ(UserLoggedOn("Anna"), !token.isEmpty());
            if (!token.isEmpty()) {
                EXPECT_EQ(
                    Scalar(sys, "SELECT count(*) FROM UserLogons WHERE LogonToken = ? AND LogonEnd IS NULL", {token})
                        .toInt(),
                    1);
            }
            // Every row still held is the current log-on's.
            for (const auto& [master, table] :
                 {std::pair{masters.person, PersonTable}, std::pair{masters.trust, TrustTable}})
                EXPECT_EQ(Scalar(master,
                                 QString("SELECT count(*) FROM %1 WHERE COALESCE(LockToken, '') NOT IN ('', ?)")
                                     .arg(table.table),
                                 {token})
                              .toInt(),
                          0);
            const LogonOutcome next = MarkUserLoggedOn(sys, "Anna", "pw", true);
            ASSERT_EQ(next.result, LogonResult::LoggedOn);
            EXPECT_TRUE(SettleLocksAfterLogOn("Anna", next.token).ok());
            EXPECT_EQ(
                Scalar(masters.person, "SELECT count(*) FROM Kelv2026 WHERE COALESCE(UserName, '') <> ''").toInt(), 0);
            ASSERT_TRUE(MarkUserLoggedOff(sys, "Anna", next.token));
        },
        delay);
}

// The one server step the masters and the users' register share: what each way a step can
// end leaves in the database, what it raises, how often it ran, and that the link is out of
// any transaction after it (the pool and the register's next step use it again).
TEST(ServerStep, EachEndingIsCommittedRolledBackOrRaisedAsTheWindowsMessagesKnowIt) {
    const pg::Address db = PgServer::Shared().freshDatabase("steps");
    auto conn = pg::Connection::Connect(db);
    conn->Exec("CREATE TABLE written (n integer)");
    const pg::Error serialize("40001", "could not serialize access", false);
    const pg::Error deadlock("40P01", "deadlock detected", false);
    const pg::Error lost("", "server closed the connection unexpectedly", true);
    const pg::Error refused("23505", "duplicate key value", false);
    struct Case {
        const char* what;
        std::function<bool(int run)> step; // after the step's own INSERT
        bool serializable;
        int raised; // the db::Error's number, 0: none
        int runs;
        int rows;
    } cases[] = {
        {"committed", [](int) { return true; }, false, 0, 1, 1},
        {"committed, serializable", [](int) { return true; }, true, 0, 1, 1},
        {"its outcome says roll back", [](int) { return false; }, false, 0, 1, 0},
        {"a deadlock twice, then through",
         [&](int run) {
             if (run < 3) throw deadlock;
             return true;
         },
         false, 0, 3, 1},
        {"a serialization failure every time: busy", [&](int) -> bool { throw serialize; }, true,
         db::err::LockedByOther, ServerStepTries, 0},
        {"the link lost: the network", [&](int) -> bool { throw lost; }, false, db::err::NetworkLost3043, 1, 0},
        {"the server refuses", [&](int) -> bool { throw refused; }, false, db::err::GeneralFailure, 1, 0},
        {"a failure of the step's own passes as it is",
         [](int) -> bool { throw db::Error(db::err::NoCurrentRecord, "gone"); }, false, db::err::NoCurrentRecord, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        conn->Exec("DELETE FROM written");
        int runs = 0, raised = 0;
        try {
            RunServerStep(
                *conn,
                [&] {
                    ++runs;
                    conn->Exec("INSERT INTO written VALUES ($1)", {runs});
                    return c.step(runs);
                },
                c.serializable);
        } catch (const db::Error& e) {
            raised = e.number();
            if (c.raised == db::err::LockedByOther) {
                EXPECT_TRUE(e.description().contains("busy")) << e.description().toStdString();
            }
        }
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(runs, c.runs);
        EXPECT_TRUE(conn->idle());
        EXPECT_EQ(conn->Exec("SELECT count(*) FROM written").rows[0][0].toLongLong(), c.rows);
    }
}

namespace {

int ClosedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s); // nothing listens there now
    return port;
}

} // namespace

// A server that asks for a password: none at hand is told as such (the log-on window then
// asks); a wrong one and an unreachable host give the server's reason, as a lost network
// (3043), never a crash; the right one, kept in memory, lets every step through.
TEST_P(UsersOnServer, APasswordAskedForAWrongOneAndAClosedPortAreToldWithTheServersReason) {
    pg::Address db;
    ASSERT_TRUE(pg::ParseAddress(sys.left(sys.indexOf('#')), db));
    const pg::Address role = PgServer::Shared().passwordRole("kelvor_clerk", "s3cret pass", db.database);
    const QString location = ServerLocation(role, schema::ServerPart::SysAdmin);
    AddUser("Anna");
    SetPassword("Anna", "pw");
    ::unsetenv("PGPASSWORD");
    ::setenv("PGPASSFILE", folder.file("no-pgpass").toLocal8Bit().constData(), 1);

    SetServerPassword(QString());
    server::Probe p = server::ProbeServer(location);
    EXPECT_FALSE(p.ok);
    EXPECT_TRUE(p.passwordNeeded) << p.reason.toStdString();
    EXPECT_EQ(p.address.user, "kelvor_clerk");

    SetServerPassword("wrong");
    p = server::ProbeServer(location);
    EXPECT_FALSE(p.ok);
    EXPECT_FALSE(p.passwordNeeded);
    EXPECT_TRUE(p.reason.contains("password authentication failed")) << p.reason.toStdString();
    const StepResult reach = CheckReach(location, "UserNames");
    EXPECT_EQ(reach.outcome, StepOutcome::NetworkLost);
    EXPECT_TRUE(reach.description.contains("password authentication failed")) << reach.description.toStdString();
    const StepResult logon = RunMasterStep([&] { MarkUserLoggedOn(location, "Anna", "pw"); });
    EXPECT_EQ(logon.outcome, StepOutcome::NetworkLost);

    SetServerPassword("s3cret pass");
    EXPECT_TRUE(server::ProbeServer(location).ok);
    EXPECT_TRUE(CheckReach(location, "UserNames").ok());
    const LogonOutcome o = MarkUserLoggedOn(location, "Anna", "pw");
    EXPECT_EQ(o.result, LogonResult::LoggedOn);
    EXPECT_TRUE(MarkUserLoggedOff(location, "Anna", o.token));
    SetServerPassword(QString());

    pg::Address closed = db;
    closed.port = ClosedPort();
    const QString gone = ServerLocation(closed, schema::ServerPart::SysAdmin);
    p = server::ProbeServer(gone);
    EXPECT_FALSE(p.ok);
    EXPECT_FALSE(p.passwordNeeded);
    EXPECT_FALSE(p.reason.isEmpty());
    const StepResult r = CheckReach(gone, "UserNames");
    EXPECT_EQ(r.outcome, StepOutcome::NetworkLost);
    EXPECT_TRUE(r.description.contains(QString::number(closed.port))) << r.description.toStdString();
    const StepResult users = RunMasterStep([&] { ReadNetworkUsers(gone); });
    EXPECT_EQ(users.outcome, StepOutcome::NetworkLost);
    EXPECT_EQ(ReadDbVersion(gone), 0);
}

// An empty server database passes the reach check and is built at the log-on; one that
// holds Kelvor's schemas without the table is not the right database.
TEST_P(UsersOnServer, AnEmptyServerDatabaseIsBuiltAtTheLogOn) {
    const pg::Address empty = PgServer::Shared().freshDatabase("empty");
    const MasterPaths m = DeriveMasterPaths(empty.text());
    const QString s = ServerLocation(empty, schema::ServerPart::SysAdmin);
    EXPECT_TRUE(CheckReach(m.person, "Kelv2026").ok());
    EXPECT_EQ(ReadDbVersion(m.person), 0);
    const MasterUpgradeResult up = UpgradeServerMasters(m, s);
    ASSERT_TRUE(up.ok()) << up.step.description.toStdString();
    EXPECT_EQ(up.upgraded, (QStringList{m.person, m.trust, m.company, s}));
    EXPECT_EQ(ReadDbVersion(m.person), schema::CurrentSchemaVersion);
    EXPECT_EQ(ReadDbVersion(s), schema::CurrentSchemaVersion);
    EXPECT_TRUE(CheckReach(s, "UserNames").ok());
    EXPECT_TRUE(ReadNetworkUsers(s).empty());
    // Up to date: built no more.
    EXPECT_TRUE(UpgradeServerMasters(m, s).upgraded.isEmpty());
    OnServer(m.person, "DROP TABLE \"Kelv2026\"");
    const StepResult wrong = CheckReach(m.person, "Kelv2026");
    EXPECT_TRUE(Unreachable(wrong));
    EXPECT_EQ(wrong.number, db::err::ObjectNotFound);
}

// The server's password typed at the log-on lies in this process's memory: no core dump
// is written while it is held; once it is let go (a failed log-on) the process dumps again.
TEST_P(UsersOnServer, NoCoreDumpIsWrittenWhileTheServersPasswordIsHeld) {
    ASSERT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
    SetServerPassword("first");
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    EXPECT_EQ(ServerPassword(), "first");
    SetServerPassword("second");
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    EXPECT_EQ(ServerPassword(), "second");
    SetServerPassword(QString());
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
    EXPECT_TRUE(ServerPassword().isEmpty());
}

// A role the server gives no rights on the practice's schemas is told so at the log-on's
// upgrade, naming the schema and the role, never that the database needs checking or a
// backup: nothing is wrong with it.
TEST_P(UsersOnServer, ARoleWithoutRightsOnTheSchemaIsToldItLacksThem) {
    pg::Address db;
    ASSERT_TRUE(pg::ParseAddress(sys.left(sys.indexOf('#')), db));
    {
        auto su = pg::Connection::Connect(db);
        if (su->Exec("SELECT 1 FROM pg_roles WHERE rolname = 'kelvor_no_rights'").rows.empty())
            su->Exec("CREATE ROLE kelvor_no_rights LOGIN PASSWORD 'no rights'");
    }
    pg::Address role = db;
    role.user = "kelvor_no_rights";
    SetServerPassword("no rights");
    const MasterPaths m = DeriveMasterPaths(role.text());
    const MasterUpgradeResult up = UpgradeServerMasters(m, ServerLocation(role, schema::ServerPart::SysAdmin));
    SetServerPassword(QString());
    ASSERT_FALSE(up.ok());
    EXPECT_EQ(up.step.number, db::err::NoPermission) << up.step.description.toStdString();
    const QString text = MasterUpgradeMessage(up);
    EXPECT_TRUE(text.contains("role \"kelvor_no_rights\" lacks the rights on the schema Kelv2026Lan"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("backup")) << text.toStdString();
    EXPECT_FALSE(text.contains("checked")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Server, UsersOnServer, testing::Values(Kind::Server), KindName);

// ---- The supervisor's log-off of a user whose workstation ended without logging off ----

// Anna's workstation died holding clients; Sue, the supervisor, is logged on elsewhere.
class SupervisorLogOff : public UsersOnBothKinds {
  protected:
    void SetUp() override {
        UsersOnBothKinds::SetUp();
        AddUser("Sue", true);
        AddUser("Anna");
        AddUser("Ben");
        for (const char* n : {"Sue", "Anna", "Ben"}) SetPassword(n, "pw");
        AddClients();
        data::CD().app.MasterBusyTimeoutMs = 30000; // the other workstation's step is waited for, never raced
        Prepare();
    }
    // The state the dead workstation left: Anna logged on under "dead" with its log-on row,
    // her clients (one from an earlier log-on that never logged off) held; Ben's own row;
    // Sue logged on under "sue".
    void Prepare() {
        Exec(sys, "UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL");
        Exec(sys, "DELETE FROM UserLogons");
        Exec(sys, "DELETE FROM UsersLoggedOn");
        Exec(sys, "UPDATE UserNames SET LoggedOn = -1, LogonToken = ? WHERE UserName = ?", {"dead", "Anna"});
        Exec(sys, "UPDATE UserNames SET LoggedOn = -1, LogonToken = ? WHERE UserName = ?", {"sue", "Sue"});
        for (const char* t : {"dead", "sue"})
            Exec(sys, "INSERT INTO UserLogons (UserName, HostName, LogonToken, LogonStart) VALUES (?, 'pc', ?, 1)",
                 {QString(t) == "dead" ? "Anna" : "Sue", t});
        for (const auto& [master, table] :
             {std::pair{masters.person, PersonTable}, std::pair{masters.trust, TrustTable},
              std::pair{masters.company, CompanyTable}})
            Exec(master, QString("UPDATE %1 SET UserName = '', LockToken = NULL").arg(table.table));
        Lock(masters.person, PersonTable, 1, "Anna", "dead");
        Lock(masters.person, PersonTable, 2, "Anna", "earlier");
        Lock(masters.trust, TrustTable, 1, "Anna", "dead");
        Lock(masters.company, CompanyTable, 1, "Anna", "dead");
        Lock(masters.person, PersonTable, 3, "Ben", "bens");
    }
    // The client rows held under Anna in the three masters.
    int HeldByAnna() {
        int n = 0;
        for (const auto& [master, table] :
             {std::pair{masters.person, PersonTable}, std::pair{masters.trust, TrustTable},
              std::pair{masters.company, CompanyTable}})
            n += Scalar(master, QString("SELECT count(*) FROM %1 WHERE UserName = 'Anna'").arg(table.table)).toInt();
        return n;
    }
    QString TokenOf(const QString& name) {
        return Scalar(sys, "SELECT COALESCE(LogonToken, '') FROM UserNames WHERE UserName = ?", {name}).toString();
    }
    int OpenLogons(const QString& name) {
        return Scalar(sys, "SELECT count(*) FROM UserLogons WHERE UserName = ? AND LogonEnd IS NULL", {name}).toInt();
    }
    const Requester sue{"Sue", "sue"};
};

// Each request in turn and what it leaves: the refusals change nothing; the log-off frees
// every client under Anna (the dead log-on's and the earlier one's) and ends her log-on;
// Ben's client stays his; Anna then logs on with no take-over.
TEST_P(SupervisorLogOff, EachRequestInTurnAndWhatTheLogOffFrees) {
    ASSERT_EQ(HeldByAnna(), 4);
    struct Case {
        const char* what;
        Requester who;
        const char* name;
        UserChangeOutcome outcome;
        const char* words; // in the message
    } cases[] = {
        {"a user who is no supervisor",
         {"Anna", "dead"},
         "Ben",
         UserChangeOutcome::NotAllowed,
         "Only a network supervisor"},
        {"a supervisor's log-on taken over elsewhere",
         {"Sue", "not-hers"},
         "Anna",
         UserChangeOutcome::NotAllowed,
         "Only a network supervisor"},
        {"the supervisor's own log-on", sue, "SUE", UserChangeOutcome::OwnLogOn, "Log Off"},
        {"a user not in the list", sue, "Nobody", UserChangeOutcome::NoSuchUser, "no network user 'Nobody'"},
        {"the dead workstation's user, named in other letters", sue, "anna", UserChangeOutcome::Done, ""},
        {"her again: nothing is held under her name", sue, "Anna", UserChangeOutcome::NotLoggedOn, "nothing to free"},
        {"a user not logged on, though holding a client", sue, "Ben", UserChangeOutcome::Done, ""},
    };
    bool benFreed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool before = UserLoggedOn("Anna");
        const UserChange r = LogUserOff(sys, masters, c.who, c.name);
        EXPECT_EQ(r.outcome, c.outcome) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(c.words)) << r.message.toStdString();
        if (c.outcome != UserChangeOutcome::Done) {
            EXPECT_EQ(UserLoggedOn("Anna"), before); // a refusal changes nothing
            EXPECT_EQ(HeldByAnna(), before ? 4 : 0);
        }
        EXPECT_TRUE(UserLoggedOn("Sue"));
        // Ben's row, held though he is not logged on, is freed by his own log-off alone.
        benFreed = benFreed || (QString(c.name) == "Ben" && r.ok());
        EXPECT_EQ(LockOf(masters.person, PersonTable, 3),
                  benFreed ? (QStringList{"", ""}) : (QStringList{"Ben", "bens"}));
    }
    EXPECT_FALSE(UserLoggedOn("Ben"));
    EXPECT_FALSE(UserLoggedOn("Anna"));
    EXPECT_EQ(TokenOf("Anna"), "");
    EXPECT_FALSE(LogonIsCurrent(sys, "Anna", "dead"));
    EXPECT_EQ(OpenLogons("Anna"), 0);
    EXPECT_EQ(HeldByAnna(), 0);
    for (const auto& [master, table] : {std::pair{masters.person, PersonTable}, std::pair{masters.trust, TrustTable},
                                        std::pair{masters.company, CompanyTable}})
        EXPECT_EQ(RowsOfToken(master, table, "dead"), 0) << table.table;
    EXPECT_TRUE(ClientsHeldBy(masters, "Anna").isEmpty());
    // The name is free: an ordinary log-on, no take-over question.
    EXPECT_EQ(MarkUserLoggedOn(sys, "Anna", "pw").result, LogonResult::LoggedOn);
}

// A master that cannot be written stops the log-off before the register changes: Anna
// stays logged on under her log-on, and the supervisor repeats it once the master is back.
TEST_P(SupervisorLogOff, AMasterThatCannotBeReachedEndsNothing) {
    MasterPaths broken = masters;
    broken.company = onServer() ? masters.company.left(masters.company.indexOf('#')) + "#NoSuchSchema"
                                : folder.file("no/such/KelvCompany2026Lan.Mdb");
    const StepResult r = RunMasterStep([&] { LogUserOff(sys, broken, sue, "Anna"); });
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(LogonIsCurrent(sys, "Anna", "dead"));
    EXPECT_EQ(OpenLogons("Anna"), 1);
    const UserChange again = LogUserOff(sys, masters, sue, "Anna");
    EXPECT_TRUE(again.ok()) << again.message.toStdString();
    EXPECT_EQ(HeldByAnna(), 0);
    EXPECT_FALSE(UserLoggedOn("Anna"));
}

// The supervisor's workstation killed at every commit of the log-off: after each kill
// either Anna is still logged on under the dead log-on (and the log-off, repeated,
// finishes) or she is logged off with nothing held under her name; Ben's and Sue's are
// never touched.
TEST_P(SupervisorLogOff, KilledAtEveryCommitTheUserIsLoggedOnStillOrOffWithNothingHeld) {
    auto scenario = [&] { return LogUserOff(sys, masters, sue, "Anna").ok() ? 0 : 10; };
    auto after = [&](int k) {
        SCOPED_TRACE(k);
        const bool on = UserLoggedOn("Anna");
        EXPECT_EQ(TokenOf("Anna"), on ? "dead" : "");
        EXPECT_EQ(OpenLogons("Anna"), on ? 1 : 0);
        if (!on) {
            EXPECT_EQ(HeldByAnna(), 0);
        }
        if (k == 0) {
            EXPECT_FALSE(on);
        }
        EXPECT_EQ(LockOf(masters.person, PersonTable, 3), (QStringList{"Ben", "bens"}));
        EXPECT_TRUE(LogonIsCurrent(sys, "Sue", "sue"));
        if (on) {
            const UserChange again = LogUserOff(sys, masters, sue, "Anna");
            EXPECT_TRUE(again.ok()) << again.message.toStdString();
            EXPECT_EQ(HeldByAnna(), 0);
            EXPECT_FALSE(UserLoggedOn("Anna"));
        }
    };
    const int commits = KillAtEveryCommit([&] { Prepare(); }, scenario, after);
    EXPECT_GE(commits, 4); // three masters and the register, then the sweeps
}

// The supervisor's workstation killed at random moments, the log-off following Anna's
// log-on again and again (a take-over, her clients opened): after each kill Anna is logged
// on with her clients held by that log-on alone, or logged off with nothing held.
TEST_P(SupervisorLogOff, KilledAtRandomMomentsTheUserIsLoggedOnStillOrOffWithNothingHeld) {
    QDir().mkpath(folder.file("moved"));
    auto round = [&] {
        const UserChange off = LogUserOff(sys, masters, sue, "Anna");
        if (!off.ok() && off.outcome != UserChangeOutcome::NotLoggedOn) return false;
        const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw", true);
        if (o.result != LogonResult::LoggedOn) return false;
        Lock(masters.person, PersonTable, 1, "Anna", o.token);
        Lock(masters.trust, TrustTable, 1, "Anna", o.token);
        Lock(masters.company, CompanyTable, 1, "Anna", o.token);
        return true;
    };
    const int delay = DelayFor([&] {
        ASSERT_TRUE(round());
        Prepare();
    });
    KillLoop(
        8, 20261219, folder.file("moved"), [&](int) { return round(); },
        [&] {
            const bool on = UserLoggedOn("Anna");
            const QString token = TokenOf("Anna");
            EXPECT_EQ(on, !token.isEmpty());
            EXPECT_EQ(OpenLogons("Anna"), on ? 1 : 0);
            if (on) {
                // Held by the log-on holding the name (before the first log-off, also the
                // earlier log-on's row, which that log-off frees with the rest).
                int strays = 0;
                for (const auto& [master, table] :
                     {std::pair{masters.person, PersonTable}, std::pair{masters.trust, TrustTable},
                      std::pair{masters.company, CompanyTable}})
                    strays +=
                        Scalar(master,
                               QString("SELECT count(*) FROM %1 WHERE UserName = 'Anna' AND LockToken NOT IN (?, ?)")
                                   .arg(table.table),
                               {token, "earlier"})
                            .toInt();
                EXPECT_EQ(strays, 0);
                EXPECT_TRUE(LogUserOff(sys, masters, sue, "Anna").ok());
            }
            EXPECT_EQ(HeldByAnna(), 0);
            EXPECT_FALSE(UserLoggedOn("Anna"));
            EXPECT_EQ(LockOf(masters.person, PersonTable, 3), (QStringList{"Ben", "bens"}));
            Prepare();
        },
        delay);
}

// Two workstations at once, round after round: the supervisor logs Anna off while Anna
// logs on again elsewhere (a take-over) and settles her rows. Whichever comes first, the
// name is held by one log-on at most, with its log-on row, and no client stays held by a
// log-on that is over; the supervisor's step ends the log-on it found, never half of one.
TEST_P(SupervisorLogOff, TwoWorkstationsTheSupervisorsLogOffAndTheUsersNewLogOnNeverLeaveAHoldBehind) {
    const QString go = folder.file("go");
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Prepare();
        QFile::remove(go);
        Child supervisor = StartChild([&] {
            if (!WaitForFile(go)) return 3;
            const UserChange r = LogUserOff(sys, masters, sue, "Anna");
            return r.ok() ? 0 : r.outcome == UserChangeOutcome::NotLoggedOn ? 1 : 2;
        });
        Child anna = StartChild([&] {
            if (!WaitForFile(go)) return 3;
            const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw", true);
            if (o.result != LogonResult::LoggedOn) return 2;
            return SettleLocksAfterLogOn("Anna", o.token).ok() ? 0 : 1;
        });
        QFile g(go);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.close();
        EXPECT_EQ(supervisor.Wait(), 0); // there is always a log-on of Anna to end
        const int a = anna.Wait();
        EXPECT_TRUE(a == 0 || a == 1) << a; // logged on (settled, or ended by the supervisor before it settled)
        const bool on = UserLoggedOn("Anna");
        const QString token = TokenOf("Anna");
        EXPECT_EQ(on, !token.isEmpty());
        EXPECT_NE(token, "dead");
        EXPECT_EQ(OpenLogons("Anna"), on ? 1 : 0);
        EXPECT_EQ(HeldByAnna(), 0); // the new log-on took no client; the dead one's are freed
        EXPECT_EQ(LockOf(masters.person, PersonTable, 3), (QStringList{"Ben", "bens"}));
    }
}

// A log-on ended by the supervisor's Log Off User (or taken over at another workstation)
// stores nothing more: the save of a new client and Save As of each kind ask the register
// inside their master transaction, as the save over a client finds its lock gone. A table
// of kind of client x save x state of the log-on, on both kinds of practice.
TEST_P(SupervisorLogOff, AnEndedLogOnStoresNoNewClientNorASaveAs) {
    MakeWorkingCopies();
    const auto& app = data::CD().app;
    struct ClientOfKind {
        const char* what;
        const StoreDescriptor& d;
        QString master, work;
        ClientTable table;
        const char* nameColumn;
    };
    const ClientOfKind kinds[] = {
        {"person", PersonDescriptor(), masters.person, app.DbPathPersonWork, PersonTable, "Surname"},
        {"trust", TrustDescriptor(), masters.trust, app.DbPathTrustWork, TrustTable, "TrustName"},
        {"company", CompanyDescriptor(), masters.company, app.DbPathCompanyWork, CompanyTable, "CompanyRegName"},
    };
    enum class State { Current, LoggedOffBySupervisor, TakenOverElsewhere };
    struct Case {
        const char* what;
        State state;
        bool saveAs;
    } cases[] = {
        {"a new client, log-on current", State::Current, false},
        {"Save As, log-on current", State::Current, true},
        {"a new client after the supervisor's Log Off User", State::LoggedOffBySupervisor, false},
        {"Save As after the supervisor's Log Off User", State::LoggedOffBySupervisor, true},
        {"a new client after a take-over elsewhere", State::TakenOverElsewhere, false},
        {"Save As after a take-over elsewhere", State::TakenOverElsewhere, true},
    };
    double key = 40;
    for (const ClientOfKind& k : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.what) + ": " + c.what);
            Prepare();
            Exec(sys, "UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL WHERE UserName = 'Anna'");
            const QString token = LogOn("Anna", "pw");
            LogOnAs("Anna", token);
            Lock(k.master, k.table, 1, "Anna", token); // the client a Save As leaves
            const LockHolder lock = CurrentLockHolder();
            ASSERT_EQ(lock.registerPath, sys);
            ++key;
            ExecOn(k.work,
                   QString("INSERT INTO %1 (%2, %3) VALUES (?, 'New')").arg(k.table.table, k.table.key, k.nameColumn),
                   kIds, {key});
            QString other;
            if (c.state == State::LoggedOffBySupervisor) {
                ASSERT_TRUE(LogUserOff(sys, masters, sue, "Anna").ok());
            }
            if (c.state == State::TakenOverElsewhere) other = LogOn("Anna", "pw", true);
            const StepResult r = RunMasterStep(
                [&] { CopyNewClientToMaster(k.d, k.master, k.work, key, lock, c.saveAs ? 1 : 0, NewSaveStamp()); });
            const int stored =
                Scalar(k.master, QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(k.table.table, k.table.key), {key})
                    .toInt();
            if (c.state == State::Current) {
                EXPECT_TRUE(r.ok()) << r.description.toStdString();
                EXPECT_EQ(stored, 1);
                EXPECT_EQ(LockOf(k.master, k.table, key), (QStringList{"Anna", token}));
                EXPECT_EQ(LockOf(k.master, k.table, 1),
                          c.saveAs ? (QStringList{"", ""}) : (QStringList{"Anna", token}));
            } else {
                EXPECT_FALSE(r.ok());
                EXPECT_TRUE(r.description.contains("has ended")) << r.description.toStdString();
                EXPECT_EQ(stored, 0);
                // The supervisor freed every row of the name; a take-over's log-on left them to
                // its own settling: the Save As changed neither.
                EXPECT_EQ(LockOf(k.master, k.table, 1), c.state == State::LoggedOffBySupervisor
                                                            ? (QStringList{"", ""})
                                                            : (QStringList{"Anna", token}));
            }
            EXPECT_EQ(RowsOfToken(k.master, k.table, token), c.state == State::Current              ? (c.saveAs ? 1 : 2)
                                                             : c.state == State::TakenOverElsewhere ? 1
                                                                                                    : 0);
            ExecOn(k.work, QString("DELETE FROM %1").arg(k.table.table), kIds);
            Exec(k.master, QString("DELETE FROM %1 WHERE %2 = ?").arg(k.table.table, k.table.key), {key});
        }
}

// A log-on ended by the supervisor's Log Off User or by a log-on of the name forced at
// another workstation (another process) stores nothing more by any road of any kind: the
// save over a client whose lock is to be taken at its save (a client recovered from an
// off-line save, or kept open through a log-off and a log-on), the save over a client whose
// lock is held, Save As, a new client's first save and the log-off's save of a changed
// client; each is refused once with the ended log-on's message and the master keeps what
// it held. With the log-on current, each road stores. A table of kind x road x state.
TEST_P(SupervisorLogOff, AnEndedLogOnStoresNothingByAnyRoad) {
    MakeWorkingCopies();
    WindowSideStandIn windows; // no newer save is replaced; the log-off saves by the store's own save
    struct ClientOfKind {
        const char* what;
        data::Kind kind;
        QString master;
        ClientTable table;
        const char* nameColumn;
        const char* stored; // the stored client's name (AddClients)
        std::function<void(const QString&)> name;
    };
    const ClientOfKind kinds[] = {
        {"person", data::Kind::Person, masters.person, PersonTable, "Surname", "Client 1",
         [](const QString& n) { data::CD().person.Surname = n; }},
        {"trust", data::Kind::Trust, masters.trust, TrustTable, "TrustName", "Family Trust",
         [](const QString& n) { data::CD().trust.TrustName = n; }},
        {"company", data::Kind::Company, masters.company, CompanyTable, "CompanyRegName", "Acme (Pty) Ltd",
         [](const QString& n) { data::CD().company.CompanyRegName = n; }},
    };
    enum class Road { SaveTakingItsLock, SaveOverItsHold, SaveAs, FirstSaveOfANewClient, LogOffsSave };
    const struct {
        const char* what;
        Road road;
    } roads[] = {
        {"Save of a client whose lock its save takes", Road::SaveTakingItsLock},
        {"Save of a client held by the log-on", Road::SaveOverItsHold},
        {"Save As", Road::SaveAs},
        {"a new client's first save", Road::FirstSaveOfANewClient},
        {"the log-off's save of a changed client", Road::LogOffsSave},
    };
    enum class State { Current, LoggedOffBySupervisor, ForcedInElsewhere };
    const struct {
        const char* what;
        State state;
    } states[] = {
        {"log-on current", State::Current},
        {"after the supervisor's Log Off User", State::LoggedOffBySupervisor},
        {"after a log-on forced at another workstation", State::ForcedInElsewhere},
    };
    const QString typed = "Typed after the log-on";
    for (const ClientOfKind& k : kinds)
        for (const auto& road : roads)
            for (const auto& st : states) {
                SCOPED_TRACE(std::string(k.what) + ", " + road.what + ", " + st.what);
                Prepare();
                for (const auto& [master, table] :
                     {std::pair{masters.person, PersonTable}, std::pair{masters.trust, TrustTable},
                      std::pair{masters.company, CompanyTable}})
                    Exec(master, QString("UPDATE %1 SET UserName = '', LockToken = NULL WHERE UserName = 'Anna'")
                                     .arg(table.table));
                Exec(sys, "UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL WHERE UserName = 'Anna'");
                const QString token = LogOn("Anna", "pw");
                LogOnAs("Anna", token);
                // The client open: stored client 1 (its lock held, or to be taken at its save),
                // or a new one.
                for (data::Kind kind : {data::Kind::Person, data::Kind::Trust, data::Kind::Company})
                    FileIs(kind, data::ClientFile{});
                const bool stored = road.road != Road::FirstSaveOfANewClient;
                const bool lockToTake = road.road == Road::SaveTakingItsLock || road.road == Road::LogOffsSave;
                FileIs(k.kind, data::ClientFile{stored ? 1.0 : 0.0, stored, lockToTake});
                if (stored && !lockToTake) Lock(k.master, k.table, 1, "Anna", token);
                k.name(QString::fromUtf8(k.stored));
                SettleClients();
                k.name(typed);

                if (st.state == State::LoggedOffBySupervisor) {
                    ASSERT_TRUE(LogUserOff(sys, masters, sue, "Anna").ok());
                }
                if (st.state == State::ForcedInElsewhere) {
                    // Anna logs on at another workstation, forcing entry, and settles her rows.
                    Child other = StartChild([&] {
                        const LogonOutcome o = MarkUserLoggedOn(sys, "Anna", "pw", true);
                        if (o.result != LogonResult::LoggedOn) return 2;
                        return SettleLocksAfterLogOn("Anna", o.token).ok() ? 0 : 1;
                    });
                    ASSERT_EQ(other.Wait(), 0);
                    ASSERT_NE(TokenOf("Anna"), token);
                }

                QString failure;
                bool saved = false;
                if (road.road == Road::LogOffsSave) {
                    const LogOffOutcome out = LogOff(true);
                    failure = out.saveFailure;
                    saved = out.saveFailure.isEmpty();
                } else {
                    const SaveOutcome r =
                        road.road == Road::SaveAs ? SaveAsNew(k.kind, SaveNewMode::SaveAs) : SaveClientFile(k.kind);
                    failure = r.failure;
                    saved = r.saved;
                }
                const int typedRows =
                    Scalar(k.master, QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(k.table.table, k.nameColumn),
                           {typed})
                        .toInt();
                const QString storedName =
                    Scalar(k.master,
                           QString("SELECT %1 FROM %2 WHERE %3 = 1").arg(k.nameColumn, k.table.table, k.table.key))
                        .toString();
                if (st.state == State::Current) {
                    EXPECT_TRUE(saved) << failure.toStdString();
                    EXPECT_EQ(typedRows, 1);
                    const bool overClient = road.road != Road::SaveAs && road.road != Road::FirstSaveOfANewClient;
                    EXPECT_EQ(storedName, overClient ? typed : QString::fromUtf8(k.stored));
                } else {
                    EXPECT_FALSE(saved);
                    EXPECT_EQ(failure.count("has ended"), 1) << failure.toStdString();
                    EXPECT_TRUE(failure.contains("Log on again")) << failure.toStdString();
                    EXPECT_EQ(typedRows, 0);
                    EXPECT_EQ(storedName, QString::fromUtf8(k.stored));
                    // No row is left held under the log-on that ended.
                    EXPECT_EQ(RowsOfToken(k.master, k.table, token), 0);
                }
                // What the save left for the next case: the rows it added, the open client.
                Exec(k.master, QString("DELETE FROM %1 WHERE %2 <> 1").arg(k.table.table, k.table.key));
                Exec(k.master,
                     QString("UPDATE %1 SET %2 = ?, SaveStamp = NULL WHERE %3 = 1")
                         .arg(k.table.table, k.nameColumn, k.table.key),
                     {QString::fromUtf8(k.stored)});
                for (const QString& work : {data::CD().app.DbPathPersonWork, data::CD().app.DbPathTrustWork,
                                            data::CD().app.DbPathCompanyWork})
                    for (const char* t : {"Kelv2026", "TRUSTDetails", "CompanyDetails"}) {
                        auto d = db::Database::Open(work);
                        if (d->TableExists(t)) d->Execute(QString("DELETE FROM %1").arg(db::Quote(t)));
                        d->Close();
                    }
                FileIs(k.kind, data::ClientFile{});
            }
}

// A save over a client deleted from the master since it was opened (Delete File at another
// workstation) is refused as deleted (3167, which the windows answer with Save As), not as
// a lock no longer held; a client still there but taken is refused as before. Each kind of
// client on both kinds of practice.
TEST_P(SupervisorLogOff, ASaveOverAClientDeletedSinceItWasOpenedIsRefusedAsDeleted) {
    MakeWorkingCopies();
    const auto& app = data::CD().app;
    struct ClientOfKind {
        const char* what;
        const StoreDescriptor& d;
        QString master, work;
        ClientTable table;
    };
    const ClientOfKind kinds[] = {
        {"person", PersonDescriptor(), masters.person, app.DbPathPersonWork, PersonTable},
        {"trust", TrustDescriptor(), masters.trust, app.DbPathTrustWork, TrustTable},
        {"company", CompanyDescriptor(), masters.company, app.DbPathCompanyWork, CompanyTable},
    };
    for (const ClientOfKind& k : kinds) {
        SCOPED_TRACE(k.what);
        const LockHolder anna{"Anna", "dead"};
        ExecOn(k.work, QString("INSERT INTO %1 (%2) VALUES (1)").arg(k.table.table, k.table.key), kIds);
        struct Case {
            const char* what;
            bool deleted;
            int number;
            const char* words;
        } cases[] = {
            {"taken by another log-on", false, db::err::LockedByOther, "no longer held by this log-on"},
            {"deleted at another workstation", true, db::err::RecordDeleted, "is no longer in the master"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.deleted)
                Exec(k.master, QString("DELETE FROM %1 WHERE %2 = 1").arg(k.table.table, k.table.key));
            else
                Lock(k.master, k.table, 1, "Ben", "bens");
            const StepResult r = RunMasterStep([&] { ReplaceClientInMaster(k.d, k.master, k.work, 1, anna); });
            EXPECT_EQ(r.number, c.number) << r.description.toStdString();
            EXPECT_TRUE(r.description.contains(c.words)) << r.description.toStdString();
            EXPECT_EQ(Scalar(k.master, QString("SELECT count(*) FROM %1 WHERE %2 = 1").arg(k.table.table, k.table.key))
                          .toInt(),
                      c.deleted ? 0 : 1);
        }
    }
}

// Log Off User of a name no longer logged on frees what is still held under it (a log-on
// ended while a save was on its way, a master the last log-off could not reach), and says
// so; with nothing held it is refused, changing nothing.
TEST_P(SupervisorLogOff, ANameNoLongerLoggedOnHasEveryRowStillHeldUnderItFreed) {
    Exec(sys, "UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL WHERE UserName = 'Anna'");
    ASSERT_EQ(HeldByAnna(), 4);
    ASSERT_EQ(ClientsHeldBy(masters, "Anna").size(), 4);
    const UserChange r = LogUserOff(sys, masters, sue, "ANNA");
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(HeldByAnna(), 0);
    EXPECT_FALSE(UserLoggedOn("Anna"));
    EXPECT_EQ(LockOf(masters.person, PersonTable, 3), (QStringList{"Ben", "bens"}));
    EXPECT_TRUE(LogonIsCurrent(sys, "Sue", "sue"));
    const UserChange again = LogUserOff(sys, masters, sue, "Anna");
    EXPECT_EQ(again.outcome, UserChangeOutcome::NotLoggedOn);
    EXPECT_TRUE(again.message.contains("nothing to free")) << again.message.toStdString();
    // The removal's refusal of a name holding clients says who can free them.
    Lock(masters.trust, TrustTable, 1, "Anna", "stray");
    const UserChange removal = RemoveNetworkUser(sys, masters, sue, "Anna");
    EXPECT_EQ(removal.outcome, UserChangeOutcome::HoldsClients);
    EXPECT_TRUE(removal.message.contains("Log Off User")) << removal.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, SupervisorLogOff, testing::Values(Kind::Folder, Kind::Server), KindName);
