// The File commands of the three kinds of client, driven through their menu items: a No,
// a Cancel, an Esc or a refused check leaves every menu item and toolbar button as it was,
// no file window loaded and the client as it was; a window shown gives the commands back
// whichever way it goes; a client just opened is unchanged; a failed clear of the working
// lists is told and no save files them under the next client; Initialise closes the admin
// manager's search of its kind as the kind wants.

#include "AppFixture.h"
#include "screen_fields.h"

#include "admin/frmKAMEntitySearch.h"
#include "admin/frmKAMPersonalSearch.h"
#include "app/files/ClientKind.h"
#include "app/files/ClientSession.h"
#include "app/files/CompanyFileCommands.h"
#include "app/files/FileListWindow.h"
#include "app/files/PersonFileCommands.h"
#include "app/files/TrustFileCommands.h"
#include "app/files/frmBrowse.h"
#include "app/files/frmDelete.h"
#include "app/files/frmBrowseCompany.h"
#include "app/files/frmBrowseTrust.h"
#include "app/files/frmRetrieve.h"
#include "app/main/UnloadForms.h"
#include "app/network/frmLogOff.h"
#include "app/network/frmLogon.h"
#include "individual/frmItemise.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Edits.h"
#include "../platform/ui/ui_keys.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "store/network_session.h"
#include "store/records/file_state.h"
#include "store/records/client_bindings.h"
#include "store/records/trust_bindings.h"
#include "store/sysadmin.h"

#include "support/ClientFiles.h"
#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QToolBar>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <typeinfo>

using apptest::AppTest;

namespace {

using Kind = data::Kind;

const char* const kFileWindows[] = {
    "frmBrowse",
    "frmRetrieve",
    "frmSaveFileAs",
    "frmDelete",
    "frmTempOfflineSaveNatPerson",
    "frmBrowseTrust",
    "frmDeleteTrust",
    "frmSaveTrustAs",
    "frmTempOfflineSaveTrust",
    "frmBrowseCompany",
    "frmDeleteCompany",
    "frmSaveCompanyAs",
    "frmTempOfflineSaveCompany",
};

class FileCommandRefusalTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const QString server = Path("server");
        QDir().mkpath(server);
        masters[Kind::Person] = server + "/Kelv2026Lan.Mdb";
        masters[Kind::Trust] = server + "/KelvTrust2026Lan.Mdb";
        masters[Kind::Company] = server + "/KelvCompany2026Lan.Mdb";
        ASSERT_TRUE(schema::MAKENEWDB({masters[Kind::Person], masters[Kind::Trust], masters[Kind::Company]}).ok);
        works[Kind::Person] = Path("Kelv2026.mdb");
        works[Kind::Trust] = Path("KelvTrust2026.Mdb");
        works[Kind::Company] = Path("KelvCompany2026.Mdb");
        for (Kind k : {Kind::Person, Kind::Trust, Kind::Company}) {
            QFile::remove(works[k]);
            ASSERT_TRUE(QFile::copy(masters[k], works[k]));
        }
        Exec(masters[Kind::Person], "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, UserName, LockToken) VALUES "
                                    "(1, 'Smith', 'Mr J', 'Anna', 'tok-a'), (2, 'Adams', 'Ms A', '', '')");
        Exec(masters[Kind::Trust], "INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName, LockToken) VALUES "
                                   "(3, 'Family Trust', 'Anna', 'tok-a'), (4, 'Bee Trust', '', '')");
        Exec(masters[Kind::Company], "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName, LockToken) VALUES "
                                     "(1, 'Acme', 'Anna', 'tok-a'), (2, 'Beta', '', '')");
        auto& app = data::CD().app;
        app.DbPathPersonMain = masters[Kind::Person];
        app.DbPathTrustMain = masters[Kind::Trust];
        app.DbPathCompanyMain = masters[Kind::Company];
        app.DbPathPersonWork = works[Kind::Person];
        app.DbPathTrustWork = works[Kind::Trust];
        app.DbPathCompanyWork = works[Kind::Company];
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        auto& cd = data::CD();
        testing_support::NumberIs(data::Kind::Person, 1);
        testing_support::StoredIs(data::Kind::Person, true);
        cd.person.Surname = "Smith-Jones";
        testing_support::NumberIs(data::Kind::Trust, 3);
        testing_support::StoredIs(data::Kind::Trust, true);
        cd.trust.TrustName = "Family Trust (renamed)";
        testing_support::NumberIs(data::Kind::Company, 1);
        testing_support::StoredIs(data::Kind::Company, true);
        cd.company.CompanyRegName = "Acme Holdings";
        Window();
        SettleClients(); // the clients as they were opened
    }
    void TearDown() override {
        for (Kind k : {Kind::Person, Kind::Trust, Kind::Company}) app::NoteWorkListsEmpty(k);
        AppTest::TearDown();
    }
    // Every menu item and toolbar button of the main window, by name and state.
    std::map<QString, bool> ActionStates() {
        std::map<QString, bool> s;
        for (QAction* a : Window().findChildren<QAction*>())
            if (!a->objectName().isEmpty() && Window().Item(a->objectName()) == a) s[a->objectName()] = a->isEnabled();
        for (int pos = 1; pos <= 40; ++pos)
            if (QAction* b = Window().ToolbarButton(pos)) s["button " + QString::number(pos)] = b->isEnabled();
        return s;
    }
    static QStringList LoadedFileWindows() {
        QStringList names;
        for (ui::Form* f : ui::LoadedForms())
            for (const char* n : kFileWindows)
                if (f->objectName() == QLatin1String(n)) names << n;
        return names;
    }
    // What the open client of each kind is.
    QStringList Clients() {
        const auto& cd = data::CD();
        return {cd.person.Surname + "/" + QString::number(data::FileOf(data::Kind::Person).number) + "/" +
                    QString::number(store::PersonFile().changed() ? 1 : 0),
                cd.trust.TrustName + "/" + QString::number(data::FileOf(data::Kind::Trust).number) + "/" +
                    QString::number(store::TrustFile().changed() ? 1 : 0),
                cd.company.CompanyRegName + "/" + QString::number(data::FileOf(data::Kind::Company).number) + "/" +
                    QString::number(store::CompanyFile().changed() ? 1 : 0)};
    }
    std::map<Kind, QString> masters, works;
};

// ---------------------------------------------------------------------------------------
// A refusal at any question or check: nothing shown, nothing shut, nothing changed.

struct Refusal {
    const char* name;
    const char* item; // the menu item run
    bool loggedOn;
    bool changed;     // the open clients hold unsaved changes
    bool networkLost; // the masters cannot be reached
    std::vector<int> answers;
    QStringList titles; // exactly the messages shown
};

const int Esc = ui::vbCancel; // Esc, or the box closed: the box answers Cancel

const Refusal kRefusals[] = {
    // Browse, Retrieve, Save As, Delete, Save of the individual.
    {"PersonBrowseStandAloneNo", "BROWSE", false, true, false, {ui::vbNo}, {"Browse / Log-On ?"}},
    {"PersonBrowseStandAloneEsc", "BROWSE", false, true, false, {Esc}, {"Browse / Log-On ?"}},
    {"PersonBrowseNetworkLost", "BROWSE", true, true, true, {}, {"Network Error!"}},
    {"PersonBrowseCancel", "BROWSE", true, true, false, {ui::vbCancel}, {"BROWSE ?"}},
    {"PersonRetrieveStandAloneNo", "Retrieve", false, true, false, {ui::vbNo}, {"Browse / Log-On ?"}},
    {"PersonRetrieveNetworkLost", "Retrieve", true, false, true, {}, {"Network Error!"}},
    {"PersonRetrieveCancel", "Retrieve", true, true, false, {ui::vbCancel}, {"BROWSE ?"}},
    {"PersonRetrieveEsc", "Retrieve", true, true, false, {Esc}, {"BROWSE ?"}},
    {"PersonSaveAsStandAloneNo", "SavefileAs", false, true, false, {ui::vbNo}, {"Save / Log-On ?"}},
    {"PersonSaveAsNetworkLost", "SavefileAs", true, true, true, {}, {"Network Error!"}},
    {"PersonDeleteStandAloneNo", "DelRecord", false, false, false, {ui::vbNo}, {"Save / Log-On ?"}},
    {"PersonDeleteStandAloneEsc", "DelRecord", false, false, false, {Esc}, {"Save / Log-On ?"}},
    {"PersonDeleteNetworkLost", "DelRecord", true, false, true, {}, {"Network Error!"}},
    {"PersonSaveStandAloneNo", "Save", false, true, false, {ui::vbNo}, {"Save / Log-On ?"}},
    {"PersonInitialiseCancel", "New", true, true, false, {ui::vbCancel}, {"NEW ?"}},
    {"PersonInitialiseYesStandAloneNo",
     "New",
     false,
     true,
     false,
     {ui::vbYes, ui::vbNo},
     {"NEW ?", "Initialise / Log-On ?"}},
    {"PersonInitialiseYesNetworkLost", "New", true, true, true, {ui::vbYes}, {"NEW ?", "Network Error!"}},
    // The Trusts menu.
    {"TrustBrowseStandAloneNo",
     "mnuTrustFile(2)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Trust Section Browse / Log-On ?"}},
    {"TrustBrowseNetworkLost", "mnuTrustFile(2)", true, true, true, {}, {"Network Error!"}},
    {"TrustBrowseCancel", "mnuTrustFile(2)", true, true, false, {ui::vbCancel}, {"BROWSE ?"}},
    {"TrustSaveAsStandAloneNo",
     "mnuTrustFile(5)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Trust Section Save / Log-On ?"}},
    {"TrustSaveAsNetworkLost", "mnuTrustFile(5)", true, true, true, {}, {"Network Error!"}},
    {"TrustDeleteStandAloneNo",
     "mnuTrustFile(7)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Trust Section Delete / Log-On ?"}},
    {"TrustDeleteStandAloneEsc",
     "mnuTrustFile(7)",
     false,
     true,
     false,
     {Esc},
     {"Kelvor Trust Section Delete / Log-On ?"}},
    {"TrustSaveStandAloneNo",
     "mnuTrustFile(4)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Trust Section Save / Log-On ?"}},
    {"TrustInitialiseCancel", "mnuTrustFile(1)", true, true, false, {ui::vbCancel}, {"NEW ?"}},
    {"TrustInitialiseYesStandAloneNo",
     "mnuTrustFile(1)",
     false,
     true,
     false,
     {ui::vbYes, ui::vbNo},
     {"NEW ?", "Kelvor Trust Section Initialise / Log-On ?"}},
    // The Company Tax menu.
    {"CompanyBrowseStandAloneNo",
     "mnuCompFile(2)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Company Section Browse / Log-On ?"}},
    {"CompanyBrowseNetworkLost", "mnuCompFile(2)", true, true, true, {}, {"Network Error!"}},
    {"CompanyBrowseEsc", "mnuCompFile(2)", true, true, false, {Esc}, {"BROWSE Company ?"}},
    {"CompanySaveAsStandAloneNo",
     "mnuCompFile(4)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Company Section Save / Log-On ?"}},
    {"CompanyDeleteStandAloneNo",
     "mnuCompFile(6)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Company Section Save / Log-On ?"}},
    {"CompanyDeleteNetworkLost", "mnuCompFile(6)", true, true, true, {}, {"Network Error!"}},
    {"CompanySaveStandAloneNo",
     "mnuCompFile(3)",
     false,
     true,
     false,
     {ui::vbNo},
     {"Kelvor Company Section Save / Log-On ?"}},
    {"CompanyInitialiseCancel", "mnuCompFile(1)", true, true, false, {ui::vbCancel}, {"NEW ?"}},
    {"CompanyInitialiseYesStandAloneNo",
     "mnuCompFile(1)",
     false,
     true,
     false,
     {ui::vbYes, ui::vbNo},
     {"NEW ?", "Kelvor Company Section Initialise / Log-On ?"}},
};

