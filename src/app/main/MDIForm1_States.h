#pragma once
// States of the main window's menu items when the window is created, and which toolbar
// button runs which menu item (internal to the main window's files).

#include <QString>
#include <map>

namespace app {

constexpr unsigned kHidden = 1;     // not shown, and no command of the system shows it
constexpr unsigned kDisabled = 2;   // disabled as designed, whatever command it gets
constexpr unsigned kTicked = 4;     // carries a check mark
constexpr unsigned kSubmenu = 8;    // a menu or submenu
constexpr unsigned kSeparator = 16; // a separator line

// Toolbar key -> the menu item whose command the button runs.
const std::map<QString, QString>& ToolbarRuns();
// Toolbar key -> the menu the button pops up.
const std::map<QString, QString>& ToolbarPopups();

} // namespace app
