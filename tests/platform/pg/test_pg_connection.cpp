// The connection to a practice server on PostgreSQL, against the tests' own server.
#include "platform/pg/pg.h"
#include "support/PgServer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using testing_support::PgServer;

namespace {

struct AddressCase {
    const char* text;
    bool ok;
    const char* host;
    int port;
    const char* database;
    const char* user;
    const char* sslmode;
    const char* why; // a piece of the refusal
};

const AddressCase Addresses[] = {
    {"postgresql://server:5433/practice?user=clerk", true, "server", 5433, "practice", "clerk", "prefer", ""},
    {"postgresql://10.0.0.5/practice?user=clerk", true, "10.0.0.5", 5432, "practice", "clerk", "prefer", ""},
    {"postgres://server/practice?user=clerk&sslmode=require", true, "server", 5432, "practice", "clerk", "require",
     ""},
    {"postgresql://clerk@server/practice", true, "server", 5432, "practice", "clerk", "prefer", ""},
    {"postgresql://server/Van%20Wyk?user=J%20Smit", true, "server", 5432, "Van Wyk", "J Smit", "prefer", ""},
    {"postgresql://clerk:secret@server/practice", false, "", 0, "", "", "", "password"},
    {"postgresql://server/practice?user=clerk&password=secret", false, "", 0, "", "", "", "password"},
    {"postgresql://server/practice?sslmode=sometimes", false, "", 0, "", "", "", "sslmode"},
    {"postgresql://server/practice?options=-c%20x", false, "", 0, "", "", "", "options"},
    {"postgresql://server/", false, "", 0, "", "", "", "database"},
    {"postgresql:///practice", false, "", 0, "", "", "", "server"},
    {"/mnt/share/Server", false, "", 0, "", "", "", "postgresql://"},
};

TEST(PgAddress, ReadsWhatAPathFileHoldsAndRefusesAPassword) {
    for (const auto& c : Addresses) {
        SCOPED_TRACE(c.text);
        pg::Address a;
        QString why;
        ASSERT_EQ(pg::ParseAddress(QString::fromUtf8(c.text), a, &why), c.ok) << why.toStdString();
        if (!c.ok) {
            EXPECT_TRUE(why.contains(QLatin1String(c.why), Qt::CaseInsensitive)) << why.toStdString();
            continue;
        }
        EXPECT_EQ(a.host, QLatin1String(c.host));
        EXPECT_EQ(a.port, c.port);
        EXPECT_EQ(a.database, QString::fromUtf8(c.database));
        EXPECT_EQ(a.user, QString::fromUtf8(c.user));
        EXPECT_EQ(a.sslmode, QLatin1String(c.sslmode));
        // Written back, it reads the same.
        pg::Address again;
        ASSERT_TRUE(pg::ParseAddress(a.text(), again)) << a.text().toStdString();
        EXPECT_EQ(again.host, a.host);
        EXPECT_EQ(again.port, a.port);
        EXPECT_EQ(again.database, a.database);
        EXPECT_EQ(again.user, a.user);
        EXPECT_EQ(again.sslmode, a.sslmode);
    }
    EXPECT_TRUE(pg::IsAddress(QStringLiteral("  PostgreSQL://h/d")));
    EXPECT_FALSE(pg::IsAddress(QStringLiteral("C:/Server")));
}

TEST(PgConnection, BoundValuesStayDataAndQuotedNamesKeepTheirBlanks) {
    auto c = pg::Connection::Connect(PgServer::Shared().freshDatabase());
    const QString table = pg::QuoteIdentifier(QStringLiteral("Kelv \"2026\" Lan"));
    c->Exec(QStringLiteral("CREATE TABLE %1 (%2 smallint, \"Surname\" varchar(50))")
                .arg(table, pg::QuoteIdentifier(QStringLiteral("In Use"))));
    const QString awkward = QStringLiteral("O'Brien\"; DROP TABLE x; -- ñ");
    c->Exec(QStringLiteral("INSERT INTO %1 VALUES ($1, $2)").arg(table), {QVariant(true), awkward});
    const auto rows = c->Exec(QStringLiteral("SELECT \"In Use\", \"Surname\" FROM %1 WHERE \"Surname\" = $1").arg(table),
                              {awkward});
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].toLongLong(), 1);
    EXPECT_EQ(rows.rows[0][1].toString(), awkward);
    EXPECT_TRUE(c->Exec(QStringLiteral("SELECT $1::text"), {QVariant()}).rows[0][0].isNull());
}

