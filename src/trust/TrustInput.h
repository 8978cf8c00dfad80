#pragma once
// The trust's input windows as the main window reaches them: the four items of the trust
// menu's Edit/Input. The grid's totals come back to the window that opened it through
// individual::frmItemise::ListTaken.

namespace trust {

// The menu items "Trust &Details ", "Trustees/&Beneficiaries", "&Income/Expenditure" and
// "Pr&ovisional Tax Paid ": each opens its window in front and marks the trust changed.
void OpenTrustDetails();
void OpenTrusteeBenef();
void OpenTrustIncExp();
void OpenProvTaxPaidTrusts();

} // namespace trust
