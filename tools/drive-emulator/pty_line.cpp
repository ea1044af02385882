// pty_line.cpp - opening and closing an emulated drive's pseudo-terminal.
#include "tools/drive-emulator/pty_line.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace emu {

bool PtyLine::Open(std::string& error) {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        // The reason is taken before Close, whose own calls may change errno.
        error = std::string("no pseudo-terminal: ") + std::strerror(errno);
        Close();
        return false;
    }
    path = name;
    // The slave stays open on this side as well: the emulator reads the program's line settings
    // through it, and the master sees no hang-up when a program closes its end.
    slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The pipe must not block, since Drain reads until nothing is left.
    if (slave < 0 || ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("cannot set up the pseudo-terminal: ") + std::strerror(errno);
        Close();
        return false;
    }
    // Raw: nothing is echoed or changed.
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    cfsetispeed(&t, B38400);
    cfsetospeed(&t, B38400);
    tcsetattr(slave, TCSANOW, &t);
    // The serving thread writes replies with the emulator's mutex held; a full terminal buffer
    // must not stall it there.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    return true;
}

bool PtyLine::Start(std::string& error, std::function<void()> serve) {
    if (!Open(error)) return false;
    thread = std::thread(std::move(serve));
    return true;
}

// The order matters: halt clears the run flag before the wake-up, or the thread could use up the
// wake byte, find the flag still set and sleep again. Close waits for the join because the thread
// uses these descriptors.
void PtyLine::Stop(const std::function<void()>& halt) {
    if (thread.joinable()) {
        halt();
        Wake();
        thread.join();
    }
    Close();
}

bool PtyLine::Receive(std::chrono::steady_clock::time_point until, const FrameSink& sink) {
    using Clock = std::chrono::steady_clock;
    timespec wait{};
    timespec* timeout = nullptr;
    if (until != Clock::time_point::max()) {
        // A time already past becomes a zero wait, as ppoll refuses a negative one. 1.5 s splits
        // into 1 s and 500,000,000 ns.
        const int64_t ns = std::max<int64_t>(0, std::chrono::nanoseconds(until - Clock::now()).count());
        wait = {time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
        timeout = &wait;
    }
    pollfd fds[2] = {{wake[0], POLLIN, 0}, {master, POLLIN, 0}};
    if (::ppoll(fds, 2, timeout, nullptr) < 0 && errno != EINTR) return false;
    if (fds[0].revents) Drain();
    if (!(fds[1].revents & POLLIN)) return true;
    char chunk[512];
    const ssize_t n = ::read(master, chunk, sizeof chunk);
    const Clock::time_point now = Clock::now();
    for (ssize_t i = 0; i < n; ++i) {
        const char c = chunk[i];
        // A colon restarts the frame even in the middle of one, so a request that broke off is
        // dropped. The frame outlives the call, so a request may arrive over several reads.
        if (c == ':') {
            frame.clear();
            frameStart = now;
        }
        if (frame.empty() && c != ':') continue;  // noise between frames
        frame += c;
        if (c == '\n') {
            const std::string whole = std::move(frame);
            frame.clear();
            if (!sink(whole, frameStart, now)) return false;
        } else if (frame.size() > 600) {
            // Once cleared, the remainder of an overlong frame is skipped as noise until the next
            // colon.
            frame.clear();
        }
    }
    return true;
}

void PtyLine::Wake() {
    const char c = 1;
    // The result can be ignored: if the pipe is full, the bytes in it already wake the thread.
    [[maybe_unused]] ssize_t r = ::write(wake[1], &c, 1);
}

void PtyLine::Drain() {
    char drain[16];
    while (::read(wake[0], drain, sizeof drain) > 0) {
    }
}

void PtyLine::Close() {
    for (int* fd : {&master, &slave, &wake[0], &wake[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

}  // namespace emu
