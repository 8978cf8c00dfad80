#include "store/master_upgrade.h"
#include "store/server/server_master.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/master.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace store {

namespace {

MasterUpgradeHook g_hook = nullptr;

void Step(const char* name) {
    if (g_hook) g_hook(name);
}

QString Fold(const QString& s) { return s.toLower(); }

std::vector<schema::TableDef> TablesOf(ServerFileKind kind) {
    std::vector<schema::TableDef> tables;
    auto add = [&](std::span<const schema::TableDef> s) { tables.insert(tables.end(), s.begin(), s.end()); };
    switch (kind) {
    case ServerFileKind::PersonMaster:
        add(schema::PersonTables());
        add(schema::PersonExtensionTables());
        break;
    case ServerFileKind::TrustMaster: add(schema::TrustTables()); break;
    case ServerFileKind::CompanyMaster: add(schema::CompanyTables()); break;
    case ServerFileKind::SysAdmin: add(schema::SysAdminTables()); break;
    }
    return tables;
}

// The file's tables with their columns and its indexes, by folded name: two reads of the
// schema, whatever the number of tables.
struct Layout {
    QHash<QString, QSet<QString>> columns;
    QSet<QString> indexes;
};

Layout ReadLayout(db::Database& d) {
    Layout l;
    const db::QueryResult cols = d.Query(QStringLiteral(
        "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p WHERE m.type = 'table'"));
    for (const auto& row : cols.rows) l.columns[Fold(row.at(0).toString())].insert(Fold(row.at(1).toString()));
    const db::QueryResult idx = d.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    for (const auto& row : idx.rows) l.indexes.insert(Fold(row.at(0).toString()));
    return l;
}

// An index's columns as the builder reads its list (see MDBFunction::MakeIndex).
QStringList IndexColumns(const QString& fields) {
    if (!fields.contains(QLatin1Char(','))) return {fields};
    QStringList parts = fields.split(QLatin1Char(','));
    if (fields.endsWith(QLatin1Char(','))) parts.removeLast();
    return parts;
}

// What the file lacks, and the tables the builder is given to add it: each table that gains
// anything, with its columns (never a column the table list drops: that is the working
// databases' business, a master keeps its data) and its indexes.
struct Plan {
    QStringList missing;
    bool raiseVersion = false;                        // the person master's version is below this program's
    std::deque<std::vector<schema::FieldDef>> fields; // stable storage for the spans below
    std::vector<schema::TableDef> tables;
};

void PlanFor(const Layout& l, ServerFileKind kind, Plan& plan) {
    for (const schema::TableDef& def : TablesOf(kind)) {
        const QString table = QString::fromUtf8(def.name);
        const auto have = l.columns.constFind(Fold(table));
        const bool exists = have != l.columns.cend();
        bool needed = !exists;
        if (!exists) plan.missing << table;
        std::vector<schema::FieldDef> kept;
        QSet<QString> after = exists ? *have : QSet<QString>{QStringLiteral("in use")};
        for (const schema::FieldDef& f : def.fields) {
            const QString name = QString::fromUtf8(f.name);
            if (f.option == schema::option::Drop || !schema::IsKnownType(f.type) || name.isEmpty()) continue;
            kept.push_back(f);
            if (after.contains(Fold(name))) continue;
            after.insert(Fold(name));
            if (exists) {
                plan.missing << table + QLatin1Char('.') + name;
                needed = true;
            }
        }
        for (const schema::IndexDef& i : def.indexes) {
            const QString name = QString::fromUtf8(i.name);
            bool buildable = true;
            for (const QString& c : IndexColumns(QString::fromUtf8(i.fields)))
                buildable = buildable && after.contains(Fold(c));
            if (!buildable) continue; // the builder makes no index over a column the table lacks
            const QString sqlName = Fold(table + QStringLiteral("::") + name);
            if (l.indexes.contains(sqlName) || l.indexes.contains(sqlName + QStringLiteral("::primary")) ||
                l.indexes.contains(Fold(name)))
                continue;
            if (exists) plan.missing << table + QStringLiteral(" index ") + name;
            needed = true;
        }
        if (!needed) continue;
        plan.fields.push_back(std::move(kept));
        plan.tables.push_back({def.name, plan.fields.back(), def.indexes});
    }
}

// The version the log-on compares: a person master whose stored version is below this
// program's is raised in the transaction that adds its tables and columns, so the version
// never claims columns the file lacks, and a workstation still running the version before
// is told of the conflict at its log-on.
// The version raised to is this workstation's own (its working copy's, at most this
// program's): a workstation whose working copy could not be brought up to date never
// raises the folder past itself.
double TargetVersion() { return std::min<double>(schema::CurrentSchemaVersion, data::CD().app.DbVersionLocal); }

bool VersionBelowCurrent(db::Database& d) {
    if (!d.TableExists(QStringLiteral("DefInvOpt")) ||
        !d.ColumnExists(QStringLiteral("DefInvOpt"), QStringLiteral("UpDateDB")))
        return false;
    return d.Scalar(QStringLiteral("SELECT count(*) FROM DefInvOpt WHERE UpDateDB > 0 AND UpDateDB < ?"),
                    {TargetVersion()})
               .toInt() > 0;
}

void RaiseVersion(db::Database& d) {
    const double target = TargetVersion();
    d.Execute(QStringLiteral("UPDATE DefInvOpt SET UpDateDB = ? WHERE UpDateDB > 0 AND UpDateDB < ?"),
              {target, target});
}

QStringList Missing(const QString& path, ServerFileKind kind, Plan* plan = nullptr) {
    Plan own;
    Plan& p = plan ? *plan : own;
    auto d = OpenMasterForReading(path);
    PlanFor(ReadLayout(*d), kind, p);
    if (kind == ServerFileKind::PersonMaster) p.raiseVersion = VersionBelowCurrent(*d);
    d->Close();
    return p.missing;
}

// A file the upgrade would write that it cannot: said before the builder opens it.
void RequireWritable(const QString& path) {
    auto d = OpenMasterForReading(path);
    const bool readOnly = sqlite3_db_readonly(d->handle(), "main") == 1;
    d->Close();
    if (readOnly || !QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        throw db::Error(db::err::NoPermission,
                        QStringLiteral("it can only be read (the file or its folder is read-only)"));
}

StepResult Failure(int number, const QString& text) {
    StepResult r;
    r.number = number;
    r.description = text;
    r.outcome = SortFailure(number);
    return r;
}

StepResult UpgradeFile(const QString& path, ServerFileKind kind, bool& added) {
    added = false;
    Plan plan;
    StepResult r = RunMasterStep([&] { Missing(path, kind, &plan); });
    if (!r.ok()) return r;
    Step("planned");
    if (plan.missing.isEmpty() && !plan.raiseVersion) return r;
    r = RunMasterStep([&] { RequireWritable(path); });
    if (!r.ok()) return r;

    schema::MDBFunction builder;
    // The server database's own open; a file that vanished since the read is never made anew.
    builder.SetOpener([](const QString& p) -> std::shared_ptr<db::Database> {
        if (!QFileInfo(p).isFile())
            throw db::Error(db::err::ObjectNotFound, QStringLiteral("the file is no longer there"));
        return OpenMaster(p);
    });
    try {
        builder.MakeDatabase(path);
        if (plan.raiseVersion) builder.SetBeforeCommit(RaiseVersion);
        schema::BuildTables(builder, plan.tables);
    } catch (const db::Error& e) {
        builder.RecordFailure(e.number(), e.description(), path);
    }
    const schema::BuildResult b = builder.Finish();
    if (!b.ok) return Failure(b.error ? b.error : db::err::GeneralFailure, b.message);
    Step("committed");
    added = true;
    // What the builder could not add (an engine that refused a definition) is said, never
    // left for a save to drop.
    QStringList still;
    r = RunMasterStep([&] { still = Missing(path, kind); });
    if (!r.ok()) return r;
    if (!still.isEmpty())
        return Failure(db::err::GeneralFailure,
                       QStringLiteral("it still lacks %1 after the upgrade").arg(still.join(", ")));
    return r;
}

} // namespace

QStringList MissingFromServerFile(const QString& path, ServerFileKind kind) { return Missing(path, kind); }

StepResult UpgradeMasterFile(const QString& path, ServerFileKind kind, bool& added) {
    return UpgradeFile(path, kind, added);
}

MasterUpgradeResult UpgradeServerMasters(const MasterPaths& masters, const QString& sysAdmin) {
    MasterUpgradeResult out;
    // A practice server's schemas are built or brought up to date by version, one
    // transaction a database; a server folder's files by the files' own way.
    QHash<QString, bool> built;
    const std::pair<QString, ServerFileKind> files[] = {
        {masters.person, ServerFileKind::PersonMaster},
        {masters.trust, ServerFileKind::TrustMaster},
        {masters.company, ServerFileKind::CompanyMaster},
        {sysAdmin, ServerFileKind::SysAdmin},
    };
    for (const auto& [path, kind] : files) {
        bool added = false;
        std::unique_ptr<Master> master;
        out.step = RunMasterStep([&] { master = Master::At(path); });
        if (out.step.ok()) out.step = master->upgrade(kind, built, added);
        if (added) out.upgraded << path;
        if (!out.step.ok()) {
            out.file = path;
            return out;
        }
    }
    return out;
}

QString MasterUpgradeMessage(const MasterUpgradeResult& r) {
    if (r.ok()) return QString();
    const QString crlf = QStringLiteral("\r\n");
    QString reason = r.step.description;
    QString advice;
    switch (r.step.outcome) {
    case StepOutcome::Busy:
        reason = QStringLiteral("another workstation kept it busy for longer than Kelvor waits (%1 seconds)")
                     .arg(data::CD().app.MasterBusyTimeoutMs / 1000.0);
        advice = QStringLiteral("Log on again in a moment.");
        break;
    case StepOutcome::NetworkLost:
        advice = QStringLiteral("Make sure this workstation can reach and write to the file and its folder, then log "
                                "on again.");
        break;
    default: advice = QStringLiteral("Have the database checked or restored from a backup, then log on again."); break;
    }
    if (r.step.number == db::err::NoPermission && IsServerLocation(r.file)) {
        // A role the server refuses the schema to: nothing is wrong with the database.
        const QString schema = ServerSchemaOf(r.file), role = ServerRoleOf(r.file);
        return QStringLiteral("Kelvor could not bring the server database ") + schema +
               QStringLiteral(" up to date for this version: the practice server's role \"") + role +
               QStringLiteral("\" lacks the rights on the schema ") + schema + QStringLiteral(" (") +
               r.step.description + QStringLiteral(").") + crlf + crlf +
               QStringLiteral("The log-on was stopped.  Have the practice server's administrator give the role the "
                              "use of the schema ") +
               schema + QStringLiteral(" and of its tables (or log on with a role that has them), then log on again.");
    }
    return QStringLiteral("Kelvor could not bring the server database ") + QDir::toNativeSeparators(r.file) +
           QStringLiteral(" up to date for this version:") + crlf + reason + QStringLiteral(".") + crlf + crlf +
           QStringLiteral("The log-on was stopped: a save into a database that lacks this version's columns and "
                          "tables would lose what was typed.  ") +
           advice;
}

void SetMasterUpgradeHook(MasterUpgradeHook hook) { g_hook = hook; }

} // namespace store
