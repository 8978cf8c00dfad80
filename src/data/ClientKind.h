#pragma once
// The three kinds of client the program keeps a file for: the individual taxpayer, the
// trust and the company. Every layer names a kind by this one enum: the store's file state,
// leaves and log-off, the windows' client sessions and working lists, the itemised lists.

namespace data {

enum class Kind { Person, Trust, Company };

// The one of three things that belongs to the kind (each kind's session, file state, file).
template <class T> T& OfKind(Kind kind, T& person, T& trust, T& company) {
    switch (kind) {
    case Kind::Trust: return trust;
    case Kind::Company: return company;
    case Kind::Person: break;
    }
    return person;
}

} // namespace data
