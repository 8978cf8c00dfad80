#include "engine/CertificateTotals.h"

#include "data/ClientData.h"

namespace engine {

namespace {
bool in(int code, int lo, int hi) { return code >= lo && code <= hi; }
} // namespace

IncomeCodeClass classifyIncomeCode(int c) {
    switch (c) {
    case 0: case 3602: case 3604: case 3612: case 3622: case 3652: case 3654: case 3659:
    case 3662: case 3672: case 3703: case 3714: case 3753: case 3764: case 3815: case 3835:
    case 3885: case 3908: case 3909: case 3915: case 3920: case 3921: case 3965: case 4458:
        return IncomeCodeClass::NotCounted;
    case 3701: case 3702: case 3722: case 3751: case 3752: case 3772:
        return IncomeCodeClass::Travel;
    case 3603: case 3610: case 3618: case 3653: case 3660: case 3668: case 3926:
        return IncomeCodeClass::Annuity;
    case 3601: case 3611: case 3651: case 3661: case 3801: case 3817: case 3820: case 3825:
    case 3828: case 3833: case 3851: case 3906: case 3907: case 3956:
        return IncomeCodeClass::Remuneration;
    default:
        break;
    }
    if (in(c, 3695, 3698) || in(c, 3901, 3905) || in(c, 3951, 3955)) return IncomeCodeClass::NotCounted;
    if (in(c, 3605, 3608) || in(c, 3613, 3617) || in(c, 3655, 3658) || in(c, 3663, 3667) ||
        in(c, 3704, 3713) || in(c, 3716, 3719) || in(c, 3754, 3763) || in(c, 3766, 3769) ||
        in(c, 3803, 3808) || in(c, 3810, 3813) || in(c, 3853, 3863))
        return IncomeCodeClass::Remuneration;
    return IncomeCodeClass::Other;
}

CertificateTotals sumIRP5Codes(const std::vector<data::TaxCertificate>& certs) {
    CertificateTotals t;
    t.CertMCode3699.assign(certs.size(), 0.0);
    // Line by line across the certificates, as the totals were always built.
    for (int k = 0; k < data::TaxCertificate::IncomeLines; ++k) {
        for (size_t i = 0; i < certs.size(); ++i) {
            const double amount = certs[i].CertIncomeRec[static_cast<size_t>(k)];
            switch (classifyIncomeCode(certs[i].CertIncomeRecCode[static_cast<size_t>(k)])) {
            case IncomeCodeClass::NotCounted:
                break;
            case IncomeCodeClass::Travel:
                t.MCode3699 += amount;
                break;
            case IncomeCodeClass::Annuity:
                t.MCode3699 += amount;
                t.CertMCode3699[i] += amount;
                t.RetFundRemuneration += amount;
                t.IRP5AnnuityTotal += amount;
                break;
            case IncomeCodeClass::Remuneration:
                t.MCode3699 += amount;
                t.CertMCode3699[i] += amount;
                t.RetFundRemuneration += amount;
                break;
            case IncomeCodeClass::Other:
                t.MCode3699 += amount;
                t.CertMCode3699[i] += amount;
                break;
            }
        }
    }
    for (int k = 0; k < data::TaxCertificate::DeductionLines; ++k)
        for (const auto& c : certs)
            if (c.CertDedContrCode[static_cast<size_t>(k)] == 4582)
                t.RetFundRemuneration += c.CertDedContr[static_cast<size_t>(k)];
    return t;
}

void SumIRP5Codes() {
    data::Person& p = data::CD().person;
    const CertificateTotals t = sumIRP5Codes(p.Certificates);
    p.MCode3699 = t.MCode3699;
    p.RetFundRemuneration = t.RetFundRemuneration;
    p.IRP5AnnuityTotal = t.IRP5AnnuityTotal;
    for (size_t i = 0; i < p.Certificates.size(); ++i) p.Certificates[i].CertMCode3699 = t.CertMCode3699[i];
}

} // namespace engine
