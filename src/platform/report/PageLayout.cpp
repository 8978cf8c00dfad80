#include "platform/report/PageLayout.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace report::layout {

namespace {

constexpr double kDpi = kLayoutDpi;
constexpr double kPointsToUnits = kDpi / 72.0;
constexpr double kBodyPoints = 10.0;
const QString kFamily = QStringLiteral("Liberation Sans");

QPaintDevice* device96() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(kDpi / 0.0254));
        img.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return img;
    }();
    return &device;
}

// ---- Fonts, kept for the whole run of the program ----

struct GlyphInfo {
    quint32 index = 0;
    double advance = 0;
};

struct FontEntry {
    double points = kBodyPoints;
    bool bold = false, italic = false;
    QFont font; // resolved on the layout device, for text the raw font cannot show
    QRawFont raw;
    double ascent = 0, descent = 0, leading = 0;
    std::array<GlyphInfo, 0x250> latin{};
    std::array<bool, 0x250> latinKnown{};
    std::unordered_map<char16_t, GlyphInfo> other;

    double lineHeight() const { return ascent + descent + leading; }

    GlyphInfo glyph(char16_t c) {
        if (c < latin.size() && latinKnown[c]) return latin[c];
        if (c >= latin.size())
            if (auto it = other.find(c); it != other.end()) return it->second;
        GlyphInfo g;
        const QChar qc(c);
        const QList<quint32> ids = raw.glyphIndexesForString(QString(qc));
        if (!ids.isEmpty() && ids.front() != 0) {
            g.index = ids.front();
            const QList<QPointF> adv = raw.advancesForGlyphIndexes(ids);
            g.advance = adv.isEmpty() ? 0 : adv.front().x();
        }
        if (c < latin.size()) {
            latin[c] = g;
            latinKnown[c] = true;
        } else {
            other.emplace(c, g);
        }
        return g;
    }
};

std::vector<std::unique_ptr<FontEntry>>& fonts() {
    static std::vector<std::unique_ptr<FontEntry>> all;
    return all;
}

int fontIndex(double points, bool bold, bool italic) {
    auto& all = fonts();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->points == points && all[i]->bold == bold && all[i]->italic == italic) return int(i);
    auto e = std::make_unique<FontEntry>();
    e->points = points;
    e->bold = bold;
    e->italic = italic;
    QFont f(kFamily);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    e->font = QFont(f, device96());
    e->raw = QRawFont::fromFont(e->font);
    e->raw.setPixelSize(points * kPointsToUnits);
    e->ascent = e->raw.ascent();
    e->descent = e->raw.descent();
    e->leading = e->raw.leading();
    all.push_back(std::move(e));
    return int(all.size() - 1);
}

// Glyphs of `text` in font `f`: indexes and their x positions from 0, and the width.
// Text with a character the font has no glyph for goes through the text engine, which
// falls back to another font the way the rest of the program's text does.
struct Shaped {
    std::vector<QGlyphRun> runs;
    double width = 0;
};

bool rawCovers(FontEntry& f, const QString& text) {
    for (const QChar c : text) {
        if (c.isSurrogate()) return false;
        if (c == u' ' || c == QChar::Nbsp) continue;
        if (f.glyph(c.unicode()).index == 0) return false;
    }
    return true;
}

// `text` as one line of the text engine, for text the raw font cannot show.
QTextLine oneLine(QTextLayout& l, const QString& text) {
    l.beginLayout();
    QTextLine line = l.createLine();
    line.setNumColumns(int(text.size()));
    l.endLayout();
    return line;
}

double measure(int font, const QString& text) {
    FontEntry& f = *fonts()[size_t(font)];
    if (rawCovers(f, text)) {
        double w = 0;
        for (const QChar c : text) w += f.glyph(c == QChar::Nbsp ? u' ' : c.unicode()).advance;
        return w;
    }
    QTextLayout l(text, f.font, device96());
    return oneLine(l, text).naturalTextWidth();
}

Shaped shape(int font, const QString& text) {
    FontEntry& f = *fonts()[size_t(font)];
    Shaped out;
    if (rawCovers(f, text)) {
        QList<quint32> ids;
        QList<QPointF> pos;
        ids.reserve(text.size());
        pos.reserve(text.size());
        double x = 0;
        for (const QChar c : text) {
            const GlyphInfo g = f.glyph(c == QChar::Nbsp ? u' ' : c.unicode());
            ids.push_back(g.index);
            pos.push_back(QPointF(x, 0));
            x += g.advance;
        }
        QGlyphRun run;
        run.setRawFont(f.raw);
        run.setGlyphIndexes(ids);
        run.setPositions(pos);
        out.runs.push_back(run);
        out.width = x;
        return out;
    }
    QTextLayout l(text, f.font, device96());
    QTextLine line = oneLine(l, text);
    line.setPosition(QPointF(0, 0));
    const double base = line.ascent();
    for (QGlyphRun r : l.glyphRuns()) {
        QList<QPointF> p = r.positions();
        for (QPointF& q : p) q.ry() -= base;
        r.setPositions(p);
        out.runs.push_back(r);
    }
    out.width = line.naturalTextWidth();
    return out;
}

// ---- The parsed body ----

enum Align : unsigned char { Left, Centre, Right };

struct Span {
    QString text; // '\n' for a line break
    int font = 0;
};

