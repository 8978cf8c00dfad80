// The printouts of the personal details and of the statements of assets and liabilities,
// run through the report control; the produced PDFs hold the captured details in English
// and in Afrikaans.
#include "fixtures.h"

#include "data/ClientData.h"
#include "individual/IndividualCommands.h"
#include "individual/frmAssLiab.h"
#include "individual/frmPersDetails.h"
#include "individual/printouts.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using individual::frmAssLiab;
using individual::frmPersDetails;
using testing_support::PdfText;

class Printouts : public individual_tests::PrintFolderTest {
  protected:
    void SetUp() override {
        PrintFolderTest::SetUp();
        auto& p = data::CD().person;
        p.Surname = "Mokoena";
        p.pers2 = "TS";
        p.pers3 = "0123456789";
        p.IDNumSelf = "6102285009087";
        p.DateOfBirth = vb::DateSerial(1961, 2, 28);
        p.PERS5 = 65;
        p.MPERSDECEASED = 1;
        p.MarriageDet = "Married out of c.o.p.";
        p.ProvTaxPayer = 1;
        p.ResAdd1 = "14 Jacaranda Avenue";
        p.BankName = "Karoo Savings Bank";
        p.Note = "Shares sold in May";
        engine_period();
    }
    void TearDown() override {
        if (ui::IsLoaded<frmPersDetails>()) ui::Get<frmPersDetails>().Unload();
        if (ui::IsLoaded<frmAssLiab>()) ui::Get<frmAssLiab>().Unload();
        PrintFolderTest::TearDown();
    }
    static void engine_period() {
        auto& p = data::CD().person;
        p.pers9 = 45717;
        p.pers10 = vb::DateSerial(2025, 6, 30);
        p.AssessmentDays = 122;
    }
    static void finalReportOn() {
        data::CD().person.FinalClientReport = -1;
        data::CD().person.ExportToFiles = -1;
    }
    // The text of the PDF written beside the part file.
    static QString partText(const QString& partPath) {
        EXPECT_TRUE(partPath.startsWith(QDir(data::CD().app.DbPathPrint).absolutePath().section('/', 0, -2)));
        const QString pdf = report::PdfBeside(partPath);
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        return PdfText(pdf, true).simplified();
    }
};

TEST_F(Printouts, PersonalDetailsInBothLanguages) {
    finalReportOn();
    auto& w = ui::Get<frmPersDetails>();
    w.Show();
    w.cmdPrint->DoClick();
    EXPECT_TRUE(w.Frame2->Visible());
    EXPECT_EQ(w.Frame2->Top(), 1440);
    w.Check1->setValue(1);
    w.cmdVR->DoClick(); // English is chosen when the window is created
    EXPECT_FALSE(w.Frame2->Visible());
    ASSERT_TRUE(report::rptMainReport().LastOutcome().ok) << report::rptMainReport().LastOutcome().reason.toStdString();
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("Advdetep.rpt"));
    EXPECT_EQ(report::rptMainReport().WindowTitle,
              "Advanced Personal Details - To export printout click on the suitcase button or goto "
              "Kelvor Help");
    const QString english = data::CD().person.FinalPartAdvanced;
    EXPECT_TRUE(english.endsWith("TS Mokoena Advanced.odt")) << english.toStdString();
    EXPECT_EQ(QFileInfo(english).dir().dirName(), "Printing");
    QString text = partText(english);
    for (const char* s : {"PERSONAL DETAILS", "TS Mokoena", "0123456789", "6102285009087", "28/02/1961", "65",
                          "01/03/2025 to 30/06/2025 (122 days)", "YES", "Married out of c.o.p.", "14 Jacaranda Avenue",
                          "Karoo Savings Bank", "Shares sold in May"})
        EXPECT_TRUE(text.contains(s)) << s << " in: " << text.toStdString();

    // Afrikaans, without the note; the panel kept the notes choice until it is changed.
    w.cmdPrint->DoClick();
    EXPECT_EQ(w.Check1->Value(), 1);
    w.Check1->setValue(0);
    w.Option5->setValue(true);
    w.cmdVR->DoClick();
    EXPECT_EQ(data::CD().print.PrintLanguage, 1);
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("Advdetap.rpt"));
    text = partText(data::CD().person.FinalPartAdvanced);
    for (const char* s : {"PERSOONLIKE BESONDERHEDE", "TS Mokoena", "JA", "Buite G.V.G. getroud", "Ja", "122 dae"})
        EXPECT_TRUE(text.contains(s)) << s << " in: " << text.toStdString();
    EXPECT_FALSE(text.contains("Shares sold in May"));
    w.cmdPrint->DoClick();
    EXPECT_TRUE(w.Option5->Value()); // the language stays as last chosen
}

