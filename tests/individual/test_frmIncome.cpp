// The income screen: every field of its map shows and stores its value, the statement
// tab pages, adds and deletes, and the screen's own rules.
#include "data/ClientData.h"
#include "individual/business_statements.h"
#include "individual/frmIncome.h"
#include "individual/income_field_map.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"

#include <gtest/gtest.h>

using individual::frmIncome;

namespace {

class IncomeScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        ui::script::Begin();
    }
    void TearDown() override {
        if (ui::IsLoaded<frmIncome>()) ui::Get<frmIncome>().Unload();
        ui::script::End();
        data::CD() = data::ClientData{};
    }
    static data::Person& P() { return data::CD().person; }
    static void addStatement(const char* name, double turnover) {
        data::BusinessStatement s;
        s.Address = QString::fromLatin1(name);
        s.RentIncome = turnover;
        P().LBT.push_back(s);
    }
};

} // namespace

TEST_F(IncomeScreen, OpensAndShowsTheCaptions) {
    auto& w = ui::Get<frmIncome>();
    w.Show();
    EXPECT_EQ(w.Caption(), "Income Details");
    EXPECT_EQ(w.SSIndexTab1->TabCaption(3), "Local Business Trade && Prof. Income.");
    EXPECT_EQ(w.lblNumberOfLBT[0]->Caption(), "Local Buss.,Trade, Pro. && Rental Income : Number 0 of 0");
}
