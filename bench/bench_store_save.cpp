// The person store against bare SQLite: a full person (certificates, vehicles,
// statements, capital-gains assets, a living annuity and rows in every list table) saved
// over its record and saved as a new file into a master of 10 000 persons. Beside each,
// the same rows written with the SQLite library alone: one transaction on the working
// file (delete, insert), one on the master with the working file attached (delete,
// insert-select), synchronous=FULL and the rollback journal as the store uses them.

#include "bench_size.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/person_store.h"
#include "bench_store_common.h"

#include "support/ClientFiles.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPersons = 10000;
const int kRuns = bench::Size(20, 3);

// Puts the same full person in memory and five rows in each list table before every timed save, so
// each run starts from equal data. The key decides the kind of save: 5000 gives FileIs {5000,
// true, false}, an open record, while 0 gives {0, false, false}, a file without a number yet.
void fullPerson(data::Person& p, double key, const QString& work) {
    p = data::Person{};
    testing_support::FileIs(data::Kind::Person, {key, key != 0, false});
    p.Surname = "Mokoena";
    p.pers2 = "T.J.";
    p.Certificates.assign(4, data::TaxCertificate{});
    for (auto& c : p.Certificates) {
        c.CertEmpSource = "Employer (Pty) Ltd";
        c.CertIncomeRec[0] = 350000;
        c.CertIncomeRecCode[0] = 3601;
    }
    p.Vehicles.assign(3, data::Vehicle{});
    p.LBT.assign(4, data::BusinessStatement{});
    p.CGTAssets.assign(5, data::CGTAssetRec{});
    p.CGTMaxNum = 4;
    p.LSAmt = 1500000;
    auto d = db::Database::Open(work);
    // One transaction around all the list tables, so the many small statements share one commit
    // instead of one each.
    db::Transaction t(*d);
    for (const auto& l : worktables::PersonCatalogue().tables) {
        d->Execute(QString("DELETE FROM %1").arg(db::Quote(l.twin)));
        // The rows go in under listsKey() of the current file, not under the key argument, so
        // FileIs above has to run before this loop.
        for (int i = 0; i < 5; ++i)
            d->Execute(QString("INSERT INTO %1 (DCLNO) VALUES (?)").arg(db::Quote(l.twin)), {data::FileOf(data::Kind::Person).listsKey()});
    }
    t.commit();
    d->Close();
}

// Gives the master its bulk, with one row per person in each of five tables, so both saves delete
// and insert among 10 000 keys. The keys run from 1 to kPersons and so include the 5000 that is
// saved over. The empty UserName leaves each record unheld.
void fillMaster(const QString& master) {
    auto d = db::Database::Open(master);
    db::Transaction t(*d);
    for (int k = 1; k <= kPersons; ++k) {
        d->Execute("INSERT INTO Kelv2026 (DCLNO, Surname, UserName) VALUES (?, ?, '')",
                   {k, QString("Person %1").arg(k)});
        d->Execute("INSERT INTO Kelv2026Cont (DCLNO) VALUES (?)", {k});
        d->Execute("INSERT INTO IRP5IncDed (DCLNO, MaxNum) VALUES (?, 1)", {k});
        d->Execute("INSERT INTO SITEPAYE (DCLNO, Amount) VALUES (?, 1000)", {k});
        d->Execute("INSERT INTO DDLivAnn (DCLNO) VALUES (?)", {k});
    }
    t.commit();
    d->Close();
}

} // namespace

// Each run saves twice through the store, first over record 5000 and then as a new file, and each
// bare save follows directly on its store save. Returns 1 as soon as the master cannot be built or
// a save fails, so medians are printed only from complete runs.
int benchStoreSave() {
    QTemporaryDir dir;
    const QString master = dir.filePath("Kelv2026Lan.Mdb");
    const QString work = dir.filePath("Kelv2026.mdb");
    if (!schema::MAKENEWDB({master, dir.filePath("t.mdb"), dir.filePath("c.mdb")}).ok) {
        std::fprintf(stderr, "the master could not be built\n");
        return 1;
    }
    // The copy is taken before fillMaster, so the working file has all the tables but none of the
    // 10 000 persons.
    QFile::copy(master, work);
    fillMaster(master);
    auto& cd = data::CD();
    cd.app.DbPathPersonMain = master;
    cd.app.DbPathPersonWork = work;
    cd.app.NetworkLoggedOn = true;
    cd.app.CurrentUserName = "Bench";
    cd.app.LogonToken = "tok-bench";
    const double key = 5000;
    {
        auto m = db::Database::Open(master);
        // The name and token are those set in cd.app above. fillMaster left UserName empty, so
        // without this the record would not be held by this session when EDITSAVE runs.
        m->Execute("UPDATE Kelv2026 SET UserName = 'Bench', LockToken = 'tok-bench' WHERE DCLNO = ?", {key});
        m->Close();
    }

    std::vector<double> over, overBare, asNew, asNewBare;
    QElapsedTimer t;
    for (int i = 0; i < kRuns; ++i) {
        fullPerson(cd.person, key, work);
        t.start();
        const auto r = store::EDITSAVE();
        // Nanoseconds to milliseconds: 2 500 000 ns is stored as 2.5.
        over.push_back(t.nsecsElapsed() / 1e6);
        if (!r.saved) {
            std::fprintf(stderr, "the save failed: %s\n", qPrintable(r.failure));
            return 1;
        }
        // Read after the store's save and before the timer restarts: the bare save writes the rows
        // the store has just left in the working file, and reading them is not charged to it.
        const auto rows = bench::ClientRows(store::PersonDescriptor(), work, key);
        t.start();
        bench::BareSave(store::PersonDescriptor(), work, master, rows, key, false);
        overBare.push_back(t.nsecsElapsed() / 1e6);
        {
            // The bare copy carries the working row's empty token: the file is held again.
            auto m = db::Database::Open(master);
            m->Execute("UPDATE Kelv2026 SET UserName = 'Bench', LockToken = 'tok-bench' WHERE DCLNO = ?", {key});
            m->Close();
        }

        fullPerson(cd.person, 0, work);
        t.start();
        const auto n = store::SAVESUB();
        asNew.push_back(t.nsecsElapsed() / 1e6);
        if (!n.saved) {
            std::fprintf(stderr, "the save as a new file failed: %s\n", qPrintable(n.failure));
            return 1;
        }
        // The rows are looked up under n.number, the number the save has just returned, because
        // the person was filled with key 0.
        const auto newRows = bench::ClientRows(store::PersonDescriptor(), work, n.number);
        t.start();
        bench::BareSave(store::PersonDescriptor(), work, master, newRows, 20000 + i, true);
        asNewBare.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("A full person into a master of %d persons, median of %d runs:\n", kPersons, kRuns);
    bench::Print("save over the record", over, overBare);
    bench::Print("save as a new file", asNew, asNewBare);
    return 0;
}
