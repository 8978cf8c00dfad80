#include "individual/itemise_lists.h"

#include "data/ClientData.h"

namespace itemise {
namespace {

constexpr const char* M60 = "A maximum of only 60 characters can be accepted !";
constexpr const char* M30 = "A maximum of only 30 characters can be accepted !";
constexpr const char* R0_99M = "Only a value between R 0 and R 99 999 999 can be accepted!";

Rule text(int n = 60) { return Rule{RuleKind::Text, n, 0, 0, true, n == 30 ? M30 : M60, nullptr, {}}; }
Rule amount(double low, double high, const char* message, bool rounded = true) {
    return Rule{RuleKind::Amount, 0, low, high, rounded, message, nullptr, {}};
}
Rule amount99M() { return amount(0, 99999999, R0_99M); }
Rule yesNo() { return Rule{RuleKind::YesNo, 0, 0, 0, true, nullptr, nullptr, {}}; }
Rule code(const char* defaultCode, int length, std::vector<int> codes) {
    return Rule{RuleKind::Code, length, 0, 0, true, nullptr, defaultCode, std::move(codes)};
}
std::vector<int> range(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> out;
    for (auto [a, b] : spans)
        for (int c = a; c <= b; ++c) out.push_back(c);
    return out;
}

// Layout shorthands.
Column col(const char* field, int width, const char* prompt, Rule rule = {}) {
    return Column{field, width, nullptr, false, nullptr, prompt, std::move(rule), false};
}
Column num(const char* field, int width, const char* format, const char* prompt, Rule rule,
           const char* caption = nullptr) {
    return Column{field, width, format, false, caption, prompt, std::move(rule), false};
}
Column flag(const char* field, int width, const char* prompt, const char* caption = nullptr) {
    return Column{field, width, "Yes/No", true, caption, prompt, yesNo(), false};
}
Column codeCol(const char* prompt, Rule rule = {}) {
    return Column{"Code", 620, "General Number", true, nullptr, prompt, std::move(rule), false};
}
Column date() {
    return Column{"Date", 980,  "Short Date", true, nullptr, "Date(Please enter a valid Date ie. 02/12/2003)",
                  {},     false};
}
Column hiddenNumber(const char* field) { return Column{field, 0, nullptr, false, nullptr, nullptr, {}, true}; }

constexpr const char* kExcl = "Excl.COP N/Y?";
constexpr const char* kExclPrompt = "Exclude from COP Split No or Yes?";

std::vector<List> build() {
    std::vector<List> v;
    const auto P = data::Kind::Person;
    const auto T = data::Kind::Trust;
    // ---- the income screen
    const char* I = "IncomeScreen";
    v.push_back({I,
                 0,
                 "Itemising of Tax-free interest (retirement savings) ",
                 P,
                 "TempLocIntContrib",
                 nullptr,
                 {col("Source", 6600, "Source", text()), num("Interest", 1000, "## ### ###", "Interest", amount99M()),
                  num("Ann Contrib", 1000, "## ### ###", "Ann. Contr.", amount99M())}});
    const char* R0_99B = "Only a value between R 0 and R 99 999 999 999 can be accepted!";
    v.push_back({I,
                 1,
                 "Itemising of Interest Earned",
                 P,
                 "TempInvestInterest",
                 nullptr,
                 {col("Source", 6320, "Source(bank account/share details etc.)", text()),
                  num("Amount", 1200, "## ### ### ###", "Amount of interest earned", amount(0, 99999999999., R0_99B)),
                  flag("ExclCOPSplit", 1080, kExclPrompt, kExcl)}});
    v.push_back({I,
                 2,
                 "Itemising of 4259 - Foreign Remuneration",
                 P,
                 "TempForRemune",
                 nullptr,
                 {col("Source", 6100, "Source", text()),
                  flag("Travel Allowance", 1400, "Travel Allowance Received (Y/N) enter only Y or N"),
                  num("Amount", 1100, "### ### ###", "Remuneration/benefit", amount(0, 99999999999., R0_99B))}});
    v.push_back({I,
                 4,
                 "Itemising of 4218 & 4216 - Foreign Interest/Dividends Income",
                 P,
                 "TempForIntDiv",
                 nullptr,
                 {codeCol("Code", code("4218", 4, {4216, 4218})),
                  col("Source", 5900, "Foreign Interest/Dividends Income", text()),
                  num("Amount", 1000, "## ### ###", "Amount of Interest/Dividends Income", amount99M()),
                  flag("ExclCOPSplit", 1080, kExclPrompt, kExcl)}});
    v.push_back({I,
                 5,
                 "Itemising of 4222/3 - Profit/Loss from Foreign Business / Trading Income",
                 P,
                 "TempForBussTrade",
                 nullptr,
                 {codeCol("Code", code("4222", 4, {4222, 4223})),
                  col("Source", 6980, "Profit/Loss from Foreign Business/Trading Income.", text()),
                  num("Amount", 1000, "## ### ###", "Amount of Profit/Loss from Foreign Business/Trading Income.",
                      amount99M())}});
    v.push_back(
        {I,
         6,
         "Itemising of 0192/3 - Profit/Loss from Foreign Farming Income",
         P,
         "TempForFarm",
         nullptr,
         {codeCol("Code", code("0192", 3, {192, 193})),
          col("Source", 6980, "Profit/Loss from Foreign Farming Income.", text()),
          num("Amount", 1000, "## ### ###", "Amount of Profit/Loss from Foreign Farming Income", amount99M())}});
    v.push_back({I,
                 7,
                 "Itemising of 4228/9 - Profit/Loss from Other Foreign Income",
                 P,
                 "TempForIncome",
                 nullptr,
                 {codeCol("Code", code("4228", 4, {4228, 4229})),
                  col("Source", 6980, "Profit/Loss from Other Foreign Income.", text()),
                  num("Amount", 1000, "## ### ###", "Amount of Profit/Loss from Other Foreign Income", amount99M())}});
    v.push_back(
        {I,
         8,
         "Itemising of 4230 - Profit from Controlled Foreign Company Income",
         P,
         "TempForCFC",
         nullptr,
         {col("Source", 7600, "Profit from Controlled Foreign Company Income.", text()),
          num("Amount", 1000, "## ### ###", "Amount of Profit from Controlled Foreign Company Income", amount99M())}});
    v.push_back({I,
                 9,
                 "Itemising of 4113/2/1 - Foreign tax credits i.r.o. : Interest, Dividends && Other Income",
                 P,
                 "TempForTaxCredits",
                 nullptr,
                 {codeCol("Code", code("4113", 4, {4111, 4112, 4113})),
                  col("Source", 5900, "Foreign tax credits i.r.o. : Interest, Dividends & Other Income.", text()),
                  num("Amount", 1000, "# ### ##0.00", "Amount of Interest, Dividends & Other Income",
                      amount(0, 9999999.99, "Only a value between R 0 and R 9 999 999.99 can be accepted!", false)),
                  flag("ExclCOPSplit", 1080, kExclPrompt, kExcl)}});
    v.push_back({I,
                 11,
                 "Itemising of 4114 - Foreign tax credit in respect of foreign capital gain.",
                 P,
                 "TempForTaxCredCGT",
                 nullptr,
                 {col("Source", 6520, "Foreign tax credit in respect of foreign capital gain.", text()),
                  num("Amount", 1000, "# ### ##0.00", "Amount of Tax Credit",
                      amount(0, 99999999.99, "Only a value between R 0 and R 99 999 999.99 can be accepted!", false)),
                  flag("ExclCOPSplit", 1080, kExclPrompt, kExcl)}});
    v.push_back({I,
                 12,
                 "Itemising of income which you consider to be non-taxable(excluding, local dividends & code 3696).",
                 P,
                 "TempNonTaxableInc",
                 nullptr,
                 {codeCol("Code", code(nullptr, 4, {})), col("Source", 6980, "Non-taxable income.", text()),
                  num("Amount", 1000, "## ### ###", "Amount of Non-taxable income", amount99M())}});
    v.push_back(
        {I,
         13,
         "Itemising of Local (SA) dividends received (Tax-free).",
         P,
         "TempTaxFreeDivs",
         nullptr,
         {col("Source Company", 4600, "Source/company", text()),
          Column{"Certificate ref", 1000, "General Number", true, nullptr, "Certificate ref.", text(30), false},
          num("Gross", 1000, "## ### ###", "Gross", amount99M()), num("Tax", 1000, "## ### ###", "Tax", amount99M()),
          num("Nett", 1000, "## ### ###", "Nett", amount99M())}});
    v.push_back(
        {I,
         14,
         "Itemising of Real Estate Investment Trust (REIT's) Income.",
         P,
         "TempREITS",
         nullptr,
         {col("Source", 6520, "Real Estate Investment Trust (REIT's) Income.", text()),
          num("Amount", 1000, "# ### ###", "Amount", amount99M()), flag("ExclCOPSplit", 1080, kExclPrompt, kExcl)}});
    v.push_back(
        {I,
         15,
         "Itemising of Other Income.",
         P,
         "TempOTHINC",
         nullptr,
         {col("Source", 7600, "Other Income.", text()), num("Amount", 1000, "## ### ###", "Amount", amount99M())}});

    // ---- the deductions screen
    const char* D = "DeductionScreen";
    const Rule medAmount =
        amount(-999999999.99, 999999999.99,
               "Only a value between R -999 999 999.00 and R 999 999 999.00 can be accepted!", false);
    const Rule expAmount =
        amount(0, 99999999.99, "Only a value between R 0 and R 99 999 999.00 can be accepted!", false);
    const char* expPrompt = "Nature of expense && why no re-imbersement";
    v.push_back({D,
                 0,
                 "Itemising of 4020 - Qualifying Medical Expenses Not Recovered From a Medical Fund ",
                 P,
                 "TempOMedCosts",
                 nullptr,
                 {date(), col("Other Medical Costs", 6400, expPrompt, text()),
                  num("Amount", 1215, "### ### ##0.00", "Out-of-pocket", medAmount)}});
    auto medical = [&](int index, const char* caption, const char* table) {
        v.push_back({D,
                     index,
                     caption,
                     P,
                     table,
                     nullptr,
                     {date(), col("Expenses", 6400, expPrompt, text()),
                      num("Amount", 1215, "### ### ##0.00", "Out-of-pocket", expAmount)}});
    };
    medical(1, "Itemising of 4022 - Physical Disability Expenses (Not recovered from medical fund)", "TempPhysDis4022");
    medical(2, "Itemising of 4023 - Handicap Expenses (Not recovered from medical fund)", "TempHandiExp4023");
    auto fund = [&](int index, const char* caption, const char* table, const char* field, const char* prompt) {
        v.push_back(
            {D,
             index,
             caption,
             P,
             table,
             nullptr,
             {col(field, 5785, prompt, text()), num("Total contrib", 1415, "### ### ###", "Total contrib", amount99M()),
              num("Employer contrib", 1415, "### ### ###", "Employer contrib", amount99M())}});
    };
    auto single = [&](int index, const char* caption, const char* table, const char* field, const char* amountField,
                      const char* prompt1, const char* prompt2, int width1 = 7400, int width2 = 1215) {
        v.push_back(
            {D,
             index,
             caption,
             P,
             table,
             nullptr,
             {col(field, width1, prompt1, text()), num(amountField, width2, "### ### ###", prompt2, amount99M())}});
    };
    fund(3, "Itemising of 4001/4472 - Pension fund (total contributions)", "TempPFCC",
         "Pension fund (total contributions)", "Total Pension Fund Particulars");
    single(4, "Itemising of 4002 - Pension Fund (Arrear Contributions)", "TempPFAC",
           "Pension fund (arrear contributions)", "Amount", "Arrear Pension Fund Particulars", "Amount");
    fund(5, "Itemising of 4006/4475 - Total R/A Fund contributions", "TempRACC", "Total R/A Fund contributions",
         "Total R/A Fund Particulars");
    single(6, "Itemising of 4007 - Arrear R/A Fund Contributions", "TempRAAC", "Arrear R/A Fund payments", "Amount",
           "Arrear R/A Fund Particulars", "Amount");
    single(7, "Itemising of 4017 - Subsistence allowance claims", "TempSubAllClaims", "Subsistence allowance claims",
           "Amount", "Nature of claim", "Amount");
    single(8, "Itemising of 4011 - Donations", "TempDonation", "Fund/Organisation", "Donation", "Donation details",
           "Amount of Donation");
    single(10, "Itemising of 4027 - Depreciation", "TempDepreciation", "Depreciation", "Amount", "Item/asset",
           "Amount");
    single(11, "Itemising of 4028 - Home office expenses", "TempHomeOfficeExp", "Home office expenses", "Amount",
           "Nature of expense", "Amount");
    single(12, "Itemising of 4016 - Other Deductions", "TempOtherDed", "Other deductions", "Amount", "Nature of claim",
           "Amount");
    single(13, "Itemising of 4019 - Expenses claimed against foreign taxable subsistence allowance.",
           "TempForSubAllClaims", "Source", "Amount", "Expenses claimed against foreign taxable subsistence allowance.",
           "Amount of Expenses", 7600, 1000);
    single(14, "Itemising of 4041 - Deductions againt PAYE", "TempPAYE4041", "Other deductions", "Amount",
           "Nature of claim", "Amount");
    fund(15, "Itemising of 4003/4473 - Total Provident Fund contributions", "TempProvFund4003",
         "Total Provident Fund contributions", "Total Provident Fund Particulars");
    medical(18, "Itemising of 4034 - Expenses Not submitted to Medical Fund", "TempNotSub4034");

    // ---- the trust's income and expenditure
    const char* X = "TrustIncExp";
    auto trust = [&](int index, const char* caption, const char* table, Rule codeRule, const char* p2, const char* p3,
                     Rule amountRule) {
        v.push_back({X,
                     index,
                     caption,
                     T,
                     table,
                     nullptr,
                     {codeCol("Code", std::move(codeRule)), col("Source", 6980, p2, text()),
                      num("Amount", 1000, "### ### ###", p3, std::move(amountRule))}});
    };
    trust(0, "Itemising of Trusts - Capital and Exempt Income", "TempCapExempt", {}, "Source(Capital && Exempt income)",
          "Amount of Income", amount99M());
    trust(1, "Itemising of Trusts - Remuneration", "TempRemuneration",
          code("3601", 4,
               range({{3601, 3601},
                      {3603, 3603},
                      {3605, 3608},
                      {3611, 3611},
                      {3613, 3613},
                      {3615, 3615},
                      {3651, 3651},
                      {3653, 3653},
                      {3655, 3658},
                      {3661, 3661},
                      {3663, 3663},
                      {3665, 3665},
                      {3706, 3713},
                      {3756, 3763},
                      {3801, 3812},
                      {3851, 3862}})),
          "Source(Remuneration)", "Amount of Remuneration", amount99M());
    trust(2, "Itemising of Trusts - Annuities (3611) & REIT's (4238)", "TempAnnuities",
          code("3611", 4, {3611, 3661, 4238}), "Source(Annuity Details)", "Amount", amount99M());
    trust(3, "Itemising of Trusts - Interest & Foreign Dividends (4201 & 4216/8 & 4220)", "TempIntForDivInc",
          code("4201", 4, {4201, 4216, 4218, 4220}), "Source(Other Taxable Income Details)", "Amount of Interest",
          amount99M());
    trust(4, "Itemising of Trusts - Local Interest & Foreign Income (4210/4)", "TempOTInc",
          code("4210", 4, range({{4210, 4214}})), "Source(Other Taxable Income Details)", "Amount of Income",
          amount(-99999999, 99999999, "Only a value between -R 99 999 999 and R 99 999 999 can be accepted!"));
    v.push_back({X,
                 5,
                 "Itemising of Trusts - Expenditure",
                 T,
                 "TempExpenditure",
                 nullptr,
                 {col("Source", 7400, "Source(Expenditure Details)", text()),
                  num("Amount", 1215, "### ### ###", "Amount of Expenditure", amount99M())}});
    trust(6, "Itemising of Trusts - PAYE(4102)", "TempPAYE",
          Rule{RuleKind::FixedCode, 4, 0, 0, true, nullptr, "4102", {}}, "Source(PAYE Details)", "Amount of PAYE",
          amount99M());
    trust(7, "Itemising of Trusts - Local and Foreign Tax Credit(4101/4102 & 4111-4113)", "TempTaxCredit",
          code("4101", 4, {4101, 4102, 4111, 4112, 4113}), "Source(Tax Credit(Local && Foreign)",
          "Amount of Tax Credit", amount99M());
    v.push_back({X,
                 8,
                 "Itemising of Trusts - Donations Made",
                 T,
                 "TempTrustDonations",
                 nullptr,
                 {col("Source", 7400, "Source(Donations Made Details)", text()),
                  num("Amount", 1215, "### ### ###", "Amount of Donations", amount99M())}});

    // ---- the single lists: costs of one asset, maintenance of one property, gains from
    // trusts and other sources, company adjustments
    auto cost = [&](const char* tag, const char* caption, data::Kind client, const char* table, const char* details,
                    const char* p1, const char* p2, const char* number = "CGTAsset Number") {
        v.push_back({tag,
                     -1,
                     caption,
                     client,
                     table,
                     number,
                     {col(details, 7350, p1, text()), num("Cost", 1215, "### ### ###", p2, amount99M()),
                      hiddenNumber(number)}});
    };
    struct CostKind {
        const char* tag;
        const char* caption;
        const char* table;
        const char* details;
        const char* p1;
        const char* p2;
    };
    const CostKind kinds[] = {
        {"AcqCost", "Itemising of Acquisition costs", "AcqCost", "Acquisition costs Details",
         "Acquisition costs Particulars", "Cost of Acquisition"},
        {"ImproveMade", "Itemising of Improvements made after 01/10/2001", "ImproveMade", "Improvements made Details",
         "Improvements made after 01/10/2001 Particulars", "Cost of Improvements"},
        {"SaleCost", "Itemising of Sale costs", "SaleCost", "Sale costs Details", "Sale cost Particulars",
         "Sale costs"},
        {"ImproveMadeBefore", "Itemising of Improvements made before 01/10/2001", "ImproveMadeBefore",
         "Improvements made Details", "Improvements made before 01/10/2001 Particulars", "Cost of Improvements"},
    };
    // Tags, captions and table names of these lists live as long as the program.
    static std::vector<std::string> names;
    names.reserve(32);
    auto keep = [](std::string s) -> const char* {
        names.push_back(std::move(s));
        return names.back().c_str();
    };
    for (const CostKind& k : kinds)
        cost(keep(std::string("CGT") + k.tag), k.caption, P, keep(std::string("TempCGT") + k.table), k.details, k.p1,
             k.p2);
    v.push_back(
        {"CGTAdditCapGain",
         -1,
         "Itemising of Capital Gains from Trust/s & Other Sources",
         P,
         "TempCGTTrustOther",
         nullptr,
         {col("Trust or Other Source", 3120, "Name/Source of Trust/Other Capital Gain Income", text()),
          flag("COP Split", 1080, "Is this a Foreign Trust/Other Capital Gain Income Yes or No?", "Foreign Y/N?"),
          num("Base Cost", 1100, "### ### ###", "Base Costs",
              amount(-999999999, 999999999, "Only a value between -R 999 999 999 and R 999 999 999 can be accepted!")),
          num("Proceeds", 1100, "### ### ###", "Proceeds",
              amount(-999999999, 999999999, "Only a value between -R 999 999 999 and R 999 999 999 can be accepted!")),
          num("Amount", 1100, "### ### ###", "Gain or Loss",
              amount(-999999999, 999999999, "Only a value between -R 999 999 999 and R 999 999 999 can be accepted!"),
              "Gain/Loss"),
          flag("ExclCOPSplit", 1080, kExclPrompt, kExcl)}});
    for (const CostKind& k : kinds)
        cost(keep(std::string("TrustCGT") + k.tag), keep(std::string(k.caption) + " for Trusts"), T,
             keep(std::string("TempTrustCGT") + k.table), k.details, k.p1, k.p2);
    cost("TrustPropRentInc", "Itemising of Maintenance/Expenses For Trust", T, "TempTrustPropRIMainExp",
         "Maintenance Details", "Maintenance Particulars", "Cost of Maintenance", "Property Number");
    v.push_back({"CompanyIncExp",
                 -1,
                 "Itemising of Company - Adjustments",
                 data::Kind::Company,
                 "TempAdjustments",
                 nullptr,
                 {col("Source", 7400, "Source/Details of Adjustment", text()),
                  num("Amount", 1215, "# ### ### ###", "Amount",
                      amount(-9999999999., 9999999999.,
                             "Only a value between -R 9 999 999 999 and R 9 999 999 999 can be accepted!"))}});
    // The company's capital gains and losses of the year, one line per disposal.
    v.push_back({"CompanyCapGains",
                 -1,
                 "Itemising of Company - Capital Gains",
                 data::Kind::Company,
                 "TempCompanyCapGains",
                 nullptr,
                 {col("Source", 7400, "Asset disposed of", text()),
                  num("Amount", 1215, "# ### ### ###", "Gain or Loss",
                      amount(-9999999999., 9999999999.,
                             "Only a value between -R 9 999 999 999 and R 9 999 999 999 can be accepted!"),
                      "Gain/Loss")}});
    return v;
}

} // namespace

std::span<const List> Lists() {
    static const std::vector<List> lists = build();
    return lists;
}

const List* Find(const QString& tag, int index) {
    for (const List& l : Lists()) {
        if (tag != QLatin1String(l.tag)) continue;
        if (l.index < 0 || l.index == index) return &l;
    }
    return nullptr;
}

const List* Current() {
    const data::Person& p = data::CD().person;
    int index = 0;
    if (p.ItemiseCaller == QLatin1String("IncomeScreen"))
        index = p.ItemiseIncomeTable;
    else if (p.ItemiseCaller == QLatin1String("DeductionScreen"))
        index = p.ItemiseDeductTable;
    else if (p.ItemiseCaller == QLatin1String("TrustIncExp"))
        index = p.ItemiseTrustCompanyTable;
    return Find(p.ItemiseCaller, index);
}

const char* KeyColumn(data::Kind client) {
    switch (client) {
    case data::Kind::Person: return "DCLNO";
    case data::Kind::Trust: return "TDCLNO";
    case data::Kind::Company: return "CDCLNO";
    }
    return "DCLNO";
}

double ClientKey(data::Kind client) { return data::FileOf(client).listsKey(); }

QString DatabasePath(data::Kind client) {
    const auto& app = data::CD().app;
    switch (client) {
    case data::Kind::Person: return app.DbPathPersonWork;
    case data::Kind::Trust: return app.DbPathTrustWork;
    case data::Kind::Company: return app.DbPathCompanyWork;
    }
    return {};
}

int HandedNumber(const List& list) {
    if (!list.numberColumn) return 0;
    const auto& cd = data::CD();
    const QString tag = QLatin1String(list.tag);
    if (tag == QLatin1String("TrustPropRentInc")) return cd.trust.TPropItemiseNum;
    if (tag.startsWith(QLatin1String("TrustCGT"))) return cd.trust.TCGTItemiseAsset;
    return cd.person.CGTItemiseAsset;
}

} // namespace itemise
