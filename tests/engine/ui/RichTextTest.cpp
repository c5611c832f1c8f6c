/*
 * Runs tagged strings through RichText and checks the two results it gives: Parse turns the text
 * into coloured runs, and Plain returns the text with its recognised tags removed. Parse starts
 * from a base colour, which applies wherever no colour tag is open.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace qe {
namespace {

const Color kBase = Color::White();

TEST(RichText, SplitsColourTagsIntoRuns) {
    const auto runs = RichText::Parse("Gold<color=#00FF00FF> (+5)</color> left", kBase);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Gold");
    EXPECT_EQ(runs[0].color, kBase);
    EXPECT_EQ(runs[1].text, " (+5)");
    EXPECT_EQ(runs[1].color, Color::FromBytes(0, 255, 0, 255));
    EXPECT_EQ(runs[2].text, " left");
    EXPECT_EQ(runs[2].color, kBase);
}

TEST(RichText, ReadsShortHexAlphaNamesAndNesting) {
    // Colours nest: closing the inner tag goes back to the enclosing red, not to the base colour,
    // so "c" has the same colour as "a". The last hex pair is alpha, 0x80 = 128.
    const auto runs = RichText::Parse("<color=#FF000080>a<color=yellow>b</color>c</color>d", kBase);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(runs[1].color, Color::FromBytes(255, 235, 4));
    EXPECT_EQ(runs[2].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color, kBase);
}

struct PlainCase {
    const char* in;
    const char* plain;
};

class RichTextPlain : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RichTextPlain, KeepsWhatIsNotAWellFormedTag) { EXPECT_EQ(RichText::Plain(GetParam().in), GetParam().plain); }

// Tags that can't be read stay in the text as written, and so does a closing tag with nothing
// open. A valid opening tag is removed even if it is never closed.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextPlain,
                         ::testing::Values(PlainCase{"<b>Bold</b>", "Bold"}, PlainCase{"a < b", "a < b"},
                                           PlainCase{"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
                                           PlainCase{"</color>x", "</color>x"}, PlainCase{"<size=3>x", "<size=3>x"},
                                           PlainCase{"x<color=red", "x<color=red"},
                                           PlainCase{"<color=#123456>ok", "ok"}, PlainCase{"", ""}));

}  // namespace
}  // namespace qe
