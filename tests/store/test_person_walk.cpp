// The walk over every person of a file (store::PersonWalk): one query per table stepped
// side by side gives each person exactly what the reader by key gives him.

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "engine/Assessment.h"
#include "platform/db/db.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::ProgramFolderTest;

namespace {

class PersonWalkTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        QDir().mkpath(folder.file("w"));
        path = folder.file("Kelv2026Lan.Mdb");
        ASSERT_TRUE(schema::MAKENEWDB({path, folder.file("w/t.Mdb"), folder.file("w/c.Mdb")}).ok);
        conn = db::Database::Open(path);
    }
    void TearDown() override { conn->Close(); }
    void add(double key, const data::Person& p) {
        db::Transaction t(*conn);
        store::WritePersonRows(*conn, p, store::SaveHead{"clerk", 46000, false}, key, true);
        t.commit();
    }
    QString path;
    std::shared_ptr<db::Database> conn;
};

data::Person person(const QString& surname, int certificates, int vehicles) {
    data::Person p;
    p.Surname = surname;
    p.Certificates.assign(static_cast<size_t>(std::max(certificates, 1)), data::TaxCertificate{});
    for (int k = 0; k < certificates; ++k) {
        p.Certificates[static_cast<size_t>(k)].CertIncomeRecCode[0] = 3601;
        p.Certificates[static_cast<size_t>(k)].CertIncomeRec[0] = 1000.0 * (k + 1) + surname.size();
    }
    p.Vehicles.assign(static_cast<size_t>(vehicles), data::Vehicle{});
    for (int k = 0; k < vehicles; ++k) p.Vehicles[static_cast<size_t>(k)].ta103 = 100000 + k;
    return p;
}

} // namespace

TEST_F(PersonWalkTest, EveryPersonAsTheReaderByKeyReadsHim) {
    data::Person a = person("Adams", 2, 1);
    a.LearnReg4498 = 2;
    a.LearnComp4499 = 1;
    a.ProfBuss4222 = 100, a.ProfFarm0192 = 0, a.ProfOther4228 = 50, a.ProfCFC4230 = 10;
    a.LossBuss4223 = 30, a.LossFarm0193 = 0, a.LossOther4229 = 20;
    add(7, a);
    add(3, person("Botha", 3, 0));
    add(5, person("Cele", 0, 2));
    add(9, person("Dlamini", 1, 1));
    // Adams's rows count more certificates than are stored, Cele has no continuation row,
    // and a stray row of a number without a person sits among the certificates.
    conn->Execute("UPDATE IRP5IncDed SET MaxNum = 4 WHERE DCLNO = 7");
    conn->Execute("DELETE FROM Kelv2026Cont WHERE DCLNO = 5");
    conn->Execute("INSERT INTO IRP5IncDed (DCLNO, MaxNum, IncomeRec1) SELECT 6, 1, 999 FROM IRP5IncDed LIMIT 1");

    store::PersonWalk walk(*conn, "main");
    std::vector<double> keys;
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        EXPECT_EQ(walk.Value("Surname")->toString().isEmpty(), false);
        store::ReadReport byWalk, byKey;
        const data::Person w = walk.Read(byWalk);
        const data::Person k = store::ReadPerson(*conn, "main", key, byKey);
        keys.push_back(key);
        EXPECT_TRUE(byWalk.ok()) << byWalk.failure().toStdString();
        EXPECT_EQ(w.Surname, k.Surname);
        EXPECT_EQ(w.CertMaxNum(), k.CertMaxNum()) << key;
        for (size_t i = 0; i < w.Certificates.size(); ++i)
            EXPECT_EQ(w.Certificates[i].CertIncomeRec[0], k.Certificates[i].CertIncomeRec[0]) << key;
        EXPECT_EQ(w.Vehicles.size(), k.Vehicles.size()) << key;
        EXPECT_EQ(w.LearnReg4498Copy, k.LearnReg4498Copy);
        EXPECT_EQ(w.PersonLastUserName, k.PersonLastUserName);
        EXPECT_EQ(byWalk.missingColumns, byKey.missingColumns);
        EXPECT_EQ(byWalk.nulls, byKey.nulls) << key;
        if (key == 7) {
            EXPECT_EQ(w.CertMaxNum(), 2); // none of the next person's rows
            EXPECT_EQ(w.LearnReg4498Copy, 40000);
            EXPECT_EQ(w.LearnComp4499Copy, 30000);
            EXPECT_EQ(engine::netBusinessProfit(w), 110);
        }
        if (key == 5) {
            EXPECT_EQ(w.LearnReg4498Copy, 0);
            EXPECT_EQ(engine::netBusinessProfit(w), 0);
            EXPECT_EQ(w.Vehicles.size(), 2u);
        }
    }
    EXPECT_EQ(keys, (std::vector<double>{3, 5, 7, 9}));
}

