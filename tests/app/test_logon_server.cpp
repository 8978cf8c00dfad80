// The log-on window on a practice server on PostgreSQL: path files holding the server's
// address, a server that asks for its password (a masked box; the password kept in memory
// only), an empty server database built at the first log-on, and a wrong password or a
// server that cannot be reached giving the network message with the server's reason.

#include "AppFixture.h"

#include "app/network/frmLogon.h"
#include "app/network/frmMasterDBLocator.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/schema/server_schema.h"
#include "platform/pg/pg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "store/network_paths.h"
#include "store/server/server_master.h"
#include "support/PgServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <arpa/inet.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using apptest::AppTest;
using testing_support::PgServer;

namespace {

const QString kServerPassword = QStringLiteral("s3cret pass");

class ServerLogonTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Only the password typed into the log-on window: libpq's own means give none.
        ::unsetenv("PGPASSWORD");
        ::setenv("PGPASSFILE", Path("no-pgpass").toLocal8Bit().constData(), 1);
        store::SetServerPassword(QString());
        database = PgServer::Shared().freshDatabase(QStringLiteral("logon")); // empty: built at the log-on
        address = PgServer::Shared().passwordRole(QStringLiteral("kelvor_clerk"), kServerPassword, database.database);
        WriteAddress(address);
        data::CD().app.DbVersionLocal = schema::CurrentSchemaVersion;
        data::CD().app.MasterBusyTimeoutMs = 2000;
    }
    void TearDown() override {
        store::SetServerPassword(QString());
        AppTest::TearDown();
    }
    void WriteAddress(const pg::Address& a) {
        const QString text = a.text();
        ASSERT_TRUE(store::WritePathFile(store::MasterPathFile, {text, text, text}));
        ASSERT_TRUE(store::WritePathFile(store::SysPathFile, {text}));
    }
    // A statement on the users' register, as the tests' superuser.
    pg::Rows OnRegister(const QString& sql, const QVariantList& params = {}) {
        auto c = pg::Connection::Connect(database);
        return c->Exec(sql, params);
    }
    app::frmLogon& ShownLogon() {
        Window().ShowLogonWindow();
        return ui::Get<app::frmLogon>();
    }
    // The prompts of the masked boxes shown so far.
    QStringList PasswordPrompts() const {
        QStringList out;
        for (const auto& s : ui::script::Record())
            if (s.kind == ui::script::Kind::InputBox && s.title == "Practice Server Password") out << s.text;
        return out;
    }
    // True when `text` is in no file of the program folder.
    bool InNoFile(const QByteArray& text) const {
        QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text)) return false;
        }
        return true;
    }

    pg::Address database, address;
};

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

TEST_F(ServerLogonTest, TheServersPasswordIsAskedOnceTheEmptyDatabaseBuiltAndAUserLogsOn) {
    app::frmLogon& w = ShownLogon();
    ui::script::QueueText(kServerPassword);
    w.cmdLogon->DoClick();
    ASSERT_EQ(PasswordPrompts().size(), 1);
    EXPECT_TRUE(PasswordPrompts()[0].contains("'kelvor_clerk'")) << PasswordPrompts()[0].toStdString();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join("\n").toStdString();
    EXPECT_EQ(w.List1->ListCount(), 0); // a new register: no users yet
    EXPECT_TRUE(w.cmdOK->isEnabled());
    // The log-on built the server's tables.
    EXPECT_EQ(OnRegister("SELECT max(\"UpDateDB\") FROM \"Kelv2026Lan\".\"DefInvOpt\"").rows[0][0].toDouble(),
              schema::CurrentSchemaVersion);

    // The supervisor adds a user; Log-on again lists him and asks no password again.
    OnRegister("INSERT INTO \"SysAdmin2026\".\"UserNames\" (\"UserName\", \"LoggedOn\") VALUES ('Anna', 0)");
    ui::script::ClearRecord();
    w.cmdLogon->DoClick();
    EXPECT_TRUE(PasswordPrompts().isEmpty());
    ASSERT_EQ(w.List1->ListCount(), 1);
    w.List1->setListIndex(0);
    w.txtPassword->setText("anna's own");
    ui::script::QueueText("anna's own"); // a first password is typed twice
    w.cmdOK->DoClick();
    EXPECT_TRUE(Texts().contains("Username:   Anna   has successfully logged in.")) << Texts().join("\n").toStdString();
    EXPECT_TRUE(data::CD().app.NetworkLoggedOn);
    EXPECT_EQ(data::CD().app.DbPathSysAdmin, address.text() + "#SysAdmin2026");
    EXPECT_NE(OnRegister("SELECT \"LoggedOn\" FROM \"SysAdmin2026\".\"UserNames\" WHERE \"UserName\" = 'Anna'")
                  .rows[0][0]
                  .toLongLong(),
              0);
    // Kept for the run, in memory only: never in a file of the program folder.
    EXPECT_EQ(store::ServerPassword(), kServerPassword);
    EXPECT_TRUE(InNoFile(kServerPassword.toUtf8()));
}

