#include "data/schema/db_templates.h"

#include "platform/os/os.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace schema {

const char* FileNameOf(DatabaseKind kind) {
    switch (kind) {
    case DatabaseKind::PersonWork: return PersonWorkFile;
    case DatabaseKind::TrustWork: return TrustWorkFile;
    case DatabaseKind::CompanyWork: return CompanyWorkFile;
    case DatabaseKind::Settings: return SettingsFile;
    case DatabaseKind::Print: return PrintFile;
    case DatabaseKind::FormGen: return FormGenFile;
    }
    return "";
}

namespace {

constexpr const char* SumsFile = "SUMS";

// FNV-1a over the file's 64-bit words (little-endian) and then its last bytes: each step
// is a one-to-one function of the sum so far, so any one word changed changes the sum.
// Cheap enough for a first start to check every byte of every template it copies.
quint64 SumOf(QByteArrayView bytes) {
    constexpr quint64 prime = 1099511628211ull;
    quint64 h = 14695981039346656037ull;
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) h = (h ^ qFromLittleEndian<quint64>(p + i)) * prime;
    for (; i < n; ++i) h = (h ^ quint8(p[i])) * prime;
    return h;
}

struct Sum {
    qint64 size = 0;
    quint64 sum = 0;
};

struct Templates {
    bool looked = false;
    QString folder;             // empty: no template is taken
    QHash<QString, Sum> sums;   // by file name, read with the folder
};

Templates& T() {
    static Templates t;
    return t;
}

QHash<QString, Sum> ReadSums(const QString& folder) {
    QHash<QString, Sum> sums;
    QFile f(QDir(folder).filePath(QString::fromLatin1(SumsFile)));
    if (!f.open(QIODevice::ReadOnly)) return sums;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3) continue;
        bool sizeOk = false, sumOk = false;
        Sum s;
        s.size = parts[1].toLongLong(&sizeOk);
        s.sum = parts[2].toULongLong(&sumOk, 16);
        if (sizeOk && sumOk) sums.insert(QString::fromUtf8(parts[0]), s);
    }
    return sums;
}

Templates& Looked() {
    Templates& t = T();
    if (!t.looked) {
        t.looked = true;
        const QString sums = os::FindInstalledResource(QStringLiteral("dbtemplates/") + QString::fromLatin1(SumsFile));
        if (!sums.isEmpty()) t.folder = QFileInfo(sums).absolutePath();
        if (!t.folder.isEmpty()) t.sums = ReadSums(t.folder);
    }
    return t;
}

quint32 HeaderWord(const QByteArray& head, int at) { return qFromBigEndian<quint32>(head.constData() + at); }

// A SQLite file whose header says it is as long as it is and carries `stamp`.
bool WholeWithStamp(const QByteArray& bytes, qint32 stamp) {
    if (bytes.size() < 100 || std::memcmp(bytes.constData(), "SQLite format 3", 16) != 0) return false;
    if (qint32(HeaderWord(bytes, 60)) != stamp) return false;
    const quint32 pageSize = qFromBigEndian<quint16>(bytes.constData() + 16);
    const qint64 page = pageSize == 1 ? 65536 : pageSize;
    // The page count is valid while the "version valid for" number is the change counter.
    return HeaderWord(bytes, 92) == HeaderWord(bytes, 24) && page * HeaderWord(bytes, 28) == bytes.size();
}

} // namespace

void SetTemplateFolder(const QString& folder) {
    Templates& t = T();
    t.looked = true;
    t.folder = folder;
    t.sums = folder.isEmpty() ? QHash<QString, Sum>() : ReadSums(folder);
}

bool MakeTemplates(const QString& folder, QString* failure) {
    const QDir dir(folder);
    if (!QDir().mkpath(folder)) {
        *failure = QStringLiteral("The folder %1 could not be made.").arg(folder);
        return false;
    }
    QFile::remove(dir.filePath(QString::fromLatin1(SumsFile)));
    for (int k = 0; k < kDatabaseKinds; ++k) {
        const auto kind = DatabaseKind(k);
        const QString path = dir.filePath(QString::fromLatin1(FileNameOf(kind)));
        // An earlier template would be brought up to date, not made anew.
        QFile::remove(path);
        const BuildResult built = BuildEmptyDatabase(path, kind);
        if (!built.ok) {
            *failure = built.message;
            return false;
        }
    }
    return WriteTemplateSums(folder, failure);
}

bool WriteTemplateSums(const QString& folder, QString* failure) {
    const QDir dir(folder);
    QByteArray sums;
    for (int k = 0; k < kDatabaseKinds; ++k) {
        const char* name = FileNameOf(DatabaseKind(k));
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::ReadOnly)) {
            *failure = QStringLiteral("%1 could not be read.").arg(f.fileName());
            return false;
        }
        const QByteArray bytes = f.readAll();
        sums += QByteArray(name) + ' ' + QByteArray::number(bytes.size()) + ' ' + QByteArray::number(SumOf(bytes), 16) +
                '\n';
    }
    QSaveFile out(dir.filePath(QString::fromLatin1(SumsFile)));
    if (!out.open(QIODevice::WriteOnly) || out.write(sums) != sums.size() || !out.commit()) {
        *failure = QStringLiteral("%1 could not be written.").arg(out.fileName());
        return false;
    }
    return true;
}

bool CopyTemplate(DatabaseKind kind, const QString& to) {
    const Templates& t = Looked();
    if (t.folder.isEmpty()) return false;
    const QString name = QString::fromLatin1(FileNameOf(kind));
    const auto sum = t.sums.constFind(name);
    if (sum == t.sums.cend()) return false;
    QFile in(QDir(t.folder).filePath(name));
    if (!in.open(QIODevice::ReadOnly) || in.size() != sum->size) return false;
    const QByteArray bytes = in.readAll();
    if (bytes.size() != sum->size || !WholeWithStamp(bytes, DeclaredStamp(kind)) || SumOf(bytes) != sum->sum)
        return false;
    // With the permissions SQLite gives a database file it creates (0644 under the umask).
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return false;
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
        QFile::remove(to);
        return false;
    }
    return true;
}

} // namespace schema
