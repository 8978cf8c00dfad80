#pragma once
// Commands of the print set-up windows that the main window's menus call.

namespace app {

void OpenHeadFootWindow(); // printout header and footer lines (frmHeadFoot)
void OpenPrinterSetup();   // printer choice and itemised-particulars check

} // namespace app
