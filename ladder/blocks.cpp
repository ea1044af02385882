// blocks.cpp - timers, counters, analog comparators, encoder comparators and
// the control block of the PC simulation.
#include "ladder/blocks.h"

#include <algorithm>
#include <cstdint>

#include "ladder/scan.h"
#include "ladder/sim_state.h"
#include "document/function_blocks.h"

namespace {

// State shared with the rest of the simulation. The blocks keep nothing of their own: enable
// words, clock references, values and outputs all live here from one step to the next, so each Sim
// function does one step and leaves its result for the following one.
SimulationStateRecord& S = Simulation;

bool IsOn(ContactRef c) { return DeviceIsOn(uint8_t(c.letter), uint8_t(c.number)); }

// Returns a live reference, so a block that assigns to it stores its state for the next step. The
// number isn't checked here; callers must have checked its range.
int32_t& Enable(BlockKind kind, int n) { return S.BlockEnable[int(kind)][n]; }

// The clock of a time base, or false for a base outside the table.
bool ClockOf(int timeBase, int32_t& t) {
    switch (timeBase) {
    case 0: t = S.SimHundredths; return true;
    case 1: t = S.SimTenths; return true;
    case 2: t = S.SimSeconds; return true;
    case 3: t = S.SimMinutes; return true;
    default: return false;
    }
}

// Adds the clock ticks since the last call to the value. A reference of 0 means not started: the
// first call only takes the clock and adds nothing. With reference 500, clock 507 and value 20,
// the value becomes 27 and the reference 507. An unknown time base leaves both untouched.
void Accumulate(int timeBase, int32_t& reference, int32_t& value) {
    int32_t t;
    if (!ClockOf(timeBase, t)) return;
    if (reference == 0) reference = t;
    // Widened to 64 bits so that neither the difference nor the sum can overflow before the clamp.
    const int64_t step = int64_t(t) - reference;
    value = int32_t(std::min<int64_t>(int64_t(value) + (step < 0 ? -step : step), INT32_MAX));
    reference = t;
}

// Bit 7 remembers whether the coil was on at the step before.
void AdvanceEnable(int32_t& e) { e = (e & kEnableCoil) ? kEnableMemory : 0; }

}  // namespace

void AccumulateTime(int n) {
    Accumulate(Timer(n).timeBase(), S.TimerReference[n], S.BlockCurrentValues.Timer[n]);
}

// Has its own reference and time base, so the two times of mode 7 can run in different units.
void AccumulateSecondTime(int n) {
    Accumulate(Timer(n).secondTimeBase(), S.SecondTimerReference[n], S.BlockCurrentValues.TimerSecond[n]);
}

