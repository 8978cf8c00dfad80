#include "data/schema/schema.h"
#include "data/schema/db_templates.h"
#include "data/schema/formgen_documents.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/os/os.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <optional>
#include <string>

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

namespace {

// The declared schema's stamp goes into the file's header (its user version) in the same
// transaction as the tables: a build cut short keeps the stamp the file had before, so the
// next start builds again.
// A file that carries it already is not written for it (a build run at every start, as the
// settings build is, then commits without a write of its own).
// `also`, when given, writes its rows in the same transaction, before the stamp.
void StampAtCommit(MDBFunction& builder, qint32 stamp, const MDBFunction::BeforeCommit& also = {}) {
    builder.SetBeforeCommit([stamp, also](db::Database& d) {
        if (also) also(d);
        if (d.Scalar(QStringLiteral("PRAGMA user_version")).toLongLong() != stamp)
            d.Execute(QStringLiteral("PRAGMA user_version = %1").arg(stamp));
    });
}

} // namespace

namespace {

// Each settings table with its starting row when it is empty.
void BuildTablesWithStartingRows(MDBFunction& builder, std::span<const TableDef> tables) {
    const auto rows = SettingsDefaultRows();
    for (const auto& table : tables) {
        BuildTables(builder, std::span<const TableDef>(&table, 1));
        for (const auto& row : rows) {
            if (qstrcmp(row.table, table.name) != 0) continue;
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

DeclaredTables MakeDeclaredTables(DatabaseKind kind) {
    DeclaredTables t;
    switch (kind) {
    case DatabaseKind::PersonWork: t.lists = {PersonTables(), PersonExtensionTables()}; break;
    case DatabaseKind::TrustWork: t.lists = {TrustTables()}; break;
    case DatabaseKind::CompanyWork: t.lists = {CompanyTables()}; break;
    case DatabaseKind::Settings:
        t.lists = {SettingsTables()};
        t.startingRows = true;
        break;
    case DatabaseKind::Print: t.print = AllPrintTables(); break;
    case DatabaseKind::FormGen:
        t.print = FormGenTables();
        t.documents = true;
        break;
    }
    return t;
}

// The file at `path` made the builder's current database, stamped at its commit with the
// stamp of its kind and given its kind's tables: the stamp and the build read one list.
// A form-generator database gets the standard documents' lines in the same transaction
// (its stamp describes them). A missing file begins as the kind's template when one is
// whole and carries that stamp: it then has every table and those lines, and only
// `alsoAtCommit` writes its rows.
void MakeStampedDatabase(MDBFunction& builder, const QString& path, DatabaseKind kind,
                         const MDBFunction::BeforeCommit& alsoAtCommit = {}, bool fromTemplate = true) {
    const auto copy = [kind](const QString& to) { return CopyTemplate(kind, to); };
    if (builder.MakeDatabase(path, fromTemplate ? MDBFunction::CopyInto(copy) : MDBFunction::CopyInto())) {
        if (alsoAtCommit) builder.SetBeforeCommit(alsoAtCommit);
        return;
    }
    MDBFunction::BeforeCommit rows = alsoAtCommit;
    if (DeclaredTablesOf(kind).documents)
        rows = [alsoAtCommit](db::Database& database) {
            FillFormGenDocuments(database);
            if (alsoAtCommit) alsoAtCommit(database);
        };
    StampAtCommit(builder, DeclaredStamp(kind), rows);
    BuildDatabaseTables(builder, kind);
}

} // namespace

const DeclaredTables& DeclaredTablesOf(DatabaseKind kind) {
    // Made once a run, each kind when it is first asked for: the declared tables do not
    // change while the program runs, and a start that builds nothing and has its stamps
    // from the clean end's note lists none of them.
    static std::optional<DeclaredTables> kinds[kDatabaseKinds];
    std::optional<DeclaredTables>& t = kinds[int(kind)];
    if (!t) t = MakeDeclaredTables(kind);
    return *t;
}

void BuildDatabaseTables(MDBFunction& builder, DatabaseKind kind) {
    const DeclaredTables& t = DeclaredTablesOf(kind);
    for (const auto list : t.lists) {
        if (t.startingRows)
            BuildTablesWithStartingRows(builder, list);
        else
            BuildTables(builder, list);
    }
    if (!t.print.empty()) BuildPrintTables(builder, t.print);
}

void MAKENEWDB_EXTENDED(MDBFunction& builder, const DatabasePaths& paths) {
    // The person file's own stamp is given by the whole build (MAKENEWDB), never here.
    BuildTables(builder, PersonExtensionTables());
    MakeStampedDatabase(builder, paths.trustWork, DatabaseKind::TrustWork);
    MakeStampedDatabase(builder, paths.companyWork, DatabaseKind::CompanyWork);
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
        MakeStampedDatabase(builder, paths.personWork, DatabaseKind::PersonWork);
        MakeStampedDatabase(builder, paths.trustWork, DatabaseKind::TrustWork);
        MakeStampedDatabase(builder, paths.companyWork, DatabaseKind::CompanyWork);
    });
}

BuildResult MAKENEWDB() { return MAKENEWDB(WorkingDatabasePaths()); }

BuildResult MAKENEWDB(const DatabasePaths& paths, const MDBFunction::BeforeCommit& personRows) {
    return Run([&](MDBFunction& builder) {
        MakeStampedDatabase(builder, paths.trustWork, DatabaseKind::TrustWork);
        MakeStampedDatabase(builder, paths.companyWork, DatabaseKind::CompanyWork);
        // Without the other two the person file keeps no rows, as a build that failed
        // writes none: the next start builds them and writes its rows then.
        const bool othersBuilt = builder.Finish().ok;
        MakeStampedDatabase(builder, paths.personWork, DatabaseKind::PersonWork,
                            othersBuilt ? personRows : MDBFunction::BeforeCommit());
    });
}

BuildResult MAKENEWDB_EXTENDED(const DatabasePaths& paths) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(paths.personWork);
        MAKENEWDB_EXTENDED(builder, paths);
    });
}

