#include "data/schema/MDBFunction.h"

#include "platform/db/db.h"
#include "platform/os/os.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <unistd.h>

namespace schema {

namespace {
// The whole file on disk before it is renamed into place: a database that has its name
// is complete, also after a power cut.
bool syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

namespace {

// The refusals the primitives absorb: the object exists already, is not there to delete,
// or the engine will not take the definition. The definition is then simply not applied.
// Any other engine failure (disk, lock, permission) stops the build of that database.
bool IsAbsorbed(int number) {
    switch (number) {
    case db::err::TableExists:         // 3010
    case db::err::ObjectNotFound:      // 3011
    case db::err::DuplicateKey:        // 3022: a unique index over equal values
    case db::err::SecondAutoIncrement: // 3090
    case db::err::FieldExists:         // 3191
    case db::err::InvalidFieldType:    // 3259
    case db::err::NoFieldDefined:      // 3264
    case db::err::IndexNotFound:       // 3265
    case db::err::IndexExists:         // 3284
    case db::err::TypeConversion:      // 3421: a default that does not fit the column
        return true;
    default: return false;
    }
}

QString Key(const QString& name) { return name.toLower(); }

// The columns of an index list: a list without a comma is one column; otherwise the pieces
// between commas, each exactly as written. A comma at the end adds nothing, and when that
// comma is the only one the index gets no column at all.
QStringList IndexColumns(const QString& fields) {
    if (!fields.contains(QLatin1Char(','))) return {fields};
    QStringList parts = fields.split(QLatin1Char(','));
    if (fields.endsWith(QLatin1Char(','))) {
        if (fields.count(QLatin1Char(',')) == 1) return {};
        parts.removeLast();
    }
    return parts;
}

bool ColumnIsIndexed(db::Database& database, const QString& table, const QString& column) {
    for (const auto& index : database.Indexes(table))
        for (const auto& field : index.fields)
            if (field.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString CannotUpdateText(const QString& path) {
    return QStringLiteral("Cannot Update ") + path + QStringLiteral(" at this stage.Please try again later");
}

} // namespace

bool IsKnownType(int type) {
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 12: return true;
    default: return false;
    }
}

void ApplyFieldOption(db::ColumnDef& column, int option) {
    int value = 0;
    switch (option) {
    case 10: value = 3601; break;
    case 11: value = 0; break;
    case 12: value = 4201; break;
    case 13: value = 3902; break;
    case 14: value = 4214; break;
    case 15: value = 4101; break;
    case 17: value = 4216; break;
    case 18: value = 4250; break;
    case 20: value = 4222; break;
    case 21: value = 192; break; // three digits: the foreign farming code 0192
    case 22: value = 4228; break;
    case 23: value = 4113; break;
    case 30: value = 1; break;
    case option::AutoIncrement: column.autoIncrement = true; return;
    default: return; // a plain column
    }
    column.required = true;
    column.defaultValue = value;
}

struct MDBFunction::State {
    // Current database.
    std::shared_ptr<db::Database> database;
    QString path;      // the database's own file name
    QString buildPath; // where a new database is built until it is complete
    bool created = false;
    bool copied = false; // begun as a copy, not opened yet
    bool failed = false;
    bool inTransaction = false;

    // Current table.
    bool hasTable = false;
    QString table;
    bool pending = false; // a new table, created with all its columns at the next flush
    std::vector<db::ColumnDef> pendingColumns;
    QSet<QString> columns; // lower-case names of the table's columns
    bool hasAutoIncrement = false;

    BuildResult result;
    StepHook hook = nullptr;
    BeforeCommit beforeCommit;
    Opener opener;

    void clearTable() {
        hasTable = false;
        table.clear();
        pending = false;
        pendingColumns.clear();
        columns.clear();
        hasAutoIncrement = false;
    }

    void recordFailure(int number, const QString& message, const QString& file) {
        result.ok = false;
        if (result.error == 0 && result.message.isEmpty()) {
            result.error = number;
            result.message = message;
        }
        if (!file.isEmpty() && !result.failed.contains(file)) result.failed << file;
    }

