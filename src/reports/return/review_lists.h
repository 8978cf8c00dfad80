#pragma once
// The review window's lists that the return and its schedules print, headless: the
// capital gain and loss lines (CGTArray) and the itemised local tax-free dividends
// (LoadTaxFreeDivs), both rebuilt at every activation of the window.

#include "data/PersonData.h"
#include "data/schema/print_tables_return.h"

#include <QVariant>

#include <vector>

namespace db {
class Database;
}

namespace itr12 {

// One row of the working table TempCGTTrustOther: a known gain or loss from shares, a
// trust or another source. "COP Split" tells local (0) from foreign (1); ExclCOPSplit 1
// keeps it out of the community-of-property split. A missing value reads as invalid.
struct KnownGainRow {
    QString source;
    QVariant copSplit, amount, exclCOPSplit;
    double baseCost = 0, proceeds = 0;
};

// The open person's rows of TempCGTTrustOther (its key only), in their stored order.
std::vector<KnownGainRow> ReadKnownGains(db::Database& work, double key);

// How an asset's base cost is found: 0 none chosen, 1 value on 1 October 2001, 2
// time-apportioned, 3 no base cost, 4 cost, 5 the loss limitation (no base cost, no
// exclusion).
int BaseCostMethod(const data::CGTAssetRec& asset);

// The capital gain and loss lines of the return (CGTArray): one per asset of the capital
// gains calculator, then the known gains (the rows when itemised, else the local and the
// foreign total). None while the calculator is not in use (ICGT below 1). An asset's line
// declares the price, the base cost with the sale costs, what the residence or small
// business exclusion excluded and the gain or loss left in the taxpayer's hands, as the
// calculator last worked them out.
std::vector<schema::CGTLine> CGTLines(const data::Person& person, const std::vector<KnownGainRow>& knownRows);

// The itemised local tax-free dividends of the person's key, in the table's order; a
// missing source or reference reads as " ", a missing amount as 0. None unless the
// dividends are itemised (ItemiseTaxFreeDivs 1).
std::vector<schema::DividendEntry> LoadTaxFreeDivs(db::Database& work, const data::Person& person, double key);

} // namespace itr12
