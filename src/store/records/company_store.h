#pragma once
// The store of a company: the working copy KelvCompany2026.Mdb written from the client
// data module, and the company's rows of the master KelvCompany2026Lan.Mdb (CompanyDetails
// and its Adjustments lines) replaced by the working rows, keyed by CDCLNO.
//
// The steps on the master are those of every client store (store/records/client_store.h), run
// with the company's descriptor: each write is one transaction on a connection whose main
// file is the file written (the working rows first, then the master with the working file
// attached), so a save that fails or is killed at any point leaves each file with the
// old company or the new one whole, and a retry stores it once.

#include "store/records/client_store.h"
#include "store/records/file_commands.h"
#include "store/records/client_reader.h"
#include "store/records/record_walk.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Database;
}
namespace data {
struct Company;
}

namespace store {

// CompanyDetails (TempSave, the lock and its token stay out of every copy) and Adjustments.
const StoreDescriptor& CompanyDescriptor();

// The head columns a save writes on the working row.
using CompanyHead = SaveHead;

// The working row of `key`, inside the caller's transaction: edited, or added when the
// copy has none, with the head and every bound column.
void WriteCompanyRow(db::Database& work, const data::Company& c, const CompanyHead& head, double key);

// The company `key` of the file `alias` of `conn` read through the binding into a fresh
// company (Null columns keep the new company's values). `report` says whether the row was
// found (personRow) and names every column the file lacks and every stored value the
// member cannot hold (that member keeps the new company's value), as the person's and the
// trust's readers do.
data::Company ReadCompany(db::Database& conn, const QString& alias, double key, ReadReport& report);

// The same, entered at a row of the working CompanyDetails (the off-line row found by its
// flag): its CDCLNO comes back in report.key.
data::Company ReadCompanyAtRow(db::Database& conn, qint64 rowid, ReadReport& report);

// Every company of the file `alias` of `conn` in company-number order, read through the
// same bindings as ReadCompany by one query stepped row by row (the admin manager's search
// over its snapshot); a NULL or repeated number as store/records/record_walk.h says.
class CompanyWalk : public RecordWalk {
  public:
    // db::Error when CompanyDetails cannot be read; `range`: the companies walked (every one
    // by default).
    CompanyWalk(db::Database& conn, const QString& alias, const KeyRange& range = {});
    // Reads only the columns of CompanyDetails that `only` lists (the admin manager's
    // computed search); every other member keeps a new company's value. A listed column the
    // file lacks is reported missing, as the whole read reports it.
    CompanyWalk(db::Database& conn, const QString& alias, const ReadList& only, const KeyRange& range = {});
    ~CompanyWalk() override;

    // The current company as ReadCompany reads it; the walk then stands on the next one.
    data::Company Read(ReadReport& report);

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A line of the company lists (browse and delete): a company of the master as it stands.
struct CompanyListLine {
    double key = 0;
    QString regName, regNo, user; // CompanyRegName, CompanyRegNo, UserName (missing: empty)
};
// Every company of the master in registered-name order (without regard to case; one name
// in the order saved), in one query; raises db::Error when it cannot be read.
std::vector<CompanyListLine> ReadCompanyList(const QString& masterPath);

// "To save a file a Company Name is required !" for a blank registered name, else "".
QString CompanySaveRefusal(const data::Company& c);

// The open company saved over its stored record to the master (SaveOverFile with
// SaveOverMode::Master, store/records/file_commands.h): refused without a name or when the
// master row no longer holds this log-on's lock (a company recovered from an off-line save
// takes it). The off-line save (SaveOverMode::OffLine) writes the working copy only (under
// 999999 for a company never stored).
SaveOutcome EDITSAVECOMPANY();

// The open company stored as a new company (SaveAsNew with SaveNewMode::NewClient,
// store/records/file_commands.h; Save As is its SaveNewMode::SaveAs: a copy of the open
// one, whose own lock is released) under the next company number. The company's state changes only once the master committed; a failed
// try keeps its number for the next. The company stays open: a leave unloads it afterwards.
SaveOutcome SAVECOMPANYSUB();

// Leaves the open company (UnloadClient(data::Kind::Company)): frees its master row by its
// number and this log-on's token, empties CompanyDetails, Adjustments and CompanyCapGains of the
// working copy and their working twins in one transaction and resets the company. A working
// copy holding an off-line save keeps its company's rows (only the twins are emptied), and
// the lock of the company kept in it is kept, as for a person or a trust.
using CompanyUnloadResult = UnloadResult;
UnloadResult NEWUNLOADCOMPANY();

// Deletes the company `key` and its adjustment lines from the master, one transaction: a
// company another log-on holds is refused with 3260 naming him; one not there raises 3021.
void DeleteCompanyFromMaster(const QString& masterPath, double key, const LockHolder& lock);

} // namespace store
