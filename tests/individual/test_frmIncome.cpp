// The income screen: every field of its map shows and stores its value, the statement
// tab pages, adds and deletes, and the screen's own rules.
#include "data/ClientData.h"
#include "engine/Reset.h"
#include "individual/IndividualCommands.h"
#include "individual/IndividualCommands.h"
#include "individual/frmItemise.h"
#include "individual/business_statements.h"
#include "individual/frmIncome.h"
#include "individual/income_field_map.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ui_keys.h"

#include "fixtures.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <map>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

using individual::frmIncome;

namespace {

class IncomeScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        ui::script::Begin();
    }
    void TearDown() override {
        if (ui::IsLoaded<frmIncome>()) ui::Get<frmIncome>().Unload();
        ui::script::End();
        data::CD() = data::ClientData{};
    }
    static data::Person& P() { return data::CD().person; }
    static void addStatement(const char* name, double turnover) {
        data::BusinessStatement s;
        s.Address = QString::fromLatin1(name);
        s.RentIncome = turnover;
        P().LBT.push_back(s);
    }
};

} // namespace

TEST_F(IncomeScreen, OpensAndShowsTheCaptions) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    EXPECT_EQ(w.Caption(), "Income Details");
    EXPECT_EQ(w.SSIndexTab1->TabCaption(3), "Local Business Trade && Prof. Income.");
    EXPECT_EQ(w.lblNumberOfLBT[0]->Caption(), "Local Buss.,Trade, Pro. && Rental Income : Number 0 of 0");
}

TEST_F(IncomeScreen, EveryFieldShowsAndStoresItsValue) {
    auto& p = P();
    data::BusinessStatement s;
    s.Address = QStringLiteral("Shop");
    p.LBT.push_back(s);
    p.ForeignCapGain4252 = 1; // keeps the foreign capital gain credit
    const auto& map = individual::IncomeFieldMap();
    // Values that every field can tell apart.
    p.LBTCurrent = 1;
    for (size_t i = 0; i < map.size(); ++i) {
        const auto& b = map[i];
        switch (b.conv) {
        case individual::Conv::Amount:
        case individual::Conv::Ident:
        case individual::Conv::Shown:
        case individual::Conv::Code: b.number(p) = 10 + static_cast<double>(i); break;
        case individual::Conv::Text:
            if (QLatin1String(b.control) != QLatin1String("txtDescription")) b.text(p) = QStringLiteral("t%1").arg(i);
            break;
        case individual::Conv::YesNoText: b.text(p) = QStringLiteral("Yes"); break;
        case individual::Conv::YesNoCode: b.flag(p) = 1; break;
        case individual::Conv::Check: b.flag(p) = 1; break;
        }
    }
    p.LBT[1].AssLossBF = 1e7; // a loss: the ring-fence answer stays as stored
    p.LBT[1].PartShare = 50;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    // Figures the screen works out itself are not compared.
    const QStringList worked = {
        "numGrossProfit",           "numAccountingProfLoss",    "numTaxableProfLoss", "numTotalForTaxation",
        "num4220RemOffShoreExempt", "num4220RemOffShoreAddInc", "numAssLossBF",       "numPartShare",
        "numForTaxCredCF"};
    for (size_t i = 0; i < map.size(); ++i) {
        const auto& b = map[i];
        const QString name = QString::fromLatin1(b.control);
        SCOPED_TRACE(name.toStdString());
        switch (b.conv) {
        case individual::Conv::Amount:
        case individual::Conv::Ident:
        case individual::Conv::Shown:
            if (!worked.contains(name)) {
                EXPECT_EQ(w.num(name)->Value(), 10 + static_cast<double>(i));
            }
            break;
        case individual::Conv::Code: EXPECT_EQ(w.code(name)->Value(), 10 + static_cast<int>(i)); break;
        case individual::Conv::Text:
            if (name != "txtDescription") {
                EXPECT_EQ(w.txt(name)->Text(), QStringLiteral("t%1").arg(i));
            }
            break;
        case individual::Conv::YesNoText:
        case individual::Conv::YesNoCode: EXPECT_TRUE(w.opt(name)->Value()); break;
        case individual::Conv::Check: EXPECT_EQ(w.chk(name)->Value(), 1); break;
        }
    }
    // Each change is stored at once (checked before the next change's own rules run).
    for (size_t i = 0; i < map.size(); ++i) {
        const auto& b = map[i];
        const QString name = QString::fromLatin1(b.control);
        SCOPED_TRACE(name.toStdString());
        switch (b.conv) {
        case individual::Conv::Amount:
        case individual::Conv::Ident:
            w.num(name)->setValue(3 + static_cast<double>(i));
            EXPECT_EQ(b.number(p), 3 + static_cast<double>(i));
            break;
        case individual::Conv::Shown: break;
        case individual::Conv::Code:
            w.code(name)->setValue(7);
            EXPECT_EQ(b.number(p), 7);
            break;
        case individual::Conv::Text:
            w.txt(name)->setText(QStringLiteral("new"));
            EXPECT_EQ(b.text(p), "new");
            break;
        case individual::Conv::YesNoText:
            w.opt(QString::fromLatin1(b.noControl))->setValue(true);
            EXPECT_EQ(b.text(p), "No");
            break;
        case individual::Conv::YesNoCode:
            w.opt(QString::fromLatin1(b.noControl))->setValue(true);
            EXPECT_EQ(b.flag(p), 2);
            break;
        case individual::Conv::Check:
            w.chk(name)->setValue(0);
            EXPECT_EQ(b.flag(p), 0);
            break;
        }
    }
}

