#include "platform/vb/vb.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vb {

namespace {

enum class Half { Even, AwayFromZero };

// The shortest decimal form of |x| that reads back as x, rounded at `digits` decimals.
// Returns the whole part and exactly `digits` decimals as digit strings. Working on the
// decimal form means 2.675 rounds as the 2.675 the user typed, not as 2.67499999...
struct Decimal {
    std::string whole; // no leading zeros; "0" for zero
    std::string frac;  // exactly `digits` characters
};

Decimal roundDecimal(double x, int digits, Half mode) {
    const double a = std::fabs(x);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    // s is "d.dddde+XX" or "de+XX"
    const auto ePos = s.find('e');
    std::string mant = s.substr(0, ePos);
    const int exp10 = std::atoi(s.c_str() + ePos + 1);
    std::string D;
    for (char c : mant)
        if (c != '.') D += c;
    while (D.size() > 1 && D.back() == '0') D.pop_back();
    const bool zero = (D == "0");
    int pointPos = exp10 + 1; // digits of D before the decimal point
    if (zero) pointPos = 1;

    const int keep = pointPos + digits; // digits of D that survive
    std::string kept;
    bool up = false;
    if (keep < 0) {
        kept = "";
    } else if (keep >= static_cast<int>(D.size())) {
        kept = D + std::string(keep - D.size(), '0');
    } else {
        kept = D.substr(0, keep);
        const char next = D[keep];
        const bool restNonZero = D.find_first_not_of('0', keep + 1) != std::string::npos;
        if (next > '5' || (next == '5' && restNonZero)) {
            up = true;
        } else if (next == '5') {
            if (mode == Half::AwayFromZero) {
                up = true;
            } else {
                const int last = kept.empty() ? 0 : kept.back() - '0';
                up = (last % 2) == 1;
            }
        }
    }
    // kept now holds (pointPos + digits) digits, or fewer when keep < 0 (value is tiny).
    if (keep < 0) kept = std::string(static_cast<size_t>(digits + std::max(pointPos, 0)), '0');
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0)
            kept[i]++;
        else {
            kept.insert(kept.begin(), '1');
            pointPos++;
        }
    }
    // Split into whole and fraction, padding on the left when the point lies before D.
    const int total = static_cast<int>(kept.size());
    const int wholeLen = total - digits;
    Decimal out;
    if (wholeLen <= 0) {
        out.whole = "0";
        out.frac = std::string(static_cast<size_t>(-wholeLen), '0') + kept;
        out.frac = out.frac.substr(0, digits);
        while (static_cast<int>(out.frac.size()) < digits) out.frac += '0';
    } else {
        out.whole = kept.substr(0, wholeLen);
        out.frac = kept.substr(wholeLen);
    }
    const auto nz = out.whole.find_first_not_of('0');
    out.whole = nz == std::string::npos ? "0" : out.whole.substr(nz);
    return out;
}

double fromDecimal(const Decimal& d, bool negative) {
    std::string s = (negative ? "-" : "") + d.whole;
    if (!d.frac.empty()) s += "." + d.frac;
    return std::strtod(s.c_str(), nullptr);
}

bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const qint64 kEpochJulian = QDate(1899, 12, 30).toJulianDay();

} // namespace

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

double Round(double x, int digits) {
    if (!std::isfinite(x)) return x;
    if (digits < 0 || digits > 15) throw std::invalid_argument("Round: digits out of range");
    const double r = fromDecimal(roundDecimal(x, digits, Half::Even), x < 0);
    return r == 0 ? 0.0 : r; // no negative zero
}

int16_t CInt(double x) {
    if (!std::isfinite(x)) throw Overflow("Overflow");
    const double r = Round(x, 0);
    if (r < -32768.0 || r > 32767.0) throw Overflow("Overflow");
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    if (!std::isfinite(x)) throw Overflow("Overflow");
    const double r = Round(x, 0);
    if (r < -2147483648.0 || r > 2147483647.0) throw Overflow("Overflow");
    return static_cast<int32_t>(r);
}