BuildResult BuildEmptyDatabase(const QString& path, DatabaseKind kind) {
    return Run([&](MDBFunction& builder) { MakeStampedDatabase(builder, path, kind, {}, false); });
}

BuildResult MAKESETUPUT(const QString& settingsPath) {
    return Run([&](MDBFunction& builder) { MakeStampedDatabase(builder, settingsPath, DatabaseKind::Settings); });
}

BuildResult MAKESETUPUT() { return MAKESETUPUT(data::CD().app.DbPathSettings); }

void BuildPrintTables(MDBFunction& builder, const std::vector<PrintTableDef>& tables) {
    for (const auto& table : tables) {
        builder.MakeTable(table.name);
        for (const auto& column : table.columns) builder.MakeField(column);
        if (table.heading) builder.MakeRowIfEmpty();
    }
}

namespace {

qint32 HashStamp(QByteArrayView all) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(all);
    const QByteArray d = h.result();
    // Positive and never 0, the user version of a file built before the stamp was kept.
    const quint32 v = (quint32(quint8(d[0])) << 24 | quint32(quint8(d[1])) << 16 | quint32(quint8(d[2])) << 8 |
                       quint32(quint8(d[3]))) &
                      0x7fffffffu;
    return v == 0 ? 1 : qint32(v);
}

