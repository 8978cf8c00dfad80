#pragma once
// Row bindings of the trust's stored tables: the details row TRUSTDetails, the income and
// expenditure row TRUSTIncExpend, and the three lists (trustees and beneficiaries, capital
// gains assets, rental properties) with their counts and itemise flags. The saves write
// through these lists and the open and the recovery read back through the same lists, so
// a field can never be written by one path and forgotten by another.
//
// A value missing on a read (Null, or a column an older file lacks) gives the member the
// value of a new trust: a Null TDRAddress1 reads as "The Trustee", a Null date as the
// empty date.

#include "data/TrustData.h"
#include "store/records/client_bindings.h"

#include <QVariant>
#include <cstddef>
#include <span>

namespace store {

using TrustBinding = BindingOf<data::Trust>;

// The 96 columns of TRUSTDetails from TrustName to KAMTrustsNote, in the order the save
// writes them (the key and the save's own head fields UserName, LastUserName, TempSave and
// DateLastSaved are not among them). CGLossNextYear is written (only a loss) but never
// read back; tick boxes are stored as -1 and 0, TrustsFinsSignedCHK1 as held.
std::span<const TrustBinding> TrustDetailsBindings();
// The 27 values of TRUSTIncExpend (one row per trust).
std::span<const TrustBinding> TrustIncExpendBindings();

// The member of record k itself, as MemberAt gives a one-row field's (all nullptr: only the
// field's `set` writes it, as it does an itemise flag).
struct TrustListMemberAt {
    double* (*real)(data::Trust&, size_t k) = nullptr;
    int16_t* (*integer)(data::Trust&, size_t k) = nullptr;
    QString* (*text)(data::Trust&, size_t k) = nullptr;
};
// One column of a list row over record k (0-based: element k + 1 of the list), the record's
// own members and its itemise flag in the trust's flag tables alike.
struct TrustListField {
    const char* column;
    int type; // the member's QMetaType id
    QVariant (*get)(const data::Trust&, size_t k);
    void (*set)(data::Trust&, size_t k, const QVariant&);
    // The member kept (store/records/kept_members.h): the record's, or, with `ofTrust`, the trust's
    // own (an itemise flag table, kept record by record).
    const char* member = nullptr;
    bool ofTrust = false;
    TrustListMemberAt at{};
};
// A list table: the count stored on every row, the row's number 1..count, the records.
struct TrustList {
    const char* table;
    const char* countColumn;
    const char* numberColumn;
    size_t (*count)(const data::Trust&);
    void (*resize)(data::Trust&, size_t n); // n fresh records
    std::span<const TrustListField> fields;
    const char* records = nullptr; // the trust's member holding the records ("Beneficiaries")
};
// TandBenDetails, TrustCGTDetails, TrustPropRentDetails, in the order they are read.
std::span<const TrustList> TrustLists();

} // namespace store
