// The main window as created: menus, toolbar, Window menu, window-opening commands and
// the calculator.
#include "AppFixture.h"

#include "platform/ui/AccessKeys.h"

#include "admin/kam_search_frame.h"
#include "app/main/Calculator.h"
#include "app/help/frmAbout.h"
#include "app/main/frmAutoSummary.h"
#include "app/network/frmLogon.h"
#include "platform/ui/Controls.h"
#include "app/review/frmIT12Report.h"
#include "data/schema/schema.h"
#include "individual/frmPersDetails.h"
#include "platform/ui/Form.h"
#include "platform/ui/HelpHook.h"
#include "platform/ui/Look.h"
#include "engine/WindowSide.h"
#include "individual/UpperWindows.h"
#include "reports/UpperWindows.h"
#include "store/window_side.h"
#include "store/records/file_state.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHash>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>
#include <stdexcept>

using apptest::AppTest;

namespace {

QStringList VisibleCaptions(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QString("-") : a->text());
    return out;
}

// A child window that notes the changed flag when it becomes active.
class Probe : public ui::Form {
  public:
    Probe() { setClientSize(3000, 2000); }
    int loads = 0;
    int changedAtActivate = -1;

  protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { changedAtActivate = store::PersonFile().changed() ? 1 : 0; }
};

} // namespace

