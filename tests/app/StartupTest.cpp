// The start-up: first run on an empty program folder, the disclaimer once per program
// version, the refusals that end the program, the settings row, off-line saves.
#include "AppFixture.h"

#include "app/main/ProgramVersion.h"
#include "app/main/StartupDatabases.h"
#include "data/schema/schema.h"
#include "app/main/UnloadForms.h"
#include "app/help/frmAbout.h"
#include "app/help/frmHelpBrowser.h"
#include "app/network/frmLogon.h"
#include "app/main/frmAutoSummary.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "support/TempProgramFolder.h"
#include "store/records/file_state.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

using app::StartupResult;
using apptest::AppTest;

namespace {

const char* kMissingFiles =
    "It appears that there are files missing from the program.  Please ensure that the Kelvor program has "
    "been installed correctly.";

void WritePicture(const QString& path) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    ASSERT_TRUE(img.save(path, "PNG")); // the picture's content names its format
}

// The kinds of client the off-line loaders brought back, in the order their details windows
// were loaded: each loader reads its client and shows its details window.
QStringList RecoveredKinds() {
    const auto& cd = data::CD();
    QStringList out;
    for (ui::Form* f : ui::LoadedForms()) {
        if (f->objectName() == "frmPersDetails" && data::FileOf(data::Kind::Person).stored) out << "person";
        if (f->objectName() == "frmTrustDetails" && !cd.trust.TrustName.isEmpty()) out << "trust";
        if (f->objectName() == "frmCompanyDetails" && !cd.company.CompanyRegName.isEmpty()) out << "company";
    }
    return out;
}

} // namespace

TEST_F(AppTest, FirstRunOnEmptyFolderBuildsDatabasesAndEndsNotLoggedOn) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);

    for (const char* f : {"Kelv2026.mdb", "KelvTrust2026.Mdb", "KelvCompany2026.Mdb", "SETTINGS.Mdb", "ZADARARI.mdb"})
        EXPECT_TRUE(QFile::exists(Path(f))) << f;

    // One settings row with the defaults, and the acceptance stored for this version.
    EXPECT_EQ(RowCount("Kelv2026.mdb", "DefInvOpt"), 1);
    EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "UpDateDB").toInt(), schema::CurrentSchemaVersion);
    EXPECT_DOUBLE_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "LoanThreshold").toDouble(), 3000);
    EXPECT_DOUBLE_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "OffIntRate").toDouble(), 8.25);
    EXPECT_NE(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "DisclaimerYesNo").toInt(), 0);
    EXPECT_DOUBLE_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "VerNum").toDouble(), 130);
    // The header row of the person database, copied into the print database.
    EXPECT_EQ(RowCount("Kelv2026.mdb", "HeadFoot"), 1);

    const auto& a = data::CD().app;
    EXPECT_DOUBLE_EQ(data::CD().practice.LoanThreshold, 3000);
    EXPECT_DOUBLE_EQ(data::CD().practice.OffIntRate, 8.25);
    EXPECT_TRUE(a.DisclaimerYesNo);
    EXPECT_EQ(a.ExitWithoutPrompt, 0);
    EXPECT_FALSE(a.NetworkLoggedOn);
    EXPECT_DOUBLE_EQ(a.DbVersionLocal, schema::CurrentSchemaVersion);
    EXPECT_EQ(a.DbPathPersonWork, Path("Kelv2026.mdb"));
    EXPECT_EQ(a.DbPathFormGen, Path("FormGen.mdb"));

    // The disclaimer was asked once; the only message is the missing picture's.
    EXPECT_EQ(ModalCount(), 1);
    EXPECT_EQ(Texts(), QStringList{kMissingFiles});
    EXPECT_EQ(Titles(), QStringList{"Missing Files!!!"});
    EXPECT_EQ(ui::script::Record()[0].style, ui::vbCritical);
    // Without the picture the window keeps its first caption, and is shown at the end.
    EXPECT_EQ(main_->windowTitle(), "Kelvor2026 Professional  NetWork");
    EXPECT_TRUE(main_->isVisible());
    EXPECT_EQ(main_->Item("About")->text(), "&About Kelvor2026 Professional NetWork...");

    EXPECT_EQ(main_->StatusPanel(5)->text(), "User Not Logged On  ");
    EXPECT_TRUE(main_->StatusPanel(5)->isVisibleTo(main_.get()));
    EXPECT_FALSE(main_->StatusPanel(6)->isVisibleTo(main_.get()));
    EXPECT_TRUE(main_->StatusPanel(7)->isVisibleTo(main_.get()));

    // The auto-summary window at every start; the About window while the setting says so.
    ASSERT_TRUE(main_->AutoSummaryLoaded());
    EXPECT_TRUE(main_->AutoSummary()->Visible());
    EXPECT_EQ(main_->AutoSummary()->Top(), 0);
    ASSERT_TRUE(ui::IsLoaded<app::frmAbout>());
    EXPECT_TRUE(ui::Get<app::frmAbout>().Visible());
}

