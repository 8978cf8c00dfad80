#pragma once
// The print database ZADARARI.mdb as the printouts use it: a printout writes the figures
// of its run into its print tables (a heading table's one row, or the rows of a list
// table), then runs its template; the run takes a copy of every print table.
//
// Everything here is headless and reports failures as db::Error (3024: no print database,
// 3078: no such table, 3021: a heading table without its row); the window that runs the
// printout shows the message.

#include "platform/report/ReportData.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace report {

using Fields = std::vector<std::pair<QString, QVariant>>;

// DbPathPrint, or the program folder's ZADARARI.mdb when the start-up has not set it.
QString PrintDatabasePath();

// Opens the print database, shared and writable. A missing file raises 3024: the print
// database is built at start-up and never created by a printout.
std::shared_ptr<db::Database> OpenPrintDatabase();

// Edits the first (only) row of a heading table and writes `fields` into it, all or
// nothing: db::Error (3021) when the table has no row, or when a value does not fit, and
// then the row is unchanged.
void WriteHeadingRow(db::Database& database, const QString& table, const Fields& fields);

// Empties a list table and adds one row per element of `rows`, all or nothing: on a
// failure the table keeps its earlier rows.
void RefillListTable(db::Database& database, const QString& table, const std::vector<Fields>& rows);

// A copy of every table of the print database and of its HeadFoot lines, taken at the
// moment a report runs. Tables the printouts declare as heading tables are marked so.
// With `rowsWanted`, a list table it refuses is listed by name only, without its
// columns or rows (a report reads only the lists its template names); heading tables
// are always read whole.
ReportData ReadPrintTables(db::Database& database, const std::function<bool(const QString&)>& rowsWanted = {});

} // namespace report
