// pane_text.h - what the monitor windows and the drive status panel show of
// a drive: the number forms of its readings, the fault code's text, the run
// and direction texts, and the frequency entry's check. No window here: the
// two monitor windows and the status panel each hand in their own readings.
#pragma once

#include <cstdint>

#include "params/string_source.h"

// Six characters and the NUL; a little room over, as snprintf may be asked
// for more than fits.
inline constexpr int kReadingTextSize = 8;
// The texts of FaultCodeTable: at most four characters.
inline constexpr int kFaultTextSize = 5;

// ---- number forms --------------------------------------------------------------
// Every reading is first printed with at least five digits ("%05d") and the
// text is built from its first five characters.

// All five, a point before the last two: 5000 shows 050.00, 65535 655.35.
void TwoDecimalText(int32_t reading, char out[kReadingTextSize]);
// The second to fifth, a point before the last: 2205 shows 220.5, 50 005.0;
// 12345 loses its ten-thousands digit and shows 234.5.
void OneDecimalText(int32_t reading, char out[kReadingTextSize]);
// Plain "%d": the DC-bus voltage, 0 as 0.
void PlainReadingText(int32_t reading, char out[kReadingTextSize]);
// The output power, voltage (0.1 V) times current (0.1 A) in 0.01 W. Both
// are 16-bit readings, so the product is taken in 64 bits and always fits
// the six characters of the field: ddd.dd below 1000 W, dddd.d below
// 10000 W, ddddd below 100000 W, and 99999 beyond.
void PowerText(int32_t voltage, int32_t current, char out[kReadingTextSize]);

// ---- codes to texts ------------------------------------------------------------------
// The drive's fault code to its display text; "" for 0 and every code the
// drive does not name.
const char* FaultCodeText(int code);
// A status byte that is exactly 1 gives the running (3017) or reverse (3020)
// text, anything else the stop (3018) or forward (3019) text.
int RunStateTextId(int runByte);
int DirectionTextId(int reverseByte);

// ---- one drive's display ---------------------------------------------------------------
struct DriveReadings {
    int runByte;
    int reverseByte;
    int32_t setFrequency;     // 0.01 Hz
    int32_t outputFrequency;  // 0.01 Hz
    int32_t voltage;          // 0.1 V
    int32_t current;          // 0.1 A
    int32_t torque;           // 0.1 %
    int32_t busVoltage;       // 1 V
    int faultCode;
};

struct DriveTexts {
    int runTextId;
    int directionTextId;
    char setFrequency[kReadingTextSize];
    char outputFrequency[kReadingTextSize];
    char voltage[kReadingTextSize];
    char current[kReadingTextSize];
    char power[kReadingTextSize];
    char torque[kReadingTextSize];
    char busVoltage[kReadingTextSize];
    const char* fault;
};
DriveTexts FormatDrive(const DriveReadings& r);

// ---- the frequency entry -------------------------------------------------------------------
inline constexpr int kMonitorEntryChars = 6;  // both entry fields of a monitor window

struct FrequencyEntry {
    bool accepted;
    int32_t value;                      // 0.01 Hz
    char text[kReadingTextSize];        // accepted: the value as TwoDecimalText
    char message[300];                  // refused: the message (caption kStrError)
};
// The typed text (its first six characters) parsed with two decimals and
// checked against the station's limits, a limit itself accepted. The
// refusal names both limits: 5050, 5052, "\n3-01: ", the lower limit,
// " Hz ~ \n3-00: ", the upper limit, " Hz".
FrequencyEntry CheckFrequencyEntry(const char* typed, int32_t lower, int32_t upper, const StringSource& strings);
