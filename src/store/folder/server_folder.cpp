#include "store/folder/server_folder.h"

#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "store/folder/master_db.h"
#include "store/network_users.h"
#include "store/sysadmin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace store {

namespace {

ServerStepHook g_stepHook = nullptr;

void Step(const char* name) {
    if (g_stepHook) g_stepHook(name);
}

struct ServerFile {
    const char* name;
    const char* table; // a table every whole file of this kind holds
};
// In the order they are given their names: the person master first, so that two
// workstations making one share at once are decided by that first name alone.
constexpr ServerFile kFiles[] = {
    {schema::PersonMasterFile, "Kelv2026"},
    {schema::TrustMasterFile, "TRUSTDetails"},
    {schema::CompanyMasterFile, "CompanyDetails"},
    {schema::SysAdminFile, "UserNames"},
};
constexpr int kFileCount = 4;
const QString kTempMark = QStringLiteral(".new-");

// A failure of the making, in words.
struct Failure {
    QString reason;
};

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

QString Errno() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The files of the four that `folder` holds, by their names in the folder.
QStringList Present(const QString& folder) {
    QStringList present;
    for (const ServerFile& f : kFiles)
        if (os::FileExistsNoCase(folder, f.name)) present << QFileInfo(os::FindFileNoCase(folder, f.name)).fileName();
    return present;
}

// Every temporary file of a making in `folder` (of any making when `id` is empty): the
// built files and the builder's own .building files and journals beside them.
QStringList TempFiles(const QString& folder, const QString& id = QString()) {
    QStringList temps;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        // A write probe (os::FolderWritable) that a kill left between its making and its
        // removal is the program's own leftover too, and goes with an earlier start's files.
        if (id.isEmpty() && e.startsWith(QLatin1String(".kelvor-write-"))) {
            temps << QDir(folder).filePath(e);
            continue;
        }
        for (const ServerFile& f : kFiles) {
            const QString prefix = QString::fromUtf8(f.name) + kTempMark + id;
            if (e.startsWith(prefix, Qt::CaseInsensitive)) {
                temps << QDir(folder).filePath(e);
                break;
            }
        }
    }
    return temps;
}

void RemoveTemps(const QString& folder, const QString& id = QString()) {
    for (const QString& t : TempFiles(folder, id)) QFile::remove(t);
}

// Writes the file's data (or a folder's entries) to the disk; a power cut after this keeps it.
bool Sync(const QString& path, bool folder = false) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

enum class Put { Done, Exists, Failed };
// Gives `from` the name `to` without ever replacing a file of that name.
Put RenameNoReplace(const QString& from, const QString& to, QString& why) {
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return Put::Done;
    if (errno == EEXIST) return Put::Exists;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        // A file system without the no-replace rename (some network shares): a second
        // name never replaces a file either.
        if (::link(f.constData(), t.constData()) == 0) {
            ::unlink(f.constData());
            return Put::Done;
        }
        if (errno == EEXIST) return Put::Exists;
        if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
            // Nor second names: the plain rename after a last look.
            if (QFileInfo::exists(to)) return Put::Exists;
            if (::rename(f.constData(), t.constData()) == 0) return Put::Done;
        }
    }
    why = Errno();
    return Put::Failed;
}

void Check(const schema::BuildResult& r) {
    if (!r.ok) throw Failure{r.message.isEmpty() ? QStringLiteral("the build did not complete") : r.message};
}

// One transaction on a built file; a db::Error becomes the making's failure.
template <class F> void Write(const QString& path, F&& step) {
    try {
        auto d = OpenMaster(path);
        db::Transaction t(*d);
        step(*d);
        t.commit();
        d->Close();
    } catch (const db::Error& e) {
        throw Failure{e.description()};
    }
}

struct Paths {
    QString files[kFileCount]; // under their own names
    QString temps[kFileCount]; // under the making's temporary names
};

Paths PathsIn(const QString& folder, const QString& id) {
    Paths p;
    for (int i = 0; i < kFileCount; ++i) {
        p.files[i] = QDir(folder).filePath(QString::fromUtf8(kFiles[i].name));
        p.temps[i] = p.files[i] + kTempMark + id;
    }
    return p;
}