class RefusalTable : public FileCommandRefusalTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTable, LeavesTheProgramAsItWas) {
    const Refusal& c = GetParam();
    auto& app = data::CD().app;
    app.NetworkLoggedOn = c.loggedOn;
    for (store::FileState* f : {&store::PersonFile(), &store::TrustFile(), &store::CompanyFile()}) {
        if (c.changed)
            f->markChanged();
        else
            f->settle();
    }
    if (c.networkLost) {
        app.DbPathPersonMain = Path("gone/Kelv2026Lan.Mdb");
        app.DbPathTrustMain = Path("gone/KelvTrust2026Lan.Mdb");
        app.DbPathCompanyMain = Path("gone/KelvCompany2026Lan.Mdb");
    }
    const auto before = ActionStates();
    const QStringList clients = Clients();
    for (int a : c.answers) ui::script::QueueAnswer(a);
    Window().RunItem(c.item);
    EXPECT_EQ(Titles(), c.titles);
    EXPECT_EQ(LoadedFileWindows(), QStringList{});
    EXPECT_EQ(ActionStates(), before);
    EXPECT_EQ(Clients(), clients);
    // And the next command of the kind is not stopped by a window left behind.
    EXPECT_TRUE(Window()
                    .Item(QString(c.item).section('(', 0, 0) == "mnuTrustFile"  ? "mnuTrust"
                          : QString(c.item).section('(', 0, 0) == "mnuCompFile" ? "mnuCompanyTax"
                                                                                : "FileMnu")
                    ->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusalTable, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

// The log-on question answered Yes stand-alone: the log-on window alone; left with Stand
// Alone, its close box or Esc (each is Stand Alone), it leaves the program as it was, the
// menu bar and the toolbar given back.
TEST_F(FileCommandRefusalTest, TheLogOnWindowClosedStandAloneLeavesEveryCommandAsItWas) {
    data::CD().app.NetworkLoggedOn = false;
    const std::pair<const char*, std::function<void(app::frmLogon&)>> waysOut[] = {
        {"Stand Alone", [](app::frmLogon& w) { w.cmdStandAlone->DoClick(); }},
        {"the close box", [](app::frmLogon& w) { EXPECT_TRUE(w.Unload(ui::vbFormControlMenu)); }},
        {"Esc",
         [](app::frmLogon& w) {
             ASSERT_TRUE(ui_test::Focus(w.List1));
             ui_test::Esc();
         }},
    };
    for (const auto& [way, leave] : waysOut)
        for (const char* item : {"BROWSE", "Retrieve", "SavefileAs", "DelRecord", "mnuTrustFile(2)", "mnuTrustFile(7)",
                                 "mnuCompFile(2)", "mnuCompFile(6)"}) {
            SCOPED_TRACE(std::string(way) + ", " + item);
            const auto before = ActionStates();
            ui::script::ClearRecord();
            ui::script::QueueAnswer(ui::vbYes);
            Window().RunItem(item);
            ASSERT_EQ(Titles().size(), 1);
            EXPECT_FALSE(Texts()[0].contains("problem with the Network")); // the question alone
            ASSERT_TRUE(ui::IsLoaded<app::frmLogon>());
            EXPECT_EQ(LoadedFileWindows(), QStringList{});
            for (int pos = 1; Window().ToolbarButton(pos); ++pos)
                EXPECT_FALSE(Window().ToolbarButton(pos)->isEnabled()) << "button " << pos;
            leave(ui::Get<app::frmLogon>());
            EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
            EXPECT_FALSE(data::CD().app.NetworkLoggedOn);
            EXPECT_TRUE(Window().Toolbar2()->isEnabled());
            EXPECT_EQ(ActionStates(), before);
        }
}

// The log-on window opened over a file window (another window's button, the road a menu
// does not take while the file window shuts it) and the two closed in either order: every
// menu item and toolbar button is as it was before the file window. Both hold the one
// counted shut, so neither gives back what the other still holds.
TEST_F(FileCommandRefusalTest, TheLogOnWindowOverAFileWindowClosedInEitherOrderLeavesEveryCommandAsItWas) {
    data::CD().app.NetworkLoggedOn = false;
    const struct {
        const char* item;
        const char* window;
    } fileWindows[] = {
        {"TempOfflineSave", "frmTempOfflineSaveNatPerson"},
        {"mnuTrustFile(6)", "frmTempOfflineSaveTrust"},
        {"mnuCompFile(5)", "frmTempOfflineSaveCompany"},
    };
    for (const auto& f : fileWindows)
        for (const bool logOnFirst : {true, false}) {
            SCOPED_TRACE(std::string(f.item) + (logOnFirst ? ", the log-on window closed first" : ", closed last"));
            const auto before = ActionStates();
            ui::script::ClearRecord();
            Window().RunItem(f.item);
            ASSERT_EQ(LoadedFileWindows(), QStringList{f.window}) << Texts().join(" | ").toStdString();
            const auto underFileWindow = ActionStates();
            Window().ShowLogonWindow();
            ASSERT_TRUE(ui::IsLoaded<app::frmLogon>());
            auto closeFileWindow = [&] {
                for (ui::Form* w : ui::LoadedForms())
                    if (w->objectName() == QLatin1String(f.window)) w->Unload();
            };
            if (logOnFirst) {
                ui::Get<app::frmLogon>().cmdStandAlone->DoClick();
                EXPECT_EQ(ActionStates(), underFileWindow);
                closeFileWindow();
            } else {
                closeFileWindow();
                ui::Get<app::frmLogon>().cmdStandAlone->DoClick();
            }
            EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());
            EXPECT_EQ(LoadedFileWindows(), QStringList{});
            EXPECT_EQ(ActionStates(), before);
        }
}

// ---------------------------------------------------------------------------------------
// A window shown gives back what it shut, whichever way it goes.

struct WayOut {
    const char* name;
    const char* item;
    const char* window;
    int how; // 0 Cancel/OK button, 1 the close box, 2 the countdown
};

const WayOut kWaysOut[] = {
    {"PersonBrowseCancel", "BROWSE", "frmBrowse", 0},
    {"PersonBrowseCloseBox", "BROWSE", "frmBrowse", 1},
    {"PersonBrowseCountdown", "BROWSE", "frmBrowse", 2},
    {"PersonRetrieveCloseBox", "Retrieve", "frmRetrieve", 1},
    {"PersonSaveAsCancel", "SavefileAs", "frmSaveFileAs", 0},
    {"PersonSaveAsCloseBox", "SavefileAs", "frmSaveFileAs", 1},
    {"PersonDeleteOk", "DelRecord", "frmDelete", 0},
    {"PersonDeleteCloseBox", "DelRecord", "frmDelete", 1},
    {"PersonOfflineCancel", "TempOfflineSave", "frmTempOfflineSaveNatPerson", 0},
    {"TrustBrowseCountdown", "mnuTrustFile(2)", "frmBrowseTrust", 2},
    {"TrustSaveAsCloseBox", "mnuTrustFile(5)", "frmSaveTrustAs", 1},
    {"TrustDeleteOk", "mnuTrustFile(7)", "frmDeleteTrust", 0},
    {"TrustOfflineCloseBox", "mnuTrustFile(6)", "frmTempOfflineSaveTrust", 1},
    {"CompanyBrowseCloseBox", "mnuCompFile(2)", "frmBrowseCompany", 1},
    {"CompanySaveAsCancel", "mnuCompFile(4)", "frmSaveCompanyAs", 0},
    {"CompanyDeleteCloseBox", "mnuCompFile(6)", "frmDeleteCompany", 1},
    {"CompanyOfflineCancel", "mnuCompFile(5)", "frmTempOfflineSaveCompany", 0},
};

class WayOutTable : public FileCommandRefusalTest, public testing::WithParamInterface<WayOut> {};

TEST_P(WayOutTable, GivesBackEveryCommandItShut) {
    const WayOut& c = GetParam();
    data::CD().app.NetworkLoggedOn = true;
    // A command already disabled before the window stays disabled after it.
    Window().Item("Save")->setEnabled(false);
    const auto before = ActionStates();
    const QStringList clients = Clients();
    Window().RunItem(c.item);
    EXPECT_EQ(Titles(), QStringList{});
    ASSERT_EQ(LoadedFileWindows(), QStringList{c.window});
    ui::Form* w = nullptr;
    for (ui::Form* f : ui::LoadedForms())
        if (f->objectName() == QLatin1String(c.window)) w = f;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(ActionStates(), before); // something is shut while it is shown
    if (c.how == 0) {
        auto* button = w->findChild<ui::CommandButton*>("cmdCancel");
        if (!button) button = w->findChild<ui::CommandButton*>("cmdOk");
        ASSERT_NE(button, nullptr);
        button->DoClick();
    } else if (c.how == 1) {
        w->close(); // the window manager's close
    } else {
        auto* timer = w->findChild<ui::Timer*>();
        ASSERT_NE(timer, nullptr);
        for (int i = 0; i < 21 && ui::IsLoaded<app::frmBrowse>() + ui::IsLoaded<app::frmBrowseTrust>() > 0; ++i)
            timer->Tick();
    }
    EXPECT_EQ(LoadedFileWindows(), QStringList{});
    EXPECT_EQ(ActionStates(), before);
    EXPECT_EQ(Clients(), clients);
}

INSTANTIATE_TEST_SUITE_P(Windows, WayOutTable, testing::ValuesIn(kWaysOut),
                         [](const testing::TestParamInfo<WayOut>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------
// The order of Browse and Retrieve, and Personal Details empty behind the list.

TEST_F(FileCommandRefusalTest, BrowseAndRetrieveLeaveThePersonWithPersonalDetailsEmptyBehindTheList) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    for (const char* item : {"BROWSE", "Retrieve"}) {
        SCOPED_TRACE(item);
        store::PersonFile().markChanged();
        data::CD().person.Surname = "Smith-Jones";
        testing_support::NumberIs(data::Kind::Person, 1);
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbNo);
        Window().RunItem(item);
        EXPECT_EQ(Titles(), QStringList{"BROWSE ?"});
        EXPECT_EQ(data::CD().person.Surname, "");
        bool details = false;
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == "frmPersDetails") details = f->isVisible();
        EXPECT_TRUE(details);
        ASSERT_EQ(LoadedFileWindows().size(), 1);
        for (ui::Form* f : ui::LoadedForms())
            if (LoadedFileWindows().contains(f->objectName())) f->Unload();
    }
}

// ---------------------------------------------------------------------------------------
// Browse's OK opens the client whose details stand below the list.

TEST_F(FileCommandRefusalTest, BrowsesOkOpensTheClientShownBelowTheList) {
    data::CD().app.NetworkLoggedOn = true;
    store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
    Window().RunItem("BROWSE");
    auto& w = ui::Get<app::frmBrowse>();
    ASSERT_EQ(w.Text1->Text(), "Ms A Adams"); // the first line shown, not clicked
    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowse>());
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);

    Window().RunItem("mnuTrustFile(2)");
    auto& t = ui::Get<app::frmBrowseTrust>();
    t.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowseTrust>());
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 4); // "Bee Trust" comes first

    Window().RunItem("mnuCompFile(2)");
    auto& c = ui::Get<app::frmBrowseCompany>();
    c.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowseCompany>());
    EXPECT_EQ(data::FileOf(data::Kind::Company).number, 1);
    EXPECT_EQ(Titles(), QStringList{});
}

// ---------------------------------------------------------------------------------------
// Opened and shown without typing: the next Retrieve, Initialise and Log Off ask nothing.

