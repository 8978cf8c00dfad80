#include "app/frmTempOfflineSaveCompany.h"

#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

namespace app {

frmTempOfflineSaveCompany::frmTempOfflineSaveCompany() {
    setObjectName("frmTempOfflineSaveCompany");
    setCaption("Temporary Off-Line Save (Company)");
    setClientSize(7560, 4560);
    Frame1 = new ui::Frame(this, "Please Note . . .");
    Frame1->setObjectName("Frame1");
    Frame1->Move(240, 120, 7080, 2040);
    auto* note1 = new ui::Label(Frame1,
                                "If you are temporarily unable to connect to the network then this option allows you to "
                                "save a single assessment (ONE ONLY) on your local workstation.  Saving a second "
                                "assessment on your local workstation will overwrite the first assessment you saved.");
    note1->setWordWrap(true);
    note1->Move(120, 270, 6840, 840);
    auto* note2 = new ui::Label(Frame1,
                                "If you re-start Kelvor again when you are able to logon to the network then Kelvor will "
                                "prompt you to upload the assessment record, which you temporarily saved on your "
                                "workstation, to the common Kelvor database on the Network server.");
    note2->setWordWrap(true);
    note2->Move(120, 1140, 6840, 840);
    auto row = [this](const char* caption, int top) {
        auto* l = new ui::Label(this, caption);
        l->Move(240, top + 30, 1800, 255);
    };
    auto box = [this](const char* name, int top, int width) {
        auto* t = new ui::TextBox(this);
        t->setObjectName(name);
        t->setReadOnly(true);
        t->Move(2160, top, width, 285);
        return t;
    };
    row("Registered name", 2280);
    Text1 = box("Text1", 2280, 5160);
    row("Company Tax No.", 2640);
    Text2 = box("Text2", 2640, 3855);
    row("User Logged On", 3000);
    Option1[0] = new ui::OptionButton(this, "Yes");
    Option1[0]->setObjectName("Option1(0)");
    Option1[0]->Move(2160, 3000, 840, 255);
    Option1[1] = new ui::OptionButton(this, "No");
    Option1[1]->setObjectName("Option1(1)");
    Option1[1]->Move(3120, 3000, 840, 255);
    for (auto* o : Option1) connect(o, &QRadioButton::clicked, this, [this] { showLogonState(); });
    row("User name", 3360);
    Text6 = box("Text6", 3360, 2400);
    cmdOk = new ui::CommandButton(this, "&OK");
    cmdOk->setObjectName("cmdOk");
    cmdOk->Move(2160, 3960, 1095, 375);
    cmdCancel = new ui::CommandButton(this, "&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->Move(4080, 3960, 1095, 375);
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Unload(); });
}

frmTempOfflineSaveCompany::~frmTempOfflineSaveCompany() = default;

void frmTempOfflineSaveCompany::showLogonState() {
    const bool on = data::CD().app.NetworkLoggedOn;
    Option1[0]->setChecked(on);
    Option1[1]->setChecked(!on);
}

void frmTempOfflineSaveCompany::Form_Load() {
    shut_ = ShutCompanyCommands();
    const auto& cd = data::CD();
    Text1->setText(cd.company.CompanyRegName);
    Text2->setText(cd.company.CompanyRegNo);
    Text6->setText(cd.app.CurrentUserName);
    showLogonState();
}

void frmTempOfflineSaveCompany::Form_Unload(int& cancel) {
    (void)cancel;
    shut_.reset();
}

void frmTempOfflineSaveCompany::cmdOk_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::MsgBox("To save a file a Company Name is required !", ui::vbOKOnly, "No Company Name !");
        return;
    }
    ui::Hourglass();
    auto& c = data::CD().company;
    c.TempSaveRequested = -1;
    const store::CompanySaveResult r = store::EDITSAVECOMPANY();
    ui::NormalPointer();
    if (!r.saved) {
        // The request ends with the attempt: the next Save goes to the master again.
        c.TempSaveRequested = 0;
        ui::MsgBox("The Temporary File could not be saved.\r\n" + r.failure, ui::vbOKOnly | ui::vbExclamation,
                   "File Not Saved!");
        return;
    }
    ui::MsgBox("The Temporary File has been saved.", ui::vbOKOnly | ui::vbExclamation, "File Saved Successfully?");
    Unload();
}

} // namespace app
