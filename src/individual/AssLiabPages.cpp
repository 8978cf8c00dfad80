/*
 * Lays out the local and the foreign statement with one builder and keeps the lines, totals and
 * net figure of each page in step with the person record. An edit's Change runs a handler that
 * adds up the edits again, works the net out of the two total boxes and stores the one line that
 * changed. Fill goes the other way, from the record into the edits, and passes through the same
 * handlers. Printing starts from a hidden frame on each page, whose buttons put the language and
 * destination into the shared print settings before AssetLiabPrint runs.
 */
#include "individual/AssLiabPages.h"

#include "data/ClientData.h"
#include "individual/assets_liabilities.h"
#include "individual/printouts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"
#include "platform/ui/Marker.h"

#include <QApplication>
#include <QStyle>

#include <vector>

namespace individual {

namespace {

using data::P;

// Captions of the seventeen asset rows in screen order, and the local edit index of each
// row (the foreign edits follow the rows in order).
struct AssetRow {
    const char* caption;
    // Index of the row in numAssets and in the person's ASS, so it decides where a local amount is
    // stored, not where it stands on the screen.
    int localIndex;
};
constexpr AssetRow kRows[17] = {
    {"Fixed property ", 0},
    {"All improvements to property", 1},
    {"Shares in private companies", 2},
    {"Members interest in close corporations", 15},
    {"Loans accounts", 3},
    {"Financial instruments listed (e.g. shares, unit trusts, etc.)", 16},
    {"Net capital of business, profession or farming ", 4},
    {"Equipment, machinery, implements", 5},
    {"Motor vehicles, caravans, boats ", 6},
    {"Debtors", 7},
    {"Stock", 8},
    {"Livestock - elected(s)", 9},
    {"Cash in bank, building societies and other institutions", 10},
    {"Cash on hand", 11},
    {"Furniture", 12},
    {"Personal effects e.g. jewellery, painting && fire-arms - cost", 13},
    {"Other assets", 14},
};
// The position is the index in LIAB and in LIABFOR alike, so the order here is also the storage
// order on both pages.
constexpr const char* kLiabilities[5] = {"Bonds", "Loan accounts", "Creditors ", "Bank overdaft", "Other liabilities"};

// Distance from one row's top to the next; the edits are 300 high, which leaves 30 between them.
constexpr int kStep = 330;
// The asset column: the longest captions ("Financial instruments listed (e.g. shares, unit
// trusts, etc.)") take the whole width on one line; the amounts stay clear of the
// liability column at 5760.
constexpr int kAssetCaptionWidth = 4200;
// Captions start at 120 and end at 120 + 4200 = 4320, exactly where the amounts begin; the amounts
// end at 4320 + 1380 = 5700, 60 short of the liability column.
constexpr int kAssetAmountLeft = 4320;
constexpr int kAssetAmountWidth = 1380;

// Makes every amount box of both pages, the totals and net included. The range goes below zero
// because the net is negative when liabilities exceed assets.
ui::NumberEdit* amount(QWidget* parent, const QString& name, int left, int top, int width = 1500) {
    auto* e = new ui::NumberEdit(parent);
    e->setObjectName(name);
    e->setFormat(QStringLiteral("# ##0.00"));
    e->setRange(-1e12, 1e12);
    e->setAlignment(Qt::AlignRight);
    e->Move(left, top, width, 300);
    return e;
}

// Set 15 lower and made 15 shorter than an amount box, so both end on the same line: for top 660,
// at 960.
ui::Label* caption(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new ui::Label(parent, text);
    l->Move(left, top + 15, width, 285);
    return l;
}

// A caption whose own font is copied and made bold, so family and size stay those of the label.
ui::Label* heading(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = caption(parent, text, left, top, width);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The pages are built first because the connections below need the controls that buildPage leaves
// in the members.
AssLiabPages::AssLiabPages(QWidget* localPage, QWidget* foreignPage, QObject* parent) : QObject(parent) {
    buildPage(localPage, false);
    buildPage(foreignPage, true);

    // The handler receives the edit's index in the array, which is also its index in the person's
    // array, so no row lookup is needed.
    numAssets.Connect(&ui::NumberEdit::Change, this, [this](int i) { localAssetChanged(i); });
    numLiabilities.Connect(&ui::NumberEdit::Change, this, [this](int j) { localLiabilityChanged(j); });
    numAssetsFor.Connect(&ui::NumberEdit::Change, this, [this](int i) { foreignAssetChanged(i); });
    numLiabilitiesFor.Connect(&ui::NumberEdit::Change, this, [this](int j) { foreignLiabilityChanged(j); });
    // The two foreign totals entered earlier are stored as typed; they take no part in the sums or
    // the net of the foreign lines.
    connect(numForeignAssets, &ui::NumberEdit::Change, this, [this] { P().ForeignAssets = numForeignAssets->Value(); });
    connect(numForeignLiabilities, &ui::NumberEdit::Change, this,
            [this] { P().ForeignLiabilities = numForeignLiabilities->Value(); });

    // "&Print" shows the page's frame (not brought to the front); Cancel hides it.
    connect(cmdAssLiabLPrint, &ui::CommandButton::Click, this, [this] { frmAssLiabLPrint->setVisible(true); });
    // In the names of the print controls, L marks the local page and A the foreign one.
    connect(cmdAssLiabAPrint, &ui::CommandButton::Click, this, [this] { frmAssLiabAPrint->setVisible(true); });
    connect(cmdAssLiabLCancel, &ui::CommandButton::Click, this, [this] { frmAssLiabLPrint->setVisible(false); });
    connect(cmdAssLiabACancel, &ui::CommandButton::Click, this, [this] { frmAssLiabAPrint->setVisible(false); });
    // The second argument is the print destination: 0 for the view/export button, 1 for printing
    // directly.
    connect(cmdAssLiabLVR, &ui::CommandButton::Click, this, [this] { printChoice(false, 0); });
    connect(cmdAssLiabLPD, &ui::CommandButton::Click, this, [this] { printChoice(false, 1); });
    connect(cmdAssLiabAVR, &ui::CommandButton::Click, this, [this] { printChoice(true, 0); });
    connect(cmdAssLiabAPD, &ui::CommandButton::Click, this, [this] { printChoice(true, 1); });
}

// Builds either page from the same layout, then hands the new controls to that page's members.
// Object names differ by the suffix "For", or by L and A for the print controls.
void AssLiabPages::buildPage(QWidget* page, bool foreign) {
    const QString suffix = foreign ? QStringLiteral("For") : QString();
    heading(page,
            foreign ? QStringLiteral("     STATEMENT OF ASSETS AND LIABILITIES : FOREIGN ")
                    : QStringLiteral("     STATEMENT OF ASSETS AND LIABILITIES : LOCAL"),
            120, 60, 9000);
    heading(page, foreign ? QStringLiteral("  FOREIGN ASSETS") : QStringLiteral("  LOCAL ASSETS"), 120, 360, 3000);
    auto& assets = foreign ? numAssetsFor : numAssets;
    for (int row = 0; row < 17; ++row) {
        const int top = 660 + row * kStep;
        // Row 3, for example, stands at 660 + 3 * 330 = 1650 on both pages, but is numAssets(15)
        // locally and numAssetsFor(3) on the foreign page.
        const int index = foreign ? row : kRows[row].localIndex;
        caption(page, QString::fromLatin1(kRows[row].caption), 120, top, kAssetCaptionWidth);
        assets.Set(index, amount(page, QStringLiteral("numAssets%1(%2)").arg(suffix).arg(index), kAssetAmountLeft, top,
                                 kAssetAmountWidth));
    }
    const int totalTop = 660 + 17 * kStep + 60;
    caption(page, foreign ? QStringLiteral("  Total assets foreign") : QStringLiteral("TOTAL ASSETS LOCAL"), 120,
            totalTop, kAssetCaptionWidth);
    auto* totAssets =
        amount(page, QStringLiteral("numTotAssets%1").arg(suffix), kAssetAmountLeft, totalTop, kAssetAmountWidth);
    totAssets->setReadOnly(true);

    heading(page, foreign ? QStringLiteral("  FOREIGN LIABILITIES") : QStringLiteral("  LOCAL LIABILITIES"), 5760, 360,
            3000);
    auto& liabilities = foreign ? numLiabilitiesFor : numLiabilities;
    for (int j = 0; j < 5; ++j) {
        const int top = 660 + j * kStep;
        caption(page, QString::fromLatin1(kLiabilities[j]), 5760, top, 2100);
        liabilities.Set(j, amount(page, QStringLiteral("numLiabilities%1(%2)").arg(suffix).arg(j), 7920, top));
    }
    const int liabTotalTop = 660 + 5 * kStep + 60;
    caption(page, foreign ? QStringLiteral("  Total liabilities foreign") : QStringLiteral("  Total liabilities local"),
            5760, liabTotalTop, 2100);
    auto* totLiab = amount(page, QStringLiteral("numTotLiabilities%1").arg(suffix), 7920, liabTotalTop);
    totLiab->setReadOnly(true);
    // This text stands only until localNet or foreignNet first sets the caption to suit the
    // figure.
    auto* netLabel = caption(page, QStringLiteral("NET ASSETS(LIABILITIES)"), 5760, liabTotalTop + 2 * kStep, 2100);
    netLabel->setObjectName(QStringLiteral("lblNetAssLib%1").arg(suffix));
    auto* net = amount(page, QStringLiteral("numNetAssLib%1").arg(suffix), 7920, liabTotalTop + 2 * kStep);
    net->setReadOnly(true);

    // Print button and frame.
    const QString letter = foreign ? QStringLiteral("A") : QStringLiteral("L");
    auto* print = new ui::CommandButton(page, QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("cmdAssLiab%1Print").arg(letter));
    print->Move(7920, totalTop, 1500, 375);
    auto* frame = new ui::Frame(page);
    frame->setObjectName(QStringLiteral("frmAssLiab%1Print").arg(letter));
    // The frame lies over other controls of the page; without a filled background they would show
    // through it.
    frame->setAutoFillBackground(true);
    frame->Move(5760, 3300, 3660, 1800);
    ui::SetOverlayEdge(frame);
    auto* eng = new ui::OptionButton(frame, QStringLiteral("&English print"));
    eng->setObjectName(QStringLiteral("optAssLiab%1EngPrint").arg(letter));
    eng->Move(180, 150, 2400, 285);
    auto* afr = new ui::OptionButton(frame, QStringLiteral("&Afrikaans print"));
    afr->setObjectName(QStringLiteral("optAssLiab%1AfriPrint").arg(letter));
    afr->Move(180, 450, 2400, 285);
    auto* vr = new ui::CommandButton(frame, QStringLiteral("&View/Export report"));
    vr->setObjectName(QStringLiteral("cmdAssLiab%1VR").arg(letter));
    vr->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    vr->Move(180, 810, 2100, 375);
    auto* pd = new ui::CommandButton(frame, QStringLiteral("P&rint directly to printer"));
    pd->setObjectName(QStringLiteral("cmdAssLiab%1PD").arg(letter));
    pd->setIcon(ui::PrinterIcon());
    pd->Move(180, 1260, 2100, 375);
    auto* cancel = new ui::CommandButton(frame, QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("cmdAssLiab%1Cancel").arg(letter));
    cancel->Move(2400, 1260, 1080, 375);
    {
        // English is preselected without raising the button's signals while the page is still
        // being built.
        const QSignalBlocker quiet(eng);
        eng->setValue(true);
    }
    frame->setVisible(false);

    // The constructor's connections, Fill and printChoice all work through these members, so a
    // control added above needs its assignment in both branches.
    if (foreign) {
        numTotAssetsFor = totAssets;
        numTotLiabilitiesFor = totLiab;
        numNetAssLibFor = net;
        lblNetAssLibFor = netLabel;
        cmdAssLiabAPrint = print;
        frmAssLiabAPrint = frame;
        optAssLiabAEngPrint = eng;
        optAssLiabAAfriPrint = afr;
        cmdAssLiabAVR = vr;
        cmdAssLiabAPD = pd;
        cmdAssLiabACancel = cancel;
        // Two rows below the net figure: 2370 + 4 * 330 = 3690.
        const int prevTop = liabTotalTop + 4 * kStep;
        heading(page, QStringLiteral("  FOREIGN : Previously entered."), 5760, prevTop, 3600);
        caption(page, QStringLiteral("Total Assets Foreign"), 5760, prevTop + kStep, 2100);
        numForeignAssets = amount(page, QStringLiteral("numForeignAssets"), 7920, prevTop + kStep);
        caption(page, QStringLiteral("Total Liabilities Foreign"), 5760, prevTop + 2 * kStep, 2100);
        numForeignLiabilities = amount(page, QStringLiteral("numForeignLiabilities"), 7920, prevTop + 2 * kStep);
        // The fields just added reach down to 4650 and, being created after the frame, would lie
        // on top of it at its first position of 3300. It moves below them, to 3690 + 990 + 60 =
        // 4740.
        frame->setTop(prevTop + 3 * kStep + 60);
    } else {
        numTotAssets = totAssets;
        numTotLiabilities = totLiab;
        numNetAssLib = net;
        lblNetAssLib = netLabel;
        cmdAssLiabLPrint = print;
        frmAssLiabLPrint = frame;
        optAssLiabLEngPrint = eng;
        optAssLiabLAfriPrint = afr;
        cmdAssLiabLVR = vr;
        cmdAssLiabLPD = pd;
        cmdAssLiabLCancel = cancel;
    }
}

// Call once for a set of fields: a second call would connect them again and run each handler twice
// per change.
void AssLiabPages::AttachMiscInfo(ui::NumberEdit* udz, ui::NumberEdit* reg, ui::NumberEdit* comp) {
    connect(udz, &ui::NumberEdit::Change, this, [udz] { P().UDZ4480 = udz->Value(); });
    connect(reg, &ui::NumberEdit::Change, this, [reg] {
        // The count must be stored first, since DeriveLearnerships is given only the person.
        P().LearnReg4498 = reg->Value();
        DeriveLearnerships(P());
    });
    connect(comp, &ui::NumberEdit::Change, this, [comp] {
        P().LearnComp4499 = comp->Value();
        DeriveLearnerships(P());
    });
}

void AssLiabPages::Fill() {
    const data::Person& p = P(); // setting a line stores that same line only
    for (int i = 0; i < 17; ++i) numAssets[i]->setValue(p.ASS[static_cast<size_t>(i)]);
    for (int j = 0; j < 5; ++j) numLiabilities[j]->setValue(p.LIAB[static_cast<size_t>(j)]);
    for (int i = 0; i < 17; ++i) numAssetsFor[i]->setValue(p.ASSFOR[static_cast<size_t>(i)]);
    for (int j = 0; j < 5; ++j) numLiabilitiesFor[j]->setValue(p.LIABFOR[static_cast<size_t>(j)]);
    numForeignAssets->setValue(p.ForeignAssets);
    numForeignLiabilities->setValue(p.ForeignLiabilities);
    // Lines whose value did not change raised nothing: the totals are formed once more.
    numTotAssets->setValue(SumLines(ui::Values(numAssets)));
    numTotLiabilities->setValue(SumLines(ui::Values(numLiabilities)));
    // The net is read from the two total boxes, not from the lines, so it comes after both totals
    // are set.
    localNet();
    numTotAssetsFor->setValue(SumLines(ui::Values(numAssetsFor)));
    numTotLiabilitiesFor->setValue(SumLines(ui::Values(numLiabilitiesFor)));
    foreignNet();
}

// Adds up all seventeen edits rather than applying a difference, so the total cannot drift. Only
// line i is written to the person, which lets Fill set the edits one by one without overwriting
// lines it has yet to read.
void AssLiabPages::localAssetChanged(int i) {
    numTotAssets->setValue(SumLines(ui::Values(numAssets)));
    localNet();
    P().ASS[static_cast<size_t>(i)] = numAssets[i]->Value();
}

void AssLiabPages::localLiabilityChanged(int j) {
    numTotLiabilities->setValue(SumLines(ui::Values(numLiabilities)));
    localNet();
    P().LIAB[static_cast<size_t>(j)] = numLiabilities[j]->Value();
}

void AssLiabPages::foreignAssetChanged(int i) {
    numTotAssetsFor->setValue(SumLines(ui::Values(numAssetsFor)));
    foreignNet();
    P().ASSFOR[static_cast<size_t>(i)] = numAssetsFor[i]->Value();
}

void AssLiabPages::foreignLiabilityChanged(int j) {
    numTotLiabilitiesFor->setValue(SumLines(ui::Values(numLiabilitiesFor)));
    foreignNet();
    P().LIABFOR[static_cast<size_t>(j)] = numLiabilitiesFor[j]->Value();
}

// Assets of 500 000 against liabilities of 620 000 give a net of -120 000; the caption is chosen
// from the same figure, so both change together.
void AssLiabPages::localNet() {
    const double net = numTotAssets->Value() - numTotLiabilities->Value();
    numNetAssLib->setValue(net);
    lblNetAssLib->setCaption(NetCaption(net));
}

void AssLiabPages::foreignNet() {
    const double net = numTotAssetsFor->Value() - numTotLiabilitiesFor->Value();
    numNetAssLibFor->setValue(net);
    // The second argument asks NetCaption for the foreign page's caption.
    lblNetAssLibFor->setCaption(NetCaption(net, true));
}

// AssetLiabPrint is told only which statement to print, 1 local or 2 foreign, so language and
// destination go into the shared print settings before the call. The frame is hidden once the call
// returns.
void AssLiabPages::printChoice(bool foreign, int destination) {
    auto& print = data::CD().print;
    // Language 0 is English and 1 Afrikaans; with neither option set, the language of the previous
    // print stays in force.
    if ((foreign ? optAssLiabAEngPrint : optAssLiabLEngPrint)->Value()) print.PrintLanguage = 0;
    if ((foreign ? optAssLiabAAfriPrint : optAssLiabLAfriPrint)->Value()) print.PrintLanguage = 1;
    print.PrintDestination = static_cast<int16_t>(destination);
    AssetLiabPrint(foreign ? 2 : 1);
    (foreign ? frmAssLiabAPrint : frmAssLiabLPrint)->setVisible(false);
}

} // namespace individual
