#include "platform/ui/FocusedEntry.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The answer of the field being left for a command, while it is being left.
bool* refusedAnswer = nullptr;
Taking taking = Taking::Command; // what that command is, while it takes the entry

} // namespace

// Every refused entry standing, told: each one its field's own state, whatever has the focus
// (a field's RefusedEntry, listed while it stands). Never destroyed: a field's entry may go
// with its field after the program's statics.
class RefusedEntries {
  public:
    static std::vector<RefusedEntry*>& standing() {
        static auto* s = new std::vector<RefusedEntry*>;
        return *s;
    }
    static RefusedEntry* in(const QWidget* field) {
        if (!field) return nullptr;
        for (RefusedEntry* e : standing())
            if (e->field_ == field) return e;
        return nullptr;
    }
    static void forget(RefusedEntry* entry) {
        auto& s = standing();
        s.erase(std::remove(s.begin(), s.end(), entry), s.end());
    }
    // The entries of fields gone (a window closed): nothing of them stands any more.
    static void forgetClosed() {
        auto& s = standing();
        for (RefusedEntry* e : s)
            if (!e->field_) e->giveBack_ = {};
        s.erase(std::remove_if(s.begin(), s.end(), [](const RefusedEntry* e) { return !e->field_; }), s.end());
    }
    static std::vector<QPointer<QWidget>> fields() {
        forgetClosed();
        std::vector<QPointer<QWidget>> f;
        for (const RefusedEntry* e : standing()) f.push_back(e->field_);
        return f;
    }
};

namespace {

// The field the user was typing in when the focus went, for a while, to something that is
// no field of a window (the menu bar after a menu letter, a menu, nothing at all): its
// entry is still untaken there, and a command given now takes it from it.
// Each field so left keeps its typing: another field left the same way, or a window's
// refill, does not end it.
std::vector<QPointer<QWidget>>& helds() {
    static std::vector<QPointer<QWidget>> h;
    return h;
}
void forgetHeld(const QWidget* field) {
    auto& h = helds();
    h.erase(std::remove_if(h.begin(), h.end(), [field](const QPointer<QWidget>& p) { return !p || p == field; }),
            h.end());
}

Form* formOf(const QWidget* w) {
    for (QWidget* p = const_cast<QWidget*>(w); p; p = p->parentWidget())
        if (auto* f = qobject_cast<Form*>(p)) return f;
    return nullptr;
}

bool shown(const QWidget* field) {
    Form* window = field ? formOf(field) : nullptr;
    return window && window->isVisible() && field->isVisible();
}

// A field on a page of its window that another page covers (a tab not chosen): hidden only
// by its page, it still holds its entry, and going back to it shows that page.
bool onAPageNotChosen(const QWidget* field) {
    Form* window = formOf(field);
    if (!window || !window->isVisible() || field->isHidden()) return false;
    bool covered = false;
    for (const QWidget* w = field->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (!w->isHidden()) continue;
        if (!qobject_cast<const QStackedWidget*>(w->parentWidget())) return false; // a frame hidden on purpose
        covered = true;
    }
    return covered;
}

// Where a refused entry is the window's, as the user sees it: in a shown window, on its
// page or on a page the user can choose.
bool standsInShownWindow(const QWidget* field) { return shown(field) || (field && onAPageNotChosen(field)); }

// The pages over the field chosen, so that it is in sight.
void choosePagesOf(QWidget* field) {
    for (QWidget* w = field; w; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack || stack->currentWidget() == w) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

// Esc in a field that holds a refused entry gives back the value its client holds; it is
// the field's own key there, before its window's Esc handling (which may close it).
class EscWatch : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w != QApplication::focusWidget()) return false;
        RefusedEntry* entry = RefusedEntries::in(w);
        if (!entry) return false;
        // The entry given up is no typing left to take either: nothing holds the field's
        // text against what the client holds coming back.
        forgetHeld(w);
        entry->GiveBack();
        return true;
    }
};


struct Answering { // the answer's place is given back whichever way the leave ends
    Answering(bool* at, Taking how) {
        refusedAnswer = at;
        taking = how;
    }
    ~Answering() {
        refusedAnswer = nullptr;
        taking = Taking::Command;
    }
};

// Entered, then left, as the user coming back to a field and leaving it again: a field the
// focus is not in judges only a leave that follows an entry. True when refused.
bool judgeAway(QWidget* field, Taking how) {
    bool refused = false;
    Answering answering(&refused, how);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &out);
    return refused;
}

