// The loan tools' windows and printouts, and the form generator.

#include "fixtures.h"

#include "calculators/frmFormGen.h"
#include "calculators/frmLoanTools.h"
#include "calculators/frmLoans.h"
#include "data/ClientData.h"
#include "data/schema/formgen_documents.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "platform/ui/SpinButton.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace calculators;

namespace calculators_tests {

class LoanWindowTest : public CalculatorFolderTest {};

TEST_F(LoanWindowTest, PeriodSearchWithoutAnswerKeepsTheRepaymentAndSaysSo) {
    auto& p = data::CD().person;
    p.LoanCalcOption = "Repayment period";
    p.LoanPrincipal = 1000;
    p.LoanInterestRate = 12;
    p.LoanRepayment = 9;
    auto& w = ui::Get<frmLoans>();
    w.Show();
    w.cmdCalculate->click();
    w.cmdCalculate->click();
    EXPECT_DOUBLE_EQ(p.LoanRepayment, 9);
    EXPECT_EQ(p.LoanPeriod, 0);
    EXPECT_GE(ui::script::MessageTexts().size(), 2);
    EXPECT_TRUE(w.numPeriod->isReadOnly());
    EXPECT_FALSE(w.numMonRePay->isReadOnly());
}

TEST_F(LoanWindowTest, PrintoutWithScheduleFollowsTheCheckBoxShown) {
    auto& p = data::CD().person;
    p.LoanCalcOption = "Monthly repayment";
    p.LoanPrincipal = 100000;
    p.LoanPeriod = 30;
    p.LoanInterestRate = 10;
    {
        auto& w = ui::Get<frmLoans>();
        w.Show();
        w.cmdPrint->click();
        w.fraPrint->check->click();
        w.Option1[1]->click(); // monthly
        w.fraPrint->cmdVR->click();
        EXPECT_EQ(rows("Amort"), 30);
        EXPECT_EQ(printed("Loans", "YearMon").toString(), "Month");
        EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("LonrepaA.rpt"));
        const QString text = reportText();
        EXPECT_TRUE(text.contains("MONTHLY REPAYMENT OF A LOAN")) << text.toStdString();
        w.Unload();
    }
    // Reopened, the box is clear again and the printout carries no schedule.
    auto& w = ui::Get<frmLoans>();
    w.Show();
    EXPECT_EQ(w.fraPrint->check->Value(), 0);
    w.cmdPrint->click();
    w.fraPrint->cmdVR->click();
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("Lonrepa.rpt"));
    EXPECT_NEAR(printed("Loans", "Num4").toDouble(), 3781.14, 0.01);
}

TEST_F(LoanWindowTest, ToolPrintoutsWriteTheirRow) {
    auto& p = data::CD().person;
    p.LoanBusterPrinAmount = 500000;
    p.LoanBusterIntRate = 10;
    p.LoanBusterXtraPay = 1000;
    frmLoanBuster::Months() = 240;
    auto& bust = ui::Get<frmLoanBuster>();
    bust.Show();
    bust.cmdPrint->click();
    EXPECT_EQ(printed("BondBust", "Xper").toInt(), 151);
    EXPECT_NEAR(printed("BondBust", "XTotSavings").toDouble(), 277317.23, 0.005);
    bust.fraPrint->cmdVR->click();
    EXPECT_TRUE(reportText().contains("277 317.23"));

    p.NomEffecAmount = 10000;
    p.NomEffecPeriod = 12;
    p.NomEffecNomRate = 12;
    auto& nom = ui::Get<frmNomEffec>();
    nom.Show();
    nom.spRate->ClickUp();
    EXPECT_DOUBLE_EQ(p.NomEffecNomRate, 12.25);
    nom.cmdPrint->click();
    EXPECT_EQ(printed("NomEffect", "ActualIntText3").toString(), "monthly.");

    p.DayBalCapAmount = 100000;
    p.DayBalIntRate = 10;
    p.DayBalStartDate = 45717;
    p.DayBalEndDate = 45747;
    auto& day = ui::Get<frmDayBal>();
    day.Show();
    EXPECT_EQ(day.numAnsDB2->Value(), 30);
    day.spDate->ClickDown();
    EXPECT_EQ(p.DayBalEndDate, 45746);
    day.cmdPrint->click();
    EXPECT_EQ(printed("DailyBal", "ANS2").toInt(), 29);

    p.InflationPresentCost = 1000;
    p.InflationPeriod = 2;
    p.InflationRate = 10;
    auto& inf = ui::Get<frmInflation>();
    inf.Show();
    inf.cmdPrint->click();
    EXPECT_NEAR(printed("Inflation", "Ans1").toDouble(), 1210, 1e-6);
}

