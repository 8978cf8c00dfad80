/*
 * Adds an outline and named destinations to a finished PDF by appending objects, and reads such
 * destinations back. Both directions work on the raw bytes of the whole file: the last trailer
 * names the catalogue, the catalogue names the page tree, and the tree yields object numbers and
 * heights that turn a page index and a distance from the top into a PDF place. Adding builds
 * everything in memory first and touches the file only in one final append, so a refusal before
 * that leaves it unchanged. Object lookup takes the last definition in the file, which is how the
 * rewritten catalogue replaces the earlier one.
 */
#include "platform/report/PdfOutline.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace report {

namespace {

// A point is 1/72 inch and a layout unit 1/96 inch, so this is 0.75: 96 units become 72 points.
constexpr double kPointsPerUnit = 72.0 / 96.0;

// The dictionary that starts at the first "<<" at or after `from`, nested ones included.
QByteArray dictionaryAt(const QByteArray& pdf, qsizetype from) {
    // The result leaves out the outer brackets: "<</A <</B 1>> /C 2>>" gives "/A <</B 1>> /C 2".
    const qsizetype open = pdf.indexOf("<<", from);
    if (open < 0) return {};
    int depth = 0;
    for (qsizetype i = open; i + 1 < pdf.size(); ++i) {
        if (pdf[i] == '<' && pdf[i + 1] == '<') {
            ++depth;
            // Both characters of a bracket are consumed, here and for the closing one; otherwise
            // ">>>>" would count as three closings instead of two.
            ++i;
        } else if (pdf[i] == '>' && pdf[i + 1] == '>') {
            if (--depth == 0) return pdf.mid(open + 2, i - open - 2);
            ++i;
        }
    }
    // A dictionary that never closes gives the same empty result as no dictionary at all.
    return {};
}

// The dictionary of object `number` (its last definition in the file).
QByteArray objectDictionary(const QByteArray& pdf, int number) {
    // The leading line break keeps object 5 from being found inside "15 0 obj", so a definition
    // must start on its own line to be seen.
    const QByteArray head = "\n" + QByteArray::number(number) + " 0 obj";
    const qsizetype at = pdf.lastIndexOf(head);
    if (at < 0) return {};
    return dictionaryAt(pdf, at + head.size());
}

// The object number in an entry such as "/Root 12 0 R", here 12, or -1 when the key is absent or
// is not a reference with generation 0. Callers use the negative value as their test for a missing
// entry.
int reference(const QByteArray& dict, const char* key) {
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
    const auto m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A text string as hexadecimal UTF-16 after the byte order mark FEFF. Setting bit 16 forces five
// digits, of which the first is dropped, so leading zeros survive: "A" is 0x41, becomes 10041 and
// is written 0041.
QByteArray pdfText(const QString& text) {
    QByteArray out = "<FEFF";
    for (const QChar c : text) out += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return out + '>';
}

// A name object: letters, digits and "._-" as they are, anything else as #xx.
QByteArray pdfName(const QString& name) {
    QByteArray out = "/";
    // Works on UTF-8 bytes, not characters, so "é" becomes #C3#A9; ReadPdfDestinations reverses
    // exactly this.
    for (const char c : name.toUtf8()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (plain)
            out += c;
        else
            out += '#' + QByteArray::number(static_cast<unsigned char>(c) | 0x100, 16).mid(1).toUpper();
    }
    return out;
}

// Fixed notation, because PDF numbers have no exponent form.
QByteArray number(double v) { return QByteArray::number(v, 'f', 2); }

// The page objects of a flat page tree in order, with their heights in points; the reason
// when the tree is not one this program's writer makes ("" when it is).
QString pageList(const QByteArray& pdf, int pagesObject, std::vector<int>& pages, std::vector<double>& heights) {
    const QByteArray pagesDict = objectDictionary(pdf, pagesObject);
    static const QRegularExpression kidsRe(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    const auto kids = kidsRe.match(QString::fromLatin1(pagesDict));
    if (!kids.hasMatch()) return QStringLiteral("has no page list.");
    static const QRegularExpression refRe(QStringLiteral("(\\d+)\\s+0\\s+R"));
    static const QRegularExpression boxRe(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    for (auto it = refRe.globalMatch(kids.captured(1)); it.hasNext();) {
        const int page = it.next().captured(1).toInt();
        const QByteArray dict = objectDictionary(pdf, page);
        const auto box = boxRe.match(QString::fromLatin1(dict));
        if (!QString::fromLatin1(dict).contains(QLatin1String("/Type /Page")) || !box.hasMatch())
            return QStringLiteral("has a page list this program did not write.");
        pages.push_back(page);
        // The fourth number is the upper edge of the box, which is the page height when the box
        // starts at 0.
        heights.push_back(box.captured(4).toDouble());
    }
    return {};
}

// The catalogue's dictionary from the file's last trailer ("" when there is none).
QByteArray lastCatalog(const QByteArray& pdf) {
    const qsizetype sx = pdf.lastIndexOf("startxref");
    // Searches backwards from the last startxref, so in an updated file this is the trailer of the
    // latest update.
    const qsizetype tr = pdf.lastIndexOf("trailer", sx);
    if (!pdf.startsWith("%PDF-") || sx < 0 || tr < 0) return {};
    const int root = reference(dictionaryAt(pdf, tr), "Root");
    return root < 0 ? QByteArray() : objectDictionary(pdf, root);
}

} // namespace

bool AddPdfOutline(const QString& path, const std::vector<OutlineEntry>& entries, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The file \"%1\" could not be read.").arg(path);
        return false;
    }
    const QByteArray pdf = file.readAll();
    file.close();
    auto fail = [&](const QString& why) {
        error = QStringLiteral("The file \"%1\" %2").arg(path, why);
        return false;
    };

    const qsizetype sx = pdf.lastIndexOf("startxref");
    const qsizetype tr = pdf.lastIndexOf("trailer", sx);
    if (!pdf.startsWith("%PDF-") || sx < 0 || tr < 0) return fail(QStringLiteral("is not a PDF document."));
    const QByteArray trailer = dictionaryAt(pdf, tr);
    const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    const auto size = sizeRe.match(QString::fromLatin1(trailer));
    bool xrefOk = false;
    // "startxref" has nine letters; the first line after it is the offset of the newest
    // cross-reference section, which the new trailer must name as /Prev.
    const qlonglong previousXref = pdf.mid(sx + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&xrefOk);
    const int root = reference(trailer, "Root");
    const int info = reference(trailer, "Info");
    if (!size.hasMatch() || !xrefOk || root < 0) return fail(QStringLiteral("has no readable trailer."));
    const QByteArray catalog = objectDictionary(pdf, root);
    const int pagesObject = reference(catalog, "Pages");
    if (catalog.isEmpty() || pagesObject < 0) return fail(QStringLiteral("has no readable catalogue."));
    // The catalogue is extended by appending these three keys, so one that has any of them is
    // refused. This also means a second call on the same file fails and leaves it alone.
    static const QRegularExpression outlineKeys(QStringLiteral("/(Outlines|Dests|PageMode)\\s+[^/]*"));
    if (QString::fromLatin1(catalog).contains(outlineKeys)) return fail(QStringLiteral("has an outline already."));

    // The pages in order (a flat page tree, as the report writer makes it) and their heights.
    std::vector<int> pages;
    std::vector<double> heights;
    const QString pageProblem = pageList(pdf, pagesObject, pages, heights);
    if (!pageProblem.isEmpty()) return fail(pageProblem);
    // Checked before anything is built, since dest() below indexes pages and heights with e.page
    // unchecked.
    for (const OutlineEntry& e : entries)
        if (e.page < 0 || size_t(e.page) >= pages.size())
            return fail(QStringLiteral("has no page %1 for \"%2\".").arg(e.page + 1).arg(e.title));

    // The tree: each entry's parent is the nearest entry before it of a lower level.
    const int first = size.captured(1).toInt();
    const int outlines = first;
    const int n = int(entries.size());
    auto obj = [&](int i) { return first + 1 + i; };
    std::vector<int> parent(size_t(n), -1), prev(size_t(n), -1), next(size_t(n), -1), firstChild(size_t(n), -1),
        lastChild(size_t(n), -1), children(size_t(n), 0);
    int rootFirst = -1, rootLast = -1, rootCount = 0;
    std::vector<int> stack; // open entries by depth
    for (int i = 0; i < n; ++i) {
        // Levels below 1 count as 1. For levels 1, 3, 2 the second entry becomes a child of the
        // first; the third then closes the second and becomes its sibling.
        const int level = std::max(1, entries[size_t(i)].level);
        while (!stack.empty() && std::max(1, entries[size_t(stack.back())].level) >= level) stack.pop_back();
        const int p = stack.empty() ? -1 : stack.back();
        parent[size_t(i)] = p;
        // A reference to the parent's own slot, so the assignment after linking updates the root
        // or the parent directly. It must still hold the previous sibling while the links are set.
        int& lastOfParent = p < 0 ? rootLast : lastChild[size_t(p)];
        if (lastOfParent >= 0) {
            prev[size_t(i)] = lastOfParent;
            next[size_t(lastOfParent)] = i;
        } else {
            (p < 0 ? rootFirst : firstChild[size_t(p)]) = i;
        }
        lastOfParent = i;
        if (p < 0)
            ++rootCount;
        else
            ++children[size_t(p)];
        stack.push_back(i);
    }

    auto dest = [&](const OutlineEntry& e) {
        // PDF measures y upwards from the bottom: 96 units down a page 842 points high gives 842 -
        // 72 = 770. The final 0 in /XYZ leaves the reader's zoom as it is.
        const double y = heights[size_t(e.page)] - e.top * kPointsPerUnit;
        return "[" + QByteArray::number(pages[size_t(e.page)]) + " 0 R /XYZ 0 " + number(y) + " 0]";
    };
    auto ref = [](int object) { return QByteArray::number(object) + " 0 R"; };

    // Starts a new line even if the file does not end in one, so that objectDictionary can find
    // the first appended object.
    QByteArray out = "\n";
    std::map<int, qsizetype> offsets;
    const qsizetype base = pdf.size();
    auto begin = [&](int object) {
        // Offsets count from the start of the file, so this must run before the object's first
        // byte is added to out, and out must land exactly at base.
        offsets[object] = base + out.size();
        out += QByteArray::number(object) + " 0 obj\n";
    };

    begin(outlines);
    out += "<<\n/Type /Outlines\n";
    if (rootFirst >= 0) out += "/First " + ref(obj(rootFirst)) + "\n/Last " + ref(obj(rootLast)) + "\n";
    // Only top-level entries count, because every entry with children is written closed.
    out += "/Count " + QByteArray::number(rootCount) + "\n>>\nendobj\n";
    for (int i = 0; i < n; ++i) {
        const auto k = size_t(i);
        begin(obj(i));
        out += "<<\n/Title " + pdfText(entries[k].title) + "\n/Parent " +
               ref(parent[k] < 0 ? outlines : obj(parent[k])) + "\n";
        if (prev[k] >= 0) out += "/Prev " + ref(obj(prev[k])) + "\n";
        if (next[k] >= 0) out += "/Next " + ref(obj(next[k])) + "\n";
        if (firstChild[k] >= 0) {
            // Closed: a chapter shows its sections when it is opened.
            out += "/First " + ref(obj(firstChild[k])) + "\n/Last " + ref(obj(lastChild[k])) + "\n/Count -" +
                   QByteArray::number(children[k]) + "\n";
        }
        out += "/Dest " + dest(entries[k]) + "\n>>\nendobj\n";
    }
    const int dests = obj(n);
    begin(dests);
    out += "<<\n";
    for (const OutlineEntry& e : entries)
        if (!e.name.isEmpty()) out += pdfName(e.name) + " " + dest(e) + "\n";
    out += ">>\nendobj\n";
    // The catalogue keeps its number, so existing references to it stay valid, and all its former
    // keys are carried over.
    begin(root);
    out += "<<" + catalog.trimmed().prepend('\n') + "\n/Outlines " + ref(outlines) + "\n/Dests " + ref(dests) +
           "\n/PageMode /UseOutlines\n>>\nendobj\n";

    // The cross-reference section of the update: the catalogue, then the new objects.
    const qsizetype xref = base + out.size();
    out += "xref\n";
    // Each entry must be exactly 20 bytes, which the space before the line break completes. The
    // catalogue has a section of its own because a section lists consecutive numbers.
    out +=
        QByteArray::number(root) + " 1\n" + QByteArray::number(offsets[root]).rightJustified(10, '0') + " 00000 n \n";
    // The outline root, the entries and the destinations are numbered without gaps, so one section
    // of n + 2 entries holds them.
    out += QByteArray::number(outlines) + " " + QByteArray::number(dests - outlines + 1) + "\n";
    for (int object = outlines; object <= dests; ++object)
        out += QByteArray::number(offsets[object]).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(dests + 1) + "\n/Root " + ref(root) + "\n";
    if (info >= 0) out += "/Info " + ref(info) + "\n";
    // /Prev leads readers to the older table, where all untouched objects are still listed.
    out += "/Prev " + QByteArray::number(previousXref) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";

    // Appending keeps the old bytes in place, which the offsets rely on; the file must not have
    // changed size since it was read.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(out) != out.size()) {
        file.close();
        // What was appended is cut off again, so the pages stay readable.
        QFile::resize(path, base);
        return fail(QStringLiteral("could not be written."));
    }
    file.close();
    return true;
}

