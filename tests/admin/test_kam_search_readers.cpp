// The computed taxpayer search shared out between reader threads (admin/kam_search_readers.h):
// whatever the number of readers, the first-stage rows, their order and the taxpayers not
// computed are those of one walk over the whole snapshot; a cancelled search stops every
// reader; a reader that cannot open the snapshot fails the search.

#include "admin/fixtures.h"
#include "admin/kam_person_search.h"

#include "data/ClientData.h"
#include "platform/db/db.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sched.h>

using namespace testing_support;

namespace {

// The readers a test gives a search (FillComputedTaxpayerSearch takes a plain function).
int gReaders = 1;
int readersGiven(int) { return gReaders; }

class SearchReadersTest : public KAMSearchTest {
  protected:
    void SetUp() override {
        KAMSearchTest::SetUp();
        // Numbers out of order and far apart, names and incomes of their own.
        for (int i = 0; i < kTaxpayers; ++i) {
            const double key = (i * 37) % 101 + 1 + (i % 5 == 0 ? 0.5 : 0);
            AddTaxpayer(key,
                        Taxpayer(QStringLiteral("S%1").arg(i % 7), QStringLiteral("I%1").arg(i), 50000 + 12345.0 * i));
        }
    }
    // The search with `readers` readers over the master attached as "snap", inside one
    // transaction of the print database; its first-stage rows as written, in rowid order.
    admin::ComputedSearch search(int readers, std::vector<QStringList>* rows,
                                 const std::function<bool(int, int)>& step = {}) {
        gReaders = readers;
        admin::PersonSearchChoice c;
        c.list = admin::IncomeRange;
        c.incomeFrom = 0;
        c.incomeTo = 1e9;
        auto print = db::Database::Open(data::CD().app.DbPathPrint);
        print->Execute("DELETE FROM KAMSearch1");
        print->Attach(master, "snap", db::Database::AttachMode::ReadOnly);
        admin::ComputedSearch done;
        {
            db::Transaction t(*print);
            done = admin::FillComputedTaxpayerSearch(*print, "snap", c, step, readersGiven);
            t.commit();
        }
        if (rows) {
            rows->clear();
            const db::QueryResult r =
                print->Query("SELECT DCLNO, Initials, \"Last Name\", InvIncome FROM KAMSearch1 ORDER BY rowid");
            for (const auto& row : r.rows) {
                QStringList cells;
                for (const QVariant& v : row) cells << v.toString();
                rows->push_back(cells);
            }
        }
        print->Detach("snap");
        print->Close();
        return done;
    }
    static constexpr int kTaxpayers = 60;
};

} // namespace

TEST_F(SearchReadersTest, TheRowsAreOneWalksInFileOrderWhateverTheReaders) {
    std::vector<QStringList> once;
    const admin::ComputedSearch one = search(1, &once);
    ASSERT_EQ(one.taxpayers, kTaxpayers);
    ASSERT_EQ(one.rows, kTaxpayers);
    ASSERT_EQ(once.size(), static_cast<size_t>(kTaxpayers));
    for (size_t i = 1; i < once.size(); ++i) EXPECT_LT(once[i - 1][0].toDouble(), once[i][0].toDouble()) << i;
    for (int readers : {2, 3, 4, 7, kTaxpayers, 100}) {
        SCOPED_TRACE(testing::Message() << readers << " readers");
        std::vector<QStringList> shared;
        const admin::ComputedSearch done = search(readers, &shared);
        EXPECT_EQ(done.taxpayers, kTaxpayers);
        EXPECT_EQ(done.rows, kTaxpayers);
        EXPECT_TRUE(done.failed.isEmpty());
        EXPECT_EQ(shared, once);
    }
}

