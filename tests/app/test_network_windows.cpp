// The network windows in the main window: the log-on with its checks, password and
// take-over, the log-off with its save question, and the Network Utilities commands.

#include "AppFixture.h"

#include "app/network/NetworkCommands.h"
#include "app/network/frmLogOff.h"
#include "app/network/frmLogon.h"
#include "app/network/frmMasterDBLocator.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "store/network_paths.h"
#include "store/network_session.h"
#include "store/folder/server_folder.h"
#include "store/sysadmin.h"
#include "support/NotAPlainFile.h"
#include "store/records/file_state.h"
#include "store/window_side_stand_in.h"

#include "support/ClientFiles.h"
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

class NetworkWindowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        server = Path("server");
        QDir().mkpath(server);
        person = server + "/Kelv2026Lan.Mdb";
        sys = server + "/SysAdmin2026.Mdb";
        ASSERT_TRUE(
            schema::MAKENEWDB({person, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}).ok);
        Exec(person, "INSERT INTO DefInvOpt (UpDateDB) VALUES (1)");
        Exec(person, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (1, 'Smith', 'Ben', 'old')");
        ASSERT_TRUE(schema::MakeSysAdminDatabase(sys).ok);
        Exec(sys, "INSERT INTO UserNames (UserName, LoggedOn) VALUES ('Anna', 0)");
        Exec(sys, "INSERT INTO UserNames (UserName, LoggedOn, LogonToken) VALUES ('Ben', -1, 'old')");
        ASSERT_TRUE(store::WritePathFile(
            store::MasterPathFile, {person, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}));
        ASSERT_TRUE(store::WritePathFile(store::SysPathFile, {sys}));
        data::CD().app.DbVersionLocal = 1;
        data::CD().app.MasterBusyTimeoutMs = 1000;
    }
    void TearDown() override {
        AppTest::TearDown();
    }
    void Exec(const QString& path, const QString& sql) {
        auto d = db::Database::Open(path);
        d->Execute(sql);
        d->Close();
    }
    QVariant Value(const QString& path, const QString& sql) {
        auto d = db::Database::Open(path);
        const QVariant v = d->Scalar(sql);
        d->Close();
        return v;
    }
    app::frmLogon& ShownLogon() {
        Window().ShowLogonWindow();
        return ui::Get<app::frmLogon>();
    }
    QString server, person, sys;
};

} // namespace

