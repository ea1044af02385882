// One simulation tick and one relink of a full program: 40 lines, every
// contact cell used, edge contacts, vertical links and every function block.
// Target: a tick well under 20 us, so the 400 ms timer never falls behind.
#include <benchmark/benchmark.h>

#include <cstring>

#include "ladder/rows.h"
#include "ladder/scan.h"
#include "ladder/sim_state.h"
#include "ladder/tick.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"

namespace {

void FullProgram() {
    ResetDocumentRecords();
    ResetFunctionBlocks();
    ResetModeFlags();
    ResetSimulationRecords();
    // Slot 0 is skipped, as the cells are numbered from 1.
    std::memset(Ladder.LadderCells + 1, ' ', kLadderCellCount);
    // Coils: T1-T8, C1-C4, G1-G4, H1-H6, F1-F8, Q1-Q2, M1-M8.
    struct Coil { char letter; int count; };
    // The counts add up to 40, one coil for each program line; a larger sum would write past the
    // last line.
    const Coil coils[] = {{'T', 8}, {'C', 4}, {'G', 4}, {'H', 6}, {'F', 8}, {'Q', 2}, {'M', 8}};
    const char contacts[] = "IiMmTtCcGgHhFfQq";
    int line = 0;
    for (const Coil& c : coils)
        for (int n = 1; n <= c.count; ++n, ++line) {
            for (int k = 0; k < 3; ++k) {
                char letter = contacts[(line + 5 * k) % 16];
                if (k > 0 && line % 5 == k) letter = line % 2 ? 'D' : 'd';
                LineCell(line, 3 * k) = uint8_t(letter);
                LineCell(line, 3 * k + 1) = uint8_t('1' + (line + k) % 4);
            }
            // Toggle coils are M3 and M6.
            LineCell(line, 9) = c.letter == 'M' && n % 3 == 0 ? kCoilToggle : kCoilPlain;
            LineCell(line, 10) = uint8_t(c.letter);
            // One character holds the number, so a count above 9 would not fit.
            LineCell(line, 11) = uint8_t('0' + n);
            if (line % 3) LineLink(line, 2 + 3 * (line % 3)) = kLinkUp;
        }
    RelinkLadder();
    for (int n = 1; n <= kTimerCount; ++n) {
        // Modes run from 1 to 7, then start again at 1.
        Timer(n).setMode(1 + (n - 1) % 7);
        Timer(n).setPreset(5 * n);
        Timer(n).setSecondPreset(3);
        Timer(n).setResetContact({'I', '7'});
    }
    for (int n = 1; n <= kCounterCount; ++n) {
        Counter(n).setMode(n);
        Counter(n).setPreset(10);
    }
    for (int n = 1; n <= kAnalogCompareCount; ++n) {
        // Comparator 1 gets source 3, the one the tick benchmark keeps changing.
        AnalogCompare(n).setSource(n + 2);
        AnalogCompare(n).setMode(3);
        AnalogCompare(n).setUpperLimit(800);
    }
    for (int n = 1; n <= kControlBlockCount; ++n) ControlBlock(n).setSetFrequencySource(n % 3);
    DocumentState.DocIsLadder = 1;
    ModeFlags.Simulating = 1;
    ModeFlags.LadderRunning = 1;
    ClearSimulationState();
    PreloadCounters();
}

void BM_SimulationTick(benchmark::State& state) {
    FullProgram();
    unsigned i = 0;
    for (auto _ : state) {
        // Inputs and encoder pulses change as the tool windows would change them.
        ++i;
        // Input n follows bit n % 4 of the pass number: I4 changes on every pass, while I7, the
        // timers' reset contact, is off for 8 passes and on for 8.
        for (int n = 1; n <= 7; ++n) Simulation.DeviceStates[kInputRow][n] = (i >> (n % 4)) & 1;
        for (int n = 1; n <= kEncoderCompareCount; ++n) Simulation.EncoderCounters[n] += 37;
        Simulation.AnalogRawValues[3] = int32_t(i % 10000);
        RescaleAnalogSource(3);
        SimulationTick();
        // The second's tick runs on every third pass, so the reported mean carries a third of its
        // cost.
        if (i % 3 == 0) SimSecondTick();
        benchmark::DoNotOptimize(Simulation.DeviceStates);
    }
}
BENCHMARK(BM_SimulationTick);

// FullProgram() has already relinked once, so the loop times relinking a ladder that is already
// linked.
void BM_RelinkLadder(benchmark::State& state) {
    FullProgram();
    for (auto _ : state) {
        RelinkLadder();
        benchmark::DoNotOptimize(Ladder.LadderCells);
    }
}
BENCHMARK(BM_RelinkLadder);

}  // namespace
