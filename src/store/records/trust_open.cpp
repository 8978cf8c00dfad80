#include "store/records/trust_open.h"
#include "store/records/file_state.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "store/records/trust_store.h"

namespace store {

namespace {
constexpr const char* kTrustAlreadyOpened = "This Trust Assessment has already been opened by: ";
} // namespace

QString TrustAlreadyOpenedMessage(const QString& holder) { return QString(kTrustAlreadyOpened) + holder; }

OpenResult OpenTrust(double key, const std::function<void()>& closeOldWindows) {
    auto& cd = data::CD();
    auto& app = cd.app;
    data::Trust fresh;
    const OpenResult r = OpenClient(
        {TrustDescriptor(),
         app.DbPathTrustWork,
         app.DbPathTrustMain,
         key,
         {app.CurrentUserName, app.LogonToken},
         app.NetworkLoggedOn,
         QStringLiteral("Please Log-on to Network before you can Browse Files."),
         app.TrustTempSave,
         QStringLiteral("This workstation holds a temporary off-line save of a trust. Save that trust first."),
         QStringLiteral("This workstation holds a temporary off-line save. Save that file first."),
         kTrustAlreadyOpened,
         QStringLiteral("The file %1 is no longer in the database."),
         // A stored trust still open gives its lock back.
         TrustFile().file().number,
         [&](db::Database& work) {
             ReadReport report;
             fresh = ReadTrust(work, QStringLiteral("main"), key, report);
             if (!report.ok()) throw db::Error(db::err::NoCurrentRecord, report.failure());
             worktables::Load(work, worktables::TrustCatalogue(), key);
         }});
    if (!r.ok()) return r;
    // The old trust's windows close on the old trust; then the fresh one takes its place.
    if (closeOldWindows) closeOldWindows();
    engine::ResetTrustGlobals();
    auto& t = cd.trust;
    t = std::move(fresh);
    t.TrustSelKey = key;
    // Opened: the trust is its file of the master, locked for this workstation, its figures
    // formed.
    SettleOpenedClient(data::Kind::Trust, {key, true, false});
    return r;
}

RecoverResult RecoverOfflineTrust() {
    auto& cd = data::CD();
    auto& app = cd.app;
    RecoverResult r;
    ReadReport report;
    data::Trust fresh;
    worktables::LoadResult lists;
    if (!ReadOfflineSave(app.DbPathTrustWork, "TRUSTDetails", QStringLiteral("the trust row of TRUSTDetails"),
                         &worktables::TrustCatalogue(), QStringLiteral("the itemised lines"), report, r, lists,
                         [&](db::Database& work, qint64 row) {
                             fresh = ReadTrustAtRow(work, QStringLiteral("main"), row, report);
                             return report.key;
                         }))
        return r;
    auto& t = cd.trust;
    const double key = report.key;
    t = std::move(fresh);
    t.TrustSelKey = 0;
    // Any number but the placeholder is a stored trust: the next Save writes over it, and
    // takes the master's lock first.
    const bool stored = key != worktables::PlaceholderKey && key != 0;
    app.TrustTempSave = true;
    SettleOpenedClient(data::Kind::Trust, {key, stored, stored});
    r.loaded = true;
    return r;
}

} // namespace store
