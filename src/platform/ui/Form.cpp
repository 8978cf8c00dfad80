#include "platform/ui/Form.h"

#include "platform/ui/AccessKeys.h"

#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/HelpHook.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace ui {

namespace {

struct Registry {
    QPointer<QMdiArea> area;
    std::vector<QPointer<Form>> forms; // in creation order
    QPointer<Form> active;             // the window activated last
    QPointer<Form> commanding;         // the window of the user's command running now
    bool keysInstalled = false;
};

Registry& R() {
    static Registry r;
    return r;
}

// A child window stands wholly inside the main window's client area: one that would
// reach past its right or bottom edge is moved in. One larger than the area makes the
// main window grow, as far as its screen allows, and then stands at the top left.
void fitInArea(QMdiSubWindow* sub) {
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !area->isVisible() || sub->isMaximized() || sub->isMinimized()) return;
    QRect room = area->viewport()->rect();
    QRect g = sub->geometry();
    QWidget* main = area->window();
    if ((g.width() > room.width() || g.height() > room.height()) && main && !main->isMaximized() &&
        !main->isFullScreen()) {
        const QScreen* screen = main->screen();
        const QRect free = screen ? screen->availableGeometry() : QRect();
        QSize grown =
            main->size() + QSize(std::max(0, g.width() - room.width()), std::max(0, g.height() - room.height()));
        if (free.isValid()) grown = grown.boundedTo(free.size() - (main->frameGeometry().size() - main->size()));
        if (grown != main->size()) {
            main->resize(grown);
            room = area->viewport()->rect();
        }
    }
    if (g.right() > room.right()) g.moveRight(room.right());
    if (g.bottom() > room.bottom()) g.moveBottom(room.bottom());
    if (g.left() < 0) g.moveLeft(0);
    if (g.top() < 0) g.moveTop(0);
    if (g.topLeft() != sub->pos()) sub->move(g.topLeft());
}

// The key code the old KeyDown event gave for a key; 0 for keys it had no code for.
int vbKeyCode(const QKeyEvent* e) {
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

// The character code of the old KeyPress event; 0 when the key types no character.
int vbKeyAscii(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 256) return t[0].unicode();
    return 0;
}

int vbShift(const QKeyEvent* e) {
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= vbShiftMask;
    if (e->modifiers() & Qt::ControlModifier) s |= vbCtrlMask;
    if (e->modifiers() & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// ---- The focus a window opens with, and its Enter and Esc

// A control the user can reach with Tab now: shown on the visible page, enabled, taking
// the focus itself (the inner line of a drop-down list or a spin box is its box's).
bool reachable(const QWidget* root, const QWidget* w) {
    if (!w || w == root || !root->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(root)) return false;
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) return false;
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return false; // a cell's editor or a box's own line
    return true;
}

} // namespace

// An option not chosen is no place for the focus (a Space chooses it, changing the company's
// type with no question), nor a tick box.
bool TakesTyping(const QWidget* w) {
    if (auto* r = qobject_cast<const QRadioButton*>(w)) return r->isChecked();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

bool FocusFirstFieldOf(QWidget* page) {
    int guard = 0;
    for (QWidget* w = page->nextInFocusChain(); w && w != page && ++guard < 10000; w = w->nextInFocusChain())
        if (reachable(page, w) && TakesTyping(w)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
}

namespace {

// The caption of a button without its access key's mark: "&OK" is "OK".
QString plainCaption(const QPushButton* b) { return b->text().remove(QLatin1Char('&')).trimmed(); }

// The window's button of that caption that a click would press now.
QPushButton* buttonCaptioned(const Form* form, const QStringList& captions) {
    for (const QString& caption : captions)
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isEnabled() && b->isVisibleTo(form) && plainCaption(b).compare(caption, Qt::CaseInsensitive) == 0)
                return b;
    return nullptr;
}

// The button Enter presses: OK, else Close. Esc's: Cancel, else Close; a window with OK
// alone closes as its close box closes it.
QPushButton* defaultButton(const Form* form) { return buttonCaptioned(form, {"OK", "Close"}); }
QPushButton* cancelButton(const Form* form) { return buttonCaptioned(form, {"Cancel", "Close"}); }

// Enter keeps its own meaning where it makes a new line or ends a grid cell's entry.
bool enterIsTheControls(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (p->isWindow()) break;
    }
    return false;
}

// A refused entry standing in one of the window's fields (any of them, not only the first
// one told).
bool refusedEntryIn(const Form* form) {
    for (const QWidget* field : RefusedEntryFields())
        if (form->isAncestorOf(field)) return true;
    return false;
}

Form* windowOf(const QWidget* w) {
    for (QWidget* p = const_cast<QWidget*>(w); p; p = p->parentWidget())
        if (auto* f = qobject_cast<Form*>(p)) return f;
    return nullptr;
}

} // namespace

