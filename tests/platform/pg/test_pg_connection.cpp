// The connection to a practice server on PostgreSQL, against the tests' own server.
#include "platform/pg/pg.h"
#include "support/PgServer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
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
    {"postgres://server/practice?user=clerk&sslmode=require", true, "server", 5432, "practice", "clerk", "require", ""},
    {"postgresql://clerk@server/practice", true, "server", 5432, "practice", "clerk", "prefer", ""},
    {"postgresql://server/Van%20Wyk?user=J%20Smit", true, "server", 5432, "Van Wyk", "J Smit", "prefer", ""},
    {"postgresql://clerk:secret@server/practice", false, "", 0, "", "", "", "password"},
    {"postgresql://server/practice?user=clerk&password=secret", false, "", 0, "", "", "", "password"},
    {"postgresql://server/practice?sslmode=sometimes", false, "", 0, "", "", "", "sslmode"},
    {"postgresql://server/practice?options=-c%20x", false, "", 0, "", "", "", "options"},
    {"postgresql://server/", false, "", 0, "", "", "", "database"},
    {"postgresql:///practice", false, "", 0, "", "", "", "server"},
    // No host: "clerk:secret" would be read as a server with a port that is no number.
    {"postgresql://clerk:secret/practice", false, "", 0, "", "", "", "names no server"},
    {"postgresql://clerk:secret@/practice", false, "", 0, "", "", "", "names no server"},
    {"postgresql://clerk:secret@server:54x2/practice", false, "", 0, "", "", "", "port"},
    {"postgresql://cl erk:secret@server/practice", false, "", 0, "", "", "", "not well formed"},
    {"postgresql://server/practice?user=clerk&password=secret%zz", false, "", 0, "", "", "", "not well formed"},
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
            // A refusal never quotes the address (it may hold a password).
            EXPECT_FALSE(why.contains(QLatin1String("secret"))) << why.toStdString();
            EXPECT_FALSE(why.contains(QLatin1String("practice"))) << why.toStdString();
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
    const auto rows =
        c->Exec(QStringLiteral("SELECT \"In Use\", \"Surname\" FROM %1 WHERE \"Surname\" = $1").arg(table), {awkward});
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
    const auto got = c->ExecBatch(
        {{QStringLiteral("INSERT INTO t VALUES ($1, $2), ($3, $4)"), {0.1, QVariant(), 1e-300, QString("")}},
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

// No core dump while a password is held: one holder or two, the setting comes back when
// the last lets go.
TEST(PgSecret, CoreDumpsAreOffWhileAPasswordIsHeld) {
    ASSERT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
    pg::HoldSecret();
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    EXPECT_TRUE(pg::CoreDumpsOff());
    pg::HoldSecret();
    pg::ReleaseSecret();
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    pg::ReleaseSecret();
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
    pg::ReleaseSecret(); // one too many changes nothing
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);

    // A wiped copy overwrites its own characters, never a text it shared them with.
    QString shared = QStringLiteral("s3cret");
    const QString other = shared;
    pg::Wipe(shared);
    EXPECT_TRUE(shared.isEmpty());
    EXPECT_EQ(other, QStringLiteral("s3cret"));
    QByteArray bytes("s3cret");
    pg::Wipe(bytes);
    EXPECT_TRUE(bytes.isEmpty());
}

// The socket of this process connected from local port `port` (-1: none).
int SocketOfLocalPort(int port) {
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_storage a{};
        socklen_t n = sizeof a;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0 || a.ss_family != AF_INET) continue;
        if (ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port) == port) return fd;
    }
    return -1;
}

