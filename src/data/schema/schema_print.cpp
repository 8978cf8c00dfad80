// Every area's print tables, in build order. An area that adds printouts declares its
// tables in a function of its own (print_tables.h) and lists it here, one line each.

#include "data/schema/formgen_documents.h"
#include "data/schema/print_tables_admin.h"
#include "data/schema/print_tables_assessment.h"
#include "data/schema/print_tables_calculators.h"
#include "data/schema/print_tables_cgt.h"
#include "data/schema/print_tables_fringe.h"
#include "data/schema/print_tables_certificates.h"
#include "data/schema/print_tables_company.h"
#include "data/schema/print_tables_income.h"
#include "data/schema/print_tables_individual.h"
#include "data/schema/print_tables_itemised.h"
#include "data/schema/print_tables_medical.h"
#include "data/schema/print_tables_paye.h"
#include "data/schema/print_tables_return.h"
#include "data/schema/print_tables_travel.h"
#include "data/schema/print_tables_trends.h"
#include "data/schema/print_tables_trust.h"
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
             PrintTablesFringe(),
             PrintTablesCertificates(),
             PrintTablesAssessment(),
             PrintTablesReturn(),
             PrintTablesCompany(),
             PrintTablesItemised(),
             PrintTablesCGT(),
             PrintTablesTrends(),
             PrintTablesTrust(),
             PrintTablesAdmin(),
         })
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The form generator's tables: one per document (a line of text and its number, so the
// lines print in order), PrintTable with the lines of the document being printed, and
// HeadFoot with the letterhead (one row when it is printed, none otherwise).
std::vector<PrintTableDef> FormGenTables() {
    auto column = [](const char* name, db::FieldType type, int size = 0) {
        db::ColumnDef c;
        c.name = QString::fromLatin1(name);
        c.type = type;
        c.size = size;
        return c;
    };
    std::vector<PrintTableDef> t;
    for (const FormGenDocument& doc : FormGenDocuments())
        t.push_back({doc.table, false, {column("Line", db::FieldType::Long), column("Field", db::FieldType::Memo)}});
    t.push_back({QStringLiteral("PrintTable"),
                 false,
                 {column("Line", db::FieldType::Long), column("PrintField", db::FieldType::Memo)}});
    PrintTableDef headFoot{QStringLiteral("HeadFoot"), false, {}};
    for (const char* n : {"HEADERV0", "HEADERV1", "HEADERV2", "HEADERV3", "footv0", "footv1", "footv2", "footv3"})
        headFoot.columns.push_back(column(n, db::FieldType::Text, 255));
    t.push_back(std::move(headFoot));
    return t;
}

} // namespace schema
