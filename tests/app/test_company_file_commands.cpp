// The company File menu and its windows in the main window: the questions and messages
// around the company store's steps.

#include "AppFixture.h"

#include "admin/frmKAMEntitySearch.h"
#include "app/files/CompanyFileCommands.h"
#include "app/files/frmBrowseCompany.h"
#include "app/files/frmSaveCompanyAs.h"
#include "app/files/frmTempOfflineSaveCompany.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "store/network_session.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

class CompanyFileCommandTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const QString server = Path("server");
        QDir().mkpath(server);
        master = server + "/KelvCompany2026Lan.Mdb";
        ASSERT_TRUE(schema::MAKENEWDB({server + "/Kelv2026Lan.Mdb", server + "/KelvTrust2026Lan.Mdb", master}).ok);
        work = Path("KelvCompany2026.Mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(master, work));
        Exec(master, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName, LockToken) VALUES (1, 'Acme', "
                     "'Anna', 'tok-a')");
        Exec(work, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName) VALUES (1, 'Acme')");
        auto& app = data::CD().app;
        app.DbPathCompanyMain = master;
        app.DbPathCompanyWork = work;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        store::CompanyFile().markChanged();
        auto& c = data::CD().company;
        testing_support::NumberIs(data::Kind::Company, 1);
        testing_support::StoredIs(data::Kind::Company, true);
        c.CompanyRegName = "Acme Holdings";
        Window();
    }
    void TearDown() override {
        AppTest::TearDown();
    }
    QString master, work;
};

TEST_F(CompanyFileCommandTest, SaveKeepsOrReleasesTheCompany) {
    ui::script::QueueAnswer(ui::vbYes); // keep working
    Window().RunItem("mnuCompFile(3)");
    ASSERT_EQ(Titles(), QStringList{"File Saved Successfully?"});
    EXPECT_TRUE(Texts()[0].contains("continue working with this Company data file"));
    EXPECT_EQ(Value(master, "SELECT CompanyRegName FROM CompanyDetails WHERE CDCLNO = 1").toString(), "Acme Holdings");
    EXPECT_FALSE(store::CompanyFile().changed());

    ui::script::QueueAnswer(ui::vbNo); // make it available to the others
    Window().RunItem("mnuCompFile(3)");
    EXPECT_EQ(Value(master, "SELECT COALESCE(UserName, '') FROM CompanyDetails WHERE CDCLNO = 1").toString(), "");
    EXPECT_EQ(Value(work, "SELECT count(*) FROM CompanyDetails").toInt(), 0);
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 0);
}

TEST_F(CompanyFileCommandTest, AFailedSaveIsReportedAndNothingIsUnloaded) {
    Exec(master, "UPDATE CompanyDetails SET UserName = 'Ben', LockToken = 'tok-b'"); // taken over
    Window().RunItem("mnuCompFile(3)");
    EXPECT_EQ(Titles(), QStringList{"File Not Saved!"});
    EXPECT_EQ(Texts()[0], "The File has NOT been saved!\r\nThe company 1 (Acme Holdings) is no longer held by this log-on.");

    // Initialise and NEW_Company_SUB, answered Yes, keep the company when its save fails.
    ui::script::QueueAnswer(ui::vbYes);
    Window().RunItem("mnuCompFile(1)");
    ui::script::QueueAnswer(ui::vbYes);
    app::NEW_Company_SUB();
    EXPECT_EQ(Titles(), (QStringList{"File Not Saved!", "NEW ?", "File Not Saved!", "NEW ?", "File Not Saved!"}));
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 1);
    EXPECT_EQ(data::CD().company.CompanyRegName, "Acme Holdings");
    EXPECT_EQ(Value(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 1").toInt(), 1);
    EXPECT_TRUE(store::CompanyFile().changed());
}

TEST_F(CompanyFileCommandTest, RefusalsBeforeAnythingIsWritten) {
    data::CD().company.CompanyRegName = "  ";
    Window().RunItem("mnuCompFile(3)");
    data::CD().app.CompanyTempSave = true;
    Window().RunItem("mnuCompFile(1)");
    app::mnuCompFile_Click(7); // a hidden entry: nothing
    EXPECT_EQ(Titles(), (QStringList{"No Company Name !", "Kelvor2026"}));
    EXPECT_EQ(Texts()[0], "To save a file a Company Name is required !");
    EXPECT_TRUE(Texts()[1].startsWith("There is a Temporary Off-Line Save assessment"));
    EXPECT_EQ(Value(work, "SELECT count(*) FROM CompanyDetails").toInt(), 1);
}

TEST_F(CompanyFileCommandTest, SaveAsStoresACopyAndNoUnloadsIt) {
    Window().RunItem("mnuCompFile(4)");
    auto& dialog = ui::Get<app::frmSaveCompanyAs>();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Text1->text(), "Acme Holdings");
    EXPECT_FALSE(Window().Item("mnuCompanyTax")->isEnabled());
    dialog.Text1->setText("   ");
    dialog.cmdOk_Click();
    EXPECT_EQ(Titles(), QStringList{"No Company Name !"});
    dialog.Text1->setText("Acme Copy");
    ui::script::QueueAnswer(ui::vbNo);
    dialog.cmdOk_Click();
    EXPECT_EQ(Value(master, "SELECT CompanyRegName FROM CompanyDetails WHERE CDCLNO = 2").toString(), "Acme Copy");
    EXPECT_EQ(Value(master, "SELECT count(*) FROM CompanyDetails WHERE COALESCE(UserName, '') <> ''").toInt(), 0);
    EXPECT_EQ(Value(master, "SELECT CompanyRegName FROM CompanyDetails WHERE CDCLNO = 1").toString(), "Acme");
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 0);
    EXPECT_FALSE(ui::IsLoaded<app::frmSaveCompanyAs>());
    EXPECT_TRUE(Window().Item("mnuCompanyTax")->isEnabled());
}

