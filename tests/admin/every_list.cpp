#include "admin/every_list.h"

#include "admin/kam_entity_search.h"
#include "admin/kam_person_search.h"
#include "company/company_tax.h"
#include "data/CompanyData.h"
#include "data/PersonData.h"
#include "data/TrustData.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/company_store.h"
#include "store/records/person_store.h"
#include "store/records/trust_store.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

namespace testing_support {

namespace {

// The values a register column takes, row by row (`h` 0..4): ticks in every form a file
// may hold, dates missing, empty, distinct and shared (the documents list by date looks
// for 46010), notes in two letter cases.
QVariant TickValue(int h) {
    static const QVariant v[] = {QVariant(), 0, -1, 1, -1};
    return v[h];
}
QVariant DateValue(int h, double key) {
    const QVariant v[] = {QVariant(), -36522.0, 46000.0 + key, 45000.5, 46010.0};
    return v[h];
}
QVariant NoteValue(int h, const QString& column) {
    if (column.contains(QLatin1String("ReqNo"), Qt::CaseInsensitive)) {
        static const QVariant v[] = {QVariant(), QStringLiteral("SR1"), QStringLiteral("sr1"), QStringLiteral("SR2"),
                                     QStringLiteral("SR1 ")};
        return v[h];
    }
    if (h == 0) return QVariant();
    return QStringLiteral("%1 note %2").arg(h % 2 ? QStringLiteral("a") : QStringLiteral("B")).arg(h);
}

bool Among(const QString& column, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (column.contains(QLatin1String(w), Qt::CaseInsensitive)) return true;
    return false;
}

// Every tick, list date and note of the register in `table`, varied by the row's number
// and the column's place.
void VaryRegister(const QString& path, const QString& table, const QString& key) {
    auto m = db::Database::Open(path);
    db::Transaction t(*m);
    const auto keys = m->Query(QStringLiteral("SELECT %1 FROM %2").arg(db::Quote(key), db::Quote(table))).rows;
    const auto columns = m->Columns(table);
    for (const auto& k : keys) {
        const double n = k[0].toDouble();
        for (size_t i = 0; i < columns.size(); ++i) {
            const QString& c = columns[i].name;
            const int h = (static_cast<int>(n) * 31 + static_cast<int>(i) * 7) % 5;
            QVariant v;
            if (c.contains(QLatin1String("CHK"), Qt::CaseInsensitive))
                v = TickValue(h);
            else if (c.endsWith(QLatin1String("Date"), Qt::CaseInsensitive) &&
                     (columns[i].type == db::FieldType::Date || columns[i].type == db::FieldType::Double) &&
                     Among(c, {"IRP6", "IT12", "IT14", "Ass", "Object", "Fins"}))
                v = DateValue(h, n);
            else if (columns[i].type == db::FieldType::Text && Among(c, {"ReqNo", "Waiting", "Reason", "FinsSigned"}))
                v = NoteValue(h, c);
            else
                continue;
            m->Execute(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(db::Quote(table), db::Quote(c), db::Quote(key)),
                {v, n});
        }
    }
    t.commit();
    m->Close();
}

data::Person VariedTaxpayer(int k) {
    static const char* const surnames[] = {"Zulu", "adams",  "Botha",         "botha",
                                           "Cele", "Ndlovu", "van der Merwe", "O'Neil"};
    static const double salaries[] = {0, 30000, 150000, 420000, 900000, 2500000, 75000};
    data::Person p;
    p.Surname = QString::fromLatin1(surnames[k % 8]);
    p.pers2 = QStringLiteral("%1%2").arg(QChar('A' + k % 5)).arg(k % 3 ? QStringLiteral("") : QStringLiteral("J"));
    p.pers3 = QStringLiteral("%1").arg((k * 7919) % 10007, 10, 10, QLatin1Char('0'));
    p.IDNumSelf = k % 6 == 0 ? QString() : QStringLiteral("%1").arg(7001015000081LL + 97LL * k);
    p.ProvTaxPayer = k % 3 == 0 ? 0 : 1;
    static const char* const statuses[] = {"Active", "Dormant", "ACTIVE", "active", "Active"};
    p.TPStatus = QString::fromLatin1(statuses[k % 5]);
    p.TPAssociatedWith = k % 4 ? QStringLiteral("Partner %1").arg(k % 4) : QString();
    p.IT12Value = k % 2 ? QStringLiteral("Yes") : QStringLiteral("No");
    p.TelWork = QStringLiteral("011 555 %1").arg(1000 + k);
    p.TelHome = k % 2 ? QStringLiteral("012 444 %1").arg(k) : QString();
    p.Email75 = QStringLiteral("client%1@example.co.za").arg(k);
    p.TelBussDialCode = k % 3 ? QStringLiteral("011") : QString();
    p.TelHomeDialCode = k % 5 ? QStringLiteral("012") : QString();
    p.ded4 = (k % 4) * 9000.0;
    const int certificates = k % 3 + (k % 7 == 0 ? 0 : 1);
    p.Certificates.assign(static_cast<size_t>(certificates), data::TaxCertificate{});
    for (int c = 0; c < certificates; ++c) {
        auto& cert = p.Certificates[static_cast<size_t>(c)];
        cert.CertIncomeRecCode[0] = 3601;
        cert.CertIncomeRec[0] = salaries[(k + c) % 7] / (c + 1);
        cert.CertIncomeRecCode[1] = 3701;
        cert.CertIncomeRec[1] = (k % 4) * 12000.0;
    }
    if (k % 4 == 1) {
        p.Vehicles.assign(1, data::Vehicle{});
        auto& v = p.Vehicles[0];
        v.ta102 = 0, v.ta103 = 250000 + 10000 * k, v.ta104 = 60000, v.ta105 = 25000 + 1000 * k, v.ta106 = 10000;
        v.ta107 = 8000;
    }
    if (k % 5 == 2) {
        p.CompanyCars.assign(2, data::CompanyCar{});
        p.CompanyCars[1].CCPrice = 380000;
        p.CompanyCars[1].EndMileage = 30000;
        p.CompanyCars[1].BusDistance = 6000 + 100 * k;
    }
    return p;
}

data::Trust VariedTrust(int k) {
    static const char* const names[] = {"Zwane Family Trust", "abrahams trust", "Moyo Trust", "Naidoo Trust",
                                        "moyo trust"};
    data::Trust t;
    t.TrustName = QString::fromLatin1(names[k % 5]);
    t.TrustRegNo = QStringLiteral("IT%1/20%2").arg(100 + k).arg(10 + k % 9);
    t.TrustTaxNo = QStringLiteral("9%1").arg((k * 37) % 1000, 3, 10, QLatin1Char('0'));
    t.TrustsSARSOffice = k % 2 ? QStringLiteral("Pta") : QStringLiteral("abt");
    t.TrustIntTest = k % 4 == 3 ? QStringLiteral("Testamentary") : QStringLiteral("Intervivos");
    t.TInterest = (k % 6) * 30000.0;
    t.TRentalInc = (k % 3) * 45000.0;
    t.TExpenditure = (k % 4) * 5000.0;
    t.TaxCreditForProv = k % 2 ? 1500 : 0;
    t.ProvTaxPaidTrusts1 = (k % 3) * 2000.0;
    if (k % 3 == 1) {
        t.Beneficiaries.assign(2, data::TrustBeneficiary{});
        t.Beneficiaries[0].IntForDiv = 20000;
        t.Beneficiaries[1].OtherTInc = 10000 * (k % 4);
    }
    return t;
}

data::Company VariedCompany(int k) {
    static const char* const names[] = {"Zebra (Pty) Ltd", "acme cc", "Moyo Holdings", "Baobab Traders"};
    data::Company c;
    c.CompanyRegName = QString::fromLatin1(names[k % 4]);
    c.CompanyRegNo = QStringLiteral("9%1").arg((k * 53) % 1000, 3, 10, QLatin1Char('0'));
    c.CompanySARSOffice = k % 2 ? QStringLiteral("CT") : QStringLiteral("bel");
    c.TypeOfCompany = QString::fromLatin1(company::kTypeTexts[k % 4]);
    c.CompNetIncome = (k % 7) * 90000.0 - 60000.0;
    c.CompanyProvTaxPaid1 = (k % 3) * 8000.0;
    return c;
}

QString ValueText(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("\\N");
    switch (v.typeId()) {
    case QMetaType::Double: return QStringLiteral("d:") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::Int:
    case QMetaType::LongLong: return QStringLiteral("i:") + v.toString();
    default: return QStringLiteral("s:") + v.toString();
    }
}

// The heading and the result rows the last run left in the print database.
void AppendResult(QStringList& out, const QString& resultTable, bool nullCells) {
    auto d = db::Database::Open(data::CD().app.DbPathPrint);
    out << QStringLiteral("heading: ") + d->Scalar(QStringLiteral("SELECT Name FROM AllDetailsHeader")).toString();
    const db::QueryResult r = d->Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::Quote(resultTable)));
    for (const auto& row : r.rows) {
        QStringList cells;
        for (int i = 0; i < r.columns.size(); ++i)
            if (nullCells || !row[i].isNull()) cells << r.columns[i] + QLatin1Char('=') + ValueText(row[i]);
        out << cells.join(QLatin1Char('|'));
    }
    d->Close();
}

