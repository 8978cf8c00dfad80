#pragma once
// The empty database of each kind, made when the program is built by the very builders a
// first start runs (the tool dbtemplates/make_db_templates), so that a first start copies
// the file instead of making every declared table again: SQLite parses each table's
// statement twice when it makes it, the most of a first start's work.
//
// The folder "dbtemplates" beside the program holds one file per kind under its own file
// name (Kelv2026.mdb, ZADARARI.mdb, ...) and "SUMS", a line per file: its name, its size
// and the sum of its bytes. A template is taken only when it carries the stamp of its
// kind's declared tables (schema.h, DeclaredStamp) and its size and sum are those its
// making wrote: a template of another build, damaged or missing, is never taken, and the
// build then makes the file as it always did.

#include "data/schema/schema.h"

#include <QString>

namespace schema {

// The file name of a kind's database.
const char* FileNameOf(DatabaseKind kind);

// The folder the templates are taken from: by default the "dbtemplates" folder beside the
// program or in its installed share folder (os::FindInstalledResource; never one in the
// practice's program folder), looked up once. Set empty, no template is ever taken.
void SetTemplateFolder(const QString& folder);

// Makes the empty database of every kind in `folder` (made anew, never from a template)
// and then its SUMS. False with the reason when one could not be made; no SUMS is then
// left, so none of them is taken.
bool MakeTemplates(const QString& folder, QString* failure);
// Writes the SUMS of the templates in `folder` as they are (MakeTemplates' last step).
bool WriteTemplateSums(const QString& folder, QString* failure);

// Puts a copy of the kind's template at `to` (a name that does not exist) when the
// template is whole and carries the kind's declared stamp; false, with nothing at `to`,
// otherwise.
bool CopyTemplate(DatabaseKind kind, const QString& to);

} // namespace schema
