// The search of individual taxpayers: its lists over a master of a few taxpayers, the
// computed rows, the frame's snapshot, Cancel, and the window's controls.

#include "admin/fixtures.h"

#include "admin/frmKAMPersonalSearch.h"
#include "admin/kam_person_search.h"
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/CertificateTotals.h"
#include "individual/business_statements.h"
#include "individual/certificates.h"
#include "individual/cgt.h"
#include "individual/travel_claim.h"
#include "calculators/fringe/company_car.h"
#include "platform/db/db.h"
#include "platform/db/db_test_helpers.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Progress.h"
#include "platform/vb/vb.h"
#include "store/records/client_reader.h"
#include "support/PdfText.h"

#include <QCryptographicHash>
#include <QDate>
#include <sqlite3.h>
#include <QFile>
#include <gtest/gtest.h>

using namespace testing_support;
using admin::frmKAMPersonalSearch;

namespace {

frmKAMPersonalSearch& Window() {
    auto& w = ui::Get<frmKAMPersonalSearch>();
    return w;
}

QVariant StoredOf(const std::map<QString, QVariant>& m, const char* column) {
    const auto i = m.find(QString::fromLatin1(column));
    return i == m.end() ? QVariant() : i->second;
}

class PersonSearch : public KAMSearchTest {
  protected:
    void TearDown() override {
        ui::Get<frmKAMPersonalSearch>().Unload();
        KAMSearchTest::TearDown();
    }
};

} // namespace

// The computed rows of the provisional and IRP6 lists and the unutilised contributions,
// from an assessed person's figures.
TEST(PersonResultRow, ProvisionalFlagAndAmountsDue) {
    struct Case {
        int16_t provisional;
        double income;
        bool listed;
        const char* flag;
    } cases[] = {{1, 50000, true, "Y"}, {1, 49999.99, true, "N"}, {1, 0, true, " "}, {0, 80000, false, ""}};
    admin::PersonSearchChoice c;
    c.list = admin::ProvisionalTaxpayers;
    const admin::StoredColumn none = [](const char*) { return QVariant(); };
    for (const Case& k : cases) {
        data::Person p;
        p.ProvTaxPayer = k.provisional;
        p.TaxableIncome = k.income;
        const auto row = admin::PersonResultRow(c, p, none);
        ASSERT_EQ(row.has_value(), k.listed) << k.income;
        if (!row) continue;
        for (const auto& [col, v] : *row)
            if (QString::fromLatin1(col) == "ProvTaxPayer") {
                EXPECT_EQ(v.toString(), QString::fromLatin1(k.flag)) << k.income;
            }
    }

    // An amount due below 0 is listed as 0; an empty date is a blank column.
    c.list = admin::IRP6Status;
    c.period = 1;
    data::Person p;
    p.ProvTaxPayer = 1;
    p.TaxDue1stPeriod = -500;
    const auto row = admin::PersonResultRow(c, p, [](const char* col) {
        return QString::fromLatin1(col) == "IRP6Received1Date" ? QVariant(vb::EmptyDate) : QVariant(1250.5);
    });
    ASSERT_TRUE(row);
    std::map<QString, QVariant> m;
    for (const auto& [col, v] : *row) m[QString::fromLatin1(col)] = v;
    EXPECT_EQ(m["ProvAmtDue"].toString(), "0");
    EXPECT_EQ(m["ProvAmtPaid"].toString(), "1250.5");
    EXPECT_TRUE(m["IRP6Received1Date"].isNull());
}

TEST(PersonResultRow, ActiveInAnyCaseAndThirdPeriod) {
    admin::PersonSearchChoice c;
    c.list = admin::IRP6Status;
    c.period = 3;
    c.activeOnly = true;
    const admin::StoredColumn none = [](const char*) { return QVariant(); };
    data::Person p;
    p.ProvTaxPayer = 1;
    p.TaxableIncome = 60000;
    for (const char* status : {"Active", "ACTIVE", "active"}) {
        p.TPStatus = QString::fromLatin1(status);
        EXPECT_TRUE(admin::PersonResultRow(c, p, none)) << status;
    }
    for (const char* status : {"Dormant", ""}) {
        p.TPStatus = QString::fromLatin1(status);
        EXPECT_FALSE(admin::PersonResultRow(c, p, none)) << status;
    }
    p.TPStatus = "Active";
    p.TaxableIncome = 49999; // not submitted, below 50 000: not due
    EXPECT_FALSE(admin::PersonResultRow(c, p, none));
    p.IRP6SubmittedCHK3 = -1; // submitted: listed whatever the income
    EXPECT_TRUE(admin::PersonResultRow(c, p, none));
    c.irp6NotSubmitted = true;
    EXPECT_FALSE(admin::PersonResultRow(c, p, none));
}

