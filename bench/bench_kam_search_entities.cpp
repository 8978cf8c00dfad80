// The admin manager's searches of trusts and companies over synthetic masters of 1 000 and
// 10 000 clients (a trust with two beneficiaries and its income and expenditure; a company
// of the basic type): Search to rows written (snapshot, walk, computation, rows) for the
// computed status and income-range lists, beside the pure computation of as many clients
// in memory and a bare query stepping the client rows of the master. Each list's rows are
// checked against the clients the bare query stepped.

#include "bench_check.h"
#include "bench_size.h"
#include "admin/kam_entity_search.h"
#include "company/company_tax.h"
#include "data/CompanyData.h"
#include "data/TrustData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/records/company_store.h"
#include "store/records/trust_store.h"
#include "trust/trust_tax.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

data::Trust trust() {
    data::Trust t;
    t.TrustName = "Template Trust";
    t.TInterest = 120000;
    t.TRentalInc = 60000;
    t.TExpenditure = 15000;
    t.TaxCreditForProv = 2000;
    t.Beneficiaries.assign(2, data::TrustBeneficiary{});
    t.Beneficiaries[0].IntForDiv = 30000;
    t.Beneficiaries[1].OtherTInc = 20000;
    return t;
}

data::Company company() {
    data::Company c;
    c.CompanyRegName = "Template (Pty) Ltd";
    c.TypeOfCompany = QString::fromLatin1(company::kTypeTexts[company::Basic]);
    c.CompNetIncome = 250000;
    c.CompanyProvTaxPaid1 = 20000;
    return c;
}

// The rows of client 1 copied under the numbers 2 .. count, names and incomes varied.
void replicate(db::Database& m, const char* key, const std::vector<const char*>& tables, int count) {
    for (const char* table : tables) {
        QStringList cols;
        for (const auto& c : m.Columns(table))
            if (c.name.compare(QLatin1String(key), Qt::CaseInsensitive) != 0) cols << db::Quote(c.name);
        const QString list = cols.join(", ");
        m.Execute(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 2 UNION ALL SELECT k + 1 FROM n WHERE k < %1) "
                                 "INSERT INTO %2 (%3, %4) SELECT n.k, %4 FROM n JOIN %2 t ON t.%3 = 1")
                      .arg(count)
                      .arg(db::Quote(table), QLatin1String(key), list));
    }
}

struct Masters {
    QString trust, company;
};

Masters makeMasters(const QString& dir, int count) {
    const QString folder = QDir(dir).filePath(QStringLiteral("entities%1").arg(count));
    QDir().mkpath(folder);
    Masters m{folder + "/KelvTrust2026Lan.Mdb", folder + "/KelvCompany2026Lan.Mdb"};
    schema::MAKENEWDB({folder + "/p.Mdb", m.trust, m.company});
    {
        auto t = db::Database::Open(m.trust);
        db::Transaction tr(*t);
        store::WriteTrustRows(*t, trust(), {"", 46000, false}, 1);
        tr.commit();
        replicate(*t, "TDCLNO", {"TRUSTDetails", "TandBenDetails", "TRUSTIncExpend"}, count);
        t->Execute("UPDATE TRUSTDetails SET TrustName = 'T' || printf('%05d', (TDCLNO * 7919) % 100003)");
        t->Execute("UPDATE TRUSTIncExpend SET Interest = (TDCLNO % 50) * 5000");
        t->Close();
    }
    {
        auto c = db::Database::Open(m.company);
        db::Transaction tr(*c);
        store::WriteCompanyRow(*c, company(), {"", 46000, false}, 1);
        tr.commit();
        replicate(*c, "CDCLNO", {"CompanyDetails"}, count);
        c->Execute("UPDATE CompanyDetails SET CompanyRegName = 'C' || printf('%05d', (CDCLNO * 7919) % 100003), "
                   "CompNetIncome = (CDCLNO % 40) * 10000");
        c->Close();
    }
    return m;
}

// The bare query's time; `rows` the client rows it stepped.
double bareQueryMs(const QString& path, const char* sql, int* rows) {
    QElapsedTimer t;
    t.start();
    auto d = db::Database::Open(path);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d->handle(), sql, -1, &st, nullptr);
    *rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) ++*rows;
    sqlite3_finalize(st);
    d->Close();
    return t.nsecsElapsed() / 1e6;
}

