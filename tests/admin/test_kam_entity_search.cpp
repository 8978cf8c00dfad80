// The searches of trusts and companies: the computed rows from a client's figures, the
// lists over small masters written through the stores, Cancel, the unsaved-client
// question, and the two windows' controls.

#include "admin/fixtures.h"

#include "admin/frmKAMEntitySearch.h"
#include "admin/frmKAMPersonalSearch.h"
#include "admin/kam_entity_search.h"
#include "company/company_tax.h"
#include "data/ClientData.h"
#include "data/CompanyData.h"
#include "data/TrustData.h"
#include "platform/db/db.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Progress.h"
#include "platform/vb/vb.h"
#include "store/records/company_store.h"
#include "store/folder/master_db.h"
#include "store/records/trust_store.h"
#include "store/records/file_state.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;
using admin::EntityFigures;
using admin::EntitySearchChoice;

namespace {

std::map<QString, QVariant> asMap(const admin::ResultRow& row) {
    std::map<QString, QVariant> m;
    for (const auto& [column, value] : row) m[QString::fromLatin1(column)] = value;
    return m;
}

QVariant at(const std::map<QString, QVariant>& m, const char* column) {
    const auto i = m.find(QString::fromLatin1(column));
    return i == m.end() ? QVariant() : i->second;
}

} // namespace

// ---------------------------------------------------------------- the computed rows

// The amounts due of the IRP6 lists come from each client's own provisional estimates
// (Fourth Schedule par 21(1)): the tax for the period less the taxes already paid and the
// earlier payments. A trust's foreign tax counts as its s6quat credit allowed, never as
// captured: before, a trust with foreign tax but no foreign income had it all taken off.
TEST(EntityResultRow, ProvisionalAmountsDueByPeriod) {
    struct Case {
        const char* what;
        bool trust;
        int period;
        double income, foreignIncome, localCredit, foreignTax, paid1, paid2;
        const char* due;
    } cases[] = {
        // Interest 100 000 retained, tax 45 000: half 22 500 less the local credit 1 500.
        {"half the tax less the local credit", true, 1, 100000, 0, 1500, 0, 0, 0, "21000"},
        {"credits beyond half the tax", true, 1, 100000, 0, 23000, 0, 0, 0, "0"},
        {"the tax less the credit and the first payment", true, 2, 100000, 0, 1500, 0, 2000, 0, "41500"},
        {"and the second", true, 3, 100000, 0, 1500, 0, 2000, 3000, "38500"},
        // Foreign tax of 5 000 with no foreign income: no credit is allowed, so 22 500 due
        // (the captured amount gave 17 500).
        {"foreign tax without foreign income", true, 1, 100000, 0, 0, 5000, 0, 0, "22500"},
        // Foreign income 20 000 of 120 000: tax 54 000, limit 54 000 x 20 000 / 120 000 =
        // 9 000; foreign tax 12 000 is credited at 9 000 (captured: 12 000).
        {"foreign tax beyond the s6quat limit", true, 1, 100000, 20000, 0, 12000, 0, 0, "18000"},
        {"foreign tax beyond the s6quat limit", true, 2, 100000, 20000, 0, 12000, 10000, 0, "35000"},
        // A company at 27% of 100 000: half its tax, whatever it paid.
        {"a company, first period", false, 1, 100000, 0, 0, 0, 99999, 0, "13500"},
        {"a company, second period", false, 2, 100000, 0, 0, 0, 10000, 0, "17000"},
        {"a company, paid beyond its tax", false, 2, 100000, 0, 0, 0, 30000, 0, "0"},
        {"a company, third period", false, 3, 100000, 0, 0, 0, 10000, 12000, "5000"},
    };
    const admin::StoredColumn none = [](const char*) { return QVariant(); };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.what) + " P" + std::to_string(k.period));
        EntityFigures x;
        if (k.trust) {
            data::Trust t;
            t.TrustSelKey = 7;
            t.TInterest = k.income;
            t.TForeignInc = k.foreignIncome;
            t.TaxCreditForProv = k.localCredit;
            t.ForeignTaxCredits = k.foreignTax;
            t.ProvTaxPaidTrusts1 = k.paid1;
            t.ProvTaxPaidTrusts2 = k.paid2;
            x = admin::TrustEntityFigures(t);
        } else {
            data::Company c;
            c.TypeOfCompany = QString::fromLatin1(company::kTypeTexts[company::Basic]);
            c.CompNetIncome = k.income;
            c.CompanyProvTaxPaid1 = k.paid1;
            c.CompanyProvTaxPaid2 = k.paid2;
            x = admin::CompanyEntityFigures(c);
            x.key = 7;
        }
        EntitySearchChoice c;
        c.list = admin::EntityIRP6;
        c.period = k.period;
        const auto row = admin::EntityResultRow(k.trust ? admin::TrustSearch() : admin::CompanySearch(), c, x, none);
        ASSERT_TRUE(row);
        const auto m = asMap(*row);
        EXPECT_EQ(at(m, "ProvAmtDue").toString(), QString::fromLatin1(k.due));
        EXPECT_EQ(at(m, k.trust ? "DCLNO" : "CDCLNO").toDouble(), 7);
        if (k.period == 3) {
            EXPECT_EQ(at(m, "RefundPayRec").toString(), QString::number(x.income, 'f', 0));
        }
    }
}

