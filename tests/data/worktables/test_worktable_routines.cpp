// The clears of the working tables of the individual, trust and company over the working
// databases as the schema build makes them: every twin of each kind is emptied, and a
// working database that is missing is reported.
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/worktables/WorkTableRoutines.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using testing_support::ProgramFolderTest;

namespace {

// A row for `key` whose every column holds a value telling the row apart (`tag`).
void addRow(db::Database& d, const QString& table, const QString& keyColumn, double key, int tag) {
    QStringList names, marks;
    QVariantList values;
    for (const auto& c : d.Columns(table)) {
        if (c.name.compare("In Use", Qt::CaseInsensitive) == 0) continue;
        names << db::Quote(c.name);
        marks << "?";
        if (c.name == keyColumn) {
            values << key;
            continue;
        }
        switch (c.type) {
        case db::FieldType::Text: values << QString("%1 %2").arg(tag).arg(c.name).left(c.size > 0 ? c.size : 60); break;
        case db::FieldType::Boolean: values << (tag % 2 ? -1 : 0); break;
        case db::FieldType::Date: values << 45800.0 + tag; break;
        case db::FieldType::Integer:
        case db::FieldType::Byte: values << tag % 100; break;
        default: values << 1000.5 + tag;
        }
    }
    d.Execute(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(db::Quote(table), names.join(", "), marks.join(", ")),
              values);
}

int count(db::Database& d, const QString& table) {
    return d.Scalar(QString("SELECT COUNT(*) FROM %1").arg(db::Quote(table))).toInt();
}

class WorkTableRoutines : public ProgramFolderTest {
  protected:
    void SetUp() override {
        auto& app = data::CD().app;
        app.DbPathPersonWork = folder.file(schema::PersonWorkFile);
        app.DbPathTrustWork = folder.file(schema::TrustWorkFile);
        app.DbPathCompanyWork = folder.file(schema::CompanyWorkFile);
        const auto built = schema::MAKENEWDB(schema::WorkingDatabasePaths());
        ASSERT_TRUE(built.ok) << built.message.toStdString();
        data::CD().person = data::Person{};
        data::CD().trust = data::Trust{};
        data::CD().company = data::Company{};
    }
    void TearDown() override {
        data::CD().person = data::Person{};
        data::CD().trust = data::Trust{};
        data::CD().company = data::Company{};
    }
    std::shared_ptr<db::Database> open(const QString& path) { return db::Database::Open(path); }
};

TEST_F(WorkTableRoutines, AMissingWorkingDatabaseIsReported) {
    QFile::remove(data::CD().app.DbPathPersonWork);
    EXPECT_THROW(worktables::ClearTempListTables(), db::Error);
}

TEST_F(WorkTableRoutines, ClearEmptiesEveryTwinOfEachKind) {
    {
        auto p = open(data::CD().app.DbPathPersonWork);
        for (const auto& t : worktables::PersonCatalogue().tables) addRow(*p, t.twin, "DCLNO", 3, 1);
        auto t = open(data::CD().app.DbPathTrustWork);
        for (const auto& x : worktables::TrustCatalogue().tables) addRow(*t, x.twin, "TDCLNO", 3, 1);
        auto c = open(data::CD().app.DbPathCompanyWork);
        for (const auto& x : worktables::CompanyCatalogue().tables) addRow(*c, x.twin, "CDCLNO", 3, 1);
    }
    worktables::ClearTempListTables();
    worktables::ClearTempListTables();
    worktables::ClearTempTrustItemise();
    worktables::ClearTempAdjustments();
    auto p = open(data::CD().app.DbPathPersonWork);
    for (const auto& t : worktables::PersonCatalogue().tables) EXPECT_EQ(count(*p, t.twin), 0) << t.twin;
    auto t = open(data::CD().app.DbPathTrustWork);
    for (const auto& x : worktables::TrustCatalogue().tables) EXPECT_EQ(count(*t, x.twin), 0) << x.twin;
    auto c = open(data::CD().app.DbPathCompanyWork);
    for (const auto& x : worktables::CompanyCatalogue().tables) EXPECT_EQ(count(*c, x.twin), 0) << x.twin;
}

} // namespace
