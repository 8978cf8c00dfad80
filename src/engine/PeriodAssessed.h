#pragma once
// The period assessed as the printouts head it: the return, the assessments and the medical
// credits' printout.

#include <QString>

namespace data {
struct Person;
}

namespace engine {

// The period assessed as the printouts head it, in the print language (0 English): "Year of
// assessment 1 March 2025 to 28 February 2026", or for a deceased's or an emigrant's
// shorter period "Period assessed 1 March 2025 to 15 May 2025".
QString PeriodAssessedHeading(const data::Person& p, int language);

} // namespace engine
