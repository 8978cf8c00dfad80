/*
 * Turns header text into lists of data members and compares them with the paths a store says it
 * keeps. The text first loses its comments and preprocessor lines; then each struct body is cut
 * out by counting braces and split into statements, whose declarators become DeclaredMember
 * records. Array extents are worked out at that point, so the comparison has plain numbers to
 * expand into element paths. Text the parser gives up on throws std::runtime_error, while
 * mismatches are gathered as sentences for the caller to show.
 */
#include "store/header_members.h"

#include "support/TempProgramFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

namespace testing_support {

namespace {

// The text without comments and preprocessor lines; string and character literals keep
// their quotes but lose their contents, so no ';' or brace inside one is taken for code.
QString codeOnly(const QString& text) {
    // One pass: every branch moves i to the last character of what it consumes, and the loop's own
    // ++i steps past it.
    QString out;
    out.reserve(text.size());
    // Stays true through leading blanks, so an indented '#' still opens a directive while one
    // after code on the line does not.
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        // The scan starts on the '#' itself, so text[i - 1] is read only after i has moved on. A
        // newline behind a backslash does not stop it: a macro over three lines goes as one.
        if (lineStart && c == '#') { // a preprocessor line, with its continuations
            while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
            out += '\n';
            continue;
        }
        if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
            // Code before the comment may have cleared the flag, and the newline was consumed
            // here, so it must be set by hand for a directive on the next line.
            lineStart = true;
            continue;
        }
        if (c == '/' && next == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) ++i;
            ++i;
            out += ' ';
            continue;
        }
        if (c == '"' || c == '\'') {
            out += c;
            // An escaped character is jumped over, so the inner quote of "a\"b" does not end the
            // literal.
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            out += c;
            continue;
        }
        out += c;
        if (c == '\n')
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
    }
    return out;
}

