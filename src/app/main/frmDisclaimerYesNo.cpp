/*
 * Shows the disclaimer, keeps OK disabled until the box is ticked, and records the user's answer.
 * OK marks the acceptance in the shared application data, then writes it with the program version
 * to the settings row, and only then closes the dialog as accepted. Cancel clears the shared mark,
 * sets the exit flag and closes it as rejected. A database error while storing does not undo the
 * acceptance: it is kept in a flag that the caller can read after the dialog closes.
 */
#include "app/main/frmDisclaimerYesNo.h"

#include "app/main/MDIForm1.h"
#include "app/main/ProgramVersion.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Look.h"

namespace app {

// Changes the row the recordset opens on and never adds one, so the settings row must already
// exist. The inner block ends the recordset's life before the database is closed.
void StoreDisclaimerAcceptance() {
    auto d = db::Database::Open(data::CD().app.DbPathPersonWork);
    {
        db::Recordset rs = d->OpenRecordset("DefInvOpt");
        // Both end marks are true together only when the recordset has no rows; without this test
        // Edit would have no row to work on.
        if (rs.AtEOF() && rs.AtBOF()) throw db::Error(db::err::NoCurrentRecord, "No current record.");
        rs.Edit();
        // -1 is the database's stored form of True.
        rs.SetField("DisclaimerYesNo", -1);
        rs.SetField("VerNum", static_cast<double>(ProgramVersionNumber()));
        rs.Update();
    }
    d->Close();
}

frmDisclaimerYesNo::frmDisclaimerYesNo() {
    setObjectName("frmDisclaimerYesNo");
    setMdiChild(false);
    setCaption("Brenvick Computers cc Disclaimer");
    // A fixed dialog border: neither minimise nor maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The controls keep a margin of 240 on both sides: 240 + 6975 = 7215, and 7455 - 7215 = 240.
    // Cancel ends on the same edge, 6000 + 1215.
    setClientSize(7455, 4620);

    Label1 = new ui::Label(this);
    Label1->setObjectName("Label1");
    Label1->setCaption(
        "Brenvick Computers cc, the maker of this program, gives no warranty, express or implied, for the use "
        "of this program or of its results.  Brenvick Computers cc is not liable or responsible for any "
        "inconvenience, losses or legal damages, financial or otherwise, arising from the performance, the "
        "furnishing or the results of this program.  It is entirely the responsibility of the purchaser and "
        "user of this program to check the correctness of the calculations.  Brenvick Computers cc cannot be "
        "forced to substantiate or defend results of this program that differ from results given by any other "
        "party, SARS included.");
    Label1->Move(240, 180, 6975, 1800);
    Label2 = new ui::Label(this);
    Label2->setObjectName("Label2");
    Label2->setCaption("This program is changed and updated regularly and free updates are made available to all "
                       "users.  It is the program purchaser and user's responsibility to take advantage of these "
                       "free updates.");
    Label2->Move(240, 2100, 6975, 780);
    chkDisclaimerYesNo = new ui::CheckBox(
        this, " I have read this disclaimer and I understand and agree with the contents of this disclaimer");
    chkDisclaimerYesNo->setObjectName("chkDisclaimerYesNo");
    chkDisclaimerYesNo->Move(240, 3060, 6975, 375);
    cmdOk = new ui::CommandButton(this, "&OK");
    cmdOk->setObjectName("cmdOk");
    cmdOk->Move(4680, 3780, 1215, 435);
    cmdOk->setEnabled(false);
    cmdCancel = new ui::CommandButton(this, "&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->Move(6000, 3780, 1215, 435);

    connect(chkDisclaimerYesNo, &ui::CheckBox::Click, this, [this] { chkDisclaimerYesNo_Click(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { cmdCancel_Click(); });
}

void frmDisclaimerYesNo::Form_Load() {
    if (MDIForm1* main = MDIForm1::Instance()) {
        const QRect m = main->frameGeometry();
        const QSize own = frameGeometry().size();
        // With a main window 1000 wide and 800 high and a dialog of 500 by 300, the offsets are
        // 250 across and 125 down.
        move(m.left() + (m.width() - own.width()) / 2, m.top() + (m.height() - own.height()) / 4);
    }
    ZOrder();
}

void frmDisclaimerYesNo::chkDisclaimerYesNo_Click() { cmdOk->setEnabled(chkDisclaimerYesNo->Value() == 1); }

void frmDisclaimerYesNo::cmdOk_Click() {
    // The method is public, so the tick is tested here too and not left to the disabled button.
    if (chkDisclaimerYesNo->Value() != 1) return;
    data::CD().app.DisclaimerYesNo = true;
    try {
        StoreDisclaimerAcceptance();
    } catch (const db::Error&) {
        // Accepted for this run; the start-up tells the user it will be asked again.
        storeFailed_ = true;
    }
    // Set before the dialog closes, so Accepted() is already right when the modal call returns.
    accepted_ = true;
    accept();
}

void frmDisclaimerYesNo::cmdCancel_Click() {
    data::CD().app.DisclaimerYesNo = false;
    data::CD().app.ExitWithoutPrompt = 1;
    reject();
}

} // namespace app
