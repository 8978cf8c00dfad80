#include "app/HelpCommands.h"

#include "app/LaterRoutines.h"
#include "app/MDIForm1.h"
#include "app/frmHelpBrowser.h"
#include "app/frmVideo.h"
#include "app/video_lectures.h"
#include "individual/PersDetailsServices.h"
#include "platform/ui/HelpHook.h"

namespace app {

void InstallHelpAndVideo(MDIForm1& main) {
    ui::SetHelpOpener([] { OpenHelpBrowser(); });
    individual::Services().HelpBrowser = [] { return static_cast<ui::Form*>(&ui::Get<frmHelpBrowser>()); };
    // A shut-down step put in place before the main window was made (a test's probe) stays.
    if (!Later().UnloadHelpBrowser) Later().UnloadHelpBrowser = [] { UnloadHelpBrowser(); };
    main.SetCommand("Contents", [] { OpenHelpBrowser(); });
    main.SetCommand("mnuHelpSearchForHelpOn", [] { mnuHelpSearchForHelpOn_Click(); });
    main.SetCommand("VideoLectures", [] { video::OpenLectureWebPage(); });
    main.SetCommand("VideoLectures1", [] { video::OpenLectureWebPage(); });
    main.SetWindow("mnuVideoPlayer", [] { return &ui::Get<frmVideo>(); });
}

} // namespace app
