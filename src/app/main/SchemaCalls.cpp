#include "app/main/SchemaCalls.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"

namespace app::schemacalls {

namespace {
void Check(const schema::BuildResult& r) {
    if (!r.ok) throw db::Error(r.error ? r.error : db::err::GeneralFailure, r.message);
}
} // namespace

void MAKENEWDB() { Check(schema::MAKENEWDB()); }

void MAKENEWDB_EXTENDED() {
    const schema::DatabasePaths paths = schema::WorkingDatabasePaths();
    schema::MDBFunction builder;
    builder.MakeDatabase(paths.personWork);
    schema::MAKENEWDB_EXTENDED(builder, paths);
    Check(builder.Finish());
}

void CheckHeadFootTable() { schema::CheckHeadFootTable(data::CD().app.DbPathPersonWork); }

void CopyHeadFootTable() {
    const schema::HeadFootLines lines =
        schema::CopyHeadFootTable(data::CD().app.DbPathPersonWork, data::CD().app.DbPathPrint);
    auto& print = data::CD().print;
    for (int i = 0; i < 4; ++i) {
        print.HeaderLines[i] = lines.header[i].isNull() ? QString() : lines.header[i].toString();
        print.FooterLines[i] = lines.footer[i].isNull() ? QString() : lines.footer[i].toString();
    }
}

void MAKESETUPUT() { Check(schema::MAKESETUPUT()); }

void MakePrintDatabases() {
    Check(schema::MakePrintDatabase());
    Check(schema::MakeFormGenDatabase());
}

} // namespace app::schemacalls
