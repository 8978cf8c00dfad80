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
#include "store/records/client_reader.h"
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

// The trust's name and its beneficiaries' names, nothing else: a walk that reads a list.
const store::ReadList& trustNamesOnly() {
    static const store::ReadList l{{{"TRUSTDetails", {"TrustName"}}, {"TandBenDetails", {"TrustBenName"}}}};
    return l;
}

template <class Walk, class Read, class... Given>
std::vector<Walked> walkAll(db::Database& conn, const char* nameColumn, Read read, const Given&... given) {
    std::vector<Walked> out;
    Walk walk(conn, "main", given...);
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
    {"trust read by a list", "TRUSTDetails", "TDCLNO", "TrustName", "TandBenDetails", "TrustBenName",
     [](db::Database& c) {
         return walkAll<store::TrustWalk>(
             c, "TrustName",
             [](const data::Trust& t, Walked& w) {
                 w.read = t.TrustName;
                 w.side = t.Beneficiaries.empty() ? QString() : t.Beneficiaries.front().TrustBenName;
             },
             trustNamesOnly());
     }},
    {"company", "CompanyDetails", "CDCLNO", "CompanyRegName", nullptr, nullptr,
     [](db::Database& c) {
         return walkAll<store::CompanyWalk>(c, "CompanyRegName",
                                            [](const data::Company& co, Walked& w) { w.read = co.CompanyRegName; });
     }},
    {"company read by a list", "CompanyDetails", "CDCLNO", "CompanyRegName", nullptr, nullptr,
     [](db::Database& c) {
         static const store::ReadList names{{{"CompanyDetails", {"CompanyRegName"}}}};
         return walkAll<store::CompanyWalk>(
             c, "CompanyRegName", [](const data::Company& co, Walked& w) { w.read = co.CompanyRegName; }, names);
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
        if (QByteArray(k.name).startsWith("trust")) return paths.trustWork;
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
        bool keyThere = false; // the two trust walks share one file
        for (const db::ColumnDef& c : d->Columns(k.mainTable))
            keyThere = keyThere || c.name.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0;
        if (keyThere) {
            for (const db::IndexInfo& i : d->Indexes(k.mainTable)) d->DropIndex(k.mainTable, i.name);
            d->Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(db::Quote(k.mainTable), db::Quote(k.key)));
        }
        try {
            k.walk(*d);
            ADD_FAILURE() << "walked a table without " << k.key;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(k.key))) << e.description().toStdString();
        }
        d->Close();
    }
}

namespace {
// A few columns of every table of the trust, of every kind a binding reads: texts, numbers,
// an Integer, a tick box, a list's records and an itemise flag kept in the trust's table.
const store::ReadList& trustFewColumns() {
    static const store::ReadList l{{
        {"TRUSTDetails", {"TrustName", "TrustIntTest", "IRP6TrustsSubmittedCHK3", "ProvTaxPaidTrusts1"}},
        {"TRUSTIncExpend", {"Interest", "ForeignInc", "Remuneration", "ItemiseCapGain"}},
        {"TandBenDetails", {"TrustBenName", "IntForDiv", "TBResident"}},
        {"TrustCGTDetails", {"TCapGain", "TItemiseAcqCost"}},
    }};
    return l;
}

data::Trust fewColumnsTrust(const char* name, int beneficiaries, int assets) {
    data::Trust t;
    t.TrustName = QString::fromLatin1(name);
    t.TrustNote = QStringLiteral("not listed");
    t.TrustIntTest = QStringLiteral("Special Trust Type A");
    t.IRP6TrustsSubmittedCHK3 = -1;
    t.ProvTaxPaidTrusts1 = 1500;
    t.TInterest = 120000;
    t.TForeignInc = 3000;
    t.TRemuneration = 800;
    t.TRentalInc = 60000; // not listed
    t.ItemiseCapGain = 1;
    for (int k = 0; k < beneficiaries; ++k) {
        data::TrustBeneficiary b;
        b.TrustBenName = QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(k + 1);
        b.TBAddress1 = QStringLiteral("not listed");
        b.IntForDiv = 1000.0 * (k + 1);
        b.TBResident = k % 2 == 0 ? 1 : 0;
        t.Beneficiaries.push_back(b);
    }
    for (int k = 0; k < assets; ++k) {
        data::TrustCGTAsset a;
        a.TAssetDesc = QStringLiteral("not listed");
        a.TCapGain = 250.5 * (k + 1);
        t.CGTAssets.push_back(a);
    }
    if (assets > 0) t.TItemiseAcqCost[1][0] = 1;
    return t;
}
} // namespace

