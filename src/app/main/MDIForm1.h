#pragma once
// The main window: a multiple-document window that holds every other window of the program
// as a child window, with the menu bar, the toolbar and the status bar. Loading it runs the
// start-up (Form_Load); asking it to close runs the shut-down (closeEvent).

#include "data/ClientKind.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace os {
class SingleInstance;
}
namespace engine {
struct AssessmentDisplay;
}
namespace schema {
class CleanEnd;
}
namespace app::startup {
struct ProbeResult;
}

namespace app {

class frmAbout;
class frmAutoSummary;
class frmKelvTrainCourse;

enum class StartupResult {
    Completed,         // the user works in the main window
    SecondCopy,        // another copy runs on this program folder: refused
    DisclaimerRefused, // the disclaimer was not accepted: the program ends
};

// Before a menu item's command: a kind's Save, Save As or off-line save takes its own
// kind's entries (stopping on a refused one of its kind) and leaves another kind's typing
// as it is; any other command takes the field being typed in. False: the command stops.
bool TakeEntriesForItem(const QString& itemName);

class MDIForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The one main window of the program (nullptr before it exists).
    static MDIForm1* Instance();

    // ---- Start-up ----
    // Runs the start-up in its order. Returns when it is done (or ended the program); the
    // disclaimer is the only wait, and it goes through the modal script under test.
    StartupResult Form_Load();

    // ---- Controls ----
    QMdiArea* MdiArea() const { return mdi_; }
    QToolBar* Toolbar2() const { return toolbar_; }
    // Status bar panels 1 to 7.
    QLabel* StatusPanel(int index) const;
    // A menu item by its name ("New", "mnuTrustFile(2)", "FileMnu" for a top-level menu).
    QAction* Item(const QString& name) const;
    // The menu behind a top-level or submenu item ("Reports", "mnuSideCalcs").
    QMenu* Menu(const QString& name) const;
    // The names of every item, in menu order.
    const std::vector<QString>& ItemNames() const { return itemOrder_; }
    // A toolbar entry by position (1 at the left); the gap and the separators included.
    QAction* ToolbarButton(int position) const;
    QString ToolbarKey(int position) const;
    // The shortcut menu the toolbar popped up last (nullptr before any).
    QMenu* LastPopup() const { return lastPopup_; }

    // ---- Commands ----
    // Gives a menu item its command and enables it, and with it the toolbar buttons that
    // run it; an item is disabled until it has one. A hidden item stays hidden. A name that
    // is no menu item throws std::logic_error (as do the two below).
    void SetCommand(const QString& itemName, std::function<void()> command);
    // Whether the item has been given a command.
    bool HasCommand(const QString& itemName) const;
    // One handler for an item array (mnuTrustFile, mnuCompFile, ...), by item number.
    void SetArrayCommand(const QString& arrayName, std::function<void(int)> command);
    // Connects a window-opening menu item to its window: `window` returns the window,
    // creating and loading it on first use. The item then runs the common opening steps
    // with the placement and changed flag of its row.
    void SetWindow(const QString& itemName, std::function<QWidget*()> window);
    // Runs the command of a menu item as choosing it does (nothing when it has none, or
    // is disabled or hidden).
    void RunItem(const QString& itemName);
    // Ctrl+S: the Save of the client last worked on (SaveItemOfWindow), as its menu item
    // runs it; nothing while that item or its menu is shut.
    void SaveKey_Press();
    // The Save item Ctrl+S runs when pressed in `window`: the Save of the kind of client
    // whose window the user last brought to the front or worked in, by any road (a key or a
    // click in one of its windows, the Window menu, a command that opens or shows one, a
    // save or a refusal that brought one forward; a window the area only activates because
    // the one in front closed changes nothing). Before any such, by `window` (a widget
    // inside a window, or a child window's frame): "mnuTrustFile(4)" in a trust's window,
    // "mnuCompFile(3)" in a company's, else "Save" (the individual's), the window in use
    // deciding when `window` is no client's (app::ClientOfWindow). That item alone shows
    // "Ctrl+S" in its caption.
    QString SaveItemOfWindow(const QWidget* window) const;
    // Work on a client of `kind` (a key or a click in one of its windows): Ctrl+S saves it.
    void NoteSaveTarget(data::Kind kind);
    // After a child window closed or was hidden: when no shown window is the active one, the
    // one in front becomes it (the Auto Summary only when no other is shown), so that the
    // keys reach the window the user sees in front.
    void ActivateWindowInFront();
    // The toolbar's click handler, by button key.
    void Toolbar2_ButtonClick(const QString& key);
    // A status bar panel click (handled by the network mode once it is there).
    void SetStatusPanelClick(std::function<void(int panel)> handler);

