#include "data/schema/print_tables_trust.h"

namespace schema {

std::vector<PrintTableDef> PrintTablesTrust() {
    using db::FieldType;
    auto column = [](const char* name, FieldType type, int size = 0) {
        db::ColumnDef c;
        c.name = QString::fromLatin1(name);
        c.type = type;
        c.size = size;
        return c;
    };
    PrintTableDef persons{QStringLiteral("TrusteeBenDetails"), false, {}};
    auto& c = persons.columns;
    c.push_back(column("TBMaxNum", FieldType::Integer));
    c.push_back(column("TrustNum", FieldType::Integer));
    c.push_back(column("TrustBenName", FieldType::Text, 60));
    // Roles as "Yes"/"No" or "Ja"/"Nee".
    for (const char* n : {"TrustBenRep1", "TrustBenRep2", "TrustBenRep3"}) c.push_back(column(n, FieldType::Text, 10));
    for (const char* n : {"TBAddress1", "TBAddress2", "TBAddress3", "TBAddress4", "TBTelWork", "TBTelHome", "CellNo",
                          "TaxRefNo", "TBIDNumSelf"})
        c.push_back(column(n, FieldType::Text, 60));
    c.push_back(column("DOB", FieldType::Text, 10)); // "dd/mm/yyyy" or "__/__/____"
    for (const char* n : {"IntForDiv", "OtherTInc", "ExInc", "CGTIncome"}) c.push_back(column(n, FieldType::Double));
    return {std::move(persons)};
}

} // namespace schema
