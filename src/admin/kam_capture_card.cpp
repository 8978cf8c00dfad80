#include "admin/kam_capture_card.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QDate>

namespace admin {

namespace {

constexpr int kClientWidth = 9300;
constexpr int kFrameLeft = 90;
constexpr int kFrameWidth = 8775;
constexpr int kRow1 = 210; // the rows inside a frame
constexpr int kRow2 = 540;
constexpr int kDateWidth = 1215;
constexpr int kFieldHeight = 285;

QString named(const char* pattern, const CaptureCardKind& kind) {
    return QString::fromLatin1(pattern).replace(QLatin1String("%1"), QLatin1String(kind.returnControl));
}

QString captioned(const char* pattern, const CaptureCardKind& kind) {
    return QString::fromLatin1(pattern).replace(QLatin1String("%2"), QLatin1String(kind.returnCaption));
}

ui::Frame* frame(QWidget* page, const QString& name, int top, int height) {
    auto* f = new ui::Frame(page);
    f->setObjectName(name);
    f->Move(kFrameLeft, top, kFrameWidth, height);
    return f;
}

ui::Label* label(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* l = new ui::Label(parent, caption);
    l->Move(left, top + 30, width, 255);
    return l;
}

double today() { return vb::FromQDate(QDate::currentDate()); }

} // namespace

KamCaptureCard::KamCaptureCard(const CaptureCardKind& kind) : kind_(kind) {
    setObjectName(QString::fromLatin1(kind.formName));
    setCaption(QString::fromLatin1(kind.caption));
    setClientSize(kClientWidth, kind.clientHeight);
    build();
    connectRules();
}

void KamCaptureCard::build() {
    // Created in the order of the Tab key: OK first (it has the focus when the card
    // opens), the tabs, then the entries as they stand on the pages.
    cmdOk = new ui::CommandButton(this, QStringLiteral("&OK"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->Move(4080, kind_.okTop, 1095, 375);
    SSIndexTab1 = new ui::TabControl(this);
    SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
    SSIndexTab1->Move(120, 120, 9015, kind_.tabHeight);
    buildFirstPage(SSIndexTab1->AddTab(QString::fromLatin1(kind_.firstPage)));
    buildSecondPage(SSIndexTab1->AddTab(QStringLiteral("Objection Lodged/Resolved")));
    SSIndexTab1->setTab(0);

    // The extension granted is kept with the client but never offered: its controls lie
    // below the card, hidden, disabled and out of the Tab order.
    buildEntry(this, ExtensionGranted, 120, kind_.clientHeight + 600, 2415, 2580);
    label(this, QString::fromLatin1(EntryNames(ExtensionGranted).caption), 120, kind_.clientHeight + 960, 2415)
        ->setVisible(false);
    ticks_[ExtensionGranted]->setVisible(false);
    ticks_[ExtensionGranted]->setEnabled(false);
    dates_[ExtensionGranted]->setVisible(false);
    dates_[ExtensionGranted]->setFocusPolicy(Qt::NoFocus);
    cmdOk->setFocus();
}

void KamCaptureCard::buildFirstPage(QWidget* page) {
    ui::Frame* f1 = frame(page, QStringLiteral("Frame1"), 90, 900);
    label(f1, QStringLiteral("IRP(6) Received"), 120, kRow1, 1455);
    label(f1, QStringLiteral(":"), 1575, kRow1, 120);
    buildEntry(f1, IRP6Received1, 1800, kRow1, 735, 2580);
    buildEntry(f1, IRP6Received2, 4080, kRow1, 735, 4860);
    label(f1, QStringLiteral("IRP(6) Submitted"), 120, kRow2, 1455);
    label(f1, QStringLiteral(":"), 1575, kRow2, 120);
    buildEntry(f1, IRP6Submitted1, 1800, kRow2, 735, 2580);
    buildEntry(f1, IRP6Submitted2, 4080, kRow2, 735, 4860);
    buildEntry(f1, IRP6Submitted3, 6360, kRow2, 735, 7140);

    ui::Frame* f3 = frame(page, QStringLiteral("Frame3"), 1110, 1350);
    buildEntry(f3, ReturnReceived, 120, kRow1, 1935, 2100);
    buildEntry(f3, ReturnSubmitted, 4080, kRow1, 2295, 6420);
    buildEntry(f3, ReceiptAcknowledged, 4080, kRow2, 2295, 6420);
    buildText(f3, WaitingFor, 120, 2535, 900, 2700, 345);

    ui::Frame* f2 = frame(page, QStringLiteral("Frame2"), 2580, 960);
    ui::Label* covered = nullptr;
    if (kind_.extensionLabelUnderTick) {
        covered = label(f2, QString::fromLatin1(kExtensionAppliedLabel), 120, kRow1 - 15, 2895);
        covered->setObjectName(QStringLiteral("lblAssExtApplied"));
    }
    buildEntry(f2, ExtensionApplied, 120, kRow1, 2895, 3060);
    // The tick box lies over the older label and covers it whole: the user sees only the
    // tick box's own caption (a label showing through would print its text over it).
    if (covered) {
        covered->stackUnder(ticks_[ExtensionApplied]);
        covered->setVisible(false);
    }
    buildText(f2, ExtensionDocs, 120, 615, kRow2, 780, 345);

    ui::Frame* f4 = frame(page, QStringLiteral("Frame4"), 3660, 900);
    buildEntry(f4, AssessmentBack, 120, kRow1, 3255, 3420);
    buildEntry(f4, RefundReceived, 120, kRow2, 3255, 3420);
    label(f4, QStringLiteral("R"), 4860, kRow2, 195);
    numRefundPayRec = new ui::NumberEdit(f4);
    numRefundPayRec->setObjectName(QStringLiteral("numRefundPayRec"));
    numRefundPayRec->setFormat(QStringLiteral("# ##0.00"));
    numRefundPayRec->Move(5100, kRow2, 1815, kFieldHeight);
}

void KamCaptureCard::buildSecondPage(QWidget* page) {
    constexpr int kStep = 1020, kHeight = 960;
    ui::Frame* f5 = frame(page, QStringLiteral("Frame5"), 90, kHeight);
    buildEntry(f5, ObjectionLodged, 120, kRow1, 2415, 2580);
    buildText(f5, ObjectionReason, 120, 855, kRow2, 1020, 345);

    ui::Frame* f6 = frame(page, QStringLiteral("Frame6"), 90 + kStep, kHeight);
    buildEntry(f6, ObjectionReceipt, 120, kRow1, 2415, 2580);
    buildText(f6, ServiceRequestNo, 4080, 1575, kRow1, 5700, kFieldHeight);
    buildText(f6, ObjectionContact, 120, 1215, kRow2, 1380, 345);

    ui::Frame* f7 = frame(page, QStringLiteral("Frame7"), 90 + 2 * kStep, kHeight);
    buildEntry(f7, ObjectionResolved, 120, kRow1, 2415, 2580);
    buildText(f7, ObjectionComments, 120, 1095, kRow2, 1380, 345);

    int notesTop = 90 + 3 * kStep;
    if (kind_.financialsSigned) {
        ui::Frame* f9 = frame(page, QStringLiteral("Frame9"), notesTop, kHeight);
        buildEntry(f9, FinancialsSigned, 120, kRow1, 2415, 2580);
        buildText(f9, FinancialsWhy, 120, 1215, kRow2, 1380, 345);
        notesTop += kStep;
    }
    // The notes take the rest of the page, above the tabs' own border.
    const int notesHeight = kind_.tabHeight - 420 - notesTop;
    ui::Frame* f8 = frame(page, QStringLiteral("Frame8"), notesTop, notesHeight);
    buildText(f8, GeneralNotes, 120, 1335, kRow1 - 30, 1500, notesHeight - 300);
}

void KamCaptureCard::buildEntry(QWidget* parent, CaptureEntry e, int left, int top, int tickWidth, int dateLeft) {
    const CaptureEntryNames& n = EntryNames(e);
    auto* tick = new ui::CheckBox(parent, captioned(n.caption, kind_));
    tick->setObjectName(named(n.tick, kind_));
    tick->Move(left, top + 15, tickWidth, 255);
    auto* date = new ui::DateEdit(parent);
    date->setObjectName(named(n.date, kind_));
    date->Move(dateLeft, top, kDateWidth, kFieldHeight);
    // Until a tick or a stored date says otherwise an entry is open to nothing.
    date->setBackColor(kCaptureUntickedColour);
    date->setReadOnly(true);
    ticks_[e] = tick;
    dates_[e] = date;
    if (e <= IRP6Received2) {
        chkIRP6Received.Set(e - IRP6Received1, tick);
        dtIRP6Received.Set(e - IRP6Received1, date);
    } else if (e <= IRP6Submitted3) {
        chkIRP6Submitted.Set(e - IRP6Submitted1, tick);
        dtIRP6Submitted.Set(e - IRP6Submitted1, date);
    }
}

void KamCaptureCard::buildText(QWidget* parent, CaptureText t, int labelLeft, int labelWidth, int top, int boxLeft,
                               int boxHeight) {
    const CaptureTextNames& n = TextNames(t);
    label(parent, QString::fromLatin1(n.label), labelLeft, top, labelWidth);
    const int width = kFrameWidth - 150 - boxLeft;
    if (t == ServiceRequestNo) {
        auto* box = new ui::TextBox(parent);
        box->setMaxLength(n.maxLength);
        box->Move(boxLeft, top, 2415, boxHeight);
        box->setObjectName(named(n.box, kind_));
        lines_[t] = box;
        return;
    }
    auto* box = new ui::MultiLineTextBox(parent);
    box->setMaxLength(n.maxLength);
    box->Move(boxLeft, top, width, boxHeight);
    box->setObjectName(named(n.box, kind_));
    box->setVerticalScrollBarPolicy(t == GeneralNotes ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    boxes_[t] = box;
}

void KamCaptureCard::connectRules() {
    const int entries = EntryCount(kind_);
    for (int i = 0; i < entries; ++i) {
        const auto e = static_cast<CaptureEntry>(i);
        connect(ticks_[e], &ui::CheckBox::Click, this, [this, e] { tickClicked(e); });
        connect(dates_[e], &ui::DateEdit::Change, this, [this, e] { dateChanged(e); });
        if (e != FinancialsSigned) connect(dates_[e], &ui::DateEdit::LostFocus, this, [this, e] { dateLeft(e); });
    }
    if (kind_.financialsSigned)
        connect(ticks_[FinancialsSigned], &ui::CheckBox::LostFocus, this, [this] { financialsTickLeft(); });
    connect(numRefundPayRec, &ui::NumberEdit::Change, this, [this] { amountChanged(); });
    for (int i = 0; i < kCaptureTexts; ++i) {
        const auto t = static_cast<CaptureText>(i);
        if (lines_[t]) connect(lines_[t], &ui::TextBox::Change, this, [this, t] { textChanged(t); });
        if (boxes_[t]) connect(boxes_[t], &ui::MultiLineTextBox::Change, this, [this, t] { textChanged(t); });
    }
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { Unload(); });
}

QWidget* KamCaptureCard::TextField(CaptureText t) const {
    if (lines_[t]) return lines_[t];
    return boxes_[t];
}

QString KamCaptureCard::Text(CaptureText t) const {
    if (lines_[t]) return lines_[t]->Text();
    return boxes_[t] ? boxes_[t]->Text() : QString();
}

void KamCaptureCard::SetText(CaptureText t, const QString& text) {
    if (lines_[t])
        lines_[t]->setText(text);
    else if (boxes_[t])
        boxes_[t]->setText(text);
}

// ---------------------------------------------------------------- activation

void KamCaptureCard::Form_Activate() {
    FillingControls_ = true;
    const CaptureRegister r = kind_.open();
    // The caption names the client the register belongs to, so the card of one client is
    // never taken for another's.
    setCaption(QString::fromLatin1(kind_.caption) + QStringLiteral(" - ") +
               (r.name.trimmed().isEmpty() ? QStringLiteral("no client open") : r.owner));
    if (r.name.trimmed().isEmpty()) {
        // No client of this kind: nothing to register against. The card stays read-only
        // until it is closed, and stays filling, so no rule runs.
        showReadOnly();
        return;
    }
    fill(r);
    FillingControls_ = false;
}

void KamCaptureCard::showReadOnly() {
    readOnly_ = true;
    for (QWidget* w : findChildren<QWidget*>())
        if (dynamic_cast<ui::Control*>(w)) w->setEnabled(false);
    SSIndexTab1->setEnabled(true);
    cmdOk->setEnabled(true);
    setEnabled(true);
}

void KamCaptureCard::fill(const CaptureRegister& r) {
    const int entries = EntryCount(kind_);
    for (int i = 0; i < entries; ++i) {
        const auto e = static_cast<CaptureEntry>(i);
        ui::DateEdit* date = dates_[e];
        if (*r.dates[e] > vb::EmptyDate) {
            date->setReadOnly(false);
            date->setValue(*r.dates[e]);
        }
        switch (ShownTick(kind_, e, *r.flags[e])) {
        case StoredTick::Ticked:
            ticks_[e]->setValue(1);
            date->setBackColor(kCaptureTickedColour);
            break;
        case StoredTick::Unticked:
            // An unticked entry shows no date; a date it holds stays with the client.
            ticks_[e]->setValue(0);
            date->setBackColor(kCaptureUntickedColour);
            date->setValue(vb::NoDate);
            break;
        case StoredTick::LeftAsShown: break;
        }
    }
    if (!readOnly_) {
        // A micro business's third IRP6 (Sixth Schedule par 11): none to submit; one recorded
        // before the company became a micro business stays open, to be put right.
        const bool third = !r.noThirdPayment || *r.flags[IRP6Submitted3] != 0;
        ticks_[IRP6Submitted3]->setEnabled(third);
        dates_[IRP6Submitted3]->setEnabled(third);
        ticks_[IRP6Submitted3]->setToolTip(third ? QString()
                                                 : QStringLiteral("No third payment for a micro business "
                                                                  "(Sixth Schedule par 11)"));
    }
    for (int i = 0; i < kCaptureTexts; ++i)
        if (r.texts[i]) SetText(static_cast<CaptureText>(i), *r.texts[i]);
    numRefundPayRec->setValue(*r.refund);
    colourAmount(*r.refund);
}

// ---------------------------------------------------------------- the rules


void KamCaptureCard::tickClicked(CaptureEntry e) {
    if (FillingControls_) return;
    const CaptureRegister r = kind_.open();
    ui::DateEdit* date = dates_[e];
    switch (ticks_[e]->Value()) {
    case 0:
        *r.flags[e] = static_cast<int16_t>(vb::False);
        date->setBackColor(kCaptureUntickedColour);
        date->setValue(vb::NoDate);
        date->setReadOnly(true);
        break;
    case 1:
        *r.flags[e] = static_cast<int16_t>(vb::True);
        date->setReadOnly(false);
        date->setBackColor(kCaptureTickedColour);
        date->setValue(today());
        break;
    default: // greyed: no answer either way
        return;
    }
    // The date edit stored its new value if it changed; this stores it when the edit
    // already showed it.
    *r.dates[e] = date->Value();
}

void KamCaptureCard::dateChanged(CaptureEntry e) {
    if (FillingControls_) return;
    const CaptureRegister r = kind_.open();
    *r.dates[e] = dates_[e]->Value();
}

void KamCaptureCard::dateLeft(CaptureEntry e) {
    if (!dates_[e]->IsBlank()) return;
    ticks_[e]->setValue(0);
    if (e == RefundReceived) numRefundPayRec->setValue(0);
}

void KamCaptureCard::financialsTickLeft() {
    if (dates_[FinancialsSigned]->IsBlank()) ticks_[FinancialsSigned]->setValue(0);
}

void KamCaptureCard::amountChanged() {
    if (FillingControls_) return;
    const CaptureRegister r = kind_.open();
    *r.refund = numRefundPayRec->Value();
    colourAmount(*r.refund);
}

void KamCaptureCard::colourAmount(double amount) {
    numRefundPayRec->setBackColor(amount > 0 ? kCaptureTickedColour : kCaptureUntickedColour);
}

void KamCaptureCard::textChanged(CaptureText t) {
    if (FillingControls_) return;
    const CaptureRegister r = kind_.open();
    *r.texts[t] = Text(t);
}

void ShowCaptureCard(KamCaptureCard& card) {
    ui::Hourglass();
    if (card.IsMinimized()) {
        ui::Beep();
    } else {
        card.Show();
        card.ZOrder();
    }
    ui::NormalPointer();
}

} // namespace admin
