#pragma once
// The headless steps of the network log-on and log-off that the windows frmLogon and
// frmLogOff run: the reach and version checks, the saves of the open clients before a
// log-off, and the end of a log-off (the user marked off, the locks released, the working
// copies emptied). Nothing here shows a message; each step says how it ended.

#include "data/ClientKind.h"
#include "store/folder/master_db.h"
#include "store/network_paths.h"
#include "store/sysadmin.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace store {

// The three masters of the client data module.
MasterPaths CurrentMasters();

// The log-on's reach check of a master or of the system database: it can be opened for
// reading and holds `table` (a file without it is not the right database: 3011).
StepResult CheckReach(const QString& path, const QString& table);

enum class VersionCheck { Match, ServerUnavailable, Conflict };
// Compares the person master's schema version with this workstation's.
VersionCheck CompareVersions(double server, double local);

// ---- Saves of the open clients before a log-off ----
// Saves every changed client (individual, then trust, then company) through the windows'
// save of its kind (WindowSide::SaveChangedClient); stops at the first that fails, throws
// or is refused and returns its reason ("" when all are saved).
QString SaveChangedClients();

// The log-off's question text listing the changed clients.
QString LogOffPromptText();

struct WorkingCopiesEmptied {
    QStringList kept; // working databases left whole (they hold an off-line save)
    QString personFailure, trustFailure, companyFailure; // empty: emptied (or kept)
};

struct LogOffResult {
    StepResult step;          // a failure of the system database or of a master
    bool notLoggedOn = false; // this log-on no longer held the name (taken over elsewhere)
    ReleaseResult release;
    QStringList keptWorkingCopies; // working databases left whole (they hold an off-line save)
    WorkingCopiesEmptied working;  // what the emptying of each kind's working copy met
};
// Releases the user's rows in the three masters (every row under his name; only this
// log-on's rows when it was taken over elsewhere; never the row of a client this
// workstation keeps in an off-line save), then marks him logged off, closes the client
// windows (WindowSide::CloseClientWindows, store/window_side.h), empties the working
// copies (except one holding a temporary off-line save), resets the three clients and
// clears the network state. A failure of the system database stops before anything is
// released or emptied; killed between the two, the name stays shown logged on and nothing
// stays locked.
LogOffResult FinishLogOff();

// After a log-on of `name` under `token` (an ordinary one or a take-over): the rows the
// name holds under any other token belong to log-ons that are over. Those of clients this
// workstation keeps in an off-line save become this log-on's (its save finds them held);
// the others are freed. One transaction a master; nothing is done once the log-on is no
// longer current.
ReleaseResult SettleLocksAfterLogOn(const QString& name, const QString& token);

struct LogOffOutcome {
    QString saveFailure; // a requested save failed: nothing else was done
    LogOffResult finish;
    bool ok() const { return saveFailure.isEmpty() && finish.step.ok(); }
};
// The log-off after the save question: with `save`, every changed client is saved first
// (SaveChangedClients), and one failing or refused save stops the log-off with the user
// still logged on, his locks held and the working copies whole; without, the changes are
// dropped. Then FinishLogOff.
LogOffOutcome LogOff(bool save);

// The start-up's search for temporary off-line saves: in each working database the client
// row flagged so (after a Save As the working copy holds two clients, the flagged one not
// necessarily the first). Sets PersonTempSave, TrustTempSave and CompanyTempSave for the
// kinds found; a database that cannot be read counts as holding none. A database `skip`
// says holds none (the clean end's note vouches for it) is not opened.
struct OfflineSavesFound {
    QString taxpayerName, trustName, companyName; // a missing part leaves a name empty
    QString userName;                             // who saved them: the company's, else the trust's, else the person's
    QStringList without;                          // the databases read and found holding none
};
OfflineSavesFound SearchOfflineSaves(const std::function<bool(const QString& path)>& skip = {});

// Empties the person, trust and company working databases as a log-off does, each in one
// transaction, the person's working twins with them; a database whose off-line save flag
// is set is left whole (its path is in `kept`). A kind whose emptying failed (a full
// disk) is named with why, so that its saves can refuse until a later clear succeeds.
WorkingCopiesEmptied EmptyWorkingDatabases();

} // namespace store
