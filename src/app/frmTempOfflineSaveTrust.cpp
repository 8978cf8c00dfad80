#include "app/frmTempOfflineSaveTrust.h"

namespace app {

frmTempOfflineSaveTrust::frmTempOfflineSaveTrust() : OfflineSaveWindow(TrustKind()) {}

} // namespace app
