#pragma once
// The IRP6 "submitted" tick with its date, as the provisional estimates window and the
// provisional taxes paid window both show it: ticking stores the flag and puts today's
// date in a light green field; unticking clears the flag, empties the date and locks the
// field on cyan. Filling a window from the person only shows the stored tick and date:
// it changes neither (an unticked period keeps its stored date).

#include <cstdint>

namespace ui {
class CheckBox;
class DateEdit;
} // namespace ui

namespace individual {

constexpr unsigned kTickedColour = 8454016;    // light green
constexpr unsigned kUntickedColour = 16776960; // cyan

// The user's click on the tick: stores the flag (-1 or 0) and the date.
void Irp6TickClicked(ui::CheckBox* tick, ui::DateEdit* date, int16_t& flag, double& stored);

// Shows a stored tick and date (activation). The caller blocks its change handlers.
void ShowIrp6Tick(ui::CheckBox* tick, ui::DateEdit* date, int16_t flag, double stored);

// The date typed into the field, as stored: a whole day, the empty date for a blank field.
double Irp6DateToStore(ui::DateEdit* date);

} // namespace individual
