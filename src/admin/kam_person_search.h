#pragma once
// The admin manager's search of individual taxpayers, without its window: the eleven lists
// as rows of data over the shared frame (kam_search_frame.h), and the computed search
// FillComputedTaxpayerSearch, which reads every taxpayer of the snapshot on reader threads
// over ranges of file numbers (kam_search_readers.h), each by one query per table stepped
// side by side (store::PersonWalk, the file open's reader), computes him there on a
// data::Person of his own as opening his file would, and writes his row of the chosen list
// into KAMSearch1 converted as it prints. The client data module is never touched.

#include "admin/kam_search_frame.h"
#include "platform/db/db.h"
#include "platform/db/statement.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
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
struct KeyRange;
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

class KeptColumns;

// The stored value of a column of the client's main row (a Null or missing column is an
// invalid QVariant): the kept columns of a reader's walk, or a function giving them.
class StoredColumn {
  public:
    StoredColumn(const KeptColumns& kept) : kept_(&kept) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<QVariant, const F&, const char*> &&
                                                !std::is_same_v<std::decay_t<F>, StoredColumn> &&
                                                !std::is_same_v<std::decay_t<F>, KeptColumns>>>
    StoredColumn(F&& of) : of_(std::forward<F>(of)) {}
    QVariant operator()(const char* column) const;
    // Whether the column holds a tick, as StoredTicked judges its value: read as stored,
    // without a QVariant, where the kept columns hold a number (a status row asks fourteen).
    bool Ticked(const char* column) const;

  private:
    const KeptColumns* kept_ = nullptr;
    std::function<QVariant(const char*)> of_;
};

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
    // The current client's values as stored (a missing column: none), made QVariants only
    // when a row asks for them: a list copies a few of the columns kept for every list.
    template <class Walk> void Take(const Walk& walk) {
        for (size_t i = 0; i < columns_.size(); ++i) {
            const db::StoredValue* v = walk.Cell(at_[i]);
            values_[i] = v ? std::optional<db::StoredValue>(*v) : std::nullopt;
        }
    }
    QVariant operator()(const char* column) const;
    bool Ticked(const char* column) const; // StoredColumn::Ticked

  private:
    const std::optional<db::StoredValue>* find(const char* column) const; // nullptr: not kept
    std::vector<const char*> columns_;
    std::vector<int> at_;
    std::vector<std::optional<db::StoredValue>> values_;
};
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
    // `row` as the table's row `rowid`: rows written out of order stand, and are copied, in
    // the order of their rowids. `ready`, when given, holds the rowid and the row's values
    // as ReadyRows made them: bound as they stand when the row names the columns of the row
    // before, and held until kRowsPerInsert such rows are written by one statement (each
    // INSERT's own start and end were a third of writing a row). Any other row is written
    // after those held; Finish writes the last of them.
    void WriteAt(qint64 rowid, const ResultRow& row, const db::BoundValues* ready = nullptr);
    // Writes the rows still held: every row given is written once it returns. A writer that
    // goes without it (a search cancelled or failed, its transaction rolled back) drops them.
    void Finish();
    static constexpr int kRowsPerInsert = 16;
    // The table's columns as the file declares them (read once, on the writer's thread).
    const std::vector<db::ColumnDef>& Declared();

  private:
    db::Database& print_;
    QString table_;
    std::optional<std::vector<db::ColumnDef>> declared_;
    std::vector<QByteArray> columns_;
    std::vector<std::optional<db::ColumnDef>> defs_; // of columns_, as the file declares them
    std::unique_ptr<db::Statement> insert_;
    std::unique_ptr<db::CallerChecks> checks_;
    QString into_, marks_;  // of insert_: "table (columns)", "(?, ...)"
    int rowsPerInsert_ = 1; // of insertMany_: kRowsPerInsert, fewer where the engine binds fewer values
    std::unique_ptr<db::Statement> insertMany_; // kRowsPerInsert rows of columns_
    db::BoundValues held_;                      // the ready rows held, one after another
    int heldRows_ = 0;
};

// The rows of a ResultWriter's table made ready to write on another thread (a search's
// reader, beside the thread that writes them): each value judged by its column's checks as
// WriteAt judges it and bound as db::Statement binds it. One per thread; `declared` is the
// writer's Declared() and outlives it.
class ReadyRows {
  public:
    explicit ReadyRows(const std::vector<db::ColumnDef>& declared) : declared_(declared) {}
    // `rowid` and `row` into `out`; false when WriteAt must write the row itself (a value
    // only the engine can judge or that breaks its column's check, a column the table lacks,
    // a value of a kind only the statement's own rule binds).
    bool Make(qint64 rowid, const ResultRow& row, db::BoundValues& out);

  private:
    const std::vector<db::ColumnDef>& declared_;
    std::vector<const char*> columns_;       // of the row before
    std::vector<const db::ColumnDef*> defs_; // of columns_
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
// What a computed search reads of its kind of client, on each of its readers
// (kam_search_readers.h). The search's one loop, of every kind, is FillComputedSearch.
struct ComputedClients {
    const char* table;                      // the kind's main table (Kelv2026, TRUSTDetails, CompanyDetails)
    const char* keyColumn;                  // its number (DCLNO, TDCLNO, CDCLNO)
    std::vector<const char*> storedColumns; // of the main row, that the rows copy as stored
    std::vector<const char*> nameColumns;   // that name a client not computed
    // The walk over a range of the clients on a reader's own connection of the snapshot
    // (its file is "main").
    std::function<std::unique_ptr<store::RecordWalk>(db::Database& conn, const store::KeyRange& range)> walk;
    // The client the walk stands on, read (the walk then stands on the next) and computed:
    // his row of the chosen list, or nullopt when the list does not take him; `failure` set
    // when he cannot be read. It runs on the readers: it touches nothing but the client it
    // reads and what it is given to read only.
    std::function<std::optional<ResultRow>(store::RecordWalk& walk, const StoredColumn& stored, QString& failure)> row;
};
// How many readers a search of so many clients is given on this machine
// (kam_search_readers.cpp): one for a few hundred (its own opening would cost more than it
// saves), at most as many as the processors the program may run on (the search's own
// thread mostly waits for the rows it writes) and never more than four.
int ReaderThreads(int clients);

// The computed search of every kind: the clients of the snapshot attached to `print` as
// `alias` read and computed by `clients` on reader threads over ranges of their numbers
// (`readers`: the readers given a search of so many, a test's own number), each row
// written into `table` of `print` (inside the caller's transaction) as the row of its
// client's place in the file, so the list stands in number order as one walk gives it. A
// client that cannot be read or computed is named in `failed` by `nameColumns` and its
// number ("Anna Botha (file 7): why"), in number order, never listed with half his figures.
// `step(k, n)` is told of each client written; false stops the search (cancelled).
ComputedSearch FillComputedSearch(db::Database& print, const QString& alias, const QString& table,
                                  const ComputedClients& clients, const std::function<bool(int done, int total)>& step,
                                  int (*readers)(int clients) = ReaderThreads);

// The taxpayers of the snapshot attached to `print` as `alias`, each read by
// PersonSearchReads(), computed as opening his file would (ComputeLikeOpening) and written
// into KAMSearch1 by FillComputedSearch.
ComputedSearch FillComputedTaxpayerSearch(db::Database& print, const QString& alias, const PersonSearchChoice& choice,
                                          const std::function<bool(int done, int total)>& step = {},
                                          int (*readers)(int taxpayers) = ReaderThreads);

} // namespace admin
