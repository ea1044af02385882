// The program without its resource library: one line on stderr that names the
// file looked for and why, a non-zero exit, and, where a display is present,
// the same text in a box that waits for the user.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tests/support/x_server.h"

namespace {

// The output of the shell command `command`; `status` gets its status as
// pclose gives it (-1 when it did not start).
std::string Output(const std::string& command, int& status) {
    std::string out;
    status = -1;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 512> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    status = pclose(p);
    return out;
}

// How the program's one line on stderr starts when it runs from `dir`; the
// reason follows.
std::string LineStart(const std::filesystem::path& dir) {
    return "cvorven: cannot load the resource library " + (dir / "liborvres.so").string() + ": ";
}

TEST(MissingLibrary, ProgramSaysWhichFileAndStops) {
    namespace fs = std::filesystem;
    ScratchDir scratch;
    const fs::path dir = scratch.path();
    fs::copy_file(CVORVEN_PROGRAM, dir / "cvorven");
    // No display at all: a window would fail loudly instead of appearing.
    const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none ./cvorven 2>&1 >/dev/null";
    int status = 0;
    const std::string out = Output(command, status);
    ASSERT_NE(status, -1) << "cannot run " << command;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    // One plain line: what is missing, where it was looked for, and why.
    const std::string head = LineStart(dir);
    EXPECT_EQ(out.rfind(head, 0), 0u) << out;
    EXPECT_EQ(out.find("cannot load", head.size()), std::string::npos) << out;
    EXPECT_GT(out.size(), head.size() + 1) << "no reason given: " << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

// The box carries the frame's caption.
constexpr char kBoxCaption[] = "ORVEN Corvane";

// What xwininfo lists of the display's windows, their names among it.
std::string WindowTree(const std::string& display) {
    int status = 0;
    return Output("xwininfo -display " + display + " -root -tree 2>/dev/null", status);
}

TEST(MissingLibrary, WithADisplayTheLineAlsoShowsInABox) {
    if (!ProgramOnPath("xwininfo")) GTEST_SKIP() << "nothing to list a display's windows (Debian package x11-utils)";
    XServer server;
    if (std::string why = server.Start("800x600"); !why.empty()) {
        if (!ProgramOnPath("Xvfb")) GTEST_SKIP() << why;
        FAIL() << why;
    }
    namespace fs = std::filesystem;
    ScratchDir scratch;
    const fs::path dir = scratch.path();
    fs::copy_file(CVORVEN_PROGRAM, dir / "cvorven");
    const std::string errors = scratch.file("stderr");

    const pid_t program = ::fork();
    if (program == 0) {
        ::setpgid(0, 0);  // the box's own process goes with the program
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = ::open("/dev/null", O_WRONLY);
        if (err < 0 || null < 0) ::_exit(126);
        ::dup2(err, STDERR_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::setenv("DISPLAY", server.Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::execl("./cvorven", "cvorven", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(program, 0);
    bool shown = false;
    int status = 0;
    bool ended = false;
    for (int waited = 0; waited < 20000 && !shown && !ended; waited += 100) {
        shown = WindowTree(server.Display()).find(kBoxCaption) != std::string::npos;
        ended = ::waitpid(program, &status, WNOHANG) == program;
        if (!shown && !ended) ::usleep(100000);
    }
    // The box waits for the user; the program waits for the box.
    const bool waiting = !ended && ::waitpid(program, &status, WNOHANG) == 0;
    ::kill(-program, SIGTERM);
    if (!ended)
        while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {}
    EXPECT_TRUE(shown) << "no window captioned \"" << kBoxCaption << "\" on " << server.Display()
                       << (ended ? " (the program had ended)" : "");
    EXPECT_TRUE(waiting) << "the program ended while its box stood";

    const std::string out = scratch.get("stderr");
    EXPECT_EQ(out.rfind(LineStart(dir), 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "the toolkit's complaints reached stderr: " << out;
}

}  // namespace