// The admin manager's IRP6 list of trusts runs the trust's own computation: other taxable
// income 300 000 and foreign income 100 000 vested in a resident beneficiary (his, s25B),
// 20 000 of foreign taxes brought forward. The trust keeps 300 000, tax 135 000; it has no
// foreign taxable income, so no s6quat limit and no credit: 67 500, 135 000 and 135 000
// due for the three periods (crediting the 20 000 gave 47 500, 115 000 and 115 000).
TEST(EntityResultRow, TrustForeignIncomeVestedInAResidentGivesNoCredit) {
    data::Trust t;
    t.TrustSelKey = 7;
    t.OtherTaxinc = 300000;
    t.TForeignInc = 100000;
    t.ForeignTaxCreditsBF = 20000;
    data::TrustBeneficiary b;
    b.IntForDiv = 100000;
    t.Beneficiaries.push_back(b);
    const EntityFigures x = admin::TrustEntityFigures(t);
    const admin::StoredColumn none = [](const char*) { return QVariant(); };
    const char* due[3] = {"67500", "135000", "135000"};
    for (int period = 1; period <= 3; ++period) {
        SCOPED_TRACE(period);
        EntitySearchChoice c;
        c.list = admin::EntityIRP6;
        c.period = period;
        const auto row = admin::EntityResultRow(admin::TrustSearch(), c, x, none);
        ASSERT_TRUE(row);
        EXPECT_EQ(at(asMap(*row), "ProvAmtDue").toString(), QString::fromLatin1(due[period - 1]));
    }
}

TEST(EntityResultRow, WhoIsListed) {
    // Stored ticks: the first period's and the third's submitted ticks.
    bool tick1 = false, tick3 = false;
    const admin::StoredColumn stored = [&](const char* column) {
        const QString c = QString::fromLatin1(column);
        if (c == "IRP6TrustsSubmittedCHK1") return QVariant(tick1 ? -1 : 0);
        if (c == "IRP6TrustsSubmittedCHK3") return QVariant(tick3 ? -1 : 0);
        if (c == "IRP6TrustsSubmitted3Date") return QVariant(vb::EmptyDate);
        return QVariant();
    };
    struct Case {
        int list, period;
        bool notSubmitted, third;
        double income, from, to;
        bool listed;
    } cases[] = {
        {admin::EntityIRP6, 1, true, false, 0, 0, 0, true},          // not submitted: listed
        {admin::EntityIRP6, 3, false, false, 49999.99, 0, 0, false}, // not due, not submitted
        {admin::EntityIRP6, 3, false, false, 50000, 0, 0, true},     // due from R50 000
        {admin::EntityIRP6, 3, false, true, 10, 0, 0, true},         // submitted: listed at any income
        {admin::EntityIRP6, 3, true, true, 90000, 0, 0, false},      // only where not yet submitted
        {admin::EntityIRP6, 3, true, false, 90000, 0, 0, true},
        {admin::EntityIncomeRange, 0, false, false, 100000, 100000, 200000, true}, // bounds included
        {admin::EntityIncomeRange, 0, false, false, 200000, 100000, 200000, true},
        {admin::EntityIncomeRange, 0, false, false, 200000.01, 100000, 200000, false},
        {admin::EntityIncomeRange, 0, false, false, 150000, 200000, 100000, false}, // from above to
        {admin::EntityIncomeRange, 0, false, false, -5, -10, 0, true},              // a negative income
    };
    for (const Case& k : cases) {
        EntitySearchChoice c;
        c.list = k.list;
        c.period = k.period;
        c.irp6NotSubmitted = k.notSubmitted;
        c.incomeFrom = k.from;
        c.incomeTo = k.to;
        EntityFigures x;
        x.income = k.income;
        x.thirdSubmitted = k.third;
        tick3 = k.third;
        const auto row = admin::EntityResultRow(admin::TrustSearch(), c, x, stored);
        EXPECT_EQ(row.has_value(), k.listed) << k.list << " P" << k.period << " " << k.income;
        if (row && k.period == 3) {
            EXPECT_TRUE(at(asMap(*row), "IRP6Submitted3Date").isNull());
        }
    }
    // With the first period ticked as submitted the not-submitted list passes the trust over.
    tick1 = true;
    EntitySearchChoice c;
    c.list = admin::EntityIRP6;
    c.period = 1;
    c.irp6NotSubmitted = true;
    EXPECT_FALSE(admin::EntityResultRow(admin::TrustSearch(), c, EntityFigures{}, stored));
}

