#include "platform/vb/vb.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct RoundCase {
    double x;
    double floor, fix;
    int cint;
};

TEST(VbNumbers, IntFixCInt) {
    const RoundCase cases[] = {
        {2.5, 2, 2, 2},
        {3.5, 3, 3, 4},
        {-2.5, -3, -2, -2},
        {-3.5, -4, -3, -4},
        {2.4999, 2, 2, 2},
        {2.5001, 2, 2, 3},
        {-0.4, -1, -0, 0},
        {0, 0, 0, 0},
        {32767.4, 32767, 32767, 32767},
        {-32768.5, -32769, -32768, -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(vb::Int(c.x), c.floor);
        EXPECT_EQ(vb::Fix(c.x), c.fix);
        EXPECT_EQ(vb::CInt(c.x), c.cint);
        EXPECT_EQ(vb::CLng(c.x), c.cint);
    }
}

// Amounts typed in rand and cents, added in the order they were typed: a sum that is a
// whole number of rand keeps that rand; any other sum drops its cents.
TEST(VbNumbers, IntCentsKeepsTheRandOfASumOfCents) {
    struct Case {
        std::vector<double> typed;
        double whole;
    } cases[] = {
        {{17334.18, 936.78, 477.12, 400.92}, 19149}, // 19 149.00: a plain floor gives 19 148
        {{1000.75}, 1000},
        {{12345.5}, 12345},
        {{19148.99}, 19148},
        {{0.1, 0.2, 0.7}, 1},
        {{-0.01}, -1},
        {{-1000.25, 0.25}, -1000},
        {{0}, 0},
    };
    for (const auto& c : cases) {
        double sum = 0;
        for (double a : c.typed) sum += a;
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << sum);
        EXPECT_EQ(vb::IntCents(sum), c.whole);
    }
    // The issue's sum is the fault itself: the binary sum lies below the whole rand.
    EXPECT_EQ(std::floor(17334.18 + 936.78 + 477.12 + 400.92), 19148);
}

// Many sums of four and of seven typed amounts that total a whole number of rand, each
// amount cents / 100 as the text "1234.56" reads: every one keeps its rand, although a
// plain floor loses one for a share of them.
TEST(VbNumbers, IntCentsOfGeneratedWholeRandSums) {
    std::mt19937_64 random(20260228);
    for (int terms : {4, 7}) {
        int plainFloorLoses = 0;
        const int sums = 20000;
        for (int i = 0; i < sums; ++i) {
            std::uniform_int_distribution<long long> cents(1, 2000000); // up to R20 000.00
            std::vector<long long> typed;
            long long total = 0;
            for (int t = 0; t < terms - 1; ++t) {
                typed.push_back(cents(random));
                total += typed.back();
            }
            // The last amount brings the total up to the next whole rand and some more rand.
            const long long wholeRand = total / 100 + 1 + std::uniform_int_distribution<long long>(0, 5000)(random);
            typed.push_back(wholeRand * 100 - total);
            double sum = 0;
            for (long long c : typed) sum += static_cast<double>(c) / 100;
            ASSERT_EQ(vb::IntCents(sum), static_cast<double>(wholeRand)) << terms << " terms, sum " << i;
            if (std::floor(sum) != static_cast<double>(wholeRand)) ++plainFloorLoses;
        }
        // The fixture holds the fault: some of these sums land below their rand.
        EXPECT_GT(plainFloorLoses, sums / 100) << terms << " terms";
    }
}

TEST(VbNumbers, OverflowIsAnError) {
    EXPECT_THROW(vb::CInt(32767.5), vb::Overflow); // rounds to 32768
    EXPECT_THROW(vb::CInt(-32768.6), vb::Overflow);
    EXPECT_THROW(vb::CInt(1e10), vb::Overflow);
    EXPECT_NO_THROW(vb::CLng(2147483647.0));
    EXPECT_THROW(vb::CLng(2147483647.5), vb::Overflow);
    EXPECT_THROW(vb::CLng(-2147483649.0), vb::Overflow);
    EXPECT_EQ(vb::CLng(-2147483648.0), INT32_MIN);
    EXPECT_THROW(vb::CLng(std::numeric_limits<double>::quiet_NaN()), vb::Overflow);
}

