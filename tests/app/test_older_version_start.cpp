// The program started on a program folder and a server folder as the version before left
// them (without the columns and tables declared since, version 1, an off-line save of a
// person on the workstation): the start brings every working database up to date and
// brings the off-line save back with its figures; the log-on brings the server folder up
// to date and passes the version check, and the user logs on. (The saves of each kind over
// such files are tested in tests/store/test_older_version_files.cpp.)

#include "AppFixture.h"

#include "app/network/frmLogon.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/os/os.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "store/network_session.h"
#include "support/OlderVersionFiles.h"

#include <QDir>
#include <gtest/gtest.h>

using apptest::AppTest;
using testing_support::MakeAsVersionBefore;
using testing_support::OlderKind;
using testing_support::StillMissing;

namespace {

class OlderVersionStart : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::timers::SetManual(true);
    }
    void TearDown() override {
        ui::timers::SetManual(false);
        store::Saves() = {};
        AppTest::TearDown();
    }
    static QString Server(const char* file) { return QDir(os::ProgramFolder()).filePath(QString("Server/") + file); }
};

TEST_F(OlderVersionStart, EveryFileIsBroughtUpToDateTheOfflineSaveComesBackAndIsSaved) {
    // The version before's first start: the working copies and the server folder.
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), app::StartupResult::Completed);
    EndWindow();
    const std::pair<const char*, OlderKind> work[] = {{"Kelv2026.mdb", OlderKind::Person},
                                                      {"KelvTrust2026.Mdb", OlderKind::Trust},
                                                      {"KelvCompany2026.Mdb", OlderKind::Company}};
    const std::pair<const char*, OlderKind> masters[] = {{"Kelv2026Lan.Mdb", OlderKind::Person},
                                                         {"KelvTrust2026Lan.Mdb", OlderKind::Trust},
                                                         {"KelvCompany2026Lan.Mdb", OlderKind::Company}};
    for (const auto& [f, k] : work) MakeAsVersionBefore(Path(f), k);
    for (const auto& [f, k] : masters) MakeAsVersionBefore(Server(f), k);
    {
        // Its off-line save of a person never stored.
        auto p = Open("Kelv2026.mdb");
        p->Execute("INSERT INTO Kelv2026 (DCLNO, TempSave, UserName, PERS2, Surname, ExcessRAPremsPrevYear) "
                   "VALUES (17, -1, ?, 'Ms', 'Offline', 1234.5)",
                   {store::DesktopLoginName()});
        p->Execute("INSERT INTO Kelv2026Cont (DCLNO, ForCGTTaxCred4114) VALUES (17, 1500)");
        p->Close();
    }
    ASSERT_FALSE(StillMissing(Path("Kelv2026.mdb"), OlderKind::Person).isEmpty());

    // The new version's start.
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), app::StartupResult::Completed);
    EXPECT_FALSE(Titles().contains("Operation Unsuccessful")) << Texts().join(" | ").toStdString();
    for (const auto& [f, k] : work) EXPECT_TRUE(StillMissing(Path(f), k).isEmpty()) << f;
    EXPECT_TRUE(schema::CarriesDeclaredSchema(Path("Kelv2026.mdb"), schema::DatabaseKind::PersonWork));
    EXPECT_TRUE(schema::CarriesDeclaredSchema(Path("SETTINGS.Mdb"), schema::DatabaseKind::Settings));
    EXPECT_EQ(FirstRowValue("Kelv2026.mdb", "DefInvOpt", "UpDateDB").toInt(), schema::CurrentSchemaVersion);
    EXPECT_DOUBLE_EQ(data::CD().app.DbVersionLocal, schema::CurrentSchemaVersion);
    // The off-line save came back with its figures.
    const auto& p = data::CD().person;
    ASSERT_EQ(p.Surname, "Offline") << Texts().join(" | ").toStdString();
    EXPECT_EQ(p.CurrentDclno, 17);
    EXPECT_EQ(p.ExcessRAPremsPrevYear, 1234.5);
    EXPECT_EQ(p.ForCGTTaxCred4114, 1500);
    EXPECT_EQ(p.DonationsBroughtForward, 0);

    // The log-on: the server folder brought up to date, the version check passed.
    app::frmLogon& w = ui::Get<app::frmLogon>();
    ui::script::ClearRecord();
    w.cmdLogon->DoClick();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(" | ").toStdString();
    ASSERT_EQ(w.List1->ListCount(), 1);
    ASSERT_TRUE(w.cmdOK->isEnabled());
    for (const auto& [f, k] : masters) EXPECT_TRUE(StillMissing(Server(f), k).isEmpty()) << f;
    {
        auto m = db::Database::Open(Server("Kelv2026Lan.Mdb"));
        EXPECT_EQ(m->Scalar("SELECT max(UpDateDB) FROM DefInvOpt").toInt(), schema::CurrentSchemaVersion);
        m->Close();
    }
    w.List1->setListIndex(0);
    w.txtPassword->setText("my own first password");
    w.cmdOK->DoClick();
    ASSERT_TRUE(data::CD().app.NetworkLoggedOn) << Texts().join(" | ").toStdString();
}

} // namespace
