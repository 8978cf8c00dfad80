#pragma once
// The printouts of the PAYE (EMP10) checks: the inputs and results of a check's last
// calculation written, with their captions in English or Afrikaans, into the check's row
// of the print database, and its template run (one template serves both languages).

#include "calculators/paye_check.h"
#include "platform/report/PrintDatabase.h"

#include <QString>

namespace paye {

// What a printout prints: the check's inputs as they stand and the results of its last
// calculation.
struct PayePrintState {
    PayeKind kind = PayeKind::Monthly;
    PayeInput input;
    PayeResult result;
    QString EmployeeName;
    double MedAidDeduction = 0; // annual check: "Med Aid contribution deduction"
};

// The columns of the check's print table in `language` (0 English, 1 Afrikaans); empty
// for any other language, so the row prints as it stood.
report::Fields PayeCheckFields(const PayePrintState& state, int language);

QString PayeCheckTable(PayeKind kind);    // IRP5Mon, IRP5Week, IRP5Day, IRP5Ann
QString PayeCheckTemplate(PayeKind kind); // Monthly.rpt, Weekly.rpt, FortNightly.rpt, ...
QString PayeCheckPreviewTitle(PayeKind kind);

// Writes the row and runs the template to `destination` (0 preview window, 1 printer;
// any other value runs nothing). A failure is shown as a message; false then.
bool RunPayeCheckPrint(const PayePrintState& state, int language, int destination);

} // namespace paye