// The unutilised room is the engine's ceiling of the year: 27.5% of the base, at most
// R350 000, less the contributions claimed.
TEST(UnutilisedContributions, FromTheAssessment) {
    struct Case {
        double salary, contributions, unutilised;
    } cases[] = {{400000, 100000, 10000}, {2000000, 300000, 50000}};
    for (const Case& k : cases) {
        data::Person p = KAMSearchTest::Taxpayer("Fund", "F", k.salary);
        p.ded4 = k.contributions;
        admin::ComputeLikeOpening(p);
        const admin::Unutilised u = admin::UnutilisedOf(p);
        EXPECT_NEAR(u.unutilised, k.unutilised, 0.005) << k.salary;
        EXPECT_LE(u.allowed, 350000);
        EXPECT_NEAR(u.room, std::min(0.275 * k.salary, 350000.0), 0.005);
    }
    // Half a year of assessment: the room is still the engine's own ceiling.
    data::Person half = KAMSearchTest::Taxpayer("Half", "H", 2000000);
    half.ded4 = 300000;
    half.pers9 = vb::DateSerial(2025, 3, 1);
    half.pers10 = vb::DateSerial(2025, 8, 31);
    half.AssStartDateEntered = half.AssEndDateEntered = 1;
    admin::ComputeLikeOpening(half);
    EXPECT_NEAR(admin::UnutilisedOf(half).unutilised, half.RetFundCeiling - half.RetFundContribsClaimed, 0.005);
}

// The rows of one search go through one prepared INSERT; a row that names other columns
// than the one before gets a statement of its own, never the last row's columns. Written
// last to first, each stands at its own rowid.
TEST_F(PersonSearch, ResultRowsWithOtherColumnsKeepTheirOwn) {
    auto d = db::Database::Create(folder.file("rows.mdb"));
    d->Execute("CREATE TABLE r (DCLNO REAL, a TEXT, b TEXT)");
    struct Case {
        admin::ResultRow row;
        const char* expect; // DCLNO|a|b, a null shown as -
    } cases[] = {
        {{{"DCLNO", 1}, {"a", "x"}}, "1|x|-"},
        {{{"DCLNO", 2}, {"a", "y"}}, "2|y|-"},
        {{{"DCLNO", 3}, {"b", "z"}}, "3|-|z"},
        {{{"DCLNO", 4}, {"b", "w"}, {"a", "v"}}, "4|v|w"},
        {{{"DCLNO", 5}, {"a", QVariant()}, {"b", "u"}}, "5|-|u"},
    };
    {
        admin::ResultWriter writer(*d, "r");
        for (size_t i = std::size(cases); i-- > 0;) writer.WriteAt(static_cast<qint64>(i) + 1, cases[i].row);
    }
    const auto rows = d->Query("SELECT DCLNO, a, b FROM r ORDER BY rowid").rows;
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList got;
        for (const QVariant& v : rows[i]) got << (v.isNull() ? QStringLiteral("-") : v.toString());
        EXPECT_EQ(got.join('|'), QString::fromLatin1(cases[i].expect));
    }
    d->Close();
}

