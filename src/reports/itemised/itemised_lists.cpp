#include "reports/itemised/itemised_lists.h"

#include "data/ClientData.h"

namespace itemised {

namespace {

using P = data::Person;
constexpr Kind Date = Kind::Date;
constexpr Kind YesNo = Kind::YesNo;

// Print columns of the main schedule's sections.
PrintColumn code(const char* fixedCode) { return {"Code", "Code", "Kode", nullptr, fixedCode}; }
PrintColumn codeGathered() { return {"Code", "Code", "Kode", "Code"}; }
PrintColumn date() { return {"Code", "Date", "Datum", "Date"}; }
PrintColumn details(const char* captionEn, const char* gathered, const char* captionAf = "Besonderhede") {
    return {"Source", captionEn, captionAf, gathered};
}
PrintColumn amount(const char* gathered = "Amount") { return {"Amount", "Amount", "Bedrag", gathered}; }
PrintColumn exclCop() { return {"RFInd", "Exc.COP?", "Geen.GVG?", "ExclCOPSplit"}; }

constexpr const char* kExpenseWhy = "Nature of expense & why no re-imbersement";

// A list of dated medical expenses (sections 3 to 6).
PrintedItemiseList medical(int16_t P::*flag, const char* table, const char* what, const char* textColumn, int newGrid,
                           const char* titleEn, const char* titleAf, const char* captionEn) {
    return {flag,
            table,
            what,
            {"Date", textColumn},
            {{"Date", Date}, {textColumn}, {"Amount"}},
            {kMainSchedule, newGrid, titleEn, titleAf, {date(), details(captionEn, textColumn), amount()}}};
}

// A fund's contributions, the taxpayer's and the employer's (sections 7 to 9).
PrintedItemiseList fund(int16_t P::*flag, const char* table, const char* what, const char* fundColumn, int newGrid,
                        const char* titleEn, const char* titleAf, const char* fixedCode, const char* captionEn) {
    return {flag,
            table,
            what,
            {fundColumn},
            {{fundColumn}, {"Total contrib"}, {"Employer contrib"}},
            {kMainSchedule,
             newGrid,
             titleEn,
             titleAf,
             {code(fixedCode),
              details(captionEn, fundColumn),
              {"Amount", "Taxpayer", "Werknemer", "Total contrib"},
              {"RFInd", "Employer", "Werkgewer", "Employer contrib"}}}};
}

// A described amount under one source code (sections 10 to 16, 21, 24, 26, 28).
PrintedItemiseList coded(int16_t P::*flag, const char* table, const char* what, const char* textColumn, int newGrid,
                         const char* titleEn, const char* titleAf, const char* fixedCode, const char* captionEn,
                         const char* amountColumn = "Amount", const char* captionAf = "Besonderhede") {
    return {flag,
            table,
            what,
            {textColumn},
            {{textColumn}, {amountColumn}},
            {kMainSchedule,
             newGrid,
             titleEn,
             titleAf,
             {code(fixedCode), details(captionEn, textColumn, captionAf), amount(amountColumn)}}};
}

// A foreign list whose rows carry their own code (sections 17 to 20, 22, 25), with the
// community-of-property word where the list keeps one.
PrintedItemiseList foreign(int16_t P::*flag, const char* table, const char* what, int newGrid, const char* titleEn,
                           const char* titleAf, bool withExclCop) {
    PrintedItemiseList l{
        flag,
        table,
        what,
        {"Code", "Source"},
        {{"Code"}, {"Source"}, {"Amount"}},
        {kMainSchedule, newGrid, titleEn, titleAf, {codeGathered(), details("Details", "Source"), amount()}}};
    if (withExclCop) {
        l.gathered.push_back({"ExclCOPSplit", YesNo});
        l.section.columns.push_back(exclCop());
    }
    return l;
}

// A list with one source code and the community-of-property word (sections 23, 27).
PrintedItemiseList codedExclCop(int16_t P::*flag, const char* table, const char* what, int newGrid, const char* titleEn,
                                const char* titleAf, const char* fixedCode) {
    return {flag,
            table,
            what,
            {"Source"},
            {{"Source"}, {"Amount"}, {"ExclCOPSplit", YesNo}},
            {kMainSchedule,
             newGrid,
             titleEn,
             titleAf,
             {code(fixedCode), details("Details", "Source"), amount(), exclCop()}}};
}

std::array<PrintedItemiseList, kListCount> build() {
    return {{
        {&P::ITLocIntContri,
         "TempLocIntContrib",
         "tax-free interest from retirement savings (4203)",
         {"Source"},
         {{"Source"}, {"Interest"}, {"Ann Contrib"}},
         {kMainSchedule,
          1,
          "4203 Tax-free interest (retirement savings)",
          "4203 Belastingvrye rente (aftreespaargeld)",
          {details("Source", "Source"),
           {"Amount", "Interest", "Rente", "Interest"},
           {"RFInd", "Ann.Contr.", "Jaar.Bydr.", "Ann Contrib", nullptr, "  ######"}}}},
        {&P::iinvintinc,
         "TempInvestInterest",
         "investment interest income",
         {"Code", "Source"},
         {{"Source"}, {"Amount"}, {"ExclCOPSplit", YesNo}},
         {kMainSchedule,
          2,
          "Investment Interest Income",
          "Belegging Rente Inkomste",
          {{"Code", "Code", "", nullptr, "4201/37"}, details("Source", "Source"), amount(), exclCop()}}},
        {&P::ITaxPayed,
         "TempSITEPAYE",
         "SITE, PAYE and 3699 income of the tax certificates",
         {"Source", "Certif no"},
         {{"Source"},
          {"Certif no"},
          {"PAYE Ref"},
          {"Gross Inc 3699"},
          {"PP in yr"},
          {"PP wrkd"},
          {"SITE (4101)"},
          {"PAYE (4102)"},
          {"PAYE (4115)"}},
         {"ItemisePrintTaxPayed",
          1,
          "SITE, PAYE & 3699",
          "SIBW, LBS & 3699",
          {{"Source", "Source", "Besonderhede", "Source"},
           {"Certif no", "Certif no.", "Sertifikaatno.", "Certif no"},
           {"PAYE Ref", "PAYE Ref.", "LBS Verwysingsno.", "PAYE Ref"},
           {"Gross Inc 3699", "Gross Inc.(3699)", "Bruto Inkomste(3699)", "Gross Inc 3699", nullptr, "# ### ##0"},
           {"PP in yr", "PP in yr.", "Tydperke in jaar", "PP in yr"},
           {"PP wrkd", "PP wrkd.", "Tydperke gewerk", "PP wrkd"},
           {"SITE (4101)", "SITE (4101)", "SIBW (4101)", "SITE (4101)", nullptr, "# ##0.00"},
           {"PAYE (4102)", "PAYE (4102)", "LBS (4102)", "PAYE (4102)", nullptr, "## ### ### ##0.00"},
           {"PAYE (4115)", "PAYE (4115)", "LBS (4115)", "PAYE (4115)", nullptr, "## ### ### ##0.00"}}}},
        medical(&P::ITOtherMed, "TempOMedCosts", "other medical costs", "Other Medical Costs", 3, "Other medical costs",
                "Ander mediese uitgawes", "Nature of expense not recovered"),
        medical(&P::ItemiseCode4022, "TempPhysDis4022", "physical disability expenses (4022)", "Expenses", 4,
                "Physical disability expenses", "Uitgawes t.o.v. liggaamsgebrek ", kExpenseWhy),
        medical(&P::ItemiseCode4023, "TempHandiExp4023", "handicap expenses (4023)", "Expenses", 5, "Handicap expenses",
                "Uitgawes t.o.v. gestremdheid ", kExpenseWhy),
        medical(&P::ItemiseCode4034, "TempNotSub4034", "medical costs not submitted to the medical fund (4034)",
                "Expenses", 6, "Not submitted to Medical Fund", "Nie aan Mediese Fonds voorgelê nie", kExpenseWhy),
        fund(&P::dpfcc, "TempPFCC", "pension fund contributions, total (4001)", "Pension fund (total contributions)", 7,
             "Pension Fund (total) - 4001", "Pensioenbydraes(total) - 4001", "4001", "Fund - Details"),
        fund(&P::ITProvFund4003, "TempProvFund4003", "provident fund contributions, total (4003)",
             "Total Provident Fund contributions", 8, "Provident Fund (total) - 4003", "Pensioenbydraes(total) - 4003",
             "4003", "Fund - Details"),
        fund(&P::dracc, "TempRACC", "retirement annuity fund contributions, total (4006)",
             "Total R/A Fund contributions", 9, "R/A Fund(total) - 4006", "U/A bydrae(total) - 4006", "4006",
             "Fund- Details"),
        coded(&P::dpfac, "TempPFAC", "pension fund arrear contributions (4002)", "Pension fund (arrear contributions)",
              10, "Pension Fund (arrear) - 4002", "Pensioenbydraes (agterstallige) - 4002", "4002", "Fund - Details"),
        coded(&P::draac, "TempRAAC", "retirement annuity fund arrear contributions (4007)", "Arrear R/A Fund payments",
              11, "R/A Fund(arrear) - 4007", "U/A bydrae (agterstallige) - 4007", "4007", "R/A Fund - Details"),
        coded(&P::IT4017SubAllowance, "TempSubAllClaims", "subsistence allowance claims (4017)",
              "Subsistence allowance claims", 12, "Subsistence allowance claims - 4017",
              "Plaaslike belasbare verblyftoelaag - 4017", "4017", "Details"),
        coded(&P::ddon, "TempDonation", "donations (4011)", "Fund/Organisation", 13, "Donations - 4011",
              "Skenkings - 4011", "4011", "Fund/organisation - Details", "Donation"),
        coded(&P::IT4027Depreciation, "TempDepreciation", "depreciation (4027)", "Depreciation", 14,
              "Depreciation - 4027", "Waardevermindering - 4027", "4027", "Asset - Details", "Amount", "Baate"),
        coded(&P::IT4028HomeOffice, "TempHomeOfficeExp", "home office expenses (4028)", "Home office expenses", 15,
              "Home Office Expense - 4028", "Uitgawes t.o.v Tuiskantoor - 4028", "4028", "Details"),
        coded(&P::doded, "TempOtherDed", "other deductions (4016)", "Other deductions", 16, "Other Deductions - 4016",
              "Ander aftrekkings - 4016", "4016", "Deductions - Details"),
        {&P::ILump,
         "TempForRemune",
         "foreign remuneration",
         {"Source", "Travel Allowance", "Amount"},
         {{"Source"}, {"Amount"}, {"Travel Allowance", YesNo}},
         {"ItemisePrintRetLumpSum",
          3,
          "Foreign remuneration",
          "Buitelandse vergoeding",
          {details("Source", "Source"),
           amount(),
           {"Retire or Death", "Exemption Y/N", "Vrystelling Y/N", "Travel Allowance"}}}},
        foreign(&P::ItemiseForInvDivInc, "TempForIntDiv", "foreign interest and dividends (4218, 4216)", 17,
                "Foreign Interest/Dividends - 4218/4216", "Buitelandse rente/dividende- 4218/4216", true),
        // The list holds codes 4222 and 4223, which the title names.
        foreign(&P::Itemise4222, "TempForBussTrade", "foreign business or trade income (4222, 4223)", 18,
                "Foreign Business/Trading - 4222/3", "Buitelandse Besigheid/Bedryf - 4222/3", false),
        foreign(&P::Itemise0192, "TempForFarm", "foreign farming income (0192, 0193)", 19, "Foreign Farming - 0192/3",
                "Buitelandse Boerdery - 0192/3", false),
        foreign(&P::Itemise4228, "TempForIncome", "foreign other income (4228, 4229)", 20,
                "Foreign Other Income - 4228/9", "Buitelandse Ander Inkomste - 4228/9", false),
        coded(&P::Itemise4230, "TempForCFC", "controlled foreign company income (4230)", "Source", 21, "CFC - 4230",
              "BBM - 4230", "4230", "Details"),
        foreign(&P::ItemiseForTaxCredit, "TempForTaxCredits", "foreign tax credits (4111, 4112, 4113)", 22,
                "Foreign Tax Credits - 4113/2/1", "Buitelandse Belastingkrediete - 4113/2/1", true),
        codedExclCop(&P::ItemiseForTaxCredCGT, "TempForTaxCredCGT", "foreign tax credits on capital gains (4114)", 23,
                     "Foreign CGT Tax Credits - 4114", "Buitelandse Kapitaalwins Belastingkrediete - 4114", "4114"),
        coded(&P::Itemise4019ForSubAllow, "TempForSubAllClaims",
              "expenses claimed against a foreign taxable subsistence allowance (4019)", "Source", 24,
              "Expenses claimed against foreign taxable subsistence allowance - 4019",
              "Uitgawes geëis teen belasbare buitelandse verblyftoelaag - 4019", "4019", "Details"),
        foreign(&P::ItemiseNonTaxableInc, "TempNonTaxableInc", "income considered non-taxable", 25,
                "Income Considered Non-taxable", "Belastingvry inkomste", false),
        {&P::ItemiseTaxFreeDivs,
         "TempTaxFreeDivs",
         "local tax-free dividends",
         {"Source Company"},
         {{"Source Company"}, {"Certificate ref"}, {"Gross"}, {"Tax"}, {"Nett"}},
         {"ItemisePrintLTFD",
          26,
          "Local (Tax-Free) Dividends",
          "Plaaslike Belastingvry Dividende",
          {{"Source", "Source/Company", "Besonderhede/Maatskappy", "Source Company"},
           {"Code", "Certificate ref", "Sertifikaat", "Certificate ref"},
           {"Amount", "Gross", "Bruto", "Gross"},
           {"RFInd", "Tax", "Belasting", "Tax"},
           {"Certificate ref", "Nett", "Netto", "Nett"}}}},
        coded(&P::ITPAYE4041, "TempPAYE4041", "other deduction (4041)", "Other deductions", 26,
              "Other deduction - 4041", "Ander aftrekkings - 4041", "4041", "Deductions - Details"),
        codedExclCop(&P::ItemiseREITS, "TempREITS", "real estate investment trust income (4238)", 27,
                     "Real Estate Investment Trust (REIT's) Income - 4238", "REIT's Inkomste - 4238", "4238"),
        coded(&P::ItemiseOTHINC, "TempOthInc", "other income (4214)", "Source", 28, "Other Income - 4214",
              "Ander Inkomste - 4214", "4214", "Details"),
    }};
}

} // namespace

const std::array<PrintedItemiseList, kListCount>& PrintedItemiseLists() {
    static const std::array<PrintedItemiseList, kListCount> lists = build();
    return lists;
}

bool Flagged(const data::Person& person, const PrintedItemiseList& list) { return person.*list.flag == 1; }

int AnyListItemised(const data::Person& person, int anyItemised) {
    for (const auto& list : PrintedItemiseLists())
        if (Flagged(person, list)) return 1;
    return anyItemised;
}

void CheckPrintInc() {
    auto& person = data::CD().person;
    person.AnyItemised = static_cast<int16_t>(AnyListItemised(person, person.AnyItemised));
}

} // namespace itemised