void NoteActivated(Form* f) {
    if (!f || f->unloaded_ || R().active == f) return;
    R().active = f;
    f->Form_Activate();
}

// Every key reaches the window before its focused control (the old KeyPreview), and Enter
// completes a pending entry of the focused edit before the window's Enter handling runs.
class FormKeys : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::ShortcutOverride) return takesAccessKey(obj, static_cast<QKeyEvent*>(ev));
        if (ev->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w) return false;
        // Deliveries to the parents of the focused control are the same key again.
        QWidget* fw = QApplication::focusWidget();
        if (fw ? w != fw : !w->isWindow()) return false;
        if (w->window()->windowType() == Qt::Popup) return false; // an open drop-down list
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
            if (auto* ed = qobject_cast<ValueEdit*>(w)) ed->Commit();
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* f = qobject_cast<Form*>(p)) {
                if (f->unloaded_) return false;
                // A close the window's key handlers give (Esc unloading it) is the user's.
                UsersCommand command(f);
                if (f->previewKey(ke)) return true;
                if (const AccessKeyHit hit = AccessKeyTarget(*f, *ke)) {
                    ActivateAccessKey(hit);
                    return true;
                }
                // An Alt+letter neither the window nor the menu bar holds (the menu bar's came
                // as a shortcut and never gets here) types nothing into the focused field.
                return !AccessLetterOfKey(*ke).isNull();
            }
        return false;
    }

  private:
    // Before Qt looks for a shortcut: a key that one of the focused window's own controls
    // takes is kept from the menu bar and comes as a key press (handled above).
    static bool takesAccessKey(QObject* obj, QKeyEvent* ke) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || w != QApplication::focusWidget()) return false;
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* f = qobject_cast<Form*>(p)) {
                if (f->unloaded_ || !AccessKeyTarget(*f, *ke)) return false;
                ke->accept();
                return true;
            }
        return false;
    }
};

// ---- Form

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    R().forms.emplace_back(this);
    if (!R().keysInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(new FormKeys(QCoreApplication::instance()));
        WatchRefusedEntryKeys(); // after the window's keys: it sees each key first
        R().keysInstalled = true;
    }
}

Form::~Form() {
    auto& v = R().forms;
    v.erase(std::remove_if(v.begin(), v.end(), [this](const QPointer<Form>& p) { return !p || p == this; }), v.end());
}

void Form::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    ensureContainer();
    Form_Load();
    // The control the window itself gave the focus as it was made (the register card's
    // OK) is the one it opens on, every time it comes up.
    openingFocus_ = focusWidget();
}

void Form::ensureContainer() {
    QMdiArea* area = R().area;
    if (!area || sub_ || unloaded_) return;
    if (!mdiChild_) {
        // A window of its own, kept over the main window.
        if (!parentWidget()) setParent(area->window(), windowFlags());
        return;
    }
    const QSize client = size();
    sub_ = area->addSubWindow(this);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false); // the unload deletes it
    sub_->hide();
    const QMargins m = sub_->contentsMargins();
    sub_->resize(client.width() + m.left() + m.right(), client.height() + m.top() + m.bottom());
    // A child window opens where its opener places it, or else at the top left corner of
    // the area, every time it is loaded: never where the area finds the least overlap with
    // the windows open at that moment, which moves it between openings (a click aimed at a
    // field from habit then lands in another). Its load and its opener move it from here.
    sub_->move(0, 0);
}

QMdiSubWindow* Form::SubWindow() const { return qobject_cast<QMdiSubWindow*>(sub_.data()); }

