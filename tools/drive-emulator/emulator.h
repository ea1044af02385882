// emulator.h - emulated ORVEN drives on a pseudo-terminal: a thread that reads
// requests from the line, answers them as the drives' register map says, paces
// every reply at the line's bit rate, and misbehaves on request.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/drive-emulator/drive_model.h"
#include "tools/drive-emulator/faults.h"
#include "tools/drive-emulator/pty_line.h"

namespace emu {

struct EmulatorOptions {
    std::vector<int> stations{1};
    DriveSettings drive;
    // The drive's time between the end of a request and the start of its
    // reply.
    std::chrono::microseconds turnaround{500};
    std::vector<FaultRule> faults;
};

class DriveEmulator {
public:
    explicit DriveEmulator(EmulatorOptions options);
    ~DriveEmulator();
    DriveEmulator(const DriveEmulator&) = delete;
    DriveEmulator& operator=(const DriveEmulator&) = delete;

    // Opens the pseudo-terminal and starts serving; false and a reason when
    // the system has none to give.
    bool Start(std::string& error);
    void Stop();
    // The terminal a program opens, e.g. /dev/pts/3.
    const std::string& Path() const { return line_.path; }

    void AddFault(const FaultRule& rule);
    void ClearFaults();
    uint16_t Register(int station, int address);
    void SetRegister(int station, int address, uint16_t value);

    // Every request frame received, in order, and the number of replies
    // written so far; the tests wait on them with a deadline.
    std::vector<std::string> Requests();
    int RepliesSent();
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds deadline);
    bool WaitForReplies(int count, std::chrono::milliseconds deadline);
    // The bits one character takes on the line as the program set it (start,
    // data, parity, stop bits), and its bit rate.
    int BitsPerCharacter();
    int BitRate();

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
    };
    void Serve();
    void OnFrame(const std::string& frame, std::chrono::steady_clock::time_point complete);
    // With m_ held.
    int LineBits();
    int LineRate();
    std::chrono::nanoseconds WireTime(std::size_t characters);
    void Vanish();

    EmulatorOptions options_;
    DriveModel model_;
    PtyLine line_;

    std::mutex m_;
    std::condition_variable changed_;
    bool run_ = false;
    std::vector<FaultRule> faults_;
    std::vector<std::string> requests_;
    std::deque<Pending> pending_;  // replies in the order they are due
    int repliesSent_ = 0;
};

}  // namespace emu
