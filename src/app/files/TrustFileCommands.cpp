#include "app/files/TrustFileCommands.h"

#include "app/files/ClientFileCommands.h"
#include "app/files/ClientSession.h"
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
#include "platform/ui/FocusedEntry.h"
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
    // A calculator holding a refused entry stays open (its OK by code would close it over
    // the typing): the question or the save that follows asks about it.
    if (A().PRICalcTrustOpen == 1) trust::OkOpenRentalCalculator();
    if (A().CGTCalcTrustOpen == 1) trust::OkOpenCGTCalculator();
}

bool SaveOpenTrust() {
    const store::SaveOutcome r = ClientSession::Of(data::Kind::Trust).save();
    if (r.saved) return true;
    ui::NormalPointer();
    ReportClientSaveFailed(TrustKind(), r);
    return false;
}

bool NEWUNLOADTRUST() {
    CloseTrustCalculators();
    // The windows close on the trust they show; then it is released, emptied and reset.
    UnloadTrustForms();
    const store::UnloadResult r = store::NEWUNLOADTRUST();
    ui::NormalPointer();
    return NoteWorkListsCleared(data::Kind::Trust, r.empty.ok(), r.empty.description);
}

namespace {
void Browse() {
    ShowClientList(TrustKind(), WindowOf<frmBrowseTrust>(), SubWindowsClosed::AfterReady,
                   "Please Log-on to Network before you can Browse Files. Do you want to Log-on now?",
                   "Kelvor Trust Section Browse / Log-On ?",
                   TrustKind().face.openQuestion, TrustKind().face.openQuestionTitle, 0);
}

void Save() {
    ClientSession::Of(data::Kind::Trust).saveCommand(
        "Please Log-on to Network before you can Save Files. Do you want to Log-on now?",
        "Kelvor Trust Section Save / Log-On ?");
}

// Save As, Temporary Off-Line Save and Delete: their window at the left, 1200 twips down.
void SaveAs() {
    ShowClientDialog(TrustKind(), WindowOf<frmSaveTrustAs>(),
                     "Please Log-on to Network before you can Save File As. Do you want to Log-on now?",
                     "Kelvor Trust Section Save / Log-On ?", ui::Taking::Save);
}

void TempOfflineSave() {
    ShowClientDialog(TrustKind(), WindowOf<frmTempOfflineSaveTrust>(), {}, {}, ui::Taking::Save);
}

void Delete() {
    ShowClientDialog(TrustKind(), WindowOf<frmDeleteTrust>(),
                     "Please Log-on to Network before you can Delete File/s. Do you want to Log-on now?",
                     "Kelvor Trust Section Delete / Log-On ?");
}

// Import and the two remote-media items: only the unsaved-changes prompt.
void PromptOnly() {
    CloseTrustCalculators();
    if (!ClientSession::Of(data::Kind::Trust).changed()) return;
    if (ui::MsgBox("Current changes have not been saved. Do you want to save them. ?",
                   ui::vbYesNoCancel | ui::vbQuestion, "Import Data ?") != ui::vbYes)
        return;
    ui::Hourglass();
    if (SaveOpenTrust()) ui::NormalPointer();
}
} // namespace

LeaveOutcome SaveTrustUnsaved() {
    CloseTrustCalculators();
    return ClientSession::Of(data::Kind::Trust).leaveForSearch(
        "Current changes have not been saved. Do you want to save them. ?");
}

void mnuTrustFile_Click(int index) {
    switch (index) {
    case 1: return ClientSession::Of(data::Kind::Trust).initialise();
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
    // Bringing it back is no change of the user's (the off-line save stays until it is
    // saved): the store settles it once its figures are formed.
    const store::RecoverResult r = store::RecoverOfflineTrust();
    ui::NormalPointer();
    if (!r.failures.isEmpty())
        ui::MsgBox("The Temporary Off-Line Saved trust could not be read completely. Not read:" + crlf +
                       r.failures.join(crlf) + crlf + crlf +
                       "The saved rows are kept unchanged in the local Kelvor database.",
                   ui::vbOKOnly | ui::vbExclamation, "Temporary Off-Line Save");
    if (!r.loaded) return;
    TrustKind().showDetails();
}

std::unique_ptr<FileCommandsShut> ShutTrustCommands() {
    return std::make_unique<FileCommandsShut>(std::vector<QString>{"mnuTrust"}, std::vector<int>{19, 20, 21});
}

store::OpenResult OpenTrustFromList(double key) {
    return store::OpenTrust(key, [] { UnloadTrustForms(); });
}

void ConnectTrustFileCommands(MDIForm1& main) {
    main.SetArrayCommand("mnuTrustFile", [](int index) { mnuTrustFile_Click(index); });
    main.SetCommand("mnuTrustFileSAveToA(1)", [] { mnuTrustFile_Click(9); });
    main.SetCommand("mnuTrustFileReadFromA(1)", [] { mnuTrustFile_Click(9); });
}

} // namespace app
