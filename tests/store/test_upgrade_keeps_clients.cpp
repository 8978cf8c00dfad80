// An existing trust and company file upgraded in place: every client is kept, and the
// columns added for the beneficiaries' residence and the company's capital gains and
// foreign tax read as their defaults (resident; none).

#include "data/CompanyData.h"
#include "data/TrustData.h"
#include "data/schema/MDBFunction.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/records/company_store.h"
#include "store/records/client_reader.h"
#include "store/records/trust_store.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::ProgramFolderTest;

// The table list of the previous version: today's tables without the columns and the
// tables added since. The field lists live as long as the object.
struct OldTables {
    // Builds the old table list by filtering today's: whole tables are dropped by bare name,
    // columns by a "Table.Column" key. A name that matches nothing is skipped without a word, so
    // the tests check with ColumnExists or TableExists that the old file really is without it.
    OldTables(std::span<const schema::TableDef> now, std::set<std::string> addedColumns,
              std::set<std::string> addedTables) {
        for (const schema::TableDef& t : now) {
            // The skip comes before both pushes below, so a left out table adds to neither list
            // and fields[i] goes on belonging to tables[i].
            if (addedTables.count(t.name)) continue;
            std::vector<schema::FieldDef> f;
            // The key carries the table's name, so a column of the same name in another table is
            // kept. "TandBenDetails.TBResident" removes TBResident from TandBenDetails alone.
            for (const schema::FieldDef& d : t.fields)
                if (!addedColumns.count(std::string(t.name) + '.' + d.name)) f.push_back(d);
            fields.push_back(std::move(f));
            // The field list stays empty until the loop below fills it. The indexes are copied
            // unfiltered, so an index naming a left out column would still be listed.
            tables.push_back({t.name, {}, t.indexes});
        }
        // Pairs the two lists by position once both are complete. The tables take their columns
        // from this object's own fields member.
        for (size_t i = 0; i < tables.size(); ++i) tables[i].fields = fields[i];
    }
    std::vector<std::vector<schema::FieldDef>> fields;
    std::vector<schema::TableDef> tables;
};

// A database at `path` built from `tables` alone, as the previous version built it.
void BuildOld(const QString& path, const OldTables& old) {
    // The builder gets only the filtered list, so nothing of today's schema reaches the file
    // except through `old`. The function returns void because ASSERT_TRUE needs that; a failed
    // assert ends this helper and is recorded against the test.
    schema::MDBFunction builder;
    builder.MakeDatabase(path);
    schema::BuildTables(builder, old.tables);
    ASSERT_TRUE(builder.Finish().ok);
}

// Gives each test the three working files inside the fixture's folder. The tests follow one order:
// build the old file, insert rows by plain SQL, close, run MAKENEWDB, then reopen and compare.
class UpgradeKeepsClients : public ProgramFolderTest {
  protected:
    // Gives the same three file names at each call, in the order person, trust, company, so the
    // old build, the upgrade and the reopening all reach the same files.
    schema::DatabasePaths paths() const {
        return {folder.file(schema::PersonWorkFile), folder.file(schema::TrustWorkFile),
                folder.file(schema::CompanyWorkFile)};
    }
};

