#pragma once
// The headless step of the individual's File commands that leaves the open person. Nothing
// here shows a message (a release the master refuses goes to WindowSide::ReleaseFailed).

#include "data/ClientKind.h"
#include "store/folder/master_db.h"

namespace store {

struct UnloadResult {
    StepResult release;       // the lock release (not tried while not logged on)
    StepResult empty;         // the emptying of the working copy
    bool keptOffline = false; // the working copy holds an off-line save and was left whole
};
// Leaves the open person (NEWUNLOAD): frees its lock (a release that cannot be written is
// told through WindowSide::ReleaseFailed), empties the working person tables in one
// transaction (never while they hold an off-line save) and resets the person.
UnloadResult NEWUNLOAD();

// What every leave of a client forgets of it once its row is released and its working
// copy emptied (an unload of any kind, a log-off): the client is reset to a new one and
// settled as a new file (data::ClientFile{}: no number, not stored, no lock to take), so
// the next save of the kind files a new client under a new number and nothing of the last
// one.
void ForgetClientFile(data::Kind kind);

} // namespace store