TEST_F(FileCommandRefusalTest, AClientJustOpenedIsUnchanged) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
    const struct {
        const char* browse;
        const char* window;
        const char* initialise;
        store::FileState* changed;
    } kinds[] = {{"BROWSE", "frmBrowse", "New", &store::PersonFile()},
                 {"mnuTrustFile(2)", "frmBrowseTrust", "mnuTrustFile(1)", &store::TrustFile()},
                 {"mnuCompFile(2)", "frmBrowseCompany", "mnuCompFile(1)", &store::CompanyFile()}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.browse);
        Window().RunItem(k.browse);
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(k.window)) static_cast<app::FileListWindow*>(f)->cmdOk->DoClick();
        EXPECT_EQ(LoadedFileWindows(), QStringList{});
        EXPECT_FALSE(k.changed->changed());
        // The next Browse asks nothing about it.
        Window().RunItem(k.browse);
        EXPECT_EQ(Titles(), QStringList{});
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(k.window)) f->Unload();
    }
    // Retrieve of the individual asks nothing either.
    Window().RunItem("Retrieve");
    EXPECT_EQ(Titles(), QStringList{});
    ui::Get<app::frmRetrieve>().Unload();
    // Nor does Initialise of each kind.
    for (const auto& k : kinds) Window().RunItem(k.initialise);
    EXPECT_EQ(Titles(), QStringList{});
}

// Each kind's input windows, opened from the menu and shown without typing: nothing is
// marked, and the next Browse, Retrieve, Initialise, Log Off and Exit ask nothing of it.
TEST_F(FileCommandRefusalTest, AClientOpenedAndItsWindowsShownWithoutTypingAsksNothing) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
    const struct {
        const char* browse;
        const char* list;
        const char* initialise;
        std::vector<const char*> windows;
        store::FileState* changed;
    } kinds[] = {{"BROWSE",
                  "frmBrowse",
                  "New",
                  {"Page1", "Page2", "Page3", "ProvTaxPaid", "PerEst1", "InvestOpt", "LowIntLoan", "CompHouse",
                   "Lumpsums", "mnuCompCar", "mnuCarComparison", "mnuEstateDutyEstimator"},
                  &store::PersonFile()},
                 {"mnuTrustFile(2)",
                  "frmBrowseTrust",
                  "mnuTrustFile(1)",
                  {"mnuTrustTrustDetails", "mnuTrustTrusBen", "mnuTrustIncExp", "mnuTrustProvTaxPaid"},
                  &store::TrustFile()},
                 {"mnuCompFile(2)",
                  "frmBrowseCompany",
                  "mnuCompFile(1)",
                  {"mnuCompDetails", "mnuCompIncExp", "mnuCompProvTaxPaid"},
                  &store::CompanyFile()}};
    auto browseAndOpen = [&](const auto& k) {
        Window().RunItem(k.browse);
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(k.list)) static_cast<app::FileListWindow*>(f)->cmdOk->DoClick();
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.browse);
        browseAndOpen(k);
        for (const char* item : k.windows) {
            SCOPED_TRACE(item);
            ASSERT_TRUE(Window().Item(item) && Window().Item(item)->isEnabled());
            Window().RunItem(item);
            EXPECT_FALSE(k.changed->changed());
        }
        ui::script::ClearRecord();
        Window().RunItem(k.browse); // the next Browse asks nothing about it
        EXPECT_EQ(Titles(), QStringList{});
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(k.list)) f->Unload();
        // Shown again over the same client: still nothing.
        for (const char* item : k.windows) Window().RunItem(item);
        EXPECT_FALSE(k.changed->changed());
    }
    ui::script::ClearRecord();
    Window().RunItem("Retrieve");
    EXPECT_EQ(Titles(), QStringList{});
    ui::Get<app::frmRetrieve>().Unload();
    for (const auto& k : kinds) Window().RunItem(k.initialise);
    EXPECT_EQ(Titles(), QStringList{});
    // Opened and shown once more, then the log-off and the exit: no save question.
    for (const auto& k : kinds) {
        browseAndOpen(k);
        for (const char* item : k.windows) Window().RunItem(item);
    }
    EXPECT_FALSE(store::PersonFile().changed() || store::TrustFile().changed() || store::CompanyFile().changed());
    ui::script::ClearRecord();
    app::RunLogOff();
    EXPECT_FALSE(Titles().contains("Logging-Off ?"));
    app.NetworkLoggedOn = false;
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbNo); // "EXIT ?": stays
    Window().RunItem("Exit");
    EXPECT_EQ(Titles().size(), 1);
    for (const QString& t : Texts()) EXPECT_FALSE(t.contains("have not been saved")) << t.toStdString();
}

// What the user does in a window marks its client changed, and the next Browse asks.
TEST_F(FileCommandRefusalTest, EachEditOfTheUsersMarksTheClientAndBrowseAsks) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    using Edit = std::function<bool(ui::Form&)>;
    // The first control of its type the user can reach in the window.
    auto first = []<class T>(ui::Form& f, T*, std::function<bool(T*)> fits = {}) -> T* {
        for (T* c : f.findChildren<T*>())
            if (c->isVisible() && c->isEnabled() && (!fits || fits(c))) return c;
        return nullptr;
    };
    auto type = [first](auto* kind, QString text) -> Edit {
        return [first, kind, text](ui::Form& f) {
            auto* c = first(f, kind, {});
            if (!c || !ui_test::Focus(c)) return false;
            ui_test::Type(text);
            return true;
        };
    };
    auto press = [](const char* name) -> Edit {
        return [name](ui::Form& f) {
            auto* b = f.findChild<ui::CommandButton*>(name);
            if (!b || !b->isEnabled()) return false;
            b->DoClick();
            return true;
        };
    };
    const struct {
        const char* what;
        const char* browse;
        const char* list;
        const char* window;
        Edit edit;
        store::FileState* changed;
    } edits[] = {
        {"a figure typed", "BROWSE", "frmBrowse", "Page2", type(static_cast<ui::NumberEdit*>(nullptr), "5"),
         &store::PersonFile()},
        {"a text typed", "BROWSE", "frmBrowse", "Page1", type(static_cast<ui::TextBox*>(nullptr), "x"),
         &store::PersonFile()},
        {"a figure deleted", "BROWSE", "frmBrowse", "Page3",
         [first](ui::Form& f) {
             auto* c = first(f, static_cast<ui::NumberEdit*>(nullptr), {});
             if (!c || !ui_test::Focus(c)) return false;
             // A figure the client holds (as if saved with him), then deleted.
             ui_test::Type("7");
             store::PersonFile().settle();
             ui_test::Backspace();
             return true;
         },
         &store::PersonFile()},
        {"a box ticked", "BROWSE", "frmBrowse", "Page1",
         [first](ui::Form& f) {
             auto* c = first(f, static_cast<QCheckBox*>(nullptr), {});
             if (!c) return false;
             c->click();
             return true;
         },
         &store::PersonFile()},
        {"an option taken", "BROWSE", "frmBrowse", "Page1",
         [first](ui::Form& f) {
             auto* c = first(f, static_cast<QRadioButton*>(nullptr),
                             std::function<bool(QRadioButton*)>([](QRadioButton* r) { return !r->isChecked(); }));
             if (!c) return false;
             c->click();
             return true;
         },
         &store::PersonFile()},
        {"a list choice", "BROWSE", "frmBrowse", "Page1",
         [first](ui::Form& f) {
             QComboBox* c = nullptr;
             for (auto* b : f.findChildren<QComboBox*>())
                 if (!c && b->isEnabled() && b->count() > 1) c = b;
             if (!c) return false;
             // The choice from the list, as its drop-down makes it.
             const int next = (c->currentIndex() + 1) % c->count();
             c->setCurrentIndex(next);
             emit c->activated(next);
             return true;
         },
         &store::PersonFile()},

        {"an itemised line typed", "BROWSE", "frmBrowse", "Page2",
         [press](ui::Form& f) {
             if (!press("cmdItemise(0)")(f) || !ui::IsLoaded<individual::frmItemise>()) return false;
             auto* grid = ui::Get<individual::frmItemise>().dbgItemise;
             // The line's amount: the last column that takes a figure.
             for (int column = grid->ColumnCount() - 1; column > 0; --column)
                 if (grid->EnterText(0, column, "300")) return true;
             return false;
         },
         &store::PersonFile()},
        {"a trust's figure typed", "mnuTrustFile(2)", "frmBrowseTrust", "mnuTrustIncExp",
         type(static_cast<ui::NumberEdit*>(nullptr), "7"), &store::TrustFile()},
        {"a company's figure typed", "mnuCompFile(2)", "frmBrowseCompany", "mnuCompIncExp",
         type(static_cast<ui::NumberEdit*>(nullptr), "9"), &store::CompanyFile()},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
        Window().RunItem(e.browse);
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(e.list)) static_cast<app::FileListWindow*>(f)->cmdOk->DoClick();
        Window().RunItem(e.window);
        ui::Form* shown = ui::ActiveForm();
        ASSERT_NE(shown, nullptr);
        ASSERT_FALSE(e.changed->changed());
        if (app.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
        ASSERT_TRUE(e.edit(*shown));
        if (app.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
        EXPECT_TRUE(e.changed->changed());
        // The next Browse asks the save question; Cancel leaves it all as it was.
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbCancel);
        Window().RunItem(e.browse);
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_TRUE(Texts()[0].contains("have not been saved")) << Texts()[0].toStdString();
        EXPECT_TRUE(e.changed->changed());
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(e.list)) f->Unload();
    }
    store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
}

// Calculating works figures out again from what the client holds: it changes nothing the
// user entered, so the client stays unchanged and the next Browse asks nothing.
TEST_F(FileCommandRefusalTest, ACalculateChangesNothingTheUserEntered) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    const struct {
        const char* browse;
        const char* list;
        const char* window;
        store::FileState* file;
    } calculations[] = {
        {"BROWSE", "frmBrowse", "Page2", &store::PersonFile()},
        {"BROWSE", "frmBrowse", "Page3", &store::PersonFile()},
        {"mnuTrustFile(2)", "frmBrowseTrust", "mnuTrustIncExp", &store::TrustFile()},
        {"mnuCompFile(2)", "frmBrowseCompany", "mnuCompProvTaxPaid", &store::CompanyFile()},
        {"mnuCompFile(2)", "frmBrowseCompany", "mnuCompIncExp", &store::CompanyFile()},
    };
    for (const auto& c : calculations) {
        SCOPED_TRACE(c.window);
        Window().RunItem(c.browse);
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(c.list)) static_cast<app::FileListWindow*>(f)->cmdOk->DoClick();
        Window().RunItem(c.window);
        ui::Form* shown = ui::ActiveForm();
        ASSERT_NE(shown, nullptr);
        auto* calculate = shown->findChild<ui::CommandButton*>("cmdCalculate");
        ASSERT_NE(calculate, nullptr);
        ASSERT_TRUE(calculate->isEnabled());
        calculate->DoClick();
        if (app.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
        EXPECT_FALSE(c.file->changed());
        ui::script::ClearRecord();
        Window().RunItem(c.browse);
        EXPECT_EQ(Titles(), QStringList{});
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(c.list)) f->Unload();
    }
}

// The window's own refill from the client's data (Form_Activate, a Browse's open) is no
// edit of the user's: a window shown, its client opened again under it, still unchanged.
TEST_F(FileCommandRefusalTest, AWindowRefilledFromTheClientMarksNothing) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    store::PersonFile().settle();
    Window().RunItem("Page2");
    Window().RunItem("Page1");
    for (int i = 0; i < 2; ++i) {
        Window().RunItem("BROWSE");
        ui::Get<app::frmBrowse>().cmdOk->DoClick(); // opens the client and refills the shown windows
        Window().RunItem("Page2");
        Window().RunItem("Page1");
        EXPECT_FALSE(store::PersonFile().changed());
    }
    store::PersonFile().settle();
}

