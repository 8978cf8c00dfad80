// Two workstations (two program folders, two processes) on one server folder the program
// made at its first start: each logs on under its own user, saves a person, a trust and a
// company, and opens what the other saved.

#include "store/person_store_fixture.h"
#include "store/test_company_fixture.h"
#include "store/trust_store_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"
#include "store/network_session.h"
#include "store/network_users.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"
#include "store/folder/server_folder.h"
#include "store/sysadmin.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

using namespace testing_support;

namespace {

struct Workstation {
    QString folder;
    QString user;
    int generation; // what this workstation saves
    int other;      // what it opens
};

// A workstation's own program folder: its working databases and the path files the
// locator would write (copied from the first workstation's).
void Prepare(const QString& ws, const QString& firstFolder) {
    QDir().mkpath(ws);
    ASSERT_TRUE(schema::MAKENEWDB({ws + "/Kelv2026.mdb", ws + "/KelvTrust2026.Mdb", ws + "/KelvCompany2026.Mdb"}).ok);
    for (const char* f : {"DBMPath.Txt", "DBSysPath.txt"})
        ASSERT_TRUE(QFile::copy(firstFolder + "/" + f, ws + "/" + f));
}

// Polls the masters (no fixed wait) until the other workstation's clients are saved and
// free; their numbers, or none after the deadline.
struct Keys {
    double person = 0, trust = 0, company = 0;
};
std::optional<Keys> WaitForClientsOf(int g) {
    const auto& app = data::CD().app;
    const QString name = QString::number(g);
    const double deadline = Now() + 120;
    while (Now() < deadline) {
        Keys k;
        try {
            for (const auto& l : store::ReadFileList(app.DbPathPersonMain))
                if (l.surname == name && l.user.isEmpty()) k.person = l.dclno;
            for (const auto& l : store::ReadTrustList(app.DbPathTrustMain))
                if (l.name == name && l.user.isEmpty()) k.trust = l.tdclno;
            for (const auto& l : store::ReadCompanyList(app.DbPathCompanyMain))
                if (l.regName == name && l.user.isEmpty()) k.company = l.key;
        } catch (const db::Error&) {
            // busy with the other's save: look again
        }
        if (k.person && k.trust && k.company) return k;
        usleep(20000);
    }
    return std::nullopt;
}

bool LogOn(const Workstation& w) {
    auto& app = data::CD().app;
    const store::LogonOutcome out = store::MarkUserLoggedOn(app.DbPathSysAdmin, w.user, w.user + " password");
    if (out.result != store::LogonResult::LoggedOn) return false;
    app.NetworkLoggedOn = true;
    app.CurrentUserName = w.user;
    app.LogonToken = out.token;
    return true;
}

// One workstation's whole session; the exit code says where it stopped.
int Session(const Workstation& w) {
    os::SetProgramFolder(w.folder);
    data::CD() = data::ClientData{};
    auto& app = data::CD().app;
    app.DbPathPersonWork = w.folder + "/Kelv2026.mdb";
    app.DbPathTrustWork = w.folder + "/KelvTrust2026.Mdb";
    app.DbPathCompanyWork = w.folder + "/KelvCompany2026.Mdb";
    app.MasterBusyTimeoutMs = 30000;
    if (store::LoadMasterPaths() != store::PathFileState::Read) return 10;
    if (store::LoadSysAdminPath() != store::PathFileState::Read) return 11;
    if (!LogOn(w)) return 12;

    NewPerson(w.generation, app.DbPathPersonWork);
    if (!store::SAVESUB().saved) return 13;
    FillTrustGeneration(data::CD().trust, 999999, w.generation, app.DbPathTrustWork);
    if (!store::SAVETRUSTSUB().saved) return 14;
    FillCompanyGeneration(data::CD().company, 0, w.generation, app.DbPathCompanyWork);
    if (!store::SAVECOMPANYSUB().saved) return 15;
    // Logged off, his files are free for the other workstation.
    if (!store::LogOff(false).ok()) return 16;

    const std::optional<Keys> k = WaitForClientsOf(w.other);
    if (!k) return 17;
    if (!LogOn(w)) return 18;
    if (!store::OpenPerson(k->person).ok()) return 19;
    if (data::CD().person.Surname != QString::number(w.other)) return 20;
    if (StoredGeneration(app.DbPathPersonWork, k->person) != w.other) return 21;
    if (!store::OpenTrust(k->trust).ok()) return 22;
    if (StoredTrustGeneration(app.DbPathTrustWork, k->trust) != w.other) return 23;
    if (!store::OpenCompany(k->company).ok()) return 24;
    if (data::CD().company.CompanyRegName != QString::number(w.other)) return 25;
    if (StoredCompanyGeneration(app.DbPathCompanyWork, k->company) != w.other) return 26;
    if (!store::LogOff(false).ok()) return 27;
    return 0;
}

class ServerTwoWorkstations : public ProgramFolderTest {
  protected:
    void TearDown() override {
        os::SetProgramFolder(folder.path());
        data::CD() = data::ClientData{};
    }
};

} // namespace