TEST_F(AppTest, HiddenItemsAreHiddenAndTheRestShown) {
    app::MDIForm1& w = Window();
    const QStringList hidden = {"ResortData",
                                "Space",
                                "mnuDiary",
                                "TaxWizard",
                                "Page4",
                                "mnuCar12",
                                "CompCar",
                                "mnuFormGen1",
                                "mnuTrustFile(3)",
                                "mnuTrustFile(8)",
                                "mnuTrustFile(9)",
                                "mnuTWizTBView",
                                "mnuCompFile(7)",
                                "mnuCompFile(8)",
                                "mnuCompFile(9)",
                                "mnuCompFile(10)",
                                "mnuHelpSearchForHelpOn",
                                "mnuKelvTrainCourse"};
    for (const QString& name : w.ItemNames()) {
        QAction* a = w.Item(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        const bool inHiddenSubmenu = name.startsWith("mnuCar") || name.startsWith("mnuTrustFileSAveToA") ||
                                     name.startsWith("mnuTrustFileReadFromA") || name.startsWith("mnuCompFileSaveRead");
        if (inHiddenSubmenu && !hidden.contains(name)) continue; // unreachable behind its hidden parent
        EXPECT_EQ(a->isVisible(), !hidden.contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(w.Item("CompCar")->isEnabled());
    EXPECT_FALSE(w.Item("mnuFormGen1")->isEnabled());
}

TEST_F(AppTest, MenuBarAndFileMenuAsTheUserSeesThem) {
    app::MDIForm1& w = Window();
    QStringList bar;
    for (const char* n : {"FileMnu", "mnuNetWorkUtils", "VideoLectures", "EditMnu", "mnuTrust", "Window", "Reports",
                          "IrpCheck", "mnuKAM", "mnuCompanyTax", "help"})
        bar << w.Item(n)->text();
    EXPECT_EQ(bar, (QStringList{"  &File ", "   &Network Utilities", "   &Video Lectures", "  &Edit/Input  ",
                                "  &Trusts ", "   &Window   ", "  &Reports ", "  EM&P 10 Check ", "KA&M",
                                "   &Company Tax", "   Tax&Help and Support"}));
    // One separator between "&Delete File" and "Set&up... ": the one before "Diary" is hidden.
    EXPECT_EQ(VisibleCaptions(w.Menu("FileMnu")),
              (QStringList{"I&nitialise", "&Browse Files", "Retr&ieve File", "&Save File\tCtrl+S", "S&ave File As..",
                           "&Temporary Off-Line Save", "&Delete File", "-", "Set&up... ", "-", "E&xit"}));
    EXPECT_EQ(VisibleCaptions(w.Menu("PrintSetup")),
              (QStringList{"Printe&r", "&Header && Footer", "Grendale Intermediary Setup", "&About Contact Details"}));
    EXPECT_EQ(w.Item("mnuSideCalcs")->text(), "\"&Side\" Tax Calculations");
    EXPECT_EQ(w.Item("About")->text(), "&About  Kelvor20?? Professional...");
    EXPECT_EQ(VisibleCaptions(w.Menu("Reports")),
              (QStringList{"Assessment &Summary", "&Full Assessment", "ITR&12 Report", "&Provisional Estimates",
                           "&Annual Trend", "&Unutilised Deductions", "-", "&Calculator"}));
}

// Alt and a letter opens one menu or runs one item: every item the menu bar shows, and every
// item of Network Utilities (Log Off among them), Edit/Input, Reports, Trusts, Company Tax,
// their Reports and the admin manager's (KA&M's) menus, has an access letter; no menu's items
// share one.
TEST_F(AppTest, EachMenuOfTheMenuBarAndOfNetworkUtilitiesHasAnAccessLetterOfItsOwn) {
    app::MDIForm1& w = Window();
    struct Row {
        QString what;
        QList<QAction*> items;
        bool everyOneLettered;
    };
    std::vector<Row> rows = {{"the menu bar", w.menuBar()->actions(), true}};
    for (const char* lettered : {"mnuNetWorkUtils", "EditMnu", "Reports", "mnuTrust", "mnuTrustReport", "mnuCompanyTax",
                                 "mnuCompReports", "mnuKAM", "mnuPersProv", "mnuKAMTrusts", "mnuKAMCompanies"})
        rows.push_back({lettered, w.Menu(lettered)->actions(), true});
    for (QMenu* m : w.findChildren<QMenu*>()) rows.push_back({m->objectName(), m->actions(), false});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what.toStdString());
        QHash<QChar, QString> taken;
        for (QAction* a : row.items) {
            if (!a->isVisible() || a->isSeparator()) continue;
            const QChar letter = ui::AccessLetter(a->text());
            if (row.everyOneLettered) {
                EXPECT_FALSE(letter.isNull()) << a->text().toStdString() << " has no access letter";
            }
            if (letter.isNull()) continue;
            EXPECT_FALSE(taken.contains(letter))
                << a->text().toStdString() << " takes Alt+" << QString(letter).toStdString() << " of "
                << taken.value(letter).toStdString();
            taken.insert(letter, a->text());
        }
        if (row.everyOneLettered) {
            EXPECT_GE(taken.size(), 2);
        }
    }
}

TEST_F(AppTest, ShortcutsTicksAndCommandsOfLaterSubsystems) {
    app::MDIForm1& w = Window();
    const std::pair<const char*, const char*> keys[] = {
        {"New", "Ctrl+I"}, {"BROWSE", "Ctrl+B"}, {"DelRecord", "Ctrl+D"}};
    for (const auto& [name, key] : keys) EXPECT_EQ(w.Item(name)->shortcut(), QKeySequence(key)) << name;
    // The Save the main window's one Ctrl+S runs (the individual's, before any client's
    // window came up) shows it in its caption; no Save has a shortcut of its own to share
    // the key with it.
    for (const char* save : {"Save", "mnuTrustFile(4)", "mnuCompFile(3)"}) {
        EXPECT_TRUE(w.Item(save)->shortcut().isEmpty()) << save;
        EXPECT_EQ(w.Item(save)->text().endsWith("\tCtrl+S"), QString(save) == "Save") << save;
    }
    int withShortcut = 0;
    for (const QString& n : w.ItemNames()) withShortcut += !w.Item(n)->shortcut().isEmpty();
    EXPECT_EQ(withShortcut, 3);

    for (const char* n : {"mnuAutoSummarySettings", "mnuToolBarView", "mnuTWizTBView"})
        EXPECT_TRUE(w.Item(n)->isChecked()) << n;

    // The company's file commands are in the program; a hidden entry does nothing, whatever
    // its command.
    int runs = 0;
    w.SetCommand("mnuCompFile(7)", [&] { ++runs; });
    w.RunItem("mnuCompFile(7)");
    EXPECT_EQ(runs, 0);
    w.SetCommand("mnuCompFile(2)", [&] { ++runs; });
    EXPECT_TRUE(w.Item("mnuCompFile(2)")->isEnabled());
    w.RunItem("mnuCompFile(2)");
    EXPECT_EQ(runs, 1);
    // A disabled-as-designed item stays disabled whatever command it gets.
    w.SetCommand("CompCar", [&] { ++runs; });
    EXPECT_FALSE(w.Item("CompCar")->isEnabled());
    // This subsystem's own commands are there from the start.
    for (const char* n : {"Exit", "Calculator", "About", "mnuAutoSummarySettings", "mnuToolBarView", "mnuCascade",
                          "mnuIcons", "Printer", "HeadFoot"})
        EXPECT_TRUE(w.Item(n)->isEnabled()) << n;
}

TEST_F(AppTest, ToolbarRowKeysTipsAndButtonStates) {
    app::MDIForm1& w = Window();
    const char* keys[] = {"new",
                          "browse",
                          "save",
                          "",
                          "persdet",
                          "income",
                          "deduct",
                          "provtax",
                          "CompCar",
                          "",
                          "sidetax",
                          "fintools",
                          "",
                          "reports",
                          "",
                          "irp10",
                          "mscalculator",
                          "",
                          "browsetrustfiles",
                          "savetrustfile",
                          "taxationoftrusts",
                          "",
                          "CompBrowse",
                          "CompanySave",
                          "CompanyTax",
                          "",
                          "Video Lectures"};
    for (int pos = 1; pos <= 27; ++pos) {
        ASSERT_NE(w.ToolbarButton(pos), nullptr) << pos;
        EXPECT_EQ(w.ToolbarKey(pos), keys[pos - 1]) << pos;
    }
    EXPECT_EQ(w.ToolbarButton(28), nullptr);
    for (int sep : {10, 13, 15, 18, 22, 26}) EXPECT_TRUE(w.ToolbarButton(sep)->isSeparator()) << sep;
    EXPECT_FALSE(w.ToolbarButton(4)->isSeparator()); // the gap
    EXPECT_EQ(w.ToolbarButton(3)->toolTip(), "Save Assessment");
    EXPECT_EQ(w.ToolbarButton(7)->toolTip(), "Deductions && Claims ");
    EXPECT_EQ(w.ToolbarButton(11)->toolTip(), "\"Side\" Tax Calculations");
    EXPECT_EQ(w.ToolbarButton(17)->toolTip(), "MS Calculator");
    for (int pos = 1; pos <= 27; ++pos) EXPECT_TRUE(w.ToolbarButton(pos)->text().isEmpty()) << pos;

    // Buttons that pop up a menu work at once; a button runs its item's command.
    EXPECT_TRUE(w.ToolbarButton(14)->isEnabled());
    EXPECT_TRUE(w.ToolbarButton(17)->isEnabled());
    EXPECT_TRUE(w.ToolbarButton(23)->isEnabled()); // Browse Company Files
    int runs = 0;
    w.SetCommand("mnuCompFile(2)", [&] { ++runs; });
    EXPECT_TRUE(w.ToolbarButton(23)->isEnabled());
    w.Toolbar2_ButtonClick("CompBrowse");
    w.Toolbar2_ButtonClick("compbrowse"); // keys are compared with case
    EXPECT_EQ(runs, 1);
    w.SetArrayCommand("mnuTrustFile", [&](int n) { runs += 100 * n; });
    w.Toolbar2_ButtonClick("savetrustfile");
    EXPECT_EQ(runs, 401);
}

TEST_F(AppTest, ToolbarPopsUpMenusWithoutTheirHiddenItems) {
    app::MDIForm1& w = Window();
    w.Toolbar2_ButtonClick("reports");
    ASSERT_EQ(w.LastPopup(), w.Menu("Reports"));
    EXPECT_TRUE(w.LastPopup()->isVisible());
    EXPECT_TRUE(VisibleCaptions(w.LastPopup()).contains("ITR&12 Report"));
    w.LastPopup()->hide();
    w.Toolbar2_ButtonClick("CompanyTax");
    EXPECT_EQ(VisibleCaptions(w.LastPopup()), (QStringList{"&File", "&Edit/Input", "&Reports"}));
    w.LastPopup()->hide();
    w.Toolbar2_ButtonClick("fintools");
    EXPECT_EQ(w.LastPopup(), w.Menu("mnuFinTools1"));
    EXPECT_TRUE(VisibleCaptions(w.LastPopup()).contains("Loans"));
    EXPECT_FALSE(VisibleCaptions(w.LastPopup()).contains("Form Generator"));
    w.LastPopup()->hide();
}

TEST_F(AppTest, ToolbarAndAutoSummaryToggles) {
    app::MDIForm1& w = Window();
    w.resize(1000, 700);
    QAction* toolMark = w.Item("mnuToolBarView");
    w.RunItem("mnuToolBarView");
    EXPECT_FALSE(w.Toolbar2()->isVisible());
    EXPECT_FALSE(toolMark->isChecked());
    w.RunItem("mnuToolBarView");
    EXPECT_TRUE(w.Toolbar2()->isVisible());
    EXPECT_TRUE(toolMark->isChecked());

    QAction* mark = w.Item("mnuAutoSummarySettings");
    w.ShowAutoSummaryTopRight();
    app::frmAutoSummary* summary = w.AutoSummary();
    summary->Move(105, 900); // the user moves it (whole pixels: 15 twips each)
    w.RunItem("mnuAutoSummarySettings");
    EXPECT_FALSE(summary->Visible());
    EXPECT_TRUE(w.AutoSummaryLoaded()); // hidden, still loaded
    EXPECT_FALSE(mark->isChecked());
    EXPECT_EQ(summary->Left(), 105);
    w.RunItem("mnuAutoSummarySettings");
    EXPECT_TRUE(summary->Visible());
    EXPECT_TRUE(mark->isChecked());
    EXPECT_NEAR(summary->Left(), w.WidthTwips() - summary->Width() - 300, 15);
    EXPECT_EQ(summary->Top(), 0);

    // Closed by the user while the mark is set: the next choice only clears the mark.
    summary->Unload();
    EXPECT_FALSE(w.AutoSummaryLoaded());
    w.RunItem("mnuAutoSummarySettings");
    EXPECT_FALSE(mark->isChecked());
    EXPECT_FALSE(w.AutoSummaryLoaded());
    w.RunItem("mnuAutoSummarySettings");
    EXPECT_TRUE(mark->isChecked());
    EXPECT_TRUE(w.AutoSummary()->Visible());
}

TEST_F(AppTest, WindowMenuListsTheOpenChildWindowsUnderArrangeIcons) {
    app::MDIForm1& w = Window();
    w.ShowAutoSummaryTopRight();
    w.RunItem("About");
    w.UpdateWindowList();
    QMenu* menu = w.Menu("Window");
    const QList<QAction*> all = menu->actions();
    const int icons = all.indexOf(w.Item("mnuIcons"));
    ASSERT_GE(icons, 0);
    QStringList after;
    for (int i = icons + 1; i < all.size(); ++i)
        if (all[i]->isVisible() && !all[i]->isSeparator()) after << all[i]->text();
    EXPECT_EQ(after, (QStringList{"&1 Auto Summary", "&2 About Kelvor Professional..."}));
    const auto list = w.WindowListActions();
    EXPECT_TRUE(list.back()->isChecked()); // the active one
    list[1]->trigger();
    EXPECT_EQ(w.MdiArea()->activeSubWindow(), w.AutoSummary()->SubWindow());
}

// Cascading only moves the child windows one under the other; each keeps its size, so
// none is left as a bare title bar, and the active window ends in front.
TEST_F(AppTest, CascadeStaggersTheChildWindowsAndKeepsTheirSizes) {
    app::MDIForm1& w = Window();
    w.resize(1200, 900);
    w.ShowAutoSummaryTopRight();
    w.RunItem("About");
    app::frmAutoSummary* summary = w.AutoSummary();
    app::frmAbout& about = ui::Get<app::frmAbout>();
    const int summaryWidth = summary->Width(), summaryHeight = summary->Height();
    const int aboutWidth = about.Width(), aboutHeight = about.Height();

    w.RunItem("mnuCascade");
    EXPECT_EQ(summary->Width(), summaryWidth);
    EXPECT_EQ(summary->Height(), summaryHeight);
    EXPECT_EQ(about.Width(), aboutWidth);
    EXPECT_EQ(about.Height(), aboutHeight);
    // The About window was active: it comes last, lower and further right, in front.
    EXPECT_GT(about.Left(), summary->Left());
    EXPECT_GT(about.Top(), summary->Top());
    EXPECT_EQ(w.MdiArea()->subWindowList(QMdiArea::StackingOrder).back(), about.SubWindow());
}

TEST_F(AppTest, AboutFromTheMenuSitsHalfwayDownTheFreeHeight) {
    app::MDIForm1& w = Window();
    w.resize(1000, 700);
    w.RunItem("About");
    app::frmAbout& about = ui::Get<app::frmAbout>();
    EXPECT_NEAR(about.Left(), (w.WidthTwips() - about.Width()) / 2, 15);
    EXPECT_NEAR(about.Top(), (w.HeightTwips() - about.Height()) / 2, 15);
}

TEST_F(AppTest, WindowOpeningCommandsPlaceAndBeepAndMarkNothing) {
    app::MDIForm1& w = Window();
    Probe* income = nullptr;
    Probe* details = nullptr;
    Probe* summary = nullptr;
    w.SetWindow("Page2", [&]() -> QWidget* {
        if (!income) income = new Probe;
        income->EnsureLoaded();
        return income;
    });
    w.SetWindow("Page1", [&]() -> QWidget* {
        if (!details) details = new Probe;
        details->EnsureLoaded();
        return details;
    });
    w.SetWindow("SSummary", [&]() -> QWidget* {
        if (!summary) summary = new Probe;
        summary->EnsureLoaded();
        return summary;
    });
    ASSERT_TRUE(w.Item("Page2")->isEnabled());

    // Showing "Income Details" or "&Personal Details" marks nothing, and the opener attaches
    // no watching: a window marks its client by being in the program's list of client
    // windows (its own test, EveryClientWindowMarksItsClientWhateverRoadShowedIt), so these stand-ins, which are
    // not, mark nothing when typed into either.
    w.RunItem("Page2");
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->loads, 1);
    EXPECT_TRUE(income->Visible());
    EXPECT_EQ(income->changedAtActivate, 0);
    store::PersonFile().settle();
    w.OpenPersDetails();
    EXPECT_EQ(details->changedAtActivate, 0);
    EXPECT_FALSE(store::PersonFile().changed());
    auto* typed = new QLineEdit(details);
    QTest::keyClicks(typed, "5");
    EXPECT_FALSE(store::PersonFile().changed());

    // A minimised window only beeps: it stays minimised and nothing is marked.
    store::PersonFile().settle();
    income->SetWindowState(ui::vbMinimized);
    w.OpenIncome();
    EXPECT_TRUE(income->IsMinimized());
    EXPECT_FALSE(store::PersonFile().changed());

    // A top-left command puts a moved window back in the corner; the others leave it.
    w.RunItem("SSummary");
    summary->Move(600, 450);
    w.RunItem("SSummary");
    EXPECT_EQ(summary->Left(), 0);
    EXPECT_EQ(summary->Top(), 0);
    details->Move(600, 450);
    w.OpenPersDetails();
    EXPECT_EQ(details->Left(), 600);
}

