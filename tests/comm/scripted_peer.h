// scripted_peer.h - a drive on a pseudo-terminal whose replies follow a script
// (late, twice, noise between them), to pin the link's faults at chosen moments.
// Unlike the emulator it knows no register map: every register holds what the
// test put there, and it answers 03, 06, 08 and 10 for station 1.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/drive-emulator/pty_line.h"

class ScriptedPeer {
public:
    struct Answer {
        std::chrono::microseconds delay{0};  // after the request, on top of the wire time
        bool twice = false;                  // the reply again, in the same write
    };
    // How to answer request `n` (from 0); called on the peer's thread.
    using Script = std::function<Answer(int n, const std::string& request)>;

    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // Opens the pseudo-terminal and starts answering; false and a reason when
    // the system has none to give.
    bool Start(std::string& error);
    void Stop();
    const std::string& Path() const { return line_.path; }

    void SetScript(Script script);
    // A lone line feed every `low` to `high`, never inside a reply.
    void SetNoise(std::chrono::microseconds low, std::chrono::microseconds high);
    // Paces each reply at this rate (10 bits a character); 0: at once.
    void SetBitRate(int bitsPerSecond);
    void SetRegister(int address, uint16_t value);
    uint16_t Register(int address);
    std::vector<std::string> Requests();

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
    };
    void Serve();
    // With m_ held.
    void OnRequest(const std::string& frame, std::chrono::steady_clock::time_point at);
    std::chrono::nanoseconds WireTime(std::size_t characters);

    emu::PtyLine line_;

    std::mutex m_;
    bool run_ = false;
    Script script_;
    std::chrono::microseconds noiseLow_{0}, noiseHigh_{0};
    int bitRate_ = 0;
    std::mt19937 random_{12345};
    std::vector<uint16_t> registers_;
    std::vector<std::string> requests_;
    std::deque<Pending> pending_;
};
