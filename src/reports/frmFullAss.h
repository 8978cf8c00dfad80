#pragma once
// "Full Assessment": the open individual's assessment on eight pages, from the personal
// particulars to the final liability, refilled from a fresh calculation every time the
// window becomes active, with the print panel of the full assessment printout, its
// attachments and the final client report.

#include "platform/ui/Form.h"
#include "reports/include_options.h"

#include <map>

namespace ui {
class CheckBox;
class CommandButton;
class DateEdit;
class Frame;
class Label;
class NumberEdit;
class OptionButton;
class TextBox;
} // namespace ui

namespace reports {

class frmFullAss : public ui::Form {
    Q_OBJECT
  public:
    frmFullAss();

    int PageNo = 1; // 1, 2, 3, 4, 16, 5, 6, 7 in page order
    int IncludeItemised = 0;
    double ForeignTaxTotal = 0;
    double ForeignCreditSum = 0;

    std::map<int, ui::Frame*> Frames; // by page code
    ui::Label* Label3 = nullptr;      // "Page 1 of 8"
    ui::CommandButton* CSCmdBtn1 = nullptr;
    ui::CommandButton* CSCmdBtn2 = nullptr;
    ui::CommandButton* cmdPrint = nullptr;

    // Fields by their old names ("sidbEdit1(79)", "numTaxCredit", ...).
    std::map<QString, ui::NumberEdit*> Amounts;
    ui::NumberEdit* Amount(const QString& name) const { return Amounts.at(name); }
    std::map<QString, ui::Label*> Labels;  // the labels whose caption activation sets
    std::map<QString, ui::TextBox*> Texts; // the personal particulars and the relationship, by name
    ui::OptionButton* optMarried[3] = {};
    ui::DateEdit *sidtEdit1 = nullptr, *sidtEdit2 = nullptr;

    // Print panel.
    ui::Frame* Frame13 = nullptr;
    ui::OptionButton* Option1 = nullptr;
    ui::OptionButton* Option2 = nullptr;
    ui::CheckBox *Check3 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check10 = nullptr;
    ui::CheckBox *chkIncTAxCertInfo = nullptr, *Check5 = nullptr, *chkIncALLoc = nullptr, *chkIncALFor = nullptr;
    ui::CheckBox* chkGrendalePDF = nullptr;
    ui::CommandButton *cmdPD = nullptr, *cmdVR = nullptr, *cmdCancel = nullptr;

    void ShowPage(int page);
    void cmdPrint_Click();
    void RunFullAssessmentPrint();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    IncludeOptions options_;
    ui::NumberEdit* amountField(QWidget* parent, const QString& name, int left, int top, int width = 1455);
    ui::Label* label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width);
};

} // namespace reports
