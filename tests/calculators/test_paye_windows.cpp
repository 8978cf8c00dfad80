// The PAYE (EMP10) check windows: their defaults, the calculation on "&Calculate" only,
// the date and day messages, the Setup frame over SETTINGS.Mdb (saved, restored when
// missing, reaching another window when it is next opened), the annual window's month
// cells, and each printout in English and Afrikaans down to the text of its PDF.
#include "calculators/paye_check_print.h"
#include "calculators/paye_check_window.h"
#include "data/ClientData.h"
#include "data/schema/print_tables.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace paye;
using testing_support::PdfText;

class PayeWindows : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        auto& app = data::CD().app;
        app.DbPathSettings = folder.file("SETTINGS.Mdb");
        app.DbPathPrint = folder.file("ZADARARI.mdb");
        ASSERT_TRUE(schema::MAKESETUPUT(app.DbPathSettings).ok);
        ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, schema::AllPrintTables()).ok);
        const QDir templates(testing_support::TemplatesDir());
        for (const char* name : {"Monthly.rpt", "Weekly.rpt", "FortNightly.rpt", "Daily.rpt", "Annual.rpt"})
            QFile::copy(templates.filePath(name), folder.file(name));
        ui::script::Begin();
    }
    void TearDown() override {
        unloadAll();
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        ui::script::End();
    }
    static void unloadAll() {
        if (ui::IsLoaded<frmMonthly>()) ui::Get<frmMonthly>().Unload();
        if (ui::IsLoaded<frmWeekly>()) ui::Get<frmWeekly>().Unload();
        if (ui::IsLoaded<frmFortNight>()) ui::Get<frmFortNight>().Unload();
        if (ui::IsLoaded<frmDaily>()) ui::Get<frmDaily>().Unload();
        if (ui::IsLoaded<frmAnnual>()) ui::Get<frmAnnual>().Unload();
    }
    static PayeCheckWindow& open(PayeKind kind) {
        switch (kind) {
        case PayeKind::Monthly: return ui::Get<frmMonthly>();
        case PayeKind::Weekly: return ui::Get<frmWeekly>();
        case PayeKind::Fortnightly: return ui::Get<frmFortNight>();
        case PayeKind::Daily: return ui::Get<frmDaily>();
        case PayeKind::Annual: break;
        }
        return ui::Get<frmAnnual>();
    }
    QVariant stored(const QString& column) const {
        auto database = db::Database::Open(data::CD().app.DbPathSettings);
        return database->OpenRecordset("Setup").Field(column);
    }
    void store(const QString& sql) const {
        auto database = db::Database::Open(data::CD().app.DbPathSettings);
        database->Execute(sql);
        database->Close();
    }
    QVariant printed(const QString& table, const QString& column) const {
        auto database = db::Database::Open(data::CD().app.DbPathPrint);
        return database->OpenRecordset(table).Field(column);
    }
    // The last report run again to a file: the text of its PDF.
    QString renderedText() const {
        auto& rpt = report::rptMainReport();
        rpt.Destination = report::ToFile;
        rpt.PrintFileName = folder.file("check.doc");
        rpt.SetAction(1);
        EXPECT_TRUE(rpt.LastOutcome().ok) << rpt.LastOutcome().reason.toStdString();
        return PdfText(report::PdfBeside(rpt.PrintFileName)).simplified();
    }
    static void set(ui::NumericEdit* e, double v) {
        if (auto* n = qobject_cast<ui::NumberEdit*>(e))
            n->setValue(v);
        else
            qobject_cast<ui::IntegerEdit*>(e)->setValue(v);
    }
};

