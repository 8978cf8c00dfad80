// On a real display, the window that comes up is the one the keys reach, and the keys act
// on the window the user is working in:
// - the log-on window after the About window, at a first and at a second start, opens on
//   "Log-on to Network": Return fills the users' list, the name is chosen in the list or
//   typed into "User name", and Return logs it on;
// - Personal Details that Initialise (Ctrl+I) shows after a save is the active window, with
//   the keyboard in Surname;
// - Ctrl+S saves the kind of client whose window the user last brought to the front or
//   worked in, by every road (a click, the Window menu, the toolbar, a refusal that brought
//   it forward), not the window the area only handed the activation to when another closed;
//   and only that kind's Save shows "Ctrl+S" in its caption;
// - once a save finds that another workstation forced its way in on the same user, the
//   status bar shows the user logged off.
// The boxes are real modal boxes, answered by a click once the window manager has made them
// active.

#include "DisplayAppTest.h"
#include "RealDisplay.h"

#include "app/AppFixture.h"
#include "app/help/frmAbout.h"
#include "app/network/NetworkCommands.h"
#include "app/network/frmLogon.h"
#include "data/schema/schema.h"
#include "individual/frmPersDetails.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "store/folder/server_folder.h"
#include "store/network_paths.h"
#include "store/network_session.h"
#include "store/records/person_open.h"
#include "store/sysadmin.h"
#include "support/OtherProcess.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Button = QMessageBox::StandardButton;

const char* const kSaves[] = {"Save", "mnuTrustFile(4)", "mnuCompFile(3)"};

// The loaded window of the object name `name` once it is shown and the active one.
ui::Form* ActiveShown(const QString& name) {
    ui::Form* found = nullptr;
    display::WaitUntil(
        [&] {
            for (ui::Form* f : ui::LoadedForms()) {
                if (f->objectName() != name || !f->Visible() || !f->isActiveWindow()) continue;
                QMdiSubWindow* sub = f->SubWindow();
                if (!sub || (sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub)) found = f;
            }
            return found != nullptr;
        },
        "the window to come up active");
    return found;
}

std::string FocusName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ")" : "nothing";
}

// Which Save items show "Ctrl+S" in their captions.
QStringList SavesShowingTheKey(app::MDIForm1& w) {
    QStringList out;
    for (const char* item : kSaves)
        if (w.Item(item)->text().endsWith("\tCtrl+S")) out << item;
    return out;
}

// The first amount of `form` that takes typing.
QWidget* FirstAmount(ui::Form& form) {
    for (auto* e : form.findChildren<ui::ValueEdit*>())
        if (e->isVisibleTo(&form) && e->isEnabled() && !e->ReadOnly()) return e;
    return nullptr;
}

