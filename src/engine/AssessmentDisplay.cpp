#include "engine/AssessmentDisplay.h"

namespace engine {

namespace {
std::function<void(const AssessmentDisplay&)>& listener() {
    static std::function<void(const AssessmentDisplay&)> l;
    return l;
}
} // namespace

void SetAssessmentListener(std::function<void(const AssessmentDisplay&)> l) { listener() = std::move(l); }

bool HasAssessmentListener() { return static_cast<bool>(listener()); }

void PublishAssessment(const AssessmentDisplay& display) {
    if (listener()) listener()(display);
}

} // namespace engine