// The individual's reset, with nothing put in place by hand, runs its first calculation,
// which fills the auto-summary window before the start-up shows it.
TEST_F(AppTest, FirstCalculationOfTheResetFillsTheAutoSummary) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    ASSERT_TRUE(main_->AutoSummaryLoaded());
    EXPECT_EQ(main_->AutoSummary()->Label2[0]->Caption(), "0.00");
    EXPECT_EQ(main_->AutoSummary()->Label4[2]->Caption(), "");     // no marginal rate on nothing
    EXPECT_FALSE(main_->StatusPanel(2)->isVisibleTo(main_.get())); // no taxpayer named yet
    EXPECT_EQ(main_->StatusPanel(5)->text(), "User Not Logged On  ");
}

// A run that ended with a client open, or was killed, leaves that client's lines in the
// working lists. The start empties them before the resets settle the new clients: settled
// over those lines, a new client would hold a change nobody made once they were emptied,
// and every leave would ask to save it. The new clients' settled lists are the ones a read
// of the emptied twins gives.
TEST_F(AppTest, TheLastRunsWorkingListsAreEmptiedBeforeTheNewClientsAreSettled) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    const struct {
        data::Kind kind;
        const char* file;
        const char* twin;
        const char* key;
    } kinds[] = {{data::Kind::Person, "Kelv2026.mdb", "TempSITEPAYE", "DCLNO"},
                 {data::Kind::Trust, "KelvTrust2026.Mdb", "TempTrustDonations", "TDCLNO"},
                 {data::Kind::Company, "KelvCompany2026.Mdb", "TempAdjustments", "CDCLNO"}};
    for (const auto& k : kinds)
        Exec(Path(k.file), QString("INSERT INTO %1 (%2) VALUES (7)").arg(k.twin, k.key));
    ASSERT_EQ(Start(), StartupResult::Completed);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.twin);
        EXPECT_EQ(RowCount(k.file, k.twin), 0);
        EXPECT_FALSE(store::FileState::Of(k.kind).changed());
        EXPECT_EQ(store::ClientDigest(k.kind, store::ListRows::JustEmptied), store::ClientDigest(k.kind));
    }
    EXPECT_FALSE(Titles().contains("Working Lists Not Emptied")) << Texts().join(" | ").toStdString();
}

namespace {
// The working copies the clean end's note holds clear, by file name.
QStringList NotedClear(const QString& folder) {
    QFile f(schema::CleanEndNotePath(folder));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList names;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("fact clear\t")) names << QFileInfo(QString::fromUtf8(line.mid(11))).fileName();
    names.sort();
    return names;
}
} // namespace

