#include "store/records/file_state.h"
#include "store/records/file_commands.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "store/records/company_store.h"
#include "store/records/person_store.h"
#include "store/records/trust_store.h"
#include "data/worktables/WorkingCopy.h"

namespace store {

UnloadResult NEWUNLOAD() {
    auto& cd = data::CD();
    auto& app = cd.app;
    UnloadResult r;
    const double key = PersonFile().file().number;
    // An off-line save in the working copy keeps the copy and its client's lock: nobody
    // else saves the client before the off-line save is brought back.
    const KeptOffline offline = OfflineSaveKept(app.DbPathPersonWork, PersonDescriptor(), app.PersonTempSave);
    if (app.NetworkLoggedOn && key != 0 && key != worktables::PlaceholderKey && !offline.holds(key))
        r.release =
            ReleaseOnUnload(PersonDescriptor(), app.DbPathPersonMain, key, {app.CurrentUserName, app.LogonToken});
    if (offline.kept) {
        r.keptOffline = true;
        app.PersonTempSave = true;
    } else if (!app.DbPathPersonWork.isEmpty()) {
        r.empty = RunMasterStep([&] {
            auto work = worktables::OpenWorkingCopy(app.DbPathPersonWork);
            db::Transaction t(*work);
            EmptyClientTables(*work, QStringLiteral("main"), PersonDescriptor());
            worktables::Clear(*work, worktables::PersonCatalogue());
            t.commit();
            work->Close();
        });
    }
    ForgetClientFile(data::Kind::Person);
    return r;
}

void ForgetClientFile(data::Kind kind) {
    switch (kind) {
    case data::Kind::Person: engine::ResetPersonGlobals(); break;
    case data::Kind::Trust: engine::ResetTrustGlobals(); break;
    case data::Kind::Company: engine::ResetCompanyGlobals(); break;
    }
    // Left: a new client of the kind, of no file of the master (the next save is a save as
    // a new file again), nothing of the user's in it.
    FileState::Of(kind).settle(data::ClientFile{});
}

} // namespace store
