#include "individual/assessment_period.h"

#include "engine/Assessment.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace individual {

double assessmentDays(double firstDay, double lastDay) { return lastDay + 1 - firstDay; }

int16_t ageAtYearEnd(double dateOfBirth) { return ageOnLastDay(dateOfBirth, kTaxYearEnd); }

int16_t ageOnLastDay(double dateOfBirth, double lastDay) {
    if (vb::IsNoDate(dateOfBirth) || !std::isfinite(dateOfBirth)) return 0;
    const double d = std::round(dateOfBirth);
    // No age for a date the screen refuses as a date of birth (one stored by an older
    // program, say): never an age that overflows or one of centuries.
    if (d < vb::EmptyDate || d > kTaxYearEnd) return 0;
    return static_cast<int16_t>(engine::ageOn(d, lastDay));
}

QString startRangeMessage() {
    return QStringLiteral("The date entered is not correct please enter a date between 01/03/2025  and 28/02/2026");
}

QString endRangeMessage(double earliest) {
    if (vb::IsNoDate(earliest) || earliest < kTaxYearStart || earliest > kTaxYearEnd) earliest = kTaxYearStart;
    return QStringLiteral("The date entered is not correct please enter a date between ") +
           vb::FormatDate(earliest, QStringLiteral("dd/mm/yyyy")) + QStringLiteral(" and 28/02/2026");
}

namespace {
QString dmy(double serial) { return vb::FormatDate(serial, QStringLiteral("dd/mm/yyyy")); }
} // namespace

QString startAfterEndMessage(double typed, double end) {
    return QStringLiteral("The period cannot start on %1: it ends on %2, before that day. Enter a start on or before "
                          "%2, or change the end date first.")
        .arg(dmy(typed), dmy(end));
}

QString endBeforeStartMessage(double typed, double start) {
    return QStringLiteral("The period cannot end on %1: it starts on %2, after that day. Enter an end on or after %2, "
                          "or change the start date first.")
        .arg(dmy(typed), dmy(start));
}

double TypedDateInYear(const QString& text) {
    double d = 0;
    if (!vb::ParseDate(text, d) || vb::IsNoDate(d)) return vb::NoDate;
    d = std::round(d);
    return d >= kTaxYearStart && d <= kTaxYearEnd ? d : vb::NoDate;
}

QString birthDateMessage() { return QStringLiteral("The date entered is not valid.  Please enter a valid date."); }

} // namespace individual
