#pragma once
// The runs of the printouts of the personal details and the statements of assets and
// liabilities: fill the print table, run the template through the report control (first
// into the Printing folder while the final client report is being built), and show a
// message naming the printout when a step fails. PrintLanguage and PrintDestination are
// set by the caller.

#include "individual/assets_liabilities_print.h"
#include "platform/report/ReportControl.h"

#include <QString>

namespace individual {

// The personal details printout (Advdetep.rpt / Advdetap.rpt); the note only when
// includeNote. Returns false when it failed (the message has been shown).
bool RunPersonalDetailsPrintout(bool includeNote);

// A statement of assets and liabilities: the trust's (in the mode "Trust"; in any other
// mode the statement is printed empty), or the open individual's local or foreign one.
bool RunAssetsLiabilitiesPrintout(AssLiabStatement statement);

// The deductions screen's AssetLiabPrint: 1 local, 2 foreign; any other number prints
// nothing.
bool AssetLiabPrint(int statement);

// The travel claim printout of the vehicle shown (CarIdx) as the last CarCalc left it
// (the deductions screen's PrintCarAll). A vehicle without a claim method prints nothing
// and returns false.
bool PrintCarAll();

// Runs the template set as the report file: into the part file `partFile` of the Printing
// folder while the final client report is exported (its path is left in `partPath`), then
// to the chosen preview (titled `title` and the export hint) or the printer: the print
// destination `destination`, or PrintDestination when it is -1.
report::Outcome RunFinalReportPart(const QString& partFile, QString& partPath, const QString& title,
                                   int destination = -1);

} // namespace individual