TEST_F(PayeWindows, MonthlyOpensOnItsDefaultsAndCalculatesOnlyOnCalculate) {
    auto& person = data::CD().person;
    person.TaxableIncome = 111111;
    person.TaxBeforeRebates = 2222;

    auto& w = ui::Get<frmMonthly>();
    w.Show();
    EXPECT_EQ(w.Caption(), "Monthly");
    EXPECT_EQ(w.edStart->Value(), vb::DateSerial(2025, 3, 1));
    EXPECT_EQ(w.edEnd->Value(), vb::DateSerial(2025, 3, 31));
    EXPECT_EQ(w.edAge->objectName(), "silgEdit9");
    EXPECT_EQ(w.numEmpEUIF->Value(), 1);
    EXPECT_EQ(w.numUIFLimit->Value(), 17712);
    EXPECT_TRUE(w.optTAIncRate80->Value());
    EXPECT_EQ(w.numMAns->Value(), 0);
    EXPECT_EQ(w.numTaxLiability->Value(), 0);
    for (ui::LineBase* result : std::initializer_list<ui::LineBase*>{
             w.numMAns, w.numMAns1, w.numMAns2, w.numMAns3, w.numTaxCredit, w.numMTCForContri, w.numTaxLiability,
             w.numAllowableRFundDed, w.numMTAAns})
        EXPECT_TRUE(result->ReadOnly()) << result->objectName().toStdString();

    set(w.edSalary, 30000);
    set(w.edTravel, 3001);
    w.edEmployeeFund->setValue(3000);
    EXPECT_EQ(w.numMAns->Value(), 0); // nothing until Calculate
    w.cmdCalculate->DoClick();
    EXPECT_EQ(w.numMTAAns->Value(), 2401); // 2 400.80 shown whole
    EXPECT_EQ(w.numAllowableRFundDed->Value(), 3000);
    // (30 000 + 2 400.80 - 3 000) x 12 = 352 809.60 a year.
    const double tax = 42678 + (352809.6 - 237100) * 0.26 - 17235;
    EXPECT_NEAR(w.numMAns->Value(), tax / 12, 1e-6);
    EXPECT_NEAR(w.numMAns1->Value(), 177.12, 1e-9);
    EXPECT_NEAR(w.numMAns3->Value(), 324.008, 1e-9); // (30 000 + 2 400.80) x 1 %

    // The open client's figures are not touched.
    EXPECT_EQ(person.TaxableIncome, 111111);
    EXPECT_EQ(person.TaxBeforeRebates, 2222);

    // Closed and opened again: the defaults, not the last inputs.
    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<frmMonthly>());
    EXPECT_EQ(ui::Get<frmMonthly>().Input().SalaryRemun, 0);
}

TEST_F(PayeWindows, MonthlyDateMessagesLeaveTheResultsAsTheyWere) {
    auto& w = ui::Get<frmMonthly>();
    set(w.edSalary, 20000);
    w.cmdCalculate->DoClick();
    const double before = w.numMAns->Value();
    ASSERT_GT(before, 0);
    set(w.edSalary, 90000);

    struct Case {
        double start, end;
        const char* message;
    } cases[] = {
        {vb::DateSerial(2025, 3, 31), vb::DateSerial(2025, 4, 1),
         "The Start and End dates entered must be for the same Month"},
        {vb::DateSerial(2025, 3, 20), vb::DateSerial(2025, 3, 10),
         "The Start date entered must be before the End date"},
    };
    for (const Case& c : cases) {
        ui::script::ClearRecord();
        w.edStart->setValue(c.start);
        w.edEnd->setValue(c.end);
        w.cmdCalculate->DoClick();
        ASSERT_EQ(ui::script::Record().size(), 1u);
        EXPECT_EQ(ui::script::Record()[0].text, c.message);
        EXPECT_EQ(ui::script::Record()[0].title, "Incorrect Date");
        EXPECT_EQ(ui::script::Record()[0].style, ui::vbCritical);
        EXPECT_EQ(w.numMAns->Value(), before);
    }

    // Dates outside the tax year: the start names the year, the end names the start.
    ui::script::ClearRecord();
    w.edStart->setValue(vb::DateSerial(2025, 6, 1));
    emit w.edStart->OutOfRange();
    emit w.edEnd->OutOfRange();
    const QStringList texts = ui::script::MessageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "The date entered is not correct please enter a date between 01/03/2025 and 28/02/2026");
    EXPECT_EQ(texts[1], "The date entered is not correct please enter a date between 01/06/2025 and 28/02/2026");
}

