// The seams of a client's session, for the individual, the trust and the company: Save As
// and the Temporary Off-Line Save name their mode to the store at the call and leave
// nothing of it in the client, so the next save is a plain save over the file; a leave
// empties the working lists once; the admin manager's trust and company searches leave the
// client through the session once, so a failed clear of the working lists is told once;
// and every open forms the same thing after reading, the figures every save of the kind
// forms before it writes.

#include "AppFixture.h"

#include "admin/frmKAMEntitySearch.h"
#include "app/files/ClientKind.h"
#include "app/files/ClientSession.h"
#include "app/files/CompanyFileCommands.h"
#include "app/files/PersonFileCommands.h"
#include "app/files/TrustFileCommands.h"
#include "app/main/UnloadForms.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/worktables/WorkTables.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "store/records/file_state.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using apptest::AppTest;
using data::Kind;

namespace {

// One kind of client as these tests reach it: its stored row in the master and working
// copy, the name it is saved under, and its menu items.
struct KindRow {
    Kind kind;
    const char* what;
    const char* table;
    const char* key;
    const char* nameColumn;
    double stored; // the stored client's number
    const char* initialise;
    const char* save;
    QString& (*name)();
};

QString& PersonName() { return data::CD().person.Surname; }
QString& TrustName() { return data::CD().trust.TrustName; }
QString& CompanyName() { return data::CD().company.CompanyRegName; }

const KindRow kKinds[] = {
    {Kind::Person, "person", "Kelv2026", "DCLNO", "Surname", 1, "New", "Save", &PersonName},
    {Kind::Trust, "trust", "TRUSTDetails", "TDCLNO", "TrustName", 3, "mnuTrustFile(1)", "mnuTrustFile(4)",
     &TrustName},
    {Kind::Company, "company", "CompanyDetails", "CDCLNO", "CompanyRegName", 5, "mnuCompFile(1)", "mnuCompFile(3)",
     &CompanyName},
};

const KindRow& RowOf(Kind kind) {
    for (const KindRow& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

const worktables::Catalogue& ListsOf(Kind kind) {
    return kind == Kind::Person  ? worktables::PersonCatalogue()
           : kind == Kind::Trust ? worktables::TrustCatalogue()
                                 : worktables::CompanyCatalogue();
}

class SessionSeamsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const QStringList made = MakeServerMasters();
        ASSERT_EQ(made.size(), 3);
        auto& app = data::CD().app;
        masters = {{Kind::Person, made[0]}, {Kind::Trust, made[1]}, {Kind::Company, made[2]}};
        works = {{Kind::Person, app.DbPathPersonWork},
                 {Kind::Trust, app.DbPathTrustWork},
                 {Kind::Company, app.DbPathCompanyWork}};
        for (const KindRow& k : kKinds)
            Exec(masters[k.kind], QString("INSERT INTO %1 (%2, %3) VALUES (%4, 'Stored')")
                                      .arg(k.table, k.key, k.nameColumn)
                                      .arg(k.stored));
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        Window();
    }
    void TearDown() override {
        for (const KindRow& k : kKinds) app::NoteWorkListsEmpty(k.kind);
        AppTest::TearDown();
    }

    // The stored client of the kind opened from its list, as the list's OK opens it.
    void OpenStored(const KindRow& k) {
        const store::OpenResult r = app::KindOf(k.kind).openStored(k.stored);
        ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    }
    int Count(const QString& path, const QString& sql) { return Value(path, sql).toInt(); }
    QString NameIn(const QString& path, const KindRow& k, double key) {
        return Value(path, QString("SELECT %1 FROM %2 WHERE %3 = %4").arg(k.nameColumn, k.table, k.key).arg(key))
            .toString();
    }

    std::map<Kind, QString> masters, works;
};

// ---------------------------------------------------------------------------------------
// Save As and the off-line save name their mode at the call: each reaches the store with
// it, and nothing of it is left in the client, so the next save is a plain save over the
// client's own file in the master.

enum class Mode { OffLine, SaveAs };

struct ModeCase {
    const char* name;
    Kind kind;
    Mode mode;
};

const ModeCase kModeCases[] = {
    {"PersonOffLine", Kind::Person, Mode::OffLine}, {"PersonSaveAs", Kind::Person, Mode::SaveAs},
    {"TrustOffLine", Kind::Trust, Mode::OffLine},   {"TrustSaveAs", Kind::Trust, Mode::SaveAs},
    {"CompanyOffLine", Kind::Company, Mode::OffLine}, {"CompanySaveAs", Kind::Company, Mode::SaveAs},
};

class SaveModeTable : public SessionSeamsTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(SaveModeTable, ReachesTheStoreWithItsModeAndTheNextSaveIsAPlainSaveOverTheFile) {
    const ModeCase& c = GetParam();
    const KindRow& k = RowOf(c.kind);
    const app::ClientSession& session = app::ClientSession::Of(c.kind);
    OpenStored(k);
    const QString& master = masters[c.kind];
    const QString rows = QString("SELECT count(*) FROM %1").arg(k.table);

