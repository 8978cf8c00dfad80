#include "platform/ui/AccessKeys.h"

#include "platform/ui/Form.h"
#include "platform/ui/Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace ui {

QChar AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // "&&": an ampersand shown as it is
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

QChar AccessLetterOfKey(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return {};
    const int k = key.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return QChar(QLatin1Char(char('A' + (k - Qt::Key_A))));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return QChar(QLatin1Char(char('0' + (k - Qt::Key_0))));
    return {};
}

namespace {

// The caption that carries a control's access letter, and the control the letter reaches.
QChar LetterOfControl(QWidget* w, QWidget** reaches) {
    *reaches = w;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return AccessLetter(b->text());
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
        *reaches = l->buddy();
        return AccessLetter(l->text());
    }
    return {};
}

QPoint Middle(const QWidget& w) { return w.rect().center(); }

// The window w is a control of: its form (a child window of the multiple-document area is
// clipped by the area, which covers nothing), else its top-level window.
QWidget* WindowOf(QWidget& w) {
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<Form*>(p) || p->isWindow()) return p;
    return nullptr;
}

// A panel: a container of other controls, or a frame painted over what lies beneath it
// (the print choices, extra detail and information frames a window raises are opaque).
bool IsPanel(const QWidget& x) {
    if (!x.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) return true;
    return qobject_cast<const QGroupBox*>(&x) && (x.autoFillBackground() || IsOverlay(x));
}

// The widget of w's window over w, where that is not w or a part of it: any widget over
// w's middle, or a panel over any part of w that is in view (drawn after w, or after the
// container of w that it lies beside). A part outside its container's bounds is out of
// view, not covered.
QWidget* Over(QWidget& w) {
    QWidget* top = WindowOf(w);
    if (!top) return nullptr;
    QWidget* hit = top->childAt(w.mapTo(top, Middle(w)));
    if (hit && hit != &w && !w.isAncestorOf(hit) && !hit->isAncestorOf(&w)) return hit;
    QRect part = w.rect();
    for (QWidget* level = &w; level != top && level->parentWidget(); level = level->parentWidget()) {
        QWidget* parent = level->parentWidget();
        part = QRect(level->mapToParent(part.topLeft()), part.size()).intersected(parent->rect());
        if (part.isEmpty()) return nullptr;
        const QObjectList& order = parent->children();
        for (qsizetype i = order.indexOf(level) + 1; i < order.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(order[i]);
            if (!above || above->isWindow() || !above->isVisible()) continue;
            if (above->geometry().intersects(part) && IsPanel(*above)) return above;
        }
    }
    return nullptr;
}

// A window kept over w's window by the window system (a window of its own that the program
// shows over the main window) and lying over any part of w.
bool UnderAnotherWindow(QWidget& w) {
    QWidget* own = w.window();
    const QRect at(w.mapToGlobal(QPoint(0, 0)), w.size());
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == own || !other->isVisible() || !other->parentWidget()) continue;
        const Qt::WindowType type = other->windowType();
        if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::SplashScreen) continue;
        if (other->parentWidget()->window() == own && other->frameGeometry().intersects(at)) return true;
    }
    return false;
}

// The panel of the window w sits in: the innermost container around w that lies over
// another control of the window. Null when w sits on the window itself.
QWidget* PanelOf(QWidget* w, Form& window, const std::vector<QWidget*>& panels) {
    for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
        if (std::find(panels.begin(), panels.end(), p) != panels.end()) return p;
    return nullptr;
}

// The panels up in the window: each frame painted over what lies beneath it (the print
// choices, extra detail and information frames a window raises are opaque), and each
// container over the middle of another of its controls.
std::vector<QWidget*> PanelsUp(Form& window) {
    std::vector<QWidget*> panels;
    for (QWidget* x : window.findChildren<QWidget*>()) {
        if (x->isWindow() || !x->isVisibleTo(&window)) continue;
        // Opaque: filled, or an overlay with its dark edge (whose style sheet paints the
        // background in place of the fill).
        const bool opaque = x->autoFillBackground() || IsOverlay(*x);
        if (qobject_cast<QGroupBox*>(x) && opaque && std::find(panels.begin(), panels.end(), x) == panels.end())
            panels.push_back(x);
        QWidget* hit = Over(*x);
        if (!hit) continue;
        // The covering widget at the level of the first container holding both.
        QWidget* over = hit;
        while (over->parentWidget() && !over->parentWidget()->isAncestorOf(x)) over = over->parentWidget();
        if (!window.isAncestorOf(over) || over->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) continue;
        if (std::find(panels.begin(), panels.end(), over) == panels.end()) panels.push_back(over);
    }
    return panels;
}