// Splits at `sep` where no bracket of any kind is open.
QStringList splitTop(const QString& s, QChar sep) {
    QStringList parts;
    QString cur;
    // All bracket kinds share one counter. "std::array<double, 3> a, b" splits at the second comma
    // only, since the first is at depth 1.
    int depth = 0;
    for (const QChar c : s) {
        if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
        if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
        if (c == sep && depth == 0) {
            parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last piece is added even when empty, so the result has at least one entry and callers
    // may read index 0.
    parts << cur;
    return parts;
}

// The declarator without its initialiser ("ASS{}" -> "ASS", "x = 0" -> "x").
QString withoutInitialiser(const QString& d) {
    // '{' is not counted as a bracket here because at depth 0 it ends the declarator. An '='
    // inside parentheses is passed over, so "void f(int a = 0)" comes back whole and its '(' still
    // marks it as a function.
    int depth = 0;
    for (qsizetype i = 0; i < d.size(); ++i) {
        const QChar c = d[i];
        if (c == '<' || c == '(' || c == '[') ++depth;
        if (c == '>' || c == ')' || c == ']') --depth;
        if (depth == 0 && (c == '=' || c == '{')) return d.left(i).trimmed();
    }
    return d.trimmed();
}

// An integer expression of numbers, the struct's constants, + - * and parentheses.
class Extent {
  public:
    // Splits the whole text into tokens at once; value() then parses them by recursive descent,
    // where sum calls product and product calls atom, so '*' binds tighter. With N = 8, "2 * N +
    // 1" gives 17. The constants are held by reference and must outlive this object.
    Extent(const QString& text, const QMap<QString, long>& constants) : constants_(constants) {
        static const QRegularExpression token(QStringLiteral(R"(\s*(\d+|[A-Za-z_]\w*|[-+*()]))"));
        qsizetype at = 0;
        while (at < text.size()) {
            const auto m =
                token.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch()) {
                // The token pattern needs something after the blanks, so trailing blanks fail to
                // match and end the loop here. Any other character, such as '/', throws.
                if (text.mid(at).trimmed().isEmpty()) break;
                throw std::runtime_error("cannot read the array extent " + text.toStdString());
            }
            tokens_ << m.captured(1);
            at = m.capturedEnd();
        }
    }
    long value() {
        const long v = sum();
        // Leftover tokens mean the text was not one expression: "2 3" throws instead of passing as
        // 2.
        if (pos_ != tokens_.size())
            throw std::runtime_error("cannot read the array extent " + tokens_.join(' ').toStdString());
        return v;
    }

  private:
    // Past the end this gives an empty string, which equals no operator, so the loops stop; atom()
    // given one ends in its final throw.
    QString peek() const { return pos_ < tokens_.size() ? tokens_[pos_] : QString(); }
    long sum() {
        // Folds from the left, so 10 - 3 - 2 is 5. The operator is consumed in the condition,
        // before either product() call reads its operand.
        long v = product();
        while (peek() == "+" || peek() == "-") v = tokens_[pos_++] == "+" ? v + product() : v - product();
        return v;
    }
    long product() {
        long v = atom();
        while (peek() == "*") {
            ++pos_;
            v *= atom();
        }
        return v;
    }
    long atom() {
        const QString t = peek();
        ++pos_;
        if (t == "(") {
            const long v = sum();
            if (peek() != ")") throw std::runtime_error("unbalanced array extent");
            ++pos_;
            return v;
        }
        // The minus takes only the next atom, so "-2 + 5" is 3.
        if (t == "-") return -atom();
        bool ok = false;
        const long n = t.toLong(&ok);
        if (ok) return n;
        if (constants_.contains(t)) return constants_.value(t);
        throw std::runtime_error("unknown constant in an array extent: " + t.toStdString());
    }
    QStringList tokens_;
    qsizetype pos_ = 0;
    const QMap<QString, long>& constants_;
};

DeclaredMember describe(const QString& name, const QString& type, const QMap<QString, long>& constants) {
    DeclaredMember m{name, type.simplified(), {}, false, std::nullopt};
    // The greedy capture runs to the final '>', so nested templates stay whole:
    // "std::array<std::vector<int>, 3>" yields "std::vector<int>, 3", which splitTop then cuts
    // into two.
    static const QRegularExpression array(QStringLiteral(R"(^std::array\s*<(.*)>$)"));
    static const QRegularExpression vector(QStringLiteral(R"(^std::vector\s*<(.*)>$)"));
    if (const auto a = array.match(m.type); a.hasMatch()) {
        const QStringList args = splitTop(a.captured(1), ',');
        if (args.size() != 2) throw std::runtime_error("cannot read the array " + m.type.toStdString());
        m.element = args[0].trimmed();
        m.extent = int(Extent(args[1], constants).value());
    } else if (const auto v = vector.match(m.type); v.hasMatch()) {
        m.element = v.captured(1).trimmed();
        m.isVector = true;
    }
    return m;
}

// The data members of one struct body.
std::vector<DeclaredMember> membersOf(const QString& body) {
    QStringList statements;
    QString cur;
    int depth = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // At depth 0 a brace opens either an initialiser or a function body. The text before it
        // decides: "int f() const" has a parenthesis, "double x" has none.
        if (c == '{' && depth == 0 && withoutInitialiser(cur + c).contains('(')) {
            // A member function's body: skip it; the function declares no data.
            int d = 0;
            for (; i < body.size(); ++i) {
                if (body[i] == '{') ++d;
                if (body[i] == '}' && --d == 0) break;
            }
            // A body needs no ';' after it, so the pending text is dropped here or it would run
            // into the next declaration.
            cur.clear();
            continue;
        }
        // Inside braces a ';' does not split, so a nested struct with its fields stays one
        // statement and is skipped as a whole below.
        if (c == '{') ++depth;
        if (c == '}') --depth;
        if (c == ';' && depth == 0) {
            statements << cur.simplified();
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Gathered in a pass of their own before any member is described, because extents are
    // evaluated at once. Only constants set to a plain integer are taken; an extent naming another
    // one throws.
    QMap<QString, long> constants;
    static const QRegularExpression constant(QStringLiteral(R"(^static\s+constexpr\s+[\w:]+\s+(\w+)\s*=\s*(-?\d+)$)"));
    for (const QString& s : statements)
        if (const auto m = constant.match(s); m.hasMatch()) constants.insert(m.captured(1), m.captured(2).toLong());
    std::vector<DeclaredMember> members;
    static const QRegularExpression skipped(QStringLiteral(R"(^(static|using|typedef|friend|enum|struct|class)\b)"));
    static const QRegularExpression label(QStringLiteral(R"(^(public|private|protected)\s*:\s*)"));
    for (QString s : statements) {
        // An access label has no ';' of its own, so it arrives glued to the front of the statement
        // after it.
        s.remove(label);
        if (s.isEmpty() || skipped.match(s).hasMatch()) continue;
        const QStringList declarators = splitTop(s, ',');
        // The first declarator carries the type as well. "double a = 0, b = 0" gives "double a",
        // hence name a and type double, and the type is reused for b.
        const QString first = withoutInitialiser(declarators[0]);
        if (first.contains('(')) continue; // a member function declared without a body
        static const QRegularExpression lastName(QStringLiteral(R"(([A-Za-z_]\w*)\s*$)"));
        const auto n = lastName.match(first);
        if (!n.hasMatch()) throw std::runtime_error("cannot read the declaration " + s.toStdString());
        const QString type = first.left(n.capturedStart(1)).trimmed();
        members.push_back(describe(n.captured(1), type, constants));
        for (qsizetype k = 1; k < declarators.size(); ++k) {
            const QString more = withoutInitialiser(declarators[k]);
            const auto m = lastName.match(more);
            if (!m.hasMatch()) throw std::runtime_error("cannot read the declarator " + more.toStdString());
            members.push_back(describe(m.captured(1), type, constants));
        }
    }
    return members;
}

// Cuts at the first '[' or '.', so a kept "ASS[3]" counts towards the member ASS.
QString root(const QString& path) {
    const qsizetype at = path.indexOf(QRegularExpression(QStringLiteral(R"([\[.])")));
    return at < 0 ? path : path.left(at);
}

// Every path a member must be kept under: the member, or each element of an array (each
// member of each element when the element is a struct of the header).
QStringList pathsOf(const DeclaredMember& m, const DeclaredStructs& structs) {
    // Plain members and vectors have no extent and stand under their own name.
    if (!m.extent) return {m.name};
    QStringList paths;
    // Two elements of a struct with fields a and b give X[0].a, X[0].b, X[1].a and X[1].b. The
    // expansion goes one level: a field that is itself an array appears under its bare name.
    for (int i = 0; i < *m.extent; ++i) {
        const QString element = QStringLiteral("%1[%2]").arg(m.name).arg(i);
        if (structs.contains(m.element))
            for (const DeclaredMember& f : structs.value(m.element)) paths << element + '.' + f.name;
        else
            paths << element;
    }
    return paths;
}

// Drops all blanks so that "ASS[ 3 ]" and "ASS[3]" compare equal.
QStringList normalised(const QStringList& paths) {
    QStringList out;
    for (QString p : paths) out << p.remove(QRegularExpression(QStringLiteral(R"(\s)")));
    return out;
}

// The problems of one struct's members against what is kept of it and what is listed.
void check(const DeclaredStructs& structs, const QString& structName, const QString& shownAs, const QStringList& kept,
           const QSet<QString>& listed, QStringList& problems) {
    const QStringList keptPaths = normalised(kept);
    const QSet<QString> keptSet(keptPaths.begin(), keptPaths.end());
    QSet<QString> keptRoots;
    for (const QString& p : keptPaths) keptRoots.insert(root(p));
    // Filled for listed members too, so a member both listed and kept is reported once as a
    // conflict and not again as undeclared.
    QSet<QString> declared;
    for (const DeclaredMember& m : structs.value(structName)) {
        const QStringList paths = pathsOf(m, structs);
        for (const QString& p : paths) declared.insert(p);
        if (m.isVector) declared.insert(m.name);
        const QString listedAs = shownAs.isEmpty() ? m.name : shownAs + QStringLiteral("::") + m.name;
        if (listed.contains(listedAs)) {
            // Going by roots, one kept element is enough to contradict a listing of the whole
            // array.
            if (keptRoots.contains(m.name))
                problems << QStringLiteral("%1 is listed as not kept, yet a binding keeps it").arg(listedAs);
            continue;
        }
        for (const QString& p : m.isVector ? QStringList{m.name} : paths)
            if (!keptSet.contains(p))
                problems << QStringLiteral("%1%2 is neither kept by a binding that is read back nor listed as not kept")
                                .arg(shownAs.isEmpty() ? QString() : shownAs + QStringLiteral("::"), p);
    }
    // The opposite direction: a kept path must exist. For an array of 17 the last path is [16], so
    // a binding for [17] is reported.
    for (const QString& p : keptPaths)
        if (!declared.contains(p))
            problems << QStringLiteral("a binding keeps %1%2, which %3 does not declare")
                            .arg(shownAs.isEmpty() ? QString() : shownAs + QStringLiteral("::"), p, structName);
}

} // namespace

DeclaredStructs ReadDeclaredStructs(const QString& text) {
    const QString code = codeOnly(text);
    DeclaredStructs structs;
    // The brace must follow the name directly, so forward declarations do not match. Matching
    // resumes just after each head, so a struct nested in another also gets an entry of its own.
    static const QRegularExpression head(QStringLiteral(R"(\bstruct\s+(\w+)\s*\{)"));
    auto it = head.globalMatch(code);
    while (it.hasNext()) {
        const auto m = it.next();
        int depth = 1;
        qsizetype end = m.capturedEnd();
        for (; end < code.size() && depth > 0; ++end) {
            if (code[end] == '{') ++depth;
            if (code[end] == '}') --depth;
        }
        // The loop leaves end one past the closing brace, hence the - 1. In "struct A {int x;}"
        // the body starts at 10 and end is 17, so 6 characters are taken: "int x;".
        structs.insert(m.captured(1), membersOf(code.mid(m.capturedEnd(), end - 1 - m.capturedEnd())));
    }
    return structs;
}

DeclaredStructs ReadDeclaredStructsOf(const QStringList& relativePaths) {
    DeclaredStructs all;
    for (const QString& rel : relativePaths) {
        QFile f(SourceDir() + QLatin1Char('/') + rel);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + f.fileName().toStdString());
        const DeclaredStructs some = ReadDeclaredStructs(QString::fromUtf8(f.readAll()));
        // A struct name found in a later file replaces the earlier entry.
        for (auto s = some.cbegin(); s != some.cend(); ++s) all.insert(s.key(), s.value());
    }
    return all;
}

