#include "data/schema/print_tables.h"

namespace schema {

// Print tables of the header and footer lines, the printer set-up and the intermediary
// disclaimer.
std::vector<PrintTableDef> PrintTablesSetup() { return {}; }

} // namespace schema
