// The admin manager's computed search of taxpayers reads only the columns of its declared
// list (admin::PersonSearchReads, admin/kam_search_reads.cpp), and no list can show a figure
// computed from a member left unread:
// - every list and variant over a master of 500 varied clients gives the rows recorded when
//   the search still read each taxpayer's whole record
//   (tests/data/admin/kam_search_500_clients.txt; KELVOR_RECORD_LISTS=1 records it again);
// - over the same master, every taxpayer's row of every computed list is the same read
//   through the list as read whole by his number, value by value;
// - every stored member that the computation's source files name is read by the list, and
//   every column the list names is one of its table's;
// - changing any member the list does not read, in any way, changes no computed row.
// The trust search's list (admin::TrustSearchReads) is held to the trust's computation the
// same way (section 4), over the same master's trusts.

#include "admin/every_list.h"
#include "admin/fixtures.h"
#include "admin/kam_entity_search.h"
#include "admin/kam_person_search.h"

#include "data/PersonData.h"
#include "data/CompanyData.h"
#include "data/TrustData.h"
#include "platform/db/db.h"
#include "store/records/company_bindings.h"
#include "store/records/company_store.h"
#include "store/records/client_bindings.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "store/records/trust_bindings.h"
#include "store/records/trust_store.h"
#include "trust/trust_tax.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <span>

using namespace testing_support;

namespace {

QString ManyListsRecordedPath() {
    return QDir(SourceDir()).filePath(QStringLiteral("tests/data/admin/kam_search_500_clients.txt"));
}

// The stored values of the person row the walk stands on, every column, taken before the
// walk moves on (as the search keeps the columns its rows copy), found without regard to case.
class ReadsMainRow {
  public:
    ReadsMainRow(db::Database& conn) {
        for (const auto& c : conn.Columns(QStringLiteral("Kelv2026"))) names_ << c.name.toLatin1();
    }
    void Take(const store::RecordWalk& walk) {
        values_.clear();
        for (const QByteArray& n : names_)
            values_.insert(QString::fromLatin1(n).toLower(), walk.Value(n.constData()).value_or(QVariant()));
    }
    QVariant operator()(const char* column) const { return values_.value(QString::fromLatin1(column).toLower()); }
    qsizetype size() const { return names_.size(); }

