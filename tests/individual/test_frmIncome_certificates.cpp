// The certificate tab of the income screen: caption and paging, a refused code that never
// reaches the record, the type locking, the fund panel and the 'T' options.
#include "data/ClientData.h"
#include "individual/frmIncome.h"
#include "individual/income_codes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ui_keys.h"

#include "fixtures.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>
#include <gtest/gtest.h>

using individual::frmIncome;

namespace {

class CertificateTab : public ::testing::Test {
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
    // A fresh client with two certificates, Acme Mills' (a 3601 line of 250 000) shown first.
    static frmIncome& twoCertificatesShown() {
        data::CD() = data::ClientData{};
        P().Certificates.assign(2, data::TaxCertificate());
        P().Certificates[0].CertEmpSource = "Acme Mills";
        P().Certificates[0].CertIncomeRecCode[0] = 3601;
        P().Certificates[0].CertIncomeRec[0] = 250000;
        P().Certificates[1].CertEmpSource = "Second";
        auto& w = ui::Get<frmIncome>();
        w.Show();
        return w;
    }
};

} // namespace

TEST_F(CertificateTab, CaptionPagingAndDelete) {
    P().Certificates.assign(3, data::TaxCertificate());
    P().Certificates[1].CertEmpSource = "Second";
    auto& w = ui::Get<frmIncome>();
    w.Show();
    EXPECT_TRUE(w.Label4[2]->Caption().endsWith("Number 1 of 3"));
    w.cmdIRPForward_Click();
    EXPECT_TRUE(w.Label4[2]->Caption().endsWith("Number 2 of 3"));
    EXPECT_EQ(w.txtEmpSource->text(), "Second");
    w.cmdIRPBack_Click();
    w.cmdIRPBack_Click();
    EXPECT_TRUE(w.Label4[2]->Caption().endsWith("Number 3 of 3"));
    // A deletion shows the neighbour: the certificate before the one deleted.
    w.cmdIRPDelete_Click();
    EXPECT_TRUE(w.Label4[2]->Caption().endsWith("Number 2 of 2"));
    EXPECT_EQ(w.txtEmpSource->text(), "Second");
    w.cmdIRPDelete_Click();
    EXPECT_TRUE(w.Label4[2]->Caption().endsWith("Number 1 of 1"));
    w.cmdIRPDelete_Click();
    EXPECT_TRUE(w.Label4[2]->Caption().endsWith("Number 1 of 1"));
    EXPECT_EQ(P().CertMaxNum(), 1);
}

TEST_F(CertificateTab, RefusedCodeKeepsTheOldCodeInTheRecord) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.numIncomeRec[1]->setValue(25000);
    emit w.numIncomeRecCode[1]->LostFocus();
    EXPECT_EQ(P().Certificates[0].CertIncomeRecCode[0], 3601); // an amount without a code
    EXPECT_EQ(w.numIncomeRecCode[1]->Value(), 3601);
    ui::script::QueueAnswer(ui::vbOK);
    w.numIncomeRecCode[1]->setValue(3901);
    emit w.numIncomeRecCode[1]->LostFocus();
    EXPECT_EQ(P().Certificates[0].CertIncomeRecCode[0], 3601);
    w.AddTaxCertsTotals();
    EXPECT_DOUBLE_EQ(P().IRP5TOT3901, 0);
    EXPECT_DOUBLE_EQ(P().MCode3699, 25000);
}

TEST_F(CertificateTab, TypeSwitchLocksTheDeductionLines) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.CertificateTypeSwitch(1);
    EXPECT_EQ(P().Certificates[0].IRP5Type, 1);
    EXPECT_FALSE(w.numDedContr[1]->isEnabled());
    EXPECT_FALSE(w.cmdRRLSCodeLookUp->isHidden());
    w.CertificateTypeSwitch(0);
    EXPECT_TRUE(w.numDedContr[1]->isEnabled());
    w.numIncomeRecCode[1]->setValue(3816);
    ui::script::QueueAnswer(ui::vbOK);
    w.CertificateTypeSwitch(1);
    EXPECT_EQ(P().Certificates[0].IRP5Type, 0);
    EXPECT_TRUE(w.optTypeTaxCert[0]->Value());
}

TEST_F(CertificateTab, FundPanelTotal) {
    P().Certificates[0].CertRFundContri[0] = 1; // shows the panel's button
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdRfundContrib_Click();
    w.numRFundContri[0]->setValue(1000);
    w.numRFundContri[3]->setValue(500);
    w.numRFundContri[7]->setValue(200);
    w.cmdRFundContriOK_Click();
    EXPECT_DOUBLE_EQ(w.numRFundContri[6]->Value(), 1500);
    const auto& c = P().Certificates[0];
    EXPECT_DOUBLE_EQ(c.CertRFundContriTotal, 1500);
    EXPECT_DOUBLE_EQ(c.CertRFundContri[0], 1000);
    EXPECT_DOUBLE_EQ(c.CertRFundContri[3], 500);
    EXPECT_DOUBLE_EQ(c.CertRFundContri[6], 200);
    EXPECT_DOUBLE_EQ(P().IRP5TOT4001, 0); // totals come from the deduction lines
}