struct Flow {
    std::vector<Span> spans;
    int baseFont = 0; // the height of an empty line
    bool endsInSpace() const {
        return spans.empty() || spans.back().text.isEmpty() || spans.back().text.back() == u' ' ||
               spans.back().text.back() == u'\n';
    }
    void trimEnd() {
        while (!spans.empty()) {
            QString& t = spans.back().text;
            while (t.endsWith(u' ')) t.chop(1);
            if (!t.isEmpty()) break;
            spans.pop_back();
        }
    }
    QString text() const {
        QString s;
        for (const auto& sp : spans) s += sp.text;
        s.replace(QChar::Nbsp, u' ');
        return s;
    }
};

struct Cell {
    Flow flow;
    int column = 0, span = 1;
    double percent = -1;
    Align align = Left;
    QColor background;
};

struct Row {
    std::vector<Cell> cells;
    std::vector<QString> anchors;
};

struct Table {
    std::vector<Row> rows;
    double padding = 0, spacing = 2, percent = 100;
    int border = 0, columns = 0;
};

struct Para {
    Flow flow;
    Align align = Left;
    double top = 0, bottom = 0;
    QColor background;
    std::vector<QString> anchors;
};

struct Block {
    enum Kind : unsigned char { Paragraph, TableBlock, Rule } kind;
    int index = 0;
    bool newPage = false; // style "page-break-before: always" (or after, on the block before)
};

} // namespace

QPaintDevice* LayoutDevice() { return device96(); }

struct Body::Impl {
    std::vector<Para> paras;
    std::vector<Table> tables;
    std::vector<Block> blocks;
};

namespace {

// ---- Reading the HTML ----

QString attribute(const QString& attrs, const char* name) {
    const QString n = QString::fromLatin1(name);
    qsizetype i = 0;
    while ((i = attrs.indexOf(n, i, Qt::CaseInsensitive)) >= 0) {
        const bool startOk = i == 0 || attrs[i - 1].isSpace();
        qsizetype j = i + n.size();
        while (j < attrs.size() && attrs[j].isSpace()) ++j;
        if (!startOk || j >= attrs.size() || attrs[j] != u'=') {
            i += n.size();
            continue;
        }
        ++j;
        while (j < attrs.size() && attrs[j].isSpace()) ++j;
        if (j >= attrs.size()) return QString();
        const QChar q = attrs[j];
        if (q == u'"' || q == u'\'') {
            const qsizetype end = attrs.indexOf(q, j + 1);
            return attrs.mid(j + 1, end < 0 ? -1 : end - j - 1);
        }
        qsizetype end = j;
        while (end < attrs.size() && !attrs[end].isSpace()) ++end;
        return attrs.mid(j, end - j);
    }
    return QString();
}

QString styleValue(const QString& style, const char* property) {
    for (const QString& decl : style.split(u';')) {
        const qsizetype colon = decl.indexOf(u':');
        if (colon < 0) continue;
        if (decl.left(colon).trimmed().compare(QLatin1String(property), Qt::CaseInsensitive) == 0)
            return decl.mid(colon + 1).trimmed();
    }
    return QString();
}

Align alignOf(const QString& a, Align otherwise) {
    if (a.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) return Centre;
    if (a.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0) return Right;
    if (a.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) return Left;
    return otherwise;
}

double percentOf(const QString& w) {
    if (!w.endsWith(u'%')) return -1;
    bool ok = false;
    const double v = w.chopped(1).toDouble(&ok);
    return ok ? v : -1;
}

QString decodeEntity(const QString& name) {
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                  : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code < 0x110000) return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        return QString();
    }
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},       {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},      {QStringLiteral("nbsp"), QString(QChar::Nbsp)},
        {QStringLiteral("copy"), QStringLiteral("\u00a9")}, {QStringLiteral("euro"), QStringLiteral("\u20ac")},
    };
    return named.value(name);
}

class Reader {
  public:
    explicit Reader(Body::Impl& m) : m_(m) {}

    void read(const QString& html) {
        const qsizetype n = html.size();
        qsizetype i = 0;
        QString text;
        while (i < n) {
            const QChar c = html[i];
            if (c == u'<') {
                if (html.mid(i, 4) == QLatin1String("<!--")) {
                    flushText(text);
                    const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                    i = end < 0 ? n : end + 3;
                    continue;
                }
                const qsizetype end = html.indexOf(u'>', i + 1);
                if (end < 0) { // a lone '<' is text
                    text += c;
                    ++i;
                    continue;
                }
                flushText(text);
                tag(QStringView(html).mid(i + 1, end - i - 1).toString());
                i = end + 1;
            } else if (c == u'&') {
                const qsizetype semi = html.indexOf(u';', i + 1);
                if (semi > i + 1 && semi - i <= 10) {
                    const QString name = html.mid(i + 1, semi - i - 1);
                    const QString decoded = decodeEntity(name);
                    if (!decoded.isEmpty()) {
                        // Decoded characters are text, never markup or white space to fold.
                        flushText(text);
                        addText(decoded, false);
                        i = semi + 1;
                        continue;
                    }
                }
                text += c;
                ++i;
            } else {
                text += c;
                ++i;
            }
        }
        flushText(text);
        endPara();
        endTable();
    }

  private:
    Body::Impl& m_;
    int bold_ = 0, italic_ = 0, small_ = 0, heading_ = 0;
    double tablePoints_ = 0; // a table's own font size, 0 for the body's
    Flow* flow_ = nullptr;   // where text goes now
    int para_ = -1, table_ = -1;
    bool inCell_ = false;

