#include "app/files/ClientFileCommands.h"

#include "app/main/MDIForm1.h"
#include "app/files/PersonFileCommands.h"
#include "app/network/NetworkCommands.h"
#include "data/ClientData.h"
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

void ShowClientDialog(const ClientKind& k, ui::Form& dialog, const QString& logOnText, const QString& title) {
    ui::Hourglass();
    k.closeSubWindows();
    if (!logOnText.isEmpty() && !MasterReady(k, logOnText, title, k.hintOnDialogs)) return;
    ShowFileDialogAtTop(dialog);
}

void ReportClientSaveFailed(const ClientKind& k, const ClientSaveOutcome& r) {
    if (r.noName) ui::MsgBox(k.noNameText, ui::vbOKOnly, k.noNameTitle);
    else ReportSaveFailed(r.failure);
}

void SaveClient(const ClientKind& k, const QString& logOnText, const QString& title) {
    ui::Hourglass();
    k.closeSubWindows();
    if (k.name().trimmed().isEmpty()) {
        ui::MsgBox(k.noNameText, ui::vbOKOnly, k.noNameTitle);
        ui::NormalPointer();
        return;
    }
    if (!MasterReady(k, logOnText, title, true)) return;
    const ClientSaveOutcome r = k.save(true);
    ui::NormalPointer();
    if (!r.saved) {
        // Nothing is unloaded: the client, its lock and its working copy stay as they are.
        ReportClientSaveFailed(k, r);
        return;
    }
    if (AskKeepWorking(k.whose)) return;
    // The unload frees the client's row by its number and this log-on's token.
    k.unload();
}

bool LeaveForAnother(const ClientKind& k, const QString& question, const QString& title) {
    if (!k.changed()) return true;
    const int answer = ui::MsgBox(question, ui::vbYesNoCancel | ui::vbQuestion, title);
    if (answer == ui::vbCancel) return false;
    if (answer == ui::vbYes) {
        ui::Hourglass();
        const ClientSaveOutcome r = k.save(false);
        ui::NormalPointer();
        if (!r.saved) {
            // The open client, its lock and its working copy stay as they are.
            ReportClientSaveFailed(k, r);
            return false;
        }
    }
    k.leaveForOpen();
    return true;
}

void ShowClientList(const ClientKind& k, ui::Form& list, const QString& logOnText, const QString& title,
                    const QString& question, const QString& questionTitle, int topTwips) {
    if (k.closeBeforeLogOnCheck) k.closeSubWindows();
    if (!MasterReady(k, logOnText, title, false)) return;
    if (!k.closeBeforeLogOnCheck) k.closeSubWindows();
    if (!LeaveForAnother(k, question, questionTitle)) return;
    if (MDIForm1* main = MDIForm1::Instance()) main->PlaceAndShow(&list, 0, topTwips);
    else list.Show();
}

bool RefusedWhileOfflineHeld(const ClientKind& k) {
    if (!k.offlineHeld()) return false;
    ui::MsgBox(k.offlineHeldText, ui::vbOKOnly, kProgramTitle);
    return true;
}

bool OpenChosenClient(const ClientKind& k, double key, ui::Form& window) {
    k.closeSubWindows();
    ui::Hourglass();
    const store::OpenResult r = k.openStored(key);
    ui::NormalPointer();
    switch (r.outcome) {
    case store::OpenOutcome::Opened:
        break;
    case store::OpenOutcome::NetworkLost:
        k.networkMessage();
        return false;
    case store::OpenOutcome::Locked:
        ui::MsgBox(k.alreadyOpened(r.holder) + "\r\n\r\n" + HowAHoldIsFreed(r.holder), ui::vbOKOnly, k.lockedTitle);
        return false;
    default:
        ui::MsgBox(k.notOpened + "\r\n" + r.failure, ui::vbOKOnly | ui::vbExclamation, "File Not Opened!");
        return false;
    }
    window.Unload();
    k.showDetails();
    return true;
}

} // namespace app
