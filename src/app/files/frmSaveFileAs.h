#pragma once
// Save File As: the open individual stored as a new file, a copy under the next file
// number, with the surname, title and initials, tax reference number and description
// typed here. Save As of every kind (SaveAsWindow) with the person's descriptor; the
// tax reference number is four boxes of its own.

#include "app/files/SaveAsWindow.h"

namespace app {

class frmSaveFileAs : public SaveAsWindow {
    Q_OBJECT
  public:
    frmSaveFileAs();

    ui::TextBox* txtTaxRefNew[4] = {nullptr, nullptr, nullptr, nullptr};
};

} // namespace app
