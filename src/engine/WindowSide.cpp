#include "engine/WindowSide.h"

#include <stdexcept>

namespace engine {

namespace {

WindowSide*& current() {
    static WindowSide* side = nullptr;
    return side;
}

MedicalCreditsWindow*& medicalWindow() {
    static MedicalCreditsWindow* window = nullptr;
    return window;
}

EnteredTotalsWindow*& totalsWindow() {
    static EnteredTotalsWindow* window = nullptr;
    return window;
}

class Headless final : public WindowSide {
  public:
    void CloseWindowsOfTheReset() override {}
    bool ShowsAssessment() const override { return false; }
    void ShowAssessment(const AssessmentDisplay&) override {}
};

} // namespace

void WindowSide::ShowMedicalCredits(const MedCalcOutcome& outcome) {
    if (MedicalCreditsWindow* w = medicalWindow()) w->ShowMedCalc(outcome);
}

void WindowSide::MedicalWindowLoaded(MedicalCreditsWindow& window) { medicalWindow() = &window; }

void WindowSide::MedicalWindowUnloaded(MedicalCreditsWindow& window) {
    if (medicalWindow() == &window) medicalWindow() = nullptr;
}

void WindowSide::TotalsWindowLoaded(EnteredTotalsWindow& window) { totalsWindow() = &window; }

void WindowSide::TotalsWindowUnloaded(EnteredTotalsWindow& window) {
    if (totalsWindow() == &window) totalsWindow() = nullptr;
}

void WindowSide::FormEnteredTotals(data::Person& p) {
    if (EnteredTotalsWindow* w = totalsWindow()) w->FormEnteredTotals(p);
}

WindowSide* SetWindowSide(WindowSide* side) {
    WindowSide* before = current();
    current() = side;
    return before;
}

WindowSide& Windows() {
    if (!current())
        throw std::logic_error("engine::SetWindowSide was not called: a reset or an assessment cannot reach the "
                               "windows that close or show it");
    return *current();
}

WindowSide& HeadlessWindowSide() {
    static Headless side;
    return side;
}

} // namespace engine
