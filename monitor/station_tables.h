// station_tables.h - the per-station monitor tables: what the poll brings from
// each drive for the monitor windows, and what the windows ask the write
// sequences to send. Rows are station numbers 0 to 254; row 0 (broadcast) is
// never filled, and there is no row for 255. Only the window thread touches
// them.
#pragma once

#include <cstdint>

#include "comm/records.h"     // kMaxStation
#include "document/records.h"  // kParamGroups, kParamsPerGroup

inline constexpr int kStationRows = kMaxStation + 1;  // 0..254

// StationCommandRequests entries: 1 = the button was pressed.
enum CommandRequest : int {
    kRequestRun = 0,
    kRequestReverse = 1,
    kRequestFaultReset = 5,
    kRequestStop = 6,
    kRequestForward = 7,
};
// TerminalRequests[station][...]: check-box clicks, switch to the opposite of
// the last reading. Terminals [1..7] are S1-S6 and AIN, relays [1..2] R1, R2.
enum TerminalRequestTable : int { kTerminalToggles = 0, kRelayToggles = 1 };
inline constexpr int kTerminalCount = 7;
inline constexpr int kRelayCount = 2;
// FrequencyLimits rows.
enum FrequencyLimit : int { kUpperLimit = 0, kLowerLimit = 1 };

struct MonitorTablesRecord {
    // 1: the station answered and the multi-station window polls it.
    uint8_t StationActive[kStationRows];
    // [0] running, [1] reverse, [2..4] bits 2-4 of the status word, [5] 0.
    uint8_t StationRunStates[kStationRows][10];
    int32_t StationFaultCode[kStationRows];          // low byte of 0x0121; 0 = none
    uint8_t StationTerminalStates[kStationRows][10];  // [1..7] S1-S6, AIN
    uint8_t StationRelayStates[kStationRows][10];     // [1..2] R1, R2
    // [1] set and [2] output frequency (0.01 Hz), [3] output voltage (0.1 V),
    // [4] current (0.1 A), [5] torque (0.1 %), [6] DC-bus voltage (1 V).
    int32_t StationReadings[kStationRows][10];
    int32_t FrequencyLimits[2][kStationRows];  // 3-00 and 3-01 of each station, 0.01 Hz
    int32_t StationParameterCache[kStationRows][kParamGroups][kParamsPerGroup];
    // The parameter chosen in the station's parameter box.
    int32_t StationSelectedGroup[kStationRows];
    int32_t StationSelectedIndex[kStationRows];
    // Requests the windows fill and the write sequences consume.
    int32_t StationParamRequests[kStationRows][kParamGroups][kParamsPerGroup];
    int32_t StationFrequencyRequests[kStationRows];  // 0.01 Hz, within FrequencyLimits
    uint8_t StationCommandRequests[kStationRows][10];  // CommandRequest entries
    uint8_t TerminalRequests[kStationRows][2][10];     // TerminalRequestTable, then [1..7] / [1..2]
};
extern MonitorTablesRecord MonitorTables;

// Whether `station` has a row that the monitor fills: 1 to 254.
inline bool IsMonitoredStation(int station) { return station >= 1 && station <= kMaxStation; }

// Every reading and request of every row to 0 and the limits to 65000 and 0;
// StationActive and the selected parameters stay. Run when a monitor window
// opens, so that it never shows the last window's readings as current.
void ResetStationTables();

// The simulator's run-time records to their idle values (device states,
// fault code, block values and accumulators, edge memories, PcInputEnabled),
// and also the input tool's pending changes, the drive's monitor values and
// the analog values: no earlier input change reaches the next drive and no
// earlier reading shows as current.
void ResetRunStates();

// Every monitor record back to its program-start value (all 0), the window
// pointers too.
void ResetMonitorRecords();