TEST_F(CertificateTab, TOptionsFollowTheCurrentYearAmounts) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdLumpSumXDet_Click();
    w.currentYearLumps.at("numRetrenchmentLumps2026")->setValue(8000);
    EXPECT_TRUE(w.opt1stLumpTaken2026[1]->isEnabled());
    ui::script::QueueAnswer(ui::vbOK);
    w.cmdLSExTrOK_Click();
    EXPECT_TRUE(w.fraLSExTrOK->isVisible());
    w.opt1stLumpTaken2026[1]->click();
    EXPECT_EQ(P().FstLumpTaken2026, 2);
    w.cmdLSExTrOK_Click();
    EXPECT_FALSE(w.fraLSExTrOK->isVisible());
    w.currentYearLumps.at("numRetrenchmentLumps2026")->setValue(0);
    EXPECT_EQ(P().FstLumpTaken2026, 0);
    EXPECT_FALSE(w.opt1stLumpTaken2026[1]->isEnabled());
    w.numLumpsumExtraDet[21]->setValue(700);
    EXPECT_DOUBLE_EQ(P().lumps(2017).RRExGrtCTY0204, 700);
}

// A refused code does not stay in the field: the field shows the line's code again, so
// that leaving it for Calculate passes and Calculate makes 3699 current.
// The code boxes as a practitioner types into them: a box that shows 0 clicked before its
// 0 or tabbed into takes the code typed (3713, never 37130 and a range message); a code
// that is no SARS code for its line is refused in the words of a code, naming the box, and
// stays in the box as typed with the focus back on it, while the certificate keeps the
// line's code; leaving the box again uncorrected leaves it standing without a word, and Esc
// in the box puts the line's code back.
TEST_F(CertificateTab, CodeBoxesTakeWhatIsTypedAndRefuseWhatIsNoCode) {
    enum How { ClickedBeforeTheZero, TabbedInto, AllSelected };
    enum Lines { Income, Deduction };
    struct {
        How how;
        Lines lines;
        int line;
        int start; // the line's code before
        const char* typed;
        const char* shown; // the box's text after leaving it
        int kept;          // the certificate's code of the line
        const char* said;  // what the message begins with, or none
        const char* names; // the box named in it
    } cases[] = {
        {ClickedBeforeTheZero, Income, 1, 0, "3713", "3713", 3713, nullptr, nullptr},
        {TabbedInto, Income, 1, 0, "3713", "3713", 3713, nullptr, nullptr},
        {ClickedBeforeTheZero, Deduction, 2, 0, "4001", "4001", 4001, nullptr, nullptr},
        {TabbedInto, Deduction, 2, 0, "4001", "4001", 4001, nullptr, nullptr},
        {AllSelected, Income, 1, 3601, "3901", "3901", 3601,
         "Code 3901 needs to be entered on a 'Retire/Retrench Lump Sums' Certificate", "income line 1"},
        {AllSelected, Income, 4, 0, "37130", "37130", 0,
         "Code 37130 is not a valid Income Code: a source code has four digits", "income line 4"},
        {AllSelected, Income, 5, 0, "123456789012", "123456789012", 0,
         "Code 123456789012 is not a valid Income Code: a source code has four digits", "income line 5"},
        {AllSelected, Income, 6, 0, "3619", "3619", 0, "Code 3619 is not a valid Income Code", "income line 6"},
        {AllSelected, Deduction, 3, 0, "4999", "4999", 0, "Code 4999 is not a valid Income Code", "deduction line 3"},
        {AllSelected, Deduction, 4, 4001, "40010", "40010", 4001,
         "Code 40010 is not a valid Income Code: a source code has four digits", "deduction line 4"},
    };
    for (const auto& k : cases) {
        ui::script::ClearRecord();
        data::CD() = data::ClientData{};
        auto& w = ui::Get<frmIncome>();
        w.Show();
        ui::IntegerEdit* box = k.lines == Income ? w.numIncomeRecCode[k.line] : w.numDedContrCode[k.line];
        auto kept = [&] {
            const data::TaxCertificate& c = P().Certificates[0];
            const size_t i = static_cast<size_t>(k.line - 1);
            return k.lines == Income ? c.CertIncomeRecCode[i] : c.CertDedContrCode[i];
        };
        if (k.start != 0) {
            ASSERT_TRUE(ui_test::Focus(box));
            ui_test::SelectAllText();
            ui_test::Type(QString::number(k.start));
            ASSERT_TRUE(ui_test::Focus(w.cmdCalculate));
            ASSERT_EQ(kept(), k.start);
        }
        if (k.how == ClickedBeforeTheZero) {
            ASSERT_TRUE(ui_test::Focus(w.cmdCalculate));
            ui_test::ClickAtLeft(box);
        } else {
            ASSERT_TRUE(ui_test::Focus(box));
            if (k.how == AllSelected) ui_test::SelectAllText();
        }
        ui_test::Type(QString::fromLatin1(k.typed));
        ui_test::Focus(w.cmdCalculate);
        const QStringList said = ui::script::MessageTexts();
        EXPECT_EQ(box->Text(), QString::fromLatin1(k.shown)) << k.typed;
        EXPECT_EQ(kept(), k.kept) << k.typed;
        if (k.said) {
            EXPECT_EQ(said.size(), 1) << k.typed;
            if (said.size() != 1) continue;
            EXPECT_TRUE(said[0].startsWith(QString::fromLatin1(k.said))) << said[0].toStdString();
            EXPECT_TRUE(said[0].contains(QString::fromLatin1(k.names))) << said[0].toStdString();
            EXPECT_EQ(QApplication::focusWidget(), box) << k.typed; // back to the box, to correct it
            // Left again uncorrected: the code stands as typed, nothing more is said, and the
            // certificate still keeps the line's code.
            ASSERT_TRUE(ui_test::Focus(w.cmdCalculate));
            EXPECT_EQ(box->Text(), QString::fromLatin1(k.shown)) << k.typed;
            EXPECT_TRUE(ui::HoldsRefusedEntry(box)) << k.typed;
            EXPECT_EQ(kept(), k.kept) << k.typed;
            EXPECT_EQ(ui::script::MessageTexts().size(), 1) << k.typed;
            // Esc in the box puts the line's code back.
            ASSERT_TRUE(ui_test::Focus(box));
            ui_test::Esc();
            EXPECT_FALSE(ui::HoldsRefusedEntry(box)) << k.typed;
            EXPECT_EQ(box->Value(), k.kept) << k.typed;
            ASSERT_TRUE(ui_test::Focus(w.cmdCalculate));
            EXPECT_EQ(ui::script::MessageTexts().size(), 1) << k.typed;
        } else {
            EXPECT_TRUE(said.isEmpty()) << (said.isEmpty() ? std::string() : said[0].toStdString());
            EXPECT_EQ(QApplication::focusWidget(), w.cmdCalculate) << k.typed;
        }
        w.Unload();
    }
}