QPushButton* ButtonCaptioned(ui::Form& form, const QString& caption) {
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->isVisibleTo(&form) && b->text().remove('&').trimmed().compare(caption, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

// ---------------------------------------------------------------- the log-on at the start

// How the name is chosen once "Log-on to Network" has filled the list and given it the
// keyboard.
struct ChoiceRoad {
    const char* name;
    // `user` as the register holds it
    void (*choose)(const QString& user);
};
const ChoiceRoad kChoiceRoads[] = {
    // The first name is the line shown: Return chooses it and goes on to the password.
    {"ReturnOnTheLineShown", [](const QString&) { display::Key("Return"); }},
    // Typed into "User name" in other letters: the list follows and chooses it.
    {"TypedIntoUserName",
     [](const QString& user) {
         display::Key("Tab");
         display::Type(user.toUpper());
         display::Key("Tab");
     }},
};

// The start-up run on an empty program folder (the first start makes the practice's own
// server folder, under the desktop's user name) and again on the folder it left (the second
// start), each followed by the log-on by keys alone on the real display.
class LogonAtTheStart : public apptest::AppTest, public testing::WithParamInterface<int> {
  protected:
    // Runs the start (the first's disclaimer accepted, the start's own boxes scripted), then
    // hands the screen to real keys and boxes.
    bool start(bool first) {
        ui::script::Begin();
        if (first) ui::script::QueueModal(&apptest::AcceptDisclaimer);
        if (Start() != app::StartupResult::Completed) return false;
        ui::script::End();
        main_->resize(1400, 900);
        return display::Activate(main_.get());
    }
    // The desktop user's password in the register the start made, so that the log-on asks
    // nothing more than the password typed.
    bool givePassword() {
        QString refused;
        if (store::LoadSysAdminPath(&refused) != store::PathFileState::Read) return false;
        const QString sys = data::CD().app.DbPathSysAdmin;
        Exec(sys, "UPDATE UserNames SET LoggedOn = 0, PasswordHash = '" + store::HashPassword("pw") + "'");
        user_ = Value(sys, "SELECT UserName FROM UserNames").toString();
        return !user_.isEmpty() && user_.compare(store::DesktopLoginName(), Qt::CaseInsensitive) == 0;
    }
    QString user_;
    display::BoxAnswerer boxes; // "has successfully logged in" answered with its OK
};

TEST_P(LogonAtTheStart, ReturnLogsOnTheUserChosenOrTypedAfterTheAboutWindow) {
    const ChoiceRoad& road = kChoiceRoads[GetParam()];
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "second start");
        boxes.Clear();
        ASSERT_TRUE(start(first));
        ASSERT_TRUE(givePassword()) << user_.toStdString();
        // The About window in front, with the keyboard: Return closes it.
        ASSERT_TRUE(ActiveShown("frmAbout"));
        display::Key("Return");
        // The log-on window is then the active one, on "Log-on to Network".
        auto* logon = qobject_cast<app::frmLogon*>(ActiveShown("frmLogon"));
        ASSERT_TRUE(logon);
        ASSERT_TRUE(display::WaitUntil([logon] { return logon->cmdLogon->hasFocus(); },
                                       "Log-on to Network to have the keyboard"))
            << FocusName();
        display::Key("Return");
        ASSERT_TRUE(display::WaitUntil([logon] { return logon->List1->count() > 0 && logon->List1->hasFocus(); },
                                       "the list filled, with the keyboard"))
            << FocusName();
        road.choose(user_);
        ASSERT_TRUE(display::WaitUntil([logon] { return logon->txtPassword->hasFocus(); },
                                       "the password to have the keyboard"))
            << FocusName();
        EXPECT_EQ(logon->Text1->text().compare(user_, Qt::CaseInsensitive), 0) << logon->Text1->text().toStdString();
        display::Type("pw");
        display::Key("Return");
        EXPECT_TRUE(display::WaitUntil([] { return data::CD().app.NetworkLoggedOn; }, "the log-on"))
            << boxes.Texts().join(" | ").toStdString();
        EXPECT_TRUE(display::WaitUntil([this] { return boxes.Idle() && boxes.Showed("has successfully logged in"); },
                                       "the log-on's message"));
        EXPECT_EQ(main_->StatusPanel(5)->text(), "User Logged On As : " + user_);
        EXPECT_EQ(boxes.Record().size(), 1u) << boxes.Texts().join(" | ").toStdString();
        // Logged off again in the register for the next start.
        auto& app = data::CD().app;
        ASSERT_TRUE(store::MarkUserLoggedOff(app.DbPathSysAdmin, app.CurrentUserName, app.LogonToken));
        app.NetworkLoggedOn = false;
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        display::Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, LogonAtTheStart, testing::Range(0, static_cast<int>(std::size(kChoiceRoads))),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kChoiceRoads[i.param].name); });

// ---------------------------------------------------------------- logged on, with masters

// This workstation logged on as Anna to a master folder holding one individual and one
// trust, the main window shown and active.
class LoggedOnScreen : public display::UsersRegisterTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::script::End(); // real boxes from here on
        masters = MakeServerMasters();
        ASSERT_EQ(masters.size(), 3);
        Exec(masters[0], "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (1, 'Smith')");
        Exec(masters[1], "INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (1, 'Oak Trust')");
        ASSERT_TRUE(makeUsersRegister(Path("server")));
        ASSERT_TRUE(logOnAnna(true));
        ASSERT_TRUE(showMainWindow(1400, 900));
    }
    // Individual 1 opened from the master as a Browse opens it, Personal Details shown.
    individual::frmPersDetails* openSmith() {
        Exec(masters[0], "UPDATE Kelv2026 SET UserName = NULL, LockToken = NULL");
        EXPECT_TRUE(store::OpenPerson(1).ok());
        SettleClients();
        Window().RunItem("Page1");
        return qobject_cast<individual::frmPersDetails*>(ActiveShown("frmPersDetails"));
    }

  public:
    using apptest::AppTest::Window;
    QStringList masters;
    display::BoxAnswerer boxes;
};

