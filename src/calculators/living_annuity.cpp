/*
 * Projects a living annuity month by month and turns the result into screen rows and report
 * fields. The projection works on a state object that the caller keeps: LivAnnProjection fills its
 * yearly tables and LivAnnYears, and the schedule, report and amortisation functions read them, so
 * it must run first. Fees and income limits come from a single settings row, read and written by
 * the last two functions.
 */
#include "calculators/living_annuity.h"

#include "calculators/CalculatorFrame.h"

#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace calculators {

// With rate 10 the result is 1200 * (1.1^(1/12) - 1) = 9.57. A rate of 0 or less returns
// `current`, so the caller's previous nominal rate stays in force.
double EffNomCalc(double rate, double current) {
    if (rate > 1.05) {
        // The monthly rate that compounds to the effective rate over twelve months.
        return vb::Round(1200 * (std::pow(1 + rate / 100, 1.0 / 12) - 1), 2);
    }
    if (rate > 0) return rate - 0.01;
    return current;
}

namespace {

// SwitchPending lasts from a year-end in the second row to the next month, where the new year's
// income is set and the row becomes Second.
enum class Row { First, Second, SwitchPending };

// The income row a year-end belongs to: the first while within its years, the second
// from the year before its From Year, else unchanged.
bool inFirstRow(const LivAnnInputs& in, double q, double k) { return q >= in.FromYear0 && k < in.ToYear0; }
// Callers test the first row before this one, so the first row wins where the two overlap.
bool inSecondRow(const LivAnnInputs& in, double k) { return in.FromYear1 - 1 <= k; }

} // namespace