    double points() const {
        static const double headingScale[] = {1.0, 2.0, 1.5, 1.2, 1.0, 0.8, 0.7};
        double p = tablePoints_ > 0 ? tablePoints_ : kBodyPoints;
        p *= headingScale[heading_];
        if (small_ > 0) p *= 0.8;
        return p;
    }
    int font() const { return fontIndex(points(), bold_ > 0 || heading_ > 0, italic_ > 0); }

    void flushText(QString& text) {
        if (!text.isEmpty()) addText(text, true);
        text.clear();
    }

    void addText(const QString& raw, bool fold) {
        QString t;
        t.reserve(raw.size());
        if (fold) {
            bool space = false;
            for (const QChar c : raw) {
                if (c == u' ' || c == u'\n' || c == u'\t' || c == u'\r') {
                    space = true;
                    continue;
                }
                if (space) t += u' ';
                space = false;
                t += c;
            }
            if (space) t += u' ';
        } else {
            t = raw;
        }
        if (t.isEmpty()) return;
        if (!flow_) {
            if (t == QLatin1String(" ")) return; // white space between blocks
            if (table_ >= 0) return;             // text of a table outside its cells
            beginPara(Left, 0, 0, QColor());
        }
        if (t.front() == u' ' && flow_->endsInSpace()) t.remove(0, 1);
        if (t.isEmpty()) return;
        const int f = font();
        if (!flow_->spans.empty() && flow_->spans.back().font == f && flow_->spans.back().text != QLatin1String("\n"))
            flow_->spans.back().text += t;
        else
            flow_->spans.push_back({t, f});
    }

    void lineBreak() {
        if (!flow_) beginPara(Left, 0, 0, QColor());
        flow_->trimEnd();
        flow_->spans.push_back({QStringLiteral("\n"), font()});
    }

    void beginPara(Align a, double top, double bottom, const QColor& bg) {
        endPara();
        endTable();
        Para p;
        p.align = a;
        p.top = top;
        p.bottom = bottom;
        p.background = bg;
        p.flow.baseFont = font();
        p.anchors = std::move(pendingAnchors_);
        pendingAnchors_.clear();
        m_.paras.push_back(std::move(p));
        para_ = int(m_.paras.size() - 1);
        m_.blocks.push_back({Block::Paragraph, para_});
        flow_ = &m_.paras.back().flow;
    }
    void endPara() {
        if (para_ < 0) return;
        m_.paras[size_t(para_)].flow.trimEnd();
        para_ = -1;
        flow_ = nullptr;
    }

    void beginTable(const QString& attrs) {
        endPara();
        endTable();
        Table t;
        t.padding = attribute(attrs, "cellpadding").toDouble();
        const QString spacing = attribute(attrs, "cellspacing");
        if (!spacing.isEmpty()) t.spacing = spacing.toDouble();
        t.border = attribute(attrs, "border").toInt();
        const double pct = percentOf(attribute(attrs, "width"));
        if (pct > 0) t.percent = pct;
        const QString size = styleValue(attribute(attrs, "style"), "font-size");
        tablePoints_ = size.endsWith(QLatin1String("pt")) ? size.chopped(2).trimmed().toDouble() : 0;
        m_.tables.push_back(std::move(t));
        table_ = int(m_.tables.size() - 1);
        m_.blocks.push_back({Block::TableBlock, table_});
    }
    void endTable() {
        if (table_ < 0) return;
        endCell();
        Table& t = m_.tables[size_t(table_)];
        for (const Row& r : t.rows)
            if (!r.cells.empty()) t.columns = std::max(t.columns, r.cells.back().column + r.cells.back().span);
        table_ = -1;
        tablePoints_ = 0;
    }
    void beginRow() {
        endCell();
        m_.tables[size_t(table_)].rows.emplace_back();
        Row& r = m_.tables[size_t(table_)].rows.back();
        r.anchors = std::move(pendingAnchors_);
        pendingAnchors_.clear();
    }
    // A name marks the paragraph or table row it stands in; between blocks, the next one.
    void anchor(const QString& name) {
        if (name.isEmpty()) return;
        if (inCell_ && table_ >= 0 && !m_.tables[size_t(table_)].rows.empty())
            m_.tables[size_t(table_)].rows.back().anchors.push_back(name);
        else if (para_ >= 0)
            m_.paras[size_t(para_)].anchors.push_back(name);
        else
            pendingAnchors_.push_back(name);
    }
    std::vector<QString> pendingAnchors_;
    void beginCell(const QString& attrs, bool header) {
        endCell();
        Table& t = m_.tables[size_t(table_)];
        if (t.rows.empty()) t.rows.emplace_back();
        Row& r = t.rows.back();
        Cell c;
        c.column = r.cells.empty() ? 0 : r.cells.back().column + r.cells.back().span;
        c.span = std::max(1, attribute(attrs, "colspan").toInt());
        c.percent = percentOf(attribute(attrs, "width"));
        c.align = alignOf(attribute(attrs, "align"), header ? Centre : Left);
        const QString bg = styleValue(attribute(attrs, "style"), "background-color");
        const QString bgAttr = attribute(attrs, "bgcolor");
        if (!bg.isEmpty() || !bgAttr.isEmpty()) c.background = QColor(bg.isEmpty() ? bgAttr : bg);
        if (header) ++bold_;
        c.flow.baseFont = font();
        r.cells.push_back(std::move(c));
        flow_ = &r.cells.back().flow;
        inCell_ = true;
        headerCell_ = header;
    }
    void endCell() {
        if (!inCell_) return;
        flow_->trimEnd();
        if (headerCell_) --bold_;
        flow_ = nullptr;
        inCell_ = false;
        headerCell_ = false;
    }
    bool headerCell_ = false;

