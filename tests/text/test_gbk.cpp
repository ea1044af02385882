// Cutting code page 936 texts to their fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/gbk.h"

namespace {

TEST(GbkCut, NeverSplitsADoubleByteCharacter) {
    const std::string zhong = "\xD6\xD0";  // 中
    struct Case { std::string text; std::size_t max; std::size_t cut; };
    const Case cases[] = {
        {"abcdef", 4, 4},
        {"ab" + zhong, 3, 2},          // the character would need bytes 3 and 4
        {"ab" + zhong, 4, 4},
        {zhong + zhong + "x", 3, 2},
        {"a\x81" "b", 2, 1},          // 0x81 0x62 is a lead byte and its trail byte
        {"a\x81\x7F", 2, 2},          // 0x7F is no trail byte: two single bytes
        {"a\xFF" "b", 2, 2},          // 0xFF is no lead byte
        {"a\x81", 2, 2},              // a lead byte at the end stays a byte of its own
        {std::string("ab\0cd", 5), 5, 2},  // a text ends at its NUL
        {"", 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GbkCutLength(c.text, c.max), c.cut) << c.text << " / " << c.max;
}

TEST(GbkCut, CopyFillsTheFieldAndTerminatesIt) {
    char field[6];
    std::memset(field, 'z', sizeof field);
    CopyGbkText(field, "abcd\xD6\xD0");  // 6 bytes into a 5-character field
    EXPECT_EQ(std::string(field, 6), std::string("abcd\0\0", 6));
    EXPECT_EQ(FieldText(field), "abcd");

    const char full[3] = {'x', 'y', 'z'};  // no NUL: the text stops at the field's end
    EXPECT_EQ(FieldText(full), "xyz");
}

}  // namespace
