// x_server.h - a virtual X server of a test's own (Xvfb), for what only a real
// display shows: a window manager's frame, a box shown before the toolkit is up.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>

inline bool ProgramOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

class XServer {
public:
    // Empty when the server takes connections, else why not.
    std::string Start(const std::string& size) {
        if (!ProgramOnPath("Xvfb")) return "no X server to test on (Debian package xvfb)";
        int fds[2];
        if (::pipe(fds) != 0) return "no pipe";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that dies takes its server along
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen = size + "x24";
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) return "the X server did not start";
        display_ = ":" + number;
        return {};
    }
    const std::string& Display() const { return display_; }
    ~XServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {}
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};
