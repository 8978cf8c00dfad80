// The walk over every person of a file (store::PersonWalk): one query per table stepped
// side by side gives each person exactly what the reader by key gives him.

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "engine/Assessment.h"
#include "platform/db/db.h"
#include "store/records/person_reader.h"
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
