#include "support/TempProgramFolder.h"

#include "platform/os/os.h"

#include <QDir>

namespace testing_support {

TempProgramFolder::TempProgramFolder() : previous_(os::ProgramFolder()) {
    os::SetProgramFolder(dir_.path());
}

TempProgramFolder::~TempProgramFolder() { os::SetProgramFolder(previous_); }

QString TempProgramFolder::file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

QString SourceDir() {
    const QString env = qEnvironmentVariable("KELVOR_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(KELVOR_SOURCE_DIR) : env;
}

} // namespace testing_support
