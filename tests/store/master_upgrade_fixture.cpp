#include "store/master_upgrade_fixture.h"

#include "platform/db/db.h"
#include "store/master_upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testing_support {

void OldServerFolderTest::SetUp() {
    TrustStoreTest::SetUp();
    AddClients(2);
    MakeOld();
    saved = folder.file("old-server");
    QDir().mkpath(saved);
    for (const QString& f : files()) ASSERT_TRUE(QFile::copy(f, saved + "/" + QFileInfo(f).fileName()));
}

void OldServerFolderTest::Restore() {
    for (const QString& f : files()) {
        QFile::remove(f);
        QFile::remove(f + "-journal");
        ASSERT_TRUE(QFile::copy(saved + "/" + QFileInfo(f).fileName(), f));
    }
}

void OldServerFolderTest::MakeOld() {
    auto p = db::Database::Open(masters.person);
    p->DropColumn("Kelv2026", "SaveStamp");
    p->DropColumn("Kelv2026", "BaseStamp");
    p->Close();
    auto t = db::Database::Open(masters.trust);
    t->Execute("INSERT INTO TandBenDetails (TDCLNO, TBMaxNum, TrustNum, TrustBenName) VALUES (1, 1, 1, 'Kept')");
    t->DropColumn("TandBenDetails", "TBResident");
    t->Close();
    auto c = db::Database::Open(masters.company);
    c->Execute("DROP TABLE Adjustments");
    c->Close();
    auto s = db::Database::Open(sys);
    s->DropIndex("UserNames", "UserNameIndex");
    s->DropColumn("UserNames", "Supervisor");
    s->Close();
}

QStringList OldServerFolderTest::OldMissing() {
    return {"Kelv2026.SaveStamp", "Kelv2026.BaseStamp",   "TandBenDetails.TBResident",
            "Adjustments",        "UserNames.Supervisor", "UserNames index UserNameIndex"};
}

QStringList OldServerFolderTest::MissingNow() const {
    using K = store::ServerFileKind;
    QStringList all;
    const K kinds[] = {K::PersonMaster, K::TrustMaster, K::CompanyMaster, K::SysAdmin};
    for (int i = 0; i < 4; ++i) all << store::MissingFromServerFile(files()[i], kinds[i]);
    return all;
}

} // namespace testing_support
