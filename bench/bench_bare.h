#pragma once
// What the store benchmarks share: a client's rows of a working copy read table by table,
// the same rows written with the SQLite library alone (one transaction on the working
// file, one on the master with the working file attached, synchronous=FULL and the
// rollback journal as the stores use them), and the printed comparison.

#include "store/records/client_store.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct sqlite3;

namespace bench {

// The library alone: a statement run (a failure ends the run), a file opened as the
// stores open it (synchronous=FULL, the rollback journal), another file attached.
void Exec(sqlite3* s, const QString& sql);
sqlite3* OpenBare(const QString& path);
void Attach(sqlite3* s, const QString& path, const char* alias);

struct Rows {
    QString table;
    QStringList columns;
    std::vector<QVariantList> rows;
};
// The client's rows of every keyed table of the descriptor in the file at `path`.
std::vector<Rows> ClientRows(const store::StoreDescriptor& d, const QString& path, double key);

// The rows written into the working file under `key` (one transaction: each table's rows of
// the client deleted, then inserted), with the library alone.
void BareWorkingWrite(const store::StoreDescriptor& d, const QString& work, const std::vector<Rows>& rows, double key);
// The same rows under `key`, written with the library alone; `allocate` reads the highest
// number and raises the counter first, as a save as a new record does.
void BareSave(const store::StoreDescriptor& d, const QString& work, const QString& master,
              const std::vector<Rows>& rows, double key, bool allocate);
// The open with the library alone: the lock, then one transaction on the working file
// with the master attached that empties the client's tables, copies its rows and reads
// every copied row back.
void BareOpen(const store::StoreDescriptor& d, const QString& work, const QString& master, double key);

double Median(std::vector<double> v);
void Print(const char* what, const std::vector<double>& store, const std::vector<double>& bare);

} // namespace bench
