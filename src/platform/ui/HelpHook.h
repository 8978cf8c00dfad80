#pragma once
// The Help buttons of the input windows (individual, trust and company) all open the one
// help window of the program. The window layer installs the opener at start; a Help
// button stays disabled while none is installed.

#include <functional>

namespace ui {

void SetHelpOpener(std::function<void()> opener);
bool HelpInstalled();
// Opens the help window (nothing when no opener is installed).
void OpenHelp();

} // namespace ui