// A refused code leaves the certificate as it was: Calculate works on the line's code.
TEST_F(CertificateTab, ARefusedCodeNeverReachesTheAssessment) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.numIncomeRec[1]->setValue(25000);
    w.numIncomeRecCode[1]->setValue(3601);
    ASSERT_TRUE(ui_test::Focus(w.numIncomeRecCode[1]));
    ui_test::SelectAllText();
    ui_test::Type("3901"); // a lump-sum code on a remuneration certificate
    ui_test::Focus(w.cmdCalculate);
    ASSERT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_EQ(P().Certificates[0].CertIncomeRecCode[0], 3601);
    ASSERT_TRUE(ui_test::Focus(w.cmdCalculate));
    EXPECT_EQ(ui::script::MessageTexts().size(), 1);
    w.cmdCalculate->DoClick();
    EXPECT_DOUBLE_EQ(P().MCode3699, 25000);
    EXPECT_DOUBLE_EQ(P().Certificates[0].CertMCode3699, 25000);
}

// SARS's certificates carry no negative income: a negative income line is refused with a
// message and the line keeps its amount.
TEST_F(CertificateTab, ANegativeIncomeLineIsRefused) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.numIncomeRec[2]->setValue(12000);
    ASSERT_TRUE(ui_test::Focus(w.numIncomeRec[2]));
    ui_test::SelectAllText();
    ui_test::Type("-12000");
    ui_test::Focus(w.numDedContr[1]);
    ASSERT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_TRUE(ui::script::MessageTexts()[0].contains("cannot be negative"));
    EXPECT_DOUBLE_EQ(w.numIncomeRec[2]->Value(), 12000);
    EXPECT_DOUBLE_EQ(P().Certificates[0].CertIncomeRec[1], 12000);
    EXPECT_EQ(QApplication::focusWidget(), w.numIncomeRec[2]); // back to the line, to correct it
}

