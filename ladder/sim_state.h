// sim_state.h - the simulated PLC's run-time state: device states, block enables
// and values, analog and encoder inputs, edge memories and the simulated clock.
//
// Written by the PC simulation, its tool windows and, while the ladder is
// monitored on line, by the poll cycle; read by the painter, the coil dialog
// and the status panel. Only the window thread touches it.
#pragma once

#include <cstdint>

#include "document/function_blocks.h"
#include "document/records.h"

// Rows of DeviceStates; entry n of a row is device n (entry 0 holds none,
// except in the drive status row).
enum DeviceRow : int {
    kInputRow = 0,           // I1-I7
    kOutputRow = 1,          // Q1-Q2
    kAuxRelayRow = 2,        // M1-MF
    kCounterRow = 3,         // C1-C4
    kTimerRow = 4,           // T1-T8
    kAnalogCompareRow = 5,   // G1-G4
    kEncoderCompareRow = 6,  // H1-H6
    kUnusedRow = 7,          // no devices; only cleared
    kTerminalInputRow = 8,   // drive terminals S1-S6 and AIN (1-7)
    kRelayOutputRow = 9,     // relays R1, R2
    kDriveStatusRow = 10,    // [0] running, [1] reverse, [2]-[4] further status bits
};
inline constexpr int kDeviceRows = 11;
inline constexpr int kDevicesPerRow = 20;
inline constexpr int kBlockSlots = 16;    // block words are indexed by number 0..15
inline constexpr int kAnalogSources = 8;  // V1..V7 at 1..7

// Numbers 1..count of each block kind that the program uses.
inline constexpr int kTimerCount = 8;
inline constexpr int kCounterCount = 4;
inline constexpr int kAnalogCompareCount = 4;
inline constexpr int kEncoderCompareCount = 6;
inline constexpr int kControlBlockCount = 8;

// Entry of DriveStatusBits that the control block drives.
inline constexpr int kReverseStatusBit = 1;

// Bits of a BlockEnable word: bit 0 = the coil was powered at the last coil
// stage; bit 7 = the timer's or counter's memory of the step before.
inline constexpr int32_t kEnableCoil = 0x01;
inline constexpr int32_t kEnableMemory = 0x80;

// The four forms of an analog input V3-V5, indexed by a comparator's Representation.
enum AnalogForm : int { kFormVolts = 0, kFormMilliamps = 1, kFormHertz = 2, kFormScale = 3 };
inline constexpr int kAnalogForms = 4;

struct BlockValuesRecord {
    int32_t Timer[kBlockSlots];        // in units of the timer's TimeBase
    int32_t TimerSecond[kBlockSlots];  // mode 7's Off time, in SecondTimeBase units
    int32_t Counter[kBlockSlots];
    int32_t Encoder[kBlockSlots];      // A1 / C, 0..65535
};

struct SimulationStateRecord {
    uint8_t DeviceStates[kDeviceRows][kDevicesPerRow];  // 1 = ON
    // [BlockKind][number]: T, C, G, H, F in the order of BlockKind. The F words
    // are also the control blocks' states that the ladder monitor reads in.
    int32_t BlockEnable[kBlockKinds][kBlockSlots];
    BlockValuesRecord BlockCurrentValues;

    // V1, V2 in 0.01 Hz; V3-V5 in 1/10000 of the input range; V6 in 0.01 A;
    // V7 in 0.01 %. V1 is also the simulated drive's frequency command.
    int32_t AnalogRawValues[kAnalogSources];
    // V3-V5 only: volts and milliamperes in hundredths, hertz in hundredths, scale.
    int32_t AnalogScaledValues[kAnalogSources][kAnalogForms];
    int32_t DriveMonitorValues[10];  // read in by the ladder monitor
    int32_t DriveFaultCode;          // 0 = none

    int32_t EncoderSimValue;                 // the count the encoder tool hands over
    uint32_t EncoderCounters[kBlockSlots];   // H1-H6: pulses handed over, not yet taken
    uint32_t EncoderAccumulators[kBlockSlots];  // H1-H6: total count A1

    int32_t TimerReference[kBlockSlots];        // clock value last taken, 0 = none
    int32_t SecondTimerReference[kBlockSlots];
    uint8_t CounterArmed[kBlockSlots];          // coil seen off: its next rise counts
    uint8_t CounterPreloadDone[kBlockSlots];
    int32_t CounterLastPreset[kBlockSlots];
    int32_t UsedCounters[kBlockSlots];          // 1 = some line has a C coil n

    // Indexed like LadderCells; only the letter cells of contacts 2 and 3 are used.
    uint8_t EdgeRiseOutputs[kLadderCellCount + 1];  // 1 while a D conducts
    uint8_t EdgeFallOutputs[kLadderCellCount + 1];  // 0 while a d conducts
    uint8_t EdgeMemory[kLadderCellCount + 1];
    // [0] Q, [1] M, by program line: the line's toggle coil was powered last time.
    uint8_t ToggleCoilMemory[2][81];

    // [0] I, [1] M: the input tool changed device n since the poll last sent it.
    uint8_t SimInputChanged[2][16];

    // The simulated clock: 400 ms ticks, and the four time bases of the timers.
    int32_t SimTicks;
    int32_t SimSeconds;     // +1 on every one-second tick
    int32_t SimTenths;      // always SimTicks * 4
    int32_t SimHundredths;  // always SimTicks * 40
    int32_t SimMinutes;     // +1 on every one-minute tick
};
extern SimulationStateRecord Simulation;

// Everything back to its program-start value: all zero.
void ResetSimulationRecords();

// The clear at the start and the end of a simulation or an on-line ladder
// monitor run: device states, toggle memories, the block enables (F words
// included), block values, timer references, counter arming and preload
// memories, encoder totals, PcInputEnabled and DriveFaultCode; the edge
// memories to their idle values. Keeps the pending encoder pulses,
// UsedCounters, the analog values and the clock.
void ClearSimulationState();

// Every raw and scaled analog value to 0 (simulation start and end, editor reset).
void ClearAnalogValues();

// The four forms of V3-V5 from its raw value: volts = raw * 100 / 1000,
// milliamperes = raw * 200 / 1000, hertz = raw * 6500 / 1000, scale = raw.
void RescaleAnalogSource(int source);
// The raw value that a value in one of the four forms stands for; a form
// outside 0..3 gives the value itself.
int32_t AnalogRawFromForm(int form, int32_t value);
