#pragma once
// "Company Report": the open company's details and assessment on two tabs, recomputed at
// every activation, and the print frame that chooses the reports (the assessment, the
// schedule of adjustments, the company details), the language and the destination.

#include "company/company_controls.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Form.h"

#include <vector>

namespace ui {
class DateEdit;
class TabControl;
} // namespace ui

namespace company {

class frmCompanyReport : public ui::Form {
    Q_OBJECT
  public:
    frmCompanyReport();

    // The assessment report, then as chosen the schedule of adjustments and the details
    // report, all in the print language and to the print destination. Stops at the first
    // failure.
    report::Outcome CompanyReportPrint();
    // Reads the open company's itemised adjustments, then prints the schedule; then the
    // schedule of its itemised capital gains and losses, when they are itemised.
    report::Outcome TempCompanyPrint();
    report::Outcome PrintCompanyItemise();
    // This window's run of the company computation, shown on its Financial Review tab.
    CompanyFigures CompanyCALC();
    const CompanyFigures& Figures() const { return figures_; }
    // The capital gains come from the itemisation grid (and count: not under turnover tax).
    bool itemisedGains() const;

    ui::TabControl* SSIndexTab1 = nullptr;
    ui::TextBox *txtCompanyRegName = nullptr, *txtCompTradeName = nullptr, *txtCompanyRegNo = nullptr;
    ui::DateEdit* dtCompFinYearEndDate = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::ControlArray<ui::OptionButton> optTypeOfCompany;
    ReviewFields fields;
    ui::CommandButton *cmdPrint = nullptr, *cmdOk = nullptr;
    PrintFrame Frame5;
    ui::CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check8 = nullptr;

    int PrintAdjustSchedule = 0;
    // The lines of the schedule of adjustments, as last read.
    int CompAdjCount = 0;
    std::vector<QString> CompAdjSource;
    std::vector<double> CompAdjAmount;

  protected:
    void Form_Activate() override;

  private:
    void Check1_Click();
    void PrintSelectedCompanyReport();
    CompanyFigures figures_;
};

} // namespace company