TEST_F(CompanyFileCommandTest, TheOfflineSaveWorksWithoutTheLogOn) {
    data::CD().app.NetworkLoggedOn = false;
    Window().RunItem("mnuCompFile(5)");
    auto& dialog = ui::Get<app::frmTempOfflineSaveCompany>();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Option1[1]->isChecked());
    dialog.cmdOk_Click();
    EXPECT_EQ(Texts(), QStringList{"The Temporary File has been saved.\r\nSaved: Acme Holdings"}); // named
    EXPECT_EQ(Value(work, "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 1 AND TempSave <> 0").toInt(), 1);
    EXPECT_EQ(Value(master, "SELECT CompanyRegName FROM CompanyDetails WHERE CDCLNO = 1").toString(), "Acme");
    EXPECT_TRUE(data::CD().app.CompanyTempSave);
}

TEST_F(CompanyFileCommandTest, TheListOpensOnlyAChosenCompany) {
    Exec(master, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, CompanyRegNo) VALUES (2, 'Beta', '')");
    store::CompanyFile().settle();
    Window().RunItem("mnuCompFile(2)");
    auto& list = ui::Get<app::frmBrowseCompany>();
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.List1->ListCount(), 2);
    EXPECT_EQ(list.List1->List(1), "Beta  "); // no tax number and no holder: two blanks
    EXPECT_FALSE(Window().Item("FileMnu")->isEnabled());
    list.List1->setListIndex(1);
    list.List1_Click();
    list.cmdOk_Click();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowseCompany>());
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 2);
    EXPECT_EQ(Value(master, "SELECT UserName FROM CompanyDetails WHERE CDCLNO = 2").toString(), "Anna");
    EXPECT_TRUE(Window().Item("FileMnu")->isEnabled());
}

// The list's details show the company's one tax number under "Company tax no." and its
// holder; no second, empty tax number box stands beside them.
TEST_F(CompanyFileCommandTest, TheListShowsTheTaxNumberOnce) {
    Exec(master, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, CompanyRegNo, UserName) "
                 "VALUES (2, 'Beta', '9876543210', 'Ben')");
    store::CompanyFile().settle();
    Window().RunItem("mnuCompFile(2)");
    auto& list = ui::Get<app::frmBrowseCompany>();
    ASSERT_TRUE(list.isVisible());
    list.List1->setListIndex(1);
    list.List1_Click();
    QStringList captions, shown;
    for (auto* l : list.Frame1->findChildren<QLabel*>()) captions << l->text();
    for (auto* t : list.Frame1->findChildren<ui::TextBox*>()) shown << t->Text();
    EXPECT_FALSE(captions.contains("Tax No.")) << captions.join(" | ").toStdString();
    EXPECT_TRUE(captions.contains("Company tax no.")) << captions.join(" | ").toStdString();
    EXPECT_EQ(shown, (QStringList{"Beta", "9876543210", "Ben"}));
    list.cmdCancel->click();
}

// Initialise closes the admin manager's company search when it starts an empty company
// after discarding the changes or with none to save; a Yes to the question saves and
// unloads the company but leaves that search window open.
TEST_F(CompanyFileCommandTest, InitialiseClosesTheCompanySearchUnlessItSaved) {
    struct Case {
        const char* what;
        int changed;
        int answer; // 0: no question asked
        bool searchOpenAfter;
    };
    const Case cases[] = {
        {"no changes to save", 0, 0, false},
        {"changes discarded", 1, ui::vbNo, false},
        {"changes saved", 1, ui::vbYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window().RunItem("mnuKAMCompSearch");
        ASSERT_TRUE(ui::IsLoaded<admin::frmKAMCompSearch>());
        if (c.changed)
            store::CompanyFile().markChanged();
        else
            store::CompanyFile().settle();
        if (c.answer) ui::script::QueueAnswer(c.answer);
        if (c.answer == ui::vbYes) ui::script::QueueAnswer(ui::vbNo); // the saved question
        Window().RunItem("mnuCompFile(1)");
        EXPECT_EQ(data::FileOf(data::Kind::Company).number, 0);
        EXPECT_EQ(ui::IsLoaded<admin::frmKAMCompSearch>(), c.searchOpenAfter);
        if (ui::IsLoaded<admin::frmKAMCompSearch>()) ui::Get<admin::frmKAMCompSearch>().Unload();
        // the next case starts from the stored company again
        Exec(work, "DELETE FROM CompanyDetails");
        Exec(work, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName) VALUES (1, 'Acme')");
        Exec(master, "UPDATE CompanyDetails SET UserName = 'Anna', LockToken = 'tok-a' WHERE CDCLNO = 1");
        testing_support::NumberIs(data::Kind::Company, 1);
        testing_support::StoredIs(data::Kind::Company, true);
        data::CD().company.CompanyRegName = "Acme Holdings";
    }
}

} // namespace
