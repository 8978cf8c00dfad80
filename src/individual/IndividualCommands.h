#pragma once
// The command that opens the trust's statement of assets and liabilities (the trust
// screen's button). Hourglass; a minimised window only beeps; otherwise it is shown and
// brought to the front. The menu's "&Personal Details" goes through the main window's
// window-opening steps instead.

namespace individual {

// The statement of assets and liabilities of the open trust (mode "Trust").
void OpenAssLiab();

// The income screen's routines that the personal details screen runs: every business,
// trade and rental statement and its totals, and the tax-free investment limit for the
// period. Through the income window when it is loaded, on the person alone otherwise.
void RunGLOBAL_LBTCALC();
void RunCalcExcessTaxFreeInt();
} // namespace individual