// A field held untaken on a page of its window that another page covers (the user chose
// another tab after the menu bar or a message had the keyboard): its page is shown while it
// is judged, as the user going back to it; taken, the pages shown before are chosen again.
// True when refused: its page stays in sight for the message told.
bool judgeHeld(QWidget* away, Taking how) {
    std::vector<std::pair<QPointer<QStackedWidget>, QPointer<QWidget>>> shownBefore;
    for (QWidget* w = away; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()); stack && stack->currentWidget() != w)
            shownBefore.push_back({stack, stack->currentWidget()});
    choosePagesOf(away);
    if (judgeAway(away, how)) return true;
    for (auto it = shownBefore.rbegin(); it != shownBefore.rend(); ++it) {
        if (!it->first || !it->second) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(it->first->parentWidget()))
            tabs->setCurrentWidget(it->second);
        else
            it->first->setCurrentWidget(it->second);
    }
    return false;
}

// Leaves the focused field, and every field held while the menu bar, a message or another
// window had the keyboard; true when their entries were taken. `field` is set to the focused
// field left.
bool leave(QPointer<QWidget>& field, Taking how, const std::function<bool(const QWidget*)>& ofClient) {
    field = QApplication::focusWidget();
    if (refusedAnswer && field && formOf(field) && field->isVisible())
        return false; // no command runs while a field's entry is being judged
    if (!field || !formOf(field)) {
        field = nullptr; // the main window's own controls hold no client's entry
    } else if (ofClient && !ofClient(field)) {
        field = nullptr; // a save of one client leaves another client's field as it is
    } else if (field->isVisible()) {
        // (A field of a window no longer shown, its deletion still to come: its window's
        // unload took its entry, and the screen shows nothing of it to take.)
        bool refused = false;
        Answering answering(&refused, how);
        // The focus-out the window system gives a field the user leaves (OtherFocusReason):
        // the field judges its entry and the window's LostFocus handlers run, as on Tab.
        // Left first, so that no page chosen below moves the focus out of it.
        field->clearFocus();
        if (refused) return false;
    }
    // The fields typed in before the menu bar, a toolbar, a message or another window took
    // the keyboard still hold their entries untaken, on their pages or on pages another
    // covers (a refused one standing is asked about by the save).
    const std::vector<QPointer<QWidget>> waiting = helds();
    for (const QPointer<QWidget>& away : waiting) {
        if (!away || away == field || !standsInShownWindow(away) || !away->isEnabled() || HoldsRefusedEntry(away) ||
            (ofClient && !ofClient(away)))
            continue;
        forgetHeld(away);
        if (refusedAnswer) return false;
        if (shown(away) ? judgeAway(away, how) : judgeHeld(away, how)) return false;
    }
    return true;
}

// The field's window brought to the front and the focus put into the field, as the user
// going back to it does.
void bringBack(QWidget* field) {
    Form* window = formOf(field);
    if (QMdiSubWindow* sub = window->SubWindow()) {
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        sub->raise();
    } else {
        window->raise();
        window->activateWindow();
    }
    choosePagesOf(field);
    field->setFocus(Qt::OtherFocusReason);
}

