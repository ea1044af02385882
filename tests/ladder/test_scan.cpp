// The ladder scan: the link join, contacts, edges, coils and the monitor scan.
#include <string>
#include <vector>

#include "ladder_fixture.h"

namespace {

using Scan = LadderFixture;

TEST_F(Scan, JoinTableGoldenValues) {
    const std::pair<int, int> golden[] = {
        {0x48, 12}, {0x21, 1}, {0x31, 7}, {0x51, 3}, {0x71, 15}, {0x10, 0},
        {0x0F, 15}, {0x08, 8}, {0x41, 1}, {0x64, 14}, {0x12, 3}, {0x22, 6}, {0x13, 3}, {0x7F, 15}, {0x70, 0},
    };
    for (auto [code, power] : golden) EXPECT_EQ(JoinLinkedLines(uint8_t(code)), power) << std::hex << code;
    // Three link bits and four power bits make 128 codes, few enough to check every one. The
    // result must hold power bits alone, with no link bit left in it.
    for (int code = 0; code < 128; ++code) {
        const uint8_t r = JoinLinkedLines(uint8_t(code));
        EXPECT_EQ(r & 0xF0, 0) << code;
        EXPECT_EQ(r & code & 15, code & 15) << code;  // a powered line stays powered
        EXPECT_EQ(JoinLinkedLines(uint8_t(code & 15)), code & 15) << code;  // no links, no change
    }
}

// A program, then ticks: the inputs I1..I7 set before each tick and the
// devices among Q1, Q2, M1, M2, F1, F2 that are on after it.
struct Step { unsigned inputs; const char* on; };
struct ProgramCase {
    const char* name;
    std::vector<const char*> lines;     // from line 0
    std::vector<std::pair<int, int>> joins;
    std::vector<Step> steps;
    int firstLine = 0;                  // where the listed lines start
};

// The names come out in the fixed order of this list, parted by one space, and a step must spell
// its expectation the same way: "Q1 M1" matches, "M1 Q1" does not. With nothing on the result is
// "".
std::string DevicesOn() {
    std::string on;
    for (const char* d : {"Q1", "Q2", "M1", "M2", "F1", "F2"})
        if (LadderFixture::On(d)) on += on.empty() ? d : std::string(" ") + d;
    return on;
}

// Step inputs are a bit mask with I1 in bit 0, so 6 means I2 and I3. Since contacts see the coils
// of the previous scan, a device driven through another coil follows one tick late: in "set and
// reset" M1 comes on in tick 1 and Q1 in tick 2. In the last tick both inputs are on and M1 stays
// off, because the reset line is scanned after the set line.
TEST_F(Scan, ProgramsFollowTheirInputs) {
    const ProgramCase cases[] = {
        {"contact to coil", {"I1 -- -- Q1"}, {}, {{1, "Q1"}, {0, ""}, {1, "Q1"}}},
        {"normally closed", {"i1 -- -- Q1"}, {}, {{0, "Q1"}, {1, ""}}},
        {"series", {"I1 I2 I3 Q1"}, {}, {{3, ""}, {7, "Q1"}, {6, ""}}},
        {"two joined lines", {"I1 -- -- Q1", "I2 -- -- __"}, {{1, 1}},
         {{0, ""}, {1, "Q1"}, {2, "Q1"}, {3, "Q1"}}},
        {"join across blocks feeds both coils", {"I1 -- -- Q1", "I2 -- -- Q2"}, {{4, 1}},
         {{1, "Q1 Q2"}, {2, "Q1 Q2"}, {0, ""}}, 3},
        {"power reaches up two blocks",
         {"__ -- -- M1", "__ __ __ __", "__ __ __ __", "__ __ __ __", "__ __ __ __", "I1 -- -- __"},
         {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}, {{1, "M1"}, {0, ""}}, 3},
        {"join after the second contact", {"I1 I2 -- Q1", "I3 -- -- Q2"}, {{1, 2}},
         {{1, ""}, {3, "Q1 Q2"}, {4, "Q1 Q2"}, {2, ""}}},
        {"rising edge", {"I1 D1 -- Q1"}, {},
         {{1, ""}, {1, ""}, {0, ""}, {1, "Q1"}, {1, ""}, {0, ""}, {1, "Q1"}}},
        {"falling edge conducts by itself", {"I1 d1 -- Q1"}, {},
         {{0, ""}, {1, ""}, {0, "Q1"}, {0, ""}, {1, ""}, {1, ""}, {0, "Q1"}}},
        {"edge letters as contact 1", {"D1 -- -- Q1", "d1 -- -- Q2"}, {}, {{0, ""}, {1, ""}, {0, ""}}},
        // Contacts read the coils of the scan before.
        {"set and reset", {"I1 -- -- S/M1", "I2 -- -- R/M1", "M1 -- -- Q1"}, {},
         {{1, "M1"}, {0, "Q1 M1"}, {2, "Q1"}, {0, ""}, {3, ""}}},
        {"toggle on rising power", {"I1 -- -- P/Q1"}, {},
         {{1, "Q1"}, {1, "Q1"}, {0, "Q1"}, {1, ""}, {0, ""}, {1, "Q1"}}},
        {"later line wins", {"I1 -- -- M1", "I2 -- -- M1"}, {}, {{1, ""}, {2, "M1"}, {3, "M1"}}},
        {"later F coil wins", {"I1 -- -- F1", "I2 -- -- F2", "F1 -- -- Q1"}, {},
         {{1, "F1"}, {3, "Q1 F2"}, {0, ""}}},
        {"unknown devices are inert",
         {"Z1 -- -- Q1", "q9 -- -- Q2", "i0 -- -- M1", "-- -- -- Q9", "-- -- -- X1", "-- -- -- #/M2"}, {},
         {{0, ""}, {1, ""}}},
    };
    for (const ProgramCase& c : cases) {
        // The framework runs SetUp once per test, not per case. Without this call the lines, links
        // and device states of one case would leak into the next.
        SetUp();
        for (std::size_t i = 0; i < c.lines.size(); ++i) Line(c.firstLine + int(i), c.lines[i]);
        for (auto [line, junction] : c.joins) Join(line, junction);
        RelinkLadder();
        StartRun();
        for (std::size_t t = 0; t < c.steps.size(); ++t) {
            SetInputs(c.steps[t].inputs);
            SimulationTick();
            EXPECT_EQ(DevicesOn(), c.steps[t].on) << c.name << ", tick " << t + 1;
        }
    }
}

// An upper-case letter reads the state and a lower-case one its inverse, but a number outside the
// device kind reads off in both cases: I8 and i8 are both false. The number is a hex digit, so MF
// is slot 15 of the auxiliary relay row.
TEST_F(Scan, DeviceIsOnReadsTheStateRows) {
    Simulation.DeviceStates[kInputRow][1] = 1;
    Simulation.DeviceStates[kAuxRelayRow][15] = 1;
    Simulation.DeviceStates[kEncoderCompareRow][6] = 1;
    // F contacts take their state from the control block's enable entry, not from a row of
    // DeviceStates.
    Simulation.BlockEnable[int(BlockKind::ControlBlock)][2] = 1;
    struct Case { const char* ref; bool on; };
    const Case cases[] = {
        {"I1", true}, {"i1", false}, {"I2", false}, {"i2", true}, {"MF", true}, {"H6", true},
        {"F2", true}, {"f2", false}, {"f3", true}, {"T1", false}, {"t1", true},
        // No contact, edge letters and numbers outside a device kind never read on.
        {"  ", false}, {"--", false}, {"D1", false}, {"d1", false}, {"I8", false}, {"i8", false},
        {"q3", false}, {"F9", false}, {"f0", false}, {"h7", false}, {"c5", false}, {"X1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(On(c.ref), c.on) << c.ref;
}

// Counter states are zeroed by the scan even when no line holds a counter coil, whereas M3 keeps
// its value because no coil writes it.
TEST_F(Scan, EmptyProgramOnlyClearsCounterStates) {
    StartRun();
    for (int n = 1; n < kBlockSlots; ++n) Simulation.DeviceStates[kCounterRow][n] = 1;
    Simulation.DeviceStates[kAuxRelayRow][3] = 1;
    ScanLadder();
    for (int n = 1; n < kBlockSlots; ++n) EXPECT_EQ(Simulation.DeviceStates[kCounterRow][n], 0) << n;
    EXPECT_EQ(Simulation.DeviceStates[kAuxRelayRow][3], 1);
    for (int k = 0; k < kBlockKinds; ++k)
        for (int n = 0; n < kBlockSlots; ++n) EXPECT_EQ(Simulation.BlockEnable[k][n], 0);
}

// Each line is wired straight through, so every coil here receives power and only its own name or
// mode can keep it from writing.
TEST_F(Scan, UnknownCoilsWriteNothing) {
    const char* lines[] = {"-- -- -- Q9", "-- -- -- M0", "-- -- -- X1", "-- -- -- #/M2", "-- -- -- T9",
                           "-- -- -- CA", "-- -- -- G5", "-- -- -- H7", "-- -- -- F9", "-- -- -- I1"};
    // The bound is the length of the list above and has to change with it.
    for (int i = 0; i < 10; ++i) Line(i, lines[i]);
    RelinkLadder();
    StartRun();
    // The copy is taken after StartRun, so that whatever the start itself changes does not count
    // as a write of the scan.
    const SimulationStateRecord before = Simulation;
    ScanLadder();
    EXPECT_EQ(std::memcmp(Simulation.DeviceStates, before.DeviceStates, sizeof before.DeviceStates), 0);
    EXPECT_EQ(std::memcmp(Simulation.BlockEnable, before.BlockEnable, sizeof before.BlockEnable), 0);
    EXPECT_EQ(std::memcmp(Simulation.ToggleCoilMemory, before.ToggleCoilMemory, sizeof before.ToggleCoilMemory), 0);
    EXPECT_EQ(std::memcmp(Simulation.UsedCounters, before.UsedCounters, sizeof before.UsedCounters), 0);
}

// Power sets or clears the coil bit alone, and the memory bit beside it must survive both scans.
// Counter 2 is armed by the scan that finds its coil without power, so CounterArmed is 0 after the
// first scan and 1 after the second.
TEST_F(Scan, CoilStageKeepsTheMemoryBits) {
    Line(0, "I1 -- -- T1");
    Line(1, "I1 -- -- C2");
    Line(2, "I1 -- -- S/T3");  // a timer coil needs the plain mode
    RelinkLadder();
    StartRun();
    Simulation.BlockEnable[int(BlockKind::Timer)][1] = kEnableMemory;
    Simulation.BlockEnable[int(BlockKind::Counter)][2] = kEnableMemory | kEnableCoil;
    SetInputs(1);
    ScanLadder();
    EXPECT_EQ(Simulation.BlockEnable[int(BlockKind::Timer)][1], kEnableMemory | kEnableCoil);
    EXPECT_EQ(Simulation.BlockEnable[int(BlockKind::Timer)][3], 0);
    EXPECT_EQ(Simulation.CounterArmed[2], 0);
    SetInputs(0);
    ScanLadder();
    EXPECT_EQ(Simulation.BlockEnable[int(BlockKind::Timer)][1], kEnableMemory);
    EXPECT_EQ(Simulation.BlockEnable[int(BlockKind::Counter)][2], kEnableMemory);
    EXPECT_EQ(Simulation.CounterArmed[2], 1);
    EXPECT_EQ(Simulation.UsedCounters[2], 1);
    EXPECT_EQ(Simulation.UsedCounters[1], 0);
}

// In monitor mode the scan evaluates contacts and edges for display but leaves coils, counter
// states and block values alone, since those show the drive.
TEST_F(Scan, MonitorScanOnlyMovesEdgeMemories) {
    Line(0, "I1 D1 -- Q1");
    Line(1, "I1 -- -- T1");
    Line(2, "I1 -- -- F1");
    Line(3, "I1 -- -- C1");
    RelinkLadder();
    ModeFlags.MonitorActive = 1;
    ModeFlags.LadderRunning = 1;
    SetInputs(0);
    SimulationTick();  // arms the D contact
    EXPECT_EQ(Simulation.EdgeMemory[1 + 3], 1);

    // The poll cycle's view of the drive.
    SetInputs(1);
    // An ordinary scan would zero this counter state, so its survival shows that the monitor scan
    // skips that step.
    Simulation.DeviceStates[kCounterRow][1] = 1;
    Simulation.BlockCurrentValues.Timer[1] = 17;
    // Taken after the inputs are set, so the input row is already the same on both sides of the
    // comparison.
    const SimulationStateRecord before = Simulation;
    SimulationTick();
    EXPECT_EQ(Simulation.EdgeRiseOutputs[1 + 3], 1);  // shown as conducting
    EXPECT_EQ(Simulation.EdgeMemory[1 + 3], 0);
    EXPECT_EQ(std::memcmp(Simulation.DeviceStates, before.DeviceStates, sizeof before.DeviceStates), 0);
    EXPECT_EQ(std::memcmp(Simulation.BlockEnable, before.BlockEnable, sizeof before.BlockEnable), 0);
    EXPECT_EQ(std::memcmp(&Simulation.BlockCurrentValues, &before.BlockCurrentValues, sizeof before.BlockCurrentValues), 0);
    EXPECT_EQ(Simulation.SimTicks, 0);

    DocumentState.DocIsLadder = 0;  // a parameter document is not scanned
    // The memory is 0 at this point, and a scan without power would arm it to 1 again. With the
    // input left on it would stay 0 either way and the check would prove nothing.
    SetInputs(0);
    SimulationTick();
    EXPECT_EQ(Simulation.EdgeMemory[1 + 3], 0);
}

TEST_F(Scan, ClearSimulationStateKeepsWhatARunCarriesOver) {
    // A nonzero fill makes both outcomes visible: cleared fields turn to 0, and kept ones still
    // read 0x11 in every byte.
    std::memset(&Simulation, 0x11, sizeof Simulation);
    ModeFlags.PcInputEnabled[3] = 1;
    ClearSimulationState();
    const SimulationStateRecord& s = Simulation;
    for (int r = 0; r < kDeviceRows; ++r)
        for (int n = 0; n < kDevicesPerRow; ++n) ASSERT_EQ(s.DeviceStates[r][n], 0);
    for (int n = 0; n < kBlockSlots; ++n) {
        for (int k = 0; k < kBlockKinds; ++k) EXPECT_EQ(s.BlockEnable[k][n], 0) << k;
        // The OR is 0 only if every value in it is 0, so one check covers them all.
        EXPECT_EQ(s.BlockCurrentValues.Timer[n] | s.BlockCurrentValues.TimerSecond[n] |
                      s.BlockCurrentValues.Counter[n] | s.BlockCurrentValues.Encoder[n], 0);
        EXPECT_EQ(s.TimerReference[n] | s.SecondTimerReference[n] | s.CounterLastPreset[n], 0);
        EXPECT_EQ(s.CounterArmed[n] | s.CounterPreloadDone[n], 0);
        EXPECT_EQ(s.EncoderAccumulators[n], 0u);
        EXPECT_EQ(s.EncoderCounters[n], 0x11111111u);
        EXPECT_EQ(s.UsedCounters[n], 0x11111111);
    }
    // Edge cells run from 1 to kLadderCellCount inclusive. The falling outputs are the exception
    // to the clearing, as they start at 1. ASSERT stops at the first bad cell instead of reporting
    // each one.
    for (int p = 1; p <= kLadderCellCount; ++p) {
        ASSERT_EQ(s.EdgeRiseOutputs[p], 0);
        ASSERT_EQ(s.EdgeFallOutputs[p], 1);
        ASSERT_EQ(s.EdgeMemory[p], 0);
    }
    EXPECT_EQ(s.ToggleCoilMemory[1][39], 0);
    EXPECT_EQ(s.DriveFaultCode, 0);
    // This flag lies outside the simulation record, yet the same call clears it.
    EXPECT_EQ(ModeFlags.PcInputEnabled[3], 0);
    // Analog values and the time counters carry over, as do the encoder counters and used-counter
    // marks checked above.
    EXPECT_EQ(s.AnalogRawValues[3], 0x11111111);
    EXPECT_EQ(s.SimTicks, 0x11111111);
    EXPECT_EQ(s.SimSeconds, 0x11111111);
}

}  // namespace
