#pragma once
// Helpers of the report tests: the text of a produced PDF, page by page.

#include <QString>
#include <QStringList>

namespace testing_support {

// The text of each page of `pdfPath` as pdftotext reads it; empty when it cannot be read.
QStringList PdfPages(const QString& pdfPath);
// The whole text of `pdfPath`.
QString PdfText(const QString& pdfPath);

// The source tree's templates folder: from KELVOR_SOURCE_DIR, else from where this file
// was compiled (CTest may run the test without the variable).
QString TemplatesDir();

} // namespace testing_support
