#include "calculators/frmEstateDutyEst.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"

#include <QDir>

namespace calculators {

namespace {
using data::P;
using data::Pr;
const QString kWhole = QStringLiteral("### ### ##0");
constexpr double kMax = 2147483647.0;
const QString kTitle = QStringLiteral("Estate Duty Estimator ");

EstateSettings current() {
    const data::Practice& p = Pr();
    return {p.EstateDutyRebate, p.RateofTax, p.ExecFeesRate, p.RateofTax2, p.SndBracket};
}
void setCurrent(const EstateSettings& s) {
    data::Practice& p = Pr();
    p.EstateDutyRebate = s.EstateDutyRebate;
    p.RateofTax = s.RateofTax;
    p.ExecFeesRate = s.ExecFeesRate;
    p.RateofTax2 = s.RateofTax2;
    p.SndBracket = s.SndBracket;
}
EstateAmounts amounts() {
    const data::Person& p = P();
    return {p.PropEstate,   p.PolInvEstate,   p.OtherEstate,   p.LessAccEstate,
            p.PropExecutor, p.PolInvExecutor, p.OtherExecutor, p.LessAccExecutor};
}
QString settingsFailure(const db::Error& e, bool saving) {
    return QStringLiteral("The estate-duty rates could not be %1 the settings database %2 (error %3: %4).")
        .arg(saving ? QStringLiteral("saved in") : QStringLiteral("read from"),
             QDir::toNativeSeparators(data::CD().app.DbPathSettings))
        .arg(e.number())
        .arg(e.description());
}
} // namespace

frmEstateDutyEst::frmEstateDutyEst() : CalculatorWindow(QStringLiteral("frmEstateDutyEst"), kTitle, false) {
    setClientSize(7800, 5640);
    // The note above the grid, with the information button.
    auto* note = new ui::Frame(this, QStringLiteral("Estate Duty Estimator "));
    note->setObjectName(QStringLiteral("fraHelpIntPortion"));
    note->Move(120, 60, 7560, 1320);
    AddLabel(note,
             QStringLiteral("Please note that this Estate Duty Estimator         is only a guide and is designed to "
                            "produce an \"estimate\" of taxes and fees payable.  For a more accurate calculation you "
                            "should not hesitate to use a professional specialist executor.  Please click on the blue "
                            "\"i for info\"       button for more information."),
             120, 240, 6000, 1000, Qt::AlignLeft | Qt::AlignTop);
    cmdInfo = AddButton(note, QStringLiteral("cmdInfo"), QStringLiteral("i"), 6360, 300, 420, 420);
    cmdInfo->setStyleSheet(QStringLiteral("font-weight: bold; color: white; background: #2050c0;"));
    AddLabel(note, QStringLiteral("\"i for info\" "), 6180, 780, 1320);

    const int capW = 2880, col1 = 3120, col2 = 5280, fw = 1920;
    int top = 1500;
    auto* net =
        AddLabel(this, QStringLiteral("Net asset values"), col1, top, 4080, 255, Qt::AlignHCenter | Qt::AlignVCenter);
    net->setStyleSheet(QStringLiteral("font-weight: bold;"));
    top += 300;
    AddLabel(this, QStringLiteral("For Estate duty"), col1, top, fw, 255, Qt::AlignHCenter | Qt::AlignVCenter);
    AddLabel(this, QStringLiteral("For Executor fees"), col2, top, fw, 255, Qt::AlignHCenter | Qt::AlignVCenter);
    top += 360;
    struct Row {
        const char* caption;
        const char* estate;
        const char* executor;
        bool result;
        ui::IntegerEdit** e;
        ui::IntegerEdit** x;
    };
    const Row rows[] = {
        {"Properties", "numPropEstate", "numPropExecutor", false, &numPropEstate, &numPropExecutor},
        {"Policies, investments etc     ", "numPolInvEstate", "numPolInvExecutor", false, &numPolInvEstate,
         &numPolInvExecutor},
        {"Other", "numOtherEstate", "numOtherExecutor", false, &numOtherEstate, &numOtherExecutor},
        {"Total ", "numTotalEstate", "numTotalExecutor", true, &numTotalEstate, &numTotalExecutor},
        {"Less accrual amount", "numLessAccEstate", "numLessAccExecutor", false, &numLessAccEstate,
         &numLessAccExecutor},
        {"Dutiable/leviable amount    ", "numDutEstate", "numDutExecutor", true, &numDutEstate, &numDutExecutor},
        {"Tax/duty/fees", "numEstateDuty", "numExecutorsFees", true, &numEstateDuty, &numExecutorsFees},
    };
    for (const Row& r : rows) {
        AddLabel(this, QString::fromLatin1(r.caption), 240, top, capW);
        *r.e = AddInteger(this, QString::fromLatin1(r.estate), col1, top, fw, kWhole, 0, kMax, r.result);
        *r.x = AddInteger(this, QString::fromLatin1(r.executor), col2, top, fw, kWhole, 0, kMax, r.result);
        top += 380;
    }
    top += 240;
    cmdOK = AddButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 720, top);
    cmdCalculate = AddButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 2400, top);
    cmdSettings = AddButton(this, QStringLiteral("cmdSettings"), QStringLiteral("&Settings"), 4080, top);
    cmdPrint = AddButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 5760, top);

    fraSettings = new ui::Frame(this, QStringLiteral("Settings"));
    fraSettings->setObjectName(QStringLiteral("fraSettings"));
    fraSettings->Move(1560, 1635, 4680, 2880);
    fraSettings->setAutoFillBackground(true);
    ui::SetOverlayEdge(fraSettings);
    int st = 300;
    auto setting = [&](const QString& caption, const QString& after) {
        AddLabel(fraSettings, caption, 240, st, 2160);
        if (!after.isEmpty()) AddLabel(fraSettings, after, 3960, st, 360);
    };
    setting(QStringLiteral("Estate duty rebate"), QString());
    numEstateDutyRebate =
        AddInteger(fraSettings, QStringLiteral("numEstateDutyRebate"), 2400, st, 1500, kWhole, 0, 99999999);
    st += 380;
    setting(QStringLiteral("Rate of tax"), QStringLiteral("%"));
    numRateofTax =
        AddNumber(fraSettings, QStringLiteral("numRateofTax"), 2400, st, 1500, QStringLiteral("#0.00"), 0, 30);
    st += 380;
    setting(QStringLiteral("2nd Tier Value"), QString());
    numSndBracket = AddInteger(fraSettings, QStringLiteral("numSndBracket"), 2400, st, 1500, kWhole, 0, 99999999);
    st += 380;
    setting(QStringLiteral("2nd Rate of tax"), QStringLiteral("%"));
    numRateofTax2 =
        AddNumber(fraSettings, QStringLiteral("numRateofTax2"), 2400, st, 1500, QStringLiteral("#0.00"), 0, 30);
    st += 380;
    setting(QStringLiteral("Executor's fees"), QStringLiteral("% "));
    numExecFeesRate =
        AddNumber(fraSettings, QStringLiteral("numExecFeesRate"), 2400, st, 1500, QStringLiteral("#0.00"), 0, 99);
    st += 480;
    cmdOKCosts = AddButton(fraSettings, QStringLiteral("cmdOKCosts"), QStringLiteral("&OK"), 960, st);
    cmdCancelCosts = AddButton(fraSettings, QStringLiteral("cmdCancelCosts"), QStringLiteral("&Cancel"), 2640, st);
    fraSettings->hide();

    fraPrint = new CalcPrintPanel(this, CalcPrintPanel::Options{});

    fraEDEHelp = new ui::Frame(this, QString());
    fraEDEHelp->setObjectName(QStringLiteral("fraEDEHelp"));
    fraEDEHelp->Move(240, 120, 7320, 5280);
    fraEDEHelp->setAutoFillBackground(true);
    ui::SetOverlayEdge(fraEDEHelp);
    Text1 = new ui::MultiLineTextBox(fraEDEHelp);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->Move(120, 120, 7080, 4440);
    const QString gap = QStringLiteral("\r\n\r\n");
    Text1->setText(
        QStringLiteral("The value of any asset or benefit that is bequeathed to a spouse or to a registered charity "
                       "is generally exempt from Estate duty and from Executor's fees.") +
        gap +
        QStringLiteral("All values you enter for Estate Duty must be \"net\" amounts which means the full value of the "
                       "asset less any amount owing on the asset. Values that you enter for Executor's Fees must be "
                       "the full value of the asset (before any amount owing on the asset is subtracted).  Deemed "
                       "assets are liable for Estate duty but not for Executor's fees.  If married in CoP then enter "
                       "half the amount where applicable - for example, the CoP split does not apply to deemed "
                       "assets etc.") +
        gap +
        QStringLiteral("The accrual amount may only apply to cases when married Antenuptial Contract and may reflect "
                       "the accrual value of the spouse's contribution to the value of the estate.") +
        gap +
        QStringLiteral("The normal rebate for Estate Duty on the net estate is R3.5m with the balance taxed at 20%.  "
                       "If a person dies and leaves everything in their estate to their surviving spouse then the "
                       "surviving spouse's estate may effectively qualify for a rebate of up to R7m.") +
        gap +
        QStringLiteral("Executors fees are normally 3.5% (before VAT) of the amount they administer.  Executor's fees "
                       "may be negotiable."));
    cmdEDEHelp = AddButton(fraEDEHelp, QStringLiteral("cmdEDEHelp"), QStringLiteral("&OK"), 3112, 4700);
    fraEDEHelp->hide();

    StoreOnChange(numPropEstate, [](double v) { P().PropEstate = v; });
    StoreOnChange(numPolInvEstate, [](double v) { P().PolInvEstate = v; });
    StoreOnChange(numOtherEstate, [](double v) { P().OtherEstate = v; });
    StoreOnChange(numLessAccEstate, [](double v) { P().LessAccEstate = v; });
    StoreOnChange(numPropExecutor, [](double v) { P().PropExecutor = v; });
    StoreOnChange(numPolInvExecutor, [](double v) { P().PolInvExecutor = v; });
    StoreOnChange(numOtherExecutor, [](double v) { P().OtherExecutor = v; });
    StoreOnChange(numLessAccExecutor, [](double v) { P().LessAccExecutor = v; });
    StoreOnChange(numEstateDutyRebate, [](double v) { Pr().EstateDutyRebate = v; });
    StoreOnChange(numRateofTax, [](double v) { Pr().RateofTax = v; });
    StoreOnChange(numSndBracket, [](double v) { Pr().SndBracket = v; });
    StoreOnChange(numRateofTax2, [](double v) { Pr().RateofTax2 = v; });
    StoreOnChange(numExecFeesRate, [](double v) { Pr().ExecFeesRate = v; });

    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { Calculate(); });
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdSettings, &ui::CommandButton::Click, this, [this] { openSettings(); });
    connect(cmdOKCosts, &ui::CommandButton::Click, this, [this] { saveSettings(); });
    connect(cmdCancelCosts, &ui::CommandButton::Click, this, [this] { cancelSettings(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] {
        Calculate();
        fraPrint->Open(1695);
    });
    connect(fraPrint->cmdPD, &ui::CommandButton::Click, this, [this] { print(1); });
    connect(fraPrint->cmdVR, &ui::CommandButton::Click, this, [this] { print(0); });
    connect(fraPrint->cmdCancel, &ui::CommandButton::Click, this, [this] { fraPrint->Close(); });
    connect(cmdInfo, &ui::CommandButton::Click, this, [this] {
        fraEDEHelp->setTop(120);
        fraEDEHelp->raise();
        fraEDEHelp->show();
    });
    connect(cmdEDEHelp, &ui::CommandButton::Click, this, [this] { fraEDEHelp->hide(); });
}

