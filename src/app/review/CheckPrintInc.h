#pragma once
// Whether any amount of the open individual is itemised in one of the lists that the
// schedule of itemised particulars prints (the lists are itemised::PrintedItemiseLists(),
// src/reports/itemised).

namespace app {

// Sets the open individual's AnyItemised to 1 when any of the 31 flags is 1, and leaves it
// as it was otherwise; the callers set it to 0 before they ask.
void CheckPrintInc();

} // namespace app