QWidget* Form::outer() const { return sub_ ? static_cast<QWidget*>(sub_.data()) : const_cast<Form*>(this); }

void Form::Show() {
    EnsureLoaded();
    if (unloaded_) return;
    ensureContainer();
    // A window brought to the front keeps the field the user was in; one coming up opens
    // on its first field, whichever road showed it.
    const bool opening = !Visible();
    if (sub_) {
        QDialog::show();
        sub_->show();
        fitInArea(SubWindow());
        sub_->raise();
        if (QMdiArea* area = R().area) area->setActiveSubWindow(SubWindow());
    } else {
        QDialog::show();
        raise();
        activateWindow();
    }
    if (!opening) {
        NoteActivated(this);
        return;
    }
    // Once before the activation's handlers (they run with the focus in the window) and
    // once after them, when they have shown the client (the type chosen, the fields its
    // type enables), unless they put the focus somewhere themselves.
    focusFirstField();
    const QPointer<QWidget> before = focusWidget();
    NoteActivated(this);
    if (!unloaded_ && Visible() && focusWidget() == before) focusFirstField();
}

void Form::focusFirstField() {
    // The control the window chose as it was made, unless it is an option (a Space would
    // choose it); else the first field in the Tab order, or the chosen option of a group
    // that comes before any field; a window without either, its OK (or Close), so that
    // what is typed first lands in the field and no Space chooses an option by chance.
    if (openingFocus_ && reachable(this, openingFocus_) && !qobject_cast<QRadioButton*>(openingFocus_.data())) {
        openingFocus_->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget* first = nullptr;
    QWidget* fallback = nullptr;
    int guard = 0;
    for (QWidget* w = nextInFocusChain(); w && w != this && ++guard < 10000; w = w->nextInFocusChain()) {
        if (!reachable(this, w)) continue;
        if (TakesTyping(w)) {
            first = w;
            break;
        }
        const auto* option = qobject_cast<QRadioButton*>(w);
        if (!fallback && !option && !qobject_cast<QTabBar*>(w)) fallback = w;
    }
    if (!first) first = defaultButton(this);
    if (!first) first = fallback;
    if (first) first->setFocus(Qt::TabFocusReason);
}

void Form::pressLater(bool enter) {
    // After the key's own handling is over (no message box opens inside it), the button
    // is pressed as a click presses it: the focus goes to it first, so the field left
    // takes its entry (or refuses it, and the button is not pressed). A refused entry that
    // stood elsewhere in the window before the key is the close's to tell (Hide, Unload).
    QTimer::singleShot(0, this, [this, enter] {
        const QPointer<QWidget> left = QApplication::focusWidget();
        if (unloaded_ || unloading_ || !Visible() || HoldsRefusedEntry(left)) return;
        QPushButton* button = enter ? defaultButton(this) : cancelButton(this);
        if (!button && !enter && defaultButton(this)) {
            Unload(vbFormControlMenu); // as the close box: its question, its save
            return;
        }
        if (!button) return;
        QPointer<QPushButton> b = button;
        b->setFocus(Qt::OtherFocusReason);
        if (b && !unloaded_ && !HoldsRefusedEntry(left) && b->isEnabled() && b->isVisibleTo(this)) b->click();
    });
}

int Form::ShowModal() {
    EnsureLoaded();
    if (unloaded_) return QDialog::Rejected;
    if (QMdiSubWindow* s = SubWindow()) {
        // A modal window is a window of its own, over the main window.
        QWidget* main = s->mdiArea() ? s->mdiArea()->window() : nullptr;
        const QSize client = size();
        s->setWidget(nullptr);
        setParent(main, Qt::Dialog);
        resize(client);
        s->deleteLater();
        sub_ = nullptr;
    }
    mdiChild_ = false;
    setModal(true);
    showingModal_ = true;
    const int r = RunModal(this);
    showingModal_ = false;
    if (!unloaded_) setModal(false);
    return r;
}

void Form::Hide() {
    if (closeStopsOnRefusedEntry(vbFormCode)) return;
    hideNow();
}

void Form::hideNow() {
    if (sub_) sub_->hide();
    QDialog::hide();
    if (R().active == this) R().active = nullptr;
}

bool Form::Visible() const {
    if (sub_) return sub_->isVisibleTo(sub_->parentWidget()) && isVisibleTo(sub_);
    return isVisible();
}

void Form::ZOrder() { outer()->raise(); }

bool Form::Unload(int unloadMode) {
    if (unloaded_) return true;
    if (unloading_) return false; // already being unloaded further up
    if (closeStopsOnRefusedEntry(unloadMode)) return false;
    unloading_ = true;
    int cancel = 0;
    if (loaded_) Form_QueryUnload(cancel, unloadMode);
    if (!cancel && loaded_) Form_Unload(cancel);
    if (cancel) {
        unloading_ = false;
        return false;
    }
    finishUnload();
    return true;
}

void Form::finishUnload() {
    // Hidden first, still loaded: leaving the focused field completes its entry, and its
    // handlers see a window that is no longer visible.
    hideNow();
    unloaded_ = true;
    unloading_ = false;
    auto& v = R().forms;
    v.erase(std::remove_if(v.begin(), v.end(), [this](const QPointer<Form>& p) { return !p || p == this; }), v.end());
    if (sub_)
        sub_->deleteLater();
    else
        deleteLater();
}

bool Form::closeStopsOnRefusedEntry(int unloadMode) {
    if (unloaded_ || unloading_) return false;
    const bool users = unloadMode == vbFormControlMenu || (unloadMode == vbFormCode && R().commanding == this);
    if (!users || !refusedEntryIn(this)) return false;
    // Told once the command that closed it is over: no message box opens inside the click,
    // the key or the close event that asked for the close. A second close asked for before
    // then is the same telling.
    if (!refusalToTell_) {
        refusalToTell_ = true;
        QTimer::singleShot(0, this, [this] {
            refusalToTell_ = false;
            if (!unloaded_ && !unloading_ && Visible()) TakeEntriesOfWindow(this);
        });
    }
    return true;
}

UsersCommand::UsersCommand(const QWidget* control) : outer_(R().commanding) { R().commanding = windowOf(control); }

UsersCommand::~UsersCommand() { R().commanding = outer_; }

void Form::closeEvent(QCloseEvent* e) {
    if (unloaded_ || unloading_) {
        e->accept();
        return;
    }
    if (Unload(vbFormControlMenu))
        e->accept();
    else
        e->ignore();
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Enter and Esc that neither the focused control nor the window's own handlers took:
    // Enter presses OK (or Close), Esc presses Cancel (or Close) or closes a window whose
    // one button is OK, as a desktop window does. Enter in a multi-line box or a grid is
    // the control's own. In a field holding a refused entry both keys are the field's (Esc
    // gives back what the client holds); a refused entry standing in another field of the
    // window stops the close they ask for with its message.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: {
        e->accept();
        const bool enter = e->key() != Qt::Key_Escape;
        if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return;
        if (enter && enterIsTheControls(QApplication::focusWidget())) return;
        if (!HoldsRefusedEntry(QApplication::focusWidget())) pressLater(enter);
        return;
    }
    default: QWidget::keyPressEvent(e);
    }
}

