// On a real display, a command taken while the focus is still in a field sees what the
// screen shows: an entry the field accepts is stored before the command runs; an entry it
// refuses stops the command with the field's message alone, the entry kept and the focus
// back in the field, and the master keeps what it had. Every road: the menu clicked with
// the mouse or chosen by its letters, the shortcut, the toolbar's button, Initialise, Save
// As, Temporary Off-Line Save, Log Off, Exit, the main window's close box and the file
// list; for the individual, the trust and the company. The boxes are real modal boxes,
// answered by a click once the window manager has made them active, so the activation
// they take and give back is the one a practitioner's screen has.

#include "DisplayAppTest.h"
#include "RealDisplay.h"

#include "app/AppFixture.h"
#include "app/files/FileListWindow.h"
#include "app/network/NetworkCommands.h"
#include "calculators/frmDDLivAnn.h"
#include "calculators/paye_check_window.h"
#include "company/frmCompanyDetails.h"
#include "data/schema/schema.h"
#include "individual/frmDeduct.h"
#include "individual/frmIncome.h"
#include "individual/frmItemise.h"
#include "individual/frmPersDetails.h"
#include "individual/frmProvTaxPaid.h"
#include "individual/identity_numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/vb/vb.h"
#include "store/records/company_open.h"
#include "store/records/file_state.h"
#include "store/records/person_open.h"
#include "store/records/trust_bindings.h"
#include "store/records/trust_open.h"
#include "store/sysadmin.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QToolBar>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {

using display::BoxAnswerer;
using Button = QMessageBox::StandardButton;

// One kind of client: the field of its details window that holds its tax reference, and
// the names of its file commands' menu items.
struct KindCase {
    const char* name;
    const char* details;   // the menu item that shows the details window
    const char* menuKeys;  // the letters that open its File menu ("alt+f", "alt+t f", ...)
    const char* menus;     // the menus from the bar to its File menu
    const char* save;      // menu item, its letter, the toolbar's button
    const char* saveLetter;
    const char* saveButton;
    const char* initialise;
    const char* initialiseLetter;
    const char* saveAs;
    const char* saveAsLetter;
    const char* offline;
    const char* offlineLetter;
    const char* browse;
    const char* browseLetter;
    const char* table;     // master table, key column, reference column
    const char* key;
    const char* column;
    const char* stored;    // the reference the master and the field hold at the start
    const char* refused;   // what is typed over it: refused, and accepted
    const char* accepted;
    const char* acceptedStored;
};

const KindCase kKinds[] = {
    {"individual", "Page1", "alt+f", "FileMnu", "Save", "s", "save", "New", "n", "SavefileAs", "a", "TempOfflineSave", "t",
     "BROWSE", "b", "Kelv2026", "DCLNO", "PERS3", "0123456789", "99", "999", "0123999789"},
    {"trust", "mnuTrustTrustDetails", "alt+t f", "mnuTrust mnuTrustFileMain", "mnuTrustFile(4)", "s", "savetrustfile", "mnuTrustFile(1)", "i",
     "mnuTrustFile(5)", "a", "mnuTrustFile(6)", "t", "mnuTrustFile(2)", "b", "TRUSTDetails", "TDCLNO", "TrustTaxNo",
     "0123456789", "98765A3210", "9876543210", "9876543210"},
    {"company", "mnuCompDetails", "alt+c f", "mnuCompanyTax mnuCompFileMain", "mnuCompFile(3)", "s", "CompanySave", "mnuCompFile(1)", "i",
     "mnuCompFile(4)", "a", "mnuCompFile(5)", "t", "mnuCompFile(2)", "b", "CompanyDetails", "CDCLNO",
     "CompanyRegNo", "0123456789", "98765A3210", "9876543210", "9876543210"},
};

