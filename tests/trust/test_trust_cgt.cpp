// The trust's capital gain per asset (the valuation-date methods and the loss
// limitation), its totals, the hand-over to the income and expenditure window and the
// loss carried forward.

#include "fixtures.h"

#include "data/TrustData.h"
#include "platform/vb/vb.h"
#include "trust/trust_cgt.h"
#include "trust/trust_records.h"

#include <QDate>

#include <gtest/gtest.h>

using trust_tests::day;

namespace {

struct AssetCase {
    const char* name;
    const char* kind;
    double bought, sold;
    double O, AC, AV, IB, IA, S, SC;
    double user;
    int method;
    double deemed; // -1: not checked
    double gain;
};

data::TrustCGTAsset assetOf(const AssetCase& c) {
    data::TrustCGTAsset a;
    a.TCGTAsset = QString::fromLatin1(c.kind);
    a.TDateAquired = c.bought;
    a.TDateSale = c.sold;
    a.TOrigPurPrice = c.O;
    a.TAcquiCost = c.AC;
    a.TAppVal = c.AV;
    a.TImproveMadeBefore = c.IB;
    a.TImproveMade = c.IA;
    a.TSellPrice = c.S;
    a.TSaleCost = c.SC;
    return a;
}

TEST(TrustCGT, MethodsDeemedValuesAndGains) {
    const double none = vb::NoDate;
    const AssetCase cases[] = {
        {"time apportioned", "OA", day(1990, 1, 1), day(2025, 7, 1), 100000, 5000, 0, 0, 0, 500000, 10000, 0, 2,
         233333.3333, 256666.6667},
        {"years before counted from 1981", "OA", day(1975, 6, 1), day(2025, 11, 30), 50000, 0, 0, 20000, 30000, 600000,
         0, 0, 2, 225555.5556, 344444.4444},
        {"loss limitation, nothing entered", "OA", day(1995, 3, 1), day(2025, 7, 1), 200000, 0, 100000, 0, 0, 150000, 0,
         0, 5, 0, 0},
        {"loss limitation, the user's gain", "OA", day(1995, 3, 1), day(2025, 7, 1), 200000, 0, 100000, 0, 0, 150000, 0,
         20000, 5, 0, 20000},
        {"market value above the proceeds", "OA", day(1995, 3, 1), day(2025, 7, 1), 200000, 0, 100000, 0, 0, 90000, 0,
         0, 1, 0, -10000},
        {"proceeds above the cost", "OA", day(1995, 3, 1), day(2025, 7, 1), 200000, 0, 100000, 0, 0, 250000, 0, 0, 1, 0,
         150000},
        // Par 26(1)(b): the acquisition costs are inside the 20% value: 0.8 x (100 000 - 4 000).
        {"80% rule", "OA", none, day(2025, 7, 1), 0, 1000, 0, 0, 0, 100000, 4000, 0, 3, 0, 76800},
        {"after the valuation date", "OA", day(2010, 3, 1), day(2025, 7, 1), 200000, 10000, 0, 0, 20000, 400000, 5000,
         0, 4, 0, 165000},
        {"after the valuation date, unit trusts", "UT", day(2010, 3, 1), day(2025, 7, 1), 200000, 10000, 0, 0, 20000,
         400000, 5000, 0, 4, 0, 185000},
        {"appraised value after the valuation date ignored", "OA", day(2010, 3, 1), day(2025, 7, 1), 200000, 0, 50000,
         0, 0, 400000, 0, 0, 4, 0, 200000},
        // 30 September 2001 is the last day before the valuation date: time apportioned,
        // no year before it, so the deemed value is the cost.
        {"bought 30 September 2001", "OA", day(2001, 9, 30), day(2025, 7, 1), 100000, 0, 0, 0, 0, 300000, 0, 0, 2,
         100000, 200000},
        {"bought 30 September 2001 with a market value", "OA", day(2001, 9, 30), day(2025, 7, 1), 100000, 0, 150000, 0,
         0, 300000, 0, 0, 1, 0, 150000},
        {"bought 1 October 2001", "OA", day(2001, 10, 1), day(2025, 7, 1), 100000, 0, 150000, 0, 0, 300000, 0, 0, 4, 0,
         200000},
        {"not sold", "OA", day(1990, 1, 1), none, 100000, 0, 0, 0, 0, 500000, 0, 0, 0, -1, 0},
    };
    for (const AssetCase& c : cases) {
        const trust::TrustCGTResult r = trust::ComputeTrustCGTAsset(assetOf(c), c.user);
        EXPECT_EQ(r.method, c.method) << c.name;
        EXPECT_NEAR(r.gain, c.gain, 0.01) << c.name;
        if (c.deemed >= 0) {
            ASSERT_TRUE(r.deemVal.has_value()) << c.name;
            EXPECT_NEAR(*r.deemVal, c.deemed, 0.01) << c.name;
        } else {
            EXPECT_FALSE(r.deemVal.has_value()) << c.name;
        }
    }
}

// Eighth Schedule par 26(1)(b) with par 25: acquired 1 May 1988 at a price not known (no
// market value on 1 October 2001 either), sold on 30 June 2025 for 600 000 with 20 000 of
// sale costs. The valuation date value is 20% of the proceeds after the expenditure incurred
// on or after 1 October 2001 (the later improvements and the sale costs); the base cost is
// that value with the same expenditure, so the gain is 80% of what the proceeds leave. What
// was spent before the valuation date is inside the value, never deducted beside it:
//   100 000 of improvements after the date:     0.8 x (600 000 - 100 000 - 20 000) = 384 000
//   and 50 000 before it as well:               the same 384 000
//   only 50 000 before it:                      0.8 x (600 000 - 20 000) = 464 000
//   15 000 of acquisition costs in 1988:        0.8 x (600 000 - 20 000) = 464 000
//   no date acquired, 100 000 after, 15 000 of acquisition costs: 384 000
//   unit trusts (no improvements), amounts left from another kind: 464 000
// The other methods are unchanged. Par 26(1)(a), the market value on 1 October 2001 of
// 300 000 (50 000 spent before, 100 000 after): 600 000 - 300 000 - 100 000 - 20 000 =
// 180 000. Time apportionment (par 30) with the price of 100 000 known: B = 100 000 +
// 50 000 = 150 000; P = 580 000 x 150 000 / 250 000 = 348 000; N = 14 (13.4 years to
// 30 September 2001), T = 24 (23.7 years after); deemed value 150 000 + 198 000 x 14 / 38
// = 222 947.37; gain 600 000 - 222 947.37 - 100 000 - 20 000 = 257 052.63.
TEST(TrustCGT, TheValuationDateValueHoldsWhatWasSpentBeforeIt) {
    const double bought = day(1988, 5, 1), sold = day(2025, 6, 30), none = vb::NoDate;
    const AssetCase cases[] = {
        {"20% method, costs after the date", "OA", bought, sold, 0, 0, 0, 0, 100000, 600000, 20000, 0, 3, 0, 384000},
        {"20% method, costs before and after", "OA", bought, sold, 0, 0, 0, 50000, 100000, 600000, 20000, 0, 3, 0,
         384000},
        {"20% method, costs before only", "OA", bought, sold, 0, 0, 0, 50000, 0, 600000, 20000, 0, 3, 0, 464000},
        {"20% method, acquisition costs", "OA", bought, sold, 0, 15000, 0, 0, 0, 600000, 20000, 0, 3, 0, 464000},
        {"20% method, no date acquired", "OA", none, sold, 0, 15000, 0, 0, 100000, 600000, 20000, 0, 3, 0, 384000},
        {"20% method, unit trusts", "UT", bought, sold, 0, 0, 0, 50000, 100000, 600000, 20000, 0, 3, 0, 464000},
        {"market value method", "OA", bought, sold, 0, 0, 300000, 50000, 100000, 600000, 20000, 0, 1, 0, 180000},
        {"time apportioned", "OA", bought, sold, 100000, 0, 0, 50000, 100000, 600000, 20000, 0, 2, 222947.3684,
         257052.6316},
    };
    for (const AssetCase& c : cases) {
        const trust::TrustCGTResult r = trust::ComputeTrustCGTAsset(assetOf(c), c.user);
        EXPECT_EQ(r.method, c.method) << c.name;
        EXPECT_NEAR(r.gain, c.gain, 0.01) << c.name;
        ASSERT_TRUE(r.deemVal.has_value()) << c.name;
        EXPECT_NEAR(*r.deemVal, c.deemed, 0.01) << c.name;
        EXPECT_FALSE(trust::TrustCGTMethodCaption(r.method).isEmpty()) << c.name;
    }
}

TEST(TrustCGT, YearCountsOfTheTimeApportionment) {
    // With improvements before the valuation date the years before are counted from
    // 30 September 1981 at the latest: 20; without them from the date bought: 27.
    AssetCase c{"", "OA", day(1975, 6, 1), day(2025, 11, 30), 50000, 0, 0, 20000, 30000, 600000, 0, 0, 2, 0, 0};
    data::TrustCGTAsset a = assetOf(c);
    const double P = 420000, B = 70000;
    EXPECT_NEAR(*trust::ComputeTrustCGTAsset(a, 0).deemVal, B + (P - B) * 20.0 / 45.0, 0.01);
    a.TImproveMadeBefore = 0;
    const double P0 = 600000.0 * 50000 / 80000; // the improvements after take their share
    EXPECT_NEAR(*trust::ComputeTrustCGTAsset(a, 0).deemVal, 50000 + (P0 - 50000) * 27.0 / 52.0, 0.01);
}

TEST(TrustCGT, ComputationStoresTheAssetAndTotals) {
    data::Trust t;
    for (double gain : {1000.0, -500.0, 2500.0}) {
        trust::AddTrustCGTAsset(t);
        auto& a = t.CGTAssets.back();
        a.TAssetDesc = QStringLiteral("asset");
        a.TCapGain = gain;
        a.TLessCGPortCGC = 100;
    }
    // Asset 2 is sold at a loss: its distributed portion goes.
    t.TCGTAssetIdx = 2;
    auto& a2 = t.CGTAssets[1];
    a2.TDateAquired = day(2010, 3, 1);
    a2.TDateSale = day(2025, 7, 1);
    a2.TOrigPurPrice = 1000;
    a2.TSellPrice = 500;
    const trust::TrustCGTShown shown = trust::CGTCALCTrust(t, 0);
    EXPECT_DOUBLE_EQ(a2.TCapGain, -500);
    EXPECT_DOUBLE_EQ(a2.TLessCGPortCGC, 0);
    EXPECT_TRUE(shown.portionCleared);
    EXPECT_DOUBLE_EQ(t.TotTCapGain, 3000);
    EXPECT_DOUBLE_EQ(shown.totals.portions, 200);

    data::Trust empty;
    trust::CGTCALCTrust(empty, 0);
    EXPECT_DOUBLE_EQ(empty.TotTCapGain, 0);
}

TEST(TrustCGT, HandOverAndLossCarriedForward) {
    struct {
        double gains, prev, handed, carried;
    } cases[] = {
        {50000, -80000, -30000, -30000},
        {50000, -20000, 30000, 0},
        // A positive loss brought forward is refused: it neither adds to the gain nor
        // becomes a loss carried forward.
        {50000, 5000, 50000, 0},
        {-10000, 0, -10000, -10000},
    };
    for (const auto& c : cases) {
        data::Trust t;
        trust::AddTrustCGTAsset(t);
        t.CGTAssets[0].TAssetDesc = QStringLiteral("Shares");
        t.CGTAssets[0].TCapGain = c.gains;
        t.CGLossPrevYear = c.prev;
        const trust::TrustCGTHandOver h = trust::TrustCGTHandOverOf(t, trust::TrustCGTTotalsOf(t));
        EXPECT_TRUE(h.change);
        EXPECT_EQ(h.itemised, 1);
        EXPECT_DOUBLE_EQ(h.gain, c.handed) << c.prev;
        EXPECT_DOUBLE_EQ(h.lossNextYear.value_or(99), c.carried) << c.prev;
        // The trust's open gives the same loss carried forward without the calculator.
        EXPECT_DOUBLE_EQ(trust::CGLossCarriedForward(t).value_or(99), c.carried) << c.prev;
    }
}

TEST(TrustCGT, OkLeavesATypedGainAlone) {
    data::Trust t;
    t.TrustCapGain = 12000;     // typed in the income and expenditure window
    trust::AddTrustCGTAsset(t); // an asset without a description
    trust::TrustCGTHandOver h = trust::TrustCGTHandOverOf(t, trust::TrustCGTTotalsOf(t));
    EXPECT_FALSE(h.change);
    EXPECT_FALSE(trust::CGLossCarriedForward(t).has_value());
    // A gain that came from the calculator is withdrawn once no asset is described.
    t.ItemiseCapGain = 1;
    h = trust::TrustCGTHandOverOf(t, trust::TrustCGTTotalsOf(t));
    EXPECT_TRUE(h.change);
    EXPECT_EQ(h.itemised, 0);
    EXPECT_DOUBLE_EQ(h.gain, 0);
}

TEST(TrustCGT, ItemisedCheckAndTheLimitOfAssets) {
    data::Trust t;
    for (int i = 0; i < 3; ++i) trust::AddTrustCGTAsset(t);
    EXPECT_FALSE(trust::AnyTrustCGTItemised(t));
    t.TItemiseSaleCost[3][0] = 1;
    EXPECT_TRUE(trust::AnyTrustCGTItemised(t));
    t.TItemiseSaleCost[3][0] = 0;
    t.TItemiseAcqCost[0][0] = 1; // the working slot never counts
    EXPECT_FALSE(trust::AnyTrustCGTItemised(t));

    while (t.TCGTMaxNum() < trust::kMaxTrustRecords) ASSERT_GT(trust::AddTrustCGTAsset(t), 0);
    EXPECT_EQ(trust::AddTrustCGTAsset(t), 0);
    EXPECT_EQ(t.TCGTMaxNum(), trust::kMaxTrustRecords);
    EXPECT_EQ(t.CGTAssets.front().TCGTAsset, QStringLiteral("UT"));
    EXPECT_EQ(t.CGTAssets.front().TDateSale, vb::NoDate);
}

} // namespace
