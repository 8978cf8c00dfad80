#include "individual/certificates.h"

#include "data/PersonData.h"
#include "engine/CertificateCodes.h"
#include "engine/CertificateTotals.h"
#include "engine/LumpSums.h"
#include "platform/ui/RecordPager.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace individual {

using namespace engine;

namespace {

double* deductionTotal(data::Person& p, int code) {
    switch (code) {
    case 4001: return &p.IRP5TOT4001;
    case 4002: return &p.IRP5TOT4002;
    case 4003: return &p.IRP5TOT4003;
    case 4005: return &p.IRP5Employee4005;
    case 4006: return &p.IRP5TOT4006;
    case 4007: return &p.IRP5TOT4007;
    case 4024: return &p.IRP5FamMedBills4024;
    case 4025: return &p.IRP5EmpCont4025;
    case 4026: return &p.IRP5TOT4026;
    case 4472: return &p.IRP5Employer4472;
    case 4473: return &p.IRP5Employer4473;
    case 4474: return &p.IRP5TOTEmployerContributions;
    case 4475: return &p.IRP5Employer4475;
    case 4485: return &p.IRP5Relative4485;
    case 4486: return &p.IRP5TOT4486Contributions;
    case 4493: return &p.IRP5TOT4493;
    default: return nullptr;
    }
}

double* lumpSumTotal(data::Person& p, int code) {
    switch (lumpSumTotalCode(code)) {
    case 3901: return &p.IRP5TOT3901;
    case 3902: return &p.IRP5TOT3902;
    case 3903: return &p.IRP5TOT3903;
    case 3904: return &p.IRP5TOT3904;
    case 3905: return &p.IRP5TOT3905;
    case 3906: return &p.IRP5TOT3906;
    case 3907: return &p.IRP5TOT3907;
    case 3915: return &p.IRP5TOT3915;
    default: return nullptr;
    }
}

QString codeText(int code) { return QString::number(code); }

constexpr int kMaxCertificates = std::numeric_limits<int16_t>::max();

} // namespace

data::TaxCertificate& CurrentCertificate(data::Person& p) {
    if (p.Certificates.empty()) p.Certificates.resize(1);
    p.CertIdx = static_cast<int16_t>(std::clamp<int>(p.CertIdx, 1, p.CertMaxNum()));
    return p.Certificates[static_cast<size_t>(p.CertIdx - 1)];
}

void SumIncomeCodes(data::Person& p) {
    data::TaxCertificate& c = CurrentCertificate(p);
    const CertificateGross g = certificateGross(c);
    c.CertMCode3696 = g.MCode3696;
    c.CertMCode3699 = g.MCode3699;
}

double AddDedTotals(const data::TaxCertificate& c) {
    double total = 0;
    for (size_t k = 0; k < data::TaxCertificate::DeductionLines; ++k)
        if (c.CertDedContrCode[k] != 4582) total += c.CertDedContr[k];
    return total;
}

