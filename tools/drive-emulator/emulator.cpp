// emulator.cpp - the pseudo-terminal, the pacing and the faults of the emulated drives.
#include "tools/drive-emulator/emulator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace emu {

using Clock = std::chrono::steady_clock;

namespace {

int BaudOf(speed_t s) {
    switch (s) {
        case B1200: return 1200;
        case B2400: return 2400;
        case B4800: return 4800;
        case B9600: return 9600;
        case B19200: return 19200;
        case B38400: return 38400;
        case B57600: return 57600;
        case B115200: return 115200;
        default: return 38400;
    }
}

// The reply as the fault makes it, or nothing to send.
std::optional<std::string> Misbehave(const FaultRule& rule, int station, int function, const std::string& reply) {
    switch (rule.fault) {
        case Fault::NoReply:
        case Fault::PortVanishes: return std::nullopt;
        case Fault::LateReply: return reply;
        case Fault::BadLrc: {
            std::string r = reply;
            char& last = r[r.size() - 3];
            last = last == '0' ? '1' : '0';
            return r;
        }
        case Fault::Garbage: return "\x7F?#~" + reply;
        case Fault::CutShort: return reply.substr(0, reply.size() / 2) + "\r\n";
        case Fault::OtherStation: {
            // The same answer in the name of the next station, its LRC mended.
            std::vector<int> bytes;
            for (std::size_t i = 5; i + 5 < reply.size(); i += 2) bytes.push_back(std::stoi(reply.substr(i, 2), nullptr, 16));
            return BuildFrame(station % 254 + 1, std::stoi(reply.substr(3, 2), nullptr, 16), bytes);
        }
        case Fault::Exception: return ExceptionFrame(station, function, rule.exceptionCode);
    }
    return reply;
}

}  // namespace

DriveEmulator::DriveEmulator(EmulatorOptions options)
    : options_(std::move(options)), model_(options_.stations, options_.drive), faults_(options_.faults) {}

DriveEmulator::~DriveEmulator() { Stop(); }

bool DriveEmulator::Start(std::string& error) {
    run_ = true;
    return line_.Start(error, [this] { Serve(); });
}

void DriveEmulator::Stop() {
    line_.Stop([this] {
        std::lock_guard lock(m_);
        run_ = false;
    });
}

void DriveEmulator::AddFault(const FaultRule& rule) {
    std::lock_guard lock(m_);
    faults_.push_back(rule);
}

void DriveEmulator::ClearFaults() {
    std::lock_guard lock(m_);
    faults_.clear();
}

uint16_t DriveEmulator::Register(int station, int address) {
    std::lock_guard lock(m_);
    return model_.Register(station, address);
}

void DriveEmulator::SetRegister(int station, int address, uint16_t value) {
    std::lock_guard lock(m_);
    model_.SetRegister(station, address, value);
}

std::vector<std::string> DriveEmulator::Requests() {
    std::lock_guard lock(m_);
    return requests_;
}

int DriveEmulator::RepliesSent() {
    std::lock_guard lock(m_);
    return repliesSent_;
}

bool DriveEmulator::WaitForRequests(std::size_t count, std::chrono::milliseconds deadline) {
    std::unique_lock lock(m_);
    return changed_.wait_for(lock, deadline, [&] { return requests_.size() >= count; });
}

bool DriveEmulator::WaitForReplies(int count, std::chrono::milliseconds deadline) {
    std::unique_lock lock(m_);
    return changed_.wait_for(lock, deadline, [&] { return repliesSent_ >= count; });
}

int DriveEmulator::BitsPerCharacter() {
    std::lock_guard lock(m_);
    return LineBits();
}

int DriveEmulator::BitRate() {
    std::lock_guard lock(m_);
    return LineRate();
}

int DriveEmulator::LineBits() {
    termios t{};
    if (line_.slave < 0 || tcgetattr(line_.slave, &t) != 0) return 10;
    const int data = (t.c_cflag & CSIZE) == CS7 ? 7 : (t.c_cflag & CSIZE) == CS6 ? 6 : (t.c_cflag & CSIZE) == CS5 ? 5 : 8;
    return 1 + data + ((t.c_cflag & PARENB) ? 1 : 0) + ((t.c_cflag & CSTOPB) ? 2 : 1);
}

