#include "engine/PeriodAssessed.h"

#include "engine/Assessment.h"
#include "platform/vb/vb.h"

#include <QLocale>

namespace engine {

QString PeriodAssessedHeading(const data::Person& p, int language) {
    const double first = periodFirstDay(p), last = periodLastDay(p);
    const bool whole = last - first + 1 >= 365; // the twelve months from 1 March
    const QLocale locale(language == 1 ? QLocale::Afrikaans : QLocale::English, QLocale::SouthAfrica);
    auto day = [&locale](double serial) { return locale.toString(vb::ToQDate(serial), QStringLiteral("d MMMM yyyy")); };
    if (language == 1)
        return (whole ? QStringLiteral("Jaar van aanslag ") : QStringLiteral("Tydperk aangeslaan ")) + day(first) +
               QStringLiteral(" tot ") + day(last);
    return (whole ? QStringLiteral("Year of assessment ") : QStringLiteral("Period assessed ")) + day(first) +
           QStringLiteral(" to ") + day(last);
}

} // namespace engine