TEST(EntityResultRow, StatusFlags) {
    struct Case {
        bool third;
        double income;
        const char* flag;
    } cases[] = {{true, 0, "Y"}, {false, 50000, "N"}, {false, 49999.99, " "}};
    const admin::StoredColumn stored = [](const char* column) {
        const QString c = QString::fromLatin1(column);
        if (c == "IRP6ReceivedCompanyCHK1" || c == "ObjectCompanyLodgedCHK1") return QVariant(-1);
        if (c == "IT14CompanyExtensionAppliedCHK1") return QVariant(-1); // the date decides
        return QVariant(0);
    };
    EntitySearchChoice c;
    c.list = admin::EntityStatus;
    for (const Case& k : cases) {
        EntityFigures x;
        x.income = k.income;
        x.thirdSubmitted = k.third;
        const auto m = asMap(*admin::EntityResultRow(admin::CompanySearch(), c, x, stored));
        EXPECT_EQ(at(m, "IRP6SubmittedCHK3").toString(), QString::fromLatin1(k.flag)) << k.income;
        EXPECT_EQ(at(m, "IRP6ReceivedCHK1").toString(), "Y");
        EXPECT_EQ(at(m, "IRP6SubmittedCHK1").toString(), "N");
        EXPECT_EQ(at(m, "IT12ExtensionAppliedCHK1").toString(), "N");
        EXPECT_EQ(at(m, "ObjectLodgedCHK1").toString(), "Y");
        EXPECT_EQ(at(m, "RecObjectLodgedCHK1").toString(), " ");
        EXPECT_EQ(at(m, "TrustsFinsSignedCHK1").toString(), " ");
    }
    EntityFigures applied;
    applied.extensionApplied = vb::EmptyDate + 1;
    EXPECT_EQ(at(asMap(*admin::EntityResultRow(admin::CompanySearch(), c, applied, stored)), "IT12ExtensionAppliedCHK1")
                  .toString(),
              "Y");
}

// Nothing to search for runs nothing; the headings carry each kind's words.
TEST(EntitySearchList, WhatRunsAndItsHeading) {
    struct Case {
        bool trust;
        int list, period;
        bool documentsOnDate;
        double date;
        const char* heading; // nullptr: nothing runs
    } cases[] = {
        {true, admin::EntityNoList, 0, false, 0, nullptr},
        {true, admin::EntityIRP6, 0, false, 0, nullptr},            // no period chosen
        {false, admin::EntityDocuments, 0, true, -693959, nullptr}, // no date entered
        {true, admin::EntityIRP6, 3, false, 0, "List of All IRP6 3rd Period In The Database."},
        {true, admin::EntityNotBack, 0, false, 0, "List of all IT12TR's submitted but no assessment back from SARS."},
        {false, admin::EntityNotBack, 0, false, 0, "List of all IT14's submitted but no assessment back from SARS."},
        {false, admin::EntityObjections, 0, false, 0, "List IT14 objection status."},
        {true, admin::EntityAll, 0, false, 0, "List of All Trusts In The Database."},
        {false, admin::EntityStatus, 0, false, 0, "List of Status of All Companies In The Database."},
        {true, admin::EntityFinancials, 0, false, 0, "List of Financials Status."},
    };
    for (const Case& k : cases) {
        EntitySearchChoice c;
        c.list = k.list;
        c.period = k.period;
        c.documentsOnDate = k.documentsOnDate;
        c.documentsDate = k.date;
        const auto chosen = admin::EntitySearchList(k.trust ? admin::TrustSearch() : admin::CompanySearch(), c);
        ASSERT_EQ(chosen.has_value(), k.heading != nullptr) << k.list;
        if (chosen) {
            EXPECT_EQ(chosen->list.heading, QString::fromLatin1(k.heading));
        }
    }
}

// ---------------------------------------------------------------- the searches

namespace {

class EntitySearchTest : public KAMSearchTest {
  protected:
    void SetUp() override {
        KAMSearchTest::SetUp();
        auto& app = data::CD().app;
        trustMaster = folder.file("work/KelvTrust2026.Mdb");
        companyMaster = folder.file("work/KelvCompany2026.Mdb");
        app.DbPathTrustMain = trustMaster;
        app.DbPathCompanyMain = companyMaster;
        store::TrustFile().settle();
        store::CompanyFile().settle();
    }
    void TearDown() override {
        for (auto* w : std::initializer_list<ui::Form*>{&ui::Get<admin::frmKAMTrustsSearch>(),
                                                        &ui::Get<admin::frmKAMCompSearch>()})
            w->Unload();
        auto& app = data::CD().app;
        app.DbPathTrustMain.clear();
        app.DbPathCompanyMain.clear();
        store::TrustFile().settle();
        store::CompanyFile().settle();
        data::CD().trust = data::Trust{};
        data::CD().company = data::Company{};
        KAMSearchTest::TearDown();
    }
    void AddTrust(double key, const data::Trust& t) {
        auto m = db::Database::Open(trustMaster);
        db::Transaction tr(*m);
        store::WriteTrustRows(*m, t, store::SaveHead{QString(), 46000, false}, key);
        tr.commit();
        m->Close();
    }
    void AddCompany(double key, const data::Company& c) {
        auto m = db::Database::Open(companyMaster);
        db::Transaction tr(*m);
        store::WriteCompanyRow(*m, c, store::CompanyHead{QString(), 46000, false}, key);
        tr.commit();
        m->Close();
    }
    void Sql(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto m = db::Database::Open(path);
        m->Execute(sql, params);
        m->Close();
    }
    static data::Trust Trust(const QString& name, const QString& taxNo, double interest) {
        data::Trust t;
        t.TrustName = name;
        t.TrustTaxNo = taxNo;
        t.TInterest = interest;
        return t;
    }
    static data::Company Company(const QString& name, const QString& taxNo, double netIncome) {
        data::Company c;
        c.CompanyRegName = name;
        c.CompanyRegNo = taxNo;
        c.TypeOfCompany = QString::fromLatin1(company::kTypeTexts[company::Basic]);
        c.CompNetIncome = netIncome;
        return c;
    }
    std::vector<QString> Column(const QString& table, const char* column) const {
        std::vector<QString> v;
        for (const auto& r : Rows(table)) v.push_back(at(r, column).toString());
        return v;
    }

