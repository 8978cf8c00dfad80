#include "app/Application.h"

#include "platform/os/os.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>

namespace app {

int RunApplication(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Kelvor");
    os::SetExecutableFolder(QApplication::applicationDirPath());
    os::SetProgramFolder(os::ResolveProgramFolder(QApplication::arguments(),
                                                  QApplication::applicationDirPath()));
    os::SingleInstance instance(os::ProgramFolder());
    if (!instance.IsFirst()) {
        QMessageBox::warning(nullptr, "Kelvor", "Kelvor is already running.");
        return 1;
    }
    QMainWindow main;
    main.setWindowTitle("Kelvor");
    main.setCentralWidget(new QMdiArea(&main));
    main.resize(1024, 720);
    main.show();
    return QApplication::exec();
}

} // namespace app
