// The simulation tool windows in the editor's slots: what their boxes and
// buttons set, what they show, and what the editor's tick refreshes.
#include <gtest/gtest.h>

#include "coil_fixture.h"
#include "editor_fixture.h"
#include "ladder/gui/sim_analog_tool.h"
#include "ladder/gui/sim_encoder_tool.h"
#include "ladder/gui/sim_input_tool.h"
#include "ui/controls.h"

namespace {

using editortest::EditorTest;
using laddertest::ExpectTidy;
using laddertest::TextOf;

// Fixture for tests that drive the tool windows only through the editor: a show command opens a
// tool in its slot, button presses and box clicks change it, and the results are read from the
// shared Simulation state and the controls' text. Each test calls Make() before it opens a tool.
class SimTools : public EditorTest {
protected:
    // Sends the show command, then takes the dialog from the editor's slot. The dynamic_cast
    // checks that the slot holds the expected class, so a test can call that class's own Caret or
    // Form.
    template <class T>
    T& Open(unsigned showCode, ToolSlot slot) {
        Send(showCode);
        ToolDialog* tool = Editor().Tool(slot);
        EXPECT_NE(tool, nullptr);
        T* typed = dynamic_cast<T*>(tool);
        EXPECT_NE(typed, nullptr);
        return *typed;
    }
    static bool Checked(ui::Window& d, int id) { return ui::CheckBox(d, id).GetCheck() == ui::BF_CHECKED; }
    static void Press(ui::Dialog& d, int id, int times = 1) {
        for (int i = 0; i < times; ++i) d.PressButton(id);
    }
};

// ---- inputs ------------------------------------------------------------------

TEST_F(SimTools, InputToolShowsTheStatesAndClearsTheMarks) {
    Make();
    Simulation.DeviceStates[kInputRow][2] = 1;
    Simulation.DeviceStates[kAuxRelayRow][3] = 1;  // set by a coil
    // The first index of SimInputChanged is 0 for inputs and 1 for auxiliary relays, so these two
    // marks stand for I4 and M15. Opening the tool has to drop both.
    Simulation.SimInputChanged[0][4] = Simulation.SimInputChanged[1][15] = 1;
    auto& tool = Open<SimInDialog>(EditorCmdShowInputTool, ToolSlot::Input);
    for (const SimInDevice& d : kSimInDeviceTable) {
        // Only I2 and M3 were switched on, so every other device must show its off box checked.
        // The two boxes of a device are always opposites.
        const bool on = (d.row == kInputRow && d.number == 2) || (d.row == kAuxRelayRow && d.number == 3);
        EXPECT_EQ(Checked(tool, d.onBox), on) << d.onBox;
        EXPECT_EQ(Checked(tool, d.offBox), !on) << d.offBox;
    }
    EXPECT_EQ(Simulation.SimInputChanged[0][4] + Simulation.SimInputChanged[1][15], 0);
}

TEST_F(SimTools, InputClicksSetTheStateAndMarkTheDevice) {
    Make();
    auto& tool = Open<SimInDialog>(EditorCmdShowInputTool, ToolSlot::Input);
    ui::CheckBox(tool, 127).Click();  // "o" of M3
    EXPECT_EQ(Simulation.DeviceStates[kAuxRelayRow][3], 1);
    EXPECT_TRUE(Checked(tool, 127));
    EXPECT_FALSE(Checked(tool, 166));
    EXPECT_EQ(Simulation.SimInputChanged[1][3], 1);
    // Cleared by hand, so that the next click has to set the mark again although the state does
    // not change.
    Simulation.SimInputChanged[1][3] = 0;
    // A plain check box would toggle off here. The tool must put both boxes back to match the
    // device state.
    ui::CheckBox(tool, 127).Click();  // already on: stays on, marked again
    EXPECT_TRUE(Checked(tool, 127));
    EXPECT_FALSE(Checked(tool, 166));
    EXPECT_EQ(Simulation.SimInputChanged[1][3], 1);
    ui::CheckBox(tool, 108).Click();  // "o" of I7
    ui::CheckBox(tool, 109).Click();  // "x" of I7
    EXPECT_EQ(Simulation.DeviceStates[kInputRow][7], 0);
    EXPECT_TRUE(Checked(tool, 109));
    EXPECT_FALSE(Checked(tool, 108));
    EXPECT_EQ(Simulation.SimInputChanged[0][7], 1);
    // A coil that drops M3 at the next scan shows at the next refresh.
    Simulation.DeviceStates[kAuxRelayRow][3] = 0;
    // The state was written behind the tool's back, so the boxes follow only once Refresh reads it
    // again.
    tool.Refresh();
    EXPECT_TRUE(Checked(tool, 166));
}

TEST_F(SimTools, WhileMonitoringOnlyTheInputsHandedToThePcSwitch) {
    Make();
    ModeFlags.MonitorActive = 1;
    ModeFlags.PcInputEnabled[2] = 1;
    auto& tool = Open<SimInDialog>(EditorCmdShowInputTool, ToolSlot::Input);
    for (const SimInDevice& d : kSimInDeviceTable) {
        // The relays stay switchable while monitoring; an input needs its own PcInputEnabled flag.
        const bool enabled = d.row == kAuxRelayRow || d.number == 2;
        EXPECT_EQ(ui::Control(tool, d.onBox).IsEnabled(), enabled) << d.onBox;
        EXPECT_EQ(ui::Control(tool, d.offBox).IsEnabled(), enabled) << d.offBox;
    }
    // Moving the flag from input 2 to input 5 with the window open shows that Refresh works out
    // the enabling again, not just the checks.
    ModeFlags.PcInputEnabled[2] = 0;
    ModeFlags.PcInputEnabled[5] = 1;
    tool.Refresh();
    EXPECT_FALSE(ui::Control(tool, 102).IsEnabled());
    EXPECT_TRUE(ui::Control(tool, 142).IsEnabled());
    ModeFlags.MonitorActive = 0;  // a simulation switches every input
    tool.Refresh();
    // Box 101 belongs to I1, whose flag was not set here: without monitoring the flags do not
    // count.
    EXPECT_TRUE(ui::Control(tool, 101).IsEnabled());
}

TEST_F(SimTools, ClosingAToolLetsTheNextShowMakeAFreshOne) {
    Make();
    auto& first = Open<SimInDialog>(EditorCmdShowInputTool, ToolSlot::Input);
    // Cancel empties the slot and clears the open flag. The second Open therefore builds a new
    // window, which must read the I1 state set in between.
    first.PressButton(ui::IDCANCEL);
    EXPECT_EQ(ModeFlags.SimInToolOpen, 0);
    EXPECT_EQ(Editor().Tool(ToolSlot::Input), nullptr);
    Simulation.DeviceStates[kInputRow][1] = 1;
    auto& second = Open<SimInDialog>(EditorCmdShowInputTool, ToolSlot::Input);
    EXPECT_TRUE(Checked(second, 101));
    EXPECT_EQ(ModeFlags.SimInToolOpen, 1);
}

// ---- analog values --------------------------------------------------------------

TEST_F(SimTools, AnalogV1RisesToItsLimit) {
    Make();
    auto& tool = Open<SimAnaInDialog>(EditorCmdShowAnalogTool, ToolSlot::Analog);
    EXPECT_FALSE(ui::Control(tool, kAnaFormCombo).IsEnabled());
    EXPECT_EQ(TextOf(tool, kAnaCaretLine), "^     ");
    // With the caret on digit 0 a press is worth 100.00 Hz, stored as 10000. Six presses give
    // 60000; the seventh would give 70000 and stops at 65000. The decrement then counts from that
    // limit, giving 55000.
    Press(tool, kAnaIncrement, 6);
    EXPECT_EQ(Simulation.AnalogRawValues[1], 60000);
    Press(tool, kAnaIncrement);
    EXPECT_EQ(Simulation.AnalogRawValues[1], 65000);
    Press(tool, kAnaDecrement);
    EXPECT_EQ(Simulation.AnalogRawValues[1], 55000);
    EXPECT_EQ(TextOf(tool, kAnaValueEdit), "550.00");
    EXPECT_EQ(TextOf(tool, kAnaUnitText), "Hz");
    // A control block's frequency command shows at the next refresh.
    Simulation.AnalogRawValues[1] = 1234;
    tool.Refresh();
    EXPECT_EQ(TextOf(tool, kAnaValueEdit), "012.34");
}

TEST_F(SimTools, AnalogInputsStayConsistentThroughTheRawValue) {
    Make();
    auto& tool = Open<SimAnaInDialog>(EditorCmdShowAnalogTool, ToolSlot::Analog);
    ui::ComboBox sources(tool, kAnaSourceCombo);
    ui::ComboBox forms(tool, kAnaFormCombo);

    sources.Choose(2);  // V3 in volts
    EXPECT_TRUE(forms.IsEnabled());
    // On digit 1 a press is worth 10.0 V, so the repeated presses must stay at the 10.0 V limit.
    Press(tool, kAnaNextDigit);
    Press(tool, kAnaIncrement, 3);
    EXPECT_EQ(Simulation.AnalogScaledValues[3][kFormVolts], 1000);
    EXPECT_EQ(TextOf(tool, kAnaValueEdit), "010.0 ");
    EXPECT_EQ(TextOf(tool, kAnaUnitText), "V");
    // Full scale is raw 10000, which equals 10.00 V, 20.00 mA and 650.00 Hz, each form being
    // stored in hundredths. One edit updates the raw value, and the other forms are derived from
    // it.
    EXPECT_EQ(Simulation.AnalogRawValues[3], 10000);
    EXPECT_EQ(Simulation.AnalogScaledValues[3][kFormMilliamps], 2000);
    EXPECT_EQ(Simulation.AnalogScaledValues[3][kFormHertz], 65000);
    EXPECT_EQ(Simulation.AnalogScaledValues[3][kFormScale], 10000);

    sources.Choose(3);  // V4 in milliamperes: never below 4
    forms.Choose(1);
    Press(tool, kAnaDecrement);
    // The floor of 4 is in stored hundredths, so it means 0.04 mA and shows as 000.0 with one
    // decimal. Raw is 4 * 10000 / 2000 = 20.
    EXPECT_EQ(Simulation.AnalogScaledValues[4][kFormMilliamps], 4);
    EXPECT_EQ(TextOf(tool, kAnaValueEdit), "000.0 ");
    EXPECT_EQ(Simulation.AnalogRawValues[4], 20);

    sources.Choose(4);  // V5 in hertz: 1.00 Hz is raw 15, which reads back as 0.97 Hz
    forms.Choose(2);
    Press(tool, kAnaNextDigit, 2);
    Press(tool, kAnaIncrement);
    EXPECT_EQ(TextOf(tool, kAnaValueEdit), "001.00");
    // 100 * 10000 / 65000 is 15.38, cut to 15. The typed 001.00 stays on show until the form is
    // chosen anew; then 15 * 65000 / 10000 = 97.5 is cut to 97.
    EXPECT_EQ(Simulation.AnalogRawValues[5], 15);
    forms.Choose(0);
    forms.Choose(2);
    EXPECT_EQ(TextOf(tool, kAnaValueEdit), "000.97");

    sources.Choose(5);  // V6: no forms
    EXPECT_FALSE(forms.IsEnabled());
    EXPECT_EQ(TextOf(tool, kAnaUnitText), "A");
    // The form belongs to the tool, not to the source: V4 was left in milliamperes but comes back
    // in hertz, as chosen for V5.
    sources.Choose(3);  // V4 again, in the form chosen last
    EXPECT_TRUE(forms.IsEnabled());
    EXPECT_EQ(TextOf(tool, kAnaUnitText), "Hz");
    EXPECT_EQ(tool.Form(), kFormHertz);
}

TEST_F(SimTools, AnalogCaretWrapsAfterTheLastShownDigit) {
    Make();
    auto& tool = Open<SimAnaInDialog>(EditorCmdShowAnalogTool, ToolSlot::Analog);
    ui::ComboBox sources(tool, kAnaSourceCombo);
    ui::ComboBox forms(tool, kAnaFormCombo);
    // reachable is the number of digits the caret visits before it wraps. digit3 is the caret line
    // after three steps: the decimal point normally pushes the fourth digit to column 4, while
    // form 3 has it in column 3.
    const struct {
        int source, form;
        int reachable;
        const char* digit3;
    } cases[] = {
        {0, 0, 5, "    ^ "}, {5, 0, 4, "    ^ "}, {6, 0, 4, "    ^ "}, {2, 0, 4, "    ^ "},
        {2, 1, 4, "    ^ "}, {2, 3, 4, "   ^  "}, {2, 2, 5, "    ^ "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source * 10 + c.form);
        sources.Choose(c.source);
        if (c.source >= 2 && c.source <= 4) forms.Choose(c.form);
        sources.Choose(c.source == 0 ? 1 : 0);  // a change of source puts the caret on digit 0
        sources.Choose(c.source);
        ASSERT_EQ(tool.Caret(), 0);
        Press(tool, kAnaNextDigit, 3);
        EXPECT_EQ(TextOf(tool, kAnaCaretLine), c.digit3);
        // Three steps are already done. With five digits, two more go from digit 3 to 4 and then
        // back to 0.
        Press(tool, kAnaNextDigit, c.reachable - 3);
        EXPECT_EQ(tool.Caret(), 0);
        EXPECT_EQ(TextOf(tool, kAnaCaretLine), "^     ");
    }
}

// ---- encoder pulses --------------------------------------------------------------

TEST_F(SimTools, EncoderCountStepsWithinItsRange) {
    Make();
    const struct {
        int start, caret;
        int button;
        // The two ends behave differently. Up stops at the limit: 60000 + 10000 becomes 65535.
        // Down is refused when it would pass zero, so 9999 - 10000 leaves 9999, while 1000 - 1000
        // may reach 0.
        int count;
    } cases[] = {
        {60000, 0, kEncDigitUp, 65535}, {65535, 4, kEncDigitUp, 65535}, {9999, 0, kEncDigitDown, 9999},
        {0, 4, kEncDigitDown, 0},       {1000, 1, kEncDigitDown, 0},    {99, 3, kEncDigitDown, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " digit " + std::to_string(c.caret));
        Simulation.EncoderSimValue = c.start;
        auto& tool = Open<SimEncInDialog>(EditorCmdShowEncoderTool, ToolSlot::Encoder);
        ASSERT_EQ(tool.Caret(), 4);
        // A new window starts on digit 4, the units, so reaching digit 0 takes one press and digit
        // 3 takes four.
        Press(tool, kEncNextDigit, (c.caret + 1) % 5);
        Press(tool, c.button);
        EXPECT_EQ(Simulation.EncoderSimValue, c.count);
        char shown[16];
        std::snprintf(shown, sizeof shown, " %05d", c.count);
        EXPECT_EQ(TextOf(tool, kEncValueEdit), shown);
        // Closing the tool makes the next case open a new one, with the caret back on digit 4 and
        // the new start count read in.
        Send(EditorCmdHideEncoderTool);
    }
}

TEST_F(SimTools, EncoderSetHandsTheCountToEveryBlockEachPress) {
    Make();
    Simulation.EncoderSimValue = 100;
    auto& tool = Open<SimEncInDialog>(EditorCmdShowEncoderTool, ToolSlot::Encoder);
    Press(tool, kEncSet, 2);
    // Set adds the count instead of replacing the counter: two presses of 100 give 200. Only
    // counters 1 to 6 take part, and the tool's own count stays as it was.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Simulation.EncoderCounters[n], 200u) << n;
    EXPECT_EQ(Simulation.EncoderCounters[7], 0u);
    EXPECT_EQ(Simulation.EncoderSimValue, 100);
    Press(tool, kEncNextDigit);
    // From the units digit the caret wraps to digit 0, which sits in column 1 because the value is
    // shown with a leading blank.
    EXPECT_EQ(TextOf(tool, kEncCaretLine), " ^     ");
    // Reopened: the count last set, the caret on the units digit.
    tool.PressButton(ui::IDCANCEL);
    auto& again = Open<SimEncInDialog>(EditorCmdShowEncoderTool, ToolSlot::Encoder);
    EXPECT_EQ(again.Caret(), 4);
    EXPECT_EQ(TextOf(again, kEncValueEdit), " 00100");
}

// ---- how they look ------------------------------------------------------------------

TEST_F(SimTools, Screenshots) {
    Make();
    Simulation.DeviceStates[kAuxRelayRow][2] = 1;
    const struct {
        unsigned show;
        ToolSlot slot;
        const char* file;
    } shots[] = {{EditorCmdShowInputTool, ToolSlot::Input, "tool_input.png"},
                 {EditorCmdShowAnalogTool, ToolSlot::Analog, "tool_analog.png"},
                 {EditorCmdShowEncoderTool, ToolSlot::Encoder, "tool_encoder.png"}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        Send(s.show);
        ToolDialog* tool = Editor().Tool(s.slot);
        ASSERT_NE(tool, nullptr);
        ExpectTidy(*tool);
        // Only the writing of the picture is checked; it is not compared with a stored one.
        EXPECT_TRUE(ui::test::Screenshot(*tool, ::testing::TempDir() + s.file));
    }
}

}  // namespace
