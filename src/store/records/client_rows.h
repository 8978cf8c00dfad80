#pragma once
// The row steps every store of a client shares on whichever kind of master: the columns two
// layouts of a table have in common (worked out once per pair of CREATE texts), the save
// stamps, and the refusal of a save another workstation has since replaced. Used by the
// client stores (store/records/client_store.cpp) and the folder master
// (store/folder/folder_master.cpp); not for the windows.

#include "platform/db/db.h"
#include "store/records/client_store.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <mutex>

namespace store::rows {

// A file number as the messages write it, without decimals.
QString number(double key);

// Column names of a table in the file `alias` (stored order).
QStringList columnsOf(db::Database& conn, const QString& alias, const QString& table);

// The CREATE text of every table of the file `alias`, by folded name: one read of the
// schema table, where asking each table for its columns would be a query a table.
QHash<QString, QString> createTexts(db::Database& conn, const QString& alias);

// The columns of `t` the target and the source both have, less those left out; the
// source's other columns go to `dropped`.
QStringList copiedColumnsOf(db::Database& conn, const QString& targetAlias, const QString& sourceAlias,
                            const StoredTable& t, QStringList* dropped = nullptr);

// The columns a copy names, worked out once for each pair of table layouts. A table's
// columns are fixed by its CREATE text, so the same two texts (and left-outs) give the same
// list in any file: a master or working copy changed by an upgrade has new texts and is
// worked out afresh.
struct CopiedLayout {
    QStringList columns;
    QString quoted;      // the columns quoted and joined, as the copy's statement names them
    QStringList dropped; // the source's columns (not left out) that the target lacks
};

class CopyLayouts {
  public:
    CopyLayouts(db::Database& conn, const QString& targetAlias, const QString& sourceAlias)
        : conn_(conn), targetAlias_(targetAlias), sourceAlias_(sourceAlias), target_(createTexts(conn, targetAlias)),
          source_(createTexts(conn, sourceAlias)) {}

    CopiedLayout of(const StoredTable& t) {
        const QString name = QString::fromLatin1(t.table).toLower();
        const auto target = target_.constFind(name), source = source_.constFind(name);
        if (target == target_.cend() || source == source_.cend() || target->isEmpty() || source->isEmpty())
            return worked(t); // names what is missing
        const QString key = *target + QChar(0) + *source + QChar(0) + t.leftOut.join(QChar(0));
        {
            std::lock_guard<std::mutex> hold(mutex());
            const auto known = cache().constFind(key);
            if (known != cache().cend()) return *known;
        }
        CopiedLayout l = worked(t);
        std::lock_guard<std::mutex> hold(mutex());
        cache().insert(key, l);
        return l;
    }

  private:
    CopiedLayout worked(const StoredTable& t) {
        CopiedLayout l;
        l.columns = copiedColumnsOf(conn_, targetAlias_, sourceAlias_, t, &l.dropped);
        QStringList quoted;
        for (const QString& c : l.columns) quoted << db::Quote(c);
        l.quoted = quoted.join(QLatin1Char(','));
        return l;
    }
    static QHash<QString, CopiedLayout>& cache() {
        static QHash<QString, CopiedLayout> c;
        return c;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    db::Database& conn_;
    QString targetAlias_, sourceAlias_;
    QHash<QString, QString> target_, source_;
};

bool hasStamps(db::Database& conn, const QString& alias, const char* table);

[[noreturn]] void refuseNewerSave(const StoreDescriptor& d, const NewerSave& n);

} // namespace store::rows
