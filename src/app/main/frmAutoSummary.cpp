#include "app/main/frmAutoSummary.h"

#include "engine/AssessmentDisplay.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"
#include "platform/vb/vb.h"

#include <QFontMetrics>
#include <algorithm>

#include <QMdiSubWindow>

namespace app {

namespace {

// The designed client area (its height, and the width as designed), and the lines of the
// three frames.
constexpr int kDesignedWidth = 3885;
constexpr int kClientHeight = 5565;
constexpr int kRow = 240;
// The top of the rates' frame without code-3906 income.
constexpr int kFrame3Top = 4530;
constexpr int kCaptionLeft = 60;
constexpr int kGap = 120;
constexpr int kRightMargin = 90;

// The widths the window needs, measured in its font: the widest caption, and the largest
// amount a field takes, so that neither is cut nor runs over the other.
struct Columns {
    int valueLeft, valueWidth, clientWidth;
};
Columns measure(const QStringList& captions, const QFont& font) {
    const QFontMetrics fm(font);
    int caption = 0;
    for (const QString& c : captions) caption = std::max(caption, fm.horizontalAdvance(c));
    const int value =
        fm.horizontalAdvance(QStringLiteral("-") + vb::Format(ui::kLargestAmount, QStringLiteral("# ##0.00")));
    Columns c;
    c.valueLeft = kCaptionLeft + ui::PixelsToTwipsX(caption + 4) + kGap;
    c.valueWidth = ui::PixelsToTwipsX(value + 6);
    c.clientWidth = std::max(kDesignedWidth, c.valueLeft + c.valueWidth + kRightMargin);
    return c;
}

ui::Frame* MakeFrame(QWidget* parent, const char* name, QColor colour) {
    auto* f = new ui::Frame(parent);
    f->setObjectName(name);
    f->setFlat(false);
    f->setAutoFillBackground(true);
    f->setBackColor(colour);
    return f;
}

ui::Label* MakeLabel(ui::Frame* frame, const QString& name, const QString& caption, Qt::Alignment align) {
    auto* l = new ui::Label(frame, caption);
    l->setObjectName(name);
    l->setWordWrap(false);
    l->setAlignment(align | Qt::AlignVCenter);
    // In the frame's colour; a value line lets a long caption beside it show through.
    l->setBackColor(frame->BackColor());
    l->setAutoFillBackground(false);
    return l;
}

} // namespace

frmAutoSummary::frmAutoSummary() {
    setObjectName("frmAutoSummary");
    setCaption("Auto Summary");

    Frame1 = MakeFrame(this, "Frame1", QColor(192, 255, 192));
    Frame2 = MakeFrame(this, "Frame2", QColor(255, 255, 192));
    Frame3 = MakeFrame(this, "Frame3", QColor(255, 224, 192));

    struct Line {
        int caption;
        const char* text;
        int value; // index in the frame's value array
    };
    // "Tax on 3906", the last line of Frame1, shows only with code-3906 income.
    const Line f1[] = {{0, "Total income for tax(incl. 3906 inc.)", 0},
                       {1, "Deductions claimed", 1},
                       {2, "Deductions allowed", 2},
                       {16, "Company car adjustment ", 6},
                       {3, "Taxable income", 3},
                       {4, "Tax on taxable income", 4},
                       {18, "(Incl.tax on Ret.Sav. exces. contrib.)", 7},
                       {11, "Tax on 3906", 5}};
    const Line f2[] = {{8, "Less rebates", 3},
                       {17, "Less tax credit (medical)", 8},
                       {19, "Less s6quat tax credit ", 7},
                       {20, "Foreign tax credits carried forward", 9},
                       {7, "Tax due", 2},
                       {5, "Lump sums", 0},
                       {10, "Tax on lump sums", 1},
                       {9, "Total tax due", 4},
                       {6, "Taxes paid", 5},
                       {15, "Due to/by you", 6}};
    const Line f3[] = {
        {14, "Average rate before rebates", 0}, {13, "Average rate after rebates", 1}, {12, "Marginal rate", 2}};

    // The designed captions and those a calculation puts in their place.
    QStringList captions = {QStringLiteral("Taxable income(excl. 3906 inc.)"), QStringLiteral("Due to you(allowable)"),
                            QStringLiteral("Tax paid (incl. s6quat)")};
    for (const Line& l : f1) captions << QString::fromLatin1(l.text);
    for (const Line& l : f2) captions << QString::fromLatin1(l.text);
    for (const Line& l : f3) captions << QString::fromLatin1(l.text);
    const Columns cols = measure(captions, font()); // the font the labels take from the window
    clientWidth_ = cols.clientWidth;
    setClientSize(clientWidth_, kClientHeight);
    auto place = [cols](ui::Label* caption, ui::Label* value, int y) {
        caption->Move(kCaptionLeft, y, cols.valueLeft - kCaptionLeft, kRow);
        value->Move(cols.valueLeft, y, cols.valueWidth, kRow);
    };
    // Frame1 reaches 120 twips above the client area, so its lines start lower.
    int y = 180;
    for (const Line& l : f1) {
        Label1[l.caption] = MakeLabel(Frame1, QString("Label1_%1").arg(l.caption), l.text, Qt::AlignLeft);
        Label2[l.value] = MakeLabel(Frame1, QString("Label2_%1").arg(l.value), QString(), Qt::AlignRight);
        place(Label1[l.caption], Label2[l.value], y);
        y += kRow;
    }
    y = 120;
    for (const Line& l : f2) {
        Label1[l.caption] = MakeLabel(Frame2, QString("Label1_%1").arg(l.caption), l.text, Qt::AlignLeft);
        Label3[l.value] = MakeLabel(Frame2, QString("Label3_%1").arg(l.value), QString(), Qt::AlignRight);
        place(Label1[l.caption], Label3[l.value], y);
        y += kRow;
    }
    // The s6quat line: left-aligned across the whole frame, over its caption, which it
    // covers (opaque, in the frame's colour).
    Label3[7]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3[7]->setAutoFillBackground(true);
    Label3[7]->Move(kCaptionLeft, Label1[19]->Top(), clientWidth_ - 2 * kCaptionLeft, kRow);
    Label3[7]->raise();
    y = 120;
    for (const Line& l : f3) {
        Label1[l.caption] = MakeLabel(Frame3, QString("Label1_%1").arg(l.caption), l.text, Qt::AlignLeft);
        Label4[l.value] = MakeLabel(Frame3, QString("Label4_%1").arg(l.value), QString(), Qt::AlignRight);
        place(Label1[l.caption], Label4[l.value], y);
        y += kRow;
    }

    // As designed: the frames of the layout without code-3906 income.
    Frame1->Move(0, 1860 - 1980, clientWidth_, 1980);
    Frame2->Move(0, 1860, clientWidth_, kFrame3Top - 1860);
    Frame3->Move(0, kFrame3Top, clientWidth_, kClientHeight - kFrame3Top);
    Label1[11]->hide();
    Label2[5]->hide();
}

void SetFixedChildBorder(ui::Form* form) {
    QMdiSubWindow* sub = form->SubWindow();
    if (!sub) return;
    const QSize size = sub->size();
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
    sub->resize(size);
}

void frmAutoSummary::Form_Load() { SetFixedChildBorder(this); }

void frmAutoSummary::ShowAssessment(const engine::AssessmentDisplay& d) {
    if (d.layout3906) {
        // The long caption takes a point less, so it stays clear of a large amount.
        Label1[0]->setFont(ui::SansFont(7));
        Label1[11]->show();
        Label2[5]->show();
    } else {
        Label1[0]->setFont(ui::SansFont(8));
        Label1[11]->hide();
        Label2[5]->hide();
    }
    Frame1->Move(0, d.frame2TopTwips - d.frame1HeightTwips, clientWidth_, d.frame1HeightTwips);
    Frame2->Move(0, d.frame2TopTwips, clientWidth_, d.frame3TopTwips - d.frame2TopTwips);
    Frame3->Move(0, d.frame3TopTwips, clientWidth_, kClientHeight - kFrame3Top);
    for (const auto& [index, caption] : d.captions)
        if (index >= 0 && index < 21 && Label1[index]) Label1[index]->setCaption(caption);
    for (int i = 0; i < 8; ++i) Label2[i]->setCaption(d.label2[i]);
    for (int i = 0; i < 10; ++i) Label3[i]->setCaption(d.label3[i]);
    for (int i = 0; i < 3; ++i) Label4[i]->setCaption(d.label4[i]);
    Frame3->setVisible(d.ratesVisible);
    // A minimised or maximised window keeps its size (the old error is skipped).
    setHeight(d.windowHeightTwips);
}

} // namespace app
