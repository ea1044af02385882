// tick.h - the simulated PLC's share of the editor's timers: the 400 ms tick,
// the one-second and the one-minute tick.
#pragma once

// The 400 ms tick. While a simulation runs (Simulating and LadderRunning): the
// analog comparators G1-G4 and encoder blocks H1-H6 on the enables of the last
// scan, one scan, the clock (ticks, tenths, hundredths), then the timers T1-T8,
// the counters C1-C4 and the control block. Otherwise, while a ladder document
// is monitored (MonitorActive and DocIsLadder), the scan alone, without coils.
// Repainting stays with the caller.
void SimulationTick();

// The seconds and the minutes clock advance only on their own timers, and only
// while a simulation runs.
void SimSecondTick();
void SimMinuteTick();