TEST_F(IncomeScreen, DeletingTheMiddleStatementMovesTheLastDown) {
    addStatement("A", 1000);
    addStatement("B", 2000);
    addStatement("C", 3000);
    auto& w = ui::Get<frmIncome>();
    w.Show();
    EXPECT_EQ(w.lblNumberOfLBT[2]->Caption(), "Local Buss.,Trade, Pro. && Rental Income : Number 1 of 3");
    w.cmdForward->DoClick();
    EXPECT_EQ(w.txt("txtDescription")->Text(), "B");
    w.cmdDelete->DoClick();
    ASSERT_EQ(P().LBTMaxNum(), 2);
    EXPECT_EQ(P().LBT[1].Address, "A");
    EXPECT_EQ(P().LBT[2].Address, "C");
    EXPECT_EQ(P().LBT[2].RentIncome, 3000);
    EXPECT_EQ(P().LBTCurrent, 1);
    EXPECT_EQ(w.txt("txtDescription")->Text(), "A");
    EXPECT_EQ(w.lblNumberOfLBT[0]->Caption(), "Local Buss.,Trade, Pro. && Rental Income : Number 1 of 2");
    EXPECT_EQ(P().LBTCalcedTotal3698, 4000);
    // Deleting the rest leaves an empty, locked tab; another delete changes nothing.
    w.cmdDelete->DoClick();
    w.cmdDelete->DoClick();
    EXPECT_EQ(P().LBTMaxNum(), 0);
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_FALSE(w.txt("txtDescription")->isEnabled());
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_EQ(P().LBTCalcedTotal3698, 0);
    w.cmdDelete_Click();
    EXPECT_EQ(P().LBTMaxNum(), 0);
}

TEST_F(IncomeScreen, ActivationShowsStatementOneAndCurrentTotals) {
    addStatement("A", 1000);
    addStatement("B", 2000);
    addStatement("C", 3000);
    P().LBTCalcedTotal3698 = 1; // stale: activation works the totals out afresh
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdForward->DoClick();
    w.cmdForward->DoClick();
    EXPECT_EQ(P().LBTCurrent, 3);
    w.Hide();
    w.Show();
    EXPECT_EQ(P().LBTCurrent, 1);
    EXPECT_EQ(w.txt("txtDescription")->Text(), "A");
    for (auto* b : {w.cmdBack, w.cmdForward, w.cmdDelete, w.cmdCalculateLBT, w.cmdLBTPrint})
        EXPECT_TRUE(b->isEnabled());
    w.cmdBack->DoClick(); // from statement 1 to the last
    EXPECT_EQ(w.txt("txtDescription")->Text(), "C");
    EXPECT_EQ(w.num("numGrossProfit")->Value(), 3000);
    EXPECT_EQ(w.numLBTIncome->Value(), 6000);
}

TEST_F(IncomeScreen, AddOnlyAfterADescription) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdAdd->DoClick();
    EXPECT_EQ(P().LBTMaxNum(), 1);
    EXPECT_FALSE(w.num("numLBTIncomeC(0)")->isEnabled());
    w.cmdAdd->DoClick(); // no description yet: nothing happens
    EXPECT_EQ(P().LBTMaxNum(), 1);
    w.txt("txtDescription")->setText("Flat");
    EXPECT_TRUE(w.num("numLBTIncomeC(0)")->isEnabled());
    EXPECT_FALSE(w.num("numPartShare")->isEnabled()); // not in a partnership
    w.cmdAdd->DoClick();
    EXPECT_EQ(P().LBTMaxNum(), 2);
    EXPECT_TRUE(w.cmdBack->isEnabled());
    EXPECT_EQ(w.lblNumberOfLBT[1]->Caption(), "Local Buss.,Trade, Pro. && Rental Income : Number 2 of 2");
}

