#pragma once
// Opening a stored individual from the master, shared by the file list (frmBrowse) and the
// search by surname (frmRetrieve). Headless: it shows nothing and returns how it ended.
//
//  1. The lock, one short transaction writing the master alone: the conditional update that
//     must change the person's one row (free, or already this log-on's). Refused, nothing
//     else happens.
//  2. One transaction writing the working copy alone, the master only read: the person's tables
//     emptied, the copier's copies of every keyed table, the practice's intermediaries
//     replaced, the reader (store/records/person_reader.h) into a fresh person, and the working
//     list twins loaded. Any failure rolls the whole step back and frees the lock, so the
//     master keeps its rows, the working copy its old contents and the program its old
//     person: no file is left open to be saved over the stored rows.
//  3. The fresh person put in place, and the chain of recalculations through the routines
//     the windows install (OpenChain()), so this layer includes no window.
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

// The routines of the chain after a complete read, installed by the window layer; an
// empty one is passed over. The engine's SumIRP5Codes and CalcAssessment run between
// CarCalc and GLOBAL_LBTCALC.
struct OpenChainRoutines {
    std::function<void()> UnloadPersonForms; // closes every window of an individual
    std::function<void()> CarCalc;           // the travel claim of every vehicle
    std::function<void()> GLOBAL_LBTCALC;    // every business and rental statement and their totals
    std::function<void()> ADDITCGTCALC;      // additional capital gains
    std::function<void()> CompCarCalc;       // company-car fringe benefits
    std::function<void()> CGTTotalCalc;      // capital-gains totals
    std::function<void()> AddTaxCertsTotals; // the certificates' totals
    std::function<void()> UnloadTrustForms;  // closes every window of a trust
    std::function<void()> TrustAfterRead;    // the figures a trust's open forms from its stored rows
};
OpenChainRoutines& OpenChain();

// Opens the person `key` of the master DbPathPersonMain into the working copy
// DbPathPersonWork and the client data module, under the current log-on. Opened, the
// person is loaded and marked changed, with CurrentDclno = TempRowsDclno = SelectedDclno =
// NewDclno = key.
OpenResult OpenPerson(double key);

// ---- The recovery of a temporary off-line save at start-up ----
// The person a temporary off-line save left in the working copy, found by its TempSave
// flag (after a Save As the copy holds two persons), read through the reader entered at
// that row, recalculated and flagged so that the next Save writes over the master rows of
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
