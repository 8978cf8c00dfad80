// The individual's Save and Temporary Off-Line Save commands in the main window.

#include "AppFixture.h"

#include "app/files/PersonFileCommands.h"
#include "app/files/frmDelete.h"
#include "app/files/frmSaveFileAs.h"
#include "app/files/frmTempOfflineSaveNatPerson.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "store/network_session.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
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
        ASSERT_TRUE(
            schema::MAKENEWDB({master, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}).ok);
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
        testing_support::NumberIs(data::Kind::Person, 1);
        testing_support::StoredIs(data::Kind::Person, true);
        p.Surname = "Smith-Jones";
        Window();
    }
    void TearDown() override {
        AppTest::TearDown();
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
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 1);

    ui::script::QueueAnswer(ui::vbNo); // release the file
    Window().RunItem("Save");
    EXPECT_EQ(Value(master, "SELECT COALESCE(UserName, '') FROM Kelv2026 WHERE DCLNO = 1").toString(), "");
    EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026").toInt(), 0);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
    EXPECT_EQ(Value(master, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Smith-Jones");
}

TEST_F(PersonFileCommandTest, AFailedSaveSaysSoAndUnloadsNothing) {
    Exec(master, "UPDATE Kelv2026 SET UserName = 'Ben', LockToken = 'tok-b' WHERE DCLNO = 1"); // taken over
    Window().RunItem("Save");
    ASSERT_EQ(Texts().size(), 1);
    // The client is named by number and by the name on the screen.
    EXPECT_EQ(Texts()[0], "The File has NOT been saved!\r\nThe file 1 (Smith-Jones) is no longer held by this log-on.");
    EXPECT_EQ(data::CD().person.Surname, "Smith-Jones");
    EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
    EXPECT_EQ(Value(master, "SELECT Surname || UserName FROM Kelv2026 WHERE DCLNO = 1").toString(), "SmithBen");

    data::CD().person.Surname = " ";
    ui::script::ClearRecord();
    Window().RunItem("Save");
    EXPECT_EQ(Texts(), QStringList{"To save a file a surname is required !"});
    EXPECT_EQ(Titles(), QStringList{"No Surname !"});
}

// The open file deleted from the master since it was opened (at another workstation): the
// save says so and offers Save As; No leaves the person open, unsaved; Yes opens Save As.
TEST_F(PersonFileCommandTest, ASaveOfAFileDeletedSinceItWasOpenedSaysSoAndOffersSaveAs) {
    Exec(master, "DELETE FROM Kelv2026 WHERE DCLNO = 1");
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        ui::script::ClearRecord();
        ui::script::QueueAnswer(answer);
        Window().RunItem("Save");
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_TRUE(Texts()[0].startsWith("The File has NOT been saved!")) << Texts()[0].toStdString();
        EXPECT_TRUE(Texts()[0].contains("The file 1 (Smith-Jones) is no longer in the master: it was deleted"))
            << Texts()[0].toStdString();
        EXPECT_TRUE(Texts()[0].endsWith("Do you want to save it as a new file (Save As)?")) << Texts()[0].toStdString();
        EXPECT_EQ(data::CD().person.Surname, "Smith-Jones");
        EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
        EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026").toInt(), 0);
        EXPECT_EQ(ui::IsLoaded<app::frmSaveFileAs>(), answer == ui::vbYes);
    }
    // Save As stores what is open as a new file.
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbYes); // keep working
    ui::Get<app::frmSaveFileAs>().cmdOk->DoClick();
    EXPECT_TRUE(Texts().value(0).contains("The File has been saved!!!")) << Texts().join(" | ").toStdString();
    // The saved question names the client it saved.
    EXPECT_TRUE(Texts().value(0).contains("Saved: Smith-Jones")) << Texts().join(" | ").toStdString();
    EXPECT_EQ(Value(master, "SELECT Surname || UserName FROM Kelv2026").toString(), "Smith-JonesAnna")
        << Texts().join(" | ").toStdString();
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, Value(master, "SELECT DCLNO FROM Kelv2026").toDouble());
}