void Run(QStringList& out, const QString& name, const admin::SearchKind& kind,
         const std::optional<admin::ChosenList>& chosen, const admin::ListOrder& order, const QString& master,
         const std::function<admin::ComputedSearch(db::Database&)>& compute, bool nullCells) {
    out << QStringLiteral("== ") + name;
    if (!chosen) {
        out << QStringLiteral("(nothing runs)");
        return;
    }
    admin::SearchRun run;
    run.list = &chosen->list;
    run.parameters = chosen->parameters;
    run.order = order;
    run.masterPath = master;
    QStringList failed;
    run.compute = [&](db::Database& print, const QString&) {
        const admin::ComputedSearch done = compute(print);
        failed = done.failed;
        return !done.cancelled;
    };
    const admin::SearchResult r = admin::MakeList(kind, run);
    out << QStringLiteral("outcome %1, %2 rows").arg(static_cast<int>(r.outcome)).arg(r.rows);
    for (const QString& f : failed) out << QStringLiteral("not computed: ") + f;
    if (r.outcome == admin::SearchOutcome::Reported)
        AppendResult(out, kind.resultTable, nullCells);
    else
        out << QStringLiteral("failure: ") + r.failure;
}

// ---- The 500 varied clients: every input the computation reads, varied by the client's
// number through a fixed mixing of it (the same master on every machine and run).

unsigned ManyPick(int k, int salt, unsigned n) {
    uint32_t x = static_cast<uint32_t>(k) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    x *= 3266489917u;
    x ^= x >> 16;
    return x % n;
}
bool ManyEvery(int k, int salt, unsigned n) { return ManyPick(k, salt, n) == 0; }
double ManyAmount(int k, int salt, double most) {
    return std::round(most * static_cast<double>(ManyPick(k, salt, 1000)) / 10.0) / 100.0;
}

constexpr double kManyYearStart = 45717, kManyYearEnd = 46081; // 1 March 2025, 28 February 2026

// Dates of birth about the ages of the rebates and the medical credits: under 65, 64 and 65
// on the last day, 65 to 74, 74 and 75 on the last day, 75 and over, and none typed.
struct ManyBirth {
    double date;
    int16_t age;
};
constexpr ManyBirth kManyBirths[] = {{33039, 35}, {27395, 51}, {22341, 64}, {22340, 65},  {20707, 69},
                                     {18688, 74}, {18687, 75}, {14705, 85}, {-36522, 40}, {-36522, 0}};

// Income lines of a certificate: remuneration, allowances, fringe benefits, lump sums.
constexpr int16_t kManyIncomeCodes[] = {3601, 3605, 3606, 3701, 3702, 3713, 3801, 3810, 3817,
                                        3825, 3603, 3704, 3715, 3802, 3810, 3601, 3606, 3713};
constexpr int16_t kManyLumpCodes[] = {3901, 3915, 3920, 3921};
constexpr int16_t kManyDeductionCodes[] = {4001, 4005, 4006, 4029, 4003, 4474, 4493, 4582, 4002, 4007};

