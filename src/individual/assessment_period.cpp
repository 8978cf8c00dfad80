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

QString birthDateMessage() { return QStringLiteral("The date entered is not valid.  Please enter a valid date."); }

QString closingDatesMessage() {
    return QStringLiteral("The dates entered are not correct please enter a dates between "
                          "01/03/2025  and 28/02/2026");
}

} // namespace individual
