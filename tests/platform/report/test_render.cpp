// Filling templates and laying reports out on pages, from plain data.
#include "platform/report/Render.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/OptionTexts.h"
#include "platform/report/ReportData.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {
// The flag after a table's name tells a heading table (true), whose fields can be used at the top
// level of a template, from a list (false), whose rows a section repeats. Several tests rely on
// details here: the blanks in column names, the "&" in a text, and the empty letterhead lines.
ReportData sample() {
    ReportData d;
    d.tables.push_back({"GrendaleDisc",
                        true,
                        {"Intermediary Initials", "Intermediary Code", "ClientName"},
                        {{QString("J Botha"), QString("GD123"), QString("A van Wyk")}}});
    d.tables.push_back({"ItemisePrint",
                        false,
                        {"Description", "Amount"},
                        {{QString("Rent"), 1500.5}, {QString("Water & lights"), 2000.0}}});
    // The empty strings count as lines. The word-processor test expects them as blank paragraphs
    // in these positions.
    d.header = {"Botha & Partners", "Tax Practitioners", "", "Tel 021 555 0101"};
    d.footer = {"Registered with SARS", "", "", "Page footer"};
    return d;
}
} // namespace

TEST(FillTemplate, FieldsSectionsAndOddColumnNames) {
    // The pairs cover different ways of naming a field. A bare 2000.0 prints as "2000", while the
    // money section turns it into "2 000.00" with a blank between the thousands. An unknown field
    // prints as nothing and is no error, and an inverted section holds for a name that does not
    // exist.
    struct Case {
        const char* tmpl;
        const char* expected;
    } cases[] = {
        {"{{ClientName}}", "A van Wyk"},                       // heading field at the top level
        {"{{GrendaleDisc.Intermediary_Initials}}", "J Botha"}, // blank in a column name
        {"{{grendaledisc.clientname}}", "A van Wyk"},          // without regard to case
        {"{{#ItemisePrint}}[{{Description}}={{Amount}}]{{/ItemisePrint}}",
         "[Rent=1500.5][Water &amp; lights=2000]"}, // rows of a list, escaped
        {"{{#ItemisePrint}}{{#money}}{{Amount}}{{/money}};{{/ItemisePrint}}", "1 500.50;2 000.00;"},
        {"{{^Missing}}none{{/Missing}}", "none"},
        {"{{NoSuchField}}", ""},
    };
    for (const auto& c : cases) {
        QString html, error;
        ASSERT_TRUE(FillTemplate(c.tmpl, sample(), html, error)) << c.tmpl << error.toStdString();
        EXPECT_EQ(html.toStdString(), c.expected) << c.tmpl;
    }
}

TEST(FillTemplate, MalformedTemplateGivesTheEnginesReason) {
    QString html, error;
    // The section is opened but not closed. The call must report this by returning false with a
    // reason, not by giving back a partly filled text.
    EXPECT_FALSE(FillTemplate("{{#ItemisePrint}} no end", sample(), html, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TagName, NonIdentifierCharactersBecomeUnderscores) {
    EXPECT_EQ(TagName("Intermediary Initials"), "Intermediary_Initials");
    // Characters are replaced one for one, without merging: the blank and the opening bracket give
    // two underscores, the closing bracket a third.
    EXPECT_EQ(TagName("SITE (4101)"), "SITE__4101_");
    EXPECT_EQ(TagName("Fund/Organisation"), "Fund_Organisation");
    // A name that begins with a digit gets an underscore in front and keeps all its own
    // characters.
    EXPECT_EQ(TagName("4022PhysDisExp"), "_4022PhysDisExp");
}

TEST(RenderedReport, PdfHoldsBodyHeaderAndFooterOnEveryPage) {
    QTemporaryDir dir;
    QString rows;
    rows += "<p>Water &amp; lights for the year</p>";
    // The 150 paragraphs are there to force a page break; the assertion on the page count makes
    // sure that the checks of the later pages mean something.
    for (int i = 0; i < 150; ++i) rows += QString("<p>Line %1</p>").arg(i);
    const ReportData d = sample();
    RenderedReport r(rows, d.header, d.footer);
    ASSERT_GE(r.pageCount(), 2);
    QString error;
    const QString pdf = dir.filePath("out.pdf");
    ASSERT_TRUE(r.writePdf(pdf, error)) << error.toStdString();
    const QStringList pages = testing_support::PdfPages(pdf);
    // Ties the layout's own count to the pages in the file written, so a page lost or added while
    // writing the PDF is noticed.
    ASSERT_EQ(pages.size(), r.pageCount());
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("Botha & Partners")) << page.toStdString();
        EXPECT_TRUE(page.contains("Tel 021 555 0101"));
        EXPECT_TRUE(page.contains("Registered with SARS"));
        EXPECT_TRUE(page.contains("Page footer"));
    }
    // The "&amp;" of the body must be printed as a plain "&". The first and last numbered lines
    // then show that the text begins and ends on the right pages.
    EXPECT_TRUE(pages.front().contains("Water & lights for the year"));
    EXPECT_TRUE(pages.front().contains("Line 0"));
    EXPECT_TRUE(pages.back().contains("Line 149"));
}