TEST_F(PersonWalkTest, ATableThatCannotBeReadIsNamedForEveryPerson) {
    add(1, person("Essop", 1, 0));
    conn->Execute("DROP TABLE CARALL");
    store::PersonWalk walk(*conn, "main");
    ASSERT_FALSE(walk.AtEnd());
    store::ReadReport report;
    walk.Read(report);
    EXPECT_FALSE(report.ok());
    ASSERT_EQ(report.failedTables.size(), 1);
    EXPECT_TRUE(report.failedTables.first().startsWith("CARALL"));
    EXPECT_TRUE(walk.AtEnd());
}

namespace {

// A few columns of four tables, as a search names what it reads.
const store::ReadList& FewColumnsWalked() {
    static const store::ReadList l{{
        {"Kelv2026", {"PERS2", "PERS5", "PERS9", "Surname", "pers3"}},
        {"Kelv2026Cont", {"LearnReg4498", "InterestInc4201"}},
        {"IRP5IncDed", {"IncomeRec1", "IRP5Type", "EmpSource", "RetrenchmentLumps2010"}},
        {"CARALL", {"TA102", "TA103"}},
    }};
    return l;
}

} // namespace

// A walk given a list reads each listed column by the rule every reader reads by, whatever
// kind of value the file holds there (a number kept as text, text where a number belongs,
// an Integer half-way, a Null), and leaves every other member as a new
// file has it.
TEST_F(PersonWalkTest, AListedWalkReadsItsColumnsAsTheReaderByKeyDoes) {
    data::Person a = person("Adams", 2, 1);
    a.TelWork = "011 555 0001"; // not listed
    a.LearnReg4498 = 1;
    a.LumpSumHistory[0].RetrenchmentLumps = 5000;
    add(1, a);
    add(2, person("Botha", 1, 0));
    add(3, person("Cele", 3, 2));
    add(4, person("Dube", 1, 1));
    struct Stored {
        double key;
        const char* table;
        const char* column;
        QVariant value;
    };
    // The columns' types and checks let a file hold little else: a text no number can be read
    // from in a number's column, a Null, a number at the edge of a double.
    const Stored odd[] = {
        {2, "Kelv2026", "PERS5", QVariant()},
        {3, "Kelv2026", "PERS5", QString("7")}, // kept as the number 7
        {1, "Kelv2026", "PERS9", QString("x")},
        {4, "Kelv2026", "PERS9", 1e300},
        {2, "Kelv2026", "Surname", 123}, // kept as the text "123"
        {3, "Kelv2026", "PERS2", QVariant()},
        {2, "IRP5IncDed", "IncomeRec1", QVariant()},
        {3, "IRP5IncDed", "IncomeRec1", QString("n/a")},
        {3, "IRP5IncDed", "EmpSource", 42.25},
        {3, "CARALL", "TA103", QString("abc")},
        {4, "Kelv2026Cont", "InterestInc4201", QString("abc")},
    };
    for (const Stored& s : odd)
        conn->Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE DCLNO = ?").arg(s.table, s.column), {s.value, s.key});
    // Person 3's first certificate row alone carries the lump-sum history the reader takes.
    conn->Execute("UPDATE IRP5IncDed SET RetrenchmentLumps2010 = 777 WHERE rowid = "
                  "(SELECT MIN(rowid) FROM IRP5IncDed WHERE DCLNO = 3)");

    store::PersonWalk walk(*conn, "main", &FewColumnsWalked());
    const data::Person fresh;
    int walked = 0;
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        store::ReadReport byWalk, byKey;
        const data::Person w = walk.Read(byWalk);
        const data::Person k = store::ReadPerson(*conn, "main", key, byKey);
        ++walked;
        EXPECT_TRUE(byWalk.ok()) << key;
        EXPECT_EQ(w.pers2, k.pers2) << key;
        EXPECT_EQ(w.PERS5, k.PERS5) << key;
        EXPECT_EQ(w.pers9, k.pers9) << key;
        EXPECT_EQ(w.Surname, k.Surname) << key;
        EXPECT_EQ(w.pers3, k.pers3) << key;
        EXPECT_EQ(w.LearnReg4498, k.LearnReg4498) << key;
        EXPECT_EQ(w.LearnReg4498Copy, k.LearnReg4498Copy) << key; // formed after the row is read
        EXPECT_EQ(w.InterestInc4201, k.InterestInc4201) << key;
        EXPECT_EQ(w.LumpSumHistory[0].RetrenchmentLumps, k.LumpSumHistory[0].RetrenchmentLumps) << key;
        ASSERT_EQ(w.Certificates.size(), k.Certificates.size()) << key;
        for (size_t i = 0; i < w.Certificates.size(); ++i) {
            EXPECT_EQ(w.Certificates[i].CertIncomeRec[0], k.Certificates[i].CertIncomeRec[0]) << key;
            EXPECT_EQ(w.Certificates[i].IRP5Type, k.Certificates[i].IRP5Type) << key;
            EXPECT_EQ(w.Certificates[i].CertEmpSource, k.Certificates[i].CertEmpSource) << key;
            // Not listed: as a new file's certificate.
            EXPECT_EQ(w.Certificates[i].CertIncomeRecCode[0], data::TaxCertificate{}.CertIncomeRecCode[0]) << key;
        }
        ASSERT_EQ(w.Vehicles.size(), k.Vehicles.size()) << key;
        for (size_t i = 0; i < w.Vehicles.size(); ++i) {
            EXPECT_EQ(w.Vehicles[i].ta102, k.Vehicles[i].ta102) << key;
            EXPECT_EQ(w.Vehicles[i].ta103, k.Vehicles[i].ta103) << key;
        }
        EXPECT_EQ(w.TelWork, fresh.TelWork) << key;
        EXPECT_EQ(w.PersonLastUserName, fresh.PersonLastUserName) << key;
        // What could not be read is named as the reader by key names it, for the listed columns.
        for (const QString& c : byWalk.unreadable) EXPECT_TRUE(byKey.unreadable.contains(c)) << c.toStdString();
        for (const QString& c : byKey.unreadable) {
            const bool listed = c.startsWith("Kelv2026.PERS") || c.contains("IncomeRec1") ||
                                c.contains("InterestInc4201") || c.contains("TA103");
            EXPECT_TRUE(!listed || byWalk.unreadable.contains(c)) << c.toStdString();
        }
        if (key == 2) {
            EXPECT_EQ(w.Surname, "123");
        }
        if (key == 3) {
            EXPECT_EQ(w.PERS5, 7);
            EXPECT_EQ(w.LumpSumHistory[0].RetrenchmentLumps, 777);
            EXPECT_EQ(w.Certificates[0].CertEmpSource, "42.25");
        }
    }
    EXPECT_EQ(walked, 4);
}

