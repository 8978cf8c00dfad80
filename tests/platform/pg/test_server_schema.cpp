// The server's tables on PostgreSQL, built from the same schema tables as the files.
#include "data/schema/schema.h"
#include "data/schema/server_schema.h"
#include "platform/db/db.h"
#include "platform/pg/pg.h"
#include "support/OlderVersionFiles.h"
#include "support/PgServer.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

using testing_support::PgServer;

namespace {

// Quotes schema and table separately, so the dot stays a separator and mixed-case names such as
// Kelv2026 are not folded to lower case by PostgreSQL. The result is spliced into the SQL text
// because an identifier cannot be bound as a $1 parameter.
QString Qualified(schema::ServerPart part, const char* table) {
    return pg::QuoteIdentifier(schema::ServerSchemaName(part)) + QLatin1Char('.') +
           pg::QuoteIdentifier(QString::fromUtf8(table));
}

// Each test calls this for its own connection and then alters the tables freely. The check is
// EXPECT_TRUE because ASSERT_ macros need a function returning void, so after a failed build the
// caller still gets the connection and runs on.
std::unique_ptr<pg::Connection> Built() {
    auto c = pg::Connection::Connect(PgServer::Shared().freshDatabase(QStringLiteral("schema")));
    const auto r = schema::BuildServerDatabase(*c);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return c;
}

TEST(ServerSchema, EveryTableAndColumnOfTheFilesIsThereWithItsType) {
    auto c = Built();
    for (auto part : schema::ServerParts) {
        const QString s = schema::ServerSchemaName(part);
        for (const auto& t : schema::ServerTables(part)) {
            // Schema and table are compared here as plain values, so they are bound unquoted and
            // must match in exact case. A missing table gives no rows instead of an error, which
            // is why the emptiness check follows.
            const auto rows = c->Exec(QStringLiteral("SELECT column_name, data_type, character_maximum_length FROM "
                                                     "information_schema.columns WHERE table_schema = $1 AND "
                                                     "table_name = $2"),
                                      {s, QString::fromUtf8(t.name)});
            ASSERT_FALSE(rows.rows.empty()) << s.toStdString() << "." << t.name;
            QHash<QString, QVariantList> byName;
            // Keeps the whole row under its column name: [1] is the data type and [2] the maximum
            // length, in the order of the SELECT.
            for (const auto& r : rows.rows) byName.insert(r[0].toString(), r);
            ASSERT_TRUE(byName.contains(QStringLiteral("In Use"))) << t.name;
            for (const auto& f : t.fields) {
                const QString name = QString::fromUtf8(f.name);
                // A field marked Drop is passed over: the test asks neither that it is there nor
                // that it is gone.
                if (f.option == schema::option::Drop) continue;
                // Must stop the test here: operator[] on the hash would insert an empty list for
                // an unknown name, and reading its element 1 would be out of range.
                ASSERT_TRUE(byName.contains(name)) << t.name << "." << f.name;
                const QString type = byName[name][1].toString();
                // Several declared types share one server type: dates are stored as doubles, and
                // Booleans as smallint beside the integers, which leaves room for -1 as well as 1.
                // Only Text carries a length. A type without a case is checked for presence alone.
                switch (f.type) {
                case schema::dao::Text:
                    EXPECT_EQ(type, QLatin1String("character varying")) << f.name;
                    EXPECT_EQ(byName[name][2].toInt(), f.size) << f.name;
                    break;
                case schema::dao::Memo: EXPECT_EQ(type, QLatin1String("text")) << f.name; break;
                case schema::dao::Double:
                case schema::dao::Date: EXPECT_EQ(type, QLatin1String("double precision")) << f.name; break;
                case schema::dao::Integer:
                case schema::dao::Boolean: EXPECT_EQ(type, QLatin1String("smallint")) << f.name; break;
                default: break;
                }
            }
        }
    }
    EXPECT_EQ(schema::ReadServerVersion(*c), schema::CurrentSchemaVersion);
    // Each master's counter row is there, so a number is one UPDATE.
    for (auto part : {schema::ServerPart::Person, schema::ServerPart::Trust, schema::ServerPart::Company})
        EXPECT_EQ(c->Exec(QStringLiteral("SELECT count(*) FROM ") + Qualified(part, schema::FileNumberTable))
                      .rows[0][0]
                      .toLongLong(),
                  1);
}

// The first column of `type` in the person master, with its size.
const schema::FieldDef* FirstOfType(const std::vector<schema::TableDef>& tables, short type, const char** table) {
    // Searches in declaration order and accepts only fields with no option set. The result points
    // at the definition itself, so the caller must keep the tables alive while using it.
    for (const auto& t : tables)
        for (const auto& f : t.fields)
            if (f.type == type && f.option == 0) {
                *table = t.name;
                return &f;
            }
    // With no match *table is left as it was, so the caller tests the result before using either.
    return nullptr;
}

// One value to store in the first plain column of its type. For Text the value is only a
// placeholder, since the real string depends on the size of the column found.
struct ValueCase {
    short type;
    QVariant value;
    bool refused; // the server refuses it, as the files' layer does
};

// Each case empties the table, inserts one value and reads it back from the same column, so a
// change made on the way in or on the way out shows up.
TEST(ServerSchema, EveryTypeKeepsItsValueExactly) {
    auto c = Built();
    const auto tables = schema::ServerTables(schema::ServerPart::Person);
    // Ten characters with a single quote, a double quote and a non-ASCII letter. It travels as a
    // bound parameter, so none of them needs escaping, and é must count as one character towards
    // the column's size.
    const QString textOf10 = QStringLiteral("O'Brién \"x");
    // The values sit at the edges of their types: 5e-324 is the smallest positive double, 0.1 +
    // 0.2 differs from 0.3 only in its last bits, and 32767 is the last smallint, so 32768 must be
    // refused. Boolean -1 and 1 must both come back as stored, not turned into one another.
    const ValueCase cases[] = {
        {schema::dao::Double, 0.1 + 0.2, false},
        {schema::dao::Double, 1e-300, false},
        {schema::dao::Double, -DBL_MAX, false},
        {schema::dao::Double, 123456789.12345679, false},
        {schema::dao::Double, 5e-324, false},
        {schema::dao::Date, 46022.75, false},  // 31/12/2025 18:00
        {schema::dao::Date, -693959.0, false}, // a cleared date edit
        {schema::dao::Date, -36522.0, false},  // 1 January 1800
        {schema::dao::Integer, -32768, false},
        {schema::dao::Integer, 32767, false},
        {schema::dao::Integer, 32768, true},
        {schema::dao::Boolean, -1, false},
        {schema::dao::Boolean, 1, false},
        {schema::dao::Boolean, 0, false},
        {schema::dao::Memo, QString(100000, QChar(0x00E9)), false},
        {schema::dao::Text, QString(), false},          // the full size, below
        {schema::dao::Text, QStringLiteral("x"), true}, // one past the size, below
    };
    for (const auto& vc : cases) {
        const char* table = nullptr;
        const schema::FieldDef* f = FirstOfType(tables, vc.type, &table);
        ASSERT_NE(f, nullptr) << vc.type;
        QVariant value = vc.value;
        if (vc.type == schema::dao::Text) {
            // The extra copy covers the remainder of the division. For a size of 25, 25 / 10 + 1
            // gives 3 copies or 30 characters, cut back to 25; the refused case then adds one more
            // to make 26.
            QString full = textOf10.repeated(f->size / textOf10.size() + 1).left(f->size);
            value = vc.refused ? full + QStringLiteral("x") : full;
        }
        // Cut to 40 characters because the Memo case is 100000 characters long and would swamp a
        // failure message.
        SCOPED_TRACE(std::string(table) + "." + f->name + " = " + value.toString().left(40).toStdString());
        const QString qt = Qualified(schema::ServerPart::Person, table);
        const QString col = pg::QuoteIdentifier(QString::fromUtf8(f->name));
        // Leaves the new row as the only one, so the SELECT below needs no WHERE and cannot pick
        // up the value of an earlier case.
        c->Exec(QStringLiteral("DELETE FROM ") + qt);
        try {
            // Only one column is named, so the insert also relies on every other column of the
            // table accepting a row that leaves it out.
            c->Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ($1)").arg(qt, col), {value});
            // Reached only when the server took the value, which is a failure for a case marked
            // refused.
            EXPECT_FALSE(vc.refused) << "stored";
        } catch (const pg::Error& e) {
            EXPECT_TRUE(vc.refused) << e.what();
            // Nothing was stored, so there is no row to read back.
            continue;
        }
        const QVariant back = c->Exec(QStringLiteral("SELECT %1 FROM %2").arg(col, qt)).rows.at(0).at(0);
        if (vc.type == schema::dao::Double || vc.type == schema::dao::Date) {
            const double want = value.toDouble();
            const double got = back.toDouble();
            // Compares the bytes, which is stricter than ==: it would also tell -0.0 from 0.0.
            // Seventeen digits in the message are enough to tell any two doubles apart.
            EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << QString::number(got, 'g', 17).toStdString();
        } else if (vc.type == schema::dao::Text || vc.type == schema::dao::Memo) {
            EXPECT_EQ(back.toString(), value.toString());
        } else {
            EXPECT_EQ(back.toLongLong(), value.toLongLong());
        }
    }
}

TEST(ServerSchema, AnOlderVersionIsBroughtUpToDateKeepingItsRows) {
    auto c = Built();
    const auto person = schema::ServerPart::Person;
    const QString kelv = Qualified(person, "Kelv2026");
    c->Exec(QStringLiteral("INSERT INTO %1 (\"DCLNO\", \"Surname\") VALUES ($1, $2)").arg(kelv),
            {7.0, QStringLiteral("Mokoena")});
    // Takes a declared column away while the stored version stays current, so the next build can
    // be seen to skip the table or repair it.
    c->Exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN \"PERS2\"").arg(kelv));
    // A current version builds nothing.
    ASSERT_TRUE(schema::BuildServerDatabase(*c).ok);
    const QString columnThere = QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE "
                                               "table_schema = $1 AND table_name = 'Kelv2026' AND "
                                               "column_name = 'PERS2'");
    const QVariantList s = {schema::ServerSchemaName(person)};
    // Still missing, although the build reported ok: the stored version decides whether tables are
    // compared at all. A newly declared column therefore reaches existing servers only when
    // CurrentSchemaVersion is raised with it.
    EXPECT_EQ(c->Exec(columnThere, s).rows[0][0].toLongLong(), 0);
    // An older one gets what it lacks and keeps its rows and its version row.
    c->Exec(QStringLiteral("UPDATE %1 SET \"UpDateDB\" = 0").arg(Qualified(person, "DefInvOpt")));
    // Shows that the version is read from this row, so the tests can age a server by editing it.
    EXPECT_EQ(schema::ReadServerVersion(*c), 0);
    const auto r = schema::BuildServerDatabase(*c);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(c->Exec(columnThere, s).rows[0][0].toLongLong(), 1);
    EXPECT_EQ(c->Exec(QStringLiteral("SELECT \"Surname\" FROM %1 WHERE \"DCLNO\" = 7").arg(kelv)).rows.at(0).at(0),
              QStringLiteral("Mokoena"));
    EXPECT_EQ(schema::ReadServerVersion(*c), schema::CurrentSchemaVersion);
    // The build must raise the number in the existing row, not insert a second one beside it.
    EXPECT_EQ(c->Exec(QStringLiteral("SELECT count(*) FROM ") + Qualified(person, "DefInvOpt")).rows[0][0].toLongLong(),
              1);
}

