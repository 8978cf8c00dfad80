// The engine's one side of the windows: used unset it says what was not set, and before it
// clears or computes anything; the medical window's place belongs to the window loaded last.
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/Reset.h"
#include "engine/WindowSide.h"
#include "engine/medical_credits.h"
#include "support/WindowSideStandIn.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(WindowSide, UnsetThrowsNamingTheSetterAndLeavesTheClientAlone) {
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"the individual's reset", [] { engine::ResetPersonGlobals(); }},
        {"the open individual's assessment", [] { engine::CalcAssessment(); }},
    };
    for (const auto& s : steps) {
        data::CD() = data::ClientData{};
        data::CD().person.Surname = "Dlamini";
        data::CD().person.InterestInc4201 = 90000;
        {
            test_support::NoWindowSide none;
            try {
                s.run();
                ADD_FAILURE() << s.step << " ran with no window side";
            } catch (const std::logic_error& e) {
                EXPECT_NE(std::string(e.what()).find("engine::SetWindowSide"), std::string::npos) << s.step;
            }
            // Nothing of the client was cleared or computed before the refusal.
            EXPECT_EQ(data::CD().person.Surname, "Dlamini") << s.step;
            EXPECT_EQ(data::CD().person.TotalIncome, 0) << s.step;
        }
        // The side set before the guard is back: the same step runs.
        EXPECT_NO_THROW(s.run()) << s.step;
    }
    data::CD() = data::ClientData{};
}

struct LoadedMedicalWindow final : engine::MedicalCreditsWindow {
    std::vector<engine::MedCalcOutcome> shown;
    void ShowMedCalc(const engine::MedCalcOutcome& out) override { shown.push_back(out); }
};

TEST(WindowSide, TheMedicalWindowLoadedLastShowsTheRun) {
    data::CD() = data::ClientData{};
    data::CD().person.NoDepBen.fill(2);
    data::CD().person.Employee4005 = 40000;
    LoadedMedicalWindow closing, opened;
    engine::WindowSide::MedicalWindowLoaded(closing);
    engine::WindowSide::MedicalWindowLoaded(opened);
    // The window unloaded before is destroyed after its successor loaded: the successor
    // keeps its place.
    engine::WindowSide::MedicalWindowUnloaded(closing);
    engine::CalcAssessment();
    EXPECT_TRUE(closing.shown.empty());
    ASSERT_EQ(opened.shown.size(), 1u);
    EXPECT_TRUE(opened.shown[0].dataCase);

    engine::WindowSide::MedicalWindowUnloaded(opened);
    engine::CalcAssessment();
    EXPECT_EQ(opened.shown.size(), 1u);
    data::CD() = data::ClientData{};
}

} // namespace