    bool breakAfter_ = false;

    // A block just begun starts a page when its style or the block before asks for it.
    void pageBreaks(const QString& attrs, size_t blocksBefore) {
        const QString style = attribute(attrs, "style");
        const bool before =
            styleValue(style, "page-break-before").compare(QLatin1String("always"), Qt::CaseInsensitive) == 0;
        const bool after =
            styleValue(style, "page-break-after").compare(QLatin1String("always"), Qt::CaseInsensitive) == 0;
        if (m_.blocks.size() > blocksBefore) {
            if (before || breakAfter_) m_.blocks.back().newPage = true;
            breakAfter_ = false;
        }
        if (after) breakAfter_ = true;
    }

    void tag(const QString& inside) {
        QString t = inside.trimmed();
        if (t.isEmpty() || t.startsWith(u'!') || t.startsWith(u'?')) return;
        const bool closing = t.startsWith(u'/');
        if (closing) t.remove(0, 1);
        qsizetype nameEnd = 0;
        while (nameEnd < t.size() && !t[nameEnd].isSpace() && t[nameEnd] != u'/') ++nameEnd;
        const QString name = t.left(nameEnd).toLower();
        const QString attrs = t.mid(nameEnd);

        if (name == QLatin1String("b") || name == QLatin1String("strong")) {
            bold_ += closing ? (bold_ > 0 ? -1 : 0) : 1;
        } else if (name == QLatin1String("i") || name == QLatin1String("em")) {
            italic_ += closing ? (italic_ > 0 ? -1 : 0) : 1;
        } else if (name == QLatin1String("small")) {
            small_ += closing ? (small_ > 0 ? -1 : 0) : 1;
        } else if (name == QLatin1String("br")) {
            if (!closing) lineBreak();
        } else if (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6') {
            if (inCell_) {
                if (!closing) lineBreak();
                return;
            }
            if (closing) {
                endPara();
                heading_ = 0;
                return;
            }
            static const double tops[] = {0, 18, 16, 14, 12, 12, 12};
            static const double bottoms[] = {0, 12, 12, 12, 12, 4, 4};
            heading_ = name[1].digitValue();
            const QString bg = styleValue(attribute(attrs, "style"), "background-color");
            const size_t blocks = m_.blocks.size();
            beginPara(alignOf(attribute(attrs, "align"), Left), tops[heading_], bottoms[heading_],
                      bg.isEmpty() ? QColor() : QColor(bg));
            pageBreaks(attrs, blocks);
            anchor(attribute(attrs, "id"));
        } else if (name == QLatin1String("p") || name == QLatin1String("div")) {
            if (inCell_) {
                if (!closing && !flow_->spans.empty()) lineBreak();
                return;
            }
            if (closing) {
                endPara();
                return;
            }
            const bool p = name == QLatin1String("p");
            heading_ = 0;
            const QString bg = styleValue(attribute(attrs, "style"), "background-color");
            const size_t blocks = m_.blocks.size();
            beginPara(alignOf(attribute(attrs, "align"), Left), p ? 12 : 0, p ? 12 : 0,
                      bg.isEmpty() ? QColor() : QColor(bg));
            pageBreaks(attrs, blocks);
            anchor(attribute(attrs, "id"));
        } else if (name == QLatin1String("a")) {
            if (!closing) anchor(attribute(attrs, "name"));
        } else if (name == QLatin1String("hr")) {
            if (inCell_ || closing) return;
            endPara();
            endTable();
            m_.blocks.push_back({Block::Rule, 0});
        } else if (name == QLatin1String("table")) {
            if (closing) {
                endTable();
            } else {
                const size_t blocks = m_.blocks.size();
                beginTable(attrs);
                pageBreaks(attrs, blocks);
            }
        } else if (name == QLatin1String("tr")) {
            if (table_ < 0) return;
            if (closing)
                endCell();
            else
                beginRow();
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            if (table_ < 0) return;
            if (closing)
                endCell();
            else
                beginCell(attrs, name == QLatin1String("th"));
        }
        // html, body and anything else: the text inside counts, the tag does not.
    }
};

// ---- Laying out ----

struct Segment {
    double x = 0;
    QString text;
    int font = 0;
};

struct Line {
    std::vector<Segment> segments;
    double width = 0, height = 0, ascent = 0;
};

// A blank with a digit before it and a group of exactly three digits after it.
bool groupBlank(const QString& t, qsizetype at) {
    if (at <= 0 || !t.at(at - 1).isDigit()) return false;
    for (qsizetype i = at + 1; i <= at + 3; ++i)
        if (i >= t.size() || !t.at(i).isDigit()) return false;
    return at + 4 >= t.size() || !t.at(at + 4).isDigit();
}

