#include "app/Application.h"

#include "app/MDIForm1.h"
#include "app/ProgramVersion.h"
#include "app/UnloadForms.h"
#include "platform/os/os.h"
#include "platform/ui/Look.h"

#include <QApplication>

namespace app {

int RunApplication(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Kelvor");
    const Version v = ProgramVersion();
    QApplication::setApplicationVersion(QString("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // The program ends when the main window has been unloaded, not when some other
    // top-level window happens to be the last one closed.
    QApplication::setQuitOnLastWindowClosed(false);
    os::SetExecutableFolder(QApplication::applicationDirPath());
    os::SetProgramFolder(os::ResolveProgramFolder(QApplication::arguments(), QApplication::applicationDirPath()));
    ui::ApplyApplicationLook();

    // The resets and working-table clears the start-up runs, and the closer of the
    // individual's windows that the reset uses.
    InstallResetHooks();

    MDIForm1 main;
    QObject::connect(&main, &MDIForm1::ProgramEnds, &qapp, &QCoreApplication::quit, Qt::QueuedConnection);
    const StartupResult started = main.Form_Load();
    if (started == StartupResult::SecondCopy) return 1;
    if (started == StartupResult::DisclaimerRefused || main.Unloaded()) return 0;
    return QApplication::exec();
}

} // namespace app
