#pragma once
// The admin manager's search of individual taxpayers, without its window: the eleven lists
// as rows of data over the shared frame (kam_search_frame.h), and the computed search
// FillComputedTaxpayerSearch, which reads every taxpayer of the snapshot by one query per
// table stepped side by side (store::PersonWalk, the file open's reader), computes him on
// a data::Person of his own as opening his file would, and writes his row of the chosen
// list into KAMSearch1 converted as it prints. The client data module is never touched.

#include "admin/kam_search_frame.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace db {
class Statement;
class CallerChecks;
struct ColumnDef;
} // namespace db

namespace data {
struct Person;
}
namespace store {
class RecordWalk;
struct ReadList;
} // namespace store
namespace db {
class Database;
}

namespace admin {

// The eleven lists, by the number of their option (Option1 .. Option11).
enum PersonList : int {
    NoList = 0,
    AllTaxpayers = 1,
    ProvisionalTaxpayers = 2,
    StatusOfAll = 3,
    IRP6Status = 4,
    IT12Status = 5,
    DocumentsSubmitted = 6,
    NotBackFromSARS = 7,
    Objections = 8,
    ServiceRequest = 9,
    UnutilisedContributions = 10,
    IncomeRange = 11,
};

enum class PersonOrder { LastName, TaxRefNumber, IDNumber };

// What the search window hands over: its controls as the user left them.
struct PersonSearchChoice {
    int list = NoList;
    bool activeOnly = true;               // Check1
    int period = 0;                       // Option13: 1, 2, 3; 0 none
    bool irp6NotSubmitted = false;        // Check2
    bool it12NotSubmitted = false;        // Check6
    bool documentsOnDate = false;         // Check5
    double documentsDate = -693959;       // dtBeginExtDue (the empty date edit: no date)
    bool unresolvedOnly = false;          // Check4
    QString serviceRequestNo;             // txtServReqNo, as typed
    double incomeFrom = 0, incomeTo = 0;  // sidbEdit1, sidbEdit2
    QString incomeFromText, incomeToText; // as the two fields show them
    bool provisionalOnly = false;         // Check3
    PersonOrder order = PersonOrder::LastName;
};

const SearchKind& PersonSearchKind();
// The order key of the stored-value lists, as the window keeps it (OrderKey).
QString PersonOrderKey(PersonOrder order);
ListOrder PersonListOrder(PersonOrder order);

// The list the choice names, with its condition's values; nullopt when nothing is to run
// (no list; the IRP6 list without a period; the documents list by date without a date).
struct ChosenList {
    SearchList list;
    QVariantList parameters;
};
std::optional<ChosenList> PersonSearchList(const PersonSearchChoice& choice);

// The figures of the unutilised retirement-fund contributions of an assessed person: the
// room (the engine's ceiling of the year) less the contributions claimed, and the
// deduction allowed; `unutilised` 0 when nothing is left.
struct Unutilised {
    double room = 0;
    double unutilised = 0;
    double allowed = 0;
};
Unutilised UnutilisedOf(const data::Person& p);

// The stored value of a column of the taxpayer's person row (a Null or missing column is an
// invalid QVariant).
using StoredColumn = std::function<QVariant(const char* column)>;

// The stored columns a computed list copies from the client's main row, their places in
// the walk's rows found once for the walk and their values taken for each client before
// the walk moves on (a search reads every client of the snapshot: finding each column by
// its name for every client cost more than computing the client).
class KeptColumns {
  public:
    template <class Walk>
    KeptColumns(const Walk& walk, std::vector<const char*> columns) : columns_(std::move(columns)) {
        for (const char* c : columns_) at_.push_back(walk.ColumnOf(c));
        values_.resize(columns_.size());
    }
    // The current client's values (a missing column: an invalid value).
    template <class Walk> void Take(const Walk& walk) {
        for (size_t i = 0; i < columns_.size(); ++i) values_[i] = walk.ValueAt(at_[i]).value_or(QVariant());
    }
    QVariant operator()(const char* column) const;
    const std::vector<QVariant>& Values() const { return values_; } // in the order of the columns

