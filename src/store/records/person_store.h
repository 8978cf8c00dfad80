#pragma once
// The store of an individual: the working copy Kelv2026.mdb written from the client data
// module, and the person's rows of the master Kelv2026Lan.Mdb replaced by the working rows.
//
// Each write is one transaction on a connection whose main file is the file written
// (working rows first, then the master with the working file attached), so a save that
// fails or is killed at any point leaves each file with the old client or the new one
// whole. The master write checks the lock it relies on inside its transaction.
//
// The steps on the master are those of every client store (store/records/client_store.h), run
// with the person's descriptor.

#include "store/records/client_store.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Database;
}
namespace data {
struct Person;
}

namespace store {

// Kelv2026 and the nine tables written field by field, the 37 list tables and
// GDIntermediarySetup.
const StoreDescriptor& PersonDescriptor();

// The person's rows of the ten tables written field by field under `key`, inside the
// caller's transaction: the one-row tables edited (added when missing), the repeating
// tables replaced. A new record's row also receives the columns only a new record gets, and
// takes over the working rows of `fromKey`, the number the person had (0: none; the
// placeholder: an off-line save, whose rows stay until the master holds the person).
void WritePersonRows(db::Database& work, const data::Person& p, const SaveHead& head, double key, bool newRecord,
                     double fromKey = 0);

// Writes the person into the working database under `key`, one transaction: the person
// row (edited, or added), the continuation and code-checker rows, the vehicles, the
// company cars and the statements (replaced), the list tables from their working twins.
void WritePersonWorking(db::Database& work, const data::Person& p, const SaveHead& head, double key);

// Reads the person's company cars from CMVDetails of `conn` (rows in stored order): the
// cars into 1..CMVMaxNum of a fresh list, the person-level values from the rows. A person
// without a row keeps the values of a new file.
void ReadCompanyCars(db::Database& conn, double key, data::Person& p);

// Replaces the person's rows of the master at `masterPath` by the working rows of
// `workPath`, one transaction on the master: the row must still hold the log-on's lock
// (stand-alone: be free), else 3260 is raised and nothing is written. The lock is kept.
void ReplacePersonInMaster(const QString& masterPath, const QString& workPath, double key, const LockHolder& lock);

// Deletes the person `key` from every per-person table of the master, one transaction: a
// file another log-on holds is refused with 3260 and nothing is deleted; a file that is
// not there raises 3021.
void DeletePersonFromMaster(const QString& masterPath, double key, const LockHolder& lock);

// Why the open person cannot be stored at all: no surname, or its list rows failed to
// load at the open (a store would replace them by nothing); empty when it can.
QString SaveRefusal(const data::Person& p);
// The lock this workstation's saves rely on: its log-on (none while working stand-alone).
LockHolder CurrentLockHolder();

// ---- The save over the open record, over the client data module ----
// The open person, saved over its record to the master (SaveOverFile with
// SaveOverMode::Master, store/records/file_commands.h): refused without a surname, when the
// open's list rows failed to load, or when the master row no longer holds this log-on's
// lock. The off-line save is SaveOverFile's SaveOverMode::OffLine.
SaveOutcome EDITSAVE();

// ---- The save as a new record (first save, Save As), over the client data module ----

// Gives the next file number of the master at `masterPath`, one short transaction: one
// above both the counter row and the highest stored DCLNO a save gives (1 to 32767); the
// counter is raised to it. A number past HighestFileNumber is refused with 6 (overflow)
// and nothing is written.
double AllocateFileNumber(const QString& masterPath);

// The open person stored as a new file (SaveAsNew with SaveNewMode::NewClient,
// store/records/file_commands.h; Save As is its SaveNewMode::SaveAs) under the next file
// number, which it keeps as a stored file. The working rows of the number are written in one transaction, the
// master's in another; the person's file state changes only once the master committed,
// and a failed try keeps its number for the next. The person stays open: a leave unloads
// it afterwards.
SaveOutcome SAVESUB();

} // namespace store
