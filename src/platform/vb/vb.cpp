#include "platform/vb/vb.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace vb {

namespace {

enum class Half { Even, AwayFromZero };

// The shortest decimal form of |x| that reads back as x, rounded at `digits` decimals:
// the whole part and exactly `digits` decimals as digit strings. Working on the decimal
// form means 2.675 rounds as the 2.675 the user typed, not as 2.67499999... The digits
// are kept in fixed buffers: the status bar and the auto-summary format some twenty
// amounts on every assessment, and a heap allocation per step would be most of its cost.
struct Decimal {
    static constexpr int Max = 420; // 309 whole digits of the largest double, and decimals
    char whole[Max];                // no leading zeros; "0" for zero
    int wholeLen = 0;
    char frac[Max]; // exactly `digits` characters
    int fracLen = 0;
    bool isZeroWhole() const { return wholeLen == 1 && whole[0] == '0'; }
    bool fracAllZero() const {
        for (int i = 0; i < fracLen; ++i)
            if (frac[i] != '0') return false;
        return true;
    }
};

// Powers of ten that a double holds exactly.
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// |x| rounded to `digits` decimals as a whole number of the last decimal's units, without
// writing out the decimal form, when that form cannot round otherwise: the shortest
// decimal form differs from x by at most half a unit in x's last place, and the scaled
// product by as much again, so a scaled value clearly away from a half (by far more than
// those two) rounds the same way both ways. A value near a half, or one too large for
// whole-number arithmetic, is left to the decimal form (false).
bool quickUnits(double a, int digits, uint64_t& units) {
    if (digits < 0 || digits > 15) return false;
    const double scaled = a * kPow10[digits];
    if (!(scaled < 0x1p52)) return false;
    // Truncation is the floor of a value that is not negative, and exact below 2^52.
    const double whole = static_cast<double>(static_cast<uint64_t>(scaled));
    const double frac = scaled - whole;
    if (std::fabs(frac - 0.5) <= scaled * 0x1p-46) return false;
    units = static_cast<uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
    return true;
}

// The units of quickUnits as the whole part and exactly `digits` decimals.
void unitsToDecimal(uint64_t units, int digits, Decimal& out) {
    // Two digits at a time: the digits of an amount are most of what its text costs.
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";
    char rev[24];
    int n = 0;
    while (units >= 100) {
        const size_t pair = static_cast<size_t>(units % 100) * 2;
        units /= 100;
        rev[n++] = kPairs[pair + 1];
        rev[n++] = kPairs[pair];
    }
    if (units >= 10) {
        rev[n++] = kPairs[units * 2 + 1];
        rev[n++] = kPairs[units * 2];
    } else {
        rev[n++] = static_cast<char>('0' + units);
    }
    while (n < digits + 1) rev[n++] = '0'; // at least "0" before the point
    out.wholeLen = n - digits;
    for (int i = 0; i < out.wholeLen; ++i) out.whole[i] = rev[n - 1 - i];
    out.fracLen = digits;
    for (int i = 0; i < digits; ++i) out.frac[i] = rev[digits - 1 - i];
}

void roundDecimal(double x, int digits, Half mode, Decimal& out) {
    if (uint64_t units = 0; quickUnits(std::fabs(x), digits, units)) {
        unitsToDecimal(units, digits, out);
        return;
    }
    if (digits < 0) digits = 0;
    if (digits > 100) digits = 100; // beyond any mask; the digits past 17 are zeros anyway
    const double a = std::fabs(x);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific);
    *res.ptr = '\0'; // to_chars writes no terminator, and atoi reads the exponent up to one
    // buf is "d.dddde+XX" or "de+XX": the significant digits D and the power of ten.
    const char* e = std::find(buf, res.ptr, 'e');
    const int exp10 = std::atoi(e + 1);
    char D[32];
    int dn = 0;
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') D[dn++] = *c;
    while (dn > 1 && D[dn - 1] == '0') --dn;
    const bool zero = dn == 1 && D[0] == '0';
    int pointPos = zero ? 1 : exp10 + 1; // digits of D before the decimal point

