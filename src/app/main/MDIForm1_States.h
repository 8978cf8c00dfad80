#pragma once
// States of the main window's menu items when the window is created, and which toolbar
// button runs which menu item (internal to the main window's files).

#include <QColor>
#include <QPixmap>
#include <QString>
#include <map>
#include <vector>

namespace app {

constexpr unsigned kHidden = 1;     // not shown, and no command of the system shows it
constexpr unsigned kDisabled = 2;   // disabled as designed, whatever command it gets
constexpr unsigned kTicked = 4;     // carries a check mark
constexpr unsigned kSubmenu = 8;    // a menu or submenu
constexpr unsigned kSeparator = 16; // a separator line

// The toolbar's buttons in their order, with the gap and the separators between them.
struct ToolbarItem {
    const char* key; // "" for the gap, "-" for a separator
    const char* tip;
    const char* mark;
    QColor colour;
    bool HasPicture() const { return key[0] != '\0' && !(key[0] == '-' && key[1] == '\0'); }
};
const std::vector<ToolbarItem>& ToolbarItems();
// A button's picture: its mark on a tile of its group's colour, 24 by 24.
QPixmap ButtonPicture(const QString& mark, QColor colour);
// The buttons' pictures as shipped beside the program: one row of 24 by 24 tiles, in the
// buttons' order (the buttons with a picture only).
constexpr const char* ToolbarPicturesFile = "toolbar.png";

// Toolbar key -> the menu item whose command the button runs.
const std::map<QString, QString>& ToolbarRuns();
// Toolbar key -> the menu the button pops up.
const std::map<QString, QString>& ToolbarPopups();

} // namespace app
