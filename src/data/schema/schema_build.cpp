#include "data/schema/schema.h"
#include "data/schema/formgen_documents.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/os/os.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <charconv>

namespace schema {

DatabasePaths WorkingDatabasePaths() {
    const auto& app = data::CD().app;
    return {app.DbPathPersonWork, app.DbPathTrustWork, app.DbPathCompanyWork};
}

void BuildTables(MDBFunction& builder, std::span<const TableDef> tables) {
    for (const auto& table : tables) {
        builder.MakeTable(QString::fromUtf8(table.name));
        for (const auto& field : table.fields)
            builder.MakeField(QString::fromUtf8(field.name), field.type, field.size, field.option);
        for (const auto& index : table.indexes)
            builder.MakeIndex(QString::fromUtf8(index.name), QString::fromUtf8(index.fields), 0, index.unique ? 1 : 0);
    }
}

void MAKENEWDB_EXTENDED(MDBFunction& builder, const DatabasePaths& paths) {
    BuildTables(builder, PersonExtensionTables());
    builder.MakeDatabase(paths.trustWork);
    BuildTables(builder, TrustTables());
    builder.MakeDatabase(paths.companyWork);
    BuildTables(builder, CompanyTables());
}

namespace {

// Runs a build and turns an error that a primitive passed on (an existing file that
// cannot be opened) into the run's outcome; the databases finished before it stay built.
template <class Steps> BuildResult Run(Steps&& steps) {
    MDBFunction builder;
    try {
        steps(builder);
    } catch (const db::Error& e) {
        builder.RecordFailure(e.number(),
                              QStringLiteral("The database ") + builder.CurrentPath() +
                                  QStringLiteral(" could not be opened: ") + e.description(),
                              builder.CurrentPath());
    }
    return builder.Finish();
}

} // namespace

BuildResult MAKENEWDB(const DatabasePaths& paths) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(paths.personWork);
        BuildTables(builder, PersonTables());
        MAKENEWDB_EXTENDED(builder, paths);
    });
}

BuildResult MAKENEWDB() { return MAKENEWDB(WorkingDatabasePaths()); }

BuildResult MAKENEWDB_EXTENDED(const DatabasePaths& paths) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(paths.personWork);
        MAKENEWDB_EXTENDED(builder, paths);
    });
}

void BuildSettingsTables(MDBFunction& builder) {
    const auto rows = SettingsDefaultRows();
    for (const auto& table : SettingsTables()) {
        BuildTables(builder, std::span<const TableDef>(&table, 1));
        for (const auto& row : rows) {
            if (qstrcmp(row.table, table.name) != 0)
                continue;
            QStringList columns;
            QVariantList values;
            for (const auto& value : row.values) {
                columns << QString::fromUtf8(value.column);
                values << value.value;
            }
            builder.MakeRowIfEmpty(columns, values);
        }
    }
}

BuildResult MAKESETUPUT(const QString& settingsPath) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(settingsPath);
        BuildSettingsTables(builder);
    });
}

BuildResult MAKESETUPUT() { return MAKESETUPUT(data::CD().app.DbPathSettings); }

void BuildPrintTables(MDBFunction& builder, const std::vector<PrintTableDef>& tables) {
    for (const auto& table : tables) {
        builder.MakeTable(table.name);
        for (const auto& column : table.columns)
            builder.MakeField(column);
        if (table.heading)
            builder.MakeRowIfEmpty();
    }
}

namespace {

// The stamp of a set of print tables: their names, heading flags and columns. A print
// database built completely keeps it as its user version, so a start that finds the stamp
// of this program's tables neither walks the whole schema again nor writes the file.
qint32 TablesStamp(const std::vector<PrintTableDef>& tables) {
    // "|name|type|size|required|default|automatic" for each column, the numbers in decimal
    // and the ticks as 1 or 0, after the table's name and a byte 1 for a heading table,
    // "\n" after its columns: the bytes the files built so far were stamped with, put
    // together in one buffer and hashed once (the start makes the stamp every time).
    QByteArray all;
    all.reserve(64 * 1024);
    char digits[16];
    auto number = [&](int n) {
        const auto r = std::to_chars(digits, digits + sizeof digits, n);
        all.append(digits, r.ptr - digits);
    };
    for (const auto& t : tables) {
        all.append(t.name.toUtf8());
        if (t.heading) all.append('\1');
        for (const auto& c : t.columns) {
            all.append('|').append(c.name.toUtf8()).append('|');
            number(int(c.type));
            all.append('|');
            number(c.size);
            all.append('|').append(c.required ? '1' : '0').append('|');
            all.append(c.defaultValue.toString().toUtf8());
            all.append('|').append(c.autoIncrement ? '1' : '0');
        }
        all.append('\n');
    }
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(all);
    const QByteArray d = h.result();
    // Positive and never 0, the user version of a file built before the stamp was kept.
    const quint32 v = (quint32(quint8(d[0])) << 24 | quint32(quint8(d[1])) << 16 | quint32(quint8(d[2])) << 8 |
                       quint32(quint8(d[3]))) & 0x7fffffffu;
    return v == 0 ? 1 : qint32(v);
}

// True when the database file at `path` carries `stamp` in its header. Read from the
// header alone, without opening the database: a file with a journal beside it may hold a
// half-written transaction and is opened (and rolled back) by the build instead.
bool CarriesStamp(const QString& path, qint32 stamp) {
    const QFileInfo info(path);
    const QString real = os::FindFileNoCase(info.absolutePath(), info.fileName());
    if (QFile::exists(real + QStringLiteral("-journal")) || QFile::exists(real + QStringLiteral("-wal"))) return false;
    QFile f(real);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return false;
    const qint32 v = qint32(quint32(quint8(head[60])) << 24 | quint32(quint8(head[61])) << 16 |
                            quint32(quint8(head[62])) << 8 | quint32(quint8(head[63])));
    return v == stamp;
}

template <class Steps> BuildResult BuildStamped(const QString& path, const std::vector<PrintTableDef>& tables, Steps&& steps) {
    const qint32 stamp = TablesStamp(tables);
    if (CarriesStamp(path, stamp)) return BuildResult{};
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(path);
        BuildPrintTables(builder, tables);
        steps(builder);
        // Kept in the same transaction as the tables: a build cut short keeps no stamp.
        builder.SetBeforeCommit(
            [stamp](db::Database& d) { d.Execute(QStringLiteral("PRAGMA user_version = %1").arg(stamp)); });
    });
}

} // namespace

BuildResult BuildPrintTables(const QString& path, const std::vector<PrintTableDef>& tables) {
    return BuildStamped(path, tables, [](MDBFunction&) {});
}

BuildResult MakePrintDatabase(const QString& printPath) { return BuildPrintTables(printPath, AllPrintTables()); }
BuildResult MakePrintDatabase() { return MakePrintDatabase(data::CD().app.DbPathPrint); }
BuildResult MakeFormGenDatabase(const QString& formGenPath) {
    return BuildStamped(formGenPath, FormGenTables(), [](MDBFunction& builder) {
        // A new FormGen.mdb gets the standard documents' lines.
        if (db::Database* database = builder.CurrentDatabase()) FillFormGenDocuments(*database);
    });
}
BuildResult MakeFormGenDatabase() { return MakeFormGenDatabase(data::CD().app.DbPathFormGen); }

} // namespace schema