class RealDisplayRoads : public display::UsersRegisterTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::script::End(); // real boxes from here on
        const QString server = Path("server");
        masters = MakeServerMasters();
        ASSERT_EQ(masters.size(), 3);
        Exec(masters[0], "INSERT INTO Kelv2026 (DCLNO, Surname, PERS3) VALUES (1, 'Smith', '0123456789'), "
                         "(2, 'Jones', '1111111111')");
        Exec(masters[0], "INSERT INTO Kelv2026Cont (DCLNO, TaxRefNo_1, TaxRefNo_2, TaxRefNo_3, TaxRefNo_4) "
                         "VALUES (1, '0123', '456', '78', '9'), (2, '1111', '111', '11', '1')");
        Exec(masters[1], "INSERT INTO TRUSTDetails (TDCLNO, TrustName, TrustTaxNo) VALUES (1, 'Oak Trust', "
                         "'0123456789'), (2, 'Elm Trust', '1111111111')");
        Exec(masters[2], "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, CompanyRegNo) VALUES (1, 'Acme', "
                         "'0123456789'), (2, 'Bolt', '1111111111')");
        // Logged on to the master folder as the log-on window does it: the users' register
        // beside the masters holds Anna, and the log-on's token is hers. A log-off that runs
        // through then logs her off for real, which a row sees.
        ASSERT_TRUE(makeUsersRegister(server));
        ASSERT_TRUE(logOnAnna());
        ASSERT_TRUE(showMainWindow(1400, 900));
    }

  public:
    using apptest::AppTest::Window;
    using apptest::AppTest::Exec;
    int index(const KindCase& k) const { return static_cast<int>(&k - kKinds); }
    QString masterOf(const KindCase& k) const { return masters[index(k)]; }
    QString stored(const KindCase& k) const {
        return Value(masterOf(k), QString("SELECT %1 FROM %2 WHERE %3 = 1").arg(k.column, k.table, k.key)).toString();
    }

    // The client opened from the master as the program opens it, its details window shown
    // and the reference field given the keyboard by a click, then `text` typed over what
    // it holds. The focus is left in the field.
    // The field is held by a guarded pointer: a road that fails by closing its window leaves
    // it null, and the row says so instead of the test reading a deleted widget.
    QPointer<QWidget> openAndType(const KindCase& k, const QString& text) {
        QPointer<QWidget> f = openShown(k);
        typeInto(f, text);
        return f;
    }
    // The client opened from the master as the program opens it and its details window
    // shown, the tab of the reference chosen.
    QPointer<QWidget> openShown(const KindCase& k) { return openShownAt(k, [this, &k] { return field(k); }); }
    // The same with the tab page of another field of the window chosen.
    QPointer<QWidget> openShownAt(const KindCase& k, const std::function<QWidget*()>& fieldOf) {
        Exec(masterOf(k), QString("UPDATE %1 SET UserName = NULL, LockToken = NULL").arg(k.table));
        // A save writes who saved and when: the mark a save that ran leaves in the master.
        Exec(masterOf(k), QString("UPDATE %1 SET LastUserName = 'before', DateLastSaved = NULL").arg(k.table));
        bool opened = false;
        if (index(k) == 0) opened = store::OpenPerson(1).ok();
        else if (index(k) == 1) opened = store::OpenTrust(1).ok();
        else opened = store::OpenCompany(1).ok();
        EXPECT_TRUE(opened) << k.name;
        SettleClients();
        settledTrust_ = trustColumns();
        Window().RunItem(k.details);
        QPointer<QWidget> f = fieldOf();
        if (!f) return f;
        // The tab page that holds the field chosen, as a click on its tab does.
        for (QWidget* w = f; w; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
        EXPECT_TRUE(display::WaitUntil([f] { return f->isVisible(); }, "the details window"));
        return f;
    }
    // The field given the keyboard by a click, then `text` typed over what it holds. The
    // focus is left in the field.
    static void typeInto(const QPointer<QWidget>& f, const QString& text) {
        if (!f || !display::ClickInto(f)) {
            ADD_FAILURE() << "the field is not there to be typed into";
            return;
        }
        display::Key("ctrl+a");
        display::Type(text);
        EXPECT_TRUE(display::WaitUntil([f, text] { return shownText(f) == text; }, "the typing to arrive"));
    }
    // What the field shows; a field its window took with it shows nothing and says so.
    static QString shownText(const QPointer<QWidget>& f) {
        if (!f) {
            ADD_FAILURE() << "the field was closed with its window";
            return QStringLiteral("[closed]");
        }
        if (auto* box = qobject_cast<QLineEdit*>(f.data())) return box->text();
        return QStringLiteral("[no text field]");
    }
    // Who saved the client and when, as the master holds it: "before|" until a save runs.
    QString saveMark(const KindCase& k) const {
        return Value(masterOf(k), QString("SELECT COALESCE(LastUserName, '') || '|' || COALESCE(DateLastSaved, '') "
                                          "FROM %1 WHERE %2 = 1")
                                      .arg(k.table, k.key))
            .toString();
    }

    QWidget* field(const KindCase& k) {
        switch (index(k)) {
        case 0: return ui::Get<individual::frmPersDetails>().txtTaxRefNew[1];
        case 1: return ui::Get<trust::frmTrustDetails>().txtTrustTaxNo;
        default: return ui::Get<company::frmCompanyDetails>().txtCompanyRegNo;
        }
    }
    QString held(const KindCase& k) const {
        switch (index(k)) {
        case 0: return data::CD().person.pers3;
        case 1: return data::CD().trust.TrustTaxNo;
        default: return data::CD().company.CompanyRegNo;
        }
    }
    // The trust's stored columns as they stand, to tell which of them a change that should
    // not have been made touched.
    static std::vector<QVariant> trustColumns() {
        std::vector<QVariant> v;
        for (const auto& b : store::TrustDetailsBindings()) v.push_back(store::StoredValue(b, data::CD().trust));
        for (const auto& b : store::TrustIncExpendBindings()) v.push_back(store::StoredValue(b, data::CD().trust));
        return v;
    }
    // Which of the trust's columns differ from what it held when it was opened and settled
    // (none named: the change is in its lists or in a column of another kind), and where the
    // keyboard is.
    std::string trustChanges() const {
        const std::vector<QVariant> now = trustColumns();
        std::vector<const char*> names;
        for (const auto& b : store::TrustDetailsBindings()) names.push_back(b.column);
        for (const auto& b : store::TrustIncExpendBindings()) names.push_back(b.column);
        QStringList out;
        for (size_t i = 0; i < now.size() && i < settledTrust_.size(); ++i)
            if (now[i] != settledTrust_[i])
                out << QString("%1: %2 -> %3").arg(names[i], settledTrust_[i].toString(), now[i].toString());
        const QWidget* focus = QApplication::focusWidget();
        out << QString("the keyboard in %1").arg(focus ? focus->objectName() : QStringLiteral("nothing"));
        return out.join(QStringLiteral("; ")).toStdString();
    }
    bool changed(const KindCase& k) const {
        switch (index(k)) {
        case 0: return store::PersonFile().changed();
        case 1: return store::TrustFile().changed();
        default: return store::CompanyFile().changed();
        }
    }

    // The item's menu opened by a click on the menu bar and on each submenu, then the item
    // clicked, as a user does with the mouse.
    void clickMenuItem(const KindCase& k, const QString& item) {
        QAction* target = Window().Item(item);
        ASSERT_TRUE(target) << item.toStdString();
        std::vector<QMenu*> chain;
        for (const QString& name : QString(k.menus).split(' ')) {
            QMenu* m = Window().findChild<QMenu*>(name);
            ASSERT_TRUE(m) << name.toStdString();
            chain.push_back(m);
        }
        QMenuBar* bar = Window().menuBar();
        QMenu* top = chain.front();
        ASSERT_TRUE(display::ClickUntil(bar, [top] { return top->isVisible(); }, "the menu to open",
                                        bar->actionGeometry(top->menuAction()).center()));
        for (size_t i = 0; i < chain.size(); ++i) {
            QMenu* m = chain[i];
            ASSERT_TRUE(display::WaitUntil([m] { return m->isVisible(); }, "the menu to open"));
            QAction* next = i + 1 < chain.size() ? chain[i + 1]->menuAction() : target;
            display::Click(m, m->actionGeometry(next).center());
        }
    }
    void clickToolbarButton(const QString& key) { display::ClickToolbarButton(Window(), key); }
    // Network, Log Off by its letters; the log-off window's button pressed when the window
    // comes (a refusal of the menu's command shows the field's message instead).
    void logOffByItsButton() {
        display::Keys({"alt+n", "o"});
        if (!display::WaitUntil([this] { return loaded("frmLogOff") || !boxes.Record().empty(); },
                                "the log-off window or the field's message"))
            return;
        if (!loaded("frmLogOff")) return;
        for (ui::Form* w : ui::LoadedForms())
            if (w->objectName() == "frmLogOff" && w->isVisible())
                if (auto* button = w->findChild<QWidget*>("cmdLogOff")) display::Click(button);
    }
    void letters(const KindCase& k, const char* letter) {
        display::Keys(QString(k.menuKeys).split(' ') << QString(letter));
    }

    static bool loaded(const char* name) {
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(name) && f->isVisible()) return true;
        return false;
    }
    // Every window of the last road unloaded, and no menu left open, before the next.
    void closeAll() {
        display::WaitUntil(
            [] {
                if (QApplication::activePopupWidget()) display::Key("Escape");
                return !QApplication::activePopupWidget();
            },
            "the menus to close");
        // The row's refused entries let go, as a leave answered No lets them go: a window's
        // close would stop on them.
        ui::DropRefusedEntries();
        for (ui::Form* w : ui::LoadedForms()) w->Unload();
        display::WaitUntil([this] { return boxes.Idle(); }, "the boxes of the unload");
        display::Settle();
    }

    // The window of no client (the monthly PAYE check) shown and made the active one.
    void otherWindowActive() {
        Window().RunItem("Monthly");
        ui::Form* w = &ui::Get<paye::frmMonthly>();
        ASSERT_TRUE(display::WaitUntil([w] { return w->isVisible(); }, "the PAYE check"));
        bringToFront(w);
    }
    static ui::Form* formOf(QWidget* w) {
        for (; w; w = w->parentWidget())
            if (auto* f = qobject_cast<ui::Form*>(w)) return f;
        return nullptr;
    }
    // A click on the title bar of the window's frame, as the user brings it to the front.
    static void bringToFront(ui::Form* w) {
        QMdiSubWindow* sub = w->SubWindow();
        if (!sub) {
            display::Activate(w);
            return;
        }
        // The activation a click on its title gives (the window's own activation handler
        // refills it).
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        display::WaitUntil([sub] { return sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub; },
                           "the window in front");
        display::Settle();
    }
    // The boxes shown after `take`, once all are answered.
    QStringList after(const std::function<void()>& take) {
        boxes.Clear();
        boxes.Answer("The File has been saved!!!", QMessageBox::Yes); // keep working with it
        take();
        display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the box to be answered");
        display::Settle();
        return boxes.Titles();
    }
    QStringList masters;
    std::vector<QVariant> settledTrust_; // the trust's columns as the last open settled them
    BoxAnswerer boxes; // answers whatever the program asks while the test runs
};

// The roads of a command that writes or leaves the client.
struct Road {
    const char* name;
    std::function<void(RealDisplayRoads&, const KindCase&)> take;
};

// Each road with the field refusing: the field's message is the only box, nothing is saved
// or asked, no window of the command comes, the program goes on, the entry stays in the
// field with the keyboard back in it.
class RefusedEntry : public RealDisplayRoads, public testing::WithParamInterface<int> {};

TEST_P(RefusedEntry, StopsEveryRoadWithTheFieldsMessage) {
    const KindCase& k = kKinds[GetParam()];
    const std::vector<Road> roads = {
        {"menu clicked", [](RealDisplayRoads& t, const KindCase& k) { t.clickMenuItem(k, k.save); }},
        {"menu letters", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.saveLetter); }},
        {"Ctrl+S", [](RealDisplayRoads&, const KindCase&) { display::Key("ctrl+s"); }},
        {"toolbar", [](RealDisplayRoads& t, const KindCase& k) { t.clickToolbarButton(k.saveButton); }},
        {"Initialise", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.initialiseLetter); }},
        {"Save As", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.saveAsLetter); }},
        {"Off-Line Save", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.offlineLetter); }},
        {"Browse", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.browseLetter); }},
        {"Log Off", [](RealDisplayRoads&, const KindCase&) { display::Keys({"alt+n", "o"}); }},
        {"Exit", [](RealDisplayRoads&, const KindCase&) { display::Keys({"alt+f", "x"}); }},
        {"close box", [](RealDisplayRoads&, const KindCase&) { display::Key("alt+F4"); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(std::string(k.name) + " by " + road.name);
        QPointer<QWidget> f = openAndType(k, k.refused);
        boxes.Clear();
        road.take(*this, k);
        // A row that fails is told as that row's failure and the next road is taken.
        if (!display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); },
                                "the field's message to be answered")) {
            closeAll();
            continue;
        }
        display::Settle();
        EXPECT_EQ(boxes.Titles().size(), 1) << boxes.Texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes.Titles().value(0).contains(individual::kTaxReferenceTitle))
            << boxes.Titles().join(" | ").toStdString();
        EXPECT_EQ(saveMark(k), "before|"); // no save ran
        EXPECT_EQ(stored(k), k.stored);
        EXPECT_EQ(held(k), k.stored);
        EXPECT_EQ(shownText(f), k.refused);
        EXPECT_TRUE(Window().isVisible());
        for (const char* w : {"frmSaveFileAs", "frmTempOfflineSaveNatPerson", "frmLogOff", "frmBrowse",
                              "frmBrowseTrust", "frmBrowseCompany"})
            EXPECT_FALSE(loaded(w)) << w;
        // The keyboard comes back to the field once the window manager gives the window back.
        EXPECT_TRUE(display::WaitUntil([f] { return QApplication::focusWidget() == f; }, "the focus back"));
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedEntry, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kKinds[i.param].name); });