// NominalRate is not reset here, so a growth rate of 0 or less carries on with the rate already in
// `st`.
void LivAnnProjection(const LivAnnInputs& in, const LivAnnSettings& s, LivAnnProjectionState& st) {
    std::fill(st.YearCapital.begin() + 1, st.YearCapital.end(), 0.0);
    std::fill(st.YearIncome.begin() + 1, st.YearIncome.end(), 0.0);
    std::fill(st.YearChange.begin() + 1, st.YearChange.end(), 0.0);
    st.LivAnnYears = 0;
    st.computed = false;
    // The yearly tables are already cleared at this point, so a missing input leaves zeros and no
    // years, while AllocationPct keeps its earlier value.
    if (in.LSAmt == 0 || in.GRLA0 == 0 || in.LAInitDraw0 == 0) return;
    st.computed = true;

    double capital = in.LSAmt - in.LSAmt * s.LABrokerCom / 100 - s.LASetupCosts;
    // Taken before the trail fee: 1 000 000 less 1.5% commission and 1 000 setup costs leaves 984
    // 000, or 98.4%.
    st.AllocationPct = capital / in.LSAmt * 100;
    capital -= capital * s.LATrailComm / 100;

    auto& income = st.MonthIncome;
    // Each month's starting income by its row.
    Row row = Row::First;
    // Only months 1 to 12 keep these values to the end. From month 13 the main loop replaces them
    // a year at a time, after using the value in each year's first month as a provisional payment.
    for (int m = 1; m <= kLivAnnMonths; ++m) {
        if (m > 12) {
            const double q = m / 12.0;
            const double k = std::floor(q);
            if (inFirstRow(in, q, k))
                row = Row::First;
            else if (inSecondRow(in, k))
                row = Row::Second;
        }
        income[m] = row == Row::First ? in.LAInitDraw0 : in.LAInitDraw1;
    }

    row = Row::First;
    bool secondStarted = false;
    for (int m = 1; m <= kLivAnnMonths; ++m) {
        st.lastMonth = m;
        const double paid = income[m];
        capital -= paid;
        const bool yearEnd = m % 12 == 0;
        const int k = m / 12;
        // The row, and with it the growth rate, changes in the year-end month itself. With ToYear0
        // 5 and FromYear1 6, month 60 already grows at GRLA1, and month 61 is the first to pay
        // LAInitDraw1.
        if (yearEnd) {
            if (inFirstRow(in, k, k))
                row = Row::First;
            else if (inSecondRow(in, k))
                row = Row::Second;
        }
        if (row == Row::First)
            st.NominalRate = EffNomCalc(in.GRLA0, st.NominalRate);
        else if (row == Row::Second)
            st.NominalRate = EffNomCalc(in.GRLA1, st.NominalRate);
        // Growth is earned on what is left after the month's income has been paid.
        capital += st.NominalRate / 1200 * capital;
        if (yearEnd) {
            // Order matters, as each percentage applies to the running balance: 1 000 000 with a
            // 2% dividend, 1% fee and 0.5% trail goes to 1 020 000, 1 009 800, then 1 004 751.
            capital += capital * s.LAAnnualDiv / 100;
            capital -= capital * s.LAAnnPortFee / 100;
            capital -= capital * s.LATrailComm / 100;
            st.YearCapital[k] = capital;
            st.YearIncome[k] = income[m];
            if (m == 12) st.YearChange[1] = 0;
            if (m > 12) {
                if (inFirstRow(in, k, k))
                    row = Row::First;
                else if (inSecondRow(in, k))
                    row = Row::SwitchPending;
            }
        }
        // First month of a new year: sets the income for the next twelve months from last year's
        // income, the escalation and the limits.
        if (m > 12 && (m - 1) % 12 == 0) {
            const int y = (m - 1) / 12 + 1;
            if (row == Row::SwitchPending) {
                income[m] = secondStarted ? income[m - 1] : in.LAInitDraw1;
                row = Row::Second;
            } else {
                income[m] = income[m - 1];
            }
            if (row == Row::First) {
                income[m] += income[m] * in.Esc0 / 100;
            } else {
                income[m] += in.Esc1 / 100 * income[m];
                // The second row's first year pays LAInitDraw1 without escalation. This also
                // covers a switch at month 12, which never passes through SwitchPending.
                if (!secondStarted) {
                    income[m] = in.LAInitDraw1;
                    secondStarted = true;
                }
            }
            // Tested on the escalated income before the limits below are applied. Breaking here
            // leaves LivAnnYears at the year just completed.
            if (12 * income[m] > capital) break; // the capital cannot pay another year
            if (12 * income[m] > s.LAMaxIncAllowed / 100 * capital)
                income[m] = s.LAMaxIncAllowed / 1200 * capital;
            else if (12 * income[m] < s.LAMinIncAllowed / 100 * capital)
                income[m] = s.LAMinIncAllowed / 1200 * capital;
            // The change is measured after the limits, so it can differ from the escalation rate.
            // Last year's income can be 0 when LAInitDraw1 is 0, hence the guard.
            if (income[m - 1] != 0) st.YearChange[y] = vb::Round(100 * (income[m] - income[m - 1]) / income[m - 1], 2);
            for (int j = m; j <= std::min(m + 11, kLivAnnMonths); ++j) income[j] = income[m];
            // The first month of the year pays the year's new income too.
            capital -= income[m] - paid;
        }
        st.LivAnnYears = static_cast<int>(vb::Round(m / 12.0, 0));
        // Looks one month ahead so that the last year is completed: with ToYear0 20 and no second
        // row, month 240 gives 20.08 and ends the loop.
        const double next = (m + 1) / 12.0;
        if (next > in.ToYear0) {
            if (in.ToYear1 <= 0 || next > in.ToYear1) break;
        }
    }
}

// The limits apply to the full lump sum, before costs: 1 200 000 with a 17.5% maximum allows 17
// 500 a month. An income exactly on a limit passes, and an empty string means there is nothing to
// report.
QString InitialIncomeMessage(const LivAnnInputs& in, const LivAnnSettings& s) {
    if (!(in.LSAmt > 0 && in.LAInitDraw0 > 0)) return QString();
    const double highest = s.LAMaxIncAllowed / 100 * in.LSAmt / 12;
    const double lowest = s.LAMinIncAllowed / 100 * in.LSAmt / 12;
    const QString mask = QStringLiteral("### ### ##0");
    if (in.LAInitDraw0 > highest)
        return QStringLiteral("The Initial Monthly Income can only be maximum of ") +
               vb::Format(highest, mask).trimmed();
    if (in.LAInitDraw0 < lowest)
        return QStringLiteral("The Initial Monthly Income can only be a minimum of ") +
               vb::Format(lowest, mask).trimmed();
    return QString();
}

std::vector<ScheduleRow> LivAnnSchedule(const LivAnnProjectionState& st) {
    std::vector<ScheduleRow> rows;
    for (int y = 1; y <= st.LivAnnYears; ++y)
        rows.push_back({vb::Format(y, QStringLiteral("##")).trimmed(),
                        vb::Format(st.YearCapital[y], QStringLiteral("### ### ###")).trimmed(),
                        vb::Format(st.YearIncome[y], QStringLiteral("### ### ###")).trimmed(),
                        vb::Format(st.YearChange[y], QStringLiteral("### ### ##0.00")).trimmed()});
    return rows;
}

