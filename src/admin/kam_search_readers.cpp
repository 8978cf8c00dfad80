#include "admin/kam_search_readers.h"

#include "data/PersonData.h"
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

// Taxpayers handed over at once: a meeting of a reader and the search for each would cost
// more than computing him.
constexpr size_t kBatch = 32;

// Batches made ahead of the writing, per reader: enough that a reader seldom waits for the
// search, few enough that what is held stays small.
constexpr size_t kAheadPerReader = 4;

// Taxpayers a reader is given at the least: its connection, schema and walk cost about as
// much as reading a few hundred.
constexpr int kTaxpayersPerReader = 250;

constexpr int kMostReaders = 4;

// The file of the database attached as `alias`.
QString attachedFile(db::Database& print, const QString& alias) {
    for (db::Cursor c = print.OpenCursor(QStringLiteral("PRAGMA database_list")); !c.AtEnd(); c.MoveNext())
        if (c.value(c.columnIndex(QStringLiteral("name"))).toString().compare(alias, Qt::CaseInsensitive) == 0)
            return c.value(c.columnIndex(QStringLiteral("file"))).toString();
    throw db::Error(db::err::FileNotFound, QStringLiteral("No database is attached as %1.").arg(alias));
}

using Batch = std::vector<ComputedTaxpayer>;

} // namespace

struct TaxpayerReaders::Shared {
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
    TaxpayerReaders::Shared& s;
    size_t part;
    QString file;
    const store::ReadList& list;
    const std::vector<const char*>& columns;
    const TaxpayerRow& row;
    store::KeyRange range;

    void run() {
        std::exception_ptr why;
        try {
            std::shared_ptr<db::Database> conn = db::Database::OpenReadOnly(file);
            walk(*conn);
            conn->Close();
        } catch (...) {
            why = std::current_exception();
        }
        s.takeSpent(part).clear();
        s.end(why);
    }

    void walk(db::Database& conn) {
        store::PersonWalk walk(conn, QStringLiteral("main"), &list, range);
        KeptColumns kept(walk, columns);
        const StoredColumn stored = [&kept](const char* column) { return kept(column); };
        size_t place = static_cast<size_t>(range.before);
        while (!walk.AtEnd()) {
            s.takeSpent(part).clear();
            Batch batch;
            batch.reserve(kBatch);
            while (batch.size() < kBatch && !walk.AtEnd()) {
                ComputedTaxpayer& t = batch.emplace_back();
                t.part = part;
                t.place = place++;
                const double key = walk.Key();
                // The stored columns the rows copy, taken before the reader moves the walk on.
                kept.Take(walk);
                store::ReadReport report;
                data::Person p = walk.Read(report);
                t.row = row(p, report, key, stored, t.failure);
            }
            if (!s.give(part, std::move(batch))) return;
        }
    }
};

} // namespace

TaxpayerReaders::TaxpayerReaders(db::Database& print, const QString& alias, const store::ReadList& list,
                                 std::vector<const char*> kept, TaxpayerRow row, int (*readers)(int taxpayers))
    : s_(std::make_shared<Shared>()) {
    const QString file = attachedFile(print, alias);
    const std::vector<store::KeyRange> ranges =
        store::SplitClients(print, alias, store::OneRowTables().front().table, "DCLNO", readers, &count_);
    s_->waiting.assign(ranges.size(), 0);
    s_->spent.resize(ranges.size());
    s_->running = static_cast<int>(ranges.size());
    // Owned with the shared state, so a reader never outlives what it reads.
    struct Given {
        std::vector<const char*> columns;
        TaxpayerRow row;
    };
    auto given = std::make_shared<const Given>(Given{std::move(kept), std::move(row)});
    for (size_t part = 0; part < ranges.size(); ++part) {
        try {
            threads_.emplace_back([s = s_, given, part, file, &list, range = ranges[part]] {
                Reader{*s, part, file, list, given->columns, given->row, range}.run();
            });
        } catch (...) {
            // No thread for this range: the search cannot give every taxpayer.
            s_->stop();
            for (std::thread& t : threads_) t.join();
            throw;
        }
    }
}

TaxpayerReaders::~TaxpayerReaders() {
    s_->stop();
    for (std::thread& t : threads_) t.join();
}

int TaxpayerReaders::Count() const { return count_; }

const ComputedTaxpayer* TaxpayerReaders::Next() {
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

namespace {
// The processors this program may run on (a desktop's all, fewer where it is confined).
int processorsOfThisProgram() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return static_cast<int>(std::thread::hardware_concurrency());
}
} // namespace

int ReaderThreads(int taxpayers) {
    const int spare = std::max(processorsOfThisProgram() - 1, 1);
    return std::clamp(taxpayers / kTaxpayersPerReader, 1, std::min(spare, kMostReaders));
}

} // namespace admin
