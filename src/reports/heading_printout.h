#pragma once
// The run of a printout over heading tables: each table's one row written in full, the
// print database closed, then the template to PrintDestination (0 a preview window under
// `previewTitle`, 1 the printer, any other value nowhere).

#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"

#include <utility>
#include <vector>

namespace reports {

using HeadingRows = std::vector<std::pair<QString, report::Fields>>;

report::Outcome WriteRowsAndRun(const HeadingRows& rows, const QString& templateFile, const QString& previewTitle);

} // namespace reports
