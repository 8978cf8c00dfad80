#include "app/files/CompanyFileCommands.h"

#include "admin/frmKAMEntitySearch.h"
#include "app/files/ClientFileCommands.h"
#include "app/main/MDIForm1.h"
#include "app/files/PersonFileCommands.h"
#include "app/files/PersonOpenWindows.h"
#include "app/main/UnloadForms.h"
#include "app/files/frmBrowseCompany.h"
#include "app/files/frmDeleteCompany.h"
#include "app/files/frmSaveCompanyAs.h"
#include "app/files/frmTempOfflineSaveCompany.h"
#include "company/frmCompanyDetails.h"
#include "data/ClientData.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "store/records/company_open.h"

#include <QAction>

namespace app {

namespace {

using data::A;
using data::C;
const QString crlf = QStringLiteral("\r\n");

void closeGrid() { CompanyKind().closeSubWindows(); }

// The company master reachable; a lost network gives the short message (Initialise)
// or the long one that points to the off-line save.
bool ready(const QString& logOnText, const QString& title, bool longMessage) {
    return MasterReady(CompanyKind(), logOnText, title, longMessage);
}

// The save asked for before the company is left; false (with its message) when it failed,
// and then nothing is unloaded.
bool saveBeforeLeaving() {
    const ClientSaveOutcome r = CompanyKind().save(false);
    if (r.saved) return true;
    ui::NormalPointer();
    ReportClientSaveFailed(CompanyKind(), r);
    return false;
}

// The Yes of a question before leaving: the save, asked to unload the company itself.
bool saveAndUnload() {
    ui::Hourglass();
    C().CompanyUnloadAfterSave = 1;
    if (!saveBeforeLeaving()) {
        C().CompanyUnloadAfterSave = 0;
        return false;
    }
    NEWUNLOADCOMPANY();
    ui::NormalPointer();
    return true;
}

void showDetails() { CompanyKind().showDetails(); }

void Initialise() {
    if (RefusedWhileOfflineHeld(CompanyKind())) return;
    closeGrid();
    if (A().CompanyChanged == 1) {
        const int answer = ui::MsgBox("Current Company changes have not been saved. Do you want to save them. ?",
                                      ui::vbYesNoCancel | ui::vbQuestion, "NEW ?");
        if (answer == ui::vbCancel) return;
        if (answer == ui::vbYes) {
            if (!ready("Please Log-on to Network before you can Save File/s. Do you want to Log-on now?",
                       "Kelvor Company Section Initialise / Log-On ?", false))
                return;
            saveAndUnload(); // the admin manager's company search stays open on this path
            return;
        }
    }
    NEWUNLOADCOMPANY();
    // An empty company is started: the admin manager's company search closes with it.
    if (ui::IsLoaded<admin::frmKAMCompSearch>()) ui::Get<admin::frmKAMCompSearch>().Unload();
}

void Browse() {
    ShowClientList(CompanyKind(), ui::Get<frmBrowseCompany>(),
                   "Please Log-on to Network before you can Browse Files. Do you want to Log-on now?",
                   "Kelvor Company Section Browse / Log-On ?",
                   "Current Company changes have not been saved. Do you want to save them. ?", "BROWSE Company ?", 0);
}

void Save() {
    SaveClient(CompanyKind(), "Please Log-on to Network before you can Save Files. Do you want to Log-on now?",
               "Kelvor Company Section Save / Log-On ?");
}

void showDialog(ui::Form& dialog, const QString& logOnText) {
    ShowClientDialog(CompanyKind(), dialog, logOnText, "Kelvor Company Section Save / Log-On ?");
}

} // namespace

store::CompanySaveResult SaveCompany() {
    if (C().CompanyFromStore == 1 || A().CompanySavedAsNew == 1) return store::EDITSAVECOMPANY();
    return store::SAVECOMPANYSUB();
}

void ReportCompanySaveFailed(const store::CompanySaveResult& r) {
    ReportClientSaveFailed(CompanyKind(), {r.saved, r.noName, r.failure});
}

void mnuCompFile_Click(int index) {
    switch (index) {
    case 1:
        Initialise();
        break;
    case 2:
        Browse();
        break;
    case 3:
        Save();
        break;
    case 4:
        showDialog(ui::Get<frmSaveCompanyAs>(),
                   "Please Log-on to Network before you can Save File As. Do you want to Log-on now?");
        break;
    case 5:
        showDialog(ui::Get<frmTempOfflineSaveCompany>(), QString());
        break;
    case 6:
        showDialog(ui::Get<frmDeleteCompany>(),
                   "Please Log-on to Network before you can Delete Files. Do you want to Log-on now?");
        break;
    default:
        break; // the hidden entries carry no command
    }
}

void NEWUNLOADCOMPANY() {
    closeGrid();
    // The windows close on the old company; then it is released, emptied and reset.
    ui::Hourglass();
    UnloadCompanyForms();
    store::NEWUNLOADCOMPANY();
    ui::NormalPointer();
}

void NEW_Company_SUB() {
    closeGrid();
    if (A().CompanyChanged == 1) {
        const int answer = ui::MsgBox("Current Company Tax changes have not been saved. Do you want to save them. ?",
                                      ui::vbYesNoCancel | ui::vbQuestion, "NEW ?");
        if (answer == ui::vbCancel) return;
        if (answer == ui::vbYes) {
            saveAndUnload();
            return;
        }
    }
    NEWUNLOADCOMPANY();
}

void GET_TEMP_COMPANY_DATA() {
    ui::Hourglass();
    const store::CompanyRecoverResult r = store::RecoverOfflineCompany();
    ui::NormalPointer();
    if (!r.failures.isEmpty())
        ui::MsgBox("The Temporary Off-Line Saved company could not be read. Not read:" + crlf + r.failures.join(crlf) +
                       crlf + crlf + "The saved company is kept unchanged in the local Kelvor company database.",
                   ui::vbOKOnly | ui::vbExclamation, "Temporary Off-Line Save");
    if (r.loaded) showDetails();
}

void ShowCompanyNetworkMessage() { ShowOpenNetworkMessage(); }

bool OpenChosenCompany(double key, ui::Form& window) { return OpenChosenClient(CompanyKind(), key, window); }

std::unique_ptr<FileCommandsShut> ShutCompanyCommands() {
    return std::make_unique<FileCommandsShut>(std::vector<QString>{"mnuCompanyTax"}, std::vector<int>{});
}

void InstallCompanyFileCommands(MDIForm1& main) {
    main.SetArrayCommand("mnuCompFile", [](int index) { mnuCompFile_Click(index); });
}

} // namespace app
