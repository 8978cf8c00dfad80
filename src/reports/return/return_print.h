#pragma once
// The income tax return (ITR12) printout, headless: the three rows of IT12, IT12Two and
// IT12Three and the rows of the six overflow schedules, written from the person and the
// review window's lists. Print writes all of them in one transaction; the print buttons
// then run itr12.rpt and the schedules whose counts, taken at Print, pass their room.

#include "data/schema/print_tables_return.h"
#include "platform/report/PrintDatabase.h"

#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace itr12 {

// The source code the return declares for a statement (IT12Two and its overflow
// schedule): where the statement's code is one of a SARS profit and loss pair, the pair's
// loss code for a taxable loss and its profit code for a taxable profit; otherwise, and
// for a result of nil, the code the statement holds.
double DeclaredSourceCode(const data::BusinessStatement& statement,
                          const std::function<std::pair<int, int>(int)>& sourceCodePair);

// The rows of the return's three tables.
struct ReturnRows {
    report::Fields IT12, IT12Two, IT12Three;
};
ReturnRows ReturnFields(const schema::ReturnInputs& in);

// The counts of the entries, in the order of schema::ReturnSchedules(): certificates,
// vehicles, capital-gain lines, statements, company cars, dividends.
struct ReturnCounts {
    std::array<int, 6> count{};
    // True when schedule `k` holds entries: its count exceeds the return's room.
    bool ScheduleNeeded(size_t k) const;
};
ReturnCounts CountsOf(const schema::ReturnInputs& in);

// The rows of schedule `k` (schema::ReturnSchedules() order): the entries after the
// return's room, numbered; none when the count does not exceed the room. Entries a count
// claims but its list does not hold are left out.
std::vector<report::Fields> ScheduleRows(size_t k, const schema::ReturnInputs& in);

// Print: empties and refills the three return tables and every schedule table in one
// transaction, so a failure leaves the previous return whole. Returns the counts taken.
ReturnCounts WriteReturn(db::Database& database, const schema::ReturnInputs& in);

// The same on the print database, with the message of report::RunPrintout on a failure
// (then nullopt).
std::optional<ReturnCounts> PrintReturn(const schema::ReturnInputs& in);

// The print frame's buttons: itr12.rpt, then the template of each schedule that the counts
// taken at Print say holds entries, in schedule order; destination 1 to the printer, 0 each
// to a preview window under its own title. A failed run is shown in a message and ends
// the printing. Returns false then.
bool RunReturnPrintouts(const ReturnCounts& counts, int destination);

// The inputs for the open person with the review window's lists.
schema::ReturnInputs InputsFor(const data::Person& person, int16_t noDepBenTotal, std::vector<schema::CGTLine> cgtLines,
                               std::vector<schema::DividendEntry> dividends);

} // namespace itr12
