#include "app/help/frmAbout.h"

#include "app/setup/PracticeDetails.h"
#include "app/main/ProgramVersion.h"
#include "app/main/StartupDatabases.h"
#include "app/main/frmAutoSummary.h"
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
    // The contact lines; Form_Load stacks the ones that are set under the version.
    Label3[0] = NamedLabel(this, "Label3_0", 240, 1140, 5520, 255);
    Label3[1] = NamedLabel(this, "Label3_1", 240, 1420, 5520, 255);
    Label3[2] = NamedLabel(this, "Label3_2", 240, 1700, 5520, 255);
    Label1[5] = NamedLabel(this, "Label1_5", 240, 1980, 5520, 255);
    Label3[3] = NamedLabel(this, "Label3_3", 240, 2260, 5520, 255);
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
    FillContacts(ReadAboutContacts(data::CD().app.DbPathSettings));
}

void frmAbout::FillContacts(const AboutContacts& c) {
    const std::pair<ui::Label*, QString> lines[] = {
        {Label3[0], c.telephone.isEmpty() ? QString() : "Telephone: " + c.telephone},
        {Label3[1], c.cell.isEmpty() ? QString() : "Cell: " + c.cell},
        {Label3[2], c.email.isEmpty() ? QString() : "E-mail: " + c.email},
        {Label1[5], c.postalAddress},
        {Label3[3], c.webAddress},
    };
    // The lines that are set stand one under the other below the version; the warning,
    // the check box and OK follow them.
    int top = 1140;
    for (const auto& [label, text] : lines) {
        label->setCaption(text);
        label->setVisible(!text.isEmpty());
        if (text.isEmpty()) continue;
        label->Move(240, top, 5520, 255);
        top += 280;
    }
    const int warningTop = top + 200;
    Label1[0]->Move(240, warningTop, 5520, 900);
    Check1->Move(240, warningTop + 1140, 4200, 315);
    Command1->Move(4560, warningTop + 1080, 1200, 435);
    setClientSize(6000, warningTop + 1080 + 435 + 225);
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
