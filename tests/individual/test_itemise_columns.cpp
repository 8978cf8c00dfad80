// The checks of values typed into the itemisation grid's columns, for the income,
// deductions, capital-gains, trust and company lists.
#include "individual/itemise_columns.h"
#include "individual/itemise_lists.h"

#include <gtest/gtest.h>

namespace {

using itemise::CheckColumn;

struct Case {
    const char* tag;
    int index;
    int column;
    QString typed;
    bool refused;
    const char* message; // nullptr: none shown
    const char* newText; // nullptr: the cell's text is not rewritten
    double value = -1;   // -1: no value written (flags write 1 or 0)
};

const char* const M60 = "A maximum of only 60 characters can be accepted !";
const char* const M30 = "A maximum of only 30 characters can be accepted !";
const char* const R99M = "Only a value between R 0 and R 99 999 999 can be accepted!";

TEST(ItemiseColumns, RulesByListAndColumn) {
    const QString s60(60, u'x'), s61(61, u'x'), s30(30, u'r'), s31(31, u'r');
    const Case cases[] = {
        // descriptions
        {"IncomeScreen", 1, 1, s60, false, nullptr, nullptr},
        {"IncomeScreen", 1, 1, s61, true, M60, nullptr},
        {"IncomeScreen", 13, 2, s30, false, nullptr, nullptr},
        {"IncomeScreen", 13, 2, s31, true, M30, nullptr},
        {"DeductionScreen", 0, 2, s61, true, M60, nullptr},
        {"TrustIncExp", 5, 1, s61, true, M60, nullptr},
        // rounded amounts, halves to the even rand, bounds included
        {"IncomeScreen", 0, 2, "99999999.4", false, nullptr, "99999999"},
        {"IncomeScreen", 0, 2, "99999999.5", true, R99M, "old"},
        {"IncomeScreen", 0, 2, "2.5", false, nullptr, "2"},
        {"IncomeScreen", 0, 2, "3.5", false, nullptr, "4"},
        {"IncomeScreen", 0, 2, "-0.4", false, nullptr, "0"},
        {"IncomeScreen", 0, 2, "-1", true, R99M, "old"},
        {"IncomeScreen", 0, 2, "", false, nullptr, nullptr},
        {"IncomeScreen", 0, 2, "abc", false, nullptr, nullptr},
        {"DeductionScreen", 8, 2, "150.5", false, nullptr, "150"},
        {"DeductionScreen", 8, 2, "151.5", false, nullptr, "152"},
        // amounts kept to the cent
        {"IncomeScreen", 9, 3, "9999999.99", false, nullptr, nullptr},
        {"IncomeScreen", 9, 3, "9999999.991", true, "Only a value between R 0 and R 9 999 999.99 can be accepted!",
         "old"},
        {"DeductionScreen", 0, 3, "-500.75", false, nullptr, nullptr},
        {"DeductionScreen", 0, 3, "1000000000", true,
         "Only a value between R -999 999 999.00 and R 999 999 999.00 can be accepted!", "old"},
        {"DeductionScreen", 1, 3, "-0.01", true, "Only a value between R 0 and R 99 999 999.00 can be accepted!",
         "old"},
        // yes/no flags: 1 and 0, anything else refused silently
        {"IncomeScreen", 1, 3, "y", false, nullptr, nullptr, 1},
        {"IncomeScreen", 1, 3, "Y", false, nullptr, nullptr, 1},
        {"IncomeScreen", 2, 2, "n", false, nullptr, nullptr, 0},
        {"IncomeScreen", 4, 4, "N", false, nullptr, nullptr, 0},
        {"IncomeScreen", 1, 3, "Yes", true, nullptr, "old"},
        {"IncomeScreen", 1, 3, "1", true, nullptr, "old"},
        {"CGTAdditCapGain", -1, 2, "", true, nullptr, "old"},
        // source codes
        {"IncomeScreen", 4, 1, "", false, nullptr, "4218"},
        {"IncomeScreen", 4, 1, "4216", false, nullptr, "4216"},
        {"IncomeScreen", 4, 1, "4217", true, nullptr, "old"},
        {"IncomeScreen", 4, 1, " 4218abc", false, nullptr, "4218"},
        {"IncomeScreen", 6, 1, "0192", false, nullptr, "192"},
        {"IncomeScreen", 6, 1, "", false, nullptr, "192"},
        {"IncomeScreen", 6, 1, "0194", true, nullptr, "old"},
        {"IncomeScreen", 12, 1, "3696", false, nullptr, nullptr},
        {"IncomeScreen", 12, 1, "12345", true, nullptr, "old"},
        {"IncomeScreen", 12, 1, "", true, nullptr, "old"},
        {"TrustIncExp", 1, 1, "", false, nullptr, "3601"},
        {"TrustIncExp", 1, 1, "3710", false, nullptr, "3710"},
        {"TrustIncExp", 1, 1, "3863", true, nullptr, "old"},
        {"TrustIncExp", 3, 1, "4217", true, nullptr, "old"},
        {"TrustIncExp", 0, 1, "12345", false, nullptr, nullptr},
        // the trust PAYE code is always 4102
        {"TrustIncExp", 6, 1, "4101", false, nullptr, "4102"},
        {"TrustIncExp", 6, 1, "", false, nullptr, "4102"},
        // negative bounds of the other screens
        {"TrustIncExp", 4, 3, "-99999999", false, nullptr, "-99999999"},
        {"TrustIncExp", 4, 3, "-100000000", true,
         "Only a value between -R 99 999 999 and R 99 999 999 can be accepted!", "old"},
        {"TrustIncExp", 1, 3, "-1", true, R99M, "old"},
        {"CompanyIncExp", -1, 2, "-9999999999", false, nullptr, "-9999999999"},
        {"CompanyIncExp", -1, 2, "10000000000", true,
         "Only a value between -R 9 999 999 999 and R 9 999 999 999 can be accepted!", "old"},
        {"CGTAcqCost", -1, 2, "-1", true, R99M, "old"},
        {"CGTAcqCost", -1, 3, "-7", false, nullptr, nullptr},
        {"CGTAdditCapGain", -1, 5, "-250", false, nullptr, "-250"},
        // no rule: the key column, a list without rules, a tag in the wrong case
        {"IncomeScreen", 3, 5, "anything", false, nullptr, nullptr},
        {"IncomeScreen", 1, 0, s61, false, nullptr, nullptr},
        {"deductionscreen", 0, 2, s61, false, nullptr, nullptr},
        {"DeductionScreen", 9, 2, "-5", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 col %3 '%4'").arg(c.tag).arg(c.index).arg(c.column).arg(c.typed).toStdString());
        const auto r = CheckColumn(QString::fromLatin1(c.tag), c.index, c.column, c.typed, QStringLiteral("old"));
        EXPECT_EQ(r.cancel, c.refused);
        EXPECT_EQ(r.message, c.message ? QString::fromLatin1(c.message) : QString());
        EXPECT_EQ(r.setText, c.newText != nullptr);
        if (c.newText) {
            EXPECT_EQ(r.text, QString::fromLatin1(c.newText));
        }
        EXPECT_EQ(r.setValue, c.value >= 0);
        if (c.value >= 0) {
            EXPECT_EQ(r.value.toDouble(), c.value);
        }
    }
}

TEST(ItemiseLists, FiftyOneKindsEachOnce) {
    EXPECT_EQ(itemise::Lists().size(), 51u); // the company's capital gains the last
    for (const auto& l : itemise::Lists()) EXPECT_EQ(itemise::Find(QString::fromLatin1(l.tag), l.index), &l) << l.tag;
    EXPECT_EQ(itemise::Find("IncomeScreen", 10), nullptr);
    EXPECT_EQ(itemise::Find("incomescreen", 1), nullptr);
}

} // namespace