// The stamp of a set of print tables: their names, heading flags and columns. A print
// database built completely keeps it as its user version, so a start that finds the stamp
// of this program's tables neither walks the whole schema again nor writes the file.
// With `documents`, the form generator's standard documents follow: each table's name and
// its lines, so a change of their wording gives another stamp as a column would.
qint32 TablesStamp(const std::vector<PrintTableDef>& tables, bool documents = false) {
    // "|name|type|size|required|default|automatic" for each column, the numbers in decimal
    // and the ticks as 1 or 0, after the table's name and a byte 1 for a heading table,
    // "\n" after its columns: the bytes the files built so far were stamped with, put
    // together in one buffer and hashed once (the start makes the stamp every time).
    // Put together in a plain buffer: some 60,000 pieces, appended without a call each.
    std::string all;
    all.reserve(256 * 1024);
    char digits[16];
    auto number = [&](int n) {
        const auto r = std::to_chars(digits, digits + sizeof digits, n);
        all.append(digits, r.ptr - digits);
    };
    // A name's UTF-8 bytes, appended without a copy of its own when it is plain ASCII (as
    // every declared name is).
    auto text = [&](const QString& s) {
        for (const QChar ch : s)
            if (ch.unicode() >= 0x80) {
                const QByteArray utf8 = s.toUtf8();
                all.append(utf8.constData(), size_t(utf8.size()));
                return;
            }
        for (const QChar ch : s) all.push_back(char(ch.unicode()));
    };
    for (const auto& t : tables) {
        text(t.name);
        if (t.heading) all.push_back('\1');
        for (const auto& c : t.columns) {
            all.push_back('|');
            text(c.name);
            all.push_back('|');
            number(int(c.type));
            all.push_back('|');
            number(c.size);
            all.push_back('|');
            all.push_back(c.required ? '1' : '0');
            all.push_back('|');
            if (c.defaultValue.isValid()) text(c.defaultValue.toString()); // no default adds nothing
            all.push_back('|');
            all.push_back(c.autoIncrement ? '1' : '0');
        }
        all.push_back('\n');
    }
    if (documents)
        for (const FormGenDocument& doc : FormGenDocuments()) {
            all.push_back('\2');
            text(doc.table);
            for (const QString& line : doc.lines) {
                all.push_back('|');
                text(line);
            }
            all.push_back('\n');
        }
    return HashStamp(QByteArrayView(all.data(), qsizetype(all.size())));
}

// The stamp of a list of declared tables: each table's name, each column's name, type,
// size and option code, each index's name, columns and uniqueness, in build order; and
// the starting rows of the settings tables. Any declared change (a column, its default,
// an index made unique) gives another stamp, so a file built before it is built again.
void DescribeTables(QByteArray& all, std::span<const TableDef> tables) {
    char digits[16];
    auto number = [&](int n) {
        const auto r = std::to_chars(digits, digits + sizeof digits, n);
        all.append(digits, r.ptr - digits);
    };
    for (const TableDef& t : tables) {
        all.append(t.name);
        for (const FieldDef& f : t.fields) {
            all.append('|').append(f.name).append('|');
            number(f.type);
            all.append('|');
            number(f.size);
            all.append('|');
            number(f.option);
        }
        for (const IndexDef& i : t.indexes) {
            all.append('#').append(i.name).append('|').append(i.fields).append('|').append(i.unique ? '1' : '0');
        }
        all.append('\n');
    }
}

} // namespace

qint32 StampOfTables(std::span<const TableDef> tables) {
    QByteArray all;
    all.reserve(96 * 1024);
    DescribeTables(all, tables);
    return HashStamp(all);
}