// The pure computation of `count` clients already in memory.
double pureMs(bool isTrust, int count) {
    const data::Trust t0 = trust();
    const data::Company c0 = company();
    double sum = 0;
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < count; ++k) {
        if (isTrust) {
            data::Trust t1 = t0;
            trust::TrusteeBenCal(t1);
            trust::TrustIncExpCALC(t1);
            sum += t1.TrustTaxAt45;
        } else {
            data::Company c1 = c0;
            company::ComputeCompanyTax(c1);
            sum += c1.CompTaxOnIncome;
        }
    }
    (void)sum;
    return t.nsecsElapsed() / 1e6;
}

double searchMs(const admin::EntityKind& kind, const QString& master, const admin::EntitySearchChoice& choice,
                int* rows) {
    const auto chosen = admin::EntitySearchList(kind, choice);
    const bool isTrust = &kind == &admin::TrustSearch();
    admin::SearchRun run;
    run.list = &chosen->list;
    run.parameters = chosen->parameters;
    run.order = admin::EntityListOrder(kind, choice.order);
    run.masterPath = master;
    run.compute = [&](db::Database& print, const QString&) {
        return !(isTrust ? admin::FillComputedTrustSearch(print, "snap", choice)
                         : admin::FillComputedCompanySearch(print, "snap", choice))
                    .cancelled;
    };
    QElapsedTimer t;
    t.start();
    const admin::SearchResult r = admin::MakeList(admin::SearchKindOf(kind), run);
    const double ms = t.nsecsElapsed() / 1e6;
    *rows = r.outcome == admin::SearchOutcome::Reported ? r.rows : -1;
    return ms;
}

} // namespace

void RunEntitySearchBenchmarks(const QString& dir) {
    admin::EntitySearchChoice status;
    status.list = admin::EntityStatus;
    admin::EntitySearchChoice range;
    range.list = admin::EntityIncomeRange;
    range.incomeFrom = 0;
    range.incomeTo = 1e9;
    range.incomeFromText = "0";
    range.incomeToText = "1000000000";
    const int sizes[] = {bench::Size(1000, 100), bench::Size(10000, 1000)};
    // [kind][size][list]
    double times[2][2][2] = {};
    for (int s = 0; s < 2; ++s) {
        const Masters m = makeMasters(dir, sizes[s]);
        for (int kind = 0; kind < 2; ++kind) {
            const bool isTrust = kind == 0;
            const admin::EntityKind& k = isTrust ? admin::TrustSearch() : admin::CompanySearch();
            const QString& master = isTrust ? m.trust : m.company;
            int clients = 0;
            const char* step = isTrust ? "trusts: bare query of the rows" : "companies: bare query of the rows";
            const bench::Timings bareTimes = bench::Repeated(5, [&] {
                const double ms = bareQueryMs(master,
                                              isTrust ? "SELECT * FROM TRUSTDetails ORDER BY TDCLNO"
                                                      : "SELECT * FROM CompanyDetails ORDER BY CDCLNO",
                                              &clients);
                bench::ExpectCount(clients, sizes[s], step, "clients");
                return ms;
            });
            const double bare = bareTimes.median;
            std::printf("%d %s: bare query of the rows %.1f ms (median of %d, least %.1f); the pure computation "
                        "alone %.1f ms\n",
                        sizes[s], isTrust ? "trusts" : "companies", bare, bareTimes.runs, bareTimes.least,
                        pureMs(isTrust, sizes[s]));
            int rows = 0;
            times[kind][s][0] = searchMs(k, master, status, &rows);
            std::printf("  %-26s %9.1f ms  %6d rows  %6.1f times the bare query (goal at most 5)\n",
                        "computed: status of all", times[kind][s][0], rows, times[kind][s][0] / bare);
            bench::ExpectCount(rows, clients, isTrust ? "trusts: status of all" : "companies: status of all", "rows");
            times[kind][s][1] = searchMs(k, master, range, &rows);
            std::printf("  %-26s %9.1f ms  %6d rows  %6.1f times the bare query (goal at most 5)\n",
                        "computed: income range", times[kind][s][1], rows, times[kind][s][1] / bare);
            bench::ExpectCount(rows, clients, isTrust ? "trusts: income range" : "companies: income range", "rows");
        }
    }
    for (int kind = 0; kind < 2; ++kind)
        std::printf("%s: t(%d) / t(%d) status %.2f, range %.2f; status / range at %d: %.2f\n",
                    kind == 0 ? "trusts" : "companies", sizes[1], sizes[0], times[kind][1][0] / times[kind][0][0],
                    times[kind][1][1] / times[kind][0][1], sizes[1], times[kind][1][0] / times[kind][1][1]);
}
