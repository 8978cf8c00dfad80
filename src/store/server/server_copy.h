#pragma once
// Moving a practice from a server folder to a PostgreSQL server: every table of the three
// masters and of the system database of users, rows and counters alike, copied into an
// empty server database in ONE server transaction, then checked (row count and a checksum
// per table, computed the same way on both sides) before that transaction commits. A copy
// that fails, is refused or is killed at any point leaves the server as it was; the source
// folder is only ever read.
//
// The source files are opened read-only, each in one read transaction held for the whole
// copy (waiting the stores' busy time for another workstation's save), so every table is
// read as one moment of the folder and no workstation's save lands half-way through.
// A folder with a user logged on or a client held by a user is refused, naming them: their
// work would be left behind in the folder.
//
// Headless: nothing here shows a message; the result says how the copy ended, in words.

#include "store/network_paths.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pg {
struct Address;
}

namespace store {

// The four files of a server folder to copy.
struct ServerFolderFiles {
    MasterPaths masters;
    QString sysAdmin;
};
// The four files of the server folder `folder` (matched without regard to case).
ServerFolderFiles FilesOfServerFolder(const QString& folder);

// Where a copy stands, for the window's progress.
struct CopyProgress {
    QString stage; // "Reading", "Copying", "Checking"
    QString table; // "Kelv2026Lan.Kelv2026"
    qint64 rowsDone = 0;
    qint64 rowsTotal = 0;
};
// Called as the copy goes on; returning false stops it (nothing is written).
using CopyProgressFn = std::function<bool(const CopyProgress&)>;

// The check of one table: rows and checksum read from the folder and from the server.
struct CopiedTable {
    QString part;  // the server schema ("Kelv2026Lan")
    QString table; // "SITEPAYE"
    qint64 sourceRows = 0, serverRows = 0;
    QByteArray sourceSum, serverSum; // SHA-256, hex
    bool same() const { return sourceRows == serverRows && sourceSum == serverSum; }
};

struct ServerCopyResult {
    enum class Outcome {
        Copied,       // committed and checked
        NotEmpty,     // the server database already holds clients: nothing written
        InUse,        // a user is logged on or holds clients in the folder
        SourceFailed, // a file of the folder is missing, damaged, out of date or has a table the server lacks
        ServerFailed, // the server refused a step or could not be reached: rolled back
        Mismatch,     // the check found a table that differs: rolled back
        Stopped,      // the user stopped it: rolled back
    };
    Outcome outcome = Outcome::ServerFailed;
    QString message;   // what happened, in words, for the window
    QStringList names; // InUse: the users; NotEmpty: the tables holding clients
    QString file;      // SourceFailed: the file at fault
    std::vector<CopiedTable> tables;
    qint64 rows = 0; // rows copied in all
    bool ok() const { return outcome == Outcome::Copied; }
};

// Copies the folder's four files into the server database at `address` (`password` empty:
// libpq's own means). Never writes a file of the folder.
ServerCopyResult CopyServerFolderToServer(const ServerFolderFiles& source, const pg::Address& address,
                                          const QString& password, const CopyProgressFn& progress = {});

// One value as the checksum renders it, the same on both sides: null "N;", text
// "T<bytes>:<utf-8>;", a whole number of an integer column "I<n>;", any other number
// "D" followed by printf's %.17g (every double exactly; -0 and 0 apart) and ";".
// `integerColumn`: the server column is smallint, integer or bigint.
QByteArray CanonicalValue(const QVariant& value, bool integerColumn);

// Points both path files at the server (the bare address, three times in DBMPath.Txt and
// once in DBSysPath.txt). False when one could not be written.
bool WriteServerPathFiles(const pg::Address& address);

} // namespace store
