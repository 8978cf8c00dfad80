#include "admin/kam_search_readers.h"

#include "platform/db/db.h"
#include "store/records/record_walk.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include <sched.h>

namespace admin {

namespace {

// Clients handed over at once: a meeting of a reader and the search for each would cost
// more than computing one.
constexpr size_t kBatch = 32;

// Batches made ahead of the writing, per reader: enough that a reader seldom waits for the
// search, few enough that what is held stays small.
constexpr size_t kAheadPerReader = 4;

// Clients a reader is given at the least: its connection, schema and walk cost about as
// much as reading a few hundred.
constexpr int kClientsPerReader = 250;

constexpr int kMostReaders = 4;

// The file of the database attached as `alias`.
QString attachedFile(db::Database& print, const QString& alias) {
    for (db::Cursor c = print.OpenCursor(QStringLiteral("PRAGMA database_list")); !c.AtEnd(); c.MoveNext())
        if (c.value(c.columnIndex(QStringLiteral("name"))).toString().compare(alias, Qt::CaseInsensitive) == 0)
            return c.value(c.columnIndex(QStringLiteral("file"))).toString();
    throw db::Error(db::err::FileNotFound, QStringLiteral("No database is attached as %1.").arg(alias));
}

using Batch = std::vector<ComputedClient>;

// "initials surname (file n)": a client named in the search's message. One call for the
// names and the number: a name holding "%1" is never taken for a place of the number.
QString whoOf(const StoredColumn& stored, const std::vector<const char*>& nameColumns, double key) {
    QStringList names;
    for (const char* c : nameColumns) names << stored(c).toString().trimmed();
    // The number as the file holds it: a fractional one (an old file's) is never rounded
    // into another client's number.
    return QStringLiteral("%1 (file %2)").arg(names.join(QLatin1Char(' ')), QString::number(key, 'g', 15));
}

} // namespace

struct ClientReaders::Shared {
    std::mutex m;
    std::condition_variable made;  // a batch was made, or a reader ended
    std::condition_variable taken; // the search took a batch, or stopped
    std::deque<Batch> ready;
    std::vector<size_t> waiting;           // of the batches ready, each reader's: it goes on while it has room
    std::vector<std::vector<Batch>> spent; // the batches written, by the reader that made them
    int running = 0;
    bool stopped = false;
    std::exception_ptr failure;

    // False when the search has stopped: the reader ends.
    bool give(size_t part, Batch&& batch) {
        std::unique_lock<std::mutex> hold(m);
        taken.wait(hold, [&] { return stopped || waiting[part] < kAheadPerReader; });
        if (stopped) return false;
        ++waiting[part];
        ready.push_back(std::move(batch));
        made.notify_one();
        return true;
    }
    // The batches of `part` written since it last asked, for it to free.
    std::vector<Batch> takeSpent(size_t part) {
        std::lock_guard<std::mutex> hold(m);
        return std::exchange(spent[part], {});
    }
    void end(std::exception_ptr why) {
        std::lock_guard<std::mutex> hold(m);
        if (why && !failure) failure = why;
        --running;
        made.notify_all();
    }
    void stop() {
        std::lock_guard<std::mutex> hold(m);
        stopped = true;
        taken.notify_all();
    }
};

namespace {

struct Reader {
    ClientReaders::Shared& s;
    size_t part;
    QString file;
    const ComputedClients& clients;
    const std::vector<const char*>& kept; // the stored columns, then the names
    store::KeyRange range;
    const std::vector<db::ColumnDef>* declared; // of the result table, when rows are made ready

    void run() {
        std::exception_ptr why;
        try {
            std::shared_ptr<db::Database> conn = db::Database::OpenReadOnly(file);
            walkRange(*conn);
            conn->Close();
        } catch (...) {
            why = std::current_exception();
        }
        s.takeSpent(part).clear();
        s.end(why);
    }

    void walkRange(db::Database& conn) {
        const std::unique_ptr<store::RecordWalk> walk = clients.walk(conn, range);
        KeptColumns columns(*walk, kept);
        const StoredColumn stored(columns);
        std::optional<ReadyRows> ready;
        if (declared) ready.emplace(*declared);
        size_t place = static_cast<size_t>(range.before);
        while (!walk->AtEnd()) {
            s.takeSpent(part).clear();
            Batch batch;
            batch.reserve(kBatch);
            while (batch.size() < kBatch && !walk->AtEnd()) {
                ComputedClient& c = batch.emplace_back();
                c.part = part;
                c.place = place++;
                const double key = walk->Key();
                // The stored columns the rows copy, taken before the reader moves the walk on.
                columns.Take(*walk);
                c.row = rowOf(*walk, stored, key, c.failure);
                // Judged and bound here, beside the search's thread, which only writes it.
                if (c.row && ready) c.ready = ready->Make(static_cast<qint64>(c.place) + 1, *c.row, c.bound);
            }
            if (!s.give(part, std::move(batch))) return;
        }
    }

