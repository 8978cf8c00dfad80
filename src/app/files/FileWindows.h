#pragma once
// What the file windows of every kind share: the one counted shut of the main window's
// file commands (FileCommandsShut), held by every file window of the three kinds and by the
// log-on window while it is loaded; and what the two windows that open a stored individual
// share (the file list frmBrowse and the search by surname frmRetrieve): both count 21
// seconds down on a Timer1 and close themselves when the time is up, and both open the
// chosen person through store::OpenPerson and show its answer.

#include <QString>

#include <functional>
#include <vector>

class QAction;

namespace ui {
class Form;
class Label;
class ListBox;
class Timer;
} // namespace ui

namespace app {

// Shuts the File, Trusts and Company Tax menus and toolbar buttons 1-3, 19-21 and 23-25
// for as long as it lives. The shuts are counted, one owner for all of them: per menu item
// or toolbar button, how many shuts hold it and the state it had before the first; the
// last one released gives that state back (a button that was disabled stays disabled), so
// file windows open together and closed in any order leave every command as it was.
class FileCommandsShut {
  public:
    FileCommandsShut();
    // Shuts the given menus and toolbar positions instead.
    FileCommandsShut(const std::vector<QString>& menus, const std::vector<int>& toolbarPositions);
    ~FileCommandsShut();
    FileCommandsShut(const FileCommandsShut&) = delete;
    FileCommandsShut& operator=(const FileCommandsShut&) = delete;

    // The menus and toolbar positions shut.
    static const std::vector<QString>& Menus();
    static const std::vector<int>& ToolbarPositions();

  private:
    std::vector<QAction*> held_;
};

// The countdown of the two windows: `TimeLeftMs` milliseconds left, shown in `seconds`
// as whole seconds at each tick; at 0 `notice` says "Times Up", the timer stops, the
// system beeps and the window unloads.
struct Countdown {
    static constexpr int kFullMs = 21000;
    int TimeLeftMs = kFullMs;
    void restart() { TimeLeftMs = kFullMs; }
    // One tick of `timer`; true when the time ran out (the window has been unloaded).
    bool tick(ui::Timer& timer, ui::Label& seconds, ui::Label& notice, ui::Form& window);
};

// Runs the open of a timed list with its countdown paused, so the time limit cannot close
// the window under it; a refused open lets the countdown go on.
void OpenWithCountdownPaused(ui::Timer& timer, const std::function<bool()>& open);
// Enter in a file list window: false for any other key; else the key is taken and a
// button that has the focus is pressed, and true means none had it, so the window's own
// default (OK, or Retrieve's search) is the caller's to run.
bool EnterPressesTheFocusedButton(int& keyCode);

// The OK of both windows: the open calculation windows applied, the hourglass, the shared
// open of `key`; a refusal is shown and leaves `window` open; an open unloads `window`
// and shows the personal details. True when the person was opened.
bool OpenChosenPerson(double key, ui::Form& window);
// The leave question of Retrieve and of its OK.
inline constexpr const char* kRetrieveQuestion =
    "Current Personal Tax changes have not been saved. Do you want to save them. ?";

// The network message of the open ("It appears that there is a problem with the
// Network!", OK only, "Network Error!").
void ShowOpenNetworkMessage();

} // namespace app
