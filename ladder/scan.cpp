// scan.cpp - the ladder scan: contact evaluation, the link join and the coil stage.
#include "ladder/scan.h"

#include <array>

#include "ladder/rows.h"
#include "ladder/sim_state.h"
#include "document/mode_flags.h"
#include "document/records.h"

namespace {

constexpr std::array<uint8_t, 128> BuildJoinTable() {
    std::array<uint8_t, 128> table{};
    for (int code = 0; code < 128; ++code) {
        uint8_t result = 0;
        int start = 0;
        // Runs of lines joined one to the next; a run is on when any line in it is.
        for (int line = 0; line < 4; ++line) {
            const bool joinedToNext = line < 3 && (code >> (6 - line) & 1);
            if (joinedToNext) continue;
            uint8_t run = 0;
            for (int i = start; i <= line; ++i) run |= uint8_t(8 >> i);
            if (code & run) result |= run;
            start = line + 1;
        }
        table[code] = result;
    }
    return table;
}
constexpr std::array<uint8_t, 128> kJoinTable = BuildJoinTable();

// Where a device letter's state lives and which numbers it has.
struct DeviceKind {
    char letter;
    int row;       // DeviceStates row, or -1 for the control blocks' F words
    int highest;   // numbers 1..highest exist
};
constexpr DeviceKind kDeviceKinds[] = {
    {'I', kInputRow, DeviceNumberCount('I')}, {'Q', kOutputRow, DeviceNumberCount('Q')},
    {'M', kAuxRelayRow, DeviceNumberCount('M')}, {'T', kTimerRow, DeviceNumberCount('T')},
    {'C', kCounterRow, DeviceNumberCount('C')}, {'G', kAnalogCompareRow, DeviceNumberCount('G')},
    {'H', kEncoderCompareRow, DeviceNumberCount('H')}, {'F', -1, DeviceNumberCount('F')},
};

// The kind of an upper-case device letter with number n, or null when the
// letter or the number is unknown (damaged file or drive data): such a contact
// never conducts and such a coil does nothing.
const DeviceKind* FindDevice(uint8_t upper, int n) {
    for (const DeviceKind& k : kDeviceKinds)
        if (k.letter == upper) return n >= 1 && n <= k.highest ? &k : nullptr;
    return nullptr;
}

int32_t& EnableWord(BlockKind kind, int n) { return Simulation.BlockEnable[int(kind)][n]; }

// A rising edge contact D at cell position p.
bool EvaluateRise(int p, bool powered) {
    uint8_t& out = Simulation.EdgeRiseOutputs[p];
    uint8_t& armed = Simulation.EdgeMemory[p];
    if (!powered) {
        out = 0;
        armed = 1;
    } else if (armed) {
        out = 1;
        armed = 0;
    } else {
        out = 0;
    }
    return out == 1;
}

// A falling edge contact d at cell position p; it conducts by itself, for the
// one scan after the power before it went off.
bool EvaluateFall(int p, bool powered) {
    uint8_t& out = Simulation.EdgeFallOutputs[p];
    uint8_t& wasOn = Simulation.EdgeMemory[p];
    if (powered) {
        out = 1;
        wasOn = 1;
    } else if (wasOn) {
        out = 0;
        wasOn = 0;
    } else {
        out = 1;
    }
    return out == 0;
}

// Whether contact `column` (0..2) of a line passes power on, given the power before it.
bool ContactPasses(int line, int column, bool powered) {
    const int k = 3 * column;
    const uint8_t letter = LineCell(line, k);
    const int p = 1 + kCellsPerLine * line + k;
    switch (letter) {
    case ' ': return false;
    case '-': return powered;
    case 'D': return column > 0 && EvaluateRise(p, powered);
    case 'd': return column > 0 && EvaluateFall(p, powered);
    default: return powered && DeviceIsOn(letter, LineCell(line, k + 1));
    }
}

void SetBit0(int32_t& word, bool on) { word = on ? (word | kEnableCoil) : (word & ~kEnableCoil); }

void RelayCoil(uint8_t mode, uint8_t& state, uint8_t& toggleMemory, bool power) {
    switch (mode) {
    case kCoilPlain: state = power ? 1 : 0; break;
    case kCoilToggle:
        if (power && toggleMemory == 0) {
            state = state ? 0 : 1;
            toggleMemory = 1;
        } else if (!power && toggleMemory == 1) {
            toggleMemory = 0;
        }
        break;
    case kCoilReset: if (power) state = 0; break;
    case kCoilSet: if (power) state = 1; break;
    default: break;  // an unknown mode does nothing
    }
}

void CoilStage(int line, bool power) {
    const uint8_t mode = LineCell(line, 9);
    const uint8_t letter = LineCell(line, 10);
    const int n = HexDigitValue(LineCell(line, 11));
    if (!FindDevice(letter, n)) return;
    SimulationStateRecord& s = Simulation;
    switch (letter) {
    case 'Q': RelayCoil(mode, s.DeviceStates[kOutputRow][n], s.ToggleCoilMemory[0][line], power); break;
    case 'M': RelayCoil(mode, s.DeviceStates[kAuxRelayRow][n], s.ToggleCoilMemory[1][line], power); break;
    case 'T':
        if (mode == kCoilPlain) SetBit0(EnableWord(BlockKind::Timer, n), power);
        break;
    case 'C':
        SetBit0(EnableWord(BlockKind::Counter, n), power);
        if (!power) s.CounterArmed[n] = 1;
        break;
    case 'G': SetBit0(EnableWord(BlockKind::AnalogCompare, n), power); break;
    case 'H': SetBit0(EnableWord(BlockKind::EncoderCompare, n), power); break;
    case 'F':
        if (power) {
            // One control block drives the drive: the later powered line wins.
            for (int other = 1; other <= kControlBlockCount; ++other)
                if (other != n) EnableWord(BlockKind::ControlBlock, other) = 0;
        }
        SetBit0(EnableWord(BlockKind::ControlBlock, n), power);
        break;
    default: break;  // I is no coil
    }
}

}  // namespace

