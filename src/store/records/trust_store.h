#pragma once
// The store of a trust: the working copy KelvTrust2026.Mdb written from the client data
// module, and the trust's rows of the master KelvTrust2026Lan.Mdb replaced by the working
// rows. The steps on the master are those of every client store (store/records/client_store.h)
// run with the trust's descriptor; the rows are written and read through the trust's
// bindings (store/records/trust_bindings.h).
//
// Each write is one transaction on a connection whose main file is the file written, so a
// save that fails or is killed at any point leaves each file with the old trust or the new
// one whole. The master write checks the lock it relies on inside its transaction.

#include "store/records/client_store.h"
#include "store/records/file_commands.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "store/records/record_walk.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace db {
class Database;
}
namespace data {
struct Trust;
}

namespace store {

// TRUSTDetails first, then the other 18 tables of a trust in the order every delete, copy
// and emptying takes them; opening takes a free row only.
const StoreDescriptor& TrustDescriptor();

// The trust's rows of the details, income and expenditure and list tables under `key`,
// inside the caller's transaction on `work`: the trust's rows of those tables are deleted
// and written afresh (a row an earlier fault doubled goes too).
void WriteTrustRows(db::Database& work, const data::Trust& t, const SaveHead& head, double key);

// The trust `key` of the file `alias` of `conn`: the details row, the income and
// expenditure row and the three lists (rows by key, in the order saved) into a fresh trust.
data::Trust ReadTrust(db::Database& conn, const QString& alias, double key, ReadReport& report);
// The same, entered at a row of TRUSTDetails (the off-line row found by its flag).
data::Trust ReadTrustAtRow(db::Database& conn, const QString& alias, qint64 rowid, ReadReport& report);

// Every trust of the file `alias` of `conn` in trust-number order, read through the same
// bindings as ReadTrust by one query per table stepped side by side (the admin manager's
// search over its snapshot), never a query per trust; a NULL or repeated number as
// store/records/record_walk.h says.
class TrustWalk : public RecordWalk {
  public:
    // db::Error when TRUSTDetails cannot be read; any other table that cannot be read is
    // named in every trust's report.
    // `range`: the trusts walked (every one by default).
    TrustWalk(db::Database& conn, const QString& alias, const KeyRange& range = {});
    // Reading only `only`'s columns (a table it does not name is not read; a member whose
    // column it does not name keeps a new trust's value), each as every reader reads it.
    TrustWalk(db::Database& conn, const QString& alias, const ReadList& only, const KeyRange& range = {});
    ~TrustWalk() override;

    // The current trust as ReadTrust reads it (only the list's columns when the walk was
    // given one); the walk then stands on the next trust.
    data::Trust Read(ReadReport& report);

  private:
    data::Trust readListed(ReadReport& report);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// "To save a file a Trust Name is required !" for a trust without a name; empty when it
// can be stored.
QString TrustSaveRefusal(const data::Trust& t);

// The open trust saved over its record to the master (EDITSAVETRUST; SaveOverFile with
// SaveOverMode::Master, store/records/file_commands.h): refused without a name or when the
// master row no longer holds this log-on's lock. The off-line save (SaveOverMode::OffLine)
// writes the working copy only, under 999999 for a trust without a number; TrustTempSave
// stays set until a save reaches the master.
SaveOutcome EDITSAVETRUST();

// The open trust stored as a new trust (SaveAsNew with SaveNewMode::NewClient,
// store/records/file_commands.h; Save As is its SaveNewMode::SaveAs) under the next trust
// number, which it keeps as
// a stored trust. The trust's state changes only once the master committed; a failed try
// keeps its number for the next. The trust stays open: a leave unloads it afterwards.
SaveOutcome SAVETRUSTSUB();

// Leaves the open trust (NEWUNLOADTRUST, UnloadClient(data::Kind::Trust)): frees its master row by its number and this
// log-on's token (a release that cannot be written is told: WindowSide::ReleaseFailed),
// empties the working trust tables and their Temp twins in one transaction (the tables kept
// while they hold an off-line save not yet stored, the twins emptied) and resets the trust. The window layer closes the trust's
// windows before it calls this (app::NEWUNLOADTRUST), so they close on the trust they show.
UnloadResult NEWUNLOADTRUST();

// Deletes the trust `key` from the master's 19 tables, one transaction: a trust another
// log-on holds is refused with 3260, one that is gone raises 3021.
void DeleteTrustFromMaster(const QString& masterPath, double key, const LockHolder& lock);

} // namespace store
