#include "store/trust_store_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/records/trust_store.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <gtest/gtest.h>

namespace testing_support {

void TrustStoreTest::SetUp() {
    NetworkTest::SetUp();
    data::CD().trust = data::Trust{};
    auto& app = data::CD().app;
    app.TrustTempSave = false;
    store::TrustFile().settle(data::ClientFile{});
    workDir = folder.file("work");
    work = workDir + "/KelvTrust2026.Mdb";
    MakeWorkingCopy(masters.trust, work, "TRUSTDetails");
    app.DbPathTrustWork = work;
}

void TrustStoreTest::TearDown() {
    auto& app = data::CD().app;
    app.DbPathTrustWork.clear();
    app.TrustTempSave = false;
    store::TrustFile().settle();
    data::CD().trust = data::Trust{};
    NetworkTest::TearDown();
}

void FillTrustGeneration(data::Trust& t, double key, int g, const QString& workPath) {
    t = data::Trust{};
    testing_support::NumberIs(data::Kind::Trust, key);
    testing_support::StoredIs(data::Kind::Trust, key != 999999);
    t.TrustName = QString::number(g);
    t.CapExmInc = g;
    t.Beneficiaries.assign(g % 3, data::TrustBeneficiary{});
    for (auto& b : t.Beneficiaries) b.IntForDiv = g;
    t.Properties.assign(g % 2 + 1, data::TrustRentalProperty{});
    for (auto& p : t.Properties) p.TRentIncome = g;
    auto d = db::Database::Open(workPath);
    d->Execute("DELETE FROM TempCapExempt");
    for (int i = 0; i < g % 4; ++i)
        d->Execute("INSERT INTO TempCapExempt (TDCLNO, Code, Source, Amount) VALUES (?, 0, 'Unit trust', ?)", {key, g});
    d->Close();
}

int StoredTrustGeneration(const QString& path, double key, QString* why) {
    auto d = db::Database::Open(path);
    auto fail = [&](const QString& w) {
        if (why) *why = w;
        d->Close();
        return -1;
    };
    const db::QueryResult trust = d->Query("SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = ?", {key});
    if (trust.rows.empty()) {
        d->Close();
        return -2;
    }
    if (trust.rows.size() > 1) return fail("two trust rows");
    const int g = trust.rows[0][0].toInt();
    auto count = [&](const char* sql) { return d->Scalar(sql, {key, g}).toInt(); };
    auto all = [&](const char* sql) { return d->Scalar(sql, {key}).toInt(); };
    if (count("SELECT count(*) FROM TRUSTIncExpend WHERE TDCLNO = ? AND CapExmInc = ?") != 1 ||
        all("SELECT count(*) FROM TRUSTIncExpend WHERE TDCLNO = ?") != 1)
        return fail("income and expenditure");
    if (count("SELECT count(*) FROM TandBenDetails WHERE TDCLNO = ? AND IntForDiv = ?") != g % 3 ||
        all("SELECT count(*) FROM TandBenDetails WHERE TDCLNO = ?") != g % 3)
        return fail("trustees");
    if (count("SELECT count(*) FROM TrustPropRentDetails WHERE TDCLNO = ? AND TRentIncome = ?") != g % 2 + 1 ||
        all("SELECT count(*) FROM TrustPropRentDetails WHERE TDCLNO = ?") != g % 2 + 1)
        return fail("properties");
    if (count("SELECT count(*) FROM CapExempt WHERE TDCLNO = ? AND Amount = ?") != g % 4 ||
        all("SELECT count(*) FROM CapExempt WHERE TDCLNO = ?") != g % 4)
        return fail("itemised lines");
    d->Close();
    return g;
}

// A trust never stored, as generation g, its itemised lines under the placeholder.
void NewTrust(int g, const QString& work) {
    FillTrustGeneration(data::CD().trust, 999999, g, work);
    testing_support::NumberIs(data::Kind::Trust, 0);
}

double CheckNewTrusts(const QString& master, double from, int& partial) {
    return CheckNewClients(store::TrustDescriptor(), master, from, partial, StoredTrustGeneration);
}

} // namespace testing_support