// The main income source code look-up shows SARS's list line for line: the headings, the
// employment codes, and the business codes by industry
// (tests/individual/data/source_code_lookup.txt, one line of the list a line); the
// statement tab's look-up shows the nine frequently used pairs before the same list.
// The README and the manual's income page tell the practitioner how many of the look-ups'
// codes show no description (to be looked up in SARS's table): the figures they give are the
// table's, counted here, so a description added to the table shows where they went stale.
TEST(SourceCodeLookUp, TheReadmeAndTheManualCountTheCodesWithoutADescription) {
    int count = 0;
    const individual::SourceCode* codes = individual::SourceCodes(&count);
    const auto bare = std::count_if(codes, codes + count, [](const individual::SourceCode& c) {
        return c.description == nullptr;
    });
    const QString said = QStringLiteral("%1 codes and profit/loss pairs").arg(count);
    const QString alone = QStringLiteral("%1 of them show the codes alone").arg(bare);
    const QString manualAlone = QStringLiteral("%1 show the codes alone").arg(bare);
    const struct {
        const char* file;
        QString count, bare;
    } pages[] = {{"README.md", said, alone}, {"help/manual/02-individual.html", said, manualAlone}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file);
        QFile f(testing_support::SourceDir() + QStringLiteral("/") + QString::fromLatin1(page.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll()).simplified();
        EXPECT_TRUE(text.contains(page.count)) << page.count.toStdString();
        EXPECT_TRUE(text.contains(page.bare)) << page.bare.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("SARS's table of source codes")));
    }
}