void ManyCertificates(data::Person& p, int k) {
    const int n = static_cast<int>(ManyPick(k, 1, 4)); // 0..3
    p.Certificates.assign(static_cast<size_t>(std::max(n, 1)), data::TaxCertificate{});
    for (int c = 0; c < n; ++c) {
        auto& cert = p.Certificates[static_cast<size_t>(c)];
        const int salt = 100 + 40 * c;
        cert.CertEmpSource = QStringLiteral("Employer %1").arg(ManyPick(k, salt, 9));
        const bool lumpSum = c > 0 && ManyEvery(k, salt + 1, 4);
        cert.IRP5Type = lumpSum ? 1 : 0;
        if (lumpSum) {
            const int lines = 1 + static_cast<int>(ManyPick(k, salt + 2, 2));
            for (int l = 0; l < lines; ++l) {
                cert.CertIncomeRecCode[static_cast<size_t>(l)] = kManyLumpCodes[ManyPick(k, salt + 3 + l, 4)];
                cert.CertIncomeRec[static_cast<size_t>(l)] = ManyAmount(k, salt + 5 + l, 900000);
            }
            cert.CertPAYE4115 = ManyAmount(k, salt + 7, 120000);
            continue;
        }
        const int lines = 1 + static_cast<int>(ManyPick(k, salt + 2, 5));
        for (int l = 0; l < lines; ++l) {
            const size_t at = static_cast<size_t>(l);
            cert.CertIncomeRecCode[at] = l == 0 ? 3601 : kManyIncomeCodes[ManyPick(k, salt + 3 + l, 18)];
            // Salaries about the tax table's brackets and the rebates' thresholds.
            static const double salaryRanges[] = {110000, 400000, 900000, 2200000};
            cert.CertIncomeRec[at] = l == 0 ? ManyAmount(k, salt + 9, salaryRanges[ManyPick(k, salt + 39, 4)])
                                            : ManyAmount(k, salt + 10 + l, 90000);
        }
        const int deductions = static_cast<int>(ManyPick(k, salt + 16, 4));
        for (int l = 0; l < deductions; ++l) {
            const size_t at = static_cast<size_t>(l);
            cert.CertDedContrCode[at] = kManyDeductionCodes[ManyPick(k, salt + 17 + l, 10)];
            cert.CertDedContr[at] = ManyAmount(k, salt + 21 + l, 60000);
        }
        cert.CertMCode3697 = cert.CertIncomeRec[0];
        cert.CertMCode3698 = ManyEvery(k, salt + 25, 3) ? cert.CertIncomeRec[1] : 0;
        cert.CertPAYE4102 = std::round(cert.CertIncomeRec[0] * 0.22);
        cert.CertSITE4101 = ManyEvery(k, salt + 26, 7) ? 1200 : 0;
        cert.CertTaxCredits4116 = ManyEvery(k, salt + 27, 3) ? ManyAmount(k, salt + 28, 9000) : 0;
        for (size_t r = 0; r < cert.CertRFundContri.size(); ++r)
            if (ManyEvery(k, salt + 29 + static_cast<int>(r), 5))
                cert.CertRFundContri[r] = ManyAmount(k, salt + 38, 40000);
    }
}

void ManyLumpSums(data::Person& p, int k) {
    if (!ManyEvery(k, 200, 3)) return;
    // Earlier years' lump sums, and this year's in the lump-sum screen's 2026 row.
    const int years = 1 + static_cast<int>(ManyPick(k, 201, 3));
    for (int y = 0; y < years; ++y) {
        const int year = data::Person::FirstLumpYear + static_cast<int>(ManyPick(k, 202 + y, 17));
        auto& row = p.lumps(year);
        switch (ManyPick(k, 206 + y, 3)) {
        case 0: row.RRExGrtCTY0204 += ManyAmount(k, 210 + y, 300000); break;
        case 1: row.RetrenchmentLumps += ManyAmount(k, 213 + y, 600000); break;
        default: row.RetireDeathAfter += ManyAmount(k, 216 + y, 800000); break;
        }
    }
    // This year's row as the lump-sum screen's extra detail holds it beside the certificates.
    if (ManyEvery(k, 232, 3)) {
        auto& year = p.lumps(data::Person::LastLumpYear);
        year.RRExGrtCTY0204 += ManyEvery(k, 233, 2) ? ManyAmount(k, 234, 250000) : 0;
        year.RetrenchmentLumps += ManyEvery(k, 235, 3) ? ManyAmount(k, 236, 400000) : 0;
        year.RetireDeathAfter += ManyEvery(k, 237, 2) ? ManyAmount(k, 238, 700000) : 0;
    }
    if (ManyEvery(k, 220, 4)) p.RetireDeathBefore = ManyAmount(k, 221, 200000);
    if (ManyEvery(k, 222, 5)) p.NonDedPayments = ManyAmount(k, 223, 50000);
    if (ManyEvery(k, 224, 4)) p.ExemptPorExGrat = ManyAmount(k, 225, 30000);
    p.FstLumpTaken2026 = static_cast<int16_t>(ManyPick(k, 226, 4));
    if (ManyEvery(k, 227, 6)) {
        p.lARATE = 18 + ManyPick(k, 228, 20);
        p.Code3614 = ManyAmount(k, 229, 40000);
    }
    if (ManyEvery(k, 230, 4)) p.TaxExemptPreRet = ManyAmount(k, 231, 25000);
}

void ManyInvestmentsAndForeign(data::Person& p, int k) {
    if (!ManyEvery(k, 300, 3)) p.InterestInc4201 = ManyAmount(k, 301, 80000);
    if (ManyEvery(k, 302, 3)) p.LocDivTaxFree = ManyAmount(k, 303, 60000);
    if (ManyEvery(k, 304, 5)) p.TaxFreeInt4203 = ManyAmount(k, 305, 10000);
    if (ManyEvery(k, 306, 6)) p.RET4238 = ManyAmount(k, 307, 30000);
    if (ManyEvery(k, 308, 7)) p.mincTaxFree = ManyAmount(k, 309, 20000);
    if (ManyEvery(k, 310, 3)) {
        p.ForDivInc4216 = ManyAmount(k, 311, 90000);
        p.TP6D = ManyEvery(k, 312, 2) ? std::round(p.ForDivInc4216 * 0.15) : 0;
    }
    if (ManyEvery(k, 313, 4)) {
        p.ForInterest4218 = ManyAmount(k, 314, 50000);
        p.TP6I = ManyEvery(k, 315, 2) ? std::round(p.ForInterest4218 * 0.1) : 0;
    }
    if (ManyEvery(k, 316, 6)) {
        p.RemOffShore4220 = ManyAmount(k, 317, 1800000);
        p.RemOffShoreAddInc4220 = ManyEvery(k, 318, 2) ? std::max(0.0, p.RemOffShore4220 - 1250000) : p.RemOffShore4220;
        p.RemOffShoreExempt4220 = p.RemOffShore4220 - p.RemOffShoreAddInc4220;
        p.OneMillExempYesNo = static_cast<int16_t>(ManyPick(k, 319, 3));
        p.TP6 = ManyAmount(k, 320, 150000);
    }
    if (ManyEvery(k, 321, 5)) {
        p.ProfBuss4222 = ManyAmount(k, 322, 200000);
        p.LossBuss4223 = ManyEvery(k, 323, 3) ? ManyAmount(k, 324, 40000) : 0;
        p.TP6 += ManyAmount(k, 325, 20000);
    }
    if (ManyEvery(k, 326, 9)) p.ProfCFC4230 = ManyAmount(k, 327, 100000);
    if (ManyEvery(k, 328, 7)) {
        p.ForeignCapGain4252 = ManyAmount(k, 329, 300000);
        p.ForCGTTaxCred4114 = ManyAmount(k, 330, 30000);
    }
    if (ManyEvery(k, 331, 8)) p.ForTaxCredBF = ManyAmount(k, 332, 15000);
    if (ManyEvery(k, 333, 9)) p.ProfFarm0192 = ManyAmount(k, 334, 150000);
    if (ManyEvery(k, 335, 9)) p.ProfOther4228 = ManyAmount(k, 336, 70000);
    if (ManyEvery(k, 337, 8)) p.Other4214 = ManyAmount(k, 338, 25000);
    if (ManyEvery(k, 339, 10)) {
        p.Royal4213 = ManyAmount(k, 340, 40000);
        p.RolatyRingFenceYesNo = static_cast<int16_t>(1 + ManyPick(k, 341, 2));
    }
    if (ManyEvery(k, 342, 10)) {
        p.FarmProfitLoss = ManyAmount(k, 343, 200000) - 100000;
        p.FarmRingFenceYesNo = static_cast<int16_t>(1 + ManyPick(k, 344, 2));
    }
}

