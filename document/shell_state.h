// shell_state.h - the shell's plain records that every subsystem may read:
// which MDI child the private messages go to, whether the print preview
// exists, the start-up directory, the recent-file items of the File menu and
// the last key.
// Window handles are the window layer's small integers (0: no window), kept
// as plain numbers so that no reader needs a window header.
#pragma once

#include <cstdint>

struct WindowHandlesRecord {
    // The MDI child being activated last, editor or preview: every
    // EditorCommand and preview page command is sent to it.
    uint32_t ActiveChildHwnd;
    uint32_t PreviewHwnd;  // the preview while it is active
    uint8_t PreviewOpen;   // the preview window exists; kept by the preview
};
extern WindowHandlesRecord WindowHandles;

struct ShellStateRecord {
    // The current directory at start-up, where the help file is looked up.
    char WorkingDirectory[300];
    // The command id of the last recent-file item in the File menu, 108
    // (Exit) when there is none.
    int LastRecentMenuId;
};
extern ShellStateRecord ShellState;

// The virtual key of the last key-down or key-up the client received and the
// KEYMOD_ bits that came with it; the editor reads them for EditorCmdKeyDown
// and EditorCmdKeyUp.
extern unsigned KeyCode;
extern unsigned KeyMods;

// No child, no preview, no directory, no recent item, no key.
void ResetShellState();
