#include "app/PersonFileCommands.h"

#include "app/LaterRoutines.h"
#include "app/MDIForm1.h"
#include "app/frmTempOfflineSaveNatPerson.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Modal.h"
#include "store/file_commands.h"
#include "store/master_db.h"
#include "store/network_session.h"
#include "store/person_store.h"

#include <QAction>

namespace app {

namespace {
data::AppState& A() { return data::CD().app; }
const QString crlf = QStringLiteral("\r\n");
} // namespace

void CloseSubWindows() {
    if (A().ItemiseWindowOpen == 1) RunIfInstalled(Later().cmdOKItemise_Click);
    if (A().CGTCalcOpen == 1) RunIfInstalled(Later().CGTCalcIncome_cmdOk_Click);
}

void AskLogOn(const QString& text, const QString& title) {
    if (A().NetworkLoggedOn) return;
    if (ui::MsgBox(text, ui::vbYesNo | ui::vbQuestion, title) != ui::vbYes) return;
    if (MDIForm1* main = MDIForm1::Instance()) main->ShowLogonWindow();
}

bool CheckMasterReachable(const QStringList& extraLines) {
    const store::StepResult r = store::RunMasterStep([] { store::OpenMasterForReading(A().DbPathPersonMain)->Close(); });
    if (r.ok() || !db::IsNetworkLoss(r.number)) return true;
    ui::NormalPointer();
    QStringList lines{"It appears that there is a problem with the Network!", "Re-establish the network link and try again?"};
    lines << extraLines;
    ui::MsgBox(lines.join(crlf), ui::vbOKOnly | ui::vbExclamation, "Network Error!");
    return false;
}

void Save_Click() {
    auto& p = data::CD().person;
    ui::Hourglass();
    CloseSubWindows();
    if (p.Surname.trimmed().isEmpty()) {
        ui::MsgBox("To save a file a surname is required !", ui::vbOKOnly, "No Surname !");
        ui::NormalPointer();
        return;
    }
    if (!A().NetworkLoggedOn) {
        ui::NormalPointer();
        AskLogOn("Please Log-on to Network before you Save this File. Do you want to Log-on now?", "Save / Log-On ?");
        return;
    }
    if (!CheckMasterReachable({"Or goto 'File' 'Temporary Off-Line Save' menu option."})) return;
    store::SaveResult saved;
    if (p.PersonFileOpen == 1 || A().PersonSavedAsNew == 1) {
        const store::EditSaveResult r = store::EDITSAVE();
        saved = {r.saved, r.failure};
    } else if (store::Saves().SAVESUB) {
        saved = store::Saves().SAVESUB();
    } else {
        saved = {false, "Saving a person as a new file is not available in this version."};
    }
    ui::NormalPointer();
    if (!saved.saved) {
        // Nothing is unloaded: the working copy, the lock and the open person stay.
        ui::MsgBox("The File has NOT been saved!" + crlf + saved.failure, ui::vbOKOnly | ui::vbExclamation,
                   "File Not Saved!");
        return;
    }
    const QString question = QString(30, ' ') + "The File has been saved!!!" + QString(3, ' ') + crlf +
                             "Do you want to continue working with this taxpayer's data file or do you want" + crlf +
                             "to unload this data file now and make the file available to other network users?" +
                             crlf + crlf + "Do you want to continue working with this taxpayer's data file?";
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion, "File Saved Successfully?") == ui::vbYes) return;
    store::NEWUNLOAD();
}

void TempOfflineSave_Click() {
    ui::Hourglass();
    CloseSubWindows();
    frmTempOfflineSaveNatPerson& w = ui::Get<frmTempOfflineSaveNatPerson>();
    if (w.IsMinimized()) {
        ui::Beep();
    } else if (MDIForm1* main = MDIForm1::Instance()) {
        main->PlaceAndShow(&w, 0, 1200);
    } else {
        w.Show();
    }
    ui::NormalPointer();
}

void InstallPersonFileCommands(MDIForm1& main) {
    store::InstallPersonSaves();
    main.SetCommand("Save", [] { Save_Click(); });
    main.SetCommand("TempOfflineSave", [] { TempOfflineSave_Click(); });
}

} // namespace app