// The rows go in by plain SQL, since the old file has no columns for the new figures, and are read
// back through the store's readers. No person file is built here, yet MAKENEWDB gets all three
// paths and must still report success.
TEST_F(UpgradeKeepsClients, AnOlderTrustAndCompanyFileKeepsEveryRowAndReadsTheNewColumnsAsDefaults) {
    // The files as the previous version built them: no residence, no capital gains, no
    // foreign tax, no capital gains lines.
    const OldTables oldTrust(schema::TrustTables(), {"TandBenDetails.TBResident"}, {});
    const OldTables oldCompany(schema::CompanyTables(),
                               {"CompanyDetails.CompCapGains", "CompanyDetails.ItemiseCapGains",
                                "CompanyDetails.CompCapLossBF", "CompanyDetails.CompForeignIncome",
                                "CompanyDetails.CompForeignTax"},
                               {"CompanyCapGains", "TempCompanyCapGains"});
    // The two tables named above must really have been left out. Were one renamed in the schema,
    // the filter would match nothing and the sizes would differ by less than 2.
    ASSERT_EQ(oldCompany.tables.size() + 2, schema::CompanyTables().size());
    BuildOld(paths().trustWork, oldTrust);
    BuildOld(paths().companyWork, oldCompany);
    {
        auto trust = db::Database::Open(paths().trustWork);
        // Shows that the file is an old one. With the column already there, the default read later
        // would prove nothing about the upgrade.
        ASSERT_FALSE(trust->ColumnExists("TandBenDetails", "TBResident"));
        trust->Execute(
            "INSERT INTO TRUSTDetails (TDCLNO, TrustName, TrustIntTest) VALUES (5, 'Old Trust', 'Testamentary')");
        // Two beneficiaries of trust 5 with gains of 1000 and 2000, so a row lost or read twice
        // shows in the count or the figure.
        for (int i = 1; i <= 2; ++i)
            trust->Execute("INSERT INTO TandBenDetails (TDCLNO, TBMaxNum, TrustNum, TrustBenName, CGTIncome) "
                           "VALUES (5, 2, ?, ?, ?)",
                           {i, QStringLiteral("Beneficiary %1").arg(i), 1000.0 * i});
        trust->Execute(
            "INSERT INTO TRUSTIncExpend (TDCLNO, Interest, TrustCapGain, LessCGPort) VALUES (5, 1000, 3000, 3000)");
        // Closed before the upgrade, so this connection is no longer on the file when MAKENEWDB
        // changes it.
        trust->Close();
        auto company = db::Database::Open(paths().companyWork);
        ASSERT_FALSE(company->ColumnExists("CompanyDetails", "CompCapGains"));
        ASSERT_FALSE(company->TableExists("CompanyCapGains"));
        // Each company gets figures of its own: company 2 has an income of 2000, a loss of -1000
        // and a fine of 100. A row mixed up with another would therefore show.
        for (int k = 1; k <= 3; ++k) {
            company->Execute("INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, CompNetIncome, CompAsseLossBF) "
                             "VALUES (?, ?, ?, ?)",
                             {k, QStringLiteral("Old Co %1").arg(k), 1000.0 * k, -500.0 * k});
            company->Execute("INSERT INTO Adjustments (CDCLNO, Source, Amount) VALUES (?, 'Fines', ?)", {k, 50.0 * k});
        }
        // A single row in the Temp table, to see that the upgrade keeps its contents as well as
        // those of the stored table.
        company->Execute("INSERT INTO TempAdjustments (CDCLNO, Source, Amount) VALUES (2, 'Fines', 100)");
        company->Close();
    }
    // The upgrade under test: it runs in place on the files just filled, and the rows checked
    // below are those that were there before it.
    ASSERT_TRUE(schema::MAKENEWDB(paths()).ok);

    auto trust = db::Database::Open(paths().trustWork);
    store::ReadReport report;
    const data::Trust t = store::ReadTrust(*trust, QStringLiteral("main"), 5, report);
    ASSERT_TRUE(report.ok()) << report.failure().toStdString();
    EXPECT_EQ(t.TrustName, "Old Trust");
    EXPECT_EQ(t.TrustIntTest, "Testamentary");
    // Fatal on purpose: the second beneficiary is taken by index below, which needs two entries.
    ASSERT_EQ(t.Beneficiaries.size(), 2u);
    for (const data::TrustBeneficiary& b : t.Beneficiaries) EXPECT_EQ(b.TBResident, 1) << b.TrustBenName.toStdString();
    // Index 1 is the beneficiary inserted second, 1000 * 2, so the order of the rows is checked
    // along with the figure.
    EXPECT_EQ(t.Beneficiaries[1].CGTIncome, 2000);
    EXPECT_EQ(t.TrustCapGain, 3000);
    // Asks the stored rows themselves. A NULL would not count as equal to 1, so a default supplied
    // only by the reader could not pass here.
    EXPECT_EQ(trust->Scalar("SELECT count(*) FROM TandBenDetails WHERE TBResident = 1").toInt(), 2);
    trust->Close();

    auto company = db::Database::Open(paths().companyWork);
    // The exact counts catch rows doubled by the upgrade as well as rows lost.
    EXPECT_EQ(company->Scalar("SELECT count(*) FROM CompanyDetails").toInt(), 3);
    EXPECT_EQ(company->Scalar("SELECT count(*) FROM Adjustments").toInt(), 3);
    EXPECT_EQ(company->Scalar("SELECT count(*) FROM TempAdjustments").toInt(), 1);
    EXPECT_TRUE(company->TableExists("CompanyCapGains"));
    EXPECT_TRUE(company->TableExists("TempCompanyCapGains"));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        store::ReadReport read;
        const data::Company c = store::ReadCompany(*company, QStringLiteral("main"), k, read);
        ASSERT_TRUE(read.ok()) << read.failure().toStdString();
        // The read must report no column as missing, so the zeros checked below are not answers
        // for columns the upgrade failed to add.
        EXPECT_TRUE(read.missingColumns.isEmpty()) << read.missingColumns.join(", ").toStdString();
        EXPECT_EQ(c.CompanyRegName, QStringLiteral("Old Co %1").arg(k));
        EXPECT_EQ(c.CompNetIncome, 1000 * k);
        EXPECT_EQ(c.CompAsseLossBF, -500 * k);
        EXPECT_EQ(c.CompCapGains, 0);
        EXPECT_EQ(c.ItemiseCapGains, 0);
        EXPECT_EQ(c.CompCapLossBF, 0);
        EXPECT_EQ(c.CompForeignIncome, 0);
        EXPECT_EQ(c.CompForeignTax, 0);
        // Finds the adjustment by company and amount together: company 3 must have exactly one row
        // of 150. A row moved to another company would give 0, a copied one 2.
        EXPECT_EQ(
            company->Scalar("SELECT count(*) FROM Adjustments WHERE CDCLNO = ? AND Amount = ?", {k, 50.0 * k}).toInt(),
            1);
    }
    // The new columns hold 0 in the stored rows themselves, not only in what is read.
    EXPECT_EQ(company
                  ->Scalar("SELECT count(*) FROM CompanyDetails WHERE CompCapGains = 0 AND ItemiseCapGains = 0 "
                           "AND CompCapLossBF = 0 AND CompForeignIncome = 0 AND CompForeignTax = 0")
                  .toInt(),
              3);
    company->Close();
}

