#include "data/schema/clean_end.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace schema {

namespace {

const char* const kFirstLine = "kelvor clean end 1";
const char* const kLastLine = "end";
const char* const kLinesWord = "lines";
const char* const kStampsWord = "stamps";
const char* const kFactWord = "fact";
// Each fact's word in the note.
const std::pair<Fact, const char*> kFactWords[] = {{Fact::Clear, "clear"}, {Fact::Built, "built"}};
const char* const kRowWord = "row";

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

quint32 BigEndian(const unsigned char* p) {
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

bool HasJournal(const QString& path) {
    for (const char* suffix : {"-journal", "-wal"})
        if (QFileInfo::exists(path + QLatin1String(suffix))) return true;
    return false;
}

// The folder's own entry synced, so that the note's removal outlasts a power cut: without
// it a cut during the run could bring the note back beside files written since.
bool SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

FileStamp StampOf(const QString& path) {
    FileStamp s;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return s;
    struct stat st {};
    unsigned char head[100];
    const bool read = ::fstat(fd, &st) == 0 && ::pread(fd, head, sizeof head, 0) == ssize_t(sizeof head);
    ::close(fd);
    if (!read || std::memcmp(head, "SQLite format 3", 16) != 0) return s;
    s.valid = true;
    s.size = st.st_size;
    s.mtimeSec = st.st_mtim.tv_sec;
    s.mtimeNsec = st.st_mtim.tv_nsec;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.changeCounter = BigEndian(head + 24);
    s.pageCount = BigEndian(head + 28);
    return s;
}

bool JournalBeside(const QString& path) { return HasJournal(path); }

QString CleanEndNotePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral(".kelvor-clean-end"));
}

bool NoteCleanEnd(const QString& programFolder, const QStringList& paths, const NotedLines& printLines,
                  const NotedStamps& declared, const std::vector<NotedFact>& facts,
                  const std::vector<NotedRow>& rows) {
    QByteArray text = QByteArray(kFirstLine) + '\n';
    for (const QString& p : paths) {
        if (p.isEmpty()) continue;
        const QString path = Absolute(p);
        if (HasJournal(path)) continue;
        const FileStamp s = StampOf(path);
        if (!s.valid) continue;
        text += QByteArray::number(s.size) + ' ' + QByteArray::number(s.mtimeSec) + ' ' +
                QByteArray::number(s.mtimeNsec) + ' ' + QByteArray::number(s.device) + ' ' +
                QByteArray::number(s.inode) + ' ' + QByteArray::number(s.changeCounter) + ' ' +
                QByteArray::number(s.pageCount) + '\t' + path.toUtf8() + '\n';
    }
    // "lines <digest>" and the file: read by this version's start only (an older one takes a
    // line it does not know for a note it cannot read, and checks everything in full).
    if (!printLines.path.isEmpty() && !printLines.digest.isEmpty())
        text += QByteArray(kLinesWord) + ' ' + printLines.digest.toHex() + '\t' +
                Absolute(printLines.path).toUtf8() + '\n';
    // "stamps <kind>=<stamp> ..." and the build: read as the lines' line is.
    if (!declared.build.isEmpty() && !declared.stamps.isEmpty()) {
        QList<int> kinds = declared.stamps.keys();
        std::sort(kinds.begin(), kinds.end());
        text += kStampsWord;
        for (const int kind : kinds)
            text += ' ' + QByteArray::number(kind) + '=' + QByteArray::number(declared.stamps.value(kind));
        text += '\t' + declared.build.toUtf8() + '\n';
    }
    // "fact <word>" and the file, for each fact: read as the lines' line is. A fact of a
    // file the note does not also vouch for is never taken.
    for (const NotedFact& f : facts)
        for (const auto& [fact, word] : kFactWords)
            if (fact == f.fact && !f.path.isEmpty())
                text += QByteArray(kFactWord) + ' ' + word + '\t' + Absolute(f.path).toUtf8() + '\n';
    // "row <bytes in hex>" and the file: read as the lines' line is.
    for (const NotedRow& r : rows)
        if (!r.path.isEmpty() && !r.row.isEmpty())
            text += QByteArray(kRowWord) + ' ' + r.row.toHex() + '\t' + Absolute(r.path).toUtf8() + '\n';
    text += QByteArray(kLastLine) + '\n';
    // Written whole under a name of its own and renamed into place: a note cut short is
    // never read as one. Its loss only costs the next start its full checks, so it is not
    // synced.
    const QString note = CleanEndNotePath(programFolder);
    const QString part = note + QStringLiteral(".new");
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool written = f.write(text) == text.size() && f.flush();
    f.close();
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(note).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

CleanEnd CleanEnd::Take(const QString& programFolder) {
    CleanEnd clean;
    const QString notePath = CleanEndNotePath(programFolder);
    QFile f(notePath);
    if (!f.open(QIODevice::ReadOnly)) return clean;
    const QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    // Taken away before anything is written; kept, it would vouch for files this run changes.
    if (!QFile::remove(notePath) || !SyncFolder(programFolder)) return clean;
    // "first line", the files, "end", and the empty piece after the last newline.
    if (lines.size() < 3 || lines.front() != kFirstLine || lines.back() != "" || lines[lines.size() - 2] != kLastLine)
        return clean;
    QHash<QString, FileStamp> stamps;
    QHash<QString, QByteArray> noted;
    NotedStamps declared;
    std::vector<NotedFact> facts;
    std::vector<NotedRow> rows;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0) return clean;
        const QList<QByteArray> n = line.left(tab).split(' ');
        if (n.size() >= 2 && n[0] == kStampsWord) {
            declared.build = QString::fromUtf8(line.mid(tab + 1));
            for (qsizetype k = 1; k < n.size(); ++k) {
                const QList<QByteArray> pair = n[k].split('=');
                bool kindOk = false, stampOk = false;
                const int kind = pair.size() == 2 ? pair[0].toInt(&kindOk) : 0;
                const qint32 stamp = pair.size() == 2 ? pair[1].toInt(&stampOk) : 0;
                if (!kindOk || !stampOk || declared.build.isEmpty()) return clean;
                declared.stamps.insert(kind, stamp);
            }
            continue;
        }
        if (n.size() == 2 && n[0] == kRowWord) {
            const QByteArray row = QByteArray::fromHex(n[1]);
            if (row.isEmpty() || row.toHex() != n[1]) return clean;
            rows.push_back({QString::fromUtf8(line.mid(tab + 1)), row});
            continue;
        }
        if (n.size() == 2 && n[0] == kFactWord) {
            bool known = false;
            for (const auto& [fact, word] : kFactWords)
                if (n[1] == word) {
                    facts.push_back({fact, QString::fromUtf8(line.mid(tab + 1))});
                    known = true;
                }
            if (!known) return clean;
            continue;
        }
        if (n.size() == 2 && n[0] == kLinesWord) {
            const QByteArray digest = QByteArray::fromHex(n[1]);
            if (digest.isEmpty() || digest.toHex() != n[1]) return clean;
            noted.insert(QString::fromUtf8(line.mid(tab + 1)), digest);
            continue;
        }
        if (n.size() != 7) return clean;
        bool ok[7] = {};
        FileStamp s;
        s.size = n[0].toLongLong(&ok[0]);
        s.mtimeSec = n[1].toLongLong(&ok[1]);
        s.mtimeNsec = n[2].toLongLong(&ok[2]);
        s.device = n[3].toULongLong(&ok[3]);
        s.inode = n[4].toULongLong(&ok[4]);
        s.changeCounter = n[5].toUInt(&ok[5]);
        s.pageCount = n[6].toUInt(&ok[6]);
        for (bool b : ok)
            if (!b) return clean;
        s.valid = true;
        stamps.insert(QString::fromUtf8(line.mid(tab + 1)), s);
    }
    clean.stamps_ = std::move(stamps);
    clean.lines_ = std::move(noted);
    clean.declared_ = std::move(declared);
    clean.facts_ = std::move(facts);
    clean.rows_ = std::move(rows);
    return clean;
}