TEST_F(IncomeScreen, ShareAndContributionsAreChecked) {
    addStatement("A", 1000);
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.opt("optPartnershipYes")->setValue(true);
    EXPECT_TRUE(w.num("numPartShare")->isEnabled());
    w.num("numPartShare")->setValue(100);
    EXPECT_EQ(P().LBT[1].PartShare, 100);
    w.num("numPartShare")->setValue(100.01);
    EXPECT_EQ(P().LBT[1].PartShare, 0);
    w.num("numPartShare")->setValue(-20);
    EXPECT_EQ(P().LBT[1].PartShare, 0);
    w.num("numPenCon4049")->setValue(-5000);
    EXPECT_EQ(P().LBT[1].PenCon4049, 0);
    const QStringList shown = ui::script::MessageTexts();
    EXPECT_TRUE(shown.contains("Only a maximum of 100% can be entered!"));
    EXPECT_EQ(shown.count("A negative amount cannot be entered here!"), 2);
    // Answering No clears the share and contributions and locks them.
    w.num("numPartShare")->setValue(40);
    w.num("numPenCon4049")->setValue(5000);
    w.opt("optPartnershipNo")->setValue(true);
    EXPECT_EQ(P().LBT[1].PartShare, 0);
    EXPECT_EQ(P().LBT[1].PenCon4049, 0);
    EXPECT_EQ(P().LBT[1].PenContributionsYesNo, "No");
    EXPECT_FALSE(w.num("numPenCon4049")->isEnabled());
}

// s6quat(1B)(b) on the foreign page: foreign interest of 20 000, all the taxable income,
// with foreign tax 9 000: tax 18% = 3 600, the limit 20 000 / 20 000 x 3 600 = 3 600, so
// 5 400 is carried forward; 1 000 typed as brought forward finds no room and is carried on
// with it: 6 400.
TEST_F(IncomeScreen, ForeignTaxCreditsBroughtAndCarriedForward) {
    auto& p = P();
    p.PERS5 = 48;
    p.ForInterest4218 = 20000;
    p.TP6I = 9000;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdCalculate->DoClick();
    EXPECT_NEAR(p.ForeignTaxCredit, 3600, 0.005);
    EXPECT_NEAR(w.num("numForTaxCredCF")->Value(), 5400, 0.005);
    EXPECT_TRUE(w.num("numForTaxCredCF")->isReadOnly());
    w.num("numForTaxCredBF")->setValue(1000);
    EXPECT_EQ(p.ForTaxCredBF, 1000);
    w.cmdCalculate->DoClick();
    EXPECT_NEAR(w.num("numForTaxCredCF")->Value(), 6400, 0.005);
}

// s6quat(1): a foreign tax on a capital gain is credited only against a foreign gain. The
// note beside 4114 stands while a credit is typed with no 4252 gain, on loading and as
// either figure is typed, with no message box; the typed credit is kept as typed.
TEST_F(IncomeScreen, ACreditWithoutAForeignGainSaysItCountsOnlyAgainstOne) {
    auto& p = P();
    p.ForCGTTaxCred4114 = 500; // stored before any foreign gain
    auto& w = ui::Get<frmIncome>();
    w.Show();
    auto* note = w.findChild<ui::Label*>(QStringLiteral("lblCredit4114Note"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->Caption(), individual::Credit4114WithoutGainNote());
    EXPECT_TRUE(note->Caption().contains("only against a foreign capital gain"));
    struct Step {
        const char* field;
        double value;
        bool noted;
    } steps[] = {
        {"num4252ForeignCapGain", 20000, false}, // now a gain to credit it against
        {"num4252ForeignCapGain", 0, true},
        {"num4114ForCGTDed", 0, false}, // no credit typed
        {"num4114ForCGTDed", 750, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.field) + " " + std::to_string(s.value));
        w.num(QString::fromLatin1(s.field))->setValue(s.value);
        EXPECT_EQ(!note->isHidden(), s.noted);
    }
    EXPECT_EQ(p.ForCGTTaxCred4114, 750);
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
}

