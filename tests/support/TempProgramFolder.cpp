#include "support/TempProgramFolder.h"

#include "platform/os/os.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <thread>

namespace testing_support {

TempProgramFolder::TempProgramFolder() : previous_(os::ProgramFolder()) { os::SetProgramFolder(dir_.path()); }

TempProgramFolder::~TempProgramFolder() { os::SetProgramFolder(previous_); }

QString TempProgramFolder::file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

QString SourceDir() {
    const QString env = qEnvironmentVariable("KELVOR_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(KELVOR_SOURCE_DIR) : env;
}

bool WaitForFile(const QString& path, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!QFile::exists(path)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool MakeSignalFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.close();
    return true;
}

} // namespace testing_support
