// register_map.h - the drive's holding registers that the program reads and
// writes, and the register of every inverter parameter.
#pragma once

#include <optional>

namespace reg {
inline constexpr int kFrequencyLimits = 0x0018;    // parameters 3-00 and 3-01
inline constexpr int kOperationMode = 0x0009;      // parameter 1-00
inline constexpr int kInputFunctions = 0x0035;     // parameters of input terminals 1..7
inline constexpr int kModelCode = 0x0086;          // parameter 15-00
inline constexpr int kVersion = 0x0087;            // parameter 15-01: firmware version times 100
inline constexpr int kPassword = 0x0098;           // 0: no password
inline constexpr int kCommandWord = 0x0101;
inline constexpr int kFrequencyCommand = 0x0102;
inline constexpr int kDriveStatus = 0x0120;        // 0x0120..0x0122: run state, fault, terminals
inline constexpr int kDriveValues = 0x0123;        // 0x0123..0x012E: twelve monitor values
inline constexpr int kProgramImage = 0x0200;       // 0x0200..0x02FB
inline constexpr int kProgramImageEnd = 0x02FB;
inline constexpr int kPlcBitImage = 0x02FC;        // eight words, 0x02FC..0x0303
inline constexpr int kPlcRunState = 0x0330;        // read; write 1 run, 0 stop
inline constexpr int kClearProgram = 0x0331;       // write 1 to erase the program
}  // namespace reg

// The register of the parameter with code group * 100 + index (0-05 is 5,
// 15-06 is 1506), or nothing for a code that is not in the parameter set, so
// that a caller never reads or writes a register it did not mean.
[[nodiscard]] std::optional<int> ParamRegister(int code);
// The number of words a parameter read takes: 3 for 0-05, else 1.
int ParamReadCount(int code);

// The register and word count of CommPg::ReadElement, by ElementType and
// ElementNumber: the live values at the end of each block's image area.
struct ElementRead {
    int address;
    int count;
};
ElementRead ElementReadRegisters(int elementType, int elementNumber);
// The register of CommPg::WriteElement and CommPg::ReadElementWord.
int ElementWriteRegister(int elementType);