TEST_F(FileCommandRefusalTest, AClientJustOpenedAsksNothingAtTheLogOff) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
    Window().RunItem("BROWSE");
    ui::Get<app::frmBrowse>().cmdOk->DoClick();
    Window().RunItem("mnuTrustFile(2)");
    ui::Get<app::frmBrowseTrust>().cmdOk->DoClick();
    Window().RunItem("mnuCompFile(2)");
    ui::Get<app::frmBrowseCompany>().cmdOk->DoClick();
    EXPECT_FALSE(store::PersonFile().changed() || store::TrustFile().changed() || store::CompanyFile().changed());
    EXPECT_FALSE(Titles().contains("Logging-Off ?"));
}

// ---------------------------------------------------------------------------------------
// A clear made to fail: told, and no line of the last client filed under the next.

TEST_F(FileCommandRefusalTest, AFailedClearIsToldAndTheNextClientCannotBeSaved) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    const struct {
        Kind kind;
        const char* initialise;
        const char* save;
        const char* table; // a working list table of the kind
    } kinds[] = {{Kind::Person, "New", "Save", "TempDonation"},
                 {Kind::Trust, "mnuTrustFile(1)", "mnuTrustFile(4)", "TempTrustDonations"},
                 {Kind::Company, "mnuCompFile(1)", "mnuCompFile(3)", "TempAdjustments"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.initialise);
        store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
        // The last client's itemised line, and a full disk: no row of the working lists
        // can be deleted.
        Exec(works[k.kind], QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(k.table));
        Exec(works[k.kind],
             QStringLiteral("CREATE TRIGGER full BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'database or "
                            "disk is full'); END")
                 .arg(k.table));
        ui::script::ClearRecord();
        Window().RunItem(k.initialise);
        ASSERT_TRUE(Titles().contains("Working Lists Not Emptied"));
        const QString told = Texts()[Titles().indexOf("Working Lists Not Emptied")];
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(works[k.kind])));
        // The next, empty client is named and saved: refused, nothing reaches the master.
        auto& cd = data::CD();
        if (k.kind == Kind::Person) cd.person.Surname = "Next";
        if (k.kind == Kind::Trust) cd.trust.TrustName = "Next Trust";
        if (k.kind == Kind::Company) cd.company.CompanyRegName = "Next Company";
        const int before = Value(masters[k.kind], k.kind == Kind::Person  ? "SELECT count(*) FROM Kelv2026"
                                                  : k.kind == Kind::Trust ? "SELECT count(*) FROM TRUSTDetails"
                                                                          : "SELECT count(*) FROM CompanyDetails")
                               .toInt();
        ui::script::ClearRecord();
        Window().RunItem(k.save);
        EXPECT_EQ(Titles(), QStringList{"File Not Saved!"});
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_TRUE(Texts()[0].contains("working lists of the last client"));
        EXPECT_EQ(Value(masters[k.kind], k.kind == Kind::Person  ? "SELECT count(*) FROM Kelv2026"
                                         : k.kind == Kind::Trust ? "SELECT count(*) FROM TRUSTDetails"
                                                                 : "SELECT count(*) FROM CompanyDetails")
                      .toInt(),
                  before);
        // Room again: the next Initialise empties them and the save goes through.
        Exec(works[k.kind], "DROP TRIGGER full");
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbNo); // the new client's changes (if any) dropped
        Window().RunItem(k.initialise);
        EXPECT_FALSE(Titles().contains("Working Lists Not Emptied"));
        EXPECT_EQ(app::WorkListsRefusal(k.kind), QString());
    }
}

// Every road that leaves a client reaches the one unload after its save, with its windows
// closed first, and tells a failed clear of the working lists: Initialise answered Yes over
// a new client (its save as new, the individual's included) and over a stored one, answered
// No, Save answered "unload now", and the admin manager's search leave answered Yes. After
// each, the next client's Save is refused until a clear succeeds.
TEST_F(FileCommandRefusalTest, EveryLeaveTellsAFailedClearAndTheKindsSavesRefuse) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    enum class Road { InitialiseYesNew, InitialiseYesStored, InitialiseNo, SaveThenUnload, SearchLeaveYes };
    const struct {
        Kind kind;
        const char* initialise;
        const char* save;
        const char* table; // a working list table of the kind
        const char* master; // the kind's client table in the master
        void (*searchLeave)();
        void (*name)(); // the client named
    } kinds[] = {{Kind::Person, "New", "Save", "TempDonation", "Kelv2026", &app::NEW_SUB,
                  [] { data::CD().person.Surname = "Named"; }},
                 {Kind::Trust, "mnuTrustFile(1)", "mnuTrustFile(4)", "TempTrustDonations", "TRUSTDetails",
                  [] { app::SaveTrustUnsaved(); }, [] { data::CD().trust.TrustName = "Named Trust"; }},
                 {Kind::Company, "mnuCompFile(1)", "mnuCompFile(3)", "TempAdjustments", "CompanyDetails",
                  [] { app::NEW_Company_SUB(); }, [] { data::CD().company.CompanyRegName = "Named Company"; }}};
    const struct {
        Road road;
        const char* what;
        int stored; // clients the road adds to the master
    } roads[] = {{Road::InitialiseYesNew, "Initialise, Yes: a new client saved as new", 1},
                 {Road::InitialiseYesStored, "Initialise, Yes: a stored client saved over its file", 0},
                 {Road::InitialiseNo, "Initialise, No", 0},
                 {Road::SaveThenUnload, "Save, then unload it now", 0},
                 {Road::SearchLeaveYes, "the search's leave, Yes", 0}};
    auto masterCount = [&](Kind kind, const char* table) {
        return Value(masters[kind], QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    };
    for (const auto& k : kinds)
        for (const auto& r : roads) {
            SCOPED_TRACE(std::string(k.initialise) + ": " + r.what);
            auto& file = store::FileState::Of(k.kind);
            if (r.road == Road::InitialiseYesNew) {
                file.settle(data::ClientFile{});
            } else {
                // The stored client opened afresh, as an earlier road may have saved it since.
                const store::OpenResult o = app::KindOf(k.kind).openStored(k.kind == Kind::Trust ? 3 : 1);
                ASSERT_TRUE(o.ok()) << o.failure.toStdString();
            }
            k.name();
            file.markChanged();
            // The client's itemised line, and a full disk: no row of the working lists can
            // be deleted.
            Exec(works[k.kind], QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(k.table));
            Exec(works[k.kind],
                 QStringLiteral("CREATE TRIGGER full BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'database or "
                                "disk is full'); END")
                     .arg(k.table));
            const int before = masterCount(k.kind, k.master);
            ui::script::ClearRecord();
            switch (r.road) {
            case Road::InitialiseYesNew:
            case Road::InitialiseYesStored:
                ui::script::QueueAnswer(ui::vbYes);
                Window().RunItem(k.initialise);
                break;
            case Road::InitialiseNo:
                ui::script::QueueAnswer(ui::vbNo);
                Window().RunItem(k.initialise);
                break;
            case Road::SaveThenUnload:
                ui::script::QueueAnswer(ui::vbNo); // not to keep working with it: unload it now
                Window().RunItem(k.save);
                break;
            case Road::SearchLeaveYes:
                ui::script::QueueAnswer(ui::vbYes);
                k.searchLeave();
                break;
            }
            EXPECT_FALSE(Titles().contains("File Not Saved!")) << Texts().join(" | ").toStdString();
            EXPECT_EQ(Titles().count("Working Lists Not Emptied"), 1) << Titles().join(" | ").toStdString();
            EXPECT_EQ(masterCount(k.kind, k.master), before + r.stored);
            // Left: a new client of the kind, whose save is refused while the lists stay.
            EXPECT_FALSE(data::FileOf(k.kind).stored);
            EXPECT_NE(app::WorkListsRefusal(k.kind), QString());
            k.name();
            const int left = masterCount(k.kind, k.master);
            ui::script::ClearRecord();
            Window().RunItem(k.save);
            EXPECT_EQ(Titles(), QStringList{"File Not Saved!"});
            ASSERT_FALSE(Texts().isEmpty());
            EXPECT_TRUE(Texts()[0].contains("working lists of the last client"));
            EXPECT_EQ(masterCount(k.kind, k.master), left);
            // Room again: the next Initialise empties them.
            Exec(works[k.kind], "DROP TRIGGER full");
            ui::script::ClearRecord();
            ui::script::QueueAnswer(ui::vbNo); // the named client's changes (if any) dropped
            Window().RunItem(k.initialise);
            EXPECT_FALSE(Titles().contains("Working Lists Not Emptied"));
            EXPECT_EQ(app::WorkListsRefusal(k.kind), QString());
        }
}

// ---------------------------------------------------------------------------------------
// Initialise and the admin manager's search of its kind.

struct SearchCase {
    const char* name;
    Kind kind;
    bool changed;
    int answer;       // to "NEW ?"
    bool saveRefused; // the save is refused (the client taken over elsewhere)
    bool searchClosed;
};

const SearchCase kSearchCases[] = {
    {"PersonNoChanges", Kind::Person, false, 0, false, true},
    {"PersonYesSaved", Kind::Person, true, ui::vbYes, false, true},
    {"PersonYesRefused", Kind::Person, true, ui::vbYes, true, true},
    {"PersonNo", Kind::Person, true, ui::vbNo, false, true},
    {"PersonCancel", Kind::Person, true, ui::vbCancel, false, true},
    {"TrustNoChanges", Kind::Trust, false, 0, false, true},
    {"TrustYesSaved", Kind::Trust, true, ui::vbYes, false, false},
    {"TrustYesRefused", Kind::Trust, true, ui::vbYes, true, false},
    {"TrustNo", Kind::Trust, true, ui::vbNo, false, true},
    {"TrustCancel", Kind::Trust, true, ui::vbCancel, false, false},
    {"CompanyNoChanges", Kind::Company, false, 0, false, true},
    {"CompanyYesSaved", Kind::Company, true, ui::vbYes, false, false},
    {"CompanyYesRefused", Kind::Company, true, ui::vbYes, true, false},
    {"CompanyNo", Kind::Company, true, ui::vbNo, false, true},
    {"CompanyCancel", Kind::Company, true, ui::vbCancel, false, false},
};

class InitialiseSearchTable : public FileCommandRefusalTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(InitialiseSearchTable, ClosesTheSearchOfItsKindAsTheKindWants) {
    const SearchCase& c = GetParam();
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    for (store::FileState* f : {&store::PersonFile(), &store::TrustFile(), &store::CompanyFile()}) {
        if (c.changed)
            f->markChanged();
        else
            f->settle();
    }
    if (c.saveRefused) {
        // Taken over by another log-on: the save is refused.
        Exec(masters[c.kind], c.kind == Kind::Person ? "UPDATE Kelv2026 SET UserName = 'Ben', LockToken = 'tok-b'"
                              : c.kind == Kind::Trust
                                  ? "UPDATE TRUSTDetails SET UserName = 'Ben', LockToken = 'tok-b'"
                                  : "UPDATE CompanyDetails SET UserName = 'Ben', LockToken = 'tok-b'");
    }
    auto loaded = [&] {
        return c.kind == Kind::Person  ? ui::IsLoaded<admin::frmKAMPersonalSearch>()
               : c.kind == Kind::Trust ? ui::IsLoaded<admin::frmKAMTrustsSearch>()
                                       : ui::IsLoaded<admin::frmKAMCompSearch>();
    };
    if (c.kind == Kind::Person) ui::Get<admin::frmKAMPersonalSearch>();
    if (c.kind == Kind::Trust) ui::Get<admin::frmKAMTrustsSearch>();
    if (c.kind == Kind::Company) ui::Get<admin::frmKAMCompSearch>();
    ASSERT_TRUE(loaded());
    if (c.answer) ui::script::QueueAnswer(c.answer);
    if (c.answer == ui::vbYes && !c.saveRefused && c.kind == Kind::Person) ui::script::QueueAnswer(ui::vbOK);
    Window().RunItem(c.kind == Kind::Person ? "New" : c.kind == Kind::Trust ? "mnuTrustFile(1)" : "mnuCompFile(1)");
    EXPECT_EQ(!loaded(), c.searchClosed);
    if (c.saveRefused) {
        EXPECT_TRUE(Titles().contains("File Not Saved!"));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, InitialiseSearchTable, testing::ValuesIn(kSearchCases),
                         [](const testing::TestParamInfo<SearchCase>& i) { return std::string(i.param.name); });

} // namespace