std::vector<Line> breakLines(const Flow& flow, double width) {
    std::vector<Line> lines(1);
    auto finish = [&](Line& l, int fallbackFont) {
        double asc = 0, desc = 0;
        if (l.segments.empty()) {
            const FontEntry& f = *fonts()[size_t(fallbackFont)];
            asc = f.ascent;
            desc = f.descent + f.leading;
        }
        for (const auto& s : l.segments) {
            const FontEntry& f = *fonts()[size_t(s.font)];
            asc = std::max(asc, f.ascent);
            desc = std::max(desc, f.descent + f.leading);
        }
        l.ascent = asc;
        l.height = asc + desc;
    };
    auto add = [&](Line& l, const QString& piece, int font, double w) {
        if (!l.segments.empty() && l.segments.back().font == font)
            l.segments.back().text += piece;
        else
            l.segments.push_back({l.width, piece, font});
        l.width += w;
    };

    // Words are split at breaking spaces; pieces of one word in different fonts stay
    // together ("[" + bold "X" + "]").
    struct Piece {
        QString text;
        int font;
        double w;
    };
    std::vector<Piece> word;
    double wordW = 0;
    bool spaceBefore = false;
    int spaceFont = flow.baseFont;
    int lastFont = flow.baseFont;
    auto placeWord = [&] {
        if (word.empty()) return;
        Line* l = &lines.back();
        const double sw = spaceBefore && !l->segments.empty() ? measure(spaceFont, QStringLiteral(" ")) : 0;
        if (!l->segments.empty() && l->width + sw + wordW > width + 0.01) {
            finish(*l, lastFont);
            lines.emplace_back();
            l = &lines.back();
        } else if (sw > 0) {
            add(*l, QStringLiteral(" "), spaceFont, sw);
        }
        for (const auto& p : word) add(*l, p.text, p.font, p.w);
        word.clear();
        wordW = 0;
        spaceBefore = false;
    };
    for (const Span& s : flow.spans) {
        lastFont = s.font;
        if (s.text == QLatin1String("\n")) {
            placeWord();
            finish(lines.back(), s.font);
            lines.emplace_back();
            continue;
        }
        qsizetype start = 0;
        const qsizetype n = s.text.size();
        while (start <= n) {
            qsizetype sp = s.text.indexOf(u' ', start);
            // The blank between groups of three digits is part of the figure: an amount is
            // never broken over two lines ("999 999 999 999.99" stays whole).
            while (sp >= 0 && groupBlank(s.text, sp)) sp = s.text.indexOf(u' ', sp + 1);
            if (sp < 0) sp = n;
            if (sp > start) {
                const QString piece = s.text.mid(start, sp - start);
                const double w = measure(s.font, piece);
                word.push_back({piece, s.font, w});
                wordW += w;
            }
            if (sp < n) {
                placeWord();
                spaceBefore = true;
                spaceFont = s.font;
            }
            start = sp + 1;
        }
    }
    placeWord();
    finish(lines.back(), lastFont);
    return lines;
}

class Placer {
  public:
    Placer(Body& body, double width, double height) : body_(body), width_(width), height_(height) {
        body_.pages.emplace_back();
    }

    // Reserves `h` for one unbreakable box with margin `top` above it; returns its top.
    double place(double h, double top) {
        double margin = std::max(top, pendingBottom_);
        if (started_ && y_ + margin + h > height_ && y_ > 0) {
            body_.pages.emplace_back();
            y_ = 0;
            margin = 0;
        }
        started_ = true;
        const double at = y_ + margin;
        y_ = at + h;
        pendingBottom_ = 0;
        return at;
    }
    void setBottom(double b) { pendingBottom_ = b; }
    // The next box starts a new page, unless nothing stands on this one yet.
    void breakPage() {
        if (!started_ || y_ <= 0) return;
        body_.pages.emplace_back();
        y_ = 0;
        pendingBottom_ = 0;
    }
    std::vector<DrawOp>& ops() { return body_.pages.back().ops; }
    // Notes the names of a block (or row) whose first line was just placed at `y`.
    void anchors(const std::vector<QString>& names, double y) {
        for (const QString& n : names) body_.anchors.push_back({n, int(body_.pages.size()) - 1, y});
    }

    void text(const Line& line, double x0, double lineTop) {
        for (const auto& s : line.segments) {
            Shaped sh = shape(s.font, s.text);
            for (auto& r : sh.runs) {
                body_.runs.push_back(std::move(r));
                DrawOp op;
                op.kind = DrawOp::Glyphs;
                op.at = QPointF(x0 + s.x, lineTop + line.ascent);
                op.run = int(body_.runs.size() - 1);
                ops().push_back(op);
            }
        }
    }
    void fill(const QRectF& r, const QColor& c) {
        DrawOp op;
        op.kind = DrawOp::Fill;
        op.rect = r;
        op.colour = c;
        ops().push_back(op);
    }
    void frame(const QRectF& r) {
        DrawOp op;
        op.kind = DrawOp::Frame;
        op.rect = r;
        op.colour = Qt::darkGray;
        ops().push_back(op);
    }
    void rule(double y) {
        DrawOp op;
        op.kind = DrawOp::Line;
        op.at = QPointF(0, y);
        op.rect = QRectF(QPointF(width_, y), QSizeF());
        op.colour = Qt::darkGray;
        ops().push_back(op);
    }
    double width() const { return width_; }

  private:
    Body& body_;
    double width_, height_;
    double y_ = 0, pendingBottom_ = 0;
    bool started_ = false;
};

double alignedX(Align a, double room, double used) {
    switch (a) {
    case Centre: return (room - used) / 2;
    case Right: return room - used;
    default: return 0;
    }
}

void layPara(Placer& out, const Para& p) {
    const std::vector<Line> lines = breakLines(p.flow, out.width());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const double top = out.place(l.height, i == 0 ? p.top : 0);
        if (i == 0) out.anchors(p.anchors, top);
        if (p.background.isValid()) out.fill(QRectF(0, top, out.width(), l.height), p.background);
        out.text(l, alignedX(p.align, out.width(), l.width), top);
    }
    out.setBottom(p.bottom);
}

