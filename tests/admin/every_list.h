#pragma once
// Every list of the three admin-manager searches over one set of varied clients, written
// out as text: the heading and every result row of each list and variant, each value with
// its kind. The golden test compares it with the rows recorded before the searches were
// made faster; the server test compares a PostgreSQL master's with a folder master's.

#include "admin/fixtures.h"

#include <QString>

namespace data {
struct Person;
struct Trust;
struct Company;
} // namespace data

namespace testing_support {

struct SearchMasters {
    QString person, trust, company; // files of a server folder, or server locations
};

// Writes the varied taxpayers, trusts and companies into the three master files through
// the stores' bindings, then varies the register's ticks, dates and notes row by row.
void WriteVariedClients(const SearchMasters& files);

// 500 varied clients: 360 taxpayers, 70 trusts and 70 companies, written as
// WriteVariedClients writes its few, varied over every input the computation reads (ages
// about the rebates' limits, part years and death, certificates of many codes, lump sums of
// this and earlier years, foreign income and taxes, statements, capital gains, medical
// scheme months, retirement funds, donations, vehicles and company cars, provisional
// payments), the same on every run.
constexpr int kManyVariedTaxpayers = 360, kManyVariedTrusts = 70, kManyVariedCompanies = 70;
void WriteManyVariedClients(const SearchMasters& files);
// Taxpayer `k` (1..kManyVariedTaxpayers) of those, as written (file number k).
data::Person ManyVariedTaxpayer(int k);
// Trust `k` (1..kManyVariedTrusts) of those, as written (trust number k).
data::Trust ManyVariedTrust(int k);
// Company `k` (1..kManyVariedCompanies) of those, as written (company number k).
data::Company ManyVariedCompany(int k);

// Runs every list and variant on the masters (the print database of the client data
// module) and gives the result rows as text, one run after the other. `WithValues` leaves
// out a row's Null cells (the rows of many clients, kept short).
enum class ListCells { Every, WithValues };
// `readers`: the readers of the computed searches (nullptr: as many as the program gives a
// search of so many).
QString EveryListText(const SearchMasters& masters, ListCells cells = ListCells::Every,
                      int (*readers)(int taxpayers) = nullptr);

// The search tests' server folder (its person master, and the trust and company files
// beside it) with the varied clients written in.
class EveryListTest : public KAMSearchTest {
  protected:
    SearchMasters VariedFolderMasters();
};

// Fails the test at the first line of `got` that differs from `want`, naming its run.
void ExpectSameLists(const QString& got, const QString& want);

} // namespace testing_support