void AddTaxCertsTotals(data::Person& p) {
    if (p.Certificates.empty()) p.Certificates.resize(1);
    for (int code : {4001, 4002, 4003, 4005, 4006, 4007, 4024, 4025, 4026, 4472, 4473, 4474, 4475, 4485, 4486, 4493})
        *deductionTotal(p, code) = 0;
    for (int code : {3901, 3902, 3903, 3904, 3905, 3906, 3907, 3915}) *lumpSumTotal(p, code) = 0;
    p.IRP5PensionIncome = p.IRP5Total3802 = p.IRP5Total3816 = p.IRP5Taxable3810User = p.IRP53813FamilyMedBen = 0;
    p.mincTaxFree = p.MCode3697Total = p.minc1b = 0;
    p.tp1 = p.tp2 = p.PAYE4115Total = 0;

    // The gross income and the retirement-fund remuneration come from the one code table
    // that the loaders' SumIRP5Codes also reads, so a load and a run agree.
    const CertificateTotals shared = sumIRP5Codes(p.Certificates);
    p.MCode3699 = shared.MCode3699;
    p.RetFundRemuneration = shared.RetFundRemuneration;
    p.IRP5AnnuityTotal = shared.IRP5AnnuityTotal;

    for (size_t i = 0; i < p.Certificates.size(); ++i) {
        data::TaxCertificate& c = p.Certificates[i];
        c.CertMCode3699 = shared.CertMCode3699[i];
        if (deductionLineCounts(c))
            for (size_t k = 0; k < data::TaxCertificate::DeductionLines; ++k)
                if (double* total = deductionTotal(p, c.CertDedContrCode[k])) *total += c.CertDedContr[k];

        // Lump sums inside the 3698 figure: each counts only up to what is left of it, so
        // the non-retirement-funding income never goes below nothing.
        double lumps = 0;
        for (size_t k = 0; k < data::TaxCertificate::IncomeLines; ++k) {
            const int code = c.CertIncomeRecCode[k];
            const double a = c.CertIncomeRec[k];
            const uint32_t f = certCodeFlags(code);
            if (f & PensionIncome) p.IRP5PensionIncome += a;
            if (f & Taxable3810) p.IRP5Taxable3810User += a;
            if (f & FamilyMed3813) p.IRP53813FamilyMedBen += a;
            if (f & CompanyCar3802) p.IRP5Total3802 += a;
            // Par 7(4)(a)(ii): a car under an operating lease is valued by its own cost.
            if ((f & CompanyCar3802) && (code == 3816 || code == 3866)) p.IRP5Total3816 += a;
            if (double* total = lumpSumTotal(p, code)) *total += a;
            if ((f & LumpInside3698) && a > 0 && a <= c.CertMCode3698) lumps += std::min(a, c.CertMCode3698 - lumps);
        }
        p.tp1 += c.CertSITE4101;
        p.tp2 += c.CertPAYE4102;
        p.PAYE4115Total += c.CertPAYE4115;
        if (c.IRP5Type == 0) {
            p.MCode3697Total += c.CertMCode3697;
            p.minc1b += c.CertMCode3698 - lumps;
        }
        p.mincTaxFree += c.CertMCode3696;
    }
    SumIncomeCodes(p);
}

namespace {
// A code of more digits than SARS's source codes have is told so, after the words every
// refused code gets.
QString fourDigits(int code) {
    return code > 9999 || code < -9999 ? QStringLiteral(": a source code has four digits") : QString();
}
} // namespace

CodeCheck CheckIncomeLineCode(int type, int code, double amount) {
    CodeCheck r;
    r.code = static_cast<int16_t>(code);
    if (type != 0 && type != 1) return r;
    if (code == 0) {
        if (amount > 0) r.code = type == 0 ? 3601 : 3902;
        return r;
    }
    if (incomeLineAccepts(type, code)) return r;
    r.accepted = false;
    if (type == 0 && certCodeHas(code, LumpSumLine))
        r.message = QStringLiteral("Code ") + codeText(code) +
                    QStringLiteral(" needs to be entered on a 'Retire/Retrench Lump Sums' Certificate");
    else if (type == 1 && certCodeHas(code, RemunerationLine))
        r.message = QStringLiteral("Code ") + codeText(code) +
                    QStringLiteral(" needs to be entered on a 'Remuneration/Income' Certificate");
    else
        r.message =
            QStringLiteral("Code ") + codeText(code) + QStringLiteral(" is not a valid Income Code") + fourDigits(code);
    return r;
}

// What a refused amount's box does (ui::ValueEdit): it keeps the entry as typed, with the
// keyboard, to be corrected, whatever leaves it; the certificate keeps the amount the box
// held before, and Esc in the box shows that amount again.
QString NegativeIncomeLineMessage() {
    return QStringLiteral("An income line of a tax certificate cannot be negative: SARS's IRP5/IT3(a) certificates "
                          "carry no negative income. The line shows what you typed, for you to correct; until you "
                          "do, the certificate keeps the line's previous amount, which comes back if you press Esc in "
                          "the line.");
}

QString NegativeTaxWithheldMessage(int code) {
    const char* box = code == 4101   ? "SITE (4101)"
                      : code == 4102 ? "PAYE (4102)"
                      : code == 4115 ? "PAYE on L/S (4115)"
                                     : "TAX CREDITS (4116)";
    return QStringLiteral("The tax withheld in %1 cannot be negative: SARS's IRP5/IT3(a) certificates carry no "
                          "negative tax withheld. The box shows what you typed, for you to correct; until you do, "
                          "the certificate keeps the box's previous amount, which comes back if you press Esc in the "
                          "box.")
        .arg(QString::fromLatin1(box));
}

CodeCheck CheckDeductionLineCode(int code) {
    CodeCheck r;
    r.code = static_cast<int16_t>(code);
    if (code == 0 || certCodeHas(code, DeductionLine)) return r;
    r.accepted = false;
    r.message =
        QStringLiteral("Code ") + codeText(code) + QStringLiteral(" is not a valid Income Code") + fourDigits(code);
    return r;
}

