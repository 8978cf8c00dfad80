#pragma once
// The readers of the computed searches (FillComputedSearch, kam_person_search.h): the
// snapshot shared out between threads by ranges of client numbers, each reading its clients
// through its kind's walk over a read-only connection of its own and computing each, while
// the search's thread writes the rows already made. Reading a client is most of a search,
// most of it SQLite's own cost for each value: shared out, a search of thousands of clients
// takes little more than writing its rows.
//
// What runs on a reader touches nothing but its own connection, the client it read and
// the search's choice (read only): each computation works on the client it is given alone
// (admin::ComputeLikeOpening, the trust's and the company's pure computations). The result
// tables, the progress and every window stay on the search's thread. Each batch goes back
// to the reader that made it to be freed there: freed by the search's thread, in the other
// threads' memory, the clients' texts cost as much again as computing them.

#include "admin/kam_person_search.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace db {
class Database;
}

namespace admin {

// One client as a reader read and computed him.
struct ComputedClient {
    size_t part = 0;  // the reader's range
    size_t place = 0; // in number order, from 0, as one walk over the whole snapshot gives them
    std::optional<ResultRow> row;
    // The row's rowid and values made ready to write (ReadyRows) where `ready`.
    db::BoundValues bound;
    bool ready = false;
    QString failure; // "who: why" when he could not be read or computed
};

class ClientReaders {
  public:
    // Reads every client of the snapshot attached to `print` as `alias` (its file opened
    // again by each reader) through `clients`, each client's kept columns as stored and his
    // row, on `readers(clients)` threads (at least one) over ranges of about as many clients
    // each. The ranges are found on `print`; db::Error when its main table cannot be read.
    // Given `declared` (the result table's columns, ResultWriter::Declared, outliving the
    // readers), each row is made ready to write there as the row of the client's place.
    ClientReaders(db::Database& print, const QString& alias, const ComputedClients& clients,
                  int (*readers)(int clients), const std::vector<db::ColumnDef>* declared = nullptr);
    // Stops the readers and waits for them.
    ~ClientReaders();
    ClientReaders(const ClientReaders&) = delete;
    ClientReaders& operator=(const ClientReaders&) = delete;

    int Count() const; // the clients to be read, counted as the walk counts them
    // The next client made, in no set order (ComputedClient::place gives the file's), valid
    // until the next call; nullptr when every one has been given. Rethrows what stopped a
    // reader (a table that cannot be read at all, a connection refused) and stops the rest.
    const ComputedClient* Next();

    struct Shared; // where the readers and the search meet

  private:
    std::shared_ptr<Shared> s_;
    std::vector<std::thread> threads_;
    int count_ = 0;
    // The clients a reader handed over together, and the next of them to give.
    std::vector<ComputedClient> batch_;
    size_t next_ = 0;
};

} // namespace admin
