#pragma once
// The figures of the personal details printout: every column of the print table
// Advanced, in the order the templates Advdetep.rpt and Advdetap.rpt know them. Every
// column is written on every run, so nothing of an earlier client's printout is left in
// the row.

#include "platform/report/PrintDatabase.h"

namespace data {
struct Person;
}
namespace db {
class Database;
}

namespace individual {

// The 42 columns of Advanced for `person` in `language` (0 English, 1 Afrikaans); the
// note only when `includeNote`.
report::Fields PersonalDetailsFields(const data::Person& person, int language, bool includeNote);

// Writes them into the one row of Advanced (db::Error when the table or its row is
// missing, or a value does not fit).
void WritePersonalDetails(db::Database& printDatabase, const data::Person& person, int language, bool includeNote);

// The marital status as the printout in `language` shows it.
QString MaritalStatusText(const QString& stored, int language);

// The template of the printout in `language`.
QString PersonalDetailsTemplate(int language);

} // namespace individual
