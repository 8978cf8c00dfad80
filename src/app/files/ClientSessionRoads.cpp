// The roads of a kind's commands, the session's own: the saves, Save, the leaves by their
// road, the open from a list, Initialise. Each leads by name to the kind's steps
// (ClientKind) and to the store's one save (store::SaveClientFile, SaveOverFile,
// SaveAsNew), open (the kind's openStored) and unload (the kind's unload, over
// store::UnloadClient). No save leaves the client: a leave saves, closes the kind's
// windows, then unloads, in that order.

#include "app/files/ClientSession.h"

#include "app/files/ClientFileCommands.h"
#include "app/files/ClientKind.h"
#include "app/files/FileWindows.h"
#include "app/files/RefusedEntries.h"
#include "app/main/UnloadForms.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "store/records/file_commands.h"

#include <optional>

namespace app {

namespace {

// The refusal of every save of the kind while the last client's working lists are still
// there: a save would file them under the client open now.
std::optional<store::SaveOutcome> refusedForLists(data::Kind kind) {
    const QString refusal = WorkListsRefusal(kind);
    if (refusal.isEmpty()) return std::nullopt;
    return store::Refused<store::SaveOutcome>(refusal);
}

} // namespace

// ---------------------------------------------------------------- the saves

store::SaveOutcome ClientSession::save() const {
    if (auto r = refusedForLists(kind_)) return *r;
    return store::SaveClientFile(kind_);
}

store::SaveOutcome ClientSession::saveOffline() const {
    if (auto r = refusedForLists(kind_)) return *r;
    return store::SaveOverFile(kind_, store::SaveOverMode::OffLine);
}

store::SaveOutcome ClientSession::saveAsNew(const QStringList& typed) const {
    if (auto r = refusedForLists(kind_)) return *r;
    const ClientKind& k = client();
    // The client, its file and its lock are as they were should the save not go through.
    const std::function<void()> giveBack = k.keepForSaveAs();
    const QString fault = k.takeSaveAsTyped(typed);
    if (!fault.isEmpty()) {
        giveBack();
        return store::Refused<store::SaveOutcome>(fault);
    }
    const store::SaveOutcome r = store::SaveAsNew(kind_, store::SaveNewMode::SaveAs);
    if (!r.saved) giveBack();
    return r;
}

// ---------------------------------------------------------------- Save

void ClientSession::saveCommand(const QString& logOnText, const QString& title) const {
    // A refused entry that stands in any of the kind's fields is told again, however often
    // Save is pressed.
    if (!TakeEntriesForSave(kind_)) return;
    const ClientKind& k = client();
    ui::Hourglass();
    k.closeSubWindows();
    if (k.name().trimmed().isEmpty()) {
        ui::MsgBox(k.face.noNameText, ui::vbOKOnly, k.face.noNameTitle);
        ui::NormalPointer();
        return;
    }
    if (!MasterReady(k, logOnText, title, true)) return;
    const store::SaveOutcome r = save();
    ui::NormalPointer();
    if (!r.saved) {
        // Nothing is unloaded: the client, its lock and its working copy stay as they are.
        ReportClientSaveFailed(k, r);
        return;
    }
    if (AskKeepWorking(k.face.whose, SavedClientName(kind_))) return;
    // The unload frees the client's row by its number and this log-on's token.
    unload();
}

// ---------------------------------------------------------------- the leaves

// It first takes the entry of the field being typed in and leaves the focus out of every
// window, since a window closed after the reset, or left open over the next client, would
// otherwise store that field into the next client. The kind's unload is the store's one
// UnloadClient, which empties the client's working tables and its working lists in one
// transaction: that is the leave's one emptying, and its outcome is told once.
void ClientSession::unload() const {
    ui::TakeFocusedEntryAndLeave();
    DropRefusedEntries(kind_);
    client().unload();
}

struct ClientSession::Road {
    QString question;
    QString title;
    bool askLogOn = false; // the log-on and the master proved before the save
    bool forOpen = false;  // another client is opened next: an unchanged one is not left first
};

LeaveOutcome ClientSession::leaveForInitialise() const {
    return leaveBy({client().face.initialiseQuestion, QStringLiteral("NEW ?"), true, false});
}

LeaveOutcome ClientSession::leaveForSearch(const QString& question) const {
    return leaveBy({question, QStringLiteral("NEW ?"), false, false});
}

LeaveOutcome ClientSession::leaveForOpen(const QString& question, const QString& title) const {
    return leaveBy({question, title, false, true});
}

LeaveOutcome ClientSession::leaveBy(const Road& road) const {
    const ClientKind& k = client();
    // A refused entry standing in one of the client's fields is asked about as a change: No
    // drops it with the client, Yes stops on its message, Cancel keeps it as typed.
    if (!changed() && !RefusedEntryStandsIn(kind_)) {
        // Another client opened next replaces this one itself.
        if (!road.forOpen) unload();
        return LeaveOutcome::Left;
    }
    const int answer = ui::MsgBox(road.question, ui::vbYesNoCancel | ui::vbQuestion, road.title);
    if (answer == ui::vbYes) {
        // Yes saves: a refused entry standing in the field stops it with the field's message.
        if (!TakeEntriesForSave(kind_)) return LeaveOutcome::Kept;
        if (road.askLogOn && !MasterReady(k, k.face.initialiseLogOnText, k.face.initialiseLogOnTitle, false))
            return LeaveOutcome::Kept;
        ui::Hourglass();
        if (!road.forOpen && k.name().trimmed().isEmpty()) {
            ui::NormalPointer();
            ui::MsgBox(k.face.noNameText, ui::vbOKOnly, k.face.noNameTitle);
            k.nameWanted();
            return LeaveOutcome::Kept;
        }
        // The save leaves the client open: its windows close on what was saved, then the
        // unload lets it go.
        const store::SaveOutcome r = save();
        ui::NormalPointer();
        if (!r.saved) {
            // Nothing is unloaded: the client, its lock and its working copy stay as they are.
            ReportClientSaveFailed(k, r);
            return LeaveOutcome::Kept;
        }
        unload();
        return LeaveOutcome::Saved;
    }
    if (answer != ui::vbNo) return LeaveOutcome::Kept; // Cancel, Esc or the box closed
    unload();
    return LeaveOutcome::Dropped;
}

// ---------------------------------------------------------------- the open from a list

bool ClientSession::openChosen(double key, ui::Form& window, const QString& question,
                               const QString& questionTitle) const {
    if (!ui::TakeFocusedEntry()) return false;
    const ClientKind& k = client();
    // The grid and the calculators put what they hold into the client first, as at Browse.
    k.closeSubWindows();
    if (leaveForOpen(question, questionTitle) == LeaveOutcome::Kept) return false;
    ui::Hourglass();
    const store::OpenResult r = k.openStored(key);
    ui::NormalPointer();
    switch (r.outcome) {
    case store::OpenOutcome::Opened: break;
    case store::OpenOutcome::NetworkLost: k.networkMessage(); return false;
    case store::OpenOutcome::Locked:
        ui::MsgBox(k.alreadyOpened(r.holder) + "\r\n\r\n" + HowAHoldIsFreed(r.holder), ui::vbOKOnly,
                   k.face.lockedTitle);
        return false;
    default:
        ui::MsgBox(k.face.notOpened + "\r\n" + r.failure, ui::vbOKOnly | ui::vbExclamation, "File Not Opened!");
        return false;
    }
    // The open emptied the working lists before it filled them with this client's.
    NoteWorkListsEmpty(kind_);
    window.Unload();
    // Opening a client and showing it is no change of the user's: the store settled it with
    // its figures formed, so the next command that leaves it asks nothing.
    k.showDetails();
    return true;
}

// ---------------------------------------------------------------- Initialise

void ClientSession::initialise() const {
    const ClientKind& k = client();
    if (RefusedWhileOfflineHeld(k)) return;
    k.closeSubWindows();
    const LeaveOutcome out = leaveForInitialise();
    const bool dropped = out == LeaveOutcome::Dropped || out == LeaveOutcome::Left;
    if (dropped || k.face.searchClosedAfterAnyAnswer) k.closeSearch();
    k.afterInitialise();
}

} // namespace app
