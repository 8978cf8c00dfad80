#include "store/offline_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"
#include "store/records/file_commands.h"
#include "store/network_session.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"
#include "store/person_store_fixture.h"
#include "store/sysadmin.h"
#include "store/test_company_fixture.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"
#include "store/trust_store_fixture.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

namespace {

data::AppState& A() { return data::CD().app; }

template <class R> SaveOutcome outcome(const R& r) { return {r.saved, r.number, r.step.number, r.failure}; }
SaveOutcome outcomeOfEdit(const store::SaveOutcome& r) { return {r.saved, 0, r.step.number, r.failure}; }

const char* const kWorkFiles[] = {"Kelv2026.mdb", "KelvTrust2026.Mdb", "KelvCompany2026.Mdb"};

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (QFileInfo(path).isDir())
            QDir().mkpath(target);
        else if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace

void RunSql(const QString& path, const QString& sql, const QVariantList& params) {
    auto d = db::Database::Open(path);
    d->Execute(sql, params);
    d->Close();
}

QVariant SqlValue(const QString& path, const QString& sql, const QVariantList& params) {
    auto d = db::Database::Open(path);
    const QVariant v = d->Scalar(sql, params);
    d->Close();
    return v;
}

const std::vector<ClientKind>& ClientKinds() {
    static const std::vector<ClientKind> kinds = [] {
        std::vector<ClientKind> k;
        ClientKind person;
        person.name = "person";
        person.table = "Kelv2026";
        person.key = "DCLNO";
        person.master = [] { return A().DbPathPersonMain; };
        person.work = [] { return A().DbPathPersonWork; };
        person.open = [](double key) { return store::OpenPerson(key).outcome == store::OpenOutcome::Opened; };
        person.fill = [](double key, int g) {
            if (key == 0)
                NewPerson(g, A().DbPathPersonWork);
            else
                FillGeneration(data::CD().person, key, g, A().DbPathPersonWork);
        };
        person.save = [] {
            if (data::FileOf(data::Kind::Person).stored)
                return outcomeOfEdit(store::EDITSAVE());
            return outcome(store::SAVESUB());
        };
        person.saveAs = [] {
            return outcome(store::SaveAsNew(data::Kind::Person, store::SaveNewMode::SaveAs));
        };
        person.offlineSave = [] {
            return outcomeOfEdit(store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine));
        };
        person.offered = [] { return A().PersonTempSave; };
        person.recover = [] { return store::RecoverOfflinePerson().loaded; };
        person.openKey = [] { return data::FileOf(data::Kind::Person).number; };
        person.generation = [](const QString& path, double key) { return StoredGeneration(path, key); };
        person.unload = [] { store::NEWUNLOAD(); };
        k.push_back(person);

        ClientKind trust;
        trust.name = "trust";
        trust.table = "TRUSTDetails";
        trust.key = "TDCLNO";
        trust.master = [] { return A().DbPathTrustMain; };
        trust.work = [] { return A().DbPathTrustWork; };
        trust.open = [](double key) { return store::OpenTrust(key).outcome == store::OpenOutcome::Opened; };
        trust.fill = [](double key, int g) {
            auto& t = data::CD().trust;
            if (key == 0) {
                FillTrustGeneration(t, worktables::PlaceholderKey, g, A().DbPathTrustWork);
                testing_support::NumberIs(data::Kind::Trust, 0);
            } else {
                FillTrustGeneration(t, key, g, A().DbPathTrustWork);
            }
        };
        trust.save = [] {
            if (data::FileOf(data::Kind::Trust).stored) return outcomeOfEdit(store::EDITSAVETRUST());
            return outcome(store::SAVETRUSTSUB());
        };
        trust.saveAs = [] {
            return outcome(store::SaveAsNew(data::Kind::Trust, store::SaveNewMode::SaveAs));
        };
        trust.offlineSave = [] {
            return outcomeOfEdit(store::SaveOverFile(data::Kind::Trust, store::SaveOverMode::OffLine));
        };
        trust.offered = [] { return A().TrustTempSave; };
        trust.recover = [] { return store::RecoverOfflineTrust().loaded; };
        trust.openKey = [] { return data::FileOf(data::Kind::Trust).number; };
        trust.generation = [](const QString& path, double key) { return StoredTrustGeneration(path, key); };
        trust.unload = [] { store::NEWUNLOADTRUST(); };
        k.push_back(trust);

        ClientKind company;
        company.name = "company";
        company.table = "CompanyDetails";
        company.key = "CDCLNO";
        company.master = [] { return A().DbPathCompanyMain; };
        company.work = [] { return A().DbPathCompanyWork; };
        company.open = [](double key) { return store::OpenCompany(key).outcome == store::OpenOutcome::Opened; };
        company.fill = [](double key, int g) {
            FillCompanyGeneration(data::CD().company, key, g, A().DbPathCompanyWork);
        };
        company.save = [] {
            if (data::FileOf(data::Kind::Company).stored)
                return outcome(store::EDITSAVECOMPANY());
            return outcome(store::SAVECOMPANYSUB());
        };
        company.saveAs = [] {
            return outcome(store::SaveAsNew(data::Kind::Company, store::SaveNewMode::SaveAs));
        };
        company.offlineSave = [] {
            return outcome(store::SaveOverFile(data::Kind::Company, store::SaveOverMode::OffLine));
        };
        company.offered = [] { return A().CompanyTempSave; };
        company.recover = [] { return store::RecoverOfflineCompany().loaded; };
        company.openKey = [] { return data::FileOf(data::Kind::Company).number; };
        company.generation = [](const QString& path, double key) { return StoredCompanyGeneration(path, key); };
        company.unload = [] { store::NEWUNLOADCOMPANY(); };
        k.push_back(company);
        return k;
    }();
    return kinds;
}

