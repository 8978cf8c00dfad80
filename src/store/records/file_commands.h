#pragma once
// The headless steps of the File commands that every kind of client shares, one of each
// for the three kinds with what differs by kind given as data (KindFiles, KindSave): the
// save over the file, the save as new, the unload of the open client. Nothing here shows a
// message (a release the master refuses goes to WindowSide::ReleaseFailed).

#include "data/ClientKind.h"
#include "store/folder/master_db.h"
#include "store/records/client_store.h"
#include "store/records/file_state.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace worktables {
struct Catalogue;
}

namespace store {

// Where a kind of client is kept on this workstation: its descriptor, the catalogue of its
// working list rows, its working copy and its master, and the flag that says the working
// copy holds an off-line save (PersonTempSave, TrustTempSave, CompanyTempSave).
struct KindFiles {
    const StoreDescriptor& d;
    const worktables::Catalogue& lists;
    QString workPath, masterPath;
    bool& tempSave;
};
KindFiles FilesOf(data::Kind kind);

struct UnloadResult {
    StepResult release;       // the lock release (not tried while not logged on)
    StepResult empty;         // the emptying of the working copy
    bool keptOffline = false; // the working copy holds an off-line save: its rows were kept
};
// Leaves the open client of `kind`: frees its master row by its number and this log-on's
// token (tried whenever logged on, as the open took it under the same name and token; a
// release that cannot be written is told through WindowSide::ReleaseFailed), empties its
// working tables and their list twins in one transaction, the leave's one emptying of them
// (while the working copy holds an off-line save only the twins: the save's own rows and
// its client's lock are kept for it), and forgets the client (ForgetClientFile). NEWUNLOAD, NEWUNLOADTRUST and NEWUNLOADCOMPANY are this for their kind.
UnloadResult UnloadClient(data::Kind kind);
// Leaves the open person (NEWUNLOAD): UnloadClient(data::Kind::Person).
UnloadResult NEWUNLOAD();

// What every leave of a client forgets of it once its row is released and its working
// copy emptied (an unload of any kind, a log-off): the client is reset to a new one and
// settled as a new file (data::ClientFile{}: no number, not stored, no lock to take), so
// the next save of the kind files a new client under a new number and nothing of the last
// one. `lists` says whether the kind's working lists were emptied just before.
void ForgetClientFile(data::Kind kind, ListRows lists = ListRows::AsStored);

// ---- The saves, one of each for every kind ----
// What a kind's saves need of the client open now, given as data (SaveOf): every save of
// every kind runs the same steps over it, and none of them leaves the client (the leave
// of a command saves, closes the kind's windows, then unloads).
struct KindSave {
    data::Kind kind;
    QString refusal;                 // the kind's refusal of the client as it stands, "" = none
    bool noName = false;             // the refusal is for the client's blank name
    bool checkLockStandAlone = true; // the master row's lock checked first when not logged on too
    QString& lastUserName;           // the client's LastUserName and DateLastSaved, set by a save
    double& dateLastSaved;
    double& selectedKey; // the number chosen in the kind's list: the new number after a save as new
    // The client's rows under `key`, inside the working transaction (its list twins are
    // stored by the save); a new record takes the rows of `fromKey`, the number it had.
    std::function<void(db::Database& work, const SaveHead& head, double key, bool newRecord, double fromKey)>
        writeRows;
};
// The open client of `kind` as its saves see it.
KindSave SaveOf(data::Kind kind);

// Where a save over the client's file writes; each caller names it, and nothing of it is
// kept in the client, so the next save is the next caller's own.
enum class SaveOverMode {
    Master,  // Save, a leave's Yes, the log-off: the working copy and the master
    OffLine, // the Temporary Off-Line Save: the working copy alone
};

// What a save as new stores; each caller names it, and nothing of it is kept in the client.
enum class SaveNewMode {
    NewClient, // the first save of a client never stored (SAVESUB, SAVETRUSTSUB, SAVECOMPANYSUB)
    SaveAs,    // Save As: a copy of the open client, a stored one's own lock released with it
};

// The open client saved over its stored record (EDITSAVE, EDITSAVETRUST, EDITSAVECOMPANY):
// refused for the kind's refusal, for a client with no number of the master yet (saved as
// a new one instead) and, logged on, for a workstation that holds no log-on token; the
// master row's lock is checked before the working copy is written (RunEditSave), so a
// refused save writes nothing. Off-line, only the working copy is written (under 999999
// for a client never stored), the kind's off-line flag is set and the file is refiled as
// it was; a save that reaches the master clears the flag and settles the file over its
// number with its lock held.
SaveOutcome SaveOverFile(data::Kind kind, SaveOverMode mode);

// The open client stored as a new one (SaveNewMode::NewClient; SaveAs: a copy of the open
// one, whose own lock is released in the same master transaction) under the next number of
// the kind's master (RunSaveNew): the number in one short master transaction, the working
// rows in one transaction, the master's in another. The client's file state changes only
// once the master committed; a failed try keeps its number for the next (one pending
// number a kind).
SaveOutcome SaveAsNew(data::Kind kind, SaveNewMode mode);

// The one choice of every save road (Save, the leave's Yes, the log-off): over its record
// to the master once the client has one (opened, or saved as new since), else as a new
// client.
SaveOutcome SaveClientFile(data::Kind kind);

} // namespace store
