// tick.cpp - the simulation tick and the two slow clocks.
#include "ladder/tick.h"

#include "ladder/blocks.h"
#include "ladder/scan.h"
#include "ladder/sim_state.h"
#include "document/mode_flags.h"
#include "document/records.h"

namespace {

bool SimulationRuns() { return ModeFlags.Simulating && ModeFlags.LadderRunning; }

}  // namespace

void SimulationTick() {
    if (SimulationRuns()) {
        for (int n = 1; n <= kAnalogCompareCount; ++n) SimAnalogCompare(n);
        for (int n = 1; n <= kEncoderCompareCount; ++n) SimEncoderBlock(n);
        ScanLadder();
        SimulationStateRecord& s = Simulation;
        // Wraps instead of overflowing after years of ticks; the timers take
        // differences, so a wrap costs one step at most.
        s.SimTicks = int32_t(uint32_t(s.SimTicks) + 1);
        s.SimTenths = int32_t(uint32_t(s.SimTicks) * 4);
        s.SimHundredths = int32_t(uint32_t(s.SimTicks) * 40);
        for (int n = 1; n <= kTimerCount; ++n) SimTimer(n);
        for (int n = 1; n <= kCounterCount; ++n) SimCounter(n);
        SimControlBlock();
    } else if (ModeFlags.MonitorActive && DocumentState.DocIsLadder) {
        ScanLadder();
    }
}

void SimSecondTick() {
    if (SimulationRuns()) Simulation.SimSeconds = int32_t(uint32_t(Simulation.SimSeconds) + 1);
}

void SimMinuteTick() {
    if (SimulationRuns()) Simulation.SimMinutes = int32_t(uint32_t(Simulation.SimMinutes) + 1);
}
