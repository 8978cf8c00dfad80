#pragma once
// The client data module: the one shared set of values of the open individual, trust and
// company, each calculator's last inputs, database paths, print settings, practice
// settings and the current user. One program-wide instance, reached through CD().
//
// Each kind of data lives in a header of its own so that a screen includes only what it
// uses. Resetting a kind is assigning a fresh default value (see ResetPersonGlobals and
// its trust and company counterparts for what a reset does besides).

#include "data/AppData.h"
#include "data/CompanyData.h"
#include "data/PersonData.h"
#include "data/PrintData.h"
#include "data/TrustData.h"

namespace data {

struct ClientData {
    Person person;     // the open individual taxpayer
    Trust trust;       // the open trust
    Company company;   // the open company
    AppState app;      // paths, start-up flags, year texts, current user
    Practice practice; // practice settings: survive every client reset
    PrintSettings print;
};

// The program-wide instance.
ClientData& CD();

} // namespace data
