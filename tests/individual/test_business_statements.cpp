// The business statements' figures and totals, and adding and deleting statements.
#include "data/PersonData.h"
#include "individual/business_statements.h"

#include <gtest/gtest.h>

using namespace individual;

namespace {

data::BusinessStatement trading() {
    data::BusinessStatement s;
    s.Address = QStringLiteral("Trading");
    s.RentIncome = 500000;
    s.CostSale = 200000;
    s.IncOtherTurnOver = 10000;
    s.SalWages = 100000;
    s.Rental = 50000;
    return s;
}

data::Person withStatements(std::vector<data::BusinessStatement> list) {
    data::Person p;
    for (auto& s : list) p.LBT.push_back(std::move(s));
    return p;
}

} // namespace

TEST(BusinessStatements, FiguresOfOneStatement) {
    auto s = trading();
    CalcStatementFigures(s);
    EXPECT_EQ(s.GrossProfit, 300000);
    EXPECT_EQ(s.TotRentExp, 160000);
    s.PersPrivate = 5000;
    s.DepreciationAllow = 20000;
    s.DediroVentCap = 5000;
    CalcStatementFigures(s);
    EXPECT_EQ(s.TaxableProfLoss, 140000);
}

TEST(BusinessStatements, TotalForTaxationByShareSplitAndLoss) {
    struct Case {
        const char* marriage;
        const char* realCop;
        double share;
        double expected;
    } cases[] = {
        {"Married in c.o.p.", "Yes", 50, 15000},     // 100 000 x 50% / 2 - 10 000
        {"Married out of c.o.p.", "Yes", 50, 40000}, // the split answer alone changes nothing
        {"Married in c.o.p.", "No", 50, 40000},
        {"Married in c.o.p.", "Yes", 0, 40000}, // no share: the whole profit
    };
    for (const auto& c : cases) {
        data::BusinessStatement s;
        s.TaxableProfLoss = 100000;
        s.PartShare = c.share;
        s.RealCOPSplit = QString::fromLatin1(c.realCop);
        s.AssLossBF = 10000;
        EXPECT_EQ(StatementTotalForTaxation(s, QString::fromLatin1(c.marriage) == "Married in c.o.p."), c.expected)
            << c.marriage << " " << c.realCop << " " << c.share;
    }
}

TEST(BusinessStatements, ContributionsChooseTheTotal) {
    auto withFund = trading();
    withFund.PenCon4049 = 12000;
    auto without = trading();
    auto p = withStatements({withFund, without});
    ASSERT_TRUE(CalcAllStatements(p));
    EXPECT_EQ(p.LBTCalcedTotal3697, 160000);
    EXPECT_EQ(p.LBTCalcedTotalPenCon4049, 12000);
    EXPECT_EQ(p.LBTCalcedTotal3698, 160000);
    EXPECT_EQ(p.LBTCalcedTotal, 0);
    EXPECT_EQ(p.LBT[1].TotalForTaxation, 160000);
}

TEST(BusinessStatements, NegativeContributionsNeverDropTheBusiness) {
    auto s = trading();
    s.PenCon4049 = -5;
    auto p = withStatements({s});
    CalcAllStatements(p);
    EXPECT_EQ(p.LBTCalcedTotal3698, 160000);
    EXPECT_EQ(p.LBTCalcedTotalPenCon4049, 0);
}

TEST(BusinessStatements, RingFencedLossCountsNothing) {
    data::BusinessStatement loss;
    loss.Address = QStringLiteral("Loss");
    loss.RentIncome = 1000;
    loss.SalWages = 51000;
    loss.COPSplit = QStringLiteral("Yes");
    auto p = withStatements({loss});
    CalcAllStatements(p);
    EXPECT_EQ(p.LBT[1].TaxableProfLoss, -50000);
    EXPECT_EQ(p.LBT[1].TotalForTaxation, 0);
    EXPECT_EQ(p.LBTCalcedTotal3697 + p.LBTCalcedTotal3698, 0);
    EXPECT_EQ(p.LBT[1].COPSplit, "Yes");
}

TEST(BusinessStatements, AllStatementsAgreeWithPagingThroughThem) {
    // A profitable statement marked ring-fenced counts in both ways, and a stored "0" is
    // read as "No": loading a client and paging through it give the same totals.
    auto fenced = trading();
    fenced.COPSplit = QStringLiteral("Yes");
    auto zero = trading();
    zero.COPSplit = QStringLiteral("0");
    zero.PenCon4049 = 3000;
    auto plain = trading();
    auto loaded = withStatements({fenced, zero, plain});
    CalcAllStatements(loaded);

    auto paged = withStatements({fenced, zero, plain});
    for (int c = 1; c <= 3; ++c) CalcCurrentStatement(paged, c);
    EXPECT_EQ(loaded.LBTCalcedTotal3697, paged.LBTCalcedTotal3697);
    EXPECT_EQ(loaded.LBTCalcedTotal3698, paged.LBTCalcedTotal3698);
    EXPECT_EQ(loaded.LBTCalcedTotal3698, 320000);
    EXPECT_EQ(loaded.LBTCalcedTotal3697, 160000);
    EXPECT_EQ(loaded.LBT[1].COPSplit, "No");
    EXPECT_EQ(loaded.LBT[2].COPSplit, "No");
}

TEST(BusinessStatements, NoStatementLeavesEveryTotalAtZero) {
    data::Person p;
    p.LBTCalcedTotal3697 = 5;
    p.LBTCalcedTotal3698 = 5;
    EXPECT_FALSE(CalcAllStatements(p));
    EXPECT_FALSE(CalcCurrentStatement(p, 0));
    EXPECT_EQ(p.LBTCalcedTotal3697 + p.LBTCalcedTotal3698 + p.LBTCalcedTotalPenCon4049, 0);
}

TEST(BusinessStatements, DeleteClosesTheGap) {
    data::Person p;
    for (const char* name : {"A", "B", "C"}) {
        const int n = AddStatement(p);
        p.LBT[static_cast<size_t>(n)].Address = QString::fromLatin1(name);
    }
    p.LBT[0].Address = QStringLiteral("typed into the placeholder");
    ASSERT_TRUE(DeleteStatement(p, 2));
    ASSERT_EQ(p.LBTMaxNum(), 2);
    EXPECT_EQ(p.LBT[1].Address, "A");
    EXPECT_EQ(p.LBT[2].Address, "C");
    EXPECT_TRUE(p.LBT[0].Address.isEmpty());
    EXPECT_FALSE(DeleteStatement(p, 3)); // the old third place is gone
    EXPECT_FALSE(DeleteStatement(p, 0));
    ASSERT_TRUE(DeleteStatement(p, 1));
    ASSERT_TRUE(DeleteStatement(p, 1));
    EXPECT_EQ(p.LBTMaxNum(), 0);
    EXPECT_FALSE(DeleteStatement(p, 1)); // the count never falls below 0
    EXPECT_EQ(p.LBTMaxNum(), 0);
}

TEST(BusinessStatements, NewStatementDefaults) {
    data::Person p;
    const int n = AddStatement(p);
    ASSERT_EQ(n, 1);
    const auto& s = p.LBT[1];
    EXPECT_EQ(s.PartShare, 0);
    EXPECT_EQ(s.SourceCodeLBTP, 0);
    EXPECT_EQ(s.COPSplit, "No");
    EXPECT_EQ(s.ClaimDeds12nYesNo, "No");
    EXPECT_EQ(s.VariableRatio, 0);
    EXPECT_EQ(StatementHeading(1, 1), "Local Buss.,Trade, Pro. && Rental Income : Number 1 of 1");
}
