#pragma once
// The South African identity number and the income tax reference number as typed: what
// is wrong with an entry, in the practitioner's words, and the date of birth an identity
// number gives.
//
// An identity number has 13 digits, YYMMDD SSSS C A Z: the date of birth, a sequence, the
// citizenship, a digit no longer used and the check digit, which is the Luhn digit of the
// twelve before it. A tax reference number has ten digits; it may be written in its
// groups 0123/456/78/9.

#include <QString>

namespace individual {

struct IdentityNumberReading {
    enum Fault { None, Blank, NotDigits, Length, NoDate, CheckDigit } fault = Blank;
    double birth = 0; // the date of birth it gives (day serial), when fault is None
    QString message;  // why it is no identity number; empty when fault is None or Blank
};

// Reads an identity number (blanks between its digits are allowed). `knownBirth`, a day
// serial or vb::NoDate, decides the century where the two digits of the year leave it
// open; otherwise the later century that is not after the year of assessment is taken.
IdentityNumberReading ReadIdentityNumber(const QString& text, double knownBirth);

// The message when an identity number and a date of birth (and, with no date of birth,
// the age typed) disagree; empty when they agree or there is nothing to compare.
// `age` < 0: no age to compare.
QString IdentityBirthDisagreement(const QString& idNumber, double idBirth, double dateOfBirth, int impliedAge, int age);

inline constexpr const char* kIdentityNumberTitle = "Identity Number";

// The digits of a tax reference number without its separators (/, -, . and blanks).
QString TaxReferenceDigits(const QString& text);
// Why a tax reference number as typed is none; empty when it is ten digits (with or
// without its separators) or blank. `where` names the field ("in the boxes").
QString TaxReferenceFault(const QString& text, const QString& where);

inline constexpr const char* kTaxReferenceTitle = "Tax Reference Number";

} // namespace individual
