#include "individual/vehicle_delete.h"

#include "platform/ui/Modal.h"

namespace individual {

bool ConfirmVehicleDelete(const QString& what, const QString& registration, int number, int count) {
    const QString reg = registration.trimmed();
    const QString text = QStringLiteral("Delete %1%2 (vehicle %3 of %4)?")
                             .arg(what, reg.isEmpty() ? QString() : QStringLiteral(" ") + reg)
                             .arg(number)
                             .arg(count);
    return ui::MsgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("DELETE !")) == ui::vbYes;
}

} // namespace individual
