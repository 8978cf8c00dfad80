// The two doors to a stored person: the file list (frmBrowse) and the search by surname
// (frmRetrieve), on a scripted clock.

#include "AppFixture.h"
#include "../platform/ui/ui_keys.h"

#include "app/files/PersonFileCommands.h"
#include "app/files/FileWindows.h"
#include "app/files/frmBrowse.h"
#include "app/files/frmRetrieve.h"
#include "data/schema/schema.h"
#include "individual/frmPersDetails.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "store/records/file_commands.h"
#include "store/records/client_bindings.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "store/records/file_state.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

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
        ASSERT_TRUE(
            schema::MAKENEWDB({master, server + "/KelvTrust2026Lan.Mdb", server + "/KelvCompany2026Lan.Mdb"}).ok);
        work = Path("Kelv2026.mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(master, work));
        int key = 1;
        for (const char* surname : {"Zulu", "smith", "Adams", "Snyman"})
            Exec(master,
                 "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, PERS3, \"DESC\", UserName) VALUES (?, ?, 'Mr J', "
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
        SettleClients(); // the clients as they were opened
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
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 4);
    EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
    EXPECT_FALSE(store::PersonFile().changed()); // opened and shown: nothing changed yet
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
    // The message keeps its first line and says how the hold is freed, also when Ben's
    // workstation ended without logging off.
    const QStringList texts = ui::script::MessageTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("This Assessment has already been opened by: Ben\r\n")) << texts[0].toStdString();
    for (const char* how : {"logs on again", "presses Log Off User", "also when Ben is shown logged off"})
        EXPECT_TRUE(texts[0].contains(how)) << how;
    ASSERT_TRUE(ui::IsLoaded<app::frmBrowse>());
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);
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
    EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);

    w.Text1->setText("adams");
    w.cmdSearch->DoClick();
    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<app::frmRetrieve>());
    EXPECT_EQ(data::CD().person.Surname, "Adams");
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 3);
}

// Enter does what OK does: in the list it opens the line chosen; in the search by surname
// it searches for the name typed, and once a person is shown it opens him.
TEST_F(PersonOpenWindowTest, EnterSearchesAndOpensAsTheButtonsDo) {
    Window().RunItem("BROWSE");
    auto& list = ui::Get<app::frmBrowse>();
    list.List1->setListIndex(2);
    ASSERT_TRUE(ui_test::Focus(list.List1));
    ui_test::Enter();
    EXPECT_FALSE(ui::IsLoaded<app::frmBrowse>());
    EXPECT_EQ(data::CD().person.Surname, "Snyman");

    ui::script::QueueAnswer(ui::vbNo); // the open person's changes let go
    Window().RunItem("Retrieve");
    auto& w = ui::Get<app::frmRetrieve>();
    ASSERT_TRUE(ui_test::Focus(w.Text1));
    ui_test::Type("zu");
    ui_test::Enter();
    EXPECT_EQ(w.Text1->Text(), "Zulu"); // searched
    ASSERT_TRUE(ui::IsLoaded<app::frmRetrieve>());
    // A new name typed over the one shown is searched for, not the one shown opened.
    w.Text1->selectAll();
    ui_test::Type("ad");
    ui_test::Enter();
    EXPECT_EQ(w.Text1->Text(), "Adams");
    ASSERT_TRUE(ui::IsLoaded<app::frmRetrieve>());
    ui_test::Enter();
    EXPECT_FALSE(ui::IsLoaded<app::frmRetrieve>());
    EXPECT_EQ(data::CD().person.Surname, "Adams");
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 3);
}

// ---- The newly bound tables through every door: the file list, the surname search and the
// recovery of an off-line save read them by the same rules ----

