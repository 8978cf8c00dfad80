#pragma once
// The deductions screen's button "cmdSundryIRP5Codes" opens the medical tax credits window
// through this: shown modeless, brought to the front, 280 twips right of and 400 twips
// below the given left and top (the deductions screen's own, in twips).

namespace individual {

void OpenMedicalCredits(int deductLeft, int deductTop);

} // namespace individual
