// Filling templates and laying reports out on pages, from plain data.
#include "platform/report/Render.h"
#include "platform/report/ReportData.h"
#include "support/PdfText.h"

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
