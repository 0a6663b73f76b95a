#include "tovalin/core/foundation/text.h"

#include <gtest/gtest.h>

namespace tovalin::core {
namespace {

struct FoldCase {
    std::string input;
    std::string expected;
};

TEST(Text, CasefoldedFoldsTheCoveredScripts) {
    const std::vector<FoldCase> cases = {
        {"Hello WORLD 42", "hello world 42"},
        {"ÀÉÎ", "àéî"},
        {"×ß", "×ß"},              // U+00D7 and sharp s stay
        {"Ÿ", "ÿ"},
        {"\xC4\xB0", "\xC4\xB1"},  // U+0130 pairs with U+0131
        {"ĀāĹĺŽ", "āāĺĺž"},
        {"ΑΣΩ", "ασω"},
        {"ЁЯ", "ёя"},
        {"\xFF", "\xFF"},          // a lone byte is copied
        {"A\xC3", "a\xC3"},        // a cut sequence is copied
        {std::string("A\0B", 3), std::string("a\0b", 3)},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(casefolded(c.input), c.expected) << c.input;
    }
}

TEST(Text, TidiedLineTrimsBlanksAndControlsButNotHighBytes) {
    EXPECT_EQ(tidiedLine(" \t hello world \r\n"), "hello world");
    EXPECT_EQ(tidiedLine("\x7f"), "\x7f");
    EXPECT_EQ(tidiedLine(" \x01\n"), "");
    EXPECT_EQ(tidiedLine("\xC3\xA9 "), "\xC3\xA9");
}

struct Utf8Case {
    std::string text;
    bool wellFormed;
};

TEST(Text, OnlyWholeCharactersWithoutNulAreWellFormed) {
    const std::vector<Utf8Case> cases = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9\xE2\x80\x94\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},             // U+10FFFF
        {std::string("a\0b", 3), false},
        {"\xC3", false},                          // cut
        {"\xC0\xAF", false},                     // overlong
        {"\xE0\x80\xAF", false},                // overlong
        {"\xED\xA0\x80", false},                // surrogate
        {"\xF4\x90\x80\x80", false},           // beyond U+10FFFF
        {"\x80", false},                          // a lone continuation byte
        {"\xFF", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWellFormedUtf8WithoutNul(c.text), c.wellFormed) << ::testing::PrintToString(c.text);
    }
    const Utf8Character cut = utf8CharacterAt("\xE2\x80x", 0);
    EXPECT_FALSE(cut.valid);
    EXPECT_EQ(cut.codePoint, U'\uFFFD');
    EXPECT_EQ(cut.length, 2u);
    const Utf8Character dash = utf8CharacterAt("a\xE2\x80\x94", 1);
    EXPECT_TRUE(dash.valid);
    EXPECT_EQ(dash.codePoint, U'\u2014');
    EXPECT_EQ(dash.length, 3u);
}

TEST(Text, MarkupEscapingLeavesNoTagEntityOrAttributeEnd) {
    const std::string outside = R"(<b a="1" b='2'>Tom & Jerry</b>)";
    EXPECT_EQ(escapedForMarkup(outside, Quotes::Kept), R"(&lt;b a="1" b='2'&gt;Tom &amp; Jerry&lt;/b&gt;)");
    EXPECT_EQ(escapedForMarkup(outside, Quotes::Escaped),
              "&lt;b a=&quot;1&quot; b=&apos;2&apos;&gt;Tom &amp; Jerry&lt;/b&gt;");
    EXPECT_EQ(escapedForMarkup("&amp;", Quotes::Kept), "&amp;amp;");
    EXPECT_EQ(escapedForMarkup("plain ünïcode", Quotes::Escaped), "plain ünïcode");
}

}  // namespace
}  // namespace tovalin::core