class ThreeDoorsTest : public PersonOpenWindowTest {
  public:
    static constexpr double Key = 5;
    // A person with two certificates (3802, 3852 and 4493 lines), a company car whose stored
    // benefit differs from what the calculation gives, and trend figures of earlier years,
    // stored as file 5 ("Quayle") of the master; the working copy is left empty.
    void StoreBasePerson() {
        data::Person p;
        p.Surname = "Quayle";
        p.Certificates.assign(2, data::TaxCertificate{});
        p.Certificates[0].CertIncomeRecCode[2] = 3802;
        p.Certificates[0].CertIncomeRec[2] = 12000;
        p.Certificates[1].CertIncomeRecCode[0] = 3852;
        p.Certificates[1].CertIncomeRec[0] = 3000;
        p.Certificates[1].CertDedContrCode[0] = 4493;
        p.Certificates[1].CertDedContr[0] = 1200;
        p.CompanyCars.assign(2, data::CompanyCar{});
        p.CompanyCars[1].CCPrice = 300000;
        p.CompanyCars[1].TotalDistance = 20000;
        p.CompanyCars[1].FB3802ThisCar = 1500;
        p.AutoCalc3802 = 1;
        p.Actual3802 = 9000;
        p.AdjustTaxableInc = 0;
        p.AT2023SalRem = 310000;
        p.AT2024DUETO = 0;
        {
            auto w = db::Database::Open(work);
            store::WritePersonWorking(*w, p, {"Anna", 46000, false}, Key);
            w->Close();
        }
        Exec(master, "DELETE FROM Kelv2026 WHERE DCLNO = ?", {Key});
        Exec(master, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (?, 'Quayle', 'Anna', 'tok-a')",
             {Key});
        store::ReplacePersonInMaster(master, work, Key, {"Anna", "tok-a"});
        Exec(master, "UPDATE Kelv2026 SET UserName = '', LockToken = NULL");
        EmptyWorkingCopy();
    }
    void EmptyWorkingCopy() {
        for (const auto& t : store::PersonDescriptor().keyed)
            Exec(work, QString("DELETE FROM %1").arg(db::Quote(t.table)));
    }
    void Leave() {
        store::PersonFile().settle();
        store::NEWUNLOAD();
        ui::script::ClearRecord();
    }
    void OpenFromTheList() {
        Window().RunItem("BROWSE");
        auto& w = ui::Get<app::frmBrowse>();
        for (int i = 0; i < w.List1->ListCount(); ++i)
            if (w.List1->List(i).startsWith("Quayle")) w.List1->setListIndex(i);
        w.cmdOk->DoClick();
    }
    void OpenBySurname() {
        Window().RunItem("Retrieve");
        auto& w = ui::Get<app::frmRetrieve>();
        w.Text1->setText("qua");
        w.cmdSearch->DoClick();
        w.cmdOk->DoClick();
    }
    // The file opened from the list, then left in the working copy as an off-line save and
    // brought back as at the next start.
    void RecoverAfterAnOffLineSave() {
        OpenFromTheList();
        Exec(work, "UPDATE Kelv2026 SET TempSave = -1");
        Exec(master, "UPDATE Kelv2026 SET UserName = '', LockToken = NULL");
        data::CD().person = data::Person{};
        data::CD().app.PersonTempSave = true;
        app::GET_TEMP_PERS_DATA();
        EXPECT_TRUE(ui::script::MessageTexts().isEmpty()) << ui::script::MessageTexts().join("; ").toStdString();
        // The person's own details, shown at the top left.
        EXPECT_TRUE(ui::IsLoaded<individual::frmPersDetails>() && ui::Get<individual::frmPersDetails>().Visible());
        EXPECT_EQ(ui::Get<individual::frmPersDetails>().Left(), 0);
        EXPECT_EQ(ui::Get<individual::frmPersDetails>().Top(), 0);
        data::CD().app.PersonTempSave = false;
        Exec(work, "UPDATE Kelv2026 SET TempSave = 0");
    }
};

