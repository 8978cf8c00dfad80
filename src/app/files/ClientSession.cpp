#include "app/files/ClientSession.h"

#include "admin/frmKAMCaptureCards.h"
#include "calculators/frmCompCar.h"
#include "calculators/frmDDLivAnn.h"
#include "calculators/frmEstateDutyEst.h"
#include "calculators/frmFringeBenefits.h"
#include "calculators/frmInvestComp.h"
#include "calculators/frmLumpSum.h"
#include "company/frmCompanyDetails.h"
#include "company/frmCompanyIncExp.h"
#include "company/frmCompanyProvTaxPaid.h"
#include "data/ClientData.h"
#include "individual/frmAssLiab.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmDeduct.h"
#include "individual/frmIncome.h"
#include "individual/frmItemise.h"
#include "individual/frmMTC.h"
#include "individual/frmPersDetails.h"
#include "individual/frmProvTax.h"
#include "individual/frmProvTaxPaid.h"
#include "platform/ui/Form.h"
#include "reports/frmAnnualTrend.h"
#include "store/records/file_state.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmProvTaxPaidTrusts.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"
#include "trust/frmTrusteeBenef.h"

namespace app {

namespace {

store::FileState& FileOf(Client c) {
    switch (c) {
    case Client::Trust: return store::TrustFile();
    case Client::Company: return store::CompanyFile();
    case Client::Person: break;
    }
    return store::PersonFile();
}

template <class W> ui::Form& GetClientWindow() { return ui::Get<W>(); }

template <Client C> std::optional<Client> Always() { return C; }

// The itemisation grid is the trust's, the company's or the individual's by the list its
// caller handed it ("TrustIncExp", "CompanyCapGains", "IncomeScreen", ...).
std::optional<Client> GridsCaller() {
    const QString& caller = data::CD().person.ItemiseCaller;
    if (caller.startsWith(QLatin1String("Trust"))) return Client::Trust;
    if (caller.startsWith(QLatin1String("Company"))) return Client::Company;
    return Client::Person;
}

template <class W> ClientWindow Row(const char* name, std::optional<Client> (*marks)(), const char* menuItem = "") {
    return {name, &typeid(W), &GetClientWindow<W>, marks, menuItem};
}

} // namespace

ClientSession& ClientSession::Of(Client client) {
    static ClientSession person(Client::Person), trust(Client::Trust), company(Client::Company);
    switch (client) {
    case Client::Trust: return trust;
    case Client::Company: return company;
    case Client::Person: break;
    }
    return person;
}

bool ClientSession::changed() const { return FileOf(client_).changed(); }
void ClientSession::markUnchanged() { FileOf(client_).settle(); }

const std::vector<ClientWindow>& ClientWindows() {
    using namespace individual;
    using namespace calculators;
    static const std::vector<ClientWindow> rows = {
        // The individual's input windows and the calculators that write into him.
        Row<frmPersDetails>("frmPersDetails", &Always<Client::Person>, "Page1"),
        Row<frmIncome>("frmIncome", &Always<Client::Person>, "Page2"),
        Row<frmDeduct>("frmDeduct", &Always<Client::Person>, "Page3"),
        Row<frmProvTaxPaid>("frmProvTaxPaid", &Always<Client::Person>, "PerEst1"),
        Row<frmProvTax>("frmProvTax", &Always<Client::Person>, "ProvTaxPaid"),
        Row<frmCompCar>("frmCompCar", &Always<Client::Person>, "mnuCompCar"),
        Row<frmCarComparison>("frmCarComparison", &Always<Client::Person>, "mnuCarComparison"),
        Row<frmInvestComp>("frmInvestComp", &Always<Client::Person>, "InvestOpt"),
        Row<frmLowLoan>("frmLowLoan", &Always<Client::Person>, "LowIntLoan"),
        Row<frmCompHouse>("frmCompHouse", &Always<Client::Person>, "CompHouse"),
        Row<frmLumpSum>("frmLumpSum", &Always<Client::Person>, "Lumpsums"),
        Row<frmEstateDutyEst>("frmEstateDutyEst", &Always<Client::Person>, "mnuEstateDutyEstimator"),
        Row<frmDDLivAnn>("frmDDLivAnn", &Always<Client::Person>, "mnuDDLivAnn"),
        // The earlier years' figures of the annual trends, kept with the individual.
        Row<reports::frmAnnualTrend>("frmAnnualTrend", &Always<Client::Person>, "AnnualTrend"),
        Row<frmCGTCalcIncome>("frmCGTCalcIncome", &Always<Client::Person>),
        Row<frmMTC>("frmMTC", &Always<Client::Person>),
        // The grid of every kind's lists.
        Row<frmItemise>("frmItemise", &GridsCaller),
        // The admin manager's register cards, kept with each kind's client.
        Row<admin::frmKAMPersonalCapture>("frmKAMPersonalCapture", &Always<Client::Person>, "mnuKAMCaptureData"),
        Row<admin::frmKAMTrustsCapture>("frmKAMTrustsCapture", &Always<Client::Trust>, "mnuKAMTrustsCaptureData"),
        Row<admin::frmKAMCompCapture>("frmKAMCompCapture", &Always<Client::Company>, "mnuKAMCompCaptureData"),
        // The trust's windows.
        Row<trust::frmTrustDetails>("frmTrustDetails", &Always<Client::Trust>, "mnuTrustTrustDetails"),
        Row<trust::frmTrusteeBenef>("frmTrusteeBenef", &Always<Client::Trust>, "mnuTrustTrusBen"),
        Row<trust::frmTrustIncExp>("frmTrustIncExp", &Always<Client::Trust>, "mnuTrustIncExp"),
        Row<trust::frmProvTaxPaidTrusts>("frmProvTaxPaidTrusts", &Always<Client::Trust>, "mnuTrustProvTaxPaid"),
        Row<trust::frmCGTCalcTrust>("frmCGTCalcTrust", &Always<Client::Trust>),
        Row<trust::frmPRICalcTrust>("frmPRICalcTrust", &Always<Client::Trust>),
        Row<frmAssLiab>("frmAssLiab", &Always<Client::Trust>), // the trust's statement of assets
        // The company's windows.
        Row<company::frmCompanyDetails>("frmCompanyDetails", &Always<Client::Company>, "mnuCompDetails"),
        Row<company::frmCompanyIncExp>("frmCompanyIncExp", &Always<Client::Company>, "mnuCompIncExp"),
        Row<company::frmCompanyProvTaxPaid>("frmCompanyProvTaxPaid", &Always<Client::Company>, "mnuCompProvTaxPaid"),
    };
    return rows;
}

} // namespace app
