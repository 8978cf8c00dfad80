#include "store/records/person_open.h"
#include "store/records/file_state.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "store/records/file_commands.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "store/sysadmin.h"

#include <algorithm>

namespace store {

QString AlreadyOpenedMessage(const QString& holder) { return QString(kAlreadyOpened) + holder; }

namespace {

// The list tables whose community-of-property exclusion an older file may hold without a
// value: settled in the person's working rows as "not excluded", never in the master.
constexpr const char* kExclCOPSplitTables[] = {"InvestInterest", "ForIntDiv",     "ForTaxCredits",
                                               "ForTaxCredCGT",  "CGTTrustOther", "REITS"};

// What the working step of the open read.
struct WorkingStep {
    data::Person person;
    worktables::LoadResult lists;
};

} // namespace

OpenResult OpenPerson(double key, const std::function<void()>& closeOldWindows) {
    auto& cd = data::CD();
    auto& app = cd.app;
    WorkingStep w;
    const QString offlineHeld =
        QStringLiteral("This workstation holds a temporary off-line save. Save that file first.");
    const OpenResult r = OpenClient(
        {PersonDescriptor(),
         app.DbPathPersonWork,
         app.DbPathPersonMain,
         key,
         {app.CurrentUserName, app.LogonToken},
         app.NetworkLoggedOn,
         QStringLiteral("Please Log-on to Network before you open a file."),
         app.PersonTempSave,
         offlineHeld,
         offlineHeld,
         kAlreadyOpened,
         QStringLiteral("The file %1 is no longer in the database."),
         // A file still open without changes gives its lock back.
         PersonFile().file().storedNumber(),
         [&](db::Database& work) {
             for (const char* table : kExclCOPSplitTables)
                 if (work.ColumnExists(table, QStringLiteral("ExclCOPSplit")))
                     work.Execute(QStringLiteral("UPDATE main.%1 SET ExclCOPSplit = 0 WHERE ExclCOPSplit IS NULL")
                                      .arg(db::Quote(table)));
             ReadReport report;
             w.person = ReadPerson(work, QStringLiteral("main"), key, report);
             if (!report.ok()) throw db::Error(db::err::NoCurrentRecord, report.failure());
             w.lists = worktables::Load(work, worktables::PersonCatalogue(), key);
         }});
    if (!r.ok()) return r;

    // The old person's windows close on the old person; then the fresh one takes its place.
    if (closeOldWindows) closeOldWindows();
    engine::ResetPersonGlobals();
    auto& p = cd.person;
    p = std::move(w.person);
    if (w.lists.forTaxCreditLines) p.ItemiseForTaxCredit = 1;
    if (w.lists.forIntDivLines) p.ItemiseForInvDivInc = 1;
    p.SelectedDclno = key;
    p.PersonLoaded = 1;
    p.TempListsLoadFailed = 0;
    // Opened: the person is his file of the master, locked for this workstation, his
    // figures formed.
    SettleOpenedClient(data::Kind::Person, {key, true, false});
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
                             return report.key;
                         }))
        return r;

    auto& p = cd.person;
    const double key = report.key;
    p = std::move(fresh);
    if (lists.forTaxCreditLines) p.ItemiseForTaxCredit = 1;
    if (lists.forIntDivLines) p.ItemiseForInvDivInc = 1;
    p.TempListsLoadFailed = r.listsFailed ? 1 : 0;
    // Any number but the placeholder is a stored file: the next Save writes over it.
    const bool stored = key != worktables::PlaceholderKey && key != 0;
    p.SelectedDclno = 0;
    p.PersonLoaded = 1;
    // Brought back as the off-line save kept him, which stays until he is saved, his figures
    // formed; his next save over his file takes the master's lock again.
    SettleOpenedClient(data::Kind::Person, {key, stored, true});
    r.loaded = true;
    return r;
}

} // namespace store
