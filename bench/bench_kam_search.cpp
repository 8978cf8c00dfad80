// The admin manager's search of individual taxpayers over synthetic masters of 1 000 and
// 10 000 taxpayers (two certificates and a vehicle each, three in ten with a company car):
// Search to rows written (snapshot, computation, rows) for every kind of list, beside a
// bare query that steps the person rows of the same snapshot (the computed lists read and
// compute on reader threads beside the search's: the CPU time printed is all of theirs);
// then the trust and company searches. Each list's rows are checked against the taxpayers the bare query stepped that
// the list is to show: a search that failed, was cancelled or lost a row fails the run.

#include "admin/kam_person_search.h"
#include "bench_check.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "bench_headless.h"
#include "bench_size.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/Modal.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>

namespace {

data::Person taxpayer(bool companyCar) {
    data::Person p;
    p.Surname = "Template";
    p.pers2 = "T";
    p.ProvTaxPayer = 1;
    p.ded4 = 20000;
    p.Certificates.assign(2, data::TaxCertificate{});
    for (int k = 0; k < 2; ++k) {
        p.Certificates[static_cast<size_t>(k)].CertIncomeRecCode[0] = 3601;
        p.Certificates[static_cast<size_t>(k)].CertIncomeRec[0] = 180000 + 40000 * k;
        p.Certificates[static_cast<size_t>(k)].CertIncomeRecCode[1] = 3701;
        p.Certificates[static_cast<size_t>(k)].CertIncomeRec[1] = 30000;
    }
    p.Vehicles.assign(1, data::Vehicle{});
    auto& v = p.Vehicles[0];
    v.ta102 = 0, v.ta103 = 350000, v.ta104 = 60000, v.ta105 = 40000, v.ta106 = 10000, v.ta107 = 12000;
    if (companyCar) {
        p.CompanyCars.assign(2, data::CompanyCar{});
        p.CompanyCars[1].CCPrice = 400000;
        p.CompanyCars[1].EndMileage = 30000;
        p.CompanyCars[1].BusDistance = 8000;
    }
    return p;
}

// Every keyed table's rows of file `from` copied under the numbers the pattern gives.
void replicate(db::Database& m, int count) {
    for (const char* table : {"Kelv2026", "Kelv2026Cont", "IRP5CodeChecker", "IRP5IncDed", "CARALL", "CMVDetails"}) {
        QStringList cols;
        for (const auto& c : m.Columns(table))
            if (c.name.compare("DCLNO", Qt::CaseInsensitive) != 0) cols << db::Quote(c.name);
        const QString list = cols.join(", ");
        // Files 3.. : three in ten take file 1 (with a company car), the others file 2.
        m.Execute(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 3 UNION ALL SELECT k + 1 FROM n WHERE k < %1) "
                                 "INSERT INTO %2 (DCLNO, %3) SELECT n.k, %3 FROM n JOIN %2 t "
                                 "ON t.DCLNO = CASE WHEN n.k % 10 < 3 THEN 1 ELSE 2 END")
                      .arg(count)
                      .arg(db::Quote(table), list));
    }
    m.Execute("UPDATE Kelv2026 SET Surname = 'S' || printf('%05d', (DCLNO * 7919) % 100003), "
              "pers3 = printf('%010d', DCLNO * 31), IDNumSelf = printf('%013d', DCLNO * 17), "
              "TPStatus = CASE WHEN DCLNO % 7 = 0 THEN 'Dormant' ELSE 'Active' END");
}

QString makeMaster(const QString& dir, int count) {
    const QString master = QDir(dir).filePath(QStringLiteral("server%1/Kelv2026Lan.Mdb").arg(count));
    QDir().mkpath(QFileInfo(master).path());
    schema::MAKENEWDB({master, QDir(dir).filePath("t.Mdb"), QDir(dir).filePath("c.Mdb")});
    auto m = db::Database::Open(master);
    {
        db::Transaction t(*m);
        store::WritePersonRows(*m, taxpayer(true), {"", 46000, false}, 1, true);
        store::WritePersonRows(*m, taxpayer(false), {"", 46000, false}, 2, true);
        t.commit();
    }
    replicate(*m, count);
    m->Close();
    return master;
}

// The bare query: every person row stepped, with the count of those the lists show (the
// active taxpayers; every list here is of active taxpayers only).
struct Bare {
    double ms = 0;
    int rows = 0, active = 0;
};

