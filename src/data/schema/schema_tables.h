#pragma once
// The schema of every database the program builds itself, held as data. Per database the
// tables in build order; per table its columns in order (name exactly as stored, DAO type
// code, size, option code of MakeField) and then its indexes (name, column list). One
// routine (BuildTables) walks a list through the four building primitives, so creating a
// database and bringing an older one up to date are the same run.

#include <span>

namespace schema {

// DAO field type codes used by the tables.
namespace dao {
constexpr short Boolean = 1;
constexpr short Integer = 3;
constexpr short Double = 7;
constexpr short Date = 8;
constexpr short Text = 10;
constexpr short Memo = 12;
} // namespace dao

struct FieldDef {
    const char* name; // exactly as stored: blanks and case are part of it
    short type;       // DAO type code
    short size;       // maximum length of a Text column; no meaning for the other types
    short option;     // MakeField option code: 0 plain, 11 required default 0, 44 drop, ...
};

struct IndexDef {
    const char* name;
    const char* fields; // column names separated by commas, in index order
    // Refuses a second row of one key (3022). A file whose rows already repeat a key keeps
    // a plain index of the name, so an upgrade never fails on data stored before.
    bool unique = false;
};

struct TableDef {
    const char* name;
    std::span<const FieldDef> fields;
    std::span<const IndexDef> indexes;
};

// Kelv2026.mdb, the person build proper: the person record and its continuation, the
// detail tables, DefInvOpt, the itemised lists and their working twins, the capital-gains
// tables, HeadFoot, GDIntermediarySetup, the submission tables and CMVDetails.
std::span<const TableDef> PersonTables();
// The one-row table of the person master that remembers the highest file number ever
// given, so a deleted file's number is never given again, and its column.
inline constexpr const char* FileNumberTable = "FileNumberCounter";
inline constexpr const char* FileNumberColumn = "HighestDclno";
// Kelv2026.mdb, the tables added after those: AnnualTrends, REITS, OTHINC, NotSub4034
// (each with its twin) and DDLivAnn.
std::span<const TableDef> PersonExtensionTables();
// KelvTrust2026.Mdb.
std::span<const TableDef> TrustTables();
// KelvCompany2026.Mdb.
std::span<const TableDef> CompanyTables();
// SysAdmin2026.Mdb: UserNames, UsersLoggedOn, UserLogons and DefInvOpt.
std::span<const TableDef> SysAdminTables();
// SETTINGS.Mdb: the PAYE-check rates, the estate-duty rates, the unit-trust and
// living-annuity defaults and the start-up options.
std::span<const TableDef> SettingsTables();

// The row a settings table gets when it has none.
struct DefaultValue {
    const char* column;
    double value;
};
struct DefaultRow {
    const char* table;
    std::span<const DefaultValue> values;
};
std::span<const DefaultRow> SettingsDefaultRows();

} // namespace schema
