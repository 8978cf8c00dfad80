// The assessment period and the age on 28 February 2026, and the rebates they give.
#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "engine/TaxTable.h"
#include "individual/assessment_period.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

using individual::ageAtYearEnd;

TEST(AgeAtYearEnd, BirthdaysAroundTheYearEndAndTheirRebates) {
    struct Case {
        int d, m, y;
        int age;
        double rebates; // whole year
    } cases[] = {
        {28, 2, 1961, 65, 17235 + 9444}, // 64.9993 years: the .999 fraction counts as the birthday
        {1, 3, 1961, 64, 17235},
        {27, 2, 1961, 65, 17235 + 9444},
        {15, 6, 1990, 35, 17235},
        // Born on 29 February: 66 on 1 March 2026, so still 65 on 28 February 2026.
        {29, 2, 1960, 65, 17235 + 9444},
        {29, 2, 1964, 61, 17235},
        {1, 3, 1960, 65, 17235 + 9444},
        {28, 2, 1951, 75, 17235 + 12589},
        {1, 3, 1951, 74, 17235 + 9444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << "/" << c.m << "/" << c.y);
        const int16_t age = ageAtYearEnd(vb::DateSerial(c.y, c.m, c.d));
        EXPECT_EQ(age, c.age);
        EXPECT_EQ(engine::rebates2026(age, 365).TotalRebates, c.rebates);

        // The same through the whole assessment of a person of that age.
        data::Person p;
        p.PERS5 = age;
        engine::assess(p);
        EXPECT_EQ(p.TotalRebates, c.rebates);
    }
}

// The age in whole years on any last day of a year of assessment: a year is reached on
// the birthday; one born on 29 February reaches it on 29 February in a leap year and on
// 1 March in any other.
TEST(AgeOnLastDay, BirthdaysAgainstLeapAndOtherLastDays) {
    struct Case {
        int bd, bm, by; // born
        int ld, lm, ly; // last day
        int age;
    } cases[] = {
        {29, 2, 1960, 28, 2, 2026, 65}, {29, 2, 1960, 1, 3, 2026, 66},  {29, 2, 1960, 28, 2, 2024, 63},
        {29, 2, 1960, 29, 2, 2024, 64}, {29, 2, 1960, 1, 3, 2024, 64},  {29, 2, 1964, 28, 2, 2025, 60},
        {29, 2, 1964, 1, 3, 2025, 61},  {28, 2, 1961, 28, 2, 2026, 65}, {1, 3, 1961, 28, 2, 2026, 64},
        {28, 2, 1960, 28, 2, 2024, 64}, {1, 3, 1960, 29, 2, 2024, 63},  {15, 9, 1960, 30, 6, 2025, 64},
        {15, 9, 1960, 28, 2, 2026, 65}, {30, 6, 1960, 30, 6, 2025, 65}, {1, 7, 1960, 30, 6, 2025, 64},
        {31, 12, 1999, 1, 1, 2026, 26}, {1, 1, 2000, 31, 12, 2025, 25}, {30, 6, 2025, 30, 6, 2025, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bd << "/" << c.bm << "/" << c.by << " on " << c.ld << "/" << c.lm << "/"
                                        << c.ly);
        EXPECT_EQ(individual::ageOnLastDay(vb::DateSerial(c.by, c.bm, c.bd), vb::DateSerial(c.ly, c.lm, c.ld)), c.age);
    }
    // Born after the last day: no age.
    EXPECT_EQ(individual::ageOnLastDay(vb::DateSerial(2025, 7, 1), vb::DateSerial(2025, 6, 30)), 0);
}

TEST(AgeAtYearEnd, NoDateGivesZero) { EXPECT_EQ(ageAtYearEnd(vb::NoDate), 0); }

TEST(AssessmentPeriod, DaysAndProRatedRebates) {
    struct Case {
        const char* what;
        double start, end;
        int16_t deceased;
        int age;
        double days;
        double rebates;
    } cases[] = {
        {"whole year", 45717, 46081, 0, 40, 365, 17235},
        {"part year to 30/06/2025", 45717, vb::DateSerial(2025, 6, 30), 0, 40, 122, 5760},  // 17235*122/365 = 5760.6
        {"died 30/06/2025, aged 70", 45717, vb::DateSerial(2025, 6, 30), 1, 70, 122, 8917}, // 26679*122/365
        {"deceased, whole year", 45717, 46081, 1, 40, 365, 17235},
        {"started 01/09/2025", vb::DateSerial(2025, 9, 1), 46081, 0, 40, 181, 8546}, // 17235*181/365 = 8546.6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(individual::assessmentDays(c.start, c.end), c.days);
        data::Person p;
        p.pers9 = c.start;
        p.pers10 = c.end;
        p.AssStartDateEntered = 1;
        p.AssEndDateEntered = 1;
        p.MPERSDECEASED = c.deceased;
        p.PERS5 = static_cast<int16_t>(c.age);
        engine::assess(p);
        EXPECT_EQ(p.AssessmentDays, c.days);
        EXPECT_EQ(p.TotalRebates, c.rebates);
        EXPECT_EQ(p.TotalRebates, engine::rebates2026(c.age, c.days, c.deceased == 1).TotalRebates);
    }
}

TEST(AssessmentPeriod, Messages) {
    EXPECT_EQ(individual::startRangeMessage(),
              "The date entered is not correct please enter a date between 01/03/2025  and 28/02/2026");
    EXPECT_EQ(individual::endRangeMessage(vb::DateSerial(2025, 5, 1)),
              "The date entered is not correct please enter a date between 01/05/2025 and 28/02/2026");
    EXPECT_EQ(individual::birthDateMessage(), "The date entered is not valid.  Please enter a valid date.");
}

} // namespace
