#pragma once
// The trust's capital gains printout (CGTDetails and CGTItemise, CGTTrustPrntE.rpt /
// CGTTrustPrntA.rpt): one block per asset with the method, deemed value and gain that the
// calculator shows for it (trust_cgt.h), and the itemised cost lines when they are asked
// for. It works on the trust data alone: printing it from the trust report neither loads
// the calculator nor changes an asset.

#include "platform/report/PrintDatabase.h"

#include <vector>

namespace db {
class Database;
}
namespace data {
struct Trust;
}

namespace trust {

// The CGTDetails rows of assets 1..TCGTMaxNum in the print language.
std::vector<report::Fields> TrustCGTDetailsRows(const data::Trust& t, int language);

// The itemised cost lines of `work` (the four TempTrustCGT tables, rows carrying `key`)
// of the kinds flagged on some asset: per kind and asset a heading row, then the lines.
std::vector<report::Fields> TrustCGTItemiseRows(db::Database& work, const data::Trust& t, double key, int language);

// Fills both print tables and runs the template to the print destination; the itemised
// lines are printed when TInclCGTItemised is 1 and an asset has an itemised amount (read
// under the trust's working key, data::ClientFile::listsKey). A failure is shown in one message; returns false then.
bool TrustCGTPrint();

} // namespace trust
