#include "app/files/ClientFileCommands.h"

#include "app/main/MDIForm1.h"
#include "app/files/ClientSession.h"
#include "app/files/PersonFileCommands.h"
#include "app/files/RefusedEntries.h"
#include "app/network/NetworkCommands.h"
#include "data/ClientData.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"

namespace app {

namespace {
const char* const kOfflineHint = "Or goto 'File' 'Temporary Off-Line Save' menu option.";
const char* const kProgramTitle = "Kelvor2026";
} // namespace

bool MasterReady(const ClientKind& k, const QString& logOnText, const QString& title, bool offlineHint) {
    if (!data::CD().app.NetworkLoggedOn) {
        ui::NormalPointer();
        AskLogOn(logOnText, title);
        return false;
    }
    return CheckMasterReachable(offlineHint ? QStringList{kOfflineHint} : QStringList{}, k.masterPath());
}

void ShowClientDialog(const ClientKind& k, const MakeWindow& dialog, const QString& logOnText, const QString& title,
                      ui::Taking taking) {
    // Save As and the off-line save stop on a refused entry standing in the field before
    // their window takes the focus from it.
    if (taking == ui::Taking::Save ? !TakeEntriesForSave(k.kind) : !ui::TakeFocusedEntry(taking)) return;
    ui::Hourglass();
    k.closeSubWindows();
    if (!logOnText.isEmpty() && !MasterReady(k, logOnText, title, k.face.hintOnDialogs)) {
        ui::NormalPointer();
        return;
    }
    ShowFileDialogAtTop(dialog());
}

void ReportClientSaveFailed(const ClientKind& k, const store::SaveOutcome& r) {
    if (r.noName) {
        ui::MsgBox(k.face.noNameText, ui::vbOKOnly, k.face.noNameTitle);
        return;
    }
    if (r.deleted() && *k.face.saveAsItem) {
        // Deleted from the master since it was opened: what is open is kept, and Save As
        // stores it as a new client; No leaves it open, unsaved.
        if (ui::MsgBox("The File has NOT been saved!\r\n" + r.failure +
                           "\r\n\r\nDo you want to save it as a new file (Save As)?",
                       ui::vbYesNo | ui::vbExclamation, "File Not Saved!") == ui::vbYes)
            if (MDIForm1* main = MDIForm1::Instance()) main->RunItem(k.face.saveAsItem);
        return;
    }
    // A save refused because the log-on has ended shows the user logged off as it says so.
    LogOffIfLogonEnded(r.step);
    ReportSaveFailed(r.failure);
}

void ShowClientList(const ClientKind& k, const MakeWindow& list, SubWindowsClosed order, const QString& logOnText,
                    const QString& title, const QString& question, const QString& questionTitle, int topTwips) {
    if (order == SubWindowsClosed::First) k.closeSubWindows();
    if (!MasterReady(k, logOnText, title, false)) return;
    if (order == SubWindowsClosed::AfterReady) k.closeSubWindows();
    if (ClientSession::Of(k.kind).leaveForOpen(question, questionTitle) == LeaveOutcome::Kept) return;
    ui::Form& w = list();
    if (MDIForm1* main = MDIForm1::Instance())
        main->PlaceAndShow(&w, 0, topTwips);
    else
        w.Show();
}

bool RefusedWhileOfflineHeld(const ClientKind& k) {
    if (!k.offlineHeld()) return false;
    ui::MsgBox(k.face.offlineHeldText, ui::vbOKOnly, kProgramTitle);
    return true;
}

} // namespace app
