#pragma once
// The working-table routines of the open individual, trust and company, over the client
// data module: each opens its working database at the path the start-up set
// (data::CD().app.DbPathPersonWork, DbPathTrustWork, DbPathCompanyWork), takes the keys
// from the client's data and runs the matching routine of WorkTables.h.
//
// Every routine raises db::Error when its database cannot be opened or a statement fails;
// a routine that writes list tables then has changed nothing (one transaction), and a
// failed load leaves the twins empty rather than holding another client's rows. The caller
// reports the error: a save that could not write its list rows has not saved, and an open
// whose working rows could not be loaded must not be saved over the stored rows.
//
// Keys at the calls:
//   individual  load: CurrentDclno; store: deletes CurrentDclno's rows, saves under
//               TempRowsDclno; re-key (save-as): CurrentDclno -> TempRowsDclno.
//   trust       load: CurTDCLNO; save/insert: CurTDCLNO -> TrustItemiseKey.
//   company     load: CurCDCLNO; store/re-key: CurCDCLNO -> CompanyItemiseKey.

class QString;

namespace worktables {

// Individual: the 37 working twins of Kelv2026.mdb.
void ClearTempListTables();
// Also sets ItemiseForTaxCredit and ItemiseForInvDivInc to 1 when the person's foreign tax
// credit, respectively foreign interest and dividend lines hold an amount; never to 0.
void LoadTempListTables();
void StoreTempListTables();
void RekeyTempListTables();

// Trust: the 14 working itemise twins of KelvTrust2026.Mdb.
void ClearTempTrustItemise();
void LoadTempTrustItemise();
void SaveTempTrustItemise();
void InsertTempTrustItemise();

// Company: TempAdjustments of KelvCompany2026.Mdb.
void ClearTempAdjustments();
void LoadTempAdjustments();
void StoreCompanyAdjustments();
void RekeyTempAdjustments();
// Deletes the Adjustments lines of CurCDCLNO from the master company database at
// `masterPath` (the company Delete dialog, after the deletion was confirmed). The working
// tables are not touched.
void DeleteCompanyAdjustments(const QString& masterPath);

} // namespace worktables
