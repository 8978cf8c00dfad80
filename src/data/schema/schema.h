#pragma once
// Building and looking after the program's own databases.
//
// What the start-up and the main window call (all headless: nothing here shows a message;
// each routine returns its outcome and the window reports it):
//
//   schema::BuildResult schema::MAKENEWDB(const schema::DatabasePaths& paths);
//   schema::BuildResult schema::MAKENEWDB();          // paths from data::CD().app
//       Creates or upgrades the working person database (Kelv2026.mdb), then, through
//       MAKENEWDB_EXTENDED, its extension tables and the working trust and company
//       databases. Each database is built in one transaction. Only when the result is ok
//       may the caller write the schema version (DefInvOpt.UpDateDB = 1); otherwise it
//       leaves the stored version alone so that the next start-up builds again.
//       result.error / result.message name the first failure: an existing file that could
//       not be opened (3343 not a database, 3260 locked), an engine failure half-way (the
//       database is then left exactly as it was), or "Cannot Update <path> at this
//       stage.Please try again later" when a file could be neither created nor opened.
//       Show result.message titled "Operation Unsuccessful", with the information icon.
//   schema::BuildResult schema::MAKENEWDB_EXTENDED(const schema::DatabasePaths& paths);
//       The extension tables of the person database, then the trust and company databases,
//       as a run of its own (MAKENEWDB runs them as its last step).
//
//   schema::BuildResult schema::MAKESETUPUT(const QString& settingsPath);
//   schema::BuildResult schema::MAKESETUPUT();        // data::CD().app.DbPathSettings
//       Creates or upgrades SETTINGS.Mdb (Setup, EstateDutyEst with its second bracket
//       RateofTax2/SndBracket, UnitTrusts, livann, StartupOptions) and gives an empty
//       settings table its starting row. Safe to run at every start-up.
//
//   schema::BuildResult schema::MakePrintDatabase(const QString& printPath);
//   schema::BuildResult schema::MakePrintDatabase();  // data::CD().app.DbPathPrint
//   schema::BuildResult schema::MakeFormGenDatabase(const QString& formGenPath);
//   schema::BuildResult schema::MakeFormGenDatabase(); // data::CD().app.DbPathFormGen
//       Create or upgrade ZADARARI.mdb from schema::AllPrintTables() and FormGen.mdb from
//       schema::FormGenTables(); every heading table gets its one row. Run them at every
//       start-up once the two paths are set, before CopyHeadFootTable.
//
//   bool schema::CheckHeadFootTable(const QString& personWorkPath);
//       Gives an empty HeadFoot of the person database its row of eight empty lines (true
//       when it added it). A database or table that cannot be opened raises db::Error.
//
//   schema::HeadFootLines schema::CopyHeadFootTable(const QString& personWorkPath,
//                                                   const QString& printPath);
//       Copies the first HeadFoot row of the person database into the print database's
//       HeadFoot row and returns the eight lines for HeaderLines/FooterLines. A missing
//       row, table or database raises db::Error (3021, 3078, 3024).
//
//   bool schema::RestoreHeadFootFromPrint(const QString& personWorkPath,
//                                         const QString& printPath);
//       For a person database made anew in this start: when its HeadFoot row holds no
//       line, the print database's lines are written into it (run before the copy).
//
//   schema::ResortResult schema::ResortData(const QString& personWorkPath);
//       Re-sort Data: checks the working person database, compacts it into a fresh file,
//       keeps the previous file as Kelv2026.bak and puts the compacted copy in its place.
//       result.message is the text to show (OK button, no icon, no title of its own).
//
//   schema::FileState schema::CheckDatabaseFile(const QString& path);
//       Missing, Damaged (not a database, 3343, or it fails the engine's integrity check)
//       or Sound (also a file that is locked or cannot be opened for another reason).
//   schema::RebuildResult schema::RebuildDamagedDatabase(const QString& path, DatabaseKind);
//       Builds the database of that kind anew beside the damaged file, copies in every
//       table of the damaged file that can still be read (rows that read back whole, in
//       the build's transaction), then sets the damaged file aside as
//       <name>.damaged-<yyyyMMdd-hhmmss> and puts the new one in its place. On failure the
//       damaged file stays where it was. result.salvage says what came back.
//
// When the person database is missing, the start-up gives the build (MAKENEWDB with the
// person's rows) the settings row DefInvOpt to write in the person file's own build
// transaction; after a build over an existing person file it adds the row itself:
// UpDateDB 1, LoanThreshold 3000, OffIntRate 8.25, DisclaimerYesNo
// False (0), VerNum the program version number.

