#pragma once
// The first row of a table, read once and kept while its file is as it was then.
//
// The start reads a few values of the first row of a handful of tables (the settings row of
// the person database five times over, its header and footer lines, the intermediary):
// opening the person database to read them makes the engine read its whole schema, which
// costs the start more than every read together. A row read is kept with the file's stamp
// at the read (clean_end.h: size, time, file number, the commit counters) and given again,
// without opening the file, while the file still shows that stamp: no byte of it has been
// written since, so the row is what a read would give. A clean end notes the rows whose files
// still show their stamps, and the next start takes them; any write to the file, by this
// run or any other program, changes the stamp, and the next read opens the file.

#include "data/schema/clean_end.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace schema {

// A first row as a table-type recordset reads it: every column's value by its name.
class FirstRowValues {
  public:
    // The table holds no row.
    bool empty() const { return !present_; }
    // The column's value, its name without regard to case: 3265 for a column the table
    // lacks, 3021 when the table holds no row (as the recordset raises them).
    QVariant field(const QString& column) const;

    // As written into the clean end's note and read back; an unreadable text reads as
    // nothing (false).
    QByteArray toBytes() const;
    static bool fromBytes(const QByteArray& bytes, FirstRowValues& out);

    bool operator==(const FirstRowValues&) const = default;

  private:
    friend FirstRowValues ReadFirstRow(const QString& path, const QString& table);
    bool present_ = false;
    QStringList names_;
    QVariantList values_;
};

// The first row of `table` in the database at `path`: the one kept when the file still
// shows the stamp it was read at, else read (and kept). Raises what opening the file or
// the table raises (3024, 3343, 3078).
FirstRowValues FirstRowOf(const QString& path, const QString& table);

// The rows kept whose files still show their stamps, with no journal: for the note.
std::vector<NotedRow> KeptRowsToNote();
// The rows a clean end noted, kept as if this run had read them (each is given only while
// its file shows its stamp); a noted row that cannot be read is left out.
void KeepNotedRows(const std::vector<NotedRow>& rows);

} // namespace schema
