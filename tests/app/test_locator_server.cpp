// The master database locator's PostgreSQL server: connecting by its parts (and building
// the tables of an empty database), a path file holding an address shown as its parts, a
// server that cannot be reached answered with the network message and its reason, and
// "Copy server folder to PostgreSQL" from the folder the path files name, refused while a
// user is at work there, then switching the path files.

#include "AppFixture.h"

#include "app/network/NetworkCommands.h"
#include "app/network/frmMasterDBLocator.h"
#include "data/schema/schema.h"
#include "platform/pg/pg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "store/network_paths.h"
#include "store/server/server_master.h"
#include "support/PgServer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using apptest::AppTest;
using testing_support::PgServer;

namespace {

class LocatorServerTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        server = Path("server");
        QDir().mkpath(server);
        person = server + "/Kelv2026Lan.Mdb";
        sys = server + "/SysAdmin2026.Mdb";
        ASSERT_TRUE(
            schema::MAKENEWDB({person, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}).ok);
        Exec(person, "INSERT INTO DefInvOpt (UpDateDB) VALUES (" + QString::number(schema::CurrentSchemaVersion) + ")");
        Exec(person, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName) VALUES (1, 'Smith', 'Ben')");
        Exec(person, "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (2, 'Jones')");
        ASSERT_TRUE(schema::MakeSysAdminDatabase(sys).ok);
        Exec(sys, "INSERT INTO UserNames (UserName, LoggedOn) VALUES ('Anna', 0)");
        ASSERT_TRUE(store::WritePathFile(
            store::MasterPathFile, {person, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}));
        ASSERT_TRUE(store::WritePathFile(store::SysPathFile, {sys}));
        data::CD().app.DbVersionLocal = schema::CurrentSchemaVersion;
        data::CD().app.MasterBusyTimeoutMs = 2000;
    }
    void Exec(const QString& path, const QString& sql) {
        auto d = db::Database::Open(path);
        d->Execute(sql);
        d->Close();
    }
    app::frmMasterDBLocator& Locator() {
        Window();
        app::mnuNetWorkBDLocator_Click();
        EXPECT_TRUE(ui::IsLoaded<app::frmMasterDBLocator>());
        return ui::Get<app::frmMasterDBLocator>();
    }
    static void Type(app::frmMasterDBLocator& w, const pg::Address& a) {
        w.txtServerHost->setText(a.host);
        w.txtServerPort->setText(QString::number(a.port));
        w.txtServerDatabase->setText(a.database);
        w.txtServerUser->setText(a.user);
    }
    QString server, person, sys;
};

TEST_F(LocatorServerTest, ConnectingToAnEmptyDatabaseBuildsItsTablesAndPointsBothPathFilesAtIt) {
    auto& w = Locator();
    const pg::Address a = PgServer::Shared().freshDatabase("locator");
    Type(w, a);
    // Declined: nothing is built, the path files stay.
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbNo);
    w.cmdConnectServer->DoClick();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].contains("holds no Kelvor tables yet")) << Texts()[0].toStdString();
    EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{sys});
    // Built: the address in both path files, its versions and its first user shown.
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdConnectServer->DoClick();
    EXPECT_EQ(Texts().size(), 1);
    const QString text = a.text();
    EXPECT_EQ(store::ReadPathFile(store::MasterPathFile).fields, (QStringList{text, text, text}));
    EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{text});
    EXPECT_EQ(w.txtKelvDB->Text(), text);
    EXPECT_EQ(w.txtKelvCompDBVersion->Text(), QString::number(schema::CurrentSchemaVersion));
    EXPECT_EQ(w.txtKelvSysAdminDBVersion->Text(), QString::number(schema::CurrentSchemaVersion));
    ASSERT_EQ(w.Combo1->ListCount(), 1);
    EXPECT_EQ(data::CD().app.DbPathTrustMain, store::ServerLocation(a, schema::ServerPart::Trust));

    // Loaded again from the path files: the address's parts in the boxes, the tick as kept.
    w.cmdOK->DoClick();
    pg::Address tls = a;
    tls.sslmode = "require";
    ASSERT_TRUE(store::WritePathFile(store::MasterPathFile, {tls.text(), tls.text(), tls.text()}));
    ui::script::ClearRecord();
    auto& again = Locator();
    EXPECT_EQ(again.txtServerHost->Text(), a.host);
    EXPECT_EQ(again.txtServerPort->Text(), QString::number(a.port));
    EXPECT_EQ(again.txtServerDatabase->Text(), a.database);
    EXPECT_EQ(again.txtServerUser->Text(), a.user);
    EXPECT_EQ(again.chkServerTls->Value(), 1);
    EXPECT_EQ(again.txtKelvDB->Text(), tls.text());
}

