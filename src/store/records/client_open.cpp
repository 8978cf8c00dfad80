#include "store/records/client_open.h"

#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/client_reader.h"
#include "data/worktables/WorkingCopy.h"
#include "store/records/file_state.h"
#include "store/window_side.h"

namespace store {

OpenOutcome OpenOutcomeOf(const StepResult& r) {
    switch (r.outcome) {
    case StepOutcome::NetworkLost: return OpenOutcome::NetworkLost;
    case StepOutcome::Busy: return OpenOutcome::Busy;
    default: return OpenOutcome::Failed;
    }
}

namespace {
OpenResult refused(OpenOutcome outcome, const QString& why) {
    OpenResult r;
    r.outcome = outcome;
    r.failure = why;
    return r;
}

// How RunOpen's refusal is told.
OpenResult refusalOf(const ClientOpenSteps& s, const OpenSteps& o) {
    OpenResult r;
    r.step = o.step;
    if (o.offlineHeld) {
        r.outcome = OpenOutcome::OfflineSaveHeld;
        r.failure = s.workingHeldText;
    } else if (!o.step.ok()) {
        r.outcome = OpenOutcomeOf(o.step);
        r.failure = o.step.description;
    } else if (o.lock.state == OpenLockStep::State::Locked) {
        r.outcome = OpenOutcome::Locked;
        r.holder = o.lock.holder;
        r.failure = s.alreadyOpened + o.lock.holder;
    } else {
        r.outcome = OpenOutcome::NoSuchFile;
        r.failure = s.noSuchClientText.arg(s.key, 0, 'f', 0);
    }
    return r;
}
} // namespace

OpenResult OpenClient(const ClientOpenSteps& s) {
    if (!s.loggedOn || s.lock.token.isEmpty()) return refused(OpenOutcome::NotLoggedOn, s.notLoggedOnText);
    if (s.offlineHeld) return refused(OpenOutcome::OfflineSaveHeld, s.offlineHeldText);
    const OpenSteps o = RunOpen(s.d, s.workPath, s.masterPath, s.key, s.lock, s.read);
    if (!o.ok()) return refusalOf(s, o);
    // A stored client still open gives its lock back: this log-on works on one client of a
    // kind at a time (a release the master refuses is told, as an unload's is).
    const double previous = s.previousKey;
    if (previous != 0 && previous != s.key && previous != worktables::PlaceholderKey)
        ReleaseOnUnload(s.d, s.masterPath, previous, s.lock);
    OpenResult r;
    r.outcome = OpenOutcome::Opened;
    r.step = o.step;
    return r;
}

bool ReadOfflineSave(const QString& workPath, const char* clientTable, const QString& rowNoun,
                     const worktables::Catalogue* cat, const QString& listsNoun, ReadReport& report, RecoverResult& r,
                     worktables::LoadResult& lists,
                     const std::function<double(db::Database& work, qint64 row)>& readAtRow) {
    const StepResult step = RunMasterStep([&] {
        auto work = worktables::OpenWorkingCopy(workPath);
        ConnectionCloser closing{*work};
        const QVariant row =
            work->Scalar(QStringLiteral("SELECT rowid FROM %1 WHERE COALESCE(TempSave, 0) <> 0 ORDER BY rowid LIMIT 1")
                             .arg(db::Quote(clientTable)));
        if (row.isNull()) return;
        r.found = true;
        double key = 0;
        {
            db::Transaction t(*work); // one consistent reading of the rows
            key = readAtRow(*work, row.toLongLong());
            t.commit();
        }
        if (!report.personRow || !cat) return;
        try {
            lists = worktables::Load(*work, *cat, key);
        } catch (const db::Error& e) {
            r.listsFailed = true;
            r.failures << QStringLiteral("%1 (%2)").arg(listsNoun, e.description());
        }
    });
    if (!step.ok()) {
        r.failures.prepend(QStringLiteral("the working database %1 (%2)").arg(workPath, step.description));
        return false;
    }
    if (!r.found) return false;
    r.failures = report.failedTables + r.failures;
    if (!report.personRow) {
        r.failures.prepend(rowNoun);
        return false;
    }
    return true;
}

void SettleOpenedClient(data::Kind kind, const data::ClientFile& file) {
    TheWindowSide().FormDerivedFigures(kind);
    FileState::Of(kind).settle(file);
}

} // namespace store
