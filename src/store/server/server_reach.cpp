#include "store/server/server_reach.h"

#include "data/schema/server_schema.h"
#include "platform/pg/pg.h"

namespace store {

namespace {

double Version(pg::Connection& c, const QString& schemaName, const char* column) {
    const QString s = pg::QuoteIdentifier(schemaName);
    if (c.Exec(QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = $1 AND table_name = "
                              "'DefInvOpt' AND lower(column_name) = lower($2)"),
               {schemaName, QString::fromUtf8(column)})
            .rows.empty())
        return 0;
    const pg::Rows r = c.Exec(
        QStringLiteral("SELECT max(%1) FROM %2.\"DefInvOpt\"").arg(pg::QuoteIdentifier(QString::fromUtf8(column)), s));
    return r.rows.empty() ? 0 : r.rows[0][0].toDouble();
}

} // namespace

ServerReach ReachServer(const pg::Address& address, const QString& password) {
    ServerReach out;
    try {
        auto c = pg::Connection::Connect(address, password);
        out.tls = c->usesTls();
        out.version = schema::ReadServerVersion(*c);
        out.tables = out.version > 0;
        const QString sys = schema::ServerSchemaName(schema::ServerPart::SysAdmin);
        out.sysVersion = Version(*c, sys, "UpdateDB");
        if (!c->Exec(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = $1 AND table_name = "
                                    "'UserNames'"),
                     {sys})
                 .rows.empty()) {
            for (const auto& r : c->Exec(QStringLiteral("SELECT \"UserName\" FROM %1.\"UserNames\" ORDER BY %2")
                                             .arg(pg::QuoteIdentifier(sys),
                                                  pg::QuoteIdentifier(QString::fromUtf8(schema::ServerRowColumn))))
                                     .rows)
                out.users << r[0].toString();
        }
        out.state = ServerReach::State::Reached;
    } catch (const pg::Error& e) {
        out.reason = e.reason();
        out.state = e.passwordNeeded() ? ServerReach::State::NeedsPassword : ServerReach::State::Failed;
    }
    return out;
}

QString BuildServerTablesAt(const pg::Address& address, const QString& password, const QString& supervisor) {
    try {
        auto c = pg::Connection::Connect(address, password);
        const auto r = schema::BuildServerDatabase(*c);
        if (!r.ok) return r.message;
        const QString users = pg::QuoteIdentifier(schema::ServerSchemaName(schema::ServerPart::SysAdmin)) +
                              QStringLiteral(".\"UserNames\"");
        c->Begin(false);
        c->Exec(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(users));
        if (!supervisor.isEmpty() && c->Exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(users)).rows.empty())
            c->Exec(QStringLiteral("INSERT INTO %1 (\"UserName\", \"LoggedOn\", \"Supervisor\") VALUES ($1, 0, -1)")
                        .arg(users),
                    {supervisor});
        c->Commit();
        return {};
    } catch (const pg::Error& e) {
        return QStringLiteral("The practice server cannot be reached: ") + e.reason();
    }
}

} // namespace store
