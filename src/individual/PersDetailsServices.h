#pragma once
// Routines of other screens that the personal details screen runs: the income screen's
// business statements and tax-free investment limit, the capital gains calculator's
// totals, the admin-manager capture window and the help window. Each screen installs its
// routine when it is part of the program; a routine not installed is skipped, so the
// personal details screen works while those screens arrive.

#include <functional>

namespace ui {
class Form;
}

namespace individual {

struct PersDetailsServices {
    std::function<void()> GLOBAL_LBTCALC; // frmIncome: business, trade and rental totals
    std::function<void()> ADDITCGTCALC;   // frmCGTCalcIncome: additional capital gains
    std::function<void()> CGTTotalCalc;   // frmCGTCalcIncome: capital-gain totals
    std::function<void()>
        CalcExcessTaxFreeInt; // frmIncome: tax-free investment limit for the period
    std::function<ui::Form*()> KAMPersonalCapture; // the admin-manager capture window (created on use)

    // Routines the income screen runs; its buttons for them stay disabled while none is
    // installed.
    std::function<ui::Form*()> Itemise;       // frmItemise: the itemisation grid (created on use)
    std::function<void()> ItemiseOK;          // frmItemise.cmdOKItemise_Click
    std::function<ui::Form*()> CGTCalcIncome; // frmCGTCalcIncome (created on use)
    std::function<void()> MedCalc;            // frmMTC.Calc4486 then MedCalc
    std::function<void()> CarCalc;            // frmDeduct.CarCalc: the travel claim of all vehicles

    // The company's financial review, run after the grid's OK has taken the total of the
    // company's adjustments into the company record: it shows it and recalculates.
    std::function<void()> CompanyAdjustmentsTaken; // the adjustments or the capital gains
};

PersDetailsServices& Services();

} // namespace individual
