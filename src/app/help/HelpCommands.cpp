#include "app/help/HelpCommands.h"

#include "app/main/LaterRoutines.h"
#include "app/main/MDIForm1.h"
#include "app/help/frmHelpBrowser.h"
#include "app/help/frmVideo.h"
#include "app/help/video_lectures.h"
#include "platform/ui/HelpHook.h"

namespace app {

void InstallHelpAndVideo(MDIForm1& main) {
    ui::SetHelpOpener([](const QString& topic) { OpenHelpBrowser(topic); });
    // A shut-down step put in place before the main window was made (a test's probe) stays.
    if (!Later().UnloadHelpBrowser) Later().UnloadHelpBrowser = [] { UnloadHelpBrowser(); };
    main.SetCommand("Contents", [] { OpenHelpBrowser(QString::fromLatin1(kContentsTopic)); });
    main.SetCommand("mnuHelpSearchForHelpOn", [] { mnuHelpSearchForHelpOn_Click(); });
    main.SetCommand("VideoLectures", [] { video::OpenLectureWebPage(); });
    main.SetCommand("VideoLectures1", [] { video::OpenLectureWebPage(); });
    main.SetWindow("mnuVideoPlayer", [] { return &ui::Get<frmVideo>(); });
}

} // namespace app