TEST_F(PayeWindows, SetupSavesTheRatesAndAnotherWindowSeesThemWhenNextOpened) {
    auto& weekly = ui::Get<frmWeekly>();
    auto& w = ui::Get<frmMonthly>();
    set(w.edSalary, 10000);
    w.cmdSettings->DoClick();
    EXPECT_TRUE(w.Frame3->Visible());
    EXPECT_EQ(w.Frame3->Top(), 1470);
    for (auto* b : {w.cmdOk, w.cmdCalculate, w.cmdSettings, w.cmdPrint}) EXPECT_FALSE(b->isEnabled());
    w.numEmpEUIF->setValue(2);
    w.numUIFLimit->setValue(20000);
    w.optTAIncRate20->setValue(true);
    EXPECT_EQ(w.Settings().EmployeeUIF, 2); // counts at once
    w.cmdSetupOK->DoClick();
    EXPECT_FALSE(w.Frame3->Visible());
    EXPECT_TRUE(w.cmdCalculate->isEnabled());
    EXPECT_NEAR(w.numMAns1->Value(), 200, 1e-9); // recalculated at 2 %
    EXPECT_EQ(stored("EmployeeUIF").toDouble(), 2);
    EXPECT_EQ(stored("UIFLimit").toDouble(), 20000);
    EXPECT_EQ(stored("TAIncRate8020").toDouble(), 0.2);

    // The weekly window, open before, keeps its own copy until it is opened again.
    EXPECT_EQ(weekly.Settings().EmployeeUIF, 1);
    weekly.Unload();
    auto& again = ui::Get<frmWeekly>();
    EXPECT_EQ(again.Settings().EmployeeUIF, 2);
    EXPECT_TRUE(again.optTAIncRate20->Value());
    EXPECT_EQ(again.silgEdit21->Value(), 7);
    again.cmdSettings->DoClick();
    EXPECT_EQ(again.Frame3->Top(), 1710);
}

TEST_F(PayeWindows, AnOddStoredInclusionRateKeepsEightyPercentShownAndCountsAsStored) {
    store("UPDATE Setup SET TAIncRate8020 = 0.5");
    auto& w = ui::Get<frmMonthly>();
    EXPECT_TRUE(w.optTAIncRate80->Value());
    EXPECT_EQ(w.Settings().TAIncRate8020, 0.5);
    set(w.edTravel, 1000);
    w.cmdCalculate->DoClick();
    EXPECT_EQ(w.numMTAAns->Value(), 500);
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
}

TEST_F(PayeWindows, MissingRowOrValueIsRestoredWithAMessage) {
    for (const char* sql : {"DELETE FROM Setup", "UPDATE Setup SET UIFLimit = NULL"}) {
        store(sql);
        ui::script::ClearRecord();
        auto& w = ui::Get<frmDaily>();
        ASSERT_EQ(ui::script::MessageTexts().size(), 1) << sql;
        EXPECT_TRUE(ui::script::MessageTexts()[0].contains("restored")) << sql;
        EXPECT_EQ(w.Settings().UIFLimit, 17712);
        EXPECT_EQ(stored("UIFLimit").toDouble(), 17712);
        EXPECT_EQ(stored("EmployeeUIF").toDouble(), 1);
        w.Unload();
    }
    // A file that is not a database: the statutory rates and a message; the window opens.
    QFile::remove(data::CD().app.DbPathSettings);
    QFile bad(data::CD().app.DbPathSettings);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database at all, just some text that fills the first page........");
    bad.close();
    ui::script::ClearRecord();
    auto& w = ui::Get<frmAnnual>();
    ASSERT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_TRUE(ui::script::MessageTexts()[0].contains("could not be read"));
    EXPECT_EQ(w.Settings().TAIncRate8020, 0.8);
}

TEST_F(PayeWindows, WeeklyAndFortnightlyRefuseImpossibleDayCounts) {
    struct Case {
        PayeKind kind;
        int normal, worked;
        const char* message;
    } cases[] = {
        {PayeKind::Weekly, 5, 6, "The number of 'Normal work-week' days must be = to or larger than 'This work-week'."},
        {PayeKind::Weekly, 5, 0, "The number of 'Normal work-week' days must be = to or larger than 'This work-week'."},
        {PayeKind::Fortnightly, 10, 0,
         "The number of 'Normal fortnight' days must be = to or larger than 'This fortnight'."},
    };
    for (const Case& c : cases) {
        auto& w = open(c.kind);
        EXPECT_EQ(w.silgEdit21->Value(), c.kind == PayeKind::Weekly ? 7 : 14);
        set(w.edSalary, 5000);
        w.cmdCalculate->DoClick();
        const double before = w.numMAns->Value();
        ui::script::ClearRecord();
        w.silgEdit21->setValue(c.normal);
        w.silgEdit22->setValue(c.worked);
        w.cmdCalculate->DoClick();
        ASSERT_EQ(ui::script::Record().size(), 1u);
        EXPECT_EQ(ui::script::Record()[0].text, c.message);
        EXPECT_EQ(ui::script::Record()[0].title, "Incorrect Number of Days");
        EXPECT_EQ(w.numMAns->Value(), before);
        w.Unload();
    }
    // Amounts with cents.
    auto& w = ui::Get<frmWeekly>();
    set(w.edSalary, 1250.50);
    EXPECT_EQ(w.Input().SalaryRemun, 1250.50);
}

