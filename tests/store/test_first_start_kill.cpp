// A first start's builds killed at every commit, from nothing and from the empty databases
// made at build time (db_templates.h): every database that has its name is whole, carries
// its kind's stamp and the rows its build writes with it, and the next start completes
// what the killed one left, to the same files as a start that was not killed.

#include "data/schema/db_templates.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/commit_kill.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace schema;
using testing_support::TempProgramFolder;

namespace {

const std::pair<DatabaseKind, const char*> kFiles[] = {
    {DatabaseKind::PersonWork, PersonWorkFile}, {DatabaseKind::TrustWork, TrustWorkFile},
    {DatabaseKind::CompanyWork, CompanyWorkFile}, {DatabaseKind::Settings, SettingsFile},
    {DatabaseKind::Print, PrintFile},           {DatabaseKind::FormGen, FormGenFile}};

// The start's builds in its order, the person's rows in the person build's transaction and
// the practice's lines in the print build's.
int Builds(const QDir& dir) {
    auto f = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const auto personRows = [](db::Database& d) {
        CheckHeadFootTable(d);
        d.Execute("INSERT INTO DefInvOpt (UpDateDB, LoanThreshold) VALUES (?, ?)", {CurrentSchemaVersion, 3000.0});
    };
    int failed = MAKENEWDB({f(PersonWorkFile), f(TrustWorkFile), f(CompanyWorkFile)}, personRows).ok ? 0 : 1;
    failed += MAKESETUPUT(f(SettingsFile)).ok ? 0 : 1;
    bool withLines = false;
    failed += MakePrintDatabaseWithLines(f(PersonWorkFile), f(PrintFile), &withLines).ok ? 0 : 1;
    failed += MakeFormGenDatabase(f(FormGenFile)).ok ? 0 : 1;
    return failed;
}

int Rows(db::Database& d, const QString& table) {
    return d.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::Quote(table)).toInt();
}

class FirstStartKill : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        SetTemplateFolder(QString());
        ASSERT_EQ(Builds(QDir(reference.path())), 0);
        if (GetParam()) {
            QString failure;
            ASSERT_TRUE(MakeTemplates(templates.path(), &failure)) << failure.toStdString();
            SetTemplateFolder(templates.path());
        }
    }
    void TearDown() override { SetTemplateFolder(QString()); }

    void Clear() {
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder.file(name));
    }

    // What a kill left: only whole files under their names, each with its rows.
    void CheckWhole(int k) {
        SCOPED_TRACE(k);
        for (const auto& [kind, name] : kFiles) {
            const QString path = folder.file(name);
            if (!QFile::exists(path)) continue;
            SCOPED_TRACE(name);
            EXPECT_TRUE(CarriesDeclaredSchema(path, kind));
            auto d = db::Database::Open(path);
            auto r = db::Database::Open(QDir(reference.path()).filePath(name));
            EXPECT_TRUE(d->IntegrityCheck());
            ASSERT_EQ(d->TableNames(), r->TableNames());
            // Every row its build writes is there with it (none half-made).
            for (const QString& table : r->TableNames())
                EXPECT_EQ(Rows(*d, table), Rows(*r, table)) << table.toStdString();
            d->Close();
            r->Close();
        }
        // The next start makes what is missing.
        ASSERT_EQ(Builds(QDir(folder.path())), 0);
        for (const auto& [kind, name] : kFiles) EXPECT_TRUE(CarriesDeclaredSchema(folder.file(name), kind)) << name;
    }

    TempProgramFolder reference, templates, folder;
};

INSTANTIATE_TEST_SUITE_P(Builds, FirstStartKill, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FromTemplates" : "FromNothing"; });

} // namespace

TEST_P(FirstStartKill, KilledAtEveryCommitLeavesOnlyWholeFilesAndTheNextStartCompletes) {
    const int commits = testing_support::KillAtEveryCommit([&] { Clear(); }, [&] { return Builds(QDir(folder.path())); },
                                                           [&](int k) { CheckWhole(k); });
    // Two commits a file built from nothing (its header's first write, its build); from the
    // templates only the two files that get rows of their own, one each (the person's rows,
    // the print database's lines).
    EXPECT_EQ(commits, GetParam() ? 2 : 12);
}
