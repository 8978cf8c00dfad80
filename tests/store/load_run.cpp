/*
 * Forks several workstation processes that open, edit, save and release persons in one shared
 * master, then judges whether any update, number or lock went wrong. Each child works on its own
 * copy of the global client data and its own working file, and reports by appending lines to a
 * common log. The parent waits for every child before it reads that log and a snapshot of the
 * master. The main measure is a counter in one text column: each save raises it by one, so the
 * stored value must match the saves logged.
 */
#include "store/load_run.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/file_commands.h"
#include "store/records/client_bindings.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <random>
#include <set>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

namespace {

// The person's reference (PERS3): a text the practitioner types and no calculation
// forms, so what the open reads is what the last save wrote.
constexpr const char* CounterColumn = "PERS3";

// The binding must have a setter because the run writes through it. Without one the throw ends the
// workstation with code 1, which the parent counts as unfinished.
const store::Binding& CounterBinding() {
    for (const auto& b : store::PersonRowBindings())
        if (QString::fromUtf8(b.column).compare(QLatin1String(CounterColumn), Qt::CaseInsensitive) == 0 && b.set)
            return b;
    throw std::runtime_error("the person row has no reference binding");
}

// Seconds on the monotonic clock, which processes on one machine share, so spans logged by
// different children can be compared and a change of the wall clock does not disturb them.
double LoadNow() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// A person never stored, in the working copy and the client data module.
void FreshPerson(const QString& work, int g) {
    auto& p = data::CD().person;
    p = data::Person{};
    testing_support::NumberIs(data::Kind::Person, 0);
    testing_support::StoredIs(data::Kind::Person, false);
    p.Surname = QStringLiteral("New %1").arg(g);
    // A new person is logged as "new" and not as "save", so its counter has to start at 0 to agree
    // with no reported saves.
    CounterBinding().set(p, QStringLiteral("0"));
    auto d = db::Database::Open(work);
    db::Transaction t(*d);
    for (const auto& l : worktables::PersonCatalogue().tables)
        d->Execute(QStringLiteral("DELETE FROM %1").arg(db::Quote(l.twin)));
    t.commit();
    d->Close();
}

// One workstation's run; each line it logs: "save key", "new key", "hold key t1 t2",
// "busy key", "fail why". Its exit code 0 when it ran to its end.
int Workstation(const LoadRun& run, int proc, const QString& log) {
    auto& app = data::CD().app;
    app.NetworkLoggedOn = true;
    app.CurrentUserName = QStringLiteral("User%1").arg(proc);
    app.LogonToken = QStringLiteral("tok-load-%1").arg(proc);
    app.MasterBusyTimeoutMs = 120000; // a loaded machine's saves queue; never reported busy
    app.DbPathPersonMain = run.master;
    const QString work = QDir(run.folder).filePath(QStringLiteral("ws%1/Kelv2026.mdb").arg(proc));
    QDir().mkpath(QFileInfo(work).path());
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(work);
    if (!QFile::copy(run.workingTemplate, work)) return 2;
    app.DbPathPersonWork = work;
    // With O_APPEND each write lands at the current end of the file, whichever child wrote last.
    const int fd = open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0) return 3;
    auto note = [&](const QString& line) {
        const QByteArray b = (line + QLatin1Char('\n')).toUtf8();
        return write(fd, b.constData(), b.size()) == b.size(); // one write: lines never mix
    };
    // Seeded by workstation number (7936 for the first), so each draws its own sequence and draws
    // it again in the next run, though the interleaving of processes still varies.
    std::mt19937 rng(static_cast<unsigned>(proc * 7919 + 17));
    const store::Binding& counter = CounterBinding();
    for (int seq = 1; seq <= run.cycles; ++seq) {
        // The test for zero comes first: it turns new persons off and keeps the modulo from
        // dividing by zero.
        if (run.newEvery > 0 && rng() % run.newEvery == 0) {
            // Names differ between workstations while cycles stay below 100000: workstation 3 in
            // cycle 12 gets 300012.
            FreshPerson(work, proc * 100000 + seq);
            const auto r = store::SAVESUB();
            if (!r.saved) {
                note(QStringLiteral("fail new %1").arg(r.failure.simplified()));
                store::NEWUNLOAD();
                continue;
            }
            const double t1 = LoadNow();
            note(QStringLiteral("new %1").arg(r.number));
            const double t2 = LoadNow();
            note(QStringLiteral("hold %1 %2 %3").arg(r.number).arg(t1, 0, 'f', 9).arg(t2, 0, 'f', 9));
            store::NEWUNLOAD();
            continue;
        }
        // With 50 persons the remainder is 0 to 49, so keys run from 1 to 50.
        const double key = 1 + rng() % run.persons;
        const auto opened = store::OpenPerson(key);
        // Finding the person held by another workstation is expected under load, so it is counted
        // apart from failures.
        if (opened.outcome == store::OpenOutcome::Locked) {
            note(QStringLiteral("busy %1").arg(key));
            continue;
        }
        if (!opened.ok()) {
            note(QStringLiteral("fail open %1 %2").arg(key).arg(opened.failure.simplified()));
            continue;
        }
        // Taken after the open succeeded, and t2 before the unload, so the logged span lies inside
        // the real hold. Two overlapping spans therefore mean two holders at once.
        const double t1 = LoadNow();
        auto& p = data::CD().person;
        // Adds to the value this open read. If two workstations started from the same value, one
        // increment would vanish and the counter would fall behind the log.
        counter.set(p, QString::number(counter.get(p).toString().toInt() + 1));
        store::PersonFile().markChanged();
        const auto saved = store::EDITSAVE();
        if (saved.saved)
            note(QStringLiteral("save %1").arg(key));
        else
            note(QStringLiteral("fail save %1 %2").arg(key).arg(saved.failure.simplified()));
        const double t2 = LoadNow();
        note(QStringLiteral("hold %1 %2 %3").arg(key).arg(t1, 0, 'f', 9).arg(t2, 0, 'f', 9));
        const auto unloaded = store::NEWUNLOAD();
        if (!unloaded.release.ok()) note(QStringLiteral("fail release %1").arg(key));
    }
    close(fd);
    return 0;
}

} // namespace

