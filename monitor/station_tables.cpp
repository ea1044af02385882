// station_tables.cpp - the per-station monitor tables and the two resets.
#include "monitor/station_tables.h"

#include <cstring>

#include "ladder/sim_state.h"
#include "monitor/monitor_windows.h"

MonitorTablesRecord MonitorTables;

void ResetStationTables() {
    MonitorTablesRecord& t = MonitorTables;
    std::memset(t.StationFaultCode, 0, sizeof t.StationFaultCode);
    std::memset(t.StationReadings, 0, sizeof t.StationReadings);
    std::memset(t.StationTerminalStates, 0, sizeof t.StationTerminalStates);
    std::memset(t.StationRelayStates, 0, sizeof t.StationRelayStates);
    std::memset(t.StationRunStates, 0, sizeof t.StationRunStates);
    std::memset(t.StationCommandRequests, 0, sizeof t.StationCommandRequests);
    std::memset(t.TerminalRequests, 0, sizeof t.TerminalRequests);
    std::memset(t.StationParameterCache, 0, sizeof t.StationParameterCache);
    std::memset(t.StationParamRequests, 0, sizeof t.StationParamRequests);
    std::memset(t.StationFrequencyRequests, 0, sizeof t.StationFrequencyRequests);
    for (int s = 0; s < kStationRows; ++s) {
        t.FrequencyLimits[kUpperLimit][s] = kMaxFrequency;
        t.FrequencyLimits[kLowerLimit][s] = 0;
    }
}

void ResetRunStates() {
    ClearSimulationState();
    std::memset(Simulation.SimInputChanged, 0, sizeof Simulation.SimInputChanged);
    std::memset(Simulation.DriveMonitorValues, 0, sizeof Simulation.DriveMonitorValues);
    ClearAnalogValues();
}

void ResetMonitorRecords() {
    std::memset(&MonitorTables, 0, sizeof MonitorTables);
    OpenMonitorWindows = {};
}
