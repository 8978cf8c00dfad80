#include "app/frmSaveCompanyAs.h"

namespace app {

frmSaveCompanyAs::frmSaveCompanyAs() : SaveAsWindow(CompanyKind()) {}

} // namespace app
