#include "app/frmSaveTrustAs.h"

#include "app/PersonFileCommands.h"
#include "app/TrustFileCommands.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "store/trust_store.h"

namespace app {

std::unique_ptr<FileCommandsShut> ShutTrustCommands() {
    return std::make_unique<FileCommandsShut>(std::vector<QString>{"mnuTrust"}, std::vector<int>{19, 20, 21});
}

frmSaveTrustAs::frmSaveTrustAs() {
    setObjectName("frmSaveTrustAs");
    setCaption("Save Trust File As...");
    setClientSize(7080, 2640);
    const TrustFields f = AddTrustFields(this, 240, false);
    Text1 = f.Text1;
    Text2 = f.Text2;
    Text3 = f.Text3;
    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new ui::CommandButton(this, caption);
        b->setObjectName(name);
        b->Move(left, 1800, 1320, 435);
        return b;
    };
    cmdOk = button("cmdOk", "&OK", 1740);
    cmdEdit = button("cmdEdit", "&Edit", 3180);
    cmdCancel = button("cmdCancel", "&Cancel", 4620);
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdEdit, &ui::CommandButton::Click, this, [this] { Text1->SetFocus(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Unload(); });
}

frmSaveTrustAs::~frmSaveTrustAs() = default;

void frmSaveTrustAs::Form_Load() {
    shut_ = ShutTrustCommands();
    const auto& t = data::CD().trust;
    Text1->setText(t.TrustName);
    Text2->setText(t.TrustRegNo);
    Text3->setText(t.TrustTaxNo);
}

void frmSaveTrustAs::Form_Unload(int& cancel) {
    (void)cancel;
    shut_.reset();
}

void frmSaveTrustAs::cmdOk_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::MsgBox("To save a file a Trust Name is required !", ui::vbOKOnly, "No Trust Name !");
        Text1->SetFocus();
        return;
    }
    ui::Hourglass();
    // The typed values become the trust's only now; a save that fails gives the trust back
    // its own.
    auto& t = data::CD().trust;
    const data::Trust before = t;
    t.TrustName = Text1->text();
    t.TrustRegNo = Text2->text();
    t.TrustTaxNo = Text3->text();
    t.TrustSaveAsFlag = 1;
    const store::SaveNewResult r = store::SAVETRUSTSUB();
    ui::NormalPointer();
    if (!r.saved) {
        // The dialog stays open; the trust, its record and its lock are as they were.
        t = before;
        ReportSaveFailed(r.failure);
        return;
    }
    if (!AskKeepWorking("Trust")) NEWUNLOADTRUST();
    Unload();
    ui::NormalPointer();
}

} // namespace app
