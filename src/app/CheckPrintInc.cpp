#include "app/CheckPrintInc.h"

#include "data/ClientData.h"

namespace app {

const std::array<PrintedItemiseList, 31>& PrintedItemiseLists() {
    static const std::array<PrintedItemiseList, 31> lists = {{
        {&data::Person::ITLocIntContri, "TempLocIntContrib",
         "tax-free interest from retirement savings (4203)"},
        {&data::Person::iinvintinc, "TempInvestInterest", "investment interest income"},
        {&data::Person::ITaxPayed, "TempSITEPAYE",
         "SITE, PAYE and 3699 income of the tax certificates"},
        {&data::Person::ITOtherMed, "TempOMedCosts", "other medical costs"},
        {&data::Person::ItemiseCode4022, "TempPhysDis4022", "physical disability expenses (4022)"},
        {&data::Person::ItemiseCode4023, "TempHandiExp4023", "handicap expenses (4023)"},
        {&data::Person::ItemiseCode4034, "TempNotSub4034",
         "medical costs not submitted to the medical fund (4034)"},
        {&data::Person::dpfcc, "TempPFCC", "pension fund contributions, total (4001)"},
        {&data::Person::dpfac, "TempPFAC", "pension fund arrear contributions (4002)"},
        {&data::Person::ITProvFund4003, "TempProvFund4003",
         "provident fund contributions, total (4003)"},
        {&data::Person::dracc, "TempRACC", "retirement annuity fund contributions, total (4006)"},
        {&data::Person::draac, "TempRAAC", "retirement annuity fund arrear contributions (4007)"},
        {&data::Person::ddon, "TempDonation", "donations (4011)"},
        {&data::Person::doded, "TempOtherDed", "other deductions (4016)"},
        {&data::Person::IT4017SubAllowance, "TempSubAllClaims",
         "subsistence allowance claims (4017)"},
        {&data::Person::IT4027Depreciation, "TempDepreciation", "depreciation (4027)"},
        {&data::Person::IT4028HomeOffice, "TempHomeOfficeExp", "home office expenses (4028)"},
        {&data::Person::ITPAYE4041, "TempPAYE4041", "other deduction (4041)"},
        {&data::Person::ILump, "TempForRemune", "foreign remuneration"},
        {&data::Person::ItemiseForInvDivInc, "TempForIntDiv",
         "foreign interest and dividends (4218, 4216)"},
        {&data::Person::Itemise4222, "TempForBussTrade",
         "foreign business or trade income (4222, 4223)"},
        {&data::Person::Itemise0192, "TempForFarm", "foreign farming income (0192, 0193)"},
        {&data::Person::Itemise4228, "TempForIncome", "foreign other income (4228, 4229)"},
        {&data::Person::Itemise4230, "TempForCFC", "controlled foreign company income (4230)"},
        {&data::Person::ItemiseForTaxCredit, "TempForTaxCredits",
         "foreign tax credits (4111, 4112, 4113)"},
        {&data::Person::ItemiseForTaxCredCGT, "TempForTaxCredCGT",
         "foreign tax credits on capital gains (4114)"},
        {&data::Person::Itemise4019ForSubAllow, "TempForSubAllClaims",
         "expenses claimed against a foreign taxable subsistence allowance (4019)"},
        {&data::Person::ItemiseNonTaxableInc, "TempNonTaxableInc", "income considered non-taxable"},
        {&data::Person::ItemiseTaxFreeDivs, "TempTaxFreeDivs", "local tax-free dividends"},
        {&data::Person::ItemiseREITS, "TempREITS", "real estate investment trust income (4238)"},
        {&data::Person::ItemiseOTHINC, "TempOthInc", "other income (4214)"},
    }};
    return lists;
}

int AnyListItemised(const data::Person& person, int anyItemised) {
    for (const auto& list : PrintedItemiseLists())
        if (person.*list.flag == 1) return 1;
    return anyItemised;
}

void CheckPrintInc() {
    auto& person = data::CD().person;
    person.AnyItemised = static_cast<int16_t>(AnyListItemised(person, person.AnyItemised));
}

} // namespace app
