// sim_encoder_tool.cpp - the encoder simulation tool.
#include "ladder/gui/sim_encoder_tool.h"

#include <algorithm>
#include <cstdio>

#include "document/mode_flags.h"
#include "ladder/sim_state.h"
#include "ui/controls.h"

UI_DEFINE_RESPONSE_TABLE(SimEncInDialog, ToolDialog,
    ui::OnCommand<&SimEncInDialog::CmNextDigit>(kEncNextDigit),
    ui::OnCommand<&SimEncInDialog::CmDigitDown>(kEncDigitDown),
    ui::OnCommand<&SimEncInDialog::CmDigitUp>(kEncDigitUp),
    ui::OnCommand<&SimEncInDialog::CmSet>(kEncSet),
    ui::OnCommand<&SimEncInDialog::CmCancel>(ui::IDCANCEL),
    ui::OnMessage<&SimEncInDialog::EvClose>(ui::WM_CLOSE));

namespace {
// For digits 0 (ten-thousands) to 4: the step, the least count that may be
// lowered by it and the most that may be raised by it.
constexpr int kStep[5] = {10000, 1000, 100, 10, 1};
constexpr int kLowerFrom[5] = {10000, 1000, 100, 10, 1};
constexpr int kRaiseUpTo[5] = {89999, 98999, 99899, 99989, 99998};
constexpr int kMaxCount = 65535;
}  // namespace

SimEncInDialog::SimEncInDialog(MyEditChild& editor, int resId) : ToolDialog(editor, resId) {}

void SimEncInDialog::SetupWindow() {
    ToolDialog::SetupWindow();
    ui::Edit(*this, kEncValueEdit).SetTextLimit(7);
    // The template's caret line stands under the units digit.
    caret_ = 4;
    ShowCount();
}

void SimEncInDialog::ShowCount() {
    char text[16];
    std::snprintf(text, sizeof text, " %05d", std::clamp(Simulation.EncoderSimValue, 0, kMaxCount));
    ui::Edit(*this, kEncValueEdit).SetText(text);
    Invalidate(true);
}

void SimEncInDialog::CmNextDigit() {
    caret_ = caret_ >= 4 ? 0 : caret_ + 1;
    std::string line(7, ' ');
    line[static_cast<std::size_t>(caret_ + 1)] = '^';
    ui::Static(*this, kEncCaretLine).SetText(line);
}

void SimEncInDialog::CmDigitDown() {
    int& count = Simulation.EncoderSimValue;
    if (count >= kLowerFrom[caret_]) count -= kStep[caret_];
    count = std::max(count, 0);
    ShowCount();
}

void SimEncInDialog::CmDigitUp() {
    int& count = Simulation.EncoderSimValue;
    if (count <= kRaiseUpTo[caret_]) count += kStep[caret_];
    count = std::min(count, kMaxCount);
    ShowCount();
}

// Each press hands the same count over again; the blocks add up what waits.
void SimEncInDialog::CmSet() {
    for (int n = 1; n <= kEncoderCompareCount; ++n)
        Simulation.EncoderCounters[n] += static_cast<uint32_t>(Simulation.EncoderSimValue);
}

void SimEncInDialog::CmCancel() {
    ModeFlags.SimEncToolOpen = 0;
    Destroy(ui::IDCANCEL);
}

void SimEncInDialog::EvClose() { CmCancel(); }
