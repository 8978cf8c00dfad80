#pragma once
// The report body laid out by arithmetic. The filled templates use a small set of HTML
// (headings, paragraphs, bold, italic, small, line breaks, rules and tables of rows with
// cell widths in per cent, alignment, colspan, a background colour); this reads that set
// once into blocks, measures text with fonts and glyph advances kept for the whole run,
// and puts lines and table rows on pages: a table row is never split between pages and
// the letterhead stands on every page. Text is drawn as glyph runs shaped at layout time,
// so painting a page (preview, printer, PDF) only places glyphs.

#include <QColor>
#include <QGlyphRun>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace report::layout {

// Layout units are pixels of 1/96 inch on every device, so a page breaks the same way in
// the preview, on paper and in the PDF; this device measures text in them.
constexpr double kLayoutDpi = 96.0;
QPaintDevice* LayoutDevice();

// One thing to draw on a page, in body coordinates of that page.
struct DrawOp {
    enum Kind : unsigned char { Glyphs, Fill, Line, Frame } kind = Glyphs;
    QPointF at;    // Glyphs: the baseline origin; Line: from
    QRectF rect;   // Fill, Frame; Line: the end point in rect.topLeft()
    QColor colour; // Fill, Line, Frame
    int run = -1;  // Glyphs: index into Body::runs
};

struct Page {
    std::vector<DrawOp> ops;
};

// A named place of the body: <a name="..."> (or an id on a heading or paragraph) marks the
// block it stands in, a table row for one inside a cell. `page` counts from 0; `y` is the
// top of the block's first line (of the row), in body coordinates of that page.
struct Anchor {
    QString name;
    int page = 0;
    double y = 0;
};

// A parsed and laid-out body. Build with Lay().
struct Body {
    struct Impl;
    std::vector<Page> pages;
    std::vector<Anchor> anchors; // in the order of the text
    std::vector<QGlyphRun> runs;
    QString plainText;
    std::shared_ptr<const Impl> model; // the parsed blocks, for the word-processor document
};

// Parses `html` and lays it out in pages of `width` × `height` layout units.
std::unique_ptr<Body> Lay(const QString& html, double width, double height);

// Paints page `index` of `body` with the painter at the body's top left.
void PaintBody(const Body& body, int index, QPainter& painter);

// Writes `body` with the letterhead as an OpenDocument text file: the four header lines,
// a blank line, the body's paragraphs and tables, a blank line, the four footer lines.
bool WriteOdt(const Body& body, const std::array<QString, 4>& header, const std::array<QString, 4>& footer,
              const QString& path);

} // namespace report::layout