TEST(SourceCodeLookUp, BothListsShowTheRevenueServiceList) {
    data::CD() = data::ClientData{};
    ui::script::Begin();
    QFile f(testing_support::SourceDir() + QStringLiteral("/tests/individual/data/source_code_lookup.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList expected = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!expected.isEmpty() && expected.last().isEmpty()) expected.removeLast();
    const QStringList frequent = {"4280 4281 Sporting",
                                  "4282 4283 Collectibles",
                                  "4284 4285 Animal showing",
                                  "4286 4287 Gambling",
                                  "2428 2429 Renting of boats",
                                  "4210 4211 Local rental",
                                  "2408 2409 Renting of trucks, cars etc",
                                  "3110 3111 Author/composer/artist",
                                  "2416 2417 Renting of aircraft"};
    auto& w = ui::Get<frmIncome>();
    const struct {
        const char* list;
        ui::ListBox* box;
        QStringList lines;
    } cases[] = {
        {"List1", w.List1, expected},
        {"LBTList1", w.LBTList1, frequent + expected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(c.box->ListCount(), c.lines.size());
        for (int i = 0; i < std::min<int>(c.box->ListCount(), c.lines.size()); ++i)
            EXPECT_EQ(c.box->List(i).toStdString(), c.lines[i].toStdString()) << "line " << i + 1;
    }
    w.Unload();
    ui::script::End();
}

// One table gives every code its description in both look-ups: each code line of either list
// is its code(s) and the table's description, so a code that both lists show (3110/3111, the
// statement tab's "Author/composer/artist") reads the same in both; a loss code finds its
// profit code's description; no code stands twice in the table.
TEST(SourceCodeLookUp, EveryLineTakesItsCodesDescriptionFromTheOneTable) {
    int count = 0;
    const individual::SourceCode* codes = individual::SourceCodes(&count);
    std::set<int> seen;
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(seen.insert(codes[i].profit).second) << codes[i].profit;
        if (codes[i].loss != 0) {
            EXPECT_TRUE(seen.insert(codes[i].loss).second) << codes[i].loss;
        }
    }
    const struct {
        const char* list;
        const QStringList& lines;
    } lists[] = {{"main", individual::MainIncomeSourceCodeLines()},
                 {"statement", individual::BusinessSourceCodeLines()}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        for (const QString& line : l.lines) {
            bool isCode = false;
            const int code = line.left(4).toInt(&isCode);
            if (!isCode || (line.size() > 4 && line[4] != QLatin1Char(' '))) continue; // a heading
            const individual::SourceCode* c = individual::FindSourceCode(code);
            ASSERT_NE(c, nullptr) << line.toStdString();
            QString expected = QStringLiteral("%1").arg(c->profit, 4, 10, QLatin1Char('0'));
            if (c->loss != 0) expected += QStringLiteral(" %1").arg(c->loss, 4, 10, QLatin1Char('0'));
            if (c->description != nullptr) expected += QStringLiteral(" ") + QString::fromUtf8(c->description);
            EXPECT_EQ(line.toStdString(), expected.toStdString());
        }
    }
    const struct {
        int code;
        const char* description;
    } samples[] = {
        {3501, "Agriculture, forestry and fishing"},
        {3535, "Members of CC/Director of a company"},
        {102, "Pig farming"},
        {103, "Pig farming"},
        {3001, "SECTION 10(1)(cA)(i)"},
        {3015, "SECTION 10(1)(cM)"},
        {3110, "Author/composer/artist"},
        {3111, "Author/composer/artist"},
        {2416, "Renting of aircraft"},
        {3499, "Other not specified"},
        {4210, "Local rental"},
    };
    for (const auto& s : samples)
        EXPECT_EQ(individual::SourceCodeDescription(s.code).toStdString(), s.description) << s.code;
    EXPECT_TRUE(individual::MainIncomeSourceCodeLines().contains(QStringLiteral("3110 3111 Author/composer/artist")));
    EXPECT_TRUE(individual::MainIncomeSourceCodeLines().contains(QStringLiteral("2416 2417 Renting of aircraft")));
    EXPECT_TRUE(individual::SourceCodeDescription(9999).isEmpty());
}

// The tax withheld boxes refuse a negative amount as the income lines do, naming the box;
// a positive amount or nothing is taken. Each box x entry.
TEST_F(CertificateTab, TheTaxWithheldBoxesRefuseANegativeAmount) {
    struct Box {
        ui::NumberEdit* frmIncome::*field;
        double data::TaxCertificate::*stored;
        const char* named;
    };
    const Box boxes[] = {
        {&frmIncome::numPAYE4102, &data::TaxCertificate::CertPAYE4102, "PAYE (4102)"},
        {&frmIncome::numPAYE4115, &data::TaxCertificate::CertPAYE4115, "PAYE on L/S (4115)"},
        {&frmIncome::numTaxCredits4116, &data::TaxCertificate::CertTaxCredits4116, "TAX CREDITS (4116)"}};
    struct Entry {
        const char* typed;
        bool refused;
        double kept;
    };
    const Entry entries[] = {{"-5000", true, 1200}, {"-0.01", true, 1200}, {"5000", false, 5000}, {"0", false, 0}};
    for (const Box& b : boxes)
        for (const Entry& e : entries) {
            SCOPED_TRACE(testing::Message() << b.named << " typed " << e.typed);
            ui::script::End();
            ui::script::Begin();
            auto& w = ui::Get<frmIncome>();
            w.Show();
            ui::NumberEdit* box = w.*(b.field);
            box->setValue(1200);
            ASSERT_TRUE(ui_test::Focus(box));
            ui_test::SelectAllText();
            ui_test::Type(e.typed);
            ui_test::Focus(w.numDedContr[1]);
            const QStringList said = ui::script::MessageTexts();
            if (e.refused) {
                ASSERT_EQ(said.size(), 1);
                EXPECT_TRUE(said[0].contains(QLatin1String(b.named))) << said[0].toStdString();
                EXPECT_TRUE(said[0].contains("cannot be negative"));
                EXPECT_EQ(QApplication::focusWidget(), box);
            } else {
                EXPECT_TRUE(said.isEmpty());
            }
            EXPECT_DOUBLE_EQ(box->Value(), e.kept);
            EXPECT_DOUBLE_EQ(P().Certificates[0].*(b.stored), e.kept);
            w.Unload();
        }
}

// The refusal of a negative amount says what the box does, and the box does it: it shows
// the entry as typed with the keyboard in it, the certificate keeps the previous amount,
// leaving the box uncorrected leaves the entry standing, and Esc in the box brings that
// amount back. The messages' whole texts.
TEST_F(CertificateTab, ANegativeAmountsMessageSaysWhatTheBoxDoes) {
    const QString kept = QStringLiteral("The box shows what you typed, for you to correct; until you do, the "
                                        "certificate keeps the box's previous amount, which comes back if you "
                                        "press Esc in the box.");
    const struct {
        const char* named;
        ui::NumberEdit* (*field)(frmIncome&);
        double (*stored)(const data::TaxCertificate&);
        QString said;
    } cases[] = {
        {"PAYE (4102)", [](frmIncome& w) { return w.numPAYE4102; },
         [](const data::TaxCertificate& c) { return c.CertPAYE4102; },
         "The tax withheld in PAYE (4102) cannot be negative: SARS's IRP5/IT3(a) certificates carry no negative tax "
         "withheld. " + kept},
        {"PAYE on L/S (4115)", [](frmIncome& w) { return w.numPAYE4115; },
         [](const data::TaxCertificate& c) { return c.CertPAYE4115; },
         "The tax withheld in PAYE on L/S (4115) cannot be negative: SARS's IRP5/IT3(a) certificates carry no "
         "negative tax withheld. " + kept},
        {"income line 2", [](frmIncome& w) { return w.numIncomeRec[2]; },
         [](const data::TaxCertificate& c) { return c.CertIncomeRec[1]; },
         "An income line of a tax certificate cannot be negative: SARS's IRP5/IT3(a) certificates carry no negative "
         "income. The line shows what you typed, for you to correct; until you do, the certificate keeps the line's "
         "previous amount, which comes back if you press Esc in the line."},
        {"deduction line 1", [](frmIncome& w) { return w.numDedContr[1]; },
         [](const data::TaxCertificate& c) { return c.CertDedContr[0]; },
         "A deduction or contribution line of a tax certificate cannot be negative: SARS's IRP5/IT3(a) certificates "
         "carry no negative amounts. The field shows what you typed, for you to correct; until you do, the field's "
         "previous amount stands, and it comes back if you press Esc in the field."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        auto& w = ui::Get<frmIncome>();
        w.Show();
        ui::NumberEdit* box = c.field(w);
        ui_test::BringForward(box);
        box->setValue(1200);
        ui::script::ClearRecord();
        ASSERT_TRUE(ui_test::Focus(box));
        ui_test::SelectAllText();
        ui_test::Type("-5000");
        ui_test::Focus(w.txtCertNo);
        EXPECT_EQ(ui::script::MessageTexts(), QStringList{c.said});
        EXPECT_EQ(box->Text(), QStringLiteral("-5000")); // shows what was typed
        EXPECT_EQ(QApplication::focusWidget(), box);     // for it to be corrected
        EXPECT_DOUBLE_EQ(c.stored(P().Certificates[0]), 1200);
        ui_test::Focus(w.txtCertNo); // left uncorrected: the entry stands as typed, told once
        EXPECT_EQ(ui::script::MessageTexts().size(), 1);
        EXPECT_EQ(box->Text(), QStringLiteral("-5000"));
        EXPECT_TRUE(ui::HoldsRefusedEntry(box));
        EXPECT_DOUBLE_EQ(c.stored(P().Certificates[0]), 1200);
        ASSERT_TRUE(ui_test::Focus(box)); // Esc in it: the previous amount comes back
        ui_test::Esc();
        EXPECT_FALSE(ui::HoldsRefusedEntry(box));
        EXPECT_DOUBLE_EQ(box->Value(), 1200);
        ui_test::Focus(w.txtCertNo);
        EXPECT_EQ(box->Text(), QStringLiteral("1 200.00"));
        EXPECT_EQ(ui::script::MessageTexts().size(), 1);
        EXPECT_DOUBLE_EQ(c.stored(P().Certificates[0]), 1200);
        w.Unload();
    }
}

namespace {
// A "Retire/Retrench L/Sums" certificate of 3915 800 000 with 47 700 PAYE on it (the tax
// on 800 000 on the retirement table: 39 600 + 30 000 x 27%), beside a salary of 300 000
// with PAYE 55 428 (normal tax 41 797 at 48): the refund is the salary's 13 631.
void retirementCertificateClient(data::Person& p) {
    p.PERS5 = 48;
    p.Certificates.resize(2);
    p.Certificates[0].CertIncomeRecCode[0] = 3601;
    p.Certificates[0].CertIncomeRec[0] = 300000;
    p.Certificates[0].CertPAYE4102 = 55428;
    p.Certificates[1].IRP5Type = 1;
    p.Certificates[1].CertIncomeRecCode[0] = 3915;
    p.Certificates[1].CertIncomeRec[0] = 800000;
    p.Certificates[1].CertPAYE4115 = 47700;
    p.CertIdx = p.CertShown = 1;
}
} // namespace

// Calculate takes the year's lump sums from the certificates: an empty 2026 row takes them
// (marked 'T' in their one column), a row that agrees stands without a word, and a row that
// differs is asked once: Yes takes the certificates', No keeps the row (not asked again
// while both rows stay), Cancel calculates nothing; a row that leaves a lump sum out offers
// only OK and Cancel. Lump-sum tax and refund as worked from the tables.
TEST_F(CertificateTab, CalculateTakesTheYearsLumpSumsFromTheCertificates) {
    struct Case {
        const char* what;
        double typedRetirement, typedResignation;
        int mark;
        std::vector<int> answers;             // queued for the questions, in order
        int questions;                        // asked over two Calculates
        double rowRetirement, rowResignation; // the 2026 row after
        double tax, refund;                   // refund > 0, or the amount due < 0
        bool calculated;
    };
    // 900 000 on the retirement table: 39 600 + 130 000 x 27% = 74 700.
    // 800 000 on the withdrawal table: 125 730 + 74 000 x 27% = 145 710.
    const Case cases[] = {
        {"row empty", 0, 0, 0, {}, 0, 800000, 0, 47700, 13631, true},
        {"row equal", 800000, 0, 3, {}, 0, 800000, 0, 47700, 13631, true},
        {"row larger, Yes", 900000, 0, 3, {ui::vbYes}, 1, 800000, 0, 47700, 13631, true},
        {"row larger, No: asked once", 900000, 0, 3, {ui::vbNo}, 1, 900000, 0, 74700, 13631 + 47700 - 74700, true},
        {"other column, No", 0, 800000, 1, {ui::vbNo}, 1, 0, 800000, 145710, 13631 + 47700 - 145710, true},
        {"row larger, Cancel", 900000, 0, 3, {ui::vbCancel, ui::vbCancel}, 2, 900000, 0, 0, 0, false},
        {"row smaller, OK", 500000, 0, 3, {ui::vbOK}, 1, 800000, 0, 47700, 13631, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::End();
        data::CD() = data::ClientData{};
        ui::script::Begin();
        data::Person& p = P();
        retirementCertificateClient(p);
        p.lumps(2026).RetireDeathAfter = c.typedRetirement;
        p.lumps(2026).RRExGrtCTY0204 = c.typedResignation;
        p.FstLumpTaken2026 = static_cast<int16_t>(c.mark);
        auto& w = ui::Get<frmIncome>();
        w.Show();
        p.LumpSumTax = p.AmountDue = 0;
        for (int a : c.answers) ui::script::QueueAnswer(a);
        w.cmdCalculate_Click();
        w.cmdCalculate_Click();
        EXPECT_EQ(ui::script::MessageTexts().size(), c.questions);
        EXPECT_DOUBLE_EQ(p.lumps(2026).RetireDeathAfter, c.rowRetirement);
        EXPECT_DOUBLE_EQ(p.lumps(2026).RRExGrtCTY0204, c.rowResignation);
        if (c.calculated) {
            EXPECT_NEAR(p.LumpSumTax, c.tax, 0.005);
            EXPECT_NEAR(p.AmountDue, std::abs(c.refund), 0.005);
            EXPECT_EQ(p.DueToTaxpayer, c.refund >= 0 ? 1 : 0);
            EXPECT_DOUBLE_EQ(w.currentYearLumps.at("numRetDeath2026")->Value(), c.rowRetirement);
        } else {
            EXPECT_DOUBLE_EQ(p.LumpSumTax, 0);
        }
        w.Unload();
    }
}

// OK never closes over a return whose certificates carry a lump sum the assessment leaves
// out: with nothing typed in the history it taxes the certificate's 800 000.
TEST_F(CertificateTab, OkTaxesTheCertificatesLumpSum) {
    retirementCertificateClient(P());
    auto& w = ui::Get<frmIncome>();
    w.Show();
    w.cmdOk_Click();
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
    EXPECT_NEAR(P().LumpSumTax, 47700, 0.005);
    EXPECT_NEAR(P().AmountDue, 13631, 0.005);
    EXPECT_EQ(P().FstLumpTaken2026, 3);
}

// Every other box of the certificate tab that holds a certificate's figure or a lump sum
// refuses a negative entry as the income lines do: the deduction and contribution lines
// (no negative amounts on SARS's IRP5/IT3(a)), the gross totals 3696 to 3699, the
// retirement-fund contributions and the lump sums of every year. Each box x a negative
// entry: one message, the box keeps its amount, the focus comes back.
TEST_F(CertificateTab, EveryCertificateAndLumpSumBoxRefusesANegativeAmount) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    struct Box {
        QString name;
        ui::NumberEdit* field;
        const char* said;
    };
    std::vector<Box> boxes;
    for (int n = 1; n <= 7; ++n)
        boxes.push_back({QStringLiteral("deduction line %1").arg(n), w.numDedContr[n], "A deduction or contribution line"});
    boxes.push_back({"3696", w.numGrossNonTaxInc3696, "(3696) cannot be negative"});
    boxes.push_back({"3697", w.numGrossRFIncome3697, "(3697) cannot be negative"});
    boxes.push_back({"3698", w.numGrossNonRFInc3698, "(3698) cannot be negative"});
    boxes.push_back({"3699", w.numGrossInc3699, "(3699) cannot be negative"});
    for (int k : w.numRFundContri.Indices())
        boxes.push_back({QStringLiteral("fund contribution %1").arg(k), w.numRFundContri[k], "A retirement-fund"});
    for (int k : w.numLumpsumExtraDet.Indices())
        boxes.push_back({QStringLiteral("lump sum %1").arg(k), w.numLumpsumExtraDet[k], "A lump sum cannot"});
    for (const auto& [name, e] : w.currentYearLumps) boxes.push_back({name, e, "A lump sum cannot"});
    boxes.push_back({"numRetireLumpSumBefore", w.numRetireLumpSumBefore, "A lump sum cannot"});
    ASSERT_EQ(boxes.size(), 7u + 4u + 10u + 45u + 6u + 1u);
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name.toStdString());
        ui_test::BringForward(b.field);
        b.field->setReadOnly(false);
        b.field->setValue(1200);
        ui::script::ClearRecord();
        ASSERT_TRUE(ui_test::Focus(b.field));
        ui_test::SelectAllText();
        ui_test::Type("-500");
        b.field->Commit();
        const QStringList said = ui::script::MessageTexts();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].contains(QLatin1String(b.said))) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains("cannot be negative"));
        EXPECT_EQ(b.field->Value(), 1200);
        EXPECT_EQ(QApplication::focusWidget(), b.field);
    }
}