double widestLine(const Flow& f, double width) {
    double w = 0;
    for (const Line& l : breakLines(f, width)) w = std::max(w, l.width);
    return w;
}

// Column widths: a cell's per cent sets its column (first row that sets it wins). The
// columns left share what the set ones leave by their content, as a browser does: each
// gets at least its longest word where there is room, and the rest goes by how much
// wider its longest text is. `extra` is what a cell adds around its text (padding).
std::vector<double> columnWidths(const Table& t, double inner, double extra = 0) {
    const int n = std::max(1, t.columns);
    std::vector<double> pct(size_t(n), -1);
    for (const Row& r : t.rows)
        for (const Cell& c : r.cells)
            if (c.span == 1 && c.percent >= 0 && c.column < n && pct[size_t(c.column)] < 0)
                pct[size_t(c.column)] = c.percent;
    double set = 0;
    for (double p : pct)
        if (p >= 0) set += p;
    std::vector<double> w(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i)
        if (pct[size_t(i)] >= 0) w[size_t(i)] = inner * pct[size_t(i)] / 100;
    const double room = std::max(0.0, inner * (100 - set) / 100);
    std::vector<double> most(size_t(n), 0.0), least(size_t(n), 0.0);
    std::vector<int> open;
    for (int i = 0; i < n; ++i)
        if (pct[size_t(i)] < 0) open.push_back(i);
    if (open.empty()) return w;
    for (const Row& r : t.rows)
        for (const Cell& c : r.cells) {
            if (c.span != 1 || c.column >= n || pct[size_t(c.column)] >= 0 || c.flow.spans.empty()) continue;
            most[size_t(c.column)] = std::max(most[size_t(c.column)], widestLine(c.flow, 1e9) + extra);
            least[size_t(c.column)] = std::max(least[size_t(c.column)], widestLine(c.flow, 0) + extra);
        }
    double sumMost = 0, sumLeast = 0;
    for (int i : open) {
        sumMost += most[size_t(i)];
        sumLeast += least[size_t(i)];
    }
    for (int i : open) {
        const size_t k = size_t(i);
        if (sumMost <= 0)
            w[k] = room / double(open.size());
        else if (sumMost <= room)
            w[k] = most[k] + (room - sumMost) * most[k] / sumMost;
        else if (sumLeast <= room && sumMost > sumLeast)
            w[k] = least[k] + (room - sumLeast) * (most[k] - least[k]) / (sumMost - sumLeast);
        else
            w[k] = sumLeast > 0 ? room * least[k] / sumLeast : room / double(open.size());
    }
    return w;
}

void layTable(Placer& out, const Table& t) {
    const double tableW = out.width() * t.percent / 100;
    const int n = std::max(1, t.columns);
    const double b = t.border, s = t.spacing, cb = t.border > 0 ? 1 : 0;
    const std::vector<double> w = columnWidths(t, tableW - 2 * b - (n + 1) * s, 2 * (t.padding + cb) + 1);
    std::vector<double> x(size_t(n) + 1);
    x[0] = b + s;
    for (int i = 0; i < n; ++i) x[size_t(i) + 1] = x[size_t(i)] + w[size_t(i)] + s;

    for (size_t ri = 0; ri < t.rows.size(); ++ri) {
        const Row& r = t.rows[ri];
        struct Laid {
            std::vector<Line> lines;
            double left, right, height;
        };
        std::vector<Laid> cells;
        cells.reserve(r.cells.size());
        double rowH = 0;
        for (const Cell& c : r.cells) {
            const int first = std::min(c.column, n - 1);
            const int last = std::min(c.column + c.span, n);
            const double left = x[size_t(first)], right = x[size_t(last)] - s;
            Laid l{breakLines(c.flow, std::max(1.0, right - left - 2 * (t.padding + cb))), left, right, 0};
            for (const Line& line : l.lines) l.height += line.height;
            rowH = std::max(rowH, l.height + 2 * (t.padding + cb));
            cells.push_back(std::move(l));
        }
        if (r.cells.empty()) continue;
        const double lead = ri == 0 ? b + s : 0;
        const double trail = s + (ri + 1 == t.rows.size() ? b : 0);
        const double top = out.place(lead + rowH + trail, 0) + lead;
        out.anchors(r.anchors, top);
        for (size_t ci = 0; ci < cells.size(); ++ci) {
            const Cell& c = r.cells[ci];
            const Laid& l = cells[ci];
            const QRectF box(l.left, top, l.right - l.left, rowH);
            if (c.background.isValid()) out.fill(box, c.background);
            if (cb > 0) out.frame(box);
            double y = top + t.padding + cb;
            const double room = l.right - l.left - 2 * (t.padding + cb);
            for (const Line& line : l.lines) {
                out.text(line, l.left + t.padding + cb + alignedX(c.align, room, line.width), y);
                y += line.height;
            }
        }
    }
}

void layRule(Placer& out) {
    const double h = fonts()[size_t(fontIndex(kBodyPoints, false, false))]->lineHeight();
    const double top = out.place(h, 0);
    out.rule(top + h / 2);
}