QStringList RegistryProblems(const DeclaredStructs& structs, const QString& client, const KeptPaths& kept,
                             const QStringList& notKept) {
    QStringList problems;
    // Stops early, since with no members to compare every kept path would be reported as
    // undeclared.
    if (!structs.contains(client)) return {QStringLiteral("the header declares no struct %1").arg(client)};
    const QSet<QString> listed(notKept.begin(), notKept.end());
    // A listed name the headers do not declare is a stale entry.
    for (const QString& n : notKept) {
        // "Person::TFI" names member TFI of Person; a name without "::" belongs to the client
        // struct. An unknown struct yields an empty member list, so its entry is reported as
        // stale.
        const qsizetype sep = n.indexOf(QStringLiteral("::"));
        const QString s = sep < 0 ? client : n.left(sep);
        const QString member = sep < 0 ? n : n.mid(sep + 2);
        const auto& members = structs.value(s);
        if (std::none_of(members.begin(), members.end(), [&](const DeclaredMember& m) { return m.name == member; }))
            problems << QStringLiteral("%1 is listed as not kept, but %2 declares no such member").arg(n, s);
    }
    // The vectors with a record table are added as kept paths, so having a table accounts for the
    // vector itself.
    check(structs, client, QString(), kept.client + kept.records.keys(), listed, problems);
    // The records of every vector the store keeps, member by member.
    for (const DeclaredMember& m : structs.value(client)) {
        // No record paths to compare here; whether the vector itself is accounted for was judged
        // by the check above.
        if (!m.isVector || !kept.records.contains(m.name)) continue;
        if (!structs.contains(m.element)) {
            problems
                << QStringLiteral("the record %1 of %2 is not declared in the headers read").arg(m.element, m.name);
            continue;
        }
        // The element type is passed as the shown name, so fields of a record are listed as
        // "Record::field".
        check(structs, m.element, m.element, kept.records.value(m.name), listed, problems);
    }
    return problems;
}

} // namespace testing_support
