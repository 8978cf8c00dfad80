#pragma once
// A test's own engine window side (engine/WindowSide.h), set for its lifetime and the side
// set before put back after it, so no test leaves its side to the next. Each part is a
// function the test gives: a close or an assessment it does not give is ignored (and the
// assessment's texts are then not built); the medical credits go to `medical` when given,
// else to the loaded medical window as on every side.

#include "engine/AssessmentDisplay.h"
#include "engine/WindowSide.h"
#include "engine/medical_credits.h"

#include <functional>

namespace test_support {

class WindowSideStandIn final : public engine::WindowSide {
  public:
    std::function<void()> closeWindowsOfTheReset;
    std::function<void(const engine::AssessmentDisplay&)> assessment;
    std::function<void(const engine::MedCalcOutcome&)> medical;

    WindowSideStandIn() : before_(engine::SetWindowSide(this)) {}
    ~WindowSideStandIn() override { engine::SetWindowSide(before_); }
    WindowSideStandIn(const WindowSideStandIn&) = delete;
    WindowSideStandIn& operator=(const WindowSideStandIn&) = delete;

    void CloseWindowsOfTheReset() override {
        if (closeWindowsOfTheReset) closeWindowsOfTheReset();
    }
    bool ShowsAssessment() const override { return static_cast<bool>(assessment); }
    void ShowAssessment(const engine::AssessmentDisplay& d) override {
        if (assessment) assessment(d);
    }
    void ShowMedicalCredits(const engine::MedCalcOutcome& out) override {
        if (medical)
            medical(out);
        else
            WindowSide::ShowMedicalCredits(out);
    }

  private:
    engine::WindowSide* before_;
};

// No side at all for the guard's lifetime (the one before is put back after it).
class NoWindowSide {
  public:
    NoWindowSide() : before_(engine::SetWindowSide(nullptr)) {}
    ~NoWindowSide() { engine::SetWindowSide(before_); }
    NoWindowSide(const NoWindowSide&) = delete;
    NoWindowSide& operator=(const NoWindowSide&) = delete;

  private:
    engine::WindowSide* before_;
};

} // namespace test_support
