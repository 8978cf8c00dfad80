#pragma once
// The temporary off-line save of the open individual: shows who is saved and by whom, and
// keeps the person in this workstation's working copy only. The off-line save of every
// kind (OfflineSaveWindow) with the person's descriptor.

#include "app/files/OfflineSaveWindow.h"

namespace app {

class frmTempOfflineSaveNatPerson : public OfflineSaveWindow {
    Q_OBJECT
  public:
    frmTempOfflineSaveNatPerson();
};

// Enables or disables the person items of the File menu and the first three toolbar buttons
// while a person dialog is open.
void SetPersonItemsEnabled(bool enabled, bool withNetworkMenu);

} // namespace app
