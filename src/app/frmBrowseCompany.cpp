#include "app/frmBrowseCompany.h"

#include "app/CompanyFileCommands.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Timer.h"
#include "store/master_db.h"

namespace app {

QString CompanyListText(const store::CompanyListLine& l) { return l.regName + ' ' + l.regNo + ' ' + l.user; }

frmBrowseCompany::frmBrowseCompany() {
    setObjectName("frmBrowseCompany");
    setCaption("Browse Through Company Database.");
    setClientSize(8520, 5640);
    List1 = new ui::ListBox(this);
    List1->setObjectName("List1");
    List1->Move(120, 120, 8295, 2295);
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName("Frame1");
    Frame1->Move(120, 2520, 8295, 1815);
    const char* captions[] = {"Registered name", "Company tax no.", "Tax No.", "Currently opened by User Name :"};
    const int widths[] = {5175, 3855, 3855, 3855};
    ui::TextBox** boxes[] = {&Text1, &Text2, &Text3, &Text4};
    const int rows[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        const int top = 240 + rows[i] * 390;
        auto* l = new ui::Label(Frame1, captions[i]);
        l->setObjectName(QString("Label1(%1)").arg(i));
        l->Move(120, top + 30, 2760, 255);
        auto* t = new ui::TextBox(Frame1);
        t->setObjectName(QString("Text%1").arg(i + 1));
        t->setReadOnly(true);
        t->Move(2940, top, widths[i], 285);
        *boxes[i] = t;
    }
    cmdOk = new ui::CommandButton(this, "&OK");
    cmdOk->setObjectName("cmdOk");
    cmdOk->Move(2400, 4440, 1095, 375);
    cmdOk->setEnabled(false);
    cmdOk->setDefault(true);
    cmdCancel = new ui::CommandButton(this, "&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->Move(4920, 4440, 1215, 375);
    Label3 = new ui::Label(this, "20");
    Label3->setObjectName("Label3");
    Label3->Move(120, 5040, 600, 375);
    Label2 = new ui::Label(this, "Please note there is a 20 second time limit for you to select a file and open it!!!!!");
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->Move(840, 5040, 7575, 495);
    Timer1 = new ui::Timer(this);
    Timer1->setEnabled(false);
    connect(List1, &ui::ListBox::Click, this, [this] { List1_Click(); });
    connect(List1, &ui::ListBox::DblClick, this, [this] { cmdOk->click(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(Timer1, &ui::Timer::Elapsed, this, [this] { Timer1_Timer(); });
}

frmBrowseCompany::~frmBrowseCompany() = default;

void frmBrowseCompany::Form_Load() {
    shut_ = std::make_unique<FileCommandsShut>();
    listClicked_ = 0;
    const store::StepResult r =
        store::RunMasterStep([this] { lines_ = store::ReadCompanyList(data::CD().app.DbPathCompanyMain); });
    if (!r.ok()) {
        // The list stays empty; Cancel or the countdown closes the window.
        lines_.clear();
        if (db::IsNetworkLoss(r.number)) ShowCompanyNetworkMessage();
        else ui::MsgBox("The list of companies could not be read.\r\n" + r.description, ui::vbOKOnly | ui::vbExclamation);
    } else if (lines_.empty()) {
        ui::Beep();
    } else {
        for (const Line& l : lines_) List1->AddItem(CompanyListText(l));
        show(lines_.front());
        cmdOk->setEnabled(true);
    }
    countdown_.restart();
    Timer1->setInterval(1000);
    Timer1->setEnabled(true);
}

void frmBrowseCompany::show(const Line& l) {
    Text1->setText(l.regName);
    Text2->setText(l.regNo);
    Text4->setText(l.user);
}

void frmBrowseCompany::List1_Click() {
    const int pos = List1->ListIndex();
    if (pos < 0 || pos >= static_cast<int>(lines_.size())) return;
    show(lines_[static_cast<size_t>(pos)]);
    listClicked_ = 1;
    countdown_.restart();
}

void frmBrowseCompany::cmdOk_Click() {
    const int pos = ChosenLine(*List1, listClicked_ != 0, lines_.size());
    if (pos < 0) return;
    const double key = lines_[static_cast<size_t>(pos)].key;
    data::CD().company.CompanySelKey = key;
    OpenWithCountdownPaused(*Timer1, [&] { return OpenChosenCompany(key, *this); });
}

void frmBrowseCompany::cmdCancel_Click() { Unload(); }

void frmBrowseCompany::Timer1_Timer() { countdown_.tick(*Timer1, *Label3, *Label2, *this); }

void frmBrowseCompany::Form_Unload(int& cancel) {
    (void)cancel;
    Timer1->setEnabled(false);
    shut_.reset();
}

} // namespace app
