#include "app/files/frmDeleteCompany.h"

#include "data/ClientData.h"

namespace app {

frmDeleteCompany::frmDeleteCompany()
    : TypedDeleteList(
          CompanyKind(), [](bool) { return store::ReadCompanyList(data::CD().app.DbPathCompanyMain); },
          [](const store::CompanyListLine& l) {
              return ClientListRow{l.key, l.regName + ' ' + l.regNo, {l.regName, l.regNo}, l.regName};
          }) {}

} // namespace app
