// window_requests.h - what the monitor windows read of the station tables and
// the requests they leave there for the write sequences. A station outside
// 1 to 254 has no row: it reads as zeros and takes no request.
#pragma once

#include <cstdint>

#include "monitor/pane_text.h"
#include "monitor/station_tables.h"  // IsMonitoredStation


// ---- readings ---------------------------------------------------------------------
DriveReadings StationDriveReadings(int s);
// Box 0..8 (S1..S6, AIN, R1, R2): 1 when its last reading was on.
int BoxReading(int s, int box);
// The cached value of the station's chosen parameter.
int32_t PresentValue(int s);
int32_t LowerFrequencyLimit(int s);
int32_t UpperFrequencyLimit(int s);
bool IsStationActive(int s);
// The pane title and the single window's caption: "站号: 007-" and the
// station's description ("%s: %03d-%s" with the station word).
void StationTitle(const char* stationWord, int s, char* out, int size);

// ---- choices and requests -----------------------------------------------------------------
// The parameter at catalogue position `position` becomes the station's
// choice, which the poll reads from its next tick on; returns its code.
int SelectParameter(int s, int position);
void RequestParameter(int s, int code, int32_t value);
void RequestFrequency(int s, int32_t value);

enum class StationCommand { Run, Stop, Forward, Reverse, FaultReset };
// Run and stop, forward and reverse exclude each other: the later click wins.
void RequestCommand(int s, StationCommand command);
// Box 0..8: switch that terminal or relay to the opposite of its last reading.
void RequestToggle(int s, int box);
// The station answered (or its pane was connected): the poll reads it.
void SetStationActive(int s, bool active);
// The last value known of parameter `code` at the station.
void SetParameterCache(int s, int code, int32_t value);
// Every row's command and toggle requests dropped, as a window opens.
void DropWindowRequests();
