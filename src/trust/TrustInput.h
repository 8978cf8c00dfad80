#pragma once
// The trust's input windows as the main window reaches them: the four items of the trust
// menu's Edit/Input, and the trust's side of the itemisation grid's returns.

namespace individual {
class TrustItemiseReturns;
}

namespace trust {

// The grid's returns to the trust's windows: the income and expenditure window, the rental
// calculator and the capital gains calculator. The start-up sets it once with
// individual::SetTrustItemiseReturns.
individual::TrustItemiseReturns& ItemiseReturns();

// The menu items "Trust &Details ", "Trustees/&Beneficiaries", "&Income/Expenditure" and
// "Pr&ovisional Tax Paid ": each opens its window in front and marks the trust changed.
void OpenTrustDetails();
void OpenTrusteeBenef();
void OpenTrustIncExp();
void OpenProvTaxPaidTrusts();

} // namespace trust