void ManyStatements(data::Person& p, int k) {
    const int n = ManyEvery(k, 400, 3) ? 1 + static_cast<int>(ManyPick(k, 401, 3)) : 0;
    p.LBT.assign(static_cast<size_t>(n + 1), data::BusinessStatement{});
    for (int s = 1; s <= n; ++s) {
        auto& st = p.LBT[static_cast<size_t>(s)];
        const int salt = 402 + 30 * s;
        st.Address = QStringLiteral("%1 Long Street").arg(s);
        st.RentIncome = ManyAmount(k, salt, 240000);
        st.IncOtherTurnOver = ManyEvery(k, salt + 1, 3) ? ManyAmount(k, salt + 2, 90000) : 0;
        st.CostSale = ManyEvery(k, salt + 3, 4) ? ManyAmount(k, salt + 4, 50000) : 0;
        st.Rates = ManyAmount(k, salt + 5, 20000);
        st.Insurance = ManyAmount(k, salt + 6, 8000);
        st.IntOnBond = ManyEvery(k, salt + 7, 2) ? ManyAmount(k, salt + 8, 120000) : 0;
        st.Maintenance = ManyAmount(k, salt + 9, 30000);
        st.Levies = ManyEvery(k, salt + 10, 3) ? ManyAmount(k, salt + 11, 15000) : 0;
        st.SalWages = ManyEvery(k, salt + 12, 5) ? ManyAmount(k, salt + 13, 60000) : 0;
        st.PersPrivate = ManyEvery(k, salt + 14, 6) ? ManyAmount(k, salt + 15, 5000) : 0;
        st.DepreciationAllow = ManyEvery(k, salt + 16, 4) ? ManyAmount(k, salt + 17, 20000) : 0;
        st.COPSplit = ManyEvery(k, salt + 18, 6) ? QStringLiteral("Yes") : QStringLiteral("No");
        st.RealCOPSplit = ManyEvery(k, salt + 19, 4) ? QStringLiteral("Yes") : QStringLiteral("No");
        st.PartShare = ManyEvery(k, salt + 20, 4) ? 50 : 0;
        st.AssLossBF = ManyEvery(k, salt + 21, 6) ? -ManyAmount(k, salt + 22, 80000) : 0;
        st.IRP5TradingInc = ManyEvery(k, salt + 23, 8) ? ManyAmount(k, salt + 24, 30000) : 0;
        st.PenCon4049 = ManyEvery(k, salt + 25, 8) ? ManyAmount(k, salt + 26, 20000) : 0;
    }
}

void ManyCapitalGains(data::Person& p, int k) {
    static const char* const kinds[] = {"UT", "PR", "SB", "OA"};
    const int n = ManyEvery(k, 500, 4) ? 1 + static_cast<int>(ManyPick(k, 501, 3)) : 0;
    p.CGTAssets.assign(static_cast<size_t>(n + 1), data::CGTAssetRec{});
    p.CGTMaxNum = static_cast<int16_t>(n);
    for (int a = 1; a <= n; ++a) {
        auto& as = p.CGTAssets[static_cast<size_t>(a)];
        const int salt = 502 + 20 * a;
        as.CGTAsset = QString::fromLatin1(kinds[ManyPick(k, salt, 4)]);
        as.AssetDesc = QStringLiteral("Asset %1").arg(a);
        as.DateAquired = 36000 + ManyPick(k, salt + 1, 9000);
        as.DateSale = kManyYearStart + ManyPick(k, salt + 2, 360);
        as.OrigPurPrice = ManyAmount(k, salt + 3, 900000);
        as.AcquiCost = ManyAmount(k, salt + 4, 20000);
        as.ImproveMade = ManyEvery(k, salt + 5, 3) ? ManyAmount(k, salt + 6, 100000) : 0;
        as.SellPrice = ManyAmount(k, salt + 7, 2500000);
        as.SaleCost = ManyAmount(k, salt + 8, 40000);
        as.LocForeign = static_cast<int16_t>(ManyEvery(k, salt + 9, 4) ? 2 : 1);
        as.ResOccPerc = as.CGTAsset == QLatin1String("PR") ? 60 + ManyPick(k, salt + 10, 41) : 100;
        as.PerShare = ManyEvery(k, salt + 11, 4) ? 50 : 100;
        as.ExclCOPSplit = static_cast<int16_t>(1 + ManyPick(k, salt + 12, 2));
        as.SBFiveDed = ManyEvery(k, salt + 13, 3) ? QStringLiteral("Yes") : QStringLiteral("No");
    }
    if (ManyEvery(k, 570, 5)) p.CarryOverCapGainPrev = -ManyAmount(k, 571, 60000);
    if (ManyEvery(k, 572, 6)) p.HiddenAdditCapGain = ManyAmount(k, 573, 90000);
    if (ManyEvery(k, 574, 7)) p.CapGain4250 = ManyAmount(k, 575, 70000);
}