TEST_F(AppTest, CalculatorIsFoundOnlyUnderAKnownName) {
    QTemporaryDir bin;
    auto makeProgram = [&](const QString& name) {
        QFile f(QDir(bin.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    makeProgram("calc"); // the old program's name is not on the list
    EXPECT_TRUE(app::FindCalculator(bin.path()).isEmpty());
    makeProgram("xcalc");
    makeProgram("galculator");
    EXPECT_EQ(app::FindCalculator(bin.path()), QDir(bin.path()).filePath("galculator"));
}

TEST_F(AppTest, CalculatorMissingGivesTheMessageAndNothingElse) {
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    Window().RunItem("Calculator");
    qputenv("PATH", path);
    ASSERT_EQ(Texts().size(), 1);
    // It names the calculators it looks for, so the user knows what to install.
    for (const QString& name : app::KnownCalculators()) EXPECT_TRUE(Texts()[0].contains(name)) << name.toStdString();
    EXPECT_FALSE(Texts()[0].contains("Microsoft"));
    EXPECT_EQ(ui::script::Record()[0].style, ui::vbOKOnly);
    EXPECT_EQ(Titles(), QStringList{"Kelvor2026"});
}

namespace {

TEST_F(AppTest, PersonalDetailsItemOpensTheScreenWithTheClientUnchanged) {
    app::MDIForm1& w = Window();
    ASSERT_TRUE(w.Item("Page1")->isEnabled());
    store::PersonFile().settle();
    w.RunItem("Page1");
    ASSERT_TRUE(ui::IsLoaded<individual::frmPersDetails>());
    EXPECT_TRUE(ui::Get<individual::frmPersDetails>().Visible());
    EXPECT_FALSE(store::PersonFile().changed());
    ui::Get<individual::frmPersDetails>().Unload();
}

} // namespace

namespace {

TEST_F(AppTest, ResortDataKeepsTheRowsAndTheBackupAndSaysSo) {
    app::MDIForm1& w = Window();
    data::CD().app.DbPathPersonWork = Path("Kelv2026.mdb");
    ASSERT_TRUE(schema::MAKENEWDB(
                    schema::DatabasePaths{Path("Kelv2026.mdb"), Path("KelvTrust2026.Mdb"), Path("KelvCompany2026.Mdb")})
                    .ok);
    Open("Kelv2026.mdb")->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"Surname\") VALUES (7, 'Dlamini')");
    w.RunItem("ResortData"); // a hidden item: choosing it does nothing
    EXPECT_TRUE(Texts().isEmpty());
    w.ResortData_Click();
    EXPECT_EQ(Texts().back(), "Resorting of Data completed !");
    EXPECT_TRUE(QFile::exists(Path("Kelv2026.bak")));
    EXPECT_EQ(RowCount("Kelv2026.mdb", "Kelv2026"), 1);
}

} // namespace

// Reports, "ITR&12 Report": the return's review window, at the top left, which prints the
// return; a practitioner checks the return there before submitting it on eFiling.
TEST_F(AppTest, TheReportsMenuOpensTheReturnsReviewWindow) {
    app::MDIForm1& w = Window();
    QAction* item = w.Item("ITR12Report");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    w.RunItem("ITR12Report");
    ASSERT_TRUE(ui::IsLoaded<app::frmIT12Report>());
    app::frmIT12Report& review = ui::Get<app::frmIT12Report>();
    EXPECT_TRUE(review.Visible());
    EXPECT_EQ(review.Caption(), "ITR12 Report");
    EXPECT_EQ(review.Left(), 0);
    EXPECT_EQ(review.Top(), 0);
    EXPECT_EQ(ui::ActiveForm(), &review);
    EXPECT_FALSE(store::PersonFile().changed());
}

namespace {

// A report only shows the person: viewing one leaves nothing to save.
TEST_F(AppTest, ViewingAReportLeavesThePersonUnchanged) {
    app::MDIForm1& w = Window();
    for (const char* item : {"SSummary", "FullAsses", "AnnualTrend", "UnuseDed"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(w.Item(item) && w.Item(item)->isEnabled());
        store::PersonFile().settle();
        w.RunItem(item);
        EXPECT_FALSE(store::PersonFile().changed());
    }
}

} // namespace

// A child window stands wholly inside the main window's client area: one placed past the
// right or bottom edge (a position kept from a larger screen) is moved in, and so is one
// opened in a main window too small for it where it would stand.
TEST_F(AppTest, AChildWindowStandsWhollyInsideTheClientArea) {
    app::MDIForm1& w = Window();
    w.resize(700, 500);
    QApplication::processEvents();
    w.RunItem("About");
    app::frmAbout& about = ui::Get<app::frmAbout>();
    const auto inside = [&] {
        const QRect room = w.MdiArea()->viewport()->rect();
        return room.contains(about.SubWindow()->geometry());
    };
    EXPECT_TRUE(inside());
    struct {
        int left, top; // twips
    } places[] = {
        {w.WidthTwips(), 0}, {0, w.HeightTwips()}, {w.WidthTwips() - 600, w.HeightTwips() - 600}, {-3000, -3000}};
    for (const auto& p : places) {
        about.Move(p.left, p.top);
        EXPECT_TRUE(inside()) << p.left << "," << p.top;
    }
    about.Unload();
    // Opened again in a narrower main window: the half-way place would overhang.
    w.resize(400, 500);
    QApplication::processEvents();
    w.RunItem("About");
    app::frmAbout& again = ui::Get<app::frmAbout>();
    const QRect room = w.MdiArea()->viewport()->rect();
    EXPECT_TRUE(room.contains(again.SubWindow()->geometry()))
        << room.width() << "x" << room.height() << " against " << again.SubWindow()->width() << "x"
        << again.SubWindow()->height();
}

// The main window opens wholly on the screen's free area (the designed size is cut down to
// a small screen), can be maximised, and opens the next run where and as this one ended.
TEST_F(AppTest, TheMainWindowOpensOnTheScreenWhereTheLastRunLeftIt) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), app::StartupResult::Completed);
    const QRect free = main_->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(main_->frameGeometry()))
        << main_->frameGeometry().width() << "x" << main_->frameGeometry().height() << " on " << free.width() << "x"
        << free.height();
    EXPECT_TRUE(main_->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Made smaller and moved by the user, then ended.
    const QRect chosen(free.left() + 20, free.top() + 30, free.width() / 2, free.height() / 2);
    main_->setGeometry(chosen);
    ui::Get<app::frmLogon>().cmdStandAlone->DoClick(); // the start's log-on answered
    ui::script::QueueAnswer(ui::vbYes);                // Are you sure you want to exit ?
    main_->close();
    ASSERT_TRUE(main_->Unloaded());
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), app::StartupResult::Completed);
    EXPECT_EQ(main_->geometry().size(), chosen.size());
    EXPECT_EQ(main_->geometry().topLeft(), chosen.topLeft());

    // A place kept from a larger screen is brought back onto this one.
    ui::Get<app::frmLogon>().cmdStandAlone->DoClick();
    ui::script::QueueAnswer(ui::vbYes);
    main_->close();
    ASSERT_TRUE(main_->Unloaded());
    EndWindow();
    {
        QWidget big;
        big.setGeometry(free.left() + free.width(), free.top(), free.width() * 2, free.height() * 2);
        QSettings kept(Path("MainWindow.ini"), QSettings::IniFormat);
        kept.setValue("MainWindow/geometry", big.saveGeometry());
    }
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), app::StartupResult::Completed);
    EXPECT_TRUE(free.contains(main_->frameGeometry()))
        << main_->frameGeometry().x() << "," << main_->frameGeometry().y() << " " << main_->frameGeometry().width()
        << "x" << main_->frameGeometry().height();
}

