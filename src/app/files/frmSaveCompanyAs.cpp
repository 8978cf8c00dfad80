#include "app/files/frmSaveCompanyAs.h"

namespace app {

frmSaveCompanyAs::frmSaveCompanyAs() : SaveAsWindow(CompanyKind()) {}

} // namespace app
