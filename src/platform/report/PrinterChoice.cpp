#include "platform/report/PrinterChoice.h"

#include "platform/report/ReportControl.h"
#include "platform/ui/Modal.h"

#include <QPrintDialog>
#include <QPrinter>

namespace report {

bool ChoosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrinterDialog"));
    return ui::RunModal(&dialog) == QDialog::Accepted;
}

bool ChooseDefaultPrinter(QWidget* parent) {
    ReportControl& control = rptMainReport();
    QPrinter printer(QPrinter::HighResolution);
    if (!control.PrinterName.isEmpty()) printer.setPrinterName(control.PrinterName);
    if (!ChoosePrinter(printer, parent)) return false;
    control.PrinterName = printer.printerName();
    return true;
}

} // namespace report
