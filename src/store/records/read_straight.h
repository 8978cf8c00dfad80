#pragma once
// A stored value read straight into its member, for the walks that read a list of columns
// (the person's and the trust's): the value goes into the member without a QVariant where
// the file holds it in the member's own kind, and by the rule every reader follows
// (ReadStoredValue) otherwise, so a walk that reads a list gives exactly what the reader
// by number gives.

#include "platform/db/db.h"
#include "store/records/client_reader.h"

#include <cstdint>

namespace store {

// A stored number as the double a number member takes it (an integer or a real); false for
// any other value.
inline bool StoredNumber(const db::StoredValue& v, double& out) {
    if (v.kind == db::StoredValue::Real) {
        out = v.real;
        return true;
    }
    if (v.kind == db::StoredValue::Integer) {
        out = static_cast<double>(v.integer);
        return true;
    }
    return false;
}

// A stored value into a member by ReadStoredValue's rule: straight in where the file holds
// it in the member's own kind (a number in a number, a text in a text), by `otherwise` (the
// QVariant every reader converts) for a Null or a value of another kind. `real`, `integer`
// and `text` give the member when it is of that type, else nullptr.
template <class Real, class Integer, class Text, class Otherwise>
ReadStatus ReadStoredStraight(const db::StoredValue& v, Real&& real, Integer&& integer, Text&& text,
                              Otherwise&& otherwise) {
    if (double n; StoredNumber(v, n))
        if (double* m = real()) {
            *m = n;
            return ReadStatus::Ok;
        }
    if (v.kind == db::StoredValue::Integer)
        if (int16_t* m = integer()) {
            if (v.integer < -32768 || v.integer > 32767) return ReadStatus::Missing; // an Integer's range
            *m = static_cast<int16_t>(v.integer);
            return ReadStatus::Ok;
        }
    if (v.kind == db::StoredValue::Text)
        if (QString* m = text()) {
            *m = v.text;
            return ReadStatus::Ok;
        }
    return otherwise();
}

// The value of a one-row table's column into the binding's member of `c` (`type`: the
// member's QMetaType, as ReadFieldOfType takes it).
template <class Client>
ReadStatus ReadStoredStraight(const BindingOf<Client>& b, int type, Client& c, const db::StoredValue& v) {
    if (!b.set) return ReadStatus::Ok;
    return ReadStoredStraight(
        v, [&] { return b.at.real ? b.at.real(c) : nullptr; }, [&] { return b.at.integer ? b.at.integer(c) : nullptr; },
        [&] { return b.at.text ? b.at.text(c) : nullptr; },
        [&] { return ReadFieldOfType(b, type, c, std::optional<QVariant>(v.variant())); });
}

} // namespace store