    QString trustMaster, companyMaster;
};

} // namespace

TEST_F(EntitySearchTest, TrustComputedListsFromEachTrustsOwnFigures) {
    data::Trust a = Trust("Zwane Family Trust", "9001", 100000); // retained 100 000, tax 45 000
    a.TaxCreditForProv = 1000;
    a.ForeignTaxCredits = 500; // no foreign income: no s6quat credit allowed
    a.ProvTaxPaidTrusts1 = 4000;
    AddTrust(1, a);
    data::Trust b = Trust("abrahams trust", "9003", 40000); // distributed in full: nothing retained
    b.Beneficiaries.assign(1, data::TrustBeneficiary{});
    b.Beneficiaries[0].IntForDiv = 40000;
    AddTrust(2, b);
    AddTrust(3, Trust("Moyo Trust", "9002", 50000));
    // A trust whose income and expenditure row is missing reads as one without figures.
    AddTrust(4, Trust("Naidoo Trust", "9004", 70000));
    Sql(trustMaster, "DELETE FROM TRUSTIncExpend WHERE TDCLNO = 4");
    const QByteArray before = digest(trustMaster);

    auto& w = ui::Get<admin::frmKAMTrustsSearch>();
    w.Show();
    w.Option4->setValue(true);
    w.Option13[0]->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "List of All IRP6 1st Period In The Database.");
    EXPECT_EQ(Column("KAMSearch", "TrustName"),
              (std::vector<QString>{"abrahams trust", "Moyo Trust", "Naidoo Trust", "Zwane Family Trust"}));
    // Zwane: half of 45 000 less the local credit 1 000 (the foreign tax is no credit).
    EXPECT_EQ(Column("KAMSearch", "ProvAmtDue"), (std::vector<QString>{"0", "11250", "0", "21500"}));
    EXPECT_EQ(Column("KAMSearch", "ProvAmtPaid"), (std::vector<QString>{"0", "0", "0", "4000"}));

    // The status list: the third period due from R50 000 retained.
    w.Option3->setValue(true);
    w.Option16->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "List of Status of All Trusts In The Database.");
    EXPECT_EQ(Column("KAMSearch", "TrustTaxNo"), (std::vector<QString>{"9001", "9002", "9003", "9004"}));
    EXPECT_EQ(Column("KAMSearch", "IRP6SubmittedCHK3"), (std::vector<QString>{"N", "N", " ", " "}));

    // The income range, both ends included; the heading holds the amounts as shown.
    w.Option11->setValue(true);
    w.sidbEdit1->setValue(50000);
    w.sidbEdit2->setValue(100000);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "List of Trusts with taxable incomes between " + w.sidbEdit1->Text() + " and " +
                             w.sidbEdit2->Text() + ".");
    EXPECT_EQ(Column("KAMSearch", "InvIncome"), (std::vector<QString>{"100000", "50000"}));
    EXPECT_EQ(digest(trustMaster), before); // the master is only read
}

// A trust that cannot be read is named in the list of those not computed by its own name
// and file number, whatever its name holds: "Oak 10%1 Trust" is not taken for a place of
// the file number.
TEST_F(EntitySearchTest, ATrustNotComputedIsNamedAsItIsCalled) {
    AddTrust(17, Trust("Oak 10%1 Trust", "9017", 1000));
    Sql(trustMaster, "DROP TABLE TandBenDetails"); // every trust now fails to read
    auto& w = ui::Get<admin::frmKAMTrustsSearch>();
    w.Show();
    w.Option4->setValue(true);
    w.Option13[0]->setValue(true);
    ui::script::ClearRecord();
    w.cmdSearch_Click();
    const QString all = ui::script::MessageTexts().join("\n");
    EXPECT_TRUE(all.contains("Oak 10%1 Trust (file 17)")) << all.toStdString();
    EXPECT_FALSE(all.contains("1017")) << all.toStdString();
}

// The lists compute each stored trust by its kind: a special trust on the natural
// persons' table (interest 200 000: 18%, 36 000, half due in the first period), another
// at 45% (90 000, 45 000 due).
TEST_F(EntitySearchTest, TrustListsTaxASpecialTrustByItsKind) {
    data::Trust a = Trust("Botha Disability Trust", "9101", 200000);
    a.TrustIntTest = QStringLiteral("Special trust (type A)");
    AddTrust(1, a);
    data::Trust b = Trust("Cele Trust", "9102", 200000);
    b.TrustIntTest = QStringLiteral("Intervivos");
    AddTrust(2, b);
    auto& w = ui::Get<admin::frmKAMTrustsSearch>();
    w.Show();
    w.Option4->setValue(true);
    w.Option13[0]->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Column("KAMSearch", "TrustName"), (std::vector<QString>{"Botha Disability Trust", "Cele Trust"}));
    EXPECT_EQ(Column("KAMSearch", "ProvAmtDue"), (std::vector<QString>{"18000", "45000"}));
}

