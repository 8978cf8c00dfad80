#pragma once
// Starting the desktop's calculator program for the Reports menu and the toolbar.

#include <QString>
#include <QStringList>

namespace app {

// The calculator programs looked for on the PATH, in this order. The list is fixed: no
// name ever comes from a setting or from outside input.
const QStringList& KnownCalculators();

// The full path of the first known calculator found on `searchPath` (a PATH-style list;
// empty means the process's PATH), or "" when there is none.
QString FindCalculator(const QString& searchPath = QString());

// Starts the calculator detached (no shell, no arguments). False when none was found or
// it could not be started.
bool StartCalculator(const QString& searchPath = QString());

// What the Calculator command says when none is installed: which ones it looks for.
QString NoCalculatorMessage();

} // namespace app