std::map<QString, PdfPlace> ReadPdfDestinations(const QString& path) {
    std::map<QString, PdfPlace> places;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return places;
    const QByteArray pdf = file.readAll();
    const QByteArray catalog = lastCatalog(pdf);
    const int pagesObject = reference(catalog, "Pages");
    const int destsObject = reference(catalog, "Dests");
    if (pagesObject < 0 || destsObject < 0) return places;
    std::vector<int> pages;
    std::vector<double> heights;
    if (!pageList(pdf, pagesObject, pages, heights).isEmpty()) return places;
    // Matches what dest() writes after a name, such as "/intro [12 0 R /XYZ 0 770.00 0]", and
    // captures the name, page object, left and y.
    static const QRegularExpression entryRe(
        QStringLiteral("/([^\\s/\\[\\]<>()]+)\\s*\\[\\s*(\\d+)\\s+0\\s+R\\s*/XYZ\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    const QString dests = QString::fromLatin1(objectDictionary(pdf, destsObject));
    for (auto it = entryRe.globalMatch(dests); it.hasNext();) {
        const auto m = it.next();
        const auto page = std::find(pages.begin(), pages.end(), m.captured(2).toInt());
        // A destination whose page is not in the page list is left out.
        if (page == pages.end()) continue;
        // The name's #xx escapes back to its bytes.
        QByteArray name;
        const QByteArray raw = m.captured(1).toLatin1();
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && i + 2 < raw.size()) {
                name += char(raw.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                name += raw[i];
            }
        }
        // The name is decoded from UTF-8 only once complete, as one character may span several
        // escapes. The place is in points: y 770 on a page 842 high gives 72, not the 96 layout
        // units passed in.
        const auto index = size_t(page - pages.begin());
        places[QString::fromUtf8(name)] = {int(index), heights[index] - m.captured(4).toDouble()};
    }
    return places;
}

} // namespace report
