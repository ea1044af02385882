// shell_state.cpp - the shell's plain records and their start values.
#include "document/shell_state.h"

#include <cstring>

#include "document/recent_files.h"

WindowHandlesRecord WindowHandles;
ShellStateRecord ShellState;
unsigned KeyCode = 0;
unsigned KeyMods = 0;

void ResetShellState() {
    std::memset(&WindowHandles, 0, sizeof WindowHandles);
    std::memset(&ShellState, 0, sizeof ShellState);
    ShellState.LastRecentMenuId = kExitMenuId;
    KeyCode = 0;
    KeyMods = 0;
}
