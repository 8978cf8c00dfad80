#include "app/files/frmTempOfflineSaveCompany.h"

namespace app {

frmTempOfflineSaveCompany::frmTempOfflineSaveCompany() : OfflineSaveWindow(CompanyKind()) {}

} // namespace app
