// The assessment summary: the figures its pages and its printout share, the window's
// pages and print panel, and the printout's row and PDF in both languages.
#include "data/ClientData.h"
#include "data/schema/print_tables_assessment.h"
#include "data/schema/schema.h"
#include "engine/Assessment.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/FinalReportFiles.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "reports/assessment.h"
#include "reports/frmFullAss.h"
#include "reports/frmSSumm.h"
#include "individual/business_statements.h"
#include "reports/short_summary_print.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include "platform/vb/vb.h"
#include <gtest/gtest.h>

#include <set>

namespace {

using reports::Figures;

data::Person salaried() {
    data::Person p;
    p.pers2 = "TS";
    p.Surname = "Mokoena";
    p.pers3 = "0123456789";
    p.PERS5 = 48;
    p.MarriageDet = "Married out of c.o.p.";
    p.MCode3699 = 420000;
    p.tp2 = 70000;
    return p;
}

// Community of property × ring-fencing: the REIT share and the other income. A farming or
// royalty loss answered ring-fenced (or not answered) is kept out only where s20A applies:
// the taxable income with the losses set off plus those losses at least R1 817 000 (s20A(1)(a), (2));
// below it, as for the salary of 420 000, s20 sets it off like a loss answered No.
TEST(AssessmentFigures, OtherIncomeByMarriageAndRingFences) {
    struct Case {
        const char* marriage;
        double salary;
        double farm;
        int farmFence;
        int royaltyFence;
        double reit;
        double other;
    } cases[] = {
        {"Married in c.o.p.", 420000, 0, 1, 1, 600, 550}, // 200 excluded + half of 800, less 4213's 50
        {"Married out of c.o.p.", 420000, 0, 1, 1, 1000, 950},
        {"Married out of c.o.p.", 420000, -300, 1, 1, 1000, 650}, // below s20A: both losses set off
        {"Married out of c.o.p.", 420000, -300, 0, 1, 1000, 650}, // not answered: the same
        {"Married out of c.o.p.", 420000, -300, 2, 1, 1000, 650},
        {"Married out of c.o.p.", 420000, 300, 1, 1, 1000, 1250}, // a profit always counts
        {"Married out of c.o.p.", 420000, 0, 1, 2, 1000, 950},
        {"Married out of c.o.p.", 2000000, -300, 1, 1, 1000, 1000}, // s20A applies: both kept out
        {"Married out of c.o.p.", 2000000, -300, 0, 1, 1000, 1000}, // not answered: kept out too
        {"Married out of c.o.p.", 2000000, -300, 2, 1, 1000, 700},  // farming answered No: it counts
        {"Married out of c.o.p.", 2000000, 300, 1, 1, 1000, 1300},
        {"Married out of c.o.p.", 2000000, 0, 1, 2, 1000, 950}, // royalties answered No: 4213 off
    };
    for (const Case& c : cases) {
        data::Person p = salaried();
        p.MCode3699 = c.salary;
        p.MarriageDet = c.marriage;
        p.RET4238 = 1000;
        p.ExclCOPREITS4238 = 200;
        p.FarmProfitLoss = c.farm;
        p.FarmRingFenceYesNo = static_cast<int16_t>(c.farmFence);
        p.RolatyRingFenceYesNo = static_cast<int16_t>(c.royaltyFence);
        p.Royal4213 = 50;
        engine::assess(p);
        const auto f = Figures(p);
        EXPECT_DOUBLE_EQ(f.reitShare, c.reit) << c.marriage << ' ' << c.farm;
        EXPECT_DOUBLE_EQ(f.otherIncome, c.other)
            << c.marriage << ' ' << c.salary << ' ' << c.farm << ' ' << c.farmFence << ' ' << c.royaltyFence;
    }
}

TEST(AssessmentFigures, DueCaptionAtTheCommitment) {
    data::Person p = salaried();
    engine::assess(p);
    const double commitment = p.TaxAfterRebates + p.EXTRATaxPenLumpT2N1;
    ASSERT_GT(commitment, 1);
    // Tax paid equal to the commitment is a refund layout; a rand less is tax due.
    p.TaxesPaid = commitment;
    EXPECT_TRUE(Figures(p).dueToTaxpayer);
    p.TaxesPaid = commitment - 1;
    EXPECT_FALSE(Figures(p).dueToTaxpayer);
    EXPECT_EQ(reports::DueCaption(true, 0), "Due to taxpayer(allowable)");
    EXPECT_EQ(reports::DueCaption(false, 1), "Verskuldig deur persoon");
}

TEST(AssessmentFigures, DeductionLinesAndDonationsWithNothingAllowed) {
    data::Person p = salaried();
    p.ded3 = 5000;          // donations made...
    p.DonationsAllowed = 0; // ...none allowed: the line is still listed
    p.TravelComInc4015 = 800;
    p.ded8 = 1200;
    const auto f = Figures(p);
    ASSERT_EQ(f.deductions.size(), 3u);
    EXPECT_EQ(f.deductions[0].caption, "4011 -  Donations to S 18A org");
    EXPECT_EQ(f.deductions[0].value, 0);
    EXPECT_EQ(f.deductions[1].caption, "4015 - Travel claims (no allowance received)");
    EXPECT_EQ(f.deductions[2].caption, "4014 - Travel claims against allowance");
}

// Donations carried forward from 2025 are donations of this year (s18A(3A)(b)): with none
// made this year the line is still listed, with what the limit allowed of them.
TEST(AssessmentFigures, DonationsCarriedForwardFrom2025AreListed) {
    data::Person p = salaried();
    p.DonationsBroughtForward = 4000;
    p.DonationsAllowed = 4000;
    const auto f = Figures(p);
    ASSERT_EQ(f.deductions.size(), 1u);
    EXPECT_EQ(f.deductions[0].caption, "4011 -  Donations to S 18A org");
    EXPECT_EQ(f.deductions[0].value, 4000);
}

TEST(AssessmentFigures, InvestmentIncomeHalvesOnlyTheSharedParts) {
    data::Person p = salaried();
    p.MarriageDet = "Married in c.o.p.";
    p.ForDivInc4216 = 4500;
    p.ExclCOP4216 = 900;
    p.ForInterest4218 = 1000;
    p.ExclCOP4218 = 200;
    engine::assess(p);
    const auto f = Figures(p);
    // 3600 × 20/45 / 2 + 900 × 20/45 + 800 / 2 + 200 + the interest share.
    EXPECT_NEAR(f.investmentIncome, 800 + 400 + 400 + 200 + p.InterestIncShare, 1e-9);
}

// ---- the printout ----

class SummaryPrint : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        auto& app = data::CD().app;
        app.DbPathPrint = folder.file("ZADARARI.mdb");
        app.TaxYearEndDateText = "28 February 2026";
        auto tables = schema::PrintTablesSetup();
        for (auto& t : schema::PrintTablesAssessment()) tables.push_back(t);
        ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, tables).ok);
        const QDir templates(testing_support::TemplatesDir());
        for (const char* name : {"ShorSumE.rpt", "ShorSumA.rpt"})
            QFile::copy(templates.filePath(name), folder.file(name));
        QDir(folder.path()).mkpath("Printing");
        ui::script::Begin();
        data::CD().person = salaried();
        engine::assess(data::CD().person);
    }
    void TearDown() override {
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        ui::script::End();
    }
    QVariant printed(const QString& column) const {
        auto database = db::Database::Open(data::CD().app.DbPathPrint);
        return database->OpenRecordset("ShortSum").Field(column);
    }
    // The printout's row as it stands, rendered through the template into a PDF.
    QString pdfText(int language) {
        auto& control = report::rptMainReport();
        control.ReportFileName = report::TemplatePath(report::ChooseTemplate("ShorSumE.rpt", language));
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file(QStringLiteral("Printing/summary%1.doc").arg(language));
        EXPECT_TRUE(control.Run().ok) << control.LastOutcome().reason.toStdString();
        return testing_support::PdfText(report::PdfBeside(control.PrintFileName)).simplified();
    }
};