// The file open on this workstation is not deleted from the delete list: it says so, asks
// nothing and changes nothing; another file is asked about as ever.
TEST_F(PersonFileCommandTest, TheDeleteListRefusesTheFileYouHaveOpen) {
    Exec(master, "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, UserName) VALUES (2, 'Adams', 'B.', '')");
    Window().RunItem("DelRecord");
    auto& w = ui::Get<app::frmDelete>();
    ASSERT_EQ(w.List1->ListCount(), 2);
    ui::script::ClearRecord();
    w.List1->setListIndex(1); // Smith, file 1: the one open
    w.cmdDelete->DoClick();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("This is the client you have open (File 1: ")) << Texts()[0].toStdString();
    EXPECT_TRUE(Texts()[0].endsWith("Initialise first, then delete it.")) << Texts()[0].toStdString();
    EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026 WHERE DCLNO = 1").toInt(), 1);
    EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
    ui::script::ClearRecord();
    w.List1->setListIndex(0);
    ui::script::QueueAnswer(ui::vbNo);
    w.cmdDelete->DoClick();
    EXPECT_EQ(Titles(), QStringList{"Confirm Delete !"});
    w.cmdOk->DoClick();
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
    EXPECT_EQ(Texts(), QStringList{"The Temporary File has been saved.\r\nSaved: Smith-Jones"}); // named
    EXPECT_FALSE(ui::IsLoaded<app::frmTempOfflineSaveNatPerson>());
    EXPECT_TRUE(Window().Item("Save")->isEnabled());
    EXPECT_EQ(Value(work, "SELECT TempSave FROM Kelv2026 WHERE DCLNO = 1").toInt(), -1);
    EXPECT_EQ(Value(master, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Smith");
    EXPECT_TRUE(data::CD().app.PersonTempSave);
}

TEST_F(PersonFileCommandTest, SaveOfAPersonWithoutAFileGivesItTheNextNumber) {
    testing_support::FileIs(data::Kind::Person, {}); // a person never stored
    ui::script::QueueAnswer(ui::vbYes); // keep working
    Window().RunItem("Save");
    EXPECT_TRUE(Texts().value(0).contains("The File has been saved!!!"));
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);
    EXPECT_EQ(Value(master, "SELECT Surname || UserName FROM Kelv2026 WHERE DCLNO = 2").toString(), "Smith-JonesAnna");
    // The next save goes over the new record.
    ui::script::QueueAnswer(ui::vbYes);
    Window().RunItem("Save");
    EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026").toInt(), 2);
}

TEST_F(PersonFileCommandTest, SaveAsStoresACopyUnderTheNextNumber) {
    Window().RunItem("SavefileAs");
    auto& w = ui::Get<app::frmSaveFileAs>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text1->text(), "Smith-Jones");
    EXPECT_EQ(w.txtTaxRefNew[0]->MaxLength(), 4);
    EXPECT_FALSE(Window().Item("Save")->isEnabled());
    EXPECT_TRUE(Window().Item("SavefileAs")->isEnabled());
    // A blank surname: the message, nothing stored, the window stays.
    w.Text1->setText("  ");
    w.cmdOk->DoClick();
    EXPECT_EQ(Texts(), QStringList{"To save a file a surname is required !"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026").toInt(), 1);
    ui::script::ClearRecord();

    w.Text1->setText("Copy");
    w.Text4->setText("Second year");
    ui::script::QueueAnswer(ui::vbYes); // keep working
    w.cmdOk->DoClick();
    EXPECT_TRUE(Texts().value(0).contains("The File has been saved!!!"));
    EXPECT_FALSE(ui::IsLoaded<app::frmSaveFileAs>());
    EXPECT_TRUE(Window().Item("Save")->isEnabled());
    auto& p = data::CD().person;
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);
    EXPECT_EQ(p.Surname, "Copy");
    EXPECT_EQ(Value(master, "SELECT Surname || \"DESC\" || UserName FROM Kelv2026 WHERE DCLNO = 2").toString(),
              "CopySecond yearAnna");
    EXPECT_EQ(Value(master, "SELECT Surname || COALESCE(UserName, '') FROM Kelv2026 WHERE DCLNO = 1").toString(),
              "Smith");
}

// Save As shows the whole tax reference the printouts print, in its four boxes, also when
// it was typed into the one box or its parts were cut short.
TEST_F(PersonFileCommandTest, SaveAsShowsTheWholeTaxReference) {
    auto& p = data::CD().person;
    p.pers3 = "0123456789";
    p.TaxRefNo_1 = "0123";
    Window().RunItem("SavefileAs");
    auto& w = ui::Get<app::frmSaveFileAs>();
    ASSERT_TRUE(w.isVisible());
    QStringList shown;
    for (int i = 0; i < 4; ++i) shown << w.txtTaxRefNew[i]->text();
    EXPECT_EQ(shown, (QStringList{"0123", "456", "78", "9"}));
    w.Unload();
}

