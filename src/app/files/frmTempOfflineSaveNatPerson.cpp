#include "app/files/frmTempOfflineSaveNatPerson.h"

#include "app/main/MDIForm1.h"

#include <QAction>

namespace app {

void SetPersonItemsEnabled(bool enabled, bool withNetworkMenu) {
    MDIForm1* main = MDIForm1::Instance();
    if (!main) return;
    QStringList items{"New", "BROWSE", "Retrieve", "Save", "ResortData", "DelRecord"};
    if (withNetworkMenu)
        items << "mnuNetWorkUtils"
              << "TempOfflineSave";
    for (const QString& name : items)
        if (QAction* a = main->Item(name)) a->setEnabled(enabled);
    for (int i = 1; i <= 3; ++i)
        if (QAction* b = main->ToolbarButton(i)) b->setEnabled(enabled);
}

frmTempOfflineSaveNatPerson::frmTempOfflineSaveNatPerson() : OfflineSaveWindow(PersonKind()) {}

} // namespace app
