// The coil and function-block dialog: what the user's actions store, the
// refusals, the layout by kind, the live values and the field forms.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "coil_fixture.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "ladder/gui/block_fields.h"
#include "ladder/gui/coil_dialog.h"
#include "ladder/sim_state.h"
#include "ui/messaging.h"
#include "ui/timer.h"

namespace {

using laddertest::DialogTest;
using laddertest::ExpectTidy;
using laddertest::Gbk;
using laddertest::PlaceCoil;
using laddertest::TextOf;
using laddertest::Utf8;

// ---- the read rule and the display forms -------------------------------------

TEST(BlockFields, ReadRuleGivesTheStoredUnit) {
    // The form decides the unit, not the number of decimals typed: "12.5" is 1250 in hundredths
    // and 125 in tenths. Missing decimals count as zero and empty text reads as 0. The value 65536
    // comes back whole instead of wrapping at 16 bits, so that a range check on the result can
    // still refuse it.
    const struct {
        FieldForm form;
        const char* text;
        int value;
    } cases[] = {
        {FieldForm::HundredthsFive, "12", 1200},   {FieldForm::HundredthsFive, "12.5", 1250},
        {FieldForm::HundredthsFive, "12.25", 1225}, {FieldForm::HundredthsFive, ".5", 50},
        {FieldForm::HundredthsFive, "12.", 1200},  {FieldForm::HundredthsFive, "", 0},
        {FieldForm::TenthsFour, "12", 120},        {FieldForm::TenthsFour, "12.5", 125},
        {FieldForm::TenthsFour, " 1.5", 15},       {FieldForm::BlockTime, "3600.1", 36001},
        {FieldForm::HundredthsOne, "050.0", 5000}, {FieldForm::Scale, "100", 1000},
        {FieldForm::WholeFive, "65536", 65536},    {FieldForm::WholeFour, "123456", 1234},  // cut at the limit
    };
    for (const auto& c : cases) EXPECT_EQ(ReadFieldText(c.form, c.text), c.value) << c.text;
}

TEST(BlockFields, DisplayFormsAndTheirBounds) {
    // The way back from stored unit to text, padded with zeros to a fixed width. HundredthsOne
    // stores hundredths but shows one decimal, so 5000 becomes "050.0", while HundredthsFive shows
    // both decimals.
    EXPECT_EQ(FormatField(FieldForm::TenthsFour, 125), "012.5");
    EXPECT_EQ(FormatField(FieldForm::WholeFour, 120), "0120");
    EXPECT_EQ(FormatField(FieldForm::HundredthsFive, 65000), "650.00");
    EXPECT_EQ(FormatField(FieldForm::HundredthsOne, 5000), "050.0");
    EXPECT_EQ(FormatField(FieldForm::Scale, 1000), "0100");
    EXPECT_EQ(FormatField(FieldForm::BlockTime, 36000), "3600.0");
    // A damaged BCD value or a drive's word never widens the field.
    EXPECT_EQ(FormatField(FieldForm::WholeFour, 16665), "9999");
    // A negative value shows as zero, since a minus sign has no place in the digits of the field.
    EXPECT_EQ(FormatField(FieldForm::WholeFive, -3), "00000");
}

TEST(BlockFields, ControlSourceFrequencyWhileMonitoring) {
    ResetAllRecords();
    // Source 1 reads analog slot 3 and source 2 reads slot 5.
    Simulation.AnalogRawValues[3] = 500;
    // The raw value acts as thousandths of the upper limit: 500 * 6000 / 1000 gives 3000. The last
    // argument is the lower limit, which lifts the same reading to 3500 in the next call.
    EXPECT_EQ(ControlSourceFrequency(1, true, 6000, 0), 3000);
    EXPECT_EQ(ControlSourceFrequency(1, true, 6000, 3500), 3500);
    // The function also writes its result into the scaled table, so a monitored call has a side
    // effect that later calls without monitoring can see.
    EXPECT_EQ(Simulation.AnalogScaledValues[3][kFormHertz], 3500);
    // A drive's whole word times the upper limit overflows 32 bits.
    Simulation.AnalogRawValues[5] = 65535;
    // 65535 * 65000 is 4259775000, more than a signed 32-bit integer holds. Computed without
    // overflow the result is still far too large, and it is held at 99999, the most that five
    // digits show.
    EXPECT_EQ(ControlSourceFrequency(2, true, 65000, 0), 99999);
    // Without monitoring the simulated value stands.
    Simulation.AnalogScaledValues[5][kFormHertz] = 1234;
    EXPECT_EQ(ControlSourceFrequency(2, false, 65000, 0), 1234);
    EXPECT_EQ(ControlSourceFrequency(0, true, 65000, 0), 0);
}

// ---- the dialog ---------------------------------------------------------------

class CoilDialog : public DialogTest {
protected:
    // Opens the dialog on a coil, lets `act` work, and returns the result.
    int Open(int tab, int number, int outputType, bool existing, const std::function<void(CoilOutEdit&)>& act) {
        // The constructor reads the block records and mode flags, so tests set these before
        // calling Open. The dialog object is kept after it closes, which lets a test read its
        // results; the next Open replaces it.
        dialog_ = std::make_unique<CoilOutEdit>(&Owner(), kCoilDialogId, tab, number, outputType, existing,
                                                ResModule());
        return Run<CoilOutEdit>(*dialog_, act);
    }
    // Valid only after a first Open, since the pointer is null until then.
    CoilOutEdit& Dialog() { return *dialog_; }
    static void Ok(CoilOutEdit& d) { d.PressButton(ui::IDOK); }
    // Indexes count from 0, so for a list that starts at 1, index 3 is number 4.
    static void Choose(CoilOutEdit& d, int id, int index) { ui::ComboBox(d, id).Choose(index); }
    // The expected refusal text: the coil, an empty line and string 5003.
    static std::string Dup(const char* coil) { return std::string(coil) + "\n\n" + Utf8(5003); }

