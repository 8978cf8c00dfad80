#include "store/server_fixture.h"

#include "platform/db/db.h"
#include "store/server/server_master.h"
#include "support/PgServer.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

std::pair<pg::Address, QString> Split(const QString& location) {
    const qsizetype hash = location.indexOf(QLatin1Char('#'));
    pg::Address a;
    EXPECT_TRUE(pg::ParseAddress(location.left(hash), a)) << location.toStdString();
    return {a, QUrl::fromPercentEncoding(location.mid(hash + 1).toUtf8())};
}

} // namespace

ServerMasters MakeServerMasters() {
    // The tables are built once a test program, then each test gets a copy of that database.
    static const QString built = [] {
        const pg::Address a = PgServer::Shared().freshDatabase(QStringLiteral("store_built"));
        auto c = pg::Connection::Connect(a);
        const auto r = schema::BuildServerDatabase(*c);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return a.database;
    }();
    ServerMasters m;
    m.address = PgServer::Shared().freshDatabase(QStringLiteral("store"), built);
    m.masters = {store::ServerLocation(m.address, schema::ServerPart::Person),
                 store::ServerLocation(m.address, schema::ServerPart::Trust),
                 store::ServerLocation(m.address, schema::ServerPart::Company)};
    m.sys = store::ServerLocation(m.address, schema::ServerPart::SysAdmin);
    return m;
}

pg::Rows OnServer(const QString& location, const QString& sql, const QVariantList& params) {
    const auto [address, schemaName] = Split(location);
    auto c = pg::Connection::Connect(address);
    c->Exec(QStringLiteral("SELECT set_config('search_path', $1, false)"), {pg::QuoteIdentifier(schemaName)});
    return c->Exec(sql, params);
}

QString ForServer(const QString& sql, const QStringList& identifiers) {
    QString s = sql;
    for (const QString& id : identifiers)
        s.replace(QRegularExpression("\\b" + QRegularExpression::escape(id) + "\\b"), pg::QuoteIdentifier(id));
    int n = 0;
    QString out;
    for (const QChar c : s) out += c == '?' ? QStringLiteral("$%1").arg(++n) : QString(c);
    return out;
}

QVariant ScalarOn(const QString& where, const QString& sql, const QStringList& identifiers,
                  const QVariantList& params) {
    if (store::IsServerLocation(where)) {
        const pg::Rows r = OnServer(where, ForServer(sql, identifiers), params);
        return r.rows.empty() || r.rows[0].isEmpty() ? QVariant() : r.rows[0][0];
    }
    auto d = db::Database::Open(where);
    const QVariant v = d->Scalar(sql, params);
    d->Close();
    return v;
}

void ExecOn(const QString& where, const QString& sql, const QStringList& identifiers, const QVariantList& params) {
    if (store::IsServerLocation(where)) {
        OnServer(where, ForServer(sql, identifiers), params);
        return;
    }
    auto d = db::Database::Open(where);
    d->Execute(sql, params);
    d->Close();
}

QString SnapshotOf(const QString& location, const QString& templateFile, const QString& path) {
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(templateFile, path));
    const auto [address, schemaName] = Split(location);
    auto c = pg::Connection::Connect(address);
    c->Begin(false);
    c->Exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    // Every column of the schema in one read, by table.
    QHash<QString, QStringList> columns;
    for (const auto& r : c->Exec(QStringLiteral("SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c ON "
                                                "c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                "WHERE n.nspname = $1 AND c.relkind = 'r' AND a.attnum > 0 AND NOT "
                                                "a.attisdropped AND a.attname <> $2 ORDER BY c.relname, a.attnum"),
                                 {schemaName, QString::fromUtf8(schema::ServerRowColumn)})
                             .rows)
        columns[r[0].toString()] << r[1].toString();
    auto d = db::Database::Open(path);
    db::Transaction t(*d);
    for (const QString& table : d->TableNames()) {
        d->Execute(QStringLiteral("DELETE FROM %1").arg(db::Quote(table)));
        if (!columns.contains(table)) continue;
        QStringList pgCols, dbCols, marks;
        for (const QString& col : columns[table]) {
            if (!d->ColumnExists(table, col)) continue;
            pgCols << pg::QuoteIdentifier(col);
            dbCols << db::Quote(col);
            marks << QStringLiteral("?");
        }
        if (pgCols.isEmpty()) continue;
        const pg::Rows rows =
            c->Exec(QStringLiteral("SELECT %1 FROM %2.%3 ORDER BY %4")
                        .arg(pgCols.join(QLatin1Char(',')), pg::QuoteIdentifier(schemaName), pg::QuoteIdentifier(table),
                             pg::QuoteIdentifier(QString::fromUtf8(schema::ServerRowColumn))));
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(db::Quote(table), dbCols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        for (const auto& r : rows.rows) d->Execute(insert, r);
    }
    t.commit();
    d->Close();
    c->Commit();
    return path;
}

namespace {
struct DroppedAnswer {
    QString location, sql;
    double key = 0;
    bool dropped = false;
    bool armed = false;
    pg::CommitHook previous = nullptr;
};
DroppedAnswer& Dropping() {
    static DroppedAnswer d;
    return d;
}
} // namespace

void DropAnswerOfCommitStoring(const QString& location, const char* table, const char* keyColumn, double key) {
    DroppedAnswer& d = Dropping();
    d.location = location;
    d.sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = $1")
                .arg(pg::QuoteIdentifier(QString::fromUtf8(table)), pg::QuoteIdentifier(QString::fromUtf8(keyColumn)));
    d.key = key;
    d.dropped = false;
    d.armed = true;
    d.previous = pg::SetCommittedHook([] {
        DroppedAnswer& w = Dropping();
        if (!w.armed || w.dropped || OnServer(w.location, w.sql, {w.key}).rows[0][0].toLongLong() == 0) return;
        w.dropped = true;
        throw pg::Error({}, QStringLiteral("server closed the connection unexpectedly (the tests dropped the answer)"),
                        true);
    });
}

bool StopDroppingCommitAnswers() {
    DroppedAnswer& d = Dropping();
    pg::SetCommittedHook(d.previous);
    d.armed = false;
    return d.dropped;
}

} // namespace testing_support