void frmEstateDutyEst::Form_Load() {
    try {
        setCurrent(ReadEstateSettings(data::CD().app.DbPathSettings));
    } catch (const db::Error& e) {
        // The estimate goes on with the rates the program holds.
        ui::MsgBox(settingsFailure(e, false), ui::vbOKOnly | ui::vbExclamation, kTitle);
    }
    writeSettingsFields(current());
    Refill();
    Calculate();
}

void frmEstateDutyEst::writeSettingsFields(const EstateSettings& s) {
    numEstateDutyRebate->setValue(s.EstateDutyRebate);
    numRateofTax->setValue(s.RateofTax);
    numExecFeesRate->setValue(s.ExecFeesRate);
    numRateofTax2->setValue(s.RateofTax2);
    numSndBracket->setValue(s.SndBracket);
    setCurrent(s); // also when a field already showed the value
}

void frmEstateDutyEst::Refill() {
    const data::Person& p = P();
    numPropEstate->setValue(p.PropEstate);
    numPropExecutor->setValue(p.PropExecutor);
    numPolInvEstate->setValue(p.PolInvEstate);
    numPolInvExecutor->setValue(p.PolInvExecutor);
    numOtherEstate->setValue(p.OtherEstate);
    numOtherExecutor->setValue(p.OtherExecutor);
    numLessAccEstate->setValue(p.LessAccEstate);
    numLessAccExecutor->setValue(p.LessAccExecutor);
}

