#pragma once
// The printer dialog, through the modal layer so that tests answer it from their script.

class QPrinter;
class QWidget;

namespace report {

// Shows the printer dialog for `printer`; true when the user chose a printer (OK).
bool ChoosePrinter(QPrinter& printer, QWidget* parent = nullptr);

// The printer set-up: the printer chosen in the dialog becomes the printer of every
// printout sent to the printer (the report control's PrinterName). Cancel changes
// nothing. Returns true when a printer was chosen.
bool ChooseDefaultPrinter(QWidget* parent = nullptr);

} // namespace report
