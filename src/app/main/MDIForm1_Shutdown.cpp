// The shut-down: every request to close the main window. It never saves a client: it
// finishes the open calculation windows, refuses while a user is logged on, closes the
// child windows, and asks whether to exit and what to do with unsaved changes.
#include "app/main/MDIForm1.h"

#include "app/main/LaterRoutines.h"
#include "platform/ui/Form.h"
#include "data/ClientData.h"
#include "platform/ui/Modal.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace app {

namespace {
using data::A;
const char* const kProgramTitle = "Kelvor2026";
} // namespace

void MDIForm1::FinishCalculationWindows() {
    // Each OK writes its results back to the screen that opened it and clears its flag.
    if (A().ItemiseWindowOpen == 1) RunIfInstalled(Later().cmdOKItemise_Click);
    if (A().CGTCalcOpen == 1) RunIfInstalled(Later().CGTCalcIncome_cmdOk_Click);
    if (A().PRICalcTrustOpen == 1) RunIfInstalled(Later().PRICalcTrust_cmdOk_Click);
    if (A().CGTCalcTrustOpen == 1) RunIfInstalled(Later().CGTCalcTrust_cmdOk_Click);
}

bool MDIForm1::QueryUnload() {
    FinishCalculationWindows();
    if (A().NetworkLoggedOn) {
        ui::MsgBox("You are still logged-on to the network.  Please log off correctly after saving any unsaved data.",
                   ui::vbOKOnly, kProgramTitle);
        return false;
    }
    return true;
}

bool MDIForm1::CloseChildWindows() {
    // A child window that refuses stops the whole close. Each loaded window is asked first,
    // then each is unloaded; a frame that holds no window of ours is closed as it is.
    if (!ui::UnloadAllForms(ui::vbFormMDIForm)) return false;
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (qobject_cast<ui::Form*>(sub->widget())) continue;
        if (!sub->close()) return false;
    }
    return true;
}

bool MDIForm1::Form_Unload() {
    RunIfInstalled(Later().UnloadHelpBrowser);
    if (A().ExitWithoutPrompt == 1) return true;

    FinishCalculationWindows(); // an OK runs only when its flag is still 1
    if (ui::MsgBox("Are you sure you want to exit ?", ui::vbYesNo | ui::vbQuestion, "EXIT ?") == ui::vbNo)
        return false;
    QString question;
    if (A().PersonChanged == 1)
        question = "Current Personal Tax changes have not been saved. Do you want to save them. ?";
    else if (A().TrustChanged == 1)
        question = "Current Trust Tax changes have not been saved. Do you want to save them. ?";
    else if (A().CompanyChanged == 1)
        question = "Current Company Tax changes have not been saved. Do you want to save them. ?";
    if (question.isEmpty()) return true;

    const int answer = ui::MsgBox(question, ui::vbYesNoCancel | ui::vbQuestion, "CLOSE ?");
    if (answer == ui::vbNo) return true; // the changes are let go
    if (answer != ui::vbYes) return false; // Cancel (or the box closed): stay
    // Yes: saving needs the log-on; the shut-down itself never saves.
    ui::NormalPointer();
    if (ui::MsgBox("Please Log-on to Network before you Save this File. Do you want to Log-on now?",
                   ui::vbYesNo | ui::vbQuestion, "Exit-Save / Log-On ?") == ui::vbYes) {
        ShowLogonWindow();
    }
    return false;
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    if (unloaded_) {
        e->accept();
        return;
    }
    if (!QueryUnload() || !CloseChildWindows() || !Form_Unload()) {
        e->ignore();
        return;
    }
    unloaded_ = true;
    e->accept();
    emit ProgramEnds();
}

} // namespace app