// A walk given a list names a listed table that cannot be read for every person, and reads
// the others.
TEST_F(PersonWalkTest, AListedWalkNamesATableThatCannotBeRead) {
    add(1, person("Essop", 1, 1));
    add(2, person("Fourie", 2, 0));
    conn->Execute("DROP TABLE IRP5IncDed");
    store::PersonWalk walk(*conn, "main", &FewColumnsWalked());
    for (const double key : {1.0, 2.0}) {
        ASSERT_FALSE(walk.AtEnd());
        EXPECT_EQ(walk.Key(), key);
        store::ReadReport report;
        const data::Person p = walk.Read(report);
        EXPECT_FALSE(report.ok());
        ASSERT_EQ(report.failedTables.size(), 1);
        EXPECT_TRUE(report.failedTables.first().startsWith("IRP5IncDed"));
        EXPECT_EQ(p.Vehicles.size(), key == 1 ? 1u : 0u);
    }
    EXPECT_TRUE(walk.AtEnd());
}

namespace {
// The parts a test shares its file into (SplitClients takes a plain function).
int gRangeParts = 1;
int rangePartsGiven(int) { return gRangeParts; }

// What a walk gives of each person, in its order: enough to tell one person's rows from
// another's.
struct RangeWalked {
    double key;
    QString surname;
    size_t certificates, vehicles;
    double firstIncome;
    bool operator==(const RangeWalked&) const = default;
};
std::vector<RangeWalked> walkedOver(db::Database& conn, const store::ReadList* list, const store::KeyRange& range) {
    std::vector<RangeWalked> out;
    store::PersonWalk walk(conn, "main", list, range);
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        store::ReadReport report;
        const data::Person p = walk.Read(report);
        EXPECT_TRUE(report.ok()) << key << ": " << report.failure().toStdString();
        out.push_back({key, p.Surname, p.Certificates.size(), p.Vehicles.size(),
                       p.Certificates.empty() ? 0 : p.Certificates[0].CertIncomeRec[0]});
    }
    return out;
}
} // namespace

