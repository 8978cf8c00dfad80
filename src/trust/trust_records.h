#pragma once
// The trust's record sets that the windows page through: trustees and beneficiaries
// (data::Trust::Beneficiaries), rental properties (data::Trust::Properties) and
// capital-gains assets (data::Trust::CGTAssets). Record k
// (1..count) is element k-1; slot 0 is the working slot the window edits while the set is
// empty, kept here (it is never saved, printed, counted or paged to).
//
// A record set holds at most kMaxTrustRecords records: the itemise flags of a property or
// an asset (data::Trust::TItemiseProp, TItemiseAcqCost, ...) are kept for the numbers 0 to
// 500 only, and the trustees share the limit so the windows behave alike.

#include <QString>

namespace db {
class Database;
}
namespace data {
struct Trust;
struct TrustBeneficiary;
struct TrustRentalProperty;
struct TrustCGTAsset;
} // namespace data

namespace trust {

inline constexpr int kMaxTrustRecords = 500;

// Slot i of a set: record i, or the working slot for 0 (and for a number out of range).
data::TrustBeneficiary& BeneficiarySlot(data::Trust& t, int i);
data::TrustRentalProperty& PropertySlot(data::Trust& t, int i);
// The working slots emptied (the property's period set to the year of assessment).
void ClearWorkingSlots();

// The message of an Add refused at the limit.
QString TooManyRecordsMessage();

// ---- trustees and beneficiaries
// Appends an empty record (no date of birth, no roles) and returns its number, or 0 at
// the limit (nothing changed).
int AddBeneficiary(data::Trust& t);
// Removes record k (1..TBMaxNum) and closes the gap.
void DeleteBeneficiary(data::Trust& t, int k);

// ---- rental properties
// A property's figures: its expenses and its net rental income (rent less expenses).
struct RentalFigures {
    double totalExpenses = 0;
    double net = 0;
};
RentalFigures PropertyFigures(const data::TrustRentalProperty& p);
// The net rental income of properties 1..TMaxNum as each was last stored.
double TotalNetRentalIncome(const data::Trust& t);
// The rental income the calculator hands to the income and expenditure window, and its
// itemised flag: the total of all properties once any property has an address, else 0.
struct RentalHandOver {
    double amount = 0;
    int16_t itemised = 0;
};
RentalHandOver RentalIncomeHandOver(const data::Trust& t);
// Whether any property 1..TMaxNum has its maintenance itemised (CheckPRITrustItemise).
bool AnyPropertyItemised(const data::Trust& t);
// Appends a property let for the whole year of assessment and returns its number, or 0
// at the limit (nothing changed). Its itemised flag is 0.
int AddRentalProperty(data::Trust& t);
// Removes property d (1..TMaxNum) and renumbers the itemised maintenance rows of the
// later properties in TempTrustPropRIMainExp of `work` (the rows carrying `key`), in one
// transaction: the rows of d go, those of d+1.. move down one. Only when that commits do
// the properties and their flags close up, so a failure (db::Error) leaves rows and
// properties as they were.
void DeleteRentalProperty(data::Trust& t, db::Database& work, double key, int d);

// ---- capital-gains assets
// Slot i: asset i, or the working slot (kind "UT", no dates) for 0.
data::TrustCGTAsset& CGTAssetSlot(data::Trust& t, int i);
// Appends an asset of kind "UT" without dates and returns its number, or 0 at the limit
// (nothing changed). Its four itemise flags are 0.
int AddTrustCGTAsset(data::Trust& t);
// Removes asset d (1..TCGTMaxNum) and renumbers the itemised cost lines of the four
// TempTrustCGT tables of `work` (the rows carrying `key`) in one transaction, as
// DeleteRentalProperty does; the assets and their flags close up only after it commits.
void DeleteTrustCGTAsset(data::Trust& t, db::Database& work, double key, int d);

} // namespace trust
