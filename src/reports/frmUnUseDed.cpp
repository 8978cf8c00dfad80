#include "reports/frmUnUseDed.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "platform/report/Catalogue.h"
#include "platform/report/PrintFailure.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "reports/heading_printout.h"
#include "reports/unused_deductions.h"

namespace reports {

namespace {

constexpr int kCaptionWidth = 2055;
constexpr int kColumnLeft[3] = {2280, 4080, 5880};
constexpr int kRowTop[2] = {600, 1020};

} // namespace

frmUnUseDed::frmUnUseDed() {
    setObjectName(QStringLiteral("frmUnUseDed"));
    setCaption(QStringLiteral("Unutilised Deductions"));
    setClientSize(7680, 2220);

    const char* headers[3] = {"Claimed", "Max Allowed", "Unutilised"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new ui::Label(this, QString::fromLatin1(headers[c]));
        h->setObjectName(QStringLiteral("Label2(%1)").arg(c));
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->Move(kColumnLeft[c] + 240, 240, 1455, 255);
    }
    const char* rows[2] = {"Donations", "R/Fund contributions"};
    for (int r = 0; r < 2; ++r) {
        auto* l = new ui::Label(this, QString::fromLatin1(rows[r]));
        l->setObjectName(QStringLiteral("Label1(%1)").arg(r));
        l->Move(120, kRowTop[r], kCaptionWidth, 285);
        for (int c = 0; c < 3; ++c) {
            auto* rand = new ui::Label(this, QStringLiteral("R"));
            rand->setObjectName(QStringLiteral("lblR(%1)").arg(5 * c + r));
            rand->Move(kColumnLeft[c], kRowTop[r], 195, 285);
            auto* e = new ui::NumberEdit(this);
            e->setObjectName(QStringLiteral("sidbEdit1(%1)").arg(5 * c + r));
            e->setFormat(QStringLiteral("# ##0.00"));
            e->setRange(-1e13, 1e13);
            e->setAlignment(Qt::AlignRight);
            e->setReadOnly(true);
            e->Move(kColumnLeft[c] + 240, kRowTop[r], 1455, 285);
            sidbEdit1.Set(5 * c + r, e);
        }
    }
    cmdOk = new ui::CommandButton(this, QStringLiteral("&OK"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->Move(2520, 1560, 1215, 435);
    cmdPrint = new ui::CommandButton(this, QStringLiteral("&Print"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->Move(3960, 1560, 1215, 435);

    // The print frame in front of the amounts.
    Frame1 = new ui::Frame(this, QString());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->Move(1680, 0, 4335, 2175);
    Frame1->setAutoFillBackground(true); // in front of the fields, not see-through
    Frame1->setVisible(false);
    Option1 = new ui::OptionButton(Frame1, QStringLiteral("&English print"));
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->Move(240, 180, 2055, 255);
    Option1->setChecked(true);
    Option2 = new ui::OptionButton(Frame1, QStringLiteral("&Afrikaans print"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->Move(2280, 180, 1935, 255);
    cmdPD = new ui::CommandButton(Frame1, QStringLiteral("P&rint directly to printer"));
    cmdPD->setObjectName(QStringLiteral("cmdPD"));
    cmdPD->Move(240, 540, 3855, 405);
    cmdVR = new ui::CommandButton(Frame1, QStringLiteral("&View/Export report"));
    cmdVR->setObjectName(QStringLiteral("cmdVR"));
    cmdVR->Move(240, 1020, 3855, 405);
    cmdCancel = new ui::CommandButton(Frame1, QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->Move(1560, 1560, 1215, 405);

    connect(cmdOk, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] {
        Frame1->setVisible(true);
        Frame1->raise();
    });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Frame1->setVisible(false); });
    connect(cmdVR, &ui::CommandButton::Click, this, [this] {
        data::CD().print.PrintDestination = 0;
        RunUnUseDedPrint();
    });
    connect(cmdPD, &ui::CommandButton::Click, this, [this] {
        data::CD().print.PrintDestination = 1;
        RunUnUseDedPrint();
    });
}

void frmUnUseDed::Form_Activate() {
    engine::CalcAssessment();
    const UnusedDeductions u = UnusedDeductionsOf(data::CD().person);
    const UnusedRow* rows[2] = {&u.donations, &u.retirementFund};
    for (int r = 0; r < 2; ++r) {
        sidbEdit1[r]->setValue(rows[r]->claimed);
        sidbEdit1[5 + r]->setValue(rows[r]->maximum);
        sidbEdit1[10 + r]->setValue(rows[r]->unutilised);
    }
}

void frmUnUseDed::RunUnUseDedPrint() {
    if (Option1->isChecked() || Option2->isChecked()) {
        ui::Hourglass();
        data::CD().print.PrintLanguage = Option1->isChecked() ? 0 : 1;
        UnUseDedPrint();
    }
    ui::NormalPointer();
    Frame1->setVisible(false);
}

bool frmUnUseDed::UnUseDedPrint() {
    const UnusedRow fund{sidbEdit1[1]->Value(), sidbEdit1[6]->Value(), sidbEdit1[11]->Value()};
    return report::RunPrintout(QStringLiteral("Unutilised Deductions"), [&] {
        const int language = data::CD().print.PrintLanguage;
        if (language != 0 && language != 1) return report::Outcome{};
        return WriteRowsAndRun({{QStringLiteral("UnUseDed"), UnUseDedFields(data::CD().person, fund)}},
                               report::ChooseTemplate(QStringLiteral("UnUseDEN.rpt"), language),
                               QStringLiteral("Unutilised Deductions") + QString::fromUtf8(report::kExportHint));
    });
}

} // namespace reports
