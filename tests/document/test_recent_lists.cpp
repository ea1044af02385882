// The recent-file lists: the items they give at start-up, files from
// elsewhere that are short, too long or not text, where they live, and names
// they cannot hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "document/recent_files.h"
#include "document/records.h"
#include "tests/support/records_reset.h"
#include "tests/support/scratch_dir.h"

namespace {

class RecentLists : public ::testing::Test {
protected:
    void SetUp() override { ResetAllRecords(); }
    void Put(const char* name, const std::string& bytes) const { scratch_.put(name, bytes); }
    std::string Get(const char* name) const { return scratch_.get(name); }
    ScratchDir scratch_;
    // Initialised from scratch_, so it must stay declared after it: members are built in the order
    // of declaration.
    const std::string dir_ = scratch_.path();
};

// A hole closes: item 891 shows and loads the entry after it, each name with
// its own directory, and the directory of the empty line goes.
TEST_F(RecentLists, HolesCloseSoEachItemIsItsOwnEntry) {
    Put(kRecentDirsFile, "/home/a\r\n/srv/b\r\n/srv/c\r\n\r\n");
    Put(kRecentNamesFile, "pump.plc\r\n\r\nfan.orv\r\n\r\n");
    const auto items = ReadRecentFileLists(dir_);
    ASSERT_EQ(items.size(), 2u);
    // Ids and menu digits follow the closed-up position, not the line in the file: fan.orv stands
    // on the third line but becomes item 891 with the digit 2.
    EXPECT_EQ(items[0].id, 890);
    EXPECT_EQ(items[0].text, "&1. /home/a/pump.plc");
    EXPECT_EQ(items[1].id, 891);
    EXPECT_EQ(items[1].text, "&2. /srv/c/fan.orv");
    // The record itself must be closed up like the items, since an item id is no use if it points
    // at a different entry there. The place left over at the end is emptied.
    EXPECT_STREQ(RecentFileList.RecentFileNames[1], "fan.orv");
    EXPECT_STREQ(RecentFileList.RecentFileDirs[1], "/srv/c");
    EXPECT_STREQ(RecentFileList.RecentFileNames[2], "");
    EXPECT_STREQ(RecentFileList.RecentFileDirs[2], "");
}

TEST_F(RecentLists, FourNamesGiveFourItems) {
    Put(kRecentDirsFile, "/d\n/d\n/d\n/d\n");  // line feeds alone are lines too
    Put(kRecentNamesFile, "a.plc\nb.plc\nc.plc\nd.plc\n");
    const auto items = ReadRecentFileLists(dir_);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].id, 893);
    EXPECT_EQ(items[3].text, "&4. /d/d.plc");
}

TEST_F(RecentLists, MissingNamesFileCreatesBothListsEmpty) {
    Put(kRecentDirsFile, "/old\r\n/old\r\n/old\r\n/old\r\n");
    EXPECT_TRUE(ReadRecentFileLists(dir_).empty());
    EXPECT_EQ(Get(kRecentNamesFile), "\r\n\r\n\r\n\r\n");
    // Directories without names belong to nothing, so the old ones are overwritten as well. Each
    // new file holds four empty lines, one for each entry.
    EXPECT_EQ(Get(kRecentDirsFile), "\r\n\r\n\r\n\r\n");
    EXPECT_STREQ(RecentFileList.RecentFileDirs[0], "");
}

TEST_F(RecentLists, MissingDirectoriesLeaveThemEmpty) {
    Put(kRecentNamesFile, "a.plc\r\n");  // short: one line of four
    const auto items = ReadRecentFileLists(dir_);
    ASSERT_EQ(items.size(), 1u);
    // Without a directories file the names are still kept, unlike the opposite case. The slash is
    // put in even after an empty directory.
    EXPECT_EQ(items[0].text, "&1. /a.plc");
}

TEST_F(RecentLists, ListsThatCannotBeCreatedAreLeftAlone) {
    // Reading may create the two files but not the folder for them, so a missing folder gives an
    // empty list and stays missing.
    const std::string gone = dir_ + "/no-such-directory";
    EXPECT_TRUE(ReadRecentFileLists(gone).empty());
    EXPECT_FALSE(std::filesystem::exists(gone));
}

