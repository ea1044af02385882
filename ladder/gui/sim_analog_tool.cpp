// sim_analog_tool.cpp - the analog simulation tool.
#include "ladder/gui/sim_analog_tool.h"

#include <algorithm>
#include <cstdio>

#include "document/mode_flags.h"
#include "ladder/sim_state.h"
#include "ui/controls.h"

UI_DEFINE_RESPONSE_TABLE(SimAnaInDialog, ToolDialog,
    ui::OnCommand<&SimAnaInDialog::CmNextDigit>(kAnaNextDigit),
    ui::OnCommand<&SimAnaInDialog::CmDecrement>(kAnaDecrement),
    ui::OnCommand<&SimAnaInDialog::CmIncrement>(kAnaIncrement),
    ui::OnNotify<&SimAnaInDialog::EvSourceSelChange>(kAnaSourceCombo, ui::CBN_SELCHANGE),
    ui::OnNotify<&SimAnaInDialog::EvUnitSelChange>(kAnaFormCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&SimAnaInDialog::CmCancel>(ui::IDCANCEL),
    ui::OnMessage<&SimAnaInDialog::EvClose>(ui::WM_CLOSE));

namespace {

// How a value shows: its unit, whether all five digits show (two decimals)
// or the first four (one decimal, or none for a scale value).
struct AnalogDisplay {
    const char* unit;
    bool fiveDigits;
    bool point;
};
constexpr AnalogDisplay kHertzDisplay{"Hz", true, true};
constexpr AnalogDisplay kInputDisplays[kAnalogForms] = {
    {"V", false, true}, {"mA", false, true}, {"Hz", true, true}, {"", false, false}};
constexpr AnalogDisplay kCurrentDisplay{"A", false, true};
constexpr AnalogDisplay kTorqueDisplay{"%", false, true};

const AnalogDisplay& DisplayOf(int source, int form) {
    switch (source) {
    case 3: case 4: case 5: return kInputDisplays[std::clamp(form, 0, kAnalogForms - 1)];
    case 6: return kCurrentDisplay;
    case 7: return kTorqueDisplay;
    default: return kHertzDisplay;
    }
}

// Lowering or raising the marked digit: the threshold the value must pass
// and the step, for digits 0 (ten-thousands) to 4.
constexpr int32_t kStep[5] = {10000, 1000, 100, 10, 1};
constexpr int32_t kLowerAbove[5] = {9999, 999, 99, 9, 0};
constexpr int32_t kRaiseBelow[5] = {90000, 99000, 99900, 99990, 99999};

}  // namespace

SimAnaInDialog::SimAnaInDialog(MyEditChild& editor, int resId) : ToolDialog(editor, resId) {}

void SimAnaInDialog::SetupWindow() {
    ToolDialog::SetupWindow();
    ui::Edit(*this, kAnaValueEdit).SetTextLimit(7);
    source_ = 1;
    caret_ = 0;
    ui::ComboBox sources(*this, kAnaSourceCombo);
    for (const char* s : {"1", "2", "3", "4", "5", "6", "7"}) sources.AddString(s);
    sources.SetSelIndex(0);
    form_ = kFormVolts;
    ShowValue();
    ui::ComboBox forms(*this, kAnaFormCombo);
    for (const char* s : {"Volt.", "Amp.", "Freq.", "Scale"}) forms.AddString(s);
    forms.SetSelIndex(0);
    forms.Enable(false);
}

int32_t& SimAnaInDialog::Value() const {
    return HasForms() ? Simulation.AnalogScaledValues[source_][form_] : Simulation.AnalogRawValues[source_];
}

int SimAnaInDialog::ReachableDigits() const { return DisplayOf(source_, form_).fiveDigits ? 5 : 4; }

int32_t SimAnaInDialog::Limit() const {
    constexpr int32_t kFormLimits[kAnalogForms] = {1000, 2000, kMaxFrequency, 10000};
    switch (source_) {
    case 1: case 2: return kMaxFrequency;
    case 3: case 4: case 5: return kFormLimits[form_];
    case 7: return 20000;
    default: return 99999;  // V6: only the five digits
    }
}

void SimAnaInDialog::ShowValue() {
    const AnalogDisplay& d = DisplayOf(source_, form_);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05d", std::clamp<int32_t>(Value(), 0, 99999));
    if (d.fiveDigits)
        std::snprintf(text_, sizeof text_, "%c%c%c.%c%c", digits[0], digits[1], digits[2], digits[3], digits[4]);
    else if (d.point)
        std::snprintf(text_, sizeof text_, "%c%c%c.%c ", digits[0], digits[1], digits[2], digits[3]);
    else
        std::snprintf(text_, sizeof text_, "%c%c%c%c  ", digits[0], digits[1], digits[2], digits[3]);
    ui::Edit(*this, kAnaValueEdit).SetText(text_);
    ui::Static(*this, kAnaUnitText).SetText(d.unit);
    Invalidate(true);
}

void SimAnaInDialog::ResetCaret() {
    caret_ = 0;
    ShowCaret();
}

void SimAnaInDialog::ShowCaret() {
    // The caret stands under its digit; a point stands between digits 2 and 3
    // except in a scale value.
    static constexpr const char* kLines[5] = {"^     ", " ^    ", "  ^   ", "    ^ ", "     ^"};
    const bool scale = HasForms() && form_ == kFormScale;
    ui::Static(*this, kAnaCaretLine).SetText(caret_ == 3 && scale ? "   ^  " : kLines[caret_]);
}

void SimAnaInDialog::CmNextDigit() {
    caret_ = caret_ + 1 >= ReachableDigits() ? 0 : caret_ + 1;
    ShowCaret();
}

void SimAnaInDialog::CmDecrement() {
    int32_t& v = Value();
    if (v > kLowerAbove[caret_]) v -= kStep[caret_];
    // A current input never reads below 4 mA.
    if (HasForms() && form_ == kFormMilliamps && v < 4) v = 4;
    Store();
    ShowValue();
}

void SimAnaInDialog::CmIncrement() {
    int32_t& v = Value();
    if (v < kRaiseBelow[caret_]) v += kStep[caret_];
    v = std::min(v, Limit());
    Store();
    ShowValue();
}

// V3-V5: the raw value from the form just edited, the other three forms from
// the raw value; the edited one keeps what was entered.
void SimAnaInDialog::Store() {
    if (!HasForms()) return;
    const int32_t entered = Value();
    Simulation.AnalogRawValues[source_] = AnalogRawFromForm(form_, entered);
    RescaleAnalogSource(source_);
    Value() = entered;
}

void SimAnaInDialog::EvSourceSelChange() {
    const int sel = ui::ComboBox(*this, kAnaSourceCombo).GetSelIndex();
    if (sel < 0) return;
    const int previous = source_;
    source_ = sel + 1;
    ui::Control(*this, kAnaFormCombo).Enable(HasForms());
    if (source_ == previous) return;
    ShowValue();
    ResetCaret();
}

void SimAnaInDialog::EvUnitSelChange() {
    const int sel = ui::ComboBox(*this, kAnaFormCombo).GetSelIndex();
    if (sel < 0 || sel == form_) return;
    form_ = sel;
    RescaleAnalogSource(source_);
    ShowValue();
    ResetCaret();
}

void SimAnaInDialog::Refresh() {
    // V1 follows the frequency command that a control block writes.
    if (source_ == 1) ShowValue();
}

void SimAnaInDialog::CmCancel() {
    ModeFlags.SimAnaInToolOpen = 0;
    Destroy(ui::IDCANCEL);
}

void SimAnaInDialog::EvClose() { CmCancel(); }
