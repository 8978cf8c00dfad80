// The two doors to a stored person: the file list (frmBrowse) and the search by surname
// (frmRetrieve), on a scripted clock.

#include "AppFixture.h"

#include "app/PersonOpenWindows.h"
#include "app/frmBrowse.h"
#include "app/frmRetrieve.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

class PersonOpenWindowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::timers::SetManual(true);
        const QString server = Path("server");
        QDir().mkpath(server);
        master = server + "/Kelv2026Lan.Mdb";
        ASSERT_TRUE(schema::MAKENEWDB({master, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}).ok);
        work = Path("Kelv2026.mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(master, work));
        int key = 1;
        for (const char* surname : {"Zulu", "smith", "Adams", "Snyman"})
            Exec(master, "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, PERS3, \"DESC\", UserName) VALUES (?, ?, 'Mr J', "
                         "'R1', 'Client', '')",
                 {key++, surname});
        auto& app = data::CD().app;
        app.DbPathPersonMain = master;
        app.DbPathPersonWork = work;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        Window();
    }
    void TearDown() override {
        ui::timers::SetManual(false);
        AppTest::TearDown();
    }
    static void Exec(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        d->Execute(sql, params);
        d->Close();
    }
    // The enabled state of the shut menus and buttons.
    std::vector<bool> FileCommandStates() {
        std::vector<bool> s;
        for (const QString& m : app::FileCommandsShut::Menus()) s.push_back(Window().Item(m)->isEnabled());
        for (int pos : app::FileCommandsShut::ToolbarPositions()) s.push_back(Window().ToolbarButton(pos)->isEnabled());
        return s;
    }
    static bool AllShut(const std::vector<bool>& s) {
        return std::none_of(s.begin(), s.end(), [](bool on) { return on; });
    }
    QString master, work;
};

TEST_F(PersonOpenWindowTest, AnEmptyMasterLeavesOkDisabledAndTheListClosesAfterTwentyOneSeconds) {
    Exec(master, "DELETE FROM Kelv2026");
    const auto before = FileCommandStates();
    Window().RunItem("BROWSE");
    ASSERT_TRUE(ui::IsLoaded<app::frmBrowse>());
    auto& w = ui::Get<app::frmBrowse>();
    EXPECT_EQ(w.Caption(), "Browse Through Database.");
    EXPECT_FALSE(w.cmdOk->isEnabled());
    EXPECT_EQ(w.List1->ListCount(), 0);
    EXPECT_TRUE(AllShut(FileCommandStates()));
    EXPECT_EQ(w.Label3->Caption(), "20");
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(w.Timer1->Tick());
    EXPECT_EQ(w.Label3->Caption(), "1");
    ASSERT_TRUE(ui::IsLoaded<app::frmBrowse>());
    w.Timer1->Tick();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowse>());
    EXPECT_EQ(FileCommandStates(), before);
}

TEST_F(PersonOpenWindowTest, TheListShowsEveryPersonInSurnameOrderAndAClickRestartsTheCount) {
    Window().RunItem("BROWSE");
    auto& w = ui::Get<app::frmBrowse>();
    ASSERT_EQ(w.List1->ListCount(), 4);
    EXPECT_EQ(w.List1->List(0), "Adams Mr J R1 Client ");
    EXPECT_EQ(w.List1->List(1), "smith Mr J R1 Client ");
    EXPECT_EQ(w.List1->List(3), "Zulu Mr J R1 Client ");
    EXPECT_EQ(w.Text1->Text(), "Mr J Adams"); // the first person previewed
    EXPECT_TRUE(w.cmdOk->isEnabled());
    // OK before any click opens nothing.
    w.cmdOk->DoClick();
    EXPECT_TRUE(ui::IsLoaded<app::frmBrowse>());
    EXPECT_EQ(data::CD().person.PersonFileOpen, 0);
    for (int i = 0; i < 20; ++i) w.Timer1->Tick();
    EXPECT_EQ(w.TimeLeftMs(), 1000);
    w.List1->setListIndex(2);
    EXPECT_EQ(w.TimeLeftMs(), 21000);
    EXPECT_EQ(w.Text1->Text(), "Mr J Snyman");
    w.Timer1->Tick();
    EXPECT_EQ(w.Label3->Caption(), "20");
    EXPECT_TRUE(ui::IsLoaded<app::frmBrowse>());

    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowse>());
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
    const auto& p = data::CD().person;
    EXPECT_EQ(p.Surname, "Snyman");
    EXPECT_EQ(p.CurrentDclno, 4);
    EXPECT_EQ(p.PersonFileOpen, 1);
    EXPECT_EQ(data::CD().app.PersonChanged, 1);
    EXPECT_FALSE(AllShut(FileCommandStates()));
}