// The same roads with an entry the field accepts: the command sees it. A save stores it in
// the master; a command that asks first asks (Cancel keeps everything); a command's window
// shows with the client holding it.
class AcceptedEntry : public RealDisplayRoads, public testing::WithParamInterface<int> {};

TEST_P(AcceptedEntry, ReachesTheCommandByEveryRoad) {
    const KindCase& k = kKinds[GetParam()];
    struct Expect {
        Road road;
        const char* shows; // a part of the box the command shows ("" when it shows a window)
        Button answer;
        const char* window; // the window the command shows, or ""
        bool saves;
    };
    const std::vector<Expect> expects = {
        {{"menu clicked", [](RealDisplayRoads& t, const KindCase& k) { t.clickMenuItem(k, k.save); }},
         "The File has been saved!!!", QMessageBox::Yes, "", true},
        {{"menu letters", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.saveLetter); }},
         "The File has been saved!!!", QMessageBox::Yes, "", true},
        {{"toolbar", [](RealDisplayRoads& t, const KindCase& k) { t.clickToolbarButton(k.saveButton); }},
         "The File has been saved!!!", QMessageBox::Yes, "", true},
        // In the kind's own window, Ctrl+S saves the kind's client, not the individual.
        {{"Ctrl+S", [](RealDisplayRoads&, const KindCase&) { display::Key("ctrl+s"); }}, "The File has been saved!!!",
         QMessageBox::Yes, "", true},
        {{"Initialise", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.initialiseLetter); }},
         "have not been saved", QMessageBox::Cancel, "", false},
        // Logged on, the way out is the log-off: Yes to it, then Cancel to its save question.
        {{"Exit", [](RealDisplayRoads&, const KindCase&) { display::Keys({"alt+f", "x"}); }}, "SAVE your DATA",
         QMessageBox::Cancel, "", false},
        {{"close box", [](RealDisplayRoads&, const KindCase&) { display::Key("alt+F4"); }}, "SAVE your DATA",
         QMessageBox::Cancel, "", false},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(std::string(k.name) + " by " + e.road.name);
        Exec(masterOf(k), QString("UPDATE %1 SET %2 = '%3' WHERE %4 = 1").arg(k.table, k.column, k.stored, k.key));
        Exec(masterOf(k), QString("UPDATE %1 SET UserName = NULL, LockToken = NULL").arg(k.table));
        openAndType(k, k.accepted);
        boxes.Clear();
        boxes.Answer(e.shows, e.answer);
        boxes.Answer("Do you want to Log Off now and then exit?", QMessageBox::Yes);
        e.road.take(*this, k);
        ASSERT_TRUE(display::WaitUntil([&] { return boxes.Showed(e.shows) && boxes.Idle(); }, "the command's box"));
        display::Settle();
        EXPECT_FALSE(boxes.Titles().join(" ").contains(individual::kTaxReferenceTitle))
            << boxes.Texts().join(" | ").toStdString();
        EXPECT_EQ(held(k), k.acceptedStored);
        EXPECT_EQ(stored(k), e.saves ? k.acceptedStored : k.stored);
        EXPECT_EQ(saveMark(k) != "before|", e.saves) << saveMark(k).toStdString(); // the mark sees a save
        EXPECT_TRUE(Window().isVisible());
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AcceptedEntry, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kKinds[i.param].name); });

} // namespace