// Builds the four files under their temporary names and checks each whole.
void BuildTemps(const Paths& p, const QString& supervisor) {
    Check(schema::MAKENEWDB({p.temps[0], p.temps[1], p.temps[2]}));
    Step("masters built");
    // The version the log-on compares with this workstation's working copy.
    Write(p.temps[0], [](db::Database& d) {
        if (d.Scalar(QStringLiteral("SELECT count(*) FROM DefInvOpt")).toInt() == 0)
            d.Execute(QStringLiteral("INSERT INTO DefInvOpt (UpDateDB) VALUES (?)"), {schema::CurrentSchemaVersion});
    });
    Step("version written");
    Check(schema::MakeSysAdminDatabase(p.temps[3]));
    Step("system database built");
    if (!supervisor.isEmpty()) {
        Write(p.temps[3], [&](db::Database& d) {
            d.Execute(QStringLiteral("INSERT INTO UserNames (UserName, LoggedOn, Supervisor) VALUES (?, 0, -1)"),
                      {supervisor});
        });
        Step("supervisor added");
    }
    for (int i = 0; i < kFileCount; ++i) {
        if (!DatabaseWhole(p.temps[i], QString::fromUtf8(kFiles[i].table)))
            throw Failure{QStringLiteral("%1 did not read back whole").arg(Native(p.temps[i]))};
        if (!Sync(p.temps[i]))
            throw Failure{QStringLiteral("%1 could not be written to the disk: %2").arg(Native(p.temps[i]), Errno())};
    }
    Step("checked");
}

// Gives the temporary files their own names, in order. A file of that name that appears
// meanwhile (another workstation making the same folder) is never replaced.
void PutInPlace(const QString& folder, const QString (&from)[kFileCount], const QString (&to)[kFileCount],
                ServerFolderResult& result) {
    for (int i = 0; i < kFileCount; ++i) {
        if (from[i].isEmpty()) continue; // already in place
        QString why;
        const Put put =
            os::FileExistsNoCase(folder, kFiles[i].name) ? Put::Exists : RenameNoReplace(from[i], to[i], why);
        if (put == Put::Exists) {
            result.existing << QString::fromUtf8(kFiles[i].name);
            throw Failure{QStringLiteral("%1 appeared in the folder while the databases were being made")
                              .arg(QString::fromUtf8(kFiles[i].name))};
        }
        if (put == Put::Failed)
            throw Failure{QStringLiteral("%1 could not be named %2: %3")
                              .arg(Native(from[i]), QString::fromUtf8(kFiles[i].name), why)};
        Step("named");
    }
    Sync(folder, true); // a share that cannot sync its folder keeps the names all the same
}

void SetPaths(ServerFolderResult& r, const QString& folder) {
    const Paths p = PathsIn(folder, QString());
    r.masters = {p.files[0], p.files[1], p.files[2]};
    r.sysAdmin = p.files[3];
}

QString FolderOf(const QString& programFolder) {
    return os::FindFileNoCase(programFolder, QString::fromUtf8(EmbeddedServerFolder));
}

bool AllWhole(const QString& folder, QString& why) {
    for (const ServerFile& f : kFiles) {
        const QString path = os::FindFileNoCase(folder, f.name);
        if (!DatabaseWhole(path, QString::fromUtf8(f.table))) {
            why = QStringLiteral("%1 is not a whole database").arg(Native(path));
            return false;
        }
    }
    return true;
}