  private:
    std::vector<const char*> columns_;
    std::vector<int> at_;
    std::vector<QVariant> values_;
};
// The value of `column` among `values` taken for `columns` (a column not taken: an invalid value).
QVariant KeptValue(const std::vector<const char*>& columns, const std::vector<QVariant>& values, const char* column);
using ResultRow = std::vector<std::pair<const char*, QVariant>>;
// The taxpayer's KAMSearch1 row of the chosen computed list, converted as it prints; nullopt
// when the list does not take him.
std::optional<ResultRow> PersonResultRow(const PersonSearchChoice& choice, const data::Person& assessed,
                                         const StoredColumn& stored);
// Adds result rows to `table` of the print database, every value bound, through one
// prepared INSERT: a search writes thousands of rows and preparing the statement again for
// each cost a fifth of its time. It is prepared again only when a row names other columns
// than the row before. Each value is measured against its column's checks before it is
// written (db::CheckValue: a text too long for its column is refused as the engine refuses
// it), so the engine does not measure every column of every row again (db::CallerChecks);
// a row holding a value only the engine can judge is written with the engine's checks.
class ResultWriter {
  public:
    ResultWriter(db::Database& print, const QString& table);
    ~ResultWriter();
    void Write(const ResultRow& row);
    // The same, as the table's row `rowid`: rows written out of order stand, and are copied,
    // in the order of their rowids.
    void WriteAt(qint64 rowid, const ResultRow& row);

  private:
    void write(const ResultRow& row, std::optional<qint64> rowid);
    db::Database& print_;
    QString table_;
    std::vector<QByteArray> columns_;
    bool atRowid_ = false;                           // the prepared INSERT names the rowid first
    std::vector<std::optional<db::ColumnDef>> defs_; // of columns_, as the file declares them
    std::unique_ptr<db::Statement> insert_;
    std::unique_ptr<db::CallerChecks> checks_;
};

// The person-row columns the computed rows copy as stored.
std::span<const char* const> PersonStoredColumns();

// What the computed search reads of each taxpayer (admin/kam_search_reads.cpp): the
// columns ComputeLikeOpening and PersonResultRow use, the stored columns the rows copy
// among them; every other member keeps its new-file value.
const store::ReadList& PersonSearchReads();

// A taxpayer as opening his file computes him: the certificates' totals, the travel claim,
// the statements, capital gains, company cars and the whole assessment, on `p` alone.
void ComputeLikeOpening(data::Person& p);

struct ComputedSearch {
    bool cancelled = false;
    int rows = 0;
    int taxpayers = 0;
    QStringList failed; // "initials surname (file n): why" of each taxpayer not computed
};
// How a computed search makes a client's row: reads the client the walk stands on (the
// walk then stands on the next), computes it and gives its row of the chosen list, or
// nullopt when the list does not take it; `failure` set when it cannot be read.
using ComputeClient = std::function<std::optional<ResultRow>(const StoredColumn& stored, QString& failure)>;
// The walk of every computed search, of every kind: each client of `walk`, its stored
// columns kept before it is read, its row (`compute`) written into `table` of `print`. A
// client that cannot be read or computed is named in `failed` by `nameColumns` and its
// number ("Anna Botha (file 7): why"), never listed with half its figures. `step(k, n)` is
// told of each client; false stops the walk (cancelled).
ComputedSearch FillComputedSearch(db::Database& print, store::RecordWalk& walk, const QString& table,
                                  const std::vector<const char*>& storedColumns,
                                  const std::vector<const char*>& nameColumns, const ComputeClient& compute,
                                  const std::function<bool(int done, int total)>& step);

// Reads every taxpayer of the snapshot attached to `print` as `alias` (TaxpayerReaders,
// kam_search_readers.h: reader threads over ranges of file numbers), computes each on this
// thread and writes the chosen list's rows into KAMSearch1 in file-number order (inside the
// caller's transaction), as one walk over the snapshot would. `step(k, n)` is told of each
// taxpayer computed; false stops the search (cancelled).
// How many readers a search of `taxpayers` is given on this machine (kam_search_readers.cpp):
// one for a few hundred (its own opening would cost more than it saves), at most one fewer
// than the processors the program may run on (the search's own thread writes the rows) and
// never more than four.
int ReaderThreads(int taxpayers);
// `readers`: the readers given a search of so many taxpayers (a test's own number).
ComputedSearch FillComputedTaxpayerSearch(db::Database& print, const QString& alias, const PersonSearchChoice& choice,
                                          const std::function<bool(int done, int total)>& step = {},
                                          int (*readers)(int taxpayers) = ReaderThreads);

} // namespace admin