void ManyMedicalAndDeductions(data::Person& p, int k) {
    if (!ManyEvery(k, 600, 3)) {
        const int16_t members = static_cast<int16_t>(1 + ManyPick(k, 601, 4));
        const int firstMonth = ManyEvery(k, 602, 4) ? static_cast<int>(ManyPick(k, 603, 8)) : 0;
        for (int m = firstMonth; m < 12; ++m) p.NoDepBen[static_cast<size_t>(m)] = members;
        p.Employee4005 = ManyAmount(k, 604, 80000);
        if (ManyEvery(k, 605, 3)) p.TOTEmployerContributions = ManyAmount(k, 606, 30000);
        if (ManyEvery(k, 607, 2)) p.con = ManyAmount(k, 608, 25000);
        if (ManyEvery(k, 609, 6)) {
            p.Handicap4023YesNo = 1;
            p.Code4023HandiExp = ManyAmount(k, 610, 40000);
        }
        if (ManyEvery(k, 611, 8)) p.Code4022PhysDisExp = ManyAmount(k, 612, 15000);
        if (ManyEvery(k, 613, 6)) p.NotSub4034 = ManyAmount(k, 614, 9000);
        if (ManyEvery(k, 615, 7)) p.FamMedBills4024 = ManyAmount(k, 616, 6000);
        if (ManyEvery(k, 617, 8)) {
            for (int m = 0; m < 12; ++m) p.NoRelation[static_cast<size_t>(m)] = 1;
            p.TotContRelation = ManyAmount(k, 618, 20000);
            p.TotContRelation4034 = ManyAmount(k, 619, 5000);
        }
    }
    // Retirement funds: the deductions screen's 4001, 4002, 4003, 4006, 4007.
    if (ManyEvery(k, 620, 2)) p.ded4 = ManyAmount(k, 621, 90000);
    if (ManyEvery(k, 622, 4)) p.ded6 = ManyAmount(k, 623, 150000);
    if (ManyEvery(k, 624, 9)) p.ded5 = ManyAmount(k, 625, 3600);
    if (ManyEvery(k, 626, 9)) p.ded7 = ManyAmount(k, 627, 3600);
    if (ManyEvery(k, 628, 6)) p.cprov = ManyAmount(k, 629, 40000);
    if (ManyEvery(k, 630, 7)) p.ExcessRAPremsPrevYear = ManyAmount(k, 631, 60000);
    if (ManyEvery(k, 632, 10)) p.OthDedRF4041 = ManyAmount(k, 633, 8000);
    // Donations, and other deductions.
    if (ManyEvery(k, 640, 3)) p.ded3 = ManyAmount(k, 641, 50000);
    if (ManyEvery(k, 642, 8)) p.DonationsBroughtForward = ManyAmount(k, 643, 20000);
    if (ManyEvery(k, 644, 6)) p.ded2 = ManyAmount(k, 645, 10000);
    if (ManyEvery(k, 646, 8)) p.ODAMT2A = ManyAmount(k, 647, 12000);
    if (ManyEvery(k, 648, 9)) p.HomeOffice4028 = ManyAmount(k, 649, 18000);
    if (ManyEvery(k, 650, 9)) p.SubAllowance4017 = ManyAmount(k, 651, 9000);
}

void ManyTravel(data::Person& p, int k) {
    if (ManyEvery(k, 700, 3)) {
        const int n = 1 + static_cast<int>(ManyPick(k, 701, 2));
        p.Vehicles.assign(static_cast<size_t>(n), data::Vehicle{});
        for (int v = 0; v < n; ++v) {
            auto& car = p.Vehicles[static_cast<size_t>(v)];
            const int salt = 702 + 20 * v;
            car.ta102 = static_cast<int16_t>(ManyPick(k, salt, 3));
            car.ta103 = 150000 + ManyAmount(k, salt + 1, 800000);
            car.ta104 = ManyEvery(k, salt + 2, 5) ? 0 : ManyAmount(k, salt + 3, 120000);
            car.ta106 = ManyPick(k, salt + 4, 90000);
            car.ta105 = car.ta106 + 8000 + ManyPick(k, salt + 5, 40000);
            car.ta107 = ManyEvery(k, salt + 6, 6) ? 0 : 1000 + ManyPick(k, salt + 7, 20000);
            if (car.ta102 == 1) {
                car.ta108 = ManyAmount(k, salt + 8, 40000);
                car.ta109 = ManyAmount(k, salt + 9, 12000);
                car.ta110 = ManyAmount(k, salt + 10, 15000);
                car.ta112 = ManyAmount(k, salt + 11, 60000);
            }
            car.Car1FC = static_cast<int16_t>(ManyEvery(k, salt + 12, 5) ? 0 : 1);
            car.Car1MC = static_cast<int16_t>(ManyEvery(k, salt + 13, 4) ? 0 : 1);
            if (ManyEvery(k, salt + 14, 4)) car.TASD1 = kManyYearStart + ManyPick(k, salt + 15, 150);
        }
    }
    if (ManyEvery(k, 750, 5)) {
        const int n = 1 + static_cast<int>(ManyPick(k, 751, 2));
        p.CompanyCars.assign(static_cast<size_t>(n + 1), data::CompanyCar{});
        for (int c = 1; c <= n; ++c) {
            auto& car = p.CompanyCars[static_cast<size_t>(c)];
            const int salt = 752 + 20 * c;
            car.CCRegNumber = QStringLiteral("CA %1").arg(k * 10 + c);
            car.CCPrice = 200000 + ManyAmount(k, salt, 700000);
            car.MaintIncluded = static_cast<int16_t>(ManyPick(k, salt + 1, 2));
            car.StartMileage = ManyPick(k, salt + 2, 50000);
            car.EndMileage = car.StartMileage + 5000 + ManyPick(k, salt + 3, 40000);
            car.TotalDistance = car.EndMileage - car.StartMileage;
            car.BusDistance = std::floor(car.TotalDistance * (ManyPick(k, salt + 4, 90) / 100.0));
            car.BussMilage = static_cast<int16_t>(ManyPick(k, salt + 5, 2));
            car.SARSTable = static_cast<int16_t>(ManyPick(k, salt + 6, 2));
            car.ActualExpEmployee = ManyEvery(k, salt + 7, 3) ? ManyAmount(k, salt + 8, 20000) : 0;
            if (ManyEvery(k, salt + 9, 4)) car.CCStartDate = kManyYearStart + ManyPick(k, salt + 10, 200);
        }
        if (ManyEvery(k, 799, 2)) p.Actual3802 = ManyAmount(k, 798, 90000);
    }
}