TEST(VbNumbers, RoundHalfToEvenOnTheTypedDecimals) {
    struct {
        double x;
        int digits;
        double want;
    } cases[] = {
        {2.5, 0, 2},     {3.5, 0, 4},      {-2.5, 0, -2},    {2.675, 2, 2.68},           {2.665, 2, 2.66},
        {1.005, 2, 1.0}, {1.015, 2, 1.02}, {0.125, 2, 0.12}, {123456.785, 2, 123456.78}, {99.995, 2, 100.0},
        {-0.004, 2, 0},  {0.0049, 2, 0},   {0.005, 2, 0},    {0.015, 2, 0.02},           {1234.5678, 3, 1234.568},
        {7, 2, 7},       {1e20, 2, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " @" << c.digits);
        EXPECT_DOUBLE_EQ(vb::Round(c.x, c.digits), c.want);
    }
    EXPECT_FALSE(std::signbit(vb::Round(-0.004, 2))); // never a negative zero
}

// Half away from zero: a figure on a half goes up in size, either sign, whatever the last
// digit kept; the halfway test is made on the decimals as written (24 526.105 is a half
// though its double lies a hair below it), and a figure a hair either side of a half
// rounds by which side it lies.
TEST(VbNumbers, RoundHalfAwayFromZeroOnTheTypedDecimals) {
    struct {
        double x;
        int digits;
        double want;
    } cases[] = {
        {2.5, 0, 3},           {3.5, 0, 4},           {-2.5, 0, -3},           {2.675, 2, 2.68},
        {2.665, 2, 2.67},      {-2.665, 2, -2.67},    {1.005, 2, 1.01},        {0.125, 2, 0.13},
        {24526.105, 2, 24526.11}, {24526.1049999, 2, 24526.1}, {24526.1050001, 2, 24526.11},
        {24526.10625, 2, 24526.11}, {99.995, 2, 100.0}, {0.005, 2, 0.01},      {-0.004, 2, 0},
        {0.0049, 2, 0},        {1234.5675, 3, 1234.568}, {7, 2, 7},            {1e20, 2, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " @" << c.digits);
        EXPECT_DOUBLE_EQ(vb::RoundHalfAway(c.x, c.digits), c.want);
    }
    EXPECT_FALSE(std::signbit(vb::RoundHalfAway(-0.004, 2))); // never a negative zero
    EXPECT_THROW(vb::RoundHalfAway(1, 16), std::invalid_argument);
}

TEST(VbNumbers, ValReadsTheLeadingNumber) {
    struct {
        const char* text;
        double want;
    } cases[] = {
        {"1 234", 1234},  {"12abc", 12},
        {"  -3.5", -3.5}, {"", 0},
        {"abc", 0},       {"1,234", 1},
        {"1.2.3", 1.2},   {"2e3", 2000},
        {"2e", 2},        {"- 5", -5},
        {"\t7\n8", 78},   {".5", 0.5},
        {"+4", 4},        {"12 345.67 rand", 12345.67},
        {"1e-400", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(vb::Val(c.text), c.want);
    }
    // Beyond the largest double the old runtime raised Overflow; reading 0 would turn an
    // amount typed with too many digits into nothing.
    for (const char* huge : {"1e400", "-1e400", "1e999 rand"}) EXPECT_THROW(vb::Val(huge), vb::Overflow) << huge;
    EXPECT_THROW(vb::Val(QString(400, '9')), vb::Overflow);
}

TEST(VbFormat, ANumberWithNoFormIsOverflowNotText) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(vb::Format(v, "# ##0.00"), vb::Overflow) << v;
        EXPECT_THROW(vb::Format(v, "#0.000%"), vb::Overflow) << v;
    }
    EXPECT_THROW(vb::Format(1e307, "#0.000%"), vb::Overflow); // past the largest double once times 100
    EXPECT_EQ(vb::Format(0.125, "#0.000%"), "12.500%");
}

TEST(VbNumbers, IsNumeric) {
    for (const char* yes : {"0", "12", " 12 ", "-1.5", "+.5", "1e3", "1.2E-4"}) EXPECT_TRUE(vb::IsNumeric(yes)) << yes;
    for (const char* no : {"", " ", "abc", "12abc", "1.2.3", "e3", "1e", "-", "1 234"})
        EXPECT_FALSE(vb::IsNumeric(no)) << no;
}

