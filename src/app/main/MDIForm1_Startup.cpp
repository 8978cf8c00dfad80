// The start-up: what loading the main window does, once per run, in this order.
#include "app/main/MDIForm1.h"
#include <QScreen>
#include <QSettings>

#include "app/files/ClientSession.h"
#include "app/main/UnloadForms.h"
#include "app/network/frmLogon.h"
#include "app/main/ProgramVersion.h"
#include "app/main/SchemaCalls.h"
#include "app/main/StartupClock.h"
#include "app/main/StartupDatabases.h"
#include "platform/ui/PictureFile.h"
#include "app/main/YearTexts.h"
#include "app/help/frmAbout.h"
#include "app/main/frmDisclaimerYesNo.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/schema/first_rows.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/Modal.h"
#include "store/folder/server_folder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>

namespace app {

namespace {

using data::A;

const char* const kProgramTitle = "Kelvor2026";

// The background area's picture setter (the area is ours: see MDIForm1.cpp).
bool LoadPicture(QMdiArea* area, const QString& path) {
    // Only its header is read here: the area decodes it at its first paint, at the size
    // that covers it.
    const ui::PictureFile picture = ui::PictureFile::Open(path);
    if (picture.isNull()) return false;
    // The area draws it in its middle, over the plain background.
    area->setProperty("kelvorPictureFile", QVariant::fromValue(picture));
    area->viewport()->update();
    return true;
}

// The program's own icon for the main window and every window it opens (the toolkit's
// would show otherwise): the picture beside the program or in its share folder, else the
// one the installation put in the desktop's icon theme. The desktop entry is named so a
// Wayland desktop matches the windows to it. Title bars and window lists show it at 16 to
// 64 pixels, so the 64-pixel picture is the one read at every start (the 256-pixel one,
// the icon theme's, took a sixtieth of the start to read and was scaled down anyway).
void SetProgramIcon() {
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvor"));
    QString png = os::FindResource(QStringLiteral("kelvor-64.png"));
    if (png.isEmpty()) png = os::FindResource(QStringLiteral("kelvor.png"));
    QIcon icon = png.isEmpty() ? QIcon() : QIcon(png);
    if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("kelvor"));
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

} // namespace

StartupResult MDIForm1::Form_Load() {
    using startupclock::Mark;
    SetProgramIcon();
    // The start reads the working, settings and print databases a few rows at a time, each
    // read opening its file: each file is opened (and its schema read) once for the start.
    db::KeepConnections keep;

    Step1Hourglass();
    if (!Step2RefuseASecondCopy()) return StartupResult::SecondCopy;
    Step3YearTexts();
    Mark("1 to 3 program icon, hourglass, second copy, year texts");
    const bool shown = Step4DressWindow();
    Mark("4 main window dressed, shown and painted");
    const bool writable = SayProgramFolderNotWritable();
    Step5WorkingPaths();
    // The note of the last clean end is taken away before the probe, so that a run that
    // does not end cleanly leaves none: the files it vouches for need no full check now.
    const schema::CleanEnd clean = schema::CleanEnd::Take(os::ProgramFolder());
    // The stamps of the declared tables, when the note is this very program's: they depend
    // on nothing else, and making them walks every declared table.
    schema::TakeDeclaredStamps(clean.DeclaredStampsOf(os::ProgramBuildId()));
    // The first rows it read of files still as they were, each given while its file is so.
    schema::KeepNotedRows(clean.Rows());
    Mark("5 working paths, note of the last clean end");
    const startup::ProbeResult probe = Step6ProbeWorkingDatabases(writable, clean);
    Mark("6 probe of the working databases");
    Step7PrintDatabases(writable, clean, probe);
    Mark("7 print and form-generator databases");
    Step8To10SettingsSchemaVersionAndLoanValues();
    Mark("8 to 10 settings row, schema version, loan values");
    // The working lists are emptied ahead of the resets (17 before 11): a new client settled
    // over the lines a run left there (one ended with a client open, or killed) would show a
    // change nobody made once they were emptied, and every leave would ask about it.
    const WorkListsEmptied emptied = Step17WorkingTables(clean);
    Mark("17 working tables");
    Step11ResetIndividual(emptied);
    Mark("11 the individual's reset");
    Step12AutoSummaryTopRight();
    Mark("12 auto-summary window");
    Step13ResetTrustAndCompany(emptied);
    Mark("13 the trust's and the company's reset");
    Step14HeaderAndFooterLines(clean);
    Mark("14 header and footer lines");
    Step15And16EstateDutyRatesAndPractitionerDefaults(clean);
    Step18DisplaySettings();
    Mark("15, 16 and 18 estate duty, practitioner defaults, display settings");
    const bool accepted = Step19Disclaimer();
    Mark("19 disclaimer");
    if (!accepted) return StartupResult::DisclaimerRefused;
    Step20About();
    Step21NormalPointer();
    Mark("20 and 21 About window");
    GD_Intermediary_Setup(); // the intermediary the disclaimer printout names, from the working copy
    Step22RecoverOfflineSaves(emptied);
    Mark("22 intermediary, off-line saves");
    MakeServerFolderAtFirstStart(writable);
    Mark("server folder at the first start");
    Step23StatusBarNotLoggedOn();
    Step24LogonWindow();
    Mark("23 and 24 status bar, log-on window");
    Step25And26NotLoggedOnAndLocalVersion();
    Mark("25 and 26 local schema version");

    // With the picture missing the window keeps its first caption and shows now, the About
    // window (when shown) still in front with the keyboard.
    if (!shown) {
        show();
        BringAboutForward();
    }
    return StartupResult::Completed;
}

// 1. Hourglass.
void MDIForm1::Step1Hourglass() { ui::Hourglass(); }

// 2. A second copy on this program folder is refused before anything is touched. The hold
// is the operating system's, so a copy that crashed never blocks the next start.
bool MDIForm1::Step2RefuseASecondCopy() {
    instance_ = std::make_unique<os::SingleInstance>(os::ProgramFolder());
    if (instance_->IsFirst()) return true;
    ui::NormalPointer();
    // The hold is on the program folder, not the computer: say which folder is taken.
    ui::MsgBox("Kelvor2026 is already running(open) on the program folder " +
                   QDir::toNativeSeparators(os::ProgramFolder()) +
                   "!\r\n"
                   "The First Instance of the program is probably minimised.  Check your Taskbar.\r\n"
                   "Having the program open twice on one program folder will cause errors in the working of the "
                   "program.  \r\n"
                   "This second instance will now be closed down!",
               ui::vbCritical | ui::vbOKOnly, "Kelvor2026 Currently Loaded!!!!!");
    A().ExitWithoutPrompt = 1;
    close();
    return false;
}

// 3. Year-of-assessment texts.
void MDIForm1::Step3YearTexts() { SetYearTexts(A()); }

// 4. The look of the main window: the About item's caption, the background picture, the
// caption; then the window shows and paints before the database work begins. A missing
// picture skips the rest (false: the window shows at the end of the start).
bool MDIForm1::Step4DressWindow() {
    Item("About")->setText("&About Kelvor2026 Professional NetWork...");
    PlaceOnScreen(); // also when the picture is missing and the window shows later
    if (!LoadPicture(mdi_, os::FindResource("kelvorbv.jpg"))) {
        ui::MsgBox("It appears that there are files missing from the program.  Please ensure that the Kelvor "
                   "program has been installed correctly.",
                   ui::vbCritical | ui::vbOKOnly, "Missing Files!!!");
        return false;
    }
    setWindowTitle("Kelvor2026 Professional NetWork Ver: " + VersionText(ProgramVersion()));
    show();
    QCoreApplication::processEvents();
    return true;
}

// After 4: a program folder that cannot be written (an installation under /opt, a read-only
// share) still opens, but is said once, first, before any message that follows from it.
bool MDIForm1::SayProgramFolderNotWritable() {
    const bool writable = os::FolderWritable(os::ProgramFolder());
    if (!writable)
        ui::MsgBox("The program folder " + QDir::toNativeSeparators(os::ProgramFolder()) +
                       " cannot be written to: changes cannot be saved.\r\n\r\n"
                       "Start Kelvor with a folder of your own (--program-folder or KELVOR_HOME) to "
                       "keep your work.",
                   ui::vbExclamation | ui::vbOKOnly, kProgramTitle);
    return writable;
}

// 5. Paths of the working and settings databases.
void MDIForm1::Step5WorkingPaths() { startup::SetWorkingPaths(); }

// 6. Probe of the working databases: build the missing, make the damaged anew with what can
// still be read of them.
startup::ProbeResult MDIForm1::Step6ProbeWorkingDatabases(bool writable, const schema::CleanEnd& clean) {
    startup::ProbeResult probe = startup::ProbeWorkingDatabases(writable, clean);
    if (!probe.buildFailure.isEmpty()) {
        // The build leaves the stored schema version alone, so the next start builds again.
        ui::MsgBox(probe.buildFailure, ui::vbInformation | ui::vbOKOnly, "Operation Unsuccessful");
    }
    return probe;
}

// 7. Paths of the print and form-generator databases.
void MDIForm1::Step7PrintDatabases(bool writable, const schema::CleanEnd& clean, const startup::ProbeResult& probe) {
    startup::SetPrintPaths();
    // A damaged print or form-generator database is made anew like the working ones, so
    // the next printout works without anyone deleting files by hand.
    std::vector<schema::RebuildResult> rebuilt = probe.rebuilt;
    for (auto& r : startup::RebuildDamagedPrintDatabases(writable, clean)) rebuilt.push_back(std::move(r));
    // The print and form-generator databases are built like the others, so every
    // printout's table is there before the header and footer lines are copied in.
    bool madeWithLines = false;
    try {
        madeWithLines = schemacalls::MakePrintDatabasesWithLines();
    } catch (const db::Error& e) {
        ui::MsgBox(e.description(), ui::vbInformation | ui::vbOKOnly, "Operation Unsuccessful");
    }
    if (const QString told = startup::RebuiltMessage(rebuilt); !told.isEmpty())
        ui::MsgBox(told, ui::vbExclamation | ui::vbOKOnly, "Database Repaired!");
    // A person database made anew without its header and footer lines takes them back
    // from the print database's copy, before any copy the other way could wipe them. A
    // print database made now holds no lines but the person database's own.
    if (probe.personMadeAnew && !madeWithLines) {
        try {
            schema::RestoreHeadFootFromPrint(A().DbPathPersonWork, A().DbPathPrint);
        } catch (const db::Error&) {
            // No print database or table: there is nothing to take back.
        }
    }
}

// 8. to 10. The settings row, the schema version and the loan-tool values.
void MDIForm1::Step8To10SettingsSchemaVersionAndLoanValues() {
    startup::ReadSettingsRow();
    if (const startup::SchemaCheck check = startup::CheckSchemaVersion(); !check.failure.isEmpty())
        ui::MsgBox(startup::SchemaFailureMessage(check.failure), ui::vbExclamation | ui::vbOKOnly,
                   "Operation Unsuccessful");
    startup::ReadLoanValues();
}

namespace {
// The lists a kind's reset settles over: none when its clear just succeeded (they need not
// be read back), else as they stand (a clear that failed left the last client's lines, and
// the saves refuse until they are emptied).
store::ListRows Settled(bool emptied) { return emptied ? store::ListRows::JustEmptied : store::ListRows::AsStored; }
} // namespace

// 11. The individual's reset, which runs the first calculation.
// A new, empty individual: nothing of the user's in him yet.
void MDIForm1::Step11ResetIndividual(const WorkListsEmptied& emptied) {
    ClientSession::Of(data::Kind::Person).forget(Settled(emptied.person));
}

// 12. The auto-summary window, at the top right, at every start.
void MDIForm1::Step12AutoSummaryTopRight() { ShowAutoSummaryTopRight(); }

// 13. The trust's and the company's reset.
void MDIForm1::Step13ResetTrustAndCompany(const WorkListsEmptied& emptied) {
    ClientSession::Of(data::Kind::Trust).forget(Settled(emptied.trust));
    ClientSession::Of(data::Kind::Company).forget(Settled(emptied.company));
}

// 14. The printout header and footer lines: the person database's copied into the print
// database, and read back from there. A print database that the last clean end left
// holding these very lines, untouched since, is neither written nor read: the copy would
// write what is there, and the lines read back are the person database's.
void MDIForm1::Step14HeaderAndFooterLines(const schema::CleanEnd& clean) {
    try {
        if (schemacalls::CopyHeadFootTable(clean)) startup::ReadHeaderFooterLines();
    } catch (const std::exception&) {
        // Printouts then carry empty header and footer lines; the header and footer
        // window writes both copies again.
    }
}

// 15. and 16. Estate-duty rates and the practitioner defaults (errors ignored).
void MDIForm1::Step15And16EstateDutyRatesAndPractitionerDefaults(const schema::CleanEnd& clean) {
    startup::EstateDutyRates(clean);
    startup::ReadPractitionerDefaults();
}

// 17. The working tables, the individual's, the trust's, the company's (each failure told
// by its clear, which also keeps the kind's saves refused). A working copy the last clean
// end noted clear, untouched since, holds no list row: it is not opened.
MDIForm1::WorkListsEmptied MDIForm1::Step17WorkingTables(const schema::CleanEnd& clean) {
    WorkListsEmptied emptied;
    const auto one = [&](data::Kind kind, const QString& path, bool (*clear)()) {
        if (clean.Holds(path, schema::Fact::Clear)) {
            schema::HoldFact(path, schema::Fact::Clear);
            NoteWorkListsEmpty(kind);
            emptied.vouched << path;
            return true;
        }
        const bool ok = clear();
        if (ok) schema::HoldListsEmpty(path);
        return ok;
    };
    emptied.person = one(data::Kind::Person, A().DbPathPersonWork, &EmptyTempListTables);
    emptied.trust = one(data::Kind::Trust, A().DbPathTrustWork, &EmptyTempTrustItemise);
    emptied.company = one(data::Kind::Company, A().DbPathCompanyWork, &EmptyTempAdjustments);
    return emptied;
}

// 18. The display settings.
void MDIForm1::Step18DisplaySettings() { startup::ReadDisplaySettings(); }

// 19. The disclaimer; refusing it ends the program here, without a question (false).
bool MDIForm1::Step19Disclaimer() {
    ShowDisclaimer();
    if (!disclaimerRefused_) return true;
    ui::NormalPointer();
    A().ExitWithoutPrompt = 1;
    close();
    return false;
}

// 20. The About window, when the display settings ask for it.
void MDIForm1::Step20About() {
    if (!(A().ViewAbout.has_value() && *A().ViewAbout)) return;
    ui::Hourglass();
    frmAbout* w = About();
    PlaceAndShow(w, (WidthTwips() - w->Width()) / 2, (HeightTwips() - w->Height()) / 4);
    ui::NormalPointer();
}

// 21. The normal pointer.
void MDIForm1::Step21NormalPointer() { ui::NormalPointer(); }

// 22. Temporary off-line saves: announced and loaded back (none in a working copy the
// clean end noted clear).
void MDIForm1::Step22RecoverOfflineSaves(const WorkListsEmptied& emptied) {
    const startup::OfflineSaves found = startup::FindOfflineSaves(emptied.vouched);
    if (!found.any()) return;
    ui::MsgBox(found.Message(found.userName), ui::vbOKOnly, kProgramTitle);
    if (A().PersonTempSave) GET_TEMP_PERS_DATA();
    if (A().TrustTempSave) GET_TEMP_TRUST_DATA();
    if (A().CompanyTempSave) GET_TEMP_COMPANY_DATA();
}

// After 22: the practice's own server folder at its first start. With neither path file the
// program makes "Server" in the program folder (the three masters and the system database,
// its login name the first user and supervisor) and points both path files at it, so the
// log-on below can keep clients at once. A program folder that cannot be written was said
// after step 4; a failure here is said once and the program works on stand-alone.
void MDIForm1::MakeServerFolderAtFirstStart(bool writable) {
    if (!writable) return;
    ui::Hourglass();
    const store::ServerFolderResult server = store::MakeEmbeddedServer(store::DesktopLoginName());
    ui::NormalPointer();
    if (server.outcome == store::ServerFolderResult::Outcome::Failed)
        ui::MsgBox(store::ServerFolderMessage(server, true), ui::vbExclamation | ui::vbOKOnly,
                   "Server Folder Not Made");
}

// 23. The status bar: not logged on.
void MDIForm1::Step23StatusBarNotLoggedOn() {
    panels_[4]->setText("User Not Logged On  ");
    panels_[4]->show();
    panels_[5]->hide();
    panels_[6]->show();
}

// 24. The log-on window, centred across and a third of the way down.
void MDIForm1::Step24LogonWindow() {
    ShowLogonWindow();
    BringAboutForward();
}

void MDIForm1::BringAboutForward() {
    // The About window shown at step 20 (the first start) is read and closed first: it stays
    // in front of the log-on window and the Auto Summary shown after it, with the keyboard.
    if (!ui::IsLoaded<frmAbout>() || !About()->Visible()) return;
    if (QMdiSubWindow* frame = About()->SubWindow()) {
        mdi_->setActiveSubWindow(frame);
        frame->raise();
    } else {
        About()->raise();
        About()->activateWindow();
    }
    // The keyboard with it: the main window, made active only now or later by the window
    // manager, gives the keyboard back to the control that had it last, which would
    // otherwise be the log-on window's and bring that window forward under the About.
    if (QWidget* ok = About()->focusWidget()) ok->setFocus(Qt::OtherFocusReason);
}

// 25. and 26. Not logged on; the schema version of the person working database, which the
// log-on compares with the master's.
void MDIForm1::Step25And26NotLoggedOnAndLocalVersion() {
    A().NetworkLoggedOn = false;
    startup::ReadDbVersionLocal();
}

void MDIForm1::ShowLogonWindow() {
    QWidget* logon = &ui::Get<frmLogon>();
    PlaceAndShow(logon, (WidthTwips() - OuterWidthTwips(logon)) / 2, (HeightTwips() - OuterHeightTwips(logon)) / 3);
}

void MDIForm1::ShowDisclaimer() {
    disclaimerRefused_ = false;
    if (!(ProgramVersionNumber() > A().DisclaimerVersion || !A().DisclaimerYesNo)) return;
    // Closed by its close box the window unloads itself, so it is held by a guarded pointer.
    QPointer<frmDisclaimerYesNo> dialog = &ui::Get<frmDisclaimerYesNo>();
    dialog->ShowModal();
    const bool accepted = dialog && dialog->Accepted();
    const bool storeFailed = dialog && dialog->StoreFailed();
    if (dialog) dialog->Unload(); // the window exists only while the start-up asks
    if (!accepted) {
        // Cancel, Esc, the close box: whatever closed it without OK refuses the disclaimer,
        // also when it came up only because of a newer version.
        A().DisclaimerYesNo = false;
        A().ExitWithoutPrompt = 1;
        disclaimerRefused_ = true;
        return;
    }
    if (storeFailed)
        ui::MsgBox("Your acceptance of the disclaimer could not be stored in the Kelvor database.  The "
                   "disclaimer will be shown again at the next start.",
                   ui::vbExclamation | ui::vbOKOnly, kProgramTitle);
}

namespace {

// The main window's place and size between runs: a small file of this workstation's
// program folder (a display setting, like the About choice, not a client's).
QString WindowSettingsFile() { return QDir(os::ProgramFolder()).filePath(QStringLiteral("MainWindow.ini")); }

} // namespace

void MDIForm1::PlaceOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    QSettings kept(WindowSettingsFile(), QSettings::IniFormat);
    const QByteArray geometry = kept.value(QStringLiteral("MainWindow/geometry")).toByteArray();
    const bool maximised = kept.value(QStringLiteral("MainWindow/maximised"), false).toBool();
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    if (free.isValid()) {
        // The frame (title bar and borders) is the window system's; until the window has
        // been shown once it is taken as a common one.
        const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 40);
        QSize fitted = size().boundedTo(free.size() - frame);
        fitted = fitted.expandedTo(QSize(320, 240)).boundedTo(free.size() - frame);
        resize(fitted);
        QRect outer(pos(), fitted + frame);
        if (geometry.isEmpty() || !free.contains(outer)) {
            // New, or left off the screen (a screen that is no longer there): in the middle,
            // wholly on the screen.
            outer.moveCenter(free.center());
            if (outer.left() < free.left()) outer.moveLeft(free.left());
            if (outer.top() < free.top()) outer.moveTop(free.top());
            move(outer.topLeft());
        }
    }
    if (maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void MDIForm1::KeepPlaceOnScreen() const {
    QSettings kept(WindowSettingsFile(), QSettings::IniFormat);
    kept.setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
    kept.setValue(QStringLiteral("MainWindow/maximised"), isMaximized());
    kept.sync();
}

} // namespace app
