#pragma once
// The capital gains tax calculator's printouts: the details of every asset (with the
// itemised costs when asked), the schedule of disposed assets with the year's totals, and
// the gains from shares, trusts and other sources. The rows are worked out from the asset
// record without changing it; the runs write the print tables in one transaction each and
// then run the templates, each first into its part of the final client report while that
// is exported.

#include "data/PersonData.h"
#include "individual/cgt.h"
#include "platform/report/PrintDatabase.h"

#include <vector>

namespace db {
class Database;
}

namespace individual {

// The print panel's choices: "Include  IT12  &Schedule" (Check2), "&Include C.G.
// Calculator Details" (Check3), "Include CGain/loss from shares, trust etc." (Check4).
struct CGTPrintChoice {
    bool schedule = false;
    bool details = false;
    bool other = false;
};

// The CGTDetails row of asset k (1-based), in the print language.
report::Fields CGTDetailsRow(const data::Person& p, int k, const CGTBaseCost& cost, int language);

// Running sums of the schedule: the whole gains and losses of the rows, and the
// taxpayer's gains and losses after exclusions, share and split.
struct CGTScheduleSums {
    double gains = 0, losses = 0, taxpayerGains = 0, taxpayerLosses = 0;
};
// The CGTSchedule row of disposed asset k, numbered `number`; adds it to `sums`.
report::Fields CGTScheduleRow(const data::Person& p, int k, int number, const CGTBaseCost& cost, CGTScheduleSums& sums);
report::Fields CGTScheduleTotalsRow(const data::Person& p, const CGTScheduleSums& sums);

// The itemised costs of the assets whose cost is itemised: per kind and asset a heading
// line, then the asset's lines. Reads the working database; raises db::Error.
std::vector<report::Fields> CGTItemiseRows(db::Database& work, const data::Person& p, double key, int language);

// The known gains that enter the calculation: in community of property the excluded
// parts in full and half of the rest.
double CGTKnownGains(const data::Person& p);
report::Fields CGTTrustOtherDetailsRow(const data::Person& p, int language);
// The caption row and one row per itemised line of the gains from trusts and other sources.
std::vector<report::Fields> CGTTrustOtherItemiseRows(db::Database& work, double key, int language);

// The calculator printout (print language and destination set by the caller). Returns
// false when a step failed; the message naming the printout has been shown.
bool CGTPrint(const CGTPrintChoice& choice);
bool CGTPrintSharesTrustOtherInc();

} // namespace individual