TEST_F(SummaryPrint, EveryColumnIsWrittenEachRun) {
    std::set<QString> written;
    for (const auto& [name, value] : reports::ShortSumFields(data::CD().person, 0, "x")) written.insert(name);
    std::set<QString> declared;
    const auto tables = schema::PrintTablesAssessment();
    for (const auto& c : tables.front().columns) declared.insert(c.name);
    EXPECT_EQ(written, declared);
    // With the foreign taxes carried forward (ForTaxCredCF), the period assessed (PeriodHead),
    // the annual exclusion used, the capital gain's four steps before it (a caption and an
    // amount each), the net capital gain and the learnership and urban development zone
    // allowances' lines (a caption and an amount each).
    EXPECT_EQ(declared.size(), 115u);
}

TEST_F(SummaryPrint, PdfInBothLanguagesHoldsNameIncomeTaxAndDue) {
    data::CD().print.PrintDestination = 0;
    struct Case {
        int language;
        const char* due;
        const char* heading;
    } cases[] = {{0, "Due by taxpayer", "ASSESSMENT SUMMARY"}, {1, "Verskuldig deur persoon", "OPSOMMING VAN AANSLAG"}};
    auto& p = data::CD().person;
    p.tp2 = 1000; // tax is due
    engine::assess(p);
    const double taxable = p.TaxableIncome, due = p.AmountDue, paid = p.TaxesPaid;
    for (const Case& c : cases) {
        data::CD().print.PrintLanguage = static_cast<int16_t>(c.language);
        ASSERT_TRUE(reports::SSumPrint({}));
        const QString text = pdfText(c.language);
        EXPECT_TRUE(text.contains("TS Mokoena")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.heading));
        EXPECT_TRUE(text.contains(c.due));
        const QString income = QString::number(taxable, 'f', 0);
        EXPECT_TRUE(text.contains(income.left(3) + ' ' + income.mid(3))) << text.toStdString();
        EXPECT_EQ(printed("DueT").toString(), c.due);
    }
    // Printing leaves the assessment as it was.
    EXPECT_EQ(p.TaxableIncome, taxable);
    EXPECT_EQ(p.AmountDue, due);
    EXPECT_EQ(p.TaxesPaid, paid);
}

