#include "app/files/frmDeleteTrust.h"

#include "data/ClientData.h"

namespace app {

frmDeleteTrust::frmDeleteTrust()
    : TypedDeleteList(
          TrustKind(), [](bool) { return store::ReadTrustList(data::CD().app.DbPathTrustMain); },
          [](const store::TrustListLine& l) {
              return ClientListRow{
                  l.tdclno, l.name + " " + l.regNo + " " + l.taxNo, {l.name, l.regNo, l.taxNo}, l.name};
          }) {}

} // namespace app
