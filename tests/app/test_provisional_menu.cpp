// The menu items of the provisional tax windows, and the medical tax credits that every
// assessment of the program takes.
#include "AppFixture.h"

#include "engine/Assessment.h"
#include "individual/frmProvTax.h"
#include "individual/frmProvTaxPaid.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

class ProvisionalMenu : public apptest::AppTest {
  protected:
    void TearDown() override {
        if (ui::IsLoaded<individual::frmProvTax>()) ui::Get<individual::frmProvTax>().Unload();
        if (ui::IsLoaded<individual::frmProvTaxPaid>()) ui::Get<individual::frmProvTaxPaid>().Unload();
        engine::SetMedicalCreditsCalculator(nullptr);
        AppTest::TearDown();
    }
};

TEST_F(ProvisionalMenu, ItemsOpenTheirWindows) {
    auto& w = Window();
    EXPECT_TRUE(w.Item("PerEst1")->isEnabled());
    EXPECT_TRUE(w.Item("ProvTaxPaid")->isEnabled());
    w.RunItem("ProvTaxPaid");
    EXPECT_TRUE(ui::Get<individual::frmProvTax>().Visible());
    EXPECT_EQ(data::CD().app.PersonChanged, 0); // shown, nothing typed yet
    w.RunItem("PerEst1");
    auto& estimates = ui::Get<individual::frmProvTaxPaid>();
    EXPECT_TRUE(estimates.Visible());
    EXPECT_EQ(estimates.Left(), 0);
    EXPECT_EQ(estimates.Top(), 0);
}

TEST_F(ProvisionalMenu, TheProgramsAssessmentTakesTheMedicalCredits) {
    Window();
    auto& p = data::CD().person;
    p.PERS5 = 40;
    p.NoDepBen.fill(2);
    p.Employee4005 = 40000;
    engine::CalcAssessment();
    EXPECT_EQ(p.AllowableMedClaim, 8736 + 1264); // 25% of the contributions above 4 x 8 736
}

} // namespace
