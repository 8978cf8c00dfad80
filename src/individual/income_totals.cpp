#include "individual/income_totals.h"

#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace individual {

namespace {
constexpr double kTaxFreeInvestmentLimit = 36000; // contributions a whole tax year allows
constexpr double kTaxFreeExcessRate = 0.4;
constexpr double kOffshoreExemption = 1250000;    // not pro-rated to the period

QString wholeRand(double v, const char* mask) { return vb::Format(v, QString::fromLatin1(mask)).trimmed(); }
} // namespace

TaxFreeExcess CalcExcessTaxFreeInt(data::Person& p) {
    TaxFreeExcess r;
    r.limit = p.AssessmentDays / 365 * kTaxFreeInvestmentLimit;
    if (r.limit >= p.TFIContri4204) {
        p.TFIExcess4205 = 0;
        p.TFITax4114 = 0;
    } else {
        p.TFIExcess4205 = p.TFIContri4204 - r.limit;
        p.TFITax4114 = p.TFIExcess4205 * kTaxFreeExcessRate;
    }
    r.caption = p.AssessmentDays >= 365 ? QStringLiteral("Excess of R 36 000")
                                        : QStringLiteral("Excess of R ") + wholeRand(r.limit, "## ##0");
    r.interestHeld = p.InterestInc4201 > 0 || p.TaxFreeInt4203 > 0 || p.TFIContri4204 > 0 ||
                     p.TFIExcess4205 > 0 || p.TFITax4114 > 0 || p.iinvintinc == 1;
    p.ITBankInt = r.interestHeld ? 1 : 0;
    return r;
}

void SetForeignIncomeTotals(data::Person& p) {
    p.NetBusinessProfit = engine::netBusinessProfit(p);
    p.ForeignIncomeGross = engine::foreignIncomeGross(p);
}

void CalcExPatTax(data::Person& p) {
    const double pay = p.RemOffShore4220;
    const double allowance = p.RemOffShoreTA4220;
    double allowed = 0;
    if (p.OneMillExempYesNo == 1) {
        const double exempt = std::min(pay, kOffshoreExemption);
        // With no remuneration left to share the allowance by (grid rows that net to
        // zero), nothing of the allowance is taxed, so all of it may be claimed.
        allowed = pay != 0 ? allowance - allowance / pay * exempt : allowance;
        p.RemOffShoreExempt4220 = exempt;
        p.RemOffShoreAddInc4220 = std::max(0.0, pay - exempt);
    } else {
        allowed = allowance;
        p.RemOffShoreExempt4220 = 0;
        p.RemOffShoreAddInc4220 = pay;
    }
    allowed = std::max(0.0, allowed);
    if (allowed > 0)
        p.ForeignTAMsg = QStringLiteral("Only R ") + wholeRand(allowed, "### ### ##0") +
                         QStringLiteral(" of foreign T/A allowed");
    else if (allowance > 0)
        p.ForeignTAMsg = QStringLiteral("No claim allowed against foreign T/A");
    else if (allowance == 0)
        p.ForeignTAMsg.clear(); // nothing to say; a stale note never stays behind
    SetForeignIncomeTotals(p);
}

bool AddRFundContriTotal(data::TaxCertificate& c) {
    const auto& r = c.CertRFundContri;
    c.CertRFundContriTotal = r[0] + r[1] + r[2] + r[3] + r[4] + r[5];
    return c.CertRFundContriTotal + r[6] + r[7] + r[8] > 0;
}

int TaxFreeInvestmentsHeld(const data::Person& p) {
    return std::any_of(p.TFI.begin(), p.TFI.end(), [](double v) { return v > 0; }) ? 1 : 0;
}

} // namespace individual
