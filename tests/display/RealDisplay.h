#pragma once
// What a user does on a real X display, done through the X server itself (xdotool's XTEST
// events): key presses go to the window the window manager made active, clicks land where
// the pointer is, and a message box is a real modal box that takes the activation from the
// window that asked and hands it back some time after it is closed. Nothing here waits a
// fixed time: every wait is for something the program shows, bounded only so that a hung
// test ends.

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

namespace display {

// Runs xdotool with `args`; false (and a test failure) when it could not be run.
bool Xdo(const QStringList& args);
// Keys as xdotool names them ("ctrl+s", "alt+f", "Return", "Tab"), pressed in turn.
void Keys(const QStringList& keys);
void Key(const QString& key);
// `key` pressed (xdotool's name) and waited for until the program has taken the release of
// `qtKey`: for a key after which nothing is meant to happen, the sign that it came.
bool KeyTaken(const QString& key, int qtKey);
// Text typed into whatever has the keyboard.
void Type(const QString& text);
// The pointer moved over `w` at `at` (its middle when not given) and the left button
// clicked there.
void Click(QWidget* w, QPoint at = QPoint(-1, -1));

// Clicks `w` until `done` holds, as a user clicks again when his click was not taken (it
// landed while the window was still being placed): for a click whose effect shows.
bool ClickUntil(QWidget* w, const std::function<bool()>& done, const char* what, QPoint at = QPoint(-1, -1));

// Processes events until `done` holds: true then, false (with `what` in a test failure)
// only when the bound is reached, which a loaded machine never comes near.
bool WaitUntil(const std::function<bool()>& done, const char* what, int seconds = 60);
// Processes what has arrived so far, and what it posts in turn.
void Settle();

// Makes `w`'s window the active one (a click on its title would) and waits until the
// window manager has said so; true then.
bool Activate(QWidget* w);
// Gives `field` the keyboard as a click into it does, and waits until it has it.
bool ClickInto(QWidget* field);

// Answers every message box the program shows while it lives, as a user does: once the
// box is shown and the window manager has made it active, a click on the button its rule
// names (a rule whose text is found in the box's text, else the box's default button).
// Records each box's title and text in the order shown.
class BoxAnswerer : public QObject {
  public:
    BoxAnswerer();
    ~BoxAnswerer() override;
    // The button to click for a box whose text contains `part` (an empty part: any box).
    // The first rule that fits is taken.
    void Answer(const QString& part, QMessageBox::StandardButton button);
    void Clear(); // the rules and the record

    struct Shown {
        QString title;
        QString text;
    };
    const std::vector<Shown>& Record() const { return shown_; }
    QStringList Texts() const;
    QStringList Titles() const;
    // Whether a box whose text contains `part` was shown.
    bool Showed(const QString& part) const;
    // No box is shown and none is waiting to be answered.
    bool Idle() const;

  private:
    void poll();
    struct Rule {
        QString part;
        QMessageBox::StandardButton button;
    };
    std::vector<Rule> rules_;
    std::vector<Shown> shown_;
    QPointer<QMessageBox> answering_;
    QPointer<QAbstractButton> answeringButton_;
    QElapsedTimer sinceClick_;
    QPointer<QWidget> closing_;
    QTimer timer_;
};

} // namespace display
