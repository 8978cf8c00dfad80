#pragma once
// The tables of a practice server on PostgreSQL, built from the same schema tables as the
// server folder's files: one PostgreSQL schema per master and one for the users' register,
// named as the files are without their extension ("Kelv2026Lan", "KelvTrust2026Lan",
// "KelvCompany2026Lan", "SysAdmin2026"), each table and column under its own name.
//
// The types keep every value exactly as the files do: Double, Single, Currency and Date
// (the day serial, its fraction the time of day) as double precision, Integer, Byte and
// Boolean (yes/no, -1 and 1 both kept) as smallint, Long as integer, Text(n) as
// varchar(n), Memo as text. Every table also gets the column ServerRowColumn, an identity
// that keeps the rows in the order they were written (the files' rowid order), which no
// copy ever lists.
//
// The build is one transaction under an advisory lock (two workstations never build at
// once; a failure leaves the server as it was), and it runs only when the stored version
// (DefInvOpt.UpDateDB of the person master) is below schema::CurrentSchemaVersion: a
// missing schema, table or column is made, an existing one kept, an index built anew (a
// unique one that the stored rows already break stays plain), and the version written last.

#include "data/schema/MDBFunction.h"
#include "data/schema/schema_tables.h"

#include <QString>
#include <span>
#include <vector>

namespace pg {
class Connection;
}

namespace schema {

enum class ServerPart { Person, Trust, Company, SysAdmin };
inline constexpr ServerPart ServerParts[] = {ServerPart::Person, ServerPart::Trust, ServerPart::Company,
                                             ServerPart::SysAdmin};

// The PostgreSQL schema of a part ("Kelv2026Lan").
QString ServerSchemaName(ServerPart part);
// Its tables, in build order (the person master: the person tables, then their extension).
std::vector<TableDef> ServerTables(ServerPart part);
// The column type a field is stored as ("double precision", "varchar(50)", ...).
QString ServerColumnType(const FieldDef& field);
// The name an index of `table` has in its schema (PostgreSQL's index names belong to the
// schema, not to the table, and hold at most 63 bytes).
QString ServerIndexName(const QString& table, const QString& index);
// The identity column every server table carries.
inline constexpr const char* ServerRowColumn = "kelvor_rowid";

// The version stored on the server (0 when the person master's schema or row is missing).
double ReadServerVersion(pg::Connection& conn);

// Inside the caller's transaction: waits for the build's lock (held to the transaction's
// end, so no other build or copy of the practice runs beside it) and makes every missing
// schema, table, column and index of the four parts; writes no row. The copy of a server
// folder builds so, its rows in the same transaction.
void LockServerBuild(pg::Connection& conn);
void BuildServerTables(pg::Connection& conn);

// Builds or brings up to date the four parts on the connection's database, one transaction.
// `force`: builds even when the stored version is current (the tests' upgrade check).
BuildResult BuildServerDatabase(pg::Connection& conn, bool force = false);

} // namespace schema
