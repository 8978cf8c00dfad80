#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using testing_support::ProgramFolderTest;
using worktables::Catalogue;
using worktables::ListTable;

namespace {

db::ColumnDef col(const QString& name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    return c;
}
db::ColumnDef requiredCol(const QString& name, double def) {
    db::ColumnDef c = col(name, db::FieldType::Double);
    c.required = true;
    c.defaultValue = def;
    return c;
}

// A small person database: two list tables and their twins, shaped as the real ones.
constexpr ListTable kPair[] = {{"Donation", "TempDonation"}, {"ForTaxCredits", "TempForTaxCredits"}};
const Catalogue kCat{"DCLNO", kPair};

class WorkTablesTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        d = db::Database::Create(folder.file("Kelv2026.mdb"));
        for (const char* t : {"Donation", "TempDonation"})
            d->CreateTable(t,
                           {col("In Use", db::FieldType::Boolean), col("DCLNO", db::FieldType::Double),
                            col("Fund/Organisation", db::FieldType::Text, 60), col("Donation", db::FieldType::Double)});
        for (const char* t : {"ForTaxCredits", "TempForTaxCredits"})
            d->CreateTable(t, {col("In Use", db::FieldType::Boolean), col("DCLNO", db::FieldType::Double),
                               requiredCol("Code", 4113), col("Source", db::FieldType::Text, 60),
                               col("Amount", db::FieldType::Double)});
    }
    void addDonation(const char* table, double key, const QString& fund, double amount) {
        d->Execute(QString("INSERT INTO %1 (\"DCLNO\", \"Fund/Organisation\", \"Donation\") VALUES (?, ?, ?)")
                       .arg(db::Quote(table)),
                   {key, fund, amount});
    }
    int count(const char* table, double key) {
        return d->Scalar(QString("SELECT COUNT(*) FROM %1 WHERE \"DCLNO\" = ?").arg(db::Quote(table)), {key}).toInt();
    }
    int count(const char* table) { return d->Scalar(QString("SELECT COUNT(*) FROM %1").arg(db::Quote(table))).toInt(); }
    quint32 changeCounter() const {
        QFile f(folder.file("Kelv2026.mdb"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        const QByteArray h = f.read(28);
        return quint32(quint8(h[24])) << 24 | quint32(quint8(h[25])) << 16 | quint32(quint8(h[26])) << 8 |
               quint8(h[27]);
    }
    std::shared_ptr<db::Database> d;
};

TEST_F(WorkTablesTest, LoadCopiesOnlyTheOpenedClientsRows) {
    addDonation("Donation", 12, "Red Cross", 100);
    addDonation("Donation", 17, "SPCA", 250);
    addDonation("Donation", 17, "Hospice", 50);
    addDonation("TempDonation", 12, "left from person 12", 1);
    worktables::Load(*d, kCat, 17);
    EXPECT_EQ(count("TempDonation"), 2);
    EXPECT_EQ(count("TempDonation", 17), 2);
    EXPECT_EQ(count("Donation"), 3); // list tables untouched
}

TEST_F(WorkTablesTest, LoadReportsForeignTaxCreditLinesWithAnAmount) {
    d->Execute("INSERT INTO \"ForTaxCredits\" (\"DCLNO\", \"Source\") VALUES (5, 'no amount')");
    EXPECT_FALSE(worktables::Load(*d, worktables::PersonCatalogue(), 5).forTaxCreditLines);
    d->Execute("INSERT INTO \"ForTaxCredits\" (\"DCLNO\", \"Source\", \"Amount\") VALUES (5, 'UK', 30)");
    EXPECT_TRUE(worktables::Load(*d, worktables::PersonCatalogue(), 5).forTaxCreditLines);
}

TEST_F(WorkTablesTest, StoreReplacesTheClientsRowsAndKeysPlaceholders) {
    addDonation("Donation", 40, "old row of 40", 1);
    addDonation("Donation", 41, "another client", 2);
    addDonation("TempDonation", worktables::PlaceholderKey, "typed before the first save", 10);
    addDonation("TempDonation", 40, "loaded", 20);
    addDonation("TempDonation", 7, "stray row", 30);
    worktables::Store(*d, kCat, 40, 40);
    EXPECT_EQ(count("Donation", 40), 2);
    EXPECT_EQ(count("Donation", 41), 1);
    EXPECT_EQ(count("Donation", 7), 0);
    EXPECT_EQ(count("TempDonation", 40), 2); // the twins are not emptied by a save
    EXPECT_EQ(count("TempDonation", worktables::PlaceholderKey), 0);
    // Two stores in a row leave each row once.
    worktables::Store(*d, kCat, 40, 40);
    EXPECT_EQ(count("Donation", 40), 2);
}

TEST_F(WorkTablesTest, RekeyAppendsUnderTheNewNumberAndKeepsTheOld) {
    addDonation("Donation", 12, "person 12", 5);
    addDonation("TempDonation", 12, "person 12", 5);
    worktables::Rekey(*d, kCat, 12, 40);
    EXPECT_EQ(count("Donation", 12), 1);
    EXPECT_EQ(count("Donation", 40), 1);
    EXPECT_EQ(count("TempDonation", 40), 1);
    EXPECT_EQ(count("TempDonation", 12), 0);
}

TEST_F(WorkTablesTest, AFailedStoreLeavesTheListTablesAsTheyWere) {
    addDonation("Donation", 40, "kept", 1);
    addDonation("TempDonation", 40, "fine", 2);
    // An over-long text in the twin of the second table makes its append fail, after the
    // first table was already replaced.
    d->DropTable("ForTaxCredits");
    d->CreateTable("ForTaxCredits", {col("In Use", db::FieldType::Boolean), col("DCLNO", db::FieldType::Double),
                                     col("Code", db::FieldType::Double), col("Source", db::FieldType::Text, 5),
                                     col("Amount", db::FieldType::Double)});
    d->Execute("INSERT INTO \"ForTaxCredits\" (\"DCLNO\", \"Source\", \"Amount\") VALUES (40, 'UK', 3)");
    d->Execute("INSERT INTO \"TempForTaxCredits\" (\"DCLNO\", \"Source\", \"Amount\") VALUES (40, 'far too long', 3)");
    try {
        worktables::Store(*d, kCat, 40, 40);
        FAIL() << "the store should report the failure";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::FieldTooSmall);
    }
    EXPECT_EQ(count("Donation", 40), 1);
    EXPECT_EQ(d->Scalar("SELECT \"Fund/Organisation\" FROM \"Donation\"").toString(), "kept");
    EXPECT_EQ(count("ForTaxCredits", 40), 1);
}

