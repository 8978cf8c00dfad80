#include "app/network/frmLogOff.h"

#include "app/files/RefusedEntries.h"
#include "app/main/UnloadForms.h"
#include "app/network/NetworkCommands.h"
#include "app/main/frmAutoSummary.h"
#include "data/ClientData.h"
#include "store/network_session.h"
#include "store/records/client_store.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "store/records/file_state.h"

namespace app {

namespace {
using data::A;
const QString crlf = QStringLiteral("\r\n");
const char* const kProgramTitle = "Kelvor2026";
} // namespace

void ShowFilesNotReleased(const store::ReleaseResult& r) {
    ui::NormalPointer();
    ui::MsgBox("The files you held could not be released in:" + crlf + r.failed.join(crlf) + crlf + crlf +
                   r.firstFailure + crlf + crlf + "They are freed at your next log-off.",
               ui::vbExclamation | ui::vbOKOnly, "Network Error!");
}

frmLogOff::frmLogOff() {
    setObjectName("frmLogOff");
    setCaption("Log off");
    setClientSize(4680, 1500);
    Label1 = new ui::Label(this, "Current User name :");
    Label1->setObjectName("Label1");
    Label1->Move(240, 255, 1560, 255);
    Text1 = new ui::TextBox(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->Move(1860, 210, 2580, 315);
    cmdLogOff = new ui::CommandButton(this, "&Log Off");
    cmdLogOff->setObjectName("cmdLogOff");
    cmdLogOff->Move(3240, 780, 1200, 435);
    connect(cmdLogOff, &ui::CommandButton::Click, this, [this] { cmdLogOff_Click(); });
}

void frmLogOff::Form_Load() {
    SetFixedChildBorder(this);
    Text1->setText(A().CurrentUserName);
}

namespace {

// The question of a lost network; true when the user will try again (the window stays).
bool AskNetworkRetry() {
    const int answer = ui::MsgBox(
        "It appears that there is a problem with the Network!" + crlf +
            "Do you want to Re-establish the network link and try again?" + crlf +
            "If you select NO Kelvor will allow you to Exit the Log-Off procedure and Temporary Off-Line Save your "
            "current assessment!!!",
        ui::vbYesNo | ui::vbQuestion, "Network Error Logging-Off ! ");
    if (answer == ui::vbYes) return true;
    // Work on off-line: the open clients, the working copies and the locks stay as they
    // are, so the clients can be kept by a temporary off-line save.
    A().NetworkLoggedOn = false;
    ShowLoggedOffState();
    return false;
}

} // namespace

void frmLogOff::cmdLogOff_Click() {
    if (RunLogOff()) Unload();
}

void LogOffBeforeExit() {
    if (RunLogOff() && ui::IsLoaded<frmLogOff>()) ui::Get<frmLogOff>().Unload();
}

bool RunLogOff() {
    auto& app = A();
    if (!app.NetworkLoggedOn) return true;
    // 1. The open calculation windows carry their results into their screens.
    FinishCalculationWindows();

    // 2. The connection test.
    const store::StepResult reach = store::CheckReach(app.DbPathPersonMain, "Kelv2026");
    if (reach.outcome == store::StepOutcome::NetworkLost) return !AskNetworkRetry();

    // 3. The save question.
    bool save = false;
    // A refused entry left standing in a field is typing no client holds yet: it is asked
    // about too, and Yes stops on the field's message rather than drop it unasked.
    if (store::PersonFile().changed() || store::TrustFile().changed() || store::CompanyFile().changed() ||
        ui::RefusedEntryStands()) {
        // The refused entries standing are named with their windows, beside the assessments.
        QString prompt = store::LogOffPromptText();
        if (const QString refused = RefusedEntriesList(); !refused.isEmpty()) {
            const qsizetype before = prompt.indexOf(QStringLiteral("Do you want to SAVE"));
            prompt.insert(before < 0 ? prompt.size() : before,
                          QStringLiteral("Entries typed and not taken:\r\n") + refused + QStringLiteral("\r\n"));
        }
        const int answer = ui::MsgBox(prompt, ui::vbYesNoCancel | ui::vbQuestion, "Logging-Off ?");
        if (answer != ui::vbYes && answer != ui::vbNo) return false; // Cancel, or the box closed
        save = answer == ui::vbYes;
    }
    // The field being typed in is taken into its client and left, so no window closed by
    // the log-off stores it into the clients reset after it.
    // A Yes saves: a refused entry standing in a field stops the log-off with its message.
    if (!ui::TakeFocusedEntryAndLeave(save ? ui::Taking::Save : ui::Taking::Command)) return false;
    if (!save) ui::DropRefusedEntries(); // No: the typing no client holds goes with them
    if (save) ui::Hourglass();
    // Each changed client is saved through its session's save (the main window's side of
    // the store), which refuses a kind whose last client's working lists a failed clear
    // left behind: the log-off stops as for any failed save.
    const store::LogOffOutcome out = store::LogOff(save);
    if (save) ui::NormalPointer();

    if (!out.saveFailure.isEmpty() && LogOffIfLogonEnded()) {
        // Nothing was saved because the log-on had already ended: this workstation is
        // logged off, and the clients stay open for a new log-on to save.
        ui::MsgBox(out.saveFailure + crlf + crlf +
                       "The open assessments are kept: log on again (Network Utilities, Log-On to Network) and save "
                       "them, or use Temporary Off-Line Save to keep them on this computer.",
                   ui::vbExclamation | ui::vbOKOnly, "Log-Off Stopped");
        return false;
    }
    if (!out.saveFailure.isEmpty()) {
        ui::MsgBox(out.saveFailure + crlf + crlf +
                       "You are still logged on: nothing was released and nothing was emptied.  Save again, or "
                       "use Temporary Off-Line Save to keep the assessment on this computer.",
                   ui::vbExclamation | ui::vbOKOnly, "Log-Off Stopped");
        return false;
    }
    switch (out.finish.step.outcome) {
    case store::StepOutcome::Done: break;
    case store::StepOutcome::NetworkLost: return !AskNetworkRetry();
    case store::StepOutcome::Busy:
        ui::MsgBox("The system database is in use by another workstation at the moment.  Please try again in a "
                   "moment.",
                   ui::vbExclamation | ui::vbOKOnly, "Network Busy");
        return false;
    case store::StepOutcome::Failed:
        ui::MsgBox("The log-off could not be recorded: " + out.finish.step.description,
                   ui::vbExclamation | ui::vbOKOnly, "Network Error!");
        return false;
    }
    ShowLoggedOffState();
    // A kind whose working lists the log-off could not empty refuses its saves until a
    // clear succeeds, as after an unload: the next log-on's new client files none of them.
    NoteWorkListsCleared(data::Kind::Person, out.finish.working.personFailure.isEmpty(),
                         out.finish.working.personFailure);
    NoteWorkListsCleared(data::Kind::Trust, out.finish.working.trustFailure.isEmpty(), out.finish.working.trustFailure);
    NoteWorkListsCleared(data::Kind::Company, out.finish.working.companyFailure.isEmpty(),
                         out.finish.working.companyFailure);
    if (!out.finish.release.ok()) ShowFilesNotReleased(out.finish.release);
    if (out.finish.notLoggedOn) {
        // The log-on was taken over on another workstation; the rest of the log-off ran.
        ui::MsgBox("There is a problem this username is currently not logged in!", ui::vbOKOnly, kProgramTitle);
        return false;
    }
    return true;
}

} // namespace app
