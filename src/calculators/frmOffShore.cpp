#include "calculators/frmOffShore.h"

#include "data/ClientData.h"
#include "platform/report/PrintFailure.h"

#include <algorithm>

namespace calculators {

namespace {
using data::P;

int16_t whole16(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }

const QString kWhole = QStringLiteral("### ### ### ##0");
const QString kRate = QStringLiteral("#0.000");
const QString kTitle = QStringLiteral("Offshore Investments");
} // namespace

report::Fields OffshoreFields(const OffshoreInput& in, const OffshoreResult& r) {
    return {{QStringLiteral("InvAmount"), in.OffshoreInvAmount},
            {QStringLiteral("OSPeriod"), in.OffshorePeriod},
            {QStringLiteral("OFInvRate"), in.OffshoreInvRate},
            {QStringLiteral("LInvRate"), in.LocalInvRate},
            {QStringLiteral("OFTaxRate"), in.OFTaxRate},
            {QStringLiteral("LTaxRate"), in.LTaxRate},
            {QStringLiteral("LCurrChange"), in.LCurrChange},
            {QStringLiteral("OSMatVal"), r.OFMatVal},
            {QStringLiteral("LMatVal"), r.LMatVal},
            {QStringLiteral("OSRealMatVal"), r.OFRealMatVal},
            {QStringLiteral("LRealMatVal"), r.LRealMatVal}};
}

frmOffShore::frmOffShore() : CalculatorWindow(QStringLiteral("frmOffShore"), kTitle, true) {
    setClientSize(7440, 4680);
    int top = 240;
    AddLabel(this, QStringLiteral("Amount to be invested"), 240, top, 2520);
    AddLabel(this, QStringLiteral("R"), 2820, top, 240);
    numInvAmount = AddInteger(this, QStringLiteral("numInvAmount"), 3120, top, 1800, kWhole, 0, 2147483647);
    top += 420;
    AddLabel(this, QStringLiteral("Period of investment"), 240, top, 2520);
    numPeriod = AddInteger(this, QStringLiteral("numPeriod"), 3120, top, 720, QStringLiteral("#0"), 0, 40);
    AddLabel(this, QStringLiteral("year/s."), 3900, top, 900);
    top += 540;

    // The row captions down the middle, the two framed columns beside them.
    const int rowsTop = top + 360, step = 420;
    const QStringList captions = {QStringLiteral("Interest rate"), QStringLiteral("Tax rate"),
                                  QStringLiteral("Maturity value"), QStringLiteral("Local currency change"),
                                  QStringLiteral("Real maturity value")};
    for (int i = 0; i < captions.size(); ++i) AddLabel(this, captions[i], 240, rowsTop + i * step, 2280);
    const int frameH = 360 + captions.size() * step;
    auto column = [&](const QString& caption, int left) {
        auto* f = new ui::Frame(this, caption);
        f->setObjectName(caption == QStringLiteral("Offshore") ? QStringLiteral("fraOffshore")
                                                               : QStringLiteral("fraLocal"));
        f->Move(left, top, 2400, frameH);
        return f;
    };
    ui::Frame* off = column(QStringLiteral("Offshore"), 2520);
    ui::Frame* loc = column(QStringLiteral("Local"), 4920);
    const int f0 = 360;
    auto unit = [](QWidget* frame, const QString& text, int rowTop) { AddLabel(frame, text, 1800, rowTop, 600); };
    auto rand = [](QWidget* frame, int rowTop) { AddLabel(frame, QStringLiteral("R"), 120, rowTop, 240); };
    numOFInvRate = AddNumber(off, QStringLiteral("numOFInvRate"), 360, f0, 1380, kRate, -5, 40);
    unit(off, QStringLiteral("% p.a."), f0);
    numOFTaxRate = AddInteger(off, QStringLiteral("numOFTaxRate"), 360, f0 + step, 1380, QStringLiteral("#0"), 0,
                              kHighestToolTaxRate);
    unit(off, QStringLiteral("%"), f0 + step);
    rand(off, f0 + 2 * step);
    numOFMatVal = AddNumber(off, QStringLiteral("numOFMatVal"), 360, f0 + 2 * step, 1980, kWhole, -1e300, 1e300, true);
    rand(off, f0 + 4 * step);
    numOFRealMatVal =
        AddNumber(off, QStringLiteral("numOFRealMatVal"), 360, f0 + 4 * step, 1980, kWhole, -1e300, 1e300, true);
    numLInvRate = AddNumber(loc, QStringLiteral("numLInvRate"), 360, f0, 1380, kRate, -5, 40);
    unit(loc, QStringLiteral("% p.a."), f0);
    numLTaxRate = AddInteger(loc, QStringLiteral("numLTaxRate"), 360, f0 + step, 1380, QStringLiteral("#0"), 0,
                             kHighestToolTaxRate);
    unit(loc, QStringLiteral("%"), f0 + step);
    rand(loc, f0 + 2 * step);
    numLMatVal = AddNumber(loc, QStringLiteral("numLMatVal"), 360, f0 + 2 * step, 1980, kWhole, -1e300, 1e300, true);
    numLCurrChange = AddInteger(loc, QStringLiteral("numLCurrChange"), 360, f0 + 3 * step, 1380, QStringLiteral("##0"),
                                -999, kOffshoreCurrencyLimit - 1);
    unit(loc, QStringLiteral("% p.a."), f0 + 3 * step);
    rand(loc, f0 + 4 * step);
    numLRealMatVal =
        AddNumber(loc, QStringLiteral("numLRealMatVal"), 360, f0 + 4 * step, 1980, kWhole, -1e300, 1e300, true);
    top += frameH + 300;
    cmdOK = AddButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 1440, top);
    cmdCalculate = AddButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 3180, top);
    cmdPrint = AddButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 4920, top);
    fraPrint = new CalcPrintPanel(this, CalcPrintPanel::Options{});

    StoreOnChange(numInvAmount, [](double v) { P().OffshoreInvAmount = std::max(0.0, v); });
    StoreOnChange(numPeriod, [](double v) { P().OffshorePeriod = whole16(v); });
    StoreOnChange(numOFInvRate, [](double v) { P().OffshoreInvRate = v; });
    StoreOnChange(numLInvRate, [](double v) { P().LocalInvRate = v; });
    StoreOnChange(numOFTaxRate, [](double v) { P().OFTaxRate = whole16(v); });
    StoreOnChange(numLTaxRate, [](double v) { P().LTaxRate = whole16(v); });
    StoreOnChange(numLCurrChange, [](double v) { P().LCurrChange = whole16(v); });
    for (ui::NumberEdit* e : {numOFInvRate, numLInvRate}) RecommitOnLeave(e);
    for (ui::IntegerEdit* e : {numOFTaxRate, numLTaxRate}) RangeMessage(e, ToolTaxRateMessage(), ToolTaxRateTitle());
    RangeMessage(numLCurrChange, OffshoreCurrencyMessage(), QStringLiteral("Incorrect Currency Change!"));
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { Calculate(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { Printout(); });
    connect(fraPrint->cmdPD, &ui::CommandButton::Click, this, [this] { run(1); });
    connect(fraPrint->cmdVR, &ui::CommandButton::Click, this, [this] { run(0); });
    connect(fraPrint->cmdCancel, &ui::CommandButton::Click, this, [this] { fraPrint->Close(); });
}

