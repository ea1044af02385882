// The program without its resource library and without a display: one line
// on stderr that names the file looked for and why, a non-zero exit, and no window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

TEST(MissingLibrary, ProgramSaysWhichFileAndStops) {
    namespace fs = std::filesystem;
    ScratchDir scratch;
    const fs::path dir = scratch.path();
    fs::copy_file(CVORVEN_PROGRAM, dir / "cvorven");
    // No display at all: a window would fail loudly instead of appearing.
    const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none ./cvorven 2>&1 >/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 512> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    // One plain line: what is missing, where it was looked for, and why.
    const std::string head = "cvorven: cannot load the resource library " + (dir / "liborvres.so").string() + ": ";
    EXPECT_EQ(out.rfind(head, 0), 0u) << out;
    EXPECT_EQ(out.find("cannot load", head.size()), std::string::npos) << out;
    EXPECT_GT(out.size(), head.size() + 1) << "no reason given: " << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

}  // namespace
