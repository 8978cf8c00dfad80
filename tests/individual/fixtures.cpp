#include "fixtures.h"

#include "data/ClientData.h"
#include "data/schema/print_tables_individual.h"
#include "data/schema/print_tables_travel.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Modal.h"
#include "support/SettledClients.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace individual_tests {

void PrintFolderTest::SetUp() {
    data::CD() = data::ClientData{};
    report::rptMainReport() = report::ReportControl{};
    auto& app = data::CD().app;
    app.DbPathPrint = folder.file("ZADARARI.mdb");
    app.DbPathPersonWork = folder.file("Kelv2026.mdb");
    std::vector<schema::PrintTableDef> tables = schema::PrintTablesSetup();
    for (auto& t : schema::PrintTablesPersonalDetails()) tables.push_back(t);
    for (auto& t : schema::PrintTablesTravelClaim()) tables.push_back(t);
    ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, tables).ok);
    const QDir templates(QDir(testing_support::SourceDir()).filePath("templates"));
    for (const char* name : {"Advdetep.rpt", "Advdetap.rpt", "AssLiaIEP.rpt", "AssLiaIAP.rpt", "AssLiaTEP.rpt",
                             "AssLiaTAP.rpt", "caeprk.rpt", "caaprk.rpt", "caepnrk.rpt", "caapnrk.rpt"})
        QFile::copy(templates.filePath(name), folder.file(name));
    QDir(folder.path()).mkpath("Printing");
    testing_support::SettleClients();
    ui::script::Begin();
}

void PrintFolderTest::TearDown() {
    for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
    ui::script::End();
}

QVariant PrintFolderTest::printed(const QString& table, const QString& column) const {
    auto database = db::Database::Open(data::CD().app.DbPathPrint);
    return database->OpenRecordset(table).Field(column);
}

void PrintFolderTest::makePersonDatabase() {
    auto& app = data::CD().app;
    auto database = db::Database::OpenOrCreate(app.DbPathPersonWork);
    auto column = [](const char* name, db::FieldType type, int size = 0) {
        db::ColumnDef c;
        c.name = name;
        c.type = type;
        c.size = size;
        return c;
    };
    database->CreateTable(
        "DefInvOpt", {column("In Use", db::FieldType::Boolean), column("UpDateDB", db::FieldType::Integer),
                      column("LoanThreshold", db::FieldType::Double), column("OffIntRate", db::FieldType::Double),
                      column("PractNo", db::FieldType::Text, 7), column("PracTelNoDialCode", db::FieldType::Text, 4),
                      column("txtPracTelNo", db::FieldType::Text, 7)});
    database->Execute("INSERT INTO DefInvOpt (UpDateDB, LoanThreshold, OffIntRate, PractNo) VALUES "
                      "(1, 3000, 8.25, '1111111')");
    database->Close();
}

} // namespace individual_tests
