#include "app/frmTempOfflineSaveTrust.h"

#include "app/TrustFileCommands.h"
#include "app/frmSaveTrustAs.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "store/trust_store.h"

namespace app {

namespace {
constexpr unsigned int kYellow = 0x80FFFF; // &H0080FFFF&
} // namespace

frmTempOfflineSaveTrust::frmTempOfflineSaveTrust() {
    setObjectName("frmTempOfflineSaveTrust");
    setCaption("Temporary Off-Line Save (Trust)");
    setClientSize(7560, 4680);
    const TrustFields f = AddTrustFields(this, 240, true);
    Text1 = f.Text1;
    Text2 = f.Text2;
    Text3 = f.Text3;
    for (ui::TextBox* t : {Text1, Text2, Text3}) t->setBackColor(kYellow);
    auto* user = new ui::Label(this, "User name");
    user->Move(120, 1545, 1440, 255);
    Text6 = new ui::TextBox(this);
    Text6->setObjectName("Text6");
    Text6->setBackColor(kYellow);
    Text6->setReadOnly(true);
    Text6->Move(1740, 1500, 3000, 315);
    auto* logged = new ui::Label(this, "User Logged On");
    logged->Move(120, 1965, 1560, 255);
    Option1[0] = new ui::OptionButton(this, "Yes");
    Option1[0]->setObjectName("Option1(0)");
    Option1[0]->Move(1740, 1920, 840, 255);
    Option1[1] = new ui::OptionButton(this, "No");
    Option1[1]->setObjectName("Option1(1)");
    Option1[1]->Move(2700, 1920, 840, 255);
    // The options show the log-on; a click does not change it.
    for (auto* o : Option1) connect(o, &QRadioButton::clicked, this, [this] { showLogonState(); });
    Frame1 = new ui::Frame(this, "Please Note . . .");
    Frame1->setObjectName("Frame1");
    Frame1->Move(240, 2400, 5520, 2040);
    auto* note1 = new ui::Label(Frame1,
                                "If you are temporarily unable to connect to the network then this option allows you to "
                                "save a single assessment (ONE ONLY) on your local workstation.  Saving a second "
                                "assessment on your local workstation will overwrite the first assessment you saved.");
    note1->setObjectName("Label2");
    note1->setWordWrap(true);
    note1->Move(120, 270, 5280, 840);
    auto* note2 = new ui::Label(Frame1,
                                "If you re-start Kelvor again when you are able to logon to the network then Kelvor will "
                                "prompt you to upload the assessment record, which you temporarily saved on your "
                                "workstation, to the common Kelvor database on the Network server.");
    note2->setObjectName("Label3");
    note2->setWordWrap(true);
    note2->Move(120, 1140, 5280, 840);
    cmdOk = new ui::CommandButton(this, "&OK");
    cmdOk->setObjectName("cmdOk");
    cmdOk->Move(6000, 3360, 1320, 435);
    cmdCancel = new ui::CommandButton(this, "&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->Move(6000, 3960, 1320, 435);
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Unload(); });
}

frmTempOfflineSaveTrust::~frmTempOfflineSaveTrust() = default;

void frmTempOfflineSaveTrust::showLogonState() {
    const bool on = data::CD().app.NetworkLoggedOn;
    Option1[0]->setChecked(on);
    Option1[1]->setChecked(!on);
}

void frmTempOfflineSaveTrust::Form_Load() {
    shut_ = ShutTrustCommands();
    const auto& cd = data::CD();
    Text1->setText(cd.trust.TrustName);
    Text2->setText(cd.trust.TrustRegNo);
    Text3->setText(cd.trust.TrustTaxNo);
    Text6->setText(cd.app.CurrentUserName);
    showLogonState();
}

void frmTempOfflineSaveTrust::Form_Unload(int& cancel) {
    (void)cancel;
    shut_.reset();
}

void frmTempOfflineSaveTrust::cmdOk_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::MsgBox("To save a file a Trust Name is required !", ui::vbOKOnly, "No Trust Name !");
        return;
    }
    ui::Hourglass();
    auto& t = data::CD().trust;
    t.TempSaveRequested = -1;
    const store::EditSaveResult r = store::EDITSAVETRUST();
    ui::NormalPointer();
    if (!r.saved) {
        // The request ends with the attempt: a later save goes to the master again.
        t.TempSaveRequested = 0;
        ui::MsgBox("The Temporary Trust File could not be saved.\r\n" + r.failure, ui::vbOKOnly | ui::vbExclamation,
                   "File Not Saved!");
        return;
    }
    ui::MsgBox("The Temporary Trust File has been saved.", ui::vbOKOnly | ui::vbExclamation, "File Saved Successfully?");
    Unload();
}

} // namespace app
