#pragma once
// The frame every admin-manager search stands on, whatever the kind of client: the
// snapshot of the master, the result tables of the print database, the heading, the list
// report and the reset at the end. A search window describes each of its lists as a row of
// data (SearchList: its condition, its columns with the dates to blank and the flags to
// translate, its heading and template) and its kind of client once (SearchKind); the
// frame runs the chosen row.
//
// The master is never opened for writing: the snapshot is a whole-file copy made with the
// master opened for reading (db::CopyInto, one consistent reading even while another
// workstation saves), or for a master on a practice server a file of the master's layout
// holding the server's rows, read in one read-only transaction (store/server/server_snapshot.h);
// either is written beside the program under a new name and only then put in place of the
// old snapshot. Result rows are written converted as they print, each
// once: the stored-value lists by one statement from the snapshot, the computed lists from
// the rows the kind's computation writes into the first-stage table. A search that is
// cancelled or fails leaves the result tables empty and shows no report.

#include "platform/report/ReportControl.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Database;
}

namespace admin {

// What a search has done above this library before it runs: the open client given up as
// the File menu of its kind gives it up (the unsaved-changes question, the client's
// windows closed, its lock on the master released). Those steps are the main window's
// (app/files), so the main window sets them once as it starts (app::SetKAMSearchRelease);
// a search before that throws std::logic_error naming what was not set.
class OpenClientRelease {
  public:
    virtual ~OpenClientRelease() = default;
    // The Personal File menu's Initialise (NEW_SUB): unsaved changes get its save
    // question, the open file is unloaded and its lock released.
    virtual void LeavePerson() = 0;
    // The open trust (company) left through its session's leave for a search: unsaved
    // changes offered for saving (Yes saves, No drops, Cancel keeps the client and its
    // changes), then its windows closed and the store's one unload, whose outcome (a
    // release refused, working lists not emptied) is told once. False when the client
    // stays (Cancel, a save that failed): the search does not run.
    virtual bool LeaveTrust() = 0;
    virtual bool LeaveCompany() = 0;
};
void SetOpenClientRelease(OpenClientRelease* release);
OpenClientRelease& ReleaseOfOpenClient();

// How a result column takes its value from its source column.
enum class Value : unsigned char {
    Text,     // as stored (numbers as their text)
    Date,     // "dd/mm/yyyy"; a date before 2 February 1850 (the empty date 1/1/1800) blank
    ProvFlag, // 1 "P", 0 " " (the provisional taxpayer's mark)
    Sql,      // the source is an expression over the main table (a fixed text of the list)
};

struct ListColumn {
    const char* target;           // column of the result table
    const char* source = nullptr; // column of the main table (stored-value lists); nullptr: the same name
    Value value = Value::Text;
};

// One list (and variant) of a search window.
struct SearchList {
    const char* caption;   // the list option's caption, for messages
    bool computed = false; // rows from the first-stage table, else from the main table
    QString condition;     // stored-value lists: SQL over the main table ("" every row), ? for each parameter
    std::vector<ListColumn> columns;
    QString heading; // the heading as printed
    const char* templateName;
};

// The kind of client a search window lists.
struct SearchKind {
    QString snapshotFile;    // in the program folder, e.g. "KAMCopy2022.Mdb"
    QString mainTable;       // the client table of the master, e.g. "Kelv2026"
    QString resultTable;     // "KAMSearch"
    QString firstStageTable; // "KAMSearch1"
};

// The order of a list: SQL over the main table (stored-value lists) and over the
// first-stage table (computed lists). Fixed texts of the window, never typed input.
struct ListOrder {
    QString overMain;
    QString overFirstStage;
};

// The text of a date serial as the lists print it, or a null value for no date.
QVariant ListDate(double serial);
// An amount as the lists print it: plain decimal text, no grouping, up to 15 digits.
QString ListAmount(double amount);
// A stored value as a list prints it: a number as ListAmount, a text as it stands, a
// missing or Null value as a Null text.
QVariant ListText(const QVariant& stored);
// A stored date as a list prints it (ListDate; a missing or Null value as a Null text).
QVariant ListStoredDate(const QVariant& stored);
// A stored tick: any value but 0 ticks it; a missing or Null value does not.
bool StoredTicked(const QVariant& stored);

// The master's snapshot in the program folder; the master (a file of a server folder or a
// server location) is only read. Returns the snapshot's path, or "" with `failure` set
// when the copy could not be made.
QString MakeSnapshot(const QString& masterPath, const QString& snapshotFile, QString* failure);

// The databases of one search: the print database, with the snapshot attached as "snap".
struct SearchDatabases {
    std::shared_ptr<db::Database> print;
    QString snapshotPath;
};
SearchDatabases OpenSearchDatabases(const QString& snapshotPath); // db::Error on failure

void EmptyResultTables(db::Database& print, const SearchKind& kind);
void WriteListHeading(db::Database& print, const QString& heading);
// The list's rows into the result table in the given order, converted as they print.
// Returns the rows written.
int CopyListRows(db::Database& print, const SearchKind& kind, const SearchList& list, const ListOrder& order,
                 const QVariantList& parameters = {});
// The preview of the list: its template over the heading and the result table.
report::Outcome RunListReport(const SearchList& list);

// One run of a search, as its window hands it to the frame.
struct SearchRun {
    const SearchList* list = nullptr; // nullptr: no list chosen, nothing runs
    ListOrder order;
    QVariantList parameters; // the condition's values, in order
    QString masterPath;
    // The kind's computation for a computed list: writes the first-stage rows inside the
    // frame's transaction; returns false when the user cancelled it.
    std::function<bool(db::Database& print, const QString& snapshotPath)> compute;
    // After a report, or after a search that made nothing (the client's data reset).
    std::function<void()> end;
};

enum class SearchOutcome { NoList, Reported, Cancelled, CopyFailed, Failed };
struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NoList;
    int rows = 0;
    QString failure;
};

// The search up to its rows: the snapshot, the result tables emptied, the list's rows and
// heading in one transaction (rolled back when the computation is cancelled or a step
// fails). Shows only the copy's question; `end` is not run.
SearchResult MakeList(const SearchKind& kind, const SearchRun& run);

// The search: the snapshot (a copy that fails asks "There is a problem finding the Master
// Database!", OK to try again, Cancel to stop), the result tables emptied, the chosen
// list's rows and heading in one transaction, the report. A cancelled or failed list rolls
// its rows back and shows no report; `end` runs after a report or a search with no list.
SearchResult RunSearch(const SearchKind& kind, const SearchRun& run);

} // namespace admin
