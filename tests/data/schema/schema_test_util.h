#pragma once
// Helpers of the schema tests: a readable picture of a database's schema, to compare two
// runs, and small accessors.

#include "data/schema/schema.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace schema_test {

// Every table with its columns (name, type, size, required, default) and its indexes, one
// line each, in stored order (indexes sorted by name).
inline QStringList SchemaPicture(db::Database& database) {
    QStringList lines;
    for (const auto& table : database.TableNames()) {
        lines << QStringLiteral("T ") + table;
        for (const auto& c : database.Columns(table))
            lines << QStringLiteral("  C %1 %2 %3 %4 %5")
                         .arg(c.name)
                         .arg(static_cast<int>(c.type))
                         .arg(c.size)
                         .arg(c.required ? 1 : 0)
                         .arg(c.defaultValue.isValid() ? c.defaultValue.toString() : QStringLiteral("-"));
        QStringList indexes;
        for (const auto& i : database.Indexes(table))
            indexes << QStringLiteral("  I %1 (%2)%3%4")
                           .arg(i.name, i.fields.join(QLatin1Char('|')))
                           .arg(i.primary ? " primary" : "")
                           .arg(i.unique ? " unique" : "");
        indexes.sort();
        lines << indexes;
    }
    return lines;
}

inline QStringList SchemaPicture(const QString& path) {
    auto database = db::Database::Open(path);
    return SchemaPicture(*database);
}

inline QStringList ColumnNames(db::Database& database, const QString& table) {
    QStringList names;
    for (const auto& c : database.Columns(table)) names << c.name;
    return names;
}

// The columns a table built from nothing has: `In Use`, then the listed ones but the drops.
inline QStringList ExpectedColumns(const schema::TableDef& table) {
    QStringList names{QStringLiteral("In Use")};
    for (const auto& f : table.fields) {
        const QString name = QString::fromUtf8(f.name);
        if (f.option != 44 && !names.contains(name, Qt::CaseInsensitive)) names << name;
    }
    return names;
}

inline const schema::TableDef* FindTable(std::span<const schema::TableDef> tables, const char* name) {
    for (const auto& t : tables)
        if (qstrcmp(t.name, name) == 0) return &t;
    return nullptr;
}

inline qlonglong Rows(db::Database& database, const QString& table) {
    return database.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::Quote(table)).toLongLong();
}

} // namespace schema_test