bool Form::previewKey(QKeyEvent* e) {
    bool swallow = false;
    if (int code = vbKeyCode(e)) {
        Form_KeyDown(code, vbShift(e));
        swallow = code == 0;
    }
    if (!swallow && !unloaded_) {
        if (int ascii = vbKeyAscii(e)) {
            Form_KeyPress(ascii);
            swallow = ascii == 0;
        }
    }
    if (!swallow && !unloaded_ && f1Help_ && e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        OpenHelp(objectName());
        swallow = true;
    }
    if (!swallow && !unloaded_ && escRestores_ && e->key() == Qt::Key_Escape) {
        if (auto* ed = qobject_cast<ValueEdit*>(QApplication::focusWidget())) {
            ed->RestoreFocusValue();
            swallow = true;
        }
    }
    return swallow;
}

void Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (showingModal_) {
        focusFirstField();
        NoteActivated(this);
    }
}

void Form::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (R().active == this) R().active = nullptr;
}

void Form::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (loaded_ && !unloaded_) Form_Resize();
}

void Form::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) NoteActivated(this);
}

// ---- State and geometry

int Form::WindowState() const {
    const Qt::WindowStates s = outer()->windowState();
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & Qt::WindowMaximized) return vbMaximized;
    return vbNormal;
}

void Form::SetWindowState(int state) {
    const Qt::WindowStates s = state == vbMinimized   ? Qt::WindowMinimized
                               : state == vbMaximized ? Qt::WindowMaximized
                                                      : Qt::WindowNoState;
    outer()->setWindowState(s);
}