// A file shared out into ranges of clients (store::SplitClients), one walk over each: the
// walks one after the other give every person once, in the order and with the rows one walk
// over the whole file gives, whatever the number of ranges. Their edges fall between two
// numbers of clients, never inside one: a person's many certificates and vehicles, rows of
// numbers without a person, and keys that are no number stay where the whole walk has them.
TEST_F(PersonWalkTest, WalksOverTheRangesOfASharedFileGiveEveryPersonOnceAsOneWalkDoes) {
    const double keys[] = {2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610.5};
    for (size_t i = 0; i < std::size(keys); ++i)
        add(keys[i], person(QStringLiteral("P%1").arg(i), static_cast<int>(i % 4), static_cast<int>(i % 3)));
    // Rows of numbers no person has, and person rows whose key is Null or text.
    conn->Execute("INSERT INTO IRP5IncDed (DCLNO, MaxNum, IncomeRec1) SELECT 22, 1, 999 FROM IRP5IncDed LIMIT 1");
    conn->Execute("INSERT INTO CARALL (DCLNO, MaxNum, ta103) VALUES (1, 1, 5), (1000, 1, 6)");
    conn->Execute("INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (NULL, 'No number'), ('x', 'Text')");
    const store::ReadList list{
        {{"Kelv2026", {"Surname"}}, {"IRP5IncDed", {"MaxNum", "IncomeRec1"}}, {"CARALL", {"MaxNum", "ta103"}}}};
    for (const store::ReadList* only : {static_cast<const store::ReadList*>(nullptr), &list}) {
        const std::vector<RangeWalked> whole = walkedOver(*conn, only, {});
        ASSERT_EQ(whole.size(), std::size(keys));
        for (int parts : {1, 2, 3, 4, 6, 13, 40}) {
            SCOPED_TRACE(testing::Message() << parts << " parts" << (only ? ", listed" : ""));
            gRangeParts = parts;
            int clients = 0;
            const std::vector<store::KeyRange> ranges =
                store::SplitClients(*conn, "main", "Kelv2026", "DCLNO", rangePartsGiven, &clients);
            EXPECT_EQ(clients, static_cast<int>(std::size(keys)));
            ASSERT_EQ(ranges.size(), static_cast<size_t>(std::min(parts, clients)));
            EXPECT_FALSE(ranges.front().from);
            EXPECT_FALSE(ranges.back().to);
            std::vector<RangeWalked> joined;
            for (size_t r = 0; r < ranges.size(); ++r) {
                if (r > 0) {
                    EXPECT_EQ(ranges[r].from, ranges[r - 1].to);
                }
                // Its first client's place in the whole walk.
                EXPECT_EQ(ranges[r].before, static_cast<int>(joined.size()));
                const std::vector<RangeWalked> part = walkedOver(*conn, only, ranges[r]);
                EXPECT_FALSE(part.empty());
                store::RecordWalk counted(*conn, "main", "Kelv2026", "DCLNO", {}, ranges[r]);
                EXPECT_EQ(counted.Count(), static_cast<int>(part.size()));
                joined.insert(joined.end(), part.begin(), part.end());
            }
            EXPECT_EQ(joined, whole);
        }
    }
}

// A file with no person gives one range, over nothing.
TEST_F(PersonWalkTest, AFileWithoutPersonsGivesOneEmptyRange) {
    gRangeParts = 4;
    int clients = -1;
    const std::vector<store::KeyRange> ranges =
        store::SplitClients(*conn, "main", "Kelv2026", "DCLNO", rangePartsGiven, &clients);
    EXPECT_EQ(clients, 0);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_TRUE(store::PersonWalk(*conn, "main", nullptr, ranges[0]).AtEnd());
}
