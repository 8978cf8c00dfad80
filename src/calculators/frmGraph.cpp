/*
 * Draws yearly or monthly financial figures as line-by-line series on a single chart window. The
 * graph operations each pick texts, series and a point count, and hand them to draw, which alone
 * fills the chart with values. The figures are 1-based, the chart's points 0-based, and draw makes
 * that shift. The two free functions at the end run the whole sequence: fresh window, one graph
 * operation, then show.
 */
#include "calculators/frmGraph.h"

#include "platform/ui/Chart.h"

#include <algorithm>

namespace calculators {

namespace {

// Lets series of different lengths share one chart: past the end of a shorter one the points read
// 0 instead of indexing outside the vector.
double at(const std::vector<double>& v, int index) {
    return index >= 0 && static_cast<size_t>(index) < v.size() ? v[index] : 0.0;
}

// The chart's buffers hold 482 points per series; no caller comes near.
constexpr int kMostPoints = 482;

} // namespace

frmGraph::frmGraph() {
    setObjectName(QStringLiteral("frmGraph"));
    setCaption(QStringLiteral("Graph"));
    setClientSize(9135, 5295);
    ChartFX1 = new ui::Chart(this);
    ChartFX1->setObjectName(QStringLiteral("ChartFX1"));
    ChartFX1->Move(0, 0, 9135, 5295);
}

// Unloading comes first so that Get cannot hand back the window already loaded. A reference kept
// from an earlier call must not be used after this one.
frmGraph& frmGraph::Fresh() {
    if (ui::IsLoaded<frmGraph>()) ui::Get<frmGraph>().Unload();
    return ui::Get<frmGraph>();
}

void frmGraph::ShowAtTopLeft() {
    Show();
    Move(0, 0);
    ZOrder();
}

// Each series needs a legend at the same position in t.legends, so at most three series can be
// passed. The vectors are only borrowed for the call.
void frmGraph::draw(const Texts& t, const std::vector<const std::vector<double>*>& series, int points,
                    const QString& categoryAxis) {
    // A negative count becomes 0, and a count above the limit is cut, so later years are dropped.
    points = std::clamp(points, 0, kMostPoints);
    ChartFX1->setValueAxisTitle(QString::fromLatin1(t.valueAxis));
    // A caller's axis title wins over the one in t; EMVGraph uses this because its unit depends on
    // the term.
    ChartFX1->setCategoryAxisTitle(categoryAxis.isEmpty() ? QString::fromLatin1(t.categoryAxis) : categoryAxis);
    for (size_t s = 0; s < series.size(); ++s)
        ChartFX1->setLegend(static_cast<int>(s), QString::fromLatin1(t.legends[s]));
    ChartFX1->setTitle(QString::fromLatin1(t.title));
    ChartFX1->OpenData(static_cast<int>(series.size()), points);
    // Point p takes entry p + 1, so entry 0 is never drawn: with 3 points, entries 1, 2 and 3 are
    // read.
    for (size_t s = 0; s < series.size(); ++s)
        for (int p = 0; p < points; ++p) ChartFX1->setValue(static_cast<int>(s), p, at(*series[s], p + 1));
    ChartFX1->CloseData();
}

void frmGraph::LivAnnGraph(const std::vector<double>& income, const std::vector<double>& capital, int years) {
    // The chart shows the year's income: twelve times the monthly income.
    std::vector<double> annual(income.size());
    // Only income is scaled, so 1000 a month is drawn as 12000; capital is passed on as it is. The
    // third legend can be null because two series are drawn.
    std::transform(income.begin(), income.end(), annual.begin(), [](double v) { return 12 * v; });
    draw({{"Annual Income", "Capital", nullptr},
          "CAPITAL / ANNUAL INCOME",
          "PERIOD (years)",
          "Illustration of Living Annuity"},
         {&annual, &capital}, years);
}

void frmGraph::EMVGraph(const UnitTrustResult& r, int term, int& points) {
    // Bounds every month index used below, since the month series are read without a range check.
    term = std::clamp(term, 0, kUTLongestTerm);
    const bool monthly = term <= 24;
    // Whole years only: a term of 24 gives 24 monthly points, while 30 gives 2 points, at months
    // 12 and 24, and the last six months are not drawn.
    points = monthly ? term : term / 12;
    // Point p is month p + 1, or the end of year p + 1.
    std::vector<double> invested(points + 1), growth(points + 1), reDivs(points + 1);
    for (int p = 1; p <= points; ++p) {
        const int month = monthly ? p : 12 * p;
        invested[p] = r.UTInvestedByMonth[month];
        growth[p] = r.UTGrowthByMonth[month];
        reDivs[p] = r.UTReDivsByMonth[month];
    }
    draw({{"Total Investment", "Capital Growth", "+Re-invested Div."},
          "RETURNS ON INVESTMENT",
          "",
          "Illustration of a Unit Trust/Mutual Fund type"},
         {&invested, &growth, &reDivs}, points,
         monthly ? QStringLiteral("TERM OF INVESTMENT (months)") : QStringLiteral("TERM OF INVESTMENT (years)"));
}

void frmGraph::IncFromSharesAmortGraph(const std::vector<double>& capital, const std::vector<double>& incomeDrawn,
                                       const std::vector<double>& taxDue, int years) {
    draw({{"Tax Due on Income", "Income Drawn", "Capital"},
          "CAPITAL, INTEREST, INCOME",
          "REPAYMENT PERIOD (years)",
          "Illustration of Income From Shares"},
         {&taxDue, &incomeDrawn, &capital}, std::min(years, 20));
}

void frmGraph::LoanAmortGraph(const std::vector<double>& capitalPaid, const std::vector<double>& interestPaid,
                              const std::vector<double>& balance, int flag, int fullYears, int allYears) {
    static const std::vector<double> none;
    const Texts t{{"Capital Payments", "Interest Payments", "Balance"},
                  "CAPITAL, INTEREST, INCOME",
                  "REPAYMENT PERIOD (years)",
                  "Illustration of Loan Repayment"};
    // The empty vector in the other branch yields the zeros through at, so the axes and legends
    // still appear.
    if (flag == 1 || flag == 2)
        draw(t, {&capitalPaid, &interestPaid, &balance}, flag == 1 ? fullYears : allYears);
    else
        draw(t, {&none, &none, &none}, 1);
}

void frmGraph::NADAmortGraph(const std::vector<double>& interest, const std::vector<double>& income,
                             const std::vector<double>& capitalGrowth, int count) {
    // With a count of 10, entries 1 to 11 are drawn; a vector ending sooner shows 0 at the last
    // point.
    draw({{"Interest on Capital", "Income Required", "Capital Growth"},
          "CAPITAL, INTEREST, INCOME",
          "TERM OF COVER (years)",
          "Illustration of Life of Capital"},
         {&interest, &income, &capitalGrowth}, count + 1);
}

void frmGraph::EMVAmortGraph(const std::vector<double>& interest, const std::vector<double>& required,
                             const std::vector<double>& capital, int count) {
    draw({{"Interest on Capital", "Income Required", "Capital"},
          "CAPITAL, INTEREST, INCOME",
          "LIFE OF CAPITAL (years)",
          "Illustration of Life of Capital"},
         {&interest, &required, &capital}, count);
}

// The living-annuity and loan windows open a chart window of their own and draw on it.
void ShowLivAnnGraph(const std::vector<double>& income, const std::vector<double>& capital, int years) {
    frmGraph& g = frmGraph::Fresh();
    g.LivAnnGraph(income, capital, years);
    g.ShowAtTopLeft();
}

void ShowLoanAmortGraph(const std::vector<double>& capital, const std::vector<double>& interest,
                        const std::vector<double>& balance, int fullYears, bool partYear) {
    frmGraph& g = frmGraph::Fresh();
    // With 5 full years and a part year, this passes flag 2 and 6 points; without the part year,
    // flag 1 and 5 points.
    g.LoanAmortGraph(capital, interest, balance, partYear ? 2 : 1, fullYears, fullYears + (partYear ? 1 : 0));
    g.ShowAtTopLeft();
}

} // namespace calculators
