#pragma once
// "Save Company File As...": the open company's registered name and tax number to change,
// and on OK a copy stored as a new company under the next number. Save As of every kind
// (SaveAsWindow) with the company's descriptor.

#include "app/files/CompanyFileCommands.h"
#include "app/files/SaveAsWindow.h"

namespace app {

class frmSaveCompanyAs : public SaveAsWindow {
    Q_OBJECT
  public:
    frmSaveCompanyAs();
};

} // namespace app
