// decoders.cpp - the monitor's reply decoders and request words.
#include "monitor/decoders.h"

#include <algorithm>

#include "comm/frame.h"
#include "comm/records.h"
#include "document/mode_flags.h"
#include "ladder/sim_state.h"
#include "monitor/station_tables.h"

namespace {

// Word k (from 1) of the reply.
int Word(int k) { return ReplyWord(Link.RxBuffer, k - 1); }
uint8_t Bit(int word, int n) { return uint8_t((word >> n) & 1); }

// Bits first.. of `word` into devices 1..count of a row.
void Devices(int row, int count, int word, int first) {
    // Device n takes bit first + n - 1 and slot 0 of the row is left alone: with first = 8 and
    // count = 7, bits 8-14 land in slots 1-7.
    for (int n = 1; n <= count; ++n) Simulation.DeviceStates[row][n] = Bit(word, first + n - 1);
}

constexpr int kPcInputFunction = 24;

}  // namespace

// Characters "1F" give 16 * 1 + 15 = 31. Callers test the result for 0 before they index a station
// table with it.
int ReplyStationRow() {
    const int station = 16 * HexDigitValue(Link.RxBuffer[1]) + HexDigitValue(Link.RxBuffer[2]);
    return IsMonitoredStation(station) ? station : 0;
}

bool DecodePlcRunState() {
    // The whole digit is compared, not its bit 0, so a '3' reads as stopped.
    ModeFlags.LadderRunning = Link.RxBuffer[10] == '1';
    ModeFlags.PlcRunShown = ModeFlags.LadderRunning;
    return ModeFlags.LadderRunning;
}

void DecodeInputAssignment() {
    // Only the low byte counts: a word of 0x0118 has 0x18 = 24 there and enables the input,
    // whatever the high byte holds.
    for (int i = 1; i <= 7; ++i) ModeFlags.PcInputEnabled[i] = (Word(i) & 0xFF) == kPcInputFunction;
}

void DecodeInverterStatus() {
    for (int b = 0; b <= 4; ++b) Simulation.DeviceStates[kDriveStatusRow][b] = Bit(Word(1), b);
    Simulation.DriveFaultCode = Word(2) & 0xFF;
    // One word carries both groups: terminals 1-7 at bits 0-6 and relays 1-2 at bits 10-11.
    Devices(kTerminalInputRow, 7, Word(3), 0);
    Devices(kRelayOutputRow, 2, Word(3), 10);
}

void DecodePlcBitImage() {
    // Word 1 is 0x02FC, which holds nothing for the view.
    Devices(kInputRow, 7, Word(2), 8);
    Devices(kTimerRow, 8, Word(3), 8);
    Devices(kCounterRow, 4, Word(4), 8);
    // Both halves of word 5 go to one row, the high byte to slots 1-8 and the low bits to 9-15. A
    // word of 0x0102 sets slot 1 (bit 8) and slot 10 (bit 1). RelayImageWord packs the same
    // layout, so the two must change together.
    Devices(kAuxRelayRow, 8, Word(5), 8);
    for (int n = 9; n <= 15; ++n) Simulation.DeviceStates[kAuxRelayRow][n] = Bit(Word(5), n - 9);
    // The F states are the control blocks' enable words.
    for (int n = 1; n <= 8; ++n) Simulation.BlockEnable[int(BlockKind::ControlBlock)][n] = Bit(Word(6), 8 + n - 1);
    // Word 7 is shared as well: bits 8-11 fill the first row, bits 0-5 the second.
    Devices(kAnalogCompareRow, 4, Word(7), 8);
    Devices(kEncoderCompareRow, 6, Word(7), 0);
    Devices(kOutputRow, 2, Word(8), 8);
}

void DecodeFrequencyLimits() {
    // The current limits are replaced even when the reply's station has no row; only the table
    // entry depends on the row. ScaleAnalogInput works from these two, upper at [0] and lower at
    // [1].
    ModeFlags.FrequencyLimitsCurrent[0] = Word(1);
    ModeFlags.FrequencyLimitsCurrent[1] = Word(2);
    if (const int s = ReplyStationRow()) {
        MonitorTables.FrequencyLimits[kUpperLimit][s] = Word(1);
        MonitorTables.FrequencyLimits[kLowerLimit][s] = Word(2);
    }
}

// With raw 500, upper 6000 and lower 0, the forms are 500, 1000, 3000 and 5000. With raw 100 and
// lower 1000, the hertz form would be 600 and is raised to 1000. The divisions drop the remainder.
void ScaleAnalogInput(int source) {
    const int64_t raw = Simulation.AnalogRawValues[source];
    const int64_t upper = ModeFlags.FrequencyLimitsCurrent[0], lower = ModeFlags.FrequencyLimitsCurrent[1];
    int32_t* forms = Simulation.AnalogScaledValues[source];
    forms[kFormVolts] = int32_t(raw);
    forms[kFormMilliamps] = int32_t(raw * 2000 / 1000);
    // Both factors reach 65535: their product needs more than 32 bits.
    forms[kFormHertz] = int32_t(std::max(raw * upper / 1000, lower));
    forms[kFormScale] = int32_t(raw * 10);
}