// Initialise after a save, by its key: Personal Details, empty, is the active window and the
// surname typed at once lands in it. The control row initialises with nothing saved first.
TEST_F(LoggedOnScreen, PersonalDetailsThatInitialiseShowsTakesTheSurnameTypedAtOnce) {
    for (const bool saveFirst : {false, true}) {
        SCOPED_TRACE(saveFirst ? "after a save by Ctrl+S" : "with nothing saved first");
        boxes.Clear();
        boxes.Answer("The File has been saved!!!", Button::Yes); // keep working with it
        individual::frmPersDetails* w = openSmith();
        ASSERT_TRUE(w);
        if (saveFirst) {
            QLineEdit* surname = w->txtLastName;
            ASSERT_TRUE(display::ClickInto(surname));
            display::Type("Radebe");
            ASSERT_TRUE(display::WaitUntil([surname] { return surname->text() == "Radebe"; }, "the typing"))
                << surname->text().toStdString();
            display::Key("ctrl+s");
            ASSERT_TRUE(display::WaitUntil([this] { return boxes.Idle() && boxes.Showed("has been saved"); },
                                           "the save and its question"))
                << boxes.Texts().join(" | ").toStdString();
            ASSERT_EQ(Value(masters[0], "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Radebe");
        }
        display::Key("ctrl+i");
        ASSERT_TRUE(display::WaitUntil([] { return data::CD().person.Surname.isEmpty(); }, "the new individual"));
        auto* fresh = qobject_cast<individual::frmPersDetails*>(ActiveShown("frmPersDetails"));
        ASSERT_TRUE(fresh) << "Personal Details is not the active window";
        QLineEdit* surname = fresh->txtLastName;
        ASSERT_TRUE(display::WaitUntil([surname] { return surname->hasFocus(); }, "Surname to have the keyboard"))
            << FocusName();
        display::Type("Mokoena");
        EXPECT_TRUE(display::WaitUntil([surname] { return surname->text() == "Mokoena"; }, "the surname typed"))
            << surname->text().toStdString();
        EXPECT_TRUE(boxes.Idle());
        ui::DropRefusedEntries();
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() != "frmAutoSummary") f->Unload();
        display::WaitUntil([this] { return boxes.Idle(); }, "the boxes of the unload");
        data::CD().person.Surname.clear();
        SettleClients();
    }
}

// A client's window that comes up as the file list closes (its OK pressed by Return) is the
// active window, with the keyboard in its first field: what is typed at once lands there.
// The control row shows the window by its menu letters, with no window closing first.
TEST_F(LoggedOnScreen, TheWindowThatComesUpAsTheFileListClosesTakesTheKeys) {
    struct Case {
        const char* road;
        QStringList keys;   // what brings the window up
        const char* list;   // the list window the keys show first ("" none)
        const char* window; // the window that must come up active
        std::function<QLineEdit*()> field;
    };
    auto surname = [] { return ui::Get<individual::frmPersDetails>().txtLastName; };
    auto trustName = [] { return ui::Get<trust::frmTrustDetails>().txtTrustName; };
    const Case cases[] = {
        {"Personal Details by its menu letters", {"alt+e", "p"}, "", "frmPersDetails", surname},
        {"the individual's file list by Ctrl+B", {"ctrl+b"}, "frmBrowse", "frmPersDetails", surname},
        {"the trust's file list by its letters", {"alt+t", "f", "b"}, "frmBrowseTrust", "frmTrustDetails", trustName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        boxes.Clear();
        Exec(masters[0], "UPDATE Kelv2026 SET UserName = NULL, LockToken = NULL");
        Exec(masters[1], "UPDATE TRUSTDetails SET UserName = NULL, LockToken = NULL");
        display::Settle();
        ASSERT_TRUE(display::Activate(&Window()));
        display::Keys(c.keys);
        if (*c.list) {
            ASSERT_TRUE(ActiveShown(c.list));
            display::Key("Return");
        }
        ASSERT_TRUE(ActiveShown(c.window)) << boxes.Texts().join(" | ").toStdString();
        QLineEdit* field = c.field();
        ASSERT_TRUE(display::WaitUntil([field] { return field->hasFocus(); }, "the first field to have the keyboard"))
            << FocusName();
        display::Type("Mokoena");
        EXPECT_TRUE(display::WaitUntil([field] { return field->text().endsWith("Mokoena"); }, "the typing"))
            << field->text().toStdString();
        EXPECT_TRUE(boxes.Record().empty()) << boxes.Texts().join(" | ").toStdString();
        // The typing is left with its window: the next row starts from a settled client.
        ui::DropRefusedEntries();
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() != "frmAutoSummary") f->Unload();
        display::WaitUntil([this] { return boxes.Idle(); }, "the boxes of the unload");
        SettleClients();
    }
}

