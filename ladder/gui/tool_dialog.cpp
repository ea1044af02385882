// tool_dialog.cpp - the tool windows' common base and the slots' templates,
// places and start makers.
#include "ladder/gui/tool_dialog.h"

#include "document/mode_flags.h"
#include "gui/modules.h"
#include "ladder/gui/editor.h"
#include "ladder/gui/sim_analog_tool.h"
#include "ladder/gui/sim_encoder_tool.h"
#include "ladder/gui/sim_input_tool.h"

ToolDialog::ToolDialog(MyEditChild& editor, int templateId)
    : ui::Dialog(&editor, templateId, ResModule()), editor_(editor) {}

void ToolDialog::Destroy(int result) {
    // Asked before the base call, which ends the window; OnGone is reported only for a window that
    // was open.
    bool wasOpen = IsWindow();
    ui::Dialog::Destroy(result);
    if (wasOpen && OnGone) {
        // Taken out first: the callback may be the last owner of what it captured.
        auto gone = std::move(OnGone);
        // A moved-from function may still hold a target, so it is emptied explicitly and cannot be
        // called twice.
        OnGone = nullptr;
        // Stays last: nothing after this call touches the dialog, which the callback may have
        // released.
        gone();
    }
}

ToolSlotInfo SlotInfo(ToolSlot slot) {
    switch (slot) {
        case ToolSlot::Input: return {36, false, 0, 71, &ModeFlags.SimInToolOpen};
        case ToolSlot::Analog: return {37, true, 469, 20, &ModeFlags.SimAnaInToolOpen};
        case ToolSlot::StatusPanel: return {46, true, 220, 130, &ModeFlags.StatusPanelOpen};
        case ToolSlot::Encoder: return {47, true, 469, 181, &ModeFlags.SimEncToolOpen};
    }
    // An unknown slot gets a null flag pointer, so test it before writing through it.
    return {0, false, 0, 0, nullptr};
}

ToolMaker DefaultToolMaker(ToolSlot slot) {
    int templateId = SlotInfo(slot).templateId;
    switch (slot) {
        case ToolSlot::Input: return [](MyEditChild& e) { return std::make_unique<SimInDialog>(e, kSimInDialogId); };
        case ToolSlot::Analog: return [](MyEditChild& e) { return std::make_unique<SimAnaInDialog>(e, kSimAnaInDialogId); };
        case ToolSlot::Encoder: return [](MyEditChild& e) { return std::make_unique<SimEncInDialog>(e, kSimEncInDialogId); };
        case ToolSlot::StatusPanel: break;
    }
    // Serves the status panel with a plain ToolDialog on template 46. The id is captured by value
    // because the maker runs after this function has returned.
    return [templateId](MyEditChild& editor) { return std::make_unique<ToolDialog>(editor, templateId); };
}