// The lists read each beneficiary's resident tick from the stored rows: income vested in a
// beneficiary who is not resident is taxed in the trust (s25B(1), (2) as amended from
// 1 March 2024). Other income 500 000, 300 000 vested in a resident and 200 000 in a
// non-resident: 200 000 retained at 45% = 90 000, half of it due for the first period;
// with both resident nothing is retained.
TEST_F(EntitySearchTest, TrustListsTaxIncomeVestedInANonResident) {
    for (int k = 1; k <= 2; ++k) {
        data::Trust t = Trust(QStringLiteral("Trust %1").arg(k), QStringLiteral("T%1").arg(k), 0);
        t.OtherTaxinc = 500000;
        t.Beneficiaries.assign(2, data::TrustBeneficiary{});
        t.Beneficiaries[0].OtherTInc = 300000;
        t.Beneficiaries[1].OtherTInc = 200000;
        t.Beneficiaries[1].TBResident = static_cast<int16_t>(k == 1 ? 0 : 1);
        AddTrust(k, t);
    }
    auto& w = ui::Get<admin::frmKAMTrustsSearch>();
    w.Show();
    w.Option4->setValue(true);
    w.Option13[0]->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Column("KAMSearch", "TrustName"), (std::vector<QString>{"Trust 1", "Trust 2"}));
    EXPECT_EQ(Column("KAMSearch", "ProvAmtDue"), (std::vector<QString>{"45000", "0"}));
}

TEST_F(EntitySearchTest, TrustMasterListsConditionsDatesAndOrder) {
    for (int k = 1; k <= 4; ++k)
        AddTrust(k, Trust(QStringLiteral("Trust %1").arg(k), QStringLiteral("T%1").arg(5 - k), 0));
    Sql(trustMaster, "UPDATE TRUSTDetails SET IT12TrustsReceivedDate = ?, AssExtTrustsGrantedDate = ?",
        {vb::EmptyDate, vb::EmptyDate});
    Sql(trustMaster, "UPDATE TRUSTDetails SET IT12TrustsReceivedDate = -18229 WHERE TDCLNO = 2"); // 1 Feb 1850
    Sql(trustMaster, "UPDATE TRUSTDetails SET IT12TrustsReceivedDate = -18228 WHERE TDCLNO = 3"); // 2 Feb 1850
    Sql(trustMaster, "UPDATE TRUSTDetails SET IT12TrustsSubmittedCHK1 = -1 WHERE TDCLNO IN (1, 3)");
    Sql(trustMaster, "UPDATE TRUSTDetails SET RecObjectTrustsLodgedCHK1 = -1, ServTrustsReqNo = ? WHERE TDCLNO = 2",
        {"sr'12a"});

    auto& w = ui::Get<admin::frmKAMTrustsSearch>();
    w.Show();
    w.Option5->setValue(true);
    w.Option16->setValue(true); // by tax number: T1 is trust 4
    EXPECT_EQ(w.OrderByMaster, "TRUSTDetails.TrustTaxNo");
    EXPECT_EQ(w.OrderBySearch, "TrustTaxNo");
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "Status of IT12TR's.");
    EXPECT_EQ(Column("KAMSearch", "TrustName"), (std::vector<QString>{"Trust 4", "Trust 3", "Trust 2", "Trust 1"}));
    const auto rows = Rows("KAMSearch");
    EXPECT_TRUE(at(rows[0], "IT12ReceivedDate").isNull()); // 1 January 1800
    EXPECT_TRUE(at(rows[2], "IT12ReceivedDate").isNull()); // 1 February 1850
    EXPECT_EQ(at(rows[1], "IT12ReceivedDate").toString(), "02/02/1850");
    EXPECT_TRUE(at(rows[0], "AssExtGrantedDate").isNull()); // never an empty date printed as a day

    w.Check6->setValue(1);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "Status of IT12TR's Not Submitted Yet.");
    EXPECT_EQ(Column("KAMSearch", "TrustName"), (std::vector<QString>{"Trust 4", "Trust 2"}));

    // The service request number as typed, in another letter case, apostrophe and all.
    w.Option9->setValue(true);
    w.txtServReqNo->setText("SR'12A");
    w.cmdSearch_Click();
    EXPECT_EQ(Column("KAMSearch", "TrustName"), (std::vector<QString>{"Trust 2"}));
    EXPECT_EQ(Column("KAMSearch", "ServReqNo"), (std::vector<QString>{"sr'12a"}));
    w.txtServReqNo->setText("sr'12");
    w.cmdSearch_Click();
    EXPECT_TRUE(Rows("KAMSearch").empty()); // the whole number, never a part
}

