#pragma once
// The window side of a failed printout: a message that names the printout and its
// reason, after which the program goes on.

#include "platform/report/ReportControl.h"

#include <QString>

#include <functional>

namespace report {

// The text of the message for a printout that failed.
QString FailureText(const QString& printout, const QString& reason);

// Shows the message when `outcome` failed; returns outcome.ok.
bool ReportOutcome(const QString& printout, const Outcome& outcome);

// Runs a printout's body (filling its print tables and running the control) and shows
// the message when it fails, whether by its outcome or by an error of the database
// layer (no print database, a heading table without its row, a value too long).
bool RunPrintout(const QString& printout, const std::function<Outcome()>& body);

} // namespace report
