#pragma once
// Brings the practice's server databases (the three masters and the users' register
// SysAdmin2026.Mdb) to this program's tables at the log-on. A server folder made by an
// earlier version lacks the tables and columns added since; a save into it would lose the
// values of those columns (or fail on a missing table), so the log-on adds them first,
// with the same table lists and builder that upgrade the working databases.
//
// Only what is missing is added (tables, columns, the indexes of the tables that gain
// anything); nothing there is dropped or changed and every row is kept, but for the person
// master's stored version (DefInvOpt.UpDateDB), raised to schema::CurrentSchemaVersion in
// the same transaction, so the version check of a workstation still running the version
// before refuses its log-on. Each file is
// upgraded in one transaction, opened as every server database is (rollback journal,
// synchronous writes, the master busy wait): another workstation's open or save waits for
// it or is waited for, and a kill leaves the file wholly as it was or wholly upgraded; the
// next log-on finishes the rest. A folder already up to date costs one read of each
// file's layout and writes nothing.

#include "store/folder/master_db.h"
#include "store/network_paths.h"

#include <QString>
#include <QStringList>

namespace store {

enum class ServerFileKind { PersonMaster, TrustMaster, CompanyMaster, SysAdmin };

// What the file at `path` lacks of this program's tables for a file of that kind, as
// "Table" (a missing table), "Table.Column" and "Table index Name", in table order. Read
// through a reading open; a file that cannot be read raises its db::Error.
QStringList MissingFromServerFile(const QString& path, ServerFileKind kind);

struct MasterUpgradeResult {
    StepResult step;      // the failure (Done when every file is up to date)
    QString file;         // the file that could not be brought up to date
    QStringList upgraded; // the files this call added something to
    bool ok() const { return step.ok(); }
};

// A server folder's file brought up to date by itself (Master::upgrade of a file).
StepResult UpgradeMasterFile(const QString& path, ServerFileKind kind, bool& added);

// Brings the three masters and the users' register up to date, in that order; stops at
// the first file that cannot be (it can only be read, another workstation holds it longer
// than the busy wait, it is damaged), leaving it as it was.
MasterUpgradeResult UpgradeServerMasters(const MasterPaths& masters, const QString& sysAdmin);

// The log-on's message for a failed upgrade: the file, the reason, and that the log-on
// was stopped so that nothing typed is lost.
QString MasterUpgradeMessage(const MasterUpgradeResult& r);

// Called with "planned" once a file's missing items are known and with "committed" after
// its upgrade committed. Lets a test kill a workstation at those moments.
using MasterUpgradeHook = void (*)(const char* step);
void SetMasterUpgradeHook(MasterUpgradeHook hook);

} // namespace store
