#include "trust/TrustInput.h"

#include "trust/frmPRICalcTrust.h"
#include "trust/frmProvTaxPaidTrusts.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"
#include "trust/frmTrusteeBenef.h"
#include "trust/trust_window_parts.h"

namespace trust {

void OpenTrustDetails() { OpenTrustWindow(ui::Get<frmTrustDetails>()); }
void OpenTrusteeBenef() { OpenTrustWindow(ui::Get<frmTrusteeBenef>()); }
void OpenTrustIncExp() { OpenTrustWindow(ui::Get<frmTrustIncExp>()); }
void OpenProvTaxPaidTrusts() { OpenTrustWindow(ui::Get<frmProvTaxPaidTrusts>()); }

} // namespace trust