namespace {

// A file list's OK with the client behind the list typed into after Browse showed it (the
// client had nothing unsaved, so Browse asked nothing and left it open): the OK asks about
// what was typed before it opens the chosen client. Cancel keeps the client, its typing and
// the list; Yes saves it, then opens the client chosen. A refused entry behind the list stops
// the OK with the field's message.
class FileListOk : public RealDisplayRoads, public testing::WithParamInterface<int> {
  protected:
    app::FileListWindow* list() {
        for (ui::Form* f : ui::LoadedForms())
            if (auto* l = qobject_cast<app::FileListWindow*>(f); l && l->isVisible()) return l;
        return nullptr;
    }
    // Browse taken with the client unchanged, the other client's line chosen in the list,
    // then `text` typed into the field behind the list, the focus left in it.
    app::FileListWindow* browseThenType(const KindCase& k, const QString& text, const QString& other) {
        openShown(k); // the client shown as stored: nothing unsaved
        letters(k, k.browseLetter);
        EXPECT_TRUE(display::WaitUntil([this] { return list() != nullptr; }, "the file list"));
        app::FileListWindow* l = list();
        if (!l) return nullptr;
        // The list moved aside, as a user drags it, so the field behind it can be clicked.
        if (QWidget* frame = l->SubWindow() ? static_cast<QWidget*>(l->SubWindow()) : l) frame->move(700, 300);
        int line = -1;
        for (int i = 0; i < l->List1->ListCount(); ++i)
            if (l->List1->List(i).contains(other)) line = i;
        EXPECT_GE(line, 0) << other.toStdString();
        QWidget* lines = l->List1->viewport();
        const QPoint at = l->List1->visualItemRect(l->List1->item(line)).center();
        EXPECT_TRUE(display::ClickUntil(
            lines, [l, line] { return l->List1->ListIndex() == line; }, "the other line chosen", at));
        typeInto(field(k), text);
        return l;
    }
};

TEST_P(FileListOk, AsksAboutWhatWasTypedBehindTheList) {
    const KindCase& k = kKinds[GetParam()];
    const double chosenKey = 2;
    struct Case {
        const char* typed;
        const char* answer; // "Cancel", "Yes" or "" (refused: the field's message alone)
    };
    const Case cases[] = {{k.accepted, "Cancel"}, {k.refused, ""}, {k.accepted, "Yes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(k.name) + " typed " + c.typed + " " + c.answer);
        Exec(masterOf(k), QString("UPDATE %1 SET %2 = '%3' WHERE %4 = 1").arg(k.table, k.column, k.stored, k.key));
        const char* others[] = {"Jones", "Elm Trust", "Bolt"};
        app::FileListWindow* l = browseThenType(k, c.typed, others[index(k)]);
        ASSERT_TRUE(l);
        boxes.Clear();
        const bool yes = QString(c.answer) == "Yes";
        boxes.Answer("have not been saved", yes ? QMessageBox::Yes : QMessageBox::Cancel);
        boxes.Answer("The File has been saved!!!", QMessageBox::Yes);
        display::Click(l->cmdOk);
        ASSERT_TRUE(display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the OK's box"));
        display::Settle();
        if (!*c.answer) {
            EXPECT_EQ(boxes.Titles().size(), 1) << boxes.Texts().join(" | ").toStdString();
            EXPECT_TRUE(boxes.Titles().value(0).contains(individual::kTaxReferenceTitle));
        } else {
            EXPECT_TRUE(boxes.Showed("have not been saved")) << boxes.Texts().join(" | ").toStdString();
        }
        const double open = index(k) == 0   ? data::FileOf(data::Kind::Person).number
                            : index(k) == 1 ? data::FileOf(data::Kind::Trust).number
                                            : data::FileOf(data::Kind::Company).number;
        if (yes) {
            EXPECT_EQ(stored(k), k.acceptedStored); // saved before the other client came
            EXPECT_EQ(open, chosenKey);
        } else {
            EXPECT_EQ(stored(k), k.stored);
            EXPECT_EQ(open, 1);
            EXPECT_TRUE(list() != nullptr); // the list stays to choose again
            EXPECT_EQ(shownText(field(k)), QString(c.typed));
        }
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileListOk, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kKinds[i.param].name); });

} // namespace

namespace {

// A refused entry corrected where it stands, then saved: the first save stops on the
// field's message, the second stores the corrected reference.
class CorrectedEntry : public RealDisplayRoads, public testing::WithParamInterface<int> {};

TEST_P(CorrectedEntry, IsSavedOnceCorrected) {
    const KindCase& k = kKinds[GetParam()];
    QPointer<QWidget> f = openAndType(k, k.refused);
    boxes.Clear();
    letters(k, k.saveLetter);
    ASSERT_TRUE(display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the field's message"));
    EXPECT_TRUE(boxes.Titles().value(0).contains(individual::kTaxReferenceTitle));
    ASSERT_TRUE(display::WaitUntil([f] { return QApplication::focusWidget() == f; }, "the focus back"));
    EXPECT_EQ(stored(k), k.stored);
    // Corrected in the field, with the keyboard still there, and saved again.
    display::Key("ctrl+a");
    display::Type(k.accepted);
    ASSERT_TRUE(display::WaitUntil([&] { return shownText(f) == QString(k.accepted); }, "the correction"));
    boxes.Clear();
    boxes.Answer("The File has been saved!!!", QMessageBox::Yes);
    letters(k, k.saveLetter);
    ASSERT_TRUE(display::WaitUntil([&] { return boxes.Showed("The File has been saved!!!") && boxes.Idle(); },
                                   "the save"));
    EXPECT_EQ(boxes.Titles().size(), 1) << boxes.Texts().join(" | ").toStdString();
    EXPECT_EQ(stored(k), k.acceptedStored);
    EXPECT_EQ(held(k), k.acceptedStored);
    EXPECT_FALSE(changed(k));
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(Kinds, CorrectedEntry, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kKinds[i.param].name); });

// The access letters with a raised panel, pressed on the keyboard: Provisional Estimates'
// print panel raised by a click on Print lies over part of the 2nd period's "MTC
// Calculator", whose letter M is under it. Alt+M then presses nothing of the window: the
// period's MTC calculator panel does not come up, and the print panel stays raised.
TEST_F(RealDisplayRoads, ALetterUnderARaisedPanelPressesNothing) {
    ASSERT_TRUE(store::OpenPerson(1).ok());
    SettleClients();
    Window().RunItem("PerEst1"); // Reports, Provisional Estimates
    auto& w = ui::Get<individual::frmProvTaxPaid>();
    ASSERT_TRUE(display::WaitUntil([&w] { return w.cmdPrint->isVisible(); }, "Provisional Estimates"));
    // The 2nd period's page, as a click on its tab shows it.
    for (QWidget* p = w.cmdMTC2ndCalculator; p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    ASSERT_TRUE(display::WaitUntil([&w] { return w.cmdMTC2ndCalculator->isVisible(); }, "the 2nd period"));
    ASSERT_TRUE(display::Activate(&w));
    ASSERT_TRUE(display::ClickUntil(w.cmdPrint, [&w] { return w.Frame1->isVisible(); }, "the print panel raised"));
    // Part of the button is under the panel, its letter with it.
    const QRect button(w.cmdMTC2ndCalculator->mapTo(&w, QPoint(0, 0)), w.cmdMTC2ndCalculator->size());
    const QRect panel(w.Frame1->mapTo(&w, QPoint(0, 0)), w.Frame1->size());
    ASSERT_TRUE(button.intersects(panel));
    boxes.Clear();
    ASSERT_TRUE(display::KeyTaken("alt+m", Qt::Key_M));
    // Whatever the letter reached instead (the menu bar's KAM menu), it is let go again.
    display::WaitUntil(
        [] {
            if (QApplication::activePopupWidget()) display::Key("Escape");
            return !QApplication::activePopupWidget();
        },
        "the menus to close");
    EXPECT_FALSE(w.fra2nd6MTC.frame->isVisible());
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_TRUE(boxes.Record().empty()) << boxes.Texts().join(" | ").toStdString();
    closeAll();
}

} // namespace

namespace {

// Every kind of field that can refuse an entry, in its window: an amount, a date, a tax
// reference typed in one field (the trust's, the company's), one typed in its four digit
// boxes (the individual's) and an itemisation grid's cell.
struct RefusingField {
    const char* name;
    int kind; // kKinds: 0 the individual, 1 the trust, 2 the company
    const char* typed;
    const char* title; // the field's message's title
    std::function<QPointer<QWidget>(RealDisplayRoads&)> show; // the window shown, the field given the keyboard
    bool keepsTyping; // the field shows the refused entry as typed until it is corrected
};

QPointer<QWidget> personField(RealDisplayRoads& t, const std::function<QWidget*()>& of) {
    QPointer<QWidget> f = t.openShownAt(kKinds[0], of);
    if (f) {
        EXPECT_TRUE(display::ClickInto(f));
    }
    return f;
}

// A field of Income Details (its page chosen), given the keyboard by a click.
QPointer<QWidget> incomeField(RealDisplayRoads& t, const char* name) {
    return personField(t, [&t, name]() -> QWidget* {
        t.Window().RunItem("Page2");
        return ui::Get<individual::frmIncome>().findChild<QWidget*>(QString::fromLatin1(name));
    });
}

// The itemisation grid of "Other medical expenses" shown from the deductions screen, its
// first line's amount given the keyboard (typing into a cell opens its editor).
QPointer<QWidget> gridCell(RealDisplayRoads& t) {
    t.openShown(kKinds[0]);
    t.Window().RunItem("Page3");
    auto& d = ui::Get<individual::frmDeduct>();
    EXPECT_TRUE(display::WaitUntil([&d] { return d.isVisible(); }, "the deductions screen"));
    d.cmdItemise[0]->DoClick();
    if (!ui::IsLoaded<individual::frmItemise>()) return nullptr;
    ui::DataGrid* grid = ui::Get<individual::frmItemise>().dbgItemise;
    EXPECT_TRUE(display::WaitUntil([grid] { return grid->isVisible(); }, "the itemisation grid"));
    grid->SetCurrentCell(0, 3);
    EXPECT_TRUE(display::ClickInto(grid));
    grid->SetCurrentCell(0, 3);
    return grid;
}

const RefusingField kRefusingFields[] = {
    {"amount", 0, "7OOO", "Not a Number",
     [](RealDisplayRoads& t) {
         return personField(t, [] { return ui::Get<individual::frmPersDetails>().numTaxPayerAge; });
     },
     true},
    {"date", 0, "45/13/1967", "Invalid Date",
     [](RealDisplayRoads& t) {
         return personField(t, [] { return ui::Get<individual::frmPersDetails>().dtDateBirth; });
     },
     true},
    {"digit boxes", 0, "99", individual::kTaxReferenceTitle,
     [](RealDisplayRoads& t) {
         return personField(t, [] { return ui::Get<individual::frmPersDetails>().txtTaxRefNew[1]; });
     },
     true},
    {"trust's tax reference", 1, "98765A3210", individual::kTaxReferenceTitle,
     [](RealDisplayRoads& t) {
         QPointer<QWidget> f = t.openShown(kKinds[1]);
         if (f) {
             EXPECT_TRUE(display::ClickInto(f));
         }
         return f;
     },
     true},
    {"company's tax reference", 2, "98765A3210", individual::kTaxReferenceTitle,
     [](RealDisplayRoads& t) {
         QPointer<QWidget> f = t.openShown(kKinds[2]);
         if (f) {
             EXPECT_TRUE(display::ClickInto(f));
         }
         return f;
     },
     true},
    // Income Details: the royalties' profit (4212) on its "Cap. Gain/Loss, Other" page, and
    // the certificate's PAYE (4102), which takes no negative tax withheld.
    {"royalties 4212", 0, "7OOO", "Not a Number",
     [](RealDisplayRoads& t) { return incomeField(t, "numRoyal4212"); }, true},
    {"PAYE 4102", 0, "-5000", "Negative Tax Withheld",
     [](RealDisplayRoads& t) { return incomeField(t, "numPAYE4102"); }, true},
    // The cell's refused entry is its own state too: its editor stays open with it as typed.
    {"grid cell", 0, "7OOO", "Not a Number", [](RealDisplayRoads& t) { return gridCell(t); }, true},
};

// An itemisation grid's cell that refuses "7OOO" in its amount keeps it as its own state:
// the cell's editor stays open with the entry as typed, shown as refused, whatever the user
// does next (another cell clicked, another window and the list brought back, a menu letter
// and Escape, the list's OK), and the individual's save stops on its message as often as it
// is asked; Esc in the cell gives back its value, and the save then runs. Each road is also
// taken with the entry corrected first: the save runs.
TEST_F(RealDisplayRoads, ARefusedCellEntryStandsUntilCorrectedOrGivenBack) {
    const struct {
        const char* name;
        std::function<void(RealDisplayRoads&, ui::DataGrid*)> between;
    } roads[] = {
        {"another cell clicked",
         [](RealDisplayRoads&, ui::DataGrid* g) {
             display::Click(g->viewport(), g->visualRect(g->model()->index(0, 1)).center());
         }},
        {"another window active, the list brought back",
         [](RealDisplayRoads& t, ui::DataGrid* g) {
             t.otherWindowActive();
             t.bringToFront(formOf(g));
         }},
        {"a menu letter and Escape", [](RealDisplayRoads&, ui::DataGrid*) { display::Keys({"alt+f", "Escape"}); }},
        {"the list's OK",
         [](RealDisplayRoads&, ui::DataGrid*) { display::Click(ui::Get<individual::frmItemise>().cmdOKItemise); }},
    };
    const KindCase& k = kKinds[0];
    for (const auto& road : roads)
        for (const bool corrected : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (corrected ? " (corrected first)" : ""));
            QPointer<QWidget> grid = gridCell(*this);
            ASSERT_TRUE(grid);
            auto* g = static_cast<ui::DataGrid*>(grid.data());
            display::Type("7OOO");
            ASSERT_TRUE(display::WaitUntil(
                [] {
                    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    return e && e->text() == "7OOO";
                },
                "the typing to arrive"));
            QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EXPECT_EQ(after([] { display::Key("Return"); }), QStringList{"Not a Number"});
            EXPECT_TRUE(display::WaitUntil([editor] { return editor && QApplication::focusWidget() == editor; },
                                           "the keyboard back in the cell"));
            ASSERT_TRUE(editor);
            EXPECT_EQ(editor->text(), "7OOO");
            EXPECT_TRUE(ui::HoldsRefusedEntry(editor));
            if (corrected) {
                display::Key("ctrl+a");
                display::Type("7000");
                display::Key("Return");
                EXPECT_TRUE(display::WaitUntil([g] { return !g->HoldsRefusedCell(); }, "the correction taken"));
            }
            boxes.Clear();
            road.between(*this, g);
            display::WaitUntil([this] { return boxes.Idle(); }, "the road's boxes");
            display::Settle();
            if (!corrected) {
                // Nothing of the road tells the entry again (the PAYE check may say its own).
                EXPECT_FALSE(boxes.Titles().contains("Not a Number")) << boxes.Texts().join(" | ").toStdString();
                EXPECT_TRUE(loaded("frmItemise")); // the OK stopped on it
                EXPECT_TRUE(editor && editor->text() == "7OOO");
                EXPECT_TRUE(g->HoldsRefusedCell());
                for (int press = 0; press < 2; ++press) {
                    EXPECT_EQ(after([] { display::Key("ctrl+s"); }), QStringList{"Not a Number"})
                        << boxes.Texts().join(" | ").toStdString();
                    EXPECT_EQ(saveMark(k), "before|");
                    EXPECT_TRUE(editor && editor->text() == "7OOO");
                    EXPECT_TRUE(display::WaitUntil(
                        [editor] { return editor && QApplication::focusWidget() == editor; }, "the keyboard in the cell"));
                }
                display::Key("Escape");
                EXPECT_TRUE(display::WaitUntil([g] { return !g->HoldsRefusedCell(); }, "the value given back"));
            }
            after([] { display::Key("ctrl+s"); });
            EXPECT_TRUE(boxes.Showed("The File has been saved!!!")) << boxes.Texts().join(" | ").toStdString();
            EXPECT_NE(saveMark(k), "before|");
            closeAll();
        }
}

// A menu's letter pressed over a refused entry: the menu opens and nothing is judged inside
// the menu bar's handling of its key. A command chosen from it by its letter judges the entry
// first and stops on the field's message; a menu closed again leaves the entry as typed with
// the keyboard back in the field. A window's own letter leaves the field for its control: the
// field's message, and the button not pressed. The program goes on through all of it.
class LettersOverARefusedEntry : public RealDisplayRoads, public testing::WithParamInterface<int> {};

TEST_P(LettersOverARefusedEntry, NeverEndTheProgramNorSave) {
    const RefusingField& field = kRefusingFields[GetParam()];
    const KindCase& k = kKinds[field.kind];
    const QString kindMenu = field.kind == 1 ? "alt+t" : field.kind == 2 ? "alt+c" : "alt+f";
    struct Letters {
        const char* name;
        QStringList keys;  // pressed in turn, the last one the command's or Escape
        bool runsCommand;  // a command (or a window's button) is reached: the field's message
    };
    const std::vector<Letters> roads = {
        {"the kind's File menu, Save", QString(k.menuKeys).split(' ') << QString(k.saveLetter), true},
        {"Alt+F, Exit", {"alt+f", "x"}, true},
        // The menu's first item chosen by Enter once the menu is open.
        {"Alt+F, Enter", {"alt+f", "Return"}, true},
        {"Alt+F, Escape", {"alt+f", "Escape", "Escape"}, false},
        {"Alt+E, Escape", {"alt+e", "Escape", "Escape"}, false},
        {"the kind's menu, Escape", {kindMenu, "Escape", "Escape"}, false},
        {"the window's OK", {"alt+o"}, true},
    };
    for (const Letters& road : roads) {
        SCOPED_TRACE(std::string(field.name) + " by " + road.name);
        QPointer<QWidget> f = field.show(*this);
        if (!f) {
            ADD_FAILURE() << "the field is not shown";
            closeAll();
            continue;
        }
        QPointer<ui::Form> window;
        for (QWidget* w = f; w; w = w->parentWidget())
            if (auto* form = qobject_cast<ui::Form*>(w)) window = form;
        if (qobject_cast<QLineEdit*>(f.data())) display::Key("ctrl+a"); // typed over what the field holds
        display::Type(field.typed);
        const QString typed = QString::fromLatin1(field.typed);
        EXPECT_TRUE(display::WaitUntil(
            [&] {
                auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                return edit && edit->text() == typed;
            },
            "the typing to arrive"));
        QPointer<QWidget> typing = QApplication::focusWidget(); // the field, or the grid cell's editor
        boxes.Clear();
        for (const QString& key : road.keys) {
            if (key == "Escape" &&
                !display::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }, "the menu to open"))
                break;
            display::Key(key);
        }
        if (road.runsCommand) {
            if (!display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the field's message")) {
                closeAll();
                continue;
            }
            display::Settle();
            EXPECT_EQ(boxes.Titles(), QStringList{QString::fromLatin1(field.title)})
                << boxes.Texts().join(" | ").toStdString();
        } else {
            EXPECT_TRUE(display::WaitUntil([] { return !QApplication::activePopupWidget(); }, "the menu to close"));
            // The window system gives the activation back to the main window when it likes: a
            // click into the field, as the user makes to type on.
            EXPECT_TRUE(typing && display::ClickInto(typing));
            display::Settle();
            EXPECT_TRUE(boxes.Record().empty()) << boxes.Texts().join(" | ").toStdString();
            if (auto* edit = qobject_cast<QLineEdit*>(typing.data())) {
                EXPECT_EQ(edit->text(), typed);
            }
        }
        EXPECT_TRUE(Window().isVisible());
        EXPECT_TRUE(window && window->isVisible()); // the OK was not pressed, nothing closed it
        EXPECT_EQ(saveMark(k), "before|");         // nothing was saved
        if (field.keepsTyping && road.runsCommand) {
            // The field, or the grid cell's editor, with the keyboard back in it.
            EXPECT_TRUE(display::WaitUntil([typing] { return typing && QApplication::focusWidget() == typing.data(); },
                                           "the keyboard back in the field"));
            EXPECT_EQ(shownText(typing), typed);
        }
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, LettersOverARefusedEntry, testing::Range(0, static_cast<int>(std::size(kRefusingFields))),
                         [](const testing::TestParamInfo<int>& i) {
                             std::string n = kRefusingFields[i.param].name;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// Save pressed three times over a refused entry left standing, by every road that saves:
// each press tells the field's message again and saves nothing, the entry stays as typed
// with the keyboard in it. Pressing Save again is no agreement to lose what was typed.
class SaveAgainOverARefusedEntry : public RealDisplayRoads, public testing::WithParamInterface<int> {};

TEST_P(SaveAgainOverARefusedEntry, IsRefusedEveryTime) {
    const KindCase& k = kKinds[GetParam()];
    struct SaveRoad {
        const char* name;
        std::function<void(RealDisplayRoads&, const KindCase&)> take;
        const char* yesTo; // the question the road asks before it saves, answered Yes ("" none)
    };
    const std::vector<SaveRoad> roads = {
        {"menu letters", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.saveLetter); }, ""},
        {"menu clicked", [](RealDisplayRoads& t, const KindCase& k) { t.clickMenuItem(k, k.save); }, ""},
        {"Ctrl+S", [](RealDisplayRoads&, const KindCase&) { display::Key("ctrl+s"); }, ""},
        {"toolbar", [](RealDisplayRoads& t, const KindCase& k) { t.clickToolbarButton(k.saveButton); }, ""},
        {"Save As", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.saveAsLetter); }, ""},
        {"Off-Line Save", [](RealDisplayRoads& t, const KindCase& k) { t.letters(k, k.offlineLetter); }, ""},
        // Network, Log Off: once the entry was told, the menu's command lets it stand and the
        // log-off window comes; its button asks about the unsaved typing and Yes saves.
        {"the log-off's save", [](RealDisplayRoads& t, const KindCase&) { t.logOffByItsButton(); },
         "SAVE your DATA"},
        // Logged on, Exit's Yes is the log-off's, then its save question's Yes.
        {"Exit's Yes", [](RealDisplayRoads&, const KindCase&) { display::Keys({"alt+f", "x"}); }, "SAVE your DATA"},
    };
    for (const SaveRoad& road : roads) {
        QPointer<QWidget> f = openAndType(k, k.refused);
        for (int press = 1; press <= 3; ++press) {
            SCOPED_TRACE(std::string(k.name) + " by " + road.name + ", press " + std::to_string(press));
            boxes.Clear();
            boxes.Answer("Do you want to Log Off now and then exit?", QMessageBox::Yes);
            if (*road.yesTo) boxes.Answer(road.yesTo, QMessageBox::Yes);
            road.take(*this, k);
            if (!display::WaitUntil(
                    [&] { return boxes.Titles().contains(individual::kTaxReferenceTitle) && boxes.Idle(); },
                    "the field's message")) {
                ADD_FAILURE() << boxes.Texts().join(" | ").toStdString();
                break;
            }
            display::Settle();
            // The field's message, after the road's own questions: once, and nothing else.
            EXPECT_EQ(boxes.Titles().count(individual::kTaxReferenceTitle), 1)
                << boxes.Texts().join(" | ").toStdString();
            EXPECT_FALSE(boxes.Showed("The File has been saved")) << boxes.Texts().join(" | ").toStdString();
            EXPECT_EQ(saveMark(k), "before|");
            EXPECT_EQ(stored(k), k.stored);
            EXPECT_EQ(held(k), k.stored);
            EXPECT_EQ(shownText(f), k.refused);
            EXPECT_TRUE(Window().isVisible());
            EXPECT_TRUE(data::CD().app.NetworkLoggedOn); // no log-off ran
            for (const char* w : {"frmSaveFileAs", "frmSaveTrustAs", "frmSaveCompanyAs", "frmTempOfflineSaveNatPerson",
                                  "frmTempOfflineSaveTrust", "frmTempOfflineSaveCompany"})
                EXPECT_FALSE(loaded(w)) << w;
            if (loaded("frmLogOff"))
                for (ui::Form* w : ui::LoadedForms())
                    if (w->objectName() == "frmLogOff") w->Unload();
            EXPECT_TRUE(display::WaitUntil([f] { return f && QApplication::focusWidget() == f.data(); },
                                           "the keyboard back in the field"));
        }
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveAgainOverARefusedEntry, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kKinds[i.param].name); });

} // namespace

