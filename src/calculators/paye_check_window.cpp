// The PAYE check windows' handlers: storing the inputs, Calculate, the Setup frame, the
// information panel and the print frame.
#include "calculators/paye_check_window.h"

#include "calculators/paye_check_print.h"
#include "calculators/paye_check_window_texts.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QApplication>

namespace paye {

namespace {

const WindowTexts& Texts(PayeKind kind) { return WindowTextsOf(kind); }

const char* const kTooManyMembers = "Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!";
const char* const kIncorrectDate = "Incorrect Date";
const char* const kSettingsTitle = "PAYE Check Settings";

} // namespace

void PayeCheckWindow::connectInputs() {
    // Each field stores its value into the check at once; nothing is recalculated.
    auto store = [this](ui::NumericEdit* e, double PayeInput::*member) {
        if (!e) return;
        connect(e, &ui::NumericEdit::Change, this, [this, e, member] { in_.*member = NumberIn(e); });
    };
    store(edSalary, &PayeInput::SalaryRemun);
    store(edEmployerMed, &PayeInput::EmployerMedAidCont);
    store(edEmployeeMed, &PayeInput::EmployeeMedAidCont);
    store(edEmployerFund, &PayeInput::EmployerRFundCont);
    store(edEmployeeFund, &PayeInput::EmployeeRFundCont);
    store(edCommission, &PayeInput::Commission);
    store(edBonus, &PayeInput::Bonus);
    store(edTravel, &PayeInput::TravelAllowance);
    connect(edAge, &ui::IntegerEdit::Change, this, [this] { in_.EmployeeAge = vb::CInt(edAge->Value()); });
    if (numMedAidBens)
        connect(numMedAidBens, &ui::IntegerEdit::Change, this,
                [this] { in_.MedAidBeneficiaries = vb::CInt(numMedAidBens->Value()); });
    if (silgEdit21) {
        connect(silgEdit21, &ui::IntegerEdit::Change, this, [this] { in_.NormalPeriodDays = silgEdit21->Value(); });
        connect(silgEdit22, &ui::IntegerEdit::Change, this, [this] { in_.PeriodDays = silgEdit22->Value(); });
    }
    if (edStart) {
        connect(edStart, &ui::DateEdit::Change, this, [this] { in_.PeriodStart = edStart->Value(); });
        connect(edEnd, &ui::DateEdit::Change, this, [this] { in_.PeriodEnd = edEnd->Value(); });
        connect(edStart, &ui::DateEdit::OutOfRange, this, [this] { refuseDate(true); });
        connect(edStart, &ui::DateEdit::InvalidDate, this, [this] { refuseDate(true); });
        connect(edEnd, &ui::DateEdit::OutOfRange, this, [this] { refuseDate(false); });
        connect(edEnd, &ui::DateEdit::InvalidDate, this, [this] { refuseDate(false); });
        if (kind_ == PayeKind::Annual) {
            // The stretch can never end before it starts: each field's limit follows the
            // other field's date.
            connect(edStart, &ui::DateEdit::GotFocus, this, [this] { edStart->setUpperLimit(edEnd->Value()); });
            connect(edEnd, &ui::DateEdit::GotFocus, this, [this] { edEnd->setLowerLimit(edStart->Value()); });
        }
    }
    if (kind_ == PayeKind::Annual) {
        numAnnCalcBens.Connect(&ui::IntegerEdit::Change, this, [this](int month) {
            in_.MonthlyBeneficiaries[static_cast<size_t>(month)] = vb::CInt(numAnnCalcBens[month]->Value());
        });
        numAnnCalcBens.Connect(&ui::IntegerEdit::LostFocus, this, [this](int month) { monthCellLeft(month); });
        connect(cmdDuplicate, &ui::CommandButton::Click, this, [this] { cmdDuplicate_Click(); });
    }
}

void PayeCheckWindow::Form_Load() {
    const PayeSettingsRead read = ReadPayeSettings(data::CD().app.DbPathSettings);
    settings_ = read.settings;
    if (!read.failure.isEmpty())
        ui::MsgBox(QStringLiteral("The PAYE check rates could not be read from SETTINGS.Mdb: %1. "
                                  "The statutory rates of the 2026 tax year are used.")
                       .arg(read.failure),
                   ui::vbExclamation, QString::fromLatin1(kSettingsTitle));
    else if (read.restored)
        ui::MsgBox(QStringLiteral("The PAYE check rates were missing from SETTINGS.Mdb and have been "
                                  "restored to the statutory rates of the 2026 tax year."),
                   ui::vbInformation, QString::fromLatin1(kSettingsTitle));

    // Every opening starts from nothing: the inputs at 0, the whole period.
    in_ = PayeInput{};
    if (kind_ == PayeKind::Monthly) {
        in_.PeriodStart = TaxYearStart();
        in_.PeriodEnd = vb::DateSerial(2025, 3, 31);
    } else if (kind_ == PayeKind::Annual) {
        in_.PeriodStart = TaxYearStart();
        in_.PeriodEnd = TaxYearEnd();
    } else if (silgEdit21) {
        in_.NormalPeriodDays = in_.PeriodDays = Texts(kind_).dayLimit;
    }
    const PayeInput start = in_;
    edAge->setValue(start.EmployeeAge);
    SetNumber(edSalary, start.SalaryRemun);
    SetNumber(edCommission, start.Commission);
    SetNumber(edBonus, start.Bonus);
    SetNumber(edTravel, start.TravelAllowance);
    edEmployerFund->setValue(start.EmployerRFundCont);
    edEmployeeFund->setValue(start.EmployeeRFundCont);
    if (edStart) {
        edStart->setValue(start.PeriodStart);
        edEnd->setValue(start.PeriodEnd);
    }
    if (silgEdit21) {
        silgEdit21->setValue(start.NormalPeriodDays);
        silgEdit22->setValue(start.PeriodDays);
    }
    Text1->setText(QString());
    showSettings();
    cmdCalculate_Click();
}

void PayeCheckWindow::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != ui::vbKeyReturn) return;
    // "&Calculate" is the default button: Enter presses it, or the button that has the
    // focus.
    keyCode = 0;
    if (auto* focused = qobject_cast<ui::CommandButton*>(QApplication::focusWidget())) {
        if (focused->isEnabled()) focused->DoClick();
        return;
    }
    if (cmdCalculate->isEnabled()) cmdCalculate->DoClick();
}

