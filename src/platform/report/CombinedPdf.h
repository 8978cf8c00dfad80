#pragma once
// The one PDF of the final client report: the pages of several part documents, painted
// one after the other into a single PDF. Each part is kept laid out as the report
// control wrote it into the Printing folder, so the combined PDF carries the very pages
// of the parts (as text, not pictures) and needs no merge tool.

#include "platform/report/ReportControl.h"

#include <QStringList>

#include <memory>

namespace report {

// The layout of a part document written by the report control in this run of the
// program, by its path; null when no such part was written (or it was forgotten).
std::shared_ptr<const RenderedReport> WrittenPart(const QString& documentPath);
void RememberPart(const QString& documentPath, std::shared_ptr<const RenderedReport> part);
// Forgets every part, so a new final client report is built only from its own run.
void ForgetParts();

// Writes `pdfPath` from `parts` in their order. Fails, naming the part, when one of them
// was not written in this run or the file cannot be written; a failed build leaves no
// file behind. `pages` gets the number of pages written.
Outcome WriteCombinedPdf(const QStringList& parts, const QString& pdfPath, int* pages = nullptr);

} // namespace report
