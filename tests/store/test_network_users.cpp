// The network supervisor's upkeep of the users: adding (names checked, bound as values),
// removing (never a user logged on or holding clients), clearing a password, marking and
// unmarking supervisors (never the last), and a user who is not a supervisor changing
// nothing.

#include "store/network_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/network_users.h"
#include "store/sysadmin.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace testing_support;
using store::UserChangeOutcome;

namespace {

class NetworkUsersTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        AddUser("Anna");
        AddUser("Ben");
        Exec(sys, "UPDATE UserNames SET Supervisor = -1 WHERE UserName = 'Anna'");
        anna = LogOn("Anna");
    }
    static void Exec(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        d->Execute(sql, params);
        d->Close();
    }
    static QVariant Value(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        const QVariant v = d->Scalar(sql, params);
        d->Close();
        return v;
    }
    // Logs `name` on with a password of his own (set by this first log-on).
    store::Requester LogOn(const QString& name) {
        const store::LogonOutcome out = store::MarkUserLoggedOn(sys, name, name + "'s password");
        EXPECT_EQ(out.result, store::LogonResult::LoggedOn);
        return {name, out.token};
    }
    QStringList Names() {
        QStringList names;
        for (const auto& u : store::ReadUserRows(sys)) names << u.name;
        return names;
    }
    store::Requester anna;
};

} // namespace

TEST_F(NetworkUsersTest, NamesWithQuotesSemicolonsAndNonAsciiLettersAreAdded) {
    const QString names[] = {
        "O'Brien",
        "Smith'); DROP TABLE UserNames; --",
        "Zoë Müller-Ndlovu",
        "\"Quoted\" Ñandú",
        "Thabo; van der Merwe",
        QString(50, QChar(0x00E9)), // fifty characters, each two bytes
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const store::UserChange c = store::AddNetworkUser(sys, anna, name);
        EXPECT_TRUE(c.ok()) << c.message.toStdString();
        EXPECT_EQ(Value(sys, "SELECT count(*) FROM UserNames WHERE UserName = ?", {name}).toInt(), 1);
    }
    EXPECT_TRUE(Value(sys, "SELECT count(*) FROM sqlite_master WHERE name = 'UserNames'").toInt() == 1);
    EXPECT_EQ(Names().size(), 2 + static_cast<int>(std::size(names)));
    // A new user is no supervisor, has no password and is not logged on; his first log-on
    // sets the password.
    const auto rows = store::ReadUserRows(sys);
    EXPECT_FALSE(rows.back().supervisor);
    EXPECT_FALSE(rows.back().passwordSet);
    EXPECT_FALSE(rows.back().loggedOn);
    const store::LogonOutcome first = store::MarkUserLoggedOn(sys, "Zoë Müller-Ndlovu", "geheim");
    EXPECT_EQ(first.result, store::LogonResult::LoggedOn);
    EXPECT_TRUE(first.passwordSet);
}

TEST_F(NetworkUsersTest, ABadNameIsRefusedWithAMessageAndAddsNothing) {
    AddUser("Zoë Müller");
    const struct {
        QString name;
        const char* says;
    } cases[] = {
        {"", "required"},
        {"   ", "required"},
        {" Carla", "blank"},
        {"Carla ", "blank"},
        {QString(51, 'x'), "at most 50"},
        {QString(51, QChar(0x00E9)), "at most 50"},
        {"Carla\tSmith", "control"},
        {"Carla\nSmith", "control"},
        {"ANNA", "already"},
        {"zoë müller", "already"}, // told apart without regard to case beyond ASCII too
        {"ZOË MÜLLER", "already"},
    };
    const QStringList before = Names();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const store::UserChange r = store::AddNetworkUser(sys, anna, c.name);
        EXPECT_EQ(r.outcome, UserChangeOutcome::BadName);
        EXPECT_TRUE(r.message.contains(c.says)) << r.message.toStdString();
        EXPECT_EQ(Names(), before);
    }
}

