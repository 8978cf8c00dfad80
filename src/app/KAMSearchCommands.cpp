#include "app/KAMSearchCommands.h"

#include "admin/frmKAMPersonalSearch.h"
#include "app/MDIForm1.h"
#include "app/PersonFileCommands.h"
#include "data/ClientData.h"
#include "platform/ui/Modal.h"

namespace app {

void mnuKAMSearch_Click() {
    if (!data::CD().app.NetworkLoggedOn) {
        // The log-on window opens over the main window; the search waits for the next choice.
        AskLogOn("Please Log-on to Network before you can do a KAM Search. Do you want to Log-on now?",
                 "KAM Search / Log-On ?");
        return;
    }
    if (!CheckMasterReachable()) return;
    ui::Hourglass();
    auto& w = ui::Get<admin::frmKAMPersonalSearch>();
    if (w.IsMinimized()) {
        ui::Beep();
    } else {
        w.Show();
        w.ZOrder();
    }
    ui::NormalPointer();
}

void InstallKAMPersonalSearch(MDIForm1& main) {
    admin::PersonalSearch().NEW_SUB = [] { NEW_SUB(); };
    main.SetCommand("mnuKAMSearch", [] { mnuKAMSearch_Click(); });
}

} // namespace app