TEST_F(NetworkWindowTest, TheLogOnMustBeAnsweredAndReportsAMissingPathFile) {
    app::frmLogon& w = ShownLogon();
    EXPECT_FALSE(Window().Item("FileMnu")->isEnabled());
    for (int pos = 1; Window().ToolbarButton(pos); ++pos)
        EXPECT_FALSE(Window().ToolbarButton(pos)->isEnabled()) << "button " << pos;
    QFile::remove(Path("DBMPath.Txt"));
    w.cmdLogon->DoClick();
    EXPECT_EQ(Texts(), QStringList{"Please ensure that DBMPath.Txt is in the same folder as this application!"});
    EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
    EXPECT_TRUE(Window().Item("FileMnu")->isEnabled());
    EXPECT_FALSE(data::CD().app.NetworkLoggedOn);

    // An empty master path file, and a missing system path file.
    QFile empty(Path("DBMPath.Txt"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    ui::script::ClearRecord();
    ShownLogon().cmdLogon->DoClick();
    EXPECT_EQ(Texts(),
              QStringList{"Please use the 'Master Database Locator' to setup the path's for the Central Databases."});
    ASSERT_TRUE(store::WritePathFile(store::MasterPathFile, {person}));
    QFile::remove(Path("DBSysPath.txt"));
    ui::script::ClearRecord();
    ShownLogon().cmdLogon->DoClick();
    EXPECT_EQ(Texts(), QStringList{"Please ensure that DBSysPath.txt is in the same folder as this application!"});
    EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
}

// A path file that is not a plain file (a FIFO nothing writes to, a folder, a loop of links)
// is told as missing, and the log-on returns at once: it never waits on the FIFO.
TEST_F(NetworkWindowTest, APathFileThatIsNotAPlainFileIsToldMissingAndNeverHangsTheLogOn) {
    using testing_support::NotAPlainFile;
    for (const char* name : {store::MasterPathFile, store::SysPathFile}) {
        for (const NotAPlainFile::Kind kind : NotAPlainFile::kinds) {
            SCOPED_TRACE(QString("%1 as %2").arg(name, NotAPlainFile::name(kind)).toStdString());
            ASSERT_TRUE(QFile::remove(Path(name)));
            {
                const NotAPlainFile there(Path(name), kind);
                ASSERT_TRUE(there.made());
                ui::script::ClearRecord();
                ShownLogon().cmdLogon->DoClick();
                EXPECT_EQ(
                    Texts(),
                    QStringList{QString("Please ensure that %1 is in the same folder as this application!").arg(name)});
                EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
                EXPECT_FALSE(data::CD().app.NetworkLoggedOn);
                EXPECT_FALSE(there.waitedOn()) << "the log-on waited for a writer";
            }
            if (name == store::MasterPathFile)
                ASSERT_TRUE(store::WritePathFile(store::MasterPathFile, {person, server + "/KelvTrust2026Lan.Mdb",
                                                                         server + "/KelvCompany2026Lan.Mdb"}));
            else
                ASSERT_TRUE(store::WritePathFile(store::SysPathFile, {sys}));
        }
    }
}

TEST_F(NetworkWindowTest, AFirstLogOnSetsThePasswordAndMarksTheUser) {
    app::frmLogon& w = ShownLogon();
    w.cmdLogon->DoClick();
    ASSERT_EQ(w.List1->ListCount(), 2);
    w.cmdOK->DoClick(); // no name chosen yet: nothing
    EXPECT_TRUE(Texts().isEmpty());
    w.List1->setListIndex(0);
    EXPECT_EQ(w.Text1->Text(), "Anna");
    w.cmdOK->DoClick(); // no password
    ASSERT_EQ(Titles(), QStringList{"Password Required"});
    w.txtPassword->setText("anna's secret");
    ui::script::QueueText("anna's secret"); // a first password is typed twice
    w.cmdOK->DoClick();
    EXPECT_TRUE(Texts().contains("Username:   Anna   has successfully logged in."));
    const auto& app = data::CD().app;
    EXPECT_TRUE(app.NetworkLoggedOn);
    EXPECT_EQ(app.CurrentUserName, "Anna");
    EXPECT_EQ(Window().StatusPanel(5)->text(), "User Logged On As : Anna");
    EXPECT_FALSE(Window().StatusPanel(6)->isHidden());
    EXPECT_TRUE(Window().StatusPanel(7)->isHidden());
    EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
    EXPECT_NE(Value(sys, "SELECT LoggedOn FROM UserNames WHERE UserName = 'Anna'").toInt(), 0);
    EXPECT_FALSE(
        Value(sys, "SELECT PasswordHash FROM UserNames WHERE UserName = 'Anna'").toString().contains("secret"));

    // Logged on: the menu's log-on is refused with the user's name.
    ui::script::ClearRecord();
    app::mnuNetworkLogin_Click();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("You are already Logged on to the Kelvor network as User : Anna."));
    EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
}

// The keys of the log-on: Enter in the password logs on as Ok does, and so does Ok's
// access letter; a first log-on asks for the password a second time and refuses two that
// differ with nothing set; a later log-on asks once and refuses a wrong one.
TEST_F(NetworkWindowTest, TheLogOnByEnterOrAltOAsksAFirstPasswordTwice) {
    enum class Key { Enter, AltO };
    struct Case {
        const char* what;
        bool first; // Anna has no password yet
        Key key;
        bool alike; // the second typing (first log-on) or the typed one (later) agrees
    };
    std::vector<Case> cases;
    for (bool first : {true, false})
        for (Key key : {Key::Enter, Key::AltO})
            for (bool alike : {true, false}) cases.push_back({"", first, key, alike});
    for (const Case& c : cases) {
        const std::string what = std::string(c.first ? "first log-on" : "later log-on") +
                                 (c.key == Key::Enter ? ", Enter" : ", Alt+O") + (c.alike ? ", alike" : ", different");
        SCOPED_TRACE(what);
        Exec(sys, "UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL, PasswordHash = NULL WHERE UserName = 'Anna'");
        if (!c.first) {
            const store::LogonOutcome o = store::MarkUserLoggedOn(sys, "Anna", "anna's secret");
            ASSERT_EQ(o.result, store::LogonResult::LoggedOn);
            ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Anna", o.token));
        }
        const QString hashBefore =
            Value(sys, "SELECT COALESCE(PasswordHash, '') FROM UserNames WHERE UserName = 'Anna'").toString();
        app::frmLogon& w = ShownLogon();
        w.activateWindow();
        QApplication::setActiveWindow(w.window());
        w.cmdLogon->DoClick();
        w.List1->setListIndex(0);
        ui::script::ClearRecord();
        w.txtPassword->SetFocus();
        QTest::keyClicks(w.txtPassword, c.first || c.alike ? "anna's secret" : "anna's guess");
        if (c.first) ui::script::QueueText(c.alike ? "anna's secret" : "anna's secert");
        QObject scope; // the counters below are told only while this case runs
        bool pressed = false;
        int oks = 0;
        QObject::connect(w.cmdOK, &QPushButton::pressed, &scope, [&] { pressed = true; });
        // Enter presses Ok once the key is over; the access letter presses the button at
        // once and lets it go a moment later, as a click the user sees. Either presses it
        // once. The bound only ends a test that hangs.
        QObject::connect(w.cmdOK, &ui::CommandButton::Click, &scope, [&] { ++oks; });
        if (c.key == Key::Enter) {
            QTest::keyClick(w.txtPassword, Qt::Key_Return);
        } else {
            QTest::keyClick(w.txtPassword, Qt::Key_O, Qt::AltModifier);
            EXPECT_TRUE(pressed) << "Alt+O did not reach Ok";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return oks > 0; }, 120000));
        QApplication::processEvents();
        EXPECT_EQ(oks, 1);
        QStringList asked;
        for (const auto& s : ui::script::Record())
            if (s.kind == ui::script::Kind::InputBox) asked << s.title;
        EXPECT_EQ(asked, c.first ? QStringList{"Confirm Password"} : QStringList{});
        const bool on = c.alike;
        EXPECT_EQ(data::CD().app.NetworkLoggedOn, on) << Texts().join(" | ").toStdString();
        EXPECT_EQ(Value(sys, "SELECT COALESCE(LoggedOn, 0) FROM UserNames WHERE UserName = 'Anna'").toInt() != 0, on);
        const QString hash =
            Value(sys, "SELECT COALESCE(PasswordHash, '') FROM UserNames WHERE UserName = 'Anna'").toString();
        if (c.first) {
            EXPECT_EQ(hash.isEmpty(), !c.alike); // two that differ set nothing
            EXPECT_EQ(Titles().contains("Password Set"), c.alike);
        } else {
            EXPECT_EQ(hash, hashBefore);
        }
        if (on) {
            EXPECT_TRUE(Texts().contains("Username:   Anna   has successfully logged in."));
            EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
            ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Anna", data::CD().app.LogonToken));
            data::CD().app.NetworkLoggedOn = false;
            data::CD().app.CurrentUserName.clear();
            data::CD().app.LogonToken.clear();
        } else {
            ASSERT_EQ(Titles(), QStringList{"Log-on Refused"});
            EXPECT_TRUE(Texts()[0].contains(c.first ? "differ, so none was set" : "The password is not correct"))
                << Texts()[0].toStdString();
            // The window stays, the password emptied, for the next try.
            ASSERT_TRUE(ui::IsLoaded<app::frmLogon>());
            EXPECT_TRUE(w.txtPassword->Text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), w.txtPassword);
            w.cmdStandAlone->DoClick();
        }
    }
}

