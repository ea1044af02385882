// The last occurrence of a pattern in a code page 936 text.
#include <gtest/gtest.h>

#include "text/search.h"

namespace {

TEST(StrRStr, FindsTheLastOccurrenceOverlappingOnesIncluded) {
    const struct {
        const char* text;
        const char* pattern;
        int at;  // -1: none
    } cases[] = {
        {"aaa", "aa", 1},
        {"/srv/x/a.plc", "/", 6},
        {"a.plc", "/", -1},
        {"/a.plc", "/", 0},
        {"abc", "", -1},
        {"", "a", -1},
        {"ab", "abc", -1},
        // 0xB0 0x5C is one character: its trail byte is no backslash.
        {"x\\\xB0\x5C", "\\", 1},
        {"\xB0\x5C", "\x5C", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        const char* found = StrRStr(c.text, c.pattern);
        if (c.at < 0) EXPECT_EQ(found, nullptr);
        else EXPECT_EQ(found, c.text + c.at);
    }
}

}  // namespace
