#pragma once
// A thin connection to a PostgreSQL practice server, through libpq. The only way the
// stores reach such a server: SQL takes bound parameters only (PQexecParams), identifiers
// are quoted by QuoteIdentifier, and a failure carries the server's own reason and its
// SQLSTATE, so a serialization failure or a deadlock can be told from the rest and the
// step tried again.
//
// A password is never part of an address and is never written anywhere by Kelvor: libpq
// finds it in ~/.pgpass or PGPASSWORD, or the log-on window asks for it and the caller
// keeps it in memory for the run and passes it to Connect.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <stdexcept>
#include <vector>

struct pg_conn;
struct pg_result;

namespace pg {

// Where a practice server is: "postgresql://host:port/database?user=name[&sslmode=require]".
struct Address {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    // "prefer": TLS whenever the server offers it; "require" when the practice's setting
    // asks for it always (an address may also ask for "verify-ca" or "verify-full").
    QString sslmode = QStringLiteral("prefer");
    // The address as it is written in a path file (never with a password).
    QString text() const;
};

// True when `text` is written as a connection address rather than a folder.
bool IsAddress(const QString& text);
// Reads an address. False, with `why` in words, for one that is not well formed or that
// holds a password (a password in a path file would lie in the clear).
bool ParseAddress(const QString& text, Address& out, QString* why = nullptr);

// A password held in memory. While any is held the process writes no core dump (a dump
// would hold it, in this process's copies and in libpq's); when the last is let go the
// dump setting is as it was. Wipe overwrites a copy's characters before it is let go.
void HoldSecret();
void ReleaseSecret();
bool CoreDumpsOff();
void Wipe(QString& text);
void Wipe(QByteArray& bytes);

// A failure on the server or of the link to it.
class Error : public std::runtime_error {
  public:
    Error(const QString& sqlState, const QString& reason, bool connectionLost, bool passwordNeeded = false,
          bool encryptionRefused = false);
    // The server's five-character code ("40001"); empty when no server answered.
    const QString& sqlState() const { return sqlState_; }
    // The server's reason, as libpq gives it.
    QString reason() const { return QString::fromUtf8(what()); }
    // The link is gone (never reached, or lost): the network message.
    bool connectionLost() const { return connectionLost_; }
    // The server asked for a password and none was at hand (libpq's ~/.pgpass and
    // PGPASSWORD had none, and none was given): the log-on window asks for it.
    bool passwordNeeded() const { return passwordNeeded_; }
    // The address asks for an encrypted link (sslmode "require", "verify-ca" or
    // "verify-full") and the server offers none: nothing was sent, and the cure is at the
    // server or in the address, not in the network.
    bool encryptionRefused() const { return encryptionRefused_; }
    // A serialization failure (40001) or a deadlock (40P01): the transaction was rolled
    // back whole and may be run again.
    bool retryable() const;

  private:
    QString sqlState_;
    bool connectionLost_;
    bool passwordNeeded_ = false;
    bool encryptionRefused_ = false;
};

bool IsRetryableState(const QString& sqlState);

// The rows of a query, each value converted by its column's type: smallint, integer and
// bigint to qlonglong, double precision and numeric to double, the rest to QString; SQL
// NULL to a null QVariant.
struct Rows {
    QStringList columns;
    std::vector<QVariantList> rows;
    qlonglong affected = 0; // rows an INSERT, UPDATE or DELETE changed
    QString command;        // the server's tag of the statement ("COMMIT", "ROLLBACK", "UPDATE 1")
    int columnIndex(const QString& name) const;
};

// "name" quoted as a PostgreSQL identifier (every double quote doubled), whatever it holds:
// blanks, capitals and "In Use" stay as they are.
QString QuoteIdentifier(const QString& name);

class Connection {
  public:
    // Connects with libpq (a connect timeout keeps an unreachable host from hanging the
    // window); `password` empty: libpq's own means. Raises Error, connectionLost set, with
    // the server's reason (a wrong password, an unknown database, no route to the host).
    static std::unique_ptr<Connection> Connect(const Address& address, const QString& password = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement with its parameters bound ($1, $2, ...): a double is sent with
    // the 17 significant digits that give it back exactly, a bool as 1/0, a null QVariant
    // as NULL, the rest as text.
    Rows Exec(const QString& sql, const QVariantList& params = {});

    // One statement of a batch.
    struct Statement {
        QString sql;
        QVariantList params;
    };
    // Runs the statements in order in one round trip (libpq's pipeline mode), each bound as
    // Exec binds it; the rows of each, in order. The first failure is raised once every
    // result has been read (the server skips the statements after it), so the link is left
    // ready for the next statement; inside a transaction that failure aborts it as Exec's would.
    std::vector<Rows> ExecBatch(const std::vector<Statement>& statements);

    // True when the link is up and no transaction is open on it (a link that may be used
    // again for another step).
    bool idle() const;

    // A transaction: BEGIN ISOLATION LEVEL SERIALIZABLE unless asked otherwise, sent with
    // the transaction's first statement (one round trip for both).
    void Begin(bool serializable = true);
    // A COMMIT the server answers with ROLLBACK (the transaction had failed) raises Error:
    // a rolled-back save is never taken for a stored one.
    void Commit();
    // The statements of a batch and the COMMIT after them in one round trip: the last
    // statements of a transaction. Raised as Commit raises; Commit after it does nothing.
    std::vector<Rows> ExecBatchAndCommit(const std::vector<Statement>& statements);
    void Rollback() noexcept; // after a failure; a lost link is let go quietly
    bool inTransaction() const { return inTransaction_; }

    // The TLS state of the link (for the log-on window and the tests).
    bool usesTls() const;
    // The server process of this connection (a test ends it to cut the link).
    int backendPid() const;

  private:
    explicit Connection(pg_conn* c) : conn_(c) {}
    pg_conn* conn_;
    bool inTransaction_ = false;
    bool committedInBatch_ = false; // ExecBatchAndCommit ended the transaction
    QString pendingBegin_;          // a BEGIN not yet sent
};

// For tests: called just before each COMMIT goes to the server (a test kills the process
// there: the server rolls the transaction back when the link drops).
using CommitHook = void (*)();
// Returns the hook it replaces.
CommitHook SetCommitHook(CommitHook hook);
// For tests: called once the server has answered a COMMIT with COMMIT. A test raises a
// lost link there (Error with connectionLost): a COMMIT that went through whose answer
// never came. Returns the hook it replaces.
CommitHook SetCommittedHook(CommitHook hook);

// Runs `step` (which begins and commits its own transaction on `conn`) up to `tries`
// times while it fails with a serialization failure or a deadlock; rolls back after each
// failure. The last such failure is raised again: never reported as success.
template <class F> void RunRetrying(Connection& conn, F&& step, int tries = 5) {
    for (int i = 1;; ++i) {
        try {
            step();
            return;
        } catch (const Error& e) {
            conn.Rollback();
            if (!e.retryable() || i >= tries) throw;
        }
    }
}

} // namespace pg
