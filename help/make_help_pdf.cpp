// Renders the program's manual, kept as HTML text in help/manual/ (one file a chapter,
// taken in the order given), to the PDF that the help window shows:
//   make_help_pdf <"Kelvor2026 Help.pdf"> <chapter.html>...
// Run by the build. The chapters use the report renderer's HTML and three marks of the
// manual's own:
//   <h1 id="key">Title</h1>, <h2 id="key">Title</h2>  a numbered chapter (on a new page) or
//       section: in the table of contents with its page, and a bookmark of the PDF named
//       `key`, which the help window opens for a window's Help button; with the word
//       `unnumbered` after the id it carries no number (the contents, the index);
//   <sc>4201</sc>  a SARS source code: listed in the index of source codes with the
//       sections and pages that name it;
//   {{contents}} and {{codes}}  where the table of contents and the index stand.
// The pages are laid out until the page numbers the contents give are the pages the
// sections land on.

#include "platform/report/PdfOutline.h"
#include "platform/report/Render.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

struct Heading {
    int level = 1;
    QString id;
    QString number; // "3", "3.2"
    QString title;  // as written (HTML text)
};

// Entities the manual writes, as the outline shows them.
QString plain(const QString& html) {
    QString t = html;
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    t.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return t.simplified();
}

// Numbers the headings, marks the source codes; returns the HTML with the two lists' marks.
QString prepare(const QString& source, std::vector<Heading>& headings, QStringList& problems) {
    static const QRegularExpression heading(
        QStringLiteral(R"re(<h([12])\s+id="([^"]+)"(\s+unnumbered)?\s*>(.*?)</h\1>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype at = 0;
    int chapter = 0, section = 0;
    std::set<QString> ids;
    for (auto it = heading.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        out += source.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        Heading h;
        h.level = m.captured(1).toInt();
        h.id = m.captured(2);
        h.title = m.captured(4).trimmed();
        if (!ids.insert(h.id).second) problems << QStringLiteral("the heading id \"%1\" is used twice").arg(h.id);
        if (!m.captured(3).isEmpty()) {
            // No number: the contents and the index.
        } else if (h.level == 1) {
            ++chapter;
            section = 0;
            h.number = QString::number(chapter);
        } else {
            h.number = QStringLiteral("%1.%2").arg(chapter).arg(++section);
        }
        out += QStringLiteral("<h%1 id=\"%2\"%3>%4%5</h%1>")
                   .arg(h.level)
                   .arg(h.id, h.level == 1 ? QStringLiteral(" style=\"page-break-before: always\"") : QString(),
                        h.number.isEmpty() ? QString() : h.number + QStringLiteral("&nbsp;&nbsp;"), h.title);
        headings.push_back(h);
    }
    out += source.mid(at);
    static const QRegularExpression code(QStringLiteral(R"(<sc>(\d{4})</sc>)"));
    out.replace(code, QStringLiteral("<a name=\"sc-\\1\"></a>\\1"));
    return out;
}

struct Placed {
    int page = 0;
    double top = 0;
};

QString contentsTable(const std::vector<Heading>& headings, const std::map<QString, Placed>& at) {
    QString t = QStringLiteral("<table width=\"100%\" cellpadding=\"1\">");
    for (const Heading& h : headings) {
        if (h.id == QLatin1String("contents")) continue; // the page the table stands on
        const auto p = at.find(h.id);
        const QString page = p == at.end() ? QStringLiteral("0") : QString::number(p->second.page + 1);
        if (h.level == 1)
            t += QStringLiteral("<tr><td width=\"8%\"><b>%1</b></td><td width=\"82%\"><b>%2</b></td>"
                                "<td width=\"10%\" align=\"right\"><b>%3</b></td></tr>")
                     .arg(h.number, h.title, page);
        else
            t += QStringLiteral("<tr><td width=\"8%\"></td><td width=\"82%\">%1&nbsp;&nbsp;%2</td>"
                                "<td width=\"10%\" align=\"right\">%3</td></tr>")
                     .arg(h.number, h.title, page);
    }
    return t + QStringLiteral("</table>");
}

// Each source code with the sections that name it and their pages, in code order.
QString codesTable(const std::vector<Heading>& headings, const std::vector<report::ReportAnchor>& anchors) {
    std::map<QString, const Heading*> byId;
    for (const Heading& h : headings) byId[h.id] = &h;
    std::map<QString, std::vector<std::pair<const Heading*, int>>> uses;
    const Heading* current = nullptr;
    for (const auto& a : anchors) {
        if (auto h = byId.find(a.name); h != byId.end()) {
            current = h->second;
        } else if (a.name.startsWith(QLatin1String("sc-")) && current) {
            auto& list = uses[a.name.mid(3)];
            if (list.empty() || list.back().first != current) list.emplace_back(current, a.page + 1);
        }
    }
    QString t =
        QStringLiteral("<table width=\"100%\" cellpadding=\"1\">"
                       "<tr><th width=\"10%\" align=\"left\">Code</th>"
                       "<th width=\"90%\" align=\"left\">Where the manual explains it (section, page)</th></tr>");
    for (const auto& [code, list] : uses) {
        QStringList where;
        for (const auto& [h, page] : list)
            where << QStringLiteral("%1 %2, p.&nbsp;%3").arg(h->number, h->title).arg(page);
        t += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(code, where.join(QStringLiteral("; ")));
    }
    return t + QStringLiteral("</table>");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_help_pdf output.pdf chapter.html...\n");
        return 2;
    }
    QString source;
    for (int i = 2; i < argc; ++i) {
        QFile in(QString::fromLocal8Bit(argv[i]));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "make_help_pdf: cannot read %s\n", argv[i]);
            return 1;
        }
        source += QString::fromUtf8(in.readAll()) + u'\n';
    }
    std::vector<Heading> headings;
    QStringList problems;
    const QString body = prepare(source, headings, problems);
    if (!body.contains(QLatin1String("{{contents}}")) || !body.contains(QLatin1String("{{codes}}")))
        problems << QStringLiteral("the marks {{contents}} and {{codes}} must both stand in the manual");
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "make_help_pdf: %s\n", qPrintable(problems.join(QStringLiteral("; "))));
        return 1;
    }

    const std::array<QString, 4> header{QStringLiteral("Kelvor2026 Help"), QString(), QString(), QString()};
    const std::array<QString, 4> footer{QStringLiteral("Kelvor2026 Professional NetWork"), QString(), QString(),
                                        QString()};
    // The contents and the index hold page numbers of the pages they are laid out with:
    // lay out again until the sections stay where the contents say.
    std::map<QString, Placed> at;
    std::vector<report::ReportAnchor> anchors;
    std::unique_ptr<report::RenderedReport> doc;
    for (int pass = 0; pass < 6; ++pass) {
        QString html = body;
        html.replace(QLatin1String("{{contents}}"), contentsTable(headings, at));
        html.replace(QLatin1String("{{codes}}"), codesTable(headings, anchors));
        doc = std::make_unique<report::RenderedReport>(html, header, footer);
        std::map<QString, Placed> now;
        for (const auto& a : doc->anchors())
            if (!now.count(a.name)) now[a.name] = {a.page, a.top};
        const bool settled = pass > 0 && now.size() == at.size() &&
                             std::equal(now.begin(), now.end(), at.begin(), [](const auto& x, const auto& y) {
                                 return x.first == y.first && x.second.page == y.second.page;
                             });
        const bool codesSettled = doc->anchors().size() == anchors.size();
        at = std::move(now);
        anchors = doc->anchors();
        if (settled && codesSettled && pass > 1) break;
        if (pass == 5) {
            std::fprintf(stderr, "make_help_pdf: the page numbers of the contents do not settle\n");
            return 1;
        }
    }
    for (const Heading& h : headings)
        if (!at.count(h.id)) {
            std::fprintf(stderr, "make_help_pdf: the section \"%s\" was not placed\n", qPrintable(h.id));
            return 1;
        }

    doc->setPageLabel(QStringLiteral("Page %1 of %2"));
    const QString output = QString::fromLocal8Bit(argv[1]);
    QString error;
    if (!doc->writePdf(output, error)) {
        std::fprintf(stderr, "make_help_pdf: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<report::OutlineEntry> outline;
    for (const Heading& h : headings) {
        const Placed& p = at[h.id];
        const QString title = h.number.isEmpty() ? plain(h.title) : h.number + QStringLiteral("  ") + plain(h.title);
        outline.push_back({title, h.level, p.page, p.top, h.id});
    }
    if (!report::AddPdfOutline(output, outline, error)) {
        QFile::remove(output);
        std::fprintf(stderr, "make_help_pdf: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
