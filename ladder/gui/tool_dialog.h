// tool_dialog.h - the editor's modeless tool windows: the input, analog and
// encoder simulation tools and the drive status panel, each a dialog on its
// own template in a slot of the editor, with an open flag in ModeFlags.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/dialog.h"

class MyEditChild;

enum class ToolSlot : int { Input = 0, Analog = 1, StatusPanel = 2, Encoder = 3 };
inline constexpr int kToolSlots = 4;

// A tool window. Whatever ends it - the editor's hide code, its own buttons,
// the close box - runs Destroy, which tells the editor, so the open flag and
// the editor's pointer never outlive the window.
class ToolDialog : public ui::Dialog {
public:
    ToolDialog(MyEditChild& editor, int templateId);
    void Destroy(int result) override;
    // Brings the shown values up to date; the editor calls it on its 400 ms
    // tick while the ladder is simulated or monitored.
    virtual void Refresh() {}
    // Set by the editor: called once when the window goes.
    std::function<void()> OnGone;

protected:
    MyEditChild& Editor() const { return editor_; }

private:
    MyEditChild& editor_;
};

using ToolMaker = std::function<std::unique_ptr<ToolDialog>(MyEditChild&)>;

// The template, the place relative to (LadderXOffset, ToolYOffset) and the
// open flag of each slot.
struct ToolSlotInfo {
    int templateId;
    bool fromLadderX;  // x counts from LadderXOffset (else from 0)
    int x;
    int y;             // from ToolYOffset
    uint8_t* openFlag;
};
ToolSlotInfo SlotInfo(ToolSlot slot);

// The maker the editor starts with for each slot: the simulation tools'
// windows, and for a window built elsewhere a plain dialog on its template.
ToolMaker DefaultToolMaker(ToolSlot slot);
