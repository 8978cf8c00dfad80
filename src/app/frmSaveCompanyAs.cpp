#include "app/frmSaveCompanyAs.h"

#include "app/PersonFileCommands.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

namespace app {

frmSaveCompanyAs::frmSaveCompanyAs() {
    setObjectName("frmSaveCompanyAs");
    setCaption("Save Company File As...");
    setClientSize(9315, 1650);
    auto row = [this](const char* caption, const char* name, int maxLength, int top, int width) {
        auto* l = new ui::Label(this, caption);
        l->Move(240, top + 30, 1800, 255);
        auto* colon = new ui::Label(this, ":");
        colon->Move(2040, top + 30, 120, 255);
        auto* t = new ui::TextBox(this);
        t->setObjectName(name);
        t->setMaxLength(maxLength);
        t->Move(2280, top, width, 285);
        return t;
    };
    Text1 = row("Registered name", "Text1", 60, 240, 6615);
    Text2 = row("Company tax no.", "Text2", 40, 600, 3855);
    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new ui::CommandButton(this, caption);
        b->setObjectName(name);
        b->Move(left, 1080, 975, 375);
        return b;
    };
    cmdOk = button("cmdOk", "&OK", 1800);
    cmdEdit = button("cmdEdit", "&Edit", 4080);
    cmdCancel = button("cmdCancel", "&Cancel", 6480);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, cmdOk);
    setTabOrder(cmdOk, cmdEdit);
    setTabOrder(cmdEdit, cmdCancel);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { pendingName_ = t; });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { pendingNumber_ = t; });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdEdit, &ui::CommandButton::Click, this, [this] { Text1->SetFocus(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Unload(); });
}

frmSaveCompanyAs::~frmSaveCompanyAs() = default;

void frmSaveCompanyAs::Form_Load() {
    shut_ = ShutCompanyCommands();
    const auto& c = data::CD().company;
    Text1->setText(c.CompanyRegName);
    Text2->setText(c.CompanyRegNo);
    pendingName_ = Text1->text();
    pendingNumber_ = Text2->text();
}

void frmSaveCompanyAs::Form_Unload(int& cancel) {
    (void)cancel;
    shut_.reset();
}

void frmSaveCompanyAs::cmdOk_Click() {
    if (pendingName_.trimmed().isEmpty()) {
        ui::MsgBox("To save a file a Company Name is required !", ui::vbOKOnly, "No Company Name !");
        Text1->SetFocus();
        return;
    }
    ui::Hourglass();
    auto& c = data::CD().company;
    // The copy keeps the open company's values should the save fail.
    const QString name = c.CompanyRegName, number = c.CompanyRegNo;
    const int16_t flag = c.CompanySaveAsFlag;
    c.CompanyRegName = pendingName_;
    c.CompanyRegNo = pendingNumber_;
    c.CompanySaveAsFlag = 1;
    const store::CompanySaveResult r = store::SAVECOMPANYSUB();
    ui::NormalPointer();
    if (!r.saved) {
        c.CompanyRegName = name;
        c.CompanyRegNo = number;
        c.CompanySaveAsFlag = flag;
        // The dialog stays open for another try; nothing was stored.
        ReportCompanySaveFailed(r);
        return;
    }
    if (!AskKeepWorking("Company")) NEWUNLOADCOMPANY(); // frees the new company by its number and token
    Unload();
    ui::NormalPointer();
}

} // namespace app