TEST(FillTemplate, ColumnsNamedLikeTheFormattersStayColumns) {
    // "Amount" is a common column name: the column must stay reachable as {{Amount}}, and
    // {{#amount}} must still format inside a row that has such a column.
    ReportData d;
    // This heading table gives the top-level Amount of 250000. Inside the ItemisePrint section the
    // row's own Amount, 1234567, takes its place.
    d.tables.push_back({"LumpSum", true, {"Amount", "Percent"}, {{250000.0, 0.275}}});
    d.tables.push_back({"ItemisePrint", false, {"Description", "Amount"}, {{QString("Rent"), 1234567.0}}});
    // The formatters differ in their decimals: for the same row, amount gives "1 234 567" and
    // money "1 234 567.00". The upper-case MONEY shows that their names, too, are matched without
    // regard to case.
    struct Case {
        const char* tmpl;
        const char* expected;
    } cases[] = {
        {"{{Amount}}", "250000"},
        {"{{LumpSum.Amount}}|{{Percent}}", "250000|0.275"},
        {"{{#money}}{{Amount}}{{/money}}", "250 000.00"},
        {"{{#ItemisePrint}}{{Amount}}{{/ItemisePrint}}", "1234567"},
        {"{{#ItemisePrint}}{{#amount}}{{Amount}}{{/amount}}{{/ItemisePrint}}", "1 234 567"},
        {"{{#ItemisePrint}}{{#MONEY}}{{Amount}}{{/MONEY}}{{/ItemisePrint}}", "1 234 567.00"},
    };
    for (const auto& c : cases) {
        QString html, error;
        ASSERT_TRUE(FillTemplate(c.tmpl, d, html, error)) << c.tmpl << " " << error.toStdString();
        EXPECT_EQ(html.toStdString(), c.expected) << c.tmpl;
    }
}