TEST_F(ServerTwoWorkstations, EachOpensWhatTheOtherSaved) {
    // The first workstation's first start makes the server folder; its supervisor adds Ben.
    data::CD().app.MasterBusyTimeoutMs = 30000;
    const store::ServerFolderResult made = store::MakeEmbeddedServer("Anna");
    ASSERT_EQ(made.outcome, store::ServerFolderResult::Outcome::Made) << made.reason.toStdString();
    const store::LogonOutcome anna = store::MarkUserLoggedOn(made.sysAdmin, "Anna", "Anna password");
    ASSERT_EQ(anna.result, store::LogonResult::LoggedOn);
    ASSERT_TRUE(store::AddNetworkUser(made.sysAdmin, {"Anna", anna.token}, "Ben").ok());
    ASSERT_TRUE(store::MarkUserLoggedOff(made.sysAdmin, "Anna", anna.token));

    const Workstation one{folder.file("ws one"), "Anna", 101, 202};
    const Workstation two{folder.file("ws two"), "Ben", 202, 101};
    Prepare(one.folder, folder.path());
    Prepare(two.folder, folder.path());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const Workstation a{one.folder, one.user, one.generation + round * 1000, one.other + round * 1000};
        const Workstation b{two.folder, two.user, two.generation + round * 1000, two.other + round * 1000};
        Child ca = StartChild([&] { return Session(a); });
        Child cb = StartChild([&] { return Session(b); });
        EXPECT_EQ(ca.Wait(240000), 0);
        EXPECT_EQ(cb.Wait(240000), 0);
    }
    // Six of each kind, each under its own number, all free; both users logged off.
    auto person = db::Database::Open(made.masters.person);
    EXPECT_EQ(person->Scalar("SELECT count(DISTINCT DCLNO) FROM Kelv2026").toInt(), 6);
    EXPECT_EQ(person->Scalar("SELECT count(*) FROM Kelv2026 WHERE COALESCE(UserName, '') <> ''").toInt(), 0);
    person->Close();
    for (const auto& [path, sql] :
         {std::pair{made.masters.trust, "SELECT count(DISTINCT TDCLNO) FROM TRUSTDetails"},
          std::pair{made.masters.company, "SELECT count(DISTINCT CDCLNO) FROM CompanyDetails"}}) {
        auto d = db::Database::Open(path);
        EXPECT_EQ(d->Scalar(sql).toInt(), 6) << path.toStdString();
        d->Close();
    }
    auto sys = db::Database::Open(made.sysAdmin);
    EXPECT_EQ(sys->Scalar("SELECT count(*) FROM UserNames WHERE COALESCE(LoggedOn, 0) <> 0").toInt(), 0);
    sys->Close();
}