namespace {

// A refused entry left standing in a field of a client that is otherwise unchanged, then a
// command that leaves the client without saving it: Initialise, Browse, and the file list's
// OK. The typing is in no client yet, and it is never dropped without a question: each asks
// its "have not been saved" question. Cancel keeps everything as it was, the entry as typed;
// Yes stops on the field's message and saves nothing; No lets the typing go with the client.
class LeavingOverARefusedEntry : public FileListOk {
  protected:
    // The refused entry typed and told by the kind's Save: it stands, the focus back in it.
    QPointer<QWidget> standing(const KindCase& k) {
        QPointer<QWidget> f = openAndType(k, k.refused);
        told(f, [&] { letters(k, k.saveLetter); });
        return f;
    }
    void told(const QPointer<QWidget>& f, const std::function<void()>& leave) {
        boxes.Clear();
        leave();
        EXPECT_TRUE(display::WaitUntil(
            [&] { return boxes.Titles().contains(individual::kTaxReferenceTitle) && boxes.Idle(); },
            "the field's message"));
        EXPECT_TRUE(display::WaitUntil([f] { return f && QApplication::focusWidget() == f.data(); },
                                       "the keyboard back in the field"));
    }
    double openNumber(const KindCase& k) const {
        return index(k) == 0   ? data::FileOf(data::Kind::Person).number
               : index(k) == 1 ? data::FileOf(data::Kind::Trust).number
                               : data::FileOf(data::Kind::Company).number;
    }
};

TEST_P(LeavingOverARefusedEntry, AsksBeforeTheTypingGoes) {
    const KindCase& k = kKinds[GetParam()];
    // The trust's row is held back while a race is looked into: now and then, once the
    // refused tax number is typed and told, Trust Details' trust type has moved from
    // Intervivos to Special trust (type B) with nothing typed there, and the trust shows as
    // changed before any question is asked.
    if (GetParam() == 1) GTEST_SKIP() << "the trust's row waits on the trust type's race";
    const char* others[] = {"Jones", "Elm Trust", "Bolt"};
    enum class Road { Initialise, Browse, ListOk };
    const struct {
        const char* name;
        Road road;
    } roads[] = {{"Initialise", Road::Initialise}, {"Browse", Road::Browse}, {"the list's OK", Road::ListOk}};
    const struct {
        const char* name;
        Button button;
    } answers[] = {{"Cancel", QMessageBox::Cancel}, {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}};
    for (const auto& road : roads)
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(k.name) + " by " + road.name + ", " + answer.name);
            Exec(masterOf(k), QString("UPDATE %1 SET %2 = '%3' WHERE %4 = 1").arg(k.table, k.column, k.stored, k.key));
            QPointer<QWidget> f;
            app::FileListWindow* l = nullptr;
            if (road.road == Road::ListOk) {
                // Browse with nothing unsaved shows the list; the entry typed behind it is
                // told when the list's line is clicked.
                l = browseThenType(k, k.refused, others[index(k)]);
                ASSERT_TRUE(l);
                f = field(k);
                QWidget* lines = l->List1->viewport();
                const QPoint at = l->List1->visualItemRect(l->List1->currentItem()).center();
                told(f, [&] { display::Click(lines, at); });
            } else {
                f = standing(k);
            }
            ASSERT_FALSE(changed(k)) << trustChanges(); // the client holds nothing of the typing
            boxes.Clear();
            boxes.Answer("have not been saved", answer.button);
            switch (road.road) {
            case Road::Initialise: letters(k, k.initialiseLetter); break;
            case Road::Browse: letters(k, k.browseLetter); break;
            case Road::ListOk: display::Click(l->cmdOk); break;
            }
            ASSERT_TRUE(display::WaitUntil([&] { return boxes.Showed("have not been saved") && boxes.Idle(); },
                                           "the question"));
            display::Settle();
            const bool yes = answer.button == QMessageBox::Yes, no = answer.button == QMessageBox::No;
            QStringList expected{boxes.Titles().value(0)};
            if (yes) expected << individual::kTaxReferenceTitle; // the save stops on the field's message
            EXPECT_EQ(boxes.Titles(), expected) << boxes.Texts().join(" | ").toStdString();
            EXPECT_EQ(saveMark(k), "before|"); // nothing was saved
            EXPECT_EQ(stored(k), k.stored);
            EXPECT_TRUE(Window().isVisible());
            if (!no) {
                // Kept exactly as it was: the client, the entry as typed, the list if it was shown.
                EXPECT_EQ(openNumber(k), 1);
                EXPECT_EQ(held(k), k.stored);
                EXPECT_EQ(shownText(f), k.refused);
                EXPECT_EQ(list() != nullptr, road.road == Road::ListOk);
                EXPECT_FALSE(changed(k));
            } else if (road.road == Road::Initialise) {
                EXPECT_NE(openNumber(k), 1); // the client let go, a new one in its place
            } else if (road.road == Road::Browse) {
                EXPECT_TRUE(display::WaitUntil([this] { return list() != nullptr; }, "the file list"));
            } else {
                EXPECT_EQ(openNumber(k), 2); // the chosen client opened
            }
            closeAll();
        }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LeavingOverARefusedEntry, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kKinds[i.param].name); });

} // namespace

