#pragma once
// What of a client's record is not kept with it, and why: the one list per kind of client.
//
// Every member of data::Person, data::Trust and data::Company, and of the records they
// hold (certificates, vehicles, statements, assets, company cars, beneficiaries, ...), is
// either kept or named here:
//  - kept: a row binding that the saves write and every reader reads back names it
//    (BindingOf::member, RecBinding::member, TrustListField::member,
//    CompanyBinding::member), or it holds the records of a repeating table;
//  - not kept: listed below with the reason it needs no column.
// tests/store/test_kept_members.cpp reads the declarations of the data headers and fails
// for a member that is neither, so a member added to a record cannot be forgotten by the
// store: bind it (store/records/person_bindings.cpp, trust_bindings.cpp, company_bindings.cpp) or
// list it here.

#include <QString>
#include <QStringList>
#include <span>

namespace store {

enum class NotKeptBecause {
    OpenFile,   // the file commands' state of the open file (the flags, the line chosen)
    WorkedOut,  // worked out again from the stored values: by the read, the open's chain of
                // calculations or every assessment
    Passing,    // a window's passing state: what it shows, a choice for one printout
    ToolInputs, // a financial tool's or side calculator's last inputs while the program
                // runs; the client has no column for them
    Unused,     // no window, calculator or routine writes it
};

// A group of members not kept, for one reason. Members are named as the struct declares
// them; a record's member carries its struct's name ("TaxCertificate::CertMCode3699").
struct NotKept {
    NotKeptBecause because;
    const char* reason; // the sentence that says why, in the domain's words
    QStringList members;
};

std::span<const NotKept> PersonNotKept();  // data::Person and its records
std::span<const NotKept> TrustNotKept();   // data::Trust and its records
std::span<const NotKept> CompanyNotKept(); // data::Company and its records

} // namespace store