// A row made ready on a reader (ReadyRows) is written as WriteAt writes the row itself,
// whether or not the statement for its columns was prepared already; a row it cannot make
// ready (a text over its column's size, a number in a text column, a column the table
// lacks, a date) is left to WriteAt, which refuses or writes it as before.
TEST_F(PersonSearch, ARowMadeReadyIsWrittenAsTheRowItself) {
    auto d = db::Database::Create(folder.file("ready.mdb"));
    const std::vector<db::ColumnDef> columns{db_test::Col("DCLNO", db::FieldType::Double),
                                             db_test::Col("a", db::FieldType::Text, 3),
                                             db_test::Col("b", db::FieldType::Text, 10)};
    d->CreateTable("ready", columns);
    d->CreateTable("itself", columns);
    const QVariant none(QMetaType::fromType<QString>());
    struct Case {
        admin::ResultRow row;
        bool ready;
        int error; // -1: some error
    } cases[] = {
        {{{"DCLNO", 1}, {"a", "abc"}}, true, 0},
        {{{"DCLNO", 2}, {"a", QStringLiteral("é")}}, true, 0},
        {{{"DCLNO", 3}, {"a", "abcd"}}, false, 3163},
        {{{"DCLNO", 4}, {"a", 7}}, false, 0},
        {{{"DCLNO", 5.5}, {"a", none}}, true, 0},
        {{{"DCLNO", 6}, {"a", "xyz"}, {"b", QStringLiteral("日本")}}, true, 0},
        {{{"DCLNO", 7}, {"a", ""}, {"b", QString()}}, true, 0},
        {{{"DCLNO", 8}, {"c", "x"}}, false, -1},
        {{{"DCLNO", 9}, {"b", QDate(2025, 3, 1)}}, false, 0},
        {{{"DCLNO", 10}, {"a", "q"}, {"b", "after"}}, true, 0},
        {{{"DCLNO", 11}, {"a", "qq"}, {"b", "again"}}, true, 0},
    };
    auto errorOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const db::Error& e) {
            return e.number();
        }
        return 0;
    };
    {
        admin::ResultWriter ready(*d, "ready");
        admin::ResultWriter itself(*d, "itself");
        admin::ReadyRows made(ready.Declared());
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(i);
            const qint64 rowid = static_cast<qint64>(i) + 1;
            db::BoundValues bound;
            const bool isReady = made.Make(rowid, c.row, bound);
            EXPECT_EQ(isReady, c.ready);
            const int byReady = errorOf([&] { ready.WriteAt(rowid, c.row, isReady ? &bound : nullptr); });
            const int byItself = errorOf([&] { itself.WriteAt(rowid, c.row); });
            EXPECT_EQ(byReady, byItself);
            if (c.error >= 0)
                EXPECT_EQ(byReady, c.error);
            else
                EXPECT_NE(byReady, 0);
        }
        ready.Finish();
        itself.Finish();
    }
    const QString rows = QStringLiteral("SELECT rowid, quote(DCLNO), quote(a), quote(b) FROM %1 ORDER BY rowid");
    EXPECT_EQ(d->Query(rows.arg("ready")).rows, d->Query(rows.arg("itself")).rows);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM ready").toInt(), 9);
    d->Close();
}