void OfflineTest::SetUp() {
    NetworkTest::SetUp();
    // Working databases are the masters' templates without clients: kept before any is added.
    const QString templ = folder.file("work-template");
    QDir().mkpath(templ);
    ASSERT_TRUE(QFile::copy(masters.person, templ + "/" + kWorkFiles[0]));
    ASSERT_TRUE(QFile::copy(masters.trust, templ + "/" + kWorkFiles[1]));
    ASSERT_TRUE(QFile::copy(masters.company, templ + "/" + kWorkFiles[2]));
    for (const char* user : {"Anna", "Ben"}) {
        AddUser(user);
        SetPassword(user, "pw");
    }
    UseWorkstation("ws1");
}

void OfflineTest::TearDown() {
    FreshMemory();
    A().DbPathPersonWork.clear();
    A().DbPathTrustWork.clear();
    A().DbPathCompanyWork.clear();
    NetworkTest::TearDown();
}

void OfflineTest::FreshMemory() {
    auto& cd = data::CD();
    cd.person = data::Person{};
    cd.trust = data::Trust{};
    cd.company = data::Company{};
    auto& app = cd.app;
    app.PersonTempSave = app.TrustTempSave = app.CompanyTempSave = false;
    store::PersonFile().settle(data::ClientFile{});
        store::TrustFile().settle(data::ClientFile{});
        store::CompanyFile().settle(data::ClientFile{});
    app.NetworkLoggedOn = false;
    app.CurrentUserName.clear();
    app.LogonToken.clear();
}

void OfflineTest::UseWorkstation(const QString& name) {
    workstation = folder.file(name);
    QDir().mkpath(workstation);
    for (const char* f : kWorkFiles) {
        if (!QFileInfo::exists(workstation + "/" + f)) {
            ASSERT_TRUE(QFile::copy(folder.file("work-template") + "/" + f, workstation + "/" + f));
        }
    }
    A().DbPathPersonWork = workstation + "/" + kWorkFiles[0];
    A().DbPathTrustWork = workstation + "/" + kWorkFiles[1];
    A().DbPathCompanyWork = workstation + "/" + kWorkFiles[2];
    FreshMemory();
}

QString OfflineTest::LogOn(const QString& name) {
    const store::LogonOutcome o = store::MarkUserLoggedOn(sys, name, "pw", UserLoggedOn(name));
    EXPECT_EQ(o.result, store::LogonResult::LoggedOn) << name.toStdString();
    const store::ReleaseResult settled = store::SettleLocksAfterLogOn(name, o.token);
    EXPECT_TRUE(settled.ok()) << settled.firstFailure.toStdString();
    LogOnAs(name, o.token);
    return o.token;
}

void OfflineTest::Stored(const ClientKind& kind, double key, int g, const QString& user) {
    RunSql(kind.master(), QString("INSERT INTO %1 (%2) VALUES (?)").arg(db::Quote(kind.table), db::Quote(kind.key)),
           {key});
    LogOn(user);
    ASSERT_TRUE(kind.open(key)) << kind.name;
    kind.fill(key, g);
    const SaveOutcome s = kind.save();
    ASSERT_TRUE(s.saved) << kind.name << " " << s.failure.toStdString();
    ASSERT_TRUE(store::LogOff(false).ok());
    FreshMemory();
}

int OfflineTest::ClientsOfGeneration(const ClientKind& kind, int g) {
    auto d = db::Database::Open(kind.master());
    const db::QueryResult keys = d->Query(QString("SELECT %1 FROM %2").arg(db::Quote(kind.key), db::Quote(kind.table)));
    d->Close();
    int n = 0;
    for (const auto& row : keys.rows)
        if (kind.generation(kind.master(), row[0].toDouble()) == g) ++n;
    return n;
}

int OfflineTest::HeldUnder(const ClientKind& kind, const QString& token) {
    return RowsOfToken(kind.master(), kind.table, token);
}

int OfflineTest::Flagged(const ClientKind& kind) {
    return SqlValue(kind.work(),
                    QString("SELECT count(*) FROM %1 WHERE COALESCE(TempSave, 0) <> 0").arg(db::Quote(kind.table)))
        .toInt();
}

QStringList OfflineTest::LockOfClient(const ClientKind& kind, double key) {
    return LockOf(kind.master(), kind.table, kind.key, key);
}

void OfflineTest::Keep(const QString& to) {
    QDir(to).removeRecursively();
    ASSERT_TRUE(copyTree(server, to + "/server"));
    for (const QString& ws : QDir(folder.path()).entryList({"ws*"}, QDir::Dirs))
        ASSERT_TRUE(copyTree(folder.file(ws), to + "/" + ws));
}

void OfflineTest::Restore(const QString& from) {
    QDir(server).removeRecursively();
    for (const QString& ws : QDir(folder.path()).entryList({"ws*"}, QDir::Dirs))
        QDir(folder.file(ws)).removeRecursively();
    ASSERT_TRUE(copyTree(from + "/server", server));
    for (const QString& ws : QDir(from).entryList({"ws*"}, QDir::Dirs))
        ASSERT_TRUE(copyTree(from + "/" + ws, folder.file(ws)));
}

} // namespace testing_support
