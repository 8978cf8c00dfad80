#pragma once
// The Form Generator: one of fourteen standard legal documents printed from its lines in
// FormGen.mdb, with the practice's letterhead when ticked, to the printer (with a number of
// copies for that run) or to the preview window.

#include "calculators/CalculatorFrame.h"

namespace ui {
class SpinButton;
class ListBox;
} // namespace ui

namespace calculators {

// Copies the document's lines (in order) into PrintTable and the letterhead into HeadFoot
// (one row when `letterhead`, none otherwise). "" when done, else the message that names
// the missing database or table.
QString PrepareFormGen(const QString& formGenPath, const QString& personWorkPath, const QString& document,
                       bool letterhead);

class frmFormGen : public CalculatorWindow {
    Q_OBJECT
  public:
    frmFormGen();
    ui::ListBox* List1 = nullptr;
    ui::TextBox* txtFormSelected = nullptr;
    ui::CheckBox* Check1 = nullptr;
    ui::IntegerEdit* numCopies = nullptr;
    ui::SpinButton* spCopies = nullptr;
    ui::CommandButton* cmdPD = nullptr;
    ui::CommandButton* cmdVR = nullptr;
    ui::CommandButton* CSCmdBtn2 = nullptr;
    void Run(int destination); // 1 printer, 0 preview
    void Spin(bool up);

  protected:
    void Form_Activate() override;
};

} // namespace calculators