namespace {

// "File Saved Successfully?" over "The Temporary File has been saved.": the box is wide
// enough for its whole title.
TEST_F(FileCommandRefusalTest, ASavedMessageShowsItsWholeTitle) {
    ui::script::End(); // a real box, closed by the timer below
    int width = 0, titleWidth = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        QFont bold = box->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        box->close();
    });
    ui::MsgBox("The Temporary File has been saved.", ui::vbOKOnly | ui::vbExclamation, "File Saved Successfully?");
    ui::script::Begin();
    ASSERT_GT(titleWidth, 0);
    // The title bar's icon and its three buttons take about 150 pixels beside the title.
    EXPECT_GE(width, titleWidth + 150) << width << " " << titleWidth;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Every window in which a client's figures are typed marks its client whatever road showed
// it, and shown or calculated on a client just saved marks nothing. The windows are the
// program's own list (app::ClientWindows), so a window added to the program is in this
// table too, and must name the road that shows it here.

namespace {

// The individual's and the trust's stored values by table and column (a repeating table's
// element values by their place), to name what a window wrote when the file state says
// changed.
std::map<QString, QVariant> ClientStoredValues() {
    std::map<QString, QVariant> v;
    const data::Person& p = data::CD().person;
    for (const store::OneRowTable& t : store::OneRowTables())
        for (const store::Binding& b : t.fields)
            v[QStringLiteral("%1.%2").arg(t.table, b.column)] = store::StoredValue(b, p);
    for (const store::RepeatedTable& t : store::RepeatedTables()) {
        for (const store::Binding& b : t.perPerson)
            v[QStringLiteral("%1.%2").arg(t.table, b.column)] = store::StoredValue(b, p);
        const QStringList columns = t.columns();
        for (int i = 1; i <= t.count(p); ++i) {
            const QVariantList row = t.values(p, i);
            for (int c = 0; c < row.size(); ++c)
                v[QStringLiteral("%1[%2].%3").arg(t.table).arg(i).arg(columns.value(c))] = row[c];
        }
    }
    const data::Trust& t = data::CD().trust;
    for (const store::TrustBinding& b : store::TrustDetailsBindings())
        v[QStringLiteral("trust.%1").arg(b.column)] = store::StoredValue(b, t);
    for (const store::TrustBinding& b : store::TrustIncExpendBindings())
        v[QStringLiteral("trust.%1").arg(b.column)] = store::StoredValue(b, t);
    for (const store::TrustList& l : store::TrustLists())
        for (size_t k = 0; k < l.count(t); ++k)
            for (const store::TrustListField& f : l.fields)
                v[QStringLiteral("%1[%2].%3").arg(l.table).arg(k).arg(f.column)] = f.get(t, k);
    return v;
}

QString Written(const std::map<QString, QVariant>& before, const std::map<QString, QVariant>& after) {
    QStringList d;
    for (const auto& [k, v] : after)
        if (!before.count(k) || before.at(k) != v)
            d << QStringLiteral("%1: %2 -> %3").arg(k, before.count(k) ? before.at(k).toString() : "none", v.toString());
    return d.join("; ");
}

const app::ClientWindow* LoadedClientWindowRow(const char* name) {
    for (const app::ClientWindow& w : app::ClientWindows())
        if (QLatin1String(w.name) == QLatin1String(name)) return &w;
    return nullptr;
}

ui::Form* LoadedClientWindow(const app::ClientWindow& row) {
    for (ui::Form* f : ui::LoadedForms())
        if (typeid(*f) == *row.type && !f->IsUnloaded()) return f;
    return nullptr;
}

// One edit of the user's in the window that reaches its client's file: a grid cell typed,
// else a figure or a text typed into a field, else a box ticked, else Add pressed; each
// candidate is tried, its entry taken as a command takes it, until what the store would
// write for `kind` differs. False when nothing the window takes reaches the client (a window
// whose figures belong to no client).
bool RoadTestUserEdit(ui::Form& f, data::Kind kind) {
    const QByteArray before = store::ClientDigest(kind);
    // As a command sees it: the field's entry taken, an open grid through its OK (every
    // command that leaves a client runs it first).
    auto reached = [&] {
        if (!ui::TakeFocusedEntry()) return false; // refused: the field goes back below
        if (data::CD().app.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
        return store::ClientDigest(kind) != before;
    };
    if (dynamic_cast<individual::frmItemise*>(&f)) {
        auto* grid = f.findChild<ui::DataGrid*>();
        // The line's amount: the last column that takes a figure (the grid closes with it).
        for (int column = grid ? grid->ColumnCount() - 1 : 0; column > 0; --column)
            if (grid->EnterText(0, column, "5")) return reached();
        return false;
    }
    for (auto* g : f.findChildren<QAbstractItemView*>()) {
        if (!g->isVisibleTo(&f) || !g->isEnabled() || g->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
        if (auto* grid = qobject_cast<ui::DataGrid*>(g)) {
            for (int column = grid->ColumnCount() - 1; column > 0; --column)
                if (grid->EnterText(0, column, "5") && reached()) return true;
            continue;
        }
        if (!ui_test::Focus(g)) continue;
        ui_test::Type("5");
        if (reached()) return true;
    }
    // The fields in their order (a window's totals, worked out again by its Calculate, come
    // after the entries they add); a window whose fields take figures only once it has a
    // line (the rental and capital gains calculators, the company cars) is tried again after
    // its Add. The figure is one the field holds within its limits (a field for losses only
    // takes -7).
    auto typeFields = [&]() -> bool {
        for (QLineEdit* e : f.findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(&f) || !e->isEnabled() || e->isReadOnly() || qobject_cast<ui::DateEdit*>(e)) continue;
            QString figure = "7";
            if (auto* n = qobject_cast<ui::NumericEdit*>(e)) {
                if (n->MaxValue() < 7) figure = "-7";
                if (n->MinValue() > 7 || n->MaxValue() < -7) continue;
            }
            if (!ui_test::Focus(e)) continue;
            const QString held = e->text();
            ui_test::SelectAllText();
            ui_test::Type(figure);
            // A figure the window's own Calculate works out again (a total, a period in
            // months) is no entry of the user's that survives: the next field is tried.
            if (reached()) {
                auto* calculate = f.findChild<ui::CommandButton*>("cmdCalculate");
                if (!calculate || !calculate->isEnabled()) return true;
                calculate->DoClick();
                if (store::ClientDigest(kind) != before) return true;
            }
            // Not the client's, or refused (a tax reference box takes no single digit): what
            // the field held goes back before the next one is tried.
            if (QApplication::focusWidget() != e && !ui_test::Focus(e)) continue;
            ui_test::SelectAllText();
            if (held.isEmpty())
                ui_test::Backspace();
            else
                ui_test::Type(held);
            ui::TakeFocusedEntry();
        }
        return false;
    };
    if (typeFields()) return true;
    for (auto* c : f.findChildren<QCheckBox*>()) {
        if (!c->isVisibleTo(&f) || !c->isEnabled()) continue;
        c->click();
        if (reached()) {
            return true;
        }
    }
    if (auto* add = f.findChild<ui::CommandButton*>("cmdAdd"); add && add->isEnabled()) {
        add->DoClick();
        if (typeFields()) return true;
    }
    return false;
}

} // namespace

TEST_F(FileCommandRefusalTest, EveryClientWindowMarksItsClientWhateverRoadShowedIt) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    struct KindSteps {
        Kind kind;
        const char* browse;
        const char* list;
        const char* initialise;
        const char* details; // the window an open shows
        const char* table;   // the working details table of an off-line save
        void (*recover)();
    };
    const KindSteps person{
        Kind::Person, "BROWSE", "frmBrowse", "New", "frmPersDetails", "Kelv2026", &app::GET_TEMP_PERS_DATA};
    const KindSteps trust{Kind::Trust,       "mnuTrustFile(2)", "frmBrowseTrust",         "mnuTrustFile(1)",
                          "frmTrustDetails", "TRUSTDetails",    &app::GET_TEMP_TRUST_DATA};
    const KindSteps company{Kind::Company,       "mnuCompFile(2)", "frmBrowseCompany",         "mnuCompFile(1)",
                            "frmCompanyDetails", "CompanyDetails", &app::GET_TEMP_COMPANY_DATA};
    auto stepsOf = [&](Kind c) -> const KindSteps& {
        return c == Kind::Trust ? trust : c == Kind::Company ? company : person;
    };
    auto unloadClientWindows = [] {
        for (const app::ClientWindow& w : app::ClientWindows())
            if (ui::Form* f = LoadedClientWindow(w)) f->Unload();
        app::UnloadPersonForms();
        app::UnloadTrustForms();
        app::UnloadCompanyForms();
        // Each road shows its window made afresh.
        for (const app::ClientWindow& w : app::ClientWindows()) EXPECT_EQ(LoadedClientWindow(w), nullptr) << w.name;
    };
    auto browseOk = [&](const KindSteps& k) {
        Window().RunItem(k.browse);
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(k.list)) static_cast<app::FileListWindow*>(f)->cmdOk->DoClick();
    };
    auto retrieveOk = [&] {
        Window().RunItem("Retrieve");
        auto& r = ui::Get<app::frmRetrieve>();
        r.Text1->setText("Smith");
        r.cmdSearch->DoClick();
        r.cmdOk->DoClick();
    };
    auto recovery = [&](const KindSteps& k) {
        // The client held by a temporary off-line save is brought back by the next start.
        browseOk(k);
        Exec(works[k.kind], QStringLiteral("UPDATE %1 SET TempSave = -1").arg(k.table));
        unloadClientWindows();
        bool& held = k.kind == Kind::Person  ? app.PersonTempSave
                     : k.kind == Kind::Trust ? app.TrustTempSave
                                             : app.CompanyTempSave;
        held = true;
        k.recover();
        held = false;
        Exec(works[k.kind], QStringLiteral("UPDATE %1 SET TempSave = 0").arg(k.table));
    };
    auto press = [](const char* window, const char* button) {
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(window))
                if (auto* b = f->findChild<ui::CommandButton*>(button)) b->DoClick();
    };
    // The windows only another window shows: the window and its button.
    struct Button {
        const char* window;
        const char* opener; // the menu item of the window holding the button
        const char* button;
        Kind client; // whose window holds it
    };
    const std::multimap<QString, Button> buttons = {
        {"frmCGTCalcIncome", {"frmIncome", "Page2", "cmdItemise(10)", Kind::Person}},
        {"frmMTC", {"frmDeduct", "Page3", "cmdSundryIRP5Codes", Kind::Person}},
        {"frmItemise", {"frmIncome", "Page2", "cmdItemise(0)", Kind::Person}},
        {"frmItemise", {"frmTrustIncExp", "mnuTrustIncExp", "cmdItemise(0)", Kind::Trust}},
        {"frmItemise", {"frmCompanyIncExp", "mnuCompIncExp", "cmdItemise", Kind::Company}},
        {"frmCGTCalcTrust", {"frmTrustIncExp", "mnuTrustIncExp", "cmdItemise(5)", Kind::Trust}},
        {"frmPRICalcTrust", {"frmTrustIncExp", "mnuTrustIncExp", "cmdItemise(4)", Kind::Trust}},
        {"frmAssLiab", {"frmTrustDetails", "mnuTrustTrustDetails", "cmdAssLiabilities", Kind::Trust}},
    };

    struct Road {
        QString what;
        const char* window;
        Kind client;
        std::function<void()> show;
    };
    std::vector<Road> roads;
    for (const app::ClientWindow& w : app::ClientWindows()) {
        const QString name = QLatin1String(w.name);
        if (*w.menuItem) {
            const std::optional<Kind> c = w.marks();
            ASSERT_TRUE(c) << w.name;
            const KindSteps& k = stepsOf(*c);
            const char* item = w.menuItem;
            roads.push_back({"its menu item", w.name, *c, [&, item, &k = k] {
                                 browseOk(k);
                                 Window().RunItem(item);
                             }});
            // Shown from the menu before the Browse: the open shows it again (or the menu does).
            roads.push_back({"its menu item, then Browse's OK", w.name, *c, [&, item, &k = k] {
                                 Window().RunItem(item);
                                 browseOk(k);
                                 Window().RunItem(item);
                             }});
        }
        const auto [from, to] = buttons.equal_range(name);
        for (auto b = from; b != to; ++b) {
            const Button button = b->second;
            const KindSteps& k = stepsOf(button.client);
            roads.push_back(
                {QStringLiteral("a button of ") + button.window, w.name, button.client, [&, button, &k = k] {
                     browseOk(k);
                     if (button.client == Kind::Trust) data::CD().trust.TrustName = "Family Trust";
                     Window().RunItem(button.opener);
                     press(button.window, button.button);
                 }});
        }
        EXPECT_TRUE(*w.menuItem || from != to) << w.name << ": name the road that shows it in this test";
    }
    for (const KindSteps* k : {&person, &trust, &company}) {
        const Kind c = k->kind;
        roads.push_back({"Browse's OK", k->details, c, [&, k] { browseOk(*k); }});
        roads.push_back({"the recovery at the start", k->details, c, [&, k] { recovery(*k); }});
    }
    roads.push_back({"Retrieve's OK", "frmPersDetails", Kind::Person, retrieveOk});

    store::FileState* const flags[] = {&store::PersonFile(), &store::TrustFile(), &store::CompanyFile()};
    // Each road on its own: a failure on one is told and the next is still tried.
    auto tryRoad = [&](const Road& road) {
        // Nothing a road before left queued answers this road's questions.
        ui::script::Begin();
        unloadClientWindows();
        road.show();
        const app::ClientWindow* row = LoadedClientWindowRow(road.window);
        ASSERT_NE(row, nullptr);
        ui::Form* shown = LoadedClientWindow(*row);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->Visible());
        // What showed it (a button of another window marks that window's client) is not the
        // edit looked for.
        for (store::FileState* f : flags) f->settle();
        const int index = static_cast<int>(road.client);
        // The car comparison's figures belong to no client: its typing is nobody's to save.
        const bool holdsNone = road.window == QLatin1String("frmCarComparison");
        EXPECT_EQ(RoadTestUserEdit(*shown, road.client), !holdsNone);
        if (holdsNone) return;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(flags[i]->changed(), i == index) << "client " << i;
        // Unmarked, the Exit below would end the program under the next roads.
        if (!flags[index]->changed()) return;
        // The next Initialise, Browse (and Retrieve), Log Off and Exit ask; Cancel keeps it all.
        const KindSteps& k = stepsOf(road.client);
        std::vector<const char*> asking{k.initialise, k.browse};
        if (road.client == Kind::Person) asking.push_back("Retrieve");
        for (const char* item : asking) {
            ui::script::ClearRecord();
            ui::script::QueueAnswer(ui::vbCancel);
            Window().RunItem(item);
            ASSERT_FALSE(Texts().isEmpty()) << item;
            EXPECT_TRUE(Texts()[0].contains("have not been saved")) << item << ": " << Texts()[0].toStdString();
            EXPECT_TRUE(flags[index]->changed()) << item << ": " << Texts().join(" | ").toStdString();
        }
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbCancel);
        EXPECT_FALSE(app::RunLogOff());
        EXPECT_TRUE(Titles().contains("Logging-Off ?")) << Titles().join(" | ").toStdString() << " logged on " << app.NetworkLoggedOn << " changed " << flags[index]->changed();
        app.NetworkLoggedOn = false;
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbYes);    // "EXIT ?"
        ui::script::QueueAnswer(ui::vbCancel); // the kind's question: stays
        Window().RunItem("Exit");
        EXPECT_TRUE(Titles().contains("CLOSE ?"));
        app.NetworkLoggedOn = true;
        EXPECT_TRUE(flags[index]->changed());
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(QStringLiteral("%1 shown by %2").arg(road.window, road.what).toStdString());
        tryRoad(road);
        app.NetworkLoggedOn = true;
        for (store::FileState* f : flags) f->settle();
        ui::script::ClearRecord();
    }

    // The same roads on a client just saved, as opened from the master and with a figure in
    // every field of its menus' windows: showing the window and pressing each of its
    // Calculates work figures out again and write nothing the store keeps, so no client is
    // changed and the next Initialise asks nothing (Investment Options wrote the
    // individual's taxable income over the one typed in it at every activation; Income
    // Details cleared a foreign credit on a capital gain).
    auto saveOf = [&](const KindSteps& k, bool filled) {
        const char* save = k.kind == Kind::Person ? "Save" : k.kind == Kind::Trust ? "mnuTrustFile(4)" : "mnuCompFile(3)";
        ui::script::Begin();
        unloadClientWindows();
        browseOk(k);
        int next = 1;
        for (const app::ClientWindow& w : app::ClientWindows()) {
            const std::optional<Kind> c = w.marks();
            // The admin manager's cards and the living annuity (whose figures typed in
            // turn refuse one another) are shown by their roads below, not typed.
            if (!filled || !*w.menuItem || !c || &stepsOf(*c) != &k ||
                QByteArray(w.menuItem).startsWith("mnuKAM") || QByteArray(w.menuItem) == "mnuDDLivAnn")
                continue;
            Window().RunItem(w.menuItem);
            if (ui::Form* f = LoadedClientWindow(w)) {
                apptest::FillEveryField(*f, next);
                ui::TakeFocusedEntry();
                if (app.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
                // Closed as a practitioner closes it: by its OK, which works its figures out.
                ui::CommandButton* ok = nullptr;
                for (ui::CommandButton* b : f->findChildren<ui::CommandButton*>())
                    if (!ok && b->isVisibleTo(f) && b->isEnabled() && b->Caption().remove('&').trimmed() == "OK" &&
                        b->parentWidget() == f)
                        ok = b;
                if (ok) ok->DoClick();
                if (LoadedClientWindow(w)) f->Unload();
            }
        }
        // The name the roads through the trust's windows give it.
        if (k.kind == Kind::Trust) data::CD().trust.TrustName = "Family Trust";
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbNo); // saved, and made available to the others
        Window().RunItem(save);
        ASSERT_TRUE(Texts().join(" ").contains("saved")) << k.browse << ": " << Texts().join(" | ").toStdString();
    };
    int calculates = 0;
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "every field typed" : "as in the master");
        for (const KindSteps* k : {&person, &trust, &company}) saveOf(*k, filled);
        for (const Road& road : roads) {
            SCOPED_TRACE(QStringLiteral("%1 shown by %2 on a client just saved").arg(road.window, road.what).toStdString());
            ui::script::Begin();
            unloadClientWindows();
            const std::map<QString, QVariant> saved = [&] {
                browseOk(stepsOf(road.client));
                return ClientStoredValues();
            }();
            road.show();
            const app::ClientWindow* row = LoadedClientWindowRow(road.window);
            ASSERT_NE(row, nullptr);
            ui::Form* shown = LoadedClientWindow(*row);
            // A button the typed client greys (a company on turnover tax itemises nothing)
            // shows nothing: the road was walked on the client as in the master.
            if (filled && !shown) continue;
            ASSERT_NE(shown, nullptr) << Texts().join(" | ").toStdString();
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(flags[i]->changed())
                    << "shown: client " << i << " " << Written(saved, ClientStoredValues()).toStdString();
            for (ui::CommandButton* b : shown->findChildren<ui::CommandButton*>()) {
                if (!b->isEnabled() || !b->Caption().remove(QLatin1Char('&')).startsWith(QLatin1String("Calculate")))
                    continue;
                SCOPED_TRACE(b->objectName().toStdString());
                ++calculates;
                b->DoClick();
                ui::TakeFocusedEntry();
                for (int i = 0; i < 3; ++i)
                    EXPECT_FALSE(flags[i]->changed())
                        << "calculated: client " << i << " " << Written(saved, ClientStoredValues()).toStdString();
                if (!LoadedClientWindow(*row)) break; // a Calculate that closes its window
            }
            ui::script::ClearRecord();
            ui::script::QueueAnswer(ui::vbCancel);
            Window().RunItem(stepsOf(road.client).initialise); // asks nothing
            EXPECT_EQ(Titles(), QStringList{});
            app.NetworkLoggedOn = true;
            for (store::FileState* f : flags) f->settle();
        }
    }
    EXPECT_GT(calculates, 20);
    unloadClientWindows();
}