// A clean end notes the working copies that hold no list row and no off-line save; the next
// start leaves out their clear and their search while they are untouched, and holds them
// clear again. Anything written to one after the end (a list row, an off-line save) makes
// the start empty it and search it as before; a run that writes one after its start's
// clear notes it no more.
TEST_F(AppTest, AWorkingCopyNotedClearIsTrustedOnlyWhileNothingWroteIt) {
    const QStringList all{"Kelv2026.mdb", "KelvCompany2026.Mdb", "KelvTrust2026.Mdb"};
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    app::startup::NoteCleanEnd();
    // The disclaimer's acceptance wrote the person's database between its clear and its
    // search: that one is not known clear.
    ASSERT_EQ(NotedClear(folder.path()), (QStringList{"KelvCompany2026.Mdb", "KelvTrust2026.Mdb"}));

    // The two untouched: trusted and held clear again; the person's emptied and searched.
    for (int start = 0; start < 2; ++start) {
        data::CD() = data::ClientData{};
        ASSERT_EQ(Start(), StartupResult::Completed);
        EndWindow();
        app::startup::NoteCleanEnd();
        EXPECT_EQ(NotedClear(folder.path()), all);
    }

    // A list row and an off-line save written after the end: both found.
    Exec(Path("KelvTrust2026.Mdb"), "INSERT INTO TempTrustDonations (TDCLNO) VALUES (7)");
    Exec(Path("KelvCompany2026.Mdb"),
         "INSERT INTO CompanyDetails (CDCLNO, TempSave, UserName, CompanyRegName) VALUES (5, -1, 'A', 'Bolt')");
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(RowCount("KelvTrust2026.Mdb", "TempTrustDonations"), 0);
    EXPECT_FALSE(store::TrustFile().changed());
    EXPECT_TRUE(data::CD().app.CompanyTempSave);
    EXPECT_TRUE(Texts().join(" ").contains("Company Name : Bolt")) << Texts().join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(Path("KelvTrust2026.Mdb")));

    // This run writes the trust's working copy after its clear (an open fills its lists):
    // its end notes the trust's copy no more. The company's holds its off-line save.
    Exec(Path("KelvTrust2026.Mdb"), "INSERT INTO TempTrustDonations (TDCLNO) VALUES (8)");
    EndWindow();
    app::startup::NoteCleanEnd();
    EXPECT_EQ(NotedClear(folder.path()), QStringList{"Kelv2026.mdb"});
}

// The first rows a start reads of the person database (its settings row, the header and
// footer lines, the intermediary) are noted at a clean end and taken by the next start
// while the file is untouched; anything written to it after the end is read.
TEST_F(AppTest, TheNotedSettingsRowIsTakenOnlyWhileThePersonDatabaseIsUntouched) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    app::startup::NoteCleanEnd();
    for (int start = 0; start < 2; ++start) {
        // Untouched: the same values, and the disclaimer accepted.
        data::CD() = data::ClientData{};
        ui::script::ClearRecord();
        ASSERT_EQ(Start(), StartupResult::Completed);
        EXPECT_EQ(ModalCount(), 0);
        EXPECT_DOUBLE_EQ(data::CD().practice.LoanThreshold, 3000);
        EXPECT_EQ(data::CD().print.HeaderLines[0], "");
        EndWindow();
        app::startup::NoteCleanEnd();
    }
    // Written after the end: the threshold, the acceptance and the first header line as
    // the file holds them now.
    Exec(Path("Kelv2026.mdb"), "UPDATE DefInvOpt SET LoanThreshold = 4500, DisclaimerYesNo = 0");
    Exec(Path("Kelv2026.mdb"), "UPDATE HeadFoot SET HEADERV0 = 'Smith & Co'");
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(ModalCount(), 1); // the disclaimer asked again
    EXPECT_DOUBLE_EQ(data::CD().practice.LoanThreshold, 4500);
    EXPECT_EQ(data::CD().print.HeaderLines[0], "Smith & Co");
}

// A settings database the start's build left whole is noted so at a clean end, and the
// next start builds it again only once something wrote it: a starting row deleted after the
// end is back.
TEST_F(AppTest, TheSettingsDatabaseIsBuiltAgainOnlyOnceSomethingWroteIt) {
    const auto notedBuilt = [this] {
        QFile f(schema::CleanEndNotePath(folder.path()));
        return f.open(QIODevice::ReadOnly) &&
               f.readAll().contains("fact built\t" + QFileInfo(Path("SETTINGS.Mdb")).absoluteFilePath().toUtf8());
    };
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    app::startup::NoteCleanEnd();
    EXPECT_TRUE(notedBuilt());
    data::CD() = data::ClientData{};
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    app::startup::NoteCleanEnd();
    EXPECT_TRUE(notedBuilt()) << "untouched: held whole again";

    Exec(Path("SETTINGS.Mdb"), "DELETE FROM EstateDutyEst");
    data::CD() = data::ClientData{};
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(RowCount("SETTINGS.Mdb", "EstateDutyEst"), 1);
}