    std::unique_ptr<CoilOutEdit> dialog_;
};

TEST_F(CoilDialog, DuplicateCheck) {
    // T3 stands in the ladder as a set coil, which matches output type 2 in the cases that edit
    // it.
    PlaceCoil(0, 'T', '3', kCoilSet);
    PlaceCoil(5, 'T', '4');
    PlaceCoil(7, 'C', '2');
    const struct {
        const char* name;
        int tab, number, outputType;
        bool existing;
        std::function<void(CoilOutEdit&)> act;  // before OK
        std::string refusal;
    } cases[] = {
        {"T3 unchanged", kTabT, 3, 2, true, nullptr, ""},
        // Only the output type changes: the line's own T3 is no second use.
        {"T3 set becomes plain", kTabT, 3, 2, true, [](CoilOutEdit& d) { ui::RadioButton(d, kCoilOutNormal).Click(); }, ""},
        {"T3 to T4, used elsewhere", kTabT, 3, 2, true, [](CoilOutEdit& d) { Choose(d, kCoilNumberList, 3); }, Dup("T4")},
        {"new C2, used elsewhere", kTabC, 2, 1, false, nullptr, Dup("C2")},
        {"new C3, nowhere else", kTabC, 3, 1, false, nullptr, ""},
        {"new T3 beside the existing one", kTabT, 3, 1, false, nullptr, Dup("T3")},
        {"Q1 is never counted", kTabQ, 1, 1, false, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        const int result = Open(c.tab, c.number, c.outputType, c.existing, [&](CoilOutEdit& d) {
            if (c.act) c.act(d);
            refusal = RefusedOk(d);
            // Closes the dialog after a refusal. When OK was accepted the dialog has already
            // ended, and its result stays IDOK.
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(result, c.refusal.empty() ? ui::IDOK : ui::IDCANCEL);
    }
    // One beep for each refusal: T4, C2 and the second T3.
    EXPECT_EQ(ui::test::Beeps().size(), 3u);
}

TEST_F(CoilDialog, NoCoilTabReturnsBlankAndStoresNothing) {
    // The whole tables are copied, because the dialog opens on T2 and OK must not write that
    // record, or another, once the tab has changed.
    const FunctionBlockTablesRecord before = FunctionBlockTables;
    const int result = Open(kTabT, 2, 1, true, [](CoilOutEdit& d) {
        ui::TabControl(d, kCoilTabs).Choose(kTabNone);
        EXPECT_EQ(ui::ComboBox(d, kCoilNumberList).GetCount(), 0);
        Ok(d);
    });
    EXPECT_EQ(result, ui::IDOK);
    // A blank letter with number 0 and output type 0 is how the dialog hands back an empty coil
    // cell.
    EXPECT_EQ(Dialog().CoilLetter, ' ');
    EXPECT_EQ(Dialog().Number, 0);
    EXPECT_EQ(Dialog().OutputType, 0);
    EXPECT_EQ(std::memcmp(&before, &FunctionBlockTables, sizeof before), 0);
}

TEST_F(CoilDialog, NumberOutsideTheListIsRefusedUntilOneIsChosen) {
    for (int number : {0, 9}) {  // a blank number cell; T9 from a damaged file
        SCOPED_TRACE(number);
        const int result = Open(kTabT, number, 1, true, [](CoilOutEdit& d) {
            // Neither 0 nor 9 has an entry among the timer numbers 1 to 8, so nothing is selected
            // and OK has no number to store.
            EXPECT_EQ(ui::ComboBox(d, kCoilNumberList).GetSelIndex(), -1);
            EXPECT_EQ(RefusedOk(d), Utf8(5002));
            // The refusal leaves the dialog open and usable: index 1 is T2, and the second OK goes
            // through.
            Choose(d, kCoilNumberList, 1);
            Ok(d);
        });
        EXPECT_EQ(result, ui::IDOK);
        EXPECT_EQ(Dialog().Number, 2);
    }
}

TEST_F(CoilDialog, TimerPresetFollowsItsTimeBase) {
    Open(kTabT, 1, 1, false, [](CoilOutEdit& d) {
        // No time base is chosen yet, so this is typed as a bare number. Choosing 0.1 s reads it
        // as 12.0, which is 120 counts; going on to 1 min keeps the 120 and changes only the way
        // it is shown.
        Retype(d, kCoilPreset, "12");
        Choose(d, kCoilTimeBase, 0);  // 0.1 s: 12 means seconds
        EXPECT_EQ(TextOf(d, kCoilPreset), "012.0");
        Choose(d, kCoilTimeBase, 2);  // 1 min keeps the count
        EXPECT_EQ(TextOf(d, kCoilPreset), "0120");
        EXPECT_EQ(TextOf(d, kCoilUnit2), Gbk("分"));
        Ok(d);
    });
    const TimerRecord t = Timer(1);
    EXPECT_EQ(t.preset(), 120);
    // The low nibble is the time base of the preset, list index 2 plus 1. The high nibble is the
    // time base of the second preset.
    EXPECT_EQ(t.record().bytes[8], 0x13);
    EXPECT_EQ(t.mode(), 1);
    EXPECT_EQ(t.resetContact(), ContactRef{});
}

TEST_F(CoilDialog, TimerWithoutTimeBaseKeepsIt) {
    // A first time base of 0 means that none is chosen. The list shows no selection, the preset
    // appears as a plain count, and OK has to write the 0 back instead of picking a base.
    Timer(2).setTimeBases(0, 1);
    Timer(2).setPreset(250);
    Open(kTabT, 2, 1, false, [](CoilOutEdit& d) {
        EXPECT_EQ(ui::ComboBox(d, kCoilTimeBase).GetSelIndex(), -1);
        EXPECT_EQ(TextOf(d, kCoilPreset), "0250");
        EXPECT_EQ(TextOf(d, kCoilUnit2), Gbk("秒"));
        Ok(d);
    });
    EXPECT_EQ(Timer(2).record().bytes[8], 0x10);
    EXPECT_EQ(Timer(2).preset(), 250);
}

TEST_F(CoilDialog, TimerModesKeepTheResetContactAndTheOffTime) {
    // The record classes are views: setters called on this copy change the shared tables, which is
    // how the dialog gets to see them.
    TimerRecord t = Timer(4);
    t.setMode(2);
    t.setResetContact({'M', 'A'});
    t.setTimeBases(1, 2);
    t.setSecondPreset(77);
    Open(kTabT, 4, 1, false, [](CoilOutEdit& d) {
        ui::ComboBox reset(d, kCoilResetLetter);
        EXPECT_EQ(reset.GetSelIndex(), 2);  // M
        // Modes 2 and 3 both use a reset contact, so switching between them must keep M and A, and
        // must not add the letters to the list a second time.
        Choose(d, kCoilModeList, 2);       // mode 3
        Choose(d, kCoilModeList, 1);       // back to 2
        EXPECT_EQ(reset.GetCount(), 16);
        EXPECT_EQ(TextOf(d, kCoilResetNumber), "A");
        EXPECT_TRUE(reset.IsEnabled());
        Choose(d, kCoilModeList, 6);  // 7: the On/Off column
        EXPECT_TRUE(ui::Control(d, kCoilSecondPreset).IsVisible());
        EXPECT_EQ(TextOf(d, kCoilSecondPreset), "0077");
        EXPECT_EQ(TextOf(d, kCoilOnHeading), "On");
        // Mode 7 has no reset contact, so its letter list is emptied as well as disabled.
        EXPECT_EQ(reset.GetCount(), 0);
        EXPECT_FALSE(reset.IsEnabled());
        // Passing through mode 1 before mode 5 checks that the On/Off column and its heading
        // disappear again, whatever mode was shown before.
        Choose(d, kCoilModeList, 0);  // 1
        Choose(d, kCoilModeList, 4);  // 5
        EXPECT_FALSE(ui::Control(d, kCoilSecondPreset).IsVisible());
        EXPECT_EQ(TextOf(d, kCoilOnHeading), "");
        EXPECT_EQ(reset.GetCount(), 0);
        EXPECT_FALSE(reset.IsEnabled());
        EXPECT_EQ(TextOf(d, kCoilResetNumber), "");
        Choose(d, kCoilModeList, 6);
        Retype(d, kCoilSecondPreset, "9");
        Ok(d);
    });
    const TimerRecord after = Timer(4);
    EXPECT_EQ(after.mode(), 7);
    EXPECT_EQ(after.secondPreset(), 9);
    EXPECT_EQ(after.record().bytes[8], 0x21);  // 0.1 s and 1 s
    // The contact set at the start is gone, because the mode that was finally stored does not use
    // one.
    EXPECT_EQ(after.resetContact(), ContactRef{});
}

TEST_F(CoilDialog, AnalogLimitsAcrossSources) {
    // Limits are stored in hundredths, or as ten times the value for the scale form. The high
    // nibble of byte 1 is the mode and the low nibble the source, both list index plus 1: mode
    // index 1 with source index 2 gives 0x23.
    const struct {
        const char* name;
        std::function<void(CoilOutEdit&)> act;
        int upper, lower, byte1, representation;
    } cases[] = {
        {"V1 upper 50", [](CoilOutEdit& d) { Choose(d, kCoilModeList, 1); Retype(d, kCoilUpper, "50"); },
         5000, 0, 0x21, 0},
        {"V1 to V6 to V3 in volts clamps",
         [](CoilOutEdit& d) {
             Choose(d, kCoilModeList, 1);
             Retype(d, kCoilUpper, "50");
             // On the G tab this control lists the analog sources, not time bases.
             Choose(d, kCoilTimeBase, 5);
             EXPECT_EQ(TextOf(d, kCoilUpper), "050.0");
             // V3 shown in volts ends at 10.0, so the 50.0 that V6 allowed is cut to that bound
             // and stored as 1000.
             Choose(d, kCoilTimeBase, 2);
             EXPECT_EQ(TextOf(d, kCoilUpper), "010.0");
             EXPECT_EQ(TextOf(d, kCoilUnit2), "V");
             EXPECT_TRUE(ui::Control(d, kCoilUnitList).IsVisible());
         },
         1000, 0, 0x23, 0},
        {"V3 hertz 50.00 to volts resets",
         [](CoilOutEdit& d) {
             Choose(d, kCoilModeList, 2);
             Choose(d, kCoilTimeBase, 2);
             Choose(d, kCoilUnitList, 2);
             Retype(d, kCoilUpper, "50.00");
             Retype(d, kCoilLower, "1");
             // Going from hertz to volts sets the upper limit to zero instead of cutting it to
             // 10.0, because 50.00 Hz says nothing about a voltage. The lower limit of 1 is still
             // stored as 100.
             Choose(d, kCoilUnitList, 0);
             EXPECT_EQ(TextOf(d, kCoilUpper), "000.0");
             EXPECT_EQ(TextOf(d, kCoilAnalogCurrent), "000.0");
         },
         0, 100, 0x33, 0},
        {"scale stores ten times", [](CoilOutEdit& d) {
             Choose(d, kCoilModeList, 2);
             Choose(d, kCoilTimeBase, 4);
             Choose(d, kCoilUnitList, 3);
             Retype(d, kCoilUpper, "100");
             Retype(d, kCoilLower, "20");
         },
         1000, 200, 0x35, 3},
        {"mode 1 stores no upper limit", [](CoilOutEdit& d) {
             ui::Edit(d, kCoilUpper).SetText("123.45");  // what a disabled edit may still show
             Retype(d, kCoilLower, "7");
         },
         0, 700, 0x11, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // OK stored the previous case in G1, and the next one has to start from the defaults.
        ResetFunctionBlocks();
        Open(kTabG, 1, 1, false, [&](CoilOutEdit& d) {
            c.act(d);
            Ok(d);
        });
        const AnalogCompareRecord g = AnalogCompare(1);
        EXPECT_EQ(g.upperLimit(), c.upper);
        EXPECT_EQ(g.lowerLimit(), c.lower);
        EXPECT_EQ(g.record().bytes[1], c.byte1);
        EXPECT_EQ(g.representation(), c.representation);
    }
}

TEST_F(CoilDialog, SecondComparatorShowsItsOwnSourceAndStoresIt) {
    AnalogCompareRecord g2 = AnalogCompare(2);
    g2.setMode(3);
    g2.setSource(4);
    g2.setRepresentation(1);
    g2.setUpperLimit(1500);
    // A copy of the bytes, not another view, so it keeps the state from before the dialog.
    const FunctionBlockRecord before = g2.record();
    Open(kTabG, 1, 1, false, [](CoilOutEdit& d) {
        // The dialog was opened on G1, so the fields must be loaded again from the record of G2.
        // Source 4 is list index 3, while the representation is the index itself.
        Choose(d, kCoilNumberList, 1);
        EXPECT_EQ(ui::ComboBox(d, kCoilTimeBase).GetSelIndex(), 3);
        EXPECT_EQ(ui::ComboBox(d, kCoilUnitList).GetSelIndex(), 1);
        EXPECT_EQ(TextOf(d, kCoilUpper), "015.0");
        EXPECT_EQ(TextOf(d, kCoilUnit2), "mA");
        Ok(d);
    });
    // Comparing the whole record shows that loading and storing without an edit changes no byte.
    EXPECT_EQ(std::memcmp(&before, &AnalogCompare(2).record(), sizeof before), 0);
}

TEST_F(CoilDialog, DamagedComparatorShowsNoSelection) {
    AnalogCompareRecord g = AnalogCompare(3);
    // Source 9 and representation 7 have no list entry. The dialog must open without a selection
    // and leave the current value empty, as it cannot tell which form to use.
    g.setSource(9);
    g.setRepresentation(7);
    Open(kTabG, 3, 1, false, [](CoilOutEdit& d) {
        EXPECT_EQ(ui::ComboBox(d, kCoilTimeBase).GetSelIndex(), -1);
        EXPECT_EQ(ui::ComboBox(d, kCoilModeList).GetSelIndex(), 0);
        EXPECT_EQ(TextOf(d, kCoilAnalogCurrent), "");
        d.PressButton(ui::IDCANCEL);
    });
}

TEST_F(CoilDialog, ControlBlockChecks) {
    // Times run from 0.1 to 3600.0 and frequencies end at 650.00, so several cases sit one step
    // outside or just on a bound. An empty time reads as 0 and is refused like it. A constant
    // frequency is checked only while it is the chosen source.
    const struct {
        const char* name;
        std::function<void(CoilOutEdit&)> act;
        int refusal;  // string id, 0 for none
        int focus;
    } cases[] = {
        {"accel 3600.1", [](CoilOutEdit& d) { Retype(d, kCoilAccel, "3600.1"); }, 5053, kCoilAccel},
        {"accel 0", [](CoilOutEdit& d) { Retype(d, kCoilAccel, "0"); }, 5053, kCoilAccel},
        {"accel 0.1", [](CoilOutEdit& d) { Retype(d, kCoilAccel, "0.1"); }, 0, 0},
        {"decel empty", [](CoilOutEdit& d) { Retype(d, kCoilDecel, ""); }, 5054, kCoilDecel},
        {"set 650.01", [](CoilOutEdit& d) { Retype(d, kCoilSetFreq, "650.01"); }, 5004, kCoilSetFreq},
        {"segment 999", [](CoilOutEdit& d) { Retype(d, kCoilSegFreq, "999"); }, 5004, kCoilSegFreq},
        {"650.01 from V3 is not checked",
         [](CoilOutEdit& d) { Retype(d, kCoilSetFreq, "650.01"); Choose(d, kCoilSetSource, 1); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        bool focused = false;
        Open(kTabF, 1, 1, false, [&](CoilOutEdit& d) {
            c.act(d);
            refusal = RefusedOk(d);
            // Lets queued events run before the focus is read, so a focus change that is still
            // pending counts.
            ui::test::ProcessEvents();
            if (c.focus) focused = ui::Control(d, c.focus).HasFocus();
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(refusal, c.refusal ? Utf8(c.refusal) : "");
        if (c.focus) {
            EXPECT_TRUE(focused);
        }
    }
}

TEST_F(CoilDialog, ControlBlockStoresTimesFrequenciesAndContacts) {
    ControlBlockRecord f = ControlBlock(2);
    // Each five-digit frequency keeps four digits in two bytes of its own and shares byte 15 for
    // the fifth. With 50000 as the set frequency that byte starts as 0x51, so clearing one
    // frequency must leave the nibble of the other alone.
    f.setSegmentFrequency(12345);  // ten-thousands digit 1 in the low nibble of byte 15
    f.setSetFrequency(50000);
    Open(kTabF, 2, 1, false, [](CoilOutEdit& d) {
        EXPECT_EQ(TextOf(d, kCoilSetFreq), "500.00");
        Retype(d, kCoilAccel, "12.5");
        Retype(d, kCoilDecel, "3600");
        Choose(d, kCoilSetSource, 1);  // V3
        // An analog source replaces the constant edit with a display of the current value.
        EXPECT_FALSE(ui::Control(d, kCoilSetFreq).IsVisible());
        EXPECT_TRUE(ui::Control(d, kCoilSetAnalog).IsVisible());
        EXPECT_EQ(TextOf(d, kCoilSecondUnit2), "");
        Choose(d, kCoilDirLetter, 2);  // M
        Retype(d, kCoilDirNumber, "");
        Ok(d);
    });
    const ControlBlockRecord after = ControlBlock(2);
    const uint8_t* b = after.record().bytes;
    // The high nibble is the source of the set frequency, 1 for V3.
    EXPECT_EQ(b[1], 0x10);
    EXPECT_EQ(after.accelTime(), 125);
    // 3600 is the highest time allowed, stored in tenths.
    EXPECT_EQ(after.decelTime(), 36000);
    // Choosing V3 clears the stored constant, so the 500.00 from before does not linger in the
    // record.
    EXPECT_EQ(b[6] | b[7], 0);
    EXPECT_EQ(b[15], 0x01);  // the set frequency's nibble cleared, the segment's kept
    EXPECT_EQ(after.segmentFrequency(), 12345);
    EXPECT_EQ(after.directionContact(), (ContactRef{'M', '1'}));  // an empty number stores 1
}

TEST_F(CoilDialog, ControlBlockAnalogFrequencyWhileMonitoring) {
    ModeFlags.MonitorActive = 1;
    // Entry 0 is the upper limit and entry 1 the lower. With raw value 500 the frequency is 500 *
    // 6000 / 1000 = 3000, shown as 030.00; a lower limit of 3500 raises it to 035.00.
    ModeFlags.FrequencyLimitsCurrent[0] = 6000;
    ControlBlock(1).setSetFrequencySource(1);
    Simulation.AnalogRawValues[3] = 500;
    for (auto [lower, shown] : {std::pair{0, "030.00"}, std::pair{3500, "035.00"}}) {
        ModeFlags.FrequencyLimitsCurrent[1] = lower;
        Open(kTabF, 1, 1, true, [&](CoilOutEdit& d) {
            EXPECT_EQ(TextOf(d, kCoilSetAnalog), shown);
            d.PressButton(ui::IDCANCEL);
        });
    }
}

TEST_F(CoilDialog, EncoderChecksAndStore) {
    // Stays 0 through the refused cases, as each of them is cancelled, and is needed for the last
    // part of the test.
    EncoderCompare(1).setDivisor(0);
    // Both fields are 16-bit values, so 65536 is the first one too large. A2 may be anything up to
    // 65535, but C is a divisor and also refuses 0 and empty text.
    const struct {
        const char* name;
        const char* a2;
        const char* c;
        int refusal;
    } cases[] = {
        {"A2 65536", "65536", "1", 5048},
        {"C empty", "1", "", 5049},
        {"C 0", "1", "0", 5049},
        {"C 65536", "1", "65536", 5049},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        Open(kTabH, 1, 1, false, [&](CoilOutEdit& d) {
            Retype(d, kCoilPreset, c.a2);
            Retype(d, kCoilSecondPreset, c.c);
            refusal = RefusedOk(d);
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(refusal, Utf8(c.refusal));
    }
    Open(kTabH, 1, 1, false, [](CoilOutEdit& d) {
        EXPECT_EQ(TextOf(d, kCoilSecondPreset), "00001");  // a stored 0 counts as 1
        Choose(d, kCoilModeList, 1);
        Retype(d, kCoilPreset, "65535");
        Ok(d);
    });
    const EncoderCompareRecord h = EncoderCompare(1);
    // Encoder modes store the list index itself in the high nibble, so index 1 gives 0x10, where a
    // comparator would store 2.
    EXPECT_EQ(h.record().bytes[1], 0x10);
    EXPECT_EQ(h.compareValue(), 65535);
    // The 1 that was shown for the stored 0 is written back by OK.
    EXPECT_EQ(h.storedDivisor(), 1);
    EXPECT_EQ(h.record().bytes[10], 0x60);
}

TEST_F(CoilDialog, CounterModeChangeRewritesAndFillsContacts) {
    CounterRecord c = Counter(3);
    // A contact with a letter but a blank number, which the mode change has to complete with 1.
    c.setDirectionContact({'I', ' '});
    Open(kTabC, 3, 1, false, [](CoilOutEdit& d) {
        Retype(d, kCoilPreset, "42");
        Choose(d, kCoilModeList, 2);
        EXPECT_EQ(TextOf(d, kCoilPreset), "0042");
        EXPECT_EQ(TextOf(d, kCoilDirNumber), "1");
        // The reset letter T allows 1-8 only, one character.
        Choose(d, kCoilResetLetter, 3);
        // Characters are filtered one at a time: 9 is above the range, x is no digit, 7 is taken,
        // and 5 no longer fits in the single place.
        Retype(d, kCoilResetNumber, "9x75");
        EXPECT_EQ(TextOf(d, kCoilResetNumber), "7");
        Ok(d);
    });
    const CounterRecord after = Counter(3);
    EXPECT_EQ(after.mode(), 3);
    EXPECT_EQ(after.preset(), 42);
    EXPECT_EQ(after.resetContact(), (ContactRef{'T', '7'}));
}

TEST_F(CoilDialog, FieldsRefuseTextOutsideTheirPicture) {
    Open(kTabT, 1, 1, false, [](CoilOutEdit& d) {
        // The time base sets the picture of the preset field: three whole digits and one decimal.
        // The letter and the second decimal are dropped, and without a point the text ends after
        // three digits.
        Choose(d, kCoilTimeBase, 0);
        Retype(d, kCoilPreset, "1a2.34");
        EXPECT_EQ(TextOf(d, kCoilPreset), "12.3");
        Retype(d, kCoilPreset, "12345");
        EXPECT_EQ(TextOf(d, kCoilPreset), "123");
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(Timer(1).preset(), 0);  // Cancel stores nothing
}

TEST_F(CoilDialog, GroupTextsFollowTheKind) {
    // One set of controls serves each kind of block, so changing the tab in an open dialog has to
    // replace every caption. The direction group shows this best, as F and H label it differently.
    Open(kTabF, 1, 1, false, [](CoilOutEdit& d) {
        EXPECT_EQ(TextOf(d, kCoilDirGroup), Gbk("正转/反转"));
        ui::TabControl(d, kCoilTabs).Choose(kTabH);
        EXPECT_EQ(TextOf(d, kCoilDirGroup), Gbk("方向设置"));
        EXPECT_EQ(TextOf(d, kCoilResetGroup), Gbk("复位输入"));
        EXPECT_EQ(TextOf(d, kCoilLetterText), "H");
        EXPECT_EQ(TextOf(d, kCoilNumberRange), "(1~6)");
        EXPECT_EQ(TextOf(d, kCoilModeName), ResModule().LoadString(5026));
        d.PressButton(ui::IDCANCEL);
    });
}

// ---- layout ----------------------------------------------------------------------

// The ids whose state the layout sets, and those it shows or hides.
constexpr int kEnableIds[] = {105, 116, 117, 118, 119, 121, 134, 102, 103, 138, 139, 109, 110, 111,
                              145, 146, 148, 149, 150, 151, 152, 153, 124, 120, 132, 142};
// Kept apart from the list above because many controls are enabled or disabled but stay visible
// throughout; checking those here would only lengthen the expected strings.
constexpr int kShowIds[] = {134, 141, 102, 103, 138, 139, 109, 110, 111, 145, 146, 148, 149, 150, 151, 152, 153};

std::string Ids(CoilOutEdit& d, const int* ids, std::size_t n, bool enabled) {
    // A sorted set, so the result does not depend on the order of the id arrays. The expected
    // strings must therefore list their ids in ascending order.
    std::set<int> on;
    for (std::size_t i = 0; i < n; ++i) {
        ui::Control c(d, ids[i]);
        if (enabled ? c.IsEnabled() : c.IsVisible()) on.insert(ids[i]);
    }
    std::string s;
    for (int id : on) s += (s.empty() ? "" : " ") + std::to_string(id);
    return s;
}

TEST_F(CoilDialog, LayoutByKindAndMode) {
    // These records let the block number pick the variant: T2 opens in mode 3 and T3 in mode 7,
    // while G1 and F1 keep the defaults. Every case ends with Cancel, so they stay as set here.
    Timer(2).setMode(3);
    Timer(3).setMode(7);
    AnalogCompare(2).setMode(2);
    AnalogCompare(2).setSource(5);
    ControlBlock(2).setSegmentFrequencySource(2);
    // Enabled and shown are separate. G mode 1 disables 151 and mode 2 disables 152, yet both
    // remain visible. For F, putting the segment on V5 swaps 149 for 148 in both lists.
    const struct {
        const char* name;
        int tab, number;
        const char* enabled;
        const char* shown;
    } cases[] = {
        {"Q", kTabQ, 1, "105 116 117 118 119", "102 103 134"},
        {"M", kTabM, 5, "105 116 117 118 119", "102 103 134"},
        {"T mode 1", kTabT, 1, "102 103 105 116 121 134", "102 103 134"},
        {"T mode 3", kTabT, 2, "102 103 105 116 121 132 134 142", "102 103 134"},
        {"T mode 7", kTabT, 3, "102 103 105 116 121 134 138 139", "102 103 134 138 139 141"},
        {"C", kTabC, 1, "102 103 105 116 120 121 124 132 142", "102 103 134"},
        {"H", kTabH, 1, "102 103 105 116 120 121 124 132 139 142", "102 103 134 139"},
        {"G mode 1 on V1", kTabG, 1, "105 116 121 134 152 153", "134 151 152 153"},
        {"G mode 2 on V5", kTabG, 2, "105 116 121 134 151 153", "134 141 151 152 153"},
        {"F constant", kTabF, 1, "105 109 110 111 116 120 124 132 142 145 146 149", "109 110 111 145 146 149"},
        {"F segment on V5", kTabF, 2, "105 109 110 111 116 120 124 132 142 145 146 148",
         "109 110 111 145 146 148"},
        {"no coil", kTabNone, 0, "", "102 103 134"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.tab, c.number, 1, false, [&](CoilOutEdit& d) {
            EXPECT_EQ(Ids(d, kEnableIds, std::size(kEnableIds), true), c.enabled);
            EXPECT_EQ(Ids(d, kShowIds, std::size(kShowIds), false), c.shown);
            d.PressButton(ui::IDCANCEL);
        });
    }
}

TEST_F(CoilDialog, WhileRunningOnlyValuesChange) {
    ModeFlags.MonitorActive = 1;
    Timer(1).setPreset(10);
    Open(kTabT, 1, 1, true, [](CoilOutEdit& d) {
        // These would change the structure of the program, which must stay as it is while it is
        // being monitored.
        for (int id : {kCoilTabs, kCoilNumberList, kCoilModeList, kCoilTimeBase, kCoilOutSet, kCoilResetLetter})
            EXPECT_FALSE(ui::Control(d, id).IsEnabled()) << id;
        EXPECT_TRUE(ui::Control(d, kCoilOutNormal).IsEnabled());
        EXPECT_TRUE(ui::Control(d, kCoilPreset).IsEnabled());
        EXPECT_TRUE(d.TimerRunning());
        Ok(d);
    });
    // OK without an edit still reports the block number, but the kind says that no value changed.
    // Code that reads the pair has to look at the kind first.
    EXPECT_EQ(ChangedBlockKind, kChangedNone);
    EXPECT_EQ(ChangedBlockNumber, 1);
    // The timer must end with the dialog. The object can still be asked because the fixture keeps
    // it.
    EXPECT_FALSE(Dialog().TimerRunning());

    Open(kTabT, 1, 1, true, [](CoilOutEdit& d) {
        // One count away from the stored 10, which is enough to report a changed timer.
        Retype(d, kCoilPreset, "11");
        Ok(d);
    });
    EXPECT_EQ(ChangedBlockKind, kChangedTimer);

    // Q and M have no live values.
    Open(kTabQ, 1, 1, true, [](CoilOutEdit& d) {
        EXPECT_FALSE(d.TimerRunning());
        d.PressButton(ui::IDCANCEL);
    });
}

// ---- live values ---------------------------------------------------------------------

TEST_F(CoilDialog, LiveValuesOnTheBlockValueTimer) {
    ModeFlags.LadderRunning = 1;
    ModeFlags.Simulating = 1;
    // Each block is set so that its value has one known form: T in 0.1 s, G on V6, F with its set
    // frequency from V3 and its segment frequency from V5.
    Timer(1).setTimeBases(1, 1);
    AnalogCompare(1).setSource(6);
    ControlBlock(1).setSetFrequencySource(1);
    ControlBlock(1).setSegmentFrequencySource(2);
    // The two G cases use the same raw value, 12345, and must show 123.4 simulated but 234.5
    // monitored, so they fail if the monitor flag is ignored. The F cases fill the scaled table
    // directly, since without monitoring that value is taken as it stands.
    const struct {
        const char* name;
        int tab;
        std::function<void()> values;
        int id;
        const char* shown;
        bool monitoring;
    } cases[] = {
        {"T at 0.1 s", kTabT, [] { Simulation.BlockCurrentValues.Timer[1] = 125; }, kCoilCurrent, "012.5", false},
        {"C", kTabC, [] { Simulation.BlockCurrentValues.Counter[1] = 37; }, kCoilCurrent, "0037", false},
        {"H", kTabH, [] { Simulation.BlockCurrentValues.Encoder[1] = 4321; }, kCoilCurrent, "04321", false},
        {"G on V6 simulated", kTabG, [] { Simulation.AnalogRawValues[6] = 12345; }, kCoilAnalogCurrent, "123.4", false},
        {"G on V6 monitored", kTabG, [] { Simulation.AnalogRawValues[6] = 12345; }, kCoilAnalogCurrent, "234.5", true},
        {"F from V3", kTabF, [] { Simulation.AnalogScaledValues[3][kFormHertz] = 3000; }, kCoilSetAnalog, "030.00",
         false},
        {"F from V5", kTabF, [] { Simulation.AnalogScaledValues[5][kFormHertz] = 4550; }, kCoilSegAnalog, "045.50",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModeFlags.MonitorActive = c.monitoring;
        Open(c.tab, 1, 1, true, [&](CoilOutEdit& d) {
            // Set after the dialog has opened, so the text can only come from a later timer tick
            // and not from the first fill of the fields.
            c.values();
            // Polls instead of sleeping a fixed time, so the test goes on as soon as the tick
            // arrives and fails only when the limit runs out.
            EXPECT_TRUE(ui::test::WaitUntil([&] { return TextOf(d, c.id) == c.shown; }, 3000))
                << TextOf(d, c.id);
            d.PressButton(ui::IDCANCEL);
        });
    }
}

// ---- how it looks -------------------------------------------------------------------

TEST_F(CoilDialog, Screenshots) {
    // Mode 7 brings up the On/Off column and source V3 the unit list, so the pictures include
    // controls that are hidden by default.
    Timer(1).setMode(7);
    AnalogCompare(1).setSource(3);
    const struct {
        const char* file;
        int tab;
    } shots[] = {{"coil_t_mode7.png", kTabT}, {"coil_g_v3.png", kTabG}, {"coil_f.png", kTabF}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        Open(s.tab, 1, 1, false, [&](CoilOutEdit& d) {
            ExpectTidy(d);
            // The picture is written to the test's temporary directory and is not compared with a
            // reference; the layout itself is judged by the tidiness check above.
            EXPECT_TRUE(ui::test::Screenshot(d, ::testing::TempDir() + s.file));
            d.PressButton(ui::IDCANCEL);
        });
    }
}

}  // namespace
