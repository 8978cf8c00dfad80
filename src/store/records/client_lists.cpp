#include "store/records/client_lists.h"

#include "store/records/company_store.h"
#include "store/master.h"
#include "store/records/trust_open.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace store {

namespace {

char16_t Fold(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// Reads `table`'s rows in the order written into lines made by `make`, the name of each
// line (`name`) and whether it was missing (column `nameColumn`), and returns them in the
// NOCASE order of the name; `missingCount` gets how many had no name (they come first).
template <class Line, class Make>
std::vector<Line> SortedList(Master& master, const char* table, const QStringList& columns, int nameColumn,
                             QString Line::*name, Make make, size_t* missingCount = nullptr) {
    std::vector<Line> lines;
    std::vector<bool> missing;
    master.readList(
        table, columns,
        [&](size_t n) {
            lines.reserve(n);
            missing.reserve(n);
        },
        [&](const ListRow& r) {
            missing.push_back(r.isNull(nameColumn));
            lines.push_back(make(r));
        });
    std::vector<const QString*> names;
    names.reserve(lines.size());
    for (const Line& l : lines) names.push_back(&(l.*name));
    const std::vector<size_t> order = NoCaseOrder(names, missing);
    if (missingCount) *missingCount = static_cast<size_t>(std::count(missing.begin(), missing.end(), true));
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    for (size_t i : order) sorted.push_back(std::move(lines[i]));
    return sorted;
}

const QStringList& PersonColumns() {
    static const QStringList c{QStringLiteral("DCLNO"), QStringLiteral("PERS2"), QStringLiteral("Surname"),
                               QStringLiteral("PERS3"), QStringLiteral("DESC"),  QStringLiteral("UserName")};
    return c;
}

FileListLine PersonLine(const ListRow& r) {
    return {r.number(0), r.text(2), r.text(1), r.text(3), r.text(4), r.text(5)};
}

std::vector<FileListLine> PersonList(Master& m) {
    return SortedList<FileListLine>(m, "Kelv2026", PersonColumns(), 2, &FileListLine::surname, PersonLine);
}

} // namespace

int CompareNoCase(const QString& x, const QString& y) {
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t p = Fold(x[i].unicode()), q = Fold(y[i].unicode());
        if (p != q) return p < q ? -1 : 1;
    }
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

std::vector<size_t> NoCaseOrder(const std::vector<const QString*>& names, const std::vector<bool>& missing) {
    std::vector<size_t> order(names.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (missing[a] != missing[b]) return bool(missing[a]);
        return CompareNoCase(*names[a], *names[b]) < 0;
    });
    return order;
}

std::vector<FileListLine> ReadFileList(const QString& masterPath) { return PersonList(*Master::At(masterPath)); }

std::vector<TrustListLine> ReadTrustList(const QString& masterPath) {
    static const QStringList cols{QStringLiteral("TDCLNO"), QStringLiteral("TrustName"), QStringLiteral("TrustRegNo"),
                                  QStringLiteral("TrustTaxNo"), QStringLiteral("UserName")};
    return SortedList<TrustListLine>(*Master::At(masterPath), "TRUSTDetails", cols, 1, &TrustListLine::name,
                                     [](const ListRow& r) -> TrustListLine {
                                         return {r.number(0), r.text(1), r.text(2), r.text(3), r.text(4)};
                                     });
}

std::vector<CompanyListLine> ReadCompanyList(const QString& masterPath) {
    static const QStringList cols{QStringLiteral("CDCLNO"), QStringLiteral("CompanyRegName"),
                                  QStringLiteral("CompanyRegNo"), QStringLiteral("UserName")};
    return SortedList<CompanyListLine>(*Master::At(masterPath), "CompanyDetails", cols, 1, &CompanyListLine::regName,
                                       [](const ListRow& r) -> CompanyListLine {
                                           return {r.number(0), r.text(1), r.text(2), r.text(3)};
                                       });
}

SurnameSearch SearchSurnames(const QString& masterPath, const QString& from) {
    SurnameSearch s;
    size_t absent = 0;
    // Browse's order, then ordered again by the surname without the blanks around it: the
    // text typed is compared without its blanks, so a surname saved with blanks in front
    // is found (and stepped to) among the names it reads as. A person without a surname is
    // before every text and so never at or after one.
    std::vector<FileListLine> listed = SortedList<FileListLine>(*Master::At(masterPath), "Kelv2026", PersonColumns(), 2,
                                                                &FileListLine::surname, PersonLine, &absent);
    std::vector<QString> trimmed;
    trimmed.reserve(listed.size());
    for (const FileListLine& l : listed) trimmed.push_back(l.surname.trimmed());
    std::vector<size_t> order(listed.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin() + qsizetype(absent), order.end(),
                     [&](size_t a, size_t b) { return CompareNoCase(trimmed[a], trimmed[b]) < 0; });
    const QString sought = from.trimmed();
    s.lines.reserve(listed.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (!s.found && i >= absent && CompareNoCase(trimmed[order[i]], sought) >= 0) s.found = i;
        s.lines.push_back(std::move(listed[order[i]]));
    }
    return s;
}

std::vector<PersonDeleteListLine> ReadPersonDeleteList(const QString& masterPath) {
    auto master = Master::At(masterPath);
    const std::vector<FileListLine> persons = PersonList(*master);
    // The first continuation row of each person, in the order written.
    QHash<double, std::array<QString, 4>> refs;
    static const QStringList cols{QStringLiteral("DCLNO"), QStringLiteral("TaxRefNo_1"), QStringLiteral("TaxRefNo_2"),
                                  QStringLiteral("TaxRefNo_3"), QStringLiteral("TaxRefNo_4")};
    master->readList(
        "Kelv2026Cont", cols, [&](size_t n) { refs.reserve(qsizetype(n)); },
        [&](const ListRow& r) {
            if (r.isNull(0)) return;
            const double key = r.number(0);
            if (!refs.contains(key)) refs.insert(key, {r.text(1), r.text(2), r.text(3), r.text(4)});
        });
    std::vector<PersonDeleteListLine> lines;
    lines.reserve(persons.size());
    for (const FileListLine& p : persons) {
        PersonDeleteListLine l;
        l.person = p;
        if (const auto it = refs.constFind(p.dclno); it != refs.cend()) {
            l.hasCont = true;
            for (int i = 0; i < 4; ++i) l.taxRef[i] = (*it)[i];
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

} // namespace store
