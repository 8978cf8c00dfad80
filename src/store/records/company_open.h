#pragma once
// Opening a stored company from the company list, and the recovery of a company left in
// the working copy by a temporary off-line save. Headless: nothing here shows a message.
//
// The open:
//  1. The lock first, one short master transaction: the conditional update that must
//     change the company's one row (free, or already this log-on's). Refused, nothing
//     else happens and the holder is named.
//  2. One transaction on the working copy, the master attached: the working company
//     tables emptied, the company's row and adjustment lines copied by key, the row read
//     through the binding into a fresh company, TempAdjustments loaded. Any failure rolls
//     the step back and frees the lock, so nothing is opened that could be saved over the
//     stored rows.
//  3. The old company's windows closed (the caller's closeOldWindows, while they still show
//     it), then the fresh company swapped in, its figures formed and settled
//     (SettleOpenedClient, client_open.h: the same last step for the three kinds).
// A working copy that holds a temporary off-line save is never emptied by an open.

#include "store/folder/master_db.h"
#include "store/records/client_open.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace store {

// Opens the company `key` of DbPathCompanyMain into DbPathCompanyWork and the client data
// module under the current log-on. Opened, the company is loaded with CompanySelKey = key, and
// settled as the stored file `key` (its session's data::ClientFile). Once the read has
// succeeded, and before the fresh company takes the old one's place, closeOldWindows runs
// (the window layer closes the old company's windows); a headless caller has none.
OpenResult OpenCompany(double key, const std::function<void()>& closeOldWindows = {});

// "This Company Assessment has already been opened by: " and the holder.
QString CompanyAlreadyOpenedMessage(const QString& holder);

struct CompanyRecoverResult {
    bool found = false;     // the working copy holds an off-line company
    bool loaded = false;    // the company is in the client data
    QStringList failures;   // what could not be read, for the message
    QStringList unreadable; // "CompanyDetails.column" whose stored value no member can hold
};
// The company a temporary off-line save left in the working copy, found by its TempSave
// flag, read through the binding, its figures formed and settled as after an open
// (SettleOpenedClient), and flagged so that the next Save writes over its stored record (a
// stored number) or stores it as new (999999). No master is opened, no
// lock taken and nothing copied; a row that cannot be read stays where it is.
CompanyRecoverResult RecoverOfflineCompany();

} // namespace store
