#pragma once
// The source-code look-up of the statement tab: frequently used profit and loss code
// pairs, the employment codes, and SARS's business, trade and professional codes by
// industry. Each line is the profit code, a blank, the loss code, a blank and the
// description; industry headings stand in capitals.

#include <QStringList>

namespace individual {

const QStringList& BusinessSourceCodeLines();

} // namespace individual
