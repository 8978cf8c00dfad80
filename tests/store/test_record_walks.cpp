// The walks over every client of a file (store::PersonWalk, TrustWalk, CompanyWalk: the
// admin manager's searches over their snapshot) treat a row without a number, and a number
// stored twice, the same way on the three kinds: a main row whose key is NULL is never
// walked, a number repeated is read once from its first saved row, a row of another table
// whose key is NULL is never taken for a client (nor one whose key is no number), and a main table without its key
// column is refused with the column named.

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/records/company_store.h"
#include "store/records/person_reader.h"
#include "store/records/person_store.h"
#include "store/records/trust_store.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using testing_support::ProgramFolderTest;

namespace {

// What a walk gave for one client: its number, the name as the main row stores it, and
// the name and a field of its other table as the reader made them.
struct Walked {
    double key;
    QString stored;
    QString read;
    QString side; // "" where the kind has no other table
    bool operator==(const Walked&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Walked& w) {
    return os << w.key << " " << w.stored.toStdString() << "/" << w.read.toStdString() << "/" << w.side.toStdString();
}

// One kind of client: its file, its main table, key and name columns, and where a field
// of one of its other tables is kept (none for a company).
struct Kind {
    const char* name;
    const char* mainTable;
    const char* key;
    const char* nameColumn;
    const char* sideTable;  // nullptr: the kind has one table only
    const char* sideColumn; // a text column of sideTable
    std::function<std::vector<Walked>(db::Database&)> walk;
};

template <class Walk, class Read> std::vector<Walked> walkAll(db::Database& conn, const char* nameColumn, Read read) {
    std::vector<Walked> out;
    Walk walk(conn, "main");
    const int count = walk.Count();
    while (!walk.AtEnd()) {
        Walked w{walk.Key(), walk.Value(nameColumn).value_or(QVariant()).toString(), {}, {}};
        store::ReadReport report;
        read(walk.Read(report), w);
        EXPECT_TRUE(report.ok()) << report.failure().toStdString();
        out.push_back(w);
    }
    EXPECT_EQ(static_cast<size_t>(count), out.size()) << "the count a search's progress shows";
    return out;
}

const Kind kKinds[] = {
    {"person", "Kelv2026", "DCLNO", "Surname", "Kelv2026Cont", "TelHomeDialCode",
     [](db::Database& c) {
         return walkAll<store::PersonWalk>(c, "Surname", [](const data::Person& p, Walked& w) {
             w.read = p.Surname;
             w.side = p.TelHomeDialCode;
         });
     }},
    {"trust", "TRUSTDetails", "TDCLNO", "TrustName", "TandBenDetails", "TrustBenName",
     [](db::Database& c) {
         return walkAll<store::TrustWalk>(c, "TrustName", [](const data::Trust& t, Walked& w) {
             w.read = t.TrustName;
             w.side = t.Beneficiaries.empty() ? QString() : t.Beneficiaries.front().TrustBenName;
         });
     }},
    {"company", "CompanyDetails", "CDCLNO", "CompanyRegName", nullptr, nullptr,
     [](db::Database& c) {
         return walkAll<store::CompanyWalk>(c, "CompanyRegName",
                                            [](const data::Company& co, Walked& w) { w.read = co.CompanyRegName; });
     }},
};

// A main row: its key as stored (invalid: NULL) and name; a row of the other table likewise.
struct Row {
    QVariant key;
    const char* name;
};
const QVariant null;

struct Case {
    const char* what;
    std::vector<Row> main;
    std::vector<Row> side;
    std::vector<Walked> expected; // `side` of each expected client is filled per kind
};

const Case kCases[] = {
    {"a NULL key among numbered rows is passed over",
     {{3, "Three"}, {null, "Nobody"}, {5, "Five"}},
     {},
     {{3, "Three", "Three", ""}, {5, "Five", "Five", ""}}},
    {"rows of NULL keys only: nothing is walked", {{null, "A"}, {null, "B"}}, {}, {}},
    {"a number stored twice is read once, from the first saved row",
     {{3, "First"}, {3, "Second"}, {5, "Five"}},
     {},
     {{3, "First", "First", ""}, {5, "Five", "Five", ""}}},
    {"a number stored twice between NULL keys",
     {{null, "N"}, {3, "First"}, {null, "M"}, {3, "Second"}},
     {},
     {{3, "First", "First", ""}}},
    {"a NULL-keyed row of another table is never a client's",
     {{null, "Nobody"}, {3, "Three"}},
     {{null, "99"}, {3, "12"}},
     {{3, "Three", "Three", "12"}}},
    {"the first client, without rows of its own elsewhere, takes none of a NULL key",
     {{2, "Two"}, {4, "Four"}},
     {{null, "99"}, {4, "44"}},
     {{2, "Two", "Two", ""}, {4, "Four", "Four", "44"}}},
    // A key no number can be read from is no client's either: read as 0 it came last, a
    // second file 0 no open by number finds.
    {"a key held as text is passed over",
     {{3, "Three"}, {QStringLiteral("x"), "Text"}, {0, "Zero"}},
     {},
     {{0, "Zero", "Zero", ""}, {3, "Three", "Three", ""}}},
    {"a text-keyed row of another table is never a client's",
     {{3, "Three"}},
     {{QStringLiteral("x"), "99"}},
     {{3, "Three", "Three", ""}}},
};

class RecordWalks : public ProgramFolderTest {
  protected:
    void SetUp() override {
        QDir().mkpath(folder.file("w"));
        paths = {folder.file("Kelv2026Lan.Mdb"), folder.file("w/KelvTrust2026.Mdb"),
                 folder.file("w/KelvCompany2026.Mdb")};
        ASSERT_TRUE(schema::MAKENEWDB(paths).ok);
    }
    QString pathOf(const Kind& k) const {
        if (qstrcmp(k.name, "person") == 0) return paths.personWork;
        if (qstrcmp(k.name, "trust") == 0) return paths.trustWork;
        return paths.companyWork;
    }
    // The kind's tables emptied and their unique indexes dropped: a file an old fault left
    // with a number twice is what the walk must read.
    static void Prepare(db::Database& d, const Kind& k) {
        for (const char* t : {k.mainTable, k.sideTable}) {
            if (!t) continue;
            d.Execute(QStringLiteral("DELETE FROM %1").arg(db::Quote(t)));
            for (const db::IndexInfo& i : d.Indexes(t))
                if (i.unique || i.primary) d.DropIndex(t, i.name);
        }
    }
    static void Insert(db::Database& d, const char* table, const char* key, const char* column, const Row& r) {
        d.Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                      .arg(db::Quote(table), db::Quote(key), db::Quote(column)),
                  {r.key, QString::fromLatin1(r.name)});
    }
    schema::DatabasePaths paths;
};

} // namespace