data::Person ManyTaxpayer(int k) {
    static const char* const surnames[] = {"Zulu",   "adams",         "Botha",  "botha",  "Cele",
                                           "Ndlovu", "van der Merwe", "O'Neil", "Pillay", "du Toit"};
    data::Person p;
    p.Surname = QString::fromLatin1(surnames[ManyPick(k, 2, 10)]);
    p.pers2 = QStringLiteral("%1%2").arg(QChar('A' + ManyPick(k, 3, 6))).arg(ManyEvery(k, 4, 3) ? "J" : "");
    p.pers3 = QStringLiteral("%1").arg((k * 7919) % 100003, 10, 10, QLatin1Char('0'));
    p.IDNumSelf = ManyEvery(k, 5, 7) ? QString() : QStringLiteral("%1").arg(6001015000081LL + 997LL * k);
    p.ProvTaxPayer = static_cast<int16_t>(ManyEvery(k, 6, 3) ? 0 : 1);
    static const char* const statuses[] = {"Active", "Dormant", "ACTIVE", "active", "Active", "Active"};
    p.TPStatus = QString::fromLatin1(statuses[ManyPick(k, 7, 6)]);
    p.TPAssociatedWith = ManyEvery(k, 8, 3) ? QString() : QStringLiteral("Partner %1").arg(ManyPick(k, 9, 4));
    p.IT12Value = ManyEvery(k, 10, 2) ? QStringLiteral("Yes") : QStringLiteral("No");
    p.TelWork = QStringLiteral("011 555 %1").arg(1000 + k);
    p.TelHome = ManyEvery(k, 11, 2) ? QStringLiteral("012 444 %1").arg(k) : QString();
    p.CelPhone = ManyEvery(k, 12, 3) ? QString() : QStringLiteral("082 %1").arg(1000000 + k);
    p.Email75 = QStringLiteral("client%1@example.co.za").arg(k);
    p.TelBussDialCode = ManyEvery(k, 13, 3) ? QString() : QStringLiteral("011");
    p.TelHomeDialCode = ManyEvery(k, 14, 4) ? QString() : QStringLiteral("012");
    p.MarriageDet = ManyEvery(k, 15, 5) ? QStringLiteral("Married in c.o.p.") : QStringLiteral("Married out of c.o.p.");
    const ManyBirth& born = kManyBirths[ManyPick(k, 16, 10)];
    p.DateOfBirth = born.date;
    p.PERS5 = born.age;
    // The period of assessment: the whole year, not entered, arrived or left during it, or
    // ended by death.
    switch (ManyPick(k, 17, 6)) {
    case 0: break;
    case 1: p.pers9 = kManyYearStart, p.pers10 = kManyYearEnd; break;
    case 2: p.pers9 = kManyYearStart + 30 + ManyPick(k, 18, 300), p.pers10 = kManyYearEnd; break;
    case 3: p.pers9 = kManyYearStart, p.pers10 = kManyYearStart + 20 + ManyPick(k, 19, 330); break;
    case 4:
        p.pers9 = kManyYearStart, p.pers10 = kManyYearStart + ManyPick(k, 20, 364);
        p.MPERSDECEASED = 1;
        break;
    default: p.pers9 = kManyYearStart, p.pers10 = kManyYearEnd, p.MPERSDECEASED = ManyEvery(k, 21, 2) ? 1 : 0;
    }
    ManyCertificates(p, k);
    ManyLumpSums(p, k);
    ManyInvestmentsAndForeign(p, k);
    ManyStatements(p, k);
    ManyCapitalGains(p, k);
    ManyMedicalAndDeductions(p, k);
    ManyTravel(p, k);
    // Provisional payments, for provisional taxpayers mostly.
    if (p.ProvTaxPayer == 1 || ManyEvery(k, 30, 8)) {
        if (!ManyEvery(k, 31, 4)) p.tp3 = ManyAmount(k, 32, 60000);
        if (!ManyEvery(k, 33, 3)) p.tp4 = ManyAmount(k, 34, 60000);
        if (ManyEvery(k, 35, 3)) p.tp5 = ManyAmount(k, 36, 30000);
    }
    if (ManyEvery(k, 37, 9)) p.TFITax4114 = ManyAmount(k, 38, 4000);
    if (ManyEvery(k, 39, 10)) p.TravelComInc4015 = ManyAmount(k, 40, 20000);
    return p;
}

data::Trust ManyTrust(int k) {
    data::Trust t = VariedTrust(k);
    t.TrustName = QStringLiteral("%1 %2").arg(t.TrustName).arg(k);
    t.TRemuneration = ManyEvery(k, 50, 4) ? ManyAmount(k, 51, 200000) : 0;
    t.TAnnuities = ManyEvery(k, 52, 6) ? ManyAmount(k, 53, 60000) : 0;
    t.TInterest = ManyAmount(k, 54, 250000);
    t.TForeignInc = ManyEvery(k, 55, 3) ? ManyAmount(k, 56, 150000) : 0;
    t.TForeignDiv = ManyEvery(k, 57, 2) ? std::round(t.TForeignInc * 0.6) : 0;
    t.ForeignTaxCredits = t.TForeignInc > 0 && ManyEvery(k, 58, 2) ? ManyAmount(k, 59, 20000) : 0;
    t.ForeignTaxCreditsBF = ManyEvery(k, 60, 7) ? ManyAmount(k, 61, 8000) : 0;
    t.TrustCapGain = ManyEvery(k, 62, 3) ? ManyAmount(k, 63, 400000) : 0;
    t.CGLossPrevYear = ManyEvery(k, 64, 5) ? -ManyAmount(k, 65, 90000) : 0;
    t.OtherTaxinc = ManyEvery(k, 66, 4) ? ManyAmount(k, 67, 50000) : 0;
    t.TDonations = ManyEvery(k, 68, 5) ? ManyAmount(k, 69, 30000) : 0;
    t.TPAYE = ManyEvery(k, 70, 6) ? ManyAmount(k, 71, 40000) : 0;
    t.ProvTaxPaidTrusts1 = ManyAmount(k, 72, 30000);
    // Income vested in beneficiaries, resident or not.
    const int n = static_cast<int>(ManyPick(k, 73, 4));
    t.Beneficiaries.assign(static_cast<size_t>(n), data::TrustBeneficiary{});
    for (int b = 0; b < n; ++b) {
        auto& ben = t.Beneficiaries[static_cast<size_t>(b)];
        ben.TrustBenName = QStringLiteral("Beneficiary %1").arg(b + 1);
        ben.TrustBenRep2 = 1;
        ben.IntForDiv = ManyEvery(k, 74 + b, 2) ? ManyAmount(k, 78 + b, 60000) : 0;
        ben.OtherTInc = ManyEvery(k, 82 + b, 3) ? ManyAmount(k, 86 + b, 40000) : 0;
        ben.CGTIncome = ManyEvery(k, 90 + b, 3) ? ManyAmount(k, 94 + b, 80000) : 0;
        ben.TBResident = static_cast<int16_t>(ManyEvery(k, 98 + b, 4) ? 0 : 1);
    }
    return t;
}

