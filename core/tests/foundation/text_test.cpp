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

}  // namespace
}  // namespace tovalin::core
