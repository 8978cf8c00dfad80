#pragma once
// A server folder as an earlier version left it: the masters and the users' register
// without the tables, columns and index added since (the trust beneficiary's residence
// TBResident, the person's save stamps, the company's adjustments, the supervisor mark and
// the register's user index), with a client stored in each master.

#include "store/trust_store_fixture.h"

#include <QStringList>

namespace testing_support {

class OldServerFolderTest : public TrustStoreTest {
  protected:
    void SetUp() override;
    // Takes this version's additions out of the four files of `server`.
    void MakeOld();
    // What each of the four files lacks, person master first.
    QStringList MissingNow() const;
    // What MakeOld takes out, as store::MissingFromServerFile names it, in file order.
    static QStringList OldMissing();
    QStringList files() const { return {masters.person, masters.trust, masters.company, sys}; }
    // Puts the old folder as SetUp left it back in place, with no journal beside a file.
    void Restore();

    QString saved; // the old folder's files as SetUp left them
};

} // namespace testing_support