// Kept out of line, so a profiler's run (callgrind --toggle-collect) can count the baseline.
[[gnu::noinline]] Bare bareQuery(const QString& path) {
    Bare b;
    QElapsedTimer t;
    t.start();
    auto d = db::Database::Open(path);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d->handle(), "SELECT *, TPStatus = 'Active' FROM Kelv2026 ORDER BY DCLNO", -1, &st, nullptr);
    const int last = sqlite3_column_count(st) - 1;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++b.rows;
        b.active += sqlite3_column_int(st, last);
    }
    sqlite3_finalize(st);
    d->Close();
    b.ms = t.nsecsElapsed() / 1e6;
    return b;
}

// The second baseline: every column the computed search reads (admin::PersonSearchReads),
// each table stepped in DCLNO order by bare SQLite and each value taken as the search takes
// it, with nothing computed: what the search costs beyond reading what it must.
struct BareRead {
    double ms = 0;
    long long values = 0;
    int persons = 0;
};

[[gnu::noinline]] BareRead bareReadOfTheSearchColumns(const QString& path) {
    BareRead b;
    QElapsedTimer t;
    t.start();
    auto d = db::Database::Open(path);
    for (const auto& table : admin::PersonSearchReads().tables) {
        QStringList there;
        for (const auto& c : d->Columns(QString::fromLatin1(table.table))) there << c.name;
        QStringList cols{QStringLiteral("DCLNO")};
        for (const char* c : table.columns)
            if (there.contains(QLatin1String(c), Qt::CaseInsensitive) && qstricmp(c, "DCLNO") != 0)
                cols << db::Quote(QString::fromLatin1(c));
        const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE typeof(DCLNO) IN ('integer', 'real') "
                                              "ORDER BY DCLNO, rowid")
                                   .arg(cols.join(", "), db::Quote(QString::fromLatin1(table.table)))
                                   .toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(d->handle(), sql.constData(), -1, &st, nullptr);
        const int n = sqlite3_column_count(st);
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (qstrcmp(table.table, "Kelv2026") == 0) ++b.persons;
            for (int i = 0; i < n; ++i) {
                sqlite3_value* v = sqlite3_column_value(st, i);
                const int type = sqlite3_value_type(v);
                if (type == SQLITE_TEXT)
                    sum += sqlite3_value_bytes(v);
                else if (type != SQLITE_NULL)
                    sum += sqlite3_value_double(v);
                ++b.values;
            }
        }
        sqlite3_finalize(st);
        if (sum < 0) std::printf(" "); // keeps the values taken
    }
    d->Close();
    b.ms = t.nsecsElapsed() / 1e6;
    return b;
}

struct Named {
    const char* name;
    admin::PersonSearchChoice choice;
    bool computed = false;
    // The rows the list is to show, from what the bare query stepped.
    int (*expected)(const Bare&) = nullptr;
};

// The CPU time of this process so far, in ms: on a busy machine the wall time of a search
// says more about the other work than about the search.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double searchMs(const QString& master, const admin::PersonSearchChoice& choice, int* rows, double* cpu) {
    const auto chosen = admin::PersonSearchList(choice);
    admin::SearchRun run;
    run.list = &chosen->list;
    run.parameters = chosen->parameters;
    run.order = admin::PersonListOrder(choice.order);
    run.masterPath = master;
    run.compute = [&choice](db::Database& print, const QString&) {
        return !admin::FillComputedTaxpayerSearch(print, "snap", choice).cancelled;
    };
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpuMs();
    const admin::SearchResult r = admin::MakeList(admin::PersonSearchKind(), run);
    const double ms = t.nsecsElapsed() / 1e6;
    *cpu = cpuMs() - cpu0;
    *rows = r.outcome == admin::SearchOutcome::Reported ? r.rows : -1;
    if (r.outcome != admin::SearchOutcome::Reported)
        std::fprintf(stderr, "the search made no list (outcome %d): %s\n", int(r.outcome), qPrintable(r.failure));
    return ms;
}

} // namespace

