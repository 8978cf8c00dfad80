#pragma once
// Number, text and date semantics that every figure of the system relies on:
// the old runtime's rounding, conversion and formatting rules, in one place.

#include <QString>

#include <memory>
#include <cstdint>
#include <stdexcept>

class QDate;
class QDateTime;

namespace vb {

// Booleans as the stored files keep them: True is -1, False is 0.
constexpr int True = -1;
constexpr int False = 0;
inline int FromBool(bool b) { return b ? True : False; }

// Raised where the old runtime raised "Overflow" (error 6) or "Type mismatch" (13).
class Overflow : public std::overflow_error {
  public:
    explicit Overflow(const char* what) : std::overflow_error(what) {}
};

double Int(double x); // largest whole number not above x (floor)
double Fix(double x); // whole part, toward zero
// The whole rand at or below an amount held in cents: the floor of the amount rounded to
// the cent first, so a sum of typed cents that is a whole number of rand (17 334.18 +
// 936.78 + 477.12 + 400.92, which lands a hair below 19 149 in binary) keeps its rand.
double IntCents(double x);

// Round half to even to a whole number, 16-bit / 32-bit range; out of range throws Overflow.
int16_t CInt(double x);
int32_t CLng(double x);

// Round half to even at the given number of decimals (0 to 15). The halfway test is made
// on the shortest decimal form of x, so 2.675 counts as a half as the user typed it.
double Round(double x, int digits = 0);
// Round half away from zero at the given number of decimals (0 to 15), the halfway test
// made on the shortest decimal form of x as Round makes it: 2.675 gives 2.68 and -2.675
// gives -2.68. The rounding of an amount the Act leaves unrounded and that is taken to the
// cent once (the s6B medical credit).
double RoundHalfAway(double x, int digits = 0);

// The leading number of a text: blanks, tabs and line breaks are skipped anywhere
// ("1 234" reads 1234), reading stops at the first character that cannot continue a
// number ("12abc" reads 12); no number reads 0. A number beyond the range of a double
// ("1e400") throws Overflow.
double Val(const QString& text);

// True when the whole text (blanks around it allowed) is a number.
bool IsNumeric(const QString& text);

// Formats an amount with a digit mask such as "# ##0.00", "### ### ##0", "#0.000%" or
// "  ######": '0' forces a digit, '#' shows one only when needed, a space between
// placeholders groups thousands, '.' starts the decimals, '%' multiplies by 100, and
// characters before the first or after the last placeholder stand as they are. Halves are
// rounded away from zero; negative amounts get a leading minus. An infinite or undefined
// value (also one that '%' takes past the largest double) throws Overflow.
QString Format(double value, const QString& mask);
// The same text written into `out`, over its own room when no other string shares it.
void FormatInto(QString& out, double value, const QString& mask);

// A mask read once, for a text written on every assessment: FormatInto with it skips
// finding the mask among those read before.
class NumberFormat {
  public:
    explicit NumberFormat(const QString& mask);
    ~NumberFormat();
    NumberFormat(const NumberFormat&) = delete;
    NumberFormat& operator=(const NumberFormat&) = delete;
    struct Read; // the mask as read (vb.cpp)
    const Read& read() const { return *read_; }

  private:
    std::unique_ptr<const Read> read_;
};
void FormatInto(QString& out, double value, const NumberFormat& format);

// ---- Dates as day serials: days counted from 30 December 1899, time as the fraction.
constexpr double NoDate = -693959;      // a blank date edit
constexpr double EmptyDate = -36522;    // 1 January 1800, "no date" in the client data
constexpr double SerialEpochOffset = 0; // 30/12/1899 is serial 0

double DateSerial(int year, int month, int day); // month and day may overflow, as the old runtime allowed
double FromQDate(const QDate& d);                // a null date gives NoDate
QDate ToQDate(double serial);                    // NoDate gives a null QDate
double FromQDateTime(const QDateTime& dt);
QDateTime ToQDateTime(double serial);
int Year(double serial);
int Month(double serial);
int Day(double serial);
bool IsNoDate(double serial);

// Date masks: "dd/mm/yyyy", "yyyymmdd", "ddmmyy", "hhmmss" (and any mix of dd, mm, yyyy,
// yy, hh, nn, ss with literals; "mm" right after "hh" means minutes). NoDate formats as "".
QString FormatDate(double serial, const QString& mask);

// Reads a date as people write one: "dd/mm/yyyy" (also d/m/yyyy, '-', '.' or blanks
// between), the digits alone (ddmmyyyy or ddmmyy), the year first ("1975-03-14") and the
// month by its English or Afrikaans name, whole or of three letters or more ("14 March
// 1975", "14 Maart 1975", "14-Mar-1975", "14 Mrt 1975"). A year of two digits is 2000 to
// 2029 for 00 to 29, else 1930 to 1999. Returns false for an impossible date such as
// 31/02/2025 and for a year outside 100 to 9999 (1/1/40000); an empty text gives NoDate
// and true. When it returns false, *fault (if given) tells why and *parts holds the day,
// month and year that were read (for "there is no 31 February 2025").
enum class DateFault { None, NotADate, NoSuchMonth, NoSuchDay, YearOutOfRange };
struct DateParts {
    int day = 0, month = 0, year = 0;
};
bool ParseDate(const QString& text, double& serial, DateFault* fault = nullptr, DateParts* parts = nullptr);
// The English name of month 1 to 12 ("March"); empty for any other number.
QString MonthName(int month);

} // namespace vb