#include <optional>

#include "data/schema/MDBFunction.h"
#include "data/schema/clean_end.h"
#include "data/schema/print_tables.h"
#include "data/schema/schema_tables.h"

#include <QString>
#include <QVariant>
#include <span>
#include <vector>

namespace schema {

// File names of the working databases, as they lie in the program folder.
inline constexpr const char* PersonWorkFile = "Kelv2026.mdb";
inline constexpr const char* TrustWorkFile = "KelvTrust2026.Mdb";
inline constexpr const char* CompanyWorkFile = "KelvCompany2026.Mdb";
inline constexpr const char* SettingsFile = "SETTINGS.Mdb";
inline constexpr const char* PrintFile = "ZADARARI.mdb";
inline constexpr const char* FormGenFile = "FormGen.mdb";
// The two files Re-sort Data leaves beside the working person database.
inline constexpr const char* ResortCopyFile = "NEKelv2026.Mdb";
inline constexpr const char* ResortBackupFile = "Kelv2026.bak";

struct DatabasePaths {
    QString personWork;
    QString trustWork;
    QString companyWork;
};
// The three working paths of the client data module (set by the start-up).
DatabasePaths WorkingDatabasePaths();

// Runs MakeTable, the MakeField calls and the MakeIndex calls of each table, in order, on
// the builder's current database.
void BuildTables(MDBFunction& builder, std::span<const TableDef> tables);

BuildResult MAKENEWDB(const DatabasePaths& paths);
BuildResult MAKENEWDB();
// The start's build when the person database is missing: the trust's and the company's
// databases first, then the person's, with `personRows` (its header and footer row and its
// settings row) written in the person build's own transaction when the other two were
// built. The person file so takes its name with its rows or not at all, and no commit of
// the rows syncs it a second time.
BuildResult MAKENEWDB(const DatabasePaths& paths, const MDBFunction::BeforeCommit& personRows);
// The second half of the person build: the extension tables on the builder's current
// database (the person database), then the trust and the company database. An existing
// trust or company file that cannot be opened raises its db::Error; the steps after it
// are not run.
void MAKENEWDB_EXTENDED(MDBFunction& builder, const DatabasePaths& paths);
// The same as a run of its own: opens the person database first.
BuildResult MAKENEWDB_EXTENDED(const DatabasePaths& paths);

BuildResult MAKESETUPUT(const QString& settingsPath);
BuildResult MAKESETUPUT();
// The settings database's tables, each empty settings table with its starting row.

// Tables of the form-generator database, declared by the form generator's area.
std::vector<PrintTableDef> FormGenTables();

// Builds the given print tables into the database at `path` (created when missing).
BuildResult BuildPrintTables(const QString& path, const std::vector<PrintTableDef>& tables);
void BuildPrintTables(MDBFunction& builder, const std::vector<PrintTableDef>& tables);
BuildResult MakePrintDatabase(const QString& printPath);
BuildResult MakePrintDatabase();
BuildResult MakeFormGenDatabase(const QString& formGenPath);
BuildResult MakeFormGenDatabase();

// ---- Network mode: the system database of users (SysAdmin2026.Mdb) ----
inline constexpr const char* SysAdminFile = "SysAdmin2026.Mdb";
// File names of the three master databases in the server folder.
inline constexpr const char* PersonMasterFile = "Kelv2026Lan.Mdb";
inline constexpr const char* TrustMasterFile = "KelvTrust2026Lan.Mdb";
inline constexpr const char* CompanyMasterFile = "KelvCompany2026Lan.Mdb";
// The schema version the start-up writes into DefInvOpt.UpDateDB of the working person
// database; a server folder the program makes carries the same in its person master, so
// the log-on's version check passes between the two. It is raised with every declared
// change of a master's tables (MastersStamp below; a test holds the stamp each version
// stands for), so a workstation still running the version before is told of the conflict
// at its log-on instead of saving clients without the columns it does not know.
//   1  the first release
//   2  the figures carried forward (s18A donations, s6quat foreign taxes), the save stamps,
//      the beneficiaries' residence, the company's capital gains and foreign tax
//   3  the trust's foreign dividends within its foreign income (TRUSTIncExpend.ForeignDiv)
//   4  a micro business's receipts from its business assets sold (Sixth Schedule par 6(a),
//      CompanyDetails.CompCapitalReceipts)
//   5  the share of a trust's residence's holding period that it was the primary residence
//      (Eighth Schedule par 47, TrustCGTDetails.TResOccPerc)
inline constexpr int CurrentSchemaVersion = 5;
// The stamp of every declared table of the three masters and of the users' register.
qint32 MastersStamp();
// Creates or brings up to date the system database at `path`; a new one gets its
// DefInvOpt row (UpdateDB 1) and no users (the network supervisor adds them).
BuildResult MakeSysAdminDatabase(const QString& path);

bool CheckHeadFootTable(const QString& personWorkPath);
// The same on an open person database, inside the caller's transaction.
bool CheckHeadFootTable(db::Database& personWork);

struct HeadFootLines {
    QVariant header[4]; // HEADERV0 to HEADERV3, as stored (a missing value stays missing)
    QVariant footer[4]; // footv0 to footv3
};
// The first HeadFoot row of an open database (the person database's own or the print
// database's copy), as stored; no value when the table has no row. A missing table raises
// db::Error. Every read of the practice's lines goes through it.
std::optional<HeadFootLines> ReadHeadFootLines(db::Database& database);
HeadFootLines CopyHeadFootTable(const QString& personWorkPath, const QString& printPath);
// The copy of the start: as above, but the print database is neither opened nor written
// when the clean end noted that it holds these very lines and the file is as that end
// left it (CleanEnd::LinesOf), or when its build from nothing in this run wrote them and
// the file is as that build left it (MakePrintDatabaseWithLines): the copy would write
// what is there. `*written` says which.
HeadFootLines CopyHeadFootTable(const QString& personWorkPath, const QString& printPath, const CleanEnd& clean,
                                bool* written);
// For the clean end's note: the lines the last copy of this run left in the print
// database, when that file has not been written since (its stamp as the copy left it);
// nothing otherwise (a printout, the header and footer window or anything else wrote it).
NotedLines PrintLinesToNote();
// A person database made anew whose HeadFoot row holds no line takes the lines of the
// print database's HeadFoot, its copy of the same lines, instead of wiping them there at
// the next copy. True when lines were taken. A missing database or table raises db::Error.
bool RestoreHeadFootFromPrint(const QString& personWorkPath, const QString& printPath);
// The start's print build: MakePrintDatabase, but a print database made from nothing gets
// the person database's header and footer lines in its build's own transaction, so the
// start's copy (CopyHeadFootTable with the clean end) finds it holding them and writes
// nothing. `*madeWithLines` says whether it was so made: it then holds no lines of its own
// that RestoreHeadFootFromPrint could take back.
BuildResult MakePrintDatabaseWithLines(const QString& personWorkPath, const QString& printPath, bool* madeWithLines);

struct ResortResult {
    bool ok = false;
    int error = 0;   // engine error number of the failure (3196: the file is in use)
    QString message; // "Resorting of Data completed !" or what went wrong
};
ResortResult ResortData(const QString& personWorkPath);

// ---- Damaged databases ----
enum class DatabaseKind { PersonWork, TrustWork, CompanyWork, Settings, Print, FormGen };
inline constexpr int kDatabaseKinds = 6;
// The declared tables of a kind of database, in build order: the one list its build makes
// (BuildDatabaseTables) and its stamp describes (DeclaredStamp), so a file's stamp never
// names a table its build did not make.
struct DeclaredTables {
    std::vector<std::span<const TableDef>> lists; // the person kind: its tables, then their extension tables
    bool startingRows = false;                    // the settings kind: each empty table gets its starting row
    std::vector<PrintTableDef> print;             // the print and form-generator kinds
    bool documents = false; // the form-generator kind: its standard documents' lines (FillFormGenDocuments)
};
const DeclaredTables& DeclaredTablesOf(DatabaseKind kind);
// The tables of one database of that kind, on the builder's current database.
void BuildDatabaseTables(MDBFunction& builder, DatabaseKind kind);
// The database of that kind made at `path` from its declared tables alone, stamped, as
// every build makes it before the rows of its own (never from a template: db_templates.h).
BuildResult BuildEmptyDatabase(const QString& path, DatabaseKind kind);

// ---- A newer program on an older file ----
// Each database the program builds keeps in its header (SQLite's user version) the stamp
// of the declared tables it was last built completely with: every table, column (name,
// type, size, option code) and index of its kind, the settings' starting rows and the form
// generator's standard documents. A file
// that carries this program's stamp has every declared table, column and index; one that
// does not (built by an earlier version, or before the stamp was kept) is built again, which
// adds what it lacks and keeps every row. So a declared change needs nothing else to reach
// the practices' files, and a start finds a file up to date by reading its header alone.
qint32 DeclaredStamp(DatabaseKind kind);
// The stamps made (or taken) so far in this run, by the number of their kind, for the clean
// end's note; and the stamps a clean end of this same build noted, taken in place of
// making them (a kind already made keeps its own). They depend on the program alone.
QHash<int, qint32> KnownDeclaredStamps();
void TakeDeclaredStamps(const QHash<int, qint32>& stamps);
// The stamp of a list of tables as DeclaredStamp makes it (the person kind: the person
// tables followed by their extension tables; the settings kind adds its starting rows).
qint32 StampOfTables(std::span<const TableDef> tables);
// True when the file at `path` carries the stamp of its kind (read from the header; a file
// with a journal beside it, which may hold a half-written transaction, never does).
bool CarriesDeclaredSchema(const QString& path, DatabaseKind kind);
// Builds the file of that kind (created when missing) unless it carries its stamp; one
// transaction, the stamp written in it, so a kill leaves the file wholly as it was or
// wholly built. The rows are kept; nothing is rebuilt from scratch.
BuildResult BringUpToDate(const QString& path, DatabaseKind kind);
// The same, `alsoAtCommit` writing its rows in the build's transaction when it builds.
BuildResult BringUpToDate(const QString& path, DatabaseKind kind, const MDBFunction::BeforeCommit& alsoAtCommit);
// The three working databases and the settings database, each brought up to date as above;
// a file that fails is left as it was and the others are still done. `upgraded` gets the
// files that were built.
BuildResult UpgradeWorkingDatabases(const DatabasePaths& paths, const QString& settingsPath,
                                    QStringList* upgraded = nullptr);

enum class FileState { Sound, Missing, Damaged };
// The full integrity check of the file, left out when `clean` vouches that the file is as
// the last clean end of the program left it (clean_end.h says why that is enough).
FileState CheckDatabaseFile(const QString& path, const CleanEnd& clean = CleanEnd());

struct SalvageReport {
    bool readable = false; // the damaged file's list of tables could be read at all
    QStringList recovered; // tables that came back whole (each held rows)
    QStringList partly;    // tables of which only some rows could be read
    QStringList lost;      // tables of which no row could be read
    int emptyTables = 0;   // tables read whole that held no row
};
// Copies every readable table of the damaged file into `target` (tables it lacks are
// made with the damaged file's columns); the rows a fresh build put in a table give way
// to the damaged file's rows.
SalvageReport SalvageTables(db::Database& target, const QString& damagedPath);

struct RebuildResult {
    bool ok = false;
    QString path;    // the database file
    QString aside;   // where the damaged file was kept
    QString message; // what went wrong when not ok
    SalvageReport salvage;
};
RebuildResult RebuildDamagedDatabase(const QString& path, DatabaseKind kind);

} // namespace schema
