#pragma once
// The trust's input windows as the main window reaches them: the four items of the trust
// menu's Edit/Input, and the rental calculator's OK that the file commands run.

#include <functional>

namespace trust {

// The rental calculator's OK goes to `priCalcOk` (app::Later().PRICalcTrust_cmdOk_Click,
// run by the file commands and the shut-down while the calculator is open). The grid's
// totals come back to the window that opened it through frmItemise::ListTaken.
void InstallTrustInput(std::function<void()>& priCalcOk);

// The menu items "Trust &Details ", "Trustees/&Beneficiaries", "&Income/Expenditure" and
// "Pr&ovisional Tax Paid ": each opens its window in front and marks the trust changed.
void OpenTrustDetails();
void OpenTrusteeBenef();
void OpenTrustIncExp();
void OpenProvTaxPaidTrusts();

} // namespace trust
