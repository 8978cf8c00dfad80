// The working-table routines of the open individual, trust and company over the working
// databases as the schema build makes them: every twin's rows round-trip for one client
// without touching the others, placeholders are re-keyed, and a failed store changes
// nothing.
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/worktables/WorkTableRoutines.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using testing_support::ProgramFolderTest;

// Readable values in failure messages.
void PrintTo(const QVariant& v, std::ostream* os) { *os << v.toString().toStdString(); }

namespace {

using Rows = std::vector<QVariantList>;

// The columns every routine copies: all but "In Use".
QStringList dataColumns(db::Database& d, const QString& table) {
    QStringList cols;
    for (const auto& c : d.Columns(table))
        if (c.name.compare("In Use", Qt::CaseInsensitive) != 0) cols << c.name;
    return cols;
}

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

// The rows of `key`, without the key column, so rows under two keys compare.
Rows rows(db::Database& d, const QString& table, const QString& keyColumn, double key) {
    QStringList cols;
    for (const auto& c : dataColumns(d, table))
        if (c != keyColumn) cols << db::Quote(c);
    return d
        .Query(QString("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                   .arg(cols.join(", "), db::Quote(table), db::Quote(keyColumn)),
               {key})
        .rows;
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
    data::Person& person() { return data::CD().person; }
};

TEST_F(WorkTableRoutines, LoadThenStoreRoundTripsEveryTwinForOneClient) {
    const auto& cat = worktables::PersonCatalogue();
    std::map<QString, Rows> before12, before17;
    {
        auto d = open(data::CD().app.DbPathPersonWork);
        for (const auto& t : cat.tables) {
            addRow(*d, t.table, "DCLNO", 12, 1);
            addRow(*d, t.table, "DCLNO", 17, 2);
            addRow(*d, t.table, "DCLNO", 17, 3);
            addRow(*d, t.twin, "DCLNO", 12, 4); // left in the twins by the person opened before
            before12[t.table] = rows(*d, t.table, "DCLNO", 12);
            before17[t.table] = rows(*d, t.table, "DCLNO", 17);
        }
    }
    person().CurrentDclno = 17;
    worktables::LoadTempListTables();
    {
        auto d = open(data::CD().app.DbPathPersonWork);
        for (const auto& t : cat.tables) {
            SCOPED_TRACE(t.twin);
            EXPECT_EQ(count(*d, t.twin), 2);
            EXPECT_EQ(rows(*d, t.twin, "DCLNO", 17), before17[t.table]);
        }
    }
    person().TempRowsDclno = 17;
    worktables::StoreTempListTables();
    worktables::StoreTempListTables(); // a second save leaves each row once
    auto d = open(data::CD().app.DbPathPersonWork);
    for (const auto& t : cat.tables) {
        SCOPED_TRACE(t.table);
        EXPECT_EQ(rows(*d, t.table, "DCLNO", 17), before17[t.table]);
        EXPECT_EQ(rows(*d, t.table, "DCLNO", 12), before12[t.table]);
        EXPECT_EQ(count(*d, t.table), 3);
    }
}

TEST_F(WorkTableRoutines, LoadSetsTheItemiseFlagsOnlyForLinesWithAnAmount) {
    {
        auto d = open(data::CD().app.DbPathPersonWork);
        d->Execute(R"(INSERT INTO "ForTaxCredits" ("DCLNO", "Source", "Amount") VALUES (5, 'UK', 30))");
        d->Execute(R"(INSERT INTO "ForIntDiv" ("DCLNO", "Source") VALUES (5, 'no amount'))");
    }
    person().CurrentDclno = 5;
    person().ItemiseForInvDivInc = 1; // as the record gave it: never cleared by the load
    worktables::LoadTempListTables();
    EXPECT_EQ(person().ItemiseForTaxCredit, 1);
    EXPECT_EQ(person().ItemiseForInvDivInc, 1);

    person() = data::Person{};
    person().CurrentDclno = 5;
    worktables::LoadTempListTables();
    EXPECT_EQ(person().ItemiseForInvDivInc, 0);
}

TEST_F(WorkTableRoutines, FirstSaveAndSaveAsRekeyPlaceholderRows) {
    {
        auto d = open(data::CD().app.DbPathPersonWork);
        addRow(*d, "SITEPAYE", "DCLNO", 12, 1); // another person's stored rows
        addRow(*d, "TempSITEPAYE", "DCLNO", worktables::PlaceholderKey, 2);
        addRow(*d, "TempSITEPAYE", "DCLNO", 7, 3); // neither key: neither changed nor appended
        addRow(*d, "TempDonation", "DCLNO", worktables::PlaceholderKey, 4);
    }
    // Save-as of a person that has no number yet.
    person().CurrentDclno = worktables::PlaceholderKey;
    person().TempRowsDclno = 40;
    worktables::RekeyTempListTables();
    auto d = open(data::CD().app.DbPathPersonWork);
    EXPECT_EQ(rows(*d, "TempSITEPAYE", "DCLNO", 40).size(), 1u);
    EXPECT_EQ(rows(*d, "TempSITEPAYE", "DCLNO", worktables::PlaceholderKey).size(), 0u);
    EXPECT_EQ(rows(*d, "TempSITEPAYE", "DCLNO", 7).size(), 1u);
    EXPECT_EQ(rows(*d, "SITEPAYE", "DCLNO", 40), rows(*d, "TempSITEPAYE", "DCLNO", 40));
    EXPECT_EQ(rows(*d, "Donation", "DCLNO", 40).size(), 1u);
    EXPECT_EQ(rows(*d, "SITEPAYE", "DCLNO", 12).size(), 1u);
    EXPECT_EQ(rows(*d, "SITEPAYE", "DCLNO", 7).size(), 0u);
}

TEST_F(WorkTableRoutines, FirstSaveOfANewPersonDeletesNoOtherRows) {
    {
        auto d = open(data::CD().app.DbPathPersonWork);
        addRow(*d, "OTHINC", "DCLNO", 12, 1);
        addRow(*d, "TempOTHINC", "DCLNO", worktables::PlaceholderKey, 2);
    }
    person().CurrentDclno = 0; // started with New
    person().TempRowsDclno = 41;
    worktables::StoreTempListTables();
    auto d = open(data::CD().app.DbPathPersonWork);
    EXPECT_EQ(rows(*d, "OTHINC", "DCLNO", 12).size(), 1u);
    EXPECT_EQ(rows(*d, "OTHINC", "DCLNO", 41).size(), 1u);
    EXPECT_EQ(rows(*d, "TempOTHINC", "DCLNO", 41).size(), 1u);
}

TEST_F(WorkTableRoutines, AFailedStoreLeavesListTablesAndTwinsAsTheyWereAndIsReported) {
    const auto& cat = worktables::PersonCatalogue();
    std::map<QString, Rows> list, twin;
    {
        auto d = open(data::CD().app.DbPathPersonWork);
        for (const auto& t : cat.tables) {
            addRow(*d, t.table, "DCLNO", 17, 1);
            addRow(*d, t.twin, "DCLNO", 17, 2);
            addRow(*d, t.twin, "DCLNO", worktables::PlaceholderKey, 3);
        }
        // A twin row whose description is longer than the list table's 60 characters, as a
        // damaged working file may hold, in the last table of the save.
        ASSERT_EQ(sqlite3_exec(d->handle(), "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(d->handle(),
                               ("INSERT INTO \"TempCGTTrustOther\" (\"DCLNO\", \"Trust or Other "
                                "Source\") VALUES (17, '" +
                                std::string(61, 'x') + "')")
                                   .c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_exec(d->handle(), "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
        for (const auto& t : cat.tables) {
            list[t.table] = rows(*d, t.table, "DCLNO", 17);
            twin[t.twin] = rows(*d, t.twin, "DCLNO", 17);
        }
    }
    person().CurrentDclno = 17;
    person().TempRowsDclno = 17;
    try {
        worktables::StoreTempListTables();
        FAIL() << "the failed store must be reported";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::FieldTooSmall);
    }
    auto d = open(data::CD().app.DbPathPersonWork);
    for (const auto& t : cat.tables) {
        SCOPED_TRACE(t.table);
        EXPECT_EQ(rows(*d, t.table, "DCLNO", 17), list[t.table]);
        EXPECT_EQ(rows(*d, t.twin, "DCLNO", 17), twin[t.twin]);
        EXPECT_EQ(rows(*d, t.twin, "DCLNO", worktables::PlaceholderKey).size(), 1u);
    }
}

TEST_F(WorkTableRoutines, AMissingWorkingDatabaseIsReportedAndChangesNoFlag) {
    QFile::remove(data::CD().app.DbPathPersonWork);
    person().CurrentDclno = 5;
    EXPECT_THROW(worktables::LoadTempListTables(), db::Error);
    EXPECT_THROW(worktables::ClearTempListTables(), db::Error);
    EXPECT_EQ(person().ItemiseForTaxCredit, 0);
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

TEST_F(WorkTableRoutines, TrustRoutinesUseTheTrustsKeys) {
    const auto& cat = worktables::TrustCatalogue();
    {
        auto d = open(data::CD().app.DbPathTrustWork);
        for (const auto& t : cat.tables) {
            addRow(*d, t.table, "TDCLNO", 8, 1);
            addRow(*d, t.table, "TDCLNO", 9, 2);
        }
    }
    auto& trust = data::CD().trust;
    trust.CurTDCLNO = 8;
    worktables::LoadTempTrustItemise();
    trust.TrustItemiseKey = 8;
    {
        auto d = open(data::CD().app.DbPathTrustWork);
        addRow(*d, "TempCapExempt", "TDCLNO", worktables::PlaceholderKey, 3); // added in the grid
    }
    worktables::SaveTempTrustItemise();
    {
        auto d = open(data::CD().app.DbPathTrustWork);
        for (const auto& t : cat.tables) {
            SCOPED_TRACE(t.table);
            EXPECT_EQ(rows(*d, t.table, "TDCLNO", 8), rows(*d, t.twin, "TDCLNO", 8));
            EXPECT_EQ(rows(*d, t.table, "TDCLNO", 9).size(), 1u);
        }
        EXPECT_EQ(rows(*d, "CapExempt", "TDCLNO", 8).size(), 2u);
    }
    // Save-as under 20: the working rows move to 20 and are appended; 8's rows stay.
    trust.TrustItemiseKey = 20;
    worktables::InsertTempTrustItemise();
    auto d = open(data::CD().app.DbPathTrustWork);
    for (const auto& t : cat.tables) {
        SCOPED_TRACE(t.table);
        EXPECT_EQ(rows(*d, t.twin, "TDCLNO", 8).size(), 0u);
        EXPECT_EQ(rows(*d, t.table, "TDCLNO", 20), rows(*d, t.twin, "TDCLNO", 20));
        EXPECT_EQ(rows(*d, t.table, "TDCLNO", 8), rows(*d, t.table, "TDCLNO", 20));
    }
}

TEST_F(WorkTableRoutines, CompanyRoutinesUseTheCompanysKeysAndTheMasterForDeletes) {
    {
        auto d = open(data::CD().app.DbPathCompanyWork);
        addRow(*d, "Adjustments", "CDCLNO", 4, 1);
        addRow(*d, "Adjustments", "CDCLNO", 6, 2);
        addRow(*d, "TempAdjustments", "CDCLNO", worktables::PlaceholderKey, 3);
    }
    auto& company = data::CD().company;
    // First save of a company restored from an off-line save: its lines carry 999999.
    company.CurCDCLNO = worktables::PlaceholderKey;
    company.CompanyItemiseKey = 30;
    worktables::StoreCompanyAdjustments();
    {
        auto d = open(data::CD().app.DbPathCompanyWork);
        EXPECT_EQ(rows(*d, "Adjustments", "CDCLNO", 30).size(), 1u);
        EXPECT_EQ(count(*d, "Adjustments"), 3);
    }
    company.CurCDCLNO = 4;
    worktables::LoadTempAdjustments();
    company.CompanyItemiseKey = 31;
    worktables::RekeyTempAdjustments();
    {
        auto d = open(data::CD().app.DbPathCompanyWork);
        EXPECT_EQ(rows(*d, "TempAdjustments", "CDCLNO", 31).size(), 1u);
        EXPECT_EQ(count(*d, "TempAdjustments"), 1);
        EXPECT_EQ(rows(*d, "Adjustments", "CDCLNO", 4), rows(*d, "Adjustments", "CDCLNO", 31));
    }

    // The delete works on the master alone.
    const QString master = folder.file("KelvCompany2026Lan.Mdb");
    ASSERT_TRUE(QFile::copy(data::CD().app.DbPathCompanyWork, master));
    company.CurCDCLNO = 4;
    worktables::DeleteCompanyAdjustments(master);
    EXPECT_EQ(rows(*open(master), "Adjustments", "CDCLNO", 4).size(), 0u);
    EXPECT_EQ(rows(*open(master), "Adjustments", "CDCLNO", 6).size(), 1u);
    EXPECT_EQ(rows(*open(data::CD().app.DbPathCompanyWork), "Adjustments", "CDCLNO", 4).size(), 1u);
}

} // namespace
