#pragma once
// The database layer every store, printout and schema build works through: Access-style
// databases kept as SQLite 3 files. It gives what the program used of DAO over Jet and
// raises the old engine's error numbers, so callers handle the numbers they always knew
// (3024 file not found, 3265 item not found, 3343 unrecognised format, ...).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace db {

namespace detail {
struct Schema;
struct TableInfo;
} // namespace detail

// Engine error numbers the program handles by number.
namespace err {
constexpr int NetworkLost3001 = 3001; // invalid argument / connection lost
constexpr int TableExists = 3010;     // table already exists
constexpr int ObjectNotFound = 3011;  // could not find the object
constexpr int NoCurrentRecord = 3021;
constexpr int FileNotFound = 3024;    // could not find the database file
constexpr int NetworkLost3043 = 3043; // disk or network error
constexpr int NetworkLost3044 = 3044; // not a valid path
constexpr int NetworkLost3059 = 3059; // operation cancelled by user / lost
constexpr int TableNotFound = 3078;   // cannot find the input table or query
constexpr int SecondAutoIncrement = 3090;
constexpr int FieldTooSmall = 3163; // text longer than the column's size
constexpr int FieldExists = 3191;   // cannot define field more than once
constexpr int DatabaseExists = 3204;
constexpr int IndexNotFound = 3265; // item not found in this collection (also a field)
constexpr int IndexExists = 3284;
constexpr int RequiredMissing = 3314; // a required field holds no value
constexpr int LockedByOther = 3260;   // locked by another user
constexpr int UnrecognisedFormat = 3343;
constexpr int Overflow = 6; // a value out of range for an Integer column
constexpr int OutOfMemory = 7;
constexpr int GeneralFailure = 3000;
constexpr int NoCurrentIndex = 3019;    // Seek on a recordset with no index set
constexpr int UpdateWithoutEdit = 3020; // Update with no AddNew/Edit; or a move while one is pending
constexpr int DuplicateKey = 3022;      // a unique index refused the value
constexpr int NotInTransaction = 3034;  // commit or rollback with no transaction begun
constexpr int NoPermission = 3051;      // the file cannot be opened for writing
constexpr int TooFewParameters = 3061;  // the SQL's ? placeholders and the values differ
constexpr int RecordDeleted = 3167;     // the current row was deleted (by another user)
constexpr int InvalidFieldType = 3259;  // e.g. automatic numbering on a column that is not Long
constexpr int NoFieldDefined = 3264;    // a table or index with no columns
constexpr int ObjectClosed = 3420;      // the database was closed
constexpr int TypeConversion = 3421;    // a value that does not fit the column's type
} // namespace err

// True for the numbers that mean the network link to a master database is gone.
bool IsNetworkLoss(int number);

class Error : public std::runtime_error {
  public:
    Error(int number, const QString& description);
    int number() const { return number_; }
    QString description() const { return QString::fromUtf8(what()); }

  private:
    int number_;
};

// DAO field type codes, as the schema builders pass them.
enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3, // 16-bit signed; a value outside -32768..32767 is refused
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,  // a day serial (days from 30/12/1899), fraction = time of day
    Text = 10, // at most `size` characters; a longer value is refused (3163)
    Memo = 12,
};

struct ColumnDef {
    QString name;
    FieldType type = FieldType::Double;
    int size = 0;          // Text only
    bool required = false; // no missing value allowed
    QVariant defaultValue; // invalid QVariant = no default
    bool autoIncrement = false;
};

struct IndexInfo {
    QString name;
    QStringList fields;
    bool primary = false;
    bool unique = false;
};

class Recordset;
class Cursor;

// Rows of a query: columns by name (without regard to case) and values.
class QueryResult {
  public:
    QStringList columns;
    std::vector<QVariantList> rows;
    int columnIndex(const QString& name) const; // -1 when absent
    QVariant value(size_t row, const QString& column) const;
};