// The tax reference typed in Save As's four boxes is stored whole: the number and its
// groups together, never the new groups beside the old number; a reference that is no
// reference is told and nothing is stored, the window kept for another try.
TEST_F(PersonFileCommandTest, SaveAsStoresTheReferenceTypedWhole) {
    struct {
        QStringList typed;
        const char* stored; // PERS3 and the groups of the new record; null: nothing stored
        const char* told;   // a part of the message
    } cases[] = {
        {{"9876", "543", "21", "0"}, "9876543210", nullptr},
        {{"0123", "456", "78", "9"}, "0123456789", nullptr},
        {{"", "", "", ""}, "", nullptr},
        {{"9876", "54", "21", "0"}, nullptr, "has 9 digits"},
        {{"98B6", "543", "21", "0"}, nullptr, "holds \"B\", which is no digit"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed.join(u'/').toStdString());
        auto& p = data::CD().person;
        p.pers3 = "0123456789";
        p.TaxRefNo_1 = "0123";
        p.TaxRefNo_2 = "456";
        p.TaxRefNo_3 = "78";
        p.TaxRefNo_4 = "9";
        const double before = Value(master, "SELECT max(DCLNO) FROM Kelv2026").toDouble();
        ui::script::ClearRecord();
        Window().RunItem("SavefileAs");
        auto& w = ui::Get<app::frmSaveFileAs>();
        ASSERT_TRUE(w.isVisible());
        w.Text1->setText("Copy");
        for (int i = 0; i < 4; ++i) w.txtTaxRefNew[i]->setText(k.typed[i]);
        ui::script::QueueAnswer(ui::vbYes); // keep working
        w.cmdOk->DoClick();
        const double after = Value(master, "SELECT max(DCLNO) FROM Kelv2026").toDouble();
        if (!k.stored) {
            ASSERT_EQ(Texts().size(), 1);
            EXPECT_TRUE(Texts()[0].contains(QString::fromUtf8(k.told))) << Texts()[0].toStdString();
            EXPECT_EQ(after, before);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(p.pers3, "0123456789");
            EXPECT_EQ(p.TaxRefNo_2, "456");
            w.Unload();
            continue;
        }
        ASSERT_EQ(after, before + 1) << Texts().join(" | ").toStdString();
        const QString stored = QString::fromLatin1(k.stored);
        EXPECT_EQ(Value(master, QStringLiteral("SELECT COALESCE(PERS3, '') FROM Kelv2026 WHERE DCLNO = %1").arg(after))
                      .toString(),
                  stored);
        EXPECT_EQ(Value(master, QStringLiteral("SELECT COALESCE(TaxRefNo_1, '') || '/' || COALESCE(TaxRefNo_2, '') || "
                                               "'/' || COALESCE(TaxRefNo_3, '') || '/' || COALESCE(TaxRefNo_4, '') "
                                               "FROM Kelv2026Cont WHERE DCLNO = %1")
                                    .arg(after))
                      .toString(),
                  stored.isEmpty()
                      ? QStringLiteral("///")
                      : stored.left(4) + u'/' + stored.mid(4, 3) + u'/' + stored.mid(7, 2) + u'/' + stored.mid(9, 1));
        EXPECT_EQ(p.pers3, stored);
    }
}

// The four parts of a tax reference as the file windows show them.
TEST(TaxReferenceGroups, ThePartsOrTheWholeNumber) {
    struct {
        const char* number;
        QStringList parts;
        QStringList shown;
    } cases[] = {
        {"0123456789", {"0123", "", "", ""}, {"0123", "456", "78", "9"}}, // cut short
        {"0123456789", {"", "", "", ""}, {"0123", "456", "78", "9"}},     // typed into the one box
        {"0123456789", {"0123", "456", "78", "9"}, {"0123", "456", "78", "9"}},
        {"", {"9876", "543", "21", "0"}, {"9876", "543", "21", "0"}}, // the parts alone
        {"12345", {"1234", "5", "", ""}, {"1234", "5", "", ""}},      // no ten digits: as stored
    };
    for (const auto& c : cases) EXPECT_EQ(app::TaxReferenceGroups(c.number, c.parts), c.shown) << c.number;
}

// After Save As the status bar names the client as he is now saved, not as he was.
TEST_F(PersonFileCommandTest, SaveAsShowsTheNewNameInTheStatusBar) {
    data::CD().person.pers2 = "A.";
    Window().RunItem("SavefileAs");
    auto& w = ui::Get<app::frmSaveFileAs>();
    w.Text1->setText("Copy");
    ui::script::QueueAnswer(ui::vbYes); // keep working
    w.cmdOk->DoClick();
    ASSERT_EQ(data::CD().person.Surname, "Copy");
    QLabel* taxpayer = Window().StatusPanel(2);
    ASSERT_NE(taxpayer, nullptr);
    EXPECT_TRUE(taxpayer->text().contains("Copy")) << taxpayer->text().toStdString();
    EXPECT_FALSE(taxpayer->text().contains("Smith")) << taxpayer->text().toStdString();
}

