/*
 * Shows a trust's assets and liabilities on two tabs, keeps the totals and the net figure up to
 * date, and starts the printed statement. Activating the form loads the lines from the shared
 * trust record; after that each change recomputes the totals and writes its own line straight
 * back, so there is no separate save and OK merely closes the form. Printing passes through an
 * overlay frame, whose buttons put the destination and the language into the shared print settings
 * before the printout is run.
 */
#include "individual/frmAssLiab.h"

#include "data/ClientData.h"
#include "individual/assets_liabilities.h"
#include "individual/printouts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Marker.h"

#include <QApplication>
#include <QStyle>

#include <vector>

namespace individual {

namespace {

constexpr const char* kAmountMask = "# ##0.00";

ui::NumberEdit* amountEdit(QWidget* parent, const QString& name, int left, int top) {
    auto* e = new ui::NumberEdit(parent);
    e->setObjectName(name);
    e->setFormat(QString::fromLatin1(kAmountMask));
    e->setRange(-1e12, 1e12);
    e->setAlignment(Qt::AlignRight);
    e->Move(left, top, 1800, 315);
    return e;
}

ui::Label* caption(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new ui::Label(parent, text);
    // Sits 30 lower than the amount box and is 30 shorter, so both end at the same height: 120 +
    // 315 and 150 + 285 are both 435.
    l->Move(left, top + 30, width, 285);
    return l;
}

} // namespace

frmAssLiab::frmAssLiab() {
    setObjectName(QStringLiteral("frmAssLiab"));
    setCaption(QStringLiteral("Statement of Assets and Liabilities"));
    // Tall enough that "TOTAL ASSETS" below the fifteen asset lines shows whole in its page.
    setClientSize(8520, 7740);

    SSTab1 = new ui::TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->Move(120, 120, 8280, 6840);
    QWidget* assets = SSTab1->AddTab(QStringLiteral("Assets"));
    QWidget* liabilities = SSTab1->AddTab(QStringLiteral("Liabilities"));

    for (int i = 0; i < 15; ++i) {
        // Rows are 375 apart and boxes 315 high, which leaves a gap of 60. The last asset line
        // starts at 120 + 14 * 375 = 5370 and the total, with 60 extra, at 5805.
        const int top = 120 + i * 375;
        caption(assets, QString::fromUtf8(kTrustAssetCaptions[static_cast<size_t>(i)]), 120, top, 5880);
        // The index given to Set is the one the Change handler receives, and it also selects the
        // line in the trust record, so captions, boxes and TASS must keep the same order.
        numAssets.Set(i, amountEdit(assets, QStringLiteral("numAssets(%1)").arg(i), 6120, top));
    }
    caption(assets, QStringLiteral("TOTAL ASSETS"), 120, 120 + 15 * 375 + 60, 5880);
    numTotAssets = amountEdit(assets, QStringLiteral("numTotAssets"), 6120, 120 + 15 * 375 + 60);
    numTotAssets->setReadOnly(true);

    for (int j = 0; j < 5; ++j) {
        const int top = 120 + j * 375;
        caption(liabilities, QString::fromUtf8(kLiabilityCaptions[static_cast<size_t>(j)]), 120, top, 5880);
        numLiabilities.Set(j, amountEdit(liabilities, QStringLiteral("numLiabilities(%1)").arg(j), 6120, top));
    }
    caption(liabilities, QStringLiteral("TOTAL LIABILITIES"), 120, 120 + 5 * 375 + 60, 5880);
    numTotLiabilities = amountEdit(liabilities, QStringLiteral("numTotLiabilities"), 6120, 120 + 5 * 375 + 60);
    numTotLiabilities->setReadOnly(true);
    lblNetAssLib = caption(liabilities, QStringLiteral("NET ASSETS(LIABILITIES)"), 120, 120 + 6 * 375 + 180, 5880);
    lblNetAssLib->setObjectName(QStringLiteral("lblNetAssLib"));
    numNetAssLib = amountEdit(liabilities, QStringLiteral("numNetAssLib"), 6120, 120 + 6 * 375 + 180);
    numNetAssLib->setReadOnly(true);

    cmdPrint = new ui::CommandButton(this, QStringLiteral("&Print"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->Move(5760, 7140, 1200, 435);
    cmdOk = new ui::CommandButton(this, QStringLiteral("&OK"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->Move(7080, 7140, 1200, 435);

    Frame2 = new ui::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // The frame lies over the tabs, so it needs a filled background or the boxes beneath would
    // show through.
    Frame2->setAutoFillBackground(true);
    Frame2->Move(2400, 1800, 3720, 1920);
    ui::SetOverlayEdge(Frame2);
    Option4 = new ui::OptionButton(Frame2, QStringLiteral("&English print"));
    Option4->setObjectName(QStringLiteral("Option4"));
    Option4->Move(240, 180, 2400, 285);
    Option5 = new ui::OptionButton(Frame2, QStringLiteral("&Afrikaans print"));
    Option5->setObjectName(QStringLiteral("Option5"));
    Option5->Move(240, 480, 2400, 285);
    cmdPD = new ui::CommandButton(Frame2, QStringLiteral("P&rint directly to printer"));
    cmdPD->setObjectName(QStringLiteral("cmdPD"));
    cmdPD->setIcon(ui::PrinterIcon());
    cmdPD->Move(240, 840, 3240, 375);
    cmdVR = new ui::CommandButton(Frame2, QStringLiteral("&View/Export report"));
    cmdVR->setObjectName(QStringLiteral("cmdVR"));
    cmdVR->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdVR->Move(240, 1320, 2040, 375);
    cmdCancel = new ui::CommandButton(Frame2, QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->Move(2400, 1320, 1080, 375);
    {
        // Preselects English without raising the option's signals while the form is still being
        // built.
        const QSignalBlocker quiet(Option4);
        Option4->setValue(true);
    }
    Frame2->setVisible(false);

    // Connected last because the change handlers use the total boxes and the net label, which must
    // all exist by then.
    numAssets.Connect(&ui::NumberEdit::Change, this, [this](int i) { numAssets_Change(i); });
    numLiabilities.Connect(&ui::NumberEdit::Change, this, [this](int j) { numLiabilities_Change(j); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { cmdPrint_Click(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdVR, &ui::CommandButton::Click, this, [this] { cmdVR_Click(); });
    connect(cmdPD, &ui::CommandButton::Click, this, [this] { cmdPD_Click(); });
}

void frmAssLiab::Form_Activate() {
    if (!TrustMode()) return;
    // This is the same record the change handlers write to while the loops below run. Each handler
    // stores only its own line, so the lines still to be loaded are left untouched.
    const data::Trust& t = data::CD().trust;
    // Each filled line goes through the change handling, so the totals agree with it.
    for (int i = 0; i < 15; ++i) numAssets[i]->setValue(t.TASS[static_cast<size_t>(i)]);
    for (int j = 0; j < 5; ++j) numLiabilities[j]->setValue(t.TLIAB[static_cast<size_t>(j)]);
    // A line whose value did not change raised nothing: recompute once all the same.
    numTotAssets->setValue(SumLines(ui::Values(numAssets)));
    numTotLiabilities->setValue(SumLines(ui::Values(numLiabilities)));
    // Must follow both totals, since it reads them from their boxes.
    recomputeNet();
}

void frmAssLiab::numAssets_Change(int line) {
    numTotAssets->setValue(SumLines(ui::Values(numAssets)));
    recomputeNet();
    // Stores just the changed line. Writing all the boxes back here would overwrite the record's
    // later lines with old screen values while Form_Activate is still loading. Outside trust mode
    // the figures stay on the screen only.
    if (TrustMode()) data::CD().trust.TASS[static_cast<size_t>(line)] = numAssets[line]->Value();
}

void frmAssLiab::numLiabilities_Change(int line) {
    numTotLiabilities->setValue(SumLines(ui::Values(numLiabilities)));
    recomputeNet();
    if (TrustMode()) data::CD().trust.TLIAB[static_cast<size_t>(line)] = numLiabilities[line]->Value();
}

// Assets of 500 000 against liabilities of 620 000 give -120 000; the caption is chosen from the
// same figure, so label and amount change together.
void frmAssLiab::recomputeNet() {
    const double net = numTotAssets->Value() - numTotLiabilities->Value();
    numNetAssLib->setValue(net);
    lblNetAssLib->setCaption(NetCaption(net));
}

void frmAssLiab::cmdPrint_Click() {
    Frame2->setVisible(true);
    // Brings the frame above the tab control, which would otherwise be able to cover it.
    Frame2->raise();
}

void frmAssLiab::cmdCancel_Click() { Frame2->setVisible(false); }

void frmAssLiab::cmdVR_Click() {
    // Destination 0 views or exports the report and 1 prints directly; it must be set before the
    // run, because the printout call is not given it as an argument.
    data::CD().print.PrintDestination = 0;
    RunAssetLiabPrint();
}

void frmAssLiab::cmdPD_Click() {
    data::CD().print.PrintDestination = 1;
    RunAssetLiabPrint();
}

void frmAssLiab::cmdOk_Click() { Unload(); }

void frmAssLiab::RunAssetLiabPrint() {
    // The language is stored before the printout starts for the same reason. If neither option is
    // selected, nothing is printed and the frame simply closes.
    if (Option4->Value()) {
        ui::Hourglass();
        data::CD().print.PrintLanguage = 0;
        AssetLiabPrint();
    } else if (Option5->Value()) {
        ui::Hourglass();
        data::CD().print.PrintLanguage = 1;
        AssetLiabPrint();
    }
    ui::NormalPointer();
    Frame2->setVisible(false);
}

void frmAssLiab::AssetLiabPrint() { RunAssetsLiabilitiesPrintout(AssLiabStatement::Trust); }

} // namespace individual
