#include "individual/identity_numbers.h"

#include "individual/assessment_period.h"
#include "platform/vb/vb.h"

#include <QDate>

namespace individual {

namespace {

QString withoutBlanks(const QString& text) {
    QString s = text;
    s.removeIf([](QChar c) { return c.isSpace(); });
    return s;
}

bool asciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The first character that is no digit, or a null character.
QChar firstNonDigit(const QString& s) {
    for (QChar c : s)
        if (!asciiDigit(c)) return c;
    return QChar();
}

// The Luhn check over all the digits (the last one the check digit).
bool luhnChecks(const QString& digits) {
    int sum = 0;
    bool twice = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits[i].unicode() - u'0';
        if (twice) {
            d *= 2;
            if (d > 9) d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

QString dayText(double serial) { return vb::FormatDate(serial, QStringLiteral("dd/mm/yyyy")); }

double serialOf(const QDate& d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(d)); }

} // namespace

IdentityNumberReading ReadIdentityNumber(const QString& text, double knownBirth) {
    IdentityNumberReading r;
    const QString s = withoutBlanks(text);
    if (s.isEmpty()) return r;
    const QString shown = text.trimmed();
    const QChar bad = firstNonDigit(s);
    if (!bad.isNull()) {
        r.fault = IdentityNumberReading::NotDigits;
        r.message =
            QStringLiteral("The identity number \"%1\" holds \"%2\", which is no digit: a South African identity "
                           "number has 13 digits and nothing else (a passport number has its own field). "
                           "Correct the number in the field.")
                .arg(shown, QString(bad));
        return r;
    }
    if (s.size() != 13) {
        r.fault = IdentityNumberReading::Length;
        r.message = QStringLiteral("The identity number %1 has %2 digits: a South African identity number has 13. "
                                   "Correct the number in the field.")
                        .arg(s)
                        .arg(s.size());
        return r;
    }
    const int yy = s.left(2).toInt(), mm = s.mid(2, 2).toInt(), dd = s.mid(4, 2).toInt();
    const QDate later(2000 + yy, mm, dd), earlier(1900 + yy, mm, dd);
    const double yearEnd = kTaxYearEnd;
    QDate birth;
    if (!vb::IsNoDate(knownBirth) && later.isValid() && serialOf(later) == knownBirth)
        birth = later;
    else if (!vb::IsNoDate(knownBirth) && earlier.isValid() && serialOf(earlier) == knownBirth)
        birth = earlier;
    else if (later.isValid() && serialOf(later) <= yearEnd)
        birth = later;
    else if (earlier.isValid())
        birth = earlier;
    if (!birth.isValid()) {
        r.fault = IdentityNumberReading::NoDate;
        r.message = QStringLiteral("The identity number %1 begins with no date: its first six digits, %2, are the date "
                                   "of birth as yymmdd, and there is no day %3 of month %4. Correct the number in the "
                                   "field.")
                        .arg(s, s.left(6), s.mid(4, 2), s.mid(2, 2));
        return r;
    }
    if (!luhnChecks(s)) {
        r.fault = IdentityNumberReading::CheckDigit;
        r.message = QStringLiteral("The identity number %1 does not check: its last digit, %2, is not the check digit "
                                   "of the twelve before it, so one of its digits is wrong. Correct the number in the "
                                   "field.")
                        .arg(s, s.right(1));
        return r;
    }
    r.fault = IdentityNumberReading::None;
    r.birth = serialOf(birth);
    return r;
}

QString IdentityBirthDisagreement(const QString& idNumber, double idBirth, double dateOfBirth, int impliedAge,
                                  int age) {
    const QString id = withoutBlanks(idNumber);
    if (!vb::IsNoDate(dateOfBirth) && dateOfBirth > vb::EmptyDate) {
        if (dateOfBirth == idBirth) return QString();
        return QStringLiteral("The identity number %1 gives the date of birth %2; the Date of birth field holds %3. "
                              "Correct the one that is wrong.")
            .arg(id, dayText(idBirth), dayText(dateOfBirth));
    }
    if (age < 0 || age == impliedAge || age == 0) return QString();
    return QStringLiteral("The identity number %1 gives the date of birth %2, and so the age %3; the Age field holds "
                          "%4. Correct the one that is wrong, or type the date of birth.")
        .arg(id, dayText(idBirth))
        .arg(impliedAge)
        .arg(age);
}

QString TaxReferenceDigits(const QString& text) {
    QString s = text;
    s.removeIf([](QChar c) { return c == u'/' || c == u'-' || c == u'.' || c.isSpace(); });
    return s;
}

QString TaxReferenceFault(const QString& text, const QString& where) {
    const QString s = TaxReferenceDigits(text);
    if (s.isEmpty()) return QString();
    const QChar bad = firstNonDigit(s);
    if (!bad.isNull())
        return QStringLiteral("The tax reference number \"%1\" %2 holds \"%3\", which is no digit: a tax reference "
                              "number has ten digits and nothing else. Correct the number %2.")
            .arg(text.trimmed(), where, QString(bad));
    if (s.size() != 10)
        return QStringLiteral("The tax reference number %1 %2 has %3 digits: a tax reference number has ten. Correct "
                              "the number %2.")
            .arg(s, where)
            .arg(s.size());
    return QString();
}

} // namespace individual
