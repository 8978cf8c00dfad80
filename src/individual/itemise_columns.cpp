#include "individual/itemise_columns.h"

#include <cmath>

namespace itemise {
namespace {

QString oldText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

CellCheck refuse(const QVariant& oldValue, const char* message = nullptr) {
    CellCheck c;
    c.cancel = true;
    if (message) c.message = QString::fromUtf8(message);
    c.setText = true;
    c.text = oldText(oldValue);
    return c;
}

// The number at the front of a text: blanks skipped, reading stops at the first character
// that cannot continue it; 0 when there is none ("4218abc" reads 4218).
double leadingNumber(const QString& text) {
    QString s = text.trimmed();
    int i = 0;
    QString digits;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) digits += s[i++];
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (ch.isDigit())
            digits += ch;
        else if (ch == u'.' && !point) {
            point = true;
            digits += ch;
        } else
            break;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0;
}

QString plain(double v) { return QString::number(v, 'g', 15); }

} // namespace

bool ReadNumber(const QString& text, double& out) {
    QString s = text.trimmed();
    s.remove(u' ');
    bool ok = false;
    out = s.toDouble(&ok);
    return ok && std::isfinite(out);
}

CellCheck CheckRule(const Rule& rule, const QString& text, const QVariant& oldValue) {
    CellCheck c;
    switch (rule.kind) {
    case RuleKind::None: return c;
    case RuleKind::Text:
        if (text.size() > rule.length) {
            c.cancel = true;
            c.message = QString::fromUtf8(rule.message);
        }
        return c;
    case RuleKind::Amount: {
        if (text.isEmpty()) return c; // an emptied amount counts as 0 and stays empty
        double v = 0;
        if (!ReadNumber(text, v)) return c; // no number: the grid's own conversion decides
        if (rule.rounded) {
            v = std::nearbyint(v); // the default rounding mode sends halves to the even rand
            c.setText = true;
            c.text = plain(v == 0 ? 0 : v);
        }
        if (v > rule.high || v < rule.low) return refuse(oldValue, rule.message);
        return c;
    }
    case RuleKind::YesNo:
        if (text == QLatin1String("y") || text == QLatin1String("Y")) {
            c.setValue = true;
            c.value = 1.0;
        } else if (text == QLatin1String("n") || text == QLatin1String("N")) {
            c.setValue = true;
            c.value = 0.0;
        } else {
            return refuse(oldValue);
        }
        return c;
    case RuleKind::Code: {
        QString t = text;
        if (t.isEmpty() && rule.defaultCode) t = QString::fromLatin1(rule.defaultCode);
        const double n = leadingNumber(t);
        const QString written = plain(n);
        if (written.size() != rule.length) return refuse(oldValue);
        if (rule.codes.empty()) {
            if (t != text) {
                c.setText = true;
                c.text = t;
            }
            return c;
        }
        bool listed = false;
        for (int code : rule.codes) listed = listed || n == code;
        if (!listed) return refuse(oldValue);
        c.setText = true;
        c.text = written;
        return c;
    }
    case RuleKind::FixedCode:
        c.setText = true;
        c.text = QString::fromLatin1(rule.defaultCode);
        return c;
    }
    return c;
}

CellCheck CheckColumn(const QString& tag, int index, int column, const QString& text, const QVariant& oldValue) {
    const List* list = Find(tag, index);
    if (!list || column < 1 || column > static_cast<int>(list->columns.size())) return {};
    return CheckRule(list->columns[static_cast<size_t>(column - 1)].rule, text, oldValue);
}

} // namespace itemise
