#pragma once
// Bookmarks (the PDF outline) and named destinations added to a PDF that RenderedReport
// wrote, as an incremental update appended to the file: the pages stay byte for byte, a
// reader (the help window, any PDF viewer) shows the outline beside the pages and jumps
// from an entry to its place.

#include <QString>

#include <map>
#include <vector>

namespace report {

struct OutlineEntry {
    QString title;  // shown in the outline
    int level = 1;  // 1 for a chapter, 2 for its sections, ...
    int page = 0;   // from 0
    double top = 0; // from the top of the page, in layout units (1/96 inch)
    QString name;   // the named destination ("" for none)
};

// Appends the outline of `entries` (in reading order; a level deeper than the one before
// by more than one counts as one deeper) and their named destinations. False, with the
// reason in `error`, when the file cannot be read as a PDF of this program's writer or
// cannot be written; the file is then as it was.
bool AddPdfOutline(const QString& path, const std::vector<OutlineEntry>& entries, QString& error);

// Where a named destination points: the page (from 0) and the distance of the place from
// the top of the page, in points.
struct PdfPlace {
    int page = 0;
    double top = 0;
};

// The named destinations of a PDF that AddPdfOutline completed, by name. Empty when the file
// cannot be read or has none.
std::map<QString, PdfPlace> ReadPdfDestinations(const QString& path);

} // namespace report
