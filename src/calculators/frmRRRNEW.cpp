#include "calculators/frmRRRNEW.h"

#include "data/ClientData.h"
#include "platform/report/Catalogue.h"
#include "platform/report/PrintFailure.h"
#include "platform/ui/Modal.h"

#include <QCoreApplication>

namespace calculators {

namespace {
using data::P;

const QString kTitle = QStringLiteral("Real Rate of Return");
const QString kAmount = QStringLiteral("### ### ##0.00");
const QString kEsc = QStringLiteral("#0.00");

// The four lines of one kind in the person data.
struct Lines {
    double* amount[kRRRLines];
    double* escalation[kRRRLines];
    QString* detail[kRRRLines];
};
Lines investments(data::Person& p) {
    return {{&p.RegMpay1, &p.RegMpay2, &p.RegMpay3, &p.RegMpay4},
            {&p.PayEsc1, &p.PayEsc2, &p.PayEsc3, &p.PayEsc4},
            {&p.RegMpayDet1, &p.RegMpayDet2, &p.RegMpayDet3, &p.RegMpayDet4}};
}
Lines incomes(data::Person& p) {
    return {{&p.RegMinc1, &p.RegMinc2, &p.RegMinc3, &p.RegMinc4},
            {&p.IncEsc1, &p.IncEsc2, &p.IncEsc3, &p.IncEsc4},
            {&p.RegMincDet1, &p.RegMincDet2, &p.RegMincDet3, &p.RegMincDet4}};
}
} // namespace

frmRRRNEW::frmRRRNEW() : CalculatorWindow(QStringLiteral("frmRRRNEW"), kTitle, false) {
    setClientSize(9270, 6000);
    const int capL = 240, fieldL = 3480, fieldW = 1680;
    int top = 150;
    AddLabel(this, QStringLiteral("Initial lump sum invested"), capL, top, 3120);
    numSingLump = AddNumber(this, QStringLiteral("numSingLump"), fieldL, top, fieldW, kAmount, 0, 999999999999.0);
    top += 390;

    // The two framed blocks of four lines: description, amount, escalation.
    auto block = [&](const QString& caption, const QString& name, const QString& textName, const QString& amountName,
                     const QString& escName, ui::TextBox** texts, ui::NumberEdit** amounts, ui::NumberEdit** escs) {
        auto* f = new ui::Frame(this, caption);
        f->setObjectName(name);
        f->Move(capL, top, 8760, 1680);
        for (int k = 0; k < kRRRLines; ++k) {
            const int rt = 300 + k * 330;
            const QString n = QString::number(k + 1);
            texts[k] = AddText(f, textName + n, 120, rt, 3000, 50);
            amounts[k] = AddNumber(f, amountName + n, 3240, rt, fieldW, kAmount, 0, 999999999999.0);
            AddLabel(f, QStringLiteral("p.m. Esc @ "), 5040, rt, 1080);
            escs[k] = AddNumber(f, escName + n, 6120, rt, 960, kEsc, 0, 99.99);
            AddLabel(f, QStringLiteral("% p.a."), 7200, rt, 900);
        }
        top += 1770;
    };
    block(QStringLiteral("Regular monthly investments/expense"), QStringLiteral("fraRegMpay"),
          QStringLiteral("txtRegMpay"), QStringLiteral("numRegMpay"), QStringLiteral("numPayEsc"), txtRegMpay,
          numRegMpay, numPayEsc);
    block(QStringLiteral("Regular monthly income drawn"), QStringLiteral("fraRegMinc"), QStringLiteral("txtRegMinc"),
          QStringLiteral("numRegMinc"), QStringLiteral("numIncEsc"), txtRegMinc, numRegMinc, numIncEsc);

    auto row = [&](const QString& caption, const QString& name, const QString& mask, double min, double max,
                   bool result, const QString& unit) {
        AddLabel(this, caption, capL, top, 3120);
        ui::NumberEdit* e = AddNumber(this, name, fieldL, top, fieldW, mask, min, max, result);
        if (!unit.isEmpty()) AddLabel(this, unit, fieldL + fieldW + 60, top, 900);
        top += 330;
        return e;
    };
    numPeriod = row(QStringLiteral("Period"), QStringLiteral("numPeriod"), QStringLiteral("####0"), 0, 32766, false,
                    QStringLiteral("months."));
    numMatValue = row(QStringLiteral("Proceeds (maturity value)"), QStringLiteral("numMatValue"), kAmount, 0,
                      999999999999.0, false, QString());
    const int resultsTop = top;
    numTotInvMon = row(QStringLiteral("Total invested monthly"), QStringLiteral("numTotInvMon"), kAmount, -1e300, 1e300,
                       true, QString());
    numTotMonIncDrawn = row(QStringLiteral("Total monthly income drawn"), QStringLiteral("numTotMonIncDrawn"), kAmount,
                            -1e300, 1e300, true, QString());
    numTotPremPaid =
        row(QStringLiteral("Total return"), QStringLiteral("numTotPremPaid"), kAmount, -1e300, 1e300, true, QString());
    numRRR = row(QStringLiteral("Real rate of return (nominal rate)"), QStringLiteral("numRRR"),
                 QStringLiteral("##0.000"), -1e300, 1e300, true, QStringLiteral("% p.a."));
    // Beside the results, one above the other.
    cmdOk = AddButton(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 7440, resultsTop - 330, 1335);
    cmdCalculate =
        AddButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 7440, resultsTop + 105, 1335);
    cmdPrint = AddButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 7440, resultsTop + 540, 1335);

    // Below the visible area: their values go to the printout alone.
    top = 9600;
    numMonPrem = row(QStringLiteral("Monthly premium"), QStringLiteral("numMonPrem"), kAmount, 0, 999999999999.0, false,
                     QString());
    top = 10080;
    numAnnEsc = row(QStringLiteral("Annual escalation"), QStringLiteral("numAnnEsc"), kEsc, 0, 99.99, false,
                    QStringLiteral("% p.a."));

    fraPrint = new CalcPrintPanel(this, CalcPrintPanel::Options{});

    StoreOnChange(numSingLump, [](double v) { P().RRRNEWSingLump = v; });
    for (int k = 0; k < kRRRLines; ++k) {
        StoreOnChange(txtRegMpay[k], [k](const QString& t) { *investments(P()).detail[k] = t; });
        StoreOnChange(numRegMpay[k], [k](double v) { *investments(P()).amount[k] = v; });
        StoreOnChange(numPayEsc[k], [k](double v) { *investments(P()).escalation[k] = v; });
        StoreOnChange(txtRegMinc[k], [k](const QString& t) { *incomes(P()).detail[k] = t; });
        StoreOnChange(numRegMinc[k], [k](double v) { *incomes(P()).amount[k] = v; });
        StoreOnChange(numIncEsc[k], [k](double v) { *incomes(P()).escalation[k] = v; });
    }
    StoreOnChange(numPeriod, [](double v) { P().RRRNEWPeriod = static_cast<float>(v); });
    StoreOnChange(numMatValue, [](double v) { P().RRRNEWMatValue = v; });
    StoreOnChange(numMonPrem, [](double v) { P().RRRNEWMonPrem = v; });
    StoreOnChange(numAnnEsc, [](double v) { P().RRRAnnEsc = v; });
    for (ui::NumberEdit* e : {numSingLump, numMatValue, numMonPrem, numAnnEsc}) RecommitOnLeave(e);

    connect(cmdOk, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { CalculateButton(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { Printout(); });
    connect(fraPrint->cmdPD, &ui::CommandButton::Click, this, [this] { run(1); });
    connect(fraPrint->cmdVR, &ui::CommandButton::Click, this, [this] { run(0); });
    connect(fraPrint->cmdCancel, &ui::CommandButton::Click, this, [this] { fraPrint->Close(); });
}

RRRInput frmRRRNEW::input() const {
    data::Person& p = P();
    RRRInput in;
    in.RRRNEWSingLump = p.RRRNEWSingLump;
    const Lines pay = investments(p), inc = incomes(p);
    for (int k = 0; k < kRRRLines; ++k) {
        in.RegMpay[k] = *pay.amount[k];
        in.PayEsc[k] = *pay.escalation[k];
        in.RegMinc[k] = *inc.amount[k];
        in.IncEsc[k] = *inc.escalation[k];
    }
    in.RRRNEWPeriod = static_cast<int>(p.RRRNEWPeriod);
    in.RRRNEWMatValue = p.RRRNEWMatValue;
    return in;
}

void frmRRRNEW::Form_Load() {
    data::Person p = P(); // each field stores its value as it is set
    numSingLump->setValue(p.RRRNEWSingLump);
    numMonPrem->setValue(p.RRRNEWMonPrem);
    const Lines pay = investments(p), inc = incomes(p);
    for (int k = 0; k < kRRRLines; ++k) {
        txtRegMpay[k]->setText(*pay.detail[k]);
        numRegMpay[k]->setValue(*pay.amount[k]);
        numPayEsc[k]->setValue(*pay.escalation[k]);
    }
    for (int k = 0; k < kRRRLines; ++k) {
        txtRegMinc[k]->setText(*inc.detail[k]);
        numRegMinc[k]->setValue(*inc.amount[k]);
        numIncEsc[k]->setValue(*inc.escalation[k]);
    }
    numPeriod->setValue(p.RRRNEWPeriod);
    numMatValue->setValue(p.RRRNEWMatValue);
    RealRateOfReturnCalc();
}

bool frmRRRNEW::RealRateOfReturnCalc() {
    result_ = calculators::RealRateOfReturnCalc(input());
    if (!result_.computed) {
        numRRR->setValue(0);
        numTotPremPaid->setValue(0);
        return true;
    }
    if (result_.clearAnnEsc) {
        P().RRRAnnEsc = 0;
        numAnnEsc->setValue(0);
    }
    numTotInvMon->setValue(result_.RRRTotInvested);
    numTotMonIncDrawn->setValue(result_.RRRTotIncDrawn);
    numTotPremPaid->setValue(result_.TotalReturn);
    numRRR->setValue(result_.rate);
    if (!result_.reached) {
        ui::MsgBox(RRRUnreachableMessage(), ui::vbOKOnly | ui::vbExclamation, kTitle);
        return false;
    }
    return true;
}

void frmRRRNEW::CalculateButton() {
    ui::Hourglass();
    numTotPremPaid->setValue(0);
    numRRR->setValue(0);
    QCoreApplication::processEvents();
    RealRateOfReturnCalc();
}

void frmRRRNEW::Printout() {
    const bool reached = RealRateOfReturnCalc();
    // Nothing to print without a lump sum or an investment line, nor without a rate.
    if (!result_.computed || !reached) {
        cmdOk->SetFocus();
        return;
    }
    data::Person& p = P();
    report::Fields row{
        {QStringLiteral("SingPremLump"), p.RRRNEWSingLump}, {QStringLiteral("MonPrem"), p.RRRNEWMonPrem},
        {QStringLiteral("Period"), p.RRRNEWPeriod},         {QStringLiteral("AnnEsc"), p.RRRAnnEsc},
        {QStringLiteral("MatVal"), p.RRRNEWMatValue},       {QStringLiteral("TotPremPaid"), result_.RRRNetCapital},
        {QStringLiteral("RRR"), numRRR->Value()},           {QStringLiteral("RRRNEWIntLumpInv"), p.RRRNEWSingLump},
        {QStringLiteral("RRRNEWPeriod"), p.RRRNEWPeriod},   {QStringLiteral("RRRNEWMaturityVal"), p.RRRNEWMatValue}};
    const Lines pay = investments(p), inc = incomes(p);
    const auto each = [&](const char* name, double* const* values) {
        for (int k = 0; k < kRRRLines; ++k)
            row.emplace_back(QString::fromLatin1(name) + QString::number(k + 1), *values[k]);
    };
    each("RegMpay", pay.amount);
    each("PayEsc", pay.escalation);
    each("RegMinc", inc.amount);
    each("IncEsc", inc.escalation);
    for (int k = 0; k < kRRRLines; ++k)
        row.emplace_back(QStringLiteral("RegMpayDet") + QString::number(k + 1), *pay.detail[k]);
    for (int k = 0; k < kRRRLines; ++k)
        row.emplace_back(QStringLiteral("RegMincDet") + QString::number(k + 1), *inc.detail[k]);
    row.emplace_back(QStringLiteral("TotInvMon"), numTotInvMon->Value());
    row.emplace_back(QStringLiteral("TotMonIncDrawn"), numTotMonIncDrawn->Value());
    row.emplace_back(QStringLiteral("TotPremPaid1"), numTotPremPaid->Value());
    const bool filled = report::RunPrintout(kTitle, [&] {
        FillPrintTables({HeadingRow(QStringLiteral("RRR"), std::move(row))});
        return report::Outcome{};
    });
    if (!filled) return;
    report::rptMainReport().ReportFileName = report::TemplatePath(QStringLiteral("rrr.rpt"));
    fraPrint->Open(1200);
}

void frmRRRNEW::run(int destination) {
    auto& rpt = report::rptMainReport();
    // The direct print leaves the preview title as the last printout set it.
    const QString title = destination == 0 ? kTitle : rpt.WindowTitle;
    report::RunPrintout(kTitle, [&] { return RunCalculatorReport(QStringLiteral("rrr.rpt"), title, destination); });
    fraPrint->Close();
}

} // namespace calculators