uint8_t JoinLinkedLines(uint8_t code) { return kJoinTable[code & 127]; }

bool DeviceIsOn(uint8_t letter, uint8_t number) {
    const bool closed = letter >= 'a' && letter <= 'z';
    const int n = HexDigitValue(number);
    const DeviceKind* kind = FindDevice(closed ? uint8_t(letter - 'a' + 'A') : letter, n);
    if (!kind) return false;
    const int32_t state = kind->row < 0 ? EnableWord(BlockKind::ControlBlock, n) : Simulation.DeviceStates[kind->row][n];
    return state == (closed ? 0 : 1);
}

void ScanLadder() {
    constexpr int kBlocks = kProgramLines / 4;
    // Links read once: the glyphs 1 and 9 join a junction to the line above.
    // joins[b][c]: bits 6..4 for the block's second to fourth line; first[b][c]
    // for its first line, joined to the last line of the block above.
    uint8_t joins[kBlocks][3] = {};
    bool first[kBlocks][3] = {};
    for (int line = 0; line < kProgramLines; ++line)
        for (int c = 0; c < 3; ++c) {
            const uint8_t glyph = LineCell(line, 3 * c + 2);
            if (glyph != kGlyphThrough && glyph != kGlyphLinkUp) continue;
            const int b = line / 4, i = line % 4;
            if (i == 0) first[b][c] = true;
            else joins[b][c] |= uint8_t(1 << (7 - i));
        }

    uint8_t power[kBlocks];
    for (int c = 0; c < 3; ++c) {
        uint8_t v[kBlocks], down[kBlocks], up[kBlocks];
        for (int b = 0; b < kBlocks; ++b) {
            const uint8_t in = c == 0 ? 15 : power[b];  // the left rail feeds column 1
            uint8_t bits = 0;
            for (int i = 0; i < 4; ++i) {
                const uint8_t bit = uint8_t(8 >> i);
                if (ContactPasses(4 * b + i, c, in & bit)) bits |= bit;
            }
            if (b > 0 && first[b][c] && (down[b - 1] & 1)) bits |= 8;
            v[b] = bits;
            down[b] = JoinLinkedLines(joins[b][c] | bits);
        }
        for (int b = kBlocks - 1; b >= 0; --b) {
            uint8_t bits = v[b];
            if (b < kBlocks - 1 && first[b + 1][c] && (up[b + 1] & 8)) bits |= 1;
            up[b] = JoinLinkedLines(joins[b][c] | bits);
        }
        for (int b = 0; b < kBlocks; ++b) power[b] = up[b];
    }

    if (ModeFlags.MonitorActive) return;  // the drive's own coils are shown, not ours
    for (int line = 0; line < kProgramLines; ++line)
        CoilStage(line, power[line / 4] & (8 >> (line % 4)));
    ClearUnusedCounters();
}

void ClearUnusedCounters() {
    int32_t* used = Simulation.UsedCounters;
    for (int n = 0; n < kBlockSlots; ++n) used[n] = 0;
    for (int line = 0; line < kProgramLines; ++line) {
        if (LineCell(line, 10) != 'C') continue;
        const int n = HexDigitValue(LineCell(line, 11));
        if (n >= 1 && n <= kCounterCount) used[n] = 1;
    }
    for (int n = 1; n < kBlockSlots; ++n)
        if (used[n] != 1) Simulation.DeviceStates[kCounterRow][n] = 0;
}

void PreloadCounters() {
    for (int n = 1; n <= kCounterCount; ++n) {
        const CounterRecord r = Counter(n);
        const ContactRef reset = r.resetContact(), direction = r.directionContact();
        if (DeviceIsOn(reset.letter, reset.number) || !DeviceIsOn(direction.letter, direction.number)) continue;
        Simulation.BlockCurrentValues.Counter[n] = r.preset();
        Simulation.CounterLastPreset[n] = r.preset();
    }
}