// The trust and company searches (bench_kam_search_entities.cpp).
void RunEntitySearchBenchmarks(const QString& dir);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No window: the engine and the store take their headless sides.
    bench::SetHeadlessSides();
    ui::script::Begin();
    QTemporaryDir dir;
    os::SetProgramFolder(dir.path());
    data::CD().app.DbPathPrint = QDir(dir.path()).filePath("ZADARARI.mdb");
    schema::MakePrintDatabase(data::CD().app.DbPathPrint);

    std::vector<Named> lists;
    auto add = [&](const char* name, int list, auto&& set, int (*expected)(const Bare&) = nullptr) {
        admin::PersonSearchChoice c;
        c.list = list;
        set(c);
        lists.push_back({name, c, QByteArray(name).startsWith("computed"), expected});
    };
    auto none = [](admin::PersonSearchChoice&) {};
    // Every list here but the objections shows each active taxpayer: both kinds of taxpayer
    // the master holds are provisional taxpayers with an IRP6 due, contributions left unused
    // and an IT12 status; none has an objection.
    const auto active = [](const Bare& b) { return b.active; };
    const auto nobody = [](const Bare&) { return 0; };
    add("computed: status of all", admin::StatusOfAll, none, active);
    add(
        "computed: income range", admin::IncomeRange,
        [](admin::PersonSearchChoice& c) {
            c.incomeFrom = 0;
            c.incomeTo = 1e9;
            c.incomeFromText = "0";
            c.incomeToText = "1000000000";
        },
        active);
    add("computed: provisional", admin::ProvisionalTaxpayers, none, active);
    add(
        "computed: IRP6 P1", admin::IRP6Status, [](admin::PersonSearchChoice& c) { c.period = 1; }, active);
    add("computed: unutilised RF", admin::UnutilisedContributions, none, active);
    add("stored: all taxpayers", admin::AllTaxpayers, none, active);
    add("stored: IT12 status", admin::IT12Status, none, active);
    add("stored: objections", admin::Objections, none, nobody);

    // For a profiler's run (callgrind): `--size N` one master of N taxpayers, `--list TEXT`
    // only the lists whose name holds TEXT, `--persons` no trust and company searches.
    std::vector<int> sizes{bench::Size(1000, 100), bench::Size(10000, 1000)};
    bool entities = true;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--size" && i + 1 < args.size())
            sizes = {args[++i].toInt()};
        else if (args[i] == "--list" && i + 1 < args.size()) {
            const QString only = args[++i];
            std::erase_if(lists, [&](const Named& l) { return !QString::fromLatin1(l.name).contains(only); });
        } else if (args[i] == "--persons")
            entities = false;
    }
    std::vector<std::vector<double>> times(std::size(sizes));
    for (size_t s = 0; s < std::size(sizes); ++s) {
        QElapsedTimer build;
        build.start();
        const QString master = makeMaster(dir.path(), sizes[s]);
        Bare bare;
        const bench::Timings bareTimes = bench::Repeated(5, [&] {
            bare = bareQuery(master);
            bench::ExpectCount(bare.rows, sizes[s], "bare query of the person rows", "persons");
            return bare.ms;
        });
        bare.ms = bareTimes.median;
        const BareRead read = bareReadOfTheSearchColumns(master);
        bench::ExpectCount(read.persons, sizes[s], "bare read of the columns the search reads", "persons");
        std::printf("%d taxpayers (master built in %.0f ms); bare query of the person rows: %.1f ms (median of %d, "
                    "least %.1f); bare read of the columns the computed search reads: %.1f ms (%lld values); the "
                    "computed lists on %d reader(s) beside the search's thread\n",
                    sizes[s], build.nsecsElapsed() / 1e6, bare.ms, bareTimes.runs, bareTimes.least, read.ms,
                    read.values, admin::ReaderThreads(sizes[s]));
        // The run a test makes fail: the master left short of rows after the bare query read them.
        if (bench::Breaks("master")) {
            auto m = db::Database::Open(master);
            m->Execute("DELETE FROM Kelv2026 WHERE DCLNO IN (SELECT DCLNO FROM Kelv2026 ORDER BY DCLNO LIMIT 10)");
            m->Close();
        }
        for (const Named& l : lists) {
            int rows = 0;
            double cpu = 0;
            const double ms = searchMs(master, l.choice, &rows, &cpu);
            times[s].push_back(ms);
            std::printf("  %-26s %9.1f ms (%7.1f ms of CPU)  %6d rows  %6.1f times the bare query%s", l.name, ms, cpu,
                        rows, ms / bare.ms, l.computed ? " (goal at most 5)" : "");
            if (l.computed) std::printf(", %.1f times the bare read", ms / read.ms);
            std::printf("\n");
            bench::ExpectCount(rows, l.expected(bare), l.name, "rows");
        }
    }
    if (sizes.size() == 2) {
        std::printf("t(%d) / t(%d):\n", sizes[1], sizes[0]);
        for (size_t i = 0; i < lists.size(); ++i)
            std::printf("  %-26s %6.2f\n", lists[i].name, times[1][i] / times[0][i]);
        if (lists.size() > 1) std::printf("status / range at %d: %.2f\n", sizes[1], times[1][0] / times[1][1]);
    }
    if (entities) RunEntitySearchBenchmarks(dir.path());
    ui::script::End();
    return bench::ExitCode();
}
