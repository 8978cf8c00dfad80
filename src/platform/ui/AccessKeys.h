#pragma once
// A window's access keys (Alt and the underlined letter of a button, tick box, option or a
// label's field) come before the main window's menu bar: inside a child window of the
// multiple-document area both are in the one top-level window, and Qt would otherwise find
// the key ambiguous and let the menu bar have it (Alt+N opening Network Utilities from the
// Full Assessment's "&Next Page.").
//
// As Qt's own mnemonics do: a letter that one reachable control holds acts on it; a letter
// that two or more hold only moves the focus among them, in turn, and presses nothing. A
// control is reachable when it is shown, enabled and not covered: no part of it in view
// lies under a panel raised over it (a container of controls, an opaque frame) or a window
// kept over it, and nothing lies over its middle. Where a panel is up (a frame over
// other controls of the window: print choices, extra detail, information), the letters of
// its own controls come first; the topmost panel's first of all.

#include <QChar>
#include <QString>

class QKeyEvent;
class QWidget;

namespace ui {

class Form;

// The letter a caption marks with '&' ("P&revious Page." -> 'R'), upper case; a null
// QChar when it marks none ("&&" is a plain ampersand).
QChar AccessLetter(const QString& caption);

// The letter of an Alt+letter or Alt+digit key; null for any other key.
QChar AccessLetterOfKey(const QKeyEvent& key);

// What a window's access key reaches: the control, and whether another reachable control
// of the same standing holds the letter too (then the key only moves the focus to it).
struct AccessKeyHit {
    QWidget* target = nullptr;
    bool shared = false;
    explicit operator bool() const { return target != nullptr; }
};

// The control of the window that takes the key: among the reachable buttons, tick boxes,
// options and labels' fields (buddies) whose caption marks the key's letter, those of the
// topmost panel up, else those of the window; where two or more share it, the first after
// the focused control. Empty when the key is no Alt+letter or no reachable control holds it.
AccessKeyHit AccessKeyTarget(Form& window, const QKeyEvent& key);
AccessKeyHit AccessKeyTarget(Form& window, QChar letter);

// Whether w is in reach: shown, enabled, no panel of its window and no other window over
// any part of it in view, and nothing over its middle.
bool Reachable(QWidget& w);

// Acts on the control as its access key does. A letter held by one control: a button or
// box gets the focus and is clicked (only when the focus did move to it: a field that
// refuses to be left keeps it), a label's field gets the focus. A shared letter: the focus
// only.
void ActivateAccessKey(const AccessKeyHit& hit);

} // namespace ui
