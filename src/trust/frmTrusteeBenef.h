#pragma once
// "Trusts :- Trustees and Beneficiaries": the persons linked to the open trust (trustees,
// beneficiaries, representatives) one at a time, with their contact details and the four
// amounts distributed to each; Back, Forward, Add and Delete page through them and
// TrusteeBenCal totals the amounts (trust_tax.h).

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordPager.h"
#include "trust/trust_window_parts.h"

namespace ui {
class CheckBox;
class CommandButton;
class DateEdit;
class Frame;
class Label;
class NumberEdit;
class TextBox;
} // namespace ui

namespace trust {

class frmTrusteeBenef : public ui::Form {
    Q_OBJECT
  public:
    frmTrusteeBenef();

    void TrusteeBenCal();
    void TrusteeBenPrint();
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();

    int16_t TBDeletedIdx = 0;

    ui::Frame *Frame2 = nullptr, *Frame3 = nullptr;
    ui::ControlArray<ui::Label> Label1;
    ui::TextBox* txtTrustBenName = nullptr;
    ui::ControlArray<ui::CheckBox> Check2;      // trustee, beneficiary, representative
    ui::ControlArray<ui::TextBox> txtTBAddress; // 1..4
    ui::TextBox *txtTelWork = nullptr, *txtTelHome = nullptr, *txtCellNo = nullptr;
    ui::TextBox *txtTaxRefNo = nullptr, *txtIDNumSelf = nullptr;
    ui::DateEdit* dtDOB = nullptr;
    ui::NumberEdit *numIntForDiv = nullptr, *numOtherTInc = nullptr, *numExInc = nullptr, *numCGTIncome = nullptr;
    ui::CheckBox* chkTBResident = nullptr; // "Resident": s25B and par 80(2) vest income and gains only in a resident
    ui::CommandButton *cmdOk = nullptr, *cmdBack = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr;
    ui::CommandButton *cmdForward = nullptr, *cmdCalculate = nullptr;
    PrintFrame print;

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void showSlot(int i);
    void enablingRule();
    void keepFirstPerson();
    void setAllEnabled(bool on);
    void updateCaption();
    ui::RecordPager pager_{this}; // the record shown is left only with its entries taken
};

} // namespace trust
