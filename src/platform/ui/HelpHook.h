#pragma once
// The Help buttons of the input windows (individual, trust and company) all open the one
// help window of the program, each at its own window's section of the manual. The help
// window lives above this layer, so the main window's constructor sets the opener once.
// A window built without it (its library run without the program) shows its Help button
// disabled; pressing a Help that is reached with no opener set is a fault of the wiring
// and throws rather than doing nothing.

#include <QString>

#include <functional>

namespace ui {

// The opener takes the topic: the object name of the window whose Help was pressed ("" for
// the table of contents).
void SetHelpOpener(std::function<void(const QString& topic)> opener);
bool HelpInstalled();
// Opens the help window at `topic`; throws std::logic_error when no opener is set.
void OpenHelp(const QString& topic = QString());

} // namespace ui
