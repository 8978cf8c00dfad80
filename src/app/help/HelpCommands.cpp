#include "app/help/HelpCommands.h"

#include "app/main/MDIForm1.h"
#include "app/help/frmHelpBrowser.h"
#include "app/help/frmVideo.h"
#include "app/help/video_lectures.h"

namespace app {

void AddHelpAndVideoCommands(MDIForm1& main) {
    main.SetCommand("Contents", [] { OpenHelpBrowser(QString::fromLatin1(kContentsTopic)); });
    main.SetCommand("mnuHelpSearchForHelpOn", [] { mnuHelpSearchForHelpOn_Click(); });
    main.SetCommand("VideoLectures", [] { video::OpenLectureWebPage(); });
    main.SetCommand("VideoLectures1", [] { video::OpenLectureWebPage(); });
    main.SetWindow("mnuVideoPlayer", [] { return &ui::Get<frmVideo>(); });
}

} // namespace app
