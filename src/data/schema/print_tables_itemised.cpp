/*
 * Builds the definitions of the tables behind the itemised schedules. One is a heading table with
 * a single text column; the other four come from one lambda, which gives them the same shape: a
 * whole-number NewGrid first, then text columns in the order the names are listed. Changing that
 * order changes the column order of the table.
 */
#include "data/schema/print_tables_itemised.h"

namespace schema {

std::vector<PrintTableDef> PrintTablesItemised() {
    auto table = [](const char* name, std::initializer_list<const char*> texts) {
        PrintTableDef t{QString::fromLatin1(name), false, {}};
        db::ColumnDef grid;
        grid.name = QStringLiteral("NewGrid");
        grid.type = db::FieldType::Integer;
        t.columns.push_back(grid);
        for (const char* n : texts) {
            // Figures such as Amount get the same 255-character text column as captions do.
            db::ColumnDef c;
            c.name = QString::fromLatin1(n);
            c.type = db::FieldType::Text;
            c.size = 255;
            t.columns.push_back(c);
        }
        return t;
    };
    PrintTableDef name{QStringLiteral("ItemisePrintName"), true, {}};
    db::ColumnDef heading;
    heading.name = QStringLiteral("Name");
    heading.type = db::FieldType::Text;
    heading.size = 255;
    name.columns.push_back(heading);
    return {
        std::move(name),
        table("ItemisePrint", {"Code", "Source", "Amount", "RFInd"}),
        table("ItemisePrintRetLumpSum", {"Source", "Amount", "Retire or Death"}),
        table("ItemisePrintTaxPayed", {"Source", "Certif no", "PAYE Ref", "Gross Inc 3699", "PP in yr", "PP wrkd",
                                       "SITE (4101)", "PAYE (4102)", "PAYE (4115)"}),
        table("ItemisePrintLTFD", {"Source", "Code", "Amount", "RFInd", "Certificate ref"}),
    };
}

} // namespace schema
