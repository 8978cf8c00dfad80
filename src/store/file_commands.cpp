#include "store/file_commands.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "store/person_store.h"

namespace store {

bool ReleasePersonLock(const QString& masterPath, double key, const QString& name, const QString& token) {
    auto m = OpenMaster(masterPath);
    const int n = m->Execute(QStringLiteral("UPDATE Kelv2026 SET UserName = '', LockToken = NULL WHERE DCLNO = ? AND "
                                            "UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = ?"),
                             {key, name, token});
    m->Close();
    return n == 1;
}

UnloadResult NEWUNLOAD() {
    auto& cd = data::CD();
    auto& app = cd.app;
    UnloadResult r;
    const double key = cd.person.CurrentDclno;
    if (app.NetworkLoggedOn && key != 0 && key != worktables::PlaceholderKey)
        r.release = RunMasterStep(
            [&] { ReleasePersonLock(app.DbPathPersonMain, key, app.CurrentUserName, app.LogonToken); });
    if (app.PersonTempSave) {
        r.keptOffline = true;
    } else if (!app.DbPathPersonWork.isEmpty()) {
        r.empty = RunMasterStep([&] {
            auto work = db::Database::Open(app.DbPathPersonWork);
            db::Transaction t(*work);
            for (const auto& table : PersonDescriptor().keyed)
                work->Execute(QStringLiteral("DELETE FROM %1").arg(db::Quote(table.table)));
            worktables::Clear(*work, worktables::PersonCatalogue());
            t.commit();
            work->Close();
        });
    }
    engine::ResetPersonGlobals();
    SetLockToTake(false);
    // The reset keeps the file number; an unloaded person has none.
    cd.person.CurrentDclno = 0;
    cd.person.TempRowsDclno = worktables::PlaceholderKey;
    cd.person.PersonFileOpen = 0;
    // No file is open: the next save of a new person is a save as a new file again.
    app.NewDclnoInt = 0;
    app.PersonSavedAsNew = 0;
    app.PersonChanged = 0;
    return r;
}

} // namespace store
