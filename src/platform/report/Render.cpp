// The one place that includes the Mustache engine: it is heavy, so no header does.
#include "platform/report/Render.h"

#include "platform/report/PageLayout.h"

#include "platform/vb/vb.h"

#include <kainjow/mustache.hpp>

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace report {

namespace mu = kainjow::mustache;

namespace {

// ---- Filling the template ----

std::string u8(const QString& s) { return s.toUtf8().toStdString(); }
std::string key(const QString& name) { return u8(TagName(name).toLower()); }

QString valueText(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(d, 'f', 0);
        QString t = QString::number(d, 'f', 10);
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
        return t;
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    default: return v.toString();
    }
}

// {{#Column?}} ... {{/Column?}} holds the enclosed part only when the column is not
// empty: a caption that one case leaves blank takes its figure's line away with it.
std::string givenKey(const QString& column) { return key(column) + '?'; }

// The tag keys of a table's columns, {{Column}} and {{#Column?}}: made once per table,
// not once for every cell of every row.
struct ColumnKeys {
    std::vector<std::string> value, given;
    explicit ColumnKeys(const Table& t) {
        value.reserve(t.columns.size());
        given.reserve(t.columns.size());
        for (const QString& c : t.columns) {
            value.push_back(key(c));
            given.push_back(value.back() + '?');
        }
    }
};

mu::data rowData(const ColumnKeys& keys, const QVariantList& row) {
    mu::data obj{mu::data::type::object};
    for (size_t c = 0; c < keys.value.size(); ++c) {
        const QString text = c < size_t(row.size()) ? valueText(row[qsizetype(c)]) : QString();
        obj.set(keys.value[c], u8(text));
        obj.set(keys.given[c], mu::data{!text.trimmed().isEmpty()});
    }
    return obj;
}

// Sections that format the number they enclose: {{#money}}{{Total}}{{/money}}.
mu::data formatter(const QString& mask) {
    return mu::data{mu::lambda2{[mask](const std::string& text, const mu::renderer& render) {
        const QString shown = QString::fromStdString(render(text, false)).trimmed();
        if (shown.isEmpty()) return std::string();
        return u8(vb::Format(vb::Val(shown), mask));
    }}};
}

// Tag names are looked up without regard to case, like the tables' own names.
class NoCaseContext : public mu::context<std::string> {
  public:
    explicit NoCaseContext(const mu::data* d) : mu::context<std::string>(d) {}
    const mu::data* get(const std::string& name) const override {
        std::string lower = name;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return mu::context<std::string>::get(lower);
    }
};

std::string formatterKey(const char* name) { return std::string(name) + '!'; }

mu::data buildContext(const ReportData& data, const std::set<std::string>& used) {
    mu::data top{mu::data::type::object};
    std::set<std::string> tableKeys;
    for (const auto& t : data.tables) tableKeys.insert(key(t.name));

    // Fields of the heading rows also stand at the top level, unless two heading tables
    // share the name or a table has it: those are reached as {{Table.Field}} only.
    std::map<std::string, int> fieldUse;
    for (const auto& t : data.tables) {
        if (!t.heading) continue;
        for (const auto& c : t.columns) ++fieldUse[key(c)];
    }

    for (const auto& t : data.tables) {
        if (t.heading) {
            if (t.rows.empty()) continue;
            top.set(key(t.name), rowData(ColumnKeys(t), t.rows.front()));
            for (int c = 0; c < t.columns.size(); ++c) {
                const std::string k = key(t.columns[c]);
                if (fieldUse[k] == 1 && !tableKeys.count(k)) {
                    const QString text = c < t.rows.front().size() ? valueText(t.rows.front()[c]) : QString();
                    top.set(k, u8(text));
                    top.set(givenKey(t.columns[c]), mu::data{!text.trimmed().isEmpty()});
                }
            }
        } else {
            // A list the template never names cannot show: its rows are not converted.
            if (!used.count(key(t.name))) continue;
            // The rows of a list stand in groups of equal values in its first column (the
            // section number of a schedule); {{#first!}} and {{#second!}} hold in a group's
            // first and second row, where a schedule puts its title and its captions.
            mu::data list{mu::data::type::list};
            const ColumnKeys keys(t);
            QString group;
            int place = 0;
            for (const auto& r : t.rows) {
                const QString first = r.isEmpty() ? QString() : valueText(r.front());
                place = place > 0 && first == group ? place + 1 : 1;
                group = first;
                mu::data row = rowData(keys, r);
                row.set("first!", mu::data{place == 1});
                row.set("second!", mu::data{place == 2});
                list.push_back(row);
            }
            top.set(key(t.name), list);
        }
    }
    top.set(formatterKey("money"), formatter(QStringLiteral("# ##0.00")));
    top.set(formatterKey("amount"), formatter(QStringLiteral("### ### ##0")));
    top.set(formatterKey("percent"), formatter(QStringLiteral("#0.000%")));
    return top;
}

// The formatting sections {{#money}}, {{#amount}} and {{#percent}} are looked up under a
// key no column can have (a column's key holds only letters, digits and '_'): a column
// called Amount stays {{Amount}}, and {{#amount}} still formats in a row that has one.
QString formattersApart(const QString& text) {
    static const QRegularExpression tag(QStringLiteral(R"(\{\{(\s*[#/]\s*)(money|amount|percent)(\s*)\}\})"),
                                        QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(tag, QStringLiteral("{{\\1\\2!\\3}}"));
}

// ---- Page layout ----

// Layout units are pixels of 1/96 inch, on every device, so a page breaks the same way
// in the preview, on paper and in the PDF.
constexpr double kDpi = layout::kLayoutDpi;
constexpr double kMm = kDpi / 25.4;
const QSizeF kA4(210 * kMm, 297 * kMm);
constexpr double kSide = 15 * kMm;
constexpr double kTop = 10 * kMm;
constexpr double kGap = 3 * kMm;

// 9 points at 96 dots to the inch; a pixel size keeps it the same on a scaled painter.
QFont letterheadFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    return f;
}

double lineHeight() {
    static const double spacing = QFontMetricsF(letterheadFont(), layout::LayoutDevice()).lineSpacing();
    return spacing;
}
double blockHeight() { return 4 * lineHeight() + kGap; }
double bodyTop() { return kTop + blockHeight(); }
double bodyHeight() { return kA4.height() - 2 * kTop - 2 * blockHeight(); }
double bodyWidth() { return kA4.width() - 2 * kSide; }

void drawLines(QPainter& p, const std::array<QString, 4>& lines, double top) {
    p.save();
    p.setFont(letterheadFont());
    p.setPen(Qt::black);
    const double h = lineHeight();
    for (int i = 0; i < 4; ++i)
        p.drawText(QRectF(kSide, top + i * h, bodyWidth(), h), Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
    p.restore();
}

} // namespace

std::set<std::string> TemplateKeys(const QString& templateText) {
    static const QRegularExpression tag(QStringLiteral(R"(\{\{\s*[#^/&{>]?\s*([^\s{}!=]+))"));
    std::set<std::string> keys;
    for (auto it = tag.globalMatch(templateText); it.hasNext();)
        for (const QString& part : it.next().captured(1).split(u'.', Qt::SkipEmptyParts)) keys.insert(key(part));
    return keys;
}

namespace {

// A template is parsed once and kept: the same printout runs again and again in one
// session, and the final client report runs every attachment in turn.
struct ParsedTemplate {
    std::unique_ptr<mu::mustache> tmpl;
    std::set<std::string> keys;
};

ParsedTemplate* parsed(const QString& templateText) {
    static std::map<QString, ParsedTemplate> cache;
    if (auto it = cache.find(templateText); it != cache.end()) return &it->second;
    if (cache.size() >= 64) cache.clear();
    ParsedTemplate p;
    p.tmpl = std::make_unique<mu::mustache>(u8(formattersApart(templateText)));
    p.keys = TemplateKeys(templateText);
    return &cache.emplace(templateText, std::move(p)).first->second;
}

} // namespace

bool FillTemplate(const QString& templateText, const ReportData& data, QString& html, QString& error) {
    ParsedTemplate* p = parsed(templateText);
    mu::mustache& tmpl = *p->tmpl;
    if (!tmpl.is_valid()) {
        error = QString::fromStdString(tmpl.error_message());
        return false;
    }
    const mu::data top = buildContext(data, p->keys);
    NoCaseContext ctx(&top);
    const std::string out = tmpl.render(ctx);
    if (!tmpl.is_valid()) {
        error = QString::fromStdString(tmpl.error_message());
        // A failure while rendering stays with the parsed template: parse it again next time.
        p->tmpl = std::make_unique<mu::mustache>(u8(formattersApart(templateText)));
        return false;
    }
    html = QString::fromStdString(out);
    return true;
}

RenderedReport::RenderedReport(const QString& html, const std::array<QString, 4>& header,
                               const std::array<QString, 4>& footer)
    : body_(layout::Lay(html, bodyWidth(), bodyHeight())), header_(header), footer_(footer) {}

RenderedReport::~RenderedReport() = default;

int RenderedReport::pageCount() const { return std::max(1, int(body_->pages.size())); }
QSizeF RenderedReport::pageSize() const { return kA4; }
QString RenderedReport::plainText() const { return body_->plainText; }
std::vector<ReportAnchor> RenderedReport::anchors() const {
    std::vector<ReportAnchor> out;
    out.reserve(body_->anchors.size());
    for (const layout::Anchor& a : body_->anchors) out.push_back({a.name, a.page, bodyTop() + a.y});
    return out;
}

void RenderedReport::paintPage(QPainter& p, int index) const {
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), kA4), Qt::white);
    drawLines(p, header_, kTop);
    drawLines(p, footer_, kA4.height() - kTop - 4 * lineHeight());
    if (!pageLabel_.isEmpty()) {
        p.save();
        p.setFont(letterheadFont());
        p.setPen(Qt::black);
        p.drawText(QRectF(kSide, kA4.height() - kTop - 4 * lineHeight(), bodyWidth(), lineHeight()),
                   Qt::AlignRight | Qt::AlignVCenter, pageLabel_.arg(index + 1).arg(pageCount()));
        p.restore();
    }
    p.translate(kSide, bodyTop());
    p.setClipRect(QRectF(0, 0, bodyWidth(), bodyHeight()));
    layout::PaintBody(*body_, index, p);
    p.restore();
}