report::Fields LivAnnFields(const QString& surname, const LivAnnInputs& in, const LivAnnProjectionState& st) {
    // Years after the last projected one are reported as 0.
    auto year = [&](const double* a, int y) { return y <= st.LivAnnYears ? a[y] : 0.0; };
    const double* cap = st.YearCapital.data();
    const double* inc = st.YearIncome.data();
    return {
        {QStringLiteral("Name"), surname},
        {QStringLiteral("LSAmt"), in.LSAmt},
        {QStringLiteral("GRLA"), 0.0},
        {QStringLiteral("MidP"), 0.0},
        {QStringLiteral("ESC"), 0.0},
        {QStringLiteral("Ans"), st.AllocationPct},
        {QStringLiteral("FromYear0"), in.FromYear0},
        {QStringLiteral("FromYear1"), in.FromYear1},
        {QStringLiteral("ToYear0"), in.ToYear0},
        {QStringLiteral("ToYear1"), in.ToYear1},
        {QStringLiteral("LAInitDraw0"), in.LAInitDraw0},
        {QStringLiteral("LAInitDraw1"), in.LAInitDraw1},
        {QStringLiteral("Esc0"), in.Esc0},
        {QStringLiteral("Esc1"), in.Esc1},
        {QStringLiteral("GRLA0"), in.GRLA0},
        {QStringLiteral("GRLA1"), in.GRLA1},
        {QStringLiteral("T11"), year(cap, 1)},
        {QStringLiteral("T21"), year(inc, 1)},
        {QStringLiteral("T12"), year(cap, 5)},
        {QStringLiteral("T22"), year(inc, 5)},
        {QStringLiteral("T13"), year(cap, 10)},
        {QStringLiteral("T23"), year(inc, 10)},
        {QStringLiteral("T14"), year(cap, 15)},
        {QStringLiteral("T24"), year(inc, 15)},
        {QStringLiteral("TY20"), year(cap, 20)},
        {QStringLiteral("TY21"), year(inc, 20)},
    };
}

std::vector<report::Fields> AmortRows(const LivAnnProjectionState& st) {
    std::vector<report::Fields> rows;
    for (int y = 1; y <= st.LivAnnYears; ++y)
        rows.push_back(AmortRow(y, st.YearCapital[y], st.YearIncome[y], st.YearChange[y]));
    return rows;
}

namespace {
// Paired by position with the pointers from members(), so both lists must keep the same order and
// length.
const char* const kLivAnnColumns[] = {"BrokerCom", "SetupCosts",    "AnnPortFee",   "AnnualDiv",
                                      "TrailComm", "MaxIncAllowed", "MinIncAllowed"};
// The pointers refer to the caller's object and are valid only while it exists.
std::array<double*, 7> members(LivAnnSettings& s) {
    return {&s.LABrokerCom, &s.LASetupCosts,    &s.LAAnnPortFee,   &s.LAAnnualDiv,
            &s.LATrailComm, &s.LAMaxIncAllowed, &s.LAMinIncAllowed};
}
} // namespace

LivAnnSettings ReadLivAnnSettings(const QString& settingsPath) {
    auto database = db::Database::Open(settingsPath);
    db::Recordset rs = database->OpenRecordset(QStringLiteral("livann"));
    if (rs.AtEOF()) throw db::Error(3021, QStringLiteral("The living-annuity settings row is missing."));
    LivAnnSettings s;
    auto m = members(s);
    for (size_t i = 0; i < m.size(); ++i) {
        // A null column is read as 0.
        const QVariant v = rs.Field(QString::fromLatin1(kLivAnnColumns[i]));
        *m[i] = v.isNull() ? 0 : v.toDouble();
    }
    database->Close();
    return s;
}

void WriteLivAnnSettings(const QString& settingsPath, const LivAnnSettings& s) {
    auto database = db::Database::Open(settingsPath);
    db::Recordset rs = database->OpenRecordset(QStringLiteral("livann"));
    if (rs.AtEOF()) throw db::Error(3021, QStringLiteral("The living-annuity settings row is missing."));
    rs.Edit();
    // members() needs a non-const object, so the values are written from a copy.
    LivAnnSettings copy = s;
    auto m = members(copy);
    for (size_t i = 0; i < m.size(); ++i) rs.SetField(QString::fromLatin1(kLivAnnColumns[i]), *m[i]);
    rs.Update();
    database->Close();
}

} // namespace calculators
