#pragma once
// Statements of assets and liabilities: the trust's statement of the statement window,
// and the individual's local and foreign statements of the deductions screen. Totals and
// net figures are never stored; they are formed from the lines whenever shown or printed.

#include <QString>

#include <array>
#include <span>

namespace data {
struct Person;
}

namespace individual {

// The statement window's mode (data::Trust::AssLiabCaller) while it serves the open trust.
inline constexpr const char* kTrustCaller = "Trust";
bool TrustMode();

// Sums in line order (line 0 first).
double SumLines(std::span<const double> lines);

// The label of a net figure: "NET ASSETS" at 0 or more, "NET LIABILITIES" below 0; the
// foreign page adds " FOREIGN".
QString NetCaption(double net, bool foreign = false);

// The learnership allowances in rand formed from the counts: 20 000 per learnership
// registered, 30 000 per learnership completed.
void DeriveLearnerships(data::Person& person);

// Captions of the lines, as the windows show them ('&&' shows one ampersand).
extern const std::array<const char*, 15> kTrustAssetCaptions;
extern const std::array<const char*, 5> kLiabilityCaptions;

} // namespace individual