TEST_F(EntitySearchTest, CompanyListsFromTheCompanysOwnComputation) {
    data::Company a = Company("Zeta (Pty) Ltd", "C2", 100000); // tax 27 000
    a.CompanyProvTaxPaid1 = 10000;
    AddCompany(1, a);
    data::Company odd = Company("alpha cc", "C1", 500000);
    odd.TypeOfCompany = "Partnership"; // no type the computation knows: no taxable income
    AddCompany(2, odd);
    Sql(companyMaster, "UPDATE CompanyDetails SET AssExtCompanyAppliedDate = 46100, AssExtCompanyGrantedDate = 46200 "
                       "WHERE CDCLNO = 1");

    auto& w = ui::Get<admin::frmKAMCompSearch>();
    w.Show();
    w.Option4->setValue(true);
    w.Option13[1]->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "List of All IRP6 2nd Period In The Database.");
    EXPECT_EQ(Column("KAMSearchComp", "CompanyRegName"), (std::vector<QString>{"alpha cc", "Zeta (Pty) Ltd"}));
    EXPECT_EQ(Column("KAMSearchComp", "ProvAmtDue"), (std::vector<QString>{"0", "17000"}));

    w.Option11->setValue(true);
    w.sidbEdit1->setValue(0);
    w.sidbEdit2->setValue(0);
    w.cmdSearch_Click();
    EXPECT_EQ(Column("KAMSearchComp", "CompanyRegName"), (std::vector<QString>{"alpha cc"}));
    EXPECT_EQ(Heading().left(47), "List of Companies with taxable incomes between ");

    // The documents list of companies also shows the extension granted.
    w.Option6->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "IT14's List Documents submitted.");
    const auto rows = Rows("KAMSearchComp");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(at(rows[0], "AssExtGrantedDate").toString(), vb::FormatDate(46200, "dd/mm/yyyy"));
    w.Check5->setValue(1);
    w.dtBeginExtDue->setValue(46100);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "IT14's List Documents submitted on " + vb::FormatDate(46100, "dd/mm/yyyy"));
    EXPECT_TRUE(at(Rows("KAMSearchComp")[0], "AssExtGrantedDate").isNull());
}

// The lists take a company's capital gain into its taxable income and its s6quat credit
// off its tax: net income 1 000 000, a gain of 300 000 less a capital loss of 50 000
// brought forward gives 1 200 000 and a tax of 324 000; the foreign tax of 70 000 is
// credited at 54 000, so the first period is 162 000 - 54 000.
TEST_F(EntitySearchTest, CompanyListsTakeTheCapitalGainAndTheForeignCredit) {
    data::Company a = Company("Mokoena Exports (Pty) Ltd", "C3", 1000000);
    a.CompCapGains = 300000;
    a.CompCapLossBF = -50000;
    a.CompForeignIncome = 200000;
    a.CompForeignTax = 70000;
    AddCompany(1, a);
    AddCompany(2, Company("Plain (Pty) Ltd", "C4", 1000000));
    auto& w = ui::Get<admin::frmKAMCompSearch>();
    w.Show();
    w.Option4->setValue(true);
    w.Option13[0]->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Column("KAMSearchComp", "CompanyRegName"),
              (std::vector<QString>{"Mokoena Exports (Pty) Ltd", "Plain (Pty) Ltd"}));
    EXPECT_EQ(Column("KAMSearchComp", "ProvAmtDue"), (std::vector<QString>{"108000", "135000"}));
    w.Option11->setValue(true);
    w.sidbEdit1->setValue(1100000);
    w.sidbEdit2->setValue(1300000);
    w.cmdSearch_Click();
    EXPECT_EQ(Column("KAMSearchComp", "CompanyRegName"), (std::vector<QString>{"Mokoena Exports (Pty) Ltd"}));
    EXPECT_EQ(Column("KAMSearchComp", "InvIncome"), (std::vector<QString>{"1200000"}));
}

TEST_F(EntitySearchTest, CancelAtAClientLeavesNoRowsAndNoReport) {
    for (int k = 1; k <= 4; ++k) AddCompany(k, Company(QStringLiteral("Company %1").arg(k), "C", 1000 * k));
    const size_t previews = report::rptMainReport().OpenPreviews().size();
    auto& w = ui::Get<admin::frmKAMCompSearch>();
    w.Show();
    w.Option3->setValue(true);
    ui::script::QueueProgressCancel(3);
    w.cmdSearch_Click();
    EXPECT_TRUE(Rows("KAMSearchComp1").empty());
    EXPECT_TRUE(Rows("KAMSearchComp").empty());
    EXPECT_EQ(report::rptMainReport().OpenPreviews().size(), previews);
    w.cmdSearch_Click();
    EXPECT_EQ(Rows("KAMSearchComp").size(), 4u);
}

TEST_F(EntitySearchTest, AnUnsavedTrustIsAskedForAndAnOpenOneLeavesThroughItsStore) {
    AddTrust(1, Trust("Only Trust", "1", 0));
    int leaves = 0;
    release.leaveTrust = [&] { // the save question cancelled: the trust stays
        ++leaves;
        return false;
    };
    auto& w = ui::Get<admin::frmKAMTrustsSearch>();
    w.Show();
    w.Option1->setValue(true);

    store::TrustFile().markChanged();
    ui::script::QueueAnswer(ui::vbNo);
    w.cmdSearch_Click();
    EXPECT_EQ(leaves, 0);
    EXPECT_TRUE(Rows("KAMSearch").empty());
    ASSERT_FALSE(ui::script::MessageTexts().isEmpty());
    EXPECT_TRUE(ui::script::MessageTexts().last().startsWith(
        "There cannot be any Kelvor Trust assessment/data currently in memory"));

    // Yes, then Cancel in the save question: the trust and its changes stay, no search.
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdSearch_Click();
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(Rows("KAMSearch").empty());

    // Saved (or dropped): the open trust leaves through its session, once, before the search.
    release.leaveTrust = [&] {
        ++leaves;
        store::TrustFile().settle();
        return true;
    };
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdSearch_Click();
    EXPECT_EQ(leaves, 2);
    EXPECT_EQ(Column("KAMSearch", "TrustName"), (std::vector<QString>{"Only Trust"}));

    // Unchanged: no question, and the trust still leaves through its session once.
    ui::script::ClearRecord();
    w.cmdSearch_Click();
    EXPECT_EQ(leaves, 3);
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
}