void PayeCheckWindow::showSettings() {
    const PayeSettings s = settings_;
    numEmpEUIF->setValue(s.EmployeeUIF);
    numEmpRUIF->setValue(s.EmployerUIF);
    numSkillPercent->setValue(s.SkillLevy);
    numUIFLimit->setValue(s.UIFLimit);
    // Another stored share leaves "80%" shown while the calculation uses the stored share.
    if (s.TAIncRate8020 == 0.8)
        optTAIncRate80->setValue(true);
    else if (s.TAIncRate8020 == 0.2)
        optTAIncRate20->setValue(true);
    settings_.TAIncRate8020 = s.TAIncRate8020;
}

void PayeCheckWindow::cmdCalculate_Click() {
    const PayeOutcome out = CalcPayeCheck(kind_, in_, settings_);
    const auto critical = ui::vbOKOnly | ui::vbCritical;
    switch (out.refusal) {
    case PayeRefusal::None: break;
    case PayeRefusal::DifferentMonths:
        ui::MsgBox(QStringLiteral("The Start and End dates entered must be for the same Month"), critical,
                   QString::fromLatin1(kIncorrectDate));
        edEnd->SetFocus();
        return;
    case PayeRefusal::StartAfterEnd:
        ui::MsgBox(QStringLiteral("The Start date entered must be before the End date"), critical,
                   QString::fromLatin1(kIncorrectDate));
        edStart->SetFocus();
        return;
    case PayeRefusal::Days:
        ui::MsgBox(QString::fromLatin1(Texts(kind_).daysMessage), critical, QStringLiteral("Incorrect Number of Days"));
        cmdCalculate->SetFocus();
        return;
    case PayeRefusal::Stretch: refuseDate(true); return;
    }
    result_ = out.result;
    showResults();
}

void PayeCheckWindow::showResults() {
    const PayeResult& r = result_;
    numAllowableRFundDed->setValue(vb::Round(r.AllowableRFundDed, 0));
    if (numMTAAns) numMTAAns->setValue(vb::Round(r.TaxableTravelAllowance, 0));
    if (numMAns1) {
        numMAns1->setValue(r.EmployeeUIFAmount);
        numMAns2->setValue(r.EmployerUIFAmount);
        numMAns3->setValue(r.SDLAmount);
    }
    numMAns->setValue(r.TaxLiability);
    numTaxCredit->setValue(r.MedicalTaxCredit);
    numMTCForContri->setValue(r.AdditionalMedicalCredit);
    numTaxLiability->setValue(r.TotalTaxDeduction);
    if (numAns1) numAns1->setValue(r.PAYEAfterCredits);
    if (kind_ == PayeKind::Annual) {
        // Months outside the stretch were set to 0 by the calculation.
        for (int month = 1; month <= 12; ++month)
            numAnnCalcBens[month]->setValue(r.MonthlyBeneficiaries[static_cast<size_t>(month)]);
    }
}

