#pragma once
// The reading side of the stored clients: the rule of every value read and the report of
// what a read met serve the individual's, the trust's and the company's readers alike.
// Of the person record, every table the save writes field by field is read back through
// the same bindings (store/records/client_bindings.h) into a fresh data::Person,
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

#include "store/records/client_bindings.h"
#include "store/records/record_walk.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
class QueryResult;
} // namespace db

namespace store {

enum class ReadStatus { Ok, Null, Missing };

// What a read of the person met: nothing here stops it; the caller decides.
struct ReadReport {
    bool personRow = false;     // the person row was found
    double key = 0;             // the DCLNO read
    QStringList failedTables;   // "table: why" for each table that could not be read
    QStringList missingColumns; // "table.column" absent from the file
    QStringList unreadable;     // "table.column" whose value no member can hold
    int nulls = 0;
    bool ok() const { return personRow && failedTables.isEmpty(); }
    QString failure() const; // a sentence for the message ("" when ok)
};

// A stored value converted to a member of QMetaType `type` (Int: a 16-bit Integer, half
// to even); nullopt when the member cannot hold it. Every client's reader uses it.
std::optional<QVariant> ConvertStored(const QVariant& v, int type);

// The rule of every value read (nullopt: the column is not there): converted to the
// member's QMetaType `type` and given by `set`; a Null gives `onNull` when it is valid,
// else runs `onNullNoValue` (the member keeps its new-file value, or a rule of its record
// derives it).
template <class Set, class NullRule>
ReadStatus ReadStoredValue(const std::optional<QVariant>& stored, int type, const QVariant& onNull, Set&& set,
                           NullRule&& onNullNoValue) {
    if (!stored) return ReadStatus::Missing;
    if (stored->isNull()) {
        if (onNull.isValid())
            set(onNull);
        else
            onNullNoValue();
        return ReadStatus::Null;
    }
    const std::optional<QVariant> v = ConvertStored(*stored, type);
    if (!v) return ReadStatus::Missing;
    set(*v);
    return ReadStatus::Ok;
}
template <class Set>
ReadStatus ReadStoredValue(const std::optional<QVariant>& stored, int type, const QVariant& onNull, Set&& set) {
    return ReadStoredValue(stored, type, onNull, std::forward<Set>(set), [] {});
}
// Counts a Null and names a missing or unreadable column in the report.
void NoteRead(ReadReport& report, ReadStatus s, const QString& table, const char* column, bool columnThere);
// The same for a table named by its fixed name, made a text only when a value is missing.
void NoteRead(ReadReport& report, ReadStatus s, const char* table, const char* column, bool columnThere);
// Whether the walk's table `rows` could not be read: then it is named in the report,
// "table (why)", as every reader names a table it cannot read.
bool NotedUnread(ReadReport& report, const KeyedRows& rows);
// The value of `column` in row `row` of a query result (nullopt: no such column).
std::optional<QVariant> StoredColumn(const db::QueryResult& r, size_t row, const char* column);

// Reads one stored value into the binding's member. The member's type is told by a new
// file's client, made once per kind of client (not for every field read: a person is
// large, and a whole snapshot is read field by field); a reader that keeps the types of a
// table's bindings gives it (ReadFieldOfType).
template <class Client>
ReadStatus ReadFieldOfType(const BindingOf<Client>& b, int type, Client& c, const std::optional<QVariant>& stored) {
    if (!b.set) return stored ? ReadStatus::Ok : ReadStatus::Missing; // written only, never read back
    return ReadStoredValue(stored, type, b.onNull, [&](const QVariant& v) { b.set(c, v); });
}
template <class Client>
ReadStatus ReadField(const BindingOf<Client>& b, Client& c, const std::optional<QVariant>& stored) {
    static const Client fresh{};
    return ReadFieldOfType(b, b.set ? b.get(fresh).typeId() : 0, c, stored);
}

// Reads the one row of `key` of a one-row table into `p`; false when the person has no row
// there. A table that cannot be read raises db::Error.
bool ReadOneRowTable(db::Database& conn, const QString& alias, const OneRowTable& t, double key, data::Person& p,
                     ReadReport& report);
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

// What a walk reads of each person, by table: the columns of the bindings to read (named
// as the bindings name them, without regard to case). A table not named is not read at
// all; a member whose column is not named keeps its new-file value. The columns are read
// as every reader reads them (ReadStoredValue's rule), only fewer of them.
struct ReadList {
    struct Table {
        const char* table;
        std::vector<const char*> columns;
    };
    std::vector<Table> tables;
    const Table* Of(const char* table) const; // nullptr: the table is not read
    bool Reads(const char* table, const char* column) const;
};

// Every person of a file, in DCLNO order, read by one query per table stepped side by
// side (store/records/record_walk.h: its rule for a NULL or repeated number): the person rows and
// the rows of every other table come in the same order (DCLNO, then the order saved), so
// each person's rows are taken as the steps reach them and go through the same bindings as
// ReadPerson. It reads a whole database (the admin manager's search over its snapshot)
// without a query per person.
class PersonWalk : public RecordWalk {
  public:
    // db::Error when the person table cannot be read; any other table that cannot be read
    // is named in every person's report, as ReadPerson names it.
    // `only`: what to read of each person (nullptr: every table and column, as ReadPerson);
    // `range`: the persons walked (every one by default).
    PersonWalk(db::Database& conn, const QString& alias, const ReadList* only = nullptr, const KeyRange& range = {});
    ~PersonWalk() override;

    // The current person as ReadPerson reads him (only the list's columns when the walk
    // was given one); the walk then stands on the next person.
    data::Person Read(ReadReport& report);

  private:
    data::Person readListed(ReadReport& report);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace store
