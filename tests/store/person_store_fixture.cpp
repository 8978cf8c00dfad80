#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/client_bindings.h"

#include "support/ClientFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace testing_support {

namespace {
// A number column of the continuation row that carries the generation.
const store::Binding& contMarker() {
    for (const auto& b : store::ContinuationRowBindings())
        if (b.get(data::Person{}).typeId() == QMetaType::Double && b.conv == store::Conv::Plain) return b;
    throw std::logic_error("no number column in the continuation row");
}
} // namespace

void PersonStoreTest::SetUp() {
    NetworkTest::SetUp();
    data::CD().person = data::Person{};
    workDir = folder.file("work");
    work = workDir + "/Kelv2026.mdb";
    MakeWorking(work);
    data::CD().app.DbPathPersonWork = work;
}

void PersonStoreTest::TearDown() {
    data::CD().app.DbPathPersonWork.clear();
    data::CD().person = data::Person{};
    NetworkTest::TearDown();
}

void PersonStoreTest::MakeWorking(const QString& path) {
    MakeWorkingCopy(data::CD().app.DbPathPersonMain, path, "Kelv2026");
}

void FillGeneration(data::Person& p, double key, int g, const QString& workPath) {
    p = data::Person{};
    testing_support::NumberIs(data::Kind::Person, key);
    testing_support::StoredIs(data::Kind::Person, true);
    p.Surname = QString::number(g);
    store::ReadValue(contMarker(), p, double(g));
    p.Vehicles.assign(g % 3, data::Vehicle{});
    for (auto& v : p.Vehicles) v.ta103 = g;
    p.LBT.assign(g % 2 + 2, data::BusinessStatement{});
    for (auto& s : p.LBT) s.RentIncome = g;
    p.AT2022SalRem = g; // the annual trends' row
    p.FromYear0 = g;    // the living annuity's row
    auto d = db::Database::Open(workPath);
    d->Execute("DELETE FROM TempSITEPAYE");
    for (int i = 0; i < g % 4; ++i)
        d->Execute("INSERT INTO TempSITEPAYE (DCLNO, Source, Amount) VALUES (?, 'Employer', ?)", {key, g});
    d->Close();
}

void NewPerson(int g, const QString& workPath) {
    auto& p = data::CD().person;
    FillGeneration(p, worktables::PlaceholderKey, g, workPath);
    testing_support::NumberIs(data::Kind::Person, 0);
    testing_support::StoredIs(data::Kind::Person, false);
}

int StoredGeneration(const QString& path, double key, QString* why) {
    auto d = db::Database::Open(path);
    auto fail = [&](const QString& w) {
        if (why) *why = w;
        d->Close();
        return -1;
    };
    const db::QueryResult person = d->Query("SELECT Surname FROM Kelv2026 WHERE DCLNO = ?", {key});
    if (person.rows.empty()) {
        d->Close();
        return -2;
    }
    if (person.rows.size() > 1) return fail("two person rows");
    const int g = person.rows[0][0].toInt();
    const QString contCol = contMarker().column;
    const db::QueryResult cont =
        d->Query(QString("SELECT %1 FROM Kelv2026Cont WHERE DCLNO = ?").arg(db::Quote(contCol)), {key});
    if (cont.rows.size() != 1 || cont.rows[0][0].toInt() != g) return fail("continuation row");
    auto count = [&](const char* sql) { return d->Scalar(sql, {key, g}).toInt(); };
    if (count("SELECT count(*) FROM CARALL WHERE DCLNO = ? AND TA103 = ?") != g % 3 ||
        d->Scalar("SELECT count(*) FROM CARALL WHERE DCLNO = ?", {key}).toInt() != g % 3)
        return fail("vehicles");
    if (count("SELECT count(*) FROM PropRentDetails WHERE DCLNO = ? AND RentIncome = ?") != g % 2 + 1 ||
        d->Scalar("SELECT count(*) FROM PropRentDetails WHERE DCLNO = ?", {key}).toInt() != g % 2 + 1)
        return fail("statements");
    if (count("SELECT count(*) FROM AnnualTrends WHERE DCLNO = ? AND AT2022SalRem = ?") != 1 ||
        d->Scalar("SELECT count(*) FROM AnnualTrends WHERE DCLNO = ?", {key}).toInt() != 1)
        return fail("annual trends");
    if (count("SELECT count(*) FROM DDLivAnn WHERE DCLNO = ? AND FromYear0 = ?") != 1 ||
        d->Scalar("SELECT count(*) FROM DDLivAnn WHERE DCLNO = ?", {key}).toInt() != 1)
        return fail("living annuity");
    if (count("SELECT count(*) FROM SITEPAYE WHERE DCLNO = ? AND Amount = ?") != g % 4 ||
        d->Scalar("SELECT count(*) FROM SITEPAYE WHERE DCLNO = ?", {key}).toInt() != g % 4)
        return fail("list rows");
    d->Close();
    return g;
}

} // namespace testing_support