TEST_F(AppTest, YearOfAssessmentTextsAreSetCharacterForCharacter) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    const auto& a = data::CD().app;
    const std::pair<QString, QString> texts[] = {
        {a.TaxYearEndDateText, "28/02/2026"},
        {a.AgeAtYearEndCaption, "Age at 28th February 2026"},
        {a.TaxTablesNote, "[2025/2026 tax tables used in all calculations]"},
        {a.TaxYearEndShortText, "28th Feb 2026"},
        {a.ProvPeriod1Title, "August 2025 Provisional"},
        {a.ProvPeriod2Title, "February 2026 Provisional"},
        {a.ProvPeriod3Title, "September 2026 Provisional"},
        {a.ProvPeriod1Heading, "Tax year ending February 2026.  First period estimate due by 31/08/2025."},
        {a.ProvPeriod2Heading, "Tax year ending February 2026.  Second period estimate due by 28/02/2026"},
        {a.ProvPeriod3Heading, "Tax year ending February 2026.  Third period estimate due by 30/09/2026."},
        {a.ProvPeriod1Label, "1st Period (August 2025)"},
        {a.ProvPeriod2Label, "2nd Period (February 2026)"},
        {a.ProvPeriod3Label, "3rd Period (top-up) (September 2026)"},
        {a.TaxYearEndingText, "Tax year ending February 2026."},
        {a.TaxYearEndingTextAfr, QString::fromUtf8("Belastingjaar geëindig Februarie 2026.")},
        {a.ProvPeriod1DueText, "First period estimate due by 31/08/2025."},
        {a.ProvPeriod1DueTextAfr, "Eerste periode voorlopige aanslag 31/08/2025."},
        {a.ProvPeriod2DueText, "Second period estimate due by 28/02/2026."},
        {a.ProvPeriod2DueTextAfr, "Tweede periode voorlopige aanslag 28/02/2026."},
        {a.ProvPeriod3DueText, "Third period estimate due by 30/09/2026."},
        {a.ProvPeriod3DueTextAfr, "Derde periode voorlopige aanslag 30/09/2026."},
    };
    for (const auto& [got, want] : texts) EXPECT_EQ(got, want);
}

TEST_F(AppTest, PictureInPlaceGivesNoMessageAndTheVersionCaption) {
    WritePicture(Path("kelvorbv.jpg"));
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(main_->windowTitle(), "Kelvor2026 Professional NetWork Ver: 1.03.000");
}

TEST_F(AppTest, AcceptedDisclaimerIsNotAskedAgainForTheSameVersion) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(ModalCount(), 0);
    EXPECT_EQ(main_->StatusPanel(5)->text(), "User Not Logged On  ");
}

TEST_F(AppTest, AnOlderAcceptanceAsksAgainAndOkStoresTheRunningVersion) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto d = Open("Kelv2026.mdb");
        d->Execute("UPDATE DefInvOpt SET VerNum = 129");
        d->Close();
    }
    ui::script::ClearRecord();
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(ModalCount(), 1);
    EXPECT_DOUBLE_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "VerNum").toDouble(), 130);
}

TEST(ProgramVersion, NumberIsTheDigitsJoinedNotADecimalVersion) {
    struct Case {
        app::Version v;
        int number;
        const char* text;
    } cases[] = {{{1, 3, 0}, 130, "1.03.000"},
                 {{1, 3, 12}, 1312, "1.03.012"},
                 {{2, 0, 0}, 200, "2.00.000"},
                 {{1, 10, 0}, 1100, "1.10.000"},
                 {{1, 2, 10}, 1210, "1.02.010"}};
    for (const Case& c : cases) {
        EXPECT_EQ(app::VersionNumber(c.v), c.number);
        EXPECT_EQ(app::VersionText(c.v), c.text);
    }
    // 1.10.0 counts as newer than 1.9.9; 1.3.0 counts as older than 1.2.10.
    EXPECT_GT(app::VersionNumber({1, 10, 0}), app::VersionNumber({1, 9, 9}));
    EXPECT_LT(app::VersionNumber({1, 3, 0}), app::VersionNumber({1, 2, 10}));
    EXPECT_EQ(app::ProgramVersionNumber(), 130);
}

