#include "store/person_open.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Assessment.h"
#include "engine/CertificateTotals.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "store/file_commands.h"
#include "store/person_reader.h"
#include "store/person_store.h"
#include "store/sysadmin.h"

#include <sqlite3.h>

#include <algorithm>

namespace store {

OpenChainRoutines& OpenChain() {
    static OpenChainRoutines routines;
    return routines;
}

QString AlreadyOpenedMessage(const QString& holder) { return QString(kAlreadyOpened) + holder; }

namespace {

void run(const std::function<void()>& f) {
    if (f) f();
}

// The company-car calculation spreads the benefit over the cars by itself; the first car's
// benefit as stored is the one the file keeps, so it is put back after the calculation.
void companyCarsKeepingTheFirstCarsBenefit(const OpenChainRoutines& chain, double storedFirstCar) {
    run(chain.CompCarCalc);
    auto& cars = data::CD().person.CompanyCars;
    if (cars.size() > 1) cars[1].FB3802ThisCar = storedFirstCar;
}

double firstCarBenefit(const data::Person& p) { return p.CompanyCars.size() > 1 ? p.CompanyCars[1].FB3802ThisCar : 0; }

// The list tables whose community-of-property exclusion an older file may hold without a
// value: settled in the person's working rows as "not excluded", never in the master.
constexpr const char* kExclCOPSplitTables[] = {"InvestInterest", "ForIntDiv", "ForTaxCredits",
                                               "ForTaxCredCGT",  "CGTTrustOther", "REITS"};

// What the working step of the open read.
struct WorkingStep {
    data::Person person;
    worktables::LoadResult lists;
};

} // namespace

OpenResult OpenPerson(double key) {
    auto& cd = data::CD();
    auto& app = cd.app;
    WorkingStep w;
    const QString offlineHeld = QStringLiteral("This workstation holds a temporary off-line save. Save that file first.");
    const OpenResult r = OpenClient(
        {PersonDescriptor(), app.DbPathPersonWork, app.DbPathPersonMain, key, {app.CurrentUserName, app.LogonToken},
         app.NetworkLoggedOn, QStringLiteral("Please Log-on to Network before you open a file."), app.PersonTempSave,
         offlineHeld, offlineHeld, kAlreadyOpened, QStringLiteral("The file %1 is no longer in the database."),
         // A file still open without changes gives its lock back.
         cd.person.PersonFileOpen == 1 ? cd.person.CurrentDclno : 0, [&](db::Database& work) {
             for (const char* table : kExclCOPSplitTables)
                 if (work.ColumnExists(table, QStringLiteral("ExclCOPSplit")))
                     work.Execute(
                         QStringLiteral("UPDATE main.%1 SET ExclCOPSplit = 0 WHERE ExclCOPSplit IS NULL").arg(db::Quote(table)));
             ReadReport report;
             w.person = ReadPerson(work, QStringLiteral("main"), key, report);
             if (!report.ok()) throw db::Error(db::err::NoCurrentRecord, report.failure());
             w.lists = worktables::Load(work, worktables::PersonCatalogue(), key);
         }});
    if (!r.ok()) return r;

    // The old person's windows close on the old person; then the fresh one takes its place.
    const OpenChainRoutines& chain = OpenChain();
    run(chain.UnloadPersonForms);
    engine::ResetPersonGlobals();
    auto& p = cd.person;
    p = std::move(w.person);
    const double firstCar = firstCarBenefit(p);
    if (w.lists.forTaxCreditLines) p.ItemiseForTaxCredit = 1;
    if (w.lists.forIntDivLines) p.ItemiseForInvDivInc = 1;
    p.CurrentDclno = key;
    p.SelectedDclno = key;
    p.TempRowsDclno = key;
    p.PersonLoaded = 1;
    p.PersonFileOpen = 1;
    p.TempListsLoadFailed = 0;
    SetLockToTake(false);
    engine::SumIRP5Codes();
    run(chain.CarCalc);
    engine::CalcAssessment();
    run(chain.GLOBAL_LBTCALC);
    run(chain.ADDITCGTCALC);
    companyCarsKeepingTheFirstCarsBenefit(chain, firstCar);
    run(chain.CGTTotalCalc);
    run(chain.AddTaxCertsTotals);
    // Once more over every figure the chain formed, so the tax shown is the same however
    // the file was opened.
    engine::CalcAssessment();
    app.PersonChanged = 1;
    app.PersonSavedAsNew = 0;
    p.NewDclno = key;
    return r;
}

RecoverResult RecoverOfflinePerson() {
    auto& cd = data::CD();
    auto& app = cd.app;
    RecoverResult r;
    ReadReport report;
    data::Person fresh;
    worktables::LoadResult lists;
    if (!ReadOfflineSave(app.DbPathPersonWork, "Kelv2026", QStringLiteral("the person row of Kelv2026"),
                         &worktables::PersonCatalogue(), QStringLiteral("the itemised lists"), report, r, lists,
                         [&](db::Database& work, qint64 row) {
                             fresh = ReadPersonAtRow(work, QStringLiteral("main"), row, report);
                             return fresh.CurrentDclno;
                         }))
        return r;

    const OpenChainRoutines& chain = OpenChain();
    auto& p = cd.person;
    const double key = fresh.CurrentDclno;
    p = std::move(fresh);
    const double firstCar = firstCarBenefit(p);
    if (lists.forTaxCreditLines) p.ItemiseForTaxCredit = 1;
    if (lists.forIntDivLines) p.ItemiseForInvDivInc = 1;
    p.TempListsLoadFailed = r.listsFailed ? 1 : 0;
    run(chain.CarCalc);
    engine::SumIRP5Codes();
    run(chain.CarCalc);
    engine::CalcAssessment();
    // Any number but the placeholder is a stored file: the next Save writes over it.
    const bool stored = key != worktables::PlaceholderKey && key != 0;
    p.PersonFileOpen = stored ? 1 : 0;
    p.SelectedDclno = 0;
    p.PersonLoaded = 1;
    p.NewDclno = 0;
    p.TempRowsDclno = key;
    SetLockToTake(true);
    app.PersonChanged = 1;
    run(chain.GLOBAL_LBTCALC);
    run(chain.ADDITCGTCALC);
    run(chain.CGTTotalCalc);
    companyCarsKeepingTheFirstCarsBenefit(chain, firstCar);
    run(chain.AddTaxCertsTotals);
    engine::CalcAssessment();
    r.loaded = true;
    return r;
}

std::vector<FileListLine> ReadFileList(const QString& masterPath) {
    auto master = OpenMasterForReading(masterPath);
    ConnectionCloser closing{*master};
    // Stepped straight off the engine in the table's own order and sorted here: the list of
    // a large practice is read at every showing of the window, a row of six texts needs no
    // QVariant on the way, and a walk of the surname index would visit the table's pages
    // out of order.
    // Room for every line at once: a list grown step by step copies itself into fresh
    // memory a dozen times.
    const auto count = static_cast<size_t>(master->Scalar(QStringLiteral("SELECT count(*) FROM Kelv2026")).toLongLong());
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT DCLNO, PERS2, Surname, PERS3, \"DESC\", UserName FROM Kelv2026 ORDER BY rowid";
    if (sqlite3_prepare_v2(master->handle(), sql, -1, &st, nullptr) != SQLITE_OK)
        throw db::Error(db::err::TableNotFound, QString::fromUtf8(sqlite3_errmsg(master->handle())));
    auto text = [st](int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(st, c)) : QString();
    };
    std::vector<FileListLine> lines;
    lines.reserve(count);
    std::vector<bool> noSurname;
    noSurname.reserve(count);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        noSurname.push_back(sqlite3_column_type(st, 2) == SQLITE_NULL);
        lines.push_back({sqlite3_column_double(st, 0), text(2), text(1), text(3), text(4), text(5)});
    }
    const QString error = QString::fromUtf8(sqlite3_errmsg(master->handle()));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw db::Error(rc == SQLITE_BUSY ? db::err::LockedByOther : db::err::NetworkLost3043, error);
    // The engine's NOCASE order: A-Z folded, nothing else; a missing surname first. One
    // surname stays in the order saved: a stable sort of the rows read in rowid order.
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const QString& x = lines[a].surname;
        const QString& y = lines[b].surname;
        if (noSurname[a] != noSurname[b]) return bool(noSurname[a]);
        const qsizetype n = std::min(x.size(), y.size());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t p = fold(x[i].unicode()), q = fold(y[i].unicode());
            if (p != q) return p < q;
        }
        return x.size() < y.size();
    });
    std::vector<FileListLine> sorted;
    sorted.reserve(lines.size());
    for (size_t i : order) sorted.push_back(std::move(lines[i]));
    return sorted;
}

} // namespace store
