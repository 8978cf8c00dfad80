#pragma once
// The entry of the field that has the focus, taken before a command that the focus never
// left for. A menu item, its shortcut and a toolbar button move no focus, so a field that
// keeps its entry until it is left (the four boxes of a tax reference, a number still being
// typed) would let Save store, or Initialise drop, what the screen does not show.
//
// Whether the entry was refused is the field's own answer: the check that refuses it says
// so (EntryRefused) as it tells why. It is never read from where the focus went after the
// message (a real message box, once closed, leaves no window active for a moment, so no
// field has the focus) nor from how many messages were shown (a warning that lets the entry
// through shows one too).

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtCore/qnamespace.h>
#include <functional>
#include <vector>

namespace ui {

// What a command does with a refused entry that still stands in a field: told once and not
// corrected (Tab, a click elsewhere, another window leave it standing as typed).
enum class Taking {
    // A command that stores nothing of the client (a window shown, Initialise, Exit and an
    // open from a list before their question): the entry stands as it is, neither told
    // again nor given way, and the command goes on with what the field holds.
    Command,
    // A save (Save, Save As, Off-Line Save, the save of a log-off, of an exit or of a
    // question's Yes): the field tells its message again and the save stops, for as long
    // as the refused entry stands. Pressing Save again is no agreement to lose the entry.
    // Taken this way, every field holding a refused entry is asked (TakeEntriesForSave).
    Save,
};

// Takes the focused field's entry as leaving it would: the field judges what was typed and
// its window's LostFocus handlers store it into the client. True when the entry was taken
// (or no field of a window has the focus); the focus is then back in the field. False when
// the field refused it: its message was shown and the focus is in the field to correct, so
// the command is not to run.
bool TakeFocusedEntry(Taking how = Taking::Command);

// Takes the focused field's entry as above and leaves the focus out of every window, so
// that no field's LostFocus runs again when its window is closed later (after the client
// it showed was reset, its handler would write into the next client). False when refused.
bool TakeFocusedEntryAndLeave(Taking how = Taking::Command);

// A refused entry of one field, told to the user: what was told, how Esc gives it back, and
// whether it still stands. Every kind of field that refuses an entry holds one (the number
// and date edits, a text box judged when left, the boxes of a tax reference, a certificate's
// code, a grid's open cell), and holding it is all a new kind needs: while it stands the
// field is shown as refused (its ground the colour of a warning), every save of its client
// asks it again (TakeEntriesForSave), a close its window is given stops on it, a leave that
// is no save's leaves it as typed, and Esc in the field gives it back. Only the field's own
// correction or Esc ends it. One field holds at most one standing at a time: a refusal told
// in a field where another stands takes its place.
class RefusedEntry {
  public:
    RefusedEntry() = default;
    ~RefusedEntry(); // its field gone with it: nothing stands
    RefusedEntry(const RefusedEntry&) = delete;
    RefusedEntry& operator=(const RefusedEntry&) = delete;

    // The entry `text` refused in `field` (the box to correct) stands from now on.
    // `giveBack` shows the value the client holds again: what Esc in the field does.
    void Stand(QWidget* field, const QString& text, std::function<void()> giveBack);
    // Tells the refusal (`message`, the field's own words) and answers a command taking the
    // entry: refused, unless the message's answer ended the standing (a window that answers
    // a refusal with a value of its own, the limit say, which the field then shows).
    void Tell(const std::function<void()>& message);
    // Corrected, or the client's value shown again: it no longer stands.
    void End();
    // Esc: ended, and the value the client holds shown again.
    void GiveBack();

    bool Stands() const { return field_ != nullptr; }
    bool StandsIn(const QWidget* field) const { return field && field_ == field; }
    QWidget* Field() const { return field_; }
    // What the user typed, as told (the log-off lists it).
    const QString& Text() const { return text_; }
    // Whether a leave of the field leaves the told entry standing with nothing told: any
    // leave but a save's (which tells it again and stops), and, with `now`, only while the
    // field still holds the text told.
    bool KeptOnLeaving() const;
    bool KeptOnLeaving(const QString& now) const { return KeptOnLeaving() && now == text_; }

  private:
    friend class RefusedEntries;
    QPointer<QWidget> field_;
    QString text_;
    std::function<void()> giveBack_;
    QPalette own_; // the field's own colours, given back with the standing's end
};

// Esc in a field holding a refused entry gives it back, before its window's own Esc. Watched
// from the first window on (ui::Form): a watch first set up while a key is being delivered
// (the Enter that found the entry refused) would have that key delivered to the windows'
// key handling twice.
void WatchRefusedEntryKeys();
// Whether a refused entry stands in `field` (whichever kind holds it).
bool HoldsRefusedEntry(const QWidget* field);
// The text told of the refused entry standing in `field`; empty when none stands.
QString RefusedEntryText(const QWidget* field);
// Every field of a shown window in which a refused entry stands.
std::vector<QWidget*> RefusedEntryFields();
// Whether a refused entry told to the user stands in a field of a window: typing that is in
// no client, which a command leaving every client (the log-off) asks about before it goes.
bool RefusedEntryStands();
// The refused entries of the fields `ofClient` names (all when none) let go without a word:
// their client was left without saving, as the user answered.
void DropRefusedEntries(const std::function<bool(const QWidget*)>& ofClient = {});

// A save of one client: the field being typed in (when it is the client's) and the field
// whose entry waits while the menu bar has the keyboard are taken, then every field of the
// client's windows (`ofClient`) is asked whether a refused entry stands in it, wherever the
// focus is and whichever window is active. The first that holds one has its window brought
// to the front, the focus put into it and its message told again: false, nothing to store.
bool TakeEntriesForSave(const std::function<bool(const QWidget*)>& ofClient);

// A window closed by the user (its OK, its close box) with a refused entry standing in one
// of its fields: the field being typed in and every field of `window` are asked as a save
// asks them, so that the close never drops what was typed without a word. False (the field's
// message told again, its window in front and the focus in it) while one stands.
bool TakeEntriesOfWindow(const QWidget* window);

// Said by a field the focus leaves: left for a while (the menu bar, a menu, another window
// taking the activation), its entry is still to be taken by the next command.
void NoteFieldLeft(QWidget* field, Qt::FocusReason reason);
// Whether a field so left holds typing no command has taken yet: a window's refill writes
// into the value the client holds, never over that typing, as over a refused entry.
bool HoldsUntakenEntry(const QWidget* field);
// Whether the field's window is shown: false while it is being hidden (its unload), true
// for a field on a page of a shown window that another page covers (a tab not chosen).
bool FieldsWindowShown(const QWidget* field);

// Said by a field's check that refuses the entry it is being left with (RefusedEntry::Tell
// says it for the entry that stands; a grid's cell says it before its editor keeps the
// entry): the entry stays in the field to be corrected and the client keeps what it had. A
// command taking the entry then stops. Outside such a taking it does nothing.
void EntryRefused();

} // namespace ui
