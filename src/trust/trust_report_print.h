#pragma once
// The trust report's printouts: the assessment (TRUSTIncExpend, TrustEP.rpt /
// TrustAP.rpt) with the attachments that hang on it, the trust's particulars
// (TRUSTDetails, TrustDetailsEP.rpt / TrustDetailsAP.rpt) and the schedule of the itemised
// income and expenditure (ItemisePrintName and ItemisePrint, PrintTrustItm.rpt, written by
// the itemised particulars' section writer). Each fills every column of its one-row table
// on each run, so nothing of an earlier trust is left, and runs on the trust data alone.

#include "platform/report/PrintDatabase.h"
#include "trust/trust_tax.h"

#include <array>
#include <vector>

namespace db {
class Database;
}
namespace data {
struct Trust;
}

namespace trust {

// The TRUSTIncExpend row of the trust and its computation's results, in the language.
report::Fields TrustIncExpendRow(const data::Trust& t, const TrustTaxResults& r, const QString& yearEnd, int language);

// The TRUSTDetails row; the notes only when `withNotes`; the options in `language`.
report::Fields TrustDetailsRow(const data::Trust& t, bool withNotes, int language);

// One itemised list of the income and expenditure: its flag, working table and section.
inline constexpr int kTrustItemiseSections = 9;
// The ItemisePrint rows of the flagged sections 1..9 from the working database `work` (the
// rows carrying `key`); a flagged list without rows prints its title and captions only.
std::vector<report::Fields> TrustItemiseRows(db::Database& work, const data::Trust& t, double key, int language);
QString TrustItemisedHeading(const data::Trust& t, int language);

// What the assessment prints after itself: the itemised schedules, the rental details and
// the capital-gains details.
struct TrustReportAttachments {
    bool itemised = false, rentalDetails = false, cgtDetails = false;
};

// The assessment (the trust computation is run first, so the figures are current), then
// each ticked attachment, all to the print destination in the print language. Returns
// false when a printout failed (its message has been shown); the others still run.
bool TrustReportPrint(const TrustReportAttachments& with);
bool TrustDetailsPrint(bool withNotes);
// TempTrustPrint: reads the flagged lists under the trust's working key and prints the schedule.
bool TempTrustPrint();

} // namespace trust
