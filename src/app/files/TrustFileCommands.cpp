#include "app/files/TrustFileCommands.h"

#include "app/files/ClientFileCommands.h"
#include "app/main/UnloadForms.h"
#include "individual/frmItemise.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "app/main/MDIForm1.h"
#include "app/files/PersonFileCommands.h"
#include "app/files/frmBrowseTrust.h"
#include "app/files/frmDeleteTrust.h"
#include "app/files/frmSaveTrustAs.h"
#include "app/files/frmTempOfflineSaveTrust.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "store/records/person_open.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"
#include "trust/TrustInput.h"
#include "trust/trust_cgt.h"
#include "trust/frmTrustDetails.h"

namespace app {

namespace {
using data::A;
using data::T;
const QString crlf = QStringLiteral("\r\n");
} // namespace

void CloseTrustCalculators() {
    if (A().ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
    if (A().PRICalcTrustOpen == 1) trust::OkOpenRentalCalculator();
    if (A().CGTCalcTrustOpen == 1) trust::OkOpenCGTCalculator();
}

bool TrustMasterReady(const QString& logOnQuestion, const QString& title, bool threeLines) {
    return MasterReady(TrustKind(), logOnQuestion, title, threeLines);
}

bool SaveOpenTrust(bool alsoSavedAsNew) {
    const ClientSaveOutcome r = TrustKind().save(alsoSavedAsNew);
    if (r.saved) return true;
    ui::NormalPointer();
    ReportClientSaveFailed(TrustKind(), r);
    return false;
}

void NEWUNLOADTRUST() {
    CloseTrustCalculators();
    // The windows close on the trust they show; then it is released, emptied and reset.
    UnloadTrustForms();
    store::NEWUNLOADTRUST();
    ui::NormalPointer();
}

namespace {
// Initialise, and the admin manager's prompt: the unsaved changes saved (and the trust
// unloaded by the save), dropped, or kept on Cancel.
void LeaveTrust(const QString& question, const QString& title, bool askLogOn, bool unloadSearch) {
    if (A().TrustChanged == 1) {
        const int answer = ui::MsgBox(question, ui::vbYesNoCancel | ui::vbQuestion, title);
        if (answer == ui::vbCancel) return;
        if (answer == ui::vbYes) {
            if (askLogOn && !TrustMasterReady("Please Log-on to Network before you can Save File/s. Do you want to "
                                              "Log-on now?",
                                              "Kelvor Trust Section Initialise / Log-On ?", false))
                return;
            ui::Hourglass();
            T().TrustUnloadAfterSave = 1;
            if (!SaveOpenTrust(false)) return; // the trust stays loaded, unsaved
            NEWUNLOADTRUST();
            EmptyTempTrustItemise();
            ui::NormalPointer();
            return;
        }
    }
    NEWUNLOADTRUST();
    EmptyTempTrustItemise();
    (void)unloadSearch; // the admin manager's trust search window is not part of this program yet
}

void Initialise() {
    if (RefusedWhileOfflineHeld(TrustKind())) return;
    CloseTrustCalculators();
    LeaveTrust("Current Trust changes have not been saved. Do you want to save them. ?", "NEW ?", true, true);
}

void Browse() {
    ShowClientList(TrustKind(), ui::Get<frmBrowseTrust>(),
                   "Please Log-on to Network before you can Browse Files. Do you want to Log-on now?",
                   "Kelvor Trust Section Browse / Log-On ?",
                   "Current Trust changes have not been saved. Do you want to save them. ?", "BROWSE ?", 0);
}

void Save() {
    SaveClient(TrustKind(), "Please Log-on to Network before you can Save Files. Do you want to Log-on now?",
               "Kelvor Trust Section Save / Log-On ?");
}

// Save As, Temporary Off-Line Save and Delete: their window at the left, 1200 twips down.
void SaveAs() {
    ShowClientDialog(TrustKind(), ui::Get<frmSaveTrustAs>(),
                     "Please Log-on to Network before you can Save File As. Do you want to Log-on now?",
                     "Kelvor Trust Section Save / Log-On ?");
}

void TempOfflineSave() { ShowClientDialog(TrustKind(), ui::Get<frmTempOfflineSaveTrust>(), {}, {}); }

void Delete() {
    ShowClientDialog(TrustKind(), ui::Get<frmDeleteTrust>(),
                     "Please Log-on to Network before you can Delete File/s. Do you want to Log-on now?",
                     "Kelvor Trust Section Delete / Log-On ?");
}

// Import and the two remote-media items: only the unsaved-changes prompt.
void PromptOnly() {
    CloseTrustCalculators();
    if (A().TrustChanged != 1) return;
    if (ui::MsgBox("Current changes have not been saved. Do you want to save them. ?", ui::vbYesNoCancel | ui::vbQuestion,
                   "Import Data ?") != ui::vbYes)
        return;
    ui::Hourglass();
    if (SaveOpenTrust(false)) ui::NormalPointer();
}
} // namespace

void SaveTrustUnsaved() {
    CloseTrustCalculators();
    LeaveTrust("Current changes have not been saved. Do you want to save them. ?", "NEW ?", false, false);
}

void mnuTrustFile_Click(int index) {
    switch (index) {
    case 1: return Initialise();
    case 2: return Browse();
    case 4: return Save();
    case 5: return SaveAs();
    case 6: return TempOfflineSave();
    case 7: return Delete();
    case 9: return PromptOnly();
    default: return; // 3 and 8 have no command
    }
}

void GET_TEMP_TRUST_DATA() {
    ui::Hourglass();
    const store::RecoverResult r = store::RecoverOfflineTrust();
    if (r.loaded) RecalcOpenedTrust();
    ui::NormalPointer();
    if (!r.failures.isEmpty())
        ui::MsgBox("The Temporary Off-Line Saved trust could not be read completely. Not read:" + crlf +
                       r.failures.join(crlf) + crlf + crlf + "The saved rows are kept unchanged in the local Kelvor database.",
                   ui::vbOKOnly | ui::vbExclamation, "Temporary Off-Line Save");
    if (!r.loaded) return;
    auto& details = ui::Get<trust::frmTrustDetails>();
    if (MDIForm1* main = MDIForm1::Instance()) main->PlaceAndShow(&details, 0, 0);
    else details.Show();
}

std::unique_ptr<FileCommandsShut> ShutTrustCommands() {
    return std::make_unique<FileCommandsShut>(std::vector<QString>{"mnuTrust"}, std::vector<int>{19, 20, 21});
}

store::OpenResult OpenTrustFromList(double key) {
    const store::OpenResult r = store::OpenTrust(key, [] { UnloadTrustForms(); });
    if (r.ok()) RecalcOpenedTrust();
    return r;
}

void RecalcOpenedTrust() {
    // The loss carried to next year stands right after an open, from the stored assets and
    // the loss brought forward, not only after the capital gains calculator's OK.
    auto& t = data::CD().trust;
    if (const auto carried = trust::CGLossCarriedForward(t)) t.CGLossNextYear = *carried;
}

bool OpenChosenTrust(double key, ui::Form& window) { return OpenChosenClient(TrustKind(), key, window); }

void InstallTrustFileCommands(MDIForm1& main) {
    main.SetArrayCommand("mnuTrustFile", [](int index) { mnuTrustFile_Click(index); });
    main.SetCommand("mnuTrustFileSAveToA(1)", [] { mnuTrustFile_Click(9); });
    main.SetCommand("mnuTrustFileReadFromA(1)", [] { mnuTrustFile_Click(9); });
}

} // namespace app
