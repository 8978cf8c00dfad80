#include "engine/CertificateCodes.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct CodeRange {
    int lo, hi;
    uint32_t flags;
};

constexpr uint32_t R = RemunerationLine, L = LumpSumLine, D = DeductionLine, X = GrossExcluded, F = TaxFree,
                   P = PartExempt, S = LumpInside3698, M = RetFundRem, N = PensionIncome, U = Taxable3810,
                   B = FamilyMed3813, C = CompanyCar3802, Q = RetireRefusedDeduction, E = RetFundRem80;

// A code takes the flags of every range it lies in.
constexpr CodeRange kCodes[] = {
    {0, 0, X | F},
    {3220, 3220, R},
    // Salaries, allowances and their annual and foreign counterparts.
    {3601, 3618, R},
    {3651, 3668, R},
    {3601, 3601, M},
    {3605, 3608, M},
    {3611, 3611, M},
    {3613, 3617, M},
    {3651, 3651, M},
    {3655, 3658, M},
    {3661, 3661, M},
    {3663, 3667, M},
    {3603, 3603, M | N},
    {3610, 3610, M | N},
    {3618, 3618, M | N},
    {3653, 3653, M | N},
    {3660, 3660, M | N},
    {3668, 3668, M | N},
    {3602, 3602, X | F},
    {3604, 3604, X | F},
    {3609, 3609, X | F},
    {3612, 3612, X | F},
    {3652, 3652, X | F},
    {3654, 3654, X | F},
    {3659, 3659, X | F},
    {3662, 3662, X | F},
    {3622, 3622, R | X | P | M},
    {3672, 3672, R | X | P | M},
    {3695, 3695, R | X},
    {3696, 3696, X | F},
    {3697, 3698, X},
    // Allowances.
    {3701, 3722, R},
    {3751, 3772, R},
    {3703, 3703, X | F},
    {3705, 3705, X | F},
    {3709, 3709, X},
    {3714, 3714, X | F},
    {3716, 3716, X},
    {3753, 3753, X | F},
    {3755, 3755, X | F},
    {3759, 3759, X},
    {3764, 3764, X | F},
    {3766, 3766, X},
    {3704, 3713, M},
    {3716, 3719, M},
    {3754, 3763, M},
    {3766, 3769, M},
    {3701, 3701, E},
    {3751, 3751, E}, // travel allowance, par 1 (cA): 80%
    // Fringe benefits.
    {3801, 3813, R},
    {3851, 3863, R},
    // Every taxable benefit is remuneration (Fourth Schedule par 1 (a), "gross income" par
    // (i)): the taxable bursary 3809 as its foreign twin 3859; the car codes take 80%.
    {3801, 3801, M},
    {3803, 3809, M},
    {3811, 3812, M},
    {3853, 3859, M},
    {3861, 3862, M},
    {3802, 3802, C | E},
    {3852, 3852, C | E}, // right of use of a motor vehicle, par 1 (cB): 80%
    {3810, 3810, M | U},
    {3860, 3860, M | U},
    {3813, 3813, M | B},
    {3863, 3863, M | B},
    {3815, 3815, R | X | F},
    {3816, 3816, R | C | E},
    {3817, 3817, R | M},
    {3820, 3820, R | M},
    {3821, 3821, R | X | F},
    {3825, 3825, R | M},
    {3828, 3828, R | M},
    {3833, 3833, R | M},
    {3835, 3835, R | X | P | M},
    {3866, 3866, R | C | E},
    {3867, 3867, R | M}, // 3817's twin: a local fund's employer contribution on foreign service
    {3885, 3885, R | X | P | M},
    // Lump sums and the amounts paid with them.
    {3901, 3905, L | X | S},
    {3902, 3902, F},
    {3906, 3906, R | M},
    {3907, 3907, R},
    {3908, 3908, L | X},
    {3909, 3909, L | X | S},
    {3915, 3915, L | X | S},
    {3920, 3921, L | X | S},
    {3926, 3926, L | M},
    {3951, 3953, L | X | S},
    {3954, 3954, L | X | S},
    {3955, 3955, L | X | S},
    {3956, 3956, R | M},
    {3965, 3965, L | X | S},
    {4458, 4458, R | X},
    // Deductions and contributions. 4002 and 4007 (arrear pension and retirement annuity)
    // are accepted because their totals feed the deductions screen.
    {4001, 4003, D},
    {4005, 4007, D},
    {4024, 4026, D},
    {4472, 4475, D},
    {4485, 4486, D},
    {4493, 4493, D},
    {4582, 4582, D},
    {4005, 4005, Q},
    {4024, 4025, Q},
    {4474, 4474, Q},
    {4485, 4485, Q},
    {4493, 4493, Q},
};

// Every code a line can hold is four digits: the flags of each, looked up by the code
// itself. The totals of every certificate line read them on every load and recalculation.
constexpr int kLastCode = 9999;
using FlagTable = std::array<uint16_t, kLastCode + 1>;
static_assert(RetFundRem80 < (1u << 16), "the flags fit 16 bits");

constexpr FlagTable buildFlags() {
    FlagTable t{};
    for (const CodeRange& r : kCodes)
        for (int c = std::max(r.lo, 0); c <= std::min(r.hi, kLastCode); ++c)
            t[static_cast<size_t>(c)] = static_cast<uint16_t>(t[static_cast<size_t>(c)] | r.flags);
    return t;
}

constexpr FlagTable kFlags = buildFlags();

} // namespace

uint32_t certCodeFlags(int code) { return code >= 0 && code <= kLastCode ? kFlags[static_cast<size_t>(code)] : 0u; }

double retFundRemunerationShare(int code, bool certificateCarries4582) {
    const uint32_t f = certCodeFlags(code);
    if (f & RetFundRem) return 1;
    if (f & RetFundRem80) return certificateCarries4582 ? 0 : 0.8;
    return 0;
}

bool incomeLineAccepts(int type, int code) {
    if (code == 0) return true;
    if (type == 0) return certCodeHas(code, RemunerationLine);
    if (type == 1) return certCodeHas(code, LumpSumLine);
    return true; // a type no certificate should have checks nothing
}

LumpSumKind lumpSumKind(int code) {
    switch (code) {
    case 3920: // lump sum withdrawal benefit (par 6)
    case 3909: // unclaimed benefits, paid out of a fund as a withdrawal
        return LumpSumKind::Withdrawal;
    case 3901: // gratuity or severance benefit from the employer (par (d) of "gross income")
    case 3951: return LumpSumKind::Severance;
    case 3903: // pension or retirement annuity fund lump sum
    case 3953:
    case 3904: // provident fund lump sum
    case 3954:
    case 3905:
    case 3955:
    case 3915: // retirement or death lump sum benefit (par 5)
    case 3965:
    case 3921: // living annuity or s15C surplus commuted: a retirement fund lump sum benefit
        return LumpSumKind::RetirementOrDeath;
    default: return LumpSumKind::None;
    }
}

int lumpSumTotalCode(int code) {
    const int base = code >= 3951 ? code - 50 : code;
    if ((base >= 3901 && base <= 3907) || base == 3915) return base;
    return 0;
}

} // namespace engine