TEST_F(EntitySearchTest, WindowsEnableTheConditionsOfTheirListAndSetTheOrder) {
    struct Expect {
        int list;
        std::vector<const char*> enabled;
    } table[] = {
        {admin::EntityAll, {}},
        {admin::EntityStatus, {}},
        {admin::EntityIRP6, {"Option13(0)", "Option13(1)", "Option13(2)", "Check2"}},
        {admin::EntityReturnStatus, {"Check6"}},
        {admin::EntityDocuments, {"Check5", "dtBeginExtDue"}},
        {admin::EntityNotBack, {}},
        {admin::EntityObjections, {"Check4"}},
        {admin::EntityServiceRequest, {"txtServReqNo"}},
        {admin::EntityIncomeRange, {"Label1(5)", "sidbEdit1", "Label1(0)", "sidbEdit2"}},
        {admin::EntityFinancials, {}},
    };
    const char* conditions[] = {"Option13(0)", "Option13(1)",   "Option13(2)", "Check2",       "Check6",
                                "Check5",      "dtBeginExtDue", "Check4",      "txtServReqNo", "Label1(5)",
                                "sidbEdit1",   "Label1(0)",     "sidbEdit2"};
    auto check = [&](admin::frmKAMEntitySearch& w, const QString& byName) {
        w.Show();
        EXPECT_EQ(w.OrderBySearch, byName);
        for (const char* c : conditions) EXPECT_FALSE(w.findChild<QWidget*>(c)->isEnabled()) << c;
        w.Option13[1]->setValue(true);
        w.Check6->setValue(1);
        for (const Expect& e : table) {
            w.ListOption_Click(e.list);
            for (const char* c : conditions) {
                const bool on = std::find_if(e.enabled.begin(), e.enabled.end(),
                                             [&](const char* x) { return qstrcmp(x, c) == 0; }) != e.enabled.end();
                EXPECT_EQ(w.findChild<QWidget*>(c)->isEnabled(), on) << e.list << " " << c;
            }
        }
        // Values wait in their controls while their list is not chosen.
        EXPECT_EQ(w.Choice().period, 2);
        EXPECT_TRUE(w.Choice().returnNotSubmitted);
        // A tick of the documents date follows the date edit; the list's Click enables it again.
        w.ListOption_Click(admin::EntityDocuments);
        w.Check5->setValue(1);
        w.Check5_Click();
        w.Check5->setValue(0);
        w.Check5_Click();
        EXPECT_FALSE(w.dtBeginExtDue->isEnabled());
        w.ListOption_Click(admin::EntityDocuments);
        EXPECT_TRUE(w.dtBeginExtDue->isEnabled());
        w.Unload();
    };
    auto& trust = ui::Get<admin::frmKAMTrustsSearch>();
    EXPECT_EQ(trust.Caption(), "Kelvor Admin Manager (Trusts):- Searches");
    EXPECT_EQ(trust.Option1->Caption(), "List all Trusts (for extension apps etc)");
    check(trust, "TrustName");
    auto& company = ui::Get<admin::frmKAMCompSearch>();
    EXPECT_EQ(company.Caption(), "Kelvor Admin Manager (Company):- Searches");
    EXPECT_EQ(company.Option5->Caption(), "List status of all IT14's");
    EXPECT_EQ(company.Option16->Caption(), "Company tax no.");
    check(company, "CompanyRegName");
    // Reopened after OK: the name order again.
    auto& again = ui::Get<admin::frmKAMCompSearch>();
    again.Show();
    again.Option16->setValue(true);
    EXPECT_EQ(again.OrderByMaster, "CompanyDetails.CompanyRegNo");
    again.cmdOK->DoClick();
    auto& fresh = ui::Get<admin::frmKAMCompSearch>();
    fresh.Show();
    EXPECT_EQ(fresh.OrderByMaster, "CompanyDetails.CompanyRegName");
}

// A snapshot made while another workstation saves holds each save whole or not at all: it
// waits for a save being committed as the stores wait for the master (however loaded the
// machine), and every trust it holds has its income row.
TEST_F(EntitySearchTest, ASnapshotTakenWhileAnotherWorkstationSavesIsConsistent) {
    // The wait is the stores' setting, not the machine's speed.
    struct Wait {
        int before = data::CD().app.MasterBusyTimeoutMs;
        Wait() { data::CD().app.MasterBusyTimeoutMs = 600000; }
        ~Wait() { data::CD().app.MasterBusyTimeoutMs = before; }
    } wait;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int code = 0;
        try {
            auto m = store::OpenMaster(trustMaster);
            for (int k = 1; k <= 400; ++k) {
                db::Transaction t(*m);
                m->Execute("INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (?, 'saved')", {k});
                m->Execute("INSERT INTO TRUSTIncExpend (TDCLNO, Interest) VALUES (?, 1)", {k});
                t.commit();
            }
            m->Close();
        } catch (...) {
            code = 1;
        }
        _exit(code);
    }
    int snapshots = 0;
    for (int i = 0; i < 40; ++i) {
        QString why;
        const QString copy = admin::MakeSnapshot(trustMaster, "KAMTrustCopy2014.Mdb", &why);
        ASSERT_FALSE(copy.isEmpty()) << why.toStdString();
        auto d = db::Database::OpenReadOnly(copy);
        EXPECT_TRUE(d->IntegrityCheck());
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM TRUSTDetails").toInt(),
                  d->Scalar("SELECT count(*) FROM TRUSTIncExpend").toInt());
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM TRUSTDetails WHERE TDCLNO NOT IN (SELECT TDCLNO FROM TRUSTIncExpend)")
                      .toInt(),
                  0);
        d->Close();
        ++snapshots;
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(snapshots, 40);
}

