// The admin manager's searches on a master on a practice server on PostgreSQL (the tests'
// own server, support/PgServer.h): every list gives exactly the rows it gives on a server
// folder holding the same clients, a snapshot taken while another workstation keeps saving
// holds each save whole, and a server that cannot be reached or a schema that is no master
// gives the copy's message and leaves no snapshot behind.

#include "admin/every_list.h"
#include "admin/fixtures.h"

#include "admin/kam_search_frame.h"
#include "data/ClientData.h"
#include "data/schema/server_schema.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/pg/pg.h"
#include "store/server/server_master.h"
#include "store/server/server_snapshot.h"
#include "support/PgServer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// A fresh database of the tests' server with the practice's tables built.
pg::Address BuiltServer() {
    const pg::Address a = PgServer::Shared().freshDatabase(QStringLiteral("kam"));
    auto c = pg::Connection::Connect(a);
    const auto r = schema::BuildServerDatabase(*c);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return a;
}

QString Location(const pg::Address& a, schema::ServerPart part) { return store::ServerLocation(a, part); }

// Every row of the server folder's file `file` into the empty tables of the master's schema
// on the server, in the order saved, each value bound as the file holds it (the server's
// own starting rows, the counter and the version, stay).
void CopyToServer(const QString& file, const pg::Address& a, schema::ServerPart part) {
    const QString schemaName = schema::ServerSchemaName(part);
    auto c = pg::Connection::Connect(a);
    const QHash<QString, QStringList> serverColumns = store::ServerColumns(*c, schemaName);
    auto d = db::Database::Open(file);
    c->Begin(false);
    for (const QString& table : d->TableNames()) {
        const QStringList server = serverColumns.value(table.toLower());
        if (server.isEmpty()) continue;
        const QString qualified = pg::QuoteIdentifier(schemaName) + QLatin1Char('.') + pg::QuoteIdentifier(table);
        if (!c->Exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(qualified)).rows.empty()) continue;
        QSet<QString> there;
        for (const QString& s : server) there.insert(s.toLower());
        QStringList from, to, marks;
        for (const auto& col : d->Columns(table)) {
            if (!there.contains(col.name.toLower())) continue;
            from << db::Quote(col.name);
            to << pg::QuoteIdentifier(col.name);
            marks << QStringLiteral("$%1").arg(marks.size() + 1);
        }
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(qualified, to.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        for (const auto& row :
             d->Query(
                  QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(from.join(QLatin1Char(',')), db::Quote(table)))
                 .rows)
            c->Exec(insert, row);
    }
    c->Commit();
    d->Close();
}

} // namespace

class KAMSearchOnServer : public EveryListTest {};

TEST_F(KAMSearchOnServer, EveryListIsTheOneTheServerFolderGives) {
    const SearchMasters files = VariedFolderMasters();
    const QString onFolder = EveryListText(files);

    const pg::Address a = BuiltServer();
    CopyToServer(files.person, a, schema::ServerPart::Person);
    CopyToServer(files.trust, a, schema::ServerPart::Trust);
    CopyToServer(files.company, a, schema::ServerPart::Company);
    const QString onServer =
        EveryListText({Location(a, schema::ServerPart::Person), Location(a, schema::ServerPart::Trust),
                       Location(a, schema::ServerPart::Company)});

    ASSERT_GT(onFolder.count(QLatin1Char('\n')), 1000); // every list ran, with rows
    ExpectSameLists(onServer, onFolder);
}