// Rows made ready are written kRowsPerInsert to a statement, or as many as the engine lets
// one statement bind: over runs longer and shorter than that, broken by a row of other
// columns, a row written from itself and a row refused, the table holds what writing each
// row alone gives, in rowid order, once Finish returns; before it, only whole statements'
// rows are written.
TEST_F(PersonSearch, RowsWrittenTogetherAreTheRowsWrittenOneByOne) {
    auto d = db::Database::Create(folder.file("together.mdb"));
    const std::vector<db::ColumnDef> columns{db_test::Col("DCLNO", db::FieldType::Double),
                                             db_test::Col("a", db::FieldType::Text, 5),
                                             db_test::Col("b", db::FieldType::Text, 10)};
    const int n = admin::ResultWriter::kRowsPerInsert;
    // Each run: so many rows of one kind, one after the other.
    enum Kind { Ready, OtherColumns, Itself, Refused };
    const std::vector<std::pair<Kind, int>> runs = {{Ready, 1},        {Ready, n - 1},     {Ready, n},  {Ready, 3},
                                                    {OtherColumns, 2}, {Ready, 2 * n + 5}, {Itself, 1}, {Ready, n + 1},
                                                    {Refused, 1},      {Ready, n + 3}};
    std::vector<admin::ResultRow> rows;
    std::vector<Kind> kinds;
    for (const auto& [kind, count] : runs)
        for (int k = 0; k < count; ++k) {
            const double key = static_cast<double>(rows.size()) + 1;
            const QString text = QStringLiteral("r%1").arg(rows.size());
            switch (kind) {
            case Ready: rows.push_back({{"DCLNO", key}, {"a", text}, {"b", QStringLiteral("é%1").arg(k)}}); break;
            case OtherColumns: rows.push_back({{"DCLNO", key}, {"b", text}}); break;
            case Itself: rows.push_back({{"DCLNO", key}, {"a", text}, {"b", QDate(2025, 3, 1)}}); break;
            case Refused: rows.push_back({{"DCLNO", key}, {"a", QStringLiteral("too long")}, {"b", text}}); break;
            }
            kinds.push_back(kind);
        }
    const int engines = d->MostParameters();
    // The most values a statement may bind, and the rows a statement then takes (four
    // values a row: the rowid and three columns).
    const std::vector<std::pair<int, int>> limits = {{engines, n}, {4 * 5 + 2, 5}, {7, 1}};
    for (const auto& [limit, perStatement] : limits) {
        SCOPED_TRACE(limit);
        sqlite3_limit(d->handle(), SQLITE_LIMIT_VARIABLE_NUMBER, limit);
        d->Execute("DROP TABLE IF EXISTS together; DROP TABLE IF EXISTS alone");
        d->CreateTable("together", columns);
        d->CreateTable("alone", columns);
        int refused = 0;
        {
            admin::ResultWriter together(*d, "together");
            admin::ResultWriter alone(*d, "alone");
            admin::ReadyRows made(together.Declared());
            db::BoundValues bound;
            for (size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(i);
                const qint64 rowid = static_cast<qint64>(i) + 1;
                const bool isReady = made.Make(rowid, rows[i], bound);
                EXPECT_EQ(isReady, kinds[i] == Ready || kinds[i] == OtherColumns);
                try {
                    together.WriteAt(rowid, rows[i], isReady ? &bound : nullptr);
                } catch (const db::Error& e) {
                    EXPECT_EQ(kinds[i], Refused);
                    EXPECT_EQ(e.number(), 3163);
                    ++refused;
                }
                try {
                    alone.WriteAt(rowid, rows[i]);
                } catch (const db::Error&) {
                }
            }
            // Before Finish the last run's rows are held but for whole statements of them:
            // the refused row before it wrote those held before it.
            const int held = perStatement > 1 ? runs.back().second % perStatement : 0;
            EXPECT_EQ(d->Scalar("SELECT count(*) FROM together").toInt(),
                      static_cast<int>(rows.size()) - refused - held);
            together.Finish();
            alone.Finish();
        }
        EXPECT_EQ(refused, 1);
        const QString all = QStringLiteral("SELECT rowid, quote(DCLNO), quote(a), quote(b) FROM %1 ORDER BY rowid");
        EXPECT_EQ(d->Query(all.arg("together")).rows, d->Query(all.arg("alone")).rows);
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM together").toInt(), static_cast<int>(rows.size()) - 1);
    }
    sqlite3_limit(d->handle(), SQLITE_LIMIT_VARIABLE_NUMBER, engines);
    d->Close();
}

