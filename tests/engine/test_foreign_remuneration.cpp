// Offshore remuneration above the R1 250 000 exemption reaches income; the gross foreign
// figure takes the whole remuneration.
#include "data/PersonData.h"
#include "engine/Assessment.h"

#include <gtest/gtest.h>

TEST(ForeignRemuneration, TaxedPartReachesIncome) {
    data::Person p;
    p.ProfBuss4222 = 1000;
    p.LossFarm0193 = 300;
    p.RemOffShore4220 = 2000000;
    p.RemOffShoreAddInc4220 = 750000;
    EXPECT_EQ(engine::netBusinessProfit(p), 750700);
    EXPECT_EQ(engine::foreignIncomeGross(p), 2000700);

    data::Person without = p;
    without.RemOffShoreAddInc4220 = 0;
    engine::assess(p);
    engine::assess(without);
    EXPECT_EQ(p.NetBusinessProfit, 750700);
    EXPECT_EQ(p.ForeignIncomeGross, 2000700);
    EXPECT_NEAR(p.TotalIncome - without.TotalIncome, 750000, 1);
}
