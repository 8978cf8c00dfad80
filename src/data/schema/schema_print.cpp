// Every area's print tables, in build order. An area that adds printouts declares its
// tables in a function of its own (print_tables.h) and lists it here.

#include "data/schema/print_tables_calculators.h" // side tax calculators
#include "data/schema/print_tables_individual.h"
#include "data/schema/schema.h"

namespace schema {

std::vector<PrintTableDef> AllPrintTables() {
    std::vector<PrintTableDef> all;
    for (auto&& part : {PrintTablesSetup(), PrintTablesPersonalDetails(),
                        PrintTablesCalculators() /* side tax calculators */})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The form generator's document tables; its area adds them here.
std::vector<PrintTableDef> FormGenTables() { return {}; }

} // namespace schema