// A client a computed search cannot read is named whole beside its file number, on every
// kind: a name holding "%1" or "%2" is never taken for the place of the number (a chained
// .arg() put the number into the name and dropped it from the line).
TEST_F(EntitySearchTest, AClientNotComputedIsNamedWholeBesideItsNumber) {
    AddTaxpayer(3, Taxpayer("Sm%1th", "J%2", 100000));
    AddTrust(4, Trust("Trust %1 of %2", "1", 1000));
    AddCompany(5, Company("Co %1 (Pty) Ltd", "C1", 1000));
    // The person's vehicles and the trust's beneficiaries cannot be read; a company has no
    // other table, so its computation is made to fail through the same walk.
    Sql(master, "DROP TABLE CARALL");
    Sql(trustMaster, "DROP TABLE TandBenDetails");
    using Fill = std::function<admin::ComputedSearch(db::Database&)>;
    const struct {
        const char* kind;
        QString file;
        Fill fill;
        QString expected; // the start of the line
    } cases[] = {
        {"person", master,
         [](db::Database& p) {
             admin::PersonSearchChoice c;
             c.list = admin::ProvisionalTaxpayers;
             return admin::FillComputedTaxpayerSearch(p, "snap", c);
         },
         "J%2 Sm%1th (file 3): "},
        {"trust", trustMaster,
         [](db::Database& p) {
             admin::EntitySearchChoice c;
             c.list = admin::EntityStatus;
             return admin::FillComputedTrustSearch(p, "snap", c);
         },
         "Trust %1 of %2 (file 4): "},
        {"company", companyMaster,
         [](db::Database& p) {
             const admin::ComputedClients companies{
                 "CompanyDetails",
                 "CDCLNO",
                 {},
                 {"CompanyRegName"},
                 [](db::Database& conn, const store::KeyRange& range) -> std::unique_ptr<store::RecordWalk> {
                     return std::make_unique<store::CompanyWalk>(conn, "main", range);
                 },
                 [](store::RecordWalk& walk, const admin::StoredColumn&, QString&) -> std::optional<admin::ResultRow> {
                     store::ReadReport report;
                     static_cast<store::CompanyWalk&>(walk).Read(report);
                     throw std::runtime_error("no tax type");
                 },
             };
             return admin::FillComputedSearch(p, "snap", "KAMSearchComp1", companies, {});
         },
         "Co %1 (Pty) Ltd (file 5): no tax type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto print = db::Database::Open(data::CD().app.DbPathPrint);
        print->Attach(c.file, "snap", db::Database::AttachMode::ReadOnly);
        const admin::ComputedSearch done = c.fill(*print);
        print->Close();
        EXPECT_EQ(done.rows, 0);
        ASSERT_EQ(done.failed.size(), 1) << done.failed.join('\n').toStdString();
        EXPECT_TRUE(done.failed.first().startsWith(c.expected)) << done.failed.first().toStdString();
    }
}

// The searches give up the open client through the main window's File menus: with nothing
// set they refuse to run, naming what is missing, rather than search over a client still
// open and locked.
TEST_F(EntitySearchTest, ASearchWithoutTheMainWindowsReleaseRefusesToRun) {
    AddTaxpayer(1, Taxpayer("Adams", "A", 100000));
    AddTrust(2, Trust("Only Trust", "1", 0));
    AddCompany(3, Company("Only Co", "C1", 1000));
    admin::SetOpenClientRelease(nullptr);
    auto& person = ui::Get<admin::frmKAMPersonalSearch>();
    auto& trusts = ui::Get<admin::frmKAMTrustsSearch>();
    auto& companies = ui::Get<admin::frmKAMCompSearch>();
    const struct {
        const char* window;
        std::function<void()> search;
        const char* table; // the first-stage table, left empty
    } cases[] = {
        {"personal",
         [&] {
             person.Show();
             person.Option1->setValue(true);
             person.cmdSearch_Click();
         },
         "KAMSearch"},
        {"trusts",
         [&] {
             trusts.Show();
             trusts.Option1->setValue(true);
             trusts.cmdSearch_Click();
         },
         "KAMSearch"},
        {"companies",
         [&] {
             companies.Show();
             companies.Option1->setValue(true);
             companies.cmdSearch_Click();
         },
         "KAMSearchComp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        try {
            c.search();
            ADD_FAILURE() << "searched without the release of the open client";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("SetOpenClientRelease"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Rows(c.table).empty());
    }
    person.Unload();
    data::CD().person.PersonFromKamSearch = 0;
}