// A name marked logged on is chosen as any other; its password comes first, and only a
// right one is asked whether to force entry: No leaves nothing set and nothing logged on,
// the password still typed; Yes takes the name and its rows over. A table of the password
// kept (a first one, or his own) x what it is x the answer.
TEST_F(NetworkWindowTest, ALoggedOnNameTakesThePasswordFirstThenAsksAndTakesOverItsRows) {
    struct Case {
        const char* what;
        bool hasPassword; // else a first password, typed twice
        const char* typed;
        int answer; // to the force-entry question (0: none is asked)
        bool loggedOn;
    } cases[] = {
        {"a first password, then No", false, "bens", ui::vbNo, false},
        {"his own password, wrong: no question", true, "wrong", 0, false},
        {"his own password, then No", true, "bens", ui::vbNo, false},
        {"his own password, then Yes", true, "bens", ui::vbYes, true},
        {"a first password, then Yes", false, "bens", ui::vbYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(sys, "UPDATE UserNames SET LoggedOn = -1, LogonToken = 'old', PasswordHash = " +
                      (c.hasPassword ? "'" + store::HashPassword("bens") + "'" : QString("NULL")) +
                      " WHERE UserName = 'Ben'");
        Exec(person, "UPDATE Kelv2026 SET UserName = 'Ben', LockToken = 'old' WHERE DCLNO = 1");
        const QVariant hashBefore = Value(sys, "SELECT PasswordHash FROM UserNames WHERE UserName = 'Ben'");
        app::frmLogon& w = ShownLogon();
        w.cmdLogon->DoClick();
        ui::script::ClearRecord();
        w.List1->setListIndex(1);
        EXPECT_TRUE(Titles().isEmpty()); // chosen: nothing asked before the password
        EXPECT_EQ(w.Text1->Text(), "Ben");
        w.txtPassword->setText(c.typed);
        if (!c.hasPassword) ui::script::QueueText(c.typed); // a first password is typed twice
        if (c.answer) ui::script::QueueAnswer(c.answer);
        w.cmdOK->DoClick();
        if (c.answer) {
            ASSERT_FALSE(Titles().isEmpty());
            EXPECT_EQ(Titles()[0], "User Name Already Logged On!");
            EXPECT_TRUE(Texts()[0].startsWith("This user 'Ben' is already Logged-On!"));
        } else {
            EXPECT_EQ(Titles(), QStringList{"Log-on Refused"});
        }
        EXPECT_EQ(data::CD().app.NetworkLoggedOn, c.loggedOn);
        if (c.loggedOn) {
            EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
            EXPECT_EQ(data::CD().app.CurrentUserName, "Ben");
            EXPECT_NE(data::CD().app.LogonToken, "old");
            EXPECT_EQ(Value(person, "SELECT COALESCE(UserName, '') || '|' || COALESCE(LockToken, '') FROM Kelv2026")
                          .toString(),
                      "|");
            ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Ben", data::CD().app.LogonToken));
            data::CD().app.NetworkLoggedOn = false;
            data::CD().app.CurrentUserName.clear();
            data::CD().app.LogonToken.clear();
            continue;
        }
        // Nothing set, nothing taken: the name, its log-on and its row as they were.
        ASSERT_TRUE(ui::IsLoaded<app::frmLogon>());
        EXPECT_EQ(Value(sys, "SELECT PasswordHash FROM UserNames WHERE UserName = 'Ben'"), hashBefore);
        EXPECT_EQ(Value(sys, "SELECT LogonToken FROM UserNames WHERE UserName = 'Ben'").toString(), "old");
        EXPECT_EQ(Value(person, "SELECT UserName || '|' || LockToken FROM Kelv2026 WHERE DCLNO = 1").toString(),
                  "Ben|old");
        EXPECT_EQ(w.txtPassword->Text().isEmpty(), c.answer == 0); // a wrong one is emptied, a right one kept
        w.cmdStandAlone->DoClick();
    }
}

TEST_F(NetworkWindowTest, AnOrdinaryLogOnFreesTheRowsAnEndedLogOnOfTheNameLeftLocked) {
    // A log-off killed after it marked Anna off, before her rows were released.
    Exec(person, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (2, 'Jones', 'Anna', 'ended')");
    app::frmLogon& w = ShownLogon();
    w.cmdLogon->DoClick();
    w.List1->setListIndex(0);
    w.txtPassword->setText("anna's secret");
    ui::script::QueueText("anna's secret"); // a first password is typed twice
    w.cmdOK->DoClick();
    ASSERT_TRUE(data::CD().app.NetworkLoggedOn);
    EXPECT_EQ(
        Value(person, "SELECT COALESCE(UserName, '') || '|' || COALESCE(LockToken, '') FROM Kelv2026 WHERE DCLNO = 2")
            .toString(),
        "|");
    // Ben's row, under his own live log-on, is not Anna's to free.
    EXPECT_EQ(Value(person, "SELECT UserName || '|' || LockToken FROM Kelv2026 WHERE DCLNO = 1").toString(), "Ben|old");
}

TEST_F(NetworkWindowTest, AMasterThatIsNoDatabaseSaysSoAtTheLogOn) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* cause;
    } cases[] = {
        {"a file that is no database",
         [&] {
             QFile f(person);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         },
         "is not a database that can be read: it is damaged, or it is no database."},
        {"a database without the version row's table", [&] { Exec(person, "DROP TABLE DefInvOpt"); },
         "holds no version row (DefInvOpt): it is not the master person database."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(
            schema::MAKENEWDB({person, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}).ok);
        c.arrange();
        ui::script::ClearRecord();
        app::frmLogon& w = ShownLogon();
        w.cmdLogon->DoClick();
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_TRUE(Texts()[0].startsWith("The Kelvor NetWork 'Server' Database appears to unavailable."));
        EXPECT_TRUE(Texts()[0].contains("The cause: The database " + person) ||
                    Texts()[0].contains("The cause: The file " + person))
            << Texts()[0].toStdString();
        EXPECT_TRUE(Texts()[0].contains(c.cause)) << Texts()[0].toStdString();
        EXPECT_FALSE(w.cmdOK->isEnabled());
        w.cmdStandAlone->DoClick();
        QFile::remove(person);
    }
}

TEST_F(NetworkWindowTest, AnotherVersionRefusesTheLogOn) {
    Exec(person, "UPDATE DefInvOpt SET UpDateDB = 2");
    app::frmLogon& w = ShownLogon();
    w.cmdLogon->DoClick();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("There is a version conflict between the Kelvor NetWork 'Server' Program"));
    EXPECT_FALSE(w.List1->isEnabled());
    EXPECT_FALSE(w.cmdOK->isEnabled());
    w.cmdStandAlone->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
    EXPECT_EQ(Window().StatusPanel(5)->text(), "User Not Logged On  ");
}

