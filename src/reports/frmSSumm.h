#pragma once
// "Short Summary": the open individual's assessment on four pages (income, deductions
// allowed, tax commitment, tax paid and final liability), refilled from a fresh
// calculation every time the window becomes active, with the print panel of the summary
// printout and its attachments.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "reports/include_options.h"

#include <map>

namespace ui {
class CheckBox;
class CommandButton;
class Frame;
class Label;
class Line;
class NumberEdit;
class OptionButton;
} // namespace ui

namespace reports {

class frmSSumm : public ui::Form {
    Q_OBJECT
  public:
    frmSSumm();

    int PageNo = 1;
    int DedRowCount = 0;
    int TotalRowTop = 0;
    int IncludeItemised = 0;
    double ForeignTaxTotal = 0;
    double ForeignCreditSum = 0;

    ui::Frame* Frame[5] = {}; // Frame1..Frame5 at index 0..4
    ui::Label* Label10 = nullptr;
    ui::CommandButton* CSCmdBtn1 = nullptr;
    ui::CommandButton* CSCmdBtn2 = nullptr;
    ui::CommandButton* cmdPrint = nullptr;

    // Amount fields by their old names ("sidbEdit1(2)", "numTaxCredit", ...).
    std::map<QString, ui::NumberEdit*> Amounts;
    ui::NumberEdit* Amount(const QString& name) const { return Amounts.at(name); }
    ui::ControlArray<ui::Label> Label3;         // deductions page captions 0..17
    ui::ControlArray<ui::NumberEdit> sidbEdit2; // deductions page amounts 0..17
    ui::Line* Line2 = nullptr;
    ui::Label* Label1_83 = nullptr; // the s6quat note
    ui::Label* Label8_2 = nullptr;  // the due caption

    // Print panel.
    ui::OptionButton* Option1 = nullptr;
    ui::OptionButton* Option2 = nullptr;
    ui::CheckBox *Check3 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check10 = nullptr;
    ui::CheckBox *chkIncTAxCertInfo = nullptr, *Check5 = nullptr, *chkIncALLoc = nullptr, *chkIncALFor = nullptr;
    ui::CommandButton *cmdPD = nullptr, *cmdVR = nullptr, *cmdCancel = nullptr;

    void ShowPage(int page);
    void cmdPrint_Click();
    void RunShortSummaryPrint();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    IncludeOptions options_;
    ui::NumberEdit* amountField(QWidget* parent, const QString& name, int left, int top, int width = 1455);
};

} // namespace reports
