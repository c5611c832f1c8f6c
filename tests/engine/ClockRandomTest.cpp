/*
 * Pins the calendar and random helpers to known values. The clock and the generator are shared by
 * the whole process, so one test fakes the time within a scope and the other seeds again before it
 * compares.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Random.h"

using namespace qe;

TEST(ClockTest, TextFormReadsBackExactly) {
    for (const DateTime t :
         {DateTime{2026, 12, 23, 13, 5, 9}, DateTime{2024, 2, 29, 0, 0, 0}, DateTime{1999, 12, 31, 23, 59, 59}}) {
        auto back = DateTime::Parse(t.ToText());
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, t);
        EXPECT_EQ(DateTime::FromSeconds(t.ToSeconds()), t);
    }
    EXPECT_EQ(DateTime({2026, 12, 23, 13, 5, 9}).ToText(), "2026-12-23 13:05:09");
}

// 2023 is not a leap year, so its 29 February is refused, while the test above accepts that of
// 2024.
TEST(ClockTest, MalformedTextIsRejected) {
    for (const char* bad : {"", "2026-12-23", "2026-13-01 00:00:00", "2023-02-29 10:00:00", "2026-12-23 24:00:00",
                            "2026/12/23 10:00:00", "2026-12-23 10:00:0x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(ClockTest, CalendarArithmeticCrossesMonthsAndYears) {
    EXPECT_EQ(DateTime({2026, 12, 31, 23, 0, 0}).AddSeconds(3600), (DateTime{2027, 1, 1, 0, 0, 0}));
    EXPECT_EQ(DateTime({2024, 2, 28, 12, 0, 0}).AddDays(1), (DateTime{2024, 2, 29, 12, 0, 0}));
    // Days count from Sunday as 0, which makes Wednesday 3.
    EXPECT_EQ(DateTime({2026, 12, 23, 0, 0, 0}).DayOfWeek(), 3);  // a Wednesday
    // Lies before 1970, where a day count from that year turns negative; the weekday must still
    // come out between 0 and 6.
    EXPECT_EQ(DateTime({1969, 12, 31, 0, 0, 0}).DayOfWeek(), 3);
}

TEST(ClockTest, FakeClockReplacesTheSystemClockWhileItLives) {
    {
        FakeClock fake({2026, 1, 1, 8, 0, 0});
        EXPECT_EQ(Clock::Now(), (DateTime{2026, 1, 1, 8, 0, 0}));
        fake.Advance(86400);
        EXPECT_EQ(Clock::Now().day, 2);
    }
    // The fake's scope has ended, so the real time is back.
    EXPECT_GT(Clock::Now().year, 2000);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 8));
    Random::Seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 8), first[i]);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 8);
    }
    // An empty range gives its lower bound. The upper bound is excluded for ints, so -3 is the
    // only possible result below.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
        const Vec3 v = Random::InsideUnitSphere();
        EXPECT_LE(v.x * v.x + v.y * v.y + v.z * v.z, 1.0f);
    }
}
