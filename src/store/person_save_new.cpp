// The save of the open individual as a new file: the first save of a person never stored
// and Save As. Three steps, each one transaction on a connection whose main file is the
// file it writes: the number from the master, the rows in the working copy, the copy into
// the master. The person's file state changes only after the master has committed.

#include "store/person_store.h"

#include "data/ClientData.h"
#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/file_commands.h"
#include "store/sysadmin.h"

#include <QDate>

#include <algorithm>

namespace store {

namespace {

// The file number a save as a new file was given and has not stored yet: its retry stores
// the person under the same number. Another person may take it over; the number is free
// in the master until a copy under it commits, and then it is forgotten.
double gPendingNumber = 0;

using Closer = ConnectionCloser;

} // namespace

double AllocateFileNumber(const QString& masterPath) { return AllocateClientNumber(PersonDescriptor(), masterPath); }

void CopyNewPersonToMaster(const QString& masterPath, const QString& workPath, double key, const LockHolder& lock,
                           double releaseKey) {
    CopyNewClientToMaster(PersonDescriptor(), masterPath, workPath, key, lock, releaseKey);
}

SaveNewResult SAVESUB() {
    auto& cd = data::CD();
    auto& p = cd.person;
    auto& app = cd.app;
    SaveNewResult r;
    auto refuse = [](const QString& why) { return Refused<SaveNewResult>(why); };
    if (const QString why = SaveRefusal(p); !why.isEmpty()) return refuse(why);
    const QString user = app.CurrentUserName;
    const LockHolder lock = CurrentLockHolder();
    if (app.NetworkLoggedOn && app.LogonToken.isEmpty())
        return refuse(QStringLiteral("This workstation holds no log-on for the file."));

    const bool saveAs = p.SaveAsRequested == 1;
    const bool storedOpen = p.PersonFileOpen == 1 || app.PersonSavedAsNew == 1;
    // Where the person's working list rows are now: a Save As of a stored file takes them
    // over from its number, any other save from the placeholder.
    const double twinKey = saveAs && storedOpen ? p.CurrentDclno : worktables::PlaceholderKey;
    const double releaseKey = saveAs && storedOpen ? p.CurrentDclno : 0;

    // 1. The number, unless an earlier try was given one.
    if (gPendingNumber == 0) {
        r.step = RunMasterStep([&] { gPendingNumber = AllocateFileNumber(app.DbPathPersonMain); });
        if (!r.step.ok()) {
            r.failure = r.step.description;
            return r;
        }
    }
    const double key = gPendingNumber;
    r.number = key;
    const SaveHead head{user, vb::FromQDate(QDate::currentDate()), false};

    // 2. The working copy: the rows of the number, the list rows moved under it.
    r.step = RunMasterStep([&] {
        auto work = db::Database::Open(app.DbPathPersonWork);
        Closer closer{*work};
        db::Transaction t(*work);
        DeleteClientRows(*work, QStringLiteral("main"), PersonDescriptor(), key);
        WritePersonRows(*work, p, head, key, true);
        if (saveAs) worktables::Rekey(*work, worktables::PersonCatalogue(), twinKey, key);
        else worktables::Store(*work, worktables::PersonCatalogue(), key, key);
        t.commit();
    });
    if (!r.step.ok()) {
        r.failure = r.step.description;
        return r;
    }

    // 3. The master, the new row held by this log-on, a Save As source released.
    r.step = RunMasterStep([&] { CopyNewPersonToMaster(app.DbPathPersonMain, app.DbPathPersonWork, key, lock, releaseKey); });
    if (!r.step.ok()) {
        r.failure = r.step.description;
        // The screens look for the list rows where they were; the retry moves them again.
        RunMasterStep([&] {
            auto work = db::Database::Open(app.DbPathPersonWork);
            Closer closer{*work};
            RekeyWorkingTwins(*work, worktables::PersonCatalogue(), key, twinKey);
        });
        // A number another file holds is never tried again.
        if (r.step.number == db::err::DuplicateKey) gPendingNumber = 0;
        return r;
    }

    // The person's off-line save, now stored, leaves the working copy (so no later start
    // offers it again).
    if (!(saveAs && storedOpen) && p.CurrentDclno == worktables::PlaceholderKey)
        RunMasterStep([&] {
            auto work = db::Database::Open(app.DbPathPersonWork);
            Closer closer{*work};
            db::Transaction t(*work);
            DeleteClientRows(*work, QStringLiteral("main"), PersonDescriptor(), worktables::PlaceholderKey);
            t.commit();
        });

    r.saved = true;
    gPendingNumber = 0;
    p.NewDclno = key;
    p.SelectedDclno = key;
    p.TempRowsDclno = key;
    p.PersonLastUserName = user;
    p.PersonDateLastSaved = head.dateSaved;
    app.NewDclnoInt = static_cast<int>(key);
    app.PersonTempSave = false;
    app.PersonChanged = 0;
    p.PersonFileOpen = 1;
    app.PersonSavedAsNew = 1;
    p.CurrentDclno = key;
    if (p.NewPersonFile == 1) NEWUNLOAD();
    app.PersonWasSaved = 1;
    return r;
}

} // namespace store
