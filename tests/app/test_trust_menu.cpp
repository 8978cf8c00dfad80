// The Trusts menu's File items: the calculators closed first (A), the log-on asked for
// (B), the master proved reachable (C), the unsaved-changes prompt (D), the saver chosen
// (E) and the dialogs placed (F), scripted through the main window.

#include "AppFixture.h"

#include "app/files/frmBrowseTrust.h"
#include "app/files/frmDeleteTrust.h"
#include "app/files/frmSaveTrustAs.h"
#include "app/files/frmTempOfflineSaveTrust.h"
#include "app/files/TrustFileCommands.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "store/network_session.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"
#include "trust/frmPRICalcTrust.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

class TrustMenuTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const QString server = Path("server");
        QDir().mkpath(server);
        master = server + "/KelvTrust2026Lan.Mdb";
        ASSERT_TRUE(schema::MAKENEWDB({server + "/Kelv2026Lan.Mdb", master, server + "/KelvCompany2026Lan.Mdb"}).ok);
        work = Path("KelvTrust2026.Mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(master, work));
        Exec(master, "INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName, LockToken) VALUES (3, 'Family Trust', "
                     "'Anna', 'tok-a')");
        auto& app = data::CD().app;
        app.DbPathTrustMain = master;
        app.DbPathTrustWork = work;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        app.TrustTempSave = false;
        auto& t = data::CD().trust;
        t = data::Trust{};
        testing_support::NumberIs(data::Kind::Trust, 3);
        testing_support::StoredIs(data::Kind::Trust, true);
        t.TrustName = "Family Trust (renamed)";
        Window();
        SettleClients(); // the clients as they were opened
    }
    void TearDown() override {
        data::CD().trust = data::Trust{};
        AppTest::TearDown();
    }
    QString master, work;
};

TEST_F(TrustMenuTest, SaveClosesTheCalculatorsSavesOverTheRecordAndKeepsOrReleases) {
    // The real rental-income calculator, open (step A).
    ui::Get<trust::frmPRICalcTrust>().Show();
    data::CD().app.PRICalcTrustOpen = 1;
    ui::script::QueueAnswer(ui::vbYes); // keep working
    Window().RunItem("mnuTrustFile(4)");
    EXPECT_FALSE(ui::IsLoaded<trust::frmPRICalcTrust>()); // closed through its OK
    EXPECT_EQ(data::CD().app.PRICalcTrustOpen, 0);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].contains("Do you want to continue working with this Trust data file?"));
    EXPECT_EQ(Titles(), QStringList{"File Saved Successfully?"});
    EXPECT_EQ(Value(master, "SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = 3").toString(),
              "Family Trust (renamed)");
    EXPECT_FALSE(store::TrustFile().changed());

    ui::script::QueueAnswer(ui::vbNo); // release it
    Window().Toolbar2_ButtonClick("savetrustfile");
    EXPECT_EQ(Value(master, "SELECT COALESCE(UserName, '') FROM TRUSTDetails WHERE TDCLNO = 3").toString(), "");
    EXPECT_EQ(Value(work, "SELECT count(*) FROM TRUSTDetails").toInt(), 0);
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 0);
}

TEST_F(TrustMenuTest, TheLossCarriedForwardStandsRightAfterAnOpen) {
    // Gains of 50 000 against a loss of 80 000 brought forward carry 30 000 to next year,
    // though the stored row still holds the 0 of a trust whose calculator was never run.
    auto& t = data::CD().trust;
    data::TrustCGTAsset a;
    a.TCGTAsset = "OA";
    a.TAssetDesc = "Shares";
    a.TCapGain = 50000;
    t.CGTAssets = {a};
    t.CGLossPrevYear = -80000;
    t.CGLossNextYear = 0;
    ASSERT_TRUE(store::EDITSAVETRUST().saved);
    ASSERT_TRUE(store::ReleaseClientLock(store::TrustDescriptor(), master, 3, "Anna", "tok-a"));
    t = data::Trust{};
    ASSERT_TRUE(app::OpenTrustFromList(3).ok());
    EXPECT_EQ(data::CD().trust.CGLossNextYear, -30000);

    // The same after the trust comes back from a temporary off-line save at the next start.
    Exec(work, "UPDATE TRUSTDetails SET TempSave = -1");
    t = data::Trust{};
    data::CD().app.TrustTempSave = true;
    app::GET_TEMP_TRUST_DATA();
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 3);
    EXPECT_EQ(t.CGLossNextYear, -30000);
    data::CD().app.TrustTempSave = false;
}

TEST_F(TrustMenuTest, ANewTrustIsSavedAsNewAndItsSecondSaveGoesOverTheRecord) {
    auto& t = data::CD().trust;
    t = data::Trust{};
    testing_support::FileIs(data::Kind::Trust, {}); // a new trust: no file of the master
    t.TrustName = "New Trust";
    ui::script::QueueAnswer(ui::vbYes);
    Window().RunItem("mnuTrustFile(4)");
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 4);
    EXPECT_TRUE(data::FileOf(data::Kind::Trust).stored);
    t.TrustName = "New Trust, renamed";
    ui::script::QueueAnswer(ui::vbYes);
    Window().RunItem("mnuTrustFile(4)");
    EXPECT_EQ(Value(master, "SELECT count(*) FROM TRUSTDetails").toInt(), 2);
    EXPECT_EQ(Value(master, "SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = 4").toString(), "New Trust, renamed");
}

