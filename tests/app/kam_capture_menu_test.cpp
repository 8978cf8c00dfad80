// The KA&M menu's "Capture Data" items and the personal details' "&KAM Capture": each
// brings up its register card of the open client and marks nothing.
#include "AppFixture.h"

#include "admin/frmKAMCaptureCards.h"
#include "individual/frmPersDetails.h"
#include "platform/ui/Controls.h"

#include <QAction>
#include <gtest/gtest.h>

using apptest::AppTest;

TEST_F(AppTest, CaptureDataOpensTheCardOfEachKindOfClient) {
    app::MDIForm1& w = Window();
    data::CD().person.Surname = "Mokoena";
    data::CD().trust.TrustName = "Dube Family Trust";
    data::CD().company.CompanyRegName = "Kgosi Holdings (Pty) Ltd";
    const struct {
        const char* item;
        const char* form;
    } items[] = {{"mnuKAMCaptureData", "frmKAMPersonalCapture"},
                 {"mnuKAMTrustsCaptureData", "frmKAMTrustsCapture"},
                 {"mnuKAMCompCaptureData", "frmKAMCompCapture"}};
    for (const auto& i : items) {
        ASSERT_TRUE(w.Item(i.item)->isEnabled()) << i.item;
        w.RunItem(i.item);
        ui::Form* active = ui::ActiveForm();
        ASSERT_NE(active, nullptr) << i.item;
        EXPECT_EQ(active->objectName(), i.form);
        EXPECT_TRUE(active->Visible());
    }
    EXPECT_EQ(data::CD().app.PersonChanged, 0);
    EXPECT_EQ(data::CD().app.TrustChanged, 0);
    EXPECT_EQ(data::CD().app.CompanyChanged, 0);
    // The searches are not in the program yet: their items stay disabled.
    EXPECT_FALSE(w.Item("mnuKAMTrustsSearch")->isEnabled());

    // The personal details' button opens the same card.
    ui::Get<admin::frmKAMPersonalCapture>().Unload();
    auto& details = ui::Get<individual::frmPersDetails>();
    details.Show();
    ASSERT_TRUE(details.cmdKAMCapture->isEnabled());
    details.cmdKAMCapture->DoClick();
    ASSERT_TRUE(ui::IsLoaded<admin::frmKAMPersonalCapture>());
    EXPECT_EQ(ui::ActiveForm(), &ui::Get<admin::frmKAMPersonalCapture>());
    EXPECT_EQ(ui::Get<admin::frmKAMPersonalCapture>().Tick(admin::ReturnReceived)->Value(), 0);
}