// The calculator's gains here are before the residence and small business exclusions and
// the other owners' and the spouse's shares; the return's 4250 to 4253 are after them, per
// line (the review window and the printed return). No caption here names those codes.
TEST_F(IncomeScreen, TheCapitalGainsSayTheyAreBeforeTheExclusions) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    QStringList captions;
    for (const auto* l : w.findChildren<ui::Label*>()) captions << l->Caption();
    for (const char* c : {"Local capital gain before exclusions and shares",
                          "Local capital loss before exclusions and shares",
                          "Foreign capital gain before exclusions and shares",
                          "Foreign capital loss before exclusions and shares"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(c))) << c;
    for (const char* code : {"4250", "4251", "4252", "4253"})
        EXPECT_TRUE(captions.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(code)))).isEmpty())
            << code;
}

TEST_F(IncomeScreen, CalculateCommand) {
    auto& p = P();
    p.OneMillExempYesNo = 1;
    p.RemOffShore4220 = 2000000;
    p.ProfBuss4222 = 1000;
    p.LossFarm0193 = 300;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdCalculate->DoClick();
    EXPECT_EQ(p.RemOffShoreAddInc4220, 750000);
    EXPECT_EQ(w.num("num4220RemOffShoreAddInc")->Value(), 750000);
    EXPECT_EQ(p.NetBusinessProfit, 750700);
    EXPECT_EQ(p.ForeignIncomeGross, 2000700);
    EXPECT_GE(p.TotalIncome, 750700);

    // A current-year lump sum needs its 'T' mark before the assessment runs.
    p.lumps(2026).RetrenchmentLumps = 0.01;
    p.TotalIncome = 0;
    w.cmdCalculate->DoClick();
    ASSERT_FALSE(ui::script::MessageTexts().isEmpty());
    EXPECT_TRUE(ui::script::MessageTexts().last().startsWith("You must select the 'T' button"));
    EXPECT_EQ(p.TotalIncome, 0);

    w.SSIndexTab1->setTab(3);
    EXPECT_FALSE(w.cmdCalculate->isEnabled());
    w.SSIndexTab1->setTab(1);
    EXPECT_TRUE(w.cmdCalculate->isEnabled());
}

// A short year keeps the whole R36 000 (s12T(4)(a)); the contributions of earlier years,
// typed in the frame, bring in the R500 000 of all years (s12T(4)(c)): R36 000 this year on
// R480 000 before is R16 000 above it, taxed at 40%: R6 400.
TEST_F(IncomeScreen, TaxFreeInterestFrame) {
    auto& p = P();
    p.AssStartDateEntered = p.AssEndDateEntered = 1;
    p.pers9 = 45717;
    p.pers10 = 45717 + 239; // 240 days
    p.TFIContri4204 = 36000;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdLocalBankInt->DoClick();
    EXPECT_TRUE(w.Frame4[7]->Visible());
    w.cmdOKLocalIntANDCalc[1]->DoClick();
    EXPECT_TRUE(w.Frame4[7]->Visible());
    EXPECT_EQ(w.Label1[32]->Caption(), "Excess of R 36 000");
    EXPECT_EQ(w.num("numTFITax4114")->Value(), 0);
    w.num("numTFIContriEarlier")->setValue(480000);
    EXPECT_EQ(p.TFIContriEarlier, 480000);
    w.cmdOKLocalIntANDCalc[1]->DoClick();
    EXPECT_EQ(w.Label1[32]->Caption(), "Excess of R 500 000 in all");
    EXPECT_EQ(w.num("numTFIExcess4205")->Value(), 16000);
    EXPECT_NEAR(w.num("numTFITax4114")->Value(), 6400, 1e-9);
    w.cmdOKLocalIntANDCalc[0]->DoClick();
    EXPECT_FALSE(w.Frame4[7]->Visible());
    EXPECT_EQ(p.ITBankInt, 1);
}

// The interest panel's OK and Calculate work the whole assessment out, as every window's do:
// 50 000 of local interest under 65 is 26 200 taxable after the s10(1)(i) exemption.
TEST_F(IncomeScreen, TheInterestPanelsButtonsBringTheInterestIntoTheAssessment) {
    for (int button : {0, 1}) {
        SCOPED_TRACE(button == 0 ? "OK" : "Calculate");
        data::CD() = data::ClientData{};
        auto& p = P();
        p.PERS5 = 40;
        auto& w = ui::Get<frmIncome>();
        w.Show();
        w.cmdLocalBankInt->DoClick();
        w.num("numInterestInc4201")->setValue(50000);
        ASSERT_EQ(p.TaxableIncome, 0);
        w.cmdOKLocalIntANDCalc[button]->DoClick();
        EXPECT_DOUBLE_EQ(p.TaxableIncome, 26200);
        w.Unload();
    }
}

