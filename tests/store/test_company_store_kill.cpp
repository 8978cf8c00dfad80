// The company store under a workstation that dies mid-write and under two workstations at
// once: the master always holds each company whole, as one save left it.

#include "store/test_company_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"
#include "store/folder/master_db.h"

#include "support/ClientFiles.h"
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <set>

using namespace testing_support;

namespace {

class CompanyStoreKill : public CompanyStoreTest {
  protected:
    void SetUp() override {
        CompanyStoreTest::SetUp();
        LogOnAsInRegister("Anna", "tok-a");
        for (double k : {1, 2, 3}) AddCompany(k, QString("Company %1").arg(k));
        Lock(masters.company, "CompanyDetails", "CDCLNO", 2, "Anna", "tok-a");
    }
    template <class Step, class Check> void Kill(int kills, Step step, Check check, int maxDelayUs = 60000) {
        KillLoop(kills, testing::UnitTest::GetInstance()->random_seed() + 26, workDir, step, check, maxDelayUs);
    }
    int rows(const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(masters.company);
        const int n = d->Scalar(sql, params).toInt();
        d->Close();
        return n;
    }
};

TEST_F(CompanyStoreKill, ASaveKilledAnywhereLeavesTheCompanyWhole) {
    auto& c = data::CD().company;
    FillCompanyGeneration(c, 2, 1, work);
    ASSERT_TRUE(store::EDITSAVECOMPANY().saved);
    int partial = 0;
    Kill(
        200,
        [&](int g) {
            FillCompanyGeneration(c, 2, g, work);
            return store::EDITSAVECOMPANY().saved;
        },
        [&] {
            QString why;
            const int g = StoredCompanyGeneration(masters.company, 2, &why);
            if (g < 1) ++partial;
            EXPECT_GE(g, 1) << why.toStdString();
            EXPECT_EQ(rows("SELECT count(*) FROM CompanyDetails"), 3);
            EXPECT_EQ(LockOf(masters.company, "CompanyDetails", "CDCLNO", 2), (QStringList{"Anna", "tok-a"}));
        });
    EXPECT_EQ(partial, 0);
    EXPECT_GE(StoredCompanyGeneration(work, 2), 1);
    // A retry after the last kill stores the company once.
    FillCompanyGeneration(c, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVECOMPANY().saved);
    EXPECT_EQ(StoredCompanyGeneration(masters.company, 2), 5);
}

TEST_F(CompanyStoreKill, ASaveAsNewKilledAnywhereStoresTheCompanyWholeOrNotAtAll) {
    const int delay = DelayFor([&] {
        NewCompany(1, work);
        ASSERT_TRUE(store::SAVECOMPANYSUB().saved);
    });
    int partial = 0;
    double checked = 4; // the parent's own save
    Kill(
        200,
        [&](int g) {
            NewCompany(g, work);
            return store::SAVECOMPANYSUB().saved;
        },
        [&] { checked = CheckNewCompanies(masters.company, checked, partial); }, delay);
    EXPECT_EQ(partial, 0);
    EXPECT_GT(checked, 4);
}

TEST_F(CompanyStoreKill, ASaveAsKilledAnywhereLeavesTheSourceWhole) {
    auto& c = data::CD().company;
    FillCompanyGeneration(c, 2, 1, work);
    ASSERT_TRUE(store::EDITSAVECOMPANY().saved);
    auto saveAs = [&](int g) {
        FillCompanyGeneration(c, 2, g, work);
        return store::SaveAsNew(data::Kind::Company, store::SaveNewMode::SaveAs).saved;
    };
    const int delay = DelayFor([&] { ASSERT_TRUE(saveAs(1)); });
    int partial = 0;
    double checked = 4;
    Kill(
        200, saveAs,
        [&] {
            EXPECT_EQ(StoredCompanyGeneration(masters.company, 2), 1);
            checked = CheckNewCompanies(masters.company, checked, partial);
        },
        delay);
    EXPECT_EQ(partial, 0);
    EXPECT_GT(checked, 4);
}

TEST_F(CompanyStoreKill, ADeleteKilledAnywhereRemovesTheCompanyWholeOrNotAtAll) {
    auto& c = data::CD().company;
    auto putBack = [&] {
        auto d = db::Database::Open(masters.company);
        db::Transaction t(*d);
        d->Execute("DELETE FROM CompanyDetails WHERE CDCLNO = 2");
        d->Execute("DELETE FROM Adjustments WHERE CDCLNO = 2");
        d->Execute("INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName, LockToken) VALUES (2, 'Company 2', "
                   "'Anna', 'tok-a')");
        t.commit();
        d->Close();
    };
    Kill(
        200,
        [&](int g) {
            FillCompanyGeneration(c, 2, g % 7 + 5, work); // lines in most rounds
            if (!store::EDITSAVECOMPANY().saved) return false;
            store::DeleteCompanyFromMaster(masters.company, 2, {"Anna", "tok-a"});
            putBack();
            return true;
        },
        [&] {
            // Deleted whole, the bare row put back, or one save whole: never a part.
            const int g = StoredCompanyGeneration(masters.company, 2);
            const int lines = rows("SELECT count(*) FROM Adjustments WHERE CDCLNO = 2");
            const int bare =
                rows("SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 2 AND CompanyRegName = 'Company 2'");
            if (g == -2 || bare)
                EXPECT_EQ(lines, 0);
            else
                EXPECT_GE(g, 1);
            putBack();
        });
}

TEST_F(CompanyStoreKill, AnOpenKilledAnywhereLeavesTheMasterAndAWholeWorkingCopy) {
    // Companies 1..3 hold generations 11, 22 and 33 (one, two and one line).
    auto& c = data::CD().company;
    for (int k = 1; k <= 3; ++k) {
        Lock(masters.company, "CompanyDetails", "CDCLNO", k, "Anna", "tok-a");
        FillCompanyGeneration(c, k, k * 11, work);
        ASSERT_TRUE(store::EDITSAVECOMPANY().saved);
        store::NEWUNLOADCOMPANY();
    }
    Kill(
        200, [&](int g) { return store::OpenCompany(1 + g % 3).ok(); },
        [&] {
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(StoredCompanyGeneration(masters.company, k), k * 11);
            const QString away = workDir + ".away/KelvCompany2026.Mdb";
            auto w = db::Database::Open(away);
            const db::QueryResult held = w->Query("SELECT CDCLNO FROM CompanyDetails");
            const int twins = w->Scalar("SELECT count(*) FROM TempAdjustments").toInt();
            w->Close();
            ASSERT_LE(held.rows.size(), 1u);
            if (held.rows.empty()) return;
            const int k = held.rows[0][0].toInt();
            EXPECT_EQ(StoredCompanyGeneration(away, k), k * 11);
            EXPECT_EQ(twins, (k * 11) % 4);
        });
}

// ---------------------------------------------------------------- two workstations

TEST_F(CompanyStoreKill, TwoWorkstationsLoseNoUpdateAndGiveNoNumberTwice) {
    Lock(masters.company, "CompanyDetails", "CDCLNO", 2, "", "");
    const QString log = folder.file("company.log");
    auto workstation = [&](int proc, const QString& user, const QString& other, int steps) {
        return [=, this] {
            auto& app = data::CD().app;
            app.NetworkLoggedOn = true;
            app.CurrentUserName = user;
            app.LogonToken = QString("tok-%1").arg(proc);
            app.MasterBusyTimeoutMs = 5000;
            app.DbPathCompanyWork = folder.file(QString("ws%1/KelvCompany2026.Mdb").arg(proc));
            MakeCompanyWorking(app.DbPathCompanyWork);
            std::mt19937 rng(proc * 7919 + testing::UnitTest::GetInstance()->random_seed());
            const int fd = open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
            auto note = [&](const QString& line) {
                const QByteArray b = (line + "\n").toLatin1();
                return write(fd, b.constData(), b.size()) == b.size();
            };
            double held = 0, highest = 3;
            // The company in memory is the one this workstation holds (a save of another
            // one only tries its number), as it is in the program.
            auto backToHeld = [&] { testing_support::FileIs(data::Kind::Company, {held, held != 0, false}); };
            for (int seq = 1; seq <= steps; ++seq) {
                const int action = rng() % 10;
                const int g = proc * 100000 + seq;
                const double key = 1 + rng() % static_cast<unsigned>(highest);
                if (action < 3) {
                    backToHeld();
                    const store::OpenResult r = store::OpenCompany(key);
                    if (r.ok()) held = key;
                    if (r.outcome == store::OpenOutcome::Locked && r.holder != other) return 7;
                } else if (action < 6) {
                    // A save: of the held company, or of one not held (must be refused).
                    const double target = held != 0 && rng() % 4 ? held : key;
                    FillCompanyGeneration(data::CD().company, target, g, app.DbPathCompanyWork);
                    if (store::EDITSAVECOMPANY().saved) {
                        if (target != held) return 5; // a save without the lock got through
                        if (!note(QString("save %1 %2 %3").arg(target).arg(g).arg(Now(), 0, 'f', 9))) return 4;
                    }
                } else if (action < 8) {
                    backToHeld();
                    store::NEWUNLOADCOMPANY();
                    FillCompanyGeneration(data::CD().company, 0, g, app.DbPathCompanyWork);
                    const store::SaveOutcome r = store::SAVECOMPANYSUB();
                    held = 0;
                    if (r.saved) {
                        held = r.number;
                        highest = std::max(highest, r.number);
                        if (!note(QString("new %1 %2 %3").arg(r.number).arg(g).arg(Now(), 0, 'f', 9))) return 4;
                    }
                } else if (action < 9) {
                    const auto r = store::RunMasterStep([&] {
                        store::DeleteCompanyFromMaster(app.DbPathCompanyMain, key, {user, app.LogonToken});
                    });
                    if (r.ok()) {
                        if (key == held) held = 0;
                        if (!note(QString("del %1 0 %2").arg(key).arg(Now(), 0, 'f', 9))) return 4;
                    }
                } else {
                    backToHeld();
                    store::NEWUNLOADCOMPANY();
                    held = 0;
                }
            }
            close(fd);
            return 0;
        };
    };
    RegisterLogOn("Anna", "tok-1");
    RegisterLogOn("Ben", "tok-2");
    Child a = StartChild(workstation(1, "Anna", "Ben", 500));
    Child b = StartChild(workstation(2, "Ben", "Anna", 500));
    EXPECT_EQ(a.Wait(300000), 0);
    EXPECT_EQ(b.Wait(300000), 0);

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<int, std::pair<double, int>> last; // number -> (time, generation) of the last reported write
    std::map<int, int> given;
    std::set<int> deleted;
    int saves = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 4) continue;
        const int key = parts[1].toInt();
        const double t = parts[3].toDouble();
        if (parts[0] == "del") {
            deleted.insert(key);
            continue;
        }
        ++saves;
        if (parts[0] == "new") ++given[key];
        if (!last.count(key) || last[key].first < t) last[key] = {t, parts[2].toInt()};
    }
    EXPECT_GT(saves, 50);
    EXPECT_GT(given.size(), 20u);
    for (const auto& [key, times] : given) EXPECT_EQ(times, 1) << key; // never a number twice
    auto d = db::Database::Open(masters.company);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM (SELECT CDCLNO FROM CompanyDetails GROUP BY CDCLNO HAVING count(*) > 1)")
                  .toInt(),
              0);
    d->Close();
    for (const auto& [key, write] : last) {
        SCOPED_TRACE(key);
        if (deleted.count(key))
            EXPECT_EQ(StoredCompanyGeneration(masters.company, key), -2);
        else
            EXPECT_EQ(StoredCompanyGeneration(masters.company, key), write.second); // the last success stands, whole
    }
    int partial = 0;
    CheckNewCompanies(masters.company, 3, partial);
    EXPECT_EQ(partial, 0);
}

} // namespace