void frmEstateDutyEst::Calculate() {
    last_ = EstateDutyCalc(amounts(), current());
    data::Person& p = P();
    p.TotalEstate = last_.TotalEstate;
    p.DutEstate = last_.DutEstate;
    p.TotalExecutor = last_.TotalExecutor;
    p.DutExecutor = last_.DutExecutor;
    numTotalEstate->setValue(last_.TotalEstate);
    numDutEstate->setValue(last_.DutEstate);
    numEstateDuty->setValue(last_.EstateDutyShown);
    numTotalExecutor->setValue(last_.TotalExecutor);
    numDutExecutor->setValue(last_.DutExecutor);
    numExecutorsFees->setValue(last_.ExecutorsFeesShown);
}

void frmEstateDutyEst::openSettings() {
    backup_ = current();
    writeSettingsFields(backup_);
    fraSettings->setTop(1635);
    fraSettings->raise();
    fraSettings->show();
    numEstateDutyRebate->SetFocus();
}

void frmEstateDutyEst::cancelSettings() {
    // The rates go back to what they were when the panel opened, and nothing is saved.
    writeSettingsFields(backup_);
    fraSettings->hide();
    cmdOK->SetFocus();
}

void frmEstateDutyEst::saveSettings() {
    fraSettings->hide();
    Calculate();
    cmdOK->SetFocus();
    try {
        WriteEstateSettings(data::CD().app.DbPathSettings, current());
    } catch (const db::Error& e) {
        ui::MsgBox(settingsFailure(e, true), ui::vbOKOnly | ui::vbExclamation, kTitle);
    }
}

void frmEstateDutyEst::print(int destination) {
    const data::Person& p = P();
    PrintCalculator(
        QStringLiteral("Estate Duty Estimator"),
        {HeadingRow(QStringLiteral("EstateDutyEst"), EstateDutyFields(p.pers2 + u' ' + p.Surname, amounts(), last_))},
        QStringLiteral("estatedutyest.rpt"), QStringLiteral("Estate Duty Estimator"), destination);
    fraPrint->Close();
}

} // namespace calculators
