#pragma once
// What differs between the five PAYE check windows' screens, and the reading and setting
// of their number fields; shared by the window's layout and its handlers.

#include "calculators/paye_check.h"

namespace ui {
class NumericEdit;
}

namespace paye {

// What differs between the five windows' screens.
struct WindowTexts {
    const char* objectName;
    const char* caption;
    const char* age;        // the age field's name
    const char* salary;     // salary field's name
    const char* commission; // commission field's name
    const char* bonus;
    const char* travel;
    const char* travelLabel;
    const char* startDate; // "" when the window has no dates
    const char* endDate;
    const char* normalLabel; // "" when the window has no day counts
    const char* workedLabel;
    int dayLimit;       // largest day count (weekly 7, fortnightly 14)
    bool cents;         // amounts with cents (weekly, fortnightly, daily)
    double amountLimit; // largest amount of the pay fields
    int setupTop;       // twips from the top of the window
    int printTop;
    const char* daysMessage;
};

const WindowTexts& WindowTextsOf(PayeKind kind);

// The number a whole-number or amount field holds, and setting it (raising Change).
double NumberIn(const ui::NumericEdit* e);
void SetNumber(ui::NumericEdit* e, double v);

} // namespace paye
