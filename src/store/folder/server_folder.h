#pragma once
// A server folder the program makes itself: the three master databases and the system
// database of users, built by the schema builder of the working databases. The first start
// in a program folder without path files makes one as "Server" inside the program folder
// (so a practice keeps its clients from the first day); the master database locator makes
// one in a folder the user chooses (the practice's network share).
//
// All or nothing: the four files are built under temporary names in the folder
// (<name>.new-<id>), each checked whole, and only then given their own names, one by one
// and never over an existing file; the path files are written last. So nothing reads a
// server folder before its four files are whole and in place. A first start interrupted
// before the first file had its name removes the temporary files and starts again; one
// interrupted later finishes from the temporary files left (each was whole before any
// was named).
//
// Headless: nothing here shows a message; each routine says how it ended and
// ServerFolderMessage words a refusal or a failure for the window.

#include "store/network_paths.h"

#include <QString>
#include <QStringList>

namespace store {

// The folder the first start makes, inside the program folder.
inline constexpr const char* EmbeddedServerFolder = "Server";

// The four files of a server folder, in the order they are given their names.
QStringList ServerFileNames();
// Those of the four that `folder` holds (matched without regard to case), as it names them.
QStringList ServerFilesIn(const QString& folder);

// The desktop user's login name (cut to 50 characters, the size of a user name): the first
// user and supervisor of a server folder made at the first start.
QString DesktopLoginName();
// A login name as a user name: blanks at both ends dropped, cut to 50 characters as the
// database counts them (never half of a character); "Supervisor" when nothing is left.
QString UserNameFromLogin(const QString& login);

struct ServerFolderResult {
    enum class Outcome {
        NotNeeded, // the first start found a path file: nothing was made
        Made,      // the four files were made (and, at the first start, the path files written)
        Finished,  // an interrupted first start was completed: nothing new was built
        Refused,   // the folder already holds one of the four files: nothing was written
        Failed,    // the folder could not be made or written, or the disk filled
    };
    Outcome outcome = Outcome::NotNeeded;
    QString folder;
    QStringList existing; // Refused: the files of the four the folder holds
    QString reason;       // Failed: what went wrong, in words
    MasterPaths masters;  // Made, Finished: the three masters
    QString sysAdmin;     // Made, Finished: the system database
    bool ok() const { return outcome == Outcome::Made || outcome == Outcome::Finished; }
};

// Makes the four files in `folder` (created when missing). The system database gets one
// user, `supervisor`, marked supervisor and without a password: his first log-on sets it.
// Refused when the folder holds any of the four already (without regard to case); on a
// failure every temporary file of this making is removed. Writes no path file.
ServerFolderResult MakeServerFolder(const QString& folder, const QString& supervisor);

// The first start's embedded default. With neither DBMPath.Txt nor DBSysPath.txt in the
// program folder: makes the server folder "Server" in it (or finishes one an interrupted
// start left) and writes both path files to it. With both path files: nothing. With only
// one, written by an interrupted first start and naming this program folder's own server
// folder whose four files are whole: the other path file is written.
ServerFolderResult MakeEmbeddedServer(const QString& supervisor);

// The message of a refused or failed result, naming the folder ("" for the others). At
// the first start a failure says that the program goes on stand-alone.
QString ServerFolderMessage(const ServerFolderResult& r, bool atFirstStart);

// True when the file at `path` is a whole database of the program that holds `table`
// (read only: the engine's integrity check).
bool DatabaseWhole(const QString& path, const QString& table);

// For tests: called after each step of a making (built, checked, named, path file
// written), with the step's name. A test kills the process there.
using ServerStepHook = void (*)(const char* step);
void SetServerStepHook(ServerStepHook hook);

} // namespace store
