// The program without its resource library: one line on stderr that names
// the file looked for, a non-zero exit, and no window.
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
    EXPECT_NE(out.find((dir / "liborvres.so").string()), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

}  // namespace