// Every figure of the summary stands beside its caption: a deduction not claimed is left
// out rather than printed as a bare 0.00, in both languages.
TEST_F(SummaryPrint, NoFigurePrintsWithoutItsCaption) {
    data::CD().print.PrintDestination = 0;
    auto& p = data::CD().person;
    p.ded3 = 2500; // one deduction claimed: it prints with its caption
    engine::assess(p);
    for (int language : {0, 1}) {
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        ASSERT_TRUE(reports::SSumPrint({}));
        pdfText(language);
        const QString text = testing_support::PdfText(report::PdfBeside(report::rptMainReport().PrintFileName), true);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(testing_support::FigureOnlyLines(text), QStringList()) << text.toStdString();
        EXPECT_TRUE(text.contains(language == 0 ? "Donations to S 18A org" : "4011 - Skenkings aan 18A org."))
            << text.toStdString();
    }
}

// The tax-paid caption stays whatever the foreign credit; the note stands apart.
TEST_F(SummaryPrint, TaxPaidKeepsItsCaptionAndTheNoteShowsOnlyAboveTheCeiling) {
    auto& p = data::CD().person;
    p.TaxesPaid = p.TaxAfterRebates + 5000; // a refund: the tax-paid caption is line 1
    for (double claimed : {0.0, 10000.0}) {
        p.TP6D = claimed; // a foreign dividend tax qualifies whole
        p.ForeignCreditLimit = 5000;
        ASSERT_TRUE(reports::SSumPrint({}));
        EXPECT_EQ(printed("TaxPaidCommitTLine1").toString(), "Total tax paid");
        EXPECT_EQ(printed("IfS6quatApp").toString(), claimed > 5000 ? "(s6quat applies)" : "");
    }
}

TEST_F(SummaryPrint, TravelLineCountsAClaimWithoutAnAllowance) {
    auto& p = data::CD().person;
    p.TravelComInc4015 = 800;
    p.ded8 = 0;
    ASSERT_TRUE(reports::SSumPrint({}));
    EXPECT_EQ(printed("TravExpN").toDouble(), 800);
    EXPECT_EQ(printed("TravExpT").toString(), "4014/5 - Travel expenses");
}

TEST_F(SummaryPrint, SiteNoteUntilSixtyFive) {
    auto& p = data::CD().person;
    p.tp1 = p.TaxAfterRebates + 1500;
    for (int age : {64, 65}) {
        p.PERS5 = static_cast<int16_t>(age);
        ASSERT_TRUE(reports::SSumPrint({}));
        EXPECT_EQ(printed("SiteT1").toString().contains("An amount of R 1 500.00"), age == 64) << age;
    }
}

// ---- the window ----