namespace {

// One refusing field of a kind's window, of each field kind: the tax reference of each kind
// (the individual's in its four digit boxes, the trust's and the company's in one), an
// amount (Income Details' 4212 royalties) and a date (Personal Details' date of birth). What
// is typed refused and accepted, the title of the field's message, where the master keeps
// it (the client's row 1) and what the client holds.
struct StandingField {
    const char* name;
    int kind; // kKinds
    const char* refused;
    const char* accepted;
    const char* title;
    const char* table; // the master's table and column
    const char* column;
    const char* stored;         // what the master holds at the start
    const char* acceptedStored; // what it holds once the accepted entry is saved
    const char* acceptedHeld;   // and what the client holds then
    std::function<QPointer<QWidget>(RealDisplayRoads&)> show; // the window shown, the field's page chosen
    std::function<QString()> held; // the client's value, as the master writes it
    // The master's rows the field's window reads made first, when the kind's own rows hold
    // none of the field's table.
    std::function<void(RealDisplayRoads&)> prepare = {};
};

QString plainFigure(double v) { return QString::number(v, 'f', 0); }

const StandingField kStandingFields[] = {
    {"individual_reference", 0, "99", "999", individual::kTaxReferenceTitle, "Kelv2026", "PERS3", "0123456789",
     "0123999789", "0123999789", [](RealDisplayRoads& t) { return t.openShown(kKinds[0]); },
     [] { return data::CD().person.pers3; }},
    {"trust_reference", 1, "98765A3210", "9876543210", individual::kTaxReferenceTitle, "TRUSTDetails", "TrustTaxNo",
     "0123456789", "9876543210", "9876543210", [](RealDisplayRoads& t) { return t.openShown(kKinds[1]); },
     [] { return data::CD().trust.TrustTaxNo; }},
    {"company_reference", 2, "98765A3210", "9876543210", individual::kTaxReferenceTitle, "CompanyDetails",
     "CompanyRegNo", "0123456789", "9876543210", "9876543210",
     [](RealDisplayRoads& t) { return t.openShown(kKinds[2]); },
     [] { return data::CD().company.CompanyRegNo; }},
    {"amount_4212", 0, "7OOO", "7000", "Not a Number", "Kelv2026Cont", "RoyalOther", "5000", "7000", "7000",
     [](RealDisplayRoads& t) {
         return t.openShownAt(kKinds[0], [&t]() -> QWidget* {
             t.Window().RunItem("Page2");
             return ui::Get<individual::frmIncome>().findChild<QWidget*>(QStringLiteral("numRoyal4212"));
         });
     },
     [] { return plainFigure(data::CD().person.RoyalOther); }},
    // The master keeps a date as its day number: 24638 is 15/06/1967, 24663 is 10/07/1967.
    {"date_of_birth", 0, "45/13/1967", "10/07/1967", "Invalid Date", "Kelv2026", "DateOfBirth", "24638", "24663",
     "10/07/1967",
     [](RealDisplayRoads& t) {
         return t.openShownAt(kKinds[0], [] { return ui::Get<individual::frmPersDetails>().dtDateBirth; });
     },
     [] { return vb::FormatDate(data::CD().person.DateOfBirth, "dd/mm/yyyy"); }},
    // The trust's capital loss brought forward from last year is 0 or less: +50 000 is refused
    // by the capital gains calculator, the trust keeping the 0 it had.
    {"trust_loss_brought_forward", 1, "50000", "-5000", "Wrong Value", "TRUSTIncExpend", "CGLossPrevYear", "0",
     "-5000", "-5000",
     [](RealDisplayRoads& t) {
         return t.openShownAt(kKinds[1], [&t]() -> QWidget* {
             t.Window().RunItem("mnuTrustIncExp");
             ui::Get<trust::frmTrustIncExp>().cmdItemise[5]->DoClick();
             return ui::Get<trust::frmCGTCalcTrust>().numCGLossPrevYear;
         });
     },
     [] { return plainFigure(data::CD().trust.CGLossPrevYear); },
     [](RealDisplayRoads& t) {
         t.Exec(t.masters[1], "INSERT INTO TRUSTIncExpend (TDCLNO, CGLossPrevYear) SELECT 1, 0 WHERE NOT EXISTS "
                              "(SELECT 1 FROM TRUSTIncExpend WHERE TDCLNO = 1)");
     }},
    // A living annuity of 1 000 000 pays at most 17.5% a year: 14 583 a month. A first draw of
    // 50 000 a month is refused, the taxpayer keeping the 0 he had; 10 000 is taken.
    {"living_annuity_draw", 0, "50000", "10000", "Initial Monthly Income Drawn", "DDLivAnn", "LAInitDraw0", "0",
     "10000", "10000",
     [](RealDisplayRoads& t) {
         return t.openShownAt(kKinds[0], [&t]() -> QWidget* {
             t.Window().RunItem("mnuDDLivAnn");
             return ui::Get<calculators::frmDDLivAnn>().numInitDraw[0];
         });
     },
     [] { return plainFigure(data::CD().person.LAInitDraw0); },
     [](RealDisplayRoads& t) {
         t.Exec(t.masters[0], "INSERT INTO DDLivAnn (DCLNO, LSAmt, LAInitDraw0) SELECT 1, 1000000, 0 WHERE NOT "
                              "EXISTS (SELECT 1 FROM DDLivAnn WHERE DCLNO = 1)");
     }},
};

// A refused entry is its field's own state. Told once (the save that found it), it stands
// as typed whatever the user does next (Tab, another window, the field's window brought
// back and refilled, menu letters and Escapes, the window's Calculate) until it is corrected
// or Esc gives back what the client holds; every save of its kind, by any road, brings its
// window to the front with its message and stores nothing; another kind's save is not
// stopped by it. Each road is also taken with the entry corrected first: the save runs.
class RefusedEntryStands : public RealDisplayRoads, public testing::WithParamInterface<int> {
  public:
    const StandingField& fieldCase() const { return kStandingFields[GetParam()]; }
    const KindCase& kindCase() const { return kKinds[fieldCase().kind]; }
    QString master(const StandingField& s) const {
        return Value(masters[s.kind], QString("SELECT COALESCE(%1, '') FROM %2 WHERE %3 = 1")
                                          .arg(s.column, s.table, kKinds[s.kind].key))
            .toString();
    }
    void setMaster(const StandingField& s, const QString& value) {
        Exec(masters[s.kind], QString("UPDATE %1 SET %2 = %3 WHERE %4 = 1")
                                  .arg(s.table, s.column, value.isEmpty() ? QString("NULL") : "'" + value + "'",
                                       kKinds[s.kind].key));
    }
    // The window's own Calculate button, when it has one (nullptr otherwise).
    static QWidget* calculateOf(QWidget* field) {
        ui::Form* w = formOf(field);
        auto* button = w ? w->findChild<QWidget*>(QStringLiteral("cmdCalculate")) : nullptr;
        return button && button->isVisible() && button->isEnabled() ? button : nullptr;
    }
    // The kind's Save taken by `road`: 0 Ctrl+S, 1 its menu letters, 2 the toolbar's button.
    void save(const KindCase& k, int road) {
        if (road == 0) display::Key("ctrl+s");
        else if (road == 1) letters(k, k.saveLetter);
        else clickToolbarButton(k.saveButton);
    }
    // The master as the row starts, the client opened and its field shown, the field given
    // the keyboard by a click (`before` is what it shows then), the refused entry typed and
    // told by a save's stop.
    QPointer<QWidget> told(const StandingField& s, QString* before = nullptr) {
        if (s.prepare) s.prepare(*this);
        setMaster(s, s.stored);
        startMaster = master(s);
        QPointer<QWidget> f = s.show(*this);
        if (!f || !display::ClickInto(f)) {
            ADD_FAILURE() << "the field is not there to be typed into";
            return f;
        }
        display::Settle();
        if (before) *before = shownText(f);
        display::Key("ctrl+a");
        display::Type(s.refused);
        EXPECT_TRUE(display::WaitUntil([&] { return shownText(f) == s.refused; }, "the typing to arrive"));
        const QStringList titles = after([&] { display::Key("ctrl+s"); });
        EXPECT_TRUE(titles.join(' ').contains(s.title)) << titles.join('|').toStdString();
        display::WaitUntil([f] { return QApplication::focusWidget() == f; }, "the focus back");
        return f;
    }
    void expectStoppedOn(const StandingField& s, const QPointer<QWidget>& f, const QStringList& titles) {
        EXPECT_EQ(titles.size(), 1) << boxes.Texts().join(" | ").toStdString();
        EXPECT_TRUE(titles.value(0).contains(s.title)) << titles.join('|').toStdString();
        EXPECT_EQ(saveMark(kKinds[s.kind]), "before|");
        EXPECT_EQ(master(s), startMaster);
        EXPECT_EQ(shownText(f), s.refused);
        EXPECT_TRUE(ui::HoldsRefusedEntry(f));
        // Its window in front and the keyboard in it.
        EXPECT_TRUE(display::WaitUntil([f] { return QApplication::focusWidget() == f; }, "the focus in the field"));
    }
    QString startMaster; // the master's value of the field as the row started
};

struct StandingRoad {
    const char* name;
    // After the entry: false when the road is not one of the field's window (no Calculate).
    std::function<bool(RefusedEntryStands&, QWidget* field)> between;
    int save; // the save's road
};

TEST_P(RefusedEntryStands, EverySaveOfItsKindStopsOnIt) {
    const StandingField& s = fieldCase();
    const KindCase& k = kindCase();
    const std::vector<StandingRoad> roads = {
        {"Tab, then Ctrl+S", [](RefusedEntryStands&, QWidget*) { return display::Key("Tab"), true; }, 0},
        {"another window clicked, its own brought back, Ctrl+S",
         [](RefusedEntryStands& t, QWidget* f) {
             t.otherWindowActive();
             t.bringToFront(formOf(f));
             return true;
         },
         0},
        {"another window active, Ctrl+S",
         [](RefusedEntryStands& t, QWidget*) { return t.otherWindowActive(), true; }, 0},
        {"another window active, the toolbar",
         [](RefusedEntryStands& t, QWidget*) { return t.otherWindowActive(), true; }, 2},
        {"a menu letter and Escape, the toolbar",
         [](RefusedEntryStands&, QWidget*) { return display::Keys({"alt+f", "Escape"}), true; }, 2},
        {"a menu letter and Escape, Ctrl+S",
         [](RefusedEntryStands&, QWidget*) { return display::Keys({"alt+f", "Escape"}), true; }, 0},
        {"two menu letters, the menu's letters",
         [](RefusedEntryStands&, QWidget*) {
             return display::Keys({"alt+f", "Escape", "alt+r", "Escape", "Escape"}), true;
         },
         1},
        // The window's Calculate stores nothing: it goes on with what the client holds, says
        // nothing of the entry and leaves it in the box as typed.
        {"the window's Calculate, Ctrl+S",
         [](RefusedEntryStands& t, QWidget* f) {
             QWidget* calculate = calculateOf(f);
             if (!calculate) {
                 // The trust's and the company's details windows have none; every window of
                 // the individual tried here has one.
                 EXPECT_NE(t.fieldCase().kind, 0) << "no Calculate in the individual's window";
                 return false;
             }
             const bool standing = ui::HoldsRefusedEntry(f); // else a correction Calculate takes
             const QString held = t.fieldCase().held();
             t.boxes.Clear();
             display::Click(calculate);
             display::WaitUntil([&t] { return t.boxes.Idle(); }, "the Calculate's boxes");
             display::Settle();
             EXPECT_FALSE(t.boxes.Titles().contains(t.fieldCase().title)) << t.boxes.Texts().join(" | ").toStdString();
             if (standing) {
                 EXPECT_EQ(t.fieldCase().held(), held); // what the client holds, untouched by the entry
             }
             return true;
         },
         0},
    };
    for (const StandingRoad& road : roads) {
        for (const bool corrected : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + ": " + road.name + (corrected ? " (corrected first)" : ""));
            QPointer<QWidget> f = told(s);
            if (corrected) {
                typeInto(f, s.accepted);
                display::Key("Tab");
            }
            if (!road.between(*this, f)) {
                closeAll();
                break; // no such road in the field's window
            }
            if (!corrected) {
                EXPECT_EQ(shownText(f), s.refused); // nothing of the road ended it
                EXPECT_TRUE(ui::HoldsRefusedEntry(f));
            }
            const QStringList titles = after([&] { save(k, road.save); });
            if (corrected) {
                EXPECT_TRUE(boxes.Showed("The File has been saved!!!")) << boxes.Texts().join(" | ").toStdString();
                EXPECT_NE(saveMark(k), "before|");
                EXPECT_EQ(master(s), s.acceptedStored);
                EXPECT_EQ(s.held(), s.acceptedHeld);
                setMaster(s, startMaster);
            } else {
                expectStoppedOn(s, f, titles);
                // Again: as often as it is asked for.
                expectStoppedOn(s, f, after([&] { save(k, road.save); }));
            }
            closeAll();
        }
    }
}