// Each refused entry standing in a field `ofClient` names (every one when none): its window
// comes to the front, its message is told again, and the save stops; true when none stands.
bool noneStands(const std::function<bool(const QWidget*)>& ofClient) {
    std::vector<QPointer<QWidget>> fields;
    for (const QPointer<QWidget>& f : RefusedEntries::fields())
        if (standsInShownWindow(f) && (!ofClient || ofClient(f))) fields.push_back(f);
    for (const QPointer<QWidget>& f : fields) {
        if (!f || !HoldsRefusedEntry(f)) continue;
        bringBack(f);
        bool refused = false;
        if (QApplication::focusWidget() == f) {
            Answering answering(&refused, Taking::Save);
            f->clearFocus();
        } else {
            refused = judgeAway(f, Taking::Save);
        }
        // The field's message brought the focus back to it; a field told so again keeps it.
        if (refused || HoldsRefusedEntry(f)) {
            if (f && f->isVisible() && QApplication::focusWidget() != f) f->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

} // namespace

void WatchRefusedEntryKeys() {
    static EscWatch* watch = nullptr;
    if (watch || !qApp) return;
    watch = new EscWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

void EntryRefused() {
    if (refusedAnswer) *refusedAnswer = true;
}

RefusedEntry::~RefusedEntry() { RefusedEntries::forget(this); }

void RefusedEntry::Stand(QWidget* field, const QString& text, std::function<void()> giveBack) {
    if (!field) return;
    WatchRefusedEntryKeys();
    RefusedEntries::forgetClosed();
    if (field_ != field) End();
    text_ = text;
    giveBack_ = std::move(giveBack);
    if (field_ == field) return;
    if (RefusedEntry* other = RefusedEntries::in(field)) {
        // Told again in a field where another's refusal stood: this one takes its place, the
        // field's own colours kept for its end.
        own_ = other->own_;
        RefusedEntries::forget(other);
        other->field_ = nullptr;
        other->giveBack_ = {};
    } else {
        own_ = field->palette();
        // Shown as refused: the box's ground turns the colour of a warning until the entry ends.
        QPalette p = field->palette();
        p.setColor(QPalette::Base, QColor(255, 214, 214));
        field->setPalette(p);
    }
    field_ = field;
    RefusedEntries::standing().push_back(this);
}

void RefusedEntry::Tell(const std::function<void()>& message) {
    if (message) message();
    if (Stands()) EntryRefused();
}

void RefusedEntry::End() {
    RefusedEntries::forget(this);
    QPointer<QWidget> field = field_;
    field_ = nullptr;
    giveBack_ = {};
    if (field) field->setPalette(own_);
}

void RefusedEntry::GiveBack() {
    std::function<void()> giveBack = std::move(giveBack_);
    End();
    if (giveBack) giveBack();
}

// A save taking the entry asks it again; any other leave leaves it standing.
bool RefusedEntry::KeptOnLeaving() const { return Stands() && !(refusedAnswer && taking == Taking::Save); }

bool HoldsRefusedEntry(const QWidget* field) { return RefusedEntries::in(field) != nullptr; }

QString RefusedEntryText(const QWidget* field) {
    const RefusedEntry* e = RefusedEntries::in(field);
    return e ? e->Text() : QString();
}

std::vector<QWidget*> RefusedEntryFields() {
    std::vector<QWidget*> fields;
    for (const QPointer<QWidget>& f : RefusedEntries::fields())
        if (standsInShownWindow(f)) fields.push_back(f);
    return fields;
}

bool RefusedEntryStands() { return !RefusedEntryFields().empty(); }

void DropRefusedEntries(const std::function<bool(const QWidget*)>& ofClient) {
    std::vector<QPointer<QWidget>> dropped;
    for (const QPointer<QWidget>& f : RefusedEntries::fields())
        if (!ofClient || ofClient(f)) dropped.push_back(f);
    // The untaken typing let go first, so that what the client holds comes back into a field
    // that held both.
    const std::vector<QPointer<QWidget>> waiting = helds();
    for (const QPointer<QWidget>& away : waiting)
        if (away && (!ofClient || ofClient(away))) forgetHeld(away);
    for (const QPointer<QWidget>& f : dropped)
        if (RefusedEntry* e = RefusedEntries::in(f)) e->GiveBack();
}

void NoteFieldLeft(QWidget* field, Qt::FocusReason reason) {
    // Left for a while (the menu bar, a menu, another program): its entry waits there.
    forgetHeld(field);
    if (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        helds().push_back(field);
}

bool HoldsUntakenEntry(const QWidget* field) {
    if (!field) return false;
    const auto* box = qobject_cast<const QLineEdit*>(field);
    if (box && !box->isModified()) return false; // nothing typed there since it was shown
    const auto& h = helds();
    return std::any_of(h.begin(), h.end(), [field](const QPointer<QWidget>& p) { return p == field; });
}

bool FieldsWindowShown(const QWidget* field) {
    Form* window = field ? formOf(field) : nullptr;
    return window && window->isVisible();
}


bool TakeFocusedEntry(Taking how) {
    if (how == Taking::Save) return TakeEntriesForSave({});
    QPointer<QWidget> field;
    if (!leave(field, how, {})) return false;
    // Back where the user was typing, so the command changes nothing of the screen.
    if (field && field->isVisible() && field->isEnabled() && !QApplication::focusWidget())
        field->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TakeFocusedEntryAndLeave(Taking how) {
    if (how == Taking::Save && !noneStands({})) return false;
    QPointer<QWidget> field;
    return leave(field, how, {});
}

bool TakeEntriesForSave(const std::function<bool(const QWidget*)>& ofClient) {
    QPointer<QWidget> field;
    if (!leave(field, Taking::Save, ofClient)) return false;
    if (field && field->isVisible() && field->isEnabled() && !QApplication::focusWidget())
        field->setFocus(Qt::OtherFocusReason);
    return noneStands(ofClient);
}

bool TakeEntriesOfWindow(const QWidget* window) {
    if (!window) return true;
    return TakeEntriesForSave([window](const QWidget* w) { return w == window || window->isAncestorOf(w); });
}

} // namespace ui