// Delete asks before a certificate goes: Yes deletes it, No and Esc (the box answers No)
// leave every certificate as it was. The question names the certificate.
TEST_F(CertificateTab, DeleteAsksFirst) {
    for (const auto& c : individual_tests::kDeleteAnswers) {
        SCOPED_TRACE(c.answer);
        ui::script::End();
        ui::script::Begin();
        auto& w = twoCertificatesShown();
        ui::script::ClearRecord();
        ui::script::QueueAnswer(c.reply);
        w.cmdIRPDelete->DoClick();
        ASSERT_EQ(ui::script::MessageTexts().size(), 1);
        EXPECT_EQ(ui::script::MessageTexts()[0], "Delete the tax certificate Acme Mills (certificate 1 of 2)?");
        EXPECT_EQ(ui::script::Record()[0].title, "DELETE !");
        EXPECT_EQ(ui::script::Record()[0].style, ui::vbYesNo | ui::vbQuestion);
        if (c.deletes) {
            ASSERT_EQ(P().CertMaxNum(), 1);
            EXPECT_EQ(P().Certificates[0].CertEmpSource, "Second");
        } else {
            ASSERT_EQ(P().CertMaxNum(), 2);
            EXPECT_EQ(P().Certificates[0].CertEmpSource, "Acme Mills");
            EXPECT_EQ(P().Certificates[0].CertIncomeRec[0], 250000);
            EXPECT_EQ(w.numIncomeRec[1]->Value(), 250000);
            EXPECT_TRUE(w.Label4[2]->Caption().endsWith("Number 1 of 2"));
        }
        w.Unload();
    }
}