TEST_F(PersonSearch, TaxableIncomeIsTheOneOpeningTheFileShows) {
    data::Person a = Taxpayer("Adams", "A", 250000);
    a.Certificates.resize(2);
    a.Certificates[1].CertIncomeRecCode[0] = 3601;
    a.Certificates[1].CertIncomeRec[0] = 40000;
    a.ded5 = 1200; // read by the file open, so by the search too
    a.MarriageDet = "Married in c.o.p.";
    AddTaxpayer(1, a);
    AddTaxpayer(2, Taxpayer("Botha", "B", 0));
    data::Person c = Taxpayer("Cele", "C", 900000);
    c.Vehicles.assign(1, data::Vehicle{});
    c.Vehicles[0].ta102 = 0;
    c.Vehicles[0].ta103 = 300000;
    c.Vehicles[0].ta104 = 60000;
    c.Vehicles[0].ta105 = 30000;
    c.Vehicles[0].ta106 = 10000;
    c.Vehicles[0].ta107 = 8000;
    AddTaxpayer(3, c);
    // Adams's rows say three certificates where two are stored; Botha's follow.
    SetStored(1, "TPStatus", QVariant());
    {
        auto m = db::Database::Open(master);
        m->Execute("UPDATE IRP5IncDed SET MaxNum = 3 WHERE DCLNO = 1");
        m->Close();
    }

    auto& w = Window();
    w.Show();
    w.Option11->setValue(true);
    w.ListOption_Click(admin::IncomeRange);
    w.sidbEdit1->setValue(0);
    w.sidbEdit2->setValue(1e9);
    w.cmdSearch_Click();

    const auto rows = Rows("KAMSearch1");
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        const double key = StoredOf(row, "DCLNO").toDouble();
        // Opened as the file list opens it, on the client data module.
        auto m = db::Database::Open(master);
        store::ReadReport report;
        data::CD().person = store::ReadPerson(*m, "main", key, report);
        m->Close();
        ASSERT_TRUE(report.ok());
        auto& p = data::CD().person;
        engine::SumIRP5Codes();
        individual::CarCalc();
        engine::CalcAssessment();
        individual::CalcAllStatements(p);
        individual::ADDITCGTCALC(p);
        fringe::CompCarCalc(p);
        individual::CGTTotalCalc(p);
        individual::AddTaxCertsTotals(p);
        engine::CalcAssessment();
        EXPECT_EQ(StoredOf(row, "InvIncome").toString(), admin::ListAmount(p.TaxableIncome)) << key;
        if (key == 1) {
            EXPECT_EQ(p.CertMaxNum(), 2); // none of Botha's certificates
        }
        if (key == 3) {
            EXPECT_GT(p.ded8, 0);
        }
    }
    // A status never stored counts as active; the heading shows the amounts as typed.
    EXPECT_EQ(Heading(), "List of TaxPayers with taxable incomes between " + w.sidbEdit1->Text() + " and " +
                             w.sidbEdit2->Text() + ". Active Taxpayers Only.");
    EXPECT_EQ(Rows("KAMSearch").size(), 3u);
}

TEST_F(PersonSearch, CancelLeavesNoRowsAndNoReport) {
    for (int k = 1; k <= 4; ++k) AddTaxpayer(k, Taxpayer(QStringLiteral("Name%1").arg(k), "X", 100000 * k));
    const size_t previews = report::rptMainReport().OpenPreviews().size();
    auto& w = Window();
    w.Show();
    w.Option3->setValue(true);
    ui::script::QueueProgressCancel(3);
    w.cmdSearch_Click();
    EXPECT_TRUE(Rows("KAMSearch1").empty());
    EXPECT_TRUE(Rows("KAMSearch").empty());
    EXPECT_EQ(report::rptMainReport().OpenPreviews().size(), previews);
    // Without the cancel the same list has every taxpayer and its report.
    w.cmdSearch_Click();
    EXPECT_EQ(Rows("KAMSearch").size(), 4u);
    EXPECT_EQ(report::rptMainReport().OpenPreviews().size(), previews + 1);
}

TEST_F(PersonSearch, StatusFlags) {
    data::Person p = Taxpayer("Dube", "D", 600000);
    p.ProvTaxPayer = 1;
    p.AssExtAppliedDate = vb::EmptyDate;
    AddTaxpayer(1, p);
    AddTaxpayer(2, Taxpayer("Essop", "E", 100000));
    SetStored(1, "IRP6ReceivedCHK1", -1);
    SetStored(1, "IT12ExtensionAppliedCHK1", -1); // the date decides
    SetStored(1, "ObjectLodgedCHK1", -1);
    SetStored(2, "IRP6ReceivedCHK1", -1); // not provisional: blank
    auto& w = Window();
    w.Show();
    w.Check1->setValue(0);
    w.Option3->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "List of Status of All Taxpayers In The Database. Including Dormant Taxpayers.");
    const auto rows = Rows("KAMSearch");
    ASSERT_EQ(rows.size(), 2u);
    const auto& d = rows[0];
    EXPECT_EQ(StoredOf(d, "ProvTaxPayer").toString(), "P");
    EXPECT_EQ(StoredOf(d, "IRP6ReceivedCHK1").toString(), "Y");
    EXPECT_EQ(StoredOf(d, "IRP6SubmittedCHK1").toString(), "N");
    EXPECT_EQ(StoredOf(d, "IRP6SubmittedCHK3").toString(), "N"); // due: above 50 000, not submitted
    EXPECT_EQ(StoredOf(d, "IT12ExtensionAppliedCHK1").toString(), "N");
    EXPECT_EQ(StoredOf(d, "IT12ReceivedCHK1").toString(), "N");
    EXPECT_EQ(StoredOf(d, "ObjectLodgedCHK1").toString(), "Y");
    EXPECT_EQ(StoredOf(d, "RecObjectLodgedCHK1").toString(), " ");
    EXPECT_EQ(StoredOf(rows[1], "ProvTaxPayer").toString(), " ");
    EXPECT_EQ(StoredOf(rows[1], "IRP6ReceivedCHK1").toString(), " ");
}

