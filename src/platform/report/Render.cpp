// The one place that includes the Mustache engine: it is heavy, so no header does.
#include "platform/report/Render.h"

#include "platform/vb/vb.h"

#include <kainjow/mustache.hpp>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <cmath>
#include <map>
#include <set>

namespace report {

namespace mu = kainjow::mustache;

namespace {

// ---- Filling the template ----

std::string u8(const QString& s) {
    return s.toUtf8().toStdString();
}
std::string key(const QString& name) {
    return u8(TagName(name).toLower());
}

QString valueText(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(d, 'f', 0);
        QString t = QString::number(d, 'f', 10);
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
        return t;
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    default:
        return v.toString();
    }
}

mu::data rowData(const Table& t, const QVariantList& row) {
    mu::data obj{mu::data::type::object};
    for (int c = 0; c < t.columns.size(); ++c)
        obj.set(key(t.columns[c]), u8(c < row.size() ? valueText(row[c]) : QString()));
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

std::string formatterKey(const char* name) {
    return std::string(name) + '!';
}

mu::data buildContext(const ReportData& data) {
    mu::data top{mu::data::type::object};
    std::set<std::string> tableKeys;
    for (const auto& t : data.tables)
        tableKeys.insert(key(t.name));

    // Fields of the heading rows also stand at the top level, unless two heading tables
    // share the name or a table has it: those are reached as {{Table.Field}} only.
    std::map<std::string, int> fieldUse;
    for (const auto& t : data.tables) {
        if (!t.heading) continue;
        for (const auto& c : t.columns)
            ++fieldUse[key(c)];
    }

    for (const auto& t : data.tables) {
        if (t.heading) {
            if (t.rows.empty()) continue;
            top.set(key(t.name), rowData(t, t.rows.front()));
            for (int c = 0; c < t.columns.size(); ++c) {
                const std::string k = key(t.columns[c]);
                if (fieldUse[k] == 1 && !tableKeys.count(k))
                    top.set(k, u8(c < t.rows.front().size() ? valueText(t.rows.front()[c])
                                                            : QString()));
            }
        } else {
            mu::data list{mu::data::type::list};
            for (const auto& r : t.rows)
                list.push_back(rowData(t, r));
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
    static const QRegularExpression tag(
        QStringLiteral(R"(\{\{(\s*[#/]\s*)(money|amount|percent)(\s*)\}\})"),
        QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(tag, QStringLiteral("{{\\1\\2!\\3}}"));
}

// ---- Page layout ----

// Layout units are pixels of 1/96 inch, on every device, so a page breaks the same way
// in the preview, on paper and in the PDF.
constexpr double kDpi = 96.0;
constexpr double kMm = kDpi / 25.4;
const QSizeF kA4(210 * kMm, 297 * kMm);
constexpr double kSide = 15 * kMm;
constexpr double kTop = 10 * kMm;
constexpr double kGap = 3 * kMm;

QPaintDevice* layoutDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(kDpi / 0.0254));
        img.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return img;
    }();
    return &device;
}

QFont bodyFont() {
    return QFont(QStringLiteral("Liberation Sans"), 10);
}
// 9 points at 96 dots to the inch; a pixel size keeps it the same on a scaled painter.
QFont letterheadFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    return f;
}

double lineHeight() {
    return QFontMetricsF(letterheadFont(), layoutDevice()).lineSpacing();
}
double blockHeight() {
    return 4 * lineHeight() + kGap;
}
double bodyTop() {
    return kTop + blockHeight();
}
double bodyHeight() {
    return kA4.height() - 2 * kTop - 2 * blockHeight();
}
double bodyWidth() {
    return kA4.width() - 2 * kSide;
}

void drawLines(QPainter& p, const std::array<QString, 4>& lines, double top) {
    p.save();
    p.setFont(letterheadFont());
    p.setPen(Qt::black);
    const double h = lineHeight();
    for (int i = 0; i < 4; ++i)
        p.drawText(QRectF(kSide, top + i * h, bodyWidth(), h), Qt::AlignHCenter | Qt::AlignVCenter,
                   lines[i]);
    p.restore();
}

} // namespace

bool FillTemplate(const QString& templateText, const ReportData& data, QString& html,
                  QString& error) {
    mu::mustache tmpl{u8(formattersApart(templateText))};
    if (!tmpl.is_valid()) {
        error = QString::fromStdString(tmpl.error_message());
        return false;
    }
    const mu::data top = buildContext(data);
    NoCaseContext ctx(&top);
    const std::string out = tmpl.render(ctx);
    if (!tmpl.is_valid()) {
        error = QString::fromStdString(tmpl.error_message());
        return false;
    }
    html = QString::fromStdString(out);
    return true;
}

RenderedReport::RenderedReport(const QString& html, const std::array<QString, 4>& header,
                               const std::array<QString, 4>& footer)
    : body_(std::make_unique<QTextDocument>()), header_(header), footer_(footer) {
    body_->documentLayout()->setPaintDevice(layoutDevice());
    body_->setDefaultFont(bodyFont());
    body_->setDocumentMargin(0);
    body_->setHtml(html);
    body_->setPageSize(QSizeF(bodyWidth(), bodyHeight()));
}

RenderedReport::~RenderedReport() = default;

int RenderedReport::pageCount() const {
    return std::max(1, body_->pageCount());
}
QSizeF RenderedReport::pageSize() const {
    return kA4;
}
QString RenderedReport::plainText() const {
    return body_->toPlainText();
}

void RenderedReport::paintPage(QPainter& p, int index) const {
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), kA4), Qt::white);
    drawLines(p, header_, kTop);
    drawLines(p, footer_, kA4.height() - kTop - 4 * lineHeight());

    const double h = bodyHeight();
    p.translate(kSide, bodyTop() - index * h);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(0, index * h, bodyWidth(), h);
    ctx.palette.setColor(QPalette::Text, Qt::black);
    p.setClipRect(ctx.clip);
    body_->documentLayout()->draw(&p, ctx);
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
    std::unique_ptr<QTextDocument> doc(body_->clone());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat small;
    small.setFont(letterheadFont());

    QTextCursor c(doc.get());
    c.movePosition(QTextCursor::Start);
    // The header lines go into a block of their own in front of the body, so the body's
    // first paragraph (the printout's title) keeps its own format.
    c.insertBlock(c.blockFormat(), c.blockCharFormat());
    c.movePosition(QTextCursor::Start);
    c.setBlockFormat(centred);
    c.setBlockCharFormat(small);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) c.insertBlock(centred, small);
        c.insertText(header_[i], small);
    }
    c.insertBlock(QTextBlockFormat(), QTextCharFormat()); // body starts after a blank line
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    for (const auto& line : footer_) {
        c.insertBlock(centred, small);
        c.insertText(line);
    }

    QTextDocumentWriter w(path, "odf");
    if (!w.write(doc.get())) {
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
        error =
            QStringLiteral("The printer \"%1\" could not be started.").arg(printer.printerName());
        return false;
    }
    const double sx = printer.logicalDpiX() / kDpi;
    const double sy = printer.logicalDpiY() / kDpi;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !printer.newPage()) {
            error = QStringLiteral("The printer \"%1\" stopped at page %2.")
                        .arg(printer.printerName())
                        .arg(i + 1);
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