// Each case damages entry 1 (the second line of one file); entries 0 and 2
// stay listed, entry 2 moving up into the place of the damaged one.
TEST_F(RecentLists, DamagedEntriesAreLeftOut) {
    struct Case {
        const char* what;
        std::string name;
        std::string dir;
    };
    // A name may take 79 bytes and a directory 299, so 80 and 300 are the first lengths refused.
    // The NUL case gives its length because the literal would otherwise end after b. 0xB0 opens a
    // double-byte character, which 0x20 cannot complete.
    const Case cases[] = {
        {"name of 80 bytes", std::string(80, 'n'), "/d"},
        {"directory of 300 bytes", "b.plc", "/" + std::string(299, 'd')},
        {"huge line", std::string(100000, 'x'), "/d"},
        {"NUL byte", std::string("b\0.plc", 6), "/d"},
        {"control byte", "b\x01.plc", "/d"},
        {"cut double-byte character", "b\xB0", "/d"},
        {"bad second byte", "b\xB0\x20.plc", "/d"},
        {"stray carriage return", "b\r.plc", "/d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(kRecentDirsFile, "/d\r\n" + c.dir + "\r\n/d\r\n\r\n");
        Put(kRecentNamesFile, "a.plc\r\n" + c.name + "\r\nc.plc\r\n\r\n");
        // The records are not reset between cases, so each read must replace what the one before
        // left, including the third place, which has to end up empty.
        const auto items = ReadRecentFileLists(dir_);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].text, "&1. /d/a.plc");
        EXPECT_EQ(items[1].text, "&2. /d/c.plc");
        EXPECT_EQ(items[1].id, 891);
        EXPECT_STREQ(RecentFileList.RecentFileNames[1], "c.plc");
        EXPECT_STREQ(RecentFileList.RecentFileNames[2], "");
        EXPECT_STREQ(RecentFileList.RecentFileDirs[2], "");
    }
}

TEST_F(RecentLists, TextsThatJustFitAreKept) {
    const std::string name79(75, 'n');
    const std::string gbkName = "\xB1\xC3.plc";  // a double-byte character, then ASCII
    // The directory is 299 bytes, the longest that fits. The extra carriage return before the line
    // end is dropped and does not count towards the length, while one in the middle of a line
    // spoils the entry.
    Put(kRecentDirsFile, "/" + std::string(298, 'd') + "\r\r\n/d\r\n");
    Put(kRecentNamesFile, name79 + ".plc\r\n" + gbkName + "\r\n");
    const auto items = ReadRecentFileLists(dir_);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::string(RecentFileList.RecentFileNames[0]), name79 + ".plc");
    EXPECT_EQ(std::string(RecentFileList.RecentFileDirs[0]).size(), 299u);
    EXPECT_EQ(items[1].text, "&2. /d/" + gbkName);
}

// Sets or unsets an environment variable for one test.
class ScopedEnv {
public:
    // A null value unsets the variable. The name is kept as a pointer, so it must outlive the
    // object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because a later setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before and is removed again; one that was
    // set but empty is put back as empty.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(RecentLists, ListsLiveInTheUsersSettingsFolderMadeWhenMissing) {
    const std::string home = dir_ + "/home";
    // Two levels that do not exist yet, so the folders above the last one have to be made too.
    const std::string xdg = dir_ + "/xdg/deeper";
    struct Case { const char* name; const char* config; std::string expect; };
    const Case cases[] = {
        {"XDG_CONFIG_HOME set", xdg.c_str(), xdg + "/cvorven"},
        {"XDG_CONFIG_HOME unset", nullptr, home + "/.config/cvorven"},
        {"XDG_CONFIG_HOME relative, which does not count", "relative", home + "/.config/cvorven"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the old setting is back before the next case starts.
        ScopedEnv configEnv("XDG_CONFIG_HOME", c.config);
        // The call both names the folder and creates it, so it must come before the check that the
        // folder exists.
        EXPECT_EQ(RecentListDirectory(), c.expect) << c.name;
        EXPECT_TRUE(std::filesystem::is_directory(c.expect)) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/relative"));
}

TEST_F(RecentLists, ANameTheListsCannotHoldIsLeftOut) {
    MoveRecentToFront("a.plc", "/d");
    // A full copy, so the comparison in the loop also catches a refused name that had already
    // moved the existing entry down.
    const RecentFileListRecord before = RecentFileList;
    struct Case { const char* name; std::string file, dir; };
    const Case cases[] = {
        {"a line feed in the name", "x\ny.plc", "/d"},
        {"a broken code page 936 character", "\xB1.plc", "/d"},
        {"a control byte in the directory", "b.plc", "/d\x01"},
        {"a directory too long for its record", "b.plc", "/" + std::string(299, 'd')},
    };
    for (const Case& c : cases) {
        MoveRecentToFront(c.file.c_str(), c.dir.c_str());
        EXPECT_EQ(std::memcmp(&RecentFileList, &before, sizeof before), 0) << c.name;
    }
    ASSERT_TRUE(WriteRecentLists(dir_));
    EXPECT_EQ(Get(kRecentNamesFile), "a.plc\r\n\r\n\r\n\r\n");
    EXPECT_EQ(Get(kRecentDirsFile), "/d\r\n\r\n\r\n\r\n");

    // A valid name after the refused ones shows that double-byte text as such is accepted, and
    // that the earlier entry moves down one place.
    MoveRecentToFront("\xB1\xA8.plc", "/d");  // 报.plc: code page 936 holds it
    EXPECT_STREQ(RecentFileList.RecentFileNames[0], "\xB1\xA8.plc");
    EXPECT_STREQ(RecentFileList.RecentFileNames[1], "a.plc");
}

}  // namespace
