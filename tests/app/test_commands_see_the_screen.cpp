// A command taken from the menu, its shortcut or the toolbar while the focus is still in a
// field that stores on leaving: the four boxes of the tax reference keep a group typed into
// them until they are left, and a menu item, a shortcut or a toolbar button moves no focus.
// The command sees what the screen shows (the master holds the reference the boxes show),
// or the field's refusal stops it with nothing saved; the next client holds nothing of the
// last one.

#include "AppFixture.h"

#include "calculators/frmDDLivAnn.h"
#include "app/network/NetworkCommands.h"
#include "app/network/frmLogOff.h"
#include "individual/frmPersDetails.h"
#include "individual/identity_numbers.h"
#include "data/schema/schema.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/ui_keys.h"
#include "store/network_session.h"
#include "store/records/file_state.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

class CommandsSeeTheScreen : public AppTest {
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
        Exec(master, "INSERT INTO Kelv2026 (DCLNO, Surname, PERS3, UserName, LockToken) "
                     "VALUES (1, 'Smith', '0123456789', 'Anna', 'tok-a')");
        auto& app = data::CD().app;
        app.DbPathPersonMain = master;
        app.DbPathPersonWork = work;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        openSmith();
        holdReference("0123 456 78 9");
        Window();
    }
    // Person 1, Smith, as the program holds him after an open.
    static void openSmith() {
        auto& p = data::CD().person;
        testing_support::NumberIs(data::Kind::Person, 1);
        testing_support::StoredIs(data::Kind::Person, true);
        p.Surname = "Smith";
    }
    void TearDown() override {
        AppTest::TearDown();
    }
    // Personal Details shown, the second box selected and `group` typed into it, the
    // focus left in the box.
    individual::frmPersDetails& typeInSecondBox(const QString& group) {
        Window().OpenPersDetails();
        auto& w = ui::Get<individual::frmPersDetails>();
        EXPECT_TRUE(ui_test::Focus(w.txtTaxRefNew[1]));
        ui_test::SelectAllText();
        ui_test::Type(group);
        EXPECT_EQ(QApplication::focusWidget(), w.txtTaxRefNew[1]);
        return w;
    }
    // The client's reference, whole and in the four groups the boxes show.
    static void holdReference(const QString& groups) {
        auto& p = data::CD().person;
        const QStringList g = groups.split(' ');
        p.pers3 = g.join(QString());
        p.TaxRefNo_1 = g.value(0);
        p.TaxRefNo_2 = g.value(1);
        p.TaxRefNo_3 = g.value(2);
        p.TaxRefNo_4 = g.value(3);
    }
    QString storedReference() { return Value(master, "SELECT PERS3 FROM Kelv2026 WHERE DCLNO = 1").toString(); }

    QString master, work;
};

// The three roads of one command: the menu item, its shortcut (the item's action
// triggered), the toolbar button.
struct Road {
    const char* name;
    std::function<void(app::MDIForm1&, const QString& item, const QString& button)> take;
};
const Road kRoads[] = {
    {"menu", [](app::MDIForm1& m, const QString& item, const QString&) { m.RunItem(item); }},
    {"shortcut", [](app::MDIForm1& m, const QString& item, const QString&) { m.Item(item)->trigger(); }},
    {"toolbar", [](app::MDIForm1& m, const QString&, const QString& button) { m.Toolbar2_ButtonClick(button); }},
};

TEST_F(CommandsSeeTheScreen, SaveStoresTheReferenceTheBoxesShow) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        Exec(master, "UPDATE Kelv2026 SET PERS3 = '0123456789' WHERE DCLNO = 1");
        holdReference("0123 456 78 9");
        auto& w = typeInSecondBox("999");
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbYes); // keep working with the file
        road.take(Window(), "Save", "save");
        EXPECT_TRUE(Texts().value(0).contains("The File has been saved!!!")) << Texts().join(" | ").toStdString();
        EXPECT_EQ(storedReference(), "0123999789");
        EXPECT_EQ(data::CD().person.pers3, "0123999789");
        // The focus is back in the box, which still shows what was typed.
        EXPECT_EQ(QApplication::focusWidget(), w.txtTaxRefNew[1]);
        EXPECT_EQ(w.txtTaxRefNew[1]->Text(), "999");
        w.Unload();
    }
}