bool CleanEnd::Holds(const QString& p, Fact fact) const {
    if (p.isEmpty()) return false;
    const NotedFact wanted{fact, Absolute(p)};
    return std::find(facts_.begin(), facts_.end(), wanted) != facts_.end() && Untouched(p);
}

namespace {

// The stamps the files showed when each fact was found true of them, and, for the working
// copies, when their lists were emptied.
struct HeldStamps {
    QHash<QString, FileStamp> listsEmpty;
    std::vector<std::pair<NotedFact, FileStamp>> facts;
};
HeldStamps& Held() {
    static HeldStamps held;
    return held;
}

void HoldAt(const NotedFact& f, const FileStamp& s) {
    auto& facts = Held().facts;
    facts.erase(std::remove_if(facts.begin(), facts.end(), [&](const auto& h) { return h.first == f; }), facts.end());
    facts.push_back({f, s});
}

} // namespace

void HoldFact(const QString& p, Fact fact) {
    if (p.isEmpty()) return;
    const QString path = Absolute(p);
    const FileStamp s = StampOf(path);
    if (s.valid && !HasJournal(path)) HoldAt({fact, path}, s);
}

void HoldListsEmpty(const QString& p) {
    if (p.isEmpty()) return;
    const QString path = Absolute(p);
    const FileStamp s = StampOf(path);
    if (s.valid && !HasJournal(path))
        Held().listsEmpty.insert(path, s);
    else
        Held().listsEmpty.remove(path);
}

void HoldNoOfflineSave(const QString& p) {
    if (p.isEmpty()) return;
    const QString path = Absolute(p);
    const auto it = Held().listsEmpty.constFind(path);
    // Emptied and searched at one stamp: nothing was written between the two.
    if (it != Held().listsEmpty.constEnd() && !HasJournal(path) && StampOf(path) == it.value())
        HoldAt({Fact::Clear, path}, it.value());
}

std::vector<NotedFact> HeldFacts() {
    std::vector<NotedFact> out;
    for (const auto& [f, s] : Held().facts)
        if (!HasJournal(f.path) && StampOf(f.path) == s) out.push_back(f);
    std::sort(out.begin(), out.end(), [](const NotedFact& a, const NotedFact& b) {
        return a.path != b.path ? a.path < b.path : int(a.fact) < int(b.fact);
    });
    return out;
}

QHash<int, qint32> CleanEnd::DeclaredStampsOf(const QString& build) const {
    if (build.isEmpty() || build != declared_.build) return {};
    return declared_.stamps;
}

QByteArray CleanEnd::LinesOf(const QString& p) const {
    if (p.isEmpty() || !Untouched(p)) return {};
    return lines_.value(Absolute(p));
}

bool CleanEnd::Untouched(const QString& p) const {
    if (stamps_.isEmpty() || p.isEmpty()) return false;
    const QString path = Absolute(p);
    const auto it = stamps_.constFind(path);
    if (it == stamps_.constEnd() || HasJournal(path)) return false;
    return StampOf(path) == it.value();
}

} // namespace schema
