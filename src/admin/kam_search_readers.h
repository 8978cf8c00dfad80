#pragma once
// The readers of the computed taxpayer search: the snapshot shared out between threads by
// ranges of file numbers, each reading its taxpayers through a store::PersonWalk over a
// read-only connection of its own and computing each as opening his file would, while the
// search's thread writes the rows already made. Reading the columns the assessment needs
// is two thirds of a search, most of it SQLite's own cost for each value: shared out, a
// search of thousands of taxpayers takes little more than writing its rows.
//
// What runs on a reader touches nothing but its own connection, the taxpayer it read and
// the search's choice (read only): the computation works on the person it is given alone
// (admin::ComputeLikeOpening). The result tables, the progress and every window stay on the
// search's thread. Each batch of taxpayers goes back to the reader that made it to be
// freed there: freed by the search's thread, in the other threads' memory, the people and
// their texts cost as much again as computing them.

#include "admin/kam_person_search.h"
#include "store/records/person_reader.h"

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

// One taxpayer as a reader read and computed him.
struct ComputedTaxpayer {
    size_t part = 0;  // the reader's range
    size_t place = 0; // in file-number order, from 0, as one walk over the whole snapshot gives them
    std::optional<ResultRow> row;
    QString failure; // "who: why" when he could not be read or computed
};

// A taxpayer's row, made on a reader: `p` as read (`report` says what could not be),
// `stored` his person row's kept columns as stored. Sets `failure` ("who: why") when he
// cannot be listed.
using TaxpayerRow = std::function<std::optional<ResultRow>(data::Person& p, const store::ReadReport& report, double key,
                                                           const StoredColumn& stored, QString& failure)>;

class TaxpayerReaders {
  public:
    // Reads every taxpayer of the snapshot attached to `print` as `alias` (its file opened
    // again by each reader), `list` of each and the person-row columns `kept` as stored,
    // and makes his row by `row`, on `readers(taxpayers)` threads (at least one) over ranges
    // of about as many taxpayers each. The ranges are found on `print`; db::Error when its
    // person table cannot be read.
    TaxpayerReaders(db::Database& print, const QString& alias, const store::ReadList& list,
                    std::vector<const char*> kept, TaxpayerRow row, int (*readers)(int taxpayers));
    // Stops the readers and waits for them.
    ~TaxpayerReaders();
    TaxpayerReaders(const TaxpayerReaders&) = delete;
    TaxpayerReaders& operator=(const TaxpayerReaders&) = delete;

    int Count() const; // the taxpayers to be read, counted as the walk counts them
    // The next taxpayer made, in no set order (ComputedTaxpayer::place gives the file's),
    // valid until the next call; nullptr when every one has been given. Rethrows what
    // stopped a reader (a table that cannot be read at all, a connection refused) and stops
    // the rest.
    const ComputedTaxpayer* Next();

    struct Shared; // where the readers and the search meet

  private:
    std::shared_ptr<Shared> s_;
    std::vector<std::thread> threads_;
    int count_ = 0;
    // The taxpayers a reader handed over together, and the next of them to give.
    std::vector<ComputedTaxpayer> batch_;
    size_t next_ = 0;
};

} // namespace admin