TEST_F(TrustMenuTest, RefusalsComeBeforeAnySave) {
    // A name of blanks.
    data::CD().trust.TrustName = "  ";
    Window().RunItem("mnuTrustFile(4)");
    EXPECT_EQ(Texts(), QStringList{"To save a file a Trust Name is required !"});
    EXPECT_EQ(Titles(), QStringList{"No Trust Name !"});
    // Not logged on: the question, No, nothing saved.
    data::CD().trust.TrustName = "Family Trust (renamed)";
    data::CD().app.NetworkLoggedOn = false;
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbNo);
    Window().RunItem("mnuTrustFile(4)");
    EXPECT_EQ(Texts(), QStringList{"Please Log-on to Network before you can Save Files. Do you want to Log-on now?"});
    EXPECT_EQ(Titles(), QStringList{"Kelvor Trust Section Save / Log-On ?"});
    // The master gone: the three-line network message.
    data::CD().app.NetworkLoggedOn = true;
    data::CD().app.DbPathTrustMain = Path("gone/KelvTrust2026Lan.Mdb");
    ui::script::ClearRecord();
    Window().RunItem("mnuTrustFile(4)");
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].endsWith("Or goto 'File' 'Temporary Off-Line Save' menu option."));
    EXPECT_EQ(Titles(), QStringList{"Network Error!"});
    EXPECT_EQ(Value(master, "SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = 3").toString(), "Family Trust");
    // Initialise while an off-line save is held.
    data::CD().app.TrustTempSave = true;
    ui::script::ClearRecord();
    Window().RunItem("mnuTrustFile(1)");
    EXPECT_EQ(Texts(), QStringList{"There is a Temporary Off-Line Save Trust assessment saved in the database the "
                                   "program cannot Initialise now."});
    // Items without a command do nothing.
    ui::script::ClearRecord();
    app::mnuTrustFile_Click(3);
    app::mnuTrustFile_Click(8);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(TrustMenuTest, InitialiseAsksAboutChangesAndUnloadsOnlyAfterASave) {
    store::TrustFile().markChanged();
    ui::script::QueueAnswer(ui::vbCancel);
    Window().RunItem("mnuTrustFile(1)");
    EXPECT_EQ(Titles(), QStringList{"NEW ?"});
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 3);
    // Yes, and the save is refused (the lock taken over): the trust stays loaded.
    Exec(master, "UPDATE TRUSTDetails SET UserName = 'Ben', LockToken = 'tok-b'");
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbYes);
    Window().RunItem("mnuTrustFile(1)");
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_EQ(Texts()[1], "The File has NOT been saved!\r\nThe trust 3 (Family Trust (renamed)) is no longer held by this log-on.");
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 3);
    // No: dropped and unloaded.
    ui::script::QueueAnswer(ui::vbNo);
    Window().RunItem("mnuTrustFile(1)");
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 0);
    EXPECT_FALSE(store::TrustFile().changed());
}

TEST_F(TrustMenuTest, TheDialogsOpenAtTheLeftAndShutTheTrustCommands) {
    Window().RunItem("mnuTrustFile(5)");
    auto& saveAs = ui::Get<app::frmSaveTrustAs>();
    ASSERT_TRUE(saveAs.isVisible());
    EXPECT_EQ(saveAs.Caption(), "Save Trust File As...");
    EXPECT_EQ(saveAs.Text1->text(), "Family Trust (renamed)");
    EXPECT_FALSE(Window().Item("mnuTrust")->isEnabled());
    saveAs.Unload();
    EXPECT_TRUE(Window().Item("mnuTrust")->isEnabled());

    Window().RunItem("mnuTrustFile(7)");
    auto& del = ui::Get<app::frmDeleteTrust>();
    ASSERT_TRUE(del.isVisible());
    EXPECT_EQ(del.Caption(), "Delete A Trust File");
    ASSERT_EQ(del.Lines().size(), 1u);
    del.Unload();

    Window().RunItem("mnuTrustFile(2)");
    auto& browse = ui::Get<app::frmBrowseTrust>();
    ASSERT_TRUE(browse.isVisible());
    EXPECT_EQ(browse.Caption(), "Browse Through Trust Database.");
    EXPECT_FALSE(Window().Item("FileMnu")->isEnabled());
    // The trust this log-on holds opens again from the master: her own log-on's row is hers
    // (an unload that could not free it leaves it so, too).
    browse.List1->setCurrentRow(0);
    browse.List1_Click();
    ui::script::ClearRecord();
    browse.cmdOk_Click();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(" | ").toStdString();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowseTrust>());
    EXPECT_EQ(data::FileOf(data::Kind::Trust).number, 3);
    EXPECT_EQ(data::CD().trust.TrustName, "Family Trust");
    EXPECT_EQ(Value(master, "SELECT UserName || LockToken FROM TRUSTDetails WHERE TDCLNO = 3").toString(), "Annatok-a");
    EXPECT_TRUE(Window().Item("FileMnu")->isEnabled());

    Window().RunItem("mnuTrustFile(6)");
    auto& offline = ui::Get<app::frmTempOfflineSaveTrust>();
    ASSERT_TRUE(offline.isVisible());
    offline.cmdOk->DoClick();
    EXPECT_EQ(Texts().back(), "The Temporary Trust File has been saved.\r\nSaved: Family Trust"); // named
    EXPECT_TRUE(data::CD().app.TrustTempSave);
    EXPECT_EQ(Value(work, "SELECT TempSave FROM TRUSTDetails WHERE TDCLNO = 3").toInt(), -1);
    EXPECT_EQ(Value(master, "SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = 3").toString(), "Family Trust");
}

} // namespace
