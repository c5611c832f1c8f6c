#include <gtest/gtest.h>

#include "core/HeroUse.h"

TEST(HeroUseText, WritesOneRecordPerHeroEachEndingWithTheTerminator) {
    const std::vector<HeroUse> heroes = {{1, 2, 1}, {2, 1, 0}, {3, 1, 0}};
    EXPECT_EQ(HeroUse::ToText(heroes), "1|2|1#2|1|0#3|1|0#");
    EXPECT_EQ(HeroUse::ToText({}), "");
}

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
