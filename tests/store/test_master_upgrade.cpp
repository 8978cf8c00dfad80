// The server folder brought to this version's tables at the log-on: what an old folder
// lacks is added with every row kept, a value typed into a new column is saved and comes
// back, a save into a master that lacks a column is refused rather than losing it, and a
// master that cannot be brought up to date is named with its reason.

#include "store/master_upgrade_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/master_upgrade.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

QVariant Value(const QString& path, const QString& sql, const QVariantList& params = {}) {
    auto d = db::Database::Open(path);
    const QVariant v = d->Scalar(sql, params);
    d->Close();
    return v;
}

QByteArray Digest(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Trust 1 of the master, held by Anna and filled with two beneficiaries, the second not
// resident (TBResident 0), saved over its record.
store::SaveOutcome SaveNonResidentBeneficiary(const store::MasterPaths& masters, const QString& work) {
    auto d = db::Database::Open(masters.trust);
    d->Execute("UPDATE TRUSTDetails SET UserName = 'Anna', LockToken = 'tok-a' WHERE TDCLNO = 1");
    d->Close();
    auto& trust = data::CD().trust;
    FillTrustGeneration(trust, 1, 5, work);
    trust.Beneficiaries.assign(2, data::TrustBeneficiary{});
    trust.Beneficiaries[0].TrustBenName = "Resident";
    trust.Beneficiaries[1].TrustBenName = "Abroad";
    trust.Beneficiaries[1].TBResident = 0;
    return store::EDITSAVETRUST();
}

class MasterUpgrade : public OldServerFolderTest {
  protected:
    void SetUp() override {
        OldServerFolderTest::SetUp();
        LogOnAsInRegister("Anna", "tok-a");
    }
};

// A folder this version made lacks nothing; the log-on's step then only reads each file.
TEST_F(NetworkTest, AFolderThisVersionMadeLacksNothingAndIsNotWritten) {
    QByteArray before[4];
    const QStringList files{masters.person, masters.trust, masters.company, sys};
    for (int i = 0; i < 4; ++i) before[i] = Digest(files[i]);
    using K = store::ServerFileKind;
    EXPECT_TRUE(store::MissingFromServerFile(masters.person, K::PersonMaster).isEmpty());
    EXPECT_TRUE(store::MissingFromServerFile(masters.trust, K::TrustMaster).isEmpty());
    EXPECT_TRUE(store::MissingFromServerFile(masters.company, K::CompanyMaster).isEmpty());
    EXPECT_TRUE(store::MissingFromServerFile(sys, K::SysAdmin).isEmpty());
    const store::MasterUpgradeResult r = store::UpgradeServerMasters(masters, sys);
    ASSERT_TRUE(r.ok()) << r.step.description.toStdString();
    EXPECT_TRUE(r.upgraded.isEmpty());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Digest(files[i]), before[i]) << files[i].toStdString();
}

TEST_F(MasterUpgrade, AnOldFolderGetsWhatItLacksAndKeepsItsRows) {
    EXPECT_EQ(MissingNow(), OldMissing());
    const store::MasterUpgradeResult r = store::UpgradeServerMasters(masters, sys);
    ASSERT_TRUE(r.ok()) << r.step.description.toStdString();
    EXPECT_EQ(r.upgraded, files());
    EXPECT_TRUE(MissingNow().isEmpty()) << MissingNow().join(", ").toStdString();
    // The rows stored before are there, the new columns with their defaults.
    EXPECT_EQ(Value(masters.person, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString(), "Client 2");
    EXPECT_EQ(Value(masters.trust, "SELECT TrustBenName || '|' || TBResident FROM TandBenDetails WHERE TDCLNO = 1")
                  .toString(),
              "Kept|1");
    EXPECT_EQ(Value(masters.company, "SELECT CompanyRegName FROM CompanyDetails WHERE CDCLNO = 1").toString(),
              "Acme (Pty) Ltd");
    EXPECT_EQ(Value(masters.company, "SELECT count(*) FROM Adjustments").toInt(), 0);
    // A second log-on finds nothing to add.
    const store::MasterUpgradeResult again = store::UpgradeServerMasters(masters, sys);
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.upgraded.isEmpty());
}

