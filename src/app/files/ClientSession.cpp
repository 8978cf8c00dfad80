#include "app/files/ClientSession.h"

#include "app/files/ClientKind.h"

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
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "reports/frmAnnualTrend.h"
#include "store/records/file_commands.h"
#include "store/records/file_state.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmProvTaxPaidTrusts.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"
#include "trust/frmTrusteeBenef.h"

#include <QMdiSubWindow>

#include <utility>

namespace app {

namespace {

template <class W> ui::Form& GetClientWindow() { return ui::Get<W>(); }

template <data::Kind C> std::optional<data::Kind> Always() { return C; }

// The itemisation grid is the trust's, the company's or the individual's by the list its
// caller handed it ("TrustIncExp", "CompanyCapGains", "IncomeScreen", ...).
std::optional<data::Kind> GridsCaller() {
    const QString& caller = data::CD().person.ItemiseCaller;
    if (caller.startsWith(QLatin1String("Trust"))) return data::Kind::Trust;
    if (caller.startsWith(QLatin1String("Company"))) return data::Kind::Company;
    return data::Kind::Person;
}

template <class W> ClientWindow Row(const char* name, std::optional<data::Kind> (*marks)(), const char* menuItem = "") {
    return {name, &typeid(W), &GetClientWindow<W>, marks, menuItem};
}

} // namespace

ClientSession& ClientSession::Of(data::Kind kind) {
    static ClientSession person(data::Kind::Person), trust(data::Kind::Trust), company(data::Kind::Company);
    return data::OfKind(kind, person, trust, company);
}

const ClientKind& ClientSession::client() const { return KindOf(kind_); }
void ClientSession::forget(store::ListRows lists) const { store::ForgetClientFile(kind_, lists); }

bool ClientSession::changed() const { return store::FileState::Of(kind_).changed(); }
const data::ClientFile& ClientSession::file() const { return store::FileState::Of(kind_).file(); }
void ClientSession::takeLockAtNextSave() { store::FileState::Of(kind_).takeLockAtNextSave(); }

const std::vector<ClientWindow>& ClientWindows() {
    using namespace individual;
    using namespace calculators;
    static const std::vector<ClientWindow> rows = {
        // The individual's input windows and the calculators that write into him.
        Row<frmPersDetails>("frmPersDetails", &Always<data::Kind::Person>, "Page1"),
        Row<frmIncome>("frmIncome", &Always<data::Kind::Person>, "Page2"),
        Row<frmDeduct>("frmDeduct", &Always<data::Kind::Person>, "Page3"),
        Row<frmProvTaxPaid>("frmProvTaxPaid", &Always<data::Kind::Person>, "PerEst1"),
        Row<frmProvTax>("frmProvTax", &Always<data::Kind::Person>, "ProvTaxPaid"),
        Row<frmCompCar>("frmCompCar", &Always<data::Kind::Person>, "mnuCompCar"),
        Row<frmCarComparison>("frmCarComparison", &Always<data::Kind::Person>, "mnuCarComparison"),
        Row<frmInvestComp>("frmInvestComp", &Always<data::Kind::Person>, "InvestOpt"),
        Row<frmLowLoan>("frmLowLoan", &Always<data::Kind::Person>, "LowIntLoan"),
        Row<frmCompHouse>("frmCompHouse", &Always<data::Kind::Person>, "CompHouse"),
        Row<frmLumpSum>("frmLumpSum", &Always<data::Kind::Person>, "Lumpsums"),
        Row<frmEstateDutyEst>("frmEstateDutyEst", &Always<data::Kind::Person>, "mnuEstateDutyEstimator"),
        Row<frmDDLivAnn>("frmDDLivAnn", &Always<data::Kind::Person>, "mnuDDLivAnn"),
        // The earlier years' figures of the annual trends, kept with the individual.
        Row<reports::frmAnnualTrend>("frmAnnualTrend", &Always<data::Kind::Person>, "AnnualTrend"),
        Row<frmCGTCalcIncome>("frmCGTCalcIncome", &Always<data::Kind::Person>),
        Row<frmMTC>("frmMTC", &Always<data::Kind::Person>),
        // The grid of every kind's lists.
        Row<frmItemise>("frmItemise", &GridsCaller),
        // The admin manager's register cards, kept with each kind's client.
        Row<admin::frmKAMPersonalCapture>("frmKAMPersonalCapture", &Always<data::Kind::Person>, "mnuKAMCaptureData"),
        Row<admin::frmKAMTrustsCapture>("frmKAMTrustsCapture", &Always<data::Kind::Trust>, "mnuKAMTrustsCaptureData"),
        Row<admin::frmKAMCompCapture>("frmKAMCompCapture", &Always<data::Kind::Company>, "mnuKAMCompCaptureData"),
        // The trust's windows.
        Row<trust::frmTrustDetails>("frmTrustDetails", &Always<data::Kind::Trust>, "mnuTrustTrustDetails"),
        Row<trust::frmTrusteeBenef>("frmTrusteeBenef", &Always<data::Kind::Trust>, "mnuTrustTrusBen"),
        Row<trust::frmTrustIncExp>("frmTrustIncExp", &Always<data::Kind::Trust>, "mnuTrustIncExp"),
        Row<trust::frmProvTaxPaidTrusts>("frmProvTaxPaidTrusts", &Always<data::Kind::Trust>, "mnuTrustProvTaxPaid"),
        Row<trust::frmCGTCalcTrust>("frmCGTCalcTrust", &Always<data::Kind::Trust>),
        Row<trust::frmPRICalcTrust>("frmPRICalcTrust", &Always<data::Kind::Trust>),
        Row<frmAssLiab>("frmAssLiab", &Always<data::Kind::Trust>), // the trust's statement of assets
        // The company's windows.
        Row<company::frmCompanyDetails>("frmCompanyDetails", &Always<data::Kind::Company>, "mnuCompDetails"),
        Row<company::frmCompanyIncExp>("frmCompanyIncExp", &Always<data::Kind::Company>, "mnuCompIncExp"),
        Row<company::frmCompanyProvTaxPaid>("frmCompanyProvTaxPaid", &Always<data::Kind::Company>,
                                            "mnuCompProvTaxPaid"),
    };
    return rows;
}

bool RefusedEntryStandsIn(data::Kind kind) {
    for (QWidget* field : ui::RefusedEntryFields())
        if (ClientOfWindow(field) == kind) return true;
    return false;
}

std::optional<data::Kind> ClientOfWindow(const QWidget* window) {
    // The kinds' windows that show their figures without taking any: the trust's and the
    // company's assessment and provisional estimate.
    static constexpr std::pair<const char*, data::Kind> kShown[] = {
        {"frmTrustReport", data::Kind::Trust},
        {"frmProvTaxTrust", data::Kind::Trust},
        {"frmCompanyReport", data::Kind::Company},
        {"frmCompanyProvTaxEstimate", data::Kind::Company},
    };
    // The window of a widget inside it: the form (a child window's frame holds it).
    const ui::Form* form = nullptr;
    for (const QWidget* w = window; w && !form; w = w->parentWidget()) form = qobject_cast<const ui::Form*>(w);
    if (!form) {
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(window)) form = qobject_cast<const ui::Form*>(sub->widget());
    }
    if (!form) return std::nullopt;
    const QString name = form->objectName();
    for (const ClientWindow& w : ClientWindows())
        if (name == QLatin1String(w.name)) return w.marks();
    for (const auto& [shown, kind] : kShown)
        if (name == QLatin1String(shown)) return kind;
    return std::nullopt;
}

} // namespace app
