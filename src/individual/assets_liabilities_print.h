#pragma once
// The figures of the statements of assets and liabilities printouts: every column of the
// print table AssLiab for the trust's statement (AssLiaTEP/AP.rpt) and for the
// individual's local and foreign statements (AssLiaIEP/AP.rpt). Every column is written
// on every run, so no line of an earlier statement (a local CC interest under a trust's
// statement, say) is ever printed with this one.

#include "platform/report/PrintDatabase.h"

namespace data {
struct Person;
struct Trust;
} // namespace data
namespace db {
class Database;
}

namespace individual {

// Which statement a printout shows.
enum class AssLiabStatement { Trust = 0, Local = 1, Foreign = 2 };

// The columns of AssLiab for each statement in `language` (0 English, 1 Afrikaans; the
// texts are empty for any other value).
report::Fields TrustStatementFields(const data::Trust& trust, int language);
report::Fields LocalStatementFields(const data::Person& person, int language);
report::Fields ForeignStatementFields(const data::Person& person, int language);
// The statement window outside the trust mode has no statement: every column empty.
report::Fields EmptyStatementFields();

void WriteAssLiab(db::Database& printDatabase, const report::Fields& fields);

// The template and the part file of the final client report of each statement.
QString AssLiabTemplate(AssLiabStatement statement, int language);
QString AssLiabPartFile(AssLiabStatement statement);

// The print field of each foreign line: ASSFOR3 is the close-corporation line (ASS15),
// ASSFOR5 the listed instruments (ASS16); the others follow the local numbering.
int ForeignAssetPrintField(int foreignLine);

} // namespace individual