bool Form::movable() const { return WindowState() == vbNormal; }

namespace {
QRect outerRect(const QWidget* o, bool isSub) { return isSub ? o->geometry() : o->frameGeometry(); }
} // namespace

int Form::Left() const { return PixelsToTwipsX(outerRect(outer(), sub_).x()); }
int Form::Top() const { return PixelsToTwipsY(outerRect(outer(), sub_).y()); }
int Form::Width() const { return PixelsToTwipsX(outerRect(outer(), sub_).width()); }
int Form::Height() const { return PixelsToTwipsY(outerRect(outer(), sub_).height()); }
int Form::ScaleWidth() const { return PixelsToTwipsX(width()); }
int Form::ScaleHeight() const { return PixelsToTwipsY(height()); }

bool Form::Move(int left, int top, int width, int height) {
    if (!movable()) return false;
    QWidget* o = outer();
    const QRect r = outerRect(o, sub_);
    o->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
    if (width >= 0 || height >= 0) {
        const int w = width >= 0 ? TwipsToPixelsX(width) : r.width();
        const int h = height >= 0 ? TwipsToPixelsY(height) : r.height();
        // For a window of its own the frame is outside its size.
        const int fw = sub_ ? 0 : r.width() - o->width();
        const int fh = sub_ ? 0 : r.height() - o->height();
        o->resize(std::max(0, w - fw), std::max(0, h - fh));
    }
    if (sub_ && sub_->isVisible()) fitInArea(SubWindow());
    return true;
}

bool Form::setLeft(int twips) { return Move(twips, Top()); }
bool Form::setTop(int twips) { return Move(Left(), twips); }
bool Form::setWidth(int twips) { return Move(Left(), Top(), twips, -1); }
bool Form::setHeight(int twips) { return Move(Left(), Top(), -1, twips); }

void Form::setClientSize(int widthTwips, int heightTwips) {
    const QSize client(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
    resize(client);
    if (sub_) {
        const QMargins m = sub_->contentsMargins();
        sub_->resize(client.width() + m.left() + m.right(), client.height() + m.top() + m.bottom());
    }
}

// ---- The set of windows

void SetMdiArea(QMdiArea* area) {
    if (R().area == area) return;
    R().area = area;
    if (!area) return;
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* s) {
        // The area also "activates" a hidden child when it is first shown; that is not
        // the window coming up.
        if (s && !s->isHidden()) NoteActivated(qobject_cast<Form*>(s->widget()));
    });
}

QMdiArea* MdiArea() { return R().area; }

std::vector<Form*> LoadedForms() {
    std::vector<Form*> out;
    for (const auto& p : R().forms)
        if (p && !p->IsUnloaded()) out.push_back(p);
    return out;
}

Form* ActiveForm() { return R().active; }

bool UnloadAllForms(int unloadMode) {
    const std::vector<Form*> forms = LoadedForms();
    std::vector<QPointer<Form>> keep(forms.begin(), forms.end());
    for (const auto& f : keep) {
        if (!f || f->unloaded_ || !f->loaded_) continue;
        int cancel = 0;
        f->Form_QueryUnload(cancel, unloadMode);
        if (cancel) return false;
    }
    for (const auto& f : keep) {
        if (!f || f->unloaded_) continue;
        int cancel = 0;
        if (f->loaded_) f->Form_Unload(cancel);
        if (cancel) return false;
        f->finishUnload();
    }
    return true;
}

namespace detail {

Form& acquire(QPointer<Form>& slot, Form* (*make)()) {
    if (!slot || slot->IsUnloaded()) {
        Form* f = make();
        slot = f;
        f->EnsureLoaded();
    }
    return *slot;
}

bool loaded(const QPointer<Form>& slot) { return slot && !slot->IsUnloaded(); }

} // namespace detail
} // namespace ui