TEST_F(PersonSearch, AllTaxpayersHeadingsOrderAndDiallingCodes) {
    data::Person a = Taxpayer("Zulu", "A", 0);
    a.TelBussDialCode = "01'1";
    a.TelHome = "555 1234";
    a.ProvTaxPayer = 1;
    AddTaxpayer(1, a);
    AddTaxpayer(2, Taxpayer("adams", "B", 0));
    data::Person dormant = Taxpayer("Moyo", "C", 0);
    dormant.TPStatus = "Dormant";
    AddTaxpayer(3, dormant);
    auto& w = Window();
    w.Show();
    w.Option1->setValue(true);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "List of All Taxpayers In The Database. Active Taxpayers Only.");
    auto rows = Rows("KAMSearch");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(StoredOf(rows[0], "Last Name").toString(), "adams"); // surnames in any letter case
    EXPECT_EQ(StoredOf(rows[1], "IRP6Received1Date").toString(), "01'1");
    EXPECT_EQ(StoredOf(rows[1], "IRP6Submitted1Date").toString(), "555 1234");
    EXPECT_EQ(StoredOf(rows[1], "ProvTaxPayer").toString(), "P");
    EXPECT_EQ(StoredOf(rows[0], "ProvTaxPayer").toString(), " ");

    w.Check1->setValue(0);
    w.cmdSearch_Click();
    EXPECT_EQ(Heading(), "List of All Taxpayers In The Database. Including Dormant Taxpayers.");
    EXPECT_EQ(Rows("KAMSearch").size(), 3u);

    // The printout: the heading and the rows in the PDF's text.
    auto& rpt = report::rptMainReport();
    rpt.Destination = report::ToFile;
    rpt.PrintFileName = folder.file("Printing/all.doc");
    ASSERT_TRUE(rpt.Run().ok);
    const QString text = PdfText(folder.file("Printing/all.pdf"));
    EXPECT_TRUE(text.contains("List of All Taxpayers In The Database. Including Dormant Taxpayers."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Zulu"));
    EXPECT_TRUE(text.contains("Moyo"));
    rpt.Destination = report::ToWindow;
}

TEST_F(PersonSearch, ServiceRequestNumberAsTyped) {
    const char* stored[] = {"SR-77a", "O'Brien 5", "SR-77a "};
    for (int k = 0; k < 3; ++k) {
        AddTaxpayer(k + 1, Taxpayer(QStringLiteral("Sr%1").arg(k), "S", 0));
        SetStored(k + 1, "RecObjectLodgedCHK1", -1);
        SetStored(k + 1, "ServReqNo", QString::fromLatin1(stored[k]));
    }
    auto& w = Window();
    w.Show();
    w.Option9->setValue(true);
    struct Case {
        const char* typed;
        std::vector<QString> found;
    } cases[] = {{"sr-77A", {"Sr0"}}, {"O'Brien 5", {"Sr1"}}, {"SR-77a ", {"Sr2"}}, {"SR-77", {}}};
    for (const Case& c : cases) {
        w.txtServReqNo->setText(QString::fromLatin1(c.typed));
        w.cmdSearch_Click();
        std::vector<QString> names;
        for (const auto& r : Rows("KAMSearch")) names.push_back(StoredOf(r, "Last Name").toString());
        EXPECT_EQ(names, c.found) << c.typed;
        EXPECT_EQ(Heading(), "Service Request Number. Active Taxpayers Only.");
    }
}

TEST_F(PersonSearch, EveryEmptyDatePrintsBlank) {
    struct Case {
        double date;
        const char* shown;
    } cases[] = {{vb::EmptyDate, ""},
                 {vb::DateSerial(1850, 2, 1), ""},
                 {vb::DateSerial(1850, 2, 2), "02/02/1850"},
                 {vb::DateSerial(2026, 3, 31), "31/03/2026"}};
    int k = 0;
    for (const Case& c : cases) {
        data::Person p = Taxpayer(QStringLiteral("D%1").arg(k), "X", 0);
        p.AssExtGrantedDate = c.date;
        p.IT12SubmittedDate = c.date;
        AddTaxpayer(++k, p);
        SetStored(k, "IT12SubmittedCHK1", -1);
    }
    auto& w = Window();
    w.Show();
    w.Option5->setValue(true);
    w.cmdSearch_Click();
    auto rows = Rows("KAMSearch");
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(StoredOf(rows[i], "AssExtGrantedDate").toString(), QString::fromLatin1(cases[i].shown)) << i;
        EXPECT_EQ(StoredOf(rows[i], "AssExtGrantedDate").isNull(), QString(cases[i].shown).isEmpty()) << i;
    }
    // The outstanding list's submission date too.
    w.Option7->setValue(true);
    w.cmdSearch_Click();
    rows = Rows("KAMSearch");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(StoredOf(rows[0], "IT12SubmittedDate").isNull());
    EXPECT_EQ(StoredOf(rows[2], "IT12SubmittedDate").toString(), "02/02/1850");
}

