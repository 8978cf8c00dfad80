#pragma once
// The income screen "Income Details": interest and tax-free investments, foreign income
// with the R1 250 000 exemption of offshore remuneration, capital gains and other
// receipts, and any number of business, trade, professional and rental statements.
//
// Every field shows a value of the open person and stores a change into it at once
// (IncomeFieldMap, one table for all of them); activation refills the whole screen. The
// first tab keeps the room where the tax certificates are captured.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>

#include <map>

namespace data {
struct Person;
struct BusinessStatement;
} // namespace data

namespace ui {
class CheckBox;
class CommandButton;
class Frame;
class Image;
class Label;
class ListBox;
class MultiLineTextBox;
class NumberEdit;
class IntegerEdit;
class OptionButton;
class TabControl;
class TextBox;
} // namespace ui

namespace individual {

struct FieldBinding;

class frmIncome : public ui::Form {
    Q_OBJECT
  public:
    frmIncome();

    // ---- Routines other screens call.
    void GLOBAL_LBTCALC();       // every statement and the totals, then the assessment
    void LBTCALC();              // the statement on screen and the totals, then the assessment
    void CalcExcessTaxFreeInt(); // the tax-free investment limit for the period
    void CalcExPatTax();         // the offshore remuneration exemption and foreign totals
    void LBTPrint();             // the business statements to IncomePrintDestination
    void cmdCalculate_Click();

    // ---- Controls by name (the map's controls and the ones named below).
    ui::NumberEdit* num(const QString& name) const;
    ui::IntegerEdit* code(const QString& name) const;
    ui::TextBox* txt(const QString& name) const;
    ui::OptionButton* opt(const QString& name) const;
    ui::CheckBox* chk(const QString& name) const;
    ui::Label* label(const QString& name) const;

    ui::TabControl* SSIndexTab1 = nullptr;
    ui::TabControl* LBTIndexTab = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdHelp = nullptr;

    // Statement tab.
    ui::CommandButton *cmdBack = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdForward = nullptr;
    ui::CommandButton *cmdCalculateLBT = nullptr, *cmdLBTPrint = nullptr;
    ui::ControlArray<ui::Label> lblNumberOfLBT; // 0..2, one heading per page
    ui::Frame* fraLBTPrint = nullptr;
    ui::OptionButton *optLBTEngPrint = nullptr, *optLBTAfriPrint = nullptr;
    ui::CommandButton *cmdLBTVR = nullptr, *cmdLBTPD = nullptr, *cmdLBTCancel = nullptr;
    ui::CommandButton *cmdPartnerInfo1 = nullptr, *cmdOKPartVarRatio = nullptr;
    ui::CommandButton *cmdLBTSourceCodeLookUp = nullptr, *cmdLBTCloseLookUp = nullptr;
    ui::Frame* Frame12 = nullptr; // source-code look-up
    ui::ListBox* LBTList1 = nullptr;
    ui::NumberEdit* numLBTIncome = nullptr; // "From LBT calculator": the statements' total

    // Pop-up frames: 7 local bank interest, 13 tax-free investments, 6 partnership notes.
    ui::ControlArray<ui::Frame> Frame4;
    ui::CommandButton* cmdLocalBankInt = nullptr;
    ui::ControlArray<ui::CommandButton> cmdOKLocalIntANDCalc; // 0 OK, 1 Calculate
    ui::CommandButton *cmdTFI = nullptr, *cmdOKTFI = nullptr;
    ui::ControlArray<ui::Label> Label1; // 32 the excess caption, 91 and 95 the ring-fence questions
    ui::ControlArray<ui::Image> Image1; // status icons; 100 the tick, 101 the cross
    ui::ControlArray<ui::CommandButton> cmdItemise; // 0..15 without 3

    // Help panel.
    ui::Frame* fraInfo = nullptr;
    ui::Label* lblInfo = nullptr;
    ui::MultiLineTextBox* txtInfo = nullptr;
    ui::CommandButton* cmdOKInfo = nullptr;
    ui::ControlArray<ui::CommandButton> cmdInfo;

    // ---- Handlers.
    void cmdAdd_Click();
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdDelete_Click();
    void cmdCalculateLBT_Click();
    void cmdOk_Click();
    void cmdItemise_Click(int index);
    void cmdInfo_Click(int index);
    void cmdHelp_Click();
    void cmdLBTPrint_Click();
    void cmdLBTVR_Click();
    void cmdLBTPD_Click();
    void SSIndexTab1_Click();

    void EnableLBTControls(int flag);
    void SetLBTTabState();
    void ShowItemisedIncome();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    // Layout (frmIncome_Fields.cpp, frmIncome_Statements.cpp, frmIncome_Printout.cpp).
    void buildTabs();
    void buildFields();
    void buildStatementTab();
    void buildPopups();
    void buildPrintPanel();
    void buildHelp();
    QWidget* container(int where) const;

    // The map's controls: fill from the person, store into it.
    void fill(const FieldBinding& b);
    void store(const FieldBinding& b);
    void afterChange(const QString& control);
    void fillScalars();
    void ShowLBTStatement();
    void ShowLBTNumber();
    void showStatementFigures();
    void setIcon(int image, bool held);

    void onStatementOption(const QString& control);
    void onPartnership(bool yes);
    void onVariableRatio();
    void onDescription();
    bool refuseNegative(const QString& control);

    std::map<QString, QWidget*> controls_;
    std::map<int, QWidget*> containers_;
    std::map<int, int> nextRow_;
    std::vector<QWidget*> statementGroup_; // the controls EnableLBTControls switches
    bool filling_ = false;
};

} // namespace individual
