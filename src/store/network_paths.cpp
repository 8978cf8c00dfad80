#include "store/network_paths.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/os/os.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    QFile f(os::FindFileNoCase(os::ProgramFolder(), fileName));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return result;
    const QString text = QString::fromUtf8(f.readAll());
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

QString InProgramFolder(const char* name) {
    return os::FindFileNoCase(os::ProgramFolder(), QString::fromUtf8(name));
}

} // namespace

MasterPaths DeriveMasterPaths(const QString& personMaster) {
    MasterPaths p;
    p.person = personMaster.trimmed();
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
        const QFileInfo fi(p);
        if (p.isEmpty() || !fi.exists() || !fi.isFile()) missing << p;
    }
    return missing;
}

PathFileState LoadMasterPaths() {
    auto& app = data::CD().app;
    const PathFile file = ReadPathFile(MasterPathFile);
    if (file.state != PathFileState::Read) return file.state;
    if (file.fields.size() > 0) app.DbPathPersonMain = file.fields[0];
    if (file.fields.size() > 1) app.DbPathTrustMain = file.fields[1];
    if (file.fields.size() > 2) app.DbPathCompanyMain = file.fields[2];
    if (app.DbPathPersonMain.trimmed().isEmpty()) app.DbPathPersonMain = InProgramFolder(schema::PersonMasterFile);
    return file.state;
}

PathFileState LoadSysAdminPath() {
    auto& app = data::CD().app;
    const PathFile file = ReadPathFile(SysPathFile);
    if (file.state == PathFileState::Missing) return file.state;
    app.DbPathSysAdmin = file.fields.isEmpty() ? QString() : file.fields[0];
    if (app.DbPathSysAdmin.trimmed().isEmpty()) app.DbPathSysAdmin = InProgramFolder(schema::SysAdminFile);
    return file.state;
}

} // namespace store
