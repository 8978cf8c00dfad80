#pragma once
// The clears of the working tables of the individual, trust and company, over the client
// data module: each opens its working database at the path the start-up set
// (data::CD().app.DbPathPersonWork, DbPathTrustWork, DbPathCompanyWork) and empties every
// working twin of the kind (WorkTables.h). The opens and saves of the store load and write
// the twins under the client's own keys (store/records).
//
// Every routine raises db::Error when its database cannot be opened or a statement fails,
// and then has changed nothing (one transaction); the caller reports the error.

namespace worktables {

// Individual: the 37 working twins of Kelv2026.mdb.
void ClearTempListTables();
// Trust: the 14 working itemise twins of KelvTrust2026.Mdb.
void ClearTempTrustItemise();
// Company: TempAdjustments of KelvCompany2026.Mdb.
void ClearTempAdjustments();

} // namespace worktables
