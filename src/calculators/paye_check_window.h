#pragma once
// The five PAYE (EMP10) check windows: frmMonthly, frmWeekly, frmFortNight, frmDaily and
// frmAnnual. They share one design: the employee's pay for the period, the results of the
// last calculation (paye_check.h), a Setup frame over the Setup row of SETTINGS.Mdb, an
// information panel and a print frame with the employee's name. Each window keeps its own
// inputs and its own copy of the rates; nothing it holds belongs to the open client.

#include "calculators/paye_check.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class DateEdit;
class Frame;
class IntegerEdit;
class Label;
class NumberEdit;
class NumericEdit;
class OptionButton;
class TextBox;
} // namespace ui

namespace paye {

class PayeCheckWindow : public ui::Form {
    Q_OBJECT
  public:
    explicit PayeCheckWindow(PayeKind kind);

    PayeKind Kind() const { return kind_; }

    // ---- Inputs. The control names differ between the windows (the age is silgEdit9
    // in the monthly window, silgEdit14 in the weekly and fortnightly, silgEdit23 in the
    // daily and silgEdit1 in the annual one); each carries its window's name.
    ui::IntegerEdit* edAge = nullptr;
    ui::NumericEdit* edSalary = nullptr;              // numSalRemun (annual: silgEdit2)
    ui::NumericEdit* edEmployerMed = nullptr;         // numEmpERMedAidCont
    ui::NumericEdit* edEmployeeMed = nullptr;         // numEmpEEMedAidCont
    ui::IntegerEdit* edEmployerFund = nullptr;        // numEmpRRFundCont
    ui::IntegerEdit* edEmployeeFund = nullptr;        // numEmpERFundCont
    ui::NumericEdit* edCommission = nullptr;          // numComm (annual: numDirFees)
    ui::NumericEdit* edBonus = nullptr;               // silgEdit12, sidbEdit4, silgEdit4
    ui::NumericEdit* edTravel = nullptr;              // silgEdit13, sidbEdit6, silgEdit8
    ui::IntegerEdit* numMedAidBens = nullptr;         // all but the annual window
    ui::DateEdit* edStart = nullptr;                  // dtMStartDate, dtStartDate
    ui::DateEdit* edEnd = nullptr;                    // dtMEndDate, dtEndDate
    ui::IntegerEdit* silgEdit21 = nullptr;            // weekly, fortnightly: days of a normal period
    ui::IntegerEdit* silgEdit22 = nullptr;            // weekly, fortnightly: days worked
    ui::ControlArray<ui::IntegerEdit> numAnnCalcBens; // annual: members by month, 1..12
    ui::CommandButton* cmdDuplicate = nullptr;        // annual
    ui::IntegerEdit* silgEdit15 = nullptr;            // annual: "Med Aid contribution deduction"

    // ---- Results (read-only).
    ui::IntegerEdit* numAllowableRFundDed = nullptr;
    ui::IntegerEdit* numMTAAns = nullptr; // monthly: taxable part of the travel allowance
    ui::NumberEdit* numMAns1 = nullptr;   // UIF employee (not annual)
    ui::NumberEdit* numMAns2 = nullptr;   // UIF employer (not annual)
    ui::NumberEdit* numMAns3 = nullptr;   // S.D.L. (not annual)
    ui::NumberEdit* numMAns = nullptr;    // tax liability
    ui::NumberEdit* numTaxCredit = nullptr;
    ui::NumberEdit* numMTCForContri = nullptr;
    ui::NumberEdit* numTaxLiability = nullptr; // total tax deduction
    ui::NumberEdit* numAns1 = nullptr;         // annual: PAYE

    ui::CommandButton* cmdInfo0 = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdSettings = nullptr;
    ui::CommandButton* cmdPrint = nullptr;

    // ---- Setup frame.
    ui::Frame* Frame3 = nullptr;
    ui::NumberEdit* numEmpEUIF = nullptr;
    ui::NumberEdit* numEmpRUIF = nullptr;
    ui::NumberEdit* numUIFLimit = nullptr;
    ui::NumberEdit* numSkillPercent = nullptr;
    ui::OptionButton* optTAIncRate80 = nullptr;
    ui::OptionButton* optTAIncRate20 = nullptr;
    ui::CommandButton* cmdSetupOK = nullptr;

    // ---- Information panel.
    ui::Frame* fraInfo_One = nullptr;
    ui::Label* lblABC5 = nullptr;
    ui::CommandButton* cmdOK_Info_One = nullptr;

    // ---- Print frame.
    ui::Frame* fraPrint = nullptr;
    ui::OptionButton* Option1 = nullptr; // "&English print"
    ui::OptionButton* Option2 = nullptr; // "&Afrikaans print"
    ui::TextBox* Text1 = nullptr;        // employee's name
    ui::CommandButton* cmdVR = nullptr;
    ui::CommandButton* cmdPD = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

    // ---- The check's state.
    const PayeInput& Input() const { return in_; }
    const PayeResult& Result() const { return result_; }
    const PayeSettings& Settings() const { return settings_; }
    const QString& EmployeeName() const { return employeeName_; }
    int CheckPrintLanguage() const { return checkPrintLanguage_; }

    // ---- Handlers and routines.
    void cmdCalculate_Click(); // Calculate
    void cmdSettings_Click();
    void cmdSetupOK_Click();
    void cmdInfo_Click();
    void cmdOK_Info_One_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdVR_Click();
    void cmdPD_Click();
    void cmdOk_Click();
    void cmdDuplicate_Click();
    void PrintInLanguage();
    // The check's printout (MonthlyCheckPrint, WeeklyCheckPrint, ...).
    void CheckPrint();

  protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

  private:
    void buildInputs(int& top);
    void buildResults(int& top);
    void buildSetupFrame();
    void buildInfoPanel();
    void buildPrintFrame();
    void connectInputs();
    void showSettings();
    void showResults();
    void refuseDate(bool startField);
    void monthCellLeft(int month);
    bool limitMonthCell(int month);

    PayeKind kind_;
    PayeInput in_;
    PayeResult result_;
    PayeSettings settings_;
    QString employeeName_;
    int checkPrintLanguage_ = 0;
    int setupTop_ = 1470;
    int printTop_ = 1470;
    int width_ = 0;
};

class frmMonthly : public PayeCheckWindow {
    Q_OBJECT
  public:
    frmMonthly() : PayeCheckWindow(PayeKind::Monthly) {}
};
class frmWeekly : public PayeCheckWindow {
    Q_OBJECT
  public:
    frmWeekly() : PayeCheckWindow(PayeKind::Weekly) {}
};
class frmFortNight : public PayeCheckWindow {
    Q_OBJECT
  public:
    frmFortNight() : PayeCheckWindow(PayeKind::Fortnightly) {}
};
class frmDaily : public PayeCheckWindow {
    Q_OBJECT
  public:
    frmDaily() : PayeCheckWindow(PayeKind::Daily) {}
};
class frmAnnual : public PayeCheckWindow {
    Q_OBJECT
  public:
    frmAnnual() : PayeCheckWindow(PayeKind::Annual) {}
};

} // namespace paye