QString SourceCodeTooLongMessage(const QString& typed) {
    return QStringLiteral("Code ") + typed.trimmed().left(20) + QStringLiteral(" is not a valid Income Code") +
           QStringLiteral(": a source code has four digits");
}

CodeCheck CommitIncomeLineCode(data::Person& p, int line, int code) {
    data::TaxCertificate& c = CurrentCertificate(p);
    const size_t k = static_cast<size_t>(line - 1);
    CodeCheck r = CheckIncomeLineCode(c.IRP5Type, code, c.CertIncomeRec[k]);
    if (r.accepted) c.CertIncomeRecCode[k] = r.code;
    return r;
}

CodeCheck CommitDeductionLineCode(data::Person& p, int line, int code) {
    data::TaxCertificate& c = CurrentCertificate(p);
    CodeCheck r = CheckDeductionLineCode(code);
    if (r.accepted) c.CertDedContrCode[static_cast<size_t>(line - 1)] = r.code;
    return r;
}

QString TypeSwitchRefusal(const data::TaxCertificate& c, int type) {
    // A switch passes only when every line holds a code the new type accepts, so no
    // certificate can carry lines its own type refuses.
    for (int16_t code : c.CertIncomeRecCode) {
        if (incomeLineAccepts(type, code)) continue;
        if (type == 0)
            return QStringLiteral("Current Income Source code/s already entered here would be invalid for a "
                                  "Remuneration/Inc certificate.  \r\nPlease Add a separate tax certificate for "
                                  "Remuneration/Inc.");
        return QStringLiteral("Current Income Source code/s already entered here would be invalid for a "
                              "Retire/Retrench L/Sums certificate.\r\nAnother Tax Certificate needs to be Added.");
    }
    if (type == 1)
        for (int16_t code : c.CertDedContrCode)
            if (certCodeHas(code, RetireRefusedDeduction))
                return QStringLiteral("To capture Retire/Retrench Lump Sums Certificates you can only have IT3 "
                                      "details.\r\nAnother Tax Certificate needs to be Added.");
    return QString();
}

int16_t ParseMainSourceCode(const QString& text, int16_t current, bool& notNumber) {
    notNumber = false;
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        notNumber = true;
        return current;
    }
    const double r = std::nearbyint(v); // halves to the even neighbour
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) return current;
    return static_cast<int16_t>(r);
}

bool AddCertificate(data::Person& p) {
    if (p.CertMaxNum() >= kMaxCertificates) return false;
    p.Certificates.emplace_back();
    p.CertIdx = p.CertShown = p.CertMaxNum();
    return true;
}

void StepCertificate(data::Person& p, int direction) {
    if (p.Certificates.empty()) p.Certificates.resize(1);
    const int n = p.CertMaxNum();
    int idx = std::clamp<int>(p.CertShown, 1, n) + direction;
    if (idx < 1) idx = n;
    if (idx > n) idx = 1;
    p.CertIdx = p.CertShown = static_cast<int16_t>(idx);
}

void DeleteCertificate(data::Person& p) {
    int deleted = 1;
    if (!p.Certificates.empty()) {
        deleted = std::clamp<int>(p.CertIdx, 1, p.CertMaxNum());
        p.Certificates.erase(p.Certificates.begin() + static_cast<std::ptrdiff_t>(deleted - 1));
    }
    if (p.Certificates.empty()) p.Certificates.resize(1);
    // Its neighbour shown: the certificate before it, or the next when the first went.
    p.CertIdx = p.CertShown = static_cast<int16_t>(ui::RecordPager::NeighbourOf(deleted, p.CertMaxNum()));
}

QString CertificateCaption(const data::Person& p) {
    return QStringLiteral("     Employee Tax Certificate Information (IRP5/IT3)     Tax Certificate : Number ") +
           QString::number(p.CertShown) + QStringLiteral(" of ") + QString::number(p.CertMaxNum());
}

namespace {
double currentYearAmount(const data::Person& p, int column) {
    const data::LumpSumYear& y = p.lumps(2026);
    return column == 0 ? y.RRExGrtCTY0204 : column == 1 ? y.RetrenchmentLumps : y.RetireDeathAfter;
}
} // namespace

bool LumpOptionEnabled(const data::Person& p, int column) { return currentYearAmount(p, column) > 0; }