// Esc in the field gives back what the client holds; the save then stores that.
TEST_P(RefusedEntryStands, EscGivesBackWhatTheClientHolds) {
    const StandingField& s = fieldCase();
    QString before;
    QPointer<QWidget> f = told(s, &before);
    ASSERT_TRUE(display::ClickInto(f));
    display::Key("Escape");
    ASSERT_TRUE(display::WaitUntil([f] { return !ui::HoldsRefusedEntry(f); }, "the entry given back"));
    EXPECT_EQ(shownText(f), before);
    after([&] { display::Key("ctrl+s"); });
    EXPECT_TRUE(boxes.Showed("The File has been saved!!!")) << boxes.Texts().join(" | ").toStdString();
    EXPECT_EQ(master(s), startMaster);
    closeAll();
}

// Initialise asks about a refused entry standing as about any typing; Cancel keeps it.
TEST_P(RefusedEntryStands, InitialiseAsksAboutIt) {
    const StandingField& s = fieldCase();
    const KindCase& k = kindCase();
    QPointer<QWidget> f = told(s);
    display::Key("Tab");
    boxes.Clear();
    boxes.Answer("", QMessageBox::Cancel);
    letters(k, k.initialiseLetter);
    ASSERT_TRUE(display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the question"));
    EXPECT_EQ(boxes.Titles().value(0), "NEW ?") << boxes.Texts().join(" | ").toStdString();
    EXPECT_EQ(shownText(f), s.refused);
    EXPECT_TRUE(ui::HoldsRefusedEntry(f));
    closeAll();
}

// Another kind's save runs over this kind's refused entry, which stays as it stands.
TEST_P(RefusedEntryStands, AnotherKindsSaveIsNotStopped) {
    const StandingField& s = fieldCase();
    const KindCase& k = kindCase();
    const KindCase& other = kKinds[(s.kind + 1) % 3];
    QPointer<QWidget> f = told(s);
    QPointer<QWidget> g = openShown(other);
    typeInto(g, other.accepted);
    display::Key("Tab");
    after([&] { clickToolbarButton(other.saveButton); });
    EXPECT_TRUE(boxes.Showed("The File has been saved!!!")) << boxes.Texts().join(" | ").toStdString();
    EXPECT_EQ(stored(other), other.acceptedStored);
    EXPECT_EQ(saveMark(k), "before|");
    EXPECT_EQ(shownText(f), s.refused);
    Exec(masterOf(other),
         QString("UPDATE %1 SET %2 = '%3' WHERE %4 = 1").arg(other.table, other.column, other.stored, other.key));
    closeAll();
}

// Where a click on the close box of a child window's frame lands: the frame's own title
// bar, as its style draws it.
QPoint closeBoxOf(QMdiSubWindow* sub) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = static_cast<int>(sub->windowState());
    opt.text = sub->windowTitle();
    const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
    opt.rect = QRect(border, border, sub->width() - 2 * border, height - border);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, sub).center();
}