// A wrong password, none typed, and a server that cannot be reached: the network message
// with the server's reason, the locator offered, nothing logged on and no password kept.
TEST_F(ServerLogonTest, AWrongPasswordOrAnUnreachableServerGivesTheNetworkMessageWithTheReason) {
    const int closed = ClosedPort();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int prompts; // masked boxes asked
        QString reason;
    } cases[] = {
        // The log-on's box, then the locator's (it reaches the server to show what it holds,
        // and the password that failed was forgotten; its box is left unanswered here).
        {"a wrong password", [&] { ui::script::QueueText("wrong"); }, 2, "password authentication failed"},
        {"the password box cancelled", [&] { ui::script::QueueText(QString()); }, 2, "no password supplied"},
        {"a closed port",
         [&] {
             pg::Address gone = address;
             gone.port = closed;
             WriteAddress(gone);
         },
         0, QString::number(closed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case meets the locator afresh: its load step runs only when it is loaded.
        if (ui::IsLoaded<app::frmMasterDBLocator>()) ui::Get<app::frmMasterDBLocator>().Unload();
        ui::script::ClearRecord();
        app::frmLogon& w = ShownLogon();
        c.arrange();
        ui::script::QueueAnswer(ui::vbNo); // the locator's question: do not set the path now
        w.cmdLogon->DoClick();
        EXPECT_EQ(PasswordPrompts().size(), c.prompts);
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_EQ(Titles()[0], "The Client Database not found!");
        EXPECT_TRUE(Texts()[0].startsWith("Database, path or default folder can not be found!"));
        EXPECT_TRUE(Texts()[0].contains("The cause: ")) << Texts()[0].toStdString();
        // From the log-on window the locator is where the paths are checked.
        EXPECT_TRUE(Texts()[0].contains("Use the 'Master DataBase Locator' form to check path."));
        EXPECT_TRUE(Texts()[0].contains(c.reason)) << Texts()[0].toStdString();
        EXPECT_FALSE(Texts()[0].contains("wrong"));
        EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
        EXPECT_FALSE(data::CD().app.NetworkLoggedOn);
        EXPECT_TRUE(store::ServerPassword().isEmpty());
    }
}

// An address holding a password is refused with the reason, and the server is not asked.
TEST_F(ServerLogonTest, AnAddressHoldingAPasswordIsRefused) {
    const QString withPassword =
        QStringLiteral("postgresql://kelvor_clerk:s3cret@127.0.0.1:%1/%2").arg(address.port).arg(address.database);
    ASSERT_TRUE(store::WritePathFile(store::MasterPathFile, {withPassword, withPassword, withPassword}));
    app::frmLogon& w = ShownLogon();
    ui::script::QueueAnswer(ui::vbNo);
    w.cmdLogon->DoClick();
    EXPECT_TRUE(PasswordPrompts().isEmpty());
    ASSERT_FALSE(Texts().isEmpty());
    EXPECT_TRUE(Texts()[0].contains("holds a password")) << Texts()[0].toStdString();
    EXPECT_FALSE(Texts()[0].contains("s3cret"));
    EXPECT_FALSE(data::CD().app.NetworkLoggedOn);
}

// An address that asks for an encrypted link (sslmode=require) of a server that offers
// none: said so, with what to change and libpq's words, not as a network or path fault;
// nothing is logged on and the locator is offered, where "Always use TLS" is set.
TEST_F(ServerLogonTest, AnAddressAskingForTlsOfAServerWithoutItIsToldSo) {
    for (const char* mode : {"require", "verify-full"}) {
        SCOPED_TRACE(mode);
        if (ui::IsLoaded<app::frmMasterDBLocator>()) ui::Get<app::frmMasterDBLocator>().Unload();
        pg::Address tls = address;
        tls.sslmode = QString::fromLatin1(mode);
        WriteAddress(tls);
        ui::script::ClearRecord();
        app::frmLogon& w = ShownLogon();
        ui::script::QueueAnswer(ui::vbNo); // the locator's question: do not set the path now
        w.cmdLogon->DoClick();
        EXPECT_TRUE(PasswordPrompts().isEmpty()); // the link was refused before any password
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_EQ(Titles()[0], "No Encrypted Link");
        const QString text = Texts()[0];
        EXPECT_FALSE(text.contains("Database, path or default folder can not be found!")) << text.toStdString();
        EXPECT_TRUE(text.contains("offers no encrypted link (TLS)")) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("sslmode=%1").arg(mode))) << text.toStdString();
        EXPECT_TRUE(text.contains("Always use TLS")) << text.toStdString();
        EXPECT_TRUE(text.contains("server does not support SSL")) << text.toStdString(); // libpq's own words
        EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
        EXPECT_FALSE(data::CD().app.NetworkLoggedOn);
        EXPECT_TRUE(store::ServerPassword().isEmpty());
    }
}
