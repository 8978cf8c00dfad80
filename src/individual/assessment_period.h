#pragma once
// The assessment period and the taxpayer's age of the personal details screen: the days
// by which the rebates and annual limits are pro-rated, and the age on the last day of
// the 2026 year of assessment, which decides the age rebates and the interest exemption.

#include <QString>

#include <cstdint>

namespace individual {

// The 2026 year of assessment as day serials: 1 March 2025 to 28 February 2026.
inline constexpr double kTaxYearStart = 45717;
inline constexpr double kTaxYearEnd = 46081;

// Days of the period, both ends included (365 for the whole year).
double assessmentDays(double firstDay, double lastDay);

// The age in whole years on 28 February 2026 of a taxpayer born on `dateOfBirth` (a day
// serial; a blank date, vb::NoDate, gives 0): a year is reached on the birthday itself,
// and someone born on 29 February reaches it on 1 March, so on 28 February 2026 he has
// not yet.
int16_t ageAtYearEnd(double dateOfBirth);
// The same on the last day of the taxpayer's year of assessment (engine::ageDay): the
// day before he ceased to be resident, 28 February 2026 for the whole year and for a
// deceased person.
int16_t ageOnLastDay(double dateOfBirth, double lastDay);

// Messages of the date fields.
inline constexpr const char* kIncorrectDateTitle = "Incorrect Date";
inline constexpr const char* kInvalidDateTitle = "Invalid Date";
// The start field's message (two blanks before "and").
QString startRangeMessage();
// The end field's message, naming the earliest date the end field then accepts.
QString endRangeMessage(double earliest);
// A start typed after the period's end, or an end before its start, although inside the
// year: the message names both days and what to do, and the entry stays to be corrected.
QString startAfterEndMessage(double typed, double end);
QString endBeforeStartMessage(double typed, double start);
// The day a refused entry names when it is a date of the 2026 year of assessment;
// vb::NoDate for anything else (no date, or a day outside the year).
double TypedDateInYear(const QString& text);
// The date of birth's message (two blanks after "valid.").
QString birthDateMessage();

} // namespace individual
