// sim_state.cpp - the simulation state record and its clears.
#include "ladder/sim_state.h"

#include <cstring>

#include "document/mode_flags.h"

SimulationStateRecord Simulation;

void ResetSimulationRecords() {
    std::memset(&Simulation, 0, sizeof Simulation);
}

void ClearSimulationState() {
    SimulationStateRecord& s = Simulation;
    std::memset(s.DeviceStates, 0, sizeof s.DeviceStates);
    std::memset(s.ToggleCoilMemory, 0, sizeof s.ToggleCoilMemory);
    // The F words too: the scan rewrites only those of the F coils it finds, so
    // the word of a coil deleted between runs would go on driving V1.
    std::memset(s.BlockEnable, 0, sizeof s.BlockEnable);
    std::memset(&s.BlockCurrentValues, 0, sizeof s.BlockCurrentValues);
    std::memset(s.TimerReference, 0, sizeof s.TimerReference);
    std::memset(s.SecondTimerReference, 0, sizeof s.SecondTimerReference);
    std::memset(s.CounterArmed, 0, sizeof s.CounterArmed);
    std::memset(s.CounterPreloadDone, 0, sizeof s.CounterPreloadDone);
    // A preset remembered from the last run would make a down counter skip its
    // preload in the next one and start at 0, already on.
    std::memset(s.CounterLastPreset, 0, sizeof s.CounterLastPreset);
    std::memset(s.EncoderAccumulators, 0, sizeof s.EncoderAccumulators);
    std::memset(ModeFlags.PcInputEnabled, 0, sizeof ModeFlags.PcInputEnabled);
    s.DriveFaultCode = 0;
    // Idle edge contacts: a D is not armed, a d does not conduct.
    std::memset(s.EdgeRiseOutputs, 0, sizeof s.EdgeRiseOutputs);
    std::memset(s.EdgeFallOutputs, 1, sizeof s.EdgeFallOutputs);
    std::memset(s.EdgeMemory, 0, sizeof s.EdgeMemory);
}

void ClearAnalogValues() {
    std::memset(Simulation.AnalogRawValues, 0, sizeof Simulation.AnalogRawValues);
    std::memset(Simulation.AnalogScaledValues, 0, sizeof Simulation.AnalogScaledValues);
}

void RescaleAnalogSource(int source) {
    if (source < 0 || source >= kAnalogSources) return;
    const int64_t raw = Simulation.AnalogRawValues[source];
    int32_t* scaled = Simulation.AnalogScaledValues[source];
    scaled[kFormVolts] = int32_t(raw * 100 / 1000);
    scaled[kFormMilliamps] = int32_t(raw * 200 / 1000);
    scaled[kFormHertz] = int32_t(raw * 6500 / 1000);
    scaled[kFormScale] = int32_t(raw);
}

int32_t AnalogRawFromForm(int form, int32_t value) {
    switch (form) {
    case kFormVolts: return int32_t(int64_t(value) * 1000 / 100);
    case kFormMilliamps: return int32_t(int64_t(value) * 1000 / 200);
    case kFormHertz: return int32_t(int64_t(value) * 1000 / 6500);
    default: return value;
    }
}