namespace {
// Whether a user can reach the item: it and every submenu above it are shown.
bool Reachable(QAction* a) {
    if (!a->isVisible()) return false;
    for (QObject* o : a->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o); menu && !Reachable(menu->menuAction())) return false;
    return true;
}
} // namespace

// Every item a user can reach runs something: an item without its command would stay grey
// with no word of why. Submenus and separators are not commands; the items inside a hidden
// submenu (the travel allowance's cars, the company's remote media) are never reached.
TEST_F(AppTest, EveryVisibleMenuItemHasItsCommand) {
    app::MDIForm1& w = Window();
    QStringList without;
    for (const QString& name : w.ItemNames()) {
        QAction* a = w.Item(name);
        if (!a || a->isSeparator() || a->menu() || w.Menu(name) || !Reachable(a)) continue;
        if (!w.HasCommand(name)) without << name;
    }
    EXPECT_TRUE(without.isEmpty()) << without.join(", ").toStdString();
}

// A command, window or item array given to a name that is no menu item is a wiring fault
// said at once: the main window could not have been made with one.
TEST_F(AppTest, ANameThatIsNoMenuItemIsRefusedLoudly) {
    app::MDIForm1& w = Window();
    EXPECT_THROW(w.SetCommand(QStringLiteral("mnuNoSuchItem"), [] {}), std::logic_error);
    EXPECT_THROW(w.SetWindow(QStringLiteral("mnuNoSuchWindow"), [] { return static_cast<QWidget*>(nullptr); }),
                 std::logic_error);
    EXPECT_THROW(w.SetArrayCommand(QStringLiteral("mnuNoSuchArray"), [](int) {}), std::logic_error);
    EXPECT_FALSE(w.HasCommand(QStringLiteral("mnuNoSuchItem")));
}

// The main window sets every upward interface the layers below it reach, and sets the
// program's own: the test main's headless sides are replaced by the windows'.
TEST_F(AppTest, EachUpwardInterfaceIsSetOnceTheMainWindowIsMade) {
    (void)Window();
    EXPECT_NE(&engine::Windows(), &engine::HeadlessWindowSide());
    EXPECT_EQ(dynamic_cast<store::HeadlessWindowSide*>(&store::TheWindowSide()), nullptr);
    EXPECT_NO_THROW(ui::RequireHelpOpener());
    EXPECT_NO_THROW((void)individual::Upper());
    EXPECT_NO_THROW((void)reports::Upper());
    EXPECT_NO_THROW((void)admin::ReleaseOfOpenClient());
}