TEST_F(NetworkWindowTest, TheLogOffStopsAtAFailingSaveAndEndsAfterAGoodOne) {
    Window();
    auto& app = data::CD().app;
    app.DbPathPersonMain = person;
    app.DbPathTrustMain = server + "/KelvTrust2026Lan.Mdb";
    app.DbPathCompanyMain = server + "/KelvCompany2026Lan.Mdb";
    app.DbPathSysAdmin = sys;
    Exec(sys, "UPDATE UserNames SET PasswordHash = '" + store::HashPassword("pw") + "' WHERE UserName = 'Anna'");
    const store::LogonOutcome o = store::MarkUserLoggedOn(sys, "Anna", "pw");
    ASSERT_EQ(o.result, store::LogonResult::LoggedOn);
    app.NetworkLoggedOn = true;
    app.CurrentUserName = "Anna";
    app.LogonToken = o.token;
    app::ShowLoggedOnState("Anna");

    app::mnuNetworkLogoff_Click();
    ASSERT_TRUE(ui::IsLoaded<app::frmLogOff>());
    app::frmLogOff& w = ui::Get<app::frmLogOff>();
    EXPECT_EQ(w.Text1->Text(), "Anna");

    store::PersonFile().markChanged();
    data::CD().person.Surname = "Smith";
    testing_support::ChangedClientSaves standIn;
    standIn.save = [](data::Kind) { return testing_support::NotSaved("The master could not be written."); };
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdLogOff->DoClick();
    EXPECT_EQ(Titles(), (QStringList{"Logging-Off ?", "Log-Off Stopped"}));
    EXPECT_TRUE(Texts()[0].contains("Individual Taxpayer:\r\n Smith\r\n"));
    EXPECT_TRUE(app.NetworkLoggedOn);
    EXPECT_TRUE(ui::IsLoaded<app::frmLogOff>());
    EXPECT_NE(Value(sys, "SELECT LoggedOn FROM UserNames WHERE UserName = 'Anna'").toInt(), 0);

    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbCancel);
    w.cmdLogOff->DoClick(); // Cancel: nothing changes
    EXPECT_TRUE(app.NetworkLoggedOn);
    EXPECT_TRUE(ui::IsLoaded<app::frmLogOff>());

    standIn.save = [](data::Kind) { return testing_support::Saved(); };
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdLogOff->DoClick();
    EXPECT_FALSE(app.NetworkLoggedOn);
    EXPECT_TRUE(app.CurrentUserName.isEmpty());
    EXPECT_FALSE(ui::IsLoaded<app::frmLogOff>());
    EXPECT_EQ(Window().StatusPanel(5)->text(), "User Not Logged On  ");
    EXPECT_EQ(Value(sys, "SELECT LoggedOn FROM UserNames WHERE UserName = 'Anna'").toInt(), 0);

    // Not logged on: the Log Off command does nothing at all.
    ui::script::ClearRecord();
    app::mnuNetworkLogoff_Click();
    EXPECT_FALSE(ui::IsLoaded<app::frmLogOff>());
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(NetworkWindowTest, TheLocatorAsksForMissingPathsAndWritesTheChosenFolder) {
    Window();
    QFile::remove(Path("DBMPath.Txt"));
    // Cancel the dialog, then decline to go on: the locator closes and writes nothing.
    ui::script::QueueText(QString());
    ui::script::QueueAnswer(ui::vbNo);
    app::mnuNetWorkBDLocator_Click();
    EXPECT_EQ(Titles(), QStringList{"Main Kelvor2026 Database not found!"});
    EXPECT_FALSE(ui::IsLoaded<app::frmMasterDBLocator>());
    EXPECT_FALSE(QFile::exists(Path("DBMPath.Txt")));

    // A file with no person table is refused by its own button; then the right one.
    ui::script::ClearRecord();
    ui::script::QueueText(person);
    app::mnuNetWorkBDLocator_Click();
    ASSERT_TRUE(ui::IsLoaded<app::frmMasterDBLocator>());
    auto& w = ui::Get<app::frmMasterDBLocator>();
    EXPECT_EQ(w.txtKelvTrustDB->Text(), server + "/KelvTrust2026Lan.Mdb");
    EXPECT_EQ(w.txtKelvDBVersion->Text(), "1");
    EXPECT_EQ(w.txtKelvCompDBVersion->Text(), "1");
    EXPECT_EQ(w.Combo1->ListCount(), 2);
    const store::PathFile written = store::ReadPathFile(store::MasterPathFile);
    EXPECT_EQ(written.fields,
              (QStringList{person, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}));

    ui::script::ClearRecord();
    ui::script::QueueText(sys); // the system database is no person master
    ui::script::QueueAnswer(ui::vbYes);
    ui::script::QueueText(person);
    w.cmdLocateClientDB->DoClick();
    EXPECT_EQ(Titles(), QStringList{" Kelvor 2026 NetWork Database not found!"});
    EXPECT_EQ(w.txtKelvDB->Text(), person);

    // The user name typed here does not change a logged-on user.
    data::CD().app.NetworkLoggedOn = true;
    data::CD().app.CurrentUserName = "Anna";
    w.txtUserName->setText("Ben");
    w.cmdOK->DoClick();
    EXPECT_EQ(data::CD().app.CurrentUserName, "Anna");
}