TEST(ServerSchema, AUniqueIndexTheStoredRowsBreakStaysPlainAndTheBuildGoesOn) {
    auto c = Built();
    const auto person = schema::ServerPart::Person;
    const QString kelv = Qualified(person, "Kelv2026");
    const QString index = schema::ServerIndexName(QStringLiteral("Kelv2026"), QStringLiteral("PERSNUM"));
    // Looks the index up in the catalogue by schema and name, since index names are unique only
    // within a schema. No row means no such index, which differs from a row holding false.
    const QString isUnique = QStringLiteral("SELECT i.indisunique FROM pg_index i JOIN pg_class c ON c.oid = "
                                            "i.indexrelid JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                                            "n.nspname = $1 AND c.relname = $2");
    const QVariantList key = {schema::ServerSchemaName(person), index};
    ASSERT_EQ(c->Exec(isUnique, key).rows.size(), 1u);
    EXPECT_TRUE(c->Exec(isUnique, key).rows[0][0].toBool());
    c->Exec(QStringLiteral("INSERT INTO %1 (\"DCLNO\") VALUES (9)").arg(kelv));
    // The refused insert leaves a single row with number 9, which the later count depends on.
    EXPECT_THROW(c->Exec(QStringLiteral("INSERT INTO %1 (\"DCLNO\") VALUES (9)").arg(kelv)), pg::Error);
    // An old server whose rows repeat a number (stored before the index was unique).
    c->Exec(QStringLiteral("DROP INDEX %1.%2").arg(pg::QuoteIdentifier(key[0].toString()), pg::QuoteIdentifier(index)));
    c->Exec(QStringLiteral("INSERT INTO %1 (\"DCLNO\") VALUES (9)").arg(kelv));
    // Without the lower version the build would leave the tables alone and the index would stay
    // missing.
    c->Exec(QStringLiteral("UPDATE %1 SET \"UpDateDB\" = 0").arg(Qualified(person, "DefInvOpt")));
    const auto r = schema::BuildServerDatabase(*c);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(c->Exec(isUnique, key).rows.size(), 1u);
    // The index exists again but is not unique: lookups keep their index, while repeated numbers
    // are no longer refused on this server.
    EXPECT_FALSE(c->Exec(isUnique, key).rows[0][0].toBool());
    // Both rows survive; the build does not delete or renumber duplicates to make the index fit.
    EXPECT_EQ(c->Exec(QStringLiteral("SELECT count(*) FROM %1 WHERE \"DCLNO\" = 9").arg(kelv)).rows[0][0].toLongLong(),
              2);
}

TEST(ServerSchema, IndexNamesFitTheServerAndNeverMeet) {
    QSet<QString> seen;
    for (auto part : schema::ServerParts)
        for (const auto& t : schema::ServerTables(part))
            for (const auto& ix : t.indexes) {
                const QString n = schema::ServerIndexName(QString::fromUtf8(t.name), QString::fromUtf8(ix.name));
                // PostgreSQL cuts identifiers to 63 bytes by default, so the length is taken in
                // UTF-8 bytes, not characters. Two long names cut by the server could become the
                // same.
                EXPECT_LE(n.toUtf8().size(), 63) << n.toStdString();
                // The schema is part of the key because the same index name may occur in two
                // schemas without clashing.
                EXPECT_FALSE(seen.contains(schema::ServerSchemaName(part) + n)) << n.toStdString();
                seen.insert(schema::ServerSchemaName(part) + n);
            }
    // The table name alone takes 60 of the 63 bytes, so the two results differ only if the index
    // name still counts when space is short.
    const QString a = schema::ServerIndexName(QString(60, QLatin1Char('t')), QStringLiteral("one"));
    const QString b = schema::ServerIndexName(QString(60, QLatin1Char('t')), QStringLiteral("two"));
    EXPECT_NE(a, b);
}

} // namespace

