#pragma once
// The workstation's default tax practitioner: kept in the settings row DefInvOpt of the
// working person database (so per workstation, never copied to the master), held in the
// practice settings while the program runs, and copied into a client with Use Default.

#include <QString>

namespace data {
struct Person;
struct Practice;
} // namespace data

namespace individual {

// Use Default: the client's practitioner number and telephone become the defaults. The
// answer whether a practitioner completed the return is left as it is.
void UseDefaultPractitioner(data::Person& person, const data::Practice& practice);

// Writes the three defaults into the first DefInvOpt row of the database at
// `personWorkPath` and leaves the row's other settings as they are. Raises db::Error
// (3024 no database, 3078 no DefInvOpt, 3021 no row, 3163 a value too long).
void SavePractitionerDefaults(const QString& personWorkPath, const data::Practice& practice);

// Reads the three defaults from that row into `practice` (a missing value reads as
// empty text). Raises db::Error as above.
void ReadPractitionerDefaults(const QString& personWorkPath, data::Practice& practice);

} // namespace individual
