// Named places of a laid-out report (anchors, ids), the page label, the text colour after
// a framed table, and the outline and named destinations added to a written PDF.
#include "platform/report/PdfOutline.h"
#include "platform/report/Render.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/PdfText.h"

using namespace report;

namespace {

const std::array<QString, 4> kHeader{"Header line", "", "", ""};
const std::array<QString, 4> kFooter{"Footer line", "", "", ""};

std::map<QString, ReportAnchor> byName(const RenderedReport& r) {
    std::map<QString, ReportAnchor> m;
    for (const ReportAnchor& a : r.anchors()) m.emplace(a.name, a);
    return m;
}

// Forty paragraphs of a few lines: more than one page.
QString filler(int paragraphs) {
    QString html;
    for (int i = 0; i < paragraphs; ++i)
        html += QStringLiteral("<p>Paragraph %1 with enough words to stand on a line of its own and then some more "
                               "words so that it wraps over two lines of the page.</p>")
                    .arg(i);
    return html;
}

} // namespace

// Every kind of named place: an id on a heading and a paragraph, <a name> inside a
// paragraph, in a table cell and in front of a page break; each on its page, in text order,
// lower on the page than the one before it on the same page.
TEST(ReportAnchors, HeadingsParagraphsCellsAndBreaksAreNamedWhereTheyStand) {
    const QString html = QStringLiteral("<h1 id=\"first\">First</h1><p id=\"para\">A paragraph.</p>") + filler(40) +
                         QStringLiteral("<table border=\"1\"><tr><td>one</td></tr><tr><td><a name=\"cell\"></a>two</td>"
                                        "</tr></table><a name=\"before-break\"></a>"
                                        "<h1 id=\"second\" style=\"page-break-before: always\">Second</h1>"
                                        "<p>Text <a name=\"inline\"></a>with a mark.</p>");
    RenderedReport r(html, kHeader, kFooter);
    const auto at = byName(r);
    for (const char* name : {"first", "para", "cell", "before-break", "second", "inline"})
        EXPECT_EQ(at.count(name), 1u) << name;
    ASSERT_GE(r.pageCount(), 3);
    EXPECT_EQ(at.at("first").page, 0);
    EXPECT_EQ(at.at("para").page, 0);
    EXPECT_LT(at.at("first").top, at.at("para").top);
    EXPECT_GE(at.at("cell").page, 1);
    // The mark in front of the break belongs to what follows it: the new page's heading.
    EXPECT_EQ(at.at("before-break").page, at.at("second").page);
    EXPECT_EQ(at.at("second").page, r.pageCount() - 1);
    EXPECT_EQ(at.at("inline").page, at.at("second").page);
    EXPECT_LT(at.at("second").top, at.at("inline").top);
    // In the text's order.
    QStringList order;
    for (const ReportAnchor& a : r.anchors()) order << a.name;
    EXPECT_EQ(order, (QStringList{"first", "para", "cell", "before-break", "second", "inline"}));
}

TEST(ReportAnchors, ThePageLabelNumbersEveryPageAndPrintoutsHaveNone) {
    QTemporaryDir dir;
    QString error;
    RenderedReport labelled(filler(60), kHeader, kFooter);
    labelled.setPageLabel(QStringLiteral("Page %1 of %2"));
    ASSERT_TRUE(labelled.writePdf(dir.filePath("l.pdf"), error)) << error.toStdString();
    const QStringList pages = testing_support::PdfPages(dir.filePath("l.pdf"));
    ASSERT_EQ(pages.size(), labelled.pageCount());
    ASSERT_GE(pages.size(), 2);
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()))) << i;

    RenderedReport plain(filler(60), kHeader, kFooter);
    ASSERT_TRUE(plain.writePdf(dir.filePath("p.pdf"), error)) << error.toStdString();
    EXPECT_FALSE(testing_support::PdfText(dir.filePath("p.pdf")).contains(QStringLiteral("Page 1")));
}

