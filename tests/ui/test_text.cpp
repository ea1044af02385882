// Code page 936 at the screen, and strings cut to a caller's buffer.
#include "fixture.h"

#include "text/gbk.h"
#include "ui/cp936.h"
#include "ui/module.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Cp936, ConvertsBothWaysAndReplacesWhatItCannotHold) {
    EXPECT_EQ(ui::Utf8ToCp936("中A"), "\xD6\xD0" "A");
    EXPECT_EQ(ui::Cp936ToUtf8("\xD6\xD0" "A"), "中A");
    EXPECT_EQ(ui::Cp936ToUtf8(ui::Utf8ToCp936("梯形图状态:停止")), "梯形图状态:停止");
    EXPECT_EQ(ui::Utf8ToCp936("a😀b"), "a?b");                       // not in code page 936
    EXPECT_EQ(ui::Cp936ToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");    // not code page 936
    EXPECT_EQ(ui::Cp936ToUtf8("a\xD6"), "a\xEF\xBF\xBD");            // cut after a lead byte
}

TEST(Cp936, CutNeverSplitsADoubleByteCharacter) {
    // "梯形图状态:停止": seven two-byte characters and a colon, 15 bytes.
    const std::string text = ui::Utf8ToCp936("梯形图状态:停止");
    ASSERT_EQ(text.size(), 15u);
    struct Case {
        std::size_t size;
        const char* expect;  // UTF-8
    } cases[] = {
        {1, ""}, {2, ""}, {3, "梯"}, {4, "梯"}, {6, "梯形"}, {7, "梯形图"},
        {11, "梯形图状态"}, {12, "梯形图状态:"}, {13, "梯形图状态:"}, {15, "梯形图状态:停"}, {16, "梯形图状态:停止"},
        {40, "梯形图状态:停止"},
    };
    for (const Case& c : cases) {
        char buf[64];
        std::memset(buf, 'Z', sizeof buf);
        std::size_t n = CopyGbkToBuffer(text, buf, c.size);
        EXPECT_EQ(ui::Cp936ToUtf8(std::string(buf, n)), c.expect) << "size " << c.size;
        EXPECT_EQ(buf[n], '\0') << "size " << c.size;
        EXPECT_EQ(buf[c.size], 'Z') << "size " << c.size << ": wrote past the buffer";
    }
    char untouched = 'Z';
    EXPECT_EQ(CopyGbkToBuffer(text, &untouched, 0), 0u);
    EXPECT_EQ(untouched, 'Z');
}

TEST(Module, LoadStringCutsAndTerminatesAndGivesEmptyForMissingIds) {
    const ui::Module& m = uitest::TestModule();
    char buf[8];
    EXPECT_EQ(m.LoadString(1001, buf, sizeof buf), 6);  // three characters, the fourth would split
    EXPECT_EQ(ui::Cp936ToUtf8(buf), "梯形图");
    std::memset(buf, 'Z', sizeof buf);
    EXPECT_EQ(m.LoadString(4242, buf, sizeof buf), 0);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(m.LoadString(2000), ui::Utf8ToCp936("ORVEN 中文 text"));
    EXPECT_EQ(m.Utf8String(4242), nullptr);
}

TEST(Module, FindsResourcesByIdAndBitmapsByNameWithoutCase) {
    const ui::Module& m = uitest::TestModule();
    ASSERT_NE(m.FindMenu(1000), nullptr);
    EXPECT_EQ(m.FindMenu(2000), nullptr);
    ASSERT_NE(m.FindDialog(14), nullptr);
    EXPECT_EQ(m.FindDialog(15), nullptr);
    EXPECT_NE(m.FindBitmap("aa"), nullptr);
    EXPECT_EQ(m.FindBitmap("a"), nullptr);
}

TEST(Module, MissingLibraryNamesTheFileNextToTheExecutableAndWhy) {
    ui::Module m("liborvres-not-here.so");
    EXPECT_FALSE(m.IsLoaded());
    const std::string expectedPath = ui::Module::ExecutableDirectory() + "/liborvres-not-here.so";
    EXPECT_EQ(m.Path(), expectedPath);
    EXPECT_EQ(m.ErrorText().rfind("cannot load the resource library " + expectedPath + ": ", 0), 0u) << m.ErrorText();
    EXPECT_NE(m.ErrorText().find("No such file"), std::string::npos) << m.ErrorText();
    EXPECT_EQ(m.LoadString(1001), "");
    EXPECT_EQ(m.FindDialog(3), nullptr);
}

TEST(Module, TheResourceLibraryBindsFromTheProgramsFolder) {
    ui::Module m;
    ASSERT_TRUE(m.IsLoaded()) << m.ErrorText();
    EXPECT_EQ(m.ErrorText(), "");
    ASSERT_NE(m.FindDialog(3), nullptr);
    EXPECT_STREQ(m.FindDialog(3)->caption, "连接");
    EXPECT_EQ(ui::Cp936ToUtf8(m.LoadString(1001)), "梯形图状态:停止");
}

TEST(Module, TableOfAnotherInterfaceVersionIsRefused) {
    OrvresModule other = *uitest::Table();
    other.abi_version = ORVRES_ABI_VERSION + 1;
    ui::Module m(&other, "other");
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_NE(m.ErrorText().find("version"), std::string::npos);
}

}  // namespace
