// drive_model.cpp - register files of the emulated drives and their answers to requests.
//
// The emulator frames and checks with its own code on purpose, so that a
// mistake in the program's frame code is not mirrored by its test peer.
#include "tools/drive-emulator/drive_model.h"

#include <cstdio>

namespace emu {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bytes between ":" and CR LF, LRC included; nothing when not a frame.
std::optional<std::vector<int>> FrameBytes(std::string_view f) {
    if (f.size() < 9 || f.front() != ':' || f.substr(f.size() - 2) != "\r\n" || (f.size() - 3) % 2) return std::nullopt;
    std::vector<int> bytes;
    int sum = 0;
    for (std::size_t i = 1; i + 2 < f.size(); i += 2) {
        const int hi = Hex(f[i]), lo = Hex(f[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(hi * 16 + lo);
        sum += bytes.back();
    }
    if (sum % 256 != 0) return std::nullopt;  // the LRC makes the sum 0
    bytes.pop_back();
    return bytes;
}

int WordOf(const std::vector<int>& b, std::size_t at) { return b[at] << 8 | b[at + 1]; }

}  // namespace

bool IsDriveRegister(int a) {
    return (a >= 0x0000 && a <= 0x009F) || (a >= 0x0101 && a <= 0x0102) || (a >= 0x0120 && a <= 0x012E) ||
           (a >= 0x0200 && a <= 0x0303) || (a >= 0x0330 && a <= 0x0331);
}

bool IsReadOnlyRegister(int a) { return a == 0x0086 || a == 0x0087; }

std::string BuildFrame(int station, int function, const std::vector<int>& bytes) {
    std::string f = ":";
    char pair[3];
    int sum = station + function;
    std::snprintf(pair, sizeof pair, "%02X", station);
    f += pair;
    std::snprintf(pair, sizeof pair, "%02X", function);
    f += pair;
    for (int b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b & 0xFF);
        f += pair;
        sum += b & 0xFF;
    }
    std::snprintf(pair, sizeof pair, "%02X", (256 - sum % 256) % 256);
    f += pair;
    f += "\r\n";
    return f;
}

std::string ExceptionFrame(int station, int function, int code) { return BuildFrame(station, function | 0x80, {code}); }

DriveModel::DriveModel(const std::vector<int>& stations, DriveSettings settings) {
    for (int s : stations) {
        Registers r(kRegisterSpace, 0);
        r[0x0009] = 3;        // parameter 1-00: the PLC runs the drive
        r[0x0018] = 6000;     // 3-00: upper frequency limit 60.00 Hz
        r[0x0019] = 0;        // 3-01: lower limit
        r[0x0086] = uint16_t(settings.modelCode);
        r[0x0087] = uint16_t(settings.version);
        r[0x0125] = 2200;     // output voltage 220.0 V when running; shown as is
        r[0x0126] = 310;      // DC bus 310 V
        stations_.emplace(s, std::move(r));
    }
}

std::vector<int> DriveModel::Stations() const {
    std::vector<int> s;
    for (const auto& [number, regs] : stations_) s.push_back(number);
    return s;
}

uint16_t DriveModel::Register(int station, int address) const {
    const auto it = stations_.find(station);
    return it == stations_.end() || address < 0 || address >= kRegisterSpace ? 0 : it->second[address];
}

void DriveModel::SetRegister(int station, int address, uint16_t value) {
    const auto it = stations_.find(station);
    if (it != stations_.end() && address >= 0 && address < kRegisterSpace) it->second[address] = value;
}

// A write as the drive takes it: most registers just hold the word; the
// command registers act.
void DriveModel::Write(Registers& r, int address, uint16_t v) {
    switch (address) {
        case 0x0331:  // erase the ladder program and its blocks
            if (v == 1)
                for (int a = 0x0200; a <= 0x02FB; ++a) r[a] = 0;
            return;
        case 0x0101: {  // command word
            const bool run = v & 1, reverse = v & 2;
            r[0x0120] = uint16_t((r[0x0120] & ~3u) | (run ? 1 : 0) | (reverse ? 2 : 0));
            if (v & 8) r[0x0121] = 0;  // fault reset; the drive clears the bit itself
            const int terminals = (v >> 5) & 0x7F, relays = (v >> 12) & 3;
            r[0x0122] = uint16_t(terminals | relays << 10);
            r[0x0101] = uint16_t(v & ~8u);
            r[0x0124] = run ? r[0x0123] : 0;
            return;
        }
        case 0x0102:  // frequency command: the set frequency, and the output while running
            r[0x0102] = v;
            r[0x0123] = v;
            r[0x0124] = (r[0x0120] & 1) ? v : 0;
            return;
        default: r[address] = v;
    }
}

std::optional<std::string> DriveModel::Answer(int station, Registers& r, int function, const std::vector<int>& b) {
    const int a = b.size() >= 4 ? WordOf(b, 0) : -1;
    const auto refuse = [&](int code) { return ExceptionFrame(station, function, code); };
    const auto outside = [](int first, int count) {
        for (int i = 0; i < count; ++i)
            if (!IsDriveRegister(first + i)) return true;
        return false;
    };
    const auto readOnly = [](int first, int count) {
        for (int i = 0; i < count; ++i)
            if (IsReadOnlyRegister(first + i)) return true;
        return false;
    };
    switch (function) {
        case 0x03: {
            if (b.size() != 4) return refuse(kDataCountError);
            const int count = WordOf(b, 2);
            if (count < 1 || count > kMaxReadWords) return refuse(kDataCountError);
            if (outside(a, count)) return refuse(kAddressError);
            std::vector<int> data{2 * count};
            for (int i = 0; i < count; ++i) {
                data.push_back(r[a + i] >> 8);
                data.push_back(r[a + i] & 0xFF);
            }
            return BuildFrame(station, function, data);
        }
        case 0x06:
            if (b.size() != 4) return refuse(kDataCountError);
            if (outside(a, 1)) return refuse(kAddressError);
            if (readOnly(a, 1)) return refuse(kWriteModeError);
            Write(r, a, uint16_t(WordOf(b, 2)));
            return BuildFrame(station, function, b);
        case 0x08:
            // Diagnostics: only sub-function 0, return query data.
            if (b.size() != 4) return refuse(kDataCountError);
            if (a != 0) return refuse(kFunctionCodeError);
            return BuildFrame(station, function, b);
        case 0x10: {
            if (b.size() < 5) return refuse(kDataCountError);
            const int count = WordOf(b, 2);
            if (count < 1 || count > kMaxWriteWords || b[4] != 2 * count || int(b.size()) != 5 + 2 * count)
                return refuse(kDataCountError);
            if (outside(a, count)) return refuse(kAddressError);
            if (readOnly(a, count)) return refuse(kWriteModeError);
            for (int i = 0; i < count; ++i) Write(r, a + i, uint16_t(WordOf(b, 5 + 2 * i)));
            return BuildFrame(station, function, {b[0], b[1], b[2], b[3]});
        }
        default: return refuse(kFunctionCodeError);
    }
}

std::optional<std::string> DriveModel::Handle(std::string_view frame) {
    const std::optional<std::vector<int>> bytes = FrameBytes(frame);
    if (!bytes || bytes->size() < 2) return std::nullopt;
    const int station = (*bytes)[0], function = (*bytes)[1];
    const std::vector<int> body(bytes->begin() + 2, bytes->end());
    if (station == 0) {
        // Broadcast: every drive acts on a write, none answers.
        if (function == 0x06 || function == 0x10)
            for (auto& [number, regs] : stations_) Answer(number, regs, function, body);
        return std::nullopt;
    }
    const auto it = stations_.find(station);
    if (it == stations_.end()) return std::nullopt;
    return Answer(station, it->second, function, body);
}

}  // namespace emu
