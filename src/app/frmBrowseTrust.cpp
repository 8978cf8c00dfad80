#include "app/frmBrowseTrust.h"

#include "app/MDIForm1.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Timer.h"
#include "store/master_db.h"
#include "trust/frmTrustDetails.h"

#include <QSignalBlocker>

namespace app {

QString TrustListText(const store::TrustListLine& l) { return QStringList{l.name, l.regNo, l.taxNo, l.user}.join(' '); }

frmBrowseTrust::frmBrowseTrust() {
    setObjectName("frmBrowseTrust");
    setCaption("Browse Through Trust Database.");
    setClientSize(9240, 5880);
    List1 = new ui::ListBox(this);
    List1->setObjectName("List1");
    List1->Move(240, 240, 8760, 2640);
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName("Frame1");
    Frame1->Move(240, 3000, 6840, 2040);
    const TrustFields f = AddTrustFields(Frame1, 255, false);
    Text1 = f.Text1;
    Text2 = f.Text2;
    Text3 = f.Text3;
    auto* held = new ui::Label(Frame1, "Currently opened by User Name :");
    held->setObjectName("Label1(1)");
    held->Move(120, 1560, 2520, 255);
    Text4 = new ui::TextBox(Frame1);
    Text4->setObjectName("Text4");
    Text4->Move(2700, 1515, 3960, 315);
    cmdOk = new ui::CommandButton(this, "&OK");
    cmdOk->setObjectName("cmdOk");
    cmdOk->Move(7320, 3120, 1680, 435);
    cmdOk->setEnabled(false);
    cmdOk->setDefault(true);
    cmdCancel = new ui::CommandButton(this, "&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->Move(7320, 3720, 1680, 435);
    Label2 = new ui::Label(this, "Please note there is a 20 second time limit for you to select a file and open it!!!!!");
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->Move(240, 5280, 7680, 495);
    Label3 = new ui::Label(this, "20");
    Label3->setObjectName("Label3");
    Label3->Move(8160, 5280, 840, 375);
    Timer1 = new ui::Timer(this);
    Timer1->setEnabled(false);
    connect(List1, &ui::ListBox::Click, this, [this] { List1_Click(); });
    connect(List1, &ui::ListBox::DblClick, this, [this] { cmdOk->click(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(Timer1, &ui::Timer::Elapsed, this, [this] { Timer1_Timer(); });
}

frmBrowseTrust::~frmBrowseTrust() = default;

void frmBrowseTrust::Form_Load() {
    shut_ = std::make_unique<FileCommandsShut>();
    chosen_ = false;
    lines_.clear();
    const QSignalBlocker quiet(List1);
    List1->Clear();
    const store::StepResult r =
        store::RunMasterStep([this] { lines_ = store::ReadTrustList(data::CD().app.DbPathTrustMain); });
    if (!r.ok()) {
        // The list stays empty; Cancel or the countdown closes the window.
        lines_.clear();
        if (db::IsNetworkLoss(r.number)) ShowOpenNetworkMessage();
        else ui::MsgBox("The list of trusts could not be read.\r\n" + r.description, ui::vbOKOnly | ui::vbExclamation);
    } else if (lines_.empty()) {
        ui::Beep();
    } else {
        for (const auto& l : lines_) List1->AddItem(TrustListText(l));
        show(lines_.front());
        data::CD().trust.TrustSelKey = lines_.front().tdclno;
        cmdOk->setEnabled(true);
    }
    countdown_.restart();
    Timer1->setInterval(1000);
    Timer1->setEnabled(true);
}

void frmBrowseTrust::show(const store::TrustListLine& l) {
    Text1->setText(l.name);
    Text2->setText(l.regNo);
    Text3->setText(l.taxNo);
    Text4->setText(l.user);
}

void frmBrowseTrust::List1_Click() {
    const int pos = List1->ListIndex();
    if (pos < 0 || pos >= static_cast<int>(lines_.size())) return;
    show(lines_[static_cast<size_t>(pos)]);
    chosen_ = true;
    countdown_.restart();
}

void frmBrowseTrust::cmdOk_Click() {
    const int pos = List1->ListIndex();
    if (!chosen_ || pos < 0 || pos >= static_cast<int>(lines_.size())) {
        List1->SetFocus();
        return;
    }
    const double key = lines_[static_cast<size_t>(pos)].tdclno;
    data::CD().trust.TrustSelKey = key;
    CloseTrustCalculators();
    // The countdown waits while the open runs, so it cannot close the window under it.
    Timer1->setEnabled(false);
    ui::Hourglass();
    const store::OpenResult r = store::OpenTrust(key);
    ui::NormalPointer();
    switch (r.outcome) {
    case store::OpenOutcome::Opened:
        break;
    case store::OpenOutcome::NetworkLost:
        ShowOpenNetworkMessage();
        Timer1->setEnabled(true);
        return;
    case store::OpenOutcome::Locked:
        ui::MsgBox(store::TrustAlreadyOpenedMessage(r.holder), ui::vbOKOnly);
        Timer1->setEnabled(true);
        return;
    default:
        ui::MsgBox("The Trust File has NOT been opened!\r\n" + r.failure, ui::vbOKOnly | ui::vbExclamation,
                   "File Not Opened!");
        Timer1->setEnabled(true);
        return;
    }
    Unload();
    auto& details = ui::Get<trust::frmTrustDetails>();
    if (MDIForm1* main = MDIForm1::Instance()) main->PlaceAndShow(&details, 0, 0);
    else details.Show();
}

void frmBrowseTrust::Timer1_Timer() { countdown_.tick(*Timer1, *Label3, *Label2, *this); }

void frmBrowseTrust::Form_Unload(int& cancel) {
    (void)cancel;
    Timer1->setEnabled(false);
    shut_.reset();
}

} // namespace app
