#include "app/files/frmSaveTrustAs.h"

namespace app {

frmSaveTrustAs::frmSaveTrustAs() : SaveAsWindow(TrustKind()) {}

} // namespace app