// A link lost while the statements sent together are being answered is the network, never
// the server refusing a statement: cut on the workstation's side (the answers stop), ended
// by the server (its session terminated), and ended by the server's time-out of a
// transaction left idle, whose last word (25P03) is read before the link is seen gone.
TEST(PgConnection, ALinkLostInsideABatchIsALostLink) {
    enum class Cut { SocketShutDown, SessionTerminated, IdleTimeOut };
    for (const Cut cut : {Cut::SocketShutDown, Cut::SessionTerminated, Cut::IdleTimeOut}) {
        SCOPED_TRACE(cut == Cut::SocketShutDown      ? "socket shut down"
                     : cut == Cut::SessionTerminated ? "session terminated"
                                                     : "idle transaction timed out");
        const pg::Address where = PgServer::Shared().freshDatabase();
        auto c = pg::Connection::Connect(where);
        auto watcher = pg::Connection::Connect(where);
        const int pid = c->backendPid();
        const int fd =
            SocketOfLocalPort(int(c->Exec(QStringLiteral("SELECT inet_client_port()")).rows[0][0].toLongLong()));
        ASSERT_GE(fd, 0);
        if (cut == Cut::IdleTimeOut) {
            c->Exec(QStringLiteral("SET idle_in_transaction_session_timeout = 100"));
            c->Begin(false);
            c->Exec(QStringLiteral("SELECT 1"));
            // The server ends the session on its own; the batch below is sent after.
            while (!watcher->Exec(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = $1"), {pid}).rows.empty())
                std::this_thread::yield();
            try {
                c->ExecBatch({{QStringLiteral("SELECT 1"), {}}, {QStringLiteral("SELECT 2"), {}}});
                ADD_FAILURE() << "a batch on an ended session passed";
            } catch (const pg::Error& e) {
                EXPECT_TRUE(e.connectionLost()) << e.sqlState().toStdString() << ": " << e.what();
            }
            c->Rollback();
            EXPECT_FALSE(c->idle());
            continue;
        }
        std::atomic<bool> done{false};
        std::thread cutter([&] {
            // The cut comes once the batch's second statement runs, however long the machine takes.
            while (!done) {
                const auto r = watcher->Exec(
                    QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = $1 AND state = 'active' AND query LIKE "
                                   "'%pg_sleep%'"),
                    {pid});
                if (!r.rows.empty()) break;
                std::this_thread::yield();
            }
            if (cut == Cut::SocketShutDown)
                shutdown(fd, SHUT_RDWR);
            else
                watcher->Exec(QStringLiteral("SELECT pg_terminate_backend($1)"), {pid});
        });
        c->Begin(false);
        try {
            c->ExecBatch({{QStringLiteral("SELECT 1"), {}},
                          {QStringLiteral("SELECT pg_sleep(600)"), {}},
                          {QStringLiteral("SELECT 2"), {}}});
            ADD_FAILURE() << "a cut batch passed";
        } catch (const pg::Error& e) {
            EXPECT_TRUE(e.connectionLost()) << e.sqlState().toStdString() << ": " << e.what();
        }
        done = true;
        cutter.join();
        c->Rollback();
        EXPECT_FALSE(c->idle());
    }
}

struct LogOnCase {
    const char* name;
    const char* password;   // given in memory ("" = libpq's own means)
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
            if (e.sqlState() == QLatin1String("40P01") && e.retryable()) ++deadlocks;
        }
    });
    try {
        one->Exec(QStringLiteral("UPDATE r SET v = 1 WHERE k = 2"));
    } catch (const pg::Error& e) {
        if (e.sqlState() == QLatin1String("40P01") && e.retryable()) ++deadlocks;
    }
    // The one that was not chosen waits until the chosen one's transaction ends.
    if (deadlocks == 0) one->Rollback();
    other.join();
    EXPECT_EQ(deadlocks.load(), 1);
    one->Rollback();
    two->Rollback();
}

TEST(PgConnection, RetryingRunsAgainOnlyForRetryableFailuresAndNeverEndsInSuccessOtherwise) {
    auto c = pg::Connection::Connect(PgServer::Shared().address());
    int runs = 0;
    pg::RunRetrying(*c, [&] {
        if (++runs < 3) throw pg::Error(QStringLiteral("40001"), QStringLiteral("could not serialize access"), false);
    });
    EXPECT_EQ(runs, 3);
    runs = 0;
    EXPECT_THROW(pg::RunRetrying(*c,
                                 [&] {
                                     ++runs;
                                     throw pg::Error(QStringLiteral("40P01"), QStringLiteral("deadlock detected"),
                                                     false);
                                 }),
                 pg::Error);
    EXPECT_EQ(runs, 5);
    runs = 0;
    EXPECT_THROW(pg::RunRetrying(*c,
                                 [&] {
                                     ++runs;
                                     throw pg::Error(QStringLiteral("23505"), QStringLiteral("duplicate key"), false);
                                 }),
                 pg::Error);
    EXPECT_EQ(runs, 1);
}

} // namespace