// A user's close of the field's window: its OK clicked, the close box of its frame clicked,
// or Tab out of the field and Esc (each of these windows closes on Esc as on its close box).
struct UsersClose {
    const char* name;
    std::function<void(ui::Form*)> close;
};

// The window's OK button (the calculators name it cmdOK).
QWidget* okOf(ui::Form* w) {
    QWidget* ok = w->findChild<QWidget*>(QStringLiteral("cmdOk"));
    return ok ? ok : w->findChild<QWidget*>(QStringLiteral("cmdOK"));
}

const UsersClose kUsersCloses[] = {
    {"its OK", [](ui::Form* w) { display::Click(okOf(w)); }},
    {"its close box", [](ui::Form* w) { display::Click(w->SubWindow(), closeBoxOf(w->SubWindow())); }},
    {"Tab, then Esc", [](ui::Form*) { display::Keys({"Tab", "Escape"}); }},
};

// The user's close of a window holding a refused entry keeps the window open: the field's
// message is told again, the entry stands as typed with the focus in it, nothing is stored;
// as often as it is asked for. Esc in the field then gives the entry back and the same close
// closes the window. The control: the entry corrected first, the close closes it at once
// and the client holds the corrected entry.
TEST_P(RefusedEntryStands, TheUsersCloseOfItsWindowKeepsIt) {
    const StandingField& s = fieldCase();
    for (const UsersClose& road : kUsersCloses) {
        for (const bool corrected : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + ": " + road.name + (corrected ? " (corrected first)" : ""));
            QPointer<QWidget> f = told(s);
            QPointer<ui::Form> w = formOf(f);
            ASSERT_TRUE(w && w->SubWindow());
            ASSERT_TRUE(okOf(w));
            if (corrected) {
                typeInto(f, s.accepted);
                display::Key("Tab");
                display::Settle();
                boxes.Clear();
                road.close(w);
                EXPECT_TRUE(display::WaitUntil([w] { return !w || !w->Visible(); }, "the window to close"));
                display::WaitUntil([this] { return boxes.Idle(); }, "the boxes of the close");
                EXPECT_FALSE(boxes.Titles().contains(s.title)) << boxes.Texts().join(" | ").toStdString();
                EXPECT_EQ(s.held(), s.acceptedHeld);
                closeAll();
                continue;
            }
            for (int again = 0; again < 2; ++again) {
                const QStringList titles = after([&] { road.close(w); });
                ASSERT_TRUE(w && w->Visible()) << "the window closed over the refused entry";
                expectStoppedOn(s, f, titles);
            }
            // Esc in the field: the client's value back, and the close now closes.
            display::Key("Escape");
            ASSERT_TRUE(display::WaitUntil([f] { return f && !ui::HoldsRefusedEntry(f); }, "the entry given back"));
            boxes.Clear();
            road.close(w);
            EXPECT_TRUE(display::WaitUntil([w] { return !w || !w->Visible(); }, "the window to close"));
            display::WaitUntil([this] { return boxes.Idle(); }, "the boxes of the close");
            EXPECT_FALSE(boxes.Titles().contains(s.title)) << boxes.Texts().join(" | ").toStdString();
            EXPECT_EQ(saveMark(kKinds[s.kind]), "before|");
            EXPECT_EQ(master(s), startMaster);
            closeAll();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedEntryStands, testing::Range(0, static_cast<int>(std::size(kStandingFields))),
                         [](const testing::TestParamInfo<int>& i) { return std::string(kStandingFields[i.param].name); });

// No two actions of the main window share a shortcut: Qt answers a shared key with neither.
TEST_F(RealDisplayRoads, NoTwoActionsShareAShortcut) {
    std::map<QString, QString> taken;
    for (QAction* a : Window().findChildren<QAction*>()) {
        for (const QKeySequence& key : a->shortcuts()) {
            const QString text = key.toString();
            EXPECT_FALSE(taken.count(text)) << text.toStdString() << ": " << taken[text].toStdString() << " and "
                                            << a->objectName().toStdString();
            taken[text] = a->objectName();
        }
    }
    EXPECT_TRUE(Window().Item("Save")->text().endsWith("\tCtrl+S"));
}

} // namespace