TEST_F(PersonSearch, SnapshotLeavesTheMasterAndNoListNoSearch) {
    AddTaxpayer(1, Taxpayer("Khumalo", "K", 0));
    const QByteArray before = digest(master);
    auto& w = Window();
    w.Show();
    w.cmdSearch_Click(); // no list chosen: nothing is copied
    EXPECT_FALSE(QFile::exists(folder.file("KAMCopy2022.Mdb")));
    w.Option1->setValue(true);
    w.cmdSearch_Click();
    EXPECT_TRUE(QFile::exists(folder.file("KAMCopy2022.Mdb")));
    EXPECT_EQ(digest(master), before);
    EXPECT_EQ(Rows("KAMSearch").size(), 1u);

    // A master that cannot be read: the message, and Cancel ends the search.
    data::CD().app.DbPathPersonMain = folder.file("server/missing.Mdb");
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbCancel);
    w.cmdSearch_Click();
    ASSERT_FALSE(ui::script::MessageTexts().isEmpty());
    EXPECT_TRUE(ui::script::MessageTexts().first().startsWith("There is a problem finding the Master Database!"));
    EXPECT_EQ(Rows("KAMSearch").size(), 1u); // the last list stays
}

TEST_F(PersonSearch, ListOptionsEnableTheirControlsAndOrder) {
    auto& w = Window();
    w.Show();
    EXPECT_EQ(w.Check1->Value(), 1);
    EXPECT_EQ(w.OrderKey, "Kelv2026.Surname, Kelv2026.PERS2");
    w.Option17->setValue(true);
    EXPECT_EQ(w.OrderKey, "Kelv2026.IDNumSelf");
    w.Option5->setValue(true);
    EXPECT_TRUE(w.Option17->Value()); // the order stays
    EXPECT_TRUE(w.Check6->isEnabled());
    EXPECT_FALSE(w.Check2->isEnabled());
    w.Option4->setValue(true);
    EXPECT_TRUE(w.Option15->Value());
    EXPECT_EQ(w.OrderKey, "Kelv2026.Surname, Kelv2026.PERS2");
    EXPECT_TRUE(w.Option13[0]->isEnabled());
    EXPECT_TRUE(w.Check2->isEnabled());
    EXPECT_FALSE(w.Check6->isEnabled());
    w.Option6->setValue(true);
    EXPECT_TRUE(w.dtBeginExtDue->isEnabled());
    w.Check5->setValue(1);
    w.Check5->setValue(0);
    EXPECT_FALSE(w.dtBeginExtDue->isEnabled());
    w.txtServReqNo->setText("kept");
    w.Option9->setValue(true);
    EXPECT_TRUE(w.txtServReqNo->isEnabled());
    w.Option1->setValue(true);
    EXPECT_FALSE(w.txtServReqNo->isEnabled());
    EXPECT_EQ(w.txtServReqNo->Text(), "kept");
    w.Option11->setValue(true);
    EXPECT_TRUE(w.sidbEdit1->isEnabled());
    EXPECT_TRUE(w.Check3->isEnabled());
}