double Val(const QString& text) {
    std::string s;
    enum { Sign, Whole, Fraction, ExpSign, ExpDigits } state = Sign;
    bool anyDigit = false;
    for (QChar c : text) {
        if (isBlank(c)) continue;
        const char ch = c.toLatin1();
        if (state == Sign) {
            if (ch == '+' || ch == '-') {
                s += ch;
                state = Whole;
                continue;
            }
            state = Whole;
        }
        if (state == Whole) {
            if (ch >= '0' && ch <= '9') {
                s += ch;
                anyDigit = true;
            } else if (ch == '.') {
                s += ch;
                state = Fraction;
            } else if ((ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D') && anyDigit) {
                s += 'e';
                state = ExpSign;
            } else
                break;
        } else if (state == Fraction) {
            if (ch >= '0' && ch <= '9') {
                s += ch;
                anyDigit = true;
            } else if ((ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D') && anyDigit) {
                s += 'e';
                state = ExpSign;
            } else
                break;
        } else if (state == ExpSign) {
            if (ch == '+' || ch == '-' || (ch >= '0' && ch <= '9')) {
                s += ch;
                state = ExpDigits;
            } else
                break;
        } else if (state == ExpDigits) {
            if (ch >= '0' && ch <= '9')
                s += ch;
            else
                break;
        }
    }
    if (!anyDigit) return 0.0;
    // An exponent with no digits ("12e") reads as the number before it.
    while (!s.empty() && (s.back() == 'e' || s.back() == '+' || s.back() == '-')) s.pop_back();
    const double v = std::strtod(s.c_str(), nullptr);
    // A number beyond the largest double ("1e400") is the old runtime's Overflow, not 0.
    if (!std::isfinite(v)) throw Overflow("Overflow");
    return v;
}

bool IsNumeric(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    int i = 0;
    const int n = t.size();
    if (t[i] == '+' || t[i] == '-') ++i;
    int digits = 0;
    while (i < n && t[i].isDigit()) ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i].isDigit()) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        int ed = 0;
        while (i < n && t[i].isDigit()) ++i, ++ed;
        if (ed == 0) return false;
    }
    return i == n;
}

QString Format(double value, const QString& mask) {
    auto isPh = [](QChar c) { return c == '#' || c == '0'; };
    int first = -1, last = -1;
    for (int i = 0; i < mask.size(); ++i)
        if (isPh(mask[i])) {
            if (first < 0) first = i;
            last = i;
        }
    // An amount beyond any double (an overflowed calculation, or one with no value) has no
    // form: the old runtime raised Overflow before it could be shown.
    if (!std::isfinite(value)) throw Overflow("Overflow");
    if (first < 0) return QString::number(value, 'g', 15);

    const QString prefix = mask.left(first);
    const QString suffix = mask.mid(last + 1);
    const QString body = mask.mid(first, last - first + 1);
    if (mask.contains('%')) value *= 100.0;
    if (!std::isfinite(value)) throw Overflow("Overflow");

    const int dot = body.indexOf('.');
    const QString intMask = dot < 0 ? body : body.left(dot);
    const QString fracMask = dot < 0 ? QString() : body.mid(dot + 1);
    int decimals = 0, minDecimals = 0;
    for (QChar c : fracMask)
        if (isPh(c)) {
            ++decimals;
            if (c == '0') minDecimals = decimals;
        }
    int minWhole = 0;
    bool grouping = false;
    bool seenPh = false;
    for (QChar c : intMask) {
        if (c == '0') ++minWhole;
        if (isPh(c)) seenPh = true;
        else if ((c == ' ' || c == ',') && seenPh) grouping = true;
    }

    Decimal d = roundDecimal(value, decimals, Half::AwayFromZero);
    std::string frac = d.frac;
    while (static_cast<int>(frac.size()) > minDecimals && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string whole = d.whole == "0" ? std::string() : d.whole;
    while (static_cast<int>(whole.size()) < minWhole) whole.insert(whole.begin(), '0');
    const bool isZero = d.whole == "0" && d.frac.find_first_not_of('0') == std::string::npos;

    QString w = QString::fromStdString(whole);
    if (grouping) {
        for (int pos = w.size() - 3; pos > 0; pos -= 3) w.insert(pos, ' ');
    }
    QString out = prefix + w;
    if (dot >= 0 && (!frac.empty() || decimals == 0)) {
        if (!frac.empty()) out += '.' + QString::fromStdString(frac);
    }
    out += suffix;
    if (value < 0 && !isZero) out.prepend('-');
    return out;
}

double DateSerial(int year, int month, int day) {
    QDate d(year, 1, 1);
    d = d.addMonths(month - 1).addDays(day - 1);
    return FromQDate(d);
}

double FromQDate(const QDate& d) {
    if (!d.isValid()) return NoDate;
    return static_cast<double>(d.toJulianDay() - kEpochJulian);
}

QDate ToQDate(double serial) {
    if (IsNoDate(serial) || !std::isfinite(serial)) return QDate();
    return QDate::fromJulianDay(static_cast<qint64>(std::trunc(serial)) + kEpochJulian);
}

double FromQDateTime(const QDateTime& dt) {
    if (!dt.isValid()) return NoDate;
    const double day = FromQDate(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return day < 0 ? day - frac : day + frac;
}

QDateTime ToQDateTime(double serial) {
    const QDate d = ToQDate(serial);
    if (!d.isValid()) return QDateTime();
    const double frac = std::fabs(serial - std::trunc(serial));
    const int ms = static_cast<int>(std::llround(frac * 86400000.0));
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999)));
}