    void fail(const db::Error& e) {
        failed = true;
        recordFailure(e.number(),
                      QStringLiteral("The database ") + path + QStringLiteral(" could not be brought up to date: ") +
                          e.description(),
                      path);
    }

    // Runs one step of the build: a refusal the primitives absorb changes nothing, any other
    // engine failure marks the database as failed.
    template <class Step> void guarded(Step&& step) {
        try {
            step();
        } catch (const db::Error& e) {
            if (!IsAbsorbed(e.number())) fail(e);
        }
    }

    bool usable() const { return database && !failed; }

    void loadColumns() {
        columns.clear();
        hasAutoIncrement = false;
        for (const auto& column : database->Columns(table)) {
            columns.insert(Key(column.name));
            hasAutoIncrement = hasAutoIncrement || column.autoIncrement;
        }
    }

    void flushPending() {
        if (!pending) return;
        pending = false;
        if (!usable()) return;
        try {
            database->CreateTable(table, pendingColumns);
        } catch (const db::Error& e) {
            if (!IsAbsorbed(e.number())) {
                fail(e);
            } else {
                // One column the engine refuses must not cost the table the others: make
                // the table with its first column and add the rest one by one.
                guarded([&] { database->CreateTable(table, {pendingColumns.front()}); });
                for (size_t i = 1; i < pendingColumns.size() && usable(); ++i)
                    guarded([&] { database->AddColumn(table, pendingColumns[i]); });
                if (usable()) guarded([&] { loadColumns(); });
            }
        }
        pendingColumns.clear();
    }

    // A copy is opened for its step before the commit alone; without one it is never opened.
    void openCopy() {
        copied = false;
        if (!beforeCommit) return;
        try {
            database = db::Database::OpenScratch(buildPath);
            database->BeginTrans();
            inTransaction = true;
        } catch (const db::Error& e) {
            fail(e);
        }
    }

    void finishDatabase() {
        const bool wasCopied = copied;
        if (copied) openCopy();
        if (database) closeDatabase();
        else if (!wasCopied)
            return;
        if (created) {
            if (failed) {
                QFile::remove(buildPath);
            } else if (!syncFile(buildPath) || !QFile::rename(buildPath, path)) {
                QFile::remove(buildPath);
                recordFailure(db::err::GeneralFailure, CannotUpdateText(path), path);
            }
        }
        created = false;
        failed = false;
        buildPath.clear();
    }

    // The current database's last steps, its commit (or its rollback after a failure), closed.
    void closeDatabase() {
        flushPending();
        clearTable();
        if (beforeCommit && !failed && inTransaction) {
            const BeforeCommit step = std::move(beforeCommit);
            beforeCommit = nullptr;
            try {
                step(*database);
            } catch (const db::Error& e) {
                fail(e);
            }
        }
        beforeCommit = nullptr;
        if (!failed && inTransaction) {
            try {
                database->CommitTrans();
            } catch (const db::Error& e) {
                fail(e);
            }
        }
        if (failed && inTransaction) {
            try {
                database->Rollback();
            } catch (const db::Error&) {
                // closing below discards what was not committed
            }
        }
        inTransaction = false;
        try {
            database->Close();
        } catch (const db::Error&) {
        }
        database.reset();
    }