// `n` selects the slot for kinds 1, 2 and 5 only; kinds 3 and 4 refresh the same shared values
// whichever block asked. Another kind changes nothing.
void DecodeBlockValues(int kind, int n) {
    BlockValuesRecord& v = Simulation.BlockCurrentValues;
    switch (kind) {
        case 1:
            v.Timer[n] = Word(1);
            v.TimerSecond[n] = Word(2);
            break;
        case 2: v.Counter[n] = Word(1); break;
        case 5: v.Encoder[n] = Word(1); break;
        case 3:
        case 4: {
            int32_t* raw = Simulation.AnalogRawValues;
            // The slots do not follow the word order. Word 7 is stored twice, in raw[7] and
            // drive[5], and words 6, 8 and 9 are not kept.
            raw[1] = Word(1), raw[2] = Word(2), raw[6] = Word(5), raw[7] = Word(7);
            raw[3] = Word(10), raw[4] = Word(11), raw[5] = Word(12);
            int32_t* drive = Simulation.DriveMonitorValues;
            drive[3] = Word(3), drive[6] = Word(4), drive[5] = Word(7);
            // ScaleAnalogInput reads the raw values back from the record, so this must follow the
            // stores above.
            for (int s = 3; s <= 5; ++s) ScaleAnalogInput(s);
            break;
        }
        default: break;
    }
}

void DecodeDriveValues() {
    const int s = ReplyStationRow();
    if (!s) return;
    int32_t* r = MonitorTables.StationReadings[s];
    // Slots 4-6 are out of step with the words: word 4 goes to slot 6, word 5 to slot 4 and word 7
    // to slot 5.
    r[1] = Word(1), r[2] = Word(2), r[3] = Word(3), r[6] = Word(4), r[4] = Word(5), r[5] = Word(7);
}

void DecodeStationStatus() {
    const int s = ReplyStationRow();
    if (!s) return;
    MonitorTablesRecord& t = MonitorTables;
    for (int b = 0; b <= 4; ++b) t.StationRunStates[s][b] = Bit(Word(1), b);
    t.StationRunStates[s][5] = 0;
    t.StationFaultCode[s] = Word(2) & 0xFF;
    for (int k = 1; k <= kTerminalCount; ++k) t.StationTerminalStates[s][k] = Bit(Word(3), k - 1);
    // Relay 1 is at bit 10, hence 9 + k.
    for (int k = 1; k <= kRelayCount; ++k) t.StationRelayStates[s][k] = Bit(Word(3), 9 + k);
}

void DecodeParameter(int group, int index) {
    const int s = ReplyStationRow();
    // The reply carries only the value; group and index come from the caller, so they are checked
    // here before they index the cache.
    if (!s || group < 0 || group >= kParamGroups || index < 0 || index >= kParamsPerGroup) return;
    MonitorTables.StationParameterCache[s][group][index] = Word(1);
}

// The reverse of the input line in DecodePlcBitImage: inputs 1 and 3 on give 0b101 << 8 = 0x0500.
int InputImageWord() {
    int bits = 0;
    for (int i = 1; i <= 7; ++i) bits |= (Simulation.DeviceStates[kInputRow][i] & 1) << (i - 1);
    return bits << 8;
}

// M1 and M9 on give 0x0101.
int RelayImageWord() {
    const uint8_t* m = Simulation.DeviceStates[kAuxRelayRow];
    int high = 0, low = 0;
    for (int i = 1; i <= 8; ++i) high |= (m[i] & 1) << (i - 1);
    for (int i = 9; i <= 15; ++i) low |= (m[i] & 1) << (i - 9);
    return high << 8 | low;
}

// Starts from the caller's word, so bits nobody asked to change pass through. The requests are
// only read here, not cleared. `station` indexes the tables directly and must have a row.
int CommandWord(int word, int station) {
    MonitorTablesRecord& t = MonitorTables;
    const uint8_t* r = t.StationCommandRequests[station];
    if (r[kRequestRun]) word |= 1;
    if (r[kRequestStop]) word &= ~1;
    if (r[kRequestReverse]) word |= 2;
    if (r[kRequestForward]) word &= ~2;
    if (r[kRequestFaultReset]) word |= 8;
    // The new bit comes from the last reading, not from the word: a terminal that reads on gets
    // its bit cleared even if the word already had it clear.
    auto toggle = [&word](int bit, uint8_t reading) { word = reading ? word & ~(1 << bit) : word | (1 << bit); };
    for (int k = 1; k <= kTerminalCount; ++k)
        if (t.TerminalRequests[station][kTerminalToggles][k]) toggle(4 + k, t.StationTerminalStates[station][k]);
    // Relay 1 is at bit 12 of the command word, though its reading came from bit 10 of the status
    // word; terminal 1 is at bit 5 against bit 0.
    for (int k = 1; k <= kRelayCount; ++k)
        if (t.TerminalRequests[station][kRelayToggles][k]) toggle(11 + k, t.StationRelayStates[station][k]);
    return word & 0xFFFF;
}