// A walk given a list reads each listed column as the reader by number does, whatever the
// file holds there (a number kept as text, text no number can be read from, a number in a
// text column, a Null, a count above the rows saved: the columns' types and checks let a
// file hold little else), names what it
// cannot read as the reader names it, and leaves every other member as a new trust has it.
TEST_F(RecordWalks, AListedTrustWalkReadsItsColumnsAsTheReaderByKeyDoes) {
    auto d = db::Database::Open(paths.trustWork);
    {
        db::Transaction tr(*d);
        store::WriteTrustRows(*d, fewColumnsTrust("Alpha", 2, 1), {"", 46000, false}, 1);
        store::WriteTrustRows(*d, fewColumnsTrust("Beta", 3, 0), {"", 46000, false}, 2);
        store::WriteTrustRows(*d, fewColumnsTrust("Gamma", 0, 2), {"", 46000, false}, 3);
        store::WriteTrustRows(*d, fewColumnsTrust("Delta", 1, 1), {"", 46000, false}, 4);
        tr.commit();
    }
    struct Stored {
        double key;
        const char* table;
        const char* column;
        QVariant value;
    };
    const Stored odd[] = {
        {1, "TRUSTIncExpend", "Interest", QString("7")}, // kept as the number 7
        {2, "TRUSTIncExpend", "ForeignInc", QString("x")},
        {3, "TRUSTIncExpend", "Remuneration", QVariant()},
        {4, "TRUSTIncExpend", "ItemiseCapGain", QVariant()},
        {2, "TRUSTDetails", "TrustName", 123}, // kept as the text "123"
        {3, "TRUSTDetails", "IRP6TrustsSubmittedCHK3", 5},
        {4, "TRUSTDetails", "TrustIntTest", QVariant()},
        {1, "TandBenDetails", "TBResident", 7},
        {2, "TandBenDetails", "IntForDiv", QString("n/a")},
        {2, "TandBenDetails", "TBMaxNum", 9}, // more than the rows saved
        {4, "TrustCGTDetails", "TCapGain", QString("12.5")},
    };
    for (const Stored& s : odd)
        d->Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TDCLNO = ?").arg(s.table, s.column), {s.value, s.key});

    store::TrustWalk walk(*d, "main", trustFewColumns());
    const data::Trust fresh;
    int walked = 0;
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        SCOPED_TRACE(key);
        store::ReadReport byWalk, byKey;
        const data::Trust w = walk.Read(byWalk);
        const data::Trust k = store::ReadTrust(*d, "main", key, byKey);
        ++walked;
        EXPECT_TRUE(byWalk.ok()) << byWalk.failure().toStdString();
        EXPECT_EQ(w.TrustSelKey, key);
        EXPECT_EQ(w.TrustName, k.TrustName);
        EXPECT_EQ(w.TrustIntTest, k.TrustIntTest);
        EXPECT_EQ(w.IRP6TrustsSubmittedCHK3, k.IRP6TrustsSubmittedCHK3);
        EXPECT_EQ(w.ProvTaxPaidTrusts1, k.ProvTaxPaidTrusts1);
        EXPECT_EQ(w.TInterest, k.TInterest);
        EXPECT_EQ(w.TForeignInc, k.TForeignInc);
        EXPECT_EQ(w.TRemuneration, k.TRemuneration);
        EXPECT_EQ(w.ItemiseCapGain, k.ItemiseCapGain);
        ASSERT_EQ(w.Beneficiaries.size(), k.Beneficiaries.size());
        for (size_t i = 0; i < w.Beneficiaries.size(); ++i) {
            EXPECT_EQ(w.Beneficiaries[i].TrustBenName, k.Beneficiaries[i].TrustBenName);
            EXPECT_EQ(w.Beneficiaries[i].IntForDiv, k.Beneficiaries[i].IntForDiv);
            EXPECT_EQ(w.Beneficiaries[i].TBResident, k.Beneficiaries[i].TBResident);
            EXPECT_EQ(w.Beneficiaries[i].TBAddress1, data::TrustBeneficiary{}.TBAddress1);
        }
        ASSERT_EQ(w.CGTAssets.size(), k.CGTAssets.size());
        for (size_t i = 0; i < w.CGTAssets.size(); ++i) {
            EXPECT_EQ(w.CGTAssets[i].TCapGain, k.CGTAssets[i].TCapGain);
            EXPECT_EQ(w.CGTAssets[i].TAssetDesc, data::TrustCGTAsset{}.TAssetDesc);
        }
        EXPECT_EQ(w.TItemiseAcqCost, k.TItemiseAcqCost);
        // Not listed: as a new trust.
        EXPECT_EQ(w.TrustNote, fresh.TrustNote);
        EXPECT_EQ(w.TRentalInc, fresh.TRentalInc);
        EXPECT_EQ(w.TrustLastUserName, fresh.TrustLastUserName);
        EXPECT_TRUE(w.Properties.empty());
        // What could not be read is named as the reader by number names it, for the listed columns.
        for (const QString& c : byWalk.unreadable) EXPECT_TRUE(byKey.unreadable.contains(c)) << c.toStdString();
        for (const QString& c : byKey.unreadable) {
            bool listed = false;
            for (const auto& t : trustFewColumns().tables)
                for (const char* column : t.columns)
                    listed =
                        listed || c.compare(QStringLiteral("%1.%2").arg(t.table, column), Qt::CaseInsensitive) == 0;
            EXPECT_TRUE(!listed || byWalk.unreadable.contains(c)) << c.toStdString();
        }
        const QStringList named =
            key == 2 ? QStringList{"TRUSTIncExpend.ForeignInc", "TandBenDetails.IntForDiv"} : QStringList{};
        EXPECT_EQ(byWalk.unreadable, named);
    }
    EXPECT_EQ(walked, 4);
    // The odd values as the reader makes them.
    store::ReadReport r;
    EXPECT_EQ(store::ReadTrust(*d, "main", 1, r).TInterest, 7);
    EXPECT_EQ(store::ReadTrust(*d, "main", 2, r).TrustName, "123");
    EXPECT_EQ(store::ReadTrust(*d, "main", 4, r).ItemiseCapGain, 0);
    EXPECT_EQ(store::ReadTrust(*d, "main", 3, r).IRP6TrustsSubmittedCHK3, -1);
    EXPECT_EQ(store::ReadTrust(*d, "main", 4, r).CGTAssets.at(0).TCapGain, 12.5);
    d->Close();
}

