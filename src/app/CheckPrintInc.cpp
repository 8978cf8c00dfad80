#include "app/CheckPrintInc.h"

namespace app {

const std::array<PrintedItemiseList, 31>& PrintedItemiseLists() {
    static const std::array<PrintedItemiseList, 31> lists = {{
        {"ITLocIntContri", "TempLocIntContrib", "tax-free interest from retirement savings (4203)"},
        {"iinvintinc", "TempInvestInterest", "investment interest income"},
        {"ITaxPayed", "TempSITEPAYE", "SITE, PAYE and 3699 income of the tax certificates"},
        {"ITOtherMed", "TempOMedCosts", "other medical costs"},
        {"ItemiseCode4022", "TempPhysDis4022", "physical disability expenses (4022)"},
        {"ItemiseCode4023", "TempHandiExp4023", "handicap expenses (4023)"},
        {"ItemiseCode4034", "TempNotSub4034",
         "medical costs not submitted to the medical fund (4034)"},
        {"dpfcc", "TempPFCC", "pension fund contributions, total (4001)"},
        {"dpfac", "TempPFAC", "pension fund arrear contributions (4002)"},
        {"ITProvFund4003", "TempProvFund4003", "provident fund contributions, total (4003)"},
        {"dracc", "TempRACC", "retirement annuity fund contributions, total (4006)"},
        {"draac", "TempRAAC", "retirement annuity fund arrear contributions (4007)"},
        {"ddon", "TempDonation", "donations (4011)"},
        {"doded", "TempOtherDed", "other deductions (4016)"},
        {"IT4017SubAllowance", "TempSubAllClaims", "subsistence allowance claims (4017)"},
        {"IT4027Depreciation", "TempDepreciation", "depreciation (4027)"},
        {"IT4028HomeOffice", "TempHomeOfficeExp", "home office expenses (4028)"},
        {"ITPAYE4041", "TempPAYE4041", "other deduction (4041)"},
        {"ILump", "TempForRemune", "foreign remuneration"},
        {"ItemiseForInvDivInc", "TempForIntDiv", "foreign interest and dividends (4218, 4216)"},
        {"Itemise4222", "TempForBussTrade", "foreign business or trade income (4222, 4223)"},
        {"Itemise0192", "TempForFarm", "foreign farming income (0192, 0193)"},
        {"Itemise4228", "TempForIncome", "foreign other income (4228, 4229)"},
        {"Itemise4230", "TempForCFC", "controlled foreign company income (4230)"},
        {"ItemiseForTaxCredit", "TempForTaxCredits", "foreign tax credits (4111, 4112, 4113)"},
        {"ItemiseForTaxCredCGT", "TempForTaxCredCGT",
         "foreign tax credits on capital gains (4114)"},
        {"Itemise4019ForSubAllow", "TempForSubAllClaims",
         "expenses claimed against a foreign taxable subsistence allowance (4019)"},
        {"ItemiseNonTaxableInc", "TempNonTaxableInc", "income considered non-taxable"},
        {"ItemiseTaxFreeDivs", "TempTaxFreeDivs", "local tax-free dividends"},
        {"ItemiseREITS", "TempREITS", "real estate investment trust income (4238)"},
        {"ItemiseOTHINC", "TempOthInc", "other income (4214)"},
    }};
    return lists;
}

int CheckPrintInc(const std::function<int(const char* flag)>& flagValue, int anyItemised) {
    for (const auto& list : PrintedItemiseLists())
        if (flagValue(list.flag) == 1) return 1;
    return anyItemised;
}

} // namespace app
