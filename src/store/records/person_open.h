#pragma once
// Opening a stored individual from the master, shared by the file list (frmBrowse) and the
// search by surname (frmRetrieve). Headless: it shows nothing and returns how it ended.
//
//  1. The lock, one short transaction writing the master alone: the conditional update that
//     must change the person's one row (free, or already this log-on's). Refused, nothing
//     else happens.
//  2. One transaction writing the working copy alone, the master only read: the person's tables
//     emptied, the copier's copies of every keyed table, the practice's intermediaries
//     replaced, the reader (store/records/client_reader.h) into a fresh person, and the working
//     list twins loaded. Any failure rolls the whole step back and frees the lock, so the
//     master keeps its rows, the working copy its old contents and the program its old
//     person: no file is left open to be saved over the stored rows.
//  3. The old person's windows closed (the caller's closeOldWindows), the fresh person put
//     in place, his figures formed by the step every save of a person runs before it
//     writes and the person settled (SettleOpenedClient, client_open.h: the same last
//     step for the three kinds), so this layer includes no window and no screen's library.
//
// A working copy that holds a temporary off-line save is never emptied: the open is
// refused until that person has been saved.

#include "store/records/client_open.h"
#include "store/records/client_store.h"
#include "store/folder/master_db.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace worktables {
struct LoadResult;
}

namespace store {

// Opens the person `key` of the master DbPathPersonMain into the working copy
// DbPathPersonWork and the client data module, under the current log-on. Opened, the
// person is loaded with SelectedDclno = key, and settled as the stored file `key` (his
// session's data::ClientFile). Once the read has succeeded, and before the fresh person takes the old
// one's place, closeOldWindows runs (the window layer closes the old person's windows, whose
// closing still works on the old person); a headless caller has none. His figures are
// then formed and he is settled (SettleOpenedClient): what the file holds is what it shows.
OpenResult OpenPerson(double key, const std::function<void()>& closeOldWindows = {});

// ---- The recovery of a temporary off-line save at start-up ----
// The person a temporary off-line save left in the working copy, found by its TempSave
// flag (after a Save As the copy holds two persons), read through the reader entered at
// that row, his figures formed and settled as after an open (SettleOpenedClient) and
// flagged so that the next Save writes over the master rows of
// its file (a stored number) or stores a new file (999999). The master is not opened, no
// lock is taken, and the off-line rows are left as they are, whatever fails.
RecoverResult RecoverOfflinePerson();

// A line of the file list: a person of the master as it stands at the reading.
struct FileListLine {
    double dclno = 0;
    QString surname, initials, ref, desc, user;
    QString name() const { return initials + ' ' + surname; } // "Initials & surname"
};
// Every person of the master at `masterPath` in surname order (without regard to case;
// one surname in the order saved), in one query; raises db::Error when it cannot be read.
std::vector<FileListLine> ReadFileList(const QString& masterPath);

// The message text "This Assessment has already been opened by: " and the holder.
inline constexpr const char* kAlreadyOpened = "This Assessment has already been opened by: ";
QString AlreadyOpenedMessage(const QString& holder);

} // namespace store