TEST_F(RecordWalks, NullAndRepeatedKeysAreWalkedAlikeOnEveryKind) {
    for (const Kind& k : kKinds) {
        for (const Case& c : kCases) {
            if (!c.side.empty() && !k.sideTable) continue;
            SCOPED_TRACE(std::string(k.name) + ": " + c.what);
            auto d = db::Database::Open(pathOf(k));
            Prepare(*d, k);
            for (const Row& r : c.main) Insert(*d, k.mainTable, k.key, k.nameColumn, r);
            for (const Row& r : c.side) {
                Insert(*d, k.sideTable, k.key, k.sideColumn, r);
                // A list row counts its list and numbers its place, as a save writes it.
                if (qstrcmp(k.sideTable, "TandBenDetails") == 0)
                    d->Execute(
                        "UPDATE TandBenDetails SET TBMaxNum = 1, TrustNum = 1 WHERE rowid = last_insert_rowid()");
            }
            EXPECT_EQ(k.walk(*d), c.expected);
            d->Close();
        }
    }
}

TEST_F(RecordWalks, AMainTableWithoutItsKeyColumnIsRefusedNamingIt) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        auto d = db::Database::Open(pathOf(k));
        for (const db::IndexInfo& i : d->Indexes(k.mainTable)) d->DropIndex(k.mainTable, i.name);
        d->Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(db::Quote(k.mainTable), db::Quote(k.key)));
        try {
            k.walk(*d);
            ADD_FAILURE() << "walked a table without " << k.key;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(k.key))) << e.description().toStdString();
        }
        d->Close();
    }
}
