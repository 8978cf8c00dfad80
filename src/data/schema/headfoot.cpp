// The practice's header and footer lines: their own row lives in HeadFoot of the person
// working database; the report templates read the copy in the print database.

#include "data/schema/first_rows.h"
#include "data/schema/schema.h"

#include "platform/db/db.h"
#include "platform/os/os.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>

namespace schema {

namespace {

const char* const kHeaderColumns[4] = {"HEADERV0", "HEADERV1", "HEADERV2", "HEADERV3"};
const char* const kFooterColumns[4] = {"footv0", "footv1", "footv2", "footv3"};

// The one row of HeadFoot set to `lines`; a table without its row gets one.
void WriteLines(db::Database& database, const HeadFootLines& lines) {
    auto rs = database.OpenRecordset(QStringLiteral("HeadFoot"));
    if (rs.AtEOF())
        rs.AddNew();
    else
        rs.Edit();
    for (int i = 0; i < 4; ++i) rs.SetField(QString::fromLatin1(kHeaderColumns[i]), lines.header[i]);
    for (int i = 0; i < 4; ++i) rs.SetField(QString::fromLatin1(kFooterColumns[i]), lines.footer[i]);
    rs.Update();
}

} // namespace

bool CheckHeadFootTable(const QString& personWorkPath) {
    return CheckHeadFootTable(*db::Database::Open(personWorkPath));
}

bool CheckHeadFootTable(db::Database& personWork) {
    auto rs = personWork.OpenRecordset(QStringLiteral("HeadFoot"));
    try {
        if (!rs.AtEOF()) return false; // the table has its row
        rs.AddNew();
        for (const char* column : kHeaderColumns) rs.SetField(QString::fromLatin1(column), QString(""));
        for (const char* column : kFooterColumns) rs.SetField(QString::fromLatin1(column), QString(""));
        rs.Update();
        return true;
    } catch (const db::Error&) {
        return false; // once the table is open, a failure leaves it as it is
    }
}

namespace {
// The eight lines of a row, each read by its column's name.
template <class Field> HeadFootLines LinesOfRow(const Field& field) {
    HeadFootLines lines;
    for (int i = 0; i < 4; ++i) lines.header[i] = field(QString::fromLatin1(kHeaderColumns[i]));
    for (int i = 0; i < 4; ++i) lines.footer[i] = field(QString::fromLatin1(kFooterColumns[i]));
    return lines;
}
} // namespace

std::optional<HeadFootLines> ReadHeadFootLines(db::Database& database) {
    auto rs = database.OpenRecordset(QStringLiteral("HEADFOOT"));
    if (rs.AtEOF()) return std::nullopt;
    return LinesOfRow([&rs](const QString& column) { return rs.Field(column); });
}

namespace {

// The eight values exactly as stored, their types with them (a missing line is not an
// empty one): equal digests, equal rows.
QByteArray DigestOf(const HeadFootLines& lines) {
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        for (const QVariant& v : lines.header) out << v;
        for (const QVariant& v : lines.footer) out << v;
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// What the last copy of this run left in the print database: its file, the file's stamp
// just after, and the lines' digest.
struct LastCopy {
    QString path;
    FileStamp after;
    QByteArray digest;
};
LastCopy& Copied() {
    static LastCopy copied;
    return copied;
}

HeadFootLines PersonLines(const QString& personWorkPath) {
    // Read as ReadHeadFootLines reads it, kept while the file is unchanged (first_rows.h).
    const FirstRowValues row = FirstRowOf(personWorkPath, QStringLiteral("HEADFOOT"));
    // A person table without its row is the caller's to mend (CheckHeadFootTable);
    // copying nothing would wipe the print database's lines.
    if (row.empty()) throw db::Error(db::err::NoCurrentRecord, QStringLiteral("No current record."));
    return LinesOfRow([&row](const QString& column) { return row.field(column); });
}

// The print database holds `lines` now.
void Hold(const QString& printPath, const HeadFootLines& lines) {
    Copied() = {printPath, StampOf(printPath), DigestOf(lines)};
}

void WriteCopy(const QString& printPath, const HeadFootLines& lines) {
    // The print database is built by the program, and its heading row with it; should the
    // row be gone all the same, the practice's lines get a new one.
    Copied() = {};
    WriteLines(*db::Database::Open(printPath), lines);
    Hold(printPath, lines);
}

} // namespace

HeadFootLines CopyHeadFootTable(const QString& personWorkPath, const QString& printPath) {
    const HeadFootLines lines = PersonLines(personWorkPath);
    WriteCopy(printPath, lines);
    return lines;
}

namespace {

// What the print database's build from nothing in this run left in it (MakePrintDatabaseWithLines).
LastCopy& BuiltWithLines() {
    static LastCopy built;
    return built;
}

// The print database holds the lines of `digest` since its build in this run wrote them,
// and the file is as that build left it.
bool HeldSinceItsBuild(const QString& printPath, const QByteArray& digest) {
    const LastCopy& b = BuiltWithLines();
    return b.path == printPath && b.digest == digest && b.after.valid && StampOf(printPath) == b.after;
}

} // namespace

HeadFootLines CopyHeadFootTable(const QString& personWorkPath, const QString& printPath, const CleanEnd& clean,
                                bool* written) {
    const HeadFootLines lines = PersonLines(personWorkPath);
    const QByteArray noted = clean.LinesOf(printPath);
    const QByteArray digest = DigestOf(lines);
    *written = !HeldSinceItsBuild(printPath, digest) && (noted.isEmpty() || noted != digest);
    if (*written)
        WriteCopy(printPath, lines);
    else
        Hold(printPath, lines);
    return lines;
}

NotedLines PrintLinesToNote() {
    const LastCopy& c = Copied();
    if (c.path.isEmpty() || !c.after.valid || StampOf(c.path) != c.after) return {};
    return {c.path, c.digest};
}

namespace {

bool AnyLine(const HeadFootLines& lines) {
    for (int i = 0; i < 4; ++i)
        if (!lines.header[i].toString().isEmpty() || !lines.footer[i].toString().isEmpty()) return true;
    return false;
}

// No row reads as no line.
HeadFootLines ReadLines(db::Database& database) { return ReadHeadFootLines(database).value_or(HeadFootLines{}); }

} // namespace

bool RestoreHeadFootFromPrint(const QString& personWorkPath, const QString& printPath) {
    auto person = db::Database::Open(personWorkPath);
    if (AnyLine(ReadLines(*person))) return false;
    HeadFootLines lines;
    {
        auto print = db::Database::Open(printPath);
        lines = ReadLines(*print);
        print->Close();
    }
    if (!AnyLine(lines)) return false;
    WriteLines(*person, lines);
    return true;
}

BuildResult MakePrintDatabaseWithLines(const QString& personWorkPath, const QString& printPath, bool* madeWithLines) {
    *madeWithLines = false;
    const QFileInfo info(printPath);
    if (os::FileExistsNoCase(info.absolutePath(), info.fileName())) return MakePrintDatabase(printPath);
    std::optional<HeadFootLines> lines;
    const BuildResult built = BringUpToDate(printPath, DatabaseKind::Print, [&](db::Database& print) {
        try {
            lines = PersonLines(personWorkPath);
            WriteLines(print, *lines);
        } catch (const db::Error&) {
            // No row to copy, or the copy refused: the print database is built all the
            // same and the start's copy tries again, as after a build of its own.
            lines.reset();
        }
    });
    if (!built.ok || !lines) return built;
    Hold(printPath, *lines);
    BuiltWithLines() = Copied();
    *madeWithLines = true;
    return built;
}

} // namespace schema