data::Company ManyCompany(int k) {
    // Financial years ending on the last day of February, June, September and December.
    static const double yearEnds[] = {46081, 45838, 45930, 46022, vb::EmptyDate};
    data::Company c = VariedCompany(k);
    c.CompanyRegName = QStringLiteral("%1 %2").arg(c.CompanyRegName).arg(k);
    c.TypeOfCompany = QString::fromLatin1(company::kTypeTexts[ManyPick(k, 120, 4)]);
    c.vdtCompFinYearEndDate = yearEnds[ManyPick(k, 121, 5)];
    c.CompNetIncome = ManyAmount(k, 122, 3000000) - 600000;
    c.CompAdjustments = ManyEvery(k, 123, 3) ? ManyAmount(k, 124, 200000) - 100000 : 0;
    c.CompAsseLossBF = ManyEvery(k, 125, 4) ? -ManyAmount(k, 126, 500000) : 0;
    c.CompCapGains = ManyEvery(k, 127, 4) ? ManyAmount(k, 128, 600000) - 100000 : 0;
    c.CompCapLossBF = ManyEvery(k, 129, 6) ? -ManyAmount(k, 130, 80000) : 0;
    c.CompForeignIncome = ManyEvery(k, 131, 4) ? ManyAmount(k, 132, 400000) : 0;
    c.CompForeignTax = c.CompForeignIncome > 0 ? ManyAmount(k, 133, 90000) : 0;
    c.CompForeignTaxBF = ManyEvery(k, 134, 8) ? ManyAmount(k, 135, 20000) : 0;
    c.CompanyProvTaxPaid1 = ManyAmount(k, 136, 200000);
    c.CompanyProvTaxPaid2 = ManyEvery(k, 137, 3) ? 0 : ManyAmount(k, 138, 200000);
    c.CompanyProvTaxPaid3 = ManyEvery(k, 139, 3) ? ManyAmount(k, 140, 50000) : 0;
    return c;
}

} // namespace

void WriteVariedClients(const SearchMasters& files) {
    {
        auto m = db::Database::Open(files.person);
        db::Transaction t(*m);
        for (int k = 1; k <= 24; ++k)
            store::WritePersonRows(*m, VariedTaxpayer(k), store::SaveHead{QString(), 46000, false}, k * 3, true);
        // A taxpayer whose status was never stored counts as active.
        m->Execute(QStringLiteral("UPDATE Kelv2026 SET TPStatus = NULL WHERE DCLNO IN (9, 21)"));
        // Rows as older or damaged files hold them: a continuation row missing, a certificate count
        // above the certificates stored, and rows of a number without a person row.
        m->Execute(QStringLiteral("DELETE FROM Kelv2026Cont WHERE DCLNO = 12"));
        m->Execute(QStringLiteral("UPDATE IRP5IncDed SET MaxNum = 3 WHERE DCLNO = 6"));
        m->Execute(QStringLiteral("INSERT INTO IRP5IncDed (DCLNO, MaxNum) VALUES (4, 1)"));
        t.commit();
        m->Close();
    }
    VaryRegister(files.person, QStringLiteral("Kelv2026"), QStringLiteral("DCLNO"));
    {
        auto m = db::Database::Open(files.trust);
        db::Transaction tr(*m);
        for (int k = 1; k <= 14; ++k)
            store::WriteTrustRows(*m, VariedTrust(k), store::SaveHead{QString(), 46000, false}, k);
        // A trust without its income and expenditure row reads as one without figures.
        m->Execute(QStringLiteral("DELETE FROM TRUSTIncExpend WHERE TDCLNO = 4"));
        tr.commit();
        m->Close();
    }
    VaryRegister(files.trust, QStringLiteral("TRUSTDetails"), QStringLiteral("TDCLNO"));
    {
        auto m = db::Database::Open(files.company);
        db::Transaction tr(*m);
        for (int k = 1; k <= 14; ++k)
            store::WriteCompanyRow(*m, VariedCompany(k), store::CompanyHead{QString(), 46000, false}, k);
        tr.commit();
        m->Close();
    }
    VaryRegister(files.company, QStringLiteral("CompanyDetails"), QStringLiteral("CDCLNO"));
}

data::Person ManyVariedTaxpayer(int k) { return ManyTaxpayer(k); }
data::Trust ManyVariedTrust(int k) { return ManyTrust(k); }

data::Company ManyVariedCompany(int k) { return ManyCompany(k); }

void WriteManyVariedClients(const SearchMasters& files) {
    {
        auto m = db::Database::Open(files.person);
        db::Transaction t(*m);
        for (int k = 1; k <= kManyVariedTaxpayers; ++k)
            store::WritePersonRows(*m, ManyTaxpayer(k), store::SaveHead{QString(), 46000, false}, k, true);
        m->Execute(QStringLiteral("UPDATE Kelv2026 SET TPStatus = NULL WHERE DCLNO % 41 = 7"));
        t.commit();
        m->Close();
    }
    VaryRegister(files.person, QStringLiteral("Kelv2026"), QStringLiteral("DCLNO"));
    {
        auto m = db::Database::Open(files.trust);
        db::Transaction tr(*m);
        for (int k = 1; k <= kManyVariedTrusts; ++k)
            store::WriteTrustRows(*m, ManyTrust(k), store::SaveHead{QString(), 46000, false}, k);
        tr.commit();
        m->Close();
    }
    VaryRegister(files.trust, QStringLiteral("TRUSTDetails"), QStringLiteral("TDCLNO"));
    {
        auto m = db::Database::Open(files.company);
        db::Transaction tr(*m);
        for (int k = 1; k <= kManyVariedCompanies; ++k)
            store::WriteCompanyRow(*m, ManyCompany(k), store::CompanyHead{QString(), 46000, false}, k);
        tr.commit();
        m->Close();
    }
    VaryRegister(files.company, QStringLiteral("CompanyDetails"), QStringLiteral("CDCLNO"));
}