void PayeCheckWindow::refuseDate(bool startField) {
    const QString prefix = QStringLiteral("The date entered is not correct please enter a date between ");
    const QString text = startField ? prefix + QStringLiteral("01/03/2025 and 28/02/2026")
                                    : prefix + vb::FormatDate(edStart->Value(), QStringLiteral("dd/mm/yyyy")) +
                                          QStringLiteral(" and 28/02/2026");
    ui::MsgBox(text, ui::vbOKOnly | ui::vbCritical, QString::fromLatin1(kIncorrectDate));
    (startField ? edStart : edEnd)->SetFocus();
}

bool PayeCheckWindow::limitMonthCell(int month) {
    ui::IntegerEdit* cell = numAnnCalcBens[month];
    if (cell->Value() <= 24) return false;
    ui::MsgBox(QString::fromLatin1(kTooManyMembers), ui::vbOKOnly, QApplication::applicationName());
    cell->setValue(24);
    return true;
}

void PayeCheckWindow::monthCellLeft(int month) { limitMonthCell(month); }

void PayeCheckWindow::cmdDuplicate_Click() {
    for (int month = 1; month <= 12; ++month) limitMonthCell(month);
    const int march = numAnnCalcBens[3]->Value();
    for (int i = 0; i < 12; ++i) numAnnCalcBens[(i + 2) % 12 + 1]->setValue(march);
}

void PayeCheckWindow::cmdSettings_Click() {
    Frame3->setTop(setupTop_);
    Frame3->setVisible(true);
    Frame3->raise();
    for (auto* b : {cmdOk, cmdCalculate, cmdSettings, cmdPrint}) b->setEnabled(false);
}

void PayeCheckWindow::cmdSetupOK_Click() {
    // The ceiling is saved as the field shows it, in whole rand.
    settings_.UIFLimit = vb::Round(numUIFLimit->Value(), 0);
    try {
        WritePayeSettings(data::CD().app.DbPathSettings, settings_);
    } catch (const db::Error& e) {
        // The rates stay in this window for its calculations; only the saving failed.
        ui::MsgBox(QStringLiteral("The PAYE check rates could not be saved to SETTINGS.Mdb (error %1: "
                                  "%2). They are used in this window until it is closed.")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbExclamation, QString::fromLatin1(kSettingsTitle));
    }
    Frame3->setVisible(false);
    for (auto* b : {cmdOk, cmdCalculate, cmdSettings, cmdPrint}) b->setEnabled(true);
    cmdCalculate_Click();
}

void PayeCheckWindow::cmdInfo_Click() {
    fraInfo_One->setTop(600);
    fraInfo_One->setVisible(true);
    fraInfo_One->raise();
}

void PayeCheckWindow::cmdOK_Info_One_Click() { fraInfo_One->setVisible(false); }

void PayeCheckWindow::cmdPrint_Click() {
    fraPrint->setTop(printTop_);
    fraPrint->setVisible(true);
    fraPrint->raise();
}

void PayeCheckWindow::cmdCancel_Click() { fraPrint->setVisible(false); }

void PayeCheckWindow::cmdVR_Click() {
    data::CD().print.PrintDestination = 0;
    PrintInLanguage();
}

void PayeCheckWindow::cmdPD_Click() {
    data::CD().print.PrintDestination = 1;
    PrintInLanguage();
}

void PayeCheckWindow::PrintInLanguage() {
    if (Option1->Value() || Option2->Value()) {
        ui::Hourglass();
        checkPrintLanguage_ = Option1->Value() ? 0 : 1;
        CheckPrint();
    }
    ui::NormalPointer();
    fraPrint->setVisible(false);
}

void PayeCheckWindow::CheckPrint() {
    PayePrintState state;
    state.kind = kind_;
    state.input = in_;
    state.result = result_;
    state.EmployeeName = employeeName_;
    if (silgEdit15) state.MedAidDeduction = silgEdit15->Value();
    RunPayeCheckPrint(state, checkPrintLanguage_, data::CD().print.PrintDestination);
}

void PayeCheckWindow::cmdOk_Click() { Unload(); }

} // namespace paye
