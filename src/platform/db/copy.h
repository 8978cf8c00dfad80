#pragma once
// A copy of a whole database into a new file, read in one read transaction of the source: a
// consistent snapshot, several times quicker than a compacted copy (Database::CompactInto),
// which rebuilds every table and index. A file kept with a rollback journal is copied byte
// for byte under its shared lock; one kept with a write-ahead log page by page by the engine.

#include "platform/db/db.h"

namespace db {

// Writes the copy into `newPath`, which must not exist (3204; a missing folder 3044). The
// copy is for reading only and is not synced: a copy cut short is never taken for a
// finished one only when the caller writes it under another name and renames it. Raises
// db::Error when the source cannot be read or the copy cannot be written.
void CopyInto(Database& from, const QString& newPath);

} // namespace db