TEST_F(NetworkWindowTest, TheLocatorMakesNewServerDatabasesOnlyInAFolderWithoutThem) {
    Window();
    app::mnuNetWorkBDLocator_Click();
    ASSERT_TRUE(ui::IsLoaded<app::frmMasterDBLocator>());
    auto& w = ui::Get<app::frmMasterDBLocator>();
    const QByteArray masterFile = [&] {
        QFile f(Path("DBMPath.Txt"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString title = "Make New Server Databases";

    // The folder of the present databases is refused at once, naming them; a cancelled
    // choice and a No change nothing either.
    ui::script::ClearRecord();
    ui::script::QueueText(server);
    w.cmdMakeServerFolder->DoClick();
    ASSERT_EQ(Titles(), QStringList{title});
    EXPECT_TRUE(Texts()[0].contains("already holds Kelv2026Lan.Mdb, KelvTrust2026Lan.Mdb")) << Texts()[0].toStdString();
    const QString share = Path("Gedeelde skyf/Kelvor 2026 (Sánchez & Co)");
    ui::script::ClearRecord();
    ui::script::QueueText(QString());
    w.cmdMakeServerFolder->DoClick();
    ui::script::QueueText(share);
    ui::script::QueueAnswer(ui::vbNo);
    w.cmdMakeServerFolder->DoClick();
    EXPECT_EQ(Titles(), QStringList{title}); // only the question
    EXPECT_FALSE(QDir(share).exists());
    QFile f(Path("DBMPath.Txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), masterFile);
    f.close();

    // Made: both path files name the new files, and the window shows them.
    ui::script::ClearRecord();
    ui::script::QueueText(share);
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdMakeServerFolder->DoClick();
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_TRUE(Texts()[1].contains("The server databases were made in")) << Texts()[1].toStdString();
    EXPECT_EQ(
        store::ReadPathFile(store::MasterPathFile).fields,
        (QStringList{share + "/Kelv2026Lan.Mdb", share + "/KelvTrust2026Lan.Mdb", share + "/KelvCompany2026Lan.Mdb"}));
    EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{share + "/SysAdmin2026.Mdb"});
    EXPECT_EQ(w.txtKelvDB->Text(), share + "/Kelv2026Lan.Mdb");
    EXPECT_EQ(w.txtUserSysAdDB->Text(), share + "/SysAdmin2026.Mdb");
    EXPECT_EQ(w.txtKelvDBVersion->Text(), QString::number(schema::CurrentSchemaVersion));
    ASSERT_EQ(w.Combo1->ListCount(), 1);
    EXPECT_EQ(w.Combo1->List(0), store::DesktopLoginName());
    // Logged off, the next log-on goes to them.
    EXPECT_EQ(data::CD().app.DbPathSysAdmin, share + "/SysAdmin2026.Mdb");
}

// A server folder made by an earlier version (its trust master without the beneficiary's
// residence, its register without the supervisor mark) is brought up to date by the
// log-on, and its users listed; one that cannot be stops the log-on naming the file.
TEST_F(NetworkWindowTest, TheLogOnBringsAnOldServerFolderUpToDateOrStopsNamingTheFile) {
    const QString trust = server + "/KelvTrust2026Lan.Mdb";
    {
        auto t = db::Database::Open(trust);
        t->DropColumn("TandBenDetails", "TBResident");
        t->Close();
        auto s = db::Database::Open(sys);
        s->DropColumn("UserNames", "Supervisor");
        s->Close();
    }
    app::frmLogon& w = ShownLogon();
    {
        // Another workstation writing the trust master for longer than the busy wait.
        auto other = db::Database::Open(trust);
        other->BeginTrans();
        other->Execute("UPDATE TRUSTDetails SET TrustName = TrustName");
        w.cmdLogon->DoClick();
        other->Rollback();
        other->Close();
    }
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("Kelvor could not bring the server database " + QDir::toNativeSeparators(trust)))
        << Texts()[0].toStdString();
    EXPECT_TRUE(Texts()[0].contains("The log-on was stopped")) << Texts()[0].toStdString();
    EXPECT_EQ(Titles(), QStringList{"Network Error!"});
    EXPECT_EQ(w.List1->ListCount(), 0); // no name to choose
    w.cmdOK->DoClick();
    EXPECT_FALSE(data::CD().app.NetworkLoggedOn);
    // Once the other workstation is done, Log-on again in the same window succeeds.
    ui::script::ClearRecord();
    w.cmdLogon->DoClick();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(" / ").toStdString();
    EXPECT_EQ(w.List1->ListCount(), 2);
    EXPECT_TRUE(w.cmdOK->isEnabled());
    EXPECT_EQ(
        Value(trust, "SELECT count(*) FROM pragma_table_info('TandBenDetails') WHERE name = 'TBResident'").toInt(), 1);
    EXPECT_EQ(Value(sys, "SELECT count(*) FROM pragma_table_info('UserNames') WHERE name = 'Supervisor'").toInt(), 1);
    w.cmdStandAlone->DoClick();
}

// After a supervisor's Log Off User of this workstation's log-on, every command tells the
// truth: Save says the log-on has ended and what to do, the log-off does not say he is still
// logged on; whichever finds it first, the status bar shows him logged off from then on, and
// the log-on is open to the same name and keeps the open client, whose next Save stores what
// was typed. For each kind of client, Save or Log Off finding it.
TEST_F(NetworkWindowTest, AfterASupervisorsLogOffEveryCommandSaysTheLogOnEndedAndALogOnSavesTheWork) {
    const QString trustMaster = server + "/KelvTrust2026Lan.Mdb";
    const QString companyMaster = server + "/KelvCompany2026Lan.Mdb";
    Exec(trustMaster, "INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (3, 'Family Trust')");
    Exec(companyMaster, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName) VALUES (4, 'Acme')");
    const struct {
        const char* kind;
        const char* save;       // the kind's Save
        const char* table;      // its master row
        const char* key;
        double number;
        const char* nameColumn; // what is typed: the client's name
        std::function<void(double)> open;
        std::function<void(const QString&)> type;
    } kinds[] = {
        {"individual", "Save", "Kelv2026", "DCLNO", 1, "Surname",
         [](double k) {
             auto& p = data::CD().person;
             testing_support::NumberIs(data::Kind::Person, k);
             testing_support::StoredIs(data::Kind::Person, true);
             testing_support::LockToTakeIs(data::Kind::Person, false); // as opened under this log-on
             p.Surname = "Smith";
         },
         [](const QString& n) { data::CD().person.Surname = n; }},
        {"trust", "mnuTrustFile(4)", "TRUSTDetails", "TDCLNO", 3, "TrustName",
         [](double k) {
             auto& t = data::CD().trust;
             testing_support::NumberIs(data::Kind::Trust, k);
             testing_support::StoredIs(data::Kind::Trust, true);
             testing_support::LockToTakeIs(data::Kind::Trust, false); // as opened under this log-on
             t.TrustName = "Family Trust";
         },
         [](const QString& n) { data::CD().trust.TrustName = n; }},
        {"company", "mnuCompFile(3)", "CompanyDetails", "CDCLNO", 4, "CompanyRegName",
         [](double k) {
             auto& c = data::CD().company;
             testing_support::NumberIs(data::Kind::Company, k);
             testing_support::StoredIs(data::Kind::Company, true);
             testing_support::LockToTakeIs(data::Kind::Company, false); // as opened under this log-on
             c.CompanyRegName = "Acme";
         },
         [](const QString& n) { data::CD().company.CompanyRegName = n; }},
    };
    auto& app = data::CD().app;
    const QString masterOf[] = {person, trustMaster, companyMaster};
    const QString work[] = {Path("Kelv2026.mdb"), Path("KelvTrust2026.Mdb"), Path("KelvCompany2026.Mdb")};
    app.DbPathPersonMain = person;
    app.DbPathTrustMain = trustMaster;
    app.DbPathCompanyMain = companyMaster;
    app.DbPathSysAdmin = sys;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(work[i]);
        ASSERT_TRUE(QFile::copy(masterOf[i], work[i]));
    }
    app.DbPathPersonWork = work[0];
    app.DbPathTrustWork = work[1];
    app.DbPathCompanyWork = work[2];
    // Anna's log-on, and the password her next log-on types.
    const store::LogonOutcome first = store::MarkUserLoggedOn(sys, "Anna", "pw");
    ASSERT_EQ(first.result, store::LogonResult::LoggedOn);
    int run = 0;
    for (const bool saveFirst : {true, false})
    for (int i = 0; i < 3; ++i) {
        const auto& k = kinds[i];
        SCOPED_TRACE(std::string(k.kind) + (saveFirst ? ", Save finds it" : ", Log Off finds it"));
        const QString token = run++ == 0 ? first.token : app.LogonToken;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = token;
        app::ShowLoggedOnState("Anna");
        Exec(masterOf[i], QStringLiteral("UPDATE %1 SET UserName = 'Anna', LockToken = '%2' WHERE %3 = %4")
                              .arg(k.table, token, k.key)
                              .arg(k.number));
        // The client as opened, then a typed change.
        k.open(k.number);
        apptest::AppTest::SettleClients();
        k.type("Typed after the log-off");

        // The supervisor logs Anna off: her log-on ends and her holds are freed.
        ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Anna", token));
        store::ReleaseUserLocks(store::MasterPaths{person, trustMaster, companyMaster}, "Anna", token);

        if (saveFirst) {
            // Save: the log-on has ended, nothing saved, log on again.
            ui::script::ClearRecord();
            Window().RunItem(k.save);
            ASSERT_FALSE(Texts().isEmpty());
            EXPECT_TRUE(Texts()[0].contains("has ended")) << Texts()[0].toStdString();
            EXPECT_TRUE(Texts()[0].contains("Log on again")) << Texts()[0].toStdString();
        } else {
            // Log Off, saving: told the same, and not that he is still logged on.
            ui::script::ClearRecord();
            ui::script::QueueAnswer(ui::vbYes); // save and log off
            EXPECT_FALSE(app::RunLogOff());
            for (const QString& t : Texts()) EXPECT_FALSE(t.contains("You are still logged on")) << t.toStdString();
            EXPECT_TRUE(Texts().join(" ").contains("has ended")) << Texts().join(" | ").toStdString();
        }
        // Logged off from now on, and the status bar says so.
        EXPECT_FALSE(app.NetworkLoggedOn);
        EXPECT_EQ(Window().StatusPanel(5)->text(), "User Not Logged On  ");
        EXPECT_FALSE(Window().StatusPanel(6)->isVisibleTo(&Window()));
        EXPECT_TRUE(Window().StatusPanel(7)->isVisibleTo(&Window()));

        // Log-On to Network takes the name again and keeps the open client.
        ui::script::ClearRecord();
        app::mnuNetworkLogin_Click();
        ASSERT_TRUE(ui::IsLoaded<app::frmLogon>()) << Texts().join(" | ").toStdString();
        app::frmLogon& w = ui::Get<app::frmLogon>();
        w.cmdLogon->DoClick();
        w.List1->setListIndex(0);
        ASSERT_EQ(w.Text1->Text(), "Anna");
        w.txtPassword->setText("pw");
        w.cmdOK->DoClick();
        ASSERT_TRUE(app.NetworkLoggedOn) << Texts().join(" | ").toStdString();
        EXPECT_NE(app.LogonToken, token);

        // The next Save stores what was typed under the new log-on.
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbYes); // keep working with the file
        Window().RunItem(k.save);
        EXPECT_EQ(Value(masterOf[i], QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                         .arg(k.nameColumn, k.table, k.key)
                                         .arg(k.number))
                      .toString(),
                  "Typed after the log-off")
            << Texts().join(" | ").toStdString();
        ui::script::ClearRecord();
    }
}
