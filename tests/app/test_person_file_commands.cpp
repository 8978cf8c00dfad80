// The individual's Save and Temporary Off-Line Save commands in the main window.

#include "AppFixture.h"

#include "app/PersonFileCommands.h"
#include "app/frmTempOfflineSaveNatPerson.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "store/network_session.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

class PersonFileCommandTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const QString server = Path("server");
        QDir().mkpath(server);
        master = server + "/Kelv2026Lan.Mdb";
        ASSERT_TRUE(schema::MAKENEWDB({master, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}).ok);
        work = Path("Kelv2026.mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(master, work));
        Exec(master, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (1, 'Smith', 'Anna', 'tok-a')");
        auto& app = data::CD().app;
        app.DbPathPersonMain = master;
        app.DbPathPersonWork = work;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        auto& p = data::CD().person;
        p.CurrentDclno = 1;
        p.TempRowsDclno = 1;
        p.PersonFileOpen = 1;
        p.Surname = "Smith-Jones";
        Window();
    }
    void TearDown() override {
        store::Saves() = {};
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
    QString master, work;
};

TEST_F(PersonFileCommandTest, SaveKeepsOrReleasesTheFile) {
    ui::script::QueueAnswer(ui::vbYes); // keep working
    Window().RunItem("Save");
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].contains("The File has been saved!!!"));
    EXPECT_EQ(Titles(), QStringList{"File Saved Successfully?"});
    EXPECT_EQ(Value(master, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Smith-Jones");
    EXPECT_EQ(data::CD().person.CurrentDclno, 1);

    ui::script::QueueAnswer(ui::vbNo); // release the file
    Window().RunItem("Save");
    EXPECT_EQ(Value(master, "SELECT COALESCE(UserName, '') FROM Kelv2026 WHERE DCLNO = 1").toString(), "");
    EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026").toInt(), 0);
    EXPECT_EQ(data::CD().person.CurrentDclno, 0);
    EXPECT_EQ(Value(master, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Smith-Jones");
}

TEST_F(PersonFileCommandTest, AFailedSaveSaysSoAndUnloadsNothing) {
    Exec(master, "UPDATE Kelv2026 SET UserName = 'Ben', LockToken = 'tok-b' WHERE DCLNO = 1"); // taken over
    Window().RunItem("Save");
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("The File has NOT been saved!"));
    EXPECT_EQ(data::CD().person.Surname, "Smith-Jones");
    EXPECT_EQ(data::CD().person.PersonFileOpen, 1);
    EXPECT_EQ(Value(master, "SELECT Surname || UserName FROM Kelv2026 WHERE DCLNO = 1").toString(), "SmithBen");

    data::CD().person.Surname = " ";
    ui::script::ClearRecord();
    Window().RunItem("Save");
    EXPECT_EQ(Texts(), QStringList{"To save a file a surname is required !"});
    EXPECT_EQ(Titles(), QStringList{"No Surname !"});
}

TEST_F(PersonFileCommandTest, OfflineSaveKeepsThePersonOnThisWorkstation) {
    Window().RunItem("TempOfflineSave");
    auto& w = ui::Get<app::frmTempOfflineSaveNatPerson>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text1->text(), "Smith-Jones");
    EXPECT_TRUE(w.Option1[0]->isChecked());
    EXPECT_FALSE(Window().Item("Save")->isEnabled());
    w.Option1[1]->click(); // shows the log-on state, whatever is clicked
    EXPECT_TRUE(w.Option1[0]->isChecked());
    w.cmdOk->DoClick();
    EXPECT_EQ(Texts(), QStringList{"The Temporary File has been saved."});
    EXPECT_FALSE(ui::IsLoaded<app::frmTempOfflineSaveNatPerson>());
    EXPECT_TRUE(Window().Item("Save")->isEnabled());
    EXPECT_EQ(Value(work, "SELECT TempSave FROM Kelv2026 WHERE DCLNO = 1").toInt(), -1);
    EXPECT_EQ(Value(master, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Smith");
    EXPECT_EQ(data::CD().person.TempSaveRequested, 0);
    EXPECT_TRUE(data::CD().app.PersonTempSave);
}

} // namespace
