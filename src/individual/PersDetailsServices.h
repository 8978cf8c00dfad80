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
    std::function<ui::Form*()>
        KAMPersonalCapture;                 // the admin-manager capture window (created on use)
    std::function<ui::Form*()> HelpBrowser; // the help window (created on use)
};

PersDetailsServices& Services();

} // namespace individual
