// pane_text.cpp - number forms, fault texts and the frequency check of the
// monitor windows.
#include "monitor/pane_text.h"

#include <cstdio>
#include <cstring>

#include "params/catalogue.h"
#include "params/value_entry.h"
#include "resources/string_ids.h"

namespace {

// The first five characters of "%05d": wide enough for any int.
struct Digits {
    char d[24];
    explicit Digits(long long v) { std::snprintf(d, sizeof d, "%05lld", v); }
};

}  // namespace

void TwoDecimalText(int32_t reading, char out[kReadingTextSize]) {
    const Digits v(reading);
    std::snprintf(out, kReadingTextSize, "%c%c%c.%c%c", v.d[0], v.d[1], v.d[2], v.d[3], v.d[4]);
}

void OneDecimalText(int32_t reading, char out[kReadingTextSize]) {
    const Digits v(reading);
    std::snprintf(out, kReadingTextSize, "%c%c%c.%c", v.d[1], v.d[2], v.d[3], v.d[4]);
}

void PlainReadingText(int32_t reading, char out[kReadingTextSize]) {
    std::snprintf(out, kReadingTextSize, "%d", reading);
}

void PowerText(int32_t voltage, int32_t current, char out[kReadingTextSize]) {
    const long long product = static_cast<long long>(voltage) * current;
    if (product < 100000) {
        const Digits v(product);
        std::snprintf(out, kReadingTextSize, "%c%c%c.%c%c", v.d[0], v.d[1], v.d[2], v.d[3], v.d[4]);
    } else if (product < 1000000) {
        const Digits v(product / 10);
        std::snprintf(out, kReadingTextSize, "%c%c%c%c.%c", v.d[0], v.d[1], v.d[2], v.d[3], v.d[4]);
    } else if (product < 10000000) {
        std::snprintf(out, kReadingTextSize, "%05lld", product / 100);
    } else {
        std::snprintf(out, kReadingTextSize, "99999");
    }
}

const char* FaultCodeText(int code) {
    struct Entry {
        int code;
        const char* text;
    };
    static constexpr Entry kFaultCodeTable[] = {
        {1, "CPF"},   {2, "EPR"},   {3, "-OV-"},  {4, "-LV-"},  {5, "-OH-"},  {10, "OC-D"}, {11, "OC-A"},
        {12, "OC-C"}, {13, "OV-C"}, {14, "OH-C"}, {15, "OVSP"}, {16, "CTER"}, {17, "OC-S"}, {20, "-OC-"},
        {21, "OL1"},  {22, "OL2"},  {23, "OL3"},  {24, "LV-C"}, {29, "Err8"}, {30, "STP0"}, {31, "STP1"},
        {32, "STP2"}, {33, "E.S."}, {34, "b.b."}, {35, "ATER"}, {36, "PDER"}, {37, "EFO"},  {38, "ECER"},
        {39, "Err4"}, {40, "LOC"},  {41, "Err1"}, {42, "Err2"}, {43, "Err5"}, {44, "Err6"}, {45, "Err7"},
    };
    for (const Entry& e : kFaultCodeTable)
        if (e.code == code) return e.text;
    return "";
}

int RunStateTextId(int runByte) { return runByte == 1 ? kStrRun : kStrStop; }
int DirectionTextId(int reverseByte) { return reverseByte == 1 ? kStrReverse : kStrForward; }

DriveTexts FormatDrive(const DriveReadings& r) {
    DriveTexts t{};
    t.runTextId = RunStateTextId(r.runByte);
    t.directionTextId = DirectionTextId(r.reverseByte);
    TwoDecimalText(r.setFrequency, t.setFrequency);
    TwoDecimalText(r.outputFrequency, t.outputFrequency);
    OneDecimalText(r.voltage, t.voltage);
    OneDecimalText(r.current, t.current);
    PowerText(r.voltage, r.current, t.power);
    OneDecimalText(r.torque, t.torque);
    PlainReadingText(r.busVoltage, t.busVoltage);
    t.fault = FaultCodeText(r.faultCode);
    return t;
}

FrequencyEntry CheckFrequencyEntry(const char* typed, int32_t lower, int32_t upper, const StringSource& strings) {
    FrequencyEntry e{};
    char text[kMonitorEntryChars + 1] = {};
    std::strncpy(text, typed, kMonitorEntryChars);
    const int64_t value = ParseParameterValue(text, kAttrTwoDecimals);
    if (value >= lower && value <= upper) {
        e.accepted = true;
        e.value = static_cast<int32_t>(value);
        TwoDecimalText(e.value, e.text);
        return e;
    }
    char outOfRange[80], range[80], low[kReadingTextSize], high[kReadingTextSize];
    LoadTextField(strings, kStrOutOfRange, outOfRange, sizeof outOfRange);
    LoadTextField(strings, kStrRange, range, sizeof range);
    TwoDecimalText(lower, low);
    TwoDecimalText(upper, high);
    std::snprintf(e.message, sizeof e.message, "%s%s\n3-01: %s Hz ~ \n3-00: %s Hz", outOfRange, range, low, high);
    return e;
}