TEST_F(CommandsSeeTheScreen, AReferenceTheBoxesRefuseStopsTheSaveWithTheirMessage) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        auto& w = typeInSecondBox("99"); // 0123 99 78 9: nine digits
        ui::script::ClearRecord();
        road.take(Window(), "Save", "save");
        EXPECT_EQ(Titles(), QStringList{individual::kTaxReferenceTitle});
        EXPECT_EQ(storedReference(), "0123456789");
        EXPECT_EQ(data::CD().person.pers3, "0123456789");
        // The focus is in a box to correct, the groups as typed.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == w.txtTaxRefNew[0] || focus == w.txtTaxRefNew[1] || focus == w.txtTaxRefNew[2] ||
                    focus == w.txtTaxRefNew[3]);
        EXPECT_EQ(w.txtTaxRefNew[1]->Text(), "99");
        // Put back as stored before the next road.
        for (int i = 0; i < 4; ++i) w.txtTaxRefNew[i]->setText(QStringList{"0123", "456", "78", "9"}[i]);
        w.Unload();
        holdReference("0123 456 78 9");
    }
}

// Initialise with the focus in the box: Yes stores what the boxes show, No drops it; either
// way the next, empty client holds no reference and no change, and nothing of the last one
// reaches the next client saved.
TEST_F(CommandsSeeTheScreen, InitialiseLeavesTheNextClientNothingOfTheBoxes) {
    for (const int answer : {ui::vbYes, ui::vbNo}) {
        for (const Road& road : kRoads) {
            SCOPED_TRACE(std::string(road.name) + (answer == ui::vbYes ? " / Yes" : " / No"));
            Exec(master, "UPDATE Kelv2026 SET PERS3 = '0123456789', UserName = 'Anna', LockToken = 'tok-a' "
                         "WHERE DCLNO = 1");
            openSmith();
            holdReference("0123 456 78 9");
            typeInSecondBox("999");
            ui::script::ClearRecord();
            ui::script::QueueAnswer(answer); // "NEW ?"
            road.take(Window(), "New", "new");
            EXPECT_EQ(Titles().value(0), "NEW ?");
            EXPECT_EQ(storedReference(), answer == ui::vbYes ? "0123999789" : "0123456789");
            EXPECT_TRUE(data::CD().person.pers3.isEmpty()) << data::CD().person.pers3.toStdString();
            EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
            // The focus left, nothing is written into the new client later.
            QApplication::setActiveWindow(nullptr);
            if (ui::IsLoaded<individual::frmPersDetails>()) ui::Get<individual::frmPersDetails>().Unload();
            EXPECT_TRUE(data::CD().person.pers3.isEmpty()) << data::CD().person.pers3.toStdString();
            EXPECT_FALSE(store::PersonFile().changed());
        }
    }
}

// The log-off's question names each refused entry standing by the text typed in the field
// that refused it: 99 typed in the second box of the tax reference, refused when the boxes
// are left for the I.D. number, is listed as "99" whichever box the reference stands in to
// be corrected (the first, not full, when the reference held nothing; the second when the
// others hold their groups). Cancel keeps it standing as typed.
TEST_F(CommandsSeeTheScreen, TheLogOffListsTheTextTypedInTheBoxThatRefusedIt) {
    const struct {
        const char* held; // the reference the boxes show, in its groups
        int toCorrect;    // the box the refusal stands in
    } cases[] = {{"", 0}, {"0123 456 78 9", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        holdReference(QString::fromLatin1(c.held));
        auto& w = typeInSecondBox("99");
        ui::script::ClearRecord();
        ui_test::Focus(w.txtIDNumSelf); // refused: the focus comes back to the box to correct
        ASSERT_EQ(Titles(), QStringList{individual::kTaxReferenceTitle});
        ASSERT_TRUE(ui::HoldsRefusedEntry(w.txtTaxRefNew[c.toCorrect]));
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbCancel); // "Logging-Off ?"
        app::mnuNetworkLogoff_Click();
        ASSERT_TRUE(ui::IsLoaded<app::frmLogOff>());
        ui::Get<app::frmLogOff>().cmdLogOff->DoClick();
        ASSERT_EQ(Titles().value(0), "Logging-Off ?");
        const QString question = Texts().value(0);
        EXPECT_TRUE(question.contains(QStringLiteral("Personal Details: \"99\" typed in a field")))
            << question.toStdString();
        EXPECT_TRUE(data::CD().app.NetworkLoggedOn);
        EXPECT_EQ(w.txtTaxRefNew[1]->Text(), "99");
        EXPECT_TRUE(ui::HoldsRefusedEntry(w.txtTaxRefNew[c.toCorrect]));
        ui::Get<app::frmLogOff>().Unload();
        ui::DropRefusedEntries();
        w.Unload();
    }
    holdReference("0123 456 78 9");
}

