#include "trust/trust_records.h"

#include "data/TrustData.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"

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
    {
        db::Transaction trans(work);
        const QString table = db::Quote(QStringLiteral("TempTrustPropRIMainExp"));
        const QString number = db::Quote(QStringLiteral("Property Number"));
        work.Execute(QStringLiteral("DELETE FROM %1 WHERE TDCLNO = ? AND %2 = ?").arg(table, number), {key, d});
        work.Execute(QStringLiteral("UPDATE %1 SET %2 = %2 - 1 WHERE TDCLNO = ? AND %2 > ?").arg(table, number),
                     {key, d});
        trans.commit();
    }
    remove(t.Properties, d);
    // The flags follow their properties down; none is left beyond the new count.
    for (int p = d; p < count; ++p) t.TItemiseProp[static_cast<size_t>(p)] = t.TItemiseProp[static_cast<size_t>(p + 1)];
    for (size_t p = static_cast<size_t>(count); p < t.TItemiseProp.size(); ++p) t.TItemiseProp[p] = {};
    t.TItemiseProp[0] = {};
    if (t.TMaxNum() == 0) ClearWorkingSlots();
}

} // namespace trust