class Database : public std::enable_shared_from_this<Database> {
  public:
    // Opens an existing file shared and writable. A missing file raises 3024; a folder that
    // does not exist 3044; a file that is not a database (or is empty) 3343. The file name
    // is matched without regard to case when the exact name is absent.
    static std::shared_ptr<Database> Open(const QString& path);
    // Creates a new empty database; a file already at `path` raises 3204.
    static std::shared_ptr<Database> Create(const QString& path);
    // Creates a new empty database under a name of its own that nothing else opens until
    // the caller has finished it, synced it and renamed it into place (a build): its
    // writes keep their journal in memory and no commit syncs, from the file's first
    // byte on. A build cut short leaves a file the next build removes, never a half-made
    // database under the real name. 3204 when a file is already at `path`.
    static std::shared_ptr<Database> CreateScratch(const QString& path);
    // Opens a file under construction that a build put at such a name of its own (a copy of
    // an empty database): its writes, as a scratch database's, keep their journal in memory
    // and no commit syncs. A missing file raises 3024, one that is no database 3343.
    static std::shared_ptr<Database> OpenScratch(const QString& path);
    // Opens `path`, creating it when it does not exist.
    static std::shared_ptr<Database> OpenOrCreate(const QString& path);
    // Opens an existing file that nothing through this connection can change (a copy of
    // it can still be written elsewhere with CompactInto).
    static std::shared_ptr<Database> OpenReadOnly(const QString& path);
    // The same, waiting up to `busyTimeoutMs` (rather than 5 s) for another connection's
    // write from the first read on: the schema read of the open itself waits as long, so a
    // shared master kept busy by other workstations' saves is not refused at the open.
    static std::shared_ptr<Database> Open(const QString& path, int busyTimeoutMs);
    static std::shared_ptr<Database> OpenReadOnly(const QString& path, int busyTimeoutMs);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Close();
    bool IsOpen() const;
    QString path() const { return path_; }

    // SQL with bound parameters only (`?` placeholders, in order). Returns rows changed.
    // Identifiers in the text must be quoted with Quote(); a double-quoted word is always an
    // identifier (a misspelt one raises 3265), never a text. The values are counted before
    // anything runs (3061 when they do not match), and several statements run as one unit:
    // a failure of any leaves none done. Transactions go through BeginTrans and its kin.
    int Execute(const QString& sql, const QVariantList& params = {});
    QueryResult Query(const QString& sql, const QVariantList& params = {});
    QVariant Scalar(const QString& sql, const QVariantList& params = {});
    // The rows of a query stepped one at a time, for reads too large to hold at once (every
    // person of a whole database). The cursor keeps the database object alive; several
    // cursors may step side by side on one connection.
    Cursor OpenCursor(const QString& sql, const QVariantList& params = {});

    // A table-type recordset over `table` (3078 when the table does not exist).
    // The recordset keeps the database object alive; after Close() it raises 3420.
    Recordset OpenRecordset(const QString& table);

    // ---- Schema ----
    // A table named that does not exist raises 3078 in every call below that takes one.
    // Inside a transaction, a table just created is written to the file as one CREATE
    // TABLE when anything else than adding its columns happens (a schema build adds
    // 1,200 columns; one ALTER each would rewrite the whole schema every time).
    // Required columns: NOT NULL (with the default, existing rows get it). A required
    // column with no default added to a table that holds rows is refused a missing value
    // for new rows and on edits of that column only; old rows keep theirs.
    // Index names belong to their table, as they did in the old engine.
    bool TableExists(const QString& table) const;               // without regard to case
    QStringList TableNames() const;                             // the program's tables, in creation order
    std::vector<ColumnDef> Columns(const QString& table) const; // in stored order
    bool ColumnExists(const QString& table, const QString& column) const;
    // Whether the table of the file attached as `alias` ("main": the connection's own) has
    // the column, both without regard to case, found in the engine's own schema: no walk of
    // a wide table's columns. False when the file, the table or the column is not there.
    bool HasColumn(const QString& alias, const QString& table, const QString& column) const;
    // Creates a table with the given columns (3010 when it exists).
    void CreateTable(const QString& table, const std::vector<ColumnDef>& columns);
    void AddColumn(const QString& table, const ColumnDef& column); // 3191 when it exists
    void DropColumn(const QString& table, const QString& column);  // 3265 when missing
    void DropTable(const QString& table);
    std::vector<IndexInfo> Indexes(const QString& table) const;
    void CreateIndex(const QString& table, const IndexInfo& index); // 3284 when it exists
    void DropIndex(const QString& table, const QString& index);     // 3265 when missing

    // ---- Between files ----
    // Attaches another database file under `alias` (for INSERT INTO alias.table SELECT ...).
    // A missing file raises 3024 (it is never created), one that is not a database 3343.
    // SQLite attaches only outside a transaction: attach first, then BeginTrans.
    // A file the work only reads is attached ReadOnly: a transaction then writes one file
    // alone and needs no super-journal. A super-journal lies beside the main file under that
    // workstation's own path; after a crash another workstation (or the same folder moved)
    // cannot find it and takes the half-written file's journal for a finished one.
    enum class AttachMode { ReadWrite, ReadOnly };
    void Attach(const QString& path, const QString& alias, AttachMode mode = AttachMode::ReadWrite);
    void Detach(const QString& alias);

