#include "app/frmTempOfflineSaveNatPerson.h"

#include "app/MDIForm1.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "store/person_store.h"

#include <QAction>

namespace app {

namespace {
constexpr unsigned int kYellow = 0x80FFFF; // &H0080FFFF&
} // namespace

void SetPersonItemsEnabled(bool enabled, bool withNetworkMenu) {
    MDIForm1* main = MDIForm1::Instance();
    if (!main) return;
    QStringList items{"New", "BROWSE", "Retrieve", "Save", "ResortData", "DelRecord"};
    if (withNetworkMenu) items << "mnuNetWorkUtils" << "TempOfflineSave";
    for (const QString& name : items)
        if (QAction* a = main->Item(name)) a->setEnabled(enabled);
    for (int i = 1; i <= 3; ++i)
        if (QAction* b = main->ToolbarButton(i)) b->setEnabled(enabled);
}

frmTempOfflineSaveNatPerson::frmTempOfflineSaveNatPerson() {
    setObjectName("frmTempOfflineSaveNatPerson");
    setCaption("Temporary Off-Line Save (Natural Person)");
    setClientSize(7560, 5040);
    auto label = [this](const char* caption, int top) {
        auto* l = new ui::Label(this, caption);
        l->Move(240, top + 45, 1800, 255);
    };
    auto box = [this](const char* name, int maxLength, int top, int width) {
        auto* t = new ui::TextBox(this);
        t->setObjectName(name);
        if (maxLength) t->setMaxLength(maxLength);
        t->setBackColor(kYellow);
        t->setReadOnly(true);
        t->Move(2160, top, width, 315);
        return t;
    };
    label("Last Name", 240);
    Text1 = box("Text1", 25, 240, 3600);
    label("Title and Initials", 660);
    Text2 = box("Text2", 20, 660, 2400);
    label("Reference Number", 1080);
    Text3 = box("Text3", 20, 1080, 2400);
    label("Description ", 1500);
    Text4 = box("Text4", 40, 1500, 5040);
    label("User name", 1920);
    Text6 = box("Text6", 0, 1920, 2400);
    label("User Logged On", 2340);
    Option1[0] = new ui::OptionButton(this, "Yes");
    Option1[0]->setObjectName("Option1(0)");
    Option1[0]->Move(2160, 2340, 840, 255);
    Option1[1] = new ui::OptionButton(this, "No");
    Option1[1]->setObjectName("Option1(1)");
    Option1[1]->Move(3120, 2340, 840, 255);
    for (auto* o : Option1) connect(o, &QRadioButton::clicked, this, [this] { showLogonState(); });
    Frame1 = new ui::Frame(this, "Please Note . . .");
    Frame1->setObjectName("Frame1");
    Frame1->Move(240, 2760, 5520, 2040);
    auto* note1 = new ui::Label(Frame1,
                                "If you are temporarily unable to connect to the network then this option allows you to "
                                "save a single assessment (ONE ONLY) on your local workstation.  Saving a second "
                                "assessment on your local workstation will overwrite the first assessment you saved.");
    note1->setWordWrap(true);
    note1->Move(120, 270, 5280, 840);
    auto* note2 = new ui::Label(Frame1,
                                "If you re-start Kelvor again when you are able to logon to the network then Kelvor will "
                                "prompt you to upload the assessment record, which you temporarily saved on your "
                                "workstation, to the common Kelvor database on the Network server.");
    note2->setWordWrap(true);
    note2->Move(120, 1140, 5280, 840);
    cmdOk = new ui::CommandButton(this, "&OK");
    cmdOk->setObjectName("cmdOk");
    cmdOk->Move(6000, 3720, 1320, 435);
    cmdCancel = new ui::CommandButton(this, "&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->Move(6000, 4320, 1320, 435);
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Unload(); });
}

void frmTempOfflineSaveNatPerson::showLogonState() {
    const bool on = data::CD().app.NetworkLoggedOn;
    Option1[0]->setChecked(on);
    Option1[1]->setChecked(!on);
}

void frmTempOfflineSaveNatPerson::Form_Load() {
    SetPersonItemsEnabled(false, true);
    const auto& cd = data::CD();
    Text1->setText(cd.person.Surname);
    Text2->setText(cd.person.pers2);
    Text3->setText(cd.person.pers3);
    Text4->setText(cd.person.desc);
    Text6->setText(cd.app.CurrentUserName);
    showLogonState();
}

void frmTempOfflineSaveNatPerson::Form_Unload(int& cancel) {
    (void)cancel;
    SetPersonItemsEnabled(true, true);
}

void frmTempOfflineSaveNatPerson::cmdOk_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::MsgBox("To save a file a surname is required !", ui::vbOKOnly, "No Surname !");
        return;
    }
    ui::Hourglass();
    data::CD().person.TempSaveRequested = -1;
    const store::EditSaveResult r = store::EDITSAVE();
    ui::NormalPointer();
    if (!r.saved) {
        // The request ends with the attempt: a later save goes to the master again.
        data::CD().person.TempSaveRequested = 0;
        ui::MsgBox("The Temporary File could not be saved." + QStringLiteral("\r\n") + r.failure,
                   ui::vbOKOnly | ui::vbExclamation, "File Not Saved!");
        return;
    }
    ui::MsgBox("The Temporary File has been saved.", ui::vbOKOnly | ui::vbExclamation, "File Saved Successfully?");
    Unload();
}

} // namespace app