// s6quat(1B)(b): the foreign taxes brought forward are a new typed figure of each kind of
// client (Kelv2026Cont.ForTaxCredBF, TRUSTIncExpend.ForeignTaxCreditsBF,
// CompanyDetails.CompForeignTaxBF). A file built before them keeps its client, reads none
// brought forward, and holds 0 in the stored row itself.
// The trust's foreign dividends within its foreign income (TRUSTIncExpend.ForeignDiv, for
// their exemption): a trust stored before keeps its foreign income, reads none told apart,
// and a save and read give the figure back.
TEST_F(UpgradeKeepsClients, AnOlderTrustReadsNoForeignDividendsToldApart) {
    // Only this column is left out, so the old file already has ForeignInc, whose figure has to
    // survive the upgrade.
    const OldTables oldTrust(schema::TrustTables(), {"TRUSTIncExpend.ForeignDiv"}, {});
    BuildOld(paths().trustWork, oldTrust);
    {
        auto trust = db::Database::Open(paths().trustWork);
        ASSERT_FALSE(trust->ColumnExists("TRUSTIncExpend", "ForeignDiv"));
        trust->Execute("INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (5, 'Old Trust')");
        trust->Execute("INSERT INTO TRUSTIncExpend (TDCLNO, ForeignInc) VALUES (5, 200000)");
        trust->Close();
    }
    ASSERT_TRUE(schema::MAKENEWDB(paths()).ok);
    auto trust = db::Database::Open(paths().trustWork);
    store::ReadReport trustRead;
    const data::Trust t = store::ReadTrust(*trust, QStringLiteral("main"), 5, trustRead);
    ASSERT_TRUE(trustRead.ok()) << trustRead.failure().toStdString();
    // The stored column ForeignInc is read into TForeignInc. The whole 200000 stays there and no
    // part of it is moved to the dividends.
    EXPECT_EQ(t.TForeignInc, 200000);
    EXPECT_EQ(t.TForeignDiv, 0);
    EXPECT_EQ(trust->Scalar("SELECT count(*) FROM TRUSTIncExpend WHERE ForeignDiv = 0").toInt(), 1);
    trust->Close();
}