    const int keep = pointPos + digits; // digits of D that survive
    char kept[Decimal::Max + 2];
    int kn = 0;
    bool up = false;
    if (keep < 0) {
        // The value is too small to reach the last decimal kept.
        kn = digits + std::max(pointPos, 0);
        std::fill(kept, kept + kn, '0');
    } else if (keep >= dn) {
        std::copy(D, D + dn, kept);
        kn = keep;
        std::fill(kept + dn, kept + kn, '0');
    } else {
        std::copy(D, D + keep, kept);
        kn = keep;
        const char next = D[keep];
        bool restNonZero = false;
        for (int i = keep + 1; i < dn; ++i)
            if (D[i] != '0') restNonZero = true;
        if (next > '5' || (next == '5' && restNonZero)) {
            up = true;
        } else if (next == '5') {
            if (mode == Half::AwayFromZero) {
                up = true;
            } else {
                const int last = kn == 0 ? 0 : kept[kn - 1] - '0';
                up = (last % 2) == 1;
            }
        }
    }
    if (up) {
        int i = kn - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            kept[i]++;
        } else {
            std::copy_backward(kept, kept + kn, kept + kn + 1);
            kept[0] = '1';
            ++kn;
            pointPos++;
        }
    }
    // Split into whole and fraction, padding on the left when the point lies before D.
    const int wholeLen = kn - digits;
    if (wholeLen <= 0) {
        out.whole[0] = '0';
        out.wholeLen = 1;
        const int pad = std::min(-wholeLen, digits);
        std::fill(out.frac, out.frac + pad, '0');
        const int fromKept = std::min(kn, digits - pad);
        std::copy(kept, kept + fromKept, out.frac + pad);
        std::fill(out.frac + pad + fromKept, out.frac + digits, '0');
        out.fracLen = digits;
    } else {
        int start = 0;
        while (start < wholeLen - 1 && kept[start] == '0') ++start;
        out.wholeLen = wholeLen - start;
        std::copy(kept + start, kept + wholeLen, out.whole);
        std::copy(kept + wholeLen, kept + kn, out.frac);
        out.fracLen = kn - wholeLen;
    }
}

double fromDecimal(const Decimal& d, bool negative) {
    char s[2 * Decimal::Max + 4];
    int n = 0;
    if (negative) s[n++] = '-';
    std::copy(d.whole, d.whole + d.wholeLen, s + n);
    n += d.wholeLen;
    if (d.fracLen > 0) {
        s[n++] = '.';
        std::copy(d.frac, d.frac + d.fracLen, s + n);
        n += d.fracLen;
    }
    s[n] = '\0';
    return std::strtod(s, nullptr);
}

bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const qint64 kEpochJulian = QDate(1899, 12, 30).toJulianDay();

} // namespace

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
double IntCents(double x) { return std::isfinite(x) ? std::floor(Round(x, 2)) : x; }

namespace {

double roundAt(double x, int digits, Half mode, const char* name) {
    if (!std::isfinite(x)) return x;
    if (digits < 0 || digits > 15) throw std::invalid_argument(name);
    // Clear of a half, the units divided by the power of ten are the double nearest the
    // rounded decimal, as reading that decimal's text would give (both correctly rounded).
    if (uint64_t units = 0; quickUnits(std::fabs(x), digits, units)) {
        if (units == 0) return 0.0; // no negative zero
        const double r = static_cast<double>(units) / kPow10[digits];
        return x < 0 ? -r : r;
    }
    Decimal d;
    roundDecimal(x, digits, mode, d);
    const double r = fromDecimal(d, x < 0);
    return r == 0 ? 0.0 : r; // no negative zero
}

} // namespace

double Round(double x, int digits) { return roundAt(x, digits, Half::Even, "Round: digits out of range"); }