TEST_F(IncomeScreen, ItemisedAmountsAreLockedAndTheButtonsReachTheGrid) {
    auto& p = P();
    p.ILump = 1;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    for (const char* name : {"num4220RemOffShore", "num4220RemOffShoreExempt", "num4220RemOffShoreAddInc"})
        EXPECT_TRUE(w.num(name)->ReadOnly()) << name;
    EXPECT_FALSE(w.num("num4218ForInterest")->ReadOnly());
    // The grid and the capital gains calculator are screens of this library: always there.
    EXPECT_TRUE(w.cmdItemise[2]->isEnabled());
    EXPECT_TRUE(w.cmdItemise[10]->isEnabled());
}

TEST_F(IncomeScreen, HelpPanelLayouts) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdInfo[17]->DoClick();
    EXPECT_TRUE(w.fraInfo->Visible());
    EXPECT_EQ(w.fraInfo->Height(), 4245);
    EXPECT_EQ(w.cmdOKInfo->Top(), 3840);
    EXPECT_EQ(w.lblInfo->Caption(), "Income Details: Remuneration/benefits earned offshore");
    EXPECT_TRUE(w.txtInfo->Text().startsWith("From 1st March 2020 SARS implements"));
    w.cmdInfo[4]->DoClick();
    EXPECT_EQ(w.fraInfo->Height(), 2445);
    EXPECT_EQ(w.cmdOKInfo->Top(), 2025);
    w.SSIndexTab1->setTab(2);
    EXPECT_TRUE(w.fraInfo->Visible());
    w.cmdOKInfo->DoClick();
    EXPECT_FALSE(w.fraInfo->Visible());
}

namespace {

QString sourceFile(const QString& relative) {
    QFile f(testing_support::SourceDir() + QLatin1Char('/') + relative);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The caption that stands before each field of a statement printout: a table row's first
// cell, or the words before "Field:" in a line of text.
std::map<QString, QString> printedCaptions(const QString& templ) {
    std::map<QString, QString> out;
    static const QRegularExpression row(QStringLiteral(
        R"(<td width="75%">(?:<b>)?([^<]*)(?:</b>)?</td><td align="right">(?:<b>)?(?:\{\{#money\}\})?\{\{(\w+)\}\})"));
    static const QRegularExpression inLine(QStringLiteral(R"(([A-Za-z][\w ]*?): \{\{(\w+)\}\})"));
    for (const QRegularExpression* re : {&row, &inLine})
        for (auto it = re->globalMatch(templ); it.hasNext();) {
            const auto m = it.next();
            out[m.captured(2)] = QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().trimmed();
        }
    return out;
}

} // namespace

// Every label of the business statement, on the statement tab and on the printout in both
// languages, against the captions of tests/individual/data/statement_labels.txt: control,
// the field the printout shows it by, the caption, the Afrikaans printout's caption.
TEST_F(IncomeScreen, StatementLabelsOnTheWindowAndThePrintout) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    const auto english = printedCaptions(sourceFile(QStringLiteral("templates/LBTPrntE.rpt")));
    const auto afrikaans = printedCaptions(sourceFile(QStringLiteral("templates/LBTPrntA.rpt")));
    int rows = 0;
    for (const QString& line : sourceFile(QStringLiteral("tests/individual/data/statement_labels.txt")).split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList c = line.split('\t');
        ASSERT_EQ(c.size(), 4) << line.toStdString();
        ++rows;
        SCOPED_TRACE(c[0].toStdString());
        const QString caption = c[2];
        ASSERT_NE(w.label(c[0]), nullptr);
        EXPECT_EQ(w.label(c[0])->Caption().toStdString(), caption.toStdString());
        if (c[1] == QLatin1String("-")) continue;
        const QString shown = QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
        ASSERT_TRUE(english.count(c[1])) << c[1].toStdString();
        EXPECT_EQ(english.at(c[1]).toStdString(), shown.toStdString()) << "English printout";
        ASSERT_TRUE(afrikaans.count(c[1])) << c[1].toStdString();
        EXPECT_EQ(afrikaans.at(c[1]).toStdString(), c[3].toStdString()) << "Afrikaans printout";
    }
    EXPECT_EQ(rows, 77);
}