TEST_F(ThreeDoorsTest, TheNewlyBoundTablesReadAlikeThroughEveryDoor) {
    QStringList trendColumns;
    for (const auto& t : store::OneRowTables())
        if (QLatin1String(t.table) == QLatin1String("AnnualTrends"))
            for (const auto& b : t.fields) trendColumns << db::Quote(b.column) + " = NULL";
    struct Case {
        const char* what;
        QString sql; // run on the master's rows of the file before it is opened
        std::function<bool(const data::Person&)> holds;
    } cases[] = {
        {"a count of 0 certificates gives one certificate", "UPDATE IRP5IncDed SET MaxNum = 0",
         [](const data::Person& p) { return p.CertMaxNum() == 1; }},
        {"AdjustTaxableInc 0", "UPDATE CMVDetails SET AdjustTaxableInc = 0",
         [](const data::Person& p) { return p.AdjustTaxableInc == 0; }},
        {"AdjustTaxableInc 1", "UPDATE CMVDetails SET AdjustTaxableInc = 1",
         [](const data::Person& p) { return p.AdjustTaxableInc == 1; }},
        {"AdjustTaxableInc 2", "UPDATE CMVDetails SET AdjustTaxableInc = 2",
         [](const data::Person& p) { return p.AdjustTaxableInc == 1; }},
        {"AdjustTaxableInc -1", "UPDATE CMVDetails SET AdjustTaxableInc = -1",
         [](const data::Person& p) { return p.AdjustTaxableInc == 1; }},
        {"3802 and 3852 lines total 15 000, the 4493 line 1 200", "",
         [](const data::Person& p) {
             return p.CertMaxNum() == 2 && p.IRP5Total3802 == 15000 && p.IRP5TOT4493 == 1200;
         }},
        {"the first car keeps its stored benefit", "",
         [](const data::Person& p) { return p.CMVMaxNum() == 1 && p.CompanyCars[1].FB3802ThisCar == 1500; }},
        {"an all-Null trend row gives zeros and the balance due to the taxpayer",
         "UPDATE AnnualTrends SET " + trendColumns.join(", "),
         [](const data::Person& p) {
             // 2026 is the assessment's own; the four earlier years are as read.
             return p.AT2023SalRem == 0 && p.AT2022DUETO == 1 && p.AT2023DUETO == 1 && p.AT2024DUETO == 1 &&
                    p.AT2025DUETO == 1;
         }},
    };
    struct Door {
        const char* name;
        void (ThreeDoorsTest::*open)();
    } doors[] = {{"file list", &ThreeDoorsTest::OpenFromTheList},
                 {"surname", &ThreeDoorsTest::OpenBySurname},
                 {"off-line recovery", &ThreeDoorsTest::RecoverAfterAnOffLineSave}};
    for (const Case& c : cases) {
        StoreBasePerson();
        if (!c.sql.isEmpty()) Exec(master, c.sql + " WHERE DCLNO = ?", {Key});
        for (const Door& d : doors) {
            (this->*d.open)();
            const auto& p = data::CD().person;
            ASSERT_EQ(p.Surname, "Quayle") << d.name << ": " << ui::script::MessageTexts().join("; ").toStdString();
            EXPECT_TRUE(c.holds(p)) << c.what << " (" << d.name << ")";
            Leave();
        }
    }
    // Through the reader itself, 2026 too: 125 zeros and five balances due to the taxpayer.
    store::ReadReport report;
    auto m = db::Database::Open(master);
    const data::Person read = store::ReadPerson(*m, "main", Key, report);
    m->Close();
    int zeros = 0, dueTo = 0;
    for (const auto& t : store::OneRowTables())
        if (QLatin1String(t.table) == QLatin1String("AnnualTrends"))
            for (const auto& b : t.fields) {
                if (b.conv == store::Conv::Zero) continue; // the spare columns: 0 written, nothing read
                const double v = b.get(read).toDouble();
                if (QString(b.column).endsWith("DUETO"))
                    dueTo += v == 1;
                else
                    zeros += v == 0;
            }
    EXPECT_EQ(zeros, 125);
    EXPECT_EQ(dueTo, 5);
}

} // namespace