// A framed table draws its frames in grey; the text after it on the same page is black.
TEST(ReportAnchors, TextAfterAFramedTableIsBlack) {
    const QString html = QStringLiteral("<table border=\"1\" width=\"100%\"><tr><td>cell</td></tr></table>"
                                        "<p><a name=\"after\"></a><b>MMMMMMMMMMMMMMMMMMMM</b></p>");
    RenderedReport r(html, kHeader, kFooter);
    const auto at = byName(r);
    ASSERT_EQ(at.count("after"), 1u);
    QImage image(r.pageSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        r.paintPage(p, at.at("after").page);
    }
    int darkest = 255;
    const int top = int(at.at("after").top);
    for (int y = top; y < std::min(image.height(), top + 20); ++y)
        for (int x = 0; x < image.width() / 2; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_LT(darkest, 60);
}

namespace {

// The named destinations as poppler reads them: name, page (from 1).
std::map<QString, int> popplerDestinations(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-dests"), pdf});
    std::map<QString, int> out;
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return out;
    // "Page  Destination  Name", then lines such as:    3 [ XYZ    0  700 null      ] "name"
    static const QRegularExpression lineRe(QStringLiteral(R"re(^\s*(\d+)\s+\[[^\]]*\]\s+"(.*)"\s*$)re"));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const auto m = lineRe.match(line);
        if (m.hasMatch()) out[m.captured(2)] = m.captured(1).toInt();
    }
    return out;
}

} // namespace

TEST(PdfOutline, DestinationsAreAddedWithoutChangingThePagesAndReadBack) {
    const QString html = QStringLiteral("<h1 id=\"one\">One</h1>") + filler(30) +
                         QStringLiteral("<h2 id=\"two words\">Two</h2>") + filler(30) +
                         QStringLiteral("<h1 id=\"three\" style=\"page-break-before: always\">Three</h1><p>End.</p>");
    RenderedReport r(html, kHeader, kFooter);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("o.pdf");
    QString error;
    ASSERT_TRUE(r.writePdf(pdf, error)) << error.toStdString();
    const QString before = testing_support::PdfText(pdf);
    std::vector<OutlineEntry> entries;
    for (const ReportAnchor& a : r.anchors())
        entries.push_back({a.name.toUpper(), a.name == "two words" ? 2 : 1, a.page, a.top, a.name});
    ASSERT_TRUE(AddPdfOutline(pdf, entries, error)) << error.toStdString();
    EXPECT_EQ(testing_support::PdfText(pdf), before);

    const auto places = ReadPdfDestinations(pdf);
    const auto poppler = popplerDestinations(pdf);
    ASSERT_EQ(places.size(), entries.size());
    for (const OutlineEntry& e : entries) {
        SCOPED_TRACE(e.name.toStdString());
        ASSERT_EQ(places.count(e.name), 1u);
        EXPECT_EQ(places.at(e.name).page, e.page);
        // Layout units (1/96 inch) to points.
        EXPECT_NEAR(places.at(e.name).top, e.top * 72 / 96, 0.02);
        ASSERT_EQ(poppler.count(e.name), 1u);
        EXPECT_EQ(poppler.at(e.name), e.page + 1);
    }
    // A second outline is refused and leaves the file as it was.
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    EXPECT_FALSE(AddPdfOutline(pdf, entries, error));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

TEST(PdfOutline, WhatCannotBeOutlinedIsRefusedAndLeftAsItWas) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray content;
    } files[] = {{"text.pdf", "this is not a PDF"}, {"empty.pdf", ""}, {"cut.pdf", "%PDF-1.4\n1 0 obj\n<< /Type"}};
    for (const auto& c : files) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        QString error;
        EXPECT_FALSE(AddPdfOutline(path, {{"A", 1, 0, 0, "a"}}, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(ReadPdfDestinations(path).empty());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.content);
        f.close();
    }
    // An entry on a page the document does not have.
    RenderedReport r(QStringLiteral("<p>One page.</p>"), kHeader, kFooter);
    const QString pdf = dir.filePath("one.pdf");
    QString error;
    ASSERT_TRUE(r.writePdf(pdf, error));
    EXPECT_FALSE(AddPdfOutline(pdf, {{"A", 1, 3, 0, "a"}}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("no page 4")));
    EXPECT_TRUE(ReadPdfDestinations(pdf).empty());
}