// Another workstation forces its way in on Anna: this workstation's Save is refused, says the
// log-on has ended, and from then on the status bar and the Log-On item show Anna logged off.
// The control row: no other workstation, the Save stores and Anna stays logged on.
TEST_F(LoggedOnScreen, TheStatusBarShowsTheLogOnEndedOnceASaveFindsIt) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "another workstation forced its way in" : "no other workstation");
        boxes.Clear();
        boxes.Answer("The File has been saved!!!", Button::Yes);
        ASSERT_TRUE(logOnAnna(true));
        individual::frmPersDetails* w = openSmith();
        ASSERT_TRUE(w);
        QLineEdit* surname = w->txtLastName;
        ASSERT_TRUE(display::ClickInto(surname));
        display::Key("ctrl+a");
        display::Type(forced ? "Forced" : "Stays");
        if (forced) {
            // The second workstation: Anna's log-on there takes the name over and frees what
            // the name held under the log-on it ended.
            const QString sys = data::CD().app.DbPathSysAdmin;
            testing_support::OtherProcess other([sys] {
                const store::LogonOutcome o = store::MarkUserLoggedOn(sys, "Anna", "pw", true);
                if (o.result != store::LogonResult::LoggedOn) throw std::runtime_error("the take-over failed");
                auto& app = data::CD().app;
                app.CurrentUserName = "Anna";
                app.LogonToken = o.token;
                if (!store::SettleLocksAfterLogOn("Anna", o.token).ok()) throw std::runtime_error("no release");
            });
            ASSERT_TRUE(other.finished());
        }
        display::Key("ctrl+s");
        ASSERT_TRUE(display::WaitUntil([this] { return !boxes.Record().empty() && boxes.Idle(); }, "the save's box"));
        auto& app = data::CD().app;
        const QString stored = Value(masters[0], "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString();
        if (forced) {
            EXPECT_TRUE(boxes.Texts().join(" ").contains("has ended")) << boxes.Texts().join(" | ").toStdString();
            EXPECT_NE(stored, "Forced");
            EXPECT_FALSE(app.NetworkLoggedOn);
            EXPECT_EQ(Window().StatusPanel(5)->text(), "User Not Logged On  ");
            EXPECT_FALSE(Window().StatusPanel(6)->isVisible());
            EXPECT_TRUE(Window().StatusPanel(7)->isVisible());
            // Network Utilities, Log-On opens the log-on window: no "already Logged on".
            boxes.Clear();
            display::Keys({"alt+n", "l"});
            EXPECT_TRUE(ActiveShown("frmLogon"));
            EXPECT_TRUE(boxes.Record().empty()) << boxes.Texts().join(" | ").toStdString();
        } else {
            EXPECT_TRUE(boxes.Showed("has been saved")) << boxes.Texts().join(" | ").toStdString();
            EXPECT_EQ(stored, "Stays");
            EXPECT_TRUE(app.NetworkLoggedOn);
            EXPECT_EQ(Window().StatusPanel(5)->text(), "User Logged On As : Anna");
        }
        display::WaitUntil([this] { return boxes.Idle(); }, "the boxes");
        ui::DropRefusedEntries();
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() != "frmAutoSummary") f->Unload();
        display::WaitUntil([this] { return boxes.Idle(); }, "the boxes of the unload");
    }
}

