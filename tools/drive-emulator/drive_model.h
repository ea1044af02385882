// drive_model.h - the emulated drives' registers and what a drive does with
// one Modbus ASCII request: pure, without a line or a clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

// The drives' own exception codes (not the standard 01 to 04): the program
// has a text for each.
inline constexpr int kFunctionCodeError = 0x51;  // a function the drive has not
inline constexpr int kAddressError = 0x52;       // a register outside the map
inline constexpr int kDataCountError = 0x53;     // count 0, too many, or a byte count off
inline constexpr int kWriteModeError = 0x55;     // a write to a register that is only read

inline constexpr int kMaxReadWords = 125;
inline constexpr int kMaxWriteWords = 123;

inline constexpr int kRegisterSpace = 0x0332;  // 0x0000..0x0331

struct DriveSettings {
    int modelCode = 1205;  // ORV-2P5
    int version = 300;     // 3.00
};

// The register map the program uses; anything else is an address error.
bool IsDriveRegister(int address);
// The model code and version registers, which the drive alone sets.
bool IsReadOnlyRegister(int address);

class DriveModel {
public:
    DriveModel(const std::vector<int>& stations, DriveSettings settings);

    bool Serves(int station) const { return stations_.count(station) != 0; }
    std::vector<int> Stations() const;

    // The reply frame (":" to CR LF) to a request frame, or nothing: for a
    // frame that is not well formed (wrong LRC, not hex, cut), for a station
    // not served, and for every broadcast (station 0), which acts on all
    // stations and is never answered.
    std::optional<std::string> Handle(std::string_view frame);

    uint16_t Register(int station, int address) const;
    void SetRegister(int station, int address, uint16_t value);

private:
    using Registers = std::vector<uint16_t>;
    void Write(Registers& r, int address, uint16_t value);
    std::optional<std::string> Answer(int station, Registers& r, int function, const std::vector<int>& bytes);
    std::map<int, Registers> stations_;
};

// ":" station function, the bytes, LRC, CR LF, all in upper-case hex.
std::string BuildFrame(int station, int function, const std::vector<int>& bytes);
std::string ExceptionFrame(int station, int function, int code);

}  // namespace emu
