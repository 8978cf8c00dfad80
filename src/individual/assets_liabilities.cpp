#include "individual/assets_liabilities.h"

#include "data/ClientData.h"

namespace individual {

bool TrustMode() { return data::CD().trust.AssLiabCaller == QLatin1String(kTrustCaller); }

double SumLines(std::span<const double> lines) {
    double total = 0;
    for (double v : lines) total += v;
    return total;
}

QString NetCaption(double net, bool foreign) {
    QString caption = net >= 0 ? QStringLiteral("NET ASSETS") : QStringLiteral("NET LIABILITIES");
    if (foreign) caption += QStringLiteral(" FOREIGN");
    return caption;
}

void DeriveLearnerships(data::Person& person) {
    person.LearnReg4498Copy = person.LearnReg4498 * 20000;
    person.LearnComp4499Copy = person.LearnComp4499 * 30000;
}

const std::array<const char*, 15> kTrustAssetCaptions = {
    "Fixed property ",
    "All improvements to property",
    "Shares in private companies",
    "Loans accounts",
    "Net capital of business, profession or farming ",
    "Equipment, machinery, implements",
    "Motor vehicles, caravans, boats ",
    "Debtors",
    "Stock",
    "Livestock - elected(s)",
    "Cash in bank, building societies and other institutions",
    "Cash on hand",
    "Furniture",
    "Personal effects e.g. jewellery, painting && fire-arms - cost",
    "Other assets, including assets held outside the Republic - cost",
};

const std::array<const char*, 5> kLiabilityCaptions = {
    "Bonds",
    "Loan accounts",
    "Creditors ",
    "Bank overdaft",
    "Other liabilities and debts, incl. liabilities and debts outside the Republic",
};

} // namespace individual
