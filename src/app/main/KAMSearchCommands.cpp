#include "app/main/KAMSearchCommands.h"

#include "admin/frmKAMEntitySearch.h"
#include "admin/frmKAMPersonalSearch.h"
#include "app/files/CompanyFileCommands.h"
#include "app/main/MDIForm1.h"
#include "app/files/PersonFileCommands.h"
#include "app/files/TrustFileCommands.h"
#include "data/ClientData.h"
#include "platform/ui/Modal.h"

namespace app {

namespace {

// The search command of one kind of client: a logged-on user whose master answers gets
// the search window (only a beep when it is minimised).
template <class Window> void ShowSearch(const QString& masterPath) {
    if (!data::CD().app.NetworkLoggedOn) {
        // The log-on window opens over the main window; the search waits for the next choice.
        AskLogOn("Please Log-on to Network before you can do a KAM Search. Do you want to Log-on now?",
                 "KAM Search / Log-On ?");
        return;
    }
    if (!CheckMasterReachable({}, masterPath)) return;
    ui::Hourglass();
    auto& w = ui::Get<Window>();
    if (w.IsMinimized()) {
        ui::Beep();
    } else {
        w.Show();
        w.ZOrder();
    }
    ui::NormalPointer();
}

} // namespace

void mnuKAMSearch_Click() { ShowSearch<admin::frmKAMPersonalSearch>(data::CD().app.DbPathPersonMain); }
void mnuKAMTrustsSearch_Click() { ShowSearch<admin::frmKAMTrustsSearch>(data::CD().app.DbPathTrustMain); }
void mnuKAMCompSearch_Click() { ShowSearch<admin::frmKAMCompSearch>(data::CD().app.DbPathCompanyMain); }

namespace {

// The searches give up the open client through the File menus' own routines: the trust's
// and the company's through their session's one leave for a search.
class FileMenuRelease final : public admin::OpenClientRelease {
  public:
    void LeavePerson() override { NEW_SUB(); }
    bool LeaveTrust() override { return app::SaveTrustUnsaved() != LeaveOutcome::Kept; }
    bool LeaveCompany() override { return NEW_Company_SUB() != LeaveOutcome::Kept; }
};

} // namespace

void SetKAMSearchRelease() {
    static FileMenuRelease release;
    admin::SetOpenClientRelease(&release);
}

void AddKAMSearchCommands(MDIForm1& main) {
    main.SetCommand("mnuKAMSearch", [] { mnuKAMSearch_Click(); });
    main.SetCommand("mnuKAMTrustsSearch", [] { mnuKAMTrustsSearch_Click(); });
    main.SetCommand("mnuKAMCompSearch", [] { mnuKAMCompSearch_Click(); });
}

} // namespace app
