#pragma once
// Window tests: the captions of a window's buttons, check boxes, option buttons and
// one-line labels that do not fit their control, or controls that stand outside their
// frame, as the user would see them cut off.

#include "support/ProgramLook.h" // the look the captions are measured in

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <string>

namespace testing_support {

// The caption as it shows: without the '&' that marks the access key.
inline QString ShownCaption(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QChar(1), u'&');
    return text;
}

// The room a caption needs in its control, in pixels.
inline int CaptionNeeds(const QWidget* w, const QString& text) {
    const int advance = QFontMetrics(w->font()).horizontalAdvance(ShownCaption(text));
    const QStyle* s = w->style();
    if (qobject_cast<const QCheckBox*>(w))
        return advance + s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    if (qobject_cast<const QRadioButton*>(w))
        return advance + s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
               s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    if (qobject_cast<const QPushButton*>(w))
        return advance + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
               2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return advance;
}

// "name: caption" of each visible control of `window` (whose object name is in `names`,
// or any when `names` is empty) whose caption is cut off, or that reaches past the edge of
// the widget it stands in (a control named in `names` that has no caption, such as a
// frame, is checked for its place only).
inline QStringList ClippedCaptions(const QWidget* window, const QStringList& names = {}) {
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!names.isEmpty() && !names.contains(w->objectName())) continue;
        if (!w->isVisibleTo(window)) continue; // a tab page not turned to is checked when it is
        QString text;
        bool captioned = true;
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            text = b->text();
        } else if (auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap() && l->textFormat() != Qt::RichText) {
            text = l->text();
        } else if (!names.isEmpty()) {
            captioned = false; // a frame asked for by name: only its place is checked
        } else {
            continue;
        }
        if (captioned && (text.isEmpty() || text.contains(u'\n'))) continue;
        const QWidget* parent = w->parentWidget();
        const bool cut = captioned && CaptionNeeds(w, text) > w->width();
        const bool outside = parent && !parent->rect().contains(w->geometry());
        if (cut)
            out << QStringLiteral("%1: %2 (needs %3 px, has %4)")
                       .arg(w->objectName(), ShownCaption(text))
                       .arg(CaptionNeeds(w, text))
                       .arg(w->width());
        if (outside)
            out << QStringLiteral("%1: %2 (outside: %3 to %4 in %5 wide, %6 to %7 in %8 high)")
                       .arg(w->objectName(), ShownCaption(text))
                       .arg(w->x())
                       .arg(w->geometry().right())
                       .arg(parent->width())
                       .arg(w->y())
                       .arg(w->geometry().bottom())
                       .arg(parent->height());
    }
    return out;
}

// The same as one line for a test's message: "" when every caption shows whole.
inline std::string ClippedCaptionsText(const QWidget* window, const QStringList& names = {}) {
    return ClippedCaptions(window, names).join(QStringLiteral("; ")).toStdString();
}

} // namespace testing_support
