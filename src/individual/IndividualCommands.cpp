#include "individual/IndividualCommands.h"

#include "data/ClientData.h"
#include "individual/assets_liabilities.h"
#include "individual/frmAssLiab.h"
#include "individual/frmIncome.h"
#include "individual/business_statements.h"
#include "individual/income_totals.h"
#include "engine/Assessment.h"
#include "platform/ui/Modal.h"

namespace individual {

void OpenAssLiab() {
    ui::Hourglass();
    data::CD().trust.AssLiabCaller = QString::fromLatin1(kTrustCaller);
    auto& w = ui::Get<frmAssLiab>();
    if (w.IsMinimized()) {
        ui::Beep();
    } else {
        w.Show();
        w.ZOrder();
    }
    ui::NormalPointer();
}

// Both work on the person alone while the income window is closed, so another screen
// never opens it just to bring a total up to date.
void RunGLOBAL_LBTCALC() {
    if (ui::IsLoaded<frmIncome>())
        ui::Get<frmIncome>().GLOBAL_LBTCALC();
    else if (CalcAllStatements(data::CD().person))
        engine::CalcAssessment();
}

void RunCalcExcessTaxFreeInt() {
    if (ui::IsLoaded<frmIncome>())
        ui::Get<frmIncome>().CalcExcessTaxFreeInt();
    else
        CalcExcessTaxFreeInt(data::CD().person);
}

} // namespace individual
