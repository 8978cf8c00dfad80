#pragma once
// The help and video-lecture commands of the main window: the help menu's Contents opens
// the help window (every window's Help button reaches it through ui::OpenHelp, whose opener
// the main window's constructor sets); both video items and the player's button open the
// lecture web page; "Video Lecture &Player" opens the lecture player.

namespace app {

class MDIForm1;

void AddHelpAndVideoCommands(MDIForm1& main);

} // namespace app