TEST_F(PersonOpenWindowTest, AHeldFileIsRefusedAndTheListStaysWithItsCountdown) {
    Exec(master, "UPDATE Kelv2026 SET UserName = 'Ben', LockToken = 'tok-b' WHERE Surname = 'Zulu'");
    Window().RunItem("BROWSE");
    auto& w = ui::Get<app::frmBrowse>();
    EXPECT_EQ(w.List1->List(3), "Zulu Mr J R1 Client Ben");
    w.List1->setListIndex(3);
    EXPECT_EQ(w.Text4->Text(), "Ben");
    w.cmdOk->DoClick();
    EXPECT_EQ(ui::script::MessageTexts(), QStringList{"This Assessment has already been opened by: Ben"});
    ASSERT_TRUE(ui::IsLoaded<app::frmBrowse>());
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_EQ(data::CD().person.PersonFileOpen, 0);
}

TEST_F(PersonOpenWindowTest, SearchFindsTheFirstSurnameAtOrAfterTheText) {
    struct Case {
        const char* text;
        const char* found; // nullptr: "No Match !"
    } cases[] = {{"smi", "smith"}, {"SMI", "smith"}, {"smz", "Snyman"}, {"   ", "Adams"}, {"zz", nullptr}};
    for (const Case& c : cases) {
        ui::script::ClearRecord();
        Window().RunItem("Retrieve");
        auto& w = ui::Get<app::frmRetrieve>();
        EXPECT_EQ(w.Caption(), "Retrieve A Saved Assessment");
        EXPECT_FALSE(w.cmdSearch->isEnabled());
        w.Text1->setText(c.text);
        ASSERT_TRUE(w.cmdSearch->isEnabled());
        w.cmdSearch->DoClick();
        if (c.found) {
            EXPECT_EQ(w.Text1->Text(), c.found) << c.text;
            EXPECT_TRUE(w.cmdOk->isEnabled());
        } else {
            EXPECT_EQ(ui::script::MessageTexts(), QStringList{"NO MATCH COULD BE FOUND ON RECORD !"});
            EXPECT_EQ(Titles(), QStringList{"No Match !"});
            EXPECT_FALSE(w.Timer1->Enabled());
        }
        w.cmdCancel->DoClick();
        EXPECT_FALSE(ui::IsLoaded<app::frmRetrieve>());
    }
}

TEST_F(PersonOpenWindowTest, NextAndPreviousWrapRound) {
    Window().RunItem("Retrieve");
    auto& w = ui::Get<app::frmRetrieve>();
    w.Text1->setText("zulu");
    w.cmdSearch->DoClick();
    ASSERT_EQ(w.Text1->Text(), "Zulu");
    w.cmdNext->DoClick();
    EXPECT_EQ(w.Text1->Text(), "Adams");
    w.cmdPrevious->DoClick();
    EXPECT_EQ(w.Text1->Text(), "Zulu");
    w.cmdPrevious->DoClick();
    EXPECT_EQ(w.Text1->Text(), "Snyman");
    EXPECT_EQ(data::CD().person.SelectedDclno, 4);
}

TEST_F(PersonOpenWindowTest, TheRetrieveCountdownStartsAtTheFirstSearch) {
    const auto before = FileCommandStates();
    Window().RunItem("Retrieve");
    auto& w = ui::Get<app::frmRetrieve>();
    EXPECT_TRUE(AllShut(FileCommandStates()));
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(w.Timer1->Tick()); // no search yet: no countdown
    w.Text1->setText("a");
    w.cmdSearch->DoClick();
    for (int i = 0; i < 10; ++i) w.Timer1->Tick();
    w.cmdSearch->DoClick(); // a second search leaves the count where it is
    EXPECT_EQ(w.TimeLeftMs(), 11000);
    w.cmdNext->DoClick(); // Next gives the time back
    EXPECT_EQ(w.TimeLeftMs(), 21000);
    for (int i = 0; i < 20; ++i) w.Timer1->Tick();
    ASSERT_TRUE(ui::IsLoaded<app::frmRetrieve>());
    w.Timer1->Tick();
    EXPECT_FALSE(ui::IsLoaded<app::frmRetrieve>());
    EXPECT_EQ(w.Label2->Caption(), "Times Up");
    EXPECT_EQ(FileCommandStates(), before);
}

TEST_F(PersonOpenWindowTest, AfterAFailedSearchOkOpensNobody) {
    Window().RunItem("Retrieve");
    auto& w = ui::Get<app::frmRetrieve>();
    w.Text1->setText("adams");
    w.cmdSearch->DoClick();
    w.Text1->setText("zz");
    w.cmdSearch->DoClick();
    w.cmdOk->DoClick();
    EXPECT_TRUE(ui::IsLoaded<app::frmRetrieve>());
    EXPECT_EQ(data::CD().person.PersonFileOpen, 0);

    w.Text1->setText("adams");
    w.cmdSearch->DoClick();
    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmRetrieve>());
    EXPECT_EQ(data::CD().person.Surname, "Adams");
    EXPECT_EQ(data::CD().person.CurrentDclno, 3);
}

} // namespace