QString plainTextOf(const Body::Impl& m) {
    QStringList lines;
    for (const Block& b : m.blocks) {
        switch (b.kind) {
        case Block::Paragraph: lines << m.paras[size_t(b.index)].flow.text(); break;
        case Block::Rule: lines << QString(); break;
        case Block::TableBlock:
            for (const Row& r : m.tables[size_t(b.index)].rows)
                for (const Cell& c : r.cells) lines << c.flow.text();
            break;
        }
    }
    return lines.join(u'\n');
}

// ---- The word-processor document ----

void appendXmlText(QString& out, const QString& s) {
    int spaces = 0;
    auto flushSpaces = [&] {
        if (spaces == 0) return;
        out += u' ';
        if (spaces > 1) out += QStringLiteral("<text:s text:c=\"%1\"/>").arg(spaces - 1);
        spaces = 0;
    };
    for (const QChar c : s) {
        if (c == u' ' || c == QChar::Nbsp) {
            ++spaces;
            continue;
        }
        flushSpaces();
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\n': out += QLatin1String("<text:line-break/>"); break;
        default:
            if (c.unicode() >= 0x20 || c == u'\t') out += c;
        }
    }
    flushSpaces();
}

// One paragraph of `flow` in the paragraph style of `align`.
void appendParagraph(QString& out, const char* style, const Flow& f) {
    out += QLatin1String("<text:p text:style-name=\"");
    out += QLatin1String(style);
    out += QLatin1String("\">");
    for (const Span& s : f.spans) {
        out += QLatin1String("<text:span text:style-name=\"F");
        out += QString::number(s.font);
        out += QLatin1String("\">");
        appendXmlText(out, s.text);
        out += QLatin1String("</text:span>");
    }
    out += QLatin1String("</text:p>");
}

const char* alignStyle(Align a) { return a == Centre ? "PC" : a == Right ? "PR" : "PL"; }

