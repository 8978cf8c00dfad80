#pragma once
// The two path files of network mode in the program folder: DBMPath.Txt holds the three
// master databases (persons, trusts, companies) and DBSysPath.txt the system database.
// Each is one record of double-quoted fields separated by commas, ended by CR LF.

#include <QString>
#include <QStringList>

namespace store {

inline constexpr const char* MasterPathFile = "DBMPath.Txt";
inline constexpr const char* SysPathFile = "DBSysPath.txt";

// The fields of the first record of `text`. A field is a quoted string (its quotes removed,
// a doubled quote inside read as one) or, unquoted, the text up to the next comma or the
// end of the line; blanks before a field are skipped. Empty text gives no fields.
QStringList ParsePathRecord(const QString& text);
// One record: every field between double quotes, a quote inside doubled, CR LF at the end.
QString FormatPathRecord(const QStringList& fields);

enum class PathFileState { Missing, Empty, Read };
struct PathFile {
    PathFileState state = PathFileState::Missing;
    QStringList fields;
};
// Reads the path file of that name from the program folder (its name matched without
// regard to case). A file with only blanks counts as empty.
PathFile ReadPathFile(const QString& fileName);
// Replaces the path file's content with one record of `fields`; false when it could not
// be written (the old content then stays whole).
bool WritePathFile(const QString& fileName, const QStringList& fields);

struct MasterPaths {
    QString person, trust, company;
};
// The three masters lie in one folder: the trust and company masters are the chosen person
// master's folder with their own fixed names. Blanks around the path are dropped; both
// separators of a network path are understood.
MasterPaths DeriveMasterPaths(const QString& personMaster);
// The paths of `paths` that name no existing file, in the order person, trust, company.
QStringList MissingMasters(const MasterPaths& paths);

// Loads the master paths from DBMPath.Txt into the client data module (an empty person
// path becomes Kelv2026Lan.Mdb in the program folder) and returns the file's state.
PathFileState LoadMasterPaths();
// Loads DbPathSysAdmin from DBSysPath.txt (an empty one becomes SysAdmin2026.Mdb in the
// program folder) and returns the file's state.
PathFileState LoadSysAdminPath();

} // namespace store
