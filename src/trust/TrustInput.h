#pragma once
// The trust's input windows as the main window reaches them: the four items of the trust
// menu's Edit/Input, and the installation of the hand-overs with the itemisation grid and
// the file commands.

#include <functional>

namespace trust {

// The rental calculator's OK goes to `priCalcOk` (app::Later().PRICalcTrust_cmdOk_Click,
// run by the file commands and the shut-down while the calculator is open); the grid's
// returns go to the income and expenditure window and the rental calculator.
void InstallTrustInput(std::function<void()>& priCalcOk);

// The menu items "Trust &Details ", "Trustees/&Beneficiaries", "&Income/Expenditure" and
// "Pr&ovisional Tax Paid ": each opens its window in front and marks the trust changed.
void OpenTrustDetails();
void OpenTrusteeBenef();
void OpenTrustIncExp();
void OpenProvTaxPaidTrusts();

} // namespace trust