void SimTimer(int n) {
    if (n < 1 || n > kTimerCount) return;
    const TimerRecord r = Timer(n);
    int32_t& e = Enable(BlockKind::Timer, n);
    int32_t& v = S.BlockCurrentValues.Timer[n];
    int32_t& v2 = S.BlockCurrentValues.TimerSecond[n];
    uint8_t& out = S.DeviceStates[kTimerRow][n];
    const int p1 = r.preset(), p2 = r.secondPreset();
    auto clear = [&] {
        v = 0;
        out = 0;
        e = 0;
        // Without this, the next run would start by adding all the time that passed while the
        // timer stood idle.
        S.TimerReference[n] = 0;
    };
    auto clearBoth = [&] {
        v = v2 = 0;
        S.TimerReference[n] = S.SecondTimerReference[n] = 0;
    };
    auto onDelay = [&] {
        AccumulateTime(n);
        if (v < p1) {
            out = 0;
        } else {
            // Holding the value at the preset keeps the excess of a long step from showing. A
            // preset of 0 switches the output on at the first step.
            v = p1;
            out = 1;
        }
    };
    const int mode = r.mode();
    // Modes 1, 5 and 7 ignore the reset contact.
    const bool resetOn = (mode == 2 || mode == 3 || mode == 4 || mode == 6) && IsOn(r.resetContact());

    switch (mode) {
    case 1:  // on-delay
        if (e == kEnableCoil) onDelay();
        else clear();
        break;
    case 2:  // on-delay that holds its value while the coil is off
        if (resetOn) {
            clear();
        } else if (e == kEnableCoil) {
            onDelay();
        } else {
            e = 0;
            // The value stays but the reference goes, so the off time isn't counted: a value of 30
            // resumes at 30.
            S.TimerReference[n] = 0;
        }
        break;
    case 3:    // off-delay: on with the coil, off P1 after it drops
    case 4: {  // off-delay pulse: on for P1 after the coil drops
        if (resetOn) {
            clear();
            break;
        }
        // Memory without the coil means that the coil has dropped and the delay is running.
        const bool timing = e == kEnableMemory;
        if (timing) {
            if (mode == 4) out = 1;
            AccumulateTime(n);
            if (p1 <= v) clear();
        }
        if (e & kEnableCoil) {
            out = mode == 3 ? 1 : 0;
            v = 0;
            S.TimerReference[n] = 0;
        }
        // While the delay runs the memory bit must survive. Advancing here would turn it into 0,
        // as the coil bit is off, and end the delay after one step.
        if (!timing) AdvanceEnable(e);
        break;
    }
    case 5:    // clock pulse while the coil is on
    case 6: {  // clock pulse that runs on until reset
        if (resetOn) {
            clear();
            break;
        }
        // Setting the memory bit keeps this start from firing again when the value returns to 0 at
        // a toggle, which would force the output back on.
        if (e == kEnableCoil && v == 0) {
            out = 1;
            e = kEnableCoil | kEnableMemory;
        }
        const bool running = mode == 5 ? (e & kEnableCoil) : (e & (kEnableCoil | kEnableMemory));
        if (running) {
            AccumulateTime(n);
            if (p1 <= v) {
                v = 0;  // the excess over the preset is dropped
                out = out ? 0 : 1;
            }
        } else if (mode == 5) {
            clear();
        }
        break;
    }
    case 7:  // clock pulse with On time P1 and Off time P2
        // The memory bit tells the phases apart: coil alone is the On time, measured in v against
        // P1, and coil with memory is the Off time, measured in v2 against P2.
        if (e == kEnableCoil && v == 0) out = 1;
        if (e == kEnableCoil) {
            if (out == 1) AccumulateTime(n);
            if (p1 <= v) {
                out = 0;
                e = kEnableCoil | kEnableMemory;
                clearBoth();
            }
        } else if (e == (kEnableCoil | kEnableMemory)) {
            if (out == 0) AccumulateSecondTime(n);
            if (p2 <= v2) {
                out = 1;
                e = kEnableCoil;
                clearBoth();
            }
        } else {
            out = 0;
            e = 0;
            clearBoth();
        }
        break;
    default: break;
    }
}

void SimCounter(int n) {
    if (n < 1 || n > kCounterCount) return;
    const CounterRecord r = Counter(n);
    int32_t& e = Enable(BlockKind::Counter, n);
    int32_t& v = S.BlockCurrentValues.Counter[n];
    uint8_t& out = S.DeviceStates[kCounterRow][n];
    const int p = r.preset();
    const int mode = r.mode();
    // The coil rose since the last step and had been seen off since the last clear.
    const bool edge = e == kEnableCoil && S.CounterArmed[n] != 0;
    const bool resetOn = IsOn(r.resetContact());

    if (mode >= 1 && mode <= 4) {
        const bool down = IsOn(r.directionContact());
        // Once a step has counted up, a later change to down goes on from the current value
        // instead of jumping to the preset.
        if (!down) S.CounterPreloadDone[n] = 1;
        if (down && p != S.CounterLastPreset[n] && S.CounterPreloadDone[n] == 0) {
            v = p;
            S.CounterLastPreset[n] = p;
            S.CounterPreloadDone[n] = 1;
        }
        if (resetOn) {
            v = down ? p : 0;
            out = 0;
            e = 0;
            // The cleared enable word would make a coil held through the reset look like a new
            // edge; disarming prevents that extra count.
            S.CounterArmed[n] = 0;
        } else {
            if (!down) {
                if (edge) v = std::min(v + 1, 9999);
                if (mode == 1 || mode == 3) {  // stops at the preset
                    if (v < p) {
                        out = 0;
                    } else {
                        out = 1;
                        // Also pulls the value down if the preset is now below it.
                        v = p;
                    }
                } else {  // counts on past the preset
                    out = v >= p ? 1 : 0;
                }
            } else {
                if (edge) --v;
                if (v < 1) {
                    out = 1;
                    // A count below zero is brought back here, so further edges leave the value at
                    // 0 with the output on.
                    v = 0;
                } else {
                    out = 0;
                }
            }
            // Must run on each step without reset, or a coil that stays on would count again.
            AdvanceEnable(e);
        }
    }
    if (S.UsedCounters[n] != 1) out = 0;
}

