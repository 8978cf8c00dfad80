#pragma once
// The one chart window of the financial tools ("Graph"): the living annuity, the unit
// trust, income from shares, the loan repayment and the life of capital, each drawn by one
// operation from figures its window hands over. The caller takes a fresh window (Fresh),
// calls one operation and shows it (ShowAtTopLeft): nothing carries over between charts.

#include "calculators/investment_projections.h"
#include "platform/ui/Form.h"

#include <vector>

namespace ui {
class Chart;
}

namespace calculators {

class frmGraph : public ui::Form {
    Q_OBJECT
  public:
    frmGraph();

    ui::Chart* ChartFX1 = nullptr;

    // Closes any chart window and loads a new one.
    static frmGraph& Fresh();
    // At the top left corner of the main window's client area, in front.
    void ShowAtTopLeft();

    // Arrays are indexed by year (or month) from 1; an entry missing reads as 0.
    // The monthly income and the capital of the living annuity's years 1 to `years`.
    void LivAnnGraph(const std::vector<double>& income, const std::vector<double>& capital, int years);
    // The unit trust from the window's own month series, so that chart and figures agree:
    // monthly points up to 24 months, else one point at each whole year. `points` receives
    // the number of points drawn.
    void EMVGraph(const UnitTrustResult& r, int term, int& points);
    // The first `years` (at most 20) years of income from shares.
    void IncFromSharesAmortGraph(const std::vector<double>& capital, const std::vector<double>& incomeDrawn,
                                 const std::vector<double>& taxDue, int years);
    // The loan's years: flag 1 draws `fullYears` points, flag 2 `allYears` (with the part
    // year), any other flag one point of 0.
    void LoanAmortGraph(const std::vector<double>& capitalPaid, const std::vector<double>& interestPaid,
                        const std::vector<double>& balance, int flag, int fullYears, int allYears);
    // The life of capital over count + 1 years, with the capital's growth.
    void NADAmortGraph(const std::vector<double>& interest, const std::vector<double>& income,
                       const std::vector<double>& capitalGrowth, int count);
    // The life of capital over `count` years.
    void EMVAmortGraph(const std::vector<double>& interest, const std::vector<double>& required,
                       const std::vector<double>& capital, int count);

  private:
    struct Texts {
        const char* legends[3];
        const char* valueAxis;
        const char* categoryAxis;
        const char* title;
    };
    void draw(const Texts& t, const std::vector<const std::vector<double>*>& series, int points,
              const QString& categoryAxis = QString());
};

// A fresh chart window at the top left, drawn: the living annuity's monthly income and
// capital of each year (index = year, from 1; index 0 unused) for `years` years.
void ShowLivAnnGraph(const std::vector<double>& monthlyIncome, const std::vector<double>& capital, int years);
// The loan's yearly chart: capital, interest and balance of each year (index = year, from
// 1), the number of whole years and whether a part year follows them.
void ShowLoanAmortGraph(const std::vector<double>& capital, const std::vector<double>& interest,
                        const std::vector<double>& balance, int fullYears, bool partYear);

} // namespace calculators
