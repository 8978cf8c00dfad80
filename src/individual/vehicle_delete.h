#pragma once
// The question before a vehicle is removed, on the deductions' travel claim and in the
// company car window: a vehicle holds a season's figures (odometer readings, costs, the
// logbook), so one click never throws them away.

#include <QString>

namespace individual {

// "Delete <what> <registration> (vehicle n of m)?" under "DELETE !", Yes and No (the one
// delete question, platform/ui/DeleteQuestion.h); true on Yes. A vehicle without a
// registration number is named by its number alone.
bool ConfirmVehicleDelete(const QString& what, const QString& registration, int number, int count);

} // namespace individual