// ---------------------------------------------------------------- the Save key's target

// The three Saves record that they ran, in place of the kinds' saves.
class SaveKeyTarget : public display::WorkingCopiesTest {
  protected:
    void SetUp() override {
        WorkingCopiesTest::SetUp();
        for (const char* item : kSaves) Window().SetCommand(item, [this, item] { ran << item; });
    }

  public:
    using apptest::AppTest::Window;
    ui::Form* open(const char* item, const char* name) {
        Window().RunItem(item);
        return ActiveShown(name);
    }
    // The window's line in the Window menu clicked, the menu opened by its letters.
    void chooseFromWindowMenu(ui::Form* w) {
        QMenu* menu = Window().Menu("Window");
        ASSERT_TRUE(menu);
        display::Key("alt+w");
        ASSERT_TRUE(display::WaitUntil([menu] { return menu->isVisible(); }, "the Window menu"));
        QAction* line = nullptr;
        for (QAction* a : Window().WindowListActions())
            if (a->text().endsWith(w->SubWindow()->windowTitle().replace("&", "&&"))) line = a;
        ASSERT_TRUE(line);
        display::Click(menu, menu->actionGeometry(line).center());
        QMdiSubWindow* sub = w->SubWindow();
        ASSERT_TRUE(display::WaitUntil([sub] { return sub->mdiArea()->activeSubWindow() == sub; }, "the window chosen"));
    }
    QStringList ran;
    display::BoxAnswerer boxes; // answers whatever the program asks while the test runs
};

// Each road that brings a client's window to the front or works in it, and the Save Ctrl+S
// runs after it; after each, that Save alone shows the key.
TEST_F(SaveKeyTarget, CtrlSSavesTheKindTheUserBroughtForwardOrWorkedIn) {
    using Road = std::function<void(SaveKeyTarget&)>;
    auto persThenTrust = [](SaveKeyTarget& t) {
        ASSERT_TRUE(t.open("Page1", "frmPersDetails"));
        ASSERT_TRUE(t.open("mnuTrustTrustDetails", "frmTrustDetails"));
    };
    struct Case {
        const char* road;
        Road take;
        const char* save;
    };
    const Case cases[] = {
        // The control row: the individual's window shown and typed in.
        {"Personal Details typed in",
         [](SaveKeyTarget& t) {
             auto* w = qobject_cast<individual::frmPersDetails*>(t.open("Page1", "frmPersDetails"));
             ASSERT_TRUE(w);
             ASSERT_TRUE(display::ClickInto(w->txtLastName));
             display::Type("Radebe");
         },
         "Save"},
        {"Trust Details by the menu", [](SaveKeyTarget& t) { ASSERT_TRUE(t.open("mnuTrustTrustDetails", "frmTrustDetails")); },
         "mnuTrustFile(4)"},
        {"Trust Details brought to the front by the Window menu",
         [&](SaveKeyTarget& t) {
             persThenTrust(t);
             ASSERT_TRUE(t.open("Page1", "frmPersDetails"));
             t.chooseFromWindowMenu(&ui::Get<trust::frmTrustDetails>());
         },
         "mnuTrustFile(4)"},
        {"a click into Trust Details, then Personal Details from the toolbar",
         [&](SaveKeyTarget& t) {
             persThenTrust(t);
             ASSERT_TRUE(display::ClickInto(ui::Get<trust::frmTrustDetails>().txtTrustName));
             display::ClickToolbarButton(t.Window(), "persdet");
             ASSERT_TRUE(ActiveShown("frmPersDetails"));
         },
         "Save"},
        {"a click into Personal Details behind Trust Details",
         [&](SaveKeyTarget& t) {
             persThenTrust(t);
             ASSERT_TRUE(display::ClickInto(ui::Get<individual::frmPersDetails>().txtLastName));
         },
         "Save"},
        {"Trust Details closed by its OK, Personal Details left in front",
         [&](SaveKeyTarget& t) {
             persThenTrust(t);
             QPushButton* ok = ButtonCaptioned(ui::Get<trust::frmTrustDetails>(), "OK");
             ASSERT_TRUE(ok);
             display::Click(ok);
             ASSERT_TRUE(ActiveShown("frmPersDetails"));
         },
         "mnuTrustFile(4)"},
        {"Trust Details closed by Esc, Personal Details left in front",
         [&](SaveKeyTarget& t) {
             persThenTrust(t);
             display::Key("Escape");
             ASSERT_TRUE(ActiveShown("frmPersDetails"));
         },
         "mnuTrustFile(4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        display::Settle();
        ASSERT_TRUE(display::Activate(&Window()));
        // Each row starts from the other kind's window worked in, so that the road moves the key.
        const bool toTrust = QString(c.save) != "Save";
        if (toTrust) {
            auto* w = qobject_cast<individual::frmPersDetails*>(open("Page1", "frmPersDetails"));
            ASSERT_TRUE(w);
            ASSERT_TRUE(display::ClickInto(w->txtLastName));
        } else {
            ASSERT_TRUE(open("mnuTrustTrustDetails", "frmTrustDetails"));
            ASSERT_TRUE(display::ClickInto(ui::Get<trust::frmTrustDetails>().txtTrustName));
        }
        ASSERT_EQ(SavesShowingTheKey(Window()), QStringList{toTrust ? "Save" : "mnuTrustFile(4)"});
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() != "frmAutoSummary") f->Unload();
        display::Settle();
        ran.clear();
        c.take(*this);
        display::Settle();
        EXPECT_EQ(SavesShowingTheKey(Window()), QStringList{c.save});
        display::Key("ctrl+s");
        EXPECT_TRUE(display::WaitUntil([this] { return !ran.isEmpty(); }, "a Save to run"));
        EXPECT_EQ(ran, QStringList{c.save});
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(" | ").toStdString();
        ui::DropRefusedEntries();
    }
}