int DriveEmulator::LineRate() {
    termios t{};
    if (line_.slave < 0 || tcgetattr(line_.slave, &t) != 0) return 38400;
    return BaudOf(cfgetospeed(&t));
}

std::chrono::nanoseconds DriveEmulator::WireTime(std::size_t characters) {
    return std::chrono::nanoseconds(int64_t(characters) * LineBits() * 1'000'000'000 / LineRate());
}

// With m_ held: answers one request frame that finished arriving at `complete`.
void DriveEmulator::OnFrame(const std::string& frame, Clock::time_point complete) {
    requests_.push_back(frame);
    changed_.notify_all();
    const std::optional<std::string> reply = model_.Handle(frame);
    if (!reply) return;
    const int station = std::stoi(frame.substr(1, 2), nullptr, 16);
    const int function = std::stoi(frame.substr(3, 2), nullptr, 16);
    std::string bytes = *reply;
    std::chrono::nanoseconds extra{0};
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->count == 0 || (it->station != 0 && it->station != station)) continue;
        const FaultRule rule = *it;
        if (it->count > 0 && --it->count == 0) faults_.erase(it);
        if (rule.fault == Fault::PortVanishes) {
            Vanish();
            return;
        }
        const std::optional<std::string> faulty = Misbehave(rule, station, function, bytes);
        if (!faulty) return;
        bytes = *faulty;
        if (rule.fault == Fault::LateReply) extra = std::chrono::milliseconds(rule.delayMs);
        break;
    }
    // A drive answers in order: a reply starts only when the one before it
    // has gone out.
    Clock::time_point start = complete + options_.turnaround + extra;
    if (!pending_.empty()) start = std::max(start, pending_.back().due);
    pending_.push_back(Pending{start + WireTime(bytes.size()), std::move(bytes)});
}

void DriveEmulator::Vanish() {
    // With m_ held. The program's end of the line sees a hang-up.
    ::close(line_.master);
    ::close(line_.slave);
    line_.master = line_.slave = -1;
    pending_.clear();
}

void DriveEmulator::Serve() {
    // A reply goes out when it is due, to a few microseconds: the timer
    // slack (50 us by default) and the wake-up of an idle processor would
    // each make the drive slower than its turn-around. So the thread sleeps
    // until shortly before a reply is due and waits out the rest awake.
    prctl(PR_SET_TIMERSLACK, 1UL);
    constexpr auto kAwake = std::chrono::microseconds(300);
    for (;;) {
        Clock::time_point next = Clock::time_point::max();  // none: until a request or the release
        {
            std::unique_lock lock(m_);
            if (!run_) return;
            if (!pending_.empty() && pending_.front().due - Clock::now() < kAwake) {
                // Only this thread adds to or takes from pending_.
                const Clock::time_point due = pending_.front().due;
                lock.unlock();
                while (Clock::now() < due) std::this_thread::yield();
                lock.lock();
            }
            // Replies whose time has come go out whole: their last byte
            // arrives when it would on the wire.
            while (!pending_.empty() && pending_.front().due <= Clock::now()) {
                const std::string& b = pending_.front().bytes;
                if (line_.master >= 0 && ::write(line_.master, b.data(), b.size()) == ssize_t(b.size())) ++repliesSent_;
                pending_.pop_front();
                changed_.notify_all();
            }
            if (!pending_.empty()) next = pending_.front().due - kAwake;
        }
        const bool on = line_.Receive(next, [this](const std::string& frame, Clock::time_point first, Clock::time_point last) {
            std::lock_guard lock(m_);
            // The request ends on the wire one character time a character after its first.
            OnFrame(frame, std::max(last, first + WireTime(frame.size())));
            return line_.master >= 0;  // not vanished
        });
        if (!on) return;
    }
}

}  // namespace emu
