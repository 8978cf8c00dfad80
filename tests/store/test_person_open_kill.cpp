// The open under a workstation that dies mid-open and under two workstations opening and
// saving the same files at once.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/records/file_commands.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"
#include "store/records/file_state.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <random>
#include <vector>
#include <unistd.h>

using namespace testing_support;

namespace {

// Seeds three master files with known generations, then checks that opens and saves in child
// processes leave the files intact. One test kills a child that does nothing but open files, and
// compares the master and the working copy with the seeded generations. The other runs two
// children with separate working files over one master; they share a log of reported saves, which
// the parent replays and compares with the master once both have ended.
class PersonOpenKill : public PersonStoreTest {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        AddClients(3);
        LogOnAsInRegister("Anna", "tok-a"); // its saves over the files ask the register
        data::CD().app.MasterBusyTimeoutMs = 5000;
        // Files 1..3 hold generations 10, 20 and 30 (different numbers of records each).
        for (int k = 1; k <= 3; ++k) {
            FillGeneration(data::CD().person, k, k * 10 + k, work);
            // Locked by hand under the user and token logged on above, since no OpenPerson
            // precedes this save.
            Lock(masters.person, "Kelv2026", "DCLNO", k, "Anna", "tok-a");
            const store::SaveOutcome r = store::EDITSAVE();
            ASSERT_TRUE(r.saved) << r.failure.toStdString();
            store::NEWUNLOAD();
        }
        store::PersonFile().settle();
    }
    // Must keep the formula SetUp fills with: file 2 holds generation 22.
    static int generationOf(int key) { return key * 10 + key; }
};

TEST_F(PersonOpenKill, AnOpenKilledAnywhereLeavesTheMasterAndAWholeWorkingCopy) {
    std::mt19937 rng(testing::UnitTest::GetInstance()->random_seed() + 22);
    for (int i = 0; i < 12; ++i) {
        // The child cycles through files 1, 2, 3, 1 and so on without end; it returns only when an
        // open fails, so any end other than the kill fails the round.
        Child c = StartChild([&] {
            for (int n = 0;; ++n)
                if (!store::OpenPerson(1 + n % 3).ok()) return 3;
        });
        // A delay of 0 to 79999 microseconds moves the kill to a different point of the open each
        // round.
        usleep(rng() % 80000);
        kill(c.pid, SIGKILL);
        ASSERT_EQ(c.Wait(), -2) << "the child stopped on its own: an open failed";
        // Opens alone must not alter the master, so all three files are checked, not just the one
        // being opened.
        for (int k = 1; k <= 3; ++k) {
            QString why;
            EXPECT_EQ(StoredGeneration(masters.person, k, &why), generationOf(k)) << why.toStdString();
        }
        auto w = db::Database::Open(work);
        const db::QueryResult persons = w->Query("SELECT DCLNO FROM Kelv2026");
        const db::QueryResult twins = w->Query("SELECT DISTINCT DCLNO FROM TempSITEPAYE");
        w->Close();
        ASSERT_LE(persons.rows.size(), 1u);
        // The kill may leave no person in the working copy; that is accepted, and only a person
        // that is there has to be whole.
        if (persons.rows.empty()) continue;
        const int key = persons.rows[0][0].toInt();
        QString why;
        EXPECT_EQ(StoredGeneration(work, key, &why), generationOf(key)) << why.toStdString();
        // The list twins belong to the person the working copy holds.
        for (const auto& row : twins.rows) EXPECT_EQ(row[0].toInt(), key);
    }
}

