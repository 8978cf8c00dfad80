#pragma once
// The admin manager's snapshot of a master on a practice server on PostgreSQL: the
// searches read a SQLite file of the master's layout, whichever kind of server holds the
// master, so every list is made by the same code from the same rows.
//
// The file is built from the schema tables (the same tables that built the server's), and
// every row of the master's schema is copied into it in the order written (kelvor_rowid,
// the files' rowid order), each value as the server keeps it (double precision as the
// double, smallint and integer as whole numbers, texts as written, NULL as NULL). The
// whole copy is one read-only REPEATABLE READ transaction on the server, so the snapshot
// shows every save whole or not at all while other workstations keep saving; each table is
// read through one cursor of that transaction, a page of rows at a time, so a large
// practice is never held in memory at once. The indexes are
// built after the rows, as an upgrade builds them: a unique index that stored rows already
// break stays plain rather than failing the search.

#include <QHash>
#include <QString>
#include <QStringList>

namespace pg {
class Connection;
}

namespace store {

// The columns of every table of the schema `schema` on the server, by the table's name in
// lower case, in their stored order, without the server's row column.
QHash<QString, QStringList> ServerColumns(pg::Connection& conn, const QString& schema);

// Copies the master at the server location `location` ("postgresql://...#Kelv2026Lan")
// into a new file at `path` (which must not exist), complete or not at all. Raises
// db::Error: the network message (3043) when the server cannot be reached or the link is
// lost, db::err::GeneralFailure with the server's reason when it refuses, 3044 for an
// address that is not usable or a schema that is no master.
void MakeServerSnapshot(const QString& location, const QString& path);

} // namespace store
