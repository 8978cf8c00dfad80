// A start of the program where no display can be opened ends with one line of its own and
// exit code 1, whatever says where the display is; the toolkit's report of a platform plugin
// and its abort never reach the user. A start on a platform that needs no display goes on.

#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = true;
    QStringList lines; // what it wrote to its error output, line by line
};

Outcome Start(const QProcessEnvironment& env, const QString& folder) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELVOR_EXE), {"--exit-when-idle", "--program-folder", folder});
    Outcome r;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.lines = QString::fromLocal8Bit(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return r;
}

// An X display number that no server on this machine holds.
QString UnheldDisplay() {
    for (int n = 4999; n < 5999; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return QStringLiteral(":5999");
}

} // namespace

TEST(NoDisplay, AStartThatCannotOpenADisplaySaysSoInOneLineAndEndsWithOne) {
    const QString unheld = UnheldDisplay();
    const struct {
        const char* what;
        QString platform, display, wayland;
        QString line; // the one line told, or empty for a start that goes on
    } cases[] = {
        {"nothing set", {}, {}, {},
         "kelvor: Kelvor opens windows and needs a running display: none is set (DISPLAY and WAYLAND_DISPLAY are "
         "empty)."},
        {"an X display nobody holds", {}, unheld, {},
         "kelvor: Kelvor opens windows and needs a running display: the X display " + unheld + " cannot be opened."},
        {"xcb named, no display", "xcb", {}, {},
         "kelvor: Kelvor opens windows and needs a running display: none is set (DISPLAY and WAYLAND_DISPLAY are "
         "empty)."},
        {"a platform that does not exist", "nosuchplatform", {}, {},
         "kelvor: the window system QT_QPA_PLATFORM names (nosuchplatform) could not be started."},
        {"control: offscreen needs no display", "offscreen", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempProgramFolder folder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (!c.platform.isEmpty()) env.insert("QT_QPA_PLATFORM", c.platform);
        if (!c.display.isEmpty()) env.insert("DISPLAY", c.display);
        if (!c.wayland.isEmpty()) env.insert("WAYLAND_DISPLAY", c.wayland);
        const Outcome r = Start(env, folder.path());
        ASSERT_FALSE(r.crashed) << r.lines.join('\n').toStdString();
        if (c.line.isEmpty()) {
            EXPECT_EQ(r.exitCode, 0) << r.lines.join('\n').toStdString();
            continue;
        }
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.lines, QStringList{c.line}) << r.lines.join('\n').toStdString();
    }
}