    // The client's row, or why he cannot be listed ("who: why").
    std::optional<ResultRow> rowOf(store::RecordWalk& walk, const StoredColumn& stored, double key, QString& failure) {
        try {
            QString why;
            std::optional<ResultRow> row = clients.row(walk, stored, why);
            if (why.isEmpty()) return row;
            failure = whoOf(stored, clients.nameColumns, key) + QStringLiteral(": ") + why;
        } catch (const std::exception& e) {
            failure = whoOf(stored, clients.nameColumns, key) + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        return std::nullopt;
    }
};

} // namespace

ClientReaders::ClientReaders(db::Database& print, const QString& alias, const ComputedClients& clients,
                             int (*readers)(int clients), const std::vector<db::ColumnDef>* declared)
    : s_(std::make_shared<Shared>()) {
    const QString file = attachedFile(print, alias);
    const std::vector<store::KeyRange> ranges =
        store::SplitClients(print, alias, clients.table, clients.keyColumn, readers, &count_);
    s_->waiting.assign(ranges.size(), 0);
    s_->spent.resize(ranges.size());
    s_->running = static_cast<int>(ranges.size());
    // Owned with the shared state, so a reader never outlives what it reads.
    struct Given {
        ComputedClients clients;
        std::vector<const char*> kept;
    };
    auto given = std::make_shared<Given>(Given{clients, clients.storedColumns});
    given->kept.insert(given->kept.end(), clients.nameColumns.begin(), clients.nameColumns.end());
    for (size_t part = 0; part < ranges.size(); ++part) {
        try {
            threads_.emplace_back([s = s_, given, part, file, range = ranges[part], declared] {
                Reader{*s, part, file, given->clients, given->kept, range, declared}.run();
            });
        } catch (...) {
            // No thread for this range: the search cannot give every client.
            s_->stop();
            for (std::thread& t : threads_) t.join();
            throw;
        }
    }
}

ClientReaders::~ClientReaders() {
    s_->stop();
    for (std::thread& t : threads_) t.join();
}

int ClientReaders::Count() const { return count_; }

const ComputedClient* ClientReaders::Next() {
    if (next_ < batch_.size()) return &batch_[next_++];
    std::unique_lock<std::mutex> hold(s_->m);
    if (!batch_.empty()) {
        s_->spent[batch_.front().part].push_back(std::move(batch_));
        batch_.clear();
    }
    next_ = 0;
    s_->made.wait(hold, [&] { return s_->failure || !s_->ready.empty() || s_->running == 0; });
    if (s_->failure) {
        s_->stopped = true;
        s_->taken.notify_all();
        std::rethrow_exception(s_->failure);
    }
    if (s_->ready.empty()) return nullptr;
    batch_ = std::move(s_->ready.front());
    s_->ready.pop_front();
    if (!batch_.empty()) --s_->waiting[batch_.front().part];
    // Every reader waits on the one condition: the one whose batch was taken must wake.
    s_->taken.notify_all();
    return batch_.empty() ? nullptr : &batch_[next_++];
}

ComputedSearch FillComputedSearch(db::Database& print, const QString& alias, const QString& table,
                                  const ComputedClients& clients, const std::function<bool(int, int)>& step,
                                  int (*readers)(int)) {
    // Each row written as it comes, as the row of its client's place in the file: the
    // readers hand clients over as they make them, the list stands in number order. The
    // failures are named in the same order.
    ResultWriter writer(print, table);
    ClientReaders made(print, alias, clients, readers, &writer.Declared());
    const int total = made.Count();
    std::vector<std::pair<size_t, QString>> failed;
    ComputedSearch out;
    int done = 0;
    while (const ComputedClient* c = made.Next()) {
        if (step && !step(done + 1, total)) {
            out.cancelled = true;
            return out;
        }
        ++done;
        if (!c->failure.isEmpty()) failed.emplace_back(c->place, c->failure);
        if (!c->row) continue;
        writer.WriteAt(static_cast<qint64>(c->place) + 1, *c->row, c->ready ? &c->bound : nullptr);
        ++out.rows;
    }
    writer.Finish();
    std::sort(failed.begin(), failed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& f : failed) out.failed << f.second;
    out.taxpayers = done;
    return out;
}

namespace {
// The processors this program may run on (a desktop's all, fewer where it is confined).
int processorsOfThisProgram() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return static_cast<int>(std::thread::hardware_concurrency());
}
} // namespace

int ReaderThreads(int clients) {
    // As many as the processors: the search's own thread mostly waits for the rows it writes.
    const int processors = std::max(processorsOfThisProgram(), 1);
    return std::clamp(clients / kClientsPerReader, 1, std::min(processors, kMostReaders));
}

} // namespace admin
