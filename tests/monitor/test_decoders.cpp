// The monitor's reply decoders and request words, from replies built as the
// drive sends them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "comm/records.h"
#include "document/mode_flags.h"
#include "ladder/sim_state.h"
#include "monitor/decoders.h"
#include "monitor/station_tables.h"
#include "tests/support/records_reset.h"
#include "tools/drive-emulator/drive_model.h"

namespace {

// A function-03 reply of `station` with `words` into Link.RxBuffer.
void Reply(int station, const std::vector<int>& words) {
    // The data starts with its byte count, two a word, and each word follows high byte first:
    // {6000, 500} becomes 4, 0x17, 0x70, 0x01, 0xF4.
    std::vector<int> bytes{int(2 * words.size())};
    for (int w : words) bytes.push_back(w >> 8), bytes.push_back(w & 0xFF);
    const std::string frame = emu::BuildFrame(station, 0x03, bytes);
    // Tests decode several replies in a row; without this the tail of a longer earlier frame would
    // stay behind a shorter one.
    std::memset(Link.RxBuffer, 0, sizeof Link.RxBuffer);
    std::memcpy(Link.RxBuffer, frame.data(), frame.size());
    Link.RxLength = int(frame.size());
}

// Points into the live record rather than copying it, so a row read after a decode shows what that
// decode wrote.
const uint8_t* Row(int row) { return Simulation.DeviceStates[row]; }

class Decoders : public ::testing::Test {
protected:
    // The decoders work on global records, so without this a test would start from whatever the
    // one before it left.
    void SetUp() override { ResetAllRecords(); }
};

TEST_F(Decoders, TheRunStateIsTheLastHexDigitOfTheWord) {
    // 0x0010 and 0x0011 differ only in the last digit, which shows that the higher digits have no
    // say. The return value and both flags must agree.
    for (const auto& [word, running] : std::vector<std::pair<int, bool>>{{0x0001, true}, {0x0000, false}, {0x0010, false}, {0x0011, true}}) {
        Reply(1, {word});
        EXPECT_EQ(DecodePlcRunState(), running) << word;
        EXPECT_EQ(ModeFlags.LadderRunning, running);
        EXPECT_EQ(ModeFlags.PlcRunShown, running);
    }
}

TEST_F(Decoders, OnlyAnInputOfFunction24IsHandedToThePc) {
    // Set beforehand to show that the decoder also switches off an input that no longer has the
    // function.
    ModeFlags.PcInputEnabled[1] = 1;
    // One word for each of inputs 1 to 7. The function is in the low byte: 0x0118 ends in 0x18,
    // which is 24, so input 3 is enabled. 0x1800 has the same value in its high byte and does not
    // count.
    Reply(1, {0x0101, 0, 0x0118, 0x0023, 0x1800, 0, 0});
    DecodeInputAssignment();
    const std::vector<uint8_t> enabled(ModeFlags.PcInputEnabled + 1, ModeFlags.PcInputEnabled + 8);
    EXPECT_EQ(enabled, (std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(Decoders, StatusWordsFillTheLadderRecordsAndTheStationRow) {
    // Running in reverse, fault 0x21, S2, S6, AIN and R2 on.
    Reply(7, {0x0003, 0x1221, 0x0800 | 0x0062});
    DecodeInverterStatus();
    EXPECT_EQ(Row(kDriveStatusRow)[0], 1);
    EXPECT_EQ(Row(kDriveStatusRow)[1], 1);
    EXPECT_EQ(Row(kDriveStatusRow)[2], 0);
    EXPECT_EQ(Simulation.DriveFaultCode, 0x21);
    // Entry k comes from bit k-1: 0x0062 has bits 1, 5 and 6 set, giving entries 2, 6 and 7, the
    // last being AIN. Entry 0 is left out of the comparison.
    EXPECT_EQ(std::vector<uint8_t>(Row(kTerminalInputRow) + 1, Row(kTerminalInputRow) + 8),
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(Row(kRelayOutputRow)[1], 0);
    EXPECT_EQ(Row(kRelayOutputRow)[2], 1);

    // Decodes the same reply again, now into the station tables. The row, 7, comes from the
    // station in the reply, not from an argument.
    DecodeStationStatus();
    const MonitorTablesRecord& t = MonitorTables;
    EXPECT_EQ(t.StationRunStates[7][0] + t.StationRunStates[7][1], 2);
    EXPECT_EQ(t.StationFaultCode[7], 0x21);
    EXPECT_EQ(t.StationTerminalStates[7][2] + t.StationTerminalStates[7][6] + t.StationTerminalStates[7][7], 3);
    EXPECT_EQ(t.StationRelayStates[7][2], 1);
    EXPECT_EQ(t.StationRelayStates[7][1], 0);
}

TEST_F(Decoders, TheBitImageFillsEachDeviceFromItsBit) {
    // I3, T8, C1, M2, MA, F4, G1, H6 and Q2 on.
    Reply(1, {0xFFFF, 0x0400, 0x8000, 0x0100, 0x0202, 0x0800, 0x0120, 0x0200});
    // Devices 1 to 8 sit in the high byte of their word, from bit 8 up, and later ones in the low
    // byte from bit 0. So 0x0202 holds M2 at bit 9 and MA, the tenth, at bit 1. In 0x0120 the high
    // byte gives G1 and bit 5 of the low byte H6.
    DecodePlcBitImage();
    const struct {
        int row, n;
    } on[] = {{kInputRow, 3}, {kTimerRow, 8}, {kCounterRow, 1}, {kAuxRelayRow, 2}, {kAuxRelayRow, 10},
              {kAnalogCompareRow, 1}, {kEncoderCompareRow, 6}, {kOutputRow, 2}};
    // The total catches a stray device that the checks by name below would miss. It also shows
    // that the first word, all ones, sets nothing in these rows.
    int total = 0;
    for (int row : {kInputRow, kTimerRow, kCounterRow, kAuxRelayRow, kAnalogCompareRow, kEncoderCompareRow, kOutputRow})
        for (int n = 0; n < kDevicesPerRow; ++n) total += Row(row)[n];
    EXPECT_EQ(total, 8);
    for (const auto& d : on) EXPECT_EQ(Row(d.row)[d.n], 1) << d.row << " " << d.n;
    // F4 is kept as a block enable, not in a device row, so it is outside the total of 8.
    EXPECT_EQ(Simulation.BlockEnable[int(BlockKind::ControlBlock)][4], 1);
}

TEST_F(Decoders, LimitsGoToTheCurrentRecordAndToTheRowOfTheReplyingStation) {
    Reply(9, {6000, 500});
    DecodeFrequencyLimits();
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[0], 6000);
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[1], 500);
    EXPECT_EQ(MonitorTables.FrequencyLimits[kUpperLimit][9], 6000);
    EXPECT_EQ(MonitorTables.FrequencyLimits[kLowerLimit][9], 500);
}

TEST_F(Decoders, AReplyOfStation255OrStation0FillsNoRow) {
    for (int station : {0, 255}) {
        // Needed for each station: the scan below expects every byte of the tables to be zero, row
        // 0 included.
        ResetMonitorRecords();
        // No word is zero, so a value written to any row would show up in the scan.
        Reply(station, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        EXPECT_EQ(ReplyStationRow(), 0);
        DecodeDriveValues();
        DecodeParameter(3, 0);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&MonitorTables);
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof MonitorTables, [](uint8_t b) { return b == 0; })) << station;
    }
}

TEST_F(Decoders, DriveValuesGoToTheStationsReadings) {
    Reply(3, {5000, 4990, 2200, 310, 45, 66, 1000, 8, 9, 10, 11, 12});
    DecodeDriveValues();
    // The readings are not in reply order: the fourth word, 310, goes to reading 6, the fifth, 45,
    // to reading 4 and the seventh, 1000, to reading 5.
    const int32_t* r = MonitorTables.StationReadings[3];
    EXPECT_EQ(std::vector<int32_t>(r + 1, r + 7), (std::vector<int32_t>{5000, 4990, 2200, 45, 1000, 310}));
}

TEST_F(Decoders, TheLadderReadsTheDriveValuesAsAnalogInputsInTheirFourForms) {
    ModeFlags.FrequencyLimitsCurrent[0] = 6000;
    ModeFlags.FrequencyLimitsCurrent[1] = 1000;
    // The last three words are analog inputs 3, 4 and 5, with 1000 as full scale: 500, 100 and
    // 1000 are half, a tenth and all of the range.
    Reply(1, {5000, 4990, 2200, 310, 45, 0, 77, 0, 0, 500, 100, 1000});
    DecodeBlockValues(4, 1);
    const int32_t* raw = Simulation.AnalogRawValues;
    EXPECT_EQ(raw[1] + raw[2] + raw[6] + raw[7], 5000 + 4990 + 45 + 77);
    EXPECT_EQ(Simulation.DriveMonitorValues[3], 2200);
    EXPECT_EQ(Simulation.DriveMonitorValues[6], 310);
    EXPECT_EQ(Simulation.DriveMonitorValues[5], 77);
    // Volts, milliamperes, hertz (never below the lower limit), scale.
    const int32_t(*forms)[kAnalogForms] = Simulation.AnalogScaledValues;
    // Hertz is the input times the upper limit over 1000. Input 3 gives 500 * 6000 / 1000 = 3000;
    // input 4 would give 600 and is raised to the lower limit of 1000.
    EXPECT_EQ(std::vector<int32_t>(forms[3], forms[3] + 4), (std::vector<int32_t>{500, 1000, 3000, 5000}));
    EXPECT_EQ(std::vector<int32_t>(forms[4], forms[4] + 4), (std::vector<int32_t>{100, 200, 1000, 1000}));
    EXPECT_EQ(forms[5][kFormHertz], 6000);
}

TEST_F(Decoders, TheHertzFormOfTheLargestInputAndLimitDoesNotOverflow) {
    ModeFlags.FrequencyLimitsCurrent[0] = 65535;
    Simulation.AnalogRawValues[3] = 65535;
    ScaleAnalogInput(3);
    // The product, 4294836225, is too large for a signed 32-bit integer although the result,
    // 4294836, fits. The multiplication therefore has to be done in 64 bits, here as in the
    // decoder.
    EXPECT_EQ(Simulation.AnalogScaledValues[3][kFormHertz], 65535LL * 65535 / 1000);
}

TEST_F(Decoders, BlockValuesByKind) {
    // One reply serves all three calls, as the kind alone decides how it is read: a timer (1)
    // takes both words, a counter (2) and an encoder block (5) the first. The second argument is
    // the block's number.
    Reply(1, {321, 654});
    DecodeBlockValues(1, 3);
    DecodeBlockValues(2, 4);
    DecodeBlockValues(5, 6);
    const BlockValuesRecord& v = Simulation.BlockCurrentValues;
    EXPECT_EQ(v.Timer[3], 321);
    EXPECT_EQ(v.TimerSecond[3], 654);
    EXPECT_EQ(v.Counter[4], 321);
    EXPECT_EQ(v.Encoder[6], 321);
}

TEST_F(Decoders, InputAndRelayImagesPlaceEachDeviceOnItsBit) {
    Simulation.DeviceStates[kInputRow][2] = 1;
    Simulation.DeviceStates[kInputRow][7] = 1;
    // Input n goes to bit n+7, so inputs 2 and 7 give bits 9 and 14, the same places the bit image
    // is read from.
    EXPECT_EQ(InputImageWord(), 0x0200 | 0x4000);
    Simulation.DeviceStates[kAuxRelayRow][1] = 1;
    Simulation.DeviceStates[kAuxRelayRow][8] = 1;
    Simulation.DeviceStates[kAuxRelayRow][9] = 1;
    Simulation.DeviceStates[kAuxRelayRow][15] = 1;
    // Relays 1 to 8 fill the high byte and later ones the low byte from bit 0: 1 and 8 give
    // 0x8100, 9 and 15 give 0x0041.
    EXPECT_EQ(RelayImageWord(), 0x8100 | 0x0041);
}

TEST_F(Decoders, TheCommandWordTakesTheRequestsInTheirOrder) {
    struct Case {
        const char* name;
        int word;
        std::vector<int> commands;  // CommandRequest entries set
        std::vector<int> terminals, relays;
        // What the station last reported, given to all its terminals or all its relays. A toggle
        // asks for the opposite of this.
        uint8_t terminalReading, relayReading;
        int expected;
    };
    // Run is bit 0, reverse bit 1, terminal k bit k+4 and relay k bit k+11, so S2 adds 0x0040.
    // Toggles go by the reading, not by the bit in the word: with 0x1000 and both relays read as
    // on, both bits end at 0, where flipping the word's own bits would give 0x2000.
    const Case cases[] = {
        {"run then S2 reading 0", 0x0000, {kRequestRun}, {2}, {}, 0, 0, 0x0041},
        {"stop wins over run", 0x0001, {kRequestRun, kRequestStop}, {}, {}, 0, 0, 0x0000},
        {"forward wins over reverse", 0x0002, {kRequestReverse, kRequestForward}, {}, {}, 0, 0, 0x0000},
        {"reverse", 0x0001, {kRequestReverse}, {}, {}, 0, 0, 0x0003},
        {"fault reset", 0x0000, {kRequestFaultReset}, {}, {}, 0, 0, 0x0008},
        {"a terminal on goes off", 0x0FE0, {}, {1, 7}, {}, 1, 0, 0x0FE0 & ~0x0020 & ~0x0800},
        {"relays switch opposite to their reading", 0x1000, {}, {}, {1, 2}, 0, 1, 0x0000},
        {"relays off go on", 0x0000, {}, {}, {1, 2}, 0, 0, 0x3000},
    };
    for (const Case& c : cases) {
        // Clears the requests of the previous case, which would otherwise be merged into this
        // one's word.
        ResetMonitorRecords();
        for (int r : c.commands) MonitorTables.StationCommandRequests[3][r] = 1;
        for (int k : c.terminals) MonitorTables.TerminalRequests[3][kTerminalToggles][k] = 1;
        for (int k : c.relays) MonitorTables.TerminalRequests[3][kRelayToggles][k] = 1;
        for (int k = 1; k <= kTerminalCount; ++k) MonitorTables.StationTerminalStates[3][k] = c.terminalReading;
        for (int k = 1; k <= kRelayCount; ++k) MonitorTables.StationRelayStates[3][k] = c.relayReading;
        EXPECT_EQ(CommandWord(c.word, 3), c.expected) << c.name;
    }
}

TEST_F(Decoders, ResetsClearWhatTheNextRunMustNotSee) {
    MonitorTables.StationActive[4] = 1;
    MonitorTables.StationSelectedGroup[4] = 3;
    MonitorTables.StationReadings[4][2] = 5000;
    MonitorTables.StationParamRequests[4][3][0] = 9;
    MonitorTables.FrequencyLimits[kUpperLimit][4] = 100;
    // Keeps what the user chose, the active stations and the selected group, and clears what was
    // read or asked for.
    ResetStationTables();
    EXPECT_EQ(MonitorTables.StationActive[4], 1);
    EXPECT_EQ(MonitorTables.StationSelectedGroup[4], 3);
    EXPECT_EQ(MonitorTables.StationReadings[4][2] + MonitorTables.StationParamRequests[4][3][0], 0);
    // The limits go back to 65000, not 0, the value that stands until a reply fills them.
    EXPECT_EQ(MonitorTables.FrequencyLimits[kUpperLimit][4], 65000);

    Simulation.SimInputChanged[0][2] = Simulation.SimInputChanged[1][15] = 1;
    Simulation.DriveMonitorValues[3] = 2200;
    Simulation.AnalogRawValues[3] = 500;
    Simulation.AnalogScaledValues[3][kFormHertz] = 3000;
    Simulation.DeviceStates[kInputRow][1] = 1;
    ModeFlags.PcInputEnabled[3] = 1;
    // Covers the ladder side, which the station reset above does not: simulated inputs, drive and
    // analog values in all forms, device states, and the inputs handed to the PC.
    ResetRunStates();
    EXPECT_EQ(Simulation.SimInputChanged[0][2] + Simulation.SimInputChanged[1][15], 0);
    EXPECT_EQ(Simulation.DriveMonitorValues[3] + Simulation.AnalogRawValues[3] + Simulation.AnalogScaledValues[3][kFormHertz], 0);
    EXPECT_EQ(Simulation.DeviceStates[kInputRow][1] + ModeFlags.PcInputEnabled[3], 0);
}

}  // namespace
