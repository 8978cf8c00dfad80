#pragma once
// The Help buttons of the input windows (individual, trust and company) all open the one
// help window of the program, each at its own window's section of the manual. The help
// window lives above this layer, so the main window's constructor sets the opener once.
// Pressing a Help that is reached with no opener set is a fault of the wiring and throws
// rather than doing nothing; the main window checks at its construction that it is set.

#include <QString>

#include <functional>

namespace ui {

// The opener takes the topic: the object name of the window whose Help was pressed ("" for
// the table of contents).
void SetHelpOpener(std::function<void(const QString& topic)> opener);
// Throws std::logic_error when no opener is set (the main window's check of its wiring).
void RequireHelpOpener();
// Opens the help window at `topic`; throws std::logic_error when no opener is set.
void OpenHelp(const QString& topic = QString());

} // namespace ui
