// edit_internal.h - helpers the editing files of the editor share.
#pragma once

#include <cstdint>

#include "document/mode_flags.h"

class MyEditChild;

namespace editing {

// The ladder runs or is monitored: editing is refused, and the device panel
// shows what is ON.
inline bool Running() { return ModeFlags.LadderRunning || ModeFlags.MonitorActive; }

// After the rows in use changed: the page's top row back within
// 0 .. max(0, T - R), and the cursor on its own display row (or the last row
// in use) on a row of the page.
void KeepCursorInRows();

// The per-letter memories: LastNot is kept in the order I Q M T C F G D H,
// LastNumber in I Q M T C F G H; -1 for a letter without one.
int NotIndex(char letter);
int NumberIndex(char letter);
int LastNumberOf(const MyEditChild& e, char letter);
bool LastNotOf(const MyEditChild& e, char letter);

// The Delete key's and the delete tool's erase at (line, column): a contact,
// link or coil that is there is blanked and DocModified set (a link also
// repaints the view); false when there is none, and the caller deletes the
// line instead. No relink.
bool EraseElement(int line, int column);

// The parameter code of a list row, -1 for a row past the list.
int ParameterCodeOfRow(int listRow);
// The row names a parameter whose value may be edited.
bool ParameterEditable(int listRow);

}  // namespace editing
