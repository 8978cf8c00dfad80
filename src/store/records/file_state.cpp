/*
 * Tells whether an open client differs from what it held when last settled, by comparing digests
 * of its content instead of tracking edits. Each kind's digest function feeds its bound in-memory
 * values, then its working list rows, into one Content stream and hashes the bytes.
 * FileState::settle keeps that digest, and changed() works out a new one to compare with it. Which
 * file the client is lives apart, in data::CD().files, so refiling a client need not touch the
 * kept digest.
 */
#include "store/records/file_state.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/company_bindings.h"
#include "store/records/client_bindings.h"
#include "store/records/trust_bindings.h"
#include "data/worktables/WorkingCopy.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>

namespace store {

namespace {

class Content {
  public:
    Content() : out_(&bytes_, QIODevice::WriteOnly) {}
    // A value as the store writes it: a text is bound by its characters, so a new
    // client's null text and a box typed into and emptied both store '' and are the same
    // here (the digest telling them apart would ask about a change nobody made).
    void add(const QVariant& v) {
        if (v.typeId() != QMetaType::QString) {
            out_ << v;
            return;
        }
        // The type tag and byte length go before the characters, so neighbouring texts cannot run
        // together: "ab","c" writes lengths 2 and 1, "a","bc" writes 1 and 2.
        const QByteArray text = v.toString().toUtf8();
        out_ << qint32(QMetaType::QString) << qint64(text.size());
        out_.writeRawData(text.constData(), static_cast<int>(text.size()));
    }
    void add(const char* name) { out_ << QByteArray(name); }
    QByteArray hash() const { return QCryptographicHash::hash(bytes_, QCryptographicHash::Sha256); }

    // Every row of each working twin of the catalogue, in the order stored.
    void addLists(const QString& workPath, const worktables::Catalogue& cat, ListRows lists) {
        // With no working database nothing is added, not even the twins' names, whichever ListRows
        // is asked for.
        if (workPath.isEmpty() || !QFileInfo::exists(workPath)) return;
        if (lists == ListRows::JustEmptied) {
            // What the read below gives for twins that are there and hold no row (the clear
            // that emptied them fails on a twin that is not there).
            for (const worktables::ListTable& t : cat.tables) {
                add(t.twin);
                // The zero must be a qlonglong, as the count of the read below is: a QVariant
                // streams its type too, so an int zero would give another digest.
                add(QVariant(qlonglong(0)));
            }
            return;
        }
        try {
            auto work = worktables::OpenWorkingCopy(workPath);
            for (const worktables::ListTable& t : cat.tables) {
                add(t.twin);
                // A missing twin leaves its name without a count, so it differs from an empty one,
                // which adds 0.
                if (!work->TableExists(QString::fromLatin1(t.twin))) continue;
                // Without the ORDER BY, SQL promises no row order, and unchanged rows could then
                // digest differently.
                const db::QueryResult r =
                    work->Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::Quote(t.twin)));
                add(QVariant(static_cast<qlonglong>(r.rows.size())));
                for (const auto& row : r.rows)
                    for (const QVariant& v : row) add(v);
            }
            work->Close();
        } catch (const db::Error& e) {
            // The error text follows whatever was already added, so a read that fails only at the
            // settle or only at the comparison shows as a change.
            add(QVariant(e.description()));
        }
    }

  private:
    // Declared before out_ because members are built in this order and the stream opens on this
    // buffer.
    QByteArray bytes_;
    QDataStream out_;
};

QByteArray personDigest(ListRows lists) {
    const auto& cd = data::CD();
    const data::Person& p = cd.person;
    Content c;
    for (const OneRowTable& t : OneRowTables()) {
        c.add(t.table);
        for (const Binding& b : t.fields) c.add(StoredValue(b, p));
    }
    for (const RepeatedTable& t : RepeatedTables()) {
        c.add(t.table);
        const int n = t.count(p);
        c.add(QVariant(n));
        for (const Binding& b : t.perPerson) c.add(StoredValue(b, p));
        // Records count from 1 here, so n = 3 reads 1, 2 and 3; the trust lists below count from
        // 0.
        for (int i = 1; i <= n; ++i)
            for (const QVariant& v : t.values(p, i)) c.add(v);
    }
    c.addLists(cd.app.DbPathPersonWork, worktables::PersonCatalogue(), lists);
    return c.hash();
}

QByteArray trustDigest(ListRows lists) {
    const auto& cd = data::CD();
    const data::Trust& t = cd.trust;
    Content c;
    for (const TrustBinding& b : TrustDetailsBindings()) c.add(StoredValue(b, t));
    for (const TrustBinding& b : TrustIncExpendBindings()) c.add(StoredValue(b, t));
    for (const TrustList& l : TrustLists()) {
        c.add(l.table);
        const size_t n = l.count(t);
        c.add(QVariant(static_cast<qlonglong>(n)));
        for (size_t k = 0; k < n; ++k)
            for (const TrustListField& f : l.fields) c.add(f.get(t, k));
    }
    c.addLists(cd.app.DbPathTrustWork, worktables::TrustCatalogue(), lists);
    return c.hash();
}

QByteArray companyDigest(ListRows lists) {
    const auto& cd = data::CD();
    Content c;
    for (const CompanyBinding& b : CompanyRowBindings()) c.add(StoredCompanyValue(b, cd.company));
    c.addLists(cd.app.DbPathCompanyWork, worktables::CompanyCatalogue(), lists);
    return c.hash();
}

} // namespace

QByteArray ClientDigest(data::Kind kind, ListRows lists) {
    switch (kind) {
    case data::Kind::Trust: return trustDigest(lists);
    case data::Kind::Company: return companyDigest(lists);
    case data::Kind::Person: break;
    }
    return personDigest(lists);
}

FileState& FileState::Of(data::Kind kind) {
    static FileState person(data::Kind::Person), trust(data::Kind::Trust), company(data::Kind::Company);
    return data::OfKind(kind, person, trust, company);
}

// The mark is tested first, so a marked client costs no digest; otherwise each call on a settled
// client reads the working lists again.
bool FileState::changed() const {
    if (marked_) return true;
    if (!settled_) return false;
    return ClientDigest(kind_) != *settled_;
}

void FileState::markChanged() { marked_ = true; }

// Call it after the working rows are written: list rows stored later would count as changes.
void FileState::settle() {
    marked_ = false;
    settled_ = ClientDigest(kind_);
}

void FileState::settle(const data::ClientFile& file, ListRows lists) {
    data::CD().files.slot(kind_) = file;
    marked_ = false;
    // `lists` serves this digest only; changed() later reads the twins as stored, so JustEmptied
    // must be true of them.
    settled_ = ClientDigest(kind_, lists);
}

void FileState::refile(const data::ClientFile& file) { data::CD().files.slot(kind_) = file; }

void FileState::takeLockAtNextSave() {
    data::ClientFile& f = data::CD().files.slot(kind_);
    // A client never stored is left alone.
    if (f.stored) f.lockToTake = true;
}

} // namespace store
