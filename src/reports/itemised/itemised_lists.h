#pragma once
// The itemised lists of an individual that the schedule of itemised particulars prints:
// one table of the 31 lists (flag, working table, sort, the columns gathered and the
// section each prints as), walked by the gathering, the section writer, the check whether
// anything is itemised and the final client report's parts.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <vector>

namespace data {
struct Person;
}

namespace itemised {

// How a gathered column is kept: as the database gives it, as a date, or (for the
// stored 0/1 of ExclCOPSplit and Travel Allowance) as the yes/no word of the print
// language.
enum class Kind { Value, Date, YesNo };

struct GatheredColumn {
    const char* name;
    Kind kind = Kind::Value;
};

// One column of a section's print table: its caption in the caption row and what each
// item row writes into it. A null caption leaves the caption row's column unwritten ("" is
// written as an empty text); an item takes the gathered column `gathered`, else the fixed
// text `fixed`, else nothing. A `format` (a vb::Format mask) turns a gathered number into
// text; a null value stays empty.
struct PrintColumn {
    const char* column;
    const char* captionEn;
    const char* captionAf;
    const char* gathered = nullptr;
    const char* fixed = nullptr;
    const char* format = nullptr;
};

// A section of a schedule: its rows carry `newGrid`; the title row writes the title into
// Source; then the caption row and one item row per gathered row.
struct Section {
    const char* printTable; // "ItemisePrint", or the separate schedule's table
    int newGrid;
    const char* titleEn;
    const char* titleAf;
    std::vector<PrintColumn> columns;
};

struct PrintedItemiseList {
    int16_t data::Person::*flag; // the itemise flag of the client data module
    const char* workingTable;    // the working table that holds its lines
    const char* amount;          // what is itemised
    std::vector<const char*> sortColumns;
    std::vector<GatheredColumn> gathered;
    Section section;
};

constexpr int kListCount = 31;
constexpr const char* kMainSchedule = "ItemisePrint";

// The 31 lists in the order they are gathered.
const std::array<PrintedItemiseList, kListCount>& PrintedItemiseLists();

// A list is gathered and printed only when its flag equals exactly 1.
bool Flagged(const data::Person& person, const PrintedItemiseList& list);

// 1 when a flag of the 31 equals 1 (no other value counts), else `anyItemised` as it was.
int AnyListItemised(const data::Person& person, int anyItemised);

// The same on the open individual: sets AnyItemised to 1 when any of the 31 flags is 1 and
// leaves it as it was otherwise; the summary windows set it to 0 before they ask.
void CheckPrintInc();

} // namespace itemised