// Refusing the disclaimer, by its Cancel button or by closing its window, ends the program
// with no question, before the About window, the off-line recovery and the log-on.
TEST_F(AppTest, RefusedDisclaimerEndsTheProgramWithoutAnyQuestion) {
    int (*const refusals[])(QDialog*) = {&apptest::CancelDisclaimer, &apptest::CloseDisclaimerBox, nullptr};
    for (auto refuse : refusals) {
        SCOPED_TRACE(refuse == &apptest::CancelDisclaimer ? "Cancel" : refuse ? "close box" : "no answer");
        data::CD() = data::ClientData{};
        ui::script::ClearRecord();
        // A help window left open is unloaded by the shut-down; no log-on window is shown.
        if (ui::IsLoaded<app::frmLogon>()) ui::Get<app::frmLogon>().Unload();
        ui::Get<app::frmHelpBrowser>();
        if (refuse)
            ui::script::QueueModal(refuse);
        else
            ui::script::QueueModalResult(QDialog::Accepted); // a result without OK is no acceptance

        ASSERT_EQ(Start(), StartupResult::DisclaimerRefused);
        EXPECT_EQ(data::CD().app.ExitWithoutPrompt, 1);
        EXPECT_FALSE(data::CD().app.DisclaimerYesNo);
        EXPECT_TRUE(main_->Unloaded());
        EXPECT_EQ(Texts(), QStringList{kMissingFiles});    // no "Are you sure you want to exit ?"
        EXPECT_FALSE(ui::IsLoaded<app::frmHelpBrowser>()); // the help window's unload ran
        EXPECT_FALSE(ui::IsLoaded<app::frmLogon>());       // the log-on did not
        EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);    // nor an off-line loader
        EXPECT_FALSE(ui::IsLoaded<app::frmAbout>());
        EXPECT_NE(main_->StatusPanel(5)->text(), "User Not Logged On  ");
        EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "DisclaimerYesNo").toInt(), 0);
    }
}

// Shown only because a newer version runs: closing the window without OK still refuses it,
// and the stored acceptance of the older version stays as it was.
TEST_F(AppTest, ClosingTheDisclaimerOfANewerVersionEndsTheProgram) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto d = Open("Kelv2026.mdb");
        d->Execute("UPDATE DefInvOpt SET VerNum = 129");
        d->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::QueueModal(&apptest::CloseDisclaimerBox);
    ASSERT_EQ(Start(), StartupResult::DisclaimerRefused);
    EXPECT_TRUE(main_->Unloaded());
    EXPECT_NE(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "DisclaimerYesNo").toInt(), 0);
    EXPECT_DOUBLE_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "VerNum").toDouble(), 129);
}

TEST_F(AppTest, SecondCopyIsRefusedBeforeAnythingIsTouched) {
    {
        os::SingleInstance first(folder.path());
        ASSERT_TRUE(first.IsFirst());
        ASSERT_EQ(Start(), StartupResult::SecondCopy);
        ASSERT_EQ(ui::script::Record().size(), 1u);
        const auto& shown = ui::script::Record()[0];
        EXPECT_EQ(shown.title, "Kelvor2026 Currently Loaded!!!!!");
        EXPECT_EQ(shown.style, ui::vbCritical | ui::vbOKOnly);
        // The hold is the program folder's: the message names it, not "this computer".
        EXPECT_EQ(shown.text, "Kelvor2026 is already running(open) on the program folder " +
                                  QDir::toNativeSeparators(folder.path()) +
                                  "!\r\n"
                                  "The First Instance of the program is probably minimised.  Check your Taskbar.\r\n"
                                  "Having the program open twice on one program folder will cause errors in the "
                                  "working of the program.  \r\n"
                                  "This second instance will now be closed down!");
        EXPECT_EQ(data::CD().app.ExitWithoutPrompt, 1);
        EXPECT_TRUE(main_->Unloaded());
        EXPECT_TRUE(data::CD().app.TaxYearEndDateText.isEmpty());
        EXPECT_FALSE(QFile::exists(Path("Kelv2026.mdb")));
        EndWindow();
    }
    // Once the first copy has gone, the next one starts.
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    EXPECT_EQ(Start(), StartupResult::Completed);
}

