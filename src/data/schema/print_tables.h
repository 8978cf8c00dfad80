#pragma once
// The tables of the print database ZADARARI.mdb (and of the form-generator database
// FormGen.mdb), declared by the printouts that fill them. The schema build creates them
// like any other table; a heading table gets its one row.

#include "platform/db/db.h"

#include <vector>

namespace schema {

struct PrintTableDef {
    QString name;
    bool heading = false;               // true: a single row that the printout edits; false: rows of a list
    std::vector<db::ColumnDef> columns; // after the first column "In Use"
};

// Each area of printouts declares its tables in a function of its own; AllPrintTables
// lists every area's, in build order.
std::vector<PrintTableDef> PrintTablesSetup(); // header and footer, printer set-up, disclaimer
std::vector<PrintTableDef> AllPrintTables();

} // namespace schema