OffshoreInput frmOffShore::input() const {
    const data::Person& p = P();
    return OffshoreInput{p.OffshoreInvAmount,
                         p.OffshorePeriod,
                         p.OffshoreInvRate,
                         p.LocalInvRate,
                         static_cast<double>(p.OFTaxRate),
                         static_cast<double>(p.LTaxRate),
                         static_cast<double>(p.LCurrChange)};
}

void frmOffShore::Refill() {
    const data::Person& p = P();
    numInvAmount->setValue(p.OffshoreInvAmount);
    numPeriod->setValue(p.OffshorePeriod);
    numOFInvRate->setValue(p.OffshoreInvRate);
    numLInvRate->setValue(p.LocalInvRate);
    numOFTaxRate->setValue(p.OFTaxRate);
    numLTaxRate->setValue(p.LTaxRate);
    numLCurrChange->setValue(p.LCurrChange);
}

void frmOffShore::Calculate() {
    const OffshoreResult r = OffshoreCalculate(input());
    numOFMatVal->setValue(r.OFMatVal);
    numLMatVal->setValue(r.LMatVal);
    numOFRealMatVal->setValue(r.OFRealMatVal);
    numLRealMatVal->setValue(r.LRealMatVal);
}

void frmOffShore::Printout() {
    if (P().OffshoreInvAmount == 0) {
        cmdOK->SetFocus();
        return;
    }
    Calculate();
    const OffshoreInput in = input();
    const OffshoreResult r = OffshoreCalculate(in);
    if (!r.computed) return; // the currency field refuses such a change; nothing to print
    bool filled = false;
    report::RunPrintout(kTitle, [&]() -> report::Outcome {
        FillPrintTables({HeadingRow(QStringLiteral("OffShore"), OffshoreFields(in, r))});
        filled = true;
        return report::Outcome{};
    });
    if (filled) fraPrint->Open(1800);
}

void frmOffShore::run(int destination) {
    fraPrint->Close();
    report::RunPrintout(
        kTitle, [&] { return RunCalculatorReport(QStringLiteral("OffShore.rpt"), ExportTitle(kTitle), destination); });
}

} // namespace calculators