    // ---- Transactions ----
    // Immediate takes the write lock of every file of the connection at the start, so two
    // workstations writing one master never deadlock half-way. Deferred takes each file's
    // at the first statement that writes it: a transaction that writes one of several
    // attached files read-write then commits that file alone, with no super-journal. In a
    // deferred transaction the first statement on a file it writes must be the write: a
    // file read first and then written does not wait for another workstation's write.
    enum class Begin { Immediate, Deferred };
    void BeginTrans(Begin begin = Begin::Immediate);
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;
    int TransactionDepth() const; // 0 outside a transaction, 1 + the savepoints inside

    // ---- Maintenance ----
    // Writes a compacted copy of the whole database into `newPath` (which must not exist).
    void CompactInto(const QString& newPath);
    // True when the engine finds the file sound.
    bool IntegrityCheck();
    // The engine's quick check: every page, the structure of every table and index and the
    // required values, but no index compared with its table's rows. On the program's own
    // files it takes about as long as the full check, which the start-up keeps.
    bool QuickCheck();

    // The raw connection (a table still being defined is written out first).
    sqlite3* handle() const;
    // The most values one statement may bind on this connection (the engine's own limit).
    int MostParameters() const;

  private:
    Database();
    // busyTimeoutMs < 0: the layer's 5 s.
    enum class Made { Opened, Created, Scratch, ScratchOpened };
    static std::shared_ptr<Database> openFile(const QString& path, Made made, bool readOnly = false,
                                              int busyTimeoutMs = -1);
    static std::shared_ptr<Database> create(const QString& path, Made made);
    void checkOpen() const;
    void ensureSchema() const;
    void invalidateSchema() const;
    void restampSchema() const;
    void flushPending() const;
    void discardPending() const;
    detail::TableInfo* findTable(const QString& table) const; // nullptr when absent
    detail::TableInfo& table(const QString& table) const;     // 3078 when absent
    void loadColumns(detail::TableInfo& t) const;
    void loadIndexes(detail::TableInfo& t) const;
    void run(const QString& sql, const QVariantList& params = {}) const;
    bool check(const QString& pragma);
    template <class F> void atomically(F&& f) const;

    sqlite3* db_ = nullptr;
    QString path_;
    int transDepth_ = 0;
    qint64 generation_ = 0; // rollbacks so far: what open recordsets read may be gone
    std::unique_ptr<detail::Schema> schema_;
    // The connection's settings when it opened, while connections are kept (KeepConnections):
    // a connection whose settings changed is closed, never handed to the next open.
    QString keptSettings_;
    bool keepable_ = false;
    bool readOnly_ = false;
    bool park();
    void noteOpenSettings(bool create);
    void hookRollback();
    static std::shared_ptr<Database> unpark(const QString& path, bool readOnly);
    friend class Recordset;
    friend class Transaction;
    friend class KeepConnections;
};

// For as long as one lives, a file closed and opened again is not opened anew: Close()
// keeps the connection (with the schema it has read) and the next Open of the same file
// takes it back, so a run of short reads of one file, as the start-up makes, reads its
// schema once. Only a connection left as it opened is kept: no transaction, no statement
// still prepared, nothing attached, its settings unchanged. Open takes a kept connection
// only while the name still leads to the very file it has open (a file moved aside or
// made anew under the name is opened anew). The last guard to go closes what it kept.
class KeepConnections {
  public:
    KeepConnections();
    // A guard of one file alone, named as Open is given it: its connections are kept as any
    // guard keeps them, another file's are not (the print database, opened and closed by
    // every printout and every search, is kept so for the program's life).
    explicit KeepConnections(const QString& path);
    ~KeepConnections();
    KeepConnections(const KeepConnections&) = delete;
    KeepConnections& operator=(const KeepConnections&) = delete;
    // Connections kept now (for tests).
    static int Kept();

  private:
    bool every_ = true;
    QString file_;
};

// Double-quotes an identifier for SQL text ("SITE (4101)", "In Use", "Fund/Organisation").
QString Quote(const QString& identifier);

// One transaction for as long as the guard lives: rolled back unless commit() is called.
class Transaction {
  public:
    explicit Transaction(Database& db, Database::Begin begin = Database::Begin::Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool done_ = false;
    int depth_ = 0; // the level this guard began, so it never rolls back an outer one
};

// The checks a file declares for a column's values (a text's size; a Byte's, Integer's and
// Long's range, then whole numbers), made on `v` before it is written: raises the error the
// engine's check raises (3163, 6, 13) and returns true when it passes; false when `v` is of a
// kind the engine converts before it checks (a number in a text column, a text in a
// number's), which only the engine can judge.
bool CheckValue(const ColumnDef& c, const QVariant& v);
// The same checks, raising nothing, for a writer's other threads: what CheckValue would do
// with `v` (pass it, leave it to the engine, or raise).
enum class Judgement { Passes, EngineJudges, Breaks };
Judgement JudgeValue(const ColumnDef& c, const QVariant& v);

// While it lives, `d` writes without the engine's CHECK constraints: for a writer that has
// passed every value through CheckValue (a search writes thousands of result rows, and the
// engine measuring each of their text columns again was a third of writing them). A
// statement prepared while it lives has no checks; prepared statements are made again when
// it begins and ends. NOT NULL and the required values are still the engine's.
class CallerChecks {
  public:
    explicit CallerChecks(Database& d);
    ~CallerChecks();
    CallerChecks(const CallerChecks&) = delete;
    CallerChecks& operator=(const CallerChecks&) = delete;

