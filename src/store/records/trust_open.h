#pragma once
// Opening a stored trust from the master (the trust file list frmBrowseTrust) and the
// recovery of a trust a temporary off-line save left in the working copy. Headless: they
// show nothing and return how they ended.
//
// The open is the person's (store/records/client_store.h RunOpen) with the trust's descriptor:
// the lock first (a free row only), then one transaction on the working copy that empties
// and copies the 19 tables and reads them through the trust's bindings into a fresh
// data::Trust, put in place only when the open completes. A failed copy or read frees the
// lock and opens nothing.

#include "store/records/person_open.h"

#include <QString>
#include <vector>

namespace store {

// "This Trust Assessment has already been opened by: " and the holder.
QString TrustAlreadyOpenedMessage(const QString& holder);

// Opens the trust `key` of the master DbPathTrustMain into the working copy
// DbPathTrustWork and the client data module, under the current log-on. Opened, the trust
// is loaded with TrustSelKey = key, and settled as the stored file `key` (its session's
// data::ClientFile). Once the read has succeeded, and before the fresh trust
// takes the old one's place, closeOldWindows runs (the window layer closes the old trust's
// windows); a headless caller has none. The trust's figures are then formed and it is
// settled (SettleOpenedClient, client_open.h), as at a recovery.
OpenResult OpenTrust(double key, const std::function<void()>& closeOldWindows = {});

// The trust a temporary off-line save left in the working copy, found by its TempSave flag
// (after a Save As the copy holds two trusts), read at that row. A stored number (below
// 999999) is saved over its master record at the next Save, which takes the lock then;
// 999999 is stored as a new trust. Its figures are formed and it is settled as after an
// open (SettleOpenedClient). The master is not opened and the rows are left as they are,
// whatever fails.
RecoverResult RecoverOfflineTrust();

// A line of the trust file list: a trust of the master as it stands at the reading.
struct TrustListLine {
    double tdclno = 0;
    QString name, regNo, taxNo, user;
};
// Every trust of the master at `masterPath` in name order (without regard to case; one
// name in the order saved), in one query; raises db::Error when it cannot be read.
std::vector<TrustListLine> ReadTrustList(const QString& masterPath);

} // namespace store