// The fault: the copy into an old master took only the columns both files hold, so the
// save said it was stored and the beneficiary's residence was gone at the next open.
TEST_F(MasterUpgrade, AnOldMastersSaveIsRefusedNamingTheColumnRatherThanLosingIt) {
    const QString before = Value(masters.trust, "SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = 1").toString();
    const store::SaveOutcome s = SaveNonResidentBeneficiary(masters, work);
    EXPECT_FALSE(s.saved);
    EXPECT_FALSE(s.offline);
    EXPECT_TRUE(s.failure.contains("TBResident") || s.step.description.contains("TBResident"))
        << s.failure.toStdString() << " / " << s.step.description.toStdString();
    // The master is as it was.
    EXPECT_EQ(Value(masters.trust, "SELECT TrustName FROM TRUSTDetails WHERE TDCLNO = 1").toString(), before);
    EXPECT_EQ(Value(masters.trust, "SELECT TrustBenName FROM TandBenDetails WHERE TDCLNO = 1").toString(), "Kept");
}

TEST_F(MasterUpgrade, AfterTheLogOnsUpgradeANonResidentBeneficiaryIsSavedAndComesBack) {
    ASSERT_TRUE(store::UpgradeServerMasters(masters, sys).ok());
    const store::SaveOutcome s = SaveNonResidentBeneficiary(masters, work);
    ASSERT_TRUE(s.saved) << s.failure.toStdString();
    // Reopened from the master by another log-on.
    auto d = db::Database::Open(masters.trust);
    d->Execute("UPDATE TRUSTDetails SET UserName = NULL, LockToken = NULL WHERE TDCLNO = 1");
    d->Close();
    data::CD().trust = data::Trust{};
    LogOnAsInRegister("Ben", "tok-b");
    const store::OpenResult o = store::OpenTrust(1);
    ASSERT_TRUE(o.ok()) << o.failure.toStdString();
    const auto& back = data::CD().trust.Beneficiaries;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].TBResident, 1);
    EXPECT_EQ(back[1].TrustBenName, "Abroad");
    EXPECT_EQ(back[1].TBResident, 0);
}

// A master that cannot be brought up to date is left as it was and named with the reason.
TEST_F(MasterUpgrade, AMasterThatCannotBeUpgradedIsNamedWithItsReasonAndLeftAsItWas) {
    struct Case {
        const char* what;
        std::function<std::function<void()>()> arrange; // returns what ends the arrangement
        QString file;
        const char* reason;
        store::StepOutcome outcome;
    } cases[] = {
        {"another workstation writing the trust master longer than the wait",
         [&]() -> std::function<void()> {
             auto other = db::Database::Open(masters.trust);
             other->BeginTrans();
             other->Execute("UPDATE TRUSTDetails SET TrustName = TrustName");
             return [other] {
                 other->Rollback();
                 other->Close();
             };
         },
         masters.trust, "kept it busy for longer than Kelvor waits", store::StepOutcome::Busy},
        {"a damaged company master",
         [&]() -> std::function<void()> {
             QFile f(masters.company);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, 'x'));
             return [] {};
         },
         masters.company, "", store::StepOutcome::Failed},
    };
    data::CD().app.MasterBusyTimeoutMs = 300; // the wait that must run out
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restore();
        const QByteArray before = Digest(c.file);
        const std::function<void()> end = c.arrange();
        const store::MasterUpgradeResult r = store::UpgradeServerMasters(masters, sys);
        end();
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.file, c.file);
        EXPECT_EQ(r.step.outcome, c.outcome);
        const QString text = store::MasterUpgradeMessage(r);
        EXPECT_TRUE(text.contains(c.file)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_TRUE(text.contains("The log-on was stopped")) << text.toStdString();
        if (c.outcome == store::StepOutcome::Busy) {
            EXPECT_EQ(Digest(c.file), before);
            EXPECT_EQ(store::MissingFromServerFile(c.file, store::ServerFileKind::TrustMaster),
                      QStringList{"TandBenDetails.TBResident"});
        }
        // The files before it were brought up to date; those after it were not touched.
        EXPECT_TRUE(store::MissingFromServerFile(masters.person, store::ServerFileKind::PersonMaster).isEmpty());
        EXPECT_EQ(store::MissingFromServerFile(sys, store::ServerFileKind::SysAdmin).size(), 2);
    }
}

} // namespace
