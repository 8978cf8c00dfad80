#pragma once
// The income screen "Income Details": interest and tax-free investments, foreign income
// with the R1 250 000 exemption of offshore remuneration, capital gains and other
// receipts, and any number of business, trade, professional and rental statements.
//
// Every field shows a value of the open person and stores a change into it at once
// (IncomeFieldMap, one table for all of them); activation refills the whole screen. The
// first tab keeps the room where the tax certificates are captured.

#include "engine/WindowSide.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordPager.h"

#include <QString>

#include <array>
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

// The note beside code 4114 while a credit is typed and there is no foreign capital gain:
// the assessment and the return count such a credit as nothing (s6quat(1)).
QString Credit4114WithoutGainNote();

// While loaded, every assessment run first forms the totals of the certificates typed here
// (engine/WindowSide.h), whichever window runs it.
class frmIncome : public ui::Form, private engine::EnteredTotalsWindow {
    Q_OBJECT
  public:
    frmIncome();
    ~frmIncome() override;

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
    // Beside 4114: shown while a credit is typed with no foreign gain to credit it against.
    ui::Label* lblCredit4114Note = nullptr;
    // Beside the statement's ring-fence answer: why a "Yes" below the start of the maximum
    // marginal rate keeps nothing out (s20A(2)), as the last assessment found it.
    ui::Label* lblRingFenceNote = nullptr;

    // Pop-up frames: 7 local bank interest, 13 tax-free investments, 6 partnership notes.
    ui::ControlArray<ui::Frame> Frame4;
    ui::CommandButton* cmdLocalBankInt = nullptr;
    ui::ControlArray<ui::CommandButton> cmdOKLocalIntANDCalc; // 0 OK, 1 Calculate
    ui::CommandButton *cmdTFI = nullptr, *cmdOKTFI = nullptr;
    ui::ControlArray<ui::Label> Label1;             // 32 the excess caption, 91 and 95 the ring-fence questions
    ui::ControlArray<ui::Image> Image1;             // status icons; 100 the tick, 101 the cross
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
    bool BringIntoAssessment();
    void showAssessedFigures(); // every worked-out figure and note, on every page, as the assessment left them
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

