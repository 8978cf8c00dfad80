#include "platform/os/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

namespace {
QString& programFolder() {
    static QString dir;
    return dir;
}
QString& exeFolder() {
    static QString dir;
    return dir;
}
} // namespace

QString ProgramFolder() {
    if (programFolder().isEmpty()) {
        const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                         : QDir::currentPath();
        programFolder() = ResolveProgramFolder(QStringList(), exe);
    }
    return programFolder();
}

void SetProgramFolder(const QString& dir) { programFolder() = QDir(dir).absolutePath(); }
void SetExecutableFolder(const QString& dir) { exeFolder() = dir; }

QString ResolveProgramFolder(const QStringList& args, const QString& exeDir) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--program-folder" && i + 1 < args.size()) return QDir(args[i + 1]).absolutePath();
        if (a.startsWith("--program-folder=")) return QDir(a.mid(17)).absolutePath();
    }
    const QString env = qEnvironmentVariable("KELVOR_HOME");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QDir(exeDir).absolutePath();
}

QString FindFileNoCase(const QString& dir, const QString& name) {
    QDir d(dir);
    if (QFileInfo::exists(d.filePath(name))) return d.filePath(name);
    const QStringList entries = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(e);
    return d.filePath(name);
}

bool FileExistsNoCase(const QString& dir, const QString& name) {
    return QFileInfo(FindFileNoCase(dir, name)).isFile();
}

QString FindResource(const QString& relativePath) {
    QStringList roots{ProgramFolder()};
    QString exe = exeFolder();
    if (exe.isEmpty() && QCoreApplication::instance()) exe = QCoreApplication::applicationDirPath();
    if (!exe.isEmpty()) roots << exe << QDir(exe).filePath("../share/kelvor");
    const QString sub = QFileInfo(relativePath).path();
    const QString file = QFileInfo(relativePath).fileName();
    for (const QString& r : roots) {
        const QString dir = sub == "." ? r : QDir(r).filePath(sub);
        const QString p = FindFileNoCase(dir, file);
        if (QFileInfo(p).isFile()) return p;
    }
    return QString();
}

SingleInstance::SingleInstance(const QString& folder) {
    QDir().mkpath(folder);
    const QByteArray path = QDir(folder).filePath(".kelvor.lock").toLocal8Bit();
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = (errno == EWOULDBLOCK);
        ::close(fd_);
        fd_ = -1;
    }
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

} // namespace os