QString EveryListText(const SearchMasters& masters, ListCells cells, int (*readers)(int)) {
    const bool nullCells = cells == ListCells::Every;
    if (!readers) readers = admin::ReaderThreads;
    QStringList out;
    // The taxpayers' lists, each variant in each order, active taxpayers only and all.
    std::vector<std::pair<QString, admin::PersonSearchChoice>> persons;
    auto person = [&](const QString& name, int list, const std::function<void(admin::PersonSearchChoice&)>& set = {}) {
        for (bool active : {true, false}) {
            admin::PersonSearchChoice c;
            c.list = list;
            c.activeOnly = active;
            if (set) set(c);
            persons.emplace_back(name + (active ? QStringLiteral(", active") : QStringLiteral(", all")), c);
        }
    };
    person(QStringLiteral("all taxpayers"), admin::AllTaxpayers);
    person(QStringLiteral("provisional"), admin::ProvisionalTaxpayers);
    person(QStringLiteral("status of all"), admin::StatusOfAll);
    for (int period = 0; period <= 3; ++period)
        for (bool notSubmitted : {false, true})
            person(QStringLiteral("IRP6 period %1%2").arg(period).arg(notSubmitted ? " not submitted" : ""),
                   admin::IRP6Status, [=](admin::PersonSearchChoice& c) {
                       c.period = period;
                       c.irp6NotSubmitted = notSubmitted;
                   });
    for (bool notSubmitted : {false, true})
        person(QStringLiteral("IT12 status%1").arg(notSubmitted ? " not submitted" : ""), admin::IT12Status,
               [=](admin::PersonSearchChoice& c) { c.it12NotSubmitted = notSubmitted; });
    person(QStringLiteral("documents"), admin::DocumentsSubmitted);
    for (double day : {46010.0, 46010.75, -693959.0})
        person(QStringLiteral("documents on %1").arg(day), admin::DocumentsSubmitted,
               [=](admin::PersonSearchChoice& c) {
                   c.documentsOnDate = true;
                   c.documentsDate = day;
               });
    person(QStringLiteral("not back from SARS"), admin::NotBackFromSARS);
    for (bool unresolved : {false, true})
        person(QStringLiteral("objections%1").arg(unresolved ? " unresolved" : ""), admin::Objections,
               [=](admin::PersonSearchChoice& c) { c.unresolvedOnly = unresolved; });
    for (const char* no : {"SR1", "sr1", "SR2", "SR3"})
        person(QStringLiteral("service request %1").arg(no), admin::ServiceRequest,
               [=](admin::PersonSearchChoice& c) { c.serviceRequestNo = QString::fromLatin1(no); });
    person(QStringLiteral("unutilised"), admin::UnutilisedContributions);
    for (bool provisional : {false, true})
        for (auto range : {std::pair{0.0, 1e9}, std::pair{100000.0, 500000.0}})
            person(QStringLiteral("income %1 to %2%3")
                       .arg(range.first)
                       .arg(range.second)
                       .arg(provisional ? " provisional" : ""),
                   admin::IncomeRange, [=](admin::PersonSearchChoice& c) {
                       c.incomeFrom = range.first;
                       c.incomeTo = range.second;
                       c.incomeFromText = QString::number(range.first, 'f', 2);
                       c.incomeToText = QString::number(range.second, 'f', 2);
                       c.provisionalOnly = provisional;
                   });
    for (auto& [name, choice] : persons)
        for (admin::PersonOrder order :
             {admin::PersonOrder::LastName, admin::PersonOrder::TaxRefNumber, admin::PersonOrder::IDNumber}) {
            choice.order = order;
            const admin::PersonSearchChoice c = choice;
            Run(
                out, QStringLiteral("person: %1, order %2").arg(name).arg(static_cast<int>(order)),
                admin::PersonSearchKind(), admin::PersonSearchList(c), admin::PersonListOrder(order), masters.person,
                [&c, readers](db::Database& print) {
                    return admin::FillComputedTaxpayerSearch(print, QStringLiteral("snap"), c, {}, readers);
                },
                nullCells);
        }

    // The trusts' and the companies' lists.
    for (const bool trust : {true, false}) {
        const admin::EntityKind& kind = trust ? admin::TrustSearch() : admin::CompanySearch();
        std::vector<std::pair<QString, admin::EntitySearchChoice>> choices;
        auto entity = [&](const QString& name, int list,
                          const std::function<void(admin::EntitySearchChoice&)>& set = {}) {
            admin::EntitySearchChoice c;
            c.list = list;
            if (set) set(c);
            choices.emplace_back(name, c);
        };
        for (int list : admin::kEntityLists) {
            const QString name = QStringLiteral("list %1").arg(list);
            switch (list) {
            case admin::EntityIRP6:
                for (int period = 0; period <= 3; ++period)
                    for (bool notSubmitted : {false, true})
                        entity(name +
                                   QStringLiteral(" period %1%2").arg(period).arg(notSubmitted ? " not submitted" : ""),
                               list, [=](admin::EntitySearchChoice& c) {
                                   c.period = period;
                                   c.irp6NotSubmitted = notSubmitted;
                               });
                break;
            case admin::EntityReturnStatus:
                for (bool notSubmitted : {false, true})
                    entity(name + (notSubmitted ? " not submitted" : ""), list,
                           [=](admin::EntitySearchChoice& c) { c.returnNotSubmitted = notSubmitted; });
                break;
            case admin::EntityDocuments:
                entity(name, list);
                for (double day : {46010.0, -693959.0})
                    entity(name + QStringLiteral(" on %1").arg(day), list, [=](admin::EntitySearchChoice& c) {
                        c.documentsOnDate = true;
                        c.documentsDate = day;
                    });
                break;
            case admin::EntityObjections:
                for (bool unresolved : {false, true})
                    entity(name + (unresolved ? " unresolved" : ""), list,
                           [=](admin::EntitySearchChoice& c) { c.unresolvedOnly = unresolved; });
                break;
            case admin::EntityServiceRequest:
                for (const char* no : {"SR1", "sr1", "SR2"})
                    entity(name + QStringLiteral(" %1").arg(no), list,
                           [=](admin::EntitySearchChoice& c) { c.serviceRequestNo = QString::fromLatin1(no); });
                break;
            case admin::EntityIncomeRange:
                for (auto range : {std::pair{-1e9, 1e9}, std::pair{10000.0, 120000.0}})
                    entity(name + QStringLiteral(" %1 to %2").arg(range.first).arg(range.second), list,
                           [=](admin::EntitySearchChoice& c) {
                               c.incomeFrom = range.first;
                               c.incomeTo = range.second;
                               c.incomeFromText = QString::number(range.first, 'f', 2);
                               c.incomeToText = QString::number(range.second, 'f', 2);
                           });
                break;
            default: entity(name, list);
            }
        }
        for (auto& [name, choice] : choices)
            for (admin::EntityOrder order :
                 {admin::EntityOrder::Name, admin::EntityOrder::TaxNumber, admin::EntityOrder::SARSOffice}) {
                choice.order = order;
                const admin::EntitySearchChoice c = choice;
                Run(
                    out,
                    QStringLiteral("%1: %2, order %3")
                        .arg(trust ? "trust" : "company", name)
                        .arg(static_cast<int>(order)),
                    admin::SearchKindOf(kind), admin::EntitySearchList(kind, c), admin::EntityListOrder(kind, order),
                    trust ? masters.trust : masters.company,
                    [&c, trust, readers](db::Database& print) {
                        return trust ? admin::FillComputedTrustSearch(print, QStringLiteral("snap"), c, {}, readers)
                                     : admin::FillComputedCompanySearch(print, QStringLiteral("snap"), c, {}, readers);
                    },
                    nullCells);
            }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

SearchMasters EveryListTest::VariedFolderMasters() {
    const SearchMasters files{master, folder.file("work/KelvTrust2026.Mdb"), folder.file("work/KelvCompany2026.Mdb")};
    WriteVariedClients(files);
    return files;
}

void ExpectSameLists(const QString& got, const QString& want) {
    const QStringList g = got.split(QLatin1Char('\n')), w = want.split(QLatin1Char('\n'));
    QString run;
    for (qsizetype i = 0; i < std::min(g.size(), w.size()); ++i) {
        if (w[i].startsWith(QLatin1String("== "))) run = w[i];
        ASSERT_EQ(g[i].toStdString(), w[i].toStdString()) << "line " << i + 1 << " of " << run.toStdString();
    }
    EXPECT_EQ(g.size(), w.size());
}

} // namespace testing_support