TEST_F(PersonFileCommandTest, AFailedSaveAsKeepsThePersonAsItWas) {
    Exec(master, "CREATE TRIGGER kfail BEFORE INSERT ON Kelv2026 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Window().RunItem("SavefileAs");
    auto& w = ui::Get<app::frmSaveFileAs>();
    w.Text1->setText("Copy");
    w.cmdOk->DoClick();
    EXPECT_TRUE(Texts().value(0).startsWith("The File has NOT been saved!"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(data::CD().person.Surname, "Smith-Jones");
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 1);
    EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026").toInt(), 1);
    w.cmdCancel->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmSaveFileAs>());
}

TEST_F(PersonFileCommandTest, DeleteAFile) {
    Exec(master, "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, UserName) VALUES (2, 'Adams', 'B.', '')");
    Exec(master, "INSERT INTO Kelv2026Cont (DCLNO, TaxRefNo_1, TaxRefNo_2, TaxRefNo_3, TaxRefNo_4) VALUES (2, '0123', "
                 "'456', '78', '9')");
    Exec(master, "INSERT INTO SITEPAYE (DCLNO, Amount) VALUES (2, 10)");
    Exec(master,
         "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, UserName, LockToken) VALUES (3, 'Botha', 'C.', 'Ben', 'tok-b')");
    Exec(master, "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, UserName) VALUES (4, 'Zulu', 'D.', '')");
    Window().RunItem("DelRecord");
    auto& w = ui::Get<app::frmDelete>();
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.List1->ListCount(), 4);
    EXPECT_EQ(w.List1->List(0).left(6), "Adams ");
    EXPECT_EQ(w.Text1->text(), "B. Adams");
    EXPECT_FALSE(Window().Item("SavefileAs")->isEnabled());
    // Delete before a choice: nothing is asked.
    w.cmdDelete->DoClick();
    EXPECT_TRUE(Texts().isEmpty());
    // A file another log-on holds is refused whole.
    w.List1->setListIndex(1);
    EXPECT_EQ(w.Text1->text(), "C. Botha");
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdDelete->DoClick();
    EXPECT_EQ(Texts().value(1).left(30), "The file has NOT been deleted!");
    EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026 WHERE DCLNO = 3").toInt(), 1);
    // No at the confirmation keeps the file.
    ui::script::ClearRecord();
    w.List1->setListIndex(0);
    ui::script::QueueAnswer(ui::vbNo);
    w.cmdDelete->DoClick();
    EXPECT_EQ(Titles(), QStringList{"Confirm Delete !"});
    EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026 WHERE DCLNO = 2").toInt(), 1);
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdDelete->DoClick();
    EXPECT_EQ(Value(master, "SELECT count(*) FROM Kelv2026 WHERE DCLNO = 2").toInt(), 0);
    EXPECT_EQ(Value(master, "SELECT count(*) FROM SITEPAYE WHERE DCLNO = 2").toInt(), 0);
    ASSERT_EQ(w.List1->ListCount(), 3);
    EXPECT_EQ(w.Text1->text(), "C. Botha");
    w.cmdOk->DoClick();
    EXPECT_TRUE(Window().Item("SavefileAs")->isEnabled());
}

TEST_F(PersonFileCommandTest, InitialiseSavesTheChangesAndEmptiesThePerson) {
    data::CD().app.PersonTempSave = true;
    Window().RunItem("New");
    EXPECT_EQ(Texts(), QStringList{"There is a Temporary Off-Line Save assessment saved in the database the program "
                                   "cannot Initialise now."});
    EXPECT_EQ(data::CD().person.Surname, "Smith-Jones");
    data::CD().app.PersonTempSave = false;
    ui::script::ClearRecord();
    store::PersonFile().markChanged();
    ui::script::QueueAnswer(ui::vbYes); // save the changes
    Window().RunItem("New");
    EXPECT_EQ(Titles().value(0), "NEW ?");
    EXPECT_EQ(Value(master, "SELECT Surname || COALESCE(UserName, '') FROM Kelv2026 WHERE DCLNO = 1").toString(),
              "Smith-Jones");
    EXPECT_TRUE(data::CD().person.Surname.isEmpty());
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026").toInt(), 0);
}

} // namespace
