#pragma once
// Every list of the three admin-manager searches over one set of varied clients, written
// out as text: the heading and every result row of each list and variant, each value with
// its kind. The golden test compares it with the rows recorded before the searches were
// made faster; the server test compares a PostgreSQL master's with a folder master's.

#include "admin/fixtures.h"

#include <QString>

namespace testing_support {

struct SearchMasters {
    QString person, trust, company; // files of a server folder, or server locations
};

// Writes the varied taxpayers, trusts and companies into the three master files through
// the stores' bindings, then varies the register's ticks, dates and notes row by row.
void WriteVariedClients(const SearchMasters& files);

// Runs every list and variant on the masters (the print database of the client data
// module) and gives the result rows as text, one run after the other.
QString EveryListText(const SearchMasters& masters);

// The search tests' server folder (its person master, and the trust and company files
// beside it) with the varied clients written in.
class EveryListTest : public KAMSearchTest {
  protected:
    SearchMasters VariedFolderMasters();
};

// Fails the test at the first line of `got` that differs from `want`, naming its run.
void ExpectSameLists(const QString& got, const QString& want);

} // namespace testing_support
