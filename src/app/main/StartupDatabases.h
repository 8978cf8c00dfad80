#pragma once
// The database work of the start-up, without windows: building the local paths, probing
// the three working databases (build when missing, repair when unreadable), reading the
// settings row DefInvOpt, the schema check, the header and footer lines, the estate-duty
// rates of the second bracket, the practitioner defaults, the display settings, the search
// for temporary off-line saves and the schema version for the log-on.
//
// Each routine changes the client data module and reports what the window must tell the
// user through its result; none of them shows anything.

#include "data/schema/schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace app::startup {

// Step 5: the paths of the three working databases and of the settings database.
void SetWorkingPaths();
// Step 7: the paths of the print database and of the form-generator database.
void SetPrintPaths();

// The settings row written when the databases are made or a settings column is missing:
// UpDateDB 1, LoanThreshold 3000, OffIntRate 8.25, DisclaimerYesNo False, VerNum the
// program version number. `addRow` adds a row, otherwise the first row is rewritten.
void WriteDefaultSettingsRow(bool addRow);

struct ProbeResult {
    bool built = false;          // a working database was missing and the build ran
    QString buildFailure;        // the build could not complete: what went wrong
    bool personMadeAnew = false; // the person working database is new since this start
    QStringList upgraded;        // files an earlier version built, brought up to date
    // Damaged files (not a database, or failing the integrity check) made anew with what
    // could be read of them; one that could not be made anew stays as it was.
    std::vector<schema::RebuildResult> rebuilt;
};
// Step 6: the three working databases, then the settings database (its damage only: a
// missing one is built with the estate-duty step). In a program folder that cannot be
// written nothing is made anew. Last, each of the four that lacks this version's stamp
// (schema::UpgradeWorkingDatabases) gets what was declared since, its rows kept.
// A file the last clean end left untouched (`clean`) is not checked again in full.
ProbeResult ProbeWorkingDatabases(bool writable = true, const schema::CleanEnd& clean = schema::CleanEnd());
// Step 7: the print and form-generator databases, made anew when damaged.
std::vector<schema::RebuildResult> RebuildDamagedPrintDatabases(bool writable = true,
                                                                const schema::CleanEnd& clean = schema::CleanEnd());
// At a clean end of the program: the note of the working, settings and print databases
// as they are now, for the next start (clean_end.h).
void NoteCleanEnd();
// The message for the files made anew: each file, where the damaged one was kept, which
// tables came back and which were lost. Empty when there is nothing to say.
QString RebuiltMessage(const std::vector<schema::RebuildResult>& rebuilt);

// Step 8: reads UpDateDB, LoanThreshold, OffIntRate, DisclaimerYesNo and VerNum; a missing
// column runs the build and rewrites the row with its defaults. Returns true when the row
// was rewritten.
bool ReadSettingsRow();
// Step 9: below schema::CurrentSchemaVersion the files are brought up to date (below 1 the
// whole build runs) and UpDateDB becomes the current version, but only when that has
// completed. A version above the current one (a newer program's files) is left alone.
struct SchemaCheck {
    bool upgraded = false; // the build completed and UpDateDB is the current version
    QString failure;       // why the build or the mark did not complete; empty when nothing failed
};
SchemaCheck CheckSchemaVersion();
// The message for a schema build that did not complete, naming the working database whose
// version stays where it was.
QString SchemaFailureMessage(const QString& failure);
// Step 10.
void ReadLoanValues();
// Step 14 (after CopyHeadFootTable wrote the print database): the print database's header
// and footer lines.
void ReadHeaderFooterLines();
// Step 15: the estate-duty rates of the settings database, every error ignored.
// With `clean`: a settings database the last clean end noted whole (untouched since its
// build at a start before) is not built again.
void EstateDutyRates(const schema::CleanEnd& clean = {});
// Step 16: practitioner defaults, every error ignored, a missing value reads as "".
void ReadPractitionerDefaults();
// Step 18: ViewAbout, Drive and ClientReportRecipient (the archive mailbox of the final
// client report) from StartupOptions of the settings database.
void ReadDisplaySettings();
// Stores ViewAbout (True / False; empty leaves the stored value) in StartupOptions of the
// settings database, adding its row when it has none.
void StoreDisplaySettings();

struct OfflineSaves {
    QString taxpayerName, trustName, companyName;
    QString userName; // who saved them (shown; the log-on sets the current user)
    bool any() const;
    QString Message(const QString& userName) const;
};
// Step 22, the search: sets PersonTempSave, TrustTempSave and CompanyTempSave. The working
// copies `vouched` (the clean end noted them clear) hold none and are not opened.
OfflineSaves FindOfflineSaves(const QStringList& vouched = {});

// Step 26.
void ReadDbVersionLocal();

} // namespace app::startup
