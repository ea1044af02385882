// window_requests.cpp - the monitor windows' reads and requests of the
// station tables.
#include "monitor/window_requests.h"

#include <cstdio>
#include <cstring>

#include "document/records.h"
#include "params/catalogue.h"

DriveReadings StationDriveReadings(int s) {
    if (!IsMonitoredStation(s)) return {};
    const auto& t = MonitorTables;
    const int32_t* r = t.StationReadings[s];
    return {t.StationRunStates[s][0], t.StationRunStates[s][1], r[1], r[2], r[3], r[4], r[5], r[6],
            t.StationFaultCode[s]};
}

int BoxReading(int s, int box) {
    if (!IsMonitoredStation(s) || box < 0 || box >= kTerminalCount + kRelayCount) return 0;
    const auto& t = MonitorTables;
    return box < kTerminalCount ? t.StationTerminalStates[s][box + 1] == 1 : t.StationRelayStates[s][box - kTerminalCount + 1] == 1;
}

int32_t PresentValue(int s) {
    if (!IsMonitoredStation(s)) return 0;
    const auto& t = MonitorTables;
    const int g = t.StationSelectedGroup[s], i = t.StationSelectedIndex[s];
    if (g < 0 || g >= kParamGroups || i < 0 || i >= kParamsPerGroup) return 0;
    return t.StationParameterCache[s][g][i];
}

int32_t LowerFrequencyLimit(int s) { return IsMonitoredStation(s) ? MonitorTables.FrequencyLimits[kLowerLimit][s] : 0; }
int32_t UpperFrequencyLimit(int s) { return IsMonitoredStation(s) ? MonitorTables.FrequencyLimits[kUpperLimit][s] : 0; }
bool IsStationActive(int s) { return IsMonitoredStation(s) && MonitorTables.StationActive[s] == 1; }

int SelectParameter(int s, int position) {
    const int code = CodeAtPosition(position);
    if (!IsMonitoredStation(s) || code < 0) return code < 0 ? 0 : code;
    MonitorTables.StationSelectedGroup[s] = code / 100;
    MonitorTables.StationSelectedIndex[s] = code % 100;
    return code;
}

void RequestParameter(int s, int code, int32_t value) {
    if (!IsMonitoredStation(s) || !IsCatalogueCode(code)) return;
    MonitorTables.StationParamRequests[s][code / 100][code % 100] = value;
}

void RequestFrequency(int s, int32_t value) {
    if (IsMonitoredStation(s)) MonitorTables.StationFrequencyRequests[s] = value;
}

void RequestCommand(int s, StationCommand command) {
    if (!IsMonitoredStation(s)) return;
    uint8_t* r = MonitorTables.StationCommandRequests[s];
    switch (command) {
        case StationCommand::Run: r[kRequestRun] = 1, r[kRequestStop] = 0; break;
        case StationCommand::Stop: r[kRequestRun] = 0, r[kRequestStop] = 1; break;
        case StationCommand::Forward: r[kRequestReverse] = 0, r[kRequestForward] = 1; break;
        case StationCommand::Reverse: r[kRequestReverse] = 1, r[kRequestForward] = 0; break;
        case StationCommand::FaultReset: r[kRequestFaultReset] = 1; break;
    }
}

void RequestToggle(int s, int box) {
    if (!IsMonitoredStation(s) || box < 0 || box >= kTerminalCount + kRelayCount) return;
    if (box < kTerminalCount) MonitorTables.TerminalRequests[s][kTerminalToggles][box + 1] = 1;
    else MonitorTables.TerminalRequests[s][kRelayToggles][box - kTerminalCount + 1] = 1;
}

void DropWindowRequests() {
    auto& t = MonitorTables;
    std::memset(t.StationCommandRequests, 0, sizeof t.StationCommandRequests);
    std::memset(t.TerminalRequests, 0, sizeof t.TerminalRequests);
}

void StationTitle(const char* stationWord, int s, char* out, int size) {
    if (!IsMonitoredStation(s)) {
        std::snprintf(out, size, "%s", "");
        return;
    }
    std::snprintf(out, size, "%s: %03d-%s", stationWord, s, Params.StationDescriptions[s]);
}

void SetStationActive(int s, bool active) {
    if (IsMonitoredStation(s)) MonitorTables.StationActive[s] = active ? 1 : 0;
}

void SetParameterCache(int s, int code, int32_t value) {
    if (IsMonitoredStation(s) && IsCatalogueCode(code)) MonitorTables.StationParameterCache[s][code / 100][code % 100] = value;
}
