#include "admin/every_list.h"

#include "admin/kam_entity_search.h"
#include "admin/kam_person_search.h"
#include "company/company_tax.h"
#include "data/CompanyData.h"
#include "data/PersonData.h"
#include "data/TrustData.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/records/company_store.h"
#include "store/records/person_store.h"
#include "store/records/trust_store.h"

#include <QStringList>
#include <gtest/gtest.h>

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
void AppendResult(QStringList& out, const QString& resultTable) {
    auto d = db::Database::Open(data::CD().app.DbPathPrint);
    out << QStringLiteral("heading: ") + d->Scalar(QStringLiteral("SELECT Name FROM AllDetailsHeader")).toString();
    const db::QueryResult r = d->Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::Quote(resultTable)));
    for (const auto& row : r.rows) {
        QStringList cells;
        for (int i = 0; i < r.columns.size(); ++i) cells << r.columns[i] + QLatin1Char('=') + ValueText(row[i]);
        out << cells.join(QLatin1Char('|'));
    }
    d->Close();
}

void Run(QStringList& out, const QString& name, const admin::SearchKind& kind,
         const std::optional<admin::ChosenList>& chosen, const admin::ListOrder& order, const QString& master,
         const std::function<admin::ComputedSearch(db::Database&)>& compute) {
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
        AppendResult(out, kind.resultTable);
    else
        out << QStringLiteral("failure: ") + r.failure;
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

QString EveryListText(const SearchMasters& masters) {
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
            Run(out, QStringLiteral("person: %1, order %2").arg(name).arg(static_cast<int>(order)),
                admin::PersonSearchKind(), admin::PersonSearchList(c), admin::PersonListOrder(order), masters.person,
                [&c](db::Database& print) {
                    return admin::FillComputedTaxpayerSearch(print, QStringLiteral("snap"), c);
                });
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
                Run(out,
                    QStringLiteral("%1: %2, order %3")
                        .arg(trust ? "trust" : "company", name)
                        .arg(static_cast<int>(order)),
                    admin::SearchKindOf(kind), admin::EntitySearchList(kind, c), admin::EntityListOrder(kind, order),
                    trust ? masters.trust : masters.company, [&c, trust](db::Database& print) {
                        return trust ? admin::FillComputedTrustSearch(print, QStringLiteral("snap"), c)
                                     : admin::FillComputedCompanySearch(print, QStringLiteral("snap"), c);
                    });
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
