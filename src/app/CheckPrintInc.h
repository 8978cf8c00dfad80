#pragma once
// Whether any amount of the open individual is itemised in one of the lists that the
// schedule of itemised particulars prints.

#include <array>
#include <functional>

namespace app {

struct PrintedItemiseList {
    const char* flag;         // the itemise flag of the client data module
    const char* workingTable; // the working table that holds its lines
    const char* amount;       // what is itemised
};

// The 31 lists the schedule of itemised particulars prints, with their flags.
const std::array<PrintedItemiseList, 31>& PrintedItemiseLists();

// AnyItemised after the check: 1 when a flag of the 31 equals 1 (no other value counts),
// else `anyItemised` as it was; the callers set it to 0 before they ask.
int CheckPrintInc(const std::function<int(const char* flag)>& flagValue, int anyItemised);

} // namespace app
