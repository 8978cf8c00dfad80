#include "fixtures.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace calculators_tests {

void CalculatorFolderTest::SetUp() {
    data::CD() = data::ClientData{};
    report::rptMainReport() = report::ReportControl{};
    auto& app = data::CD().app;
    app.DbPathPrint = folder.file("ZADARARI.mdb");
    app.DbPathSettings = folder.file("SETTINGS.Mdb");
    ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, schema::AllPrintTables()).ok);
    ASSERT_TRUE(schema::MAKESETUPUT(app.DbPathSettings).ok);
    const QDir templates(testing_support::TemplatesDir());
    for (const QString& name : templates.entryList({"*.rpt"})) QFile::copy(templates.filePath(name), folder.file(name));
    ui::script::Begin();
}

void CalculatorFolderTest::TearDown() {
    for (ui::Form* f : ui::LoadedForms()) f->Unload();
    for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
    ui::script::End();
}

QVariant CalculatorFolderTest::printed(const QString& table, const QString& column) const {
    auto database = db::Database::Open(data::CD().app.DbPathPrint);
    return database->OpenRecordset(table).Field(column);
}

int CalculatorFolderTest::rows(const QString& table) const {
    auto database = db::Database::Open(data::CD().app.DbPathPrint);
    return database->Scalar("SELECT COUNT(*) FROM " + db::Quote(table)).toInt();
}

QVariant CalculatorFolderTest::setting(const QString& table, const QString& column) const {
    auto database = db::Database::Open(data::CD().app.DbPathSettings);
    return database->OpenRecordset(table).Field(column);
}

QString CalculatorFolderTest::reportText() {
    auto& rpt = report::rptMainReport();
    const int destination = rpt.Destination;
    rpt.Destination = report::ToFile;
    rpt.PrintFileName = folder.file("out.doc");
    rpt.SetAction(1);
    rpt.Destination = destination;
    EXPECT_TRUE(rpt.LastOutcome().ok) << rpt.LastOutcome().reason.toStdString();
    return testing_support::PdfText(report::PdfBeside(rpt.PrintFileName), true).simplified();
}

} // namespace calculators_tests