TEST(FillTemplate, DisclaimerTemplateKeepsItsFieldsWhenOtherTablesShareTheirNames) {
    // Other printouts' heading tables carry a ClientName too; the disclaimer must still show
    // its own client and intermediary.
    QFile f(QDir(testing_support::TemplatesDir()).filePath("GrendaleDisc.rpt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ReportData d = sample();
    // The second heading table repeats the three column names with other values, so a template
    // that picked its fields from the wrong table would print "Other Client".
    d.tables.push_back({"FullAss",
                        true,
                        {"ClientName", "Intermediary Code", "Intermediary Initials"},
                        {{QString("Other Client"), QString("X-1"), QString("Y Z")}}});
    QString html, error;
    ASSERT_TRUE(FillTemplate(QString::fromUtf8(f.readAll()), d, html, error)) << error.toStdString();
    EXPECT_TRUE(html.contains("A van Wyk")) << html.toStdString();
    EXPECT_TRUE(html.contains("J Botha"));
    EXPECT_TRUE(html.contains("GD123"));
    EXPECT_FALSE(html.contains("Other Client"));
}

TEST(RenderedReport, DocumentHasTheLetterheadApartFromTheBody) {
    // The paragraphs of the word-processor document: the four header lines, a blank line,
    // the body with its title in its own format, and the four footer lines.
    QTemporaryDir dir;
    const ReportData d = sample();
    RenderedReport r("<h2 align=\"center\">DISCLAIMER</h2><p>Body text</p>", d.header, d.footer);
    QString error;
    const QString odt = dir.filePath("out.odt");
    ASSERT_TRUE(r.writeDocument(odt, error)) << error.toStdString();
    // The document is a zip archive whose text stands in content.xml. The tool is an outside
    // program: if it cannot be run or reports an error, the test is skipped, not failed.
    QProcess unzip;
    unzip.start("unzip", {"-p", odt, "content.xml"});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0) GTEST_SKIP() << "unzip is not at hand";
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    QStringList texts, spanStyles;
    // The first alternative takes a paragraph closed in its own tag and leaves the capture empty,
    // so blank letterhead lines still count. The second captures the content lazily, up to the
    // nearest closing tag.
    static const QRegularExpression para(R"(<text:p[^>]*?(?:/>|>(.*?)</text:p>))");
    static const QRegularExpression span(R"re(<text:span text:style-name="([^"]*)">)re");
    static const QRegularExpression tags("<[^>]*>");
    for (auto it = para.globalMatch(xml); it.hasNext();) {
        const QString inner = it.next().captured(1);
        // One entry is added for each paragraph, also when it has no span, so that spanStyles and
        // texts share their positions.
        spanStyles << span.match(inner).captured(1);
        texts << QString(inner).remove(tags).replace("&amp;", "&");
    }
    // Four header lines, a blank one, the title, the body and four footer lines make 11. The check
    // is fatal since fixed positions are read below.
    ASSERT_GE(texts.size(), 11) << xml.toStdString();
    EXPECT_EQ(texts.mid(0, 7), QStringList({"Botha & Partners", "Tax Practitioners", "", "Tel 021 555 0101", "",
                                            "DISCLAIMER", "Body text"}));
    EXPECT_NE(spanStyles[5], spanStyles[0]); // the title is not in the letterhead's font
    // Counted from the end, so additional paragraphs between the body and the footer would not
    // upset the comparison.
    EXPECT_EQ(texts.mid(texts.size() - 4), QStringList({"Registered with SARS", "", "", "Page footer"}));
}

TEST(FillTemplate, RowsOfAListGroupByTheirFirstColumn) {
    // {{#first!}} and {{#second!}} hold in the first and second row of each run of equal
    // values in a list's first column (a schedule's section number).
    ReportData d;
    // The grid numbers come in runs of three, two and one, which covers a row after the second, a
    // run that ends at its second row and a run without a second row.
    d.tables.push_back({"ItemisePrint",
                        false,
                        {"NewGrid", "Code"},
                        {{1, QString("a")},
                         {1, QString("b")},
                         {1, QString("c")},
                         {5, QString("d")},
                         {5, QString("e")},
                         {7, QString("f")}}});
    QString html, error;
    ASSERT_TRUE(FillTemplate(
        "{{#ItemisePrint}}{{#first!}}T{{/first!}}{{#second!}}C{{/second!}}{{Code}};{{/ItemisePrint}}", d, html, error))
        << error.toStdString();
    // Rows a, b and c share the number 1: a is marked T, b is marked C and c stays bare. The marks
    // begin again at d with the number 5, and f, alone under 7, gets only the T.
    EXPECT_EQ(html.toStdString(), "Ta;Cb;c;Td;Ce;Tf;");
}

TEST(FillTemplate, ItemisedSchedulesPrintTitleAndCaptionRowsInBold) {
    // The column lists differ between the schedules, but NewGrid comes first in the four of them,
    // as the grouping goes by a list's first column.
    struct Case {
        const char* file;
        const char* table;
        QStringList columns;
    } cases[] = {
        {"PrintItm.rpt", "ItemisePrint", {"NewGrid", "Code", "Source", "Amount", "RFInd"}},
        {"ItPrintLumpsum.rpt", "ItemisePrintRetLumpSum", {"NewGrid", "Source", "Amount", "Retire or Death"}},
        {"itprintsitepaye.rpt", "ItemisePrintTaxPayed", {"NewGrid", "Source", "Certif no", "PAYE Ref"}},
        {"PrintItmTaxFreeDivs.rpt", "ItemisePrintLTFD", {"NewGrid", "Source", "Code", "Amount"}},
    };
    for (const auto& c : cases) {
        QFile f(QDir(testing_support::TemplatesDir()).filePath(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file;
        ReportData d;
        // Builds a row to fit the case's columns: the grid number first, the text under "Source"
        // wherever that column stands, and empty strings elsewhere.
        auto row = [&](int grid, const QString& source) {
            QVariantList r{grid};
            for (int i = 1; i < c.columns.size(); ++i) r << (c.columns[i] == "Source" ? source : QString());
            return r;
        };
        d.tables.push_back({c.table,
                            false,
                            c.columns,
                            {row(3, "Title three"), row(3, "Caption three"), row(3, "Item three"), row(4, "Title four"),
                             row(4, "Caption four"), row(4, "Item four")}});
        QString html, error;
        ASSERT_TRUE(FillTemplate(QString::fromUtf8(f.readAll()), d, html, error)) << c.file << error.toStdString();
        // The first two rows of a group are its title and its captions. Using two groups shows
        // that the bold print starts again when the grid number changes.
        for (const char* bold : {"Title three", "Caption three", "Title four", "Caption four"})
            EXPECT_TRUE(html.contains(QString("<b>%1</b>").arg(bold))) << c.file << " " << bold;
        for (const char* plain : {"Item three", "Item four"}) {
            EXPECT_TRUE(html.contains(plain)) << c.file;
            // The text is checked for being there just before this, so the absence of the bold
            // form cannot be owed to a missing row.
            EXPECT_FALSE(html.contains(QString("<b>%1</b>").arg(plain))) << c.file << " " << plain;
        }
        EXPECT_LT(html.indexOf("Item three"), html.indexOf("Title four")) << c.file;
    }
}

TEST(RenderedReport, TableRowsBreakBetweenPagesWholeAndInOrder) {
    // 300 rows of two cells and a paragraph long enough to wrap over several lines: every
    // row stands once, in order, both its cells on one page; nothing is lost at a break.
    QString html = "<h2 align=\"center\">SCHEDULE</h2><table width=\"100%\" cellpadding=\"2\">";
    for (int i = 0; i < 300; ++i)
        html +=
            QString("<tr><td width=\"60%\">Row %1</td><td width=\"40%\" align=\"right\">Amount %1</td></tr>").arg(i);
    html += "</table><p>";
    QStringList words;
    for (int i = 0; i < 200; ++i) words << QString("word%1").arg(i);
    html += words.join(' ') + "</p>";
    const ReportData d = sample();
    RenderedReport r(html, d.header, d.footer);
    QTemporaryDir dir;
    QString error;
    const QString pdf = dir.filePath("rows.pdf");
    ASSERT_TRUE(r.writePdf(pdf, error)) << error.toStdString();
    const QStringList pages = testing_support::PdfPages(pdf);
    ASSERT_EQ(pages.size(), r.pageCount());
    // Three pages mean at least two breaks, so the row checks below cover rows on both sides of a
    // page break.
    ASSERT_GE(pages.size(), 3);
    static const QRegularExpression rowTag(R"(Row (\d+)\b)");
    int expected = 0;
    for (int page = 0; page < pages.size(); ++page) {
        for (auto it = rowTag.globalMatch(pages[page]); it.hasNext();) {
            const int n = it.next().captured(1).toInt();
            EXPECT_EQ(n, expected) << "page " << page;
            // The word boundaries keep "Amount 1" from being found in "Amount 10". Searching this
            // page alone proves that the second cell was not moved to the next one.
            EXPECT_TRUE(pages[page].contains(QRegularExpression(QString(R"(\bAmount %1\b)").arg(n))))
                << "row " << n << " apart from its amount";
            // Set from the number found, not counted up, so that one missing row is reported once
            // and does not make the rows after it fail as well.
            expected = n + 1;
        }
        EXPECT_TRUE(pages[page].contains("Botha & Partners"));
        EXPECT_TRUE(pages[page].contains("Page footer"));
    }
    // The last row is number 299, so the value is 300 at the end. It would still be 0 if no row
    // had been found at all.
    EXPECT_EQ(expected, 300);
    EXPECT_TRUE(pages.front().contains("SCHEDULE"));
    // Collapsing white space turns the line breaks of the wrapped paragraph back into single
    // blanks, which allows a comparison with the words as they were joined. The whole paragraph
    // has to stand on the last page.
    EXPECT_TRUE(pages.back().simplified().contains(words.join(' '))) << pages.back().toStdString();
    // The plain text puts a table's cells on lines of their own, in row order, and begins with the
    // body, not with the letterhead. The list template tests count lines on this basis.
    EXPECT_TRUE(r.plainText().startsWith("SCHEDULE\nRow 0\nAmount 0\nRow 1"));
}

// The option values a printout shows: Afrikaans ones in an Afrikaans printout, any value
// the list does not know as stored.
TEST(OptionTexts, AfrikaansFormsOfTheStoredOptions) {
    // Language 1 asks for Afrikaans; with 0 the stored "Current" comes back unchanged. "Cheque"
    // and the empty text stand for values without an Afrikaans form. The texts are read as UTF-8
    // because of the accent in "Testamentêr".
    struct Case {
        const char* stored;
        int language;
        const char* shown;
    } cases[] = {
        {"Intervivos", 1, "Tussen lewendes"},
        {"Testamentary", 1, "Testamentêr"},
        {"Current", 1, "Lopende"},
        {"Savings", 1, "Spaar"},
        {"Transmission", 1, "Transmissie"},
        {"Yes", 1, "Ja"},
        {"English", 1, "Engels"},
        {"Current", 0, "Current"},
        {"Cheque", 1, "Cheque"},
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::OptionText(QString::fromUtf8(c.stored), c.language), QString::fromUtf8(c.shown)) << c.stored;
}

// {{#Column?}}: the enclosed part only when the column holds something, so a line whose
// caption one case leaves blank is not printed with a bare figure.
TEST(FillTemplate, AGivenColumnSectionHoldsOnlyWithAValue) {
    // SiteT3 holds an empty text and the second row's Caption a single blank. Both count as
    // holding nothing, so the list prints "Rent=10;" and leaves out the row with 20, while the
    // inverted section for SiteT3 prints "none".
    ReportData d;
    d.tables.push_back({"FullAss", true, {"SiteT1", "SiteT3", "DueN"}, {{QString("Less credit"), QString(""), 50.0}}});
    d.tables.push_back({"Lines", false, {"Caption", "Amount"}, {{QString("Rent"), 10.0}, {QString(" "), 20.0}}});
    struct Case {
        const char* tmpl;
        const char* expected;
    } cases[] = {
        {"{{#SiteT1?}}[{{SiteT1}} {{DueN}}]{{/SiteT1?}}", "[Less credit 50]"},
        {"{{#SiteT3?}}[{{SiteT3}} {{DueN}}]{{/SiteT3?}}", ""},
        {"{{^SiteT3?}}none{{/SiteT3?}}", "none"},
        {"{{#FullAss}}{{#SiteT1?}}{{SiteT1}}{{/SiteT1?}}{{/FullAss}}", "Less credit"},
        {"{{#Lines}}{{#Caption?}}{{Caption}}={{Amount}};{{/Caption?}}{{/Lines}}", "Rent=10;"},
    };
    for (const auto& c : cases) {
        QString html, error;
        ASSERT_TRUE(FillTemplate(c.tmpl, d, html, error)) << c.tmpl << error.toStdString();
        EXPECT_EQ(html.toStdString(), c.expected) << c.tmpl;
    }
}

// The largest amount stands whole on its line, also in a column too narrow for it: the
// blanks between its groups of three digits never break it.
TEST(RenderedReport, AnAmountIsNeverBrokenOverTwoLines) {
    QTemporaryDir dir;
    const ReportData d = sample();
    // Both rows use the same narrow column. The amount must stay whole in it, while the eight
    // words must wrap, which shows that the cell really is too narrow and that only the blanks
    // inside an amount are held together.
    const QString html = "<table width=\"100%\"><tr><td width=\"85%\">Taxable income</td>"
                         "<td width=\"15%\" align=\"right\">999 999 999 999.99</td></tr>"
                         "<tr><td width=\"85%\">Words in a narrow cell</td>"
                         "<td width=\"15%\">one two three four five six seven eight</td></tr></table>";
    RenderedReport r(html, d.header, d.footer);
    QString error;
    const QString pdf = dir.filePath("amount.pdf");
    ASSERT_TRUE(r.writePdf(pdf, error)) << error.toStdString();
    const QString text = testing_support::PdfText(pdf, true);
    EXPECT_TRUE(text.contains("999 999 999 999.99")) << text.toStdString();
    // Words still break where the cell ends.
    EXPECT_FALSE(text.contains("one two three four five six seven eight")) << text.toStdString();
}

// Text drawn after a ruled table (a second trustee's block, an EMP10 check's results) is
// black like the text before it, not the grey of the rules.
TEST(RenderedReport, TextAfterARuledTablePrintsBlack) {
    // Empty letterhead lines keep header and footer text out of the picture; dark footer text
    // would otherwise satisfy the search below whatever the colour of the paragraphs.
    const std::array<QString, 4> none;
    RenderedReport r("<table border=\"1\" width=\"100%\"><tr><td>First trustee</td></tr></table>"
                     "<p>Second trustee</p><p>Tax per month 12 345.00</p>",
                     none, none);
    // The image has twice the page's size and the painter is scaled to match, so strokes cover
    // more pixels and their middle comes closer to the true colour of the ink.
    QImage page((r.pageSize() * 2).toSize(), QImage::Format_RGB32);
    // A new image holds undefined pixels, which could pass for dark ink if they were not painted
    // over first.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(2, 2);
    r.paintPage(painter, 0);
    painter.end();
    // Below the table: the darkest ink of the two paragraphs.
    int darkest = 255;
    // The search starts below the top tenth of the page and keeps the smallest grey value, where 0
    // is black and 255 white. A blank area would leave 255.
    for (int y = page.height() / 10; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) darkest = std::min(darkest, qGray(page.pixel(x, y)));
    // The limit is above 0 because smoothed letter edges need not reach full black.
    EXPECT_LT(darkest, 60);
}

// Esc closes a report preview, whichever of its controls has the focus.
TEST(PreviewWindowKeys, EscClosesThePreview) {
    auto report = std::make_shared<report::RenderedReport>(QStringLiteral("<p>Page</p>"), std::array<QString, 4>{},
                                                           std::array<QString, 4>{});
    // The guarded pointer turns null when the window is destroyed, so the test can look at it
    // after Esc whether closing hides the window or deletes it.
    QPointer<report::PreviewWindow> w = new report::PreviewWindow(report, QStringLiteral("Preview"));
    w->show();
    QApplication::setActiveWindow(w);
    // Filled after show(), because children of a window that is not shown do not count as visible.
    QList<QWidget*> focusable;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->focusPolicy() != Qt::NoFocus && c->isVisible()) focusable << c;
    ASSERT_FALSE(focusable.isEmpty());
    focusable.back()->setFocus(Qt::TabFocusReason);
    // Where the platform gives no widget the focus, the key goes to the window itself. With a
    // focused child, Qt passes a key that the child ignores on to its parents.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(target, &esc);
    // No event loop runs in this test, so a deletion put off with deleteLater would stay pending
    // without this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    // Frees a window that was merely hidden; if it is already gone the pointer is null and delete
    // does nothing.
    delete w.data();
}
