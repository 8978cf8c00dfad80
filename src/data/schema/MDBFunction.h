#pragma once
// The four building primitives through which every database, table, column and index that
// the program builds itself is created or brought up to date: a missing database, table or
// column is created, an existing one is taken unchanged, an index is always dropped and
// built anew. So one sequence of calls builds a new database and upgrades an older one.
//
// The state (current database, current table) belongs to one MDBFunction object, not to
// the program: a new MakeDatabase leaves no table current, so a MakeField without a
// MakeTable of its own never lands on a table of the previous database. Code that adds a
// column to a known table later (the company save) uses the explicit static MakeField.
//
// Each database's build runs in one transaction: it is committed when the next
// MakeDatabase begins or Finish() is called, and rolled back when any step met an
// unexpected engine failure, so a build never leaves half a schema behind. A database file
// that did not exist is built under a temporary name beside it and gets its real name only
// once complete. Finish() says whether every database of the run was built completely.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

namespace db {
class Database;
struct ColumnDef;
} // namespace db

namespace schema {

// The outcome of a build run over one or more databases.
struct BuildResult {
    bool ok = true;     // every database of the run was built completely
    int error = 0;      // engine error number of the first failure (0 when none)
    QString message;    // the first failure, in words the window can show
    QStringList failed; // the databases whose build was rolled back or never started
    explicit operator bool() const { return ok; }
};

// Option codes of MakeField (the DAO field type codes are in schema_tables.h).
namespace option {
constexpr int Plain = 0;
constexpr int AutoIncrement = 16;
constexpr int Drop = 44;
} // namespace option

// The DAO type codes MakeField makes a column of; a field of any other is left out.
bool IsKnownType(int type);

// Fills a column definition for `option`: required with its default value for 10 to 15,
// 17, 18, 20 to 23 and 30; auto-increment for 16; plain for every other code.
void ApplyFieldOption(db::ColumnDef& column, int option);

class MDBFunction {
  public:
    MDBFunction();
    ~MDBFunction(); // an unfinished database is rolled back
    MDBFunction(const MDBFunction&) = delete;
    MDBFunction& operator=(const MDBFunction&) = delete;

    // Finishes the previous database (commit, or roll back after a failure), then makes
    // the file at `path` current, creating it when it does not exist. A file that exists
    // but cannot be opened (not a database, locked) raises its db::Error to the caller.
    // A file that can be neither created nor opened leaves no current database, so the
    // calls that follow change nothing; the run then reports the failure.
    void MakeDatabase(const QString& path);
    // Puts a whole database at the build name of a file that does not exist (the empty
    // database of its kind made when the program was built); true when it did.
    using CopyInto = std::function<bool(const QString& buildPath)>;
    // As MakeDatabase, but a missing file begins as what `copy` puts at its build name, when
    // it puts one there: true then, and its tables are there already (MakeTable and the
    // primitives after it change nothing). The copy is opened only to run the step before
    // the commit (SetBeforeCommit) in one transaction, and is synced once and takes its name
    // at the finish as a file built here does.
    bool MakeDatabase(const QString& path, const CopyInto& copy);
    // Makes the table current, creating it with its first column `In Use` when missing.
    // An existing table is taken unchanged, whatever columns it has.
    void MakeTable(const QString& name);
    // Adds the column to the current table unless one of that name exists (an existing
    // column keeps its type, size, default and required setting); option 44 drops the
    // column of that name with its data instead.
    void MakeField(const QString& name, int type, int size, int option);
    void MakeField(const db::ColumnDef& column);
    // Drops the index of that name from the current table and builds it again over the
    // listed columns (comma-separated, each taken exactly as written). An index whose
    // columns the table lacks is not built.
    void MakeIndex(const QString& name, const QString& fields, int primary = 0, int unique = 0);
    // Adds one row to the current table when it has none: the named columns get the values,
    // the others their defaults. Columns the table lacks are left out.
    void MakeRowIfEmpty(const QStringList& columns = {}, const QVariantList& values = {});

    // Finishes the current database and returns the outcome of the whole run.
    BuildResult Finish();
    // Records a failure that the caller caught (an unopenable database, say).
    void RecordFailure(int number, const QString& message, const QString& database = {});

    // The explicit form for code that adds a column to a known table of an open database:
    // the same rules as MakeField. True when the table now matches the definition (the
    // column is there, or for option 44 gone); false when the table is missing or the
    // engine refused the change.
    static bool MakeField(db::Database& database, const QString& table, const QString& name, int type, int size,
                          int option);

    db::Database* CurrentDatabase() const;
    QString CurrentPath() const;  // the file of the last MakeDatabase
    QString CurrentTable() const; // empty when no table is current

    // Called at every MakeTable before it acts; a db::Error it raises counts as an engine
    // failure of that step. Lets a test break a build half-way.
    using StepHook = void (*)(const QString& table);
    void SetStepHook(StepHook hook);

    // Runs once for the current database, inside its build transaction, after its last
    // table is written and just before the commit (rows salvaged from a damaged copy go
    // in there, so they land together with the tables or not at all). A db::Error it
    // raises counts as a failure of that database's build. The next MakeDatabase clears it.
    using BeforeCommit = std::function<void(db::Database&)>;
    void SetBeforeCommit(BeforeCommit step);

    // Opens an existing file at MakeDatabase in place of the plain open (a server
    // database's own open, with its busy wait and journal settings). A file it reports
    // missing (3024, 3044) is created as by the plain open; the caller that must never
    // create one reports another number.
    using Opener = std::function<std::shared_ptr<db::Database>(const QString& path)>;
    void SetOpener(Opener open);

  private:
    struct State;
    std::unique_ptr<State> d_;
};

} // namespace schema
