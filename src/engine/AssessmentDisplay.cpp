#include "engine/AssessmentDisplay.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace engine {

AssessmentDisplay::MadeFrom AssessmentDisplay::unmade() {
    // No figure equals NaN, not even NaN: every text is written the first time.
    MadeFrom m;
    m.dueAmount = kNoFigure;
    std::fill(std::begin(m.label2), std::end(m.label2), m.dueAmount);
    std::fill(std::begin(m.label3), std::end(m.label3), m.dueAmount);
    std::fill(std::begin(m.label4), std::end(m.label4), m.dueAmount);
    return m;
}

} // namespace engine