TEST_F(NetworkUsersTest, AUserLoggedOnOrHoldingClientsIsNotRemoved) {
    AddClients(3);
    AddUser("Carla");
    const store::Requester ben = LogOn("Ben");
    // Logged on.
    store::UserChange r = store::RemoveNetworkUser(sys, masters, anna, "Ben");
    EXPECT_EQ(r.outcome, UserChangeOutcome::LoggedOn);
    EXPECT_TRUE(r.message.contains("Ben"));
    ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Ben", ben.token));
    // Holding a client in each master: all are named.
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Ben", ben.token);
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 1, "ben", ben.token);
    Lock(masters.company, "CompanyDetails", "CDCLNO", 1, "Ben", "");
    r = store::RemoveNetworkUser(sys, masters, anna, "Ben");
    EXPECT_EQ(r.outcome, UserChangeOutcome::HoldsClients);
    EXPECT_EQ(r.clients, (QStringList{"Individual 2: Client 2", "Trust 1: Family Trust", "Company 1: Acme (Pty) Ltd"}));
    for (const QString& c : r.clients) EXPECT_TRUE(r.message.contains(c));
    EXPECT_TRUE(Names().contains("Ben"));
    // Free again: removed, and his name can no longer log on.
    EXPECT_EQ(store::ReleaseUserLocks(masters, "Ben", QString()).failed, QStringList{});
    r = store::RemoveNetworkUser(sys, masters, anna, "Ben");
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(Names(), (QStringList{"Anna", "Carla"}));
    EXPECT_EQ(store::MarkUserLoggedOn(sys, "Ben", "Ben's password").result, store::LogonResult::NoSuchUser);
    EXPECT_EQ(store::RemoveNetworkUser(sys, masters, anna, "Ben").outcome, UserChangeOutcome::NoSuchUser);
}

TEST_F(NetworkUsersTest, ARemovalThatCannotReadAMasterRemovesNoOne) {
    store::MasterPaths gone = masters;
    gone.trust = server + "/missing/KelvTrust2026Lan.Mdb";
    try {
        store::RemoveNetworkUser(sys, gone, anna, "Ben");
        ADD_FAILURE() << "the unreadable master was not reported";
    } catch (const db::Error& e) {
        EXPECT_EQ(store::SortFailure(e.number()), store::StepOutcome::NetworkLost);
    }
    EXPECT_TRUE(Names().contains("Ben"));
}

TEST_F(NetworkUsersTest, AClearedPasswordIsSetAgainByTheNextLogOn) {
    SetPassword("Ben", "old secret");
    ASSERT_TRUE(store::ClearUserPassword(sys, anna, "Ben").ok());
    EXPECT_EQ(Value(sys, "SELECT COALESCE(PasswordHash, '') FROM UserNames WHERE UserName = 'Ben'").toString(), "");
    const store::LogonOutcome out = store::MarkUserLoggedOn(sys, "Ben", "new secret");
    EXPECT_EQ(out.result, store::LogonResult::LoggedOn);
    EXPECT_TRUE(out.passwordSet);
    ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Ben", out.token));
    EXPECT_EQ(store::MarkUserLoggedOn(sys, "Ben", "old secret").result, store::LogonResult::WrongPassword);
    EXPECT_EQ(store::ClearUserPassword(sys, anna, "Nobody").outcome, UserChangeOutcome::NoSuchUser);
}

TEST_F(NetworkUsersTest, TheLastSupervisorIsKept) {
    // The only supervisor cannot unmark himself.
    EXPECT_EQ(store::SetUserSupervisor(sys, anna, "Anna", false).outcome, UserChangeOutcome::LastSupervisor);
    // With Ben a supervisor too Anna may step down; then Ben is the last, and Anna, no
    // supervisor any more, changes nothing.
    ASSERT_TRUE(store::SetUserSupervisor(sys, anna, "Ben", true).ok());
    ASSERT_TRUE(store::SetUserSupervisor(sys, anna, "Anna", false).ok());
    EXPECT_EQ(Value(sys, "SELECT group_concat(UserName) FROM UserNames WHERE Supervisor <> 0").toString(), "Ben");
    EXPECT_EQ(store::SetUserSupervisor(sys, anna, "Anna", true).outcome, UserChangeOutcome::NotAllowed);
    const store::Requester ben = LogOn("Ben");
    EXPECT_EQ(store::SetUserSupervisor(sys, ben, "Ben", false).outcome, UserChangeOutcome::LastSupervisor);
    // A supervisor never removes himself: he is logged on.
    EXPECT_EQ(store::RemoveNetworkUser(sys, masters, ben, "Ben").outcome, UserChangeOutcome::LoggedOn);
    EXPECT_EQ(Value(sys, "SELECT count(*) FROM UserNames WHERE Supervisor <> 0").toInt(), 1);
    // Two supervisors: one who is logged off can be removed, and the other is kept.
    AddUser("Carla");
    ASSERT_TRUE(store::SetUserSupervisor(sys, ben, "Carla", true).ok());
    EXPECT_TRUE(store::RemoveNetworkUser(sys, masters, ben, "Carla").ok());
    EXPECT_EQ(Names(), (QStringList{"Anna", "Ben"}));
    EXPECT_EQ(store::SetUserSupervisor(sys, ben, "Ben", false).outcome, UserChangeOutcome::LastSupervisor);
}