    void abandonDatabase() {
        if (!database && !copied) return;
        failed = true;
        pending = false;
        beforeCommit = nullptr;
        finishDatabase();
    }
};

MDBFunction::MDBFunction() : d_(std::make_unique<State>()) {}

MDBFunction::~MDBFunction() {
    try {
        d_->abandonDatabase();
    } catch (...) {
    }
}

void MDBFunction::MakeDatabase(const QString& path) { MakeDatabase(path, CopyInto()); }

bool MDBFunction::MakeDatabase(const QString& path, const CopyInto& copy) {
    d_->finishDatabase();
    if (path.isEmpty()) {
        d_->path.clear();
        d_->recordFailure(db::err::NetworkLost3044, CannotUpdateText(path), QString());
        return false;
    }
    QFileInfo info(path);
    const QString real = os::FindFileNoCase(info.absolutePath(), info.fileName());
    d_->path = real;
    try {
        d_->database = d_->opener ? d_->opener(real) : db::Database::Open(real);
    } catch (const db::Error& e) {
        // Not there (or its folder is not): created below. An existing file that cannot
        // be opened is the caller's to decide on.
        if (e.number() != db::err::FileNotFound && e.number() != db::err::NetworkLost3044) throw;
    }
    if (!d_->database) {
        // Built under another name so that an interrupted build leaves no file behind
        // that looks like a finished database.
        d_->buildPath = real + QStringLiteral(".building");
        QFile::remove(d_->buildPath);
        if (copy && copy(d_->buildPath)) {
            d_->created = true;
            d_->copied = true;
            return true;
        }
        QFile::remove(d_->buildPath); // what a copy that failed half-way left
        try {
            // Nothing else reads the file under construction and a build cut short leaves it
            // to be removed by the next one: its writes need no journal on disk and no sync
            // at a commit, its header's included. The finished file is synced once before it
            // takes its name.
            d_->database = db::Database::CreateScratch(d_->buildPath);
            d_->created = true;
        } catch (const db::Error& e) {
            QFile::remove(d_->buildPath);
            d_->buildPath.clear();
            d_->recordFailure(e.number(), CannotUpdateText(path), real);
            return false;
        }
    }
    try {
        d_->database->BeginTrans();
        d_->inTransaction = true;
    } catch (const db::Error& e) {
        d_->fail(e);
    }
    return false;
}

void MDBFunction::MakeTable(const QString& name) {
    d_->flushPending();
    d_->clearTable();
    if (!d_->usable()) return;
    d_->guarded([&] {
        if (d_->hook) d_->hook(name);
        d_->table = name;
        d_->hasTable = true;
        if (d_->database->TableExists(name)) {
            d_->loadColumns();
        } else {
            d_->pending = true;
            db::ColumnDef inUse;
            inUse.name = QStringLiteral("In Use");
            inUse.type = db::FieldType::Boolean;
            d_->pendingColumns.push_back(inUse);
            d_->columns.insert(Key(inUse.name));
        }
    });
    if (!d_->usable()) d_->clearTable();
}

void MDBFunction::MakeField(const QString& name, int type, int size, int option) {
    if (!IsKnownType(type) || name.isEmpty()) return; // the engine refuses such a column; nothing changes
    db::ColumnDef column;
    column.name = name;
    column.type = static_cast<db::FieldType>(type);
    column.size = type == 10 ? size : 0;
    ApplyFieldOption(column, option);
    if (option == option::Drop) {
        if (!d_->usable() || !d_->hasTable) return;
        const QString key = Key(name);
        if (!d_->columns.contains(key)) return;
        if (d_->pending) {
            auto& cols = d_->pendingColumns;
            d_->hasAutoIncrement = false;
            for (auto it = cols.begin(); it != cols.end();) {
                if (Key(it->name) == key) {
                    it = cols.erase(it);
                } else {
                    d_->hasAutoIncrement = d_->hasAutoIncrement || it->autoIncrement;
                    ++it;
                }
            }
            d_->columns.remove(key);
            return;
        }
        d_->guarded([&] {
            if (ColumnIsIndexed(*d_->database, d_->table, name)) return; // the engine keeps a column that an index uses
            d_->database->DropColumn(d_->table, name);
            d_->loadColumns();
        });
        return;
    }
    MakeField(column);
}

void MDBFunction::MakeField(const db::ColumnDef& column) {
    if (!d_->usable() || !d_->hasTable || column.name.isEmpty()) return;
    const QString key = Key(column.name);
    if (d_->columns.contains(key)) return;                    // an existing column stays as it is
    if (column.autoIncrement && d_->hasAutoIncrement) return; // one automatic number per table
    if (d_->pending) {
        d_->pendingColumns.push_back(column);
        d_->columns.insert(key);
        d_->hasAutoIncrement = d_->hasAutoIncrement || column.autoIncrement;
        return;
    }
    d_->guarded([&] {
        d_->database->AddColumn(d_->table, column);
        d_->columns.insert(key);
        d_->hasAutoIncrement = d_->hasAutoIncrement || column.autoIncrement;
    });
}

void MDBFunction::MakeIndex(const QString& name, const QString& fields, int primary, int unique) {
    d_->flushPending();
    if (!d_->usable() || !d_->hasTable) return;
    d_->guarded([&] {
        for (const auto& index : d_->database->Indexes(d_->table))
            if (index.name.compare(name, Qt::CaseInsensitive) == 0) d_->database->DropIndex(d_->table, index.name);
        const QStringList columns = IndexColumns(fields);
        if (columns.isEmpty()) return;
        for (const auto& column : columns)
            if (!d_->columns.contains(Key(column))) return; // a column the table lacks: the index is not built
        db::IndexInfo index;
        index.name = name;
        index.fields = columns;
        index.primary = primary != 0;
        index.unique = unique != 0;
        try {
            d_->database->CreateIndex(d_->table, index);
        } catch (const db::Error& e) {
            // Rows stored before the index was unique may repeat a key: the file keeps a
            // plain index rather than fail its upgrade.
            if (e.number() != db::err::DuplicateKey || index.primary || !index.unique) throw;
            index.unique = false;
            d_->database->CreateIndex(d_->table, index);
        }
    });
}

void MDBFunction::MakeRowIfEmpty(const QStringList& columns, const QVariantList& values) {
    d_->flushPending();
    if (!d_->usable() || !d_->hasTable) return;
    d_->guarded([&] {
        auto& database = *d_->database;
        const QString table = db::Quote(d_->table);
        if (database.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong() > 0) return;
        QStringList names;
        QStringList marks;
        QVariantList params;
        for (int i = 0; i < columns.size() && i < values.size(); ++i) {
            if (!d_->columns.contains(Key(columns[i]))) continue;
            names << db::Quote(columns[i]);
            marks << QStringLiteral("?");
            params << values[i];
        }
        if (names.isEmpty())
            database.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES"));
        else
            database.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                 names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                 marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                             params);
    });
}

BuildResult MDBFunction::Finish() {
    d_->finishDatabase();
    return d_->result;
}

void MDBFunction::RecordFailure(int number, const QString& message, const QString& database) {
    d_->recordFailure(number, message, database);
}

bool MDBFunction::MakeField(db::Database& database, const QString& table, const QString& name, int type, int size,
                            int option) {
    if (!IsKnownType(type) || name.isEmpty()) return false;
    try {
        if (!database.TableExists(table)) return false;
        bool exists = false;
        bool hasAutoIncrement = false;
        for (const auto& column : database.Columns(table)) {
            exists = exists || column.name.compare(name, Qt::CaseInsensitive) == 0;
            hasAutoIncrement = hasAutoIncrement || column.autoIncrement;
        }
        if (option == option::Drop) {
            if (!exists) return true;
            if (ColumnIsIndexed(database, table, name)) return false;
            database.DropColumn(table, name);
            return true;
        }
        if (exists) return true;
        db::ColumnDef column;
        column.name = name;
        column.type = static_cast<db::FieldType>(type);
        column.size = type == 10 ? size : 0;
        ApplyFieldOption(column, option);
        if (column.autoIncrement && hasAutoIncrement) return false;
        database.AddColumn(table, column);
        return true;
    } catch (const db::Error& e) {
        if (IsAbsorbed(e.number())) return false;
        throw;
    }
}

db::Database* MDBFunction::CurrentDatabase() const { return d_->database.get(); }

QString MDBFunction::CurrentPath() const { return d_->path; }

QString MDBFunction::CurrentTable() const { return d_->hasTable ? d_->table : QString(); }

void MDBFunction::SetStepHook(StepHook hook) { d_->hook = hook; }

void MDBFunction::SetBeforeCommit(BeforeCommit step) { d_->beforeCommit = std::move(step); }

void MDBFunction::SetOpener(Opener open) { d_->opener = std::move(open); }

} // namespace schema