// Each save of the other workstation is two rows of two tables in one transaction: every
// snapshot holds both or neither, however the two interleave. The snapshots go on until
// they have seen the saves advance a few times (the other workstation saves until it is
// told to stop, or has made its 2 000 saves).
TEST_F(KAMSearchOnServer, ASnapshotTakenWhileAnotherWorkstationSavesIsConsistent) {
    const pg::Address a = BuiltServer();
    const QString trusts = Location(a, schema::ServerPart::Trust);
    int ready[2], stop[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(stop), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        close(stop[1]);
        int code = 0;
        try {
            auto c = pg::Connection::Connect(a);
            const QString s = pg::QuoteIdentifier(schema::ServerSchemaName(schema::ServerPart::Trust));
            for (int k = 1; k <= 2000; ++k) {
                c->Begin(false);
                c->Exec(
                    QStringLiteral("INSERT INTO %1.\"TRUSTDetails\" (\"TDCLNO\", \"TrustName\") VALUES ($1, 'saved')")
                        .arg(s),
                    {k});
                c->Exec(QStringLiteral("INSERT INTO %1.\"TRUSTIncExpend\" (\"TDCLNO\", \"Interest\") VALUES ($1, $2)")
                            .arg(s),
                        {k, k * 0.5});
                c->Commit();
                if (k == 1 && write(ready[1], "r", 1) != 1) code = 2;
                // Told to stop: the parent closed its end, or wrote to it.
                fd_set in;
                FD_ZERO(&in);
                FD_SET(stop[0], &in);
                timeval none{0, 0};
                if (select(stop[0] + 1, &in, nullptr, nullptr, &none) > 0) break;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the saving workstation stopped: %s\n", e.what());
            code = 1;
        } catch (...) {
            code = 3;
        }
        _exit(code);
    }
    close(ready[1]);
    close(stop[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1); // the first save is in
    QSet<int> seen;
    int snapshots = 0;
    int status = 0;
    bool ended = false;
    while (snapshots < 40 || seen.size() < 5) {
        // The other workstation has made all its saves (or failed): no more saves come.
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        QString why;
        const QString copy = admin::MakeSnapshot(trusts, "KAMTrustCopy2014.Mdb", &why);
        ASSERT_FALSE(copy.isEmpty()) << why.toStdString();
        auto d = db::Database::OpenReadOnly(copy);
        EXPECT_TRUE(d->IntegrityCheck());
        const int details = d->Scalar("SELECT count(*) FROM TRUSTDetails").toInt();
        EXPECT_EQ(details, d->Scalar("SELECT count(*) FROM TRUSTIncExpend").toInt());
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM TRUSTDetails WHERE TDCLNO NOT IN (SELECT TDCLNO FROM TRUSTIncExpend)")
                      .toInt(),
                  0);
        // In the order saved, every value as written.
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM TRUSTDetails WHERE TDCLNO <> rowid").toInt(), 0);
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM TRUSTIncExpend WHERE Interest <> TDCLNO * 0.5").toInt(), 0);
        d->Close();
        seen.insert(details);
        ++snapshots;
    }
    RecordProperty("snapshots", snapshots);
    RecordProperty("differentSaves", static_cast<int>(seen.size()));
    if (!ended) {
        EXPECT_EQ(write(stop[1], "s", 1), 1);
        waitpid(child, &status, 0);
    }
    close(stop[1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A server that cannot be reached, or a schema of it that is no master: the copy's message
// with the reason, and neither a new snapshot nor a half-built one left behind.
TEST_F(KAMSearchOnServer, AServerThatCannotGiveTheCopyLeavesNoSnapshot) {
    const pg::Address a = BuiltServer();
    pg::Address nowhere = a;
    nowhere.port = 1; // nothing listens there
    const struct Case {
        QString location;
        const char* reason;
    } cases[] = {
        {store::ServerLocation(nowhere, schema::ServerPart::Person), "cannot be reached"},
        {a.text() + QStringLiteral("#NoSuchMaster"), "no master"},
        {a.text() + QStringLiteral("#SysAdmin2026"), "no master"},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_TRUE(admin::MakeSnapshot(c.location, "KAMCopy2022.Mdb", &why).isEmpty()) << c.location.toStdString();
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
        const QStringList left = QDir(os::ProgramFolder()).entryList({"KAMCopy2022*"}, QDir::Files);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
}

// The server stopped while the snapshot is being copied (every server process ended as its
// reading transaction ends): the copy fails with the network message, the search keeps the
// snapshot it had and no half-built file; once the server is back the copy is made again.
TEST_F(KAMSearchOnServer, AServerStoppedDuringTheCopyKeepsTheLastSnapshot) {
    const SearchMasters files = VariedFolderMasters();
    const pg::Address a = BuiltServer();
    CopyToServer(files.person, a, schema::ServerPart::Person);
    const QString persons = Location(a, schema::ServerPart::Person);
    QString why;
    const QString copy = admin::MakeSnapshot(persons, "KAMCopy2022.Mdb", &why);
    ASSERT_FALSE(copy.isEmpty()) << why.toStdString();
    const QByteArray before = digest(copy);
    static bool stopped;
    stopped = false;
    const pg::CommitHook previous = pg::SetCommitHook([] {
        if (!stopped) {
            stopped = true;
            PgServer::Shared().kill();
        }
    });
    const QString failed = admin::MakeSnapshot(persons, "KAMCopy2022.Mdb", &why);
    pg::SetCommitHook(previous);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(why.contains(QLatin1String("cannot be reached"))) << why.toStdString();
    EXPECT_EQ(digest(copy), before);
    EXPECT_EQ(QDir(os::ProgramFolder()).entryList({"KAMCopy2022*"}, QDir::Files), QStringList{"KAMCopy2022.Mdb"});
    PgServer::Shared(); // started again
    ASSERT_FALSE(admin::MakeSnapshot(persons, "KAMCopy2022.Mdb", &why).isEmpty()) << why.toStdString();
    auto d = db::Database::OpenReadOnly(copy);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM Kelv2026").toInt(), 24);
    d->Close();
}