TEST_F(NetworkUsersTest, AUserWhoIsNoSupervisorChangesNothing) {
    const store::Requester ben = LogOn("Ben");
    AddUser("Carla");
    SetPassword("Carla", "carla's");
    const QByteArray before = [&] {
        QFile f(sys);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const store::Requester notLoggedOn{"Anna", "no such token"};
    const store::Requester nobody{};
    for (const store::Requester& who : {ben, notLoggedOn, nobody}) {
        SCOPED_TRACE(who.name.toStdString());
        EXPECT_EQ(store::RightsOf(sys, who), store::UserRights::ReadOnly);
        EXPECT_EQ(store::AddNetworkUser(sys, who, "Dave").outcome, UserChangeOutcome::NotAllowed);
        EXPECT_EQ(store::RemoveNetworkUser(sys, masters, who, "Carla").outcome, UserChangeOutcome::NotAllowed);
        EXPECT_EQ(store::ClearUserPassword(sys, who, "Carla").outcome, UserChangeOutcome::NotAllowed);
        EXPECT_EQ(store::SetUserSupervisor(sys, who, "Ben", true).outcome, UserChangeOutcome::NotAllowed);
        EXPECT_EQ(store::SetUserSupervisor(sys, who, "Anna", false).outcome, UserChangeOutcome::NotAllowed);
    }
    QFile f(sys);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(store::RightsOf(sys, anna), store::UserRights::Supervisor);
}

TEST_F(NetworkUsersTest, ASupervisorTakenOverElsewhereLosesHisRights) {
    // Another workstation forces its way in under Anna's name: this log-on's token no
    // longer counts.
    const store::LogonOutcome other = store::MarkUserLoggedOn(sys, "Anna", "Anna's password", true);
    ASSERT_EQ(other.result, store::LogonResult::LoggedOn);
    EXPECT_EQ(store::RightsOf(sys, anna), store::UserRights::ReadOnly);
    EXPECT_EQ(store::AddNetworkUser(sys, anna, "Dave").outcome, UserChangeOutcome::NotAllowed);
    EXPECT_TRUE(store::AddNetworkUser(sys, {"Anna", other.token}, "Dave").ok());
}

TEST_F(NetworkUsersTest, AFileFromBeforeTheMarkHasNoSupervisorAndAnyLoggedOnUserMarksTheFirst) {
    // A practice's system database from before the mark: UserNames without Supervisor.
    {
        auto d = db::Database::Open(sys);
        d->DropColumn("UserNames", "Supervisor");
        ASSERT_FALSE(d->ColumnExists("UserNames", "Supervisor"));
        d->Close();
    }
    const auto rows = store::ReadUserRows(sys); // brings the column in
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& u : rows) EXPECT_FALSE(u.supervisor) << u.name.toStdString();
    EXPECT_EQ(store::RightsOf(sys, anna), store::UserRights::FirstSupervisor);
    // Only the first mark is open to him.
    EXPECT_EQ(store::AddNetworkUser(sys, anna, "Dave").outcome, UserChangeOutcome::NotAllowed);
    EXPECT_EQ(store::ClearUserPassword(sys, anna, "Ben").outcome, UserChangeOutcome::NotAllowed);
    EXPECT_EQ(store::RemoveNetworkUser(sys, masters, anna, "Ben").outcome, UserChangeOutcome::NotAllowed);
    ASSERT_TRUE(store::SetUserSupervisor(sys, anna, "Ben", true).ok());
    // From then on the ordinary rules: Anna is no supervisor, Ben is.
    EXPECT_EQ(store::RightsOf(sys, anna), store::UserRights::ReadOnly);
    EXPECT_EQ(store::SetUserSupervisor(sys, anna, "Anna", true).outcome, UserChangeOutcome::NotAllowed);
    const store::Requester ben = LogOn("Ben");
    EXPECT_EQ(store::RightsOf(sys, ben), store::UserRights::Supervisor);
}

TEST_F(NetworkUsersTest, TheListShowsWhoIsLoggedOnAndWhere) {
    SetPassword("Ben", "b");
    const auto rows = store::ReadUserRows(sys);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Anna");
    EXPECT_TRUE(rows[0].loggedOn);
    EXPECT_TRUE(rows[0].supervisor);
    EXPECT_TRUE(rows[0].passwordSet);
    EXPECT_FALSE(rows[0].workstation.isEmpty());
    EXPECT_EQ(rows[1].name, "Ben");
    EXPECT_FALSE(rows[1].loggedOn);
    EXPECT_TRUE(rows[1].passwordSet);
    EXPECT_TRUE(rows[1].workstation.isEmpty());
}