// The certificate tab's and its pop-up panels' information buttons: each sits on its
// section and opens its own help text in the panel, in front of the pop-up it sits on.
TEST_F(IncomeScreen, CertificateAndLumpSumInfoButtonsOpenTheirTexts) {
    struct Case {
        int index;
        const char* section; // the object name of the frame it sits on ("" the tab page)
        const char* heading;
        const char* bodyStart;
        int height;
    };
    const Case cases[] = {
        {0, "", "Income Details: Retire/Retrench L/Sums", "Kelvor needs tax certificates to be entered", 2445},
        {1, "fraCertIncome", "Income Details: Income && Codes", "You must enter individual remuneration amounts", 4245},
        {2, "fraCertDeductions", "Income Details: Deductions/ Contributions", "Code 4582 is a SARS information code",
         2445},
        {3, "fraCertTax", "Income Details: Code 4116", "Code 4116 amounts on the IRP5", 2445},
        {14, "fraLSExTrOK", "Income Details: Lump Sums", "The screen comprises of 3 columns", 4245},
        {16, "fraRFundContri", "Income Details: Retirement Fund contributions ",
         "The employer's contributions entered here", 2445},
    };
    auto& w = ui::Get<frmIncome>();
    w.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(w.cmdInfo.Exists(c.index));
        ui::CommandButton* b = w.cmdInfo[c.index];
        const QString section = QString::fromLatin1(c.section);
        QWidget* holder = section.isEmpty() ? w.SSIndexTab1->Page(0) : w.findChild<QWidget*>(section);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(b->parentWidget(), holder);
        // A pop-up's button is clicked with the pop-up open; the help covers it.
        if (holder == w.fraLSExTrOK) w.cmdLumpSumXDet->DoClick();
        if (holder == w.fraRFundContri) w.fraRFundContri->setVisible(true);
        b->DoClick();
        EXPECT_TRUE(w.fraInfo->Visible());
        EXPECT_EQ(w.lblInfo->Caption(), QString::fromLatin1(c.heading));
        EXPECT_TRUE(w.txtInfo->Text().startsWith(QString::fromLatin1(c.bodyStart)));
        EXPECT_EQ(w.fraInfo->Height(), c.height);
        if (holder->window() == &w && holder != w.SSIndexTab1->Page(0) && holder->isVisible()) {
            const QWidget* top = w.childAt(w.fraInfo->geometry().center());
            EXPECT_TRUE(top == w.fraInfo || w.fraInfo->isAncestorOf(top));
        }
        w.cmdOKInfo->DoClick();
        EXPECT_FALSE(w.fraInfo->Visible());
        w.fraLSExTrOK->setVisible(false);
        w.fraRFundContri->setVisible(false);
    }
}

// Calculate ends with the focus on the lump-sum extra-detail button of the certificate
// page; started from another page the command still runs to its end.
TEST_F(IncomeScreen, CalculateEndsOnTheLumpSumButton) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.activateWindow();
    w.cmdCalculate->setFocus();
    w.cmdCalculate->DoClick();
    EXPECT_EQ(w.focusWidget(), w.cmdLumpSumXDet);

    P().TotalIncome = -1;
    w.SSIndexTab1->setTab(2);
    w.cmdCalculate->DoClick();
    EXPECT_NE(P().TotalIncome, -1); // the assessment ran
}

TEST_F(IncomeScreen, ClosingRecalculatesTheStatements) {
    addStatement("A", 1000);
    auto& w = ui::Get<frmIncome>();
    w.Show();
    P().LBT[1].RentIncome = 5000; // stored but not yet worked out
    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<frmIncome>());
    EXPECT_EQ(P().LBTCalcedTotal3698, 5000);
}

TEST_F(IncomeScreen, OtherScreensReachTheTotalsWithoutOpeningIt) {
    addStatement("A", 1000);
    P().LBT[1].PenCon4049 = 500;
    P().TFIContri4204 = 36001;
    individual::RunGLOBAL_LBTCALC();
    individual::RunCalcExcessTaxFreeInt();
    EXPECT_FALSE(ui::IsLoaded<frmIncome>());
    EXPECT_EQ(P().LBTCalcedTotal3697, 1000);
    EXPECT_EQ(P().LBTCalcedTotalPenCon4049, 500);
    EXPECT_NEAR(P().TFITax4114, 0.4, 1e-9);
}

