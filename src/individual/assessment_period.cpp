#include "individual/assessment_period.h"

#include "platform/vb/vb.h"

#include <cmath>

namespace individual {

double assessmentDays(double firstDay, double lastDay) {
    return lastDay + 1 - firstDay;
}

int16_t ageAtYearEnd(double dateOfBirth) {
    if (vb::IsNoDate(dateOfBirth) || !std::isfinite(dateOfBirth)) return 0;
    const double d = std::round(dateOfBirth);
    // No age for a date the screen refuses as a date of birth (one stored by an older
    // program, say): never an age that overflows or one of centuries.
    if (d < vb::EmptyDate || d > kTaxYearEnd) return 0;
    // Born on 29 February: the birthday falls on 1 March in a year without one, so the
    // count takes one day more.
    const bool leapDay = vb::Day(d) == 29 && vb::Month(d) == 2;
    const double days = (leapDay ? kTaxYearEnd + 1 : kTaxYearEnd) - d;
    const double years = days / 365.25;
    const double whole = vb::Int(years);
    // The fraction in thousandths; days are whole, so it never reaches 1000.
    const double thousandths = vb::Round((years - whole) * 1000);
    const double age = thousandths >= 999 ? whole + 1 : whole;
    return vb::CInt(age);
}

QString startRangeMessage() {
    return QStringLiteral(
        "The date entered is not correct please enter a date between 01/03/2025  and 28/02/2026");
}

QString endRangeMessage(double earliest) {
    if (vb::IsNoDate(earliest) || earliest < kTaxYearStart || earliest > kTaxYearEnd)
        earliest = kTaxYearStart;
    return QStringLiteral("The date entered is not correct please enter a date between ") +
           vb::FormatDate(earliest, QStringLiteral("dd/mm/yyyy")) +
           QStringLiteral(" and 28/02/2026");
}

QString birthDateMessage() {
    return QStringLiteral("The date entered is not valid.  Please enter a valid date.");
}

QString closingDatesMessage() {
    return QStringLiteral("The dates entered are not correct please enter a dates between "
                          "01/03/2025  and 28/02/2026");
}

} // namespace individual
