#pragma once
// The command that opens the trust's statement of assets and liabilities (the trust
// screen's button). Hourglass; a minimised window only beeps; otherwise it is shown and
// brought to the front. The menu's "&Personal Details" goes through the main window's
// window-opening steps instead.

namespace individual {

// The statement of assets and liabilities of the open trust (mode "Trust").
void OpenAssLiab();

// Installs the income screen's routines that other screens run (business statement
// totals, the tax-free investment limit) in Services().
void InstallIncomeServices();
} // namespace individual