TEST_F(IncomeScreen, NoStatementOfTheLastClientSurvivesAReset) {
    addStatement("A", 1000);
    addStatement("B", 1000);
    P().LBT[0].Address = "placeholder";
    P().LBTCurrent = P().LBTCaptionNo = 2;
    engine::ResetPersonGlobals();
    EXPECT_EQ(P().LBTMaxNum(), 0);
    EXPECT_EQ(P().LBTCurrent, 0);
    EXPECT_TRUE(P().LBT[0].Address.isEmpty());
}

TEST_F(IncomeScreen, ItemiseButtonHandsOverToTheGrid) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    ASSERT_TRUE(w.cmdItemise[2]->isEnabled());
    EXPECT_TRUE(w.cmdItemise[10]->isEnabled()); // the capital gains calculator is always part of the screens
    w.cmdItemise[2]->DoClick();
    EXPECT_EQ(P().ItemiseCaller, "IncomeScreen");
    EXPECT_EQ(P().ItemiseIncomeTable, 2);
    ASSERT_TRUE(ui::IsLoaded<individual::frmItemise>());
    EXPECT_EQ(ui::Get<individual::frmItemise>().Caption(), "Itemising of 4259 - Foreign Remuneration");
    EXPECT_FALSE(w.isEnabled());
    ui::Get<individual::frmItemise>().Unload();
    w.setEnabled(true);
}


// Every typed amount of the income screen that cannot rightly be negative (an amount
// received, paid or claimed, or a loss held as a positive figure in its own field) refuses
// a negative entry as it is typed: one message naming the field, the field keeps its amount
// and the person the amount stored, the focus comes back to it. The fields that can be
// negative (the farming result, a statement's profit or loss and its lines from the
// accounts) take one. The table is the screen's own field map.
TEST_F(IncomeScreen, EveryAmountThatCannotBeNegativeRefusesANegativeEntry) {
    auto& p = P();
    addStatement("Shop", 0);
    p.LBTCurrent = 1;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    int refusing = 0, signedFields = 0;
    for (const auto& b : individual::IncomeFieldMap()) {
        if (b.conv != individual::Conv::Amount && b.conv != individual::Conv::Ident) continue;
        const QString name = QString::fromLatin1(b.control);
        SCOPED_TRACE(name.toStdString());
        ui::NumberEdit* field = w.num(name);
        ASSERT_NE(field, nullptr);
        ui_test::BringForward(field);
        field->setReadOnly(false);
        field->setValue(40);
        ASSERT_EQ(b.number(p), 40);
        ui::script::ClearRecord();
        ASSERT_TRUE(ui_test::Focus(field));
        ui_test::SelectAllText();
        ui_test::Type(QStringLiteral("-1000"));
        field->Commit(); // the entry completed, as leaving the field or Enter does
        const QStringList said = ui::script::MessageTexts();
        if (b.refusesNegative()) {
            ++refusing;
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said[0].contains(QStringLiteral("\"%1\" cannot be negative").arg(individual::ShownCaption(b))))
                << said[0].toStdString();
            EXPECT_EQ(field->Value(), 40);
            EXPECT_EQ(b.number(p), 40);
            EXPECT_EQ(field->Text(), QStringLiteral("-1000")); // the entry stays to be corrected
            EXPECT_EQ(QApplication::focusWidget(), field);
        } else {
            ++signedFields;
            EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
            EXPECT_EQ(field->Value(), -1000);
            EXPECT_EQ(b.number(p), -1000);
        }
    }
    EXPECT_EQ(signedFields, 41); // FarmProfitLoss, three statement results, 37 lines of the accounts
    EXPECT_GT(refusing, 50);
}

// The two entries of the issue: R -1 000 of local interest and R -90 000 of foreign
// dividends (4216) are refused; the Full Assessment never sees a negative interest.
TEST_F(IncomeScreen, NegativeInterestAndForeignDividendsAreRefused) {
    const struct {
        const char* control;
        const char* typed;
    } cases[] = {{"numInterestInc4201", "-1000"}, {"num4216ForDivInc", "-90000"}};
    auto& w = ui::Get<frmIncome>();
    w.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        ui::NumberEdit* field = w.num(QString::fromLatin1(c.control));
        ui_test::BringForward(field);
        ui::script::ClearRecord();
        ASSERT_TRUE(ui_test::Focus(field));
        ui_test::Type(QString::fromLatin1(c.typed));
        field->Commit();
        EXPECT_EQ(ui::script::MessageTexts().size(), 1);
        EXPECT_EQ(field->Value(), 0);
    }
    EXPECT_EQ(P().InterestInc4201, 0);
    EXPECT_EQ(P().ForDivInc4216, 0);
}

