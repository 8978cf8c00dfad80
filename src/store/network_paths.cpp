#include "store/network_paths.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/os/os.h"
#include "platform/pg/pg.h"
#include "store/server/server_master.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

QStringList ParsePathRecord(const QString& text) {
    QStringList fields;
    int i = 0;
    const int n = text.size();
    auto atLineEnd = [&] { return i >= n || text[i] == '\r' || text[i] == '\n'; };
    while (true) {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (atLineEnd()) {
            // A record that ends after a comma has an empty last field.
            if (!fields.isEmpty() && i > 0 && text[i - 1] == ',') fields << QString();
            break;
        }
        QString field;
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            // Anything between the closing quote and the comma is not part of the field.
            while (!atLineEnd() && text[i] != ',') ++i;
        } else {
            while (!atLineEnd() && text[i] != ',') field += text[i++];
            field = field.trimmed();
        }
        fields << field;
        if (i < n && text[i] == ',') {
            ++i;
            continue;
        }
        break;
    }
    return fields;
}

QString FormatPathRecord(const QStringList& fields) {
    QStringList quoted;
    for (QString f : fields) quoted << '"' + f.replace('"', "\"\"") + '"';
    return quoted.join(',') + "\r\n";
}

PathFile ReadPathFile(const QString& fileName) {
    PathFile result;
    // Opened without waiting and read only when it is a plain file: a FIFO in its place
    // would hold the open (and the log-on) until something wrote to it. Anything but a
    // plain file reads as missing, as a folder or a loop of links does.
    const QByteArray path = QFile::encodeName(os::FindFileNoCase(os::ProgramFolder(), fileName));
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return result;
    struct stat st {};
    QByteArray bytes;
    bool read = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        QFile f;
        read = f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        if (read) bytes = f.readAll();
    }
    ::close(fd);
    if (!read) return result;
    const QString text = QString::fromUtf8(bytes);
    if (text.trimmed().isEmpty()) {
        result.state = PathFileState::Empty;
        return result;
    }
    result.state = PathFileState::Read;
    result.fields = ParsePathRecord(text);
    return result;
}

bool WritePathFile(const QString& fileName, const QStringList& fields) {
    QSaveFile f(os::FindFileNoCase(os::ProgramFolder(), fileName));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(FormatPathRecord(fields).toUtf8());
    return f.commit();
}

namespace {

// The folder part of a path, with its last separator ('/' or '\'); "" when it has none.
QString FolderWithSeparator(const QString& path) {
    const int at = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return at < 0 ? QString() : path.left(at + 1);
}

QString InProgramFolder(const char* name) { return os::FindFileNoCase(os::ProgramFolder(), QString::fromUtf8(name)); }

// The address of a path-file field or a location (its "#schema" dropped); false with the
// reason when it cannot be used.
bool AddressOf(const QString& field, pg::Address& address, QString* why) {
    QString text = field.trimmed();
    const qsizetype hash = text.indexOf('#');
    if (hash >= 0) text.truncate(hash);
    return pg::ParseAddress(text, address, why);
}

// A field of the path file `file` as the location of `part`: a folder path stays as it is,
// an address becomes the part's location on that server. A refused address is not quoted
// in the reason: it may hold the password it is refused for.
bool FieldLocation(const char* file, const QString& field, schema::ServerPart part, QString& location, QString* why) {
    if (!pg::IsAddress(field)) {
        location = field;
        return true;
    }
    pg::Address a;
    QString reason;
    if (!AddressOf(field, a, &reason)) {
        if (why)
            *why = QStringLiteral("The practice server's address in %1 cannot be used: %2")
                       .arg(QString::fromUtf8(file), reason);
        return false;
    }
    location = ServerLocation(a, part);
    return true;
}

} // namespace

MasterPaths DeriveMasterPaths(const QString& personMaster) {
    MasterPaths p;
    p.person = personMaster.trimmed();
    if (pg::IsAddress(p.person)) {
        pg::Address a;
        // An address that cannot be used stays as written: the reach check says why.
        if (!AddressOf(p.person, a, nullptr)) return {p.person, p.person, p.person};
        return {ServerLocation(a, schema::ServerPart::Person), ServerLocation(a, schema::ServerPart::Trust),
                ServerLocation(a, schema::ServerPart::Company)};
    }
    const QString folder = FolderWithSeparator(p.person);
    p.trust = folder + schema::TrustMasterFile;
    p.company = folder + schema::CompanyMasterFile;
    if (!folder.isEmpty() && QDir(folder).exists()) {
        // The file names are matched without regard to case.
        p.trust = os::FindFileNoCase(folder, schema::TrustMasterFile);
        p.company = os::FindFileNoCase(folder, schema::CompanyMasterFile);
    }
    return p;
}

QStringList MissingMasters(const MasterPaths& paths) {
    QStringList missing;
    for (const QString& p : {paths.person, paths.trust, paths.company}) {
        if (pg::IsAddress(p)) continue;
        const QFileInfo fi(p);
        if (p.isEmpty() || !fi.exists() || !fi.isFile()) missing << p;
    }
    return missing;
}

PathFileState LoadMasterPaths(QString* why) {
    auto& app = data::CD().app;
    const PathFile file = ReadPathFile(MasterPathFile);
    if (file.state != PathFileState::Read) return file.state;
    // All three fields are read before any is taken, so a refused address changes nothing.
    QString* const targets[] = {&app.DbPathPersonMain, &app.DbPathTrustMain, &app.DbPathCompanyMain};
    const schema::ServerPart parts[] = {schema::ServerPart::Person, schema::ServerPart::Trust,
                                        schema::ServerPart::Company};
    QString read[3];
    for (int i = 0; i < 3; ++i) {
        read[i] = *targets[i];
        if (i < static_cast<int>(file.fields.size()) &&
            !FieldLocation(MasterPathFile, file.fields[i], parts[i], read[i], why))
            return PathFileState::Refused;
    }
    for (int i = 0; i < 3; ++i) *targets[i] = read[i];
    if (app.DbPathPersonMain.trimmed().isEmpty()) app.DbPathPersonMain = InProgramFolder(schema::PersonMasterFile);
    return file.state;
}

PathFileState LoadSysAdminPath(QString* why) {
    auto& app = data::CD().app;
    const PathFile file = ReadPathFile(SysPathFile);
    if (file.state == PathFileState::Missing) return file.state;
    QString path;
    if (!file.fields.isEmpty() && !FieldLocation(SysPathFile, file.fields[0], schema::ServerPart::SysAdmin, path, why))
        return PathFileState::Refused;
    app.DbPathSysAdmin = path;
    if (app.DbPathSysAdmin.trimmed().isEmpty()) app.DbPathSysAdmin = InProgramFolder(schema::SysAdminFile);
    return file.state;
}

} // namespace store