// A refused code or amount standing in a certificate's box is the box's own state: the
// window's refill of the same certificate (its activation, as when it comes back to the
// front) leaves it as typed, and a move to another certificate (Add, Back, Forward) stops on
// its message with the certificate shown kept, so that it is never written over nor left in
// the boxes of a certificate it was not typed for. Delete stops on it the same way, before
// its question; Esc gives back what the certificate holds.
TEST_F(CertificateTab, ARefusedEntryInACertificatesBoxOutlivesItsRefill) {
    enum Road { Refill, Add, Back, Forward, Delete };
    const struct {
        const char* name;
        Road road;
    } roads[] = {
        {"the window's refill", Refill}, {"Add", Add}, {"Back", Back}, {"Forward", Forward}, {"Delete", Delete}};
    const struct {
        const char* name;
        bool code; // the income line's code box, else its amount
        const char* typed;
        const char* shown; // what the box shows once the entry is given back
    } boxes[] = {{"code", true, "3901", "3601"}, {"amount", false, "-5000", "250 000.00"}};
    for (const auto& b : boxes)
        for (const auto& r : roads) {
            SCOPED_TRACE(std::string(b.name) + " by " + r.name);
            auto& w = twoCertificatesShown();
            ui::NumericEdit* box = b.code ? static_cast<ui::NumericEdit*>(w.numIncomeRecCode[1]) : w.numIncomeRec[1];
            ui::script::ClearRecord();
            ASSERT_TRUE(ui_test::Focus(box));
            ui_test::SelectAllText();
            ui_test::Type(QString::fromLatin1(b.typed));
            ui_test::Focus(w.txtCertNo); // refused: the focus comes back to the box
            ASSERT_EQ(ui::script::MessageTexts().size(), 1);
            ASSERT_TRUE(ui::HoldsRefusedEntry(box));
            ASSERT_TRUE(ui_test::Focus(w.txtCertNo)); // left again: it stands
            ui::script::ClearRecord();
            switch (r.road) {
            case Refill: { // another window active, then this one again: its activation refills it
                ui::Form other;
                NoteActivated(&other);
                NoteActivated(&w);
                break;
            }
            case Add: w.cmdIRPAdd->DoClick(); break;
            case Back: w.cmdIRPBack->DoClick(); break;
            case Forward: w.cmdIRPForward->DoClick(); break;
            case Delete: w.cmdIRPDelete->DoClick(); break;
            }
            // The message is told once the click is over.
            QCoreApplication::processEvents();
            EXPECT_EQ(P().Certificates[0].CertIncomeRecCode[0], 3601);
            EXPECT_EQ(box->Text(), QString::fromLatin1(b.typed));
            EXPECT_TRUE(ui::HoldsRefusedEntry(box));
            EXPECT_EQ(P().CertMaxNum(), 2);
            EXPECT_EQ(P().CertIdx, 1);
            EXPECT_EQ(w.txtEmpSource->text(), "Acme Mills");
            EXPECT_DOUBLE_EQ(P().Certificates[0].CertIncomeRec[0], 250000);
            // A refill says nothing; a move tells the box's message again with the focus in it.
            EXPECT_EQ(ui::script::MessageTexts().size(), r.road == Refill ? 0 : 1)
                << ui::script::MessageTexts().join(" | ").toStdString();
            if (r.road != Refill) {
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            ASSERT_TRUE(ui_test::Focus(box));
            ui_test::Esc();
            EXPECT_FALSE(ui::HoldsRefusedEntry(box));
            ASSERT_TRUE(ui_test::Focus(w.txtCertNo));
            EXPECT_EQ(box->Text(), QString::fromLatin1(b.shown));
            w.Unload();
        }
}