// A trust and a company opened by Browse and typed into in the details their open shows:
// Initialise answered Yes files the typing in the master; No saves nothing and the next
// client opened shows none of it.
TEST_F(FileCommandRefusalTest, TypingInTheDetailsABrowseShowedIsSavedOrDroppedByInitialise) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    const struct {
        Kind kind;
        const char* browse;
        const char* list;
        const char* initialise;
        const char* field; // the details' box typed into
        const char* select;
        std::function<QString()> held;
    } kinds[] = {
        {Kind::Trust, "mnuTrustFile(2)", "frmBrowseTrust", "mnuTrustFile(1)", "txtTrustRegNo",
         "SELECT TrustRegNo FROM TRUSTDetails WHERE TDCLNO = 4", [] { return data::CD().trust.TrustRegNo; }},
        {Kind::Company, "mnuCompFile(2)", "frmBrowseCompany", "mnuCompFile(1)", "txtCompanyVATNo",
         "SELECT CompanyVATNo FROM CompanyDetails WHERE CDCLNO = 2", [] { return data::CD().company.CompanyVATNo; }},
    };
    // Browse, the client no one holds chosen, OK.
    auto openUnheld = [this](const char* browse, const char* listName) {
        Window().RunItem(browse);
        for (ui::Form* f : ui::LoadedForms()) {
            if (f->objectName() != QLatin1String(listName)) continue;
            auto* list = static_cast<app::FileListWindow*>(f);
            for (int i = 0; i < list->List1->ListCount(); ++i)
                if (list->List1->List(i).contains("Bee") || list->List1->List(i).contains("Beta"))
                    list->List1->setListIndex(i);
            list->cmdOk->DoClick();
            return true;
        }
        return false;
    };
    for (const auto& k : kinds) {
        for (const int answer : {ui::vbYes, ui::vbNo}) {
            SCOPED_TRACE(std::string(k.browse) + (answer == ui::vbYes ? " Yes" : " No"));
            store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
            ASSERT_TRUE(openUnheld(k.browse, k.list));
            ui::Form* details = ui::ActiveForm();
            ASSERT_NE(details, nullptr);
            auto* box = details->findChild<QLineEdit*>(k.field);
            ASSERT_NE(box, nullptr) << k.field;
            ASSERT_TRUE(ui_test::Focus(box));
            ui_test::SelectAllText();
            ui_test::Type("IT 1234/2026");
            ui_test::Key(Qt::Key_Tab, "\t");
            ASSERT_EQ(k.held(), "IT 1234/2026");
            ui::script::ClearRecord();
            ui::script::QueueAnswer(answer);
            Window().RunItem(k.initialise);
            ASSERT_FALSE(Texts().isEmpty());
            EXPECT_TRUE(Texts()[0].contains("have not been saved")) << Texts()[0].toStdString();
            EXPECT_EQ(Value(masters[k.kind], k.select).toString(), answer == ui::vbYes ? "IT 1234/2026" : "");
            // The next client opened (the same one from the master) shows none of it after a No.
            EXPECT_NE(k.held(), "IT 1234/2026");
            ASSERT_TRUE(openUnheld(k.browse, k.list));
            EXPECT_EQ(k.held(), answer == ui::vbYes ? "IT 1234/2026" : "");
            ASSERT_NE(ui::ActiveForm(), nullptr);
            EXPECT_EQ(ui::ActiveForm()->findChild<QLineEdit*>(k.field)->text(), k.held());
            // Left unchanged for the next answer.
            store::TrustFile().settle();
        store::CompanyFile().settle();
            Window().RunItem(k.initialise);
            Exec(masters[k.kind], k.kind == Kind::Trust
                                      ? "UPDATE TRUSTDetails SET TrustRegNo = NULL WHERE TDCLNO = 4"
                                      : "UPDATE CompanyDetails SET CompanyVATNo = NULL WHERE CDCLNO = 2");
        }
    }
    store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
}

