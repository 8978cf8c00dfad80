#include "individual/IndividualCommands.h"

#include "data/ClientData.h"
#include "individual/assets_liabilities.h"
#include "individual/frmAssLiab.h"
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

} // namespace individual
