#pragma once
// The master database locator's check of a practice server on PostgreSQL: can it be
// reached with what the workstation knows (libpq's ~/.pgpass or PGPASSWORD, or a password
// typed for this run), does the database hold the practice's tables, of which version,
// and who are its users. Headless: the window words the outcome.

#include <QString>
#include <QStringList>

namespace pg {
struct Address;
}

namespace store {

struct ServerReach {
    enum class State {
        Reached,
        NeedsPassword, // the server asks for a password libpq was not given
        Failed,        // unreachable, refused, wrong password: `reason` says which
    };
    State state = State::Failed;
    QString reason;        // the server's own reason
    bool tables = false;   // the person master's version row is there
    double version = 0;    // UpDateDB of the person master (0: no tables)
    double sysVersion = 0; // UpdateDB of the users' register
    bool tls = false;      // the link is encrypted
    QStringList users;     // the register's users, in its order
    bool ok() const { return state == State::Reached; }
};

// Connects once with `password` (empty: libpq's own means) and reads what the locator shows.
ServerReach ReachServer(const pg::Address& address, const QString& password);

// Builds the practice's tables on the database (one transaction) and, when its register of
// users is empty, makes `supervisor` its first user and network supervisor, without a
// password (his first log-on sets it), as a new server folder has. "" when done, else why not.
QString BuildServerTablesAt(const pg::Address& address, const QString& password, const QString& supervisor);

} // namespace store