// A walk given a list names a listed table that cannot be read for every trust, and reads
// the others.
TEST_F(RecordWalks, AListedTrustWalkNamesATableThatCannotBeRead) {
    auto d = db::Database::Open(paths.trustWork);
    store::WriteTrustRows(*d, fewColumnsTrust("Epsilon", 2, 0), {"", 46000, false}, 1);
    store::WriteTrustRows(*d, fewColumnsTrust("Zeta", 1, 0), {"", 46000, false}, 2);
    d->Execute("DROP TABLE TandBenDetails");
    store::TrustWalk walk(*d, "main", trustFewColumns());
    for (const double key : {1.0, 2.0}) {
        ASSERT_FALSE(walk.AtEnd());
        EXPECT_EQ(walk.Key(), key);
        store::ReadReport report;
        const data::Trust t = walk.Read(report);
        EXPECT_FALSE(report.ok());
        ASSERT_EQ(report.failedTables.size(), 1);
        EXPECT_TRUE(report.failedTables.first().startsWith("TandBenDetails"));
        EXPECT_EQ(t.TInterest, 120000);
    }
    EXPECT_TRUE(walk.AtEnd());
    d->Close();
}

// The main row's values are read once a row and held until the walk moves on, whichever
// way they are asked for first (a value by its place, as the search's kept columns are, or
// the whole row, as a listed walk reads it): never the row before's.
namespace {
// A walk moved on by the test itself.
struct SteppedWalk : store::RecordWalk {
    using RecordWalk::Next;
    using RecordWalk::RecordWalk;
};
} // namespace

TEST_F(RecordWalks, AMainRowsValuesAreThoseOfTheRowTheWalkIsOn) {
    auto d = db::Database::Open(paths.personWork);
    d->Execute("CREATE TABLE W (k REAL, a, b)");
    d->Execute("INSERT INTO W VALUES (3, NULL, 30.5), (1, 'one', 10), (2, 'two', x'02')");
    const struct {
        bool cellFirst; // a value by its place before the whole row
    } ways[] = {{true}, {false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.cellFirst ? "a value first" : "the row first");
        SteppedWalk walk(*d, "main", "W", "k");
        const int a = walk.ColumnOf("a"), b = walk.ColumnOf("b");
        QStringList seen;
        for (; !walk.AtEnd(); walk.Next()) {
            const db::StoredValue* first = way.cellFirst ? walk.Cell(a) : nullptr;
            const db::StoredValue* row = walk.Cells();
            if (first) {
                EXPECT_EQ(first, &row[a]);
            }
            EXPECT_EQ(walk.Cell(b), &row[b]);
            EXPECT_EQ(row[a].variant(), walk.ValueAt(a).value());
            EXPECT_EQ(row[b].variant(), walk.ValueAt(b).value());
            seen << row[a].variant().toString() + "/" + row[b].variant().toString();
        }
        EXPECT_EQ(seen, (QStringList{"one/10", "two/\x02", "/30.5"}));
    }
    store::RecordWalk walk(*d, "main", "W", "k");
    EXPECT_EQ(walk.Cell(-1), nullptr);
    try {
        walk.Cell(9);
        ADD_FAILURE() << "a column beyond the row was read";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::IndexNotFound);
    }
    d->Close();
}