double RoundHalfAway(double x, int digits) {
    return roundAt(x, digits, Half::AwayFromZero, "RoundHalfAway: digits out of range");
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

// What a number mask says, read once per mask: the program formats with a handful of
// masks, thousands of times.
struct NumberFormat::Read {
    QString prefix, suffix;
    bool placeholders = false; // no '#' or '0': the number is written as it stands
    bool percent = false;
    bool dot = false;
    int decimals = 0, minDecimals = 0, minWhole = 0;
    bool grouping = false;
};

namespace {
using NumberMask = NumberFormat::Read;

NumberMask parseMask(const QString& mask) {
    auto isPh = [](QChar c) { return c == '#' || c == '0'; };
    NumberMask m;
    int first = -1, last = -1;
    for (int i = 0; i < mask.size(); ++i)
        if (isPh(mask[i])) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return m;
    m.placeholders = true;
    m.prefix = mask.left(first);
    m.suffix = mask.mid(last + 1);
    const QString body = mask.mid(first, last - first + 1);
    m.percent = mask.contains('%');
    const int dot = body.indexOf('.');
    m.dot = dot >= 0;
    const QString intMask = dot < 0 ? body : body.left(dot);
    const QString fracMask = dot < 0 ? QString() : body.mid(dot + 1);
    for (QChar c : fracMask)
        if (isPh(c)) {
            ++m.decimals;
            if (c == '0') m.minDecimals = m.decimals;
        }
    bool seenPh = false;
    for (QChar c : intMask) {
        if (c == '0') ++m.minWhole;
        if (isPh(c))
            seenPh = true;
        else if ((c == ' ' || c == ',') && seenPh)
            m.grouping = true;
    }
    return m;
}

const NumberMask& numberMask(const QString& mask) {
    // A few masks are in use at a time; the list is searched from the newest.
    thread_local std::vector<std::pair<QString, NumberMask>> cache;
    for (auto it = cache.rbegin(); it != cache.rend(); ++it)
        // A mask kept in a static shares its text with the cached copy: the same data is
        // the same mask without comparing it.
        if (it->first.constData() == mask.constData() || it->first == mask) return it->second;
    if (cache.size() >= 64) cache.erase(cache.begin());
    cache.emplace_back(mask, parseMask(mask));
    return cache.back().second;
}

} // namespace

namespace {
// "000" to "999": the digits of a group of three.
constexpr auto kTriplesTable = [] {
    std::array<char, 3000> t{};
    for (int i = 0; i < 1000; ++i) {
        t[static_cast<size_t>(3 * i)] = static_cast<char>('0' + i / 100);
        t[static_cast<size_t>(3 * i + 1)] = static_cast<char>('0' + i / 10 % 10);
        t[static_cast<size_t>(3 * i + 2)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();
constexpr const char* kTriples = kTriplesTable.data();
} // namespace

namespace {
void formatWith(QString& out, double value, const NumberMask& m) {
    // An amount beyond any double (an overflowed calculation, or one with no value) has no
    // form: the old runtime raised Overflow before it could be shown.
    if (!std::isfinite(value)) throw Overflow("Overflow");
    if (!m.placeholders) {
        out = QString::number(value, 'g', 15);
        return;
    }
    if (m.percent) {
        value *= 100.0;
        if (!std::isfinite(value)) throw Overflow("Overflow");
    }

    // The common case, every amount the status bar and the auto-summary show on each
    // assessment: a figure whose units fit whole-number arithmetic is written from the
    // right straight from them, with no decimal form between.
    // The text's room: below 2^52 units at most 16 digits (or the mask's forced zeros, up
    // to 24), a space before every three, the point and 15 decimals. A mask forcing more
    // zeros takes the decimal form below.
    if (uint64_t units = 0; m.minWhole <= 24 && quickUnits(std::fabs(value), m.decimals, units)) {
        char16_t text[64];
        char16_t* const end = text + std::size(text);
        char16_t* w = end;
        uint64_t whole = units;
        int fracLen = m.decimals;
        for (int i = 0; i < m.decimals - m.minDecimals && whole % 10 == 0; ++i) {
            whole /= 10; // a trailing zero the mask does not require
            --fracLen;
        }
        if (fracLen == 2) { // cents: both digits in one step
            const char* cents = kTriples + 3 * static_cast<unsigned>(whole % 100) + 1;
            whole /= 100;
            w -= 2;
            w[0] = static_cast<char16_t>(cents[0]);
            w[1] = static_cast<char16_t>(cents[1]);
        } else {
            for (int i = 0; i < fracLen; ++i) {
                *--w = static_cast<char16_t>(u'0' + whole % 10);
                whole /= 10;
            }
        }
        if (m.dot && fracLen > 0) *--w = u'.';
        // The whole digits a group of three at a time from the right, at least the mask's
        // zeros' worth, a space before every group but the first.
        for (int need = m.minWhole; whole > 0 || need > 0;) {
            const auto group = static_cast<unsigned>(whole % 1000);
            whole /= 1000;
            const char* digits = kTriples + 3 * group;
            w -= 3;
            w[0] = static_cast<char16_t>(digits[0]);
            w[1] = static_cast<char16_t>(digits[1]);
            w[2] = static_cast<char16_t>(digits[2]);
            if (whole == 0 && need <= 3) {
                // The leftmost group: its leading zeros only as far as the mask asks.
                const int n = std::max(group >= 100 ? 3 : group >= 10 ? 2 : group > 0 ? 1 : 0, need);
                w += 3 - n;
                break;
            }
            need -= 3;
            if (m.grouping) *--w = u' ';
        }
        const bool minus = value < 0 && units != 0;
        const qsizetype length = (minus ? 1 : 0) + m.prefix.size() + (end - w) + m.suffix.size();
        if (!out.isDetached() || out.capacity() < length)
            out = QString(length, Qt::Uninitialized);
        else if (out.size() != length)
            out.resize(length); // most texts keep their length
        // Copied a character at a time: the texts are short, a call to copy them costs more.
        char16_t* o = reinterpret_cast<char16_t*>(out.data());
        if (minus) *o++ = u'-';
        for (const QChar c : m.prefix) *o++ = c.unicode();
        while (w != end) *o++ = *w++;
        for (const QChar c : m.suffix) *o++ = c.unicode();
        return;
    }

    Decimal d;
    roundDecimal(value, m.decimals, Half::AwayFromZero, d);
    int fracLen = d.fracLen;
    while (fracLen > m.minDecimals && fracLen > 0 && d.frac[fracLen - 1] == '0') --fracLen;
    const int wholeDigits = d.isZeroWhole() ? 0 : d.wholeLen;
    const int zerosBefore = std::max(0, m.minWhole - wholeDigits);
    const int wholeLen = wholeDigits + zerosBefore;
    const bool isZero = d.isZeroWhole() && d.fracAllZero();

    // The digits are laid out in a plain buffer and handed to the string once: appending
    // them one by one costs more than the rounding itself.
    char digits[2 * Decimal::Max + 4];
    int n = 0;
    int untilSpace = m.grouping ? (wholeLen % 3 == 0 ? 3 : wholeLen % 3) : -1;
    for (int i = 0; i < wholeLen; ++i) {
        // A space before every group of three counted from the right, never first.
        if (untilSpace == 0) {
            digits[n++] = ' ';
            untilSpace = 3;
        }
        digits[n++] = i < zerosBefore ? '0' : d.whole[i - zerosBefore];
        if (untilSpace > 0) --untilSpace;
    }
    if (m.dot && fracLen > 0) {
        digits[n++] = '.';
        std::copy(d.frac, d.frac + fracLen, digits + n);
        n += fracLen;
    }
    const bool minus = value < 0 && !isZero;
    // An unshared string of enough room is written over in place: the status bar and the
    // auto-summary rewrite the same texts on every assessment.
    const qsizetype length = (minus ? 1 : 0) + m.prefix.size() + n + m.suffix.size();
    if (out.isDetached() && out.capacity() >= length)
        out.resize(length);
    else
        out = QString(length, Qt::Uninitialized);
    QChar* w = out.data();
    if (minus) *w++ = QLatin1Char('-');
    w = std::copy(m.prefix.cbegin(), m.prefix.cend(), w);
    for (int i = 0; i < n; ++i) *w++ = QLatin1Char(digits[i]);
    std::copy(m.suffix.cbegin(), m.suffix.cend(), w);
}
} // namespace

NumberFormat::NumberFormat(const QString& mask) : read_(std::make_unique<const Read>(parseMask(mask))) {}
NumberFormat::~NumberFormat() = default;

void FormatInto(QString& out, double value, const QString& mask) { formatWith(out, value, numberMask(mask)); }
void FormatInto(QString& out, double value, const NumberFormat& format) { formatWith(out, value, format.read()); }

QString Format(double value, const QString& mask) {
    QString out;
    FormatInto(out, value, mask);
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

namespace {

// A month written as a word: the English or the Afrikaans name, whole or its first three
// letters or more ("Mar", "Sept", "Okt"), and the Afrikaans "Mrt"; a full stop after it
// is allowed. 0 when the word is no month.
int monthOfWord(QString w) {
    static const char* const english[12] = {"january", "february", "march",     "april",   "may",      "june",
                                            "july",    "august",   "september", "october", "november", "december"};
    static const char* const afrikaans[12] = {"januarie", "februarie", "maart",     "april",   "mei",      "junie",
                                              "julie",    "augustus",  "september", "oktober", "november", "desember"};
    w = w.toLower();
    if (w.endsWith(u'.')) w.chop(1);
    if (w == QLatin1String("mrt")) return 3;
    if (w.size() < 3) return 0;
    for (int m = 0; m < 12; ++m)
        for (const char* name : {english[m], afrikaans[m]})
            if (QLatin1String(name).startsWith(w)) return m + 1;
    return 0;
}

bool fail(DateFault why, DateFault* fault) {
    if (fault) *fault = why;
    return false;
}

} // namespace

QString MonthName(int month) {
    static const char* const names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

bool ParseDate(const QString& text, double& serial, DateFault* fault, DateParts* parts) {
    if (fault) *fault = DateFault::None;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        serial = NoDate;
        return true;
    }
    QString dayText, monthText, yearText;
    // Digits alone: ddmmyyyy or ddmmyy, as a date is often typed without separators.
    static const QRegularExpression digitsOnly(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    static const QRegularExpression separators(QStringLiteral("[/.\\-\\s,]+"));
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (const QRegularExpressionMatch m = digitsOnly.match(t); m.hasMatch()) {
        dayText = m.captured(1);
        monthText = m.captured(2);
        yearText = m.captured(3);
    } else {
        // A full stop after a month's short name ("14 Mar. 1975") is no separator of its own.
        QString norm = t;
        static const QRegularExpression shortName(QStringLiteral("([A-Za-z])\\."));
        norm.replace(shortName, QStringLiteral("\\1 "));
        const QStringList parts3 = norm.split(separators, Qt::SkipEmptyParts);
        if (parts3.size() != 3) return fail(DateFault::NotADate, fault);
        if (parts3[0].size() == 4 && digits.match(parts3[0]).hasMatch()) {
            // The year first, as 1975-03-14.
            yearText = parts3[0];
            monthText = parts3[1];
            dayText = parts3[2];
        } else {
            dayText = parts3[0];
            monthText = parts3[1];
            yearText = parts3[2];
        }
    }
    if (!digits.match(dayText).hasMatch() || dayText.size() > 2 || !digits.match(yearText).hasMatch())
        return fail(DateFault::NotADate, fault);
    int mm = 0;
    if (digits.match(monthText).hasMatch()) {
        if (monthText.size() > 2) return fail(DateFault::NotADate, fault);
        mm = monthText.toInt();
    } else {
        mm = monthOfWord(monthText);
        if (mm == 0) return fail(DateFault::NotADate, fault);
    }
    const int dd = dayText.toInt();
    int yy = yearText.toInt();
    // A year of two digits: 00 to 29 are this century, 30 to 99 the last (the old
    // runtime's rule, the same for "16/03/10" and "160310").
    if (yearText.size() <= 2) yy += yy < 30 ? 2000 : 1900;
    if (parts) *parts = DateParts{dd, mm, yy};
    // The old runtime's dates run from the year 100 to 9999; anything else is no date.
    if (yearText.size() > 4 || yy < 100 || yy > 9999) return fail(DateFault::YearOutOfRange, fault);
    if (mm < 1 || mm > 12) return fail(DateFault::NoSuchMonth, fault);
    const QDate d(yy, mm, dd);
    if (!d.isValid()) return fail(DateFault::NoSuchDay, fault);
    serial = FromQDate(d);
    return true;
}

} // namespace vb