    // Window-opening steps for one window: hourglass; when minimised only a beep; else
    // place at the top left / show / bring to front. Showing marks no client: a window in
    // which a client's figures are typed is watched from its load (app::ClientWindows).
    // `window` is a ui::Form (or a plain widget inside a child-window frame).
    void OpenChildWindow(QWidget* window, bool topLeft);
    // Adds a plain window to the multiple-document area, hidden until shown, and returns its
    // frame. A ui::Form needs no call: it joins the area when it is loaded.
    // Places a window in twips (a child window from the top left of the client area) and
    // shows it in front, activated.
    void PlaceAndShow(QWidget* window, int leftTwips, int topTwips);
    // The frame of a child window (the window itself when it stands alone).
    static QWidget* ChildFrame(QWidget* window);
    // A window's outer width and height in twips.
    static int OuterWidthTwips(QWidget* window);
    static int OuterHeightTwips(QWidget* window);
    // The log-on window, centred across the main window and a third of the way down.
    void ShowLogonWindow();

    // Routines that run the commands of the same name.
    void OpenPersDetails();
    void OpenIncome();
    void Calculator_Click();
    // File, Re-sort Data (a hidden item): applies the open calculation windows, then
    // compacts the working person database keeping the previous file as the backup.
    void ResortData_Click();
    void About_Click();
    void mnuKelvTrainCourse_Click();
    void mnuAutoSummarySettings_Click();
    void mnuToolBarView_Click();
    void mnuCascade_Click();
    void mnuIcons_Click();
    void Exit_Click();

    // ---- Child windows of this subsystem (each created hidden and loaded on first use) ----
    frmAutoSummary* AutoSummary();
    bool AutoSummaryLoaded() const;
    frmAbout* About();
    frmKelvTrainCourse* KelvTrainCourse();
    // The main window's outer size in twips, from which child windows place themselves.
    int WidthTwips() const;
    int HeightTwips() const;
    // Places the auto-summary window at the top right of the client area and shows it in
    // front; with `keepWindowInUse` the window in use (one that just came up) stays the
    // active one, with the keyboard.
    void ShowAutoSummaryTopRight(bool keepWindowInUse = false);

    // The auto-summary window stays behind the window in use: any other window activated
    // puts it behind every window, and an activation the area only handed it (the window in
    // use closed) goes on to the window in front. Asked for, it comes to the front.
    void KeepAutoSummaryBehind(QMdiSubWindow* activated);

    // Shows one calculation's results in the status bar and the auto-summary window.
    void ShowAssessment(const engine::AssessmentDisplay& d);

    // The window list of the Window menu, rebuilt from the open child windows.
    void UpdateWindowList();
    std::vector<QAction*> WindowListActions() const { return windowList_; }

    // ---- Public routines other windows call ----
    void MAKENEWDB();
    void MAKENEWDB_EXTENDED();
    void MAKESETUPUT();
    void GD_Intermediary_Setup();
    void GrendaleDisclaimerPrint();
    void GET_TEMP_PERS_DATA();
    void GET_TEMP_TRUST_DATA();
    void GET_TEMP_COMPANY_DATA();

    // True after an accepted close (the program ends).
    bool Unloaded() const { return unloaded_; }

    // For as long as one lives, the menu bar's own menus may change one after another (a
    // window shutting the file commands, or giving them back) and the bar works out their
    // places once, when the last one goes, not once per menu changed. A bar the desktop
    // shows itself (a global menu) is told of every change as it comes.
    class MenuBarChanges {
      public:
        MenuBarChanges();
        ~MenuBarChanges();
        MenuBarChanges(const MenuBarChanges&) = delete;
        MenuBarChanges& operator=(const MenuBarChanges&) = delete;

      private:
        QPointer<QObject> held_; // the bar's holder of the changes, while the bar lives
    };