TEST_F(AppTest, OfflineSaveOfATrustIsAnnouncedAndOnlyItsLoaderRuns) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto d = Open("KelvTrust2026.Mdb");
        d->Execute("INSERT INTO TRUSTDetails (TDCLNO, TempSave, UserName, TrustName) VALUES (?, ?, ?, ?)",
                   {5, -1, "A", "Smith Family Trust"});
        d->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);

    ASSERT_EQ(Texts().size(), 2) << Texts().join("\n|").toStdString();
    EXPECT_EQ(Texts()[1],
              "There are Temporary Off-Line Saved File/s in the Local Kelvor Databases.\r\n\r\n"
              "TaxPayer Name : \r\nTrust Name : Smith Family Trust\r\nCompany Name : \r\n\r\n"
              "Username : A\r\n\r\n"
              "If these Temporary Off-Line assessment/s were saved with a valid Username please Log-on with "
              "this Username and save the Temporary Off-Line assessment/s\r\n"
              "or if no username was saved Log-on as per normal and then save the Temporary Off-Line "
              "assessment/s to the Master Database.");
    EXPECT_EQ(ui::script::Record().back().style, ui::vbOKOnly);
    EXPECT_EQ(RecoveredKinds(), QStringList{"trust"});
    EXPECT_TRUE(data::CD().app.TrustTempSave);
    EXPECT_FALSE(data::CD().app.PersonTempSave);
    // The saver's name is shown; the user is the one who logs on next.
    EXPECT_EQ(data::CD().app.CurrentUserName, "");
}

TEST_F(AppTest, OfflineSavesOfEveryKindShowTheCompanysUserAndLoadInOrder) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto p = Open("Kelv2026.mdb");
        // Initials missing: the name is empty, the save is still found.
        p->Execute("INSERT INTO Kelv2026 (DCLNO, TempSave, UserName, Surname) VALUES (6, -1, 'P', 'Botha')");
        p->Close();
        auto t = Open("KelvTrust2026.Mdb");
        t->Execute("INSERT INTO TRUSTDetails (TDCLNO, TempSave, UserName, TrustName) VALUES (5, -1, 'T', 'X Trust')");
        t->Close();
        auto c = Open("KelvCompany2026.Mdb");
        c->Execute("INSERT INTO CompanyDetails (CDCLNO, TempSave, UserName, CompanyRegName) VALUES (7, -1, 'C', 'Y "
                   "(Pty) Ltd')");
        c->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    ASSERT_EQ(Texts().size(), 2) << Texts().join("\n|").toStdString();
    EXPECT_TRUE(Texts()[1].contains("TaxPayer Name : \r\nTrust Name : X Trust\r\nCompany Name : Y (Pty) Ltd\r\n"));
    EXPECT_TRUE(Texts()[1].contains("Username : C\r\n"));
    EXPECT_EQ(RecoveredKinds(), (QStringList{"person", "trust", "company"}));
}

TEST_F(AppTest, TheOffLinePersonIsRecoveredAndShownEvenAfterASaveAs) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto p = Open("Kelv2026.mdb");
        // After a Save As the working copy holds the saved person first, the off-line one after.
        p->Execute(
            "INSERT INTO Kelv2026 (DCLNO, TempSave, UserName, PERS2, Surname) VALUES (2, 0, 'P', 'Mr', 'Saved')");
        p->Execute("INSERT INTO Kelv2026 (DCLNO, TempSave, UserName, PERS2, Surname, pers9, pers10) "
                   "VALUES (17, -1, 'P', 'Ms', 'Offline', 45717, 46081)");
        p->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    ASSERT_GE(Texts().size(), 2);
    EXPECT_TRUE(Texts()[1].contains("TaxPayer Name : Ms Offline\r\n"));
    EXPECT_TRUE(Texts()[1].contains("Username : P\r\n"));
    const auto& person = data::CD().person;
    EXPECT_EQ(person.Surname, "Offline");
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 17);
    EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
    EXPECT_FALSE(store::PersonFile().changed()); // brought back and shown: no change of the user's
    EXPECT_EQ(data::CD().app.CurrentUserName, "");
    EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "Kelv2026", "Surname").toString(), "Saved"); // rows untouched
    bool shown = false;
    for (ui::Form* f : ui::LoadedForms())
        if (f->objectName() == "frmPersDetails") shown = f->isVisible();
    EXPECT_TRUE(shown);
}

