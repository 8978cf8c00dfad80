#include "store/records/file_state.h"
#include "store/records/file_commands.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/company_store.h"
#include "store/records/person_store.h"
#include "store/records/trust_store.h"
#include "store/window_side.h"
#include "data/worktables/WorkingCopy.h"

#include <QDate>

#include <optional>

namespace store {

KindFiles FilesOf(data::Kind kind) {
    auto& app = data::CD().app;
    switch (kind) {
    case data::Kind::Person:
        return {PersonDescriptor(), worktables::PersonCatalogue(), app.DbPathPersonWork, app.DbPathPersonMain,
                app.PersonTempSave};
    case data::Kind::Trust:
        return {TrustDescriptor(), worktables::TrustCatalogue(), app.DbPathTrustWork, app.DbPathTrustMain,
                app.TrustTempSave};
    case data::Kind::Company: break;
    }
    return {CompanyDescriptor(), worktables::CompanyCatalogue(), app.DbPathCompanyWork, app.DbPathCompanyMain,
            app.CompanyTempSave};
}

UnloadResult UnloadClient(data::Kind kind) {
    const auto& app = data::CD().app;
    const KindFiles f = FilesOf(kind);
    UnloadResult r;
    const double key = FileState::Of(kind).file().number;
    // An off-line save in the working copy keeps the copy and its client's lock: nobody
    // else saves the client before the off-line save is brought back (the admin manager's
    // search unloads a client too, with nothing changed).
    const KeptOffline offline = OfflineSaveKept(f.workPath, f.d, f.tempSave);
    if (app.NetworkLoggedOn && key != 0 && key != worktables::PlaceholderKey && !offline.holds(key))
        r.release = ReleaseOnUnload(f.d, f.masterPath, key, {app.CurrentUserName, app.LogonToken});
    if (offline.kept) {
        r.keptOffline = true;
        f.tempSave = true;
    }
    // The one emptying of the leave: the working twins always (the off-line save keeps its
    // list rows under its own number, from which its recovery loads them), the client's
    // tables unless they hold an off-line save.
    if (!f.workPath.isEmpty()) {
        r.empty = RunMasterStep([&] {
            auto work = worktables::OpenWorkingCopy(f.workPath);
            ConnectionCloser closer{*work};
            db::Transaction t(*work);
            if (!offline.kept) EmptyClientTables(*work, QStringLiteral("main"), f.d);
            worktables::Clear(*work, f.lists);
            t.commit();
        });
    }
    // The client is a new, empty one.
    ForgetClientFile(kind);
    return r;
}

UnloadResult NEWUNLOAD() { return UnloadClient(data::Kind::Person); }

void ForgetClientFile(data::Kind kind, ListRows lists) {
    switch (kind) {
    case data::Kind::Person: engine::ResetPersonGlobals(); break;
    case data::Kind::Trust: engine::ResetTrustGlobals(); break;
    case data::Kind::Company: engine::ResetCompanyGlobals(); break;
    }
    // Left: a new client of the kind, of no file of the master (the next save is a save as
    // a new file again), nothing of the user's in it.
    FileState::Of(kind).settle(data::ClientFile{}, lists);
}

KindSave SaveOf(data::Kind kind) {
    auto& cd = data::CD();
    switch (kind) {
    case data::Kind::Person: {
        data::Person& p = cd.person;
        // The surname, and the lists the open failed to load (a store would replace them
        // by nothing); stand-alone, the person's save writes without a lock to check.
        return {kind, SaveRefusal(p), p.Surname.trimmed().isEmpty(), false, p.PersonLastUserName, p.PersonDateLastSaved, p.SelectedDclno,
                [&p](db::Database& work, const SaveHead& head, double key, bool newRecord, double fromKey) {
                    WritePersonRows(work, p, head, key, newRecord, fromKey);
                }};
    }
    case data::Kind::Trust: {
        data::Trust& t = cd.trust;
        const QString refusal = TrustSaveRefusal(t);
        return {kind, refusal, !refusal.isEmpty(), true, t.TrustLastUserName, t.TrustDateLastSaved, t.TrustSelKey,
                [&t](db::Database& work, const SaveHead& head, double key, bool, double) {
                    WriteTrustRows(work, t, head, key);
                }};
    }
    case data::Kind::Company: break;
    }
    data::Company& c = cd.company;
    const QString refusal = CompanySaveRefusal(c);
    return {kind, refusal, !refusal.isEmpty(), true, c.CompanyLastUserName, c.CompanyDateLastSaved, c.CompanySelKey,
            [&c](db::Database& work, const SaveHead& head, double key, bool, double) {
                WriteCompanyRow(work, c, head, key);
            }};
}

namespace {

// The number a kind's save as new was given and has not stored yet: its retry stores the
// client under the same number. Another client may take it over; the number is free in
// the master until a copy under it commits, and then it is forgotten.
PendingNumber& PendingOf(data::Kind kind) {
    static PendingNumber person, trust, company;
    return data::OfKind(kind, person, trust, company);
}

SaveOutcome refused(const QString& why, bool noName = false) {
    SaveOutcome r = Refused<SaveOutcome>(why);
    r.noName = noName;
    return r;
}

// What refuses every save before anything is opened: the kind's own refusal, and, logged
// on, a workstation without the log-on's token to write under (`offline`: the master is
// not written, so no token is needed).
std::optional<SaveOutcome> refusedBeforeSave(const KindSave& c, const StoreDescriptor& d, bool offline) {
    if (!c.refusal.isEmpty()) return refused(c.refusal, c.noName);
    const auto& app = data::CD().app;
    if (app.NetworkLoggedOn && !offline && app.LogonToken.isEmpty())
        return refused(QStringLiteral("This workstation holds no log-on for the %1.").arg(d.noun));
    return std::nullopt;
}

double today() { return vb::FromQDate(QDate::currentDate()); }

} // namespace

SaveOutcome SaveOverFile(data::Kind kind, SaveOverMode mode) {
    const auto& app = data::CD().app;
    const KindFiles f = FilesOf(kind);
    const KindSave c = SaveOf(kind);
    const bool offline = mode == SaveOverMode::OffLine;
    FileState& state = FileState::Of(kind);
    const data::ClientFile file = state.file();
    if (!c.refusal.isEmpty()) return refused(c.refusal, c.noName);
    if (!offline && (file.number == 0 || file.number == worktables::PlaceholderKey))
        return refused(QStringLiteral("This %1 has no %1 number yet: it is saved as a new %1.").arg(f.d.noun));
    if (auto r = refusedBeforeSave(c, f.d, offline)) return *r;
    // What the windows and the assessment work out from the entries is formed first, so the
    // rows written hold it (store/window_side.h).
    TheWindowSide().FormDerivedFigures(kind);

    // A client off-line saved before it has a number is kept under the placeholder.
    const double key = offline && file.number == 0 ? worktables::PlaceholderKey : file.number;
    const SaveHead head{app.CurrentUserName, today(), offline};
    SaveOutcome r;
    // The lock is checked before the working write (the person's stand-alone save writes
    // without one): a save the master would refuse writes nothing.
    r.step = RunEditSave({f.d, f.workPath, f.masterPath, key, offline, app.NetworkLoggedOn || c.checkLockStandAlone,
                          file.lockToTake, CurrentLockHolder(), [&](db::Database& work) {
                              db::Transaction t(work);
                              c.writeRows(work, head, key, false, key);
                              worktables::Store(work, f.lists, key, key);
                              t.commit();
                          }});
    if (!r.step.ok()) {
        r.failure = r.step.description;
        return r;
    }
    r.saved = true;
    r.offline = offline;
    r.number = key;
    c.lastUserName = head.userName;
    c.dateLastSaved = head.dateSaved;
    if (offline) {
        // Kept on this workstation only: what the master holds is still what the client
        // was settled at, so it stays changed until a save reaches the master; the next
        // start brings the off-line save back.
        f.tempSave = true;
        state.refile({key, file.stored, file.lockToTake});
        return r;
    }
    f.tempSave = false;
    // Saved over its file, whose lock this workstation now holds.
    state.settle({file.number, file.stored, false});
    return r;
}

SaveOutcome SaveAsNew(data::Kind kind, SaveNewMode mode) {
    const auto& app = data::CD().app;
    const KindFiles f = FilesOf(kind);
    const KindSave c = SaveOf(kind);
    if (auto r = refusedBeforeSave(c, f.d, false)) return *r;
    // What the windows and the assessment work out from the entries is formed first, so the
    // rows written hold it (store/window_side.h).
    TheWindowSide().FormDerivedFigures(kind);

    const bool saveAs = mode == SaveNewMode::SaveAs;
    FileState& state = FileState::Of(kind);
    const data::ClientFile file = state.file();
    // Where the client's working list rows are now, and the stored client a Save As copies
    // (its lock is given back in the same master transaction): a Save As of a stored client
    // takes them over from its number, any other save from the placeholder.
    const bool copyOfStored = saveAs && file.stored;
    const double twinKey = copyOfStored ? file.number : worktables::PlaceholderKey;
    const double releaseKey = copyOfStored ? file.number : 0;
    const SaveHead head{app.CurrentUserName, today(), false};
    const SaveNewOutcome o = RunSaveNew(
        {f.d, f.lists, f.workPath, f.masterPath, CurrentLockHolder(), saveAs, twinKey, releaseKey,
         !copyOfStored && file.number == worktables::PlaceholderKey,
         [&](db::Database& work, double key) { c.writeRows(work, head, key, true, file.number); }},
        PendingOf(kind));
    SaveOutcome r;
    r.step = o.step;
    r.number = o.number;
    if (!o.ok()) {
        r.failure = r.step.description;
        return r;
    }
    r.saved = true;
    c.selectedKey = o.number;
    c.lastUserName = head.userName;
    c.dateLastSaved = head.dateSaved;
    f.tempSave = false;
    // Saved as the new client `o.number` of the master, whose lock this workstation holds.
    state.settle({o.number, true, false});
    return r;
}

SaveOutcome SaveClientFile(data::Kind kind) {
    return FileState::Of(kind).file().stored ? SaveOverFile(kind, SaveOverMode::Master)
                                             : SaveAsNew(kind, SaveNewMode::NewClient);
}

} // namespace store
