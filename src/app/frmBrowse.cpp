#include "app/frmBrowse.h"

#include "app/MDIForm1.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Timer.h"
#include "store/master_db.h"
#include "store/person_open.h"

namespace app {


QString FileListText(const frmBrowse::Line& l) {
    return QStringList{l.surname, l.initials, l.ref, l.desc, l.user}.join(' ');
}

frmBrowse::frmBrowse() {
    setObjectName("frmBrowse");
    setCaption("Browse Through Database.");
    setClientSize(9240, 5880);
    List1 = new ui::ListBox(this);
    List1->setObjectName("List1");
    List1->Move(240, 240, 8760, 2640);
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName("Frame1");
    Frame1->Move(240, 3000, 6840, 2040);
    const char* captions[] = {"Initials && surname    :", "Reference Number  :", "Description             :",
                              "Currently opened by User Name :"};
    ui::TextBox** boxes[] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new ui::Label(Frame1, captions[i]);
        Label1[i]->setObjectName(QString("Label1(%1)").arg(i));
        Label1[i]->Move(120, 300 + i * 420, 2520, 255);
        auto* t = new ui::TextBox(Frame1);
        t->setObjectName(QString("Text%1").arg(i + 1));
        t->setReadOnly(true);
        t->Move(2700, 255 + i * 420, 3960, 315);
        *boxes[i] = t;
    }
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
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(Timer1, &ui::Timer::Elapsed, this, [this] { Timer1_Timer(); });
}

frmBrowse::~frmBrowse() = default;

void frmBrowse::Form_Load() {
    shut_ = std::make_unique<FileCommandsShut>();
    fillList();
    // Filling the list is no choice, whatever line the list box made current.
    itemChosen_ = 0;
    countdown_.restart();
    Timer1->setInterval(1000);
    Timer1->setEnabled(true);
}

void frmBrowse::fillList() {
    const store::StepResult r =
        store::RunMasterStep([this] { lines_ = store::ReadFileList(data::CD().app.DbPathPersonMain); });
    if (!r.ok()) {
        // The list stays empty; Cancel or the countdown closes the window.
        lines_.clear();
        if (db::IsNetworkLoss(r.number)) ShowOpenNetworkMessage();
        else ui::MsgBox("The list of files could not be read.\r\n" + r.description, ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    if (lines_.empty()) {
        ui::Beep();
        return;
    }
    for (const Line& l : lines_) List1->AddItem(FileListText(l));
    show(lines_.front());
    data::CD().person.SelectedDclno = lines_.front().dclno;
    cmdOk->setEnabled(true);
}

void frmBrowse::show(const Line& l) {
    Text1->setText(l.name());
    Text2->setText(l.ref);
    Text3->setText(l.desc);
    Text4->setText(l.user);
}

void frmBrowse::List1_Click() {
    const int pos = List1->ListIndex();
    if (pos < 0 || pos >= static_cast<int>(lines_.size())) return;
    show(lines_[static_cast<size_t>(pos)]);
    itemChosen_ = 1;
    countdown_.restart();
}

void frmBrowse::cmdOk_Click() {
    const int pos = ChosenLine(*List1, itemChosen_ != 0, lines_.size());
    if (pos < 0) return;
    const double key = lines_[static_cast<size_t>(pos)].dclno;
    data::CD().person.SelectedDclno = key;
    OpenWithCountdownPaused(*Timer1, [&] { return OpenChosenPerson(key, *this); });
}

void frmBrowse::cmdCancel_Click() { Unload(); }

void frmBrowse::Timer1_Timer() { countdown_.tick(*Timer1, *Label3, *Label2, *this); }

void frmBrowse::Form_Unload(int& cancel) {
    (void)cancel;
    Timer1->setEnabled(false);
    shut_.reset();
}

} // namespace app