bool IsNoDate(double serial) { return serial == NoDate; }
int Year(double serial) { return ToQDate(serial).year(); }
int Month(double serial) { return ToQDate(serial).month(); }
int Day(double serial) { return ToQDate(serial).day(); }

QString FormatDate(double serial, const QString& mask) {
    if (IsNoDate(serial) || !std::isfinite(serial)) return QString();
    const QDateTime dt = ToQDateTime(serial);
    if (!dt.isValid()) return QString();
    const QDate d = dt.date();
    const QTime t = dt.time();
    auto two = [](int v) { return QString::number(v).rightJustified(2, '0'); };
    QString out;
    bool afterHour = false;
    int i = 0;
    const int n = mask.size();
    auto run = [&](QChar c) {
        int k = 0;
        while (i + k < n && mask[i + k].toLower() == c) ++k;
        return k;
    };
    while (i < n) {
        const QChar c = mask[i].toLower();
        int k;
        if (c == 'd') {
            k = run('d');
            out += k >= 2 ? two(d.day()) : QString::number(d.day());
            afterHour = false;
        } else if (c == 'm') {
            k = run('m');
            if (afterHour)
                out += k >= 2 ? two(t.minute()) : QString::number(t.minute());
            else
                out += k >= 2 ? two(d.month()) : QString::number(d.month());
            afterHour = false;
        } else if (c == 'y') {
            k = run('y');
            out += k >= 4 ? QString::number(d.year()).rightJustified(4, '0') : two(d.year() % 100);
        } else if (c == 'h') {
            k = run('h');
            out += k >= 2 ? two(t.hour()) : QString::number(t.hour());
            afterHour = true;
        } else if (c == 'n') {
            k = run('n');
            out += k >= 2 ? two(t.minute()) : QString::number(t.minute());
        } else if (c == 's') {
            k = run('s');
            out += k >= 2 ? two(t.second()) : QString::number(t.second());
        } else {
            k = 1;
            out += mask[i];
        }
        i += k;
    }
    return out;
}

bool ParseDate(const QString& text, double& serial) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        serial = NoDate;
        return true;
    }
    QString norm = t;
    norm.replace('-', '/').replace('.', '/');
    const QStringList parts = norm.split('/');
    if (parts.size() != 3) return false;
    bool ok1, ok2, ok3;
    const int dd = parts[0].toInt(&ok1);
    const int mm = parts[1].toInt(&ok2);
    int yy = parts[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3) return false;
    if (parts[2].size() <= 2) yy += yy < 30 ? 2000 : 1900;
    // The old runtime's dates run from the year 100 to 9999; anything else is no date.
    if (yy < 100 || yy > 9999) return false;
    const QDate d(yy, mm, dd);
    if (!d.isValid()) return false;
    serial = FromQDate(d);
    return true;
}

} // namespace vb