// The trust's Save stopped on its refused amount, its window brought forward with the
// keyboard in the field, the last click having been in the individual's window: Ctrl+S is
// the trust's Save, which stops on the same field again (the individual's would have run).
TEST_F(SaveKeyTarget, ARefusalThatBroughtTheTrustForwardMakesCtrlSTheTrustsSave) {
    auto* pers = qobject_cast<individual::frmPersDetails*>(open("Page1", "frmPersDetails"));
    ASSERT_TRUE(pers);
    ASSERT_TRUE(open("mnuTrustIncExp", "frmTrustIncExp"));
    QWidget* amount = FirstAmount(ui::Get<trust::frmTrustIncExp>());
    ASSERT_TRUE(amount);
    ASSERT_TRUE(display::ClickInto(amount));
    display::Type("3OOOO"); // the letter O for a 0: no figure
    ASSERT_TRUE(display::WaitUntil([amount] { return static_cast<ui::ValueEdit*>(amount)->Text() == "3OOOO"; },
                                   "the typing"));
    // The individual's window brought forward and clicked into: the entry stays as typed in
    // the trust's field.
    chooseFromWindowMenu(pers);
    display::Click(pers->txtLastName);
    ASSERT_TRUE(display::WaitUntil([this] { return SavesShowingTheKey(Window()) == QStringList{"Save"}; },
                                   "the click to reach the individual's window"));
    display::WaitUntil([this] { return boxes.Idle(); }, "any box of the field left");
    ASSERT_EQ(SavesShowingTheKey(Window()), QStringList{"Save"});
    boxes.Clear();
    Window().RunItem("mnuTrustFile(4)"); // from its menu
    ASSERT_TRUE(display::WaitUntil([this] { return !boxes.Record().empty() && boxes.Idle(); }, "the field's message"))
        << ran.join(", ").toStdString() << " / " << static_cast<ui::ValueEdit*>(amount)->Text().toStdString();
    ASSERT_TRUE(ActiveShown("frmTrustIncExp"));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(SavesShowingTheKey(Window()), QStringList{"mnuTrustFile(4)"});
    boxes.Clear();
    display::Key("ctrl+s");
    EXPECT_TRUE(display::WaitUntil([this] { return !boxes.Record().empty() && boxes.Idle(); }, "the field's message"));
    EXPECT_TRUE(ran.isEmpty()) << ran.join(", ").toStdString();
    EXPECT_EQ(static_cast<ui::ValueEdit*>(amount)->Text(), "3OOOO");
    ui::DropRefusedEntries();
}

} // namespace