bool RenderedReport::writePdf(const QString& path, QString& error) const {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Kelvor"));
    QPainter p;
    if (!p.begin(&writer)) {
        error = QStringLiteral("The file \"%1\" could not be written.").arg(path);
        return false;
    }
    const double s = writer.resolution() / kDpi;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0) writer.newPage();
        p.save();
        p.scale(s, s);
        paintPage(p, i);
        p.restore();
    }
    p.end();
    if (!QFile::exists(path)) {
        error = QStringLiteral("The file \"%1\" could not be written.").arg(path);
        return false;
    }
    return true;
}

bool RenderedReport::writeDocument(const QString& path, QString& error) const {
    if (!layout::WriteOdt(*body_, header_, footer_, path)) {
        error = QStringLiteral("The file \"%1\" could not be written.").arg(path);
        return false;
    }
    return true;
}

bool RenderedReport::print(QPrinter& printer, QString& error) const {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer)) {
        error = QStringLiteral("The printer \"%1\" could not be started.").arg(printer.printerName());
        return false;
    }
    const double sx = printer.logicalDpiX() / kDpi;
    const double sy = printer.logicalDpiY() / kDpi;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !printer.newPage()) {
            error = QStringLiteral("The printer \"%1\" stopped at page %2.").arg(printer.printerName()).arg(i + 1);
            return false;
        }
        p.save();
        p.scale(sx, sy);
        paintPage(p, i);
        p.restore();
    }
    return p.end();
}

} // namespace report
