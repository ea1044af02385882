// pty_line.h - the pseudo-terminal an emulated drive serves on: both ends, the
// serving thread, and a pipe that releases that thread from its wait.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace emu {

struct PtyLine {
    int master = -1;
    int slave = -1;  // held open so the line stays up between the program's opens
    int wake[2] = {-1, -1};
    std::string path;  // the terminal a program opens, e.g. /dev/pts/3
    std::thread thread;
    std::string frame;  // the request being received, from its colon
    std::chrono::steady_clock::time_point frameStart;

    // Opens the line and runs `serve` on its own thread; false and a reason
    // when the system has no pseudo-terminal to give.
    bool Start(std::string& error, std::function<void()> serve);
    // `halt` tells the thread to end (its loop checks after each wake); then
    // the thread is joined and the line closed.
    void Stop(const std::function<void()>& halt);

    // Opens both ends, the program's end raw at 38400 bit/s until the program
    // sets its own format, and the wake pipe; false and a reason on failure,
    // with nothing left open.
    bool Open(std::string& error);
    // The request frames the program sends, from colon to line feed, with the
    // times their first byte and their last byte were read; false stops.
    using FrameSink = std::function<bool(const std::string& frame, std::chrono::steady_clock::time_point first,
                                         std::chrono::steady_clock::time_point last)>;
    // Waits until the program sends, a Wake, or `until` (max(): no limit),
    // and hands what arrived to `sink`; false when the wait failed or the
    // sink said stop.
    bool Receive(std::chrono::steady_clock::time_point until, const FrameSink& sink);
    void Wake();
    // Empties the wake pipe after the thread woke.
    void Drain();
    void Close();
};

}  // namespace emu
