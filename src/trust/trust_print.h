#pragma once
// The trust's two printouts of this screen set: the trustees and beneficiaries
// (TrusteeBenDetails, TrBnPrnE.rpt / TrBnPrnA.rpt) and the rental properties
// (PropRentDetails and PRIItemise, PRITrustPrntE.rpt / PRITrustPrntA.rpt). Each prints
// what the trust data holds, in the print language, to the print destination; neither
// needs its window loaded.

#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"

#include <vector>

namespace db {
class Database;
}
namespace data {
struct Trust;
}

namespace trust {

// The run of a trust printout's template after its tables are filled: the report file of
// the print language (`english` or its Afrikaans partner; another language keeps the file
// set before), then the preview under `title` and the export hint (destination 0) or the
// printer (1), or the document under the control's print-file name (2, when one is set);
// any other destination runs nothing.
report::Outcome RunTrustTemplate(const QString& english, const QString& title);

// A date of the trust as the printouts show it: "dd/mm/yyyy", or "__/__/____" for no
// date (the edits' blank -693959 or the trust's 1 January 1800 and anything before it).
QString PrintedDate(double serial);

// The rows of TrusteeBenDetails for records 1..TBMaxNum, roles in the print language.
std::vector<report::Fields> TrusteeBenRows(const data::Trust& t, int language);

// The rows of PropRentDetails for properties 1..TMaxNum.
std::vector<report::Fields> PropRentRows(const data::Trust& t, const QString& taxYearEnd);

// The itemised maintenance lines of the trust's rows in `work` (TempTrustPropRIMainExp
// carrying `key`), by property, each property's lines under a heading row.
std::vector<report::Fields> PRIItemiseRows(db::Database& work, double key, int language);

// Fills the print tables and runs the templates through the report control; a failure
// is shown in one message naming the printout. Return false when it failed.
bool TrusteeBenPrint();
// Its itemised lines are read under the open trust's working key (its number once stored,
// 999999 before).
bool PRITrustPrint();

} // namespace trust
