// Filling templates and laying reports out on pages, from plain data.
#include "platform/report/Render.h"
#include "platform/report/ReportData.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {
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
    d.header = {"Botha & Partners", "Tax Practitioners", "", "Tel 021 555 0101"};
    d.footer = {"Registered with SARS", "", "", "Page footer"};
    return d;
}
} // namespace

TEST(FillTemplate, FieldsSectionsAndOddColumnNames) {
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
    EXPECT_FALSE(FillTemplate("{{#ItemisePrint}} no end", sample(), html, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TagName, NonIdentifierCharactersBecomeUnderscores) {
    EXPECT_EQ(TagName("Intermediary Initials"), "Intermediary_Initials");
    EXPECT_EQ(TagName("SITE (4101)"), "SITE__4101_");
    EXPECT_EQ(TagName("Fund/Organisation"), "Fund_Organisation");
    EXPECT_EQ(TagName("4022PhysDisExp"), "_4022PhysDisExp");
}

TEST(RenderedReport, PdfHoldsBodyHeaderAndFooterOnEveryPage) {
    QTemporaryDir dir;
    QString rows;
    rows += "<p>Water &amp; lights for the year</p>";
    for (int i = 0; i < 150; ++i)
        rows += QString("<p>Line %1</p>").arg(i);
    const ReportData d = sample();
    RenderedReport r(rows, d.header, d.footer);
    ASSERT_GE(r.pageCount(), 2);
    QString error;
    const QString pdf = dir.filePath("out.pdf");
    ASSERT_TRUE(r.writePdf(pdf, error)) << error.toStdString();
    const QStringList pages = testing_support::PdfPages(pdf);
    ASSERT_EQ(pages.size(), r.pageCount());
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("Botha & Partners")) << page.toStdString();
        EXPECT_TRUE(page.contains("Tel 021 555 0101"));
        EXPECT_TRUE(page.contains("Registered with SARS"));
        EXPECT_TRUE(page.contains("Page footer"));
    }
    EXPECT_TRUE(pages.front().contains("Water & lights for the year"));
    EXPECT_TRUE(pages.front().contains("Line 0"));
    EXPECT_TRUE(pages.back().contains("Line 149"));
}

TEST(FillTemplate, ColumnsNamedLikeTheFormattersStayColumns) {
    // "Amount" is a common column name: the column must stay reachable as {{Amount}}, and
    // {{#amount}} must still format inside a row that has such a column.
    ReportData d;
    d.tables.push_back({"LumpSum", true, {"Amount", "Percent"}, {{250000.0, 0.275}}});
    d.tables.push_back(
        {"ItemisePrint", false, {"Description", "Amount"}, {{QString("Rent"), 1234567.0}}});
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
    d.tables.push_back({"FullAss",
                        true,
                        {"ClientName", "Intermediary Code", "Intermediary Initials"},
                        {{QString("Other Client"), QString("X-1"), QString("Y Z")}}});
    QString html, error;
    ASSERT_TRUE(FillTemplate(QString::fromUtf8(f.readAll()), d, html, error))
        << error.toStdString();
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
    QProcess unzip;
    unzip.start("unzip", {"-p", odt, "content.xml"});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0) GTEST_SKIP() << "unzip is not at hand";
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    QStringList texts, spanStyles;
    static const QRegularExpression para(R"(<text:p[^>]*?(?:/>|>(.*?)</text:p>))");
    static const QRegularExpression span(R"re(<text:span text:style-name="([^"]*)">)re");
    static const QRegularExpression tags("<[^>]*>");
    for (auto it = para.globalMatch(xml); it.hasNext();) {
        const QString inner = it.next().captured(1);
        spanStyles << span.match(inner).captured(1);
        texts << QString(inner).remove(tags).replace("&amp;", "&");
    }
    ASSERT_GE(texts.size(), 11) << xml.toStdString();
    EXPECT_EQ(texts.mid(0, 7), QStringList({"Botha & Partners", "Tax Practitioners", "",
                                            "Tel 021 555 0101", "", "DISCLAIMER", "Body text"}));
    EXPECT_NE(spanStyles[5], spanStyles[0]); // the title is not in the letterhead's font
    EXPECT_EQ(texts.mid(texts.size() - 4),
              QStringList({"Registered with SARS", "", "", "Page footer"}));
}
