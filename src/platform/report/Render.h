#pragma once
// Rendering of a report: a template (HTML with Mustache tags) filled from the print
// tables, laid out on A4 pages (PageLayout.h) that carry the practice's four header and
// four footer lines, and written to a PDF, a word-processor document or a printer.

#include "platform/report/ReportData.h"

#include <QSizeF>
#include <QString>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
namespace report {

namespace layout {
struct Body;
}

// Fills the tags of `templateText` from `data`. Returns false, with the engine's reason
// in `error`, when the template is malformed (an unclosed section, say).
bool FillTemplate(const QString& templateText, const ReportData& data, QString& html, QString& error);

// The names a template's tags refer to, each part of a dotted name apart, in the form
// they are looked up under (TagName, lower case): a print table not among them is not
// shown by the template, so a run need not read its rows.
std::set<std::string> TemplateKeys(const QString& templateText);

// A named place of a laid-out report (<a name="...">, or an id on a heading or paragraph):
// its page (from 0) and the distance of its line from the top of the page, in layout units.
struct ReportAnchor {
    QString name;
    int page = 0;
    double top = 0;
};

// A report laid out in pages. Coordinates are in layout units of 1/96 inch.
class RenderedReport {
  public:
    RenderedReport(const QString& html, const std::array<QString, 4>& header, const std::array<QString, 4>& footer);
    ~RenderedReport();
    RenderedReport(const RenderedReport&) = delete;
    RenderedReport& operator=(const RenderedReport&) = delete;

    int pageCount() const;
    QSizeF pageSize() const; // the whole A4 page
    // Paints page `index` (from 0) with the painter in layout units, page top left at 0,0.
    void paintPage(QPainter& painter, int index) const;

    // The text of the body, without header and footer (for checks and the export).
    QString plainText() const;
    // The named places, in the order of the text.
    std::vector<ReportAnchor> anchors() const;
    const std::array<QString, 4>& header() const { return header_; }
    const std::array<QString, 4>& footer() const { return footer_; }

    // Numbers every page: `format` with %1 the page and %2 the page count, drawn at the
    // right of the first footer line ("" for none, as printouts have it).
    void setPageLabel(const QString& format) { pageLabel_ = format; }

    bool writePdf(const QString& path, QString& error) const;
    // A word-processor document (OpenDocument text): the header lines, the body, then
    // the footer lines.
    bool writeDocument(const QString& path, QString& error) const;
    // Every page to `printer`, which the caller has set up (printer name, copy count).
    bool print(QPrinter& printer, QString& error) const;

  private:
    std::unique_ptr<layout::Body> body_;
    std::array<QString, 4> header_;
    std::array<QString, 4> footer_;
    QString pageLabel_;
};

} // namespace report
