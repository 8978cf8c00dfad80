/*
 * Gives each test an empty working database beside the masters, and writes and checks companies
 * whose every part carries one number. A generation is put into the open company and the Temp
 * tables, a save of the store carries it into CompanyDetails, Adjustments and CompanyCapGains, and
 * the reader then compares row and lines to tell a whole save from a partial one. The open
 * company, its file state and the database paths are global, so they are reset both before and
 * after a test.
 */
#include "store/test_company_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/company_store.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QFile>
#include <QFileInfo>

namespace testing_support {

void CompanyStoreTest::SetUp() {
    // The base goes first, because the lines below use its folder and the path of the company
    // master, which nothing here sets.
    NetworkTest::SetUp();
    data::CD().company = data::Company{};
    auto& app = data::CD().app;
    store::CompanyFile().settle(data::ClientFile{});
    app.CompanyTempSave = false;
    workDir = folder.file("cwork");
    work = workDir + "/KelvCompany2026.Mdb";
    MakeCompanyWorking(work);
    app.DbPathCompanyWork = work;
}

void CompanyStoreTest::TearDown() {
    data::CD().app.DbPathCompanyWork.clear();
    data::CD().company = data::Company{};
    NetworkTest::TearDown();
}

void CompanyStoreTest::MakeCompanyWorking(const QString& path) {
    // QFile::copy neither makes folders nor replaces an existing file, so the folder is made first
    // and the path must still be free.
    QDir().mkpath(QFileInfo(path).path());
    // The master template holds the same tables as a working copy.
    ASSERT_TRUE(QFile::copy(data::CD().app.DbPathCompanyMain, path));
    auto d = db::Database::Open(path);
    d->Execute("DELETE FROM CompanyDetails");
    d->Execute("DELETE FROM Adjustments");
    d->Execute("DELETE FROM CompanyCapGains");
    d->Close();
}

void CompanyStoreTest::AddCompany(double key, const QString& name, int lines, const QString& user,
                                  const QString& token) {
    auto d = db::Database::Open(masters.company);
    // An empty token is stored as NULL, which together with the empty default user makes a row
    // that no log-on holds.
    d->Execute("INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName, LockToken) VALUES (?, ?, ?, ?)",
               {key, name, user, token.isEmpty() ? QVariant() : QVariant(token)});
    // Amounts differ from line to line: two lines give adjustments of 1 and 2 and capital gains of
    // -1 and -2.
    for (int i = 1; i <= lines; ++i) {
        d->Execute("INSERT INTO Adjustments (CDCLNO, Source, Amount) VALUES (?, ?, ?)",
                   {key, QString("Line %1").arg(i), i});
        d->Execute("INSERT INTO CompanyCapGains (CDCLNO, Source, Amount) VALUES (?, ?, ?)",
                   {key, QString("Disposal %1").arg(i), -i});
    }
    d->Close();
}

void FillCompanyGeneration(data::Company& c, double key, int g, const QString& workPath) {
    c = data::Company{};
    // Number and stored flag are set before any line is written, because listsKey() below depends
    // on them: a company with number 0 gets its lines under 999999.
    testing_support::NumberIs(data::Kind::Company, key);
    const bool stored = key != 0 && key != worktables::PlaceholderKey;
    testing_support::StoredIs(data::Kind::Company, stored);
    c.CompanyRegName = QString::number(g);
    c.CompNetIncome = g;
    // The flag is 1 exactly when lines follow. Generation 7 has 3 adjustment lines and 1 capital
    // gains line; generation 12 has none of either, and both flags are 0.
    c.ItemiseAdjustments = g % 4 ? 1 : 0;
    c.CompCapGains = g;
    c.ItemiseCapGains = g % 3 ? 1 : 0;
    c.CompForeignTax = g;
    auto d = db::Database::Open(workPath);
    d->Execute("DELETE FROM TempAdjustments");
    for (int i = 0; i < g % 4; ++i)
        d->Execute("INSERT INTO TempAdjustments (CDCLNO, Source, Amount) VALUES (?, 'Adjustment', ?)",
                   {data::FileOf(data::Kind::Company).listsKey(), g});
    d->Execute("DELETE FROM TempCompanyCapGains");
    for (int i = 0; i < g % 3; ++i)
        d->Execute("INSERT INTO TempCompanyCapGains (CDCLNO, Source, Amount) VALUES (?, 'Shares', ?)",
                   {data::FileOf(data::Kind::Company).listsKey(), g});
    d->Close();
}

int StoredCompanyGeneration(const QString& path, double key, QString* why) {
    auto d = db::Database::Open(path);
    auto fail = [&](const QString& w) {
        if (why) *why = w;
        d->Close();
        return -1;
    };
    const db::QueryResult row = d->Query(
        "SELECT CompanyRegName, CompNetIncome, CompCapGains, CompForeignTax FROM CompanyDetails WHERE CDCLNO = ?",
        {key});
    if (row.rows.empty()) {
        const int lines = d->Scalar("SELECT count(*) FROM Adjustments WHERE CDCLNO = ?", {key}).toInt() +
                          d->Scalar("SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = ?", {key}).toInt();
        d->Close();
        if (lines) return fail("lines without a row");
        return -2;
    }
    if (row.rows.size() > 1) return fail("two company rows");
    // The registered name is the reference for everything else: "7" makes every other part answer
    // to 7, while a name that is no number reads as 0.
    const int g = row.rows[0][0].toInt();
    if (row.rows[0][1].toInt() != g) return fail("the row");
    // A generation stored before the capital gains columns were bound has none.
    const auto capital = row.rows[0][2], foreign = row.rows[0][3];
    if ((!capital.isNull() && capital.toInt() != 0 && capital.toInt() != g) || foreign.toInt() != capital.toInt())
        return fail("the capital gains and foreign tax");
    // Two counts are needed: the first finds missing lines of this generation, the second finds
    // extra lines left by another. A row with no capital gains must have no such lines at all.
    if (d->Scalar("SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = ? AND Amount = ?", {key, g}).toInt() !=
            (capital.toInt() == g ? g % 3 : 0) ||
        d->Scalar("SELECT count(*) FROM CompanyCapGains WHERE CDCLNO = ?", {key}).toInt() !=
            (capital.toInt() == g ? g % 3 : 0))
        return fail("capital gains lines");
    if (d->Scalar("SELECT count(*) FROM Adjustments WHERE CDCLNO = ? AND Amount = ?", {key, g}).toInt() != g % 4 ||
        d->Scalar("SELECT count(*) FROM Adjustments WHERE CDCLNO = ?", {key}).toInt() != g % 4)
        return fail("adjustment lines");
    d->Close();
    return g;
}

double CheckNewCompanies(const QString& master, double from, int& partial) {
    return CheckNewClients(store::CompanyDescriptor(), master, from, partial, StoredCompanyGeneration);
}

void NewCompany(int g, const QString& work) {
    FillCompanyGeneration(data::CD().company, 0, g, work);
}

} // namespace testing_support