TEST(PgConnection, AFailureCarriesTheServersReason) {
    auto c = pg::Connection::Connect(PgServer::Shared().freshDatabase());
    try {
        c->Exec(QStringLiteral("SELECT * FROM \"NoSuchTable\""));
        FAIL() << "no error";
    } catch (const pg::Error& e) {
        EXPECT_EQ(e.sqlState(), QLatin1String("42P01"));
        EXPECT_TRUE(e.reason().contains(QLatin1String("NoSuchTable"))) << e.what();
        EXPECT_FALSE(e.connectionLost());
        EXPECT_FALSE(e.retryable());
    }
    // The connection goes on after a failed statement outside a transaction.
    EXPECT_EQ(c->Exec(QStringLiteral("SELECT 1")).rows[0][0].toLongLong(), 1);
}

TEST(PgConnection, ACommitOfAFailedTransactionIsNoSuccess) {
    auto c = pg::Connection::Connect(PgServer::Shared().freshDatabase());
    c->Exec(QStringLiteral("CREATE TABLE t (v integer)"));
    c->Begin();
    c->Exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    EXPECT_THROW(c->Exec(QStringLiteral("SELECT 1/0")), pg::Error);
    // The server answers this COMMIT with ROLLBACK: it must not pass for a stored save.
    EXPECT_THROW(c->Commit(), pg::Error);
    EXPECT_EQ(c->Exec(QStringLiteral("SELECT count(*) FROM t")).rows[0][0].toLongLong(), 0);
}

// Statements sent together: each one's rows in order; a failure in the middle is raised
// with the server's reason, nothing after it runs, the transaction it was in stores
// nothing, and the link takes the next statement.
TEST(PgConnection, StatementsSentTogetherAnswerInOrderAndAFailureStopsTheRest) {
    auto c = pg::Connection::Connect(PgServer::Shared().freshDatabase());
    c->Exec(QStringLiteral("CREATE TABLE t (v double precision, s text)"));
    c->Begin(false);
    const auto got = c->ExecBatch({{QStringLiteral("INSERT INTO t VALUES ($1, $2), ($3, $4)"), {0.1, QVariant(), 1e-300, QString("")}},
                                   {QStringLiteral("SELECT v, s FROM t ORDER BY v"), {}},
                                   {QStringLiteral("UPDATE t SET s = $1 WHERE v < $2"), {QString("x"), 1.0}}});
    c->Commit();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].affected, 2);
    ASSERT_EQ(got[1].rows.size(), 2u);
    EXPECT_EQ(got[1].rows[0][0].toDouble(), 1e-300);
    EXPECT_FALSE(got[1].rows[0][1].isNull()); // empty text, not null
    EXPECT_EQ(got[1].rows[1][0].toDouble(), 0.1);
    EXPECT_TRUE(got[1].rows[1][1].isNull());
    EXPECT_EQ(got[2].affected, 2);

    c->Begin(false);
    try {
        c->ExecBatch({{QStringLiteral("DELETE FROM t"), {}},
                      {QStringLiteral("INSERT INTO \"NoSuchTable\" VALUES (1)"), {}},
                      {QStringLiteral("INSERT INTO t VALUES (7, 'after')"), {}}});
        ADD_FAILURE() << "a failing batch passed";
    } catch (const pg::Error& e) {
        EXPECT_TRUE(e.reason().contains("NoSuchTable")) << e.what();
        EXPECT_EQ(e.sqlState(), "42P01");
        EXPECT_FALSE(e.connectionLost());
    }
    c->Rollback();
    EXPECT_TRUE(c->idle());
    EXPECT_EQ(c->Exec(QStringLiteral("SELECT count(*) FROM t")).rows[0][0].toLongLong(), 2);
    EXPECT_EQ(c->Exec(QStringLiteral("SELECT count(*) FROM t WHERE v = 7")).rows[0][0].toLongLong(), 0);
}

struct LogOnCase {
    const char* name;
    const char* password;  // given in memory ("" = libpq's own means)
    const char* pgpassword; // PGPASSWORD ("" = unset)
    bool ok;
};

TEST(PgConnection, APasswordComesFromMemoryOrLibpqAndAWrongOneIsRefusedWithTheReason) {
    auto& server = PgServer::Shared();
    const pg::Address admin = server.freshDatabase();
    {
        auto c = pg::Connection::Connect(admin);
        c->Exec(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'clerk') THEN "
                               "CREATE ROLE clerk LOGIN PASSWORD 'right horse'; END IF; END $$"));
    }
    pg::Address clerk = admin;
    clerk.user = QStringLiteral("clerk");
    const LogOnCase cases[] = {
        {"asked and kept in memory", "right horse", "", true},
        {"from PGPASSWORD", "", "right horse", true},
        {"a wrong one", "wrong horse", "", false},
        {"none at all", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.pgpassword)
            setenv("PGPASSWORD", c.pgpassword, 1);
        else
            unsetenv("PGPASSWORD");
        setenv("PGPASSFILE", "/nonexistent/pgpass", 1);
        try {
            auto conn = pg::Connection::Connect(clerk, QString::fromUtf8(c.password));
            EXPECT_TRUE(c.ok);
            EXPECT_EQ(conn->Exec(QStringLiteral("SELECT current_user")).rows[0][0].toString(), QLatin1String("clerk"));
        } catch (const pg::Error& e) {
            EXPECT_FALSE(c.ok) << e.what();
            EXPECT_TRUE(e.connectionLost());
            EXPECT_TRUE(e.reason().contains(QLatin1String("password"))) << e.what();
        }
    }
    unsetenv("PGPASSWORD");
    unsetenv("PGPASSFILE");
}

