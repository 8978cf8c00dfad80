#include "app/files/frmTempOfflineSaveTrust.h"

namespace app {

frmTempOfflineSaveTrust::frmTempOfflineSaveTrust() : OfflineSaveWindow(TrustKind()) {}

} // namespace app