TEST_F(SearchReadersTest, TheTaxpayersNotComputedAreNamedInFileOrder) {
    // No taxpayer's vehicles can be read: each one is named, none listed.
    auto m = db::Database::Open(master);
    m->Execute("DROP TABLE CARALL");
    m->Close();
    const admin::ComputedSearch one = search(1, nullptr);
    ASSERT_EQ(one.failed.size(), kTaxpayers);
    for (int readers : {3, 4, 9}) {
        SCOPED_TRACE(testing::Message() << readers << " readers");
        std::vector<QStringList> rows;
        const admin::ComputedSearch done = search(readers, &rows);
        EXPECT_EQ(done.rows, 0);
        EXPECT_TRUE(rows.empty());
        EXPECT_EQ(done.failed, one.failed);
    }
    // The first by number is the first taxpayer written, named by his number as stored
    // (1.5, never rounded to a 2 no taxpayer has); a whole number shows no fraction.
    EXPECT_TRUE(one.failed.first().startsWith("I0 S0 (file 1.5): ")) << one.failed.first().toStdString();
    EXPECT_TRUE(one.failed.filter(QStringLiteral("(file 2): ")).isEmpty()) << one.failed.join('\n').toStdString();
    EXPECT_EQ(one.failed.filter(QStringLiteral("I1 S1 (file 38): ")).size(), 1) << one.failed.join('\n').toStdString();
}

TEST_F(SearchReadersTest, ACancelledSearchStopsEveryReader) {
    for (int readers : {1, 4})
        for (int at : {1, 2, 33, kTaxpayers}) {
            SCOPED_TRACE(testing::Message() << readers << " readers, cancelled at " << at);
            int told = 0;
            const admin::ComputedSearch done = search(readers, nullptr, [&](int k, int n) {
                ++told;
                EXPECT_EQ(k, told);
                EXPECT_EQ(n, kTaxpayers);
                return k < at;
            });
            EXPECT_TRUE(done.cancelled);
            EXPECT_EQ(told, at);
        }
    // The next search reads every taxpayer again.
    std::vector<QStringList> rows;
    EXPECT_EQ(search(4, &rows).rows, kTaxpayers);
}

TEST_F(SearchReadersTest, AReaderThatCannotOpenTheSnapshotFailsTheSearch) {
    const QString copy = folder.file("snapshot-copy.Mdb");
    ASSERT_TRUE(QFile::copy(master, copy));
    for (int readers : {1, 3}) {
        SCOPED_TRACE(testing::Message() << readers << " readers");
        ASSERT_TRUE(QFile::exists(copy) || QFile::copy(master, copy));
        gReaders = readers;
        auto print = db::Database::Open(data::CD().app.DbPathPrint);
        print->Attach(copy, "snap", db::Database::AttachMode::ReadOnly);
        // The attached file is gone from its folder: the print connection still reads it,
        // a reader cannot open it.
        ASSERT_TRUE(QFile::remove(copy));
        admin::PersonSearchChoice c;
        c.list = admin::IncomeRange;
        c.incomeTo = 1e9;
        int number = 0;
        try {
            db::Transaction t(*print);
            admin::FillComputedTaxpayerSearch(*print, "snap", c, {}, readersGiven);
        } catch (const db::Error& e) {
            number = e.number();
        }
        EXPECT_EQ(number, db::err::FileNotFound);
        print->Detach("snap");
        print->Close();
    }
}

TEST(SearchReaders, AFewHundredTaxpayersHaveOneReaderAndNoMoreThanTheProcessors) {
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    const int processors = std::max(CPU_COUNT(&set), 1);
    EXPECT_EQ(admin::ReaderThreads(0), 1);
    EXPECT_EQ(admin::ReaderThreads(399), 1);
    for (int taxpayers : {800, 1200, 10000, 1000000}) {
        EXPECT_GE(admin::ReaderThreads(taxpayers), 1);
        EXPECT_LE(admin::ReaderThreads(taxpayers), std::min(processors, 4));
    }
    EXPECT_EQ(admin::ReaderThreads(1000000), std::min(processors, 4));
}
