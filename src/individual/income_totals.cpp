#include "individual/income_totals.h"

#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace individual {

namespace {
// s12T(4)(a) as amended from 1 March 2024: R36 000 "for any year or years of assessment
// during the period of 12 months" from March to February, so a short year has the whole
// limit; s12T(4)(c): R500 000 in aggregate.
constexpr double kTaxFreeYearLimit = 36000;
constexpr double kTaxFreeLifetimeLimit = 500000;
constexpr double kTaxFreeExcessRate = 0.4;     // s12T(7)
constexpr double kOffshoreExemption = 1250000; // not pro-rated to the period

QString wholeRand(double v, const char* mask) { return vb::Format(v, QString::fromLatin1(mask)).trimmed(); }

double over(double amount, double limit) { return amount > limit ? amount - limit : 0; }

struct Excesses {
    double year = 0, lifetime = 0;
};

// The excess over the year's limit, and the part of this year's contributions that takes
// all contributions above R500 000 (what earlier years put above it was taxed in them).
Excesses taxFreeExcesses(double thisYear, double earlierYears) {
    const double before = std::max(0.0, earlierYears);
    return {over(thisYear, kTaxFreeYearLimit),
            std::max(0.0, over(before + thisYear, kTaxFreeLifetimeLimit) - over(before, kTaxFreeLifetimeLimit))};
}
} // namespace

double TaxFreeContributionsExcess(double thisYear, double earlierYears) {
    // s12T(7)(b) taxes 40% of the excess over R500 000 less what (7)(a) already taxed of
    // it: both excesses are the last rand of this year's contributions, so the tax is 40%
    // of the larger one, never of both.
    const Excesses e = taxFreeExcesses(thisYear, earlierYears);
    return std::max(e.year, e.lifetime);
}

QString TaxFreeExcessCaption(double thisYear, double earlierYears) {
    const Excesses e = taxFreeExcesses(thisYear, earlierYears);
    return e.lifetime > e.year ? QStringLiteral("Excess of R 500 000 in all") : QStringLiteral("Excess of R 36 000");
}

TaxFreeExcess CalcExcessTaxFreeInt(data::Person& p) {
    TaxFreeExcess r;
    p.TFIExcess4205 = TaxFreeContributionsExcess(p.TFIContri4204, p.TFIContriEarlier);
    p.TFITax4114 = p.TFIExcess4205 * kTaxFreeExcessRate;
    r.caption = TaxFreeExcessCaption(p.TFIContri4204, p.TFIContriEarlier);
    r.interestHeld = p.InterestInc4201 > 0 || p.TaxFreeInt4203 > 0 || p.TFIContri4204 > 0 || p.TFIContriEarlier > 0 ||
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
        p.ForeignTAMsg =
            QStringLiteral("Only R ") + wholeRand(allowed, "### ### ##0") + QStringLiteral(" of foreign T/A allowed");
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
