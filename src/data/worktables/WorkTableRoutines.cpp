#include "data/worktables/WorkTableRoutines.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "data/worktables/WorkingCopy.h"
#include "platform/db/db.h"

#include <QString>

namespace worktables {

namespace {

// Opens the working copy (with its kept connection), runs f on it and closes it, also when
// f raises.
template <class F> void withWorkingCopy(const QString& path, F&& f) {
    auto d = OpenWorkingCopy(path);
    struct Closer {
        db::Database& d;
        ~Closer() { d.Close(); }
    } closer{*d};
    f(*d);
}

} // namespace

void ClearTempListTables() {
    withWorkingCopy(data::CD().app.DbPathPersonWork, [](db::Database& d) { Clear(d, PersonCatalogue()); });
}

void ClearTempTrustItemise() {
    withWorkingCopy(data::CD().app.DbPathTrustWork, [](db::Database& d) { Clear(d, TrustCatalogue()); });
}

void ClearTempAdjustments() {
    withWorkingCopy(data::CD().app.DbPathCompanyWork, [](db::Database& d) { Clear(d, CompanyCatalogue()); });
}

} // namespace worktables
