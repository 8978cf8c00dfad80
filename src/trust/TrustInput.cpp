#include "trust/TrustInput.h"

#include "individual/frmItemise.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmProvTaxPaidTrusts.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"
#include "trust/frmTrusteeBenef.h"
#include "trust/trust_window_parts.h"

namespace trust {

namespace {
class Returns final : public individual::TrustItemiseReturns {
  public:
    // The grid has stored the totals in the trust: the window shows them, locks what is
    // itemised, takes input again and recalculates.
    void IncExpReturned() override {
        if (!ui::IsLoaded<frmTrustIncExp>()) return;
        frmTrustIncExp& w = ui::Get<frmTrustIncExp>();
        w.FillInputs();
        w.ShowItemisedTrustAmounts();
        w.setEnabled(true);
        w.TrustIncExpCALC();
    }
    void RentalReturned() override {
        if (ui::IsLoaded<frmPRICalcTrust>()) ui::Get<frmPRICalcTrust>().ItemiseReturned();
    }
    void CGTReturned() override {
        if (ui::IsLoaded<frmCGTCalcTrust>()) ui::Get<frmCGTCalcTrust>().ItemiseReturned();
    }
};
} // namespace

individual::TrustItemiseReturns& ItemiseReturns() {
    static Returns returns;
    return returns;
}

void OpenTrustDetails() { OpenTrustWindow(ui::Get<frmTrustDetails>()); }
void OpenTrusteeBenef() { OpenTrustWindow(ui::Get<frmTrusteeBenef>()); }
void OpenTrustIncExp() { OpenTrustWindow(ui::Get<frmTrustIncExp>()); }
void OpenProvTaxPaidTrusts() { OpenTrustWindow(ui::Get<frmProvTaxPaidTrusts>()); }

} // namespace trust