namespace {

// The stamp of the tables BuildDatabaseTables makes of the kind, read from the same list.
qint32 DeclaredTablesStamp(DatabaseKind kind) {
    const DeclaredTables& t = DeclaredTablesOf(kind);
    if (!t.print.empty()) return TablesStamp(t.print, t.documents);
    QByteArray all;
    all.reserve(96 * 1024);
    for (const auto list : t.lists) DescribeTables(all, list);
    if (t.startingRows)
        for (const DefaultRow& row : SettingsDefaultRows()) {
            all.append(row.table);
            for (const DefaultValue& v : row.values)
                all.append('|').append(v.column).append('=').append(QByteArray::number(v.value, 'g', 17));
            all.append('\n');
        }
    return HashStamp(all);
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

} // namespace

namespace {

// Each kind's stamp once it is made or taken; 0 is never a stamp (HashStamp).
qint32* KnownStamps() {
    static qint32 stamps[kDatabaseKinds] = {};
    return stamps;
}

} // namespace

qint32 DeclaredStamp(DatabaseKind kind) {
    // Made once a run, each kind when it is first asked for: the declared tables do not
    // change while the program runs.
    qint32& stamp = KnownStamps()[int(kind)];
    if (stamp == 0) stamp = DeclaredTablesStamp(kind);
    return stamp;
}

QHash<int, qint32> KnownDeclaredStamps() {
    QHash<int, qint32> known;
    for (int kind = 0; kind < kDatabaseKinds; ++kind)
        if (const qint32 stamp = KnownStamps()[kind]) known.insert(kind, stamp);
    return known;
}

void TakeDeclaredStamps(const QHash<int, qint32>& stamps) {
    for (auto it = stamps.cbegin(); it != stamps.cend(); ++it)
        if (it.key() >= 0 && it.key() < kDatabaseKinds && it.value() > 0 && KnownStamps()[it.key()] == 0)
            KnownStamps()[it.key()] = it.value();
}

qint32 MastersStamp() {
    QByteArray all;
    for (const DatabaseKind kind : {DatabaseKind::PersonWork, DatabaseKind::TrustWork, DatabaseKind::CompanyWork})
        all.append(QByteArray::number(DeclaredStamp(kind))).append('\n');
    DescribeTables(all, SysAdminTables());
    return HashStamp(all);
}

bool CarriesDeclaredSchema(const QString& path, DatabaseKind kind) { return CarriesStamp(path, DeclaredStamp(kind)); }

namespace {

// The build of one file unless it carries `stamp`, the stamp written at its commit.
template <class Steps> BuildResult BuildUnlessStamped(const QString& path, qint32 stamp, Steps&& steps) {
    if (CarriesStamp(path, stamp)) return BuildResult{};
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(path);
        StampAtCommit(builder, stamp);
        steps(builder);
    });
}

} // namespace

BuildResult BringUpToDate(const QString& path, DatabaseKind kind) { return BringUpToDate(path, kind, {}); }

BuildResult BringUpToDate(const QString& path, DatabaseKind kind, const MDBFunction::BeforeCommit& alsoAtCommit) {
    if (CarriesStamp(path, DeclaredStamp(kind))) return BuildResult{};
    return Run([&](MDBFunction& builder) { MakeStampedDatabase(builder, path, kind, alsoAtCommit); });
}

BuildResult UpgradeWorkingDatabases(const DatabasePaths& paths, const QString& settingsPath, QStringList* upgraded) {
    BuildResult all;
    const std::pair<QString, DatabaseKind> files[] = {{paths.personWork, DatabaseKind::PersonWork},
                                                      {paths.trustWork, DatabaseKind::TrustWork},
                                                      {paths.companyWork, DatabaseKind::CompanyWork},
                                                      {settingsPath, DatabaseKind::Settings}};
    for (const auto& [path, kind] : files) {
        if (path.isEmpty() || CarriesDeclaredSchema(path, kind)) continue;
        const BuildResult r = BringUpToDate(path, kind);
        if (r.ok) {
            if (upgraded) *upgraded << path;
            continue;
        }
        // The others are still brought up to date; the first failure is the one said.
        if (all.ok) {
            all.ok = false;
            all.error = r.error;
            all.message = r.message;
        }
        all.failed << r.failed;
    }
    return all;
}

BuildResult BuildPrintTables(const QString& path, const std::vector<PrintTableDef>& tables) {
    return BuildUnlessStamped(path, TablesStamp(tables),
                              [&](MDBFunction& builder) { BuildPrintTables(builder, tables); });
}

BuildResult MakePrintDatabase(const QString& printPath) { return BringUpToDate(printPath, DatabaseKind::Print); }
BuildResult MakePrintDatabase() { return MakePrintDatabase(data::CD().app.DbPathPrint); }
BuildResult MakeFormGenDatabase(const QString& formGenPath) {
    return BringUpToDate(formGenPath, DatabaseKind::FormGen);
}
BuildResult MakeFormGenDatabase() { return MakeFormGenDatabase(data::CD().app.DbPathFormGen); }

} // namespace schema