TEST_F(LocatorServerTest, AServerThatCannotBeReachedGivesTheNetworkMessageWithItsReason) {
    auto& w = Locator();
    const QByteArray before = [&] {
        QFile f(Path("DBMPath.Txt"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    pg::Address closed = PgServer::Shared().address("practice");
    closed.port = 1;
    const struct {
        pg::Address address;
        const char* reason;
    } cases[] = {{PgServer::Shared().address("no_such_practice"), "no_such_practice"}, {closed, "refused"}};
    for (const auto& c : cases) {
        Type(w, c.address);
        ui::script::ClearRecord();
        w.cmdConnectServer->DoClick();
        ASSERT_EQ(Titles(), QStringList{"The Client Database not found!"});
        EXPECT_TRUE(Texts()[0].startsWith("Database, path or default folder can not be found!"));
        EXPECT_TRUE(Texts()[0].contains(c.reason)) << Texts()[0].toStdString();
        // He is in the locator: it does not send him to it.
        EXPECT_FALSE(Texts()[0].contains("Master DataBase Locator")) << Texts()[0].toStdString();
        EXPECT_TRUE(Texts()[0].contains("Check the paths shown in this window")) << Texts()[0].toStdString();
    }
    // Parts missing: said so, nothing tried.
    w.txtServerHost->setText("");
    ui::script::ClearRecord();
    w.cmdConnectServer->DoClick();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].contains("host")) << Texts()[0].toStdString();
    QFile f(Path("DBMPath.Txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(LocatorServerTest, TheCopyIsRefusedWhileAUserHoldsAClientThenCopiesAndSwitchesThePathFiles) {
    auto& w = Locator();
    const pg::Address a = PgServer::Shared().freshDatabase("locatorcopy");
    Type(w, a);
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbYes); // this folder
    w.cmdCopyToServer->DoClick();
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_TRUE(Texts()[1].contains("Ben")) << Texts()[1].toStdString();
    EXPECT_TRUE(Texts()[1].contains("Nothing was copied")) << Texts()[1].toStdString();

    Exec(person, "UPDATE Kelv2026 SET UserName = ''");
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbYes); // this folder
    ui::script::QueueAnswer(ui::vbYes); // switch the path files
    w.cmdCopyToServer->DoClick();
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_TRUE(Texts()[1].contains("copied to the server database")) << Texts()[1].toStdString();
    EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{a.text()});
    EXPECT_EQ(w.txtKelvDBVersion->Text(), QString::number(schema::CurrentSchemaVersion));
    ASSERT_EQ(w.Combo1->ListCount(), 1);
    EXPECT_EQ(w.Combo1->List(0), "Anna");
    auto c = pg::Connection::Connect(a);
    EXPECT_EQ(c->Exec("SELECT string_agg(\"Surname\", ',' ORDER BY kelvor_rowid) FROM \"Kelv2026Lan\".\"Kelv2026\"")
                  .rows[0][0]
                  .toString(),
              "Smith,Jones");
}

} // namespace
