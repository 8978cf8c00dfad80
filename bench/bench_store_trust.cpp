// The trust store against bare SQLite: a full trust (trustees, capital-gains assets,
// rental properties and lines in every itemise table) opened, saved over its record and
// saved as a new trust in a master of 10 000 trusts; beside each, the same rows moved with
// the SQLite library alone.

#include "bench_size.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"

#include "bench_store_common.h"

#include "support/ClientFiles.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kTrusts = 10000;
const int kRuns = bench::Size(20, 3);

} // namespace

void bench::FullTrust(data::Trust& t, double key, const QString& work) {
    t = data::Trust{};
    testing_support::FileIs(data::Kind::Trust, {key, key != 0, false});
    t.TrustName = "Mokoena Family Trust";
    t.TrustTaxNo = "9012345678";
    t.Beneficiaries.assign(6, data::TrustBeneficiary{});
    for (auto& b : t.Beneficiaries) b.TrustBenName = "Beneficiary";
    t.CGTAssets.assign(4, data::TrustCGTAsset{});
    t.Properties.assign(3, data::TrustRentalProperty{});
    auto d = db::Database::Open(work);
    db::Transaction tr(*d);
    for (const auto& l : worktables::TrustCatalogue().tables) {
        d->Execute(QString("DELETE FROM %1").arg(db::Quote(l.twin)));
        for (int i = 0; i < 5; ++i)
            d->Execute(QString("INSERT INTO %1 (TDCLNO) VALUES (?)").arg(db::Quote(l.twin)), {data::FileOf(data::Kind::Trust).listsKey()});
    }
    tr.commit();
    d->Close();
}

namespace {

void fillMaster(const QString& master) {
    auto d = db::Database::Open(master);
    db::Transaction t(*d);
    for (int k = 1; k <= kTrusts; ++k) {
        d->Execute("INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName) VALUES (?, ?, '')",
                   {k, QString("Trust %1").arg(k)});
        d->Execute("INSERT INTO TRUSTIncExpend (TDCLNO) VALUES (?)", {k});
        d->Execute("INSERT INTO TandBenDetails (TDCLNO, TBMaxNum, TrustNum) VALUES (?, 1, 1)", {k});
        d->Execute("INSERT INTO CapExempt (TDCLNO, Amount) VALUES (?, 1000)", {k});
    }
    t.commit();
    d->Close();
}

void hold(const QString& master, double key, const char* user) {
    auto m = db::Database::Open(master);
    m->Execute("UPDATE TRUSTDetails SET UserName = ?, LockToken = ? WHERE TDCLNO = ?",
               {user, *user ? QVariant("tok-bench") : QVariant(), key});
    m->Close();
}

} // namespace

int benchStoreTrust() {
    QTemporaryDir dir;
    const QString master = dir.filePath("KelvTrust2026Lan.Mdb");
    const QString work = dir.filePath("KelvTrust2026.Mdb");
    if (!schema::MAKENEWDB({dir.filePath("p.mdb"), master, dir.filePath("c.mdb")}).ok) {
        std::fprintf(stderr, "the trust master could not be built\n");
        return 1;
    }
    QFile::copy(master, work);
    fillMaster(master);
    auto& cd = data::CD();
    cd.app.DbPathTrustMain = master;
    cd.app.DbPathTrustWork = work;
    cd.app.NetworkLoggedOn = true;
    cd.app.CurrentUserName = "Bench";
    cd.app.LogonToken = "tok-bench";
    cd.app.TrustTempSave = false;
    const double key = 5000;
    const auto& d = store::TrustDescriptor();
    // The full trust stored once, so the opens copy all its rows.
    hold(master, key, "Bench");
    bench::FullTrust(cd.trust, key, work);
    if (!store::EDITSAVETRUST().saved) {
        std::fprintf(stderr, "the first save failed\n");
        return 1;
    }

    std::vector<double> open, openBare, over, overBare, asNew, asNewBare;
    QElapsedTimer t;
    for (int i = 0; i < kRuns; ++i) {
        hold(master, key, "");
        t.start();
        const auto o = store::OpenTrust(key);
        open.push_back(t.nsecsElapsed() / 1e6);
        if (!o.ok()) {
            std::fprintf(stderr, "the open failed: %s\n", qPrintable(o.failure));
            return 1;
        }
        hold(master, key, "");
        t.start();
        bench::BareOpen(d, work, master, key);
        openBare.push_back(t.nsecsElapsed() / 1e6);

        hold(master, key, "Bench");
        bench::FullTrust(cd.trust, key, work);
        t.start();
        const auto r = store::EDITSAVETRUST();
        over.push_back(t.nsecsElapsed() / 1e6);
        if (!r.saved) {
            std::fprintf(stderr, "the save failed: %s\n", qPrintable(r.failure));
            return 1;
        }
        const auto rows = bench::ClientRows(d, work, key);
        t.start();
        bench::BareSave(d, work, master, rows, key, false);
        overBare.push_back(t.nsecsElapsed() / 1e6);

        bench::FullTrust(cd.trust, 0, work);
        t.start();
        const auto n = store::SAVETRUSTSUB();
        asNew.push_back(t.nsecsElapsed() / 1e6);
        if (!n.saved) {
            std::fprintf(stderr, "the save as a new trust failed: %s\n", qPrintable(n.failure));
            return 1;
        }
        const auto newRows = bench::ClientRows(d, work, n.number);
        t.start();
        bench::BareSave(d, work, master, newRows, 20000 + i, true);
        asNewBare.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("A full trust in a master of %d trusts, median of %d runs:\n", kTrusts, kRuns);
    bench::Print("open a trust", open, openBare);
    bench::Print("save a trust over its record", over, overBare);
    bench::Print("save as a new trust", asNew, asNewBare);
    return 0;
}