TEST_F(PayeWindows, AnnualMonthCellsDuplicateAndDateLimits) {
    auto& w = ui::Get<frmAnnual>();
    EXPECT_EQ(w.edStart->Value(), vb::DateSerial(2025, 3, 1));
    EXPECT_EQ(w.edEnd->Value(), vb::DateSerial(2026, 2, 28));

    // More than 24 in a cell is refused when the cell is left, and by Duplicate.
    w.numAnnCalcBens[12]->setValue(30);
    emit w.numAnnCalcBens[12]->LostFocus();
    EXPECT_EQ(w.numAnnCalcBens[12]->Value(), 24);
    ASSERT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_EQ(ui::script::MessageTexts()[0],
              "Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!");
    ui::script::ClearRecord();
    w.numAnnCalcBens[3]->setValue(3);
    w.numAnnCalcBens[12]->setValue(25);
    w.cmdDuplicate->DoClick();
    EXPECT_EQ(ui::script::MessageTexts().size(), 1);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(w.numAnnCalcBens[m]->Value(), 3) << m;

    set(w.edEmployeeMed, 30000);
    w.cmdCalculate->DoClick();
    EXPECT_DOUBLE_EQ(w.numTaxCredit->Value(), 11688);

    // A shorter stretch clears the months outside it.
    w.edStart->setValue(vb::DateSerial(2025, 6, 15));
    w.edEnd->setValue(vb::DateSerial(2025, 8, 10));
    w.cmdCalculate->DoClick();
    EXPECT_DOUBLE_EQ(w.numTaxCredit->Value(), 3 * 974);
    EXPECT_EQ(w.numAnnCalcBens[5]->Value(), 0);
    EXPECT_EQ(w.numAnnCalcBens[7]->Value(), 3);

    // Each date field's limit follows the other's date.
    emit w.edStart->GotFocus();
    EXPECT_EQ(w.edStart->UpperLimit(), vb::DateSerial(2025, 8, 10));
    emit w.edEnd->GotFocus();
    EXPECT_EQ(w.edEnd->LowerLimit(), vb::DateSerial(2025, 6, 15));
}

