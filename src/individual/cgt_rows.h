#pragma once
// The capital gains calculator's asset list against the itemisation rows of its costs in
// the working database (TempCGTAcqCost, TempCGTImproveMade, TempCGTImproveMadeBefore,
// TempCGTSaleCost): a row belongs to the asset whose number it carries in its
// "CGTAsset Number" column, so deleting an asset renumbers the rows with the list.

#include "data/PersonData.h"

namespace db {
class Database;
}

namespace individual {

// The four working tables of an asset's itemised costs.
const char* const* CGTCostTables(); // four names, then nullptr

// Deletes asset n (1..CGTMaxNum) of `p`: its cost rows go, the rows of the later assets of
// this client (`dclno`, the working rows' key) move down one number and the list closes
// up, all in one transaction. Raises db::Error when the working database fails; the rows
// and the list are then both as they were. Asset 1 becomes current, or the scratch asset
// when the list is empty.
void DeleteCGTAsset(data::Person& p, db::Database& work, double dclno, int n);

// The same on the working database of the open individual (data::CD()).
void DeleteCGTAsset(int n);

} // namespace individual
