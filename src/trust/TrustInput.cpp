#include "trust/TrustInput.h"

#include "individual/frmItemise.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmProvTaxPaidTrusts.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"
#include "trust/frmTrusteeBenef.h"
#include "trust/trust_window_parts.h"

namespace trust {

void InstallTrustInput(std::function<void()>& priCalcOk) {
    InstallRentalCalculator(priCalcOk);
    // The grid has stored the totals in the trust: the window shows them, locks what is
    // itemised, takes input again and recalculates.
    individual::TrustItemise().IncExpReturned = [] {
        if (!ui::IsLoaded<frmTrustIncExp>()) return;
        frmTrustIncExp& w = ui::Get<frmTrustIncExp>();
        w.FillInputs();
        w.ShowItemisedTrustAmounts();
        w.setEnabled(true);
        w.TrustIncExpCALC();
    };
}

void OpenTrustDetails() { OpenTrustWindow(ui::Get<frmTrustDetails>()); }
void OpenTrusteeBenef() { OpenTrustWindow(ui::Get<frmTrusteeBenef>()); }
void OpenTrustIncExp() { OpenTrustWindow(ui::Get<frmTrustIncExp>()); }
void OpenProvTaxPaidTrusts() { OpenTrustWindow(ui::Get<frmProvTaxPaidTrusts>()); }

} // namespace trust