TEST(VbFormat, AmountMasks) {
    struct {
        double x;
        const char* mask;
        const char* want;
    } cases[] = {
        {1234567.891, "# ##0.00", "1 234 567.89"},
        {0, "# ##0.00", "0.00"},
        {5, "# ##0.00", "5.00"},
        {-1234.5, "# ##0.00", "-1 234.50"},
        {-0.004, "# ##0.00", "0.00"},
        {2.675, "# ##0.00", "2.68"}, // halves away from zero
        {2.665, "# ##0.00", "2.67"},
        {-2.665, "# ##0.00", "-2.67"},
        {999.995, "# ##0.00", "1 000.00"},
        {1234567890.5, "## ### ### ##0.00", "1 234 567 890.50"},
        {123456789.5, "### ### ##0", "123 456 790"},
        {0, "### ### ##0", "0"},
        {12345, "## ##0", "12 345"},
        {1234.565, "# ### ##0.00", "1 234.57"},
        {0.12345, "#0.000%", "12.345%"},
        {0.05, "#0.000%", "5.000%"},
        {0, "#0.000%", "0.000%"},
        {123, "  ######", "  123"},
        {0, "  ######", "  "},
        {1234567, "  ######", "  1234567"},
        {-45, "  ######", "-  45"},
        // Decimals the mask does not require are dropped; no whole digit without a 0.
        {0.5, "#.00", ".50"},
        {-0.5, "#.##", "-.5"},
        {1.0, "#0.0#", "1.0"},
        {1.25, "#0.0#", "1.25"},
        {7, "0000", "0007"},
        {1234.5, "R # ##0.00 due", "R 1 234.50 due"},
        {-1234.5, "(## ### ### ##0.00)", "-(1 234.50)"},
        {999999.999, "# ##0.00", "1 000 000.00"},
        {4503599627370.49, "## ### ### ##0.00", "4 503 599 627 370.49"},   // the largest whole cents
        {45035996273704.96, "## ### ### ##0.00", "45 035 996 273 704.96"}, // past them: the decimal form
        // More forced zeros than a text written from its units holds: the decimal form.
        {7, "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " '" << c.mask << "'");
        EXPECT_EQ(vb::Format(c.x, c.mask).toStdString(), c.want);
    }
}

// An amount of whole cents, however its binary fraction falls, prints as those cents and
// rounds to itself; the masks group the rand in threes.
TEST(VbFormat, WholeCentsPrintAndRoundAsTyped) {
    auto expected = [](long long cents) {
        std::string rand = std::to_string(cents / 100);
        for (int i = static_cast<int>(rand.size()) - 3; i > 0; i -= 3) rand.insert(static_cast<size_t>(i), " ");
        const long long c = cents % 100;
        return rand + (c < 10 ? ".0" : ".") + std::to_string(c);
    };
    std::vector<long long> amounts;
    for (long long c = 0; c < 300000; c += 7) amounts.push_back(c);
    for (long long c : {99999999LL, 100000000LL, 123456789012LL, 999999999999LL, 4503599627370LL, 900719925474099LL})
        amounts.push_back(c);
    for (long long c : amounts) {
        const double x = static_cast<double>(c) / 100;
        ASSERT_EQ(vb::Format(x, "## ### ### ##0.00").toStdString(), expected(c)) << c;
        ASSERT_EQ(vb::Format(-x, "## ### ### ##0.00").toStdString(), (c == 0 ? "" : "-") + expected(c)) << c;
        ASSERT_EQ(vb::Round(x, 2), x) << c;
    }
}

// A figure one step of the binary above or below a half is decided by its own decimal
// form, never taken for the half: 2.675 typed is a half (away from zero in Format, to the
// even cent in Round); the doubles either side of it are not.
TEST(VbFormat, JustBesideAHalfIsNotAHalf) {
    struct {
        double x;
        const char* shown;
        double rounded;
    } cases[] = {
        {2.675, "2.68", 2.68},
        {std::nextafter(2.675, 0.0), "2.67", 2.67},
        {std::nextafter(2.675, 3.0), "2.68", 2.68},
        {0.125, "0.13", 0.12},
        {std::nextafter(0.125, 0.0), "0.12", 0.12},
        {1234567.125, "1 234 567.13", 1234567.12},
        {std::nextafter(1234567.125, 2e6), "1 234 567.13", 1234567.13},
        {std::nextafter(1234567.125, 0.0), "1 234 567.12", 1234567.12},
        {10624.5 / 100, "106.25", 106.24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.x);
        EXPECT_EQ(vb::Format(c.x, "# ### ##0.00").toStdString(), c.shown);
        EXPECT_EQ(vb::Round(c.x, 2), c.rounded);
    }
}

TEST(VbDates, SerialsOfTheYearOfAssessment) {
    EXPECT_EQ(vb::DateSerial(2025, 3, 1), 45717);
    EXPECT_EQ(vb::DateSerial(2026, 2, 28), 46081);
    EXPECT_EQ(vb::DateSerial(1800, 1, 1), -36522);
    EXPECT_EQ(vb::DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(vb::DateSerial(2025, 2, 29), vb::DateSerial(2025, 3, 1)); // day overflow rolls on
    EXPECT_EQ(vb::DateSerial(2025, 13, 1), vb::DateSerial(2026, 1, 1));
    EXPECT_EQ(vb::FromQDate(QDate(2025, 3, 1)), 45717);
    EXPECT_EQ(vb::ToQDate(46081), QDate(2026, 2, 28));
    EXPECT_EQ(vb::ToQDate(-36522), QDate(1800, 1, 1));
    EXPECT_EQ(vb::Year(45717), 2025);
    EXPECT_EQ(vb::Month(45717), 3);
    EXPECT_EQ(vb::Day(45717), 1);
}

TEST(VbDates, NoDateSurvivesEveryRoundTrip) {
    EXPECT_FALSE(vb::ToQDate(vb::NoDate).isValid());
    EXPECT_EQ(vb::FromQDate(vb::ToQDate(vb::NoDate)), vb::NoDate);
    EXPECT_EQ(vb::FromQDate(QDate()), vb::NoDate);
    EXPECT_EQ(vb::FromQDateTime(vb::ToQDateTime(vb::NoDate)), vb::NoDate);
    EXPECT_EQ(vb::FormatDate(vb::NoDate, "dd/mm/yyyy"), "");
    double s = 0;
    ASSERT_TRUE(vb::ParseDate(vb::FormatDate(vb::NoDate, "dd/mm/yyyy"), s));
    EXPECT_EQ(s, vb::NoDate);
    // 1 January 1800 is a real date to the calendar and keeps its serial too.
    ASSERT_TRUE(vb::ParseDate(vb::FormatDate(vb::EmptyDate, "dd/mm/yyyy"), s));
    EXPECT_EQ(s, vb::EmptyDate);
}

TEST(VbDates, Masks) {
    const double d = vb::DateSerial(2025, 3, 7) + (13 * 3600 + 5 * 60 + 9) / 86400.0;
    EXPECT_EQ(vb::FormatDate(d, "dd/mm/yyyy"), "07/03/2025");
    EXPECT_EQ(vb::FormatDate(d, "yyyymmdd"), "20250307");
    EXPECT_EQ(vb::FormatDate(d, "ddmmyy"), "070325");
    EXPECT_EQ(vb::FormatDate(d, "hhmmss"), "130509");
    EXPECT_EQ(vb::FormatDate(46081, "dd/mm/yyyy"), "28/02/2026");
}

TEST(VbDates, ParseRejectsImpossibleDates) {
    double s = 0;
    EXPECT_TRUE(vb::ParseDate("29/02/2024", s));
    EXPECT_EQ(s, vb::DateSerial(2024, 2, 29));
    EXPECT_TRUE(vb::ParseDate("1-3-2025", s));
    EXPECT_EQ(s, 45717);
    for (const char* bad : {"31/02/2025", "29/02/2025", "00/01/2025", "12/13/2025", "abc", "1/2"})
        EXPECT_FALSE(vb::ParseDate(bad, s)) << bad;
}

// A date typed as its digits alone: ddmmyyyy, or ddmmyy with the century rule of the
// two-digit year (00 to 29 the 2000s, 30 to 99 the 1900s).
TEST(VbDates, TheDigitsAloneAreADate) {
    struct {
        const char* text;
        bool ok;
        double serial;
    } cases[] = {
        {"16032010", true, vb::DateSerial(2010, 3, 16)},
        {"160310", true, vb::DateSerial(2010, 3, 16)},
        {"16/03/10", true, vb::DateSerial(2010, 3, 16)},
        {"010100", true, vb::DateSerial(2000, 1, 1)},
        {"311229", true, vb::DateSerial(2029, 12, 31)},
        {"010130", true, vb::DateSerial(1930, 1, 1)},
        {"311299", true, vb::DateSerial(1999, 12, 31)},
        {"29022024", true, vb::DateSerial(2024, 2, 29)},
        {"29022025", false, 0},
        {"31042025", false, 0},
        {"16132010", false, 0},
        {"1632010", false, 0}, // seven digits: which is the day?
        {"16031", false, 0},
        {"160320100", false, 0},
    };
    for (const auto& c : cases) {
        double s = 0;
        EXPECT_EQ(vb::ParseDate(c.text, s), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(s, c.serial) << c.text;
        }
    }
}

// One date as people write it, and why a text is no date: an impossible day or month is
// told apart from a text that is no date at all.
TEST(VbDates, DatesAsPeopleWriteThemAndWhyATextIsNone) {
    using F = vb::DateFault;
    struct {
        const char* text;
        F fault;
        int day, month, year; // what was read (the date, or the parts of the impossible one)
    } cases[] = {
        {"14/03/1975", F::None, 14, 3, 1975},
        {"14031975", F::None, 14, 3, 1975},
        {"1975-03-14", F::None, 14, 3, 1975},
        {"1975/3/14", F::None, 14, 3, 1975},
        {"14 March 1975", F::None, 14, 3, 1975},
        {"14 Maart 1975", F::None, 14, 3, 1975},
        {"14-Mar-1975", F::None, 14, 3, 1975},
        {"14 Mrt. 1975", F::None, 14, 3, 1975},
        {"1 Januarie 2026", F::None, 1, 1, 2026},
        {"30 Sept 2025", F::None, 30, 9, 2025},
        {"5 mei 2025", F::None, 5, 5, 2025},
        {"31 Desember 2025", F::None, 31, 12, 2025},
        {"31/02/2025", F::NoSuchDay, 31, 2, 2025},
        {"29 Februarie 2025", F::NoSuchDay, 29, 2, 2025},
        {"00/01/2025", F::NoSuchDay, 0, 1, 2025},
        {"2025-13-01", F::NoSuchMonth, 1, 13, 2025},
        {"12/13/2025", F::NoSuchMonth, 12, 13, 2025},
        {"1/1/40000", F::YearOutOfRange, 1, 1, 40000},
        {"14 Ma 1975", F::NotADate, 0, 0, 0},
        {"next Tuesday", F::NotADate, 0, 0, 0},
        {"1/2", F::NotADate, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double s = 0;
        F fault = F::None;
        vb::DateParts parts;
        const bool ok = vb::ParseDate(c.text, s, &fault, &parts);
        EXPECT_EQ(ok, c.fault == F::None) << c.text;
        EXPECT_EQ(fault, c.fault) << c.text;
        if (ok) {
            EXPECT_EQ(s, vb::DateSerial(c.year, c.month, c.day)) << c.text;
        } else if (c.fault != F::NotADate) {
            EXPECT_EQ(parts.day, c.day) << c.text;
            EXPECT_EQ(parts.month, c.month) << c.text;
            EXPECT_EQ(parts.year, c.year) << c.text;
        }
    }
}

// The old runtime's dates run from the year 100 to 9999.
TEST(VbDates, YearsOutsideOneHundredToNineThousandNineHundredAndNinetyNineAreNoDates) {
    struct {
        const char* text;
        bool ok;
        double serial;
    } cases[] = {
        {"1/1/40000", false, 0},
        {"1/1/10000", false, 0},
        {"31/12/9999", true, vb::DateSerial(9999, 12, 31)},
        {"1/1/100", true, vb::DateSerial(100, 1, 1)},
        {"31/12/099", false, 0},
        {"1/1/0", true, vb::DateSerial(2000, 1, 1)}, // one or two digits: the century window
        {"1/1/196", true, vb::DateSerial(196, 1, 1)},
        {"30/06/202", true, vb::DateSerial(202, 6, 30)},
    };
    for (const auto& c : cases) {
        double s = 0;
        EXPECT_EQ(vb::ParseDate(c.text, s), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(s, c.serial) << c.text;
        }
    }
}

} // namespace