// Every check prints through its template in both languages: the row holds the captions
// of the language and the same values, the PDF shows them.
TEST_F(PayeWindows, EachPrintoutInEnglishAndAfrikaans) {
    struct Case {
        PayeKind kind;
        const char* templ;
        const char* title;
        const char* english;
        const char* afrikaans;
    } cases[] = {
        {PayeKind::Monthly, "Monthly.rpt", "Monthly", "Monthly Check", "Maandelikse Inkomste"},
        {PayeKind::Weekly, "Weekly.rpt", "Weekly", "Weekly Check", "Weeklikse Inkomste"},
        {PayeKind::Fortnightly, "FortNightly.rpt", "FortNightly", "Fortnightly Check", "Twee Weeklikse Inkomste"},
        {PayeKind::Daily, "Daily.rpt", "Daily", "Daily Check", "Daaglikse Inkomste"},
        {PayeKind::Annual, "Annual.rpt", "Annual", "Annual Check", "Jaarlikse Inkomste"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        auto& w = open(c.kind);
        const QString table = PayeCheckTable(c.kind);
        w.edAge->setValue(66);
        set(w.edSalary, 12345);
        set(w.edEmployeeMed, 4000);
        if (w.numMedAidBens)
            w.numMedAidBens->setValue(2);
        else
            w.numAnnCalcBens[3]->setValue(2);
        w.cmdCalculate->DoClick();
        w.cmdPrint->DoClick();
        EXPECT_TRUE(w.fraPrint->Visible());
        w.Text1->setText("Thandi Nkosi");
        w.cmdVR->DoClick();
        EXPECT_FALSE(w.fraPrint->Visible());
        auto& rpt = report::rptMainReport();
        ASSERT_TRUE(rpt.LastOutcome().ok) << rpt.LastOutcome().reason.toStdString();
        EXPECT_TRUE(rpt.ReportFileName.endsWith(c.templ));
        EXPECT_EQ(rpt.WindowTitle,
                  QString(c.title) + " - To export printout click on the suitcase button or goto Help");
        EXPECT_EQ(printed(table, "TypeAM").toString(), c.english);
        EXPECT_EQ(printed(table, "Employee").toString(), " For : Thandi Nkosi");
        EXPECT_EQ(printed(table, "Taxliabilitynum").toDouble(), w.Result().TaxLiability);
        EXPECT_EQ(printed(table, "TotalNum").toDouble(), w.Result().TotalTaxDeduction);
        if (c.kind != PayeKind::Annual) {
            // The levies as computed.
            EXPECT_EQ(printed(table, "UIFEMPENum").toDouble(), w.Result().EmployeeUIFAmount);
            EXPECT_EQ(printed(table, "SDLNum").toDouble(), w.Result().SDLAmount);
        }
        QString text = renderedText();
        for (const char* s :
             {c.english, "For : Thandi Nkosi", "12 345.00", "Remuneration/salary", "Total tax deduction", "(E.& O.E.)"})
            EXPECT_TRUE(text.contains(s)) << s << " in: " << text.toStdString();

        const double liability = printed(table, "Taxliabilitynum").toDouble();
        w.cmdPrint->DoClick();
        w.Option2->setValue(true);
        w.cmdVR->DoClick();
        EXPECT_EQ(w.CheckPrintLanguage(), 1);
        EXPECT_EQ(data::CD().print.PrintLanguage, 0); // the shared language is not this check's
        EXPECT_EQ(printed(table, "TypeAM").toString(), c.afrikaans);
        EXPECT_EQ(printed(table, "Employee").toString(), "Vir : Thandi Nkosi");
        EXPECT_EQ(printed(table, "Taxliabilitynum").toDouble(), liability);
        text = renderedText();
        for (const char* s : {c.afrikaans, "Vir : Thandi Nkosi", "12 345.00", "Besoldiging", "(B.& F.W.)"})
            EXPECT_TRUE(text.contains(s)) << s << " in: " << text.toStdString();
        if (c.kind == PayeKind::Annual) {
            EXPECT_EQ(printed(table, "SITE").toString(), "SIBW");
            EXPECT_EQ(printed(table, "AnnCalcBens5").toString(), "Mei");
            EXPECT_EQ(printed(table, "AnnCalcBens3num").toInt(), 2);
            EXPECT_EQ(printed(table, "PAYENum").toDouble(), w.Result().PAYEAfterCredits);
        }
        w.Unload();
    }
}

TEST_F(PayeWindows, CancelPrintsNothingAndTheFortnightShareTheWeeksRow) {
    auto& w = ui::Get<frmWeekly>();
    w.cmdPrint->DoClick();
    w.cmdCancel->DoClick();
    EXPECT_FALSE(w.fraPrint->Visible());
    EXPECT_EQ(report::rptMainReport().Action(), 0);
    EXPECT_EQ(printed("IRP5Week", "TypeAM").toString(), "");

    auto& f = ui::Get<frmFortNight>();
    f.cmdPrint->DoClick();
    f.cmdVR->DoClick();
    EXPECT_EQ(printed("IRP5Week", "TypeAM").toString(), "Fortnightly Check");
    EXPECT_EQ(printed("IRP5Week", "SDate").toString(), "Normal fortnight");
    EXPECT_EQ(printed("IRP5Week", "SDateNum").toDouble(), 14);
}

} // namespace

// The information text of every pay period's window tells the user what this program does
// with the employer's retirement-fund contributions, under the program's own name.
namespace {
class PayeInformationText : public PayeWindows, public ::testing::WithParamInterface<PayeKind> {};
} // namespace

TEST_P(PayeInformationText, NamesTheProgramAsKelvor) {
    PayeCheckWindow& w = open(GetParam());
    const auto* info = w.findChild<ui::Label*>(QStringLiteral("lblABC(5)"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(
        info->Caption().contains(QStringLiteral("Kelvor will include the employer\u2019s R/Fund contributions")))
        << info->Caption().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryPeriod, PayeInformationText,
                         ::testing::Values(PayeKind::Monthly, PayeKind::Weekly, PayeKind::Fortnightly, PayeKind::Daily,
                                           PayeKind::Annual));
