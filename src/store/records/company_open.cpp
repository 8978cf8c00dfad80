/*
 * Brings a company into the client data module, either by key from the master or from the
 * temporary off-line save in the working copy. Both paths read into a local company and move it
 * into cd.company only once the reading has succeeded, so a refused or failed attempt leaves the
 * current company in place. SettleOpenedClient comes after that move in both, with the key and the
 * flags that decide how the next save goes.
 */
#include "store/records/company_open.h"
#include "store/records/file_state.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "store/records/client_open.h"
#include "store/records/client_store.h"
#include "store/records/company_store.h"

namespace store {

QString CompanyAlreadyOpenedMessage(const QString& holder) {
    return QStringLiteral("This Company Assessment has already been opened by: ") + holder;
}

namespace {

// An open empties the working company tables, which would destroy the only copy of such a save.
const QString kOfflineHeld =
    QStringLiteral("This workstation holds a Temporary Off-Line Save of a company. Save that company first.");

} // namespace

OpenResult OpenCompany(double key, const std::function<void()>& closeOldWindows) {
    auto& cd = data::CD();
    auto& app = cd.app;
    auto& c = cd.company;
    data::Company opened;
    QStringList unreadable;
    OpenResult r = OpenClient({CompanyDescriptor(),
                                     app.DbPathCompanyWork,
                                     app.DbPathCompanyMain,
                                     key,
                                     {app.CurrentUserName, app.LogonToken},
                                     app.NetworkLoggedOn,
                                     QStringLiteral("Please Log-on to Network before you can Browse Files."),
                                     false,
                                     QString(),
                                     kOfflineHeld,
                                     CompanyAlreadyOpenedMessage(QString()),
                                     QStringLiteral("The company %1 is no longer in the database."),
                                     // A stored company still open without changes gives its lock back.
                                     CompanyFile().file().storedNumber(),
                                     [&](db::Database& work) {
                                         ReadReport report;
                                         opened = ReadCompany(work, QStringLiteral("main"), key, report);
                                         // The throw is what makes the open fail from inside the
                                         // callback; nothing has touched cd.company yet.
                                         if (!report.ok()) throw db::Error(db::err::NoCurrentRecord, report.failure());
                                         unreadable = report.unreadable;
                                         worktables::Load(work, worktables::CompanyCatalogue(), key);
                                     }});
    r.unreadable = unreadable;
    if (!r.ok()) return r;

    if (closeOldWindows) closeOldWindows();
    // The reset must precede the move: run after it, it would clear the company just read.
    engine::ResetCompanyGlobals();
    c = std::move(opened);
    // ReadCompany hands the key back in its report, not in the company, so it is set here.
    c.CompanySelKey = key;
    // Opened: the company is its file of the master, locked for this workstation, its
    // figures formed.
    SettleOpenedClient(data::Kind::Company, {key, true, false});
    return r;
}

CompanyRecoverResult RecoverOfflineCompany() {
    auto& cd = data::CD();
    auto& app = cd.app;
    CompanyRecoverResult r;
    data::Company fresh;
    ReadReport report;
    RecoverResult read;
    worktables::LoadResult lines;
    // The company's adjustment lines are loaded in the one reading of its row.
    const bool ok =
        ReadOfflineSave(app.DbPathCompanyWork, "CompanyDetails", QStringLiteral("the company row of CompanyDetails"),
                        nullptr, QString(), report, read, lines, [&](db::Database& work, qint64 row) {
                            fresh = ReadCompanyAtRow(work, row, report);
                            // The adjustment lines are keyed by the number that the row itself
                            // supplies, so they can only be loaded after it, and not at all when
                            // no row was read.
                            if (report.personRow)
                                worktables::Load(work, worktables::CompanyCatalogue(), report.key);
                            return report.key;
                        });
    // Copied before the early return, so that a caller can tell "no off-line save" from "one that
    // could not be read".
    r.found = read.found;
    r.failures = read.failures;
    if (!ok) return r;
    r.unreadable = report.unreadable;
    auto& c = cd.company;
    const double key = report.key;
    c = std::move(fresh);
    // Any number but the placeholder is a stored company: the next Save writes over it,
    // taking its lock under this log-on.
    const bool stored = key != worktables::PlaceholderKey && key != 0;
    // Key 1234 settles as {1234, true, true}, and SaveClientFile then saves over that file; 999999
    // settles as {999999, false, false} and goes to SaveAsNew.
    SettleOpenedClient(data::Kind::Company, {key, stored, stored});
    r.loaded = true;
    return r;
}

} // namespace store