TEST_F(PersonOpenKill, TwoWorkstationsOpeningAndSavingLoseNoReportedSave) {
    const QString log = folder.file("saves.log");
    const QString benWork = workDir + "/ben/Kelv2026.mdb";
    MakeWorking(benWork);
    // Each workstation stores new files now and then, and otherwise opens a file (one of
    // the three both contend for, or one of its own new ones), saves a new generation of it
    // and lets it go. A save reported done is written to the shared log while the file is
    // still held: "new <number> <generation>" or "<number> <generation>".
    auto workstation = [&](const char* user, const char* token, const QString& path, int base) {
        // Captures by copy, because the returned function runs after the parameters of this call
        // are gone.
        return [=] {
            auto& app = data::CD().app;
            app.CurrentUserName = user;
            app.LogonToken = token;
            app.DbPathPersonWork = path;
            std::mt19937 rng(base);
            // With O_APPEND each line goes to the current end of the file, so the two processes do
            // not overwrite each other's lines.
            const int fd = ::open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
            auto note = [fd](const QByteArray& line) {
                return ::write(fd, line.constData(), size_t(line.size())) == line.size();
            };
            std::vector<int> mine;
            for (int step = 0; step < 500; ++step) {
                // Generations never repeat: Anna writes 100000 to 100499 and Ben 200000 to 200499,
                // so a stored generation names the one save it came from.
                const int g = base + step;
                const int action = int(rng() % 10);
                if (action < 2) {
                    NewPerson(g, path);
                    const store::SaveOutcome r = store::SAVESUB();
                    if (r.saved) {
                        mine.push_back(int(r.number));
                        // Logged before NEWUNLOAD lets the file go. Otherwise the other
                        // workstation could save and log first, and the log's last line for that
                        // file would no longer be its newest save.
                        if (!note("new " + QByteArray::number(r.number) + ' ' + QByteArray::number(g) + '\n')) return 4;
                    }
                    store::NEWUNLOAD();
                    continue;
                }
                // Actions 2 and 3 take one of its own files once it has any; 4 to 9, or an empty
                // list, take file 1, 2 or 3.
                const int key = action < 4 && !mine.empty() ? mine[rng() % mine.size()] : 1 + int(rng() % 3);
                const store::OpenResult r = store::OpenPerson(key);
                if (!r.ok()) {
                    // A file held by the other workstation is expected and uses up the step; any
                    // other failure ends the child with 3.
                    if (r.outcome != store::OpenOutcome::Locked) return 3;
                    continue;
                }
                FillGeneration(data::CD().person, key, g, path);
                // A save that is not reported done goes unlogged and is no failure; 4 means the
                // log line could not be written whole.
                if (store::EDITSAVE().saved && !note(QByteArray::number(key) + ' ' + QByteArray::number(g) + '\n'))
                    return 4;
                store::NEWUNLOAD();
            }
            ::close(fd);
            return 0;
        };
    };
    RegisterLogOn("Anna", "tok-a");
    RegisterLogOn("Ben", "tok-b");
    Child anna = StartChild(workstation("Anna", "tok-a", work, 100000));
    Child ben = StartChild(workstation("Ben", "tok-b", benWork, 200000));
    ASSERT_EQ(anna.Wait(600000), 0);
    ASSERT_EQ(ben.Wait(600000), 0);

    std::map<int, int> last, given; // number -> last generation reported; number -> times given
    int saves = 0;
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& line : f.readAll().split('\n')) {
        QList<QByteArray> parts = line.split(' ');
        // "new 7 100004" counts number 7 as given once, then drops its first word and is handled
        // like "7 100004".
        if (parts.size() == 3 && parts[0] == "new") {
            ++given[parts[1].toInt()];
            parts.removeFirst();
        }
        // Skips the empty piece after the final newline.
        if (parts.size() != 2) continue;
        // Later lines overwrite earlier ones, leaving the newest reported generation of each file.
        last[parts[0].toInt()] = parts[1].toInt();
        ++saves;
    }
    // Guards against a run where nearly everything was locked or refused, which would pass the
    // checks below with little tested.
    EXPECT_GT(saves, 100);
    EXPECT_GT(given.size(), 20u);
    for (const auto& [key, times] : given) EXPECT_EQ(times, 1) << "file number " << key << " given twice";
    for (const auto& [key, g] : last) {
        QString why;
        EXPECT_EQ(StoredGeneration(masters.person, key, &why), g) << "file " << key << ": " << why.toStdString();
    }
    auto m = db::Database::Open(masters.person);
    // The three seeded files plus each number given out. Equal plain and distinct counts show that
    // no number has two rows.
    const int persons = 3 + int(given.size());
    EXPECT_EQ(m->Scalar("SELECT count(*) FROM Kelv2026").toInt(), persons);
    EXPECT_EQ(m->Scalar("SELECT count(DISTINCT DCLNO) FROM Kelv2026").toInt(), persons);
    EXPECT_EQ(m->Scalar("SELECT count(*) FROM Kelv2026Cont").toInt(), persons);
    m->Close();
}

} // namespace
