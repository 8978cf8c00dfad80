#include "app/files/frmBrowseTrust.h"

#include "data/ClientData.h"

namespace app {

QString TrustListText(const store::TrustListLine& l) { return QStringList{l.name, l.regNo, l.taxNo, l.user}.join(' '); }

frmBrowseTrust::frmBrowseTrust()
    : TypedFileList(
          TrustKind(), [] { return store::ReadTrustList(data::CD().app.DbPathTrustMain); },
          [](const Line& l) {
              return ClientListRow{l.tdclno, TrustListText(l), {l.name, l.regNo, l.taxNo, l.user}, {}};
          }) {}

} // namespace app
