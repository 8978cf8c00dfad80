#include "app/PrintSetupCommands.h"

namespace app {

void OpenHeadFootWindow() {}
void OpenPrinterSetup() {}
void GrendaleDisclaimerPrint() {}

} // namespace app