TEST_F(SummaryPrint, WindowPagesWrapAndTheDeductionsTotalStandsAlone) {
    auto& w = ui::Get<reports::frmSSumm>();
    w.Show();
    EXPECT_EQ(w.Label10->Caption(), "Page 1 of 4");
    w.CSCmdBtn1->click();
    EXPECT_EQ(w.PageNo, 4);
    EXPECT_EQ(w.Label10->Caption(), "Page 4 of 4");
    w.CSCmdBtn2->click();
    EXPECT_EQ(w.PageNo, 1);
    // No deduction: one row, the total, at 360 + 120 in yellow.
    EXPECT_EQ(w.Label3[0]->Caption(), "Total deductions allowed");
    EXPECT_EQ(w.Label3[0]->Top(), 480);
    EXPECT_FALSE(w.Label3[1]->Visible());
    EXPECT_EQ(w.Label8_2->Caption(), reports::DueCaption(reports::Figures(data::CD().person).dueToTaxpayer, 0));
    // Nothing itemised and no printout to attach: the itemised options stay disabled.
    EXPECT_FALSE(w.Check3->Enabled());
    EXPECT_FALSE(w.Check7->Enabled());
    w.Unload();
}

// Every amount of the window shows in its format, the first one too when the window
// opens (a focused field shows its bare editing form, "600000"), and the first row of
// each page stands below its page's caption, not across it.
TEST_F(SummaryPrint, WindowShowsEachAmountFormattedAndEachFirstRowBelowItsCaption) {
    auto& p = data::CD().person;
    p.MCode3699 = p.RetFundRemuneration = 600000;
    auto& w = ui::Get<reports::frmSSumm>();
    w.Show();
    QApplication::processEvents();
    for (const auto& [name, field] : w.Amounts) {
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus) << name.toStdString();
        EXPECT_EQ(field->text(), vb::Format(field->Value(), "# ##0.00")) << name.toStdString();
    }
    EXPECT_EQ(w.Amount("sidbEdit1(2)")->text(), "600 000.00");
    for (int page = 0; page < 4; ++page) {
        ui::Frame* frame = w.Frame[page];
        const int captionBottom = frame->contentsRect().top();
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(frame)) continue;
            EXPECT_GE(child->geometry().top(), captionBottom)
                << "page " << page + 1 << ": " << child->objectName().toStdString();
        }
    }
    w.Unload();
}

TEST_F(SummaryPrint, WindowPrintsFromThePanelAndHidesIt) {
    auto& w = ui::Get<reports::frmSSumm>();
    w.Show();
    w.cmdPrint->click();
    EXPECT_TRUE(w.Frame[4]->isVisible());
    w.Option2->setChecked(true);
    data::CD().print.PrintDestination = 7; // reset by the button
    w.cmdVR->click();
    EXPECT_EQ(data::CD().print.PrintDestination, 0);
    EXPECT_EQ(data::CD().print.PrintLanguage, 1);
    EXPECT_FALSE(w.Frame[4]->isVisible());
    EXPECT_EQ(printed("SolarDedT").toString(), "Min kortings");
    EXPECT_EQ(report::rptMainReport().OpenPreviews().size(), 1u);
    w.Unload();
}

// Both summaries find what is itemised and what capital gains there are to attach with
// nothing installed by the main window: a flag of the 31 lists counts only at exactly 1,
// and capital gains open the calculator's options once itemised particulars are ticked.
TEST_F(SummaryPrint, BothWindowsOfferTheAttachmentsOfWhatIsItemised) {
    struct Case {
        const char* what;
        int16_t data::Person::*flag;
        int16_t value;
        bool itemised;   // "Include itemised particulars" enabled
        bool gainsShown; // "Include C.G. Calculator Details" enabled once it is ticked
    } cases[] = {
        {"nothing itemised", nullptr, 0, false, false},
        {"a list flagged 1", &data::Person::ITaxPayed, 1, true, false},
        {"a list flagged 2", &data::Person::ITaxPayed, 2, false, false},
        {"capital gains", &data::Person::ICGT, 1, true, true},
    };
    for (const Case& c : cases) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (full ? " / full assessment" : " / summary"));
            data::CD().person = salaried();
            if (c.flag) data::CD().person.*c.flag = c.value;
            ui::Form* window = full ? static_cast<ui::Form*>(&ui::Get<reports::frmFullAss>())
                                    : static_cast<ui::Form*>(&ui::Get<reports::frmSSumm>());
            ui::CheckBox* itemised = full ? ui::Get<reports::frmFullAss>().Check3 : ui::Get<reports::frmSSumm>().Check3;
            ui::CheckBox* gains = full ? ui::Get<reports::frmFullAss>().Check7 : ui::Get<reports::frmSSumm>().Check7;
            ui::CheckBox* certificates = full ? ui::Get<reports::frmFullAss>().chkIncTAxCertInfo
                                              : ui::Get<reports::frmSSumm>().chkIncTAxCertInfo;
            window->Show();
            EXPECT_EQ(itemised->Enabled(), c.itemised);
            EXPECT_TRUE(certificates->Enabled()); // the individual's own printout, always there
            if (itemised->Enabled()) itemised->click();
            EXPECT_EQ(gains->Enabled(), c.gainsShown);
            window->Unload();
        }
    }
}

} // namespace

