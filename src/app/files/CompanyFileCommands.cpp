#include "app/files/CompanyFileCommands.h"

#include "app/files/ClientSession.h"
#include "admin/frmKAMEntitySearch.h"
#include "app/files/ClientFileCommands.h"
#include "app/main/MDIForm1.h"
#include "app/files/PersonFileCommands.h"
#include "app/files/FileWindows.h"
#include "app/main/UnloadForms.h"
#include "app/files/frmBrowseCompany.h"
#include "app/files/frmDeleteCompany.h"
#include "app/files/frmSaveCompanyAs.h"
#include "app/files/frmTempOfflineSaveCompany.h"
#include "company/frmCompanyDetails.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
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

void Browse() {
    ShowClientList(CompanyKind(), WindowOf<frmBrowseCompany>(), SubWindowsClosed::AfterReady,
                   "Please Log-on to Network before you can Browse Files. Do you want to Log-on now?",
                   "Kelvor Company Section Browse / Log-On ?",
                   CompanyKind().face.openQuestion, CompanyKind().face.openQuestionTitle, 0);
}

void Save() {
    ClientSession::Of(data::Kind::Company).saveCommand(
        "Please Log-on to Network before you can Save Files. Do you want to Log-on now?",
        "Kelvor Company Section Save / Log-On ?");
}

void showDialog(const MakeWindow& dialog, const QString& logOnText, ui::Taking taking = ui::Taking::Command) {
    ShowClientDialog(CompanyKind(), dialog, logOnText, "Kelvor Company Section Save / Log-On ?", taking);
}

} // namespace

void mnuCompFile_Click(int index) {
    switch (index) {
    case 1: ClientSession::Of(data::Kind::Company).initialise(); break;
    case 2: Browse(); break;
    case 3: Save(); break;
    case 4:
        showDialog(WindowOf<frmSaveCompanyAs>(),
                   "Please Log-on to Network before you can Save File As. Do you want to Log-on now?",
                   ui::Taking::Save);
        break;
    case 5: showDialog(WindowOf<frmTempOfflineSaveCompany>(), QString(), ui::Taking::Save); break;
    case 6:
        showDialog(WindowOf<frmDeleteCompany>(),
                   "Please Log-on to Network before you can Delete Files. Do you want to Log-on now?");
        break;
    default: break; // the hidden entries carry no command
    }
}

bool NEWUNLOADCOMPANY() {
    closeGrid();
    // The windows close on the old company; then it is released, emptied and reset.
    ui::Hourglass();
    UnloadCompanyForms();
    const store::CompanyUnloadResult r = store::NEWUNLOADCOMPANY();
    ui::NormalPointer();
    return NoteWorkListsCleared(data::Kind::Company, r.empty.ok(), r.empty.description);
}

LeaveOutcome NEW_Company_SUB() {
    closeGrid();
    return ClientSession::Of(data::Kind::Company).leaveForSearch(
        "Current Company Tax changes have not been saved. Do you want to save them. ?");
}

void GET_TEMP_COMPANY_DATA() {
    ui::Hourglass();
    const store::CompanyRecoverResult r = store::RecoverOfflineCompany();
    ui::NormalPointer();
    if (!r.failures.isEmpty())
        ui::MsgBox("The Temporary Off-Line Saved company could not be read. Not read:" + crlf + r.failures.join(crlf) +
                       crlf + crlf + "The saved company is kept unchanged in the local Kelvor company database.",
                   ui::vbOKOnly | ui::vbExclamation, "Temporary Off-Line Save");
    if (!r.loaded) return;
    // Brought back as the off-line save kept it, which the store settled: no change of the
    // user's (the off-line save stays until it is saved).
    CompanyKind().showDetails();
}

void ShowCompanyNetworkMessage() { ShowOpenNetworkMessage(); }

std::unique_ptr<FileCommandsShut> ShutCompanyCommands() {
    return std::make_unique<FileCommandsShut>(std::vector<QString>{"mnuCompanyTax"}, std::vector<int>{});
}

void ConnectCompanyFileCommands(MDIForm1& main) {
    main.SetArrayCommand("mnuCompFile", [](int index) { mnuCompFile_Click(index); });
}

} // namespace app