// A practice server built by the first release (version 1) lacks every column and table
// declared since; the log-on's build, run because the stored version is below this one's,
// adds each of them and raises the version, keeping the stored clients and their figures.
TEST(ServerSchema, AServerOfTheFirstReleaseGetsEveryColumnDeclaredSince) {
    using testing_support::AddedSinceFirstRelease;
    using testing_support::OlderKind;
    // Starts from a current database and strips it back, so the list of additions must name
    // everything to be removed.
    auto c = Built();
    const std::pair<schema::ServerPart, OlderKind> parts[] = {{schema::ServerPart::Person, OlderKind::Person},
                                                              {schema::ServerPart::Trust, OlderKind::Trust},
                                                              {schema::ServerPart::Company, OlderKind::Company}};
    const auto person = schema::ServerPart::Person;
    // The rows go in before the columns are dropped, and their figures sit in columns that the
    // stripping leaves alone, so they can be compared after the build.
    c->Exec(QStringLiteral(
                "INSERT INTO %1 (\"DCLNO\", \"Surname\", \"ExcessRAPremsPrevYear\") VALUES (7, 'Mokoena', 1234.5)")
                .arg(Qualified(person, "Kelv2026")));
    c->Exec(
        QStringLiteral("INSERT INTO %1 (\"CDCLNO\", \"CompanyRegName\", \"CompNetIncome\") VALUES (3, 'Old Co', 99000)")
            .arg(Qualified(schema::ServerPart::Company, "CompanyDetails")));
    // A null column asks for the table itself. Both queries count exact matches, so the answer is
    // 1 when present and 0 when not.
    auto there = [&](schema::ServerPart part, const char* table, const char* column) {
        const QString s = schema::ServerSchemaName(part);
        if (column == nullptr)
            return c->Exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = $1 AND "
                                          "table_name = $2"),
                           {s, QString::fromUtf8(table)})
                       .rows[0][0]
                       .toLongLong() == 1;
        return c->Exec(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = $1 AND "
                                      "table_name = $2 AND column_name = $3"),
                       {s, QString::fromUtf8(table), QString::fromUtf8(column)})
                   .rows[0][0]
                   .toLongLong() == 1;
    };
    for (const auto& [part, kind] : parts)
        for (const auto& a : AddedSinceFirstRelease(kind)) {
            // A null column marks a table added as a whole. Once it is dropped, a later entry for
            // one of its columns would make ALTER TABLE fail.
            if (a.column == nullptr)
                c->Exec(QStringLiteral("DROP TABLE ") + Qualified(part, a.table));
            else
                c->Exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                            .arg(Qualified(part, a.table), pg::QuoteIdentifier(a.column)));
            // Proves the thing is really gone; otherwise its presence after the build would show
            // nothing.
            ASSERT_FALSE(there(part, a.table, a.column)) << a.table;
        }
    // Only the person schema's row is set back, yet additions in all three parts are expected
    // afterwards: one number governs the whole server.
    c->Exec(QStringLiteral("UPDATE %1 SET \"UpDateDB\" = 1").arg(Qualified(person, "DefInvOpt")));

    const auto r = schema::BuildServerDatabase(*c);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    for (const auto& [part, kind] : parts)
        for (const auto& a : AddedSinceFirstRelease(kind))
            EXPECT_TRUE(there(part, a.table, a.column)) << a.table << "." << (a.column ? a.column : "");
    EXPECT_EQ(schema::ReadServerVersion(*c), schema::CurrentSchemaVersion);
    // DonationsBF2025 is selected only to show that it can be queried again; its value in the old
    // row is not checked.
    const auto kept =
        c->Exec(QStringLiteral("SELECT \"Surname\", \"ExcessRAPremsPrevYear\", \"DonationsBF2025\" FROM %1 "
                               "WHERE \"DCLNO\" = 7")
                    .arg(Qualified(person, "Kelv2026")));
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.rows[0][0].toString(), QStringLiteral("Mokoena"));
    EXPECT_EQ(kept.rows[0][1].toDouble(), 1234.5);
    // A column declared required with 0 gives the rows stored before 0.
    const auto company =
        c->Exec(QStringLiteral("SELECT \"CompNetIncome\", \"CompForeignTaxBF\" FROM %1 WHERE \"CDCLNO\" = 3")
                    .arg(Qualified(schema::ServerPart::Company, "CompanyDetails")));
    ASSERT_EQ(company.rows.size(), 1u);
    EXPECT_EQ(company.rows[0][0].toDouble(), 99000);
    EXPECT_EQ(company.rows[0][1].toDouble(), 0);
}
