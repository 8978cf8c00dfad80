// The tax practitioner panels, the information panel, the help and KAM buttons and the
// print options panel of the personal details screen.
#include "individual/frmPersDetails.h"
#include "platform/ui/HelpHook.h"

#include "data/ClientData.h"
#include "individual/UpperWindows.h"
#include "individual/practitioner_defaults.h"
#include "individual/printouts.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"

#include <QDir>
#include <QMdiArea>

#include <array>

namespace individual {

namespace {

using data::P;

struct InfoText {
    const char* heading;
    const char* paragraph;
};

const std::array<InfoText, 4> kInfo = {{
    {"Personal Details: Date of Birth",
     "Type the taxpayer's age on the last day of the tax year (28 February 2026), or enter the "
     "date of birth "
     "and Kelvor works that age out when you leave the field. The age decides the primary, "
     "secondary and "
     "tertiary rebates and the exemption on local interest, and it affects the medical claims. "
     "When no age "
     "is given, every calculation treats the taxpayer as younger than 65."},
    {"Personal Details: Marital Status",
     "For a taxpayer married in community of property Kelvor halves certain income, such as "
     "investment "
     "income and capital gains, between the spouses. Income that is excluded from the split can be "
     "marked "
     "as excluded when it is entered. For each business, trade or rental entity you confirm "
     "whether the "
     "split applies: SARS treats business income as exempt from the split, and some rental income "
     "is split "
     "while some is not. Income that is legally excluded from the joint estate (for example an "
     "inheritance "
     "left to the taxpayer specifically) must be marked as excluded."},
    {"Personal Details: Pension Limit && Deceased in tax year",
     "When the taxpayer died during the tax year, the assessment covers the period up to the date "
     "of death. "
     "Answer Yes to \"Deceased in tax year\" and change the assessment end date to the date of "
     "death. Kelvor "
     "then pro-rates the primary rebate by the shorter period and changes the capital gains "
     "exclusion for "
     "the assets disposed of while the taxpayer was alive."},
    {"Personal Details: Description",
     "Several assessments of one taxpayer can be kept side by side by saving duplicates with Save "
     "As, for "
     "instance one with and one without retirement-fund contributions. Give each a description "
     "that tells "
     "it apart: the file list then shows the duplicates separately, each with its description."},
}};

} // namespace

void frmPersDetails::connectPanels() {
    connect(cmdUseDefault, &ui::CommandButton::Click, this, [this] { cmdUseDefault_Click(); });
    connect(cmdEditDefault, &ui::CommandButton::Click, this, [this] { cmdEditDefault_Click(); });
    connect(cmdSaveDefault, &ui::CommandButton::Click, this, [this] { cmdSaveDefault_Click(); });
    optPractCompleteYESNO.Connect(&ui::OptionButton::Click, this, [this](int i) {
        if (filling_) return;
        P().PractCompleteYESNO = static_cast<int16_t>(i == 0 ? 0 : 1);
    });
    auto& practice = data::CD().practice;
    connect(txtDefPractNo, &ui::TextBox::Change, this, [this, &practice] {
        if (!filling_) practice.DefaultPractNo = txtDefPractNo->Text();
    });
    connect(txtDefPracTelNoDialCode, &ui::TextBox::Change, this, [this, &practice] {
        if (!filling_) practice.DefaultPracTelNoDialCode = txtDefPracTelNoDialCode->Text();
    });
    connect(txtDefPracTelNo, &ui::TextBox::Change, this, [this, &practice] {
        if (!filling_) practice.DefaultPracTelNo = txtDefPracTelNo->Text();
    });

    cmdInfo.Connect(&ui::CommandButton::Click, this, [this](int i) { cmdInfo_Click(i); });
    connect(cmdOKInfo, &ui::CommandButton::Click, this, [this] { cmdOKInfo_Click(); });

    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { cmdPrint_Click(); });
    connect(cmdPD, &ui::CommandButton::Click, this, [this] { cmdPD_Click(); });
    connect(cmdVR, &ui::CommandButton::Click, this, [this] { cmdVR_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { cmdCancel_Click(); });
}

// ---------------------------------------------------------------- tax practitioner

void frmPersDetails::fillPractitioner() {
    const data::Person& p = P();
    if (p.PractCompleteYESNO == 0) optPractCompleteYESNO[0]->setValue(true);
    if (p.PractCompleteYESNO == 1) optPractCompleteYESNO[1]->setValue(true);
    txtPractNo->setText(p.PractNo);
    txtPracTelNoDialCode->setText(p.PracTelNoDialCode);
    txtPracTelNo->setText(p.txtPracTelNo);
    const auto& practice = data::CD().practice;
    txtDefPractNo->setText(practice.DefaultPractNo);
    txtDefPracTelNoDialCode->setText(practice.DefaultPracTelNoDialCode);
    txtDefPracTelNo->setText(practice.DefaultPracTelNo);
}

void frmPersDetails::cmdUseDefault_Click() {
    UseDefaultPractitioner(P(), data::CD().practice);
    // The boxes' own handlers store the same values again.
    txtPractNo->setText(P().PractNo);
    txtPracTelNoDialCode->setText(P().PracTelNoDialCode);
    txtPracTelNo->setText(P().txtPracTelNo);
}

void frmPersDetails::cmdEditDefault_Click() {
    Frame1[6]->setVisible(true);
    Frame1[6]->raise();
}

void frmPersDetails::cmdSaveDefault_Click() {
    Frame1[6]->setVisible(false);
    const QString path = data::CD().app.DbPathPersonWork;
    try {
        SavePractitionerDefaults(path, data::CD().practice);
    } catch (const db::Error& e) {
        // The defaults stay in effect until the program ends; only their saving failed.
        ui::MsgBox(QStringLiteral("The default tax practitioner could not be saved in %1 (error %2: %3).")
                       .arg(QDir::toNativeSeparators(path))
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbExclamation, QStringLiteral("Tax Practitioner Details"));
    }
}

// ---------------------------------------------------------------- information and help

void frmPersDetails::cmdInfo_Click(int index) {
    if (index < 0 || index >= static_cast<int>(kInfo.size())) return;
    fraInfo->setVisible(true);
    fraInfo->setTop(960);
    fraInfo->setHeight(2445);
    fraInfo->raise();
    lblInfo->setCaption(QString::fromUtf8(kInfo[static_cast<size_t>(index)].heading));
    txtInfo->setHeight(1515);
    txtInfo->setText(QString::fromUtf8(kInfo[static_cast<size_t>(index)].paragraph));
}

void frmPersDetails::cmdOKInfo_Click() { fraInfo->setVisible(false); }

void frmPersDetails::cmdHelp_Click() { ui::OpenHelp(objectName()); } // its own section of the manual

void frmPersDetails::cmdKAMCapture_Click() {
    ui::Hourglass();
    ui::Form& kam = Upper().KAMPersonalCapture();
    if (kam.IsMinimized()) {
        ui::Beep();
    } else {
        kam.Show();
        kam.ZOrder();
    }
    ui::NormalPointer();
}

// ---------------------------------------------------------------- printout

void frmPersDetails::cmdPrint_Click() {
    Frame2->setVisible(true);
    Frame2->setTop(1440);
    Frame2->raise();
}

void frmPersDetails::cmdPD_Click() {
    data::CD().print.PrintDestination = 1;
    PrintInLanguage();
}

void frmPersDetails::cmdVR_Click() {
    data::CD().print.PrintDestination = 0;
    PrintInLanguage();
}

void frmPersDetails::cmdCancel_Click() { Frame2->setVisible(false); }

void frmPersDetails::PrintInLanguage() {
    if (Option4->Value()) {
        ui::Hourglass();
        data::CD().print.PrintLanguage = 0;
        AdvancePrint();
    } else if (Option5->Value()) {
        ui::Hourglass();
        data::CD().print.PrintLanguage = 1;
        AdvancePrint();
    }
    ui::NormalPointer();
    Frame2->setVisible(false);
}

void frmPersDetails::AdvancePrint() { RunPersonalDetailsPrintout(Check1->Value() == 1); }

} // namespace individual