// The draw-down annuity's figures are stored with the individual (his DDLivAnn row): typed
// there, they make him changed whatever list of windows the program keeps, so Initialise
// asks. Yes stores them in the master, No lets them go with the client, Cancel keeps all as
// it was. Each answer with the focus still in the field.
TEST_F(CommandsSeeTheScreen, TheDrawDownAnnuitysFiguresAreAskedAboutBeforeTheyGo) {
    const struct {
        int answer;
        const char* stored; // the master's lump sum after the answer
        bool left;          // the client was left (Yes or No)
    } answers[] = {{ui::vbCancel, "", false}, {ui::vbNo, "", true}, {ui::vbYes, "250000", true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        Exec(master, "UPDATE Kelv2026 SET UserName = 'Anna', LockToken = 'tok-a' WHERE DCLNO = 1");
        Exec(master, "DELETE FROM DDLivAnn");
        openSmith();
        auto& p = data::CD().person;
        p.LSAmt = 0;
        store::PersonFile().settle();
        Window().RunItem("mnuDDLivAnn");
        auto& w = ui::Get<calculators::frmDDLivAnn>();
        ASSERT_TRUE(ui_test::Focus(w.numLumpInv));
        ui_test::SelectAllText();
        ui_test::Type("250000");
        ui::script::ClearRecord();
        ui::script::QueueAnswer(a.answer);
        ui::script::QueueAnswer(ui::vbNo); // a saved question, if any
        Window().RunItem("New");
        EXPECT_EQ(Titles().value(0), "NEW ?");
        EXPECT_EQ(Value(master, "SELECT LSAmt FROM DDLivAnn WHERE DCLNO = 1").toString(), a.stored);
        if (a.left) {
            EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
            EXPECT_EQ(data::CD().person.LSAmt, 0);
            EXPECT_FALSE(store::PersonFile().changed());
        } else {
            EXPECT_EQ(data::FileOf(data::Kind::Person).number, 1);
            EXPECT_EQ(data::CD().person.LSAmt, 250000);
            EXPECT_TRUE(store::PersonFile().changed());
        }
        if (ui::IsLoaded<calculators::frmDDLivAnn>()) ui::Get<calculators::frmDDLivAnn>().Unload();
    }
}

// The commands that show a window of their own (Save As, Temporary Off-Line Save, Log Off)
// take the boxes' entry before the window shows, whichever road they are taken by: the
// window, and what it saves, see the reference the boxes show.
TEST_F(CommandsSeeTheScreen, ACommandsWindowShowsWhatTheBoxesShow) {
    const struct {
        const char* item;
        const char* button; // the toolbar's, or "" when it has none
        const char* window;
    } commands[] = {
        {"SavefileAs", "", "frmSaveFileAs"},
        {"TempOfflineSave", "", "frmTempOfflineSaveNatPerson"},
        {"mnuNetworkLogoff", "", "frmLogOff"},
    };
    for (const auto& c : commands)
        for (const Road& road : kRoads) {
            if (std::string(road.name) == "toolbar" && !*c.button) continue;
            SCOPED_TRACE(std::string(c.item) + " by " + road.name);
            holdReference("0123 456 78 9");
            store::PersonFile().settle();
            typeInSecondBox("999");
            ui::script::ClearRecord();
            road.take(Window(), c.item, c.button);
            EXPECT_EQ(data::CD().person.pers3, "0123999789") << Texts().join(" | ").toStdString();
            EXPECT_TRUE(store::PersonFile().changed());
            for (ui::Form* f : ui::LoadedForms())
                if (f->objectName() == QLatin1String(c.window) ||
                    f->objectName() == QLatin1String("frmPersDetails"))
                    f->Unload();
        }
}

} // namespace
