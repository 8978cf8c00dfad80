// Every area's print tables, in build order. An area that adds printouts declares its
// tables in a function of its own (print_tables.h) and lists it here, one line each.

#include "data/schema/print_tables_assessment.h"
#include "data/schema/print_tables_calculators.h"
#include "data/schema/print_tables_income.h"
#include "data/schema/print_tables_individual.h"
#include "data/schema/print_tables_medical.h"
#include "data/schema/print_tables_paye.h"
#include "data/schema/print_tables_travel.h"
#include "data/schema/schema.h"

namespace schema {

std::vector<PrintTableDef> AllPrintTables() {
    std::vector<PrintTableDef> all;
    for (auto&& part : {
             PrintTablesSetup(),
             PrintTablesPersonalDetails(),
             PrintTablesMedicalProvisional(),
             PrintTablesPayeChecks(),
             PrintTablesIncome(),
             PrintTablesTravelClaim(),
             PrintTablesCalculators(),
             PrintTablesAssessment(),
         })
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The form generator's document tables; its area adds them here.
std::vector<PrintTableDef> FormGenTables() { return {}; }

} // namespace schema
