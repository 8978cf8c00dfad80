#pragma once
// "Company/CC Details": the particulars of the open company on three pages (addresses and
// type, tax numbers and bank account, the ten members with the public officer's mark and
// a note). Every field is tied to its variable of the company record and stores each
// change at once; each activation refills the fields from the record.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class DateEdit;
class Frame;
class MultiLineTextBox;
class OptionButton;
class TabControl;
class TextBox;
} // namespace ui

namespace company {

class frmCompanyDetails : public ui::Form {
    Q_OBJECT
  public:
    frmCompanyDetails();

    ui::TabControl* SSIndexTab1 = nullptr;
    // Address Details
    ui::TextBox *txtCompanyRegName = nullptr, *txtCompTradeName = nullptr;
    ui::DateEdit* dtCompFinYearEndDate = nullptr;
    ui::ControlArray<ui::OptionButton> optTypeOfCompany;
    ui::ControlArray<ui::TextBox> txtCompPostAdd, txtCompRegAdd, txtCompPhysAdd; // 1..4
    ui::TextBox *txtCompTel = nullptr, *txtCompFax = nullptr, *txtCompEmail = nullptr;
    ui::ControlArray<ui::CommandButton> cmdSamePost; // 0 registered, 1 physical
    ui::CommandButton* CSCmdBtn1 = nullptr;
    // Tax Numbers & Banking Details
    ui::TextBox *txtCompanyRegNo = nullptr, *txtCompanyPAYE = nullptr, *txtCompanyUIFNo = nullptr;
    ui::TextBox *txtCompanySDLNo = nullptr, *txtCompanyVATNo = nullptr, *txtCompWorkmansComp = nullptr;
    ui::TextBox *txtCompOtherRefNo = nullptr, *txtCompanySARSOffice = nullptr, *txtCompanyBankAccHolder = nullptr;
    ui::ControlArray<ui::OptionButton> optCompanyBankAccType; // 0..2
    ui::TextBox *txtCompanyBankName = nullptr, *txtCompBranchNumber = nullptr, *txtCompBankAccNo = nullptr;
    // Members Details
    ui::ControlArray<ui::TextBox> txtCompMemberName, txtCompMemberID, txtCompMemberTaxNum; // 0..9
    ui::ControlArray<ui::OptionButton> optPOYN;                                            // 0..9
    ui::MultiLineTextBox* txtCompanyDetailsNotes = nullptr;

    ui::CommandButton *cmdOk = nullptr, *cmdHelp = nullptr;

  protected:
    void Form_Activate() override;

  private:
    void buildAddresses(QWidget* page);
    void buildNumbers(QWidget* page);
    void buildMembers(QWidget* page);
    void copyAddress(const ui::ControlArray<ui::TextBox>& from, const ui::ControlArray<ui::TextBox>& to);
    int shownType_ = -1;
    bool refusing_ = false;
};

} // namespace company