TEST_F(AppTest, TheOffLineTrustAndCompanyAreOfferedAfterASaveAsToo) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        // After a Save As the working copy holds the source first, the off-line copy after.
        auto t = Open("KelvTrust2026.Mdb");
        t->Execute(
            "INSERT INTO TRUSTDetails (TDCLNO, TempSave, UserName, TrustName) VALUES (3, 0, 'T', 'Source Trust')");
        t->Execute(
            "INSERT INTO TRUSTDetails (TDCLNO, TempSave, UserName, TrustName) VALUES (8, -1, 'T', 'Copy Trust')");
        t->Close();
        auto c = Open("KelvCompany2026.Mdb");
        c->Execute(
            "INSERT INTO CompanyDetails (CDCLNO, TempSave, UserName, CompanyRegName) VALUES (4, 0, 'C', 'Source')");
        c->Execute(
            "INSERT INTO CompanyDetails (CDCLNO, TempSave, UserName, CompanyRegName) VALUES (9, -1, 'C', 'Copy')");
        c->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    ASSERT_GE(Texts().size(), 2);
    EXPECT_TRUE(Texts()[1].contains("Trust Name : Copy Trust\r\nCompany Name : Copy\r\n")) << Texts()[1].toStdString();
    EXPECT_TRUE(Texts()[1].contains("Username : C\r\n"));
    EXPECT_TRUE(data::CD().app.TrustTempSave);
    EXPECT_TRUE(data::CD().app.CompanyTempSave);
    EXPECT_EQ(RecoveredKinds(), (QStringList{"trust", "company"}));
}

TEST_F(AppTest, SchemaVersionBelowOneIsUpgradedOnceKeepingTheLoanValues) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto d = Open("Kelv2026.mdb");
        d->Execute("UPDATE DefInvOpt SET UpDateDB = 0, LoanThreshold = 5000");
        d->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "UpDateDB").toInt(), schema::CurrentSchemaVersion);
    EXPECT_DOUBLE_EQ(data::CD().practice.LoanThreshold, 5000);
    EXPECT_DOUBLE_EQ(data::CD().app.DbVersionLocal, schema::CurrentSchemaVersion);
    EXPECT_EQ(ModalCount(), 0); // the acceptance is untouched
}

// A schema build at start-up that cannot complete (here the print database refuses the
// header and footer lines) is said, naming the working database whose version stays
// below 1; the start goes on and the next start tries again.
TEST_F(AppTest, SchemaBuildThatFailsIsSaidAndTheStartGoesOn) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto d = Open("Kelv2026.mdb");
        d->Execute("UPDATE DefInvOpt SET UpDateDB = 0");
        d->Close();
        auto p = Open("ZADARARI.mdb");
        p->Execute("CREATE TRIGGER refuse_update BEFORE UPDATE ON HeadFoot BEGIN SELECT RAISE(ABORT, 'refused'); END");
        p->Execute("CREATE TRIGGER refuse_insert BEFORE INSERT ON HeadFoot BEGIN SELECT RAISE(ABORT, 'refused'); END");
        p->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "UpDateDB").toInt(), 0);
    EXPECT_TRUE(main_->isVisible());
    int told = 0;
    for (const QString& t : Texts())
        if (t.contains(QDir::toNativeSeparators(Path("Kelv2026.mdb"))) && t.contains("refused")) ++told;
    EXPECT_EQ(told, 1) << Texts().join(" | ").toStdString();
}

TEST_F(AppTest, SettingsRowWithoutVerNumIsRewrittenAndTheDisclaimerAskedAgain) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        auto d = Open("Kelv2026.mdb");
        d->Execute("UPDATE DefInvOpt SET LoanThreshold = 5000, OffIntRate = 9");
        d->DropColumn("DefInvOpt", "VerNum");
        d->Close();
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ui::script::QueueModal(&apptest::CancelDisclaimer);
    ASSERT_EQ(Start(), StartupResult::DisclaimerRefused);
    EXPECT_EQ(ModalCount(), 1);
    EXPECT_DOUBLE_EQ(data::CD().practice.LoanThreshold, 3000);
    EXPECT_DOUBLE_EQ(data::CD().practice.OffIntRate, 8.25);
    EXPECT_DOUBLE_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "VerNum").toDouble(), 130);
    EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "DisclaimerYesNo").toInt(), 0);
}