TEST_F(Printouts, CancelWritesNothingAndOutsideTheFinalReportNoFileIsWritten) {
    auto& w = ui::Get<frmPersDetails>();
    w.Show();
    data::CD().person.FinalPartAdvanced = "kept";
    w.cmdPrint->DoClick();
    w.cmdCancel->DoClick();
    EXPECT_FALSE(w.Frame2->Visible());
    EXPECT_EQ(printed("Advanced", "Init").toString(), "");
    EXPECT_EQ(report::rptMainReport().Action(), 0);

    data::CD().person.FinalClientReport = -1; // only one of the two flags
    w.cmdPrint->DoClick();
    w.cmdVR->DoClick();
    EXPECT_TRUE(report::rptMainReport().LastOutcome().ok);
    EXPECT_EQ(data::CD().person.FinalPartAdvanced, "kept");
    EXPECT_TRUE(QDir(folder.file("Printing")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(printed("Advanced", "Init").toString(), "TS Mokoena");
    EXPECT_NE(report::rptMainReport().LastPreview(), nullptr);
}

TEST_F(Printouts, MissingTemplateIsReportedAndTheRowStaysWritten) {
    QFile::remove(folder.file("Advdetep.rpt"));
    EXPECT_FALSE(individual::RunPersonalDetailsPrintout(false));
    ASSERT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_TRUE(ui::script::MessageTexts()[0].contains("Advanced Personal Details"));
    EXPECT_EQ(printed("Advanced", "Init").toString(), "TS Mokoena");
}

TEST_F(Printouts, LocalAndForeignStatementsInBothLanguages) {
    auto& p = data::CD().person;
    p.ASS[0] = 1500000; // fixed property
    p.ASS[15] = 250000; // members' interest in close corporations
    p.LIAB[0] = 900000; // bond
    p.ASSFOR[3] = 100;  // foreign close corporation line
    p.LIABFOR[4] = 400;
    finalReportOn();

    struct Case {
        int statement;
        int language;
        const char* part;
        std::vector<const char*> texts;
    } cases[] = {
        {1,
         0,
         "AssetLiabLocal.odt",
         {"Statement of Assets and Liabilities : Local", "For : TS Mokoena", "Tax reference number : 0123456789",
          "1 500 000.00", "250 000.00", "1 750 000.00", "900 000.00", "NET ASSETS", "850 000.00"}},
        {1,
         1,
         "AssetLiabLocal.odt",
         {"Staat Van Bates en Laste : Plaaslik", "Vir : TS Mokoena", "Belastingverwysings nommer : 0123456789",
          "NETTO BATES", "850 000.00"}},
        {2, 0, "AssetLiabForeign.odt", {"Statement of Assets and Liabilities : Foreign", "NET LIABILITIES", "-300.00"}},
        {2, 1, "AssetLiabForeign.odt", {"Staat Van Bates en Laste : Buitelands", "NETTO LASTE", "-300.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        data::CD().print.PrintLanguage = static_cast<int16_t>(c.language);
        data::CD().print.PrintDestination = 0;
        ASSERT_TRUE(individual::AssetLiabPrint(c.statement));
        // Each statement keeps a part of its own, so both reach the final client report.
        const auto& person = data::CD().person;
        const QString part = c.statement == 2 ? person.FinalPartAssetLiabForeign : person.FinalPartAssetLiab;
        EXPECT_TRUE(part.endsWith(QString("TS Mokoena ") + c.part)) << part.toStdString();
        EXPECT_EQ(report::rptMainReport().WindowTitle,
                  "Assets and Liabilities - To export printout click on the suitcase button or "
                  "goto Kelvor Help");
        const QString text = partText(part);
        for (const char* s : c.texts) EXPECT_TRUE(text.contains(s)) << s << " in: " << text.toStdString();
    }
    EXPECT_FALSE(individual::AssetLiabPrint(3));
}

TEST_F(Printouts, TrustStatementWindowFillsStoresAndPrints) {
    auto& t = data::CD().trust;
    t.TrustName = "Mokoena Family Trust";
    t.TrustRegNo = "IT 4567/2004";
    t.TASS[10] = 60;
    t.TLIAB[0] = 0;
    individual::OpenAssLiab();
    auto& w = ui::Get<frmAssLiab>();
    EXPECT_EQ(w.objectName(), "frmAssLiab");
    EXPECT_EQ(w.numAssets[10]->Value(), 60);
    EXPECT_EQ(w.numTotAssets->Value(), 60);
    EXPECT_EQ(w.lblNetAssLib->Caption(), "NET ASSETS");

    w.numLiabilities[1]->setValue(100);
    EXPECT_EQ(t.TLIAB[1], 100);
    EXPECT_EQ(w.numTotLiabilities->Value(), 100);
    EXPECT_EQ(w.numNetAssLib->Value(), -40);
    EXPECT_EQ(w.lblNetAssLib->Caption(), "NET LIABILITIES");
    w.numAssets[0]->setValue(40);
    EXPECT_EQ(t.TASS[0], 40);
    EXPECT_EQ(w.numNetAssLib->Value(), 0);
    EXPECT_EQ(w.lblNetAssLib->Caption(), "NET ASSETS");
    EXPECT_EQ(data::CD().person.ASS[0], 0); // the individual's local statement is untouched

    finalReportOn();
    w.cmdPrint->DoClick();
    w.Option5->setValue(true);
    w.cmdVR->DoClick();
    EXPECT_FALSE(w.Frame2->Visible());
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("AssLiaTAP.rpt"));
    const QString part = data::CD().person.FinalPartAssetLiab;
    EXPECT_TRUE(part.endsWith("AssetLiab.odt"));
    const QString text = partText(part);
    for (const char* s : {"STAAT VAN BATES EN LASTE", "Naam van Trust : Mokoena Family Trust",
                          "Registrasienommer van Trust : IT 4567/2004", "NETTO BATES", "100.00"})
        EXPECT_TRUE(text.contains(s)) << s << " in: " << text.toStdString();

    // Another trust opened: the next activation shows its amounts.
    w.Unload();
    data::CD().trust = data::Trust{};
    data::CD().trust.AssLiabCaller = "Trust";
    data::CD().trust.TASS[2] = 7;
    individual::OpenAssLiab();
    EXPECT_EQ(ui::Get<frmAssLiab>().numAssets[2]->Value(), 7);
    EXPECT_EQ(ui::Get<frmAssLiab>().numAssets[10]->Value(), 0);
}

TEST_F(Printouts, StatementWindowOutsideTheTrustModeStoresAndPrintsNothingOfATrust) {
    data::CD().trust.TASS[0] = 500;
    data::CD().trust.AssLiabCaller = "";
    auto& w = ui::Get<frmAssLiab>();
    w.Show();
    EXPECT_EQ(w.numAssets[0]->Value(), 0);
    w.numAssets[1]->setValue(20);
    EXPECT_EQ(data::CD().trust.TASS[1], 0);
    EXPECT_EQ(w.numTotAssets->Value(), 20);

    // An earlier statement's figures are not printed under an empty one.
    data::CD().person.ASS[0] = 999;
    data::CD().print.PrintLanguage = 0;
    ASSERT_TRUE(individual::AssetLiabPrint(1));
    w.AssetLiabPrint();
    EXPECT_EQ(printed("AssLiab", "ASS0").toDouble(), 0);
    EXPECT_EQ(printed("AssLiab", "Init").toString(), "");
}

} // namespace
