// The monitor windows' number forms, fault texts and frequency check, from
// the drive's own examples.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "monitor/pane_text.h"
#include "params/catalogue.h"
#include "resources/string_ids.h"

namespace {

// The form under test is a template argument, so one helper serves the three functions with this
// signature. Returning std::string copies the text out before the local buffer goes; the form has
// to end its text within kReadingTextSize.
template <void (*F)(int32_t, char*)>
std::string Form(int32_t v) {
    char out[kReadingTextSize];
    F(v, out);
    return out;
}

std::string Power(int32_t voltage, int32_t current) {
    char out[kReadingTextSize];
    PowerText(voltage, current, out);
    return out;
}

TEST(PaneText, NumberFormsTakeTheFirstFiveDigits) {
    struct Case {
        int32_t reading;
        const char* two;
        const char* one;
        const char* plain;
    };
    // A reading counts hundredths in the first form and tenths in the second: 2205 is 022.05 or
    // 220.5. The first pads to five digits, the second keeps just the last four, so 65535 turns
    // into 553.5. The plain form does not pad.
    const Case cases[] = {
        {0, "000.00", "000.0", "0"},          // a station never read
        {50, "000.50", "005.0", "50"},
        {2205, "022.05", "220.5", "2205"},
        {3800, "038.00", "380.0", "3800"},
        {5000, "050.00", "500.0", "5000"},
        {12345, "123.45", "234.5", "12345"},  // one decimal loses the ten-thousands digit
        {65535, "655.35", "553.5", "65535"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Form<TwoDecimalText>(c.reading), c.two) << c.reading;
        EXPECT_EQ(Form<OneDecimalText>(c.reading), c.one) << c.reading;
        EXPECT_EQ(Form<PlainReadingText>(c.reading), c.plain) << c.reading;
    }
}

// Voltage and current both come in tenths, so their product is in hundredths of a watt: 2200 * 15
// = 33000 is 330.00. One decimal goes when the product reaches 100000, both at 1000000, and from
// 10000000 the text stays at 99999.
TEST(PaneText, PowerFitsSixCharactersWhateverTheProduct) {
    EXPECT_EQ(Power(2200, 15), "330.00");
    EXPECT_EQ(Power(2200, 0), "000.00");
    EXPECT_EQ(Power(999, 100), "999.00");      // 99900: still two decimals
    EXPECT_EQ(Power(1000, 100), "1000.0");     // 1000 W
    EXPECT_EQ(Power(3800, 250), "9500.0");
    EXPECT_EQ(Power(4000, 250), "10000");      // 10000 W
    EXPECT_EQ(Power(3800, 2600), "98800");
    EXPECT_EQ(Power(4000, 2500), "99999");     // 100000 W
    // Two full 16-bit readings: ten digits, which a 32-bit product would wrap.
    EXPECT_EQ(Power(65535, 65535), "99999");
}

TEST(PaneText, FaultCodesAndStatusBytes) {
    // Codes without a text give an empty string, both the gaps between faults (6, 18, 25, 46) and
    // the values outside the range, 255 and -1.
    const std::map<int, std::string> cases = {
        {0, ""},      {1, "CPF"},   {5, "-OH-"},  {6, ""},    {10, "OC-D"}, {17, "OC-S"}, {18, ""},
        {20, "-OC-"}, {25, ""},     {29, "Err8"}, {34, "b.b."}, {40, "LOC"}, {45, "Err7"}, {46, ""},
        {255, ""},    {-1, ""},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(FaultCodeText(code), text) << code;

    EXPECT_EQ(RunStateTextId(1), kStrRun);
    EXPECT_EQ(RunStateTextId(2), kStrStop);  // only exactly 1 counts
    EXPECT_EQ(RunStateTextId(0), kStrStop);
    EXPECT_EQ(DirectionTextId(1), kStrReverse);
    EXPECT_EQ(DirectionTextId(2), kStrForward);
}

TEST(PaneText, OneDriveAsTheWindowsShowIt) {
    // The values run in the order run state, direction, set and output frequency, voltage,
    // current, torque, bus voltage, fault. Power is no input: 330.00 is worked out from 2200 and
    // 15.
    const DriveTexts t = FormatDrive({1, 0, 5000, 4990, 2200, 15, 1005, 311, 45});
    EXPECT_EQ(t.runTextId, kStrRun);
    EXPECT_EQ(t.directionTextId, kStrForward);
    EXPECT_STREQ(t.setFrequency, "050.00");
    EXPECT_STREQ(t.outputFrequency, "049.90");
    EXPECT_STREQ(t.voltage, "220.0");
    EXPECT_STREQ(t.current, "001.5");
    EXPECT_STREQ(t.power, "330.00");
    EXPECT_STREQ(t.torque, "100.5");
    EXPECT_STREQ(t.busVoltage, "311");
    EXPECT_STREQ(t.fault, "Err7");
}

// Two ids have a text and the rest are empty. "RANGE:" has no line break of its own, so the one
// after it in the message below comes from the check.
const StringSource kStrings = [](int id, char* buffer, int size) {
    const char* text = id == kStrOutOfRange ? "OUT\n\n" : id == kStrRange ? "RANGE:" : "";
    std::snprintf(buffer, size, "%s", text);
};

TEST(PaneText, FrequencyEntry) {
    struct Case {
        const char* typed;
        int32_t value;  // -1: refused
    };
    const Case cases[] = {
        {"50", 5000}, {"50.5", 5050}, {"50.55", 5055}, {".5", 50}, {"5 ", 5000},  // a space is a 0
        {"", 0},      {"650", 65000}, {"650.01", -1},
        {"5.555", -1},  // the point is dropped: 5555 Hz
        {"1234567", -1}, // only six characters count: 123456 Hz
    };
    for (const Case& c : cases) {
        const FrequencyEntry e = CheckFrequencyEntry(c.typed, 0, 65000, kStrings);
        EXPECT_EQ(e.accepted, c.value >= 0) << c.typed;
        // A refused entry is tested by its flag alone; its value is left open.
        if (c.value >= 0) {
            EXPECT_EQ(e.value, c.value) << c.typed;
        }
    }
    EXPECT_STREQ(CheckFrequencyEntry("50", 0, 65000, kStrings).text, "050.00");
    // Each limit itself is accepted.
    EXPECT_TRUE(CheckFrequencyEntry("10", 1000, 5000, kStrings).accepted);
    EXPECT_TRUE(CheckFrequencyEntry("50", 1000, 5000, kStrings).accepted);
    // 9.99 is read as 999, one below the lower limit of 1000. The message names the lower limit
    // 3-01 first, then the upper limit 3-00.
    const FrequencyEntry low = CheckFrequencyEntry("9.99", 1000, 5000, kStrings);
    EXPECT_FALSE(low.accepted);
    EXPECT_STREQ(low.message, "OUT\n\nRANGE:\n3-01: 010.00 Hz ~ \n3-00: 050.00 Hz");
}

}  // namespace
