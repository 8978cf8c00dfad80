#pragma once
// The walk over every client of a file, as the admin manager's searches read their
// snapshot: the main rows of a kind of client in key order by one query stepped row by
// row, and the rows of its other tables (KeyedRows) handed out beside them a client at a
// time, so a whole file is read without a query per client. The person's, the trust's and
// the company's walks (PersonWalk, TrustWalk, CompanyWalk) are this walk with their own
// bindings.
//
// One rule for the keys on every kind: a row whose key is NULL, or is no number, belongs
// to no client. It is never walked and never taken for a client's row of another table
// (the open by number could never reach it). A number stored twice is walked once, from
// its first saved row, as the reader by number reads it.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Database;
struct StoredValue;
} // namespace db

namespace store {

// A part of a file's clients by number: from `from` (inclusive) up to `to` (exclusive), no
// bound where one is empty. Walks over parts that meet end to end read every client once,
// so several readers can share a file between them.
struct KeyRange {
    std::optional<double> from, to;
    int before = 0; // the file's clients before the range (SplitClients): the place of its first
};

// The clients of `table` (by `keyColumn`, the walk's rule of the keys) shared out into
// `parts(clients)` ranges (at least one, at most one a client) of about as many clients
// each, in key order and meeting end to end (the first open below, the last above);
// `clients` gets their number. db::Error when the table cannot be read.
std::vector<KeyRange> SplitClients(db::Database& conn, const QString& alias, const char* table, const char* keyColumn,
                                   int (*parts)(int clients), int* clients);

class RecordWalk {
  public:
    // db::Error when `table` cannot be read, IndexNotFound naming the column when it has
    // no `keyColumn`. `only`: the columns to read besides the key, those of them the file
    // has (empty: every column); `range`: the clients walked (every one by default).
    RecordWalk(db::Database& conn, const QString& alias, const char* table, const char* keyColumn,
               const QStringList& only = {}, const KeyRange& range = {});
    virtual ~RecordWalk();
    RecordWalk(const RecordWalk&) = delete;
    RecordWalk& operator=(const RecordWalk&) = delete;

    bool AtEnd() const;
    double Key() const; // the current client's number
    // A column of the current main row as stored (nullopt: the file has no such column).
    std::optional<QVariant> Value(const char* column) const;
    // The same by the column's place, found once for the whole walk (-1: no such column).
    int ColumnOf(const char* column) const;
    std::optional<QVariant> ValueAt(int column) const;
    // The same as stored, held by the walk until it moves on (nullptr: a column not there,
    // < 0).
    const db::StoredValue* Cell(int column) const;
    // Every value of the current main row as stored, by the column's place, read at once and
    // held until the walk moves on: a reader of most of the row's columns.
    const db::StoredValue* Cells() const;
    // The number of clients the walk gives, counted as it started (a search's progress).
    int Count() const;

  protected:
    const QStringList& Columns() const; // of the main rows
    const QVariantList& Row() const;    // the current main row
    // Moves past the current client: to the next number, or to the end.
    void Next();

  private:
    struct State;
    std::unique_ptr<State> s_;
};

// The rows of one other table of a kind in key order (then `order`, then the order saved),
// handed out a client at a time beside its walk. A table that cannot be read is not an
// error of the walk: its failure is kept, for every client's report to name it.
class KeyedRows {
  public:
    // `order`: the columns after the key that order a client's rows ("" none); `only`: the
    // columns to read besides the key, those of them the file has (empty: every column).
    KeyedRows(const char* table, const char* keyColumn, QString order = {}, QStringList only = {});
    ~KeyedRows();
    KeyedRows(KeyedRows&&) noexcept;
    KeyedRows& operator=(KeyedRows&&) noexcept;

    // Only each client's first row (by key, then the order saved): the values kept in every
    // row of a client but read from his first. Before Open.
    void FirstRowsOnly();
    // `range`: the clients whose rows are handed out, as the walk beside it was given.
    void Open(db::Database& conn, const QString& alias, const KeyRange& range = {});
    const char* Table() const { return table_; }
    const QStringList& Columns() const; // empty when the table could not be read
    const QString& Failure() const;     // "" while the table reads
    // The rows of `key`; rows of smaller numbers (of no client walked) are passed over.
    std::vector<QVariantList> Take(double key);
    // The same rows' values, row after row (Columns().size() a row), into `values` from its
    // start (kept from one client to the next, so its texts' room is used again); returns
    // the number of rows.
    size_t Take(double key, std::vector<db::StoredValue>& values);

  private:
    const char* table_;
    struct State;
    std::unique_ptr<State> s_;
};

} // namespace store