  private:
    QList<QByteArray> names_;
    QHash<QString, QVariant> values_;
};

// Every computed list and variant, dormant taxpayers included.
struct ReadsChoice {
    QString name;
    admin::PersonSearchChoice choice;
};
std::vector<ReadsChoice> ReadsComputedChoices() {
    std::vector<ReadsChoice> out;
    auto add = [&](const QString& name, int list, const std::function<void(admin::PersonSearchChoice&)>& set = {}) {
        admin::PersonSearchChoice c;
        c.list = list;
        c.activeOnly = false;
        if (set) set(c);
        out.push_back({name, c});
    };
    add(QStringLiteral("provisional"), admin::ProvisionalTaxpayers);
    add(QStringLiteral("status of all"), admin::StatusOfAll);
    for (int period = 1; period <= 3; ++period)
        for (bool notSubmitted : {false, true})
            add(QStringLiteral("IRP6 period %1%2").arg(period).arg(notSubmitted ? " not submitted" : ""),
                admin::IRP6Status, [=](admin::PersonSearchChoice& c) {
                    c.period = period;
                    c.irp6NotSubmitted = notSubmitted;
                });
    add(QStringLiteral("unutilised"), admin::UnutilisedContributions);
    for (bool provisional : {false, true})
        add(QStringLiteral("income 0 to 1e9%1").arg(provisional ? " provisional" : ""), admin::IncomeRange,
            [=](admin::PersonSearchChoice& c) {
                c.incomeFrom = 0;
                c.incomeTo = 1e9;
                c.incomeFromText = QStringLiteral("0.00");
                c.incomeToText = QStringLiteral("1000000000.00");
                c.provisionalOnly = provisional;
            });
    return out;
}

QString ReadsCellText(const QVariant& v) {
    if (!v.isValid()) return QStringLiteral("(invalid)");
    if (v.isNull()) return QStringLiteral("(null %1)").arg(QString::fromLatin1(v.typeName()));
    if (v.typeId() == QMetaType::Double) return QStringLiteral("d:") + QString::number(v.toDouble(), 'g', 17);
    return QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString();
}

// The differences of two rows of one list ("" none): whether the list takes the client,
// then column by column.
QString ReadsRowDifference(const std::optional<admin::ResultRow>& got, const std::optional<admin::ResultRow>& want) {
    if (got.has_value() != want.has_value())
        return want ? QStringLiteral("the row is left out") : QStringLiteral("a row is listed that was not");
    if (!got) return QString();
    QStringList out;
    if (got->size() != want->size()) out << QStringLiteral("%1 columns, not %2").arg(got->size()).arg(want->size());
    for (size_t i = 0; i < std::min(got->size(), want->size()); ++i) {
        const auto& g = (*got)[i];
        const auto& w = (*want)[i];
        if (std::strcmp(g.first, w.first) != 0) {
            out << QStringLiteral("column %1 is %2, not %3").arg(i).arg(g.first, w.first);
            continue;
        }
        const QString gt = ReadsCellText(g.second), wt = ReadsCellText(w.second);
        if (gt != wt) out << QStringLiteral("column %1: %2, not %3").arg(QString::fromLatin1(g.first), gt, wt);
    }
    return out.join(QStringLiteral("; "));
}

using ReadsRows = std::vector<std::optional<admin::ResultRow>>;
ReadsRows ReadsRowsOf(const std::vector<ReadsChoice>& choices, const data::Person& assessed,
                      const admin::StoredColumn& stored) {
    ReadsRows rows;
    for (const ReadsChoice& c : choices) rows.push_back(admin::PersonResultRow(c.choice, assessed, stored));
    return rows;
}

QString ReadsWho(const data::Person& p, double key) {
    return QStringLiteral("%1 %2 (file %3)").arg(p.pers2, p.Surname).arg(key);
}

class ManyClientsTest : public KAMSearchTest {
  protected:
    SearchMasters ManyMasters() {
        const SearchMasters files{master, folder.file("work/KelvTrust2026.Mdb"),
                                  folder.file("work/KelvCompany2026.Mdb")};
        WriteManyVariedClients(files);
        return files;
    }
};

// ---- 1. Every list over 500 varied clients, as recorded.

TEST_F(ManyClientsTest, EveryListOverFiveHundredClientsGivesTheRowsRecorded) {
    QElapsedTimer timer;
    timer.start();
    const QString text = EveryListText(ManyMasters(), ListCells::WithValues);
    if (qEnvironmentVariableIsSet("KELVOR_RECORD_LISTS")) {
        QFile f(ManyListsRecordedPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QFile f(ManyListsRecordedPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ManyListsRecordedPath().toStdString();
    ExpectSameLists(text, QString::fromUtf8(f.readAll()));
    // The master holds what its lists are about: computed rows of every kind.
    for (const char* shown : {"== person: provisional, all", "== person: unutilised, all",
                              "== person: IRP6 period 3 not submitted, all", "== trust: list", "== company: list"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    EXPECT_FALSE(text.contains(QLatin1String("not computed: "))) << "a client of the master could not be computed";
    std::cout << "every list over 500 clients: " << timer.elapsed() << " ms, " << text.size() << " characters\n";
}

// The same lists with the clients shared out between five readers (360 taxpayers, 70
// trusts, 70 companies; the program gives so few one): rows, their order and every failure
// as one walk over the whole master gives them.
TEST_F(ManyClientsTest, EveryListSharedOutBetweenReadersGivesTheRowsRecorded) {
    const QString text = EveryListText(ManyMasters(), ListCells::WithValues, [](int) { return 5; });
    QFile f(ManyListsRecordedPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ManyListsRecordedPath().toStdString();
    ExpectSameLists(text, QString::fromUtf8(f.readAll()));
}

// ---- 1b. Each taxpayer's rows read through the list are his rows read whole.

TEST_F(ManyClientsTest, EveryComputedRowReadThroughTheListIsTheRowOfTheWholeRecord) {
    ManyMasters();
    const std::vector<ReadsChoice> choices = ReadsComputedChoices();
    auto conn = db::Database::Open(master);
    store::PersonWalk walk(*conn, QStringLiteral("main"), &admin::PersonSearchReads());
    ReadsMainRow kept(*conn);
    ASSERT_GT(kept.size(), 200);
    const admin::StoredColumn stored = [&kept](const char* column) { return kept(column); };
    int taxpayers = 0, rows = 0;
    QStringList differences;
    while (!walk.AtEnd()) {
        kept.Take(walk);
        const double key = walk.Key();
        store::ReadReport listedReport, wholeReport;
        data::Person listed = walk.Read(listedReport);
        data::Person whole = store::ReadPerson(*conn, QStringLiteral("main"), key, wholeReport);
        ASSERT_TRUE(listedReport.ok()) << key << ": " << listedReport.failure().toStdString();
        ASSERT_TRUE(wholeReport.ok()) << key << ": " << wholeReport.failure().toStdString();
        admin::ComputeLikeOpening(listed);
        admin::ComputeLikeOpening(whole);
        const ReadsRows got = ReadsRowsOf(choices, listed, stored), want = ReadsRowsOf(choices, whole, stored);
        for (size_t c = 0; c < choices.size(); ++c) {
            if (want[c]) ++rows;
            const QString d = ReadsRowDifference(got[c], want[c]);
            if (!d.isEmpty()) differences << ReadsWho(whole, key) + QStringLiteral(", ") + choices[c].name + ": " + d;
        }
        ++taxpayers;
    }
    conn->Close();
    EXPECT_EQ(taxpayers, kManyVariedTaxpayers);
    EXPECT_GT(rows, taxpayers); // the lists take most taxpayers, some more than once
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " rows differ:\n"
                                       << differences.mid(0, 40).join(QLatin1Char('\n')).toStdString();
}

// ---- 2. Every member the computation reads is read.

// The text of a C++ source without its comments and its string and character literals.
QString ReadsCodeOnly(const QString& s) {
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        if (c == '/' && next == '/') {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && next == '*') {
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == 'R' && next == '"' && (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == '_'))) {
            const qsizetype open = s.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + s.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = s.indexOf(close, open);
            i = end < 0 ? n : end + close.size();
            out += QLatin1String("\"\"");
            continue;
        }
        // A quote after a digit and before one is a digit separator (1'000), not a literal.
        const bool separator = c == '\'' && i > 0 && s[i - 1].isDigit() && next.isDigit();
        if ((c == '"' || c == '\'') && !separator) {
            ++i;
            while (i < n && s[i] != c && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
            ++i;
            out += QLatin1String("\"\"");
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// The bodies of the functions whose openings `opening` matches (up to the `{`), one after
// the other.
QString ReadsBodies(const QString& code, const QRegularExpression& opening, int* found = nullptr) {
    QString out;
    for (auto m = opening.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        qsizetype i = match.capturedEnd(), depth = 1;
        const qsizetype start = i;
        for (; i < code.size() && depth > 0; ++i) {
            if (code[i] == '{') ++depth;
            if (code[i] == '}') --depth;
        }
        out += code.mid(start, i - start) + QLatin1Char('\n');
        if (found) ++*found;
    }
    return out;
}

const char* const kReadsComputationSources[] = {
    "src/engine/Assessment.cpp",       "src/engine/AssessmentStages.h",
    "src/engine/CertificateCodes.cpp", "src/engine/CertificateTotals.cpp",
    "src/engine/ForeignCredits.cpp",   "src/engine/LumpSums.cpp",
    "src/engine/RetirementFund.cpp",   "src/engine/TaxTable.cpp",
    "src/engine/TravelClaim.cpp",      "src/engine/medical_credits.cpp",
    "src/individual/travel_claim.cpp", "src/individual/business_statements.cpp",
    "src/individual/cgt.cpp",          "src/individual/cgt_rows.cpp",
    "src/individual/certificates.cpp", "src/calculators/fringe/company_car.cpp",
    "src/admin/kam_person_search.cpp",
};
const char* const kReadsDataHeaders[] = {"src/data/PersonData.h", "src/data/PersonRecords.h"};

QString ReadsSource(const QString& path) {
    QFile f(QDir(SourceDir()).filePath(path));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

// Every identifier written after `.` or `->` in `code`, but where it is only given a value
// (`p.AT2026TaxInc = ...`: the stored value is never used); a compound assignment, an
// element or a member of it is a read.
void ReadsMembersNamed(const QString& code, QSet<QString>& into) {
    static const QRegularExpression member(QStringLiteral(R"((?:\.|->)\s*([A-Za-z_][A-Za-z0-9_]*)\s*(=?=?))"));
    for (auto m = member.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        if (match.captured(2) != QLatin1String("=")) into.insert(match.captured(1));
    }
}

// The members named by the sources `paths` and, with the members their inline functions
// read, by the record's headers `headers`; `paths` gets the headers.
QSet<QString> ReadsMembersNamedIn(QStringList& paths, std::span<const char* const> headers) {
    QSet<QString> named;
    for (const QString& p : paths) ReadsMembersNamed(ReadsCodeOnly(ReadsSource(p)), named);
    for (const char* h : headers) {
        const QString code = ReadsCodeOnly(ReadsSource(QString::fromLatin1(h)));
        ReadsMembersNamed(code, named);
        // A member an inline function of the record reads counts as named.
        // (p.SchemeContributions4005() reads Employee4005 for whoever calls it).
        static const QRegularExpression word(QStringLiteral(R"(\b([A-Za-z_][A-Za-z0-9_]*)\b)"));
        static const QRegularExpression inlineBody(QStringLiteral(R"(\)\s*(const\s*)?(noexcept\s*)?\{)"));
        for (auto m = word.globalMatch(ReadsBodies(code, inlineBody)); m.hasNext();) named.insert(m.next().captured(1));
        paths << QString::fromLatin1(h);
    }
    return named;
}

// The identifiers of every member the computation names.
QSet<QString> ReadsComputationMembers(QStringList* files = nullptr) {
    QStringList paths;
    for (const char* f : kReadsComputationSources) paths << QString::fromLatin1(f);
    for (const QString& h : QDir(QDir(SourceDir()).filePath(QStringLiteral("src/engine")))
                                .entryList({QStringLiteral("*.h")}, QDir::Files, QDir::Name))
        if (!paths.contains(QStringLiteral("src/engine/") + h)) paths << QStringLiteral("src/engine/") + h;
    QSet<QString> named = ReadsMembersNamedIn(paths, kReadsDataHeaders);
    // What the reader derives from the columns once a row is read (afterRead: the assessment
    // period's flags from pers9 and pers10, the learnership allowances in rand) is read too.
    static const QRegularExpression afterRead(QStringLiteral(R"(void after\w+\(Person& p\)\s*\{)"));
    const QString bindings = QStringLiteral("src/store/records/person_bindings.cpp");
    int afterReads = 0;
    ReadsMembersNamed(ReadsBodies(ReadsCodeOnly(ReadsSource(bindings)), afterRead, &afterReads), named);
    EXPECT_GE(afterReads, 2) << "the reader's afterRead steps were not found in " << bindings.toStdString();
    paths << bindings;
    if (files) *files = paths;
    return named;
}

// A binding's member path as the computation names it: "ASS[3]" is ASS, the lump-sum row
// "LumpSumHistory[16].RetireDeathAfter" is LumpSumHistory, read through lumps(year) as
// RetireDeathAfter.
bool ReadsMemberIsNamed(const char* member, const QSet<QString>& named) {
    const QString path = QString::fromLatin1(member);
    const qsizetype cut = path.indexOf(QRegularExpression(QStringLiteral(R"([\[.])")));
    if (named.contains(cut < 0 ? path : path.left(cut))) return true;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && named.contains(path.mid(dot + 1));
}

// The read-back bindings whose members `named` holds and `reads` does not read, as
// "table.column (member)"; `checked` counts the bindings of named members.
QStringList ReadsNamedButUnread(const store::ReadList& reads, const QSet<QString>& named, int& checked) {
    QStringList missing;
    auto check = [&](const char* table, const char* column, const char* member) {
        if (!member || !ReadsMemberIsNamed(member, named)) return;
        ++checked;
        if (!reads.Reads(table, column)) missing << QStringLiteral("%1.%2 (member %3)").arg(table, column, member);
    };
    for (const store::OneRowTable& t : store::OneRowTables())
        for (const store::Binding& b : t.fields)
            if (b.set) check(t.table, b.column, b.member);
    for (const store::RepeatingTable& t : store::RepeatingTables()) {
        for (const store::RecordField& f : t.fields)
            if (f.set) check(t.table, f.column, f.member);
        for (const store::Binding& b : t.perPerson)
            if (b.set) check(t.table, b.column, b.member);
    }
    return missing;
}

// The search's list without one column: what a list that forgot it would be.
store::ReadList ReadsListWithout(const char* table, const char* column) {
    store::ReadList l = admin::PersonSearchReads();
    for (auto& t : l.tables)
        if (qstricmp(t.table, table) == 0)
            std::erase_if(t.columns, [&](const char* c) { return qstricmp(c, column) == 0; });
    return l;
}

TEST(KAMSearchReads, EveryStoredMemberTheComputationNamesIsRead) {
    QStringList files;
    const QSet<QString> named = ReadsComputationMembers(&files);
    ASSERT_GT(files.size(), 20);
    // The scan reached the computation: members of every kind are among the names.
    for (const char* m : {"TaxableIncome", "CertIncomeRec", "ta107", "RentIncome", "SellPrice", "NoDepBen", "CCPrice",
                          "RetireDeathAfter", "ForDivInc4216", "tp3", "Employee4005"})
        EXPECT_TRUE(named.contains(QLatin1String(m))) << m;
    // A member only given a value is not a read: the 2026 trends are the assessment's results.
    EXPECT_FALSE(named.contains(QLatin1String("AT2026TaxInc")));
    int checked = 0;
    const QStringList missing = ReadsNamedButUnread(admin::PersonSearchReads(), named, checked);
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(missing.isEmpty()) << missing.size()
                                   << " columns of members the computation names are not read by the search; add "
                                      "each to its table in src/admin/kam_search_reads.cpp:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

// The check names a column the list forgets: of the person row, of a repeating table's
// records, of the values repeated in its rows, of one the reader derives a member from, and
// of the lump-sum history.
TEST(KAMSearchReads, AColumnLeftOutOfTheListIsNamed) {
    const QSet<QString> named = ReadsComputationMembers();
    const struct {
        const char *table, *column, *named;
    } cases[] = {
        {"Kelv2026Cont", "ForDivInc4216", "Kelv2026Cont.ForDivInc4216 (member ForDivInc4216)"},
        {"Kelv2026", "DateOfBirth", "Kelv2026.DateOfBirth (member DateOfBirth)"},
        {"IRP5IncDed", "IncomeRec3", "IRP5IncDed.IncomeRec3 (member CertIncomeRec[2])"},
        {"CARALL", "TA107", "CARALL.TA107 (member ta107)"},
        {"PropRentDetails", "LBTCalcedTotal3697", "PropRentDetails.LBTCalcedTotal3697 (member LBTCalcedTotal3697)"},
        {"Kelv2026Cont", "LearnReg4498", "Kelv2026Cont.LearnReg4498 (member LearnReg4498)"}, // by afterRead
        {"IRP5IncDed", "RetireDeathAfter2015",
         "IRP5IncDed.RetireDeathAfter2015 (member LumpSumHistory[5].RetireDeathAfter)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        int checked = 0;
        const QStringList missing = ReadsNamedButUnread(ReadsListWithout(c.table, c.column), named, checked);
        const QStringList already = ReadsNamedButUnread(admin::PersonSearchReads(), named, checked);
        QStringList added = missing;
        for (const QString& a : already) added.removeAll(a);
        EXPECT_EQ(added, QStringList{QString::fromLatin1(c.named)});
    }
}

// The list names columns as its tables hold them: no typo reads nothing while looking read.
TEST_F(KAMSearchTest, EveryColumnTheSearchReadsIsAColumnOfItsTable) {
    auto m = db::Database::Open(master);
    QStringList wrong;
    for (const store::ReadList::Table& t : admin::PersonSearchReads().tables) {
        QSet<QString> columns;
        bool known = false;
        auto bound = [&](const char* table, const char* column) {
            if (QString::fromLatin1(table).compare(QLatin1String(t.table), Qt::CaseInsensitive) != 0) return;
            known = true;
            columns.insert(QString::fromLatin1(column).toLower());
        };
        for (const store::OneRowTable& o : store::OneRowTables())
            for (const store::Binding& b : o.fields) bound(o.table, b.column);
        for (const store::RepeatingTable& r : store::RepeatingTables()) {
            for (const store::RecordField& f : r.fields) bound(r.table, f.column);
            for (const store::Binding& b : r.perPerson) bound(r.table, b.column);
        }
        if (!known) {
            wrong << QStringLiteral("%1: no table of the person's bindings").arg(t.table);
            continue;
        }
        for (const auto& c : m->Columns(QString::fromLatin1(t.table))) columns.insert(c.name.toLower());
        QSet<QString> seen;
        for (const char* c : t.columns) {
            const QString lower = QString::fromLatin1(c).toLower();
            if (!columns.contains(lower)) wrong << QStringLiteral("%1.%2: no such column").arg(t.table, c);
            if (seen.contains(lower)) wrong << QStringLiteral("%1.%2: named twice").arg(t.table, c);
            seen.insert(lower);
        }
    }
    m->Close();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// ---- 3. A member not read changes no row.

struct ReadsPoison {
    QVariant value;
    QString text;
};
std::vector<ReadsPoison> ReadsPoisonsOf(int type) {
    std::vector<ReadsPoison> out;
    switch (type) {
    case QMetaType::Double:
    case QMetaType::Float:
        for (double v : {1.0, 250000.5, -1.0}) out.push_back({v, QString::number(v, 'g', 17)});
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        for (int v : {1, -1}) out.push_back({v, QString::number(v)});
        break;
    case QMetaType::QString:
        for (const char* v : {"Y", "Yes", "M", "2026"})
            out.push_back({QString::fromLatin1(v), QStringLiteral("\"%1\"").arg(QLatin1String(v))});
        break;
    default: break;
    }
    return out;
}

// One member left unread: how to poison it on a person.
struct ReadsUnread {
    QString name; // "table.column (member)"
    int type;
    std::function<void(data::Person&, const QVariant&)> set;
};

std::vector<ReadsUnread> ReadsUnreadMembers(const data::Person& p, const store::ReadList& reads,
                                            QStringList& unknownTypes) {
    static const data::Person fresh{};
    std::vector<ReadsUnread> out;
    auto person = [&](const char* table, const store::Binding& b) {
        if (!b.set || reads.Reads(table, b.column)) return;
        const int type = b.get(fresh).typeId();
        const QString name = QStringLiteral("%1.%2 (%3)").arg(table, b.column, b.member ? b.member : "no member");
        if (ReadsPoisonsOf(type).empty()) unknownTypes << name;
        out.push_back({name, type, [set = b.set](data::Person& q, const QVariant& v) { set(q, v); }});
    };
    for (const store::OneRowTable& t : store::OneRowTables())
        for (const store::Binding& b : t.fields) person(t.table, b);
    for (const store::RepeatingTable& t : store::RepeatingTables()) {
        int count = 0;
        for (const store::RepeatedTable& w : store::RepeatedTables())
            if (std::strcmp(w.table, t.table) == 0) count = w.count(p);
        for (const store::Binding& b : t.perPerson)
            if (count > 0) person(t.table, b);
        for (const store::RecordField& f : t.fields) {
            if (!f.set || reads.Reads(t.table, f.column)) continue;
            if (ReadsPoisonsOf(f.type).empty()) unknownTypes << QStringLiteral("%1.%2").arg(t.table, f.column);
            for (int k = 0; k < count; ++k)
                out.push_back({QStringLiteral("%1.%2 of record %3 (%4)")
                                   .arg(t.table, f.column)
                                   .arg(k + 1)
                                   .arg(f.member ? f.member : "no member"),
                               f.type, [set = f.set, k](data::Person& q, const QVariant& v) {
                                   set(q, static_cast<size_t>(k), v);
                               }});
        }
    }
    return out;
}

// The first `clients` taxpayers of the 500 in the master, each as the store keeps him:
// written and read back, with his stored person row.
struct ReadsStoredClient {
    data::Person person;
    db::QueryResult row;
};
std::vector<ReadsStoredClient> ReadsStoredClients(const QString& master, int clients) {
    auto m = db::Database::Open(master);
    {
        db::Transaction t(*m);
        for (int k = 1; k <= clients; ++k)
            store::WritePersonRows(*m, ManyVariedTaxpayer(k), store::SaveHead{QString(), 46000, false}, k, true);
        t.commit();
    }
    std::vector<ReadsStoredClient> out;
    for (int k = 1; k <= clients; ++k) {
        store::ReadReport report;
        ReadsStoredClient c{store::ReadPerson(*m, QStringLiteral("main"), k, report),
                            m->Query(QStringLiteral("SELECT * FROM Kelv2026 WHERE DCLNO = ?"), {k})};
        EXPECT_TRUE(report.ok()) << report.failure().toStdString();
        EXPECT_EQ(c.row.rows.size(), 1u);
        out.push_back(std::move(c));
    }
    m->Close();
    return out;
}

struct ReadsPoisoning {
    QStringList changed;      // "member = poison changes client's list: how"
    QStringList unknownTypes; // members no poison is made for
    size_t runs = 0, unreadMembers = 0;
};
// Every member `reads` leaves unread of each client (those whose name starts with `only`),
// poisoned in turn: the computed rows that change.
ReadsPoisoning ReadsPoisonUnread(const std::vector<ReadsStoredClient>& clients, const store::ReadList& reads,
                                 const QString& only = {}) {
    const std::vector<ReadsChoice> choices = ReadsComputedChoices();
    ReadsPoisoning out;
    for (const ReadsStoredClient& client : clients) {
        const db::QueryResult& row = client.row;
        const admin::StoredColumn column = [&row](const char* c) {
            for (qsizetype i = 0; i < row.columns.size() && !row.rows.empty(); ++i)
                if (row.columns[i].compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return row.rows[0][i];
            return QVariant();
        };
        data::Person plain = client.person;
        admin::ComputeLikeOpening(plain);
        const ReadsRows want = ReadsRowsOf(choices, plain, column);
        const std::vector<ReadsUnread> unread = ReadsUnreadMembers(client.person, reads, out.unknownTypes);
        out.unreadMembers = std::max(out.unreadMembers, unread.size());
        for (const ReadsUnread& u : unread)
            for (const ReadsPoison& poison : ReadsPoisonsOf(u.type)) {
                if (!u.name.startsWith(only)) continue;
                data::Person p = client.person;
                u.set(p, poison.value);
                admin::ComputeLikeOpening(p);
                const ReadsRows got = ReadsRowsOf(choices, p, column);
                ++out.runs;
                for (size_t c = 0; c < choices.size(); ++c) {
                    const QString d = ReadsRowDifference(got[c], want[c]);
                    if (!d.isEmpty())
                        out.changed << QStringLiteral("%1 = %2 changes %3's %4: %5")
                                           .arg(u.name, poison.text,
                                                ReadsWho(client.person, client.person.SelectedDclno), choices[c].name,
                                                d);
                }
            }
    }
    out.unknownTypes.removeDuplicates();
    return out;
}

TEST_F(KAMSearchTest, NoMemberTheSearchDoesNotReadChangesAComputedRow) {
    constexpr int kReadsPoisoned = 40;
    const std::vector<ReadsStoredClient> clients = ReadsStoredClients(master, kReadsPoisoned);
    QElapsedTimer timer;
    timer.start();
    const ReadsPoisoning r = ReadsPoisonUnread(clients, admin::PersonSearchReads());
    std::cout << r.runs << " poisoned computations of " << clients.size() << " taxpayers (up to " << r.unreadMembers
              << " members unread each) in " << timer.elapsed() << " ms\n";
    EXPECT_TRUE(r.unknownTypes.isEmpty()) << "members of a type no poison is made for:\n"
                                          << r.unknownTypes.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(r.unreadMembers, 100u);
    EXPECT_TRUE(r.changed.isEmpty()) << r.changed.size()
                                     << " rows changed by a member the search does not read; add its column to "
                                        "src/admin/kam_search_reads.cpp:\n"
                                     << r.changed.mid(0, 60).join(QLatin1Char('\n')).toStdString();
}

// The poisoning sees a member the computation uses once the list leaves it out: the local
// interest moves the taxable income, a certificate's PAYE line and a vehicle's business
// kilometres too.
TEST_F(KAMSearchTest, AMemberTheComputationUsesChangesARowWhenLeftUnread) {
    const std::vector<ReadsStoredClient> clients = ReadsStoredClients(master, 12);
    const struct {
        const char *table, *column, *changes;
    } cases[] = {
        {"Kelv2026", "INC4A", "Kelv2026.INC4A (InterestInc4201) = 250000.5 changes"},
        {"IRP5IncDed", "IncomeRec1", "IRP5IncDed.IncomeRec1 of record 1 (CertIncomeRec[0]) = 250000.5 changes"},
        {"CARALL", "TA104", "CARALL.TA104 of record 1 (ta104) = 250000.5 changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QString column = QStringLiteral("%1.%2 ").arg(c.table, c.column);
        EXPECT_EQ(ReadsPoisonUnread(clients, admin::PersonSearchReads(), column).runs, 0u); // read: never poisoned
        const ReadsPoisoning r = ReadsPoisonUnread(clients, ReadsListWithout(c.table, c.column), column);
        EXPECT_GT(r.runs, 0u);
        EXPECT_FALSE(r.changed.filter(QString::fromLatin1(c.changes)).isEmpty()) << r.changed.join('\n').toStdString();
    }
}

// ---- 4. The trust search's list (admin::TrustSearchReads), held to its computation alike.

// What the trust search computes (TrustEntityFigures: the distributions, the tax and its
// capital gain, the provisional estimates) and the rows it makes of it.
const char* const kTrustComputationSources[] = {"src/trust/trust_tax.cpp", "src/trust/trust_cgt.cpp",
                                                "src/trust/trust_estimates.cpp", "src/admin/kam_entity_search.cpp"};
const char* const kTrustDataHeaders[] = {"src/data/TrustData.h", "src/trust/trust_tax.h", "src/trust/trust_cgt.h",
                                         "src/trust/trust_estimates.h"};

QSet<QString> TrustComputationMembers(QStringList* files = nullptr) {
    QStringList paths;
    for (const char* f : kTrustComputationSources) paths << QString::fromLatin1(f);
    const QSet<QString> named = ReadsMembersNamedIn(paths, kTrustDataHeaders);
    if (files) *files = paths;
    return named;
}

// Every read-back binding of the trust, as (table, column, member).
template <class Visit> void EveryTrustBinding(Visit&& visit) {
    for (const store::TrustBinding& b : store::TrustDetailsBindings())
        if (b.set) visit("TRUSTDetails", b.column, b.member);
    for (const store::TrustBinding& b : store::TrustIncExpendBindings())
        if (b.set) visit("TRUSTIncExpend", b.column, b.member);
    for (const store::TrustList& l : store::TrustLists())
        for (const store::TrustListField& f : l.fields)
            if (f.set) visit(l.table, f.column, f.member);
}

QStringList TrustNamedButUnread(const store::ReadList& reads, const QSet<QString>& named, int& checked) {
    QStringList missing;
    EveryTrustBinding([&](const char* table, const char* column, const char* member) {
        if (!member || !ReadsMemberIsNamed(member, named)) return;
        ++checked;
        if (!reads.Reads(table, column)) missing << QStringLiteral("%1.%2 (member %3)").arg(table, column, member);
    });
    return missing;
}

store::ReadList TrustListWithout(const char* table, const char* column) {
    store::ReadList l = admin::TrustSearchReads();
    for (auto& t : l.tables)
        if (qstricmp(t.table, table) == 0)
            std::erase_if(t.columns, [&](const char* c) { return qstricmp(c, column) == 0; });
    return l;
}

TEST(KAMSearchReads, EveryTrustMemberTheComputationNamesIsRead) {
    QStringList files;
    const QSet<QString> named = TrustComputationMembers(&files);
    ASSERT_EQ(files.size(), 8);
    for (const char* m : {"TInterest", "TForeignDiv", "IntForDiv", "TBResident", "TCapGain", "CGLossPrevYear",
                          "ProvTaxPaidTrusts2", "TrustIntTest"})
        EXPECT_TRUE(named.contains(QLatin1String(m))) << m;
    int checked = 0;
    const QStringList missing = TrustNamedButUnread(admin::TrustSearchReads(), named, checked);
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(missing.isEmpty()) << missing.size()
                                   << " columns of trust members the computation names are not read by the search; "
                                      "add each to its table in admin::TrustSearchReads:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

TEST(KAMSearchReads, AColumnLeftOutOfTheTrustListIsNamed) {
    const QSet<QString> named = TrustComputationMembers();
    const struct {
        const char *table, *column, *named;
    } cases[] = {
        {"TRUSTIncExpend", "Interest", "TRUSTIncExpend.Interest (member TInterest)"},
        {"TRUSTDetails", "ProvTaxPaidTrusts2", "TRUSTDetails.ProvTaxPaidTrusts2 (member ProvTaxPaidTrusts2)"},
        {"TandBenDetails", "TBResident", "TandBenDetails.TBResident (member TBResident)"},
        {"TrustCGTDetails", "TCapGain", "TrustCGTDetails.TCapGain (member TCapGain)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        int checked = 0;
        EXPECT_EQ(TrustNamedButUnread(TrustListWithout(c.table, c.column), named, checked),
                  QStringList{QString::fromLatin1(c.named)});
    }
}

TEST_F(KAMSearchTest, EveryColumnTheTrustSearchReadsIsAColumnOfItsTable) {
    const QString trusts = folder.file("work/KelvTrust2026.Mdb");
    ASSERT_TRUE(QFile::exists(trusts));
    auto m = db::Database::Open(trusts);
    QStringList wrong;
    for (const store::ReadList::Table& t : admin::TrustSearchReads().tables) {
        QSet<QString> bound, columns;
        EveryTrustBinding([&](const char* table, const char* column, const char*) {
            if (qstricmp(table, t.table) == 0) bound.insert(QString::fromLatin1(column).toLower());
        });
        if (bound.isEmpty()) {
            wrong << QStringLiteral("%1: no table of the trust's bindings").arg(t.table);
            continue;
        }
        for (const auto& c : m->Columns(QString::fromLatin1(t.table))) columns.insert(c.name.toLower());
        QSet<QString> seen;
        for (const char* c : t.columns) {
            const QString lower = QString::fromLatin1(c).toLower();
            if (!columns.contains(lower) || !bound.contains(lower))
                wrong << QStringLiteral("%1.%2: no such column read back").arg(t.table, c);
            if (seen.contains(lower)) wrong << QStringLiteral("%1.%2: named twice").arg(t.table, c);
            seen.insert(lower);
        }
    }
    m->Close();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// Every computed trust list and variant.
struct TrustChoice {
    QString name;
    admin::EntitySearchChoice choice;
};
std::vector<TrustChoice> TrustComputedChoices() {
    std::vector<TrustChoice> out;
    admin::EntitySearchChoice status;
    status.list = admin::EntityStatus;
    out.push_back({QStringLiteral("status"), status});
    for (int period = 1; period <= 3; ++period)
        for (bool notSubmitted : {false, true}) {
            admin::EntitySearchChoice c;
            c.list = admin::EntityIRP6;
            c.period = period;
            c.irp6NotSubmitted = notSubmitted;
            out.push_back(
                {QStringLiteral("IRP6 period %1%2").arg(period).arg(notSubmitted ? " not submitted" : ""), c});
        }
    admin::EntitySearchChoice range;
    range.list = admin::EntityIncomeRange;
    range.incomeFrom = 0;
    range.incomeTo = 1e9;
    out.push_back({QStringLiteral("income 0 to 1e9"), range});
    return out;
}

// The trust's rows of every computed list, and its figures as text.
struct TrustRows {
    ReadsRows rows;
    QString figures;
};
TrustRows EntityRowsOf(const admin::EntityKind& kind, const admin::EntityFigures& x,
                       const admin::StoredColumn& stored) {
    TrustRows out;
    out.figures = QStringLiteral("income %1, due %2 %3 %4, third %5, extension %6")
                      .arg(x.income, 0, 'g', 17)
                      .arg(x.due[0], 0, 'g', 17)
                      .arg(x.due[1], 0, 'g', 17)
                      .arg(x.due[2], 0, 'g', 17)
                      .arg(x.thirdSubmitted)
                      .arg(x.extensionApplied, 0, 'g', 17);
    for (const TrustChoice& c : TrustComputedChoices())
        out.rows.push_back(admin::EntityResultRow(kind, c.choice, x, stored));
    return out;
}
TrustRows TrustRowsOf(data::Trust t, const admin::StoredColumn& stored) {
    return EntityRowsOf(admin::TrustSearch(), admin::TrustEntityFigures(t), stored);
}

// The differences of two trusts' rows ("" none).
QString TrustRowsDifference(const TrustRows& got, const TrustRows& want) {
    QStringList out;
    if (got.figures != want.figures) out << QStringLiteral("figures %1, not %2").arg(got.figures, want.figures);
    const std::vector<TrustChoice> choices = TrustComputedChoices();
    for (size_t c = 0; c < choices.size(); ++c) {
        const QString d = ReadsRowDifference(got.rows[c], want.rows[c]);
        if (!d.isEmpty()) out << choices[c].name + QStringLiteral(": ") + d;
    }
    return out.join(QStringLiteral("; "));
}

// Each trust's figures and rows read through the list are those of the trust read whole.
TEST_F(ManyClientsTest, EveryTrustRowReadThroughTheListIsTheRowOfTheWholeTrust) {
    const SearchMasters files = ManyMasters();
    auto conn = db::Database::Open(files.trust);
    store::TrustWalk walk(*conn, QStringLiteral("main"), admin::TrustSearchReads());
    int trusts = 0, rows = 0;
    QStringList differences;
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        std::map<QString, QVariant> kept;
        for (const char* c : admin::TrustSearchReads().Of("TRUSTDetails")->columns)
            kept[QString::fromLatin1(c).toLower()] = walk.Value(c).value_or(QVariant());
        const admin::StoredColumn stored = [&kept](const char* c) {
            const auto i = kept.find(QString::fromLatin1(c).toLower());
            return i == kept.end() ? QVariant() : i->second;
        };
        store::ReadReport listedReport, wholeReport;
        const data::Trust listed = walk.Read(listedReport);
        const data::Trust whole = store::ReadTrust(*conn, QStringLiteral("main"), key, wholeReport);
        ASSERT_TRUE(listedReport.ok()) << key << ": " << listedReport.failure().toStdString();
        ASSERT_TRUE(wholeReport.ok()) << key << ": " << wholeReport.failure().toStdString();
        const TrustRows got = TrustRowsOf(listed, stored), want = TrustRowsOf(whole, stored);
        for (const auto& r : want.rows) rows += r ? 1 : 0;
        const QString d = TrustRowsDifference(got, want);
        if (!d.isEmpty()) differences << QStringLiteral("%1 (trust %2): %3").arg(whole.TrustName).arg(key).arg(d);
        ++trusts;
    }
    conn->Close();
    EXPECT_EQ(trusts, kManyVariedTrusts);
    EXPECT_GT(rows, 2 * trusts);
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " trusts differ:\n"
                                       << differences.mid(0, 40).join(QLatin1Char('\n')).toStdString();
}

// The varied trusts, and some that hold what those do not: itemised capital gains on their
// assets, exempt income vested, a portion of the gain vested, a loss brought forward.
std::vector<data::Trust> TrustsToPoison() {
    std::vector<data::Trust> out;
    for (int k = 1; k <= kManyVariedTrusts; ++k) out.push_back(ManyVariedTrust(k));
    for (int k = 0; k < 6; ++k) {
        data::Trust t = ManyVariedTrust(k + 1);
        t.ItemiseCapGain = 1;
        t.TrustCapGain = 90000.0 * (k + 1);
        t.LessCGPort = 15000.0 * k;
        t.CapExmInc = 20000;
        t.IncFromPrevYear = 5000.0 * k;
        t.CGTAssets.assign(static_cast<size_t>(k % 3 + 1), data::TrustCGTAsset{});
        for (size_t a = 0; a < t.CGTAssets.size(); ++a) t.CGTAssets[a].TCapGain = 30000.0 * (a + 1) - 20000.0 * k;
        for (auto& b : t.Beneficiaries) b.ExInc = 2500;
        if (k % 2) t.TrustIntTest = QString::fromLatin1(trust::kTrustKindTexts[2]);
        out.push_back(t);
    }
    return out;
}

// The stored value of a TRUSTDetails column of `t`, as its row would hold it.
admin::StoredColumn TrustStoredColumns(const data::Trust& t) {
    return [&t](const char* column) {
        for (const store::TrustBinding& b : store::TrustDetailsBindings())
            if (qstricmp(b.column, column) == 0) return store::StoredValue(b, t);
        return QVariant();
    };
}

// Every member `reads` leaves unread of each trust, poisoned in turn: the rows that change.
// `only`: the members whose "table.column" starts so.
ReadsPoisoning TrustPoisonUnread(const std::vector<data::Trust>& trusts, const store::ReadList& reads,
                                 const QString& only = {}) {
    ReadsPoisoning out;
    for (const data::Trust& t : trusts) {
        const admin::StoredColumn stored = TrustStoredColumns(t);
        const TrustRows want = TrustRowsOf(t, stored);
        size_t unread = 0;
        auto poison = [&](const QString& name, int type,
                          const std::function<void(data::Trust&, const QVariant&)>& set) {
            ++unread;
            if (ReadsPoisonsOf(type).empty()) out.unknownTypes << name;
            if (!name.startsWith(only)) return;
            for (const ReadsPoison& p : ReadsPoisonsOf(type)) {
                data::Trust q = t;
                set(q, p.value);
                ++out.runs;
                const QString d = TrustRowsDifference(TrustRowsOf(q, stored), want);
                if (!d.isEmpty())
                    out.changed << QStringLiteral("%1 = %2 changes %3: %4").arg(name, p.text, t.TrustName, d);
            }
        };
        static const data::Trust fresh{};
        auto one = [&](const char* table, std::span<const store::TrustBinding> fields) {
            for (const store::TrustBinding& b : fields)
                if (b.set && !reads.Reads(table, b.column))
                    poison(QStringLiteral("%1.%2 (%3)").arg(table, b.column, b.member ? b.member : "no member"),
                           b.get(fresh).typeId(), [set = b.set](data::Trust& q, const QVariant& v) { set(q, v); });
        };
        one("TRUSTDetails", store::TrustDetailsBindings());
        one("TRUSTIncExpend", store::TrustIncExpendBindings());
        for (const store::TrustList& l : store::TrustLists())
            for (const store::TrustListField& f : l.fields)
                if (f.set && !reads.Reads(l.table, f.column))
                    for (size_t k = 0; k < l.count(t); ++k)
                        poison(
                            QStringLiteral("%1.%2 of record %3 (%4)").arg(l.table, f.column).arg(k + 1).arg(f.member),
                            f.type, [set = f.set, k](data::Trust& q, const QVariant& v) { set(q, k, v); });
        out.unreadMembers = std::max(out.unreadMembers, unread);
    }
    out.unknownTypes.removeDuplicates();
    return out;
}

TEST(KAMSearchReads, NoTrustMemberTheSearchDoesNotReadChangesAComputedRow) {
    const ReadsPoisoning r = TrustPoisonUnread(TrustsToPoison(), admin::TrustSearchReads());
    EXPECT_TRUE(r.unknownTypes.isEmpty()) << "members of a type no poison is made for:\n"
                                          << r.unknownTypes.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(r.unreadMembers, 100u);
    EXPECT_GT(r.runs, 10000u);
    EXPECT_TRUE(r.changed.isEmpty()) << r.changed.size()
                                     << " rows changed by a trust member the search does not read; add its column "
                                        "to admin::TrustSearchReads:\n"
                                     << r.changed.mid(0, 60).join(QLatin1Char('\n')).toStdString();
}

// The poisoning sees a member the computation uses once the list leaves it out: the interest
// moves the trust's taxable income, a beneficiary's residence what is vested in him, an
// asset's gain the gain when the gains are itemised.
TEST(KAMSearchReads, ATrustMemberTheComputationUsesChangesARowWhenLeftUnread) {
    const std::vector<data::Trust> trusts = TrustsToPoison();
    const struct {
        const char *table, *column, *changes;
    } cases[] = {
        {"TRUSTIncExpend", "Interest", "TRUSTIncExpend.Interest (TInterest) = 250000.5 changes"},
        {"TandBenDetails", "TBResident", "TandBenDetails.TBResident of record 1 (TBResident) = 1 changes"},
        {"TrustCGTDetails", "TCapGain", "TrustCGTDetails.TCapGain of record 1 (TCapGain) = 250000.5 changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QString column = QStringLiteral("%1.%2 ").arg(c.table, c.column);
        EXPECT_EQ(TrustPoisonUnread(trusts, admin::TrustSearchReads(), column).runs, 0u); // read: never poisoned
        const ReadsPoisoning r = TrustPoisonUnread(trusts, TrustListWithout(c.table, c.column), column);
        EXPECT_GT(r.runs, 0u);
        EXPECT_FALSE(r.changed.filter(QString::fromLatin1(c.changes)).isEmpty()) << r.changed.join('\n').toStdString();
    }
}

// ---- 5. The company search's list (admin::CompanySearchReads), held to its computation alike.

// What the company search computes (CompanyEntityFigures: ComputeCompanyTax and the
// provisional estimates) and the rows it makes of it.
const char* const kCompanyComputationSources[] = {"src/company/company_tax.cpp", "src/admin/kam_entity_search.cpp"};
const char* const kCompanyDataHeaders[] = {"src/data/CompanyData.h", "src/company/company_tax.h"};

QSet<QString> CompanyComputationMembers(QStringList* files = nullptr) {
    QStringList paths;
    for (const char* f : kCompanyComputationSources) paths << QString::fromLatin1(f);
    const QSet<QString> named = ReadsMembersNamedIn(paths, kCompanyDataHeaders);
    if (files) *files = paths;
    return named;
}

QStringList CompanyNamedButUnread(const store::ReadList& reads, const QSet<QString>& named, int& checked) {
    QStringList missing;
    for (const store::CompanyBinding& b : store::CompanyRowBindings()) {
        if (!b.set || !b.member || !ReadsMemberIsNamed(b.member, named)) continue;
        ++checked;
        if (!reads.Reads("CompanyDetails", b.column))
            missing << QStringLiteral("CompanyDetails.%1 (member %2)").arg(b.column, b.member);
    }
    return missing;
}

store::ReadList CompanyListWithout(const char* column) {
    store::ReadList l = admin::CompanySearchReads();
    for (auto& t : l.tables) std::erase_if(t.columns, [&](const char* c) { return qstricmp(c, column) == 0; });
    return l;
}

TEST(KAMSearchReads, EveryCompanyMemberTheComputationNamesIsRead) {
    QStringList files;
    const QSet<QString> named = CompanyComputationMembers(&files);
    ASSERT_EQ(files.size(), 4);
    for (const char* m : {"CompNetIncome", "CompForeignTaxBF", "CompanyProvTaxPaid2", "CompanyAssTaxesPaid",
                          "TypeOfCompany", "IRP6CompanySubmittedCHK3"})
        EXPECT_TRUE(named.contains(QLatin1String(m))) << m;
    int checked = 0;
    const QStringList missing = CompanyNamedButUnread(admin::CompanySearchReads(), named, checked);
    EXPECT_GT(checked, 12);
    EXPECT_TRUE(missing.isEmpty()) << missing.size()
                                   << " columns of company members the computation names are not read by the "
                                      "search; add each to admin::CompanySearchReads:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

TEST(KAMSearchReads, AColumnLeftOutOfTheCompanyListIsNamed) {
    const QSet<QString> named = CompanyComputationMembers();
    for (const char* column : {"CompNetIncome", "CompForeignTaxBF", "CompanyProvTaxPaid1", "TypeOfCompany"}) {
        SCOPED_TRACE(column);
        int checked = 0;
        EXPECT_EQ(CompanyNamedButUnread(CompanyListWithout(column), named, checked),
                  QStringList{QStringLiteral("CompanyDetails.%1 (member %1)").arg(column)});
    }
}

TEST_F(KAMSearchTest, EveryColumnTheCompanySearchReadsIsAColumnOfItsTable) {
    const QString companies = folder.file("work/KelvCompany2026.Mdb");
    ASSERT_TRUE(QFile::exists(companies));
    auto m = db::Database::Open(companies);
    QSet<QString> bound, columns;
    for (const store::CompanyBinding& b : store::CompanyRowBindings())
        if (b.set) bound.insert(QString::fromLatin1(b.column).toLower());
    for (const auto& c : m->Columns(QStringLiteral("CompanyDetails"))) columns.insert(c.name.toLower());
    m->Close();
    QStringList wrong;
    ASSERT_EQ(admin::CompanySearchReads().tables.size(), 1u);
    const store::ReadList::Table& t = admin::CompanySearchReads().tables.front();
    EXPECT_STREQ(t.table, "CompanyDetails");
    QSet<QString> seen;
    for (const char* c : t.columns) {
        const QString lower = QString::fromLatin1(c).toLower();
        if (!columns.contains(lower) || !bound.contains(lower))
            wrong << QStringLiteral("%1: no such column read back").arg(c);
        if (seen.contains(lower)) wrong << QStringLiteral("%1: named twice").arg(c);
        seen.insert(lower);
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// The company's rows of every computed list (those of the trusts: the lists are the
// entity search's), and its figures as text.
TrustRows CompanyRowsOf(data::Company c, const admin::StoredColumn& stored) {
    return EntityRowsOf(admin::CompanySearch(), admin::CompanyEntityFigures(c), stored);
}

// Each company's figures and rows read through the list are those of the company read whole.
TEST_F(ManyClientsTest, EveryCompanyRowReadThroughTheListIsTheRowOfTheWholeCompany) {
    const SearchMasters files = ManyMasters();
    auto conn = db::Database::Open(files.company);
    store::CompanyWalk walk(*conn, QStringLiteral("main"), admin::CompanySearchReads());
    int companies = 0, rows = 0;
    QStringList differences;
    while (!walk.AtEnd()) {
        const double key = walk.Key();
        std::map<QString, QVariant> kept;
        for (const char* c : admin::CompanySearchReads().tables.front().columns)
            kept[QString::fromLatin1(c).toLower()] = walk.Value(c).value_or(QVariant());
        const admin::StoredColumn stored = [&kept](const char* c) {
            const auto i = kept.find(QString::fromLatin1(c).toLower());
            return i == kept.end() ? QVariant() : i->second;
        };
        store::ReadReport listedReport, wholeReport;
        const data::Company listed = walk.Read(listedReport);
        const data::Company whole = store::ReadCompany(*conn, QStringLiteral("main"), key, wholeReport);
        ASSERT_TRUE(listedReport.ok()) << key << ": " << listedReport.failure().toStdString();
        ASSERT_TRUE(wholeReport.ok()) << key << ": " << wholeReport.failure().toStdString();
        EXPECT_EQ(listedReport.key, key);
        const TrustRows got = CompanyRowsOf(listed, stored), want = CompanyRowsOf(whole, stored);
        for (const auto& r : want.rows) rows += r ? 1 : 0;
        const QString d = TrustRowsDifference(got, want);
        if (!d.isEmpty())
            differences << QStringLiteral("%1 (company %2): %3").arg(whole.CompanyRegName).arg(key).arg(d);
        ++companies;
    }
    conn->Close();
    EXPECT_EQ(companies, kManyVariedCompanies);
    EXPECT_GT(rows, 2 * companies);
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " companies differ:\n"
                                       << differences.mid(0, 40).join(QLatin1Char('\n')).toStdString();
}

// The stored value of a CompanyDetails column of `c`, as its row would hold it.
admin::StoredColumn CompanyStoredColumns(const data::Company& c) {
    return [&c](const char* column) {
        for (const store::CompanyBinding& b : store::CompanyRowBindings())
            if (qstricmp(b.column, column) == 0) return store::StoredCompanyValue(b, c);
        return QVariant();
    };
}

// Every member `reads` leaves unread of each company, poisoned in turn: the rows that
// change. `only`: the members whose column starts so.
ReadsPoisoning CompanyPoisonUnread(const store::ReadList& reads, const QString& only = {}) {
    ReadsPoisoning out;
    static const data::Company fresh{};
    for (int k = 1; k <= kManyVariedCompanies; ++k) {
        const data::Company c = ManyVariedCompany(k);
        const admin::StoredColumn stored = CompanyStoredColumns(c);
        const TrustRows want = CompanyRowsOf(c, stored);
        size_t unread = 0;
        for (const store::CompanyBinding& b : store::CompanyRowBindings()) {
            if (!b.set || reads.Reads("CompanyDetails", b.column)) continue;
            ++unread;
            const QString name =
                QStringLiteral("CompanyDetails.%1 (%2)").arg(b.column, b.member ? b.member : "no member");
            const int type = b.get(fresh).typeId();
            if (ReadsPoisonsOf(type).empty()) out.unknownTypes << name;
            if (!QString::fromLatin1(b.column).startsWith(only)) continue;
            for (const ReadsPoison& p : ReadsPoisonsOf(type)) {
                data::Company q = c;
                b.set(q, p.value);
                ++out.runs;
                const QString d = TrustRowsDifference(CompanyRowsOf(q, stored), want);
                if (!d.isEmpty())
                    out.changed << QStringLiteral("%1 = %2 changes %3: %4").arg(name, p.text, c.CompanyRegName, d);
            }
        }
        out.unreadMembers = std::max(out.unreadMembers, unread);
    }
    out.unknownTypes.removeDuplicates();
    return out;
}

TEST(KAMSearchReads, NoCompanyMemberTheSearchDoesNotReadChangesAComputedRow) {
    const ReadsPoisoning r = CompanyPoisonUnread(admin::CompanySearchReads());
    EXPECT_TRUE(r.unknownTypes.isEmpty()) << "members of a type no poison is made for:\n"
                                          << r.unknownTypes.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(r.unreadMembers, 60u);
    EXPECT_GT(r.runs, 10000u);
    EXPECT_TRUE(r.changed.isEmpty()) << r.changed.size()
                                     << " rows changed by a company member the search does not read; add its "
                                        "column to admin::CompanySearchReads:\n"
                                     << r.changed.mid(0, 60).join(QLatin1Char('\n')).toStdString();
}

// The poisoning sees a member the computation uses once the list leaves it out: the net
// income moves the taxable income, the first payment what is due for the second period.
TEST(KAMSearchReads, ACompanyMemberTheComputationUsesChangesARowWhenLeftUnread) {
    const struct {
        const char *column, *changes;
    } cases[] = {
        {"CompNetIncome", "CompanyDetails.CompNetIncome (CompNetIncome) = 250000.5 changes"},
        {"CompanyProvTaxPaid1", "CompanyDetails.CompanyProvTaxPaid1 (CompanyProvTaxPaid1) = 250000.5 changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QString column = QString::fromLatin1(c.column);
        EXPECT_EQ(CompanyPoisonUnread(admin::CompanySearchReads(), column).runs, 0u); // read: never poisoned
        const ReadsPoisoning r = CompanyPoisonUnread(CompanyListWithout(c.column), column);
        EXPECT_GT(r.runs, 0u);
        EXPECT_FALSE(r.changed.filter(QString::fromLatin1(c.changes)).isEmpty()) << r.changed.join('\n').toStdString();
    }
}

} // namespace
