// The next file number of each kind of client on both kinds of practice server: one above
// the counter and the highest stored number a save can give (1 to 32 767). A client left
// under a number no save gives (the working copy's placeholder 999 999, as another program
// or an old copy can leave it) lists, opens and saves, but decides nothing about the next
// number, neither while it is stored nor once it is deleted; the true limit still refuses.

#include "store/network_fixture.h"
#include "store/server_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/records/client_store.h"
#include "store/records/company_store.h"
#include "store/records/person_store.h"
#include "store/server/server_master.h"
#include "store/records/trust_store.h"

#include <gtest/gtest.h>

using namespace store;
using namespace testing_support;

namespace {

enum class Kind { Folder, Server };

std::string KindName(const testing::TestParamInfo<Kind>& i) {
    return i.param == Kind::Folder ? "ServerFolder" : "PostgreSQL";
}

const QStringList kIds = {"Kelv2026",       "DCLNO",  "Surname",        "TRUSTDetails",      "TDCLNO",      "TrustName",
                          "CompanyDetails", "CDCLNO", "CompanyRegName", "FileNumberCounter", "HighestDclno"};

struct ClientKindCase {
    const char* what;
    const StoreDescriptor& (*descriptor)();
    QString MasterPaths::*master;
    const char* nameColumn;
};
const ClientKindCase kKinds[] = {
    {"person", PersonDescriptor, &MasterPaths::person, "Surname"},
    {"trust", TrustDescriptor, &MasterPaths::trust, "TrustName"},
    {"company", CompanyDescriptor, &MasterPaths::company, "CompanyRegName"},
};

} // namespace

class FileNumbersOnBothKinds : public NetworkTest, public testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        if (GetParam() == Kind::Server) {
            const ServerMasters s = MakeServerMasters();
            ASSERT_FALSE(HasFailure());
            masters = s.masters;
        }
        LogOnAs("Anna", "tok-a");
    }
    void Store(const ClientKindCase& k, double key) {
        const StoreDescriptor& d = k.descriptor();
        ExecOn(masters.*k.master,
               QString("INSERT INTO %1 (%2, %3) VALUES (?, 'Stored')").arg(d.clientTable, d.keyColumn, k.nameColumn),
               kIds, {key});
    }
    void SetCounter(const ClientKindCase& k, double value) {
        ExecOn(masters.*k.master, "DELETE FROM FileNumberCounter", kIds);
        ExecOn(masters.*k.master, "INSERT INTO FileNumberCounter (HighestDclno) VALUES (?)", kIds, {value});
    }
};

TEST_P(FileNumbersOnBothKinds, AClientUnderThePlaceholderNumberDecidesNoNewNumber) {
    for (const ClientKindCase& k : kKinds) {
        SCOPED_TRACE(k.what);
        const StoreDescriptor& d = k.descriptor();
        const QString master = masters.*k.master;
        Store(k, 2);
        Store(k, 999999);
        SetCounter(k, 5);
        double next = 0;
        const StepResult given = RunMasterStep([&] { next = AllocateClientNumber(d, master); });
        ASSERT_TRUE(given.ok()) << given.description.toStdString();
        EXPECT_EQ(next, 6);
        // A stored number above the counter still counts.
        Store(k, 40);
        EXPECT_EQ(AllocateClientNumber(d, master), 41);
        // Deleted, the stray client does not raise the counter past every number either.
        DeleteClientFromMaster(d, master, 999999, {"Anna", "tok-a"});
        EXPECT_EQ(AllocateClientNumber(d, master), 42);
    }
}

TEST_P(FileNumbersOnBothKinds, TheTrueLimitStillRefusesANewNumber) {
    struct Case {
        double stored; // 0: none
        double counter;
        double next; // 0: refused
    } const cases[] = {
        {32766, 0, 32767}, {32767, 0, 0}, {0, 32766, 32767}, {0, 32767, 0}, {999999, 32767, 0}, {999999, 32766, 32767},
    };
    for (const ClientKindCase& k : kKinds) {
        const StoreDescriptor& d = k.descriptor();
        const QString master = masters.*k.master;
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1 stored %2 counter %3").arg(k.what).arg(c.stored).arg(c.counter).toStdString());
            ExecOn(master, QString("DELETE FROM %1").arg(d.clientTable), kIds);
            if (c.stored != 0) Store(k, c.stored);
            SetCounter(k, c.counter);
            double next = 0;
            const StepResult r = RunMasterStep([&] { next = AllocateClientNumber(d, master); });
            if (c.next == 0) {
                EXPECT_FALSE(r.ok());
                EXPECT_EQ(r.number, db::err::Overflow);
                EXPECT_TRUE(r.description.contains("number 32767, the highest")) << r.description.toStdString();
            } else {
                ASSERT_TRUE(r.ok()) << r.description.toStdString();
                EXPECT_EQ(next, c.next);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileNumbersOnBothKinds, testing::Values(Kind::Folder, Kind::Server), KindName);
