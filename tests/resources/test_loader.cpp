// Binding the resource library: found beside the executable whatever the
// working directory, refused with a reason when it is missing or foreign.
#include "resources/orvres_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// The working directory belongs to the whole process, so a test that changes it has to put it back
// for the tests that run after it, also when an ASSERT leaves the test early.
class WorkingDirectory {
public:
    // The old directory is read in the initialiser list, before the body changes it; the other way
    // round the destructor would return to the new one.
    explicit WorkingDirectory(const std::filesystem::path &p) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(p);
    }
    ~WorkingDirectory() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

TEST(OrvresLoader, BindsTheLibraryBesideTheExecutableNotTheWorkingDirectory) {
    WorkingDirectory cwd("/");
    orvres::Library lib = orvres::Library::OpenBesideExecutable();
    ASSERT_TRUE(lib.ok()) << lib.Diagnostic();
    EXPECT_EQ(lib.path(), orvres::ExecutableDirectory() + "/liborvres.so");
    // On Linux /proc/self/exe links to the running binary. Resolving it gives a second source for
    // the directory, independent of the loader, and requires the loader's answer to be free of
    // symbolic links.
    EXPECT_EQ(std::filesystem::canonical("/proc/self/exe").parent_path(), orvres::ExecutableDirectory());
    EXPECT_EQ(lib.module()->abi_version, ORVRES_ABI_VERSION);
    EXPECT_TRUE(lib.error().empty());
    EXPECT_TRUE(lib.Diagnostic().empty());
}

TEST(OrvresLoader, MissingLibraryNamesTheFileAndTheReason) {
    orvres::Library lib = orvres::Library::OpenBesideExecutable("liborvres-absent.so");
    EXPECT_FALSE(lib.ok());
    EXPECT_EQ(lib.module(), nullptr);
    EXPECT_EQ(lib.path(), orvres::ExecutableDirectory() + "/liborvres-absent.so");
    // This is part of the system's own text for a file that does not exist, so the cause has to
    // reach error() and not just the fact of failure.
    EXPECT_NE(lib.error().find("No such file"), std::string::npos) << lib.error();
    const std::string line = lib.Diagnostic();
    EXPECT_NE(line.find(lib.path()), std::string::npos) << line;
    EXPECT_NE(line.find(lib.error()), std::string::npos) << line;
    // Path and reason together stay on a single line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// dlopen looks up a name without a slash along its search path and could bind some other copy. The
// refusal has to hold even though a library of this name lies beside the executable; path() still
// returns the name as given.
TEST(OrvresLoader, RefusesABareNameThatASearchPathCouldResolve) {
    orvres::Library lib = orvres::Library::OpenPath("liborvres.so");
    EXPECT_FALSE(lib.ok());
    EXPECT_EQ(lib.path(), "liborvres.so");
    EXPECT_FALSE(lib.error().empty());
}

TEST(OrvresLoader, RefusesForeignLibraries) {
    struct Case {
        const char *path;
        const char *reason;  // a piece of the expected reason
    } cases[] = {
        {ORVRES_FAKE_BADABI, "ABI version 99"},
        {ORVRES_FAKE_NOMODULE, "no table of contents"},
        {ORVRES_FAKE_NOENTRY, "orvres_module"},
    };
    // Each refusal must give its own reason, so a library turned down for a different cause fails
    // the case too.
    for (const Case &c : cases) {
        orvres::Library lib = orvres::Library::OpenPath(c.path);
        EXPECT_FALSE(lib.ok()) << c.path;
        EXPECT_EQ(lib.module(), nullptr) << c.path;
        EXPECT_EQ(lib.path(), c.path);
        EXPECT_NE(lib.error().find(c.reason), std::string::npos) << lib.error();
    }
}

TEST(OrvresLoader, CheckModuleCatchesADamagedTableOfContents) {
    // Three strings are announced but the pointer is null. CheckModule returns an empty text for a
    // sound module; a negative count is refused as well, while a count of 0 with a null pointer
    // passes.
    OrvresModule m = {ORVRES_ABI_VERSION, 3, nullptr, 0, nullptr, 0, nullptr, 0, nullptr};
    EXPECT_FALSE(orvres::CheckModule(&m).empty());
    m.string_count = -1;
    EXPECT_FALSE(orvres::CheckModule(&m).empty());
    m.string_count = 0;
    EXPECT_TRUE(orvres::CheckModule(&m).empty());
}

TEST(OrvresLoader, AMovedLibraryKeepsItsTablesLoaded) {
    orvres::Library first = orvres::Library::OpenBesideExecutable();
    ASSERT_TRUE(first.ok());
    // Kept from before the moves: the same address afterwards shows that the loaded module was
    // handed over and not replaced.
    const OrvresModule *m = first.module();
    orvres::Library second = std::move(first);
    EXPECT_FALSE(first.ok());
    ASSERT_EQ(second.module(), m);
    orvres::Library third;
    // Assignment to an existing, empty Library takes another path than the move construction
    // above, so both are covered.
    third = std::move(second);
    ASSERT_NE(orvres::FindString(*third.module(), 1001), nullptr);
    EXPECT_STREQ(orvres::FindString(*third.module(), 1001)->text, "梯形图状态:停止");
}

TEST(OrvresLoader, LookUpsFindEntriesAndMissNonexistentOnes) {
    orvres::Library lib = orvres::Library::OpenBesideExecutable();
    ASSERT_TRUE(lib.ok()) << lib.Diagnostic();
    const OrvresModule &m = *lib.module();
    // The first, the last and ids in the gaps of the string table.
    ASSERT_NE(orvres::FindString(m, 1001), nullptr);
    ASSERT_NE(orvres::FindString(m, 9001), nullptr);
    EXPECT_EQ(orvres::FindString(m, 9001)->id, 9001);
    // 1000 and 9002 lie directly beside the first and last ids, where a search that is off by one
    // would show; 0 and -1 lie far below the range.
    for (int absent : {0, 1000, 1019, 2012, 3007, 5032, 9002, -1})
        EXPECT_EQ(orvres::FindString(m, absent), nullptr) << absent;
    ASSERT_NE(orvres::FindMenu(m, 2000), nullptr);
    EXPECT_EQ(orvres::FindMenu(m, 2000)->id, 2000);
    EXPECT_EQ(orvres::FindMenu(m, 1500), nullptr);
    const OrvresDialog *d = orvres::FindDialog(m, 3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(orvres::FindDialog(m, 7), nullptr);  // the program's own, not here
    // Control ids are looked up within one dialog, hence the dialog has to be found first.
    ASSERT_NE(orvres::FindControl(*d, 111), nullptr);
    EXPECT_EQ(orvres::FindControl(*d, 111)->id, 111);
    EXPECT_EQ(orvres::FindControl(*d, 999), nullptr);
}

}  // namespace