quint32 crc32(const QByteArray& data) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : data) c = table[(c ^ quint8(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A zip archive as OpenDocument wants it: "mimetype" first and stored, the rest deflated.
class Zip {
  public:
    void add(const QByteArray& name, const QByteArray& data, bool deflate) {
        QByteArray body = data;
        quint16 method = 0;
        if (deflate) {
            const QByteArray z = qCompress(data, 1);
            // qCompress gives a 4-byte length and a zlib stream: the raw deflate data lies
            // between its 2-byte header and 4-byte checksum.
            if (z.size() > 10) {
                body = z.mid(6, z.size() - 10);
                method = 8;
            }
        }
        const quint32 crc = crc32(data);
        Entry e{name, crc, quint32(body.size()), quint32(data.size()), quint32(out_.size()), method};
        put32(0x04034b50);
        put16(20);
        put16(0x0800);
        put16(method);
        put16(0);
        put16(0x21); // 1/1/1980
        put32(crc);
        put32(e.packed);
        put32(e.size);
        put16(quint16(name.size()));
        put16(0);
        out_ += name;
        out_ += body;
        entries_.push_back(e);
    }
    QByteArray finish() {
        const quint32 start = quint32(out_.size());
        for (const Entry& e : entries_) {
            put32(0x02014b50);
            put16(20);
            put16(20);
            put16(0x0800);
            put16(e.method);
            put16(0);
            put16(0x21);
            put32(e.crc);
            put32(e.packed);
            put32(e.size);
            put16(quint16(e.name.size()));
            put16(0);
            put16(0);
            put16(0);
            put16(0);
            put32(0);
            put32(e.offset);
            out_ += e.name;
        }
        const quint32 size = quint32(out_.size()) - start;
        put32(0x06054b50);
        put16(0);
        put16(0);
        put16(quint16(entries_.size()));
        put16(quint16(entries_.size()));
        put32(size);
        put32(start);
        put16(0);
        return out_;
    }

  private:
    struct Entry {
        QByteArray name;
        quint32 crc, packed, size, offset;
        quint16 method;
    };
    void put16(quint16 v) {
        out_ += char(v & 0xFF);
        out_ += char(v >> 8);
    }
    void put32(quint32 v) {
        put16(quint16(v & 0xFFFF));
        put16(quint16(v >> 16));
    }
    QByteArray out_;
    std::vector<Entry> entries_;
};

} // namespace

std::unique_ptr<Body> Lay(const QString& html, double width, double height) {
    auto model = std::make_shared<Body::Impl>();
    Reader(*model).read(html);
    auto body = std::make_unique<Body>();
    Placer out(*body, width, height);
    for (const Block& b : model->blocks) {
        if (b.newPage) out.breakPage();
        switch (b.kind) {
        case Block::Paragraph: layPara(out, model->paras[size_t(b.index)]); break;
        case Block::TableBlock: layTable(out, model->tables[size_t(b.index)]); break;
        case Block::Rule: layRule(out); break;
        }
    }
    body->plainText = plainTextOf(*model);
    body->model = std::move(model);
    return body;
}

void PaintBody(const Body& body, int index, QPainter& p) {
    if (index < 0 || size_t(index) >= body.pages.size()) return;
    // Text is drawn with the painter's pen as it came: a rule or frame drawn before it (in
    // its own colour) must not colour the text that follows.
    const QPen text = p.pen();
    for (const DrawOp& op : body.pages[size_t(index)].ops) {
        switch (op.kind) {
        case DrawOp::Glyphs:
            p.setPen(text);
            p.drawGlyphRun(op.at, body.runs[size_t(op.run)]);
            break;
        case DrawOp::Fill: p.fillRect(op.rect, op.colour); break;
        case DrawOp::Line:
            p.setPen(QPen(op.colour, 1));
            p.drawLine(op.at, op.rect.topLeft());
            break;
        case DrawOp::Frame:
            p.setPen(QPen(op.colour, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(op.rect);
            break;
        }
    }
}

bool WriteOdt(const Body& body, const std::array<QString, 4>& header, const std::array<QString, 4>& footer,
              const QString& path) {
    const Body::Impl& m = *body.model;
    QString styles;
    for (size_t i = 0; i < fonts().size(); ++i) {
        const FontEntry& f = *fonts()[i];
        styles += QStringLiteral("<style:style style:name=\"F%1\" style:family=\"text\"><style:text-properties "
                                 "style:font-name=\"%2\" fo:font-family=\"'%2'\" fo:font-size=\"%3pt\" "
                                 "fo:font-weight=\"%4\" fo:font-style=\"%5\"/></style:style>")
                      .arg(i)
                      .arg(kFamily)
                      .arg(f.points)
                      .arg(f.bold ? "bold" : "normal")
                      .arg(f.italic ? "italic" : "normal");
    }
    styles += QStringLiteral("<style:style style:name=\"LH\" style:family=\"text\"><style:text-properties "
                             "fo:font-family=\"'%1'\" fo:font-size=\"9pt\"/></style:style>")
                  .arg(kFamily);
    for (const char* a : {"PL", "PC", "PR"})
        styles +=
            QStringLiteral("<style:style style:name=\"%1\" style:family=\"paragraph\"><style:paragraph-properties "
                           "fo:text-align=\"%2\"/></style:style>")
                .arg(QLatin1String(a))
                .arg(QLatin1String(a[1] == 'C'   ? "center"
                                   : a[1] == 'R' ? "end"
                                                 : "start"));

    QString text;
    auto letterhead = [&](const std::array<QString, 4>& lines) {
        for (const QString& l : lines) {
            text += QLatin1String("<text:p text:style-name=\"PC\"><text:span text:style-name=\"LH\">");
            appendXmlText(text, l);
            text += QLatin1String("</text:span></text:p>");
        }
    };
    letterhead(header);
    text += QStringLiteral("<text:p text:style-name=\"PL\"/>");
    for (const Block& b : m.blocks) {
        if (b.kind == Block::Rule) {
            text += QStringLiteral("<text:p text:style-name=\"PL\"/>");
        } else if (b.kind == Block::Paragraph) {
            const Para& p = m.paras[size_t(b.index)];
            appendParagraph(text, alignStyle(p.align), p.flow);
        } else {
            const Table& t = m.tables[size_t(b.index)];
            const QString name = QStringLiteral("Table%1").arg(b.index + 1);
            // The widths of the page, in cm of the A4 body's 18 cm.
            constexpr double kBodyCm = 18.0, kUnitsPerCm = kDpi / 2.54;
            std::vector<double> w = columnWidths(t, kBodyCm * kUnitsPerCm * t.percent / 100, 2 * t.padding + 1);
            for (double& c : w) c /= kUnitsPerCm;
            styles += QStringLiteral("<style:style style:name=\"%1\" style:family=\"table\"><style:table-properties "
                                     "style:width=\"%2cm\" table:align=\"left\"/></style:style>")
                          .arg(name)
                          .arg(18.0 * t.percent / 100);
            text += QStringLiteral("<table:table table:name=\"%1\" table:style-name=\"%1\">").arg(name);
            for (size_t c = 0; c < w.size(); ++c) {
                styles += QStringLiteral("<style:style style:name=\"%1.C%2\" style:family=\"table-column\">"
                                         "<style:table-column-properties style:column-width=\"%3cm\"/></style:style>")
                              .arg(name)
                              .arg(c)
                              .arg(w[c], 0, 'f', 3);
                text += QStringLiteral("<table:table-column table:style-name=\"%1.C%2\"/>").arg(name).arg(c);
            }
            const int n = std::max(1, t.columns);
            for (const Row& r : t.rows) {
                text += QLatin1String("<table:table-row>");
                int col = 0;
                for (const Cell& c : r.cells) {
                    const int span = std::min(c.span, n - col);
                    if (span <= 0) break;
                    if (span > 1)
                        text +=
                            QStringLiteral(
                                "<table:table-cell table:number-columns-spanned=\"%1\" office:value-type=\"string\">")
                                .arg(span);
                    else
                        text += QLatin1String("<table:table-cell office:value-type=\"string\">");
                    appendParagraph(text, alignStyle(c.align), c.flow);
                    text += QLatin1String("</table:table-cell>");
                    for (int k = 1; k < span; ++k) text += QLatin1String("<table:covered-table-cell/>");
                    col += span;
                }
                for (; col < n; ++col) text += QLatin1String("<table:table-cell/>");
                text += QLatin1String("</table:table-row>");
            }
            text += QLatin1String("</table:table>");
        }
    }
    text += QStringLiteral("<text:p text:style-name=\"PL\"/>");
    letterhead(footer);

    const QString content =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">"
            "<office:automatic-styles>%1</office:automatic-styles>"
            "<office:body><office:text>%2</office:text></office:body></office:document-content>")
            .arg(styles, text);
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">"
        "<manifest:file-entry manifest:full-path=\"/\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    Zip zip;
    zip.add("mimetype", "application/vnd.oasis.opendocument.text", false);
    zip.add("META-INF/manifest.xml", manifest, true);
    zip.add("content.xml", content.toUtf8(), true);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = zip.finish();
    return f.write(bytes) == bytes.size() && f.flush();
}

} // namespace report::layout