    k.name() = "Typed";
    double file = k.stored; // the file the next plain save goes over
    if (c.mode == Mode::OffLine) {
        const store::SaveOutcome r = session.saveOffline();
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        EXPECT_TRUE(r.offline);
        // The working copy alone: the master still holds the stored client.
        EXPECT_EQ(NameIn(master, k, k.stored), "Stored");
        EXPECT_EQ(Count(works[c.kind], QString("SELECT count(*) FROM %1 WHERE %2 = %3 AND TempSave <> 0")
                                           .arg(k.table, k.key)
                                           .arg(k.stored)),
                  1);
    } else {
        QStringList typed = app::KindOf(c.kind).saveAsFields();
        typed[0] = "Copy";
        const store::SaveOutcome r = session.saveAsNew(typed);
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        EXPECT_FALSE(r.offline);
        // A copy under a number of its own; the stored client stays as it was.
        ASSERT_NE(r.number, k.stored);
        EXPECT_EQ(NameIn(master, k, k.stored), "Stored");
        EXPECT_EQ(NameIn(master, k, r.number), "Copy");
        EXPECT_EQ(session.file().number, r.number);
        file = r.number;
    }
    const int stored = Count(master, rows);

    // The next save, with nothing asked of it: to the master, over the file, no copy.
    k.name() = "Saved again";
    const store::SaveOutcome next = session.save();
    ASSERT_TRUE(next.saved) << next.failure.toStdString();
    EXPECT_FALSE(next.offline);
    EXPECT_EQ(next.number, file);
    EXPECT_EQ(Count(master, rows), stored);
    EXPECT_EQ(NameIn(master, k, file), "Saved again");
    EXPECT_FALSE(session.changed());
    const auto& app = data::CD().app;
    EXPECT_FALSE(c.kind == Kind::Person  ? app.PersonTempSave
                 : c.kind == Kind::Trust ? app.TrustTempSave
                                         : app.CompanyTempSave);
}

INSTANTIATE_TEST_SUITE_P(KindsAndModes, SaveModeTable, testing::ValuesIn(kModeCases),
                         [](const testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------
// One emptying of the working lists per leave. The emptyings are counted by the lists
// themselves: the rows deleted from the kind's last list put one row into its first list
// (when it is empty), which every emptying clears before it reaches the last. After one
// emptying the first list holds that one row; a second emptying clears it again.

enum class Leave { InitialiseUnchanged, InitialiseNo, InitialiseYes, SaveThenUnload };

TEST_F(SessionSeamsTest, ALeaveEmptiesTheWorkingListsOnce) {
    const struct {
        Leave leave;
        const char* what;
    } leaves[] = {{Leave::InitialiseUnchanged, "Initialise of an unchanged client"},
                  {Leave::InitialiseNo, "Initialise, No"},
                  {Leave::InitialiseYes, "Initialise, Yes"},
                  {Leave::SaveThenUnload, "Save, then not working on with it"}};
    for (const KindRow& k : kKinds)
        for (const auto& l : leaves) {
            SCOPED_TRACE(std::string(k.what) + ": " + l.what);
            OpenStored(k);
            const worktables::Catalogue& lists = ListsOf(k.kind);
            ASSERT_GE(lists.tables.size(), 2u);
            const QString first = lists.tables.front().twin, last = lists.tables.back().twin;
            const QString& work = works[k.kind];
            Exec(work, QString("INSERT INTO %1 (%2) VALUES (%3)").arg(last, lists.keyColumn).arg(k.stored));
            Exec(work, QString("CREATE TRIGGER counted AFTER DELETE ON %1 BEGIN INSERT INTO %2 (%3) SELECT 0 WHERE NOT "
                               "EXISTS (SELECT 1 FROM %2); END")
                           .arg(last, first, lists.keyColumn));
            store::FileState::Of(k.kind).settle(); // the line is the client's as opened
            ui::script::ClearRecord();
            switch (l.leave) {
            case Leave::InitialiseUnchanged: // nothing typed: no question
                Window().RunItem(k.initialise);
                break;
            case Leave::InitialiseNo:
                k.name() = "Typed";
                ui::script::QueueAnswer(ui::vbNo);
                Window().RunItem(k.initialise);
                break;
            case Leave::InitialiseYes:
                k.name() = "Typed";
                ui::script::QueueAnswer(ui::vbYes);
                Window().RunItem(k.initialise);
                break;
            case Leave::SaveThenUnload:
                k.name() = "Typed";
                ui::script::QueueAnswer(ui::vbNo); // not to keep working with it: unload it now
                Window().RunItem(k.save);
                break;
            }
            // One question a road but the unchanged one's, each answered as queued.
            EXPECT_EQ(Titles().size(), l.leave == Leave::InitialiseUnchanged ? 0 : 1)
                << Titles().join(" | ").toStdString();
            EXPECT_EQ(data::FileOf(k.kind).number, 0) << "left";
            EXPECT_EQ(Count(work, QString("SELECT count(*) FROM %1").arg(last)), 0);
            EXPECT_EQ(Count(work, QString("SELECT count(*) FROM %1").arg(first)), 1) << "emptied more than once";
            Exec(work, "DROP TRIGGER counted");
            Exec(work, QString("DELETE FROM %1").arg(first));
            // The next road starts from the stored client again, free.
            Exec(masters[k.kind], QString("UPDATE %1 SET %2 = 'Stored', UserName = '', LockToken = NULL")
                                      .arg(k.table, k.nameColumn));
            Exec(masters[k.kind], QString("DELETE FROM %1 WHERE %2 <> %3").arg(k.table, k.key).arg(k.stored));
            Exec(masters[k.kind], QString("DELETE FROM %1").arg(lists.tables.back().table));
        }
}

// ---------------------------------------------------------------------------------------
// The admin manager's trust and company searches leave the open client through its session
// only: one unload, so a failed clear of the working lists is told once.

TEST_F(SessionSeamsTest, TheSearchsFailedClearOfTheWorkingListsIsToldOnce) {
    auto& app = data::CD().app;
    app.DbPathPrint = Path("ZADARARI.mdb");
    ASSERT_TRUE(schema::MakePrintDatabase(app.DbPathPrint).ok);
    for (const QString& f : QDir(testing_support::TemplatesDir()).entryList({"kam*.rpt"}, QDir::Files))
        QFile::copy(QDir(testing_support::TemplatesDir()).filePath(f), Path(f));
    const struct {
        Kind kind;
        const char* list; // a working list of the kind
        bool changed;     // typed: the search's question and the save question, answered No
        admin::frmKAMEntitySearch& (*window)();
    } cases[] = {
        {Kind::Trust, "TempTrustDonations", false, [] () -> admin::frmKAMEntitySearch& {
             return ui::Get<admin::frmKAMTrustsSearch>();
         }},
        {Kind::Trust, "TempTrustDonations", true, [] () -> admin::frmKAMEntitySearch& {
             return ui::Get<admin::frmKAMTrustsSearch>();
         }},
        {Kind::Company, "TempAdjustments", false, [] () -> admin::frmKAMEntitySearch& {
             return ui::Get<admin::frmKAMCompSearch>();
         }},
        {Kind::Company, "TempAdjustments", true, [] () -> admin::frmKAMEntitySearch& {
             return ui::Get<admin::frmKAMCompSearch>();
         }},
    };
    for (const auto& c : cases) {
        const KindRow& k = RowOf(c.kind);
        SCOPED_TRACE(std::string(k.what) + (c.changed ? ", typed and dropped" : ", unchanged"));
        OpenStored(k);
        const QString& work = works[c.kind];
        // The client's itemised line, and a full disk: no row of the working lists can be deleted.
        Exec(work, QString("INSERT INTO %1 DEFAULT VALUES").arg(c.list));
        Exec(work, QString("CREATE TRIGGER full BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'database or disk is "
                           "full'); END")
                       .arg(c.list));
        store::FileState::Of(c.kind).settle(); // the line is the client's as opened
        if (c.changed) {
            k.name() = "Typed";
            ui::script::QueueAnswer(ui::vbYes); // "There cannot be any ... data currently in memory"
            ui::script::QueueAnswer(ui::vbNo);  // "Current changes have not been saved": dropped
        }
        admin::frmKAMEntitySearch& w = c.window();
        w.Show();
        w.Option1->setValue(true);
        ui::script::ClearRecord();
        w.cmdSearch_Click();
        EXPECT_EQ(Titles().count("Working Lists Not Emptied"), 1) << Titles().join(" | ").toStdString();
        EXPECT_EQ(data::FileOf(c.kind).number, 0) << "left";
        EXPECT_EQ(Value(masters[c.kind], QString("SELECT COALESCE(UserName, '') FROM %1 WHERE %2 = %3")
                                             .arg(k.table, k.key)
                                             .arg(k.stored))
                      .toString(),
                  "")
            << "its lock given back";
        w.Unload();
        Exec(work, "DROP TRIGGER full");
        Exec(work, QString("DELETE FROM %1").arg(c.list));
        app::NoteWorkListsEmpty(c.kind);
    }
}

// ---------------------------------------------------------------------------------------
// One open step for every kind: after reading, each open (and each recovery of an off-line
// save) forms the figures its windows and the assessment work out from what the stored
// client holds, by the step every save of the kind runs before it writes. The stored rows keep what was typed, not those figures, so
// without it a worked-out figure stands at a new client's 0 after the open; with it a
// Calculate (the same step) changes nothing the open left.

TEST_F(SessionSeamsTest, EveryOpenFormsTheFiguresEverySaveOfItsKindForms) {
    const struct {
        Kind kind;
        std::function<void()> type;     // what is typed and stored
        std::function<double()> figure; // a figure worked out from it, which no row keeps
        double expected;
        void (*recover)(); // the start's recovery of the kind's off-line save
    } cases[] = {
        // A salary of R100 000 on one certificate (code 3601) and nothing else: the taxable
        // income is the R100 000.
        {Kind::Person,
         [] {
             auto& p = data::CD().person;
             p.Certificates.resize(1);
             p.Certificates[0].CertIncomeRecCode[0] = 3601;
             p.Certificates[0].CertIncomeRec[0] = 100000;
         },
         [] { return data::CD().person.TaxableIncome; }, 100000, &app::GET_TEMP_PERS_DATA},
        // Interest of R100 000 kept by an ordinary trust: taxed at the trust's flat 45%,
        // R45 000.
        {Kind::Trust, [] { data::CD().trust.TInterest = 100000; }, [] { return data::CD().trust.TrustTaxDue; },
         45000, &app::GET_TEMP_TRUST_DATA},
        // A company's net income of R100 000 taxed at 27% (s 5(2), Schedule 1 of the Rates
        // Act for years of assessment ending on or after 31 March 2023): R27 000.
        {Kind::Company, [] { data::CD().company.CompNetIncome = 100000; },
         [] { return data::CD().company.CompTaxOnIncome; }, 27000, &app::GET_TEMP_COMPANY_DATA},
    };
    for (const auto& c : cases) {
        const KindRow& k = RowOf(c.kind);
        SCOPED_TRACE(k.what);
        OpenStored(k);
        c.type();
        const store::SaveOutcome saved = app::ClientSession::Of(c.kind).save();
        ASSERT_TRUE(saved.saved) << saved.failure.toStdString();
        ASSERT_EQ(c.figure(), c.expected) << "the save formed it";
        // The client left and opened again from its list: nothing of it in memory.
        app::ClientSession::Of(c.kind).unload();
        ASSERT_EQ(c.figure(), 0);
        OpenStored(k);
        EXPECT_EQ(c.figure(), c.expected) << "formed by the open";
        EXPECT_FALSE(app::ClientSession::Of(c.kind).changed()) << "the open is no change";
        app::KindOf(c.kind).formFigures();
        EXPECT_EQ(c.figure(), c.expected);
        EXPECT_FALSE(app::ClientSession::Of(c.kind).changed()) << "a Calculate after the open changes nothing";

        // Kept off-line, left (the off-line save stays in the working copy), and brought
        // back as the next start brings it back: formed the same.
        ASSERT_TRUE(app::ClientSession::Of(c.kind).saveOffline().saved);
        app::ClientSession::Of(c.kind).unload();
        ASSERT_EQ(c.figure(), 0);
        ui::script::ClearRecord();
        c.recover();
        EXPECT_TRUE(Titles().isEmpty()) << Texts().join(" | ").toStdString();
        EXPECT_EQ(data::FileOf(c.kind).number, k.stored);
        EXPECT_EQ(c.figure(), c.expected) << "formed by the recovery";
        EXPECT_FALSE(app::ClientSession::Of(c.kind).changed()) << "the recovery is no change";
    }
}

} // namespace
