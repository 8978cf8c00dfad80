#include "calculators/frmKwikTax.h"

#include "calculators/quick_tax.h"
#include "data/ClientData.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace calculators {

namespace {
using data::P;

int16_t toAge(double v) { return static_cast<int16_t>(std::clamp(vb::Round(v, 0), 0.0, 32767.0)); }
} // namespace

frmKwikTax::frmKwikTax() : CalculatorWindow(QStringLiteral("frmKwikTax"), QStringLiteral("QuickTax"), true) {
    setClientSize(5520, 4920);
    struct Row {
        const char* caption;
        const char* mask;
    };
    const Row rows[10] = {
        {"Taxable Income", "### ### ##0"},
        {"Age", "##0"},
        {"Tax on taxable income", "### ### ##0"},
        {"+ Portion @ M/Rate (", "#0"},
        {"", "### ### ##0"},
        {"Total tax", "### ### ##0"},
        {"Less rebates", "### ### ##0"},
        {"Tax commitment", "### ### ##0"},
        {"Average rate before rebates    ", "#0.0"},
        {"Average rate after rebates       ", "#0.0"},
    };
    int top = 240;
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("sidbEdit1(%1)").arg(i);
        const bool input = i < 2;
        if (i == 4) {
            AddLabel(this, QStringLiteral("%) R"), 2640, top - 420, 420);
            sidbEdit1[4] =
                AddNumber(this, name, 3360, top - 420, 1800, QString::fromLatin1(rows[i].mask), 0, 1e12, true);
            continue;
        }
        AddLabel(this, QString::fromLatin1(rows[i].caption), 240, top, i == 3 ? 1900 : 2800);
        if (i == 3) {
            sidbEdit1[3] = AddNumber(this, name, 2160, top, 450, QString::fromLatin1(rows[i].mask), 0, 100, true);
        } else {
            const bool rate = i >= 8;
            if (!rate && i != 1) AddLabel(this, QStringLiteral("R"), 3120, top, 240);
            const int left = rate ? 3360 : 3360;
            auto* e = i == 1 ? static_cast<ui::NumericEdit*>(
                                   AddInteger(this, name, left, top, 1800, QString::fromLatin1(rows[i].mask), 0, 999))
                             : AddNumber(this, name, left, top, 1800, QString::fromLatin1(rows[i].mask), 0,
                                         99999999999.0, !input);
            if (rate) AddLabel(this, QStringLiteral("%"), 5190, top, 240);
            sidbEdit1[i] = e;
        }
        top += 420;
    }
    cmdCalculate = AddButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 240, 4320);
    cmdOk = AddButton(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 2212, 4320);
    cmPrint = AddButton(this, QStringLiteral("cmPrint"), QStringLiteral("&Print"), 4185, 4320);

    CalcPrintPanel::Options options;
    options.frameName = QStringLiteral("Frame1");
    options.cancelName = QStringLiteral("cmdCancel");
    options.cancelCaption = QStringLiteral("&Cancel");
    options.languages = true;
    Frame1 = new CalcPrintPanel(this, options);

    StoreOnChange(sidbEdit1[0], [](double v) { P().QuickTaxIncome = v; });
    StoreOnChange(sidbEdit1[1], [](double v) { P().QuickTaxAge = toAge(v); });
    connect(sidbEdit1[0], &ui::LineBase::GotFocus, this, [this] { focusedInput_ = 1; });
    connect(sidbEdit1[1], &ui::LineBase::GotFocus, this, [this] { focusedInput_ = 2; });
    for (ui::CommandButton* b : {cmdCalculate, cmdOk, cmPrint, Frame1->cmdCancel, Frame1->cmdPD, Frame1->cmdVR})
        connect(b, &ui::CommandButton::GotFocus, this, [this] { focusedInput_ = 0; });
    for (ui::OptionButton* o : {Frame1->optEnglish, Frame1->optAfrikaans})
        connect(o, &ui::OptionButton::GotFocus, this, [this] { focusedInput_ = 0; });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { Calculate(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmPrint, &ui::CommandButton::Click, this, [this] { Frame1->Open(1200); });
    connect(Frame1->cmdCancel, &ui::CommandButton::Click, this, [this] { Frame1->Close(); });
    connect(Frame1->cmdVR, &ui::CommandButton::Click, this, [this] { printButton(0); });
    connect(Frame1->cmdPD, &ui::CommandButton::Click, this, [this] { printButton(1); });
}

void frmKwikTax::Form_Load() {
    // The window starts from the open person's taxable income and age; what is typed here
    // stays the window's own and never replaces the assessment's figures.
    P().QuickTaxIncome = P().TaxableIncome;
    if (P().QuickTaxAge < 0) P().QuickTaxAge = P().PERS5;
}

void frmKwikTax::Calculate() {
    focusedInput_ = 0;
    data::Person& p = P();
    last_ = QuickTaxEstimate(p.QuickTaxIncome, p.QuickTaxAge, p.AssessmentDays);
    const double values[10] = {p.QuickTaxIncome,
                               static_cast<double>(p.QuickTaxAge),
                               last_.table.BracketBaseTax,
                               last_.table.MarginalRate,
                               last_.table.BracketExcessTax,
                               last_.TaxSubtotal,
                               last_.rebates.TotalRebates,
                               last_.TaxAfterRebates,
                               last_.AverageTaxRate,
                               last_.AverageRateAfterRebates};
    for (int i = 0; i < 10; ++i) {
        if (auto* n = qobject_cast<ui::NumberEdit*>(sidbEdit1[i]))
            n->setValue(values[i]);
        else if (auto* w = qobject_cast<ui::IntegerEdit*>(sidbEdit1[i]))
            w->setValue(values[i]);
    }
}

void frmKwikTax::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != ui::vbKeyEscape) return;
    keyCode = 0;
    if (focusedInput_ == 1 || focusedInput_ == 2) {
        ui::ValueEdit* field = sidbEdit1[focusedInput_ - 1];
        field->RestoreFocusValue();
        field->selectAll();
    }
}

void frmKwikTax::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Calculate();
}

void frmKwikTax::printButton(int destination) {
    data::CD().print.PrintDestination = static_cast<int16_t>(destination);
    PrintInLanguage();
}

void frmKwikTax::PrintInLanguage() {
    const int language = Frame1->ChosenLanguage();
    if (language >= 0) {
        ui::Hourglass();
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        KwikTaxPrint();
    }
    ui::NormalPointer();
    Frame1->Close();
}

void frmKwikTax::KwikTaxPrint() {
    const data::Person& p = P();
    const auto& print = data::CD().print;
    PrintCalculator(QStringLiteral("QuickTax"),
                    {HeadingRow(QStringLiteral("kwiktax"), QuickTaxFields(p.QuickTaxIncome, p.QuickTaxAge, last_))},
                    QuickTaxTemplate(print.PrintLanguage), ExportTitle(QStringLiteral("QuickTax")),
                    print.PrintDestination);
}

} // namespace calculators