// Does the same for the three kinds in one upgrade, with the different keys 7, 5 and 3. Each
// client has a nonzero foreign tax figure already stored, so a new column filled from its
// neighbour would not read as 0.
TEST_F(UpgradeKeepsClients, AnOlderFileReadsNoForeignTaxesBroughtForward) {
    const OldTables oldPerson(schema::PersonTables(), {"Kelv2026Cont.ForTaxCredBF"}, {});
    const OldTables oldTrust(schema::TrustTables(), {"TRUSTIncExpend.ForeignTaxCreditsBF"}, {});
    const OldTables oldCompany(schema::CompanyTables(), {"CompanyDetails.CompForeignTaxBF"}, {});
    BuildOld(paths().personWork, oldPerson);
    BuildOld(paths().trustWork, oldTrust);
    BuildOld(paths().companyWork, oldCompany);
    {
        auto person = db::Database::Open(paths().personWork);
        ASSERT_FALSE(person->ColumnExists("Kelv2026Cont", "ForTaxCredBF"));
        person->Execute("INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (7, 'Old Person')");
        // The person is spread over two tables joined by DCLNO 7. The new column belongs to this
        // second one, so its row must exist for the stored default to be counted.
        person->Execute("INSERT INTO Kelv2026Cont (DCLNO, ForCGTTaxCred4114) VALUES (7, 1500)");
        person->Close();
        auto trust = db::Database::Open(paths().trustWork);
        ASSERT_FALSE(trust->ColumnExists("TRUSTIncExpend", "ForeignTaxCreditsBF"));
        trust->Execute("INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (5, 'Old Trust')");
        trust->Execute("INSERT INTO TRUSTIncExpend (TDCLNO, ForeignTaxCredits) VALUES (5, 2500)");
        trust->Close();
        auto company = db::Database::Open(paths().companyWork);
        ASSERT_FALSE(company->ColumnExists("CompanyDetails", "CompForeignTaxBF"));
        // This old version already has CompForeignTax, unlike the one in the first test, and lacks
        // only the amount brought forward.
        company->Execute(
            "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, CompForeignTax) VALUES (3, 'Old Co', 3500)");
        company->Close();
    }
    ASSERT_TRUE(schema::MAKENEWDB(paths()).ok);

    auto person = db::Database::Open(paths().personWork);
    store::ReadReport personRead;
    const data::Person p = store::ReadPerson(*person, QStringLiteral("main"), 7, personRead);
    ASSERT_TRUE(personRead.ok()) << personRead.failure().toStdString();
    EXPECT_EQ(p.Surname, "Old Person");
    // The old figure keeps its 1500 while the new one beside it reads 0.
    EXPECT_EQ(p.ForCGTTaxCred4114, 1500);
    EXPECT_EQ(p.ForTaxCredBF, 0);
    EXPECT_EQ(person->Scalar("SELECT count(*) FROM Kelv2026Cont WHERE ForTaxCredBF = 0").toInt(), 1);
    person->Close();

    auto trust = db::Database::Open(paths().trustWork);
    store::ReadReport trustRead;
    const data::Trust t = store::ReadTrust(*trust, QStringLiteral("main"), 5, trustRead);
    ASSERT_TRUE(trustRead.ok()) << trustRead.failure().toStdString();
    EXPECT_EQ(t.ForeignTaxCredits, 2500);
    EXPECT_EQ(t.ForeignTaxCreditsBF, 0);
    EXPECT_EQ(trust->Scalar("SELECT count(*) FROM TRUSTIncExpend WHERE ForeignTaxCreditsBF = 0").toInt(), 1);
    trust->Close();

    auto company = db::Database::Open(paths().companyWork);
    store::ReadReport companyRead;
    const data::Company c = store::ReadCompany(*company, QStringLiteral("main"), 3, companyRead);
    ASSERT_TRUE(companyRead.ok()) << companyRead.failure().toStdString();
    EXPECT_EQ(c.CompForeignTax, 3500);
    EXPECT_EQ(c.CompForeignTaxBF, 0);
    EXPECT_EQ(company->Scalar("SELECT count(*) FROM CompanyDetails WHERE CompForeignTaxBF = 0").toInt(), 1);
    company->Close();
}

// A micro business's receipts from its business assets sold (CompanyDetails.CompCapitalReceipts,
// Sixth Schedule par 6(a)) are a new typed figure: a company stored before keeps its turnover,
// reads no such receipts, and holds 0 in the stored row itself.
TEST_F(UpgradeKeepsClients, AnOlderCompanyReadsNoReceiptsFromBusinessAssetsSold) {
    const OldTables oldCompany(schema::CompanyTables(), {"CompanyDetails.CompCapitalReceipts"}, {});
    BuildOld(paths().companyWork, oldCompany);
    {
        auto company = db::Database::Open(paths().companyWork);
        ASSERT_FALSE(company->ColumnExists("CompanyDetails", "CompCapitalReceipts"));
        // The turnover of this type of company is stored in CompNetIncome, which is why that field
        // is checked after the upgrade.
        company->Execute("INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, TypeOfCompany, CompNetIncome) VALUES "
                         "(3, 'Old Co', 'Small business corporation (Turnover-based system)', 900000)");
        company->Close();
    }
    ASSERT_TRUE(schema::MAKENEWDB(paths()).ok);
    auto company = db::Database::Open(paths().companyWork);
    store::ReadReport companyRead;
    const data::Company c = store::ReadCompany(*company, QStringLiteral("main"), 3, companyRead);
    ASSERT_TRUE(companyRead.ok()) << companyRead.failure().toStdString();
    EXPECT_EQ(c.CompNetIncome, 900000);
    EXPECT_EQ(c.CompCapitalReceipts, 0);
    // Exactly one row, holding 0 and not NULL: the company was neither lost nor doubled, and its
    // new column was filled in the file.
    EXPECT_EQ(company->Scalar("SELECT count(*) FROM CompanyDetails WHERE CompCapitalReceipts = 0").toInt(), 1);
    company->Close();
}

} // namespace