void SimAnalogCompare(int n) {
    if (n < 1 || n > kAnalogCompareCount) return;
    const AnalogCompareRecord r = AnalogCompare(n);
    uint8_t& out = S.DeviceStates[kAnalogCompareRow][n];
    if (Enable(BlockKind::AnalogCompare, n) == 0) {
        out = 0;
        return;
    }
    const int source = r.source();
    int32_t x;
    if (source >= 3 && source <= 5) {
        // Guards the column index; the output keeps its last state, as it does for an unknown
        // source.
        if (r.representation() >= kAnalogForms) return;
        x = S.AnalogScaledValues[source][r.representation()];
    } else if (source >= 1 && source <= 7) {
        x = S.AnalogRawValues[source];
    } else {
        return;
    }
    const int lower = r.lowerLimit(), upper = r.upperLimit();
    switch (r.mode()) {
    case 1: out = x <= lower; break;
    case 2: out = x >= upper; break;
    // Both limits belong to the range; a lower limit above the upper one never switches on.
    case 3: out = lower <= x && x <= upper; break;
    default: break;
    }
}

void SimEncoderBlock(int n) {
    if (n < 1 || n > kEncoderCompareCount) return;
    const EncoderCompareRecord r = EncoderCompare(n);
    uint8_t& out = S.DeviceStates[kEncoderCompareRow][n];
    uint32_t& total = S.EncoderAccumulators[n];
    uint32_t& pending = S.EncoderCounters[n];
    int32_t& value = S.BlockCurrentValues.Encoder[n];
    const bool down = IsOn(r.directionContact());

    if (Enable(BlockKind::EncoderCompare, n) == 0) {
        out = 0;
        pending = 0;  // pulses that arrive while the coil is off are lost
        return;
    }
    if (r.mode() != 1 && r.mode() != 2) return;
    if (IsOn(r.resetContact())) {
        pending = 0;
        total = 0;
        value = 0;
        out = 0;
        return;
    }
    // A damaged divisor could exceed the drive's 16-bit register, and C x 65535
    // then 32 bits; the total saturates at the count the value can show.
    const uint64_t c = uint64_t(std::clamp(r.storedDivisor(), 1, 65535));
    // At most 65535 x 65535 = 4294836225, which still fits the 32-bit total.
    const uint64_t limit = c * 65535;
    if (!down) total = uint32_t(std::min<uint64_t>(uint64_t(total) + pending, limit));
    else total = total < pending ? 0 : total - pending;
    // The total stays undivided so remainders carry over: with divisor 4, two steps of 3 pulses
    // give 6 and a value of 1, with 2 left towards the next.
    value = int32_t(std::min<uint64_t>(total / c, 65535));
    pending = 0;
    const int a2 = r.compareValue();
    out = r.mode() == 1 ? value >= a2 : value <= a2;
}

void SimControlBlock() {
    // The lowest-numbered enabled block wins; the others have no effect in this step.
    int n = 1;
    while (n <= kControlBlockCount && Enable(BlockKind::ControlBlock, n) != kEnableCoil) ++n;
    if (n > kControlBlockCount) return;
    const ControlBlockRecord r = ControlBlock(n);
    S.DeviceStates[kDriveStatusRow][kReverseStatusBit] = IsOn(r.directionContact());
    const bool segment = IsOn(r.terminalControlContact());
    const int source = segment ? r.segmentFrequencySource() : r.setFrequencySource();
    int32_t frequency;
    switch (source) {
    case 0: frequency = segment ? r.segmentFrequency() : r.setFrequency(); break;
    case 1: frequency = S.AnalogScaledValues[3][kFormHertz]; break;
    case 2: frequency = S.AnalogScaledValues[5][kFormHertz]; break;
    default: return;  // an unknown source keeps the command
    }
    // Analog comparators with source 1 read this same slot.
    S.AnalogRawValues[1] = frequency;
}