TEST_F(AppTest, UnreadablePersonDatabaseIsKeptAsideAndMadeAnew) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EndWindow();
    {
        QFile f(Path("Kelv2026.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("This is not a database, it is a letter to the taxman.").repeated(100));
    }
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);

    const QStringList aside = QDir(folder.path()).entryList({"Kelv2026.mdb.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(folder.path()).filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("This is not a database"));
    EXPECT_EQ(RowCount("Kelv2026.mdb", "DefInvOpt"), 1);
    EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "UpDateDB").toInt(), schema::CurrentSchemaVersion);
    bool told = false;
    for (const QString& t : Texts()) told |= t.contains(Path("Kelv2026.mdb")) && t.contains(".damaged");
    EXPECT_TRUE(told);
}

TEST_F(AppTest, AboutWindowCheckBoxIsStoredAndSwitchesTheStartupWindowOff) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    ASSERT_TRUE(ui::IsLoaded<app::frmAbout>());
    app::frmAbout& about = ui::Get<app::frmAbout>();
    EXPECT_EQ(about.Label1[3]->Caption(), "Version: 1.03.000");
    EXPECT_EQ(about.Check1->Value(), 0);
    about.Check1->click();
    about.Command1->click();
    EXPECT_EQ(FirstRowValue("SETTINGS.Mdb", "StartupOptions", "ViewAbout").toInt(), 0);

    data::CD() = data::ClientData{};
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_FALSE(ui::IsLoaded<app::frmAbout>() && ui::Get<app::frmAbout>().Visible());
    // The Help item still shows it, with the box ticked.
    main_->RunItem("About");
    ASSERT_TRUE(ui::IsLoaded<app::frmAbout>());
    EXPECT_TRUE(ui::Get<app::frmAbout>().Visible());
    EXPECT_EQ(ui::Get<app::frmAbout>().Check1->Value(), 1);
}

// The archive mailbox of the final client report is a setting of the installation: the
// start-up reads it from StartupOptions, and a settings file without it leaves it empty.
TEST_F(AppTest, TheFinalReportsMailboxIsReadFromTheSettings) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(data::CD().app.ClientReportRecipient, "");
    {
        auto settings = db::Database::Open(Path("SETTINGS.Mdb"));
        settings->Execute("UPDATE StartupOptions SET ClientReportRecipient = ' archive@grendale.example '");
        settings->Close();
    }
    data::CD() = data::ClientData{};
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_EQ(data::CD().app.ClientReportRecipient, "archive@grendale.example");
}

// The program's own icon, not the toolkit's, on the main window and its child windows.
// The windows' small picture when it is there, else the icon theme's 256-pixel one.
TEST_F(AppTest, WindowsCarryTheProgramsIcon) {
    const struct {
        QStringList pictures;
        QSize read;
    } cases[] = {{{"kelvor.png", "kelvor-64.png"}, QSize(64, 64)}, {{"kelvor.png"}, QSize(256, 256)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures.join(" ").toStdString());
        for (const char* name : {"kelvor.png", "kelvor-64.png"}) QFile::remove(Path(name));
        for (const QString& name : c.pictures)
            ASSERT_TRUE(QFile::copy(QDir(testing_support::SourceDir()).filePath("pictures/" + name), Path(name)));
        ui::script::QueueModal(&apptest::AcceptDisclaimer);
        ASSERT_EQ(Start(), StartupResult::Completed);
        const QIcon icon = QApplication::windowIcon();
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes().value(0), c.read); // the program's picture
        EXPECT_EQ(main_->windowIcon().cacheKey(), icon.cacheKey());
        ASSERT_TRUE(main_->AutoSummaryLoaded());
        EXPECT_EQ(main_->AutoSummary()->windowIcon().cacheKey(), icon.cacheKey());
        QApplication::setWindowIcon(QIcon());
    }
}
