#pragma once
// "Trusts :- Income and Expenditure": the open trust's income, capital gain, expenditure
// and tax credits on two pages, with the trust's tax worked out on the same screen
// (trust_tax.h). Each itemisable amount has a button that opens the itemisation grid on
// the trust's working table, or the rental income calculator; a marker beside it shows
// whether it is itemised, and an itemised amount cannot be typed over.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <functional>

namespace data {
struct Trust;
}
namespace ui {
class CommandButton;
class Image;
class Label;
class NumberEdit;
class TabControl;
} // namespace ui

namespace trust {

class frmTrustIncExp : public ui::Form {
    Q_OBJECT
  public:
    frmTrustIncExp();

    // The computation on the open trust; shows its results in this window.
    void TrustIncExpCALC();
    // Markers and field locks from the itemise flags.
    void ShowItemisedTrustAmounts();
    // Every input field from the trust data (each field stores the same value back).
    void FillInputs();
    void cmdItemise_Click(int index);
    // The grid's OK has stored the totals of a list of the trust: they are shown, what is
    // itemised is locked, the window takes input again and recalculates.
    void ItemiseReturned();

    ui::TabControl* SSIndexTab1 = nullptr;
    ui::NumberEdit *numCapExmInc = nullptr, *numIncFromPrevYear = nullptr, *numRemuneration = nullptr;
    ui::NumberEdit *numAnnuities = nullptr, *numInterest = nullptr, *numForeignInc = nullptr;
    ui::NumberEdit* numForeignDiv = nullptr; // the 4216 dividends within the foreign income
    ui::NumberEdit *numRentalInc = nullptr, *numCapGain = nullptr, *numLessCGPort = nullptr;
    ui::NumberEdit *numOtherTaxinc = nullptr, *numExpenditure = nullptr, *numPAYE = nullptr;
    ui::NumberEdit *numTaxCreditForProv = nullptr, *numForeignTaxCredits = nullptr, *numDonations = nullptr;
    // Results, never stored from.
    ui::NumberEdit *numNetTaxCG = nullptr, *numDistInt = nullptr, *numDistTaxable = nullptr;
    ui::NumberEdit *numDistExempt = nullptr, *numRetainInTrust = nullptr, *numTaxCommit = nullptr;
    ui::NumberEdit *numSquat = nullptr, *numTaxDue = nullptr, *numProvOtherTaxPaid = nullptr;
    ui::NumberEdit *numResidenceExclusion = nullptr, *numBalanceTaxDue = nullptr;
    // s6quat(1B)(b): "Foreign B/Fwd" typed, "Foreign C/Fwd" worked out.
    ui::NumberEdit *numForeignTaxCreditsBF = nullptr, *numForTaxCreditCF = nullptr;
    ui::NumberEdit *numAfterTax = nullptr, *numNet = nullptr, *numOverPaidTaxes = nullptr;
    ui::ControlArray<ui::CommandButton> cmdItemise; // 0..10
    ui::ControlArray<ui::Image> Image1;             // markers 0..10
    ui::ControlArray<ui::Label> Label1; // 7, 24, 25, 41 warnings; 31 "s6quat"; 40 the net gain's caption; 42 a type B
                                        // taxed as an ordinary trust
    ui::CommandButton *cmdOk = nullptr, *cmdCalculate = nullptr, *cmdHelp = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    ui::NumberEdit* input(QWidget* page, const char* name, const QString& caption, int top, double data::Trust::*v);
    // `label` >= 0 keeps the caption as Label1(label).
    ui::NumberEdit* result(QWidget* page, const char* name, const QString& caption, int top, int label = -1);
    void itemiseButton(QWidget* page, int index, const QString& caption, int top, int height = 375);
};

// The computation from anywhere: through the window when it is loaded (so it shows the
// results), else on the trust data alone.
void RunTrustIncExpCALC();

// The figures of the open trust that its windows work out from what is typed and the store
// keeps: the computation (RunTrustIncExpCALC), the loss carried to next year as the
// capital gains calculator's OK leaves it (CGLossCarriedForward), then the provisional
// amounts calculated (FormProvisionalAmountsCalculated), shown in Provisional Taxes Paid
// when it is open. Its Calculate, every open and recovery and every save of the trust form
// them by this one step, so they never differ.
void FormTrustFigures();

} // namespace trust