// Delete asks before a business statement goes: Yes deletes it, No and Esc (the box answers
// No) keep every statement and its figures. The question names the statement.
TEST_F(IncomeScreen, StatementDeleteAsksFirst) {
    for (const auto& c : individual_tests::kDeleteAnswers) {
        SCOPED_TRACE(c.answer);
        data::CD() = data::ClientData{};
        addStatement("Corner shop", 500000);
        addStatement("Flat", 60000);
        P().LBTCurrent = 1;
        auto& w = ui::Get<frmIncome>();
        w.Show();
        ui::script::ClearRecord();
        ui::script::QueueAnswer(c.reply);
        w.cmdDelete->DoClick();
        ASSERT_EQ(ui::script::MessageTexts().size(), 1);
        EXPECT_EQ(ui::script::MessageTexts()[0], "Delete the statement Corner shop (statement 1 of 2)?");
        EXPECT_EQ(ui::script::Record()[0].title, "DELETE !");
        if (c.deletes) {
            ASSERT_EQ(P().LBTMaxNum(), 1);
            EXPECT_EQ(P().LBT[1].Address, "Flat");
        } else {
            ASSERT_EQ(P().LBTMaxNum(), 2);
            EXPECT_EQ(P().LBT[1].Address, "Corner shop");
            EXPECT_EQ(P().LBT[1].RentIncome, 500000);
            EXPECT_EQ(w.txt("txtDescription")->Text(), "Corner shop");
        }
        w.Unload();
    }
}

// s20A beside the ring-fence answer: a "Yes" below the start of the maximum marginal rate
// keeps nothing out, and the page says so; at or above it, or answered No, no word. Salary
// 1 200 000 and a loss of 80 000: set off, taxable income 1 120 000 (worked in
// test_ring_fence.cpp); salary 2 000 000: kept out, 2 000 000.
TEST_F(IncomeScreen, AYesBelowTheRingFenceThresholdSaysWhyTheLossIsSetOff) {
    const struct {
        double salary;
        bool yes;
        bool note;
        double total, taxableIncome;
    } cases[] = {
        {1200000, true, true, -80000, 1120000},
        {2000000, true, false, 0, 2000000},
        {1200000, false, false, -80000, 1120000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.salary);
        data::CD() = data::ClientData{};
        data::TaxCertificate salary;
        salary.CertIncomeRecCode[0] = 3601;
        salary.CertIncomeRec[0] = c.salary;
        P().Certificates = {salary};
        data::BusinessStatement s;
        s.Address = QStringLiteral("Guest house");
        s.RentIncome = 20000;
        s.AdminCosts = 100000;
        P().LBT.push_back(s);
        auto& w = ui::Get<frmIncome>();
        w.Show();
        w.SSIndexTab1->setTab(3);
        w.LBTIndexTab->setTab(2);
        w.opt(c.yes ? "optRingFenceYes" : "optRingFenceNo")->setValue(true);
        EXPECT_EQ(P().LBT[1].COPSplit, c.yes ? "Yes" : "No");
        EXPECT_EQ(w.lblRingFenceNote->isVisible(), c.note);
        if (c.note) {
            // Each amount held together on one line (no-break spaces).
            // The figure compared: the taxable income with the loss set off, 1 120 000, plus
            // the loss set off, 80 000: 1 200 000.
            EXPECT_TRUE(w.lblRingFenceNote->text().contains(QStringLiteral("(R\u00A01\u00A0120\u00A0000)")));
            EXPECT_TRUE(w.lblRingFenceNote->text().contains(QStringLiteral("(R\u00A080\u00A0000)")));
            EXPECT_TRUE(w.lblRingFenceNote->text().contains(QStringLiteral("R\u00A01\u00A0200\u00A0000")));
            EXPECT_TRUE(w.lblRingFenceNote->text().contains(QStringLiteral("R\u00A01\u00A0817\u00A0000")));
        }
        EXPECT_EQ(w.num("numTotalForTaxation")->Value(), c.total);
        EXPECT_EQ(w.numLBTIncome->Value(), c.total);
        EXPECT_NEAR(P().TaxableIncome, c.taxableIncome, 0.005);
        w.Unload();
    }
}