// A company walk given a list reads its columns as the reader by number does, however the
// file holds them, names what it cannot read as that reader names it, and leaves every
// other member as a new company's.
TEST_F(RecordWalks, AListedCompanyWalkReadsItsColumnsAsTheReaderByNumberDoes) {
    auto d = db::Database::Open(paths.companyWork);
    data::Company c;
    c.CompanyRegName = "Alpha (Pty) Ltd";
    c.CompTradeName = "Alpha Trading";
    c.CompNetIncome = 250000;
    c.CompanyProvTaxPaid1 = 1000;
    for (int k = 1; k <= 4; ++k) store::WriteCompanyRow(*d, c, {"", 46000, false}, k);
    // 2: a number kept as text; 3: text no number can be read from; 4: a Null.
    d->Execute("UPDATE CompanyDetails SET CompNetIncome = '125000.5' WHERE CDCLNO = 2");
    d->Execute("UPDATE CompanyDetails SET CompNetIncome = 'many' WHERE CDCLNO = 3");
    d->Execute("UPDATE CompanyDetails SET CompNetIncome = NULL, CompanyProvTaxPaid1 = NULL WHERE CDCLNO = 4");
    const store::ReadList only{{{"CompanyDetails", {"CompNetIncome", "CompanyProvTaxPaid1", "NoSuchColumn"}}}};
    store::CompanyWalk walk(*d, "main", only);
    static const data::Company fresh{};
    for (double key = 1; key <= 4; ++key) {
        SCOPED_TRACE(key);
        ASSERT_FALSE(walk.AtEnd());
        store::ReadReport listedReport, wholeReport;
        const data::Company listed = walk.Read(listedReport);
        const data::Company whole = store::ReadCompany(*d, "main", key, wholeReport);
        EXPECT_EQ(listedReport.key, key);
        EXPECT_EQ(listed.CompNetIncome, whole.CompNetIncome);
        EXPECT_EQ(listed.CompanyProvTaxPaid1, whole.CompanyProvTaxPaid1);
        EXPECT_EQ(listedReport.unreadable, wholeReport.unreadable);
        EXPECT_EQ(listedReport.nulls, wholeReport.nulls);
        if (key == 3) {
            EXPECT_EQ(listedReport.unreadable, QStringList{"CompanyDetails.CompNetIncome"});
        }
        if (key == 4) {
            EXPECT_EQ(listedReport.nulls, 2);
        }
        // Unlisted: a new company's, though the file holds them.
        EXPECT_EQ(listed.CompanyRegName, fresh.CompanyRegName);
        EXPECT_EQ(listed.CompTradeName, fresh.CompTradeName);
        EXPECT_EQ(listed.TypeOfCompany, fresh.TypeOfCompany);
        EXPECT_TRUE(listedReport.missingColumns.isEmpty()); // NoSuchColumn binds no member
    }
    EXPECT_TRUE(walk.AtEnd());
    // A listed column an older file lacks is reported missing, as by the reader by number.
    d->Execute("ALTER TABLE CompanyDetails DROP COLUMN CompForeignTaxBF");
    const store::ReadList older{{{"CompanyDetails", {"CompForeignTaxBF", "CompNetIncome"}}}};
    store::CompanyWalk again(*d, "main", older);
    store::ReadReport listedReport, wholeReport;
    EXPECT_EQ(again.Read(listedReport).CompNetIncome, 250000);
    store::ReadCompany(*d, "main", 1, wholeReport);
    EXPECT_EQ(listedReport.missingColumns, QStringList{"CompanyDetails.CompForeignTaxBF"});
    EXPECT_EQ(wholeReport.missingColumns, QStringList{"CompanyDetails.CompForeignTaxBF"});
    d->Close();
}
