#pragma once
// The row binding of the company record: the 121 detail columns of CompanyDetails, each
// with its member of data::Company and the kind of value the column holds, in the order
// the saves write them. Both saves write through this one list, and the open, the
// recovery of an off-line save and the admin manager's company search read back through
// it, so a column can never be written by one path and forgotten by another.
//
// The head columns (CDCLNO, UserName, LastUserName, TempSave, DateLastSaved) are the
// saves' own and are not in the list.

#include "store/records/client_reader.h"

#include <QVariant>
#include <optional>
#include <span>

namespace data {
struct Company;
}

namespace store {

enum class CompanyKind : unsigned char {
    Text,    // Text and Memo columns
    Number,  // Double columns, stored as held (vdtCompFinYearEndDate keeps -693959)
    Date,    // the 16 Date columns: a cleared date edit (-693959) is stored as 1 January 1800
    Integer, // POYN, ItemiseAdjustments and ItemiseCapGains, 16-bit
    Boolean, // the CHK ticks: -1 ticked, 0 not
};

struct CompanyBinding {
    const char* column;
    CompanyKind kind;
    QVariant (*get)(const data::Company&);
    void (*set)(data::Company&, const QVariant&);
    const char* member = nullptr; // the member kept ("Members[3].CompMemberID"), store/records/kept_members.h
};

// The detail columns from CompanyRegName to KAMCompanyNote, then the capital gains and
// foreign tax columns the upgrade added.
std::span<const CompanyBinding> CompanyRowBindings();

// The value the save stores for `c` (a cleared date as the empty date).
QVariant StoredCompanyValue(const CompanyBinding& b, const data::Company& c);

// Reads one stored value (nullopt: the column is not in the table) into the member. A
// missing value (Null) leaves the member as it is: the reader works on a fresh company,
// so it keeps the value of a new company (empty text, 0, no tick, the empty date, POYN 10).
ReadStatus ReadCompanyField(const CompanyBinding& b, data::Company& c, const std::optional<QVariant>& stored);

} // namespace store
