#include "data/schema/print_tables.h"

namespace schema {

namespace {
db::ColumnDef text(const QString& name, int size) {
    db::ColumnDef c;
    c.name = name;
    c.type = db::FieldType::Text;
    c.size = size;
    return c;
}
} // namespace

// Print tables of the header and footer lines, the printer set-up and the intermediary
// disclaimer.
std::vector<PrintTableDef> PrintTablesSetup() {
    std::vector<PrintTableDef> t;

    // The practice's letterhead: four header and four footer lines that every template
    // places on every page.
    t.push_back({"HeadFoot",
                 true,
                 {text("HEADERV0", 80), text("HEADERV1", 80), text("HEADERV2", 80), text("HEADERV3", 80),
                  text("footv0", 80), text("footv1", 80), text("footv2", 80), text("footv3", 80)}});

    // The intermediary disclaimer: the intermediary's initials and surname joined by a
    // blank (20 + 1 + 50), the intermediary code, and the client's initials and surname.
    t.push_back({"GrendaleDisc",
                 true,
                 {text("Intermediary Initials", 71), text("Intermediary Code", 15), text("ClientName", 255)}});

    // The printer set-up has no print table of its own.
    return t;
}

} // namespace schema
