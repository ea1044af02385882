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

// Standard Modbus exception codes.
inline constexpr int kIllegalFunction = 0x01;
inline constexpr int kIllegalAddress = 0x02;
inline constexpr int kIllegalValue = 0x03;

inline constexpr int kRegisterSpace = 0x0332;  // 0x0000..0x0331

struct DriveSettings {
    int modelCode = 1205;  // ORV-2P5
    int version = 300;     // 3.00
};

// The register map the program uses; anything else is an illegal address.
bool IsDriveRegister(int address);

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
