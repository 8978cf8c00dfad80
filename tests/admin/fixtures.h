#pragma once
// The admin manager's search tests: a program folder with the print database and the
// search templates, a master person database in a server folder of its own, and
// taxpayers written into the master through the person store's bindings; the open
// clients start settled as they stand.

#include "admin/kam_search_frame.h"
#include "support/TempProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <vector>

namespace data {
struct Person;
}

namespace testing_support {

// The main window's release of the open client, stood in for: each step does what the
// test gives it (nothing unless told).
struct ReleaseStandIn final : admin::OpenClientRelease {
    std::function<void()> leavePerson;
    std::function<bool()> leaveTrust, leaveCompany; // unset: the client leaves
    void LeavePerson() override {
        if (leavePerson) leavePerson();
    }
    bool LeaveTrust() override { return run(leaveTrust); }
    bool LeaveCompany() override { return run(leaveCompany); }

  private:
    static bool run(const std::function<bool()>& f) { return f ? f() : true; }
};

class KAMSearchTest : public ProgramFolderTest {
  public:
    // A taxpayer with one certificate of salary (code 3601) and the names given.
    static data::Person Taxpayer(const QString& surname, const QString& initials, double salary);

  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `p` into the master as file `key`.
    void AddTaxpayer(double key, const data::Person& p);
    // Sets stored columns of a master row that no binding writes (the register's ticks).
    void SetStored(double key, const QString& column, const QVariant& value);
    // The rows of a print table, ordered as written: each row column -> value.
    std::vector<std::map<QString, QVariant>> Rows(const QString& table) const;
    QString Heading() const;

    QString master;
    ReleaseStandIn release; // set as the searches' release for the test
};

// The SHA-256 of a file's bytes: whether a search left a database untouched.
QByteArray digest(const QString& path);

} // namespace testing_support