// Completes a making that named some of the four: every file still under its temporary
// name (one making's, whole before any was named) gets its own name.
void CompleteNaming(const QString& folder, ServerFolderResult& result) {
    QString from[kFileCount], to[kFileCount];
    QString id;
    for (int i = 0; i < kFileCount; ++i) {
        if (os::FileExistsNoCase(folder, kFiles[i].name)) continue;
        QStringList candidates;
        for (const QString& t : TempFiles(folder)) {
            const QString name = QFileInfo(t).fileName();
            const QString prefix = QString::fromUtf8(kFiles[i].name) + kTempMark;
            const QString rest = name.mid(prefix.size());
            // The built file itself, not a .building file or a journal of it.
            if (name.startsWith(prefix, Qt::CaseInsensitive) && !rest.contains('.') && !rest.contains('-'))
                candidates << rest;
        }
        if (candidates.size() != 1 || (!id.isEmpty() && candidates.first() != id))
            throw Failure{QStringLiteral("it holds only some of the four databases (%1 is missing) and they cannot be "
                                         "completed")
                              .arg(QString::fromUtf8(kFiles[i].name))};
        id = candidates.first();
        to[i] = QDir(folder).filePath(QString::fromUtf8(kFiles[i].name));
        from[i] = to[i] + kTempMark + id;
        if (!DatabaseWhole(from[i], QString::fromUtf8(kFiles[i].table)))
            throw Failure{QStringLiteral("%1 is not a whole database").arg(Native(from[i]))};
    }
    PutInPlace(folder, from, to, result);
}

// Both path files to the server folder's four files, the master paths first.
void WritePathFiles(const ServerFolderResult& r) {
    if (!WritePathFile(MasterPathFile, {r.masters.person, r.masters.trust, r.masters.company}))
        throw Failure{QStringLiteral("%1 could not be written in %2").arg(MasterPathFile, Native(os::ProgramFolder()))};
    Step("master path file");
    if (!WritePathFile(SysPathFile, {r.sysAdmin}))
        throw Failure{QStringLiteral("%1 could not be written in %2").arg(SysPathFile, Native(os::ProgramFolder()))};
    Step("system path file");
}

bool SamePath(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The one path file an interrupted first start left names this program's server folder.
bool NamesEmbeddedFolder(const PathFile& file, const QStringList& expected) {
    if (file.state != PathFileState::Read || file.fields.size() < expected.size()) return false;
    for (int i = 0; i < expected.size(); ++i)
        if (!SamePath(file.fields[i], expected[i])) return false;
    return true;
}

} // namespace

QStringList ServerFilesIn(const QString& folder) { return Present(folder); }

QStringList ServerFileNames() {
    QStringList names;
    for (const ServerFile& f : kFiles) names << QString::fromUtf8(f.name);
    return names;
}

QString DesktopLoginName() {
    QString name;
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) name = QString::fromLocal8Bit(pw->pw_name);
    if (name.trimmed().isEmpty()) name = qEnvironmentVariable("USER");
    if (name.trimmed().isEmpty()) name = qEnvironmentVariable("LOGNAME");
    return UserNameFromLogin(name);
}

QString UserNameFromLogin(const QString& login) {
    QString name = login.trimmed();
    const QList<uint> points = name.toUcs4();
    if (points.size() > MaxUserNameLength)
        name = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), MaxUserNameLength).trimmed();
    return name.isEmpty() ? QStringLiteral("Supervisor") : name;
}

bool DatabaseWhole(const QString& path, const QString& table) {
    try {
        if (!QFileInfo(path).isFile()) return false;
        auto d = OpenMasterForReading(path);
        const bool whole = d->IntegrityCheck() && d->TableExists(table);
        d->Close();
        return whole;
    } catch (const db::Error&) {
        return false;
    }
}

void SetServerStepHook(ServerStepHook hook) { g_stepHook = hook; }

ServerFolderResult MakeServerFolder(const QString& folder, const QString& supervisor) {
    ServerFolderResult result;
    result.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString dir = result.folder;
    result.existing = Present(dir);
    if (!result.existing.isEmpty()) {
        result.outcome = ServerFolderResult::Outcome::Refused;
        return result;
    }
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir()) {
        result.outcome = ServerFolderResult::Outcome::Failed;
        result.reason = QStringLiteral("the folder cannot be made");
        return result;
    }
    if (!os::FolderWritable(dir)) {
        result.outcome = ServerFolderResult::Outcome::Failed;
        result.reason = QStringLiteral("the folder cannot be written to");
        return result;
    }
    const QString id = NewLogonToken().left(8);
    const Paths p = PathsIn(dir, id);
    try {
        BuildTemps(p, supervisor);
        PutInPlace(dir, p.temps, p.files, result);
    } catch (const Failure& f) {
        // Nothing of this making is left under a temporary name. A file it had already
        // named when another file of the four appeared stays: it is whole, and the folder
        // is refused from now on, naming it.
        RemoveTemps(dir, id);
        result.outcome =
            result.existing.isEmpty() ? ServerFolderResult::Outcome::Failed : ServerFolderResult::Outcome::Refused;
        result.reason = f.reason;
        return result;
    }
    result.outcome = ServerFolderResult::Outcome::Made;
    SetPaths(result, dir);
    return result;
}

