#include "data/schema/first_rows.h"

#include "platform/db/db.h"

#include <QDataStream>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>

namespace schema {

namespace {

struct Kept {
    QString path; // absolute
    QString table;
    FileStamp stamp;
    FirstRowValues row;
};

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// By the file's absolute path and the table's name folded: one row a table.
QString KeyOf(const QString& path, const QString& table) { return Absolute(path) + QLatin1Char('\n') + table.toLower(); }

QHash<QString, Kept>& KeptRows() {
    static QHash<QString, Kept> kept;
    return kept;
}

void Keep(const QString& path, const QString& table, const FileStamp& stamp, const FirstRowValues& row) {
    KeptRows().insert(KeyOf(path, table), {Absolute(path), table, stamp, row});
}

void WriteStamp(QDataStream& out, const FileStamp& s) {
    out << s.size << s.mtimeSec << s.mtimeNsec << s.device << s.inode << s.changeCounter << s.pageCount;
}
bool ReadStamp(QDataStream& in, FileStamp& s) {
    in >> s.size >> s.mtimeSec >> s.mtimeNsec >> s.device >> s.inode >> s.changeCounter >> s.pageCount;
    s.valid = in.status() == QDataStream::Ok;
    return s.valid;
}

} // namespace

QVariant FirstRowValues::field(const QString& column) const {
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(column, Qt::CaseInsensitive) != 0) continue;
        if (!present_) throw db::Error(db::err::NoCurrentRecord, QStringLiteral("No current record."));
        return values_[i];
    }
    throw db::Error(db::err::IndexNotFound, QStringLiteral("Item not found in this collection."));
}

QByteArray FirstRowValues::toBytes() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << present_ << names_ << values_;
    return bytes;
}

bool FirstRowValues::fromBytes(const QByteArray& bytes, FirstRowValues& out) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    FirstRowValues v;
    in >> v.present_ >> v.names_ >> v.values_;
    if (in.status() != QDataStream::Ok || v.names_.size() != v.values_.size()) return false;
    out = std::move(v);
    return true;
}

FirstRowValues ReadFirstRow(const QString& path, const QString& table) {
    auto d = db::Database::Open(path);
    struct Closer {
        db::Database& d;
        ~Closer() { d.Close(); }
    } closer{*d};
    FirstRowValues v;
    db::Recordset rs = d->OpenRecordset(table);
    v.present_ = !(rs.AtEOF() && rs.AtBOF());
    for (const db::ColumnDef& c : d->Columns(table)) {
        v.names_ << c.name;
        v.values_ << (v.present_ ? rs.Field(c.name) : QVariant());
    }
    return v;
}

FirstRowValues FirstRowOf(const QString& path, const QString& table) {
    const QString key = KeyOf(path, table);
    const FileStamp before = StampOf(path);
    const bool steady = before.valid && !JournalBeside(path);
    if (const auto it = KeptRows().constFind(key); it != KeptRows().constEnd()) {
        if (steady && it->stamp == before) return it->row;
        KeptRows().remove(key);
    }
    FirstRowValues v = ReadFirstRow(path, table);
    // Kept only when nothing wrote the file while it was read.
    if (steady && StampOf(path) == before && !JournalBeside(path)) Keep(path, table, before, v);
    return v;
}

std::vector<NotedRow> KeptRowsToNote() {
    std::vector<NotedRow> out;
    for (const Kept& k : KeptRows()) {
        if (JournalBeside(k.path) || StampOf(k.path) != k.stamp) continue;
        QByteArray bytes;
        {
            QDataStream o(&bytes, QIODevice::WriteOnly);
            o.setVersion(QDataStream::Qt_6_0);
            o << k.table;
            WriteStamp(o, k.stamp);
            o << k.row.toBytes();
        }
        out.push_back({k.path, bytes});
    }
    return out;
}

void KeepNotedRows(const std::vector<NotedRow>& rows) {
    for (const NotedRow& r : rows) {
        QDataStream in(r.row);
        in.setVersion(QDataStream::Qt_6_0);
        QString table;
        FileStamp stamp;
        QByteArray rowBytes;
        in >> table;
        if (!ReadStamp(in, stamp)) continue;
        in >> rowBytes;
        FirstRowValues row;
        if (in.status() != QDataStream::Ok || table.isEmpty() || !FirstRowValues::fromBytes(rowBytes, row)) continue;
        Keep(r.path, table, stamp, row);
    }
}

} // namespace schema
