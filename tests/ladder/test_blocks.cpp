// The function blocks and the simulation tick that steps them.
#include <string>
#include <vector>

#include "ladder/blocks.h"
#include "ladder_fixture.h"

namespace {

using Blocks = LadderFixture;

// Runs timers, counters, analog and encoder comparators and control blocks against tables of
// inputs and expected results. Tests of whole ticks write program lines, set up block records,
// start a run, then set inputs and call SimulationTick; others set a block's enable by hand and
// call its step function directly. The records and the simulation state are global, so the table
// tests call SetUp again before each case. One tick counts as 4 tenths or 40 hundredths of a
// second, while seconds and minutes advance through calls of their own, and the expected timer
// values rest on that.
constexpr ContactRef kI2{'I', '2'};
constexpr ContactRef kI3{'I', '3'};
// Two blanks name no contact, which leaves the block without that reset, direction or terminal
// control input.
constexpr ContactRef kNone{' ', ' '};

// One tick of a table: the coil input I1, the reset input I2 and the slow
// clock ticks before it, the value and the state after it.
struct TimerStep { int coil, reset, seconds, minutes, value, state; };
// preset counts units of timeBase: 0 is 0.01 s, 1 is 0.1 s, 2 is 1 s and 3 is 1 min. secondPreset
// and secondBase give the off time of mode 7 in the same way; the cases of other modes leave them
// at 0 and 1.
struct TimerCase {
    const char* name;
    int mode, timeBase, preset, secondBase, secondPreset;
    std::vector<TimerStep> steps;
};

// With 14 ticks, a step of 4 and a preset of 50 the value runs 0, 4, 8 up to 48 on tick 13; tick
// 14 would give 52, is held to 50 and turns the state on.
std::vector<TimerStep> CoilOnFor(int ticks, int step, int preset) {
    // Mode 1 at a fast time base: 0 on the first tick, `step` more on each later one.
    std::vector<TimerStep> steps;
    for (int t = 0; t < ticks; ++t) {
        const int v = std::min(t * step, preset);
        steps.push_back({1, 0, 0, 0, v, v >= preset});
    }
    // A last tick with the coil off: mode 1 drops value and state at once.
    steps.push_back({0, 0, 0, 0, 0, 0});
    return steps;
}

TEST_F(Blocks, TimersStepByModeAndTimeBase) {
    // At the fast time bases a timed stretch shows 0 on its first tick and grows from the next. An
    // off-delay with preset 10 gives 0, 4, 8 after the coil drops; the fourth tick would give 12,
    // so value and state both go to 0. Mode 2 likewise adds nothing on the tick its coil returns:
    // 8 stays 8, then becomes 12.
    const TimerCase cases[] = {
        {"mode 1 at 0.1 s", 1, 1, 50, 1, 0, CoilOnFor(14, 4, 50)},
        {"mode 1 at 0.01 s", 1, 0, 100, 1, 0, CoilOnFor(4, 40, 100)},
        {"mode 1 at 1 s loses the first second", 1, 2, 2, 1, 0,
         {{1, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {1, 0, 1, 0, 1, 0}, {1, 0, 0, 0, 1, 0}, {1, 0, 1, 0, 2, 1}}},
        {"mode 1 at 1 min", 1, 3, 1, 1, 0,
         {{1, 0, 0, 1, 0, 0}, {1, 0, 3, 0, 0, 0}, {1, 0, 0, 1, 1, 1}}},
        {"unknown time base", 1, 5, 1, 1, 0, {{1, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 0}}},
        {"mode 2 holds while off", 2, 1, 40, 1, 0,
         {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 4, 0}, {1, 0, 0, 0, 8, 0}, {0, 0, 0, 0, 8, 0}, {0, 0, 0, 0, 8, 0},
          {1, 0, 0, 0, 8, 0}, {1, 0, 0, 0, 12, 0}, {0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 4, 0}}},
        {"mode 2 keeps its state", 2, 1, 4, 1, 0,
         {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 4, 1}, {0, 0, 0, 0, 4, 1}, {1, 0, 0, 0, 4, 1}, {0, 1, 0, 0, 0, 0}}},
        {"mode 3 off-delay", 3, 1, 10, 1, 0,
         {{1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 4, 1}, {0, 0, 0, 0, 8, 1},
          {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},
        {"mode 3 restarts when the coil returns", 3, 1, 10, 1, 0,
         {{1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 4, 1}, {1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 4, 1}, {0, 0, 0, 0, 8, 1}, {0, 0, 0, 0, 0, 0}}},
        {"mode 3 reset", 3, 1, 10, 1, 0, {{1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},
        {"mode 4 pulse after the drop", 4, 1, 10, 1, 0,
         {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 4, 1}, {0, 0, 0, 0, 8, 1},
          {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},
        {"mode 5 inverts every second tick", 5, 1, 5, 1, 0,
         {{1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 4, 1}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 4, 0}, {1, 0, 0, 0, 0, 1},
          {1, 0, 0, 0, 4, 1}, {0, 0, 0, 0, 0, 0}}},
        {"mode 6 runs on until reset", 6, 1, 5, 1, 0,
         {{1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 4, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 0}, {0, 0, 0, 0, 0, 1},
          {0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},
        {"mode 7 on 2 s, off 1 min", 7, 2, 2, 3, 1,
         {{1, 0, 1, 1, 0, 1}, {1, 0, 1, 0, 1, 1}, {1, 0, 1, 0, 0, 0}, {1, 0, 5, 0, 0, 0}, {1, 0, 0, 1, 0, 1},
          {1, 0, 0, 0, 0, 1}, {1, 0, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0}}},
        {"unknown mode", 9, 1, 1, 1, 0, {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}}},
    };
    for (const TimerCase& c : cases) {
        // The test framework calls SetUp once per test, not per case; without this call the
        // program, records and clocks of the previous case would carry over.
        SetUp();
        Line(0, "I1 -- -- T1");
        RelinkLadder();
        // The object is a handle: its setters change the shared record that the simulation reads,
        // so nothing has to be stored back.
        TimerRecord t = Timer(1);
        t.setMode(c.mode);
        t.setPreset(c.preset);
        t.setSecondPreset(c.secondPreset);
        t.setTimeBases(c.timeBase, c.secondBase);
        // The remaining modes get no reset contact, and their steps leave the reset input off.
        t.setResetContact(c.mode == 2 || c.mode == 3 || c.mode == 4 || c.mode == 6 ? kI2 : kNone);
        StartRun();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const TimerStep& s = c.steps[i];
            // The coil is bit 0 (I1) and the reset bit 1 (I2), so a step with only the reset gives
            // 2. Inputs are set after StartRun, because its clear would wipe them.
            SetInputs(s.coil | s.reset << 1);
            // The slow clocks move before the tick, so this tick already sees them.
            for (int k = 0; k < s.seconds; ++k) SimSecondTick();
            for (int k = 0; k < s.minutes; ++k) SimMinuteTick();
            SimulationTick();
            EXPECT_EQ(Simulation.BlockCurrentValues.Timer[1], s.value) << c.name << ", tick " << i + 1;
            EXPECT_EQ(Simulation.DeviceStates[kTimerRow][1], s.state) << c.name << ", tick " << i + 1;
        }
    }
}

TEST_F(Blocks, Mode7CountsItsOffTimeInTheSecondValue) {
    Line(0, "I1 -- -- T1");
    TimerRecord t = Timer(1);
    t.setMode(7);
    t.setPreset(1);
    t.setSecondPreset(100);
    t.setTimeBases(1, 0);  // on 0.1 s, off 1 s counted in hundredths
    StartRun();
    SetInputs(1);
    std::string trace;
    for (int i = 0; i < 6; ++i) {
        // Tick 2 brings the first value to 4, past its preset of 1, and turns the timer off. Tick
        // 3 starts the second value at 0, ticks 4 and 5 give 40 and 80, and tick 6 would give 120,
        // past 100, so the timer turns on again with 0.
        SimulationTick();
        trace += std::to_string(Simulation.DeviceStates[kTimerRow][1]) + ":" +
                 std::to_string(Simulation.BlockCurrentValues.TimerSecond[1]) + " ";
    }
    // On until the first value passes its preset, then off while the second
    // value runs to 100 in its own time base; each turn starts from 0.
    EXPECT_EQ(trace, "1:0 0:0 0:0 0:40 0:80 1:0 ");
}

// Counters driven by the coil input I1, reset I2 and direction I3.
struct CounterStep { unsigned inputs; int value, state; };
// Step inputs are masks: 1 is the coil, 2 the reset, 4 the down direction. So 5 is a coil pulse
// counting down, and 6 a reset while counting down, which goes back to the preset instead of 0.
struct CounterCase {
    const char* name;
    int mode, preset;
    unsigned inputsAtStart;  // before the run starts (the preload looks at them)
    std::vector<CounterStep> steps;
    bool coil = true;        // whether the program has the C1 coil
};

TEST_F(Blocks, CountersCountRisingCoilEdges) {
    // A coil that is already on at the first tick is not an edge; the counter has to see it off
    // first. A reset asks for this again: in the first case 2 then 1 leaves the value at 0, and
    // only the following 0 then 1 counts to 1.
    const CounterCase cases[] = {
        {"mode 1 up stops at the preset", 1, 3, 0,
         {{1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, {1, 2, 0}, {0, 2, 0}, {1, 3, 1}, {0, 3, 1}, {1, 3, 1},
          {2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}}},
        {"mode 2 counts past the preset", 2, 3, 0,
         {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, {0, 2, 0}, {1, 3, 1}, {0, 3, 1}, {1, 4, 1}}},
        {"mode 4 counts like mode 2", 4, 1, 0, {{0, 0, 0}, {1, 1, 1}, {0, 1, 1}, {1, 2, 1}}},
        {"down from the preload", 1, 5, 4,
         {{4, 5, 0}, {5, 4, 0}, {4, 4, 0}, {5, 3, 0}, {4, 3, 0}, {5, 2, 0}, {4, 2, 0}, {5, 1, 0}, {4, 1, 0},
          {5, 0, 1}, {4, 0, 1}, {5, 0, 1}, {6, 5, 0}, {4, 5, 0}}},
        {"mode 3 down preloads too", 3, 2, 4, {{4, 2, 0}, {5, 1, 0}, {4, 1, 0}, {5, 0, 1}}},
        {"down after the start preloads on its first step", 1, 5, 0, {{4, 5, 0}, {5, 4, 0}}},
        {"preset 0 is reached at once", 1, 0, 0, {{0, 0, 1}}},
        {"no C coil in the program", 1, 0, 0, {{0, 0, 0}, {1, 0, 0}}, false},
        {"unknown mode", 7, 1, 0, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
    };
    for (const CounterCase& c : cases) {
        SetUp();
        // Without the C1 coil the counter is not stepped at all, so even a preset of 0 leaves its
        // state off.
        if (c.coil) Line(0, "I1 -- -- C1");
        CounterRecord r = Counter(1);
        r.setMode(c.mode);
        r.setPreset(c.preset);
        r.setResetContact(kI2);
        r.setDirectionContact(kI3);
        SetInputs(c.inputsAtStart);
        StartRun();
        SetInputs(c.inputsAtStart);  // the start clears the inputs; the user sets them again
        // The preload inside StartRun ran after the clear and saw no inputs. This one sees I3 on,
        // so a down counter with preset 5 starts from 5.
        PreloadCounters();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SetInputs(c.steps[i].inputs);
            SimulationTick();
            EXPECT_EQ(Simulation.BlockCurrentValues.Counter[1], c.steps[i].value) << c.name << ", tick " << i + 1;
            EXPECT_EQ(Simulation.DeviceStates[kCounterRow][1], c.steps[i].state) << c.name << ", tick " << i + 1;
        }
    }
}

TEST_F(Blocks, CounterStopsAt9999) {
    Line(0, "I1 -- -- C1");
    Counter(1).setMode(2);
    Counter(1).setPreset(3);
    Counter(1).setDirectionContact(kI3);
    Counter(1).setResetContact(kI2);
    StartRun();
    SimulationTick();  // arms the coil
    // Written directly to skip thousands of pulses. The inputs below hold three rising edges: the
    // first gives 9999, the other two must leave it there.
    Simulation.BlockCurrentValues.Counter[1] = 9998;
    for (unsigned in : {1u, 0u, 1u, 0u, 1u}) {
        SetInputs(in);
        SimulationTick();
    }
    EXPECT_EQ(Simulation.BlockCurrentValues.Counter[1], 9999);
    EXPECT_EQ(Simulation.DeviceStates[kCounterRow][1], 1);
}

TEST_F(Blocks, AnalogComparatorsBySourceAndRepresentation) {
    struct Case {
        const char* name;
        // Mode 1 is on at or below the lower limit, mode 2 at or above the upper one, mode 3
        // between them with both limits included. The limits are compared in the units of the
        // chosen representation, while `raw` is the unscaled value.
        int source, representation, mode, lower, upper, raw;
        int state;  // -1: left as it was
    };
    // Scaling drops the remainder: raw 1999 is 199 in volts form, below a limit of 200, and raw
    // 1001 is 6506 in hertz form, above 6500.
    const Case cases[] = {
        {"V3 volts at the lower limit", 3, kFormVolts, 3, 200, 500, 2000, 1},
        {"V3 volts below", 3, kFormVolts, 3, 200, 500, 1999, 0},
        {"V3 volts at the upper limit", 3, kFormVolts, 3, 200, 500, 5000, 1},
        {"V3 volts above", 3, kFormVolts, 3, 200, 500, 5010, 0},
        {"all four digits of the lower limit", 1, 0, 1, 1234, 0, 1234, 1},
        {"just above the lower limit", 1, 0, 1, 1234, 0, 1235, 0},
        {"ten-thousands of the upper limit", 2, 0, 2, 0, 61234, 61233, 0},
        {"at the upper limit", 2, 0, 2, 0, 61234, 61234, 1},
        {"V4 milliamperes", 4, kFormMilliamps, 2, 0, 1000, 5000, 1},
        {"V5 hertz", 5, kFormHertz, 1, 6500, 0, 1000, 1},
        {"V5 hertz above", 5, kFormHertz, 1, 6500, 0, 1001, 0},
        {"V3 scale", 3, kFormScale, 3, 100, 200, 150, 1},
        {"V6 raw", 6, 0, 2, 0, 1500, 1500, 1},
        {"V7 raw", 7, 0, 1, 300, 0, 301, 0},
        {"representation outside the table", 3, 4, 3, 0, 65000, 100, -1},
        {"source 0", 0, 0, 3, 0, 65000, 100, -1},
        {"source outside V1-V7", 9, 0, 3, 0, 65000, 100, -1},
        {"unknown mode", 1, 0, 4, 0, 65000, 100, -1},
    };
    for (const Case& c : cases) {
        // Each case runs from both states, since one starting value could not tell "left as it
        // was" from "set to that value".
        for (uint8_t before : {0, 1}) {
            SetUp();
            AnalogCompareRecord g = AnalogCompare(2);
            g.setSource(c.source);
            g.setRepresentation(c.representation);
            g.setMode(c.mode);
            g.setLowerLimit(c.lower);
            g.setUpperLimit(c.upper);
            // Source 9 lies outside the analog arrays, so it must not be used as an index here;
            // the step function still gets it.
            if (c.source < kAnalogSources) {
                Simulation.AnalogRawValues[c.source] = c.raw;
                RescaleAnalogSource(c.source);
            }
            // No scan runs in this test, so the enable that a powered coil would give is set by
            // hand.
            Simulation.BlockEnable[int(BlockKind::AnalogCompare)][2] = 1;
            Simulation.DeviceStates[kAnalogCompareRow][2] = before;
            SimAnalogCompare(2);
            EXPECT_EQ(Simulation.DeviceStates[kAnalogCompareRow][2], c.state < 0 ? before : c.state) << c.name;
        }
    }
    // A comparator whose coil is off is off, whatever it compares.
    Simulation.BlockEnable[int(BlockKind::AnalogCompare)][2] = 0;
    // Starts at 1 so that the step has something to clear.
    Simulation.DeviceStates[kAnalogCompareRow][2] = 1;
    SimAnalogCompare(2);
    EXPECT_EQ(Simulation.DeviceStates[kAnalogCompareRow][2], 0);
}

TEST_F(Blocks, AnalogFormsAndTheirInverse) {
    // Raw 10000 gives 1000 in volts form, 2000 in milliampere form and 65000 in hertz form, while
    // the scale form keeps the raw number.
    Simulation.AnalogRawValues[3] = 10000;
    RescaleAnalogSource(3);
    const int32_t* f = Simulation.AnalogScaledValues[3];
    EXPECT_EQ(f[kFormVolts], 1000);
    EXPECT_EQ(f[kFormMilliamps], 2000);
    EXPECT_EQ(f[kFormHertz], 65000);
    EXPECT_EQ(f[kFormScale], 10000);
    // 100 x 10000 / 65000 is 15.38 and is cut to 15. Going back, 15 x 6.5 is 97.5 and is cut to
    // 97, so a value does not survive the round trip exactly.
    EXPECT_EQ(AnalogRawFromForm(kFormHertz, 100), 15);  // 1.00 Hz
    Simulation.AnalogRawValues[5] = 15;
    RescaleAnalogSource(5);
    EXPECT_EQ(Simulation.AnalogScaledValues[5][kFormHertz], 97);  // and back: 0.97 Hz
    EXPECT_EQ(AnalogRawFromForm(kFormMilliamps, 4), 20);
    EXPECT_EQ(AnalogRawFromForm(kFormVolts, 1000), 10000);
}

TEST_F(Blocks, EncoderBlocks) {
    // The step moves `pending` pulses into `total`, up or down, and divides by the divisor to get
    // the value: 50 less 20 is 30, and 30 by 2 is 15. Mode 1 is on at or above the compare value,
    // mode 2 at or below it.
    struct Case {
        const char* name;
        int divisor, compare, mode, enable;
        unsigned inputs;  // I2 reset, I3 counts down
        uint32_t total, pending;
        uint32_t totalAfter;
        int value, state;
        uint32_t pendingAfter;
        int valueBefore = 0;
    };
    // The reset case compares with 0 in mode 1, which a value of 0 would satisfy, so its expected
    // state 0 shows that a reset turns the block off without comparing.
    const Case cases[] = {
        {"60 pulses by 10", 10, 5, 1, 1, 0, 0, 60, 60, 6, 1, 0},
        {"below the compare value", 10, 7, 1, 1, 0, 0, 60, 60, 6, 0, 0},
        {"mode 2", 10, 7, 2, 1, 0, 0, 60, 60, 6, 1, 0},
        {"coil off drops the pulses", 10, 5, 1, 0, 0, 60, 60, 60, 6, 0, 0, 6},
        {"divisor 1 stops at 65535", 1, 0, 1, 1, 0, 65530, 100, 65535, 65535, 1, 0},
        {"divisor 0 counts as 1", 0, 0, 1, 1, 0, 0, 7, 7, 7, 1, 0},
        {"down", 2, 100, 2, 1, 4, 50, 20, 30, 15, 1, 0},
        {"down stops at 0", 2, 100, 2, 1, 4, 50, 60, 0, 0, 1, 0},
        {"reset", 2, 0, 1, 1, 2, 50, 60, 0, 0, 0, 0, 25},
        {"unknown mode keeps the pulses", 2, 0, 3, 1, 0, 50, 60, 50, 9, 1, 60, 9},
    };
    for (const Case& c : cases) {
        SetUp();
        EncoderCompareRecord h = EncoderCompare(3);
        h.setDivisor(c.divisor);
        h.setCompareValue(c.compare);
        h.setMode(c.mode);
        h.setResetContact(kI2);
        h.setDirectionContact(kI3);
        SetInputs(c.inputs);
        Simulation.BlockEnable[int(BlockKind::EncoderCompare)][3] = c.enable;
        Simulation.EncoderAccumulators[3] = c.total;
        Simulation.EncoderCounters[3] = c.pending;
        // Gives the cases that should keep or clear the old value something to keep or clear.
        Simulation.BlockCurrentValues.Encoder[3] = c.valueBefore;
        Simulation.DeviceStates[kEncoderCompareRow][3] = uint8_t(c.state);  // so "unchanged" is visible
        SimEncoderBlock(3);
        EXPECT_EQ(Simulation.EncoderAccumulators[3], c.totalAfter) << c.name;
        EXPECT_EQ(Simulation.BlockCurrentValues.Encoder[3], c.value) << c.name;
        EXPECT_EQ(Simulation.DeviceStates[kEncoderCompareRow][3], c.state) << c.name;
        EXPECT_EQ(Simulation.EncoderCounters[3], c.pendingAfter) << c.name;
    }
}

TEST_F(Blocks, EncoderTotalSaturatesInsteadOfWrapping) {
    // A damaged divisor reads far above the drive's 16 bits; C is held to 65535,
    // so the total stops at 65535 x 65535 and the value at 65535.
    FunctionBlockRecord& r = BlockRecord(BlockKind::EncoderCompare, 1);
    r.bytes[4] = r.bytes[5] = 0xFF;
    r.bytes[10] = 0x0F;
    EncoderCompareRecord h = EncoderCompare(1);
    h.setMode(1);
    h.setCompareValue(65535);
    Simulation.BlockEnable[int(BlockKind::EncoderCompare)][1] = 1;
    // With the 5000000 pulses below the sum is 4299000000, beyond 32 bits; wrapped it would be
    // 4032704. The limit of 65535 x 65535 is 4294836225, which still fits.
    Simulation.EncoderAccumulators[1] = 4294000000u;
    Simulation.EncoderCounters[1] = 5000000u;
    SimEncoderBlock(1);
    EXPECT_EQ(Simulation.EncoderAccumulators[1], 65535u * 65535u);
    EXPECT_EQ(Simulation.BlockCurrentValues.Encoder[1], 65535);
    EXPECT_EQ(Simulation.DeviceStates[kEncoderCompareRow][1], 1);

    // Divisor 1: a total near the 32-bit top plus more pulses stays at 65535.
    h.setDivisor(1);
    Simulation.EncoderAccumulators[1] = 65535;
    // Added in 32 bits, this would wrap the total to 65519, just under the limit and easy to miss,
    // so the limit has to be applied before the sum can overflow.
    Simulation.EncoderCounters[1] = 0xFFFFFFF0u;
    SimEncoderBlock(1);
    EXPECT_EQ(Simulation.EncoderAccumulators[1], 65535u);
    EXPECT_EQ(Simulation.BlockCurrentValues.Encoder[1], 65535);
}

TEST_F(Blocks, ControlBlockDrivesFrequencyAndDirection) {
    // F2: set frequency from V3, segment frequency the constant 12345;
    // direction I3, terminal control I2. Its coil is line 0.
    Line(0, "I1 -- -- F2");
    Line(1, "I4 -- -- F5");
    ControlBlockRecord f = ControlBlock(2);
    // Source 0 takes the constant stored in the block and source 1 takes V3 in its hertz form; 3
    // serves further down as a source that does not exist.
    f.setSetFrequencySource(1);
    f.setSegmentFrequencySource(0);
    f.setSegmentFrequency(12345);
    f.setDirectionContact(kI3);
    f.setTerminalControlContact(kI2);
    ControlBlockRecord f5 = ControlBlock(5);
    f5.setSetFrequencySource(0);
    f5.setSetFrequency(500);
    f5.setDirectionContact(kNone);
    StartRun();
    auto tickWith = [](unsigned inputs, int v3raw) {
        SetInputs(inputs);
        Simulation.AnalogRawValues[3] = v3raw;
        // The block reads the scaled form, so a new raw value has no effect until it is rescaled.
        RescaleAnalogSource(3);
        SimulationTick();
        return Simulation.AnalogRawValues[1];
    };
    EXPECT_EQ(tickWith(0, 1000), 0);        // no block enabled: V1 keeps its value
    // The frequency changes in the same tick that powers the coil: raw 1000 on V3 is 6500 in hertz
    // form.
    EXPECT_EQ(tickWith(1, 1000), 6500);     // V3 in hertz
    EXPECT_EQ(tickWith(1, 2000), 13000);    // follows V3 on every tick
    EXPECT_EQ(Simulation.DeviceStates[kDriveStatusRow][kReverseStatusBit], 0);
    EXPECT_EQ(tickWith(3, 2000), 12345);    // terminal control: the segment constant at once
    // Inputs 5 are I1 and I3: terminal control is off again, so V3 rules, and I3 selects reverse.
    EXPECT_EQ(tickWith(5, 2000), 13000);
    EXPECT_EQ(Simulation.DeviceStates[kDriveStatusRow][kReverseStatusBit], 1);
    EXPECT_EQ(tickWith(0, 3000), 13000);    // coil off: the last command stays
    EXPECT_EQ(Simulation.DeviceStates[kDriveStatusRow][kReverseStatusBit], 1);
    // Inputs 8 are I4, which powers F5. It has no direction contact, so the reverse bit left by F2
    // is cleared.
    EXPECT_EQ(tickWith(8, 3000), 500);      // F5 alone
    EXPECT_EQ(Simulation.DeviceStates[kDriveStatusRow][kReverseStatusBit], 0);

    // Two words on (as the monitor may read them in): the lower number steps.
    Simulation.BlockEnable[int(BlockKind::ControlBlock)][2] = 1;
    Simulation.BlockEnable[int(BlockKind::ControlBlock)][5] = 1;
    SimControlBlock();
    EXPECT_EQ(Simulation.AnalogRawValues[1], 19500);
    // An unknown source leaves the command as it is.
    f.setSetFrequencySource(3);
    SimControlBlock();
    EXPECT_EQ(Simulation.AnalogRawValues[1], 19500);
}

TEST_F(Blocks, AControlBlockDeletedBetweenRunsNoLongerActs) {
    // F1 sets 12.34 Hz, reverse while I3 is on; its coil is powered in the first run.
    Line(0, "-- -- -- F1");
    ControlBlockRecord f = ControlBlock(1);
    f.setSetFrequencySource(0);
    f.setSetFrequency(1234);
    f.setDirectionContact(kI3);
    f.setTerminalControlContact(kNone);
    RelinkLadder();
    StartRun();
    SetInputs(4);  // I3: reverse
    SimulationTick();
    ASSERT_EQ(Simulation.AnalogRawValues[1], 1234);
    ASSERT_EQ(Simulation.DeviceStates[kDriveStatusRow][kReverseStatusBit], 1);
    // Both calls are needed between the runs, and the next run must then find neither the 1234 nor
    // the reverse bit.
    ClearSimulationState();  // the end of the run
    ClearAnalogValues();

    // Only the program line changes; the F1 record keeps its frequency and direction contact, so a
    // leftover enable would bring 1234 back.
    Line(0, "I1 -- -- Q1");  // the F coil deleted
    RelinkLadder();
    StartRun();
    for (int tick = 0; tick < 3; ++tick) {
        // I1 powers Q1, which shows at the end that the scan did run, and I3 asks for reverse,
        // which a still active F1 would obey.
        SetInputs(5);
        SimulationTick();
        EXPECT_EQ(Simulation.AnalogRawValues[1], 0) << tick;
        EXPECT_EQ(Simulation.DeviceStates[kDriveStatusRow][kReverseStatusBit], 0) << tick;
    }
    EXPECT_TRUE(On("Q1"));
}

TEST_F(Blocks, TickStepsComparatorsBeforeAndTimersAfterTheScan) {
    Line(0, "I1 -- -- G1");
    Line(1, "I1 -- -- T1");
    AnalogCompare(1).setMode(2);  // V1 >= 0: on whenever its coil is
    Timer(1).setMode(1);
    Timer(1).setPreset(0);
    StartRun();
    std::string trace;
    // Tick 1 turns on T1 alone, since G1 steps before the scan that enables it. On tick 3 the
    // coils are off: T1 drops at once and G1 stays on for one tick more.
    for (unsigned in : {1u, 1u, 0u, 0u}) {
        SetInputs(in);
        SimulationTick();
        trace += std::to_string(On("G1")) + std::to_string(On("T1")) + " ";
    }
    // G1 sees the enable of the scan before; T1 the enable of this tick's scan.
    EXPECT_EQ(trace, "01 11 10 00 ");
}

TEST_F(Blocks, ClockAdvancesOnlyWhileSimulating) {
    StartRun();
    // The tenths and hundredths follow from the tick count instead of being added up: 9 ticks give
    // 36 and 360, where two ticks added to 0 would give 8 and 80.
    Simulation.SimTicks = 7;
    SimulationTick();
    SimulationTick();
    EXPECT_EQ(Simulation.SimTicks, 9);
    EXPECT_EQ(Simulation.SimTenths, 36);
    EXPECT_EQ(Simulation.SimHundredths, 360);
    EXPECT_EQ(Simulation.SimSeconds, 0);  // the seconds and minutes have their own timers
    SimSecondTick();
    SimMinuteTick();
    SimMinuteTick();
    EXPECT_EQ(Simulation.SimSeconds, 1);
    EXPECT_EQ(Simulation.SimMinutes, 2);

    // With the ladder stopped the three tick functions must leave the clocks alone.
    ModeFlags.LadderRunning = 0;
    SimulationTick();
    SimSecondTick();
    SimMinuteTick();
    EXPECT_EQ(Simulation.SimTicks, 9);
    EXPECT_EQ(Simulation.SimSeconds, 1);
    EXPECT_EQ(Simulation.SimMinutes, 2);
}

TEST_F(Blocks, SecondRunAfterClearRepeatsTheFirst) {
    // A program with a block of every kind; the down counter's direction input
    // is switched on after the start, so the preload happens in its first step.
    Line(0, "I1 -- -- T1");
    Line(1, "I1 -- -- C1");
    Line(2, "-- -- -- G1");
    Line(3, "-- -- -- H1");
    Line(4, "-- -- -- F1");
    Line(5, "T1 c1 -- Q1");
    Timer(1).setMode(3);
    Timer(1).setPreset(8);
    Timer(1).setResetContact(kNone);
    Counter(1).setPreset(2);
    Counter(1).setDirectionContact(kI3);
    Counter(1).setResetContact(kI2);
    AnalogCompare(1).setSource(2);
    AnalogCompare(1).setMode(2);
    AnalogCompare(1).setUpperLimit(1);
    EncoderCompare(1).setDivisor(2);
    EncoderCompare(1).setCompareValue(3);
    EncoderCompare(1).setDirectionContact(kNone);
    EncoderCompare(1).setResetContact(kNone);
    ControlBlock(1).setSetFrequency(4200);
    ControlBlock(1).setDirectionContact(kNone);
    ControlBlock(1).setTerminalControlContact(kNone);
    RelinkLadder();

    auto run = [] {
        StartRun();
        std::string trace;
        // I3 stays on throughout and I1 rises on ticks 2, 4 and 6, so the down counter gets one
        // edge more than its preset of 2.
        const unsigned inputs[] = {4, 5, 4, 5, 4, 5, 4, 4, 4, 4, 4};
        for (unsigned in : inputs) {
            SetInputs(in);
            Simulation.AnalogRawValues[2] = 1;
            // Added rather than assigned, so pulses not yet taken by the block stay in the count.
            Simulation.EncoderCounters[1] += 2;
            SimulationTick();
            for (const char* d : {"T1", "C1", "G1", "H1", "F1", "Q1"}) trace += On(d) ? '1' : '0';
            trace += ":" + std::to_string(Simulation.BlockCurrentValues.Timer[1]) + "," +
                     std::to_string(Simulation.BlockCurrentValues.Counter[1]) + "," +
                     std::to_string(Simulation.BlockCurrentValues.Encoder[1]) + "," +
                     std::to_string(Simulation.AnalogRawValues[1]) + " ";
        }
        ClearSimulationState();  // the end of the run
        ClearAnalogValues();
        return trace;
    };
    const std::string first = run();
    EXPECT_NE(first.find("010"), std::string::npos) << first;  // the counter reached 0 and turned on
    // The trace holds states and values of every tick, so a timer start, an armed coil or a pulse
    // total left over from the first run would show as a difference.
    EXPECT_EQ(run(), first);
}

}  // namespace
