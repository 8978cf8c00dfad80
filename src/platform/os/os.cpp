#include "platform/os/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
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
        const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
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
    // The executable's folder only when an installation already lives there; otherwise
    // a fresh start would fill the build or bin folder with the practice's databases.
    if (!exeDir.isEmpty() && FileExistsNoCase(exeDir, QStringLiteral("Kelv2026.mdb")))
        return QDir(exeDir).absolutePath();
    return DefaultDataFolder();
}

QString DefaultDataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is not valid and is ignored, as the desktops do.
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg)
                             ? xdg
                             : QDir(QDir::homePath()).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("kelvor")));
}

bool FolderWritable(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return false;
    // Tried, not guessed from the permission bits: a read-only mount or an ACL says no
    // even where the bits say yes.
    const QByteArray templ = QDir(dir).filePath(QStringLiteral(".kelvor-write-XXXXXX")).toLocal8Bit();
    QByteArray buf = templ;
    const int fd = ::mkstemp(buf.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(buf.constData());
    return true;
}

QString FindFileNoCase(const QString& dir, const QString& name) {
    QDir d(dir);
    if (QFileInfo::exists(d.filePath(name))) return d.filePath(name);
    const QStringList entries = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(e);
    return d.filePath(name);
}

bool FileExistsNoCase(const QString& dir, const QString& name) { return QFileInfo(FindFileNoCase(dir, name)).isFile(); }

namespace {
QString FindIn(QStringList roots, const QString& relativePath) {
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
} // namespace

QString FindResource(const QString& relativePath) { return FindIn({ProgramFolder()}, relativePath); }

QString FindInstalledResource(const QString& relativePath) { return FindIn({}, relativePath); }

bool SingleInstance::take(int fd) {
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return true;
    }
    heldElsewhere_ = (errno == EWOULDBLOCK);
    ::close(fd);
    return heldElsewhere_;
}

SingleInstance::SingleInstance(const QString& folder) {
    QDir().mkpath(folder);
    const QByteArray native = QFile::encodeName(QDir(folder).absolutePath());
    // The folder itself: opening a folder for reading needs no write access.
    if (take(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))) return;
    // A folder that cannot be read (execute-only): a lock file of the folder's own,
    // outside it, found again from its device and inode by every copy.
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) return;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir()) runtime = QDir::tempPath();
    const QString name = QStringLiteral("kelvor-%1-%2.lock")
                             .arg(static_cast<qulonglong>(st.st_dev))
                             .arg(static_cast<qulonglong>(st.st_ino));
    const QByteArray lock = QFile::encodeName(QDir(runtime).filePath(name));
    take(::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

QString ProgramBuildId() {
    // The main program is the first object the loader lists; its notes lie in its PT_NOTE
    // segments, each a header, its name ("GNU") and its description, each padded to 4.
    static const QString id = [] {
        QString found;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) -> int {
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                    if (ph.p_type != PT_NOTE) continue;
                    const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
                    const char* const end = p + ph.p_memsz;
                    while (p + sizeof(ElfW(Nhdr)) <= end) {
                        const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
                        const char* name = p + sizeof(ElfW(Nhdr));
                        const char* desc = name + ((note->n_namesz + 3) & ~3u);
                        if (desc + note->n_descsz > end) break;
                        if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                            *static_cast<QString*>(out) =
                                QString::fromLatin1(QByteArray(desc, int(note->n_descsz)).toHex());
                            return 1;
                        }
                        p = desc + ((note->n_descsz + 3) & ~3u);
                    }
                }
                return 1; // only the first object, the program itself
            },
            &found);
        return found;
    }();
    return id;
}

} // namespace os