    // ---- The tax certificates tab (frmIncome_Certificates.cpp).
    void AddTaxCertsTotals();      // every certificate total, then the certificate shown
    void SumIncomeCodes();         // gross figures 3696 and 3699 of the certificate shown
    void AddDedTotals();           // the deduction lines' total shown
    void ShowCurrentCertificate(); // fills the tab from certificate CertIdx
    void IRPITPrint(int destination);
    void cmdIRPAdd_Click();
    void cmdIRPBack_Click();
    void cmdIRPForward_Click();
    void cmdIRPDelete_Click();
    void CertificateTypeSwitch(int index);
    void cmdLumpSumXDet_Click();
    void cmdLSExTrOK_Click();
    void cmdRfundContrib_Click();
    void cmdRFundContriOK_Click();
    ui::ControlArray<ui::NumberEdit> numIncomeRec, numDedContr, numRFundContri, numLumpsumExtraDet;
    ui::ControlArray<ui::IntegerEdit> numIncomeRecCode, numDedContrCode;
    ui::ControlArray<ui::OptionButton> optTypeTaxCert, opt1stLumpTaken2026;
    ui::ControlArray<ui::Label> Label4;
    ui::ControlArray<ui::Frame> Frame5;
    ui::TextBox *txtEmpSource = nullptr, *txtCertNo = nullptr, *txtMainIncSourceCode = nullptr;
    ui::NumberEdit *numGrossNonTaxInc3696 = nullptr, *numGrossRFIncome3697 = nullptr;
    ui::NumberEdit *numGrossNonRFInc3698 = nullptr, *numGrossInc3699 = nullptr, *numDedContrTotal = nullptr;
    ui::NumberEdit *numPAYE4102 = nullptr, *numPAYE4115 = nullptr, *numTaxCredits4116 = nullptr;
    ui::NumberEdit* numRetireLumpSumBefore = nullptr;
    std::map<QString, ui::NumberEdit*> currentYearLumps; // numRRExGrtCTY02042025 ... numRetDeath2026
    ui::CommandButton *cmdIRPAdd = nullptr, *cmdIRPBack = nullptr, *cmdIRPForward = nullptr, *cmdIRPDelete = nullptr;
    ui::CommandButton *cmdIRPPrint = nullptr, *cmdIRPVR = nullptr, *cmdIRPPD = nullptr, *cmdIRPCancel = nullptr;
    ui::CommandButton *cmdLumpSumXDet = nullptr, *cmdLSExTrOK = nullptr, *cmdRfundContrib = nullptr;
    ui::CommandButton *cmdRRLSCodeLookUp = nullptr, *cmdOkRRLSCodeLookUp = nullptr;
    ui::CommandButton *cmdSourceCodeLookUp = nullptr, *cmdCloseLookUp = nullptr;
    ui::ControlArray<ui::CommandButton> cmdRFundContri;
    ui::Frame *fraIRPPrint = nullptr, *fraLSExTrOK = nullptr, *fraRFundContri = nullptr, *fraRRLSCodeLookUp = nullptr;
    ui::OptionButton *optIRPEngPrint = nullptr, *optIRPAfriPrint = nullptr;
    ui::ListBox* List1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    void FormEnteredTotals(data::Person& p) override;
    // Layout (frmIncome_Fields.cpp, frmIncome_Statements.cpp, frmIncome_Printout.cpp).
    void buildTabs();
    void buildFields();
    void buildStatementTab();
    void buildPopups();
    void buildPrintPanel();
    void buildHelp();
    // An information button cmdInfo(index) on its section, left and top in twips.
    ui::CommandButton* infoButton(QWidget* parent, int index, int left, int top);
    void buildCertificateTab();
    void buildLumpSumFrame(QWidget* tab);
    void fillCertificateTab();
    void TotalFundContributions();
    void showCertificateCaption();
    void checkIncomeCode(int line);
    void checkDeductionCode(int line);
    void currentYearLumpChanged(int column);
    // The year's lump sums from the certificates into the 2026 row: an empty row takes them,
    // a differing one is asked once (the answer holds while both rows stay as they were);
    // false when the practitioner cancels.
    bool takeCertificateLumpSums();
    void showCurrentYearLumps();
    std::array<double, 6> lumpRowAnswered_{-1, -1, -1, -1, -1, -1}; // certificates' then typed row
    bool certificateMessage_ = false;                               // a code message is up: leaving another field waits
    // The code last refused, in its box, while it stands (its text the code as a number).
    ui::RefusedEntry codeRefusal_;
    ui::RefusedEntry mainCodeRefusal_; // the main income source code typed that is no number
    // The code box being typed into and the line's code when the entry began.
    ui::IntegerEdit* codeEntryBox_ = nullptr;
    int16_t codeAtEntry_ = 0;
    void codeEntryStarts(ui::IntegerEdit* box, int16_t code);
    bool codeLeftAgain(ui::IntegerEdit* box, int storedCode);
    void refuseCode(ui::IntegerEdit* box, const QString& message);
    int typeShown_ = 0; // the type option the tab is in
    QWidget* container(int where) const;

    // The map's controls: fill from the person, store into it.
    void fill(const FieldBinding& b);
    void store(const FieldBinding& b);
    void afterChange(const QString& control);
    void fillScalars();
    void showCredit4114Note();
    void showRingFenceNote();
    void ShowLBTStatement();
    void ShowLBTNumber();
    void showStatementFigures();
    void setIcon(int image, bool held);

    void onStatementOption(const QString& control);
    void onPartnership(bool yes);
    void onVariableRatio();
    void onDescription();
    bool refuseNegative(const QString& control);
    // A typed figure below 0 is refused as it is entered: the field keeps its amount and
    // the entry as typed, the message is shown and the focus comes back to it.
    void refuseNegativeEntries(ui::NumberEdit* field, const QString& message, const QString& title);

    std::map<QString, QWidget*> controls_;
    std::map<int, QWidget*> containers_;
    std::map<int, int> nextRow_;
    std::vector<QWidget*> statementGroup_; // the controls EnableLBTControls switches
    bool filling_ = false;
    // The certificate and the statement shown are left only with their entries taken.
    ui::RecordPager certificatePager_{this};
    ui::RecordPager statementPager_{this};
};

} // namespace individual
