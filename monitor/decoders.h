// decoders.h - the monitor's replies turned into the records: pure functions
// of the reply in Link.RxBuffer (checked good by the link before they run)
// and of the requests the windows filled. Word k below counts from 1 as the
// drive's registers do; bit n from the least significant bit 0.
#pragma once

#include <cstdint>

// The station a reply names (its characters 1 and 2) when it has a row,
// 1..254; 0 when it has none, so that nothing is filled.
int ReplyStationRow();

// 0x0330: the ladder runs when the last hex digit of word 1 is '1'. Sets
// LadderRunning and PlcRunShown; returns the state.
bool DecodePlcRunState();
// 0x0035..0x003B: PcInputEnabled[i] = the low byte of word i is function 24.
void DecodeInputAssignment();
// 0x0120..0x0122 for the ladder view and the status panel: DriveStatusBits,
// DriveFaultCode, the terminal and relay states.
void DecodeInverterStatus();
// 0x02FC..0x0303: the device states of I, T, C, M, F, G, H and Q.
void DecodePlcBitImage();
// 0x0018..0x0019: FrequencyLimitsCurrent and the limits row of the reply's station.
void DecodeFrequencyLimits();
// The values of block `kind` (1 T, 2 C, 3 F, 4 G, 5 H) number n: a timer's two
// words, a counter's or an encoder comparator's current value; F and G read
// the twelve drive values into the analog and drive monitor records.
void DecodeBlockValues(int kind, int n);
// The four forms of V3-V5 from its raw value and the current frequency
// limits: volts = raw, milliamperes = raw * 2, hertz = raw * upper / 1000 but
// not below the lower limit, scale = raw * 10.
void ScaleAnalogInput(int source);
// 0x0123..0x012E into StationReadings of the reply's station.
void DecodeDriveValues();
// 0x0120..0x0122 into the run states, fault code, terminal and relay states
// of the reply's station.
void DecodeStationStatus();
// The parameter read of the reply's station into its StationParameterCache.
void DecodeParameter(int group, int index);

// The input image the poll writes to 0x02FD: I1-I7 at bits 8-14.
int InputImageWord();
// The relay image it writes to 0x0300: M1-M8 at bits 8-15, M9-MF at bits 0-6.
int RelayImageWord();
// The drive's command word after the station's requests: run, stop, reverse,
// forward and fault reset in that order (stop wins over run, forward over
// reverse), then each clicked terminal and relay switched to the opposite of
// its last reading.
int CommandWord(int word, int station);