// Whether panel a is drawn over panel b: a inside b, or later in the drawing order of the
// first container holding both.
bool Above(QWidget* a, QWidget* b) {
    if (b->isAncestorOf(a)) return true;
    if (a->isAncestorOf(b)) return false;
    QWidget* ua = a;
    while (ua->parentWidget() && !ua->parentWidget()->isAncestorOf(b)) ua = ua->parentWidget();
    QWidget* ub = b;
    while (ub->parentWidget() && ub->parentWidget() != ua->parentWidget()) ub = ub->parentWidget();
    QWidget* common = ua->parentWidget();
    if (!common) return false;
    const QObjectList& order = common->children();
    return order.indexOf(ua) > order.indexOf(ub);
}

bool HoldsFocus(QWidget* w) {
    QWidget* fw = QApplication::focusWidget();
    return fw && (fw == w || w->isAncestorOf(fw));
}

} // namespace

bool Reachable(QWidget& w) {
    if (!w.isEnabled() || !w.isVisible()) return false;
    return !Over(w) && !UnderAnotherWindow(w);
}

AccessKeyHit AccessKeyTarget(Form& window, const QKeyEvent& key) {
    const QChar letter = AccessLetterOfKey(key);
    if (letter.isNull()) return {};
    return AccessKeyTarget(window, letter);
}

AccessKeyHit AccessKeyTarget(Form& window, QChar letter) {
    if (letter.isNull() || !window.isVisible()) return {};
    struct Holder {
        QWidget* shows; // the control whose caption marks the letter
        QWidget* reaches;
    };
    std::vector<Holder> holders;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QWidget* reaches = nullptr;
        if (LetterOfControl(w, &reaches) != letter.toUpper() || !reaches) continue;
        if (!Reachable(*w) || (reaches != w && !Reachable(*reaches))) continue;
        holders.push_back({w, reaches});
    }
    if (holders.empty()) return {};
    if (holders.size() > 1) {
        // Where a panel is up, only the holders in the topmost panel that has any count.
        const std::vector<QWidget*> panels = PanelsUp(window);
        QWidget* top = nullptr;
        for (const Holder& h : holders)
            if (QWidget* p = PanelOf(h.shows, window, panels); p && (!top || Above(p, top))) top = p;
        if (top)
            std::erase_if(holders, [&](const Holder& h) { return h.shows != top && !top->isAncestorOf(h.shows); });
    }
    if (holders.size() == 1) return {holders.front().reaches, false};
    // Two or more take the focus in turn: the one after the focused control.
    std::size_t at = 0;
    for (std::size_t i = 0; i < holders.size(); ++i)
        if (HoldsFocus(holders[i].reaches)) at = (i + 1) % holders.size();
    return {holders[at].reaches, true};
}

void ActivateAccessKey(const AccessKeyHit& hit) {
    if (!hit.target) return;
    QWidget& target = *hit.target;
    QWidget* before = QApplication::focusWidget();
    target.setFocus(Qt::ShortcutFocusReason);
    if (hit.shared) return;
    auto* b = qobject_cast<QAbstractButton*>(&target);
    if (!b) return;
    // A field whose entry is refused keeps the focus (or hands it to the part of it to
    // correct, as a tax reference's group does); the button is not pressed then.
    // A button that takes no focus is pressed as it is, as a click on it would.
    if (target.focusPolicy() != Qt::NoFocus && before && before != &target && QApplication::focusWidget() != &target)
        return;
    b->click();
}

} // namespace ui
