#include "trust/trust_records.h"

#include "data/TrustData.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <initializer_list>

namespace trust {

namespace {

constexpr double kYearStart = 45717; // 01/03/2025
constexpr double kYearEnd = 46081;   // 28/02/2026

data::TrustBeneficiary& workingBeneficiary() {
    static data::TrustBeneficiary slot;
    return slot;
}

data::TrustRentalProperty& workingProperty() {
    static data::TrustRentalProperty slot;
    return slot;
}

template <class Record> int append(std::vector<Record>& records, const Record& fresh) {
    if (static_cast<int>(records.size()) >= kMaxTrustRecords) return 0;
    records.push_back(fresh);
    return static_cast<int>(records.size());
}

template <class Record> void remove(std::vector<Record>& records, int k) {
    if (k < 1 || k > static_cast<int>(records.size())) return;
    records.erase(records.begin() + (k - 1));
}

data::TrustCGTAsset freshAsset() {
    data::TrustCGTAsset a;
    a.TCGTAsset = QStringLiteral("UT");
    a.TDateAquired = a.TDateSale = vb::NoDate;
    return a;
}

data::TrustCGTAsset& workingAsset() {
    static data::TrustCGTAsset slot = freshAsset();
    return slot;
}

// The itemised lines of record d go and those of the later records move down one number,
// in one transaction, before the records themselves close up: a failure (db::Error)
// leaves lines and records as they were.
void renumberItemisedRows(db::Database& work, std::initializer_list<const char*> tables, const QString& numberColumn,
                          double key, int d) {
    db::Transaction trans(work);
    const QString number = db::Quote(numberColumn);
    for (const char* name : tables) {
        const QString table = db::Quote(QString::fromLatin1(name));
        work.Execute(QStringLiteral("DELETE FROM %1 WHERE TDCLNO = ? AND %2 = ?").arg(table, number), {key, d});
        work.Execute(QStringLiteral("UPDATE %1 SET %2 = %2 - 1 WHERE TDCLNO = ? AND %2 > ?").arg(table, number),
                     {key, d});
    }
    trans.commit();
}

// The flags follow their records down; none is left beyond the new count.
void closeUpFlags(data::Trust::ItemiseFlagTable& flags, int d, int count) {
    for (int p = d; p < count; ++p) flags[static_cast<size_t>(p)] = flags[static_cast<size_t>(p + 1)];
    for (size_t p = static_cast<size_t>(count); p < flags.size(); ++p) flags[p] = {};
    flags[0] = {};
}

} // namespace

data::TrustBeneficiary& BeneficiarySlot(data::Trust& t, int i) {
    if (i < 1 || i > t.TBMaxNum()) return workingBeneficiary();
    return t.Beneficiaries[static_cast<size_t>(i - 1)];
}

data::TrustRentalProperty& PropertySlot(data::Trust& t, int i) {
    if (i < 1 || i > t.TMaxNum()) return workingProperty();
    return t.Properties[static_cast<size_t>(i - 1)];
}

void ClearWorkingSlots() {
    workingBeneficiary() = data::TrustBeneficiary{};
    workingBeneficiary().TBDOB = vb::NoDate;
    workingProperty() = data::TrustRentalProperty{};
    workingProperty().TDateStart = kYearStart;
    workingProperty().TDateEnd = kYearEnd;
    workingAsset() = freshAsset();
}

QString TooManyRecordsMessage() {
    return QStringLiteral("A trust can hold at most %1 records here. Delete a record before adding another.")
        .arg(kMaxTrustRecords);
}

int AddBeneficiary(data::Trust& t) {
    data::TrustBeneficiary fresh;
    fresh.TBDOB = vb::NoDate;
    return append(t.Beneficiaries, fresh);
}

void DeleteBeneficiary(data::Trust& t, int k) { remove(t.Beneficiaries, k); }

RentalFigures PropertyFigures(const data::TrustRentalProperty& p) {
    RentalFigures f;
    f.totalExpenses = ((p.TIntOnBond + p.TRates) + p.TInsurance) + p.TMaintenance;
    f.net = p.TRentIncome - f.totalExpenses;
    return f;
}

double TotalNetRentalIncome(const data::Trust& t) {
    double total = 0;
    for (const data::TrustRentalProperty& p : t.Properties) total += p.TDBNetRentInc;
    return total;
}

RentalHandOver RentalIncomeHandOver(const data::Trust& t) {
    for (const data::TrustRentalProperty& p : t.Properties)
        if (!p.TAddress.isEmpty()) return {TotalNetRentalIncome(t), 1};
    return {};
}

bool AnyPropertyItemised(const data::Trust& t) {
    for (int p = 1; p <= t.TMaxNum(); ++p)
        if (t.TItemiseProp[static_cast<size_t>(p)][0] == 1) return true;
    return false;
}

int AddRentalProperty(data::Trust& t) {
    data::TrustRentalProperty fresh;
    fresh.TDateStart = kYearStart;
    fresh.TDateEnd = kYearEnd;
    const int n = append(t.Properties, fresh);
    if (n > 0) t.TItemiseProp[static_cast<size_t>(n)] = {};
    return n;
}

void DeleteRentalProperty(data::Trust& t, db::Database& work, double key, int d) {
    const int count = t.TMaxNum();
    if (d < 1 || d > count) return;
    renumberItemisedRows(work, {"TempTrustPropRIMainExp"}, QStringLiteral("Property Number"), key, d);
    remove(t.Properties, d);
    closeUpFlags(t.TItemiseProp, d, count);
    if (t.TMaxNum() == 0) ClearWorkingSlots();
}

data::TrustCGTAsset& CGTAssetSlot(data::Trust& t, int i) {
    if (i < 1 || i > t.TCGTMaxNum()) return workingAsset();
    return t.CGTAssets[static_cast<size_t>(i - 1)];
}

int AddTrustCGTAsset(data::Trust& t) {
    const int n = append(t.CGTAssets, freshAsset());
    if (n > 0)
        for (auto* flags :
             {&t.TItemiseAcqCost, &t.TItemiseImproveMade, &t.TItemiseImproveMadeBefore, &t.TItemiseSaleCost})
            (*flags)[static_cast<size_t>(n)] = {};
    return n;
}

void DeleteTrustCGTAsset(data::Trust& t, db::Database& work, double key, int d) {
    const int count = t.TCGTMaxNum();
    if (d < 1 || d > count) return;
    renumberItemisedRows(
        work,
        {"TempTrustCGTAcqCost", "TempTrustCGTImproveMade", "TempTrustCGTSaleCost", "TempTrustCGTImproveMadeBefore"},
        QStringLiteral("CGTAsset Number"), key, d);
    remove(t.CGTAssets, d);
    for (auto* flags : {&t.TItemiseAcqCost, &t.TItemiseImproveMade, &t.TItemiseImproveMadeBefore, &t.TItemiseSaleCost})
        closeUpFlags(*flags, d, count);
    if (t.TCGTMaxNum() == 0) workingAsset() = freshAsset();
}

} // namespace trust
