#pragma once
// The income screen's field map: every field of the screen with the value of the person
// it shows, how the value is converted and where the field sits. Filling the screen,
// the fields' change handlers and the statement moves all walk this one table.

#include <QString>

#include <cstdint>
#include <vector>

namespace data {
struct Person;
struct BusinessStatement;
} // namespace data

namespace individual {

enum class Conv {
    Amount,    // numeric edit, a Double in rand
    Code,      // integer edit holding a SARS source code
    Ident,     // numeric edit without thousands spaces (a statement's unique identifier)
    Text,      // text box
    YesNoText, // option pair over the text "Yes" / "No"
    YesNoCode, // option pair over 0 none, 1 Yes, 2 No
    Check,     // check box over 0 / 1
    Shown,     // a worked-out figure: filled, never stored from the field
};

// Where a field sits: the pop-up frames and tabs of the screen and the three pages of the
// statement tab.
enum Where : int {
    InInterest,
    InTFI,
    InForeign,
    InCapitalGain,
    InOther,
    InNonTaxable,
    InStatementP0,
    InStatementP1,
    InStatementP2
};

struct FieldBinding {
    const char* control;   // the field, or the Yes option of a pair
    const char* noControl; // the No option of a pair
    const char* caption;   // the label beside it ("&&" one ampersand)
    Conv conv;
    Where where;
    double& (*number)(data::Person&) = nullptr; // Amount, Code, Ident, Shown
    QString& (*text)(data::Person&) = nullptr;  // Text, YesNoText
    int16_t& (*flag)(data::Person&) = nullptr;  // YesNoCode, Check
    int maxLength = 0;
    bool wide = false; // takes a whole row of its page
    const char* yesCaption = "Y";
    const char* noCaption = "N";
    bool statement() const { return where >= InStatementP0; }
};

// Every field, in the order activation fills them (the statement fields in the order a
// statement is shown).
const std::vector<FieldBinding>& IncomeFieldMap();

// The statement the screen works on: element LBTCurrent, or the placeholder 0 when that is
// outside the statements.
data::BusinessStatement& CurrentStatement(data::Person& p);

} // namespace individual