TEST(PgConnection, AnUnreachableServerIsALostLinkWithTheReason) {
    pg::Address a = PgServer::Shared().address();
    a.port = 1; // nothing listens there
    try {
        pg::Connection::Connect(a);
        FAIL() << "connected";
    } catch (const pg::Error& e) {
        EXPECT_TRUE(e.connectionLost());
        EXPECT_FALSE(e.reason().isEmpty());
    }
}

TEST(PgConnection, ASerializationFailureIsKnownForRetry) {
    const pg::Address a = PgServer::Shared().freshDatabase();
    auto one = pg::Connection::Connect(a);
    auto two = pg::Connection::Connect(a);
    one->Exec(QStringLiteral("CREATE TABLE counter (n integer)"));
    one->Exec(QStringLiteral("INSERT INTO counter VALUES (1)"));
    one->Begin();
    two->Begin();
    one->Exec(QStringLiteral("SELECT n FROM counter"));
    two->Exec(QStringLiteral("SELECT n FROM counter"));
    one->Exec(QStringLiteral("UPDATE counter SET n = n + 1"));
    one->Commit();
    try {
        two->Exec(QStringLiteral("UPDATE counter SET n = n + 1"));
        two->Commit();
        FAIL() << "both updates committed";
    } catch (const pg::Error& e) {
        EXPECT_EQ(e.sqlState(), QLatin1String("40001"));
        EXPECT_TRUE(e.retryable());
    }
    two->Rollback();
    EXPECT_EQ(one->Exec(QStringLiteral("SELECT n FROM counter")).rows[0][0].toLongLong(), 2);
}

TEST(PgConnection, ADeadlockIsKnownForRetry) {
    const pg::Address a = PgServer::Shared().freshDatabase();
    auto one = pg::Connection::Connect(a);
    auto two = pg::Connection::Connect(a);
    one->Exec(QStringLiteral("CREATE TABLE r (k integer PRIMARY KEY, v integer)"));
    one->Exec(QStringLiteral("INSERT INTO r VALUES (1, 0), (2, 0)"));
    one->Begin(false);
    two->Begin(false);
    one->Exec(QStringLiteral("UPDATE r SET v = 1 WHERE k = 1"));
    two->Exec(QStringLiteral("UPDATE r SET v = 2 WHERE k = 2"));
    std::atomic<int> deadlocks = 0;
    std::thread other([&] {
        try {
            two->Exec(QStringLiteral("UPDATE r SET v = 2 WHERE k = 1"));
        } catch (const pg::Error& e) {
            if (e.sqlState() == QLatin1String("40P01") && e.retryable())
                ++deadlocks;
        }
    });
    try {
        one->Exec(QStringLiteral("UPDATE r SET v = 1 WHERE k = 2"));
    } catch (const pg::Error& e) {
        if (e.sqlState() == QLatin1String("40P01") && e.retryable())
            ++deadlocks;
    }
    // The one that was not chosen waits until the chosen one's transaction ends.
    if (deadlocks == 0)
        one->Rollback();
    other.join();
    EXPECT_EQ(deadlocks.load(), 1);
    one->Rollback();
    two->Rollback();
}

TEST(PgConnection, RetryingRunsAgainOnlyForRetryableFailuresAndNeverEndsInSuccessOtherwise) {
    auto c = pg::Connection::Connect(PgServer::Shared().address());
    int runs = 0;
    pg::RunRetrying(*c, [&] {
        if (++runs < 3)
            throw pg::Error(QStringLiteral("40001"), QStringLiteral("could not serialize access"), false);
    });
    EXPECT_EQ(runs, 3);
    runs = 0;
    EXPECT_THROW(pg::RunRetrying(*c, [&] {
        ++runs;
        throw pg::Error(QStringLiteral("40P01"), QStringLiteral("deadlock detected"), false);
    }),
                 pg::Error);
    EXPECT_EQ(runs, 5);
    runs = 0;
    EXPECT_THROW(pg::RunRetrying(*c, [&] {
        ++runs;
        throw pg::Error(QStringLiteral("23505"), QStringLiteral("duplicate key"), false);
    }),
                 pg::Error);
    EXPECT_EQ(runs, 1);
}

} // namespace