  private:
    Database& d_;
    bool on_ = false; // this one turned the checks off
};

// One stored value as the file holds it, for a reader that converts it into a typed member
// without a QVariant (a walk over every client of a file reads hundreds of thousands).
struct StoredValue {
    enum Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Null;
    qint64 integer = 0;
    double real = 0;
    QString text;             // Text
    QByteArray blob;          // Blob
    QVariant variant() const; // the value as Query and Cursor::row give it
};

// Rows of a query, one at a time: after opening, the first row is current (AtEnd when the
// query gave none). Values as Query gives them; a step that fails raises db::Error. The
// row's values are made when they are first asked for, so a reader of a few columns
// (value, read) makes no others. Its readers (the walks over a snapshot) write nothing to
// the tables a cursor steps: a text of the current row is read from the file's page when
// asked for, and a write to that table between the step and the asking could change it.
class Cursor {
  public:
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    ~Cursor();
    const QStringList& columns() const;
    int columnIndex(const QString& name) const; // without regard to case, -1 when absent
    bool AtEnd() const;
    const QVariantList& row() const;  // the current row (3021 at the end)
    QVariant value(int column) const; // one value of the current row, as row() gives it
    void read(int column, StoredValue& out) const;
    // Every value of the current row, each as read() reads it, into out[0 .. columns().size()).
    void readAll(StoredValue* out) const;
    void MoveNext(); // 3021 at the end

  private:
    friend class Database;
    Cursor();
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A table-type recordset. With no index set, rows come in insertion order and the current
// row after opening is the first one. With an index set, rows come in the order of the
// index's columns (text without regard to case), rows of equal key in insertion order.
class Recordset {
  public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    // Orders the rows by the named index of the table (3265 when the table has none by
    // that name) and moves to the first row.
    void SetIndex(const QString& indexName);
    QString Index() const;

    // Seek "=" or ">=" on the current index's first column(s), text without regard to
    // case; the first row in index order that answers becomes current. Sets NoMatch; with
    // no match the recordset is at EOF (no current row), so nothing reads a wrong row.
    // With no index set, 3019.
    void Seek(const QString& op, const QVariantList& keys);
    void Seek(const QString& op, const QVariant& key) { Seek(op, QVariantList{key}); }
    bool NoMatch() const { return noMatch_; }

    // MoveFirst/MoveLast on no rows leave EOF and BOF true; MoveNext at EOF and
    // MovePrevious at BOF raise 3021. A move while an added or edited row is pending
    // raises 3020 instead of dropping the row: call Update or CancelUpdate first.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool AtEOF() const; // past the last row (or no rows): the old EOF
    bool AtBOF() const; // before the first row (or no rows): the old BOF
    int RecordCount() const;

    // Field access by name without regard to case; a missing column raises 3265; reading
    // with no current row raises 3021.
    QVariant Field(const QString& name) const;
    double GetDouble(const QString& name, double missing = 0) const;
    int GetInt(const QString& name, int missing = 0) const;
    QString GetText(const QString& name, const QString& missing = QString()) const;
    bool GetBool(const QString& name, bool missing = false) const;
    // Sets a field of the row being added or edited (3020-like error 3021 when neither).
    void SetField(const QString& name, const QVariant& value);

    // After AddNew + Update the row that was current before stays current (an empty
    // recordset stays at EOF); after Edit + Update the edited row stays current. A failed
    // Update keeps the row pending, so the caller can correct it or CancelUpdate.
    void AddNew();
    void Edit();
    void Update(); // writes the added or edited row; type, size and range are checked
    void CancelUpdate();
    // Deletes the current row. As before, the deleted row's place stays current until the
    // next move: MoveNext then lands on the row that followed it (AtEOF when the last row
    // went), MovePrevious on the one before; reading a field there reads the row that
    // followed. So both "Delete, MoveNext" loops and "Delete, read on" loops visit each
    // row once.
    void Delete();

  private:
    friend class Database;
    Recordset(Database* db, const QString& table);
    void reload();
    struct Impl;
    std::unique_ptr<Impl> d_;
    bool noMatch_ = false;
};

} // namespace db
