#pragma once
// What the deductions screen (and the income screen) use of the medical tax credits window.

namespace individual {

// The button "cmdSundryIRP5Codes": shows the window modeless and brings it to the front,
// 280 twips right of and 400 twips below the given left and top (the deductions screen's
// own, in twips).
void OpenMedicalCredits(int deductLeft, int deductTop);

// Activation of the income screen: MedCalc on the open individual with the last
// assessment's income, refreshing the window when it is loaded (the screen runs
// RunCalc4486 before it). AllowableMedClaim then holds the total credit.
void RefreshMedicalCredits();

// Calc4486 on the open individual: through the window when it is loaded (its fields show
// the fees credits), on the person alone otherwise. The deductions screen's activation and
// its code-4023 field run it.
void RunCalc4486();

} // namespace individual
