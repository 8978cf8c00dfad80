#include "app/frmAbout.h"

#include "app/ProgramVersion.h"
#include "app/StartupDatabases.h"
#include "app/frmAutoSummary.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Look.h"

namespace app {

namespace {
ui::Label* NamedLabel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* l = new ui::Label(parent);
    l->setObjectName(name);
    l->Move(left, top, width, height);
    return l;
}
} // namespace

frmAbout::frmAbout() {
    setObjectName("frmAbout");
    setCaption("About Kelvor Professional...");
    setClientSize(6000, 4200); // a margin below the OK button like the one above the product line

    Label1[4] = NamedLabel(this, "Label1_4", 240, 180, 5520, 420);
    Label1[4]->setFont(ui::SansFont(12));
    Label1[4]->setCaption("Kelvor2026 Professional NetWork");
    Label1[3] = NamedLabel(this, "Label1_3", 240, 660, 5520, 255);
    Label3[0] = NamedLabel(this, "Label3_0", 240, 1140, 5520, 255);
    Label3[1] = NamedLabel(this, "Label3_1", 240, 1420, 5520, 255);
    Label3[2] = NamedLabel(this, "Label3_2", 240, 1700, 5520, 255);
    Label1[5] = NamedLabel(this, "Label1_5", 240, 1980, 5520, 255);
    Label1[0] = NamedLabel(this, "Label1_0", 240, 2460, 5520, 900);
    Label1[0]->setCaption("Warning: this computer program is protected by copyright law.  Unauthorised "
                          "reproduction or distribution of this program, or of any part of it, may result in "
                          "severe civil and criminal penalties.");
    Check1 = new ui::CheckBox(this, "Do not display this message again on start up");
    Check1->setObjectName("Check1");
    Check1->Move(240, 3600, 4200, 315);
    Command1 = new ui::CommandButton(this, "&OK");
    Command1->setObjectName("Command1");
    Command1->Move(4560, 3540, 1200, 435);

    connect(Check1, &ui::CheckBox::Click, this, [this] { Check1_Click(); });
    connect(Command1, &ui::CommandButton::Click, this, [this] { Command1_Click(); });
}

void frmAbout::Form_Load() {
    SetFixedChildBorder(this);
    // Ticked when the window is switched off at start; an empty setting leaves it clear.
    const auto& view = data::CD().app.ViewAbout;
    if (view.has_value()) {
        const QSignalBlocker quiet(Check1);
        Check1->setValue(*view ? 0 : 1);
    }
    Label1[3]->setCaption("Version: " + VersionText(ProgramVersion()));
    Label3[0]->setCaption("Telephone: (012) 000 0000");
    Label3[1]->setCaption("Cell: 082 000 0000");
    Label3[2]->setCaption("E-mail: support@brenvick.co.za");
    Label1[5]->setCaption("Brenvick Computers cc, P.O. Box 0000, Pretoria, 0001");
}

void frmAbout::Check1_Click() { data::CD().app.ViewAbout = Check1->Value() != 1; }

void frmAbout::Command1_Click() { Unload(); }

void frmAbout::Form_Unload(int& cancel) {
    (void)cancel;
    startup::StoreDisplaySettings();
}

frmKelvTrainCourse::frmKelvTrainCourse() {
    setObjectName("frmKelvTrainCourse");
    setCaption("Kelvor Training Course");
    setClientSize(6000, 3600);
    Label1 = NamedLabel(this, "Label1", 240, 180, 5520, 1500);
    Label1->setCaption(
        "A training course on Kelvor, and on income tax, is available on two DVDs, ordered only directly from "
        "Brenvick Computers cc.  It shows the program's screens while a lecturer enters sample data and "
        "explains every option, field, calculation and law in lay terms.  It can be watched section by "
        "section, in any order, on a DVD player and television set or on a computer with a DVD drive.");
    Label2 = NamedLabel(this, "Label2", 240, 1800, 5520, 900);
    Label2->setCaption("To find out more, visit the Brenvick Computers web site, where an order form can be "
                       "downloaded, or telephone Brenvick Computers and an order form will be faxed to you.");
    Command1 = new ui::CommandButton(this, "&OK");
    Command1->setObjectName("Command1");
    Command1->Move(4560, 2940, 1200, 435);
    connect(Command1, &ui::CommandButton::Click, this, [this] { Unload(); });
}

void frmKelvTrainCourse::Form_Load() { SetFixedChildBorder(this); }

} // namespace app
