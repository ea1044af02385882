// scripted_peer.cpp - the scripted drive's pseudo-terminal, its answers and its noise.
#include "tests/comm/scripted_peer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "tools/drive-emulator/drive_model.h"

using Clock = std::chrono::steady_clock;

namespace {

// Plays station 1 of a Modbus ASCII line on a pseudo-terminal, with late, doubled or noisy replies
// as a test orders them. Serve runs on the line's thread: it writes the replies that are due, then
// waits in Receive for a request or the next due moment. OnRequest carries the request out on
// registers_ and queues the reply in pending_. The setters run on the test's thread, so m_ guards
// the state that both sides use.
int Hex(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// The bytes of a well-formed upper-case frame from after its colon to before
// its LRC; empty when it is none.
std::vector<int> Body(const std::string& f) {
    std::vector<int> bytes;
    // The size test comes first because size() - 3 is unsigned. `:010303300001C8` with CR LF has
    // 17 characters, so 14 hex digits make seven bytes, the LRC last.
    if (f.size() < 11 || (f.size() - 3) % 2) return bytes;
    int sum = 0;
    for (std::size_t i = 1; i + 2 < f.size(); i += 2) {
        bytes.push_back(Hex(f[i]) * 16 + Hex(f[i + 1]));
        sum += bytes.back();
    }
    // The LRC is chosen so that all bytes, itself included, add up to a multiple of 256: 0x38 +
    // 0xC8 = 0x100.
    if (sum % 256 != 0) return {};
    bytes.pop_back();
    return bytes;
}

}  // namespace

ScriptedPeer::ScriptedPeer() : registers_(0x10000, 0) {}

ScriptedPeer::~ScriptedPeer() { Stop(); }

bool ScriptedPeer::Start(std::string& error) {
    // Set before the thread starts, or Serve could find run_ false and end at once.
    run_ = true;
    return line_.Start(error, [this] { Serve(); });
}

void ScriptedPeer::Stop() {
    line_.Stop([this] {
        std::lock_guard lock(m_);
        run_ = false;
    });
}

// The script is called with m_ held, so it must not call back into the peer's locking methods.
void ScriptedPeer::SetScript(Script script) {
    std::lock_guard lock(m_);
    script_ = std::move(script);
}

void ScriptedPeer::SetNoise(std::chrono::microseconds low, std::chrono::microseconds high) {
    std::lock_guard lock(m_);
    noiseLow_ = low;
    noiseHigh_ = high;
}

void ScriptedPeer::SetBitRate(int bitsPerSecond) {
    std::lock_guard lock(m_);
    bitRate_ = bitsPerSecond;
}

void ScriptedPeer::SetRegister(int address, uint16_t value) {
    std::lock_guard lock(m_);
    registers_[size_t(address & 0xFFFF)] = value;
}

uint16_t ScriptedPeer::Register(int address) {
    std::lock_guard lock(m_);
    return registers_[size_t(address & 0xFFFF)];
}

std::vector<std::string> ScriptedPeer::Requests() {
    std::lock_guard lock(m_);
    return requests_;
}

std::chrono::nanoseconds ScriptedPeer::WireTime(std::size_t characters) {
    if (bitRate_ == 0) return {};
    return std::chrono::nanoseconds(int64_t(characters) * 10 * 1'000'000'000 / bitRate_);
}

void ScriptedPeer::OnRequest(const std::string& frame, Clock::time_point at) {
    // Counted before any check, so requests that get no answer also use up a number.
    const int n = int(requests_.size());
    requests_.push_back(frame);
    const std::vector<int> b = Body(frame);
    if (b.size() < 6 || b[0] != 1) return;  // not for station 1
    const int function = b[1], address = b[2] << 8 | b[3], word = b[4] << 8 | b[5];
    std::string reply;
    switch (function) {
        case 0x03: {
            std::vector<int> data{2 * word};
            for (int i = 0; i < word; ++i) {
                const uint16_t v = registers_[size_t((address + i) & 0xFFFF)];
                data.push_back(v >> 8);
                data.push_back(v & 0xFF);
            }
            reply = emu::BuildFrame(1, function, data);
            break;
        }
        case 0x06: registers_[size_t(address)] = uint16_t(word); [[fallthrough]];
        case 0x08: reply = emu::BuildFrame(1, function, {b.begin() + 2, b.end()}); break;
        case 0x10:
            for (int i = 0; i < word && 7 + 2 * i < int(b.size()); ++i)
                registers_[size_t((address + i) & 0xFFFF)] = uint16_t(b[7 + 2 * i] << 8 | b[8 + 2 * i]);
            reply = emu::BuildFrame(1, function, {b[2], b[3], b[4], b[5]});
            break;
        default: return;
    }
    const Answer answer = script_ ? script_(n, frame) : Answer{};
    if (answer.twice) reply += reply;
    // One reply after the other, as a drive gives them.
    Clock::time_point start = at + WireTime(frame.size()) + answer.delay;
    // Keeps pending_ sorted by due time, which lets Serve look at its front alone.
    if (!pending_.empty()) start = std::max(start, pending_.back().due);
    // Due when the last character would have arrived: at 9600 bit/s a 15-character reply takes
    // 15.6 ms, and it is then written in one go.
    pending_.push_back({start + WireTime(reply.size()), std::move(reply)});
}

void ScriptedPeer::Serve() {
    Clock::time_point nextNoise{};
    for (;;) {
        Clock::time_point next = Clock::time_point::max();
        {
            std::lock_guard lock(m_);
            if (!run_) return;
            const Clock::time_point now = Clock::now();
            while (!pending_.empty() && pending_.front().due <= now) {
                const std::string& bytes = pending_.front().bytes;
                [[maybe_unused]] ssize_t w = ::write(line_.master, bytes.data(), bytes.size());
                pending_.pop_front();
            }
            if (!pending_.empty()) next = pending_.front().due;
            if (noiseHigh_.count() > 0) {
                if (nextNoise <= now) {
                    // The first pass only draws a time; the zero nextNoise marks that none was
                    // drawn yet.
                    if (nextNoise != Clock::time_point{} && ::write(line_.master, "\n", 1) != 1) {
                        // A full line drops the noise, as a wire would.
                    }
                    std::uniform_int_distribution<long> gap(noiseLow_.count(), noiseHigh_.count());
                    nextNoise = now + std::chrono::microseconds(gap(random_));
                }
                next = std::min(next, nextNoise);
            }
        }
        // m_ is released by now, for the callback takes it again and std::mutex cannot be locked
        // twice by one thread.
        const bool on = line_.Receive(next, [this](const std::string& frame, Clock::time_point first, Clock::time_point) {
            std::lock_guard lock(m_);
            OnRequest(frame, first);
            return true;
        });
        if (!on) return;
    }
}