// ---------------------------------------------------------------------------------------
// The file windows shut the commands by count: every pair that can be open together,
// closed in either order, leaves every menu item and toolbar button as it was.

TEST_F(FileCommandRefusalTest, EveryPairOfFileWindowsClosedInEitherOrderGivesEveryCommandBack) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    const struct {
        const char* item;
        const char* window;
    } windows[] = {
        {"BROWSE", "frmBrowse"},
        {"Retrieve", "frmRetrieve"},
        {"SavefileAs", "frmSaveFileAs"},
        {"DelRecord", "frmDelete"},
        {"TempOfflineSave", "frmTempOfflineSaveNatPerson"},
        {"mnuTrustFile(2)", "frmBrowseTrust"},
        {"mnuTrustFile(5)", "frmSaveTrustAs"},
        {"mnuTrustFile(6)", "frmTempOfflineSaveTrust"},
        {"mnuTrustFile(7)", "frmDeleteTrust"},
        {"mnuCompFile(2)", "frmBrowseCompany"},
        {"mnuCompFile(4)", "frmSaveCompanyAs"},
        {"mnuCompFile(5)", "frmTempOfflineSaveCompany"},
        {"mnuCompFile(6)", "frmDeleteCompany"},
    };
    auto unloadWindow = [](const char* name) {
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(name)) f->Unload();
    };
    // Reachable while a window is loaded: its item and its menu are enabled.
    auto open = [&](const char* item) {
        QAction* a = Window().Item(item);
        if (!a || !a->isEnabled()) return false;
        const QString menu = QString(item).startsWith("mnuTrustFile")  ? "mnuTrust"
                             : QString(item).startsWith("mnuCompFile") ? "mnuCompanyTax"
                                                                       : "FileMnu";
        if (!Window().Item(menu)->isEnabled()) return false;
        Window().RunItem(item);
        return true;
    };
    int pairs = 0;
    for (const auto& first : windows) {
        for (const auto& second : windows) {
            if (&first == &second) continue;
            for (const bool firstClosedFirst : {true, false}) {
                SCOPED_TRACE(std::string(first.window) + " then " + second.window +
                             (firstClosedFirst ? ", closed in that order" : ", closed the other way"));
                store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
                const auto before = ActionStates();
                ASSERT_TRUE(open(first.item));
                ASSERT_EQ(LoadedFileWindows(), QStringList{first.window});
                if (!open(second.item) || !LoadedFileWindows().contains(second.window)) {
                    unloadWindow(first.window);
                    EXPECT_EQ(LoadedFileWindows(), QStringList{});
                    EXPECT_EQ(ActionStates(), before);
                    continue;
                }
                if (firstClosedFirst) ++pairs;
                unloadWindow(firstClosedFirst ? first.window : second.window);
                unloadWindow(firstClosedFirst ? second.window : first.window);
                EXPECT_EQ(LoadedFileWindows(), QStringList{});
                EXPECT_EQ(ActionStates(), before);
            }
        }
    }
    // The individual's Save As beside his off-line save and the other kinds' windows, and
    // so on: some pairs are there to be tried.
    EXPECT_GT(pairs, 0);
    store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
}

// The individual's delete list shuts Initialise, Browse, Retrieve, Save, Save As and
// Re-sort Data and toolbar buttons 1 to 3; Delete File itself is not greyed.
TEST_F(FileCommandRefusalTest, TheDeleteListShutsTheOtherFileCommandsButNotDeleteFile) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    const auto before = ActionStates();
    Window().RunItem("DelRecord");
    ASSERT_EQ(LoadedFileWindows(), QStringList{"frmDelete"});
    auto now = ActionStates();
    for (const char* shut :
         {"New", "BROWSE", "Retrieve", "Save", "SavefileAs", "ResortData", "button 1", "button 2", "button 3"}) {
        SCOPED_TRACE(shut);
        EXPECT_FALSE(now[shut]);
        now[shut] = before.at(shut);
    }
    EXPECT_TRUE(now["DelRecord"]);
    EXPECT_EQ(now, before); // nothing else shut
    ui::Get<app::frmDelete>().Unload();
    EXPECT_EQ(ActionStates(), before);
}

namespace {
QMenu* MenuOf(QAction* a) {
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return nullptr;
}
} // namespace

// The windows that hold a client's figures are found from what the client's store writes,
// not from a list: every window an item of the input, report and admin menus shows is typed
// into, and one whose typing reaches the file of an individual, a trust or a company must be
// in ClientWindows(), so that the test of every road above shows and types into it. Only
// shown, none of them changes a client.
TEST_F(FileCommandRefusalTest, EveryWindowWhoseTypingReachesAClientsFileIsAClientWindow) {
    data::CD().app.NetworkLoggedOn = true;
    static const QStringList kMenus = {"EditMnu",       "Reports",        "mnuTrustEditInput", "mnuTrustReport",
                                       "mnuCompEditInput", "mnuCompReports", "mnuKAM"};
    auto inMenus = [](QAction* a) {
        for (QMenu* m = MenuOf(a); m; m = MenuOf(m->menuAction()))
            if (kMenus.contains(m->objectName())) return true;
        return false;
    };
    QStringList unlisted;
    int tried = 0;
    for (const QString& name : Window().ItemNames()) {
        QAction* a = Window().Item(name);
        if (!a || a->isSeparator() || Window().Menu(name) || !a->isVisible() || !a->isEnabled() ||
            !Window().HasCommand(name) || !inMenus(a))
            continue;
        ui::script::Begin();
        store::PersonFile().settle();
        store::TrustFile().settle();
        store::CompanyFile().settle();
        Window().RunItem(name);
        ui::Form* shown = ui::ActiveForm();
        if (!shown || !shown->Visible()) continue;
        // Only shown, no window of the menus changes a client.
        for (store::FileState* f : {&store::PersonFile(), &store::TrustFile(), &store::CompanyFile()})
            EXPECT_FALSE(f->changed()) << shown->objectName().toStdString() << " shown by " << name.toStdString();
        bool listed = false;
        for (const app::ClientWindow& w : app::ClientWindows())
            listed = listed || QLatin1String(w.name) == shown->objectName();
        if (!listed) {
            ++tried;
            store::PersonFile().settle();
            store::TrustFile().settle();
            store::CompanyFile().settle();
            const QByteArray trust = store::ClientDigest(data::Kind::Trust);
            const QByteArray company = store::ClientDigest(data::Kind::Company);
            const bool person = RoadTestUserEdit(*shown, data::Kind::Person);
            if (person || store::ClientDigest(data::Kind::Trust) != trust ||
                store::ClientDigest(data::Kind::Company) != company)
                unlisted << QStringLiteral("%1 (shown by %2)").arg(shown->objectName(), name);
        }
        ui::UnloadAllForms(ui::vbFormCode);
    }
    EXPECT_GT(tried, 10);
    EXPECT_EQ(unlisted, QStringList{}) << "windows whose typing reaches a client's file: add each to ClientWindows()";
    ui::script::Begin();
    store::PersonFile().settle();
    store::TrustFile().settle();
    store::CompanyFile().settle();
}

// ---------------------------------------------------------------------------------------
// Every save road of every kind stores the figures the kind's windows and the assessment
// work out from what is typed, though no Calculate was pressed after the typing: the
// master (the working copy for an off-line save) holds what the windows show, and showing
// every window of the kind and pressing each of its Calculates afterwards changes nothing.
// Before, a client saved straight after typing kept the figures of the last Calculate (0
// for one never calculated), so Calculate then changed the saved client and every reader
// of the master (the admin manager's searches) saw a tax paid of 0. The same once the
// windows had formed the figures before the save (each Calculate pressed first): the save
// forms what they formed. A Provisional Taxes Paid open through the save shows at once what
// the save stored.
//
// Worked from the Act and SARS's 2026 tables:
//  - the individual: a certificate with salary 3601 of 100 000 and PAYE 4102 of 10 000,
//    nothing else. Taxable income 100 000 lies in the first bracket: 18% = 18 000 (TaxDue);
//    less the primary rebate 17 235 (s6(2)(a)) leaves 765 (TotTaxDue); tax paid 10 000 (TP2
//    and AllowTaxPaid); gross remuneration 100 000 (MCode3699, SalRem).
//  - the trust: interest of 100 000 retained by an inter vivos trust, taxed at 45% (s5(2)
//    with the 2026 rate for trusts other than special trusts): 45 000. The first period
//    is half the year's tax, 22 500; the second and third the whole, less provisional
//    payments (none): 45 000 each (Fourth Schedule par 21(1)).
//  - the company: net income 100 000 taxed at 27%: 27 000; periods 13 500, 27 000, 27 000.

namespace {

// Save: over the stored record (EDITSAVE...); SaveNew: a client never stored, saved as new
// (SAVESUB...); Save As; the off-line save; the log-off's save; the exit's Yes, which logs
// off and saves.
enum class SaveRoad { Save, SaveNew, SaveAs, OffLine, LogOff, Exit };

struct DerivedCase {
    std::string name;
    Kind kind;
    SaveRoad road;
    bool formedFirst; // every Calculate of every window pressed before the save
};

void PrintTo(const DerivedCase& c, std::ostream* os) { *os << c.name; }

std::vector<DerivedCase> DerivedCases() {
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Person, "Person"}, {Kind::Trust, "Trust"}, {Kind::Company, "Company"}};
    const std::pair<SaveRoad, const char*> roads[] = {{SaveRoad::Save, "Save"},       {SaveRoad::SaveNew, "SaveNew"},
                                                      {SaveRoad::SaveAs, "SaveAs"},   {SaveRoad::OffLine, "OffLine"},
                                                      {SaveRoad::LogOff, "LogOff"},   {SaveRoad::Exit, "Exit"}};
    std::vector<DerivedCase> out;
    for (const auto& [kind, kindName] : kinds)
        for (const auto& [road, roadName] : roads)
            for (bool formed : {false, true})
                out.push_back({std::string(kindName) + roadName + (formed ? "FormedFirst" : "Typed"), kind, road,
                               formed});
    return out;
}