  signals:
    // Raised once when the main window has been unloaded: the program ends.
    void ProgramEnds();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    QPointer<QObject> heldMenuBarChanges_; // what MenuBarChanges hold (MDIForm1.cpp)
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void BuildSaveKey();
    // A child window activated: one the user brought to the front (or that came up) is the
    // Save key's target when it is a client's; one the area handed the activation to, as
    // the window in front closed, is not.
    void NoteSubWindowActivated(QMdiSubWindow* sub);
    void ShowSaveKeyInCaption(); // "Ctrl+S" beside the Save item the key runs, and no other
    QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& key = QString(),
                     unsigned state = 0);
    QMenu* AddSubmenu(QMenu* menu, const QString& name, const QString& caption, unsigned state = 0);
    QMenu* AddTopMenu(const QString& name, const QString& caption, unsigned state = 0);
    void RefreshAvailability(const QString& itemName);
    void PopupMenu(const QString& menuName);

    // Shut-down.
    // The close request: the calculation windows finished; logged on, the log-off offered
    // (true once he is logged off, with `exitConfirmed` set). False refuses the close.
    bool QueryUnload(bool& exitConfirmed);
    bool CloseChildWindows();
    // The exit question and one question for each kind of client with unsaved changes.
    bool AskBeforeClosing(bool exitConfirmed);
    // The end of the constructor: each upward interface the window layer sets for the
    // layers below it is set (each getter throws naming its setter when it is not).
    static void CheckUpwardInterfacesSet();
    // The start-up's steps, by their numbers, each called once by Form_Load in this order,
    // but for 17, which comes before 11. Steps 2 and 19 return false when they end the start
    // (a second copy, the disclaimer refused).
    void Step1Hourglass();
    bool Step2RefuseASecondCopy();
    void Step3YearTexts();
    bool Step4DressWindow();            // false: the picture is missing, the window shows at the end
    bool SayProgramFolderNotWritable(); // after 4; true when the program folder can be written
    void Step5WorkingPaths();
    startup::ProbeResult Step6ProbeWorkingDatabases(bool writable, const schema::CleanEnd& clean);
    void Step7PrintDatabases(bool writable, const schema::CleanEnd& clean, const startup::ProbeResult& probe);
    void Step8To10SettingsSchemaVersionAndLoanValues();
    // Which kinds' working lists step 17 emptied (a failed clear was told there), and the
    // working copies the last clean end noted clear, which it neither emptied nor step 22
    // searches.
    struct WorkListsEmptied {
        bool person = false, trust = false, company = false;
        QStringList vouched;
    };
    WorkListsEmptied Step17WorkingTables(const schema::CleanEnd& clean);
    void Step11ResetIndividual(const WorkListsEmptied& emptied);
    void Step12AutoSummaryTopRight();
    void Step13ResetTrustAndCompany(const WorkListsEmptied& emptied);
    void Step14HeaderAndFooterLines(const schema::CleanEnd& clean);
    void Step15And16EstateDutyRatesAndPractitionerDefaults(const schema::CleanEnd& clean);
    void Step18DisplaySettings();
    bool Step19Disclaimer();
    void Step20About();
    void Step21NormalPointer();
    void Step22RecoverOfflineSaves(const WorkListsEmptied& emptied);
    void MakeServerFolderAtFirstStart(bool writable); // after 22
    void Step23StatusBarNotLoggedOn();
    void Step24LogonWindow();
    void BringAboutForward(); // the About window of step 20 in front of the log-on window, with the keyboard
    void Step25And26NotLoggedOnAndLocalVersion();
    // The size and place of the last run (or the designed size), kept wholly on the screen's
    // free area, maximised again when it was; KeepPlaceOnScreen writes them at the end.
    void PlaceOnScreen();
    void KeepPlaceOnScreen() const;
    // The disclaimer's question of step 19 (disclaimerRefused_ set when it is not accepted).
    void ShowDisclaimer();

    QMdiArea* mdi_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QLabel* panels_[7] = {};
    QMenu* windowMenu_ = nullptr;
    QMenu* lastPopup_ = nullptr;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    std::vector<QString> itemOrder_;
    std::map<QString, unsigned> designState_;
    std::map<QString, std::function<void()>> commands_;
    struct ToolEntry {
        QString key;
        QAction* action = nullptr;
    };
    std::vector<ToolEntry> tools_;
    std::vector<QAction*> windowList_;
    std::function<void(int)> panelClick_;
    std::unique_ptr<os::SingleInstance> instance_;
    bool unloaded_ = false;
    bool disclaimerRefused_ = false;
    bool summaryWanted_ = false; // the auto summary is being shown on purpose
    int summaryAsked_ = 0;       // counts the times it was; a handed activation older than the last is let be
    std::optional<data::Kind> saveTarget_; // the kind Ctrl+S saves, once the user brought one forward
    QPointer<QMdiSubWindow> lastActive_;   // the child window activated last
    bool hadActive_ = false;               // one was activated (lastActive_ null: it is gone)
    bool handingOn_ = false;               // the main window itself hands the activation on

    friend class MDIForm1Access;
};

} // namespace app
