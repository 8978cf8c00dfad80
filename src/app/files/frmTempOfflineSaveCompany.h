#pragma once
// "Temporary Off-Line Save (Company)": keeps the open company in this workstation's working
// company database only, marked for the next start to bring back. No log-on is needed; the
// master is not touched. The off-line save of every kind (OfflineSaveWindow) with the
// company's descriptor.

#include "app/files/CompanyFileCommands.h"
#include "app/files/OfflineSaveWindow.h"

namespace app {

class frmTempOfflineSaveCompany : public OfflineSaveWindow {
    Q_OBJECT
  public:
    frmTempOfflineSaveCompany();
};

} // namespace app
