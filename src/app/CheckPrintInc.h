#pragma once
// Whether any amount of the open individual is itemised in one of the lists that the
// schedule of itemised particulars prints.

#include <array>
#include <cstdint>

namespace data {
struct Person;
}

namespace app {

struct PrintedItemiseList {
    int16_t data::Person::*flag; // the itemise flag of the client data module
    const char* workingTable;    // the working table that holds its lines
    const char* amount;          // what is itemised
};

// The 31 lists the schedule of itemised particulars prints, with their flags.
const std::array<PrintedItemiseList, 31>& PrintedItemiseLists();

// 1 when a flag of the 31 equals 1 (no other value counts), else `anyItemised` as it was.
int AnyListItemised(const data::Person& person, int anyItemised);

// Sets the open individual's AnyItemised to 1 when any of the 31 flags is 1, and leaves it
// as it was otherwise; the callers set it to 0 before they ask.
void CheckPrintInc();

} // namespace app
