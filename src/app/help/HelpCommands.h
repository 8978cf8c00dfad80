#pragma once
// The help and video-lecture commands of the main window, and the help hooks that other
// windows call: the help menu's Contents and every window's Help button open the help
// window; the shut-down unloads it first; both video items and the player's button open
// the lecture web page; "Video Lecture &Player" opens the lecture player.

namespace app {

class MDIForm1;

void InstallHelpAndVideo(MDIForm1& main);

} // namespace app
