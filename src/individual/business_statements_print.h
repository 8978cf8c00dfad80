#pragma once
// The business statement printout (LBTPrntE.rpt / LBTPrntA.rpt): one PropRentDetails row
// per statement, PRIItemise emptied, to the income screen's own print destination.

#include "platform/report/PrintDatabase.h"

namespace data {
struct Person;
}

namespace individual {

// The rows of PropRentDetails for every statement of `p`, in the print language
// (0 English, 1 Afrikaans).
std::vector<report::Fields> StatementPrintRows(const data::Person& p, int language);

// Empties PropRentDetails and PRIItemise and writes the statements' rows.
void WriteStatementPrintTables(db::Database& printDatabase, const data::Person& p, int language);

// The income screen's print destination: 0 preview window, 1 printer. Set by the
// preview and printer commands of the screen's print panels; the statements go there
// whichever printout asks for them.
int& IncomePrintDestination();

// LBTPrint: fills the tables and runs the template in PrintLanguage (while the final
// client report is exported, first into its part "BusinessStatements.doc") to
// IncomePrintDestination. Returns false when it failed (the message has been shown).
bool LBTPrint();

} // namespace individual
