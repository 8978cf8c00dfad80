#include "app/frmSaveTrustAs.h"

namespace app {

frmSaveTrustAs::frmSaveTrustAs() : SaveAsWindow(TrustKind()) {}

} // namespace app
