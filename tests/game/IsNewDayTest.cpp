/*
 * Checks how UtilsLocal::IsNewDay decides that a daily feature may start again. It compares the
 * time saved under a key with the clock, and a true answer also saves the present time, so asking
 * is not free of effects: a second call on the same day gets false.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/UtilsLocal.h"
#include "engine/Clock.h"
#include "engine/MemoryStore.h"
#include "engine/Store.h"

namespace {

class IsNewDayTest : public ::testing::Test {
protected:
    // A new in-memory store for each test, so keys start out empty.
    void SetUp() override { qe::Store::Use(std::make_unique<qe::MemoryStore>()); }
    qe::FakeClock clock{{2026, 3, 14, 16, 30, 0}};
};

}  // namespace

TEST_F(IsNewDayTest, EmptyKeyIsANewDayAndStoresNow) {
    EXPECT_TRUE(UtilsLocal::IsNewDay("TimeSaveMission"));
    EXPECT_EQ(qe::Store::GetString("TimeSaveMission"), clock.Now().ToText());
}

TEST_F(IsNewDayTest, StoredDayNotYetOverIsNotNewAndLeavesTheKey) {
    // The clock stands at 16:30 on 14 March. The last value lies on the following day and still
    // counts as not new, so a clock set back does not start a new day.
    for (const qe::DateTime saved : {qe::DateTime{2026, 3, 14, 10, 0, 0}, qe::DateTime{2026, 3, 14, 0, 0, 0},
                                     qe::DateTime{2026, 3, 14, 23, 59, 59}, qe::DateTime{2026, 3, 15, 8, 0, 0}}) {
        qe::Store::SetString("TimeSpin", saved.ToText());
        EXPECT_FALSE(UtilsLocal::IsNewDay("TimeSpin")) << saved.ToText();
        EXPECT_EQ(qe::Store::GetString("TimeSpin"), saved.ToText());
    }
}

TEST_F(IsNewDayTest, AnEarlierDayIsNewAndOverwritesTheKeyWithNow) {
    // The first value is only 16.5 hours old, yet it counts: the calendar date decides, not 24
    // hours gone by.
    for (const qe::DateTime saved : {qe::DateTime{2026, 3, 13, 23, 59, 59}, qe::DateTime{2026, 3, 13, 0, 0, 0},
                                     qe::DateTime{2025, 12, 31, 12, 0, 0}}) {
        qe::Store::SetString("TimeSpin", saved.ToText());
        EXPECT_TRUE(UtilsLocal::IsNewDay("TimeSpin")) << saved.ToText();
        EXPECT_EQ(qe::Store::GetString("TimeSpin"), clock.Now().ToText());
    }
}

TEST_F(IsNewDayTest, MidnightStartsTheNewDay) {
    clock.Set({2026, 3, 14, 23, 59, 59});
    EXPECT_TRUE(UtilsLocal::IsNewDay("DateSaveSpin"));
    EXPECT_FALSE(UtilsLocal::IsNewDay("DateSaveSpin"));
    // One second takes the clock from 23:59:59 to midnight, which is already the next day.
    clock.Advance(1);
    EXPECT_TRUE(UtilsLocal::IsNewDay("DateSaveSpin"));
    EXPECT_EQ(qe::Store::GetString("DateSaveSpin"), "2026-03-15 00:00:00");
}