QString LoadCounterColumn() { return QString::fromUtf8(CounterColumn); }

LoadOutcome RunLoad(const LoadRun& run) {
    LoadOutcome out;
    const QString log = QDir(run.folder).filePath(QStringLiteral("load.log"));
    QFile::remove(log);
    // Output still buffered at the fork would be copied into every child and printed again by
    // each.
    std::fflush(nullptr);
    const double start = LoadNow();
    std::vector<pid_t> pids;
    for (int i = 1; i <= run.workstations; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            int code = 1;
            try {
                code = Workstation(run, i, log);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "workstation %d: %s\n", i, e.what());
            } catch (...) {
            }
            // _exit skips the stdio flush, so it is done by hand. The child must leave here and
            // not return into the test program.
            std::fflush(nullptr);
            _exit(code);
        }
        pids.push_back(pid);
    }
    for (const pid_t pid : pids) {
        int status = 0;
        // A failed fork is stored as -1 and must be tested first, because waitpid(-1) would
        // collect some other child.
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++out.unfinished;
    }
    out.seconds = LoadNow() - start;

    QFile f(log);
    if (!f.open(QIODevice::ReadOnly)) {
        out.firstFailure = QStringLiteral("no log");
        return out;
    }
    std::map<int, int> given;
    std::map<int, std::vector<std::pair<double, double>>> holds;
    std::map<int, int> savesOf;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // The piece after the final newline is empty and is dropped here.
        if (parts.size() < 2) continue;
        const int key = parts[1].toInt();
        if (parts[0] == "save") {
            ++out.saves;
            ++savesOf[key];
        } else if (parts[0] == "new") {
            ++out.news;
            ++given[key];
        } else if (parts[0] == "busy") {
            ++out.busy;
        } else if (parts[0] == "hold" && parts.size() == 4) {
            holds[key].push_back({parts[2].toDouble(), parts[3].toDouble()});
        } else if (parts[0] == "fail") {
            ++out.failed;
            if (out.firstFailure.isEmpty()) out.firstFailure = QString::fromUtf8(line);
        }
    }
    // A number given out three times counts as two duplicates.
    for (const auto& [key, n] : given)
        if (n > 1) out.duplicateNumbers += n - 1;
    for (auto& [key, spans] : holds) {
        // Sorted by start, neighbours are compared: (10, 12), (11, 13), (14, 15) counts one
        // overlap. Spans that merely touch do not count.
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i)
            if (spans[i].first < spans[i - 1].second) ++out.heldByTwo;
    }

    // The master after the run: each person's counter against the saves reported of it.
    const QString snap = run.snapshot();
    auto d = db::Database::Open(snap);
    const db::QueryResult rows =
        d->Query(QStringLiteral("SELECT DCLNO, COALESCE(%1, '') FROM Kelv2026").arg(db::Quote(CounterColumn)));
    const int stored = d->Scalar(QStringLiteral("SELECT count(*) FROM Kelv2026")).toInt();
    const int distinct = d->Scalar(QStringLiteral("SELECT count(DISTINCT DCLNO) FROM Kelv2026")).toInt();
    d->Close();
    out.duplicateNumbers += stored - distinct;
    for (const auto& r : rows.rows) {
        const int key = static_cast<int>(r[0].toDouble());
        const int value = r[1].toString().toInt();
        out.counterSum += value;
        // The count() test keeps operator[] from adding an entry for a person with no saves.
        const int reported = savesOf.count(key) ? savesOf[key] : 0;
        // Five saves reported and a stored 4 is one lost update. An excess is left to the totals
        // below.
        if (value < reported) out.lostUpdates += reported - value;
    }
    // A counter above its reported saves would be a save reported failed that was stored.
    const double reportedAll = out.saves;
    // Looks at the totals only when no person fell short, so a shortfall already counted is not
    // counted again.
    if (out.counterSum != reportedAll && out.lostUpdates == 0)
        out.lostUpdates = static_cast<int>(std::abs(out.counterSum - reportedAll));
    // Reported only if no failure was logged, so the first logged cause stays visible.
    if (stored != run.persons + out.news && out.firstFailure.isEmpty())
        out.firstFailure =
            QStringLiteral("%1 persons stored, %2 + %3 expected").arg(stored).arg(run.persons).arg(out.news);
    return out;
}

} // namespace testing_support
