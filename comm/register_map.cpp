// register_map.cpp - the parameter registers and the element registers of the drive.
#include "comm/register_map.h"

#include <array>

#include "document/records.h"  // ParameterGroupSizes

namespace {

// Parameters that do not follow the running numbering.
struct FixedRegister {
    int code;
    int reg;
};
constexpr FixedRegister kFixed[] = {
    {204, 153}, {208, 154}, {323, 144}, {324, 145}, {325, 146}, {326, 147}, {327, 148},
    {328, 149}, {329, 150}, {406, 157}, {509, 151}, {510, 158}, {511, 159}, {1207, 155},
    {1208, 156}, {1503, 139}, {1504, 140}, {1505, 141}, {1506, 142},
};

// Register of every code 0..1599; -1 where the code is not a parameter.
std::array<int, 1600> BuildTable() {
    std::array<int, 1600> t{};
    t.fill(-1);
    for (const FixedRegister& f : kFixed) t[f.code] = f.reg;
    t[0] = 0;  // parameter 0-00
    int next = 1;
    for (int g = 0; g < kParamGroups; ++g)
        for (int i = 0; i < ParameterGroupSizes[g]; ++i) {
            const int code = 100 * g + i;
            if (code == 0 || t[code] != -1) continue;
            t[code] = next++;
        }
    // 5-07 and 5-08 exchange their registers.
    std::swap(t[507], t[508]);
    return t;
}

}  // namespace

std::optional<int> ParamRegister(int code) {
    static const std::array<int, 1600> kTable = BuildTable();
    if (code < 0 || code >= int(kTable.size()) || kTable[code] < 0) return std::nullopt;
    return kTable[code];
}

int ParamReadCount(int code) { return code == 5 ? 3 : 1; }

ElementRead ElementReadRegisters(int elementType, int n) {
    switch (elementType) {
        case 2: return {4 * n + 651, 1};
        case 3:
        case 4: return {reg::kDriveValues, 12};
        case 5: return {n <= 4 ? 5 * n + 683 : 5 * n + 647, 1};
        default: return {5 * n + 610, 2};  // 1: timer, and any other kind
    }
}

int ElementWriteRegister(int elementType) {
    switch (elementType) {
        case 1: return 0x0303;
        case 2: return 0x0300;
        case 3: return 0x0301;
        case 4: return 0x02FF;
        case 5: return 0x02FE;
        case 6:
        case 7: return 0x0302;
        default: return 0x02FD;
    }
}