// The stored figure each kind derives, by its table, key column and column, with the
// figure worked above.
struct StoredFigure {
    const char* table;
    const char* key;
    const char* column;
    double expected;
};

std::vector<StoredFigure> FiguresOf(Kind kind) {
    switch (kind) {
    case Kind::Person:
        return {{"Kelv2026", "DCLNO", "TP2", 10000},
                {"Kelv2026Cont", "DCLNO", "MCode3699", 100000},
                {"AnnualTrends", "DCLNO", "AT2026SalRem", 100000},
                {"AnnualTrends", "DCLNO", "AT2026TotIncForTax", 100000},
                {"AnnualTrends", "DCLNO", "AT2026TaxInc", 100000},
                {"AnnualTrends", "DCLNO", "AT2026TaxDue", 18000},
                {"AnnualTrends", "DCLNO", "AT2026TotTaxDue", 765},
                {"AnnualTrends", "DCLNO", "AT2026AllowTaxPaid", 10000}};
    case Kind::Trust:
        return {{"TRUSTDetails", "TDCLNO", "PE1ShowTrusts", 22500},
                {"TRUSTDetails", "TDCLNO", "PE2ShowTrusts", 45000},
                {"TRUSTDetails", "TDCLNO", "PE3ShowTrusts", 45000}};
    case Kind::Company:
        return {{"CompanyDetails", "CDCLNO", "PE1CompanyProvTaxCalced", 13500},
                {"CompanyDetails", "CDCLNO", "PE2CompanyProvTaxCalced", 27000},
                {"CompanyDetails", "CDCLNO", "PE3CompanyProvTaxCalced", 27000}};
    }
    return {};
}

const app::ClientKind& KindOf(Kind kind) {
    return data::OfKind(kind, app::PersonKind(), app::TrustKind(), app::CompanyKind());
}

class DerivedFiguresSaveTable : public FileCommandRefusalTest, public testing::WithParamInterface<DerivedCase> {
  protected:
    double Stored(const QString& path, const StoredFigure& f, double key) {
        auto d = db::Database::Open(path);
        const auto q = d->Query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                    .arg(db::Quote(f.column), db::Quote(f.table), db::Quote(f.key)),
                                {key});
        d->Close();
        return q.rows.empty() ? -1 : q.rows[0][0].toDouble();
    }
    // The three "Amount calculated" of the kind's Provisional Taxes Paid, when it is the
    // window `f`, else none.
    static std::vector<double> AmountsCalculated(ui::Form& f) {
        std::vector<double> out;
        for (int i = 0; i < 3; ++i)
            if (auto* e = f.findChild<ui::NumberEdit*>(QStringLiteral("sidbEdit%1").arg(5 + i))) out.push_back(e->Value());
        return out.size() == 3 ? out : std::vector<double>{};
    }
    static std::vector<double> Expected(Kind kind) {
        std::vector<double> out;
        for (const StoredFigure& f : FiguresOf(kind)) out.push_back(f.expected);
        return out;
    }
    // Every window of the kind shown, each of its Calculates pressed, then closed; with
    // `unchanged`, the client is checked unchanged after every step. The number of
    // Calculates pressed.
    int CalculateInEveryWindow(Kind kind, const store::FileState& file, bool unchanged, bool& amountsShown) {
        int calculates = 0;
        for (const app::ClientWindow& w : app::ClientWindows()) {
            const std::optional<Kind> marks = w.marks();
            if (!*w.menuItem || marks != kind || QByteArray(w.menuItem).startsWith("mnuKAM")) continue;
            SCOPED_TRACE(w.name);
            ui::script::ClearRecord();
            Window().RunItem(w.menuItem);
            ui::Form* shown = LoadedClientWindow(w);
            if (!shown) continue;
            if (unchanged) {
                EXPECT_FALSE(file.changed()) << "shown";
            }
            // The trust's and the company's Provisional Taxes Paid show as "Amount
            // calculated" what the save stored.
            if (unchanged && kind != Kind::Person && !AmountsCalculated(*shown).empty()) {
                amountsShown = true;
                EXPECT_EQ(AmountsCalculated(*shown), Expected(kind));
            }
            for (ui::CommandButton* b : shown->findChildren<ui::CommandButton*>()) {
                if (!b->isEnabled() || !b->Caption().remove(QLatin1Char('&')).startsWith(QLatin1String("Calculate")))
                    continue;
                SCOPED_TRACE(b->objectName().toStdString());
                ++calculates;
                b->DoClick();
                ui::TakeFocusedEntry();
                if (unchanged) {
                    EXPECT_FALSE(file.changed());
                }
                if (!LoadedClientWindow(w)) break;
            }
            if (LoadedClientWindow(w)) shown->Unload();
            if (unchanged) {
                EXPECT_FALSE(file.changed()) << "closed";
            }
        }
        return calculates;
    }
};

const char* SaveItemOf(Kind kind) {
    return kind == Kind::Person ? "Save" : kind == Kind::Trust ? "mnuTrustFile(4)" : "mnuCompFile(3)";
}
const char* ProvisionalPaidItemOf(Kind kind) {
    return kind == Kind::Trust ? "mnuTrustProvTaxPaid" : kind == Kind::Company ? "mnuCompProvTaxPaid" : nullptr;
}

TEST_P(DerivedFiguresSaveTable, StoresWhatTheWindowsWorkOutFromTheTypingAndNoCalculateChangesIt) {
    const DerivedCase& c = GetParam();
    auto& cd = data::CD();
    cd.app.NetworkLoggedOn = true;
    const app::ClientKind& k = KindOf(c.kind);
    store::FileState& file = c.kind == Kind::Person  ? store::PersonFile()
                             : c.kind == Kind::Trust ? store::TrustFile()
                                                     : store::CompanyFile();
    if (c.road == SaveRoad::SaveNew) {
        // A client typed from new: no number, never stored.
        testing_support::NumberIs(c.kind, 0);
        testing_support::StoredIs(c.kind, false);
        SettleClients();
    }
    // Typed, not calculated: the entries alone, every derived figure as a new client has it.
    switch (c.kind) {
    case Kind::Person: {
        cd.person.Certificates.resize(1);
        data::TaxCertificate& cert = cd.person.Certificates[0];
        cert.CertIncomeRecCode[0] = 3601;
        cert.CertIncomeRec[0] = 100000;
        cert.CertPAYE4102 = 10000;
        break;
    }
    case Kind::Trust: cd.trust.TInterest = 100000; break;
    case Kind::Company: cd.company.CompNetIncome = 100000; break;
    }
    file.markChanged();
    for (const StoredFigure& f : FiguresOf(c.kind)) ASSERT_NE(f.expected, 0) << f.column;
    bool amountsShown = false;
    if (c.formedFirst) {
        EXPECT_GT(CalculateInEveryWindow(c.kind, file, false, amountsShown), 0);
        ASSERT_TRUE(file.changed());
    }
    // The trust's and the company's Provisional Taxes Paid open through the save, showing the
    // amounts calculated before it.
    ui::Form* provisional = nullptr;
    if (const char* item = ProvisionalPaidItemOf(c.kind)) {
        Window().RunItem(item);
        for (ui::Form* f : ui::LoadedForms())
            if (!f->IsUnloaded() && !AmountsCalculated(*f).empty()) provisional = f;
        ASSERT_NE(provisional, nullptr);
        EXPECT_EQ(AmountsCalculated(*provisional) == Expected(c.kind), c.formedFirst);
    }

    ui::script::Begin();
    ui::script::ClearRecord();
    QString where = masters[c.kind];
    double key = app::ClientSession::Of(c.kind).file().number;
    switch (c.road) {
    case SaveRoad::Save:
    case SaveRoad::SaveNew:
        ui::script::QueueAnswer(ui::vbYes); // keep working with the client
        Window().RunItem(SaveItemOf(c.kind));
        ASSERT_TRUE(Texts().join(" ").contains("has been saved")) << Texts().join(" | ").toStdString();
        break;
    case SaveRoad::SaveAs: {
        QStringList typed = k.saveAsFields();
        typed[0] += " Copy";
        const store::SaveOutcome r = app::ClientSession::Of(c.kind).saveAsNew(typed);
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        break;
    }
    case SaveRoad::OffLine: {
        const store::SaveOutcome r = app::ClientSession::Of(c.kind).saveOffline();
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        where = works[c.kind];
        break;
    }
    case SaveRoad::LogOff: ASSERT_EQ(store::SaveChangedClients(), QString()); break;
    case SaveRoad::Exit: {
        // The log-off that ends the exit marks the user logged off in the register: Anna is
        // logged on there, under the log-on that holds the clients.
        const QString sys = Path("server/SysAdmin2026.Mdb");
        ASSERT_TRUE(schema::MakeSysAdminDatabase(sys).ok);
        Exec(sys, "INSERT INTO UserNames (UserName, LoggedOn, PasswordHash) VALUES ('Anna', 0, '" +
                      store::HashPassword("pw") + "')");
        const store::LogonOutcome logon = store::MarkUserLoggedOn(sys, "Anna", "pw");
        ASSERT_EQ(logon.result, store::LogonResult::LoggedOn);
        cd.app.DbPathSysAdmin = sys;
        cd.app.LogonToken = logon.token;
        for (Kind held : {Kind::Person, Kind::Trust, Kind::Company})
            Exec(masters[held], QStringLiteral("UPDATE %1 SET LockToken = '%2' WHERE UserName = 'Anna'")
                                    .arg(held == Kind::Person  ? "Kelv2026"
                                         : held == Kind::Trust ? "TRUSTDetails"
                                                               : "CompanyDetails",
                                         logon.token));
        ui::script::QueueAnswer(ui::vbYes); // "EXIT ?": log off and exit
        ui::script::QueueAnswer(ui::vbYes); // "Logging-Off ?": save the changes first
        Window().RunItem("Exit");
        ASSERT_TRUE(Titles().contains("Logging-Off ?")) << Texts().join(" | ").toStdString();
        ASSERT_FALSE(cd.app.NetworkLoggedOn) << Texts().join(" | ").toStdString();
        EXPECT_TRUE(Window().Unloaded());
        break;
    }
    }
    if (c.road != SaveRoad::Exit) key = app::ClientSession::Of(c.kind).file().number;
    ASSERT_NE(key, 0);
    for (const StoredFigure& f : FiguresOf(c.kind))
        EXPECT_DOUBLE_EQ(Stored(where, f, key), f.expected) << f.table << "." << f.column;
    // The exit ends the program: what it stored is all there is to see.
    if (c.road == SaveRoad::Exit) return;
    if (provisional) {
        EXPECT_EQ(AmountsCalculated(*provisional), Expected(c.kind)) << "open through the save";
        provisional->Unload();
    }
    // Kept off-line, the client stays changed until a save reaches the master.
    if (c.road == SaveRoad::OffLine) {
        file.settle();
        cd.app.PersonTempSave = cd.app.TrustTempSave = cd.app.CompanyTempSave = false;
    }
    ASSERT_FALSE(file.changed());

    amountsShown = false;
    EXPECT_GT(CalculateInEveryWindow(c.kind, file, true, amountsShown), 0);
    EXPECT_EQ(amountsShown, c.kind != Kind::Person);
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbCancel);
    Window().RunItem(c.kind == Kind::Person ? "New" : c.kind == Kind::Trust ? "mnuTrustFile(1)" : "mnuCompFile(1)");
    EXPECT_EQ(Titles(), QStringList{}) << Texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySaveRoad, DerivedFiguresSaveTable, testing::ValuesIn(DerivedCases()),
                         [](const testing::TestParamInfo<DerivedCase>& i) { return i.param.name; });

} // namespace
