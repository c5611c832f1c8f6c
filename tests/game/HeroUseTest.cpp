/*
 * Fixes the saved text form of the hero roster: id, level and unlock joined by "|", with "#"
 * closing each record. ToText writes it, Parse accepts a text as a whole or not at all, and
 * Recover salvages what it can from a damaged one and names the fields it had to replace.
 */
#include <gtest/gtest.h>

#include "core/HeroUse.h"

TEST(HeroUseText, WritesOneRecordPerHeroEachEndingWithTheTerminator) {
    const std::vector<HeroUse> heroes = {{1, 2, 1}, {2, 1, 0}, {3, 1, 0}};
    EXPECT_EQ(HeroUse::ToText(heroes), "1|2|1#2|1|0#3|1|0#");
    EXPECT_EQ(HeroUse::ToText({}), "");
}

// Ids out of order, a negative id and an unlock of 2 all survive, so Parse checks the form of the
// numbers and not their range.
TEST(HeroUseText, ReadsBackWhatItWrites) {
    const std::vector<HeroUse> heroes = {{1, 10, 1}, {7, 3, 1}, {12, 1, 0}, {-4, 0, 2}};
    EXPECT_EQ(HeroUse::Parse(HeroUse::ToText(heroes)), heroes);
}

TEST(HeroUseText, ToleratesSurroundingWhiteSpace) {
    const auto heroes = HeroUse::Parse("  1|2|1#2|1|0#\n");
    ASSERT_TRUE(heroes);
    EXPECT_EQ(*heroes, (std::vector<HeroUse>{{1, 2, 1}, {2, 1, 0}}));
}

TEST(HeroUseText, RefusesTextsThatDoNotFollowTheGrammar) {
    for (const char* text : {"#", "1|2|1", "1|2|1#2|1#", "1|2|1|0#", "1|x|1#", "1|2|1##", "1||1#", "|||#", " ",
                             "1|2|1#garbage", "1.5|2|1#", "99999999999|1|1#"}) {
        EXPECT_FALSE(HeroUse::Parse(text)) << '"' << text << '"';
    }
}

// A damaged roster keeps every field that reads; entries keep their places, so hero n stays hero n.
TEST(HeroUseText, RecoversEveryFieldThatReads) {
    // An unreadable field gets a default: the id becomes the record's place and the level 1, while
    // unlock becomes 1 for hero 1 and 0 for hero 2.
    const struct {
        const char* text;
        std::vector<HeroUse> heroes;
        std::vector<std::string> damaged;
    } cases[] = {
        {"1|4|1#2|1|0#", {{1, 4, 1}, {2, 1, 0}}, {}},
        {"1|4|1#2|x|1#3|2|1#", {{1, 4, 1}, {2, 1, 1}, {3, 2, 1}}, {"hero 2.Level"}},
        {"1|4|1#2|3", {{1, 4, 1}, {2, 3, 0}}, {"hero 2: 2 fields", "hero 2.Unlock"}},
        {"x|x|x#2|5|1#", {{1, 1, 1}, {2, 5, 1}}, {"hero 1.Id", "hero 1.Level", "hero 1.Unlock"}},
        {"1|99999999999|1#", {{1, 1, 1}}, {"hero 1.Level"}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> damaged;
        EXPECT_EQ(HeroUse::Recover(c.text, damaged), c.heroes) << c.text;
        EXPECT_EQ(damaged, c.damaged) << c.text;
    }
    std::vector<std::string> damaged;
    // The text holds 50000 empty records, but the result stops at 1000, which bounds the work a
    // damaged save can cause.
    EXPECT_EQ(HeroUse::Recover(std::string(50000, '#'), damaged).size(), 1000u);
}