ServerFolderResult MakeEmbeddedServer(const QString& supervisor) {
    ServerFolderResult result;
    const QString program = os::ProgramFolder();
    const QString folder = FolderOf(program);
    result.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const PathFile masterFile = ReadPathFile(MasterPathFile);
    const PathFile sysFile = ReadPathFile(SysPathFile);
    const bool haveMaster = masterFile.state != PathFileState::Missing;
    const bool haveSys = sysFile.state != PathFileState::Missing;
    if (haveMaster && haveSys) return result; // the practice's own paths: nothing is made

    SetPaths(result, result.folder);
    const QStringList masters{result.masters.person, result.masters.trust, result.masters.company};
    try {
        if (haveMaster || haveSys) {
            // One path file: only an interrupted first start's, naming its own server
            // folder with the four files whole, is completed; any other is the practice's.
            const bool ours =
                haveMaster ? NamesEmbeddedFolder(masterFile, masters) : NamesEmbeddedFolder(sysFile, {result.sysAdmin});
            QString why;
            if (!ours || Present(result.folder).size() != kFileCount || !AllWhole(result.folder, why)) return result;
            WritePathFiles(result);
            result.outcome = ServerFolderResult::Outcome::Finished;
            return result;
        }
        const QStringList present = QFileInfo(result.folder).isDir() ? Present(result.folder) : QStringList();
        if (present.isEmpty()) {
            // Nothing was named yet: whatever an earlier start left is built again.
            if (QFileInfo(result.folder).isDir()) RemoveTemps(result.folder);
            const ServerFolderResult made = MakeServerFolder(result.folder, supervisor);
            if (!made.ok()) return made;
            WritePathFiles(result);
            result.outcome = ServerFolderResult::Outcome::Made;
            return result;
        }
        if (present.size() < kFileCount) CompleteNaming(result.folder, result);
        QString why;
        if (!AllWhole(result.folder, why)) throw Failure{why};
        RemoveTemps(result.folder);
        SetPaths(result, result.folder);
        // The names as the folder spells them.
        result.masters = {os::FindFileNoCase(result.folder, schema::PersonMasterFile),
                          os::FindFileNoCase(result.folder, schema::TrustMasterFile),
                          os::FindFileNoCase(result.folder, schema::CompanyMasterFile)};
        result.sysAdmin = os::FindFileNoCase(result.folder, schema::SysAdminFile);
        WritePathFiles(result);
        result.outcome = ServerFolderResult::Outcome::Finished;
    } catch (const Failure& f) {
        result.outcome = ServerFolderResult::Outcome::Failed;
        result.reason = f.reason;
    }
    return result;
}

QString ServerFolderMessage(const ServerFolderResult& r, bool atFirstStart) {
    const QString crlf = QStringLiteral("\r\n");
    const QString folder = Native(r.folder);
    switch (r.outcome) {
    case ServerFolderResult::Outcome::Refused:
        return "The folder " + folder + " already holds " + r.existing.join(", ") + "." + crlf + crlf +
               "Kelvor never writes over a server database: choose an empty folder, or use 'Locate Master "
               "Client Database' to work with the databases that are there.";
    case ServerFolderResult::Outcome::Failed:
        if (!atFirstStart)
            return "Kelvor could not make the server databases in the folder " + folder + ":" + crlf + r.reason + "." +
                   crlf + crlf + "The paths of the server databases were not changed.";
        return "Kelvor could not make its server databases in the folder " + folder + ":" + crlf + r.reason + "." +
               crlf + crlf +
               "Kelvor goes on stand-alone: clients can be captured and assessed, but not saved to the master "
               "databases.  Free space on the disk or make the folder writable and start Kelvor again, or set "
               "up the databases with Network Utilities, 'Master DataBase Locator'.";
    default: return QString();
    }
}

} // namespace store