class FormGenTest : public CalculatorFolderTest {
  protected:
    void SetUp() override {
        CalculatorFolderTest::SetUp();
        auto& app = data::CD().app;
        app.DbPathFormGen = folder.file("FormGen.mdb");
        app.DbPathPersonWork = folder.file("Kelvor.mdb");
        ASSERT_TRUE(schema::MakeFormGenDatabase().ok);
        auto person = db::Database::OpenOrCreate(app.DbPathPersonWork);
        person->Execute("CREATE TABLE HEADFOOT (HEADERV0 TEXT, HEADERV1 TEXT, HEADERV2 TEXT, HEADERV3 TEXT, "
                        "footv0 TEXT, footv1 TEXT, footv2 TEXT, footv3 TEXT)");
        person->Execute("INSERT INTO HEADFOOT VALUES ('Mokoena Tax Practice', 'Pretoria', '', '', "
                        "'Registered tax practitioners', '', '', '')");
        person->Close();
    }
    void choose(frmFormGen& w, const QString& name) {
        for (int i = 0; i < w.List1->ListCount(); ++i)
            if (w.List1->List(i) == name) w.List1->setListIndex(i);
        ASSERT_EQ(w.txtFormSelected->text(), name);
    }
};

TEST_F(FormGenTest, EachDocumentPrintsItsLinesInOrderWithAndWithoutLetterhead) {
    auto& w = ui::Get<frmFormGen>();
    w.Show();
    ASSERT_EQ(w.List1->ListCount(), 14);
    for (const auto& doc : schema::FormGenDocuments()) {
        choose(w, doc.name);
        for (int letterhead : {1, 0}) {
            w.Check1->setValue(letterhead);
            w.cmdVR->click();
            EXPECT_EQ(report::rptMainReport().WindowTitle,
                      "Form Generator - " + doc.name +
                          " - To export printout click on the suitcase button or goto Kelvor Help");
            const QString text = reportText();
            int at = 0;
            for (const QString& line : doc.lines) {
                const QString words = line.simplified();
                if (words.isEmpty()) continue;
                const int found = text.indexOf(words.left(30), at);
                ASSERT_GE(found, 0) << doc.name.toStdString() << ": " << words.toStdString();
                at = found;
            }
            EXPECT_EQ(text.contains("Mokoena Tax Practice"), letterhead == 1) << doc.name.toStdString();
        }
    }
}

TEST_F(FormGenTest, CopiesServeOnePrinterRunAndSpinWraps) {
    auto& w = ui::Get<frmFormGen>();
    w.Show();
    w.cmdPD->click(); // nothing chosen: nothing happens
    EXPECT_FALSE(report::rptMainReport().ReportFileName.endsWith("formgen.rpt"));
    choose(w, "Suretyship");
    w.spCopies->ClickDown();
    EXPECT_EQ(w.numCopies->Value(), 99);
    w.spCopies->ClickUp();
    EXPECT_EQ(w.numCopies->Value(), 1);
    w.numCopies->setValue(3);
    auto& rpt = report::rptMainReport();
    rpt.Destination = report::ToFile; // keep the run off the real printer
    w.cmdPD->click();
    EXPECT_EQ(rpt.CopiesToPrinter, 1) << "the next printout prints one copy";
}

TEST_F(FormGenTest, MissingDatabaseOrTableIsNamed) {
    auto& app = data::CD().app;
    {
        auto database = db::Database::Open(app.DbPathFormGen);
        database->Execute("DROP TABLE " + db::Quote("Affidavit"));
        database->Close();
    }
    EXPECT_TRUE(PrepareFormGen(app.DbPathFormGen, app.DbPathPersonWork, "Affidavit", false).contains("Affidavit"));
    QFile::remove(app.DbPathFormGen);
    auto& w = ui::Get<frmFormGen>();
    w.Show();
    choose(w, "Cession");
    w.cmdVR->click();
    ASSERT_FALSE(ui::script::MessageTexts().isEmpty());
    EXPECT_TRUE(ui::script::MessageTexts().last().contains("FormGen.mdb"));
}

} // namespace calculators_tests