void CurrentYearLumpChanged(data::Person& p, int column) {
    // The assessment reads the mark: a column without a 2026 amount can no longer hold it.
    if (!LumpOptionEnabled(p, column) && p.FstLumpTaken2026 == column + 1) p.FstLumpTaken2026 = 0;
}

bool CurrentYearLumpNeedsMark(const data::Person& p) {
    bool any = false;
    for (int col = 0; col < 3; ++col) any = any || currentYearAmount(p, col) > 0;
    return any && !(p.FstLumpTaken2026 >= 1 && p.FstLumpTaken2026 <= 3 && LumpOptionEnabled(p, p.FstLumpTaken2026 - 1));
}

bool LumpSumsHeld(const data::Person& p) {
    if (p.TaxExemptPreRet > 0 || p.lARATE > 0 || p.NonDedPayments > 0 || p.ExemptPorExGrat > 0 ||
        p.RetireDeathBefore > 0)
        return true;
    return std::any_of(p.LumpSumHistory.begin(), p.LumpSumHistory.end(), [](const data::LumpSumYear& y) {
        return y.RRExGrtCTY0204 > 0 || y.RetrenchmentLumps > 0 || y.RetireDeathAfter > 0;
    });
}

namespace {
bool sameLumpRow(const data::LumpSumYear& a, const data::LumpSumYear& b) {
    auto same = [](double x, double y) { return std::abs(x - y) < 0.005; };
    return same(a.RRExGrtCTY0204, b.RRExGrtCTY0204) && same(a.RetrenchmentLumps, b.RetrenchmentLumps) &&
           same(a.RetireDeathAfter, b.RetireDeathAfter);
}

QString lumpRowText(const data::LumpSumYear& y) {
    auto amount = [](double a) { return vb::Format(a, QStringLiteral("# ##0.00")); };
    return QStringLiteral("Resignation %1, Retrenchment %2, Retirement or Death %3")
        .arg(amount(y.RRExGrtCTY0204), amount(y.RetrenchmentLumps), amount(y.RetireDeathAfter));
}
} // namespace

CertificateLumpRow CompareCertificateLumpRow(const data::Person& p) {
    const data::LumpSumYear certs = certificateLumpSums(p.Certificates);
    const data::LumpSumYear& typed = p.lumps(2026);
    if (lumpRowTotal(certs) <= 0) return CertificateLumpRow::NoneOnCertificates;
    if (sameLumpRow(certs, typed)) return CertificateLumpRow::Agrees;
    if (sameLumpRow(typed, data::LumpSumYear{})) return CertificateLumpRow::EmptyRow;
    return CertificateLumpRow::Differs;
}

bool LumpRowLeavesCertificatesOut(const data::Person& p) {
    return lumpRowTotal(p.lumps(2026)) < lumpRowTotal(certificateLumpSums(p.Certificates)) - 0.005;
}

void TakeCertificateLumpSums(data::Person& p) {
    const data::LumpSumYear certs = certificateLumpSums(p.Certificates);
    p.lumps(2026) = certs;
    for (int column = 0; column < 3; ++column) CurrentYearLumpChanged(p, column);
    const int kinds = (certs.RRExGrtCTY0204 > 0) + (certs.RetrenchmentLumps > 0) + (certs.RetireDeathAfter > 0);
    if (kinds == 1) p.FstLumpTaken2026 = certs.RRExGrtCTY0204 > 0 ? 1 : certs.RetrenchmentLumps > 0 ? 2 : 3;
}

QString CertificateLumpRowQuestion(const data::Person& p) {
    QString text = QStringLiteral("The tax certificates carry lump sums of this year that differ from the 2026 row of "
                                  "Lump Sum Extra Detail.\n\nCertificates: ") +
                   lumpRowText(certificateLumpSums(p.Certificates)) + QStringLiteral("\n2026 row: ") +
                   lumpRowText(p.lumps(2026));
    if (LumpRowLeavesCertificatesOut(p))
        return text + QStringLiteral("\n\nThe row leaves out part of the certificates' lump sums, whose PAYE is "
                                     "credited: the assessment taxes the certificates' lump sums.\n\nOK takes them "
                                     "into the 2026 row; Cancel calculates nothing, to correct the row.");
    return text + QStringLiteral("\n\nTake the certificates' lump sums into the 2026 row?\n\nYes takes them; No "
                                 "keeps the row as typed; Cancel calculates nothing.");
}

} // namespace individual