// The subsistence claims print as the assessment allows them: 4017 typed 22 800 against a
// 3704 allowance of 20 000 prints 20 000; 4019 typed with no foreign allowance prints nil.
TEST_F(SummaryPrint, SubsistenceClaimsPrintWithinTheirAllowances) {
    auto& p = data::CD().person;
    p.Certificates[0].CertIncomeRecCode[0] = 3704;
    p.Certificates[0].CertIncomeRec[0] = 20000;
    p.SubAllowance4017 = 22800;
    p.ForSubAllowance4019 = 500;
    engine::assess(p);
    ASSERT_TRUE(reports::SSumPrint({}));
    EXPECT_EQ(printed("ToolAllowN").toDouble(), 20000);
    EXPECT_EQ(printed("ToolAllowT").toString(), "4017 - Claim against subsistence");
    EXPECT_EQ(printed("ForSubAllowance4019N").toDouble(), 0);
    EXPECT_EQ(printed("ForSubAllowance4019T").toString(), "4019 - Taxable foreign subsistence claim");
}

// The total income printed takes a foreign trade loss off the other foreign income only, as
// the assessment does: salary 420 000, foreign interest 60 000, foreign business loss
// 50 000: 430 000; with no foreign interest the salary stands whole.
TEST_F(SummaryPrint, TotalIncomeTakesTheForeignLossOffTheForeignIncomeOnly) {
    auto& p = data::CD().person;
    for (double interest : {60000.0, 0.0}) {
        SCOPED_TRACE(interest);
        p.LossBuss4223 = 50000;
        p.ForInterest4218 = interest;
        engine::assess(p);
        ASSERT_TRUE(reports::SSumPrint({}));
        EXPECT_EQ(printed("TotInc").toDouble(), interest > 0 ? 430000 : 420000);
        EXPECT_EQ(printed("TotInc").toDouble(), p.TotalIncome);
    }
}

namespace {

// s20A on the summary: salary 1 200 000 and a business loss of 80 000 answered
// "ring-fenced". Below the R1 817 000 threshold the loss is set off: taxable income
// 1 120 000, tax 251 258 + 41% x 262 100 = 358 719 less 17 235 = 341 484 (worked in
// tests/individual/test_ring_fence.cpp); with a salary of 2 000 000 it is kept out: 2 000 000,
// 644 489 + 45% x 183 000 = 726 839 less 17 235 = 709 604. Both languages.
TEST_F(SummaryPrint, ALossAnsweredRingFencedBelowTheThresholdIsPrintedAsSetOff) {
    const struct {
        double salary, businessIncome;
        const char *taxable, *tax;
    } cases[] = {
        {1200000, -80000, "1 120 000", "341 484"},
        {2000000, 0, "2 000 000", "709 604"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taxable);
        auto& p = data::CD().person;
        p = salaried();
        p.MCode3699 = c.salary;
        p.RetFundRemuneration = c.salary;
        data::BusinessStatement s;
        s.Address = QStringLiteral("Guest house");
        s.RentIncome = 20000;
        s.AdminCosts = 100000;
        s.COPSplit = QStringLiteral("Yes");
        p.LBT.push_back(s);
        individual::CalcAllStatements(p);
        engine::assess(p);
        EXPECT_DOUBLE_EQ(Figures(p).otherIncome, c.businessIncome);
        for (int language : {0, 1}) {
            data::CD().print.PrintLanguage = static_cast<int16_t>(language);
            ASSERT_TRUE(reports::SSumPrint({}));
            const QString text = pdfText(language);
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.taxable))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.tax))) << text.toStdString();
        }
    }
}

} // namespace
