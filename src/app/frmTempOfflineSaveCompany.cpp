#include "app/frmTempOfflineSaveCompany.h"

namespace app {

frmTempOfflineSaveCompany::frmTempOfflineSaveCompany() : OfflineSaveWindow(CompanyKind()) {}

} // namespace app
