#include "app/main/ProgramVersion.h"

namespace app {

Version ProgramVersion() { return Version{KELVOR_VERSION_MAJOR, KELVOR_VERSION_MINOR, KELVOR_VERSION_PATCH}; }

int VersionNumber(const Version& v) {
    const QString joined = QString::number(v.major) + QString::number(v.minor) + QString::number(v.revision);
    bool ok = false;
    const int n = joined.toInt(&ok);
    return ok ? n : 0;
}

int ProgramVersionNumber() { return VersionNumber(ProgramVersion()); }

QString VersionText(const Version& v) {
    return QString("%1.%2.%3").arg(v.major).arg(v.minor, 2, 10, QChar('0')).arg(v.revision, 3, 10, QChar('0'));
}

} // namespace app