TEST_F(WorkTablesTest, ClearEmptiesEveryTwinAndIsHarmlessTwice) {
    addDonation("TempDonation", 3, "x", 1);
    worktables::Clear(*d, kCat);
    worktables::Clear(*d, kCat);
    EXPECT_EQ(count("TempDonation"), 0);
}

// Every start clears the twins: over twins already empty the clear writes nothing to the
// file (its change counter, bytes 24 to 27 of the header, stays), so it waits on no sync.
TEST_F(WorkTablesTest, ClearOfEmptyTwinsWritesNothing) {
    addDonation("TempDonation", 3, "x", 1);
    worktables::Clear(*d, kCat);
    const quint32 before = changeCounter();
    worktables::Clear(*d, kCat);
    EXPECT_EQ(changeCounter(), before);
    addDonation("TempDonation", 3, "y", 2);
    worktables::Clear(*d, kCat);
    EXPECT_NE(changeCounter(), before);
    EXPECT_EQ(count("TempDonation"), 0);
}

TEST(WorkTablesCatalogue, HasEveryTwin) {
    EXPECT_EQ(worktables::PersonCatalogue().tables.size(), 37u);
    EXPECT_EQ(worktables::TrustCatalogue().tables.size(), 14u);
    EXPECT_EQ(worktables::CompanyCatalogue().tables.size(), 2u); // the adjustments and the capital gains
    for (const auto* cat :
         {&worktables::PersonCatalogue(), &worktables::TrustCatalogue(), &worktables::CompanyCatalogue()})
        for (const auto& t : cat->tables) EXPECT_EQ(QString(t.twin), QString("Temp") + t.table);
}

} // namespace
