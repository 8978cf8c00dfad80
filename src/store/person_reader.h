#pragma once
// The reading side of the person record: every table the save writes field by field is
// read back through the same bindings (store/person_bindings.h) into a fresh data::Person,
// so a field can never be saved by one path and forgotten by another. The open from the
// file list, the open by surname and the recovery of an off-line save all read here.
//
// Each value read reports how it went:
//   Ok      the stored value, converted to the member's type, is the member's;
//   Null    the stored value is missing: the member takes the binding's Null value, or
//           keeps its new-file value when the binding declares none;
//   Missing the column is not in the table (a file of an older layout), there is no row,
//           or the value cannot be held by the member (text in a number, an Integer out of
//           -32768..32767): the member keeps its new-file value, and no Null value applies.
// Integers are rounded half to even (2.5 reads as 2, 3.5 as 4).
//
// Repeating records are read by the person's key in the order saved (their number column,
// then the row order), into fresh records; the count stored on the first row is an upper
// bound, so no other file's rows and no invented records come in.

#include "store/person_bindings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Database;
class QueryResult;
}

namespace store {

enum class ReadStatus { Ok, Null, Missing };

// What a read of the person met: nothing here stops it; the caller decides.
struct ReadReport {
    bool personRow = false;    // the person row was found
    double key = 0;            // the DCLNO read
    QStringList failedTables;  // "table: why" for each table that could not be read
    QStringList missingColumns; // "table.column" absent from the file
    QStringList unreadable;    // "table.column" whose value no member can hold
    int nulls = 0;
    bool ok() const { return personRow && failedTables.isEmpty(); }
    QString failure() const; // a sentence for the message ("" when ok)
};

// The rule of every value read (nullopt: the column is not there): converted to the
// member's QMetaType `type` and given by `set`; a Null gives `onNull` when it is valid.
ReadStatus ReadStoredValue(const std::optional<QVariant>& stored, int type, const QVariant& onNull,
                           const std::function<void(const QVariant&)>& set);
// Counts a Null and names a missing or unreadable column in the report.
void NoteRead(ReadReport& report, ReadStatus s, const QString& table, const char* column, bool columnThere);
// The value of `column` in row `row` of a query result (nullopt: no such column).
std::optional<QVariant> StoredColumn(const db::QueryResult& r, size_t row, const char* column);

// Reads one stored value into the binding's member.
template <class Client>
ReadStatus ReadField(const BindingOf<Client>& b, Client& c, const std::optional<QVariant>& stored) {
    if (!b.set) return stored ? ReadStatus::Ok : ReadStatus::Missing; // written only, never read back
    return ReadStoredValue(stored, b.get(Client{}).typeId(), b.onNull, [&](const QVariant& v) { b.set(c, v); });
}

// Reads the one row of `key` of a one-row table into `p`; false when the person has no row
// there. A table that cannot be read raises db::Error.
bool ReadOneRowTable(db::Database& conn, const QString& alias, const OneRowTable& t, double key,
                     data::Person& p, ReadReport& report);
// Reads the records of `key` of a repeating table into fresh records of `p`; returns their
// number. A table that cannot be read raises db::Error.
size_t ReadRepeatingTable(db::Database& conn, const QString& alias, const RepeatingTable& t, double key,
                          data::Person& p, ReadReport& report);

// The person `key` of the file `alias` of `conn` ("main" for the connection's own file):
// the person row first, then every other one-row and repeating table of the bindings.
data::Person ReadPerson(db::Database& conn, const QString& alias, double key, ReadReport& report);
// The same, entered at a row of the person table (the off-line row found by its flag): its
// DCLNO is the key of every other table.
data::Person ReadPersonAtRow(db::Database& conn, const QString& alias, qint64 rowid, ReadReport& report);

// The readers by their old names, over the working copy the open has just filled.
bool ReadPersonRow(db::Database& conn, double key, data::Person& p, ReadReport& report);
bool ReadPersonContRow(db::Database& conn, double key, data::Person& p, ReadReport& report);
bool ReadMedicalMonthRow(db::Database& conn, double key, data::Person& p, ReadReport& report);
size_t ReadVehicleRows(db::Database& conn, double key, data::Person& p, ReadReport& report);
size_t ReadBusinessStatements(db::Database& conn, double key, data::Person& p, ReadReport& report);

} // namespace store
