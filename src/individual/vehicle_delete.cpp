#include "individual/vehicle_delete.h"

#include "platform/ui/DeleteQuestion.h"

namespace individual {

bool ConfirmVehicleDelete(const QString& what, const QString& registration, int number, int count) {
    return ui::ConfirmDelete(what, registration, QStringLiteral("vehicle"), number, count);
}

} // namespace individual
