#include "app/main/Application.h"

#include "app/main/MDIForm1.h"
#include "app/main/ProgramVersion.h"
#include "app/main/StartupClock.h"
#include "app/main/StartupDatabases.h"
#include "app/main/UnexpectedError.h"
#include "platform/os/os.h"
#include "platform/ui/Look.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace app {

namespace {

// While the application object connects to the display, the toolkit's own lines are held:
// a start with no display it can open ends with one line of the program's own (and exit
// code 1), not the platform plugin's report and an abort; a start that connects gives the
// held lines to the usual handler as they came.
struct DisplayConnect {
    struct Line {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };
    static inline QtMessageHandler before = nullptr;
    static inline std::vector<Line>* held = nullptr;
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            const QByteArray x = qgetenv("DISPLAY"), w = qgetenv("WAYLAND_DISPLAY"), named = qgetenv("QT_QPA_PLATFORM");
            if (!named.isEmpty() && !named.startsWith("xcb") && !named.startsWith("wayland"))
                std::fprintf(stderr, "kelvor: the window system QT_QPA_PLATFORM names (%s) could not be started.\n",
                             named.constData());
            else
                std::fprintf(stderr, "kelvor: Kelvor opens windows and needs a running display: %s.\n",
                             (!x.isEmpty()   ? "the X display " + x + " cannot be opened"
                              : !w.isEmpty() ? "the Wayland display " + w + " cannot be opened"
                                             : QByteArray("none is set (DISPLAY and WAYLAND_DISPLAY are empty)"))
                                 .constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
        if (held)
            held->push_back({type, context.file, context.function, context.category, context.line, text});
    }
    DisplayConnect() {
        held = new std::vector<Line>;
        before = qInstallMessageHandler(&DisplayConnect::handle);
    }
    void connected() {
        qInstallMessageHandler(before);
        std::vector<Line>* lines = held;
        held = nullptr;
        for (const Line& l : *lines) {
            const QMessageLogContext context(l.file.isEmpty() ? nullptr : l.file.constData(), l.line,
                                             l.function.isEmpty() ? nullptr : l.function.constData(),
                                             l.category.isEmpty() ? nullptr : l.category.constData());
            qt_message_output(l.type, context, l.text);
        }
        delete lines;
    }
};

} // namespace

int RunApplication(int argc, char** argv) {
    startupclock::Begin();
    // The last step: the main window and every window closed, the files closed, the note of a
    // clean end written, the application object gone (this is destroyed after all of them).
    struct EndMark {
        ~EndMark() { startupclock::Mark("the end: the application object gone"); }
    } endMark;
    // Every event is delivered guarded: an error no routine handled is reported and the
    // program goes on.
    DisplayConnect connecting;
    KelvorApplication qapp(argc, argv);
    connecting.connected();
    QApplication::setApplicationName("Kelvor");
    const Version v = ProgramVersion();
    QApplication::setApplicationVersion(QString("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // The program ends when the main window has been unloaded, not when some other
    // top-level window happens to be the last one closed.
    QApplication::setQuitOnLastWindowClosed(false);
    os::SetExecutableFolder(QApplication::applicationDirPath());
    os::SetProgramFolder(os::ResolveProgramFolder(QApplication::arguments(), QApplication::applicationDirPath()));
    ui::ApplyApplicationLook();

    // The note of a clean end (clean_end.h), written when the program ends as the user or
    // the start-up ends it: declared before the main window, so that it is written after the
    // window and everything it held have closed their files. A second copy, a start that
    // failed or an error out of the loop writes none.
    struct CleanEndNote {
        bool clean = false;
        ~CleanEndNote() {
            startupclock::Mark("the end: the main window and its windows gone");
            if (clean) startup::NoteCleanEnd();
            startupclock::Mark("the end: the note of a clean end");
        }
    } cleanEnd;
    startupclock::Mark("application object, program folder, look");
    MDIForm1 main;
    startupclock::Mark("main window made (menus, toolbar, status bar)");
    QObject::connect(&main, &MDIForm1::ProgramEnds, &qapp, &QCoreApplication::quit, Qt::QueuedConnection);

    // --exit-when-idle (or KELVOR_EXIT_WHEN_IDLE): the program ends at the first idle moment
    // after the start, so that a whole start can be timed. A window the start waits on (the
    // disclaimer of a first start) is closed unanswered, which accepts nothing.
    bool loadDone = false;
    std::function<void()> whenIdle = [&] {
        if (QWidget* waiting = QApplication::activeModalWidget()) waiting->close();
        if (loadDone) {
            startupclock::Mark("to the first idle moment");
            QCoreApplication::exit(0);
        }
        else
            QTimer::singleShot(0, &qapp, whenIdle);
    };
    if (QApplication::arguments().contains(QStringLiteral("--exit-when-idle")) ||
        qEnvironmentVariableIsSet("KELVOR_EXIT_WHEN_IDLE"))
        QTimer::singleShot(0, &qapp, whenIdle);

    StartupResult started = StartupResult::Completed;
    const bool loaded = DeliverGuarded([&] {
        started = main.Form_Load();
        return true;
    });
    loadDone = true;
    // An unexpected error during the start-up has been reported; with the main window up the
    // user can still work, without it there is nothing to go on with.
    if (!loaded && !main.isVisible()) return 1;
    if (started == StartupResult::SecondCopy) return 1;
    if (started == StartupResult::DisclaimerRefused || main.Unloaded()) {
        cleanEnd.clean = true;
        return 0;
    }
    const int rc = QApplication::exec();
    startupclock::Mark("the end: the event loop left");
    cleanEnd.clean = rc == 0;
    return rc;
}

} // namespace app
