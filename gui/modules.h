// modules.h - the two resource modules of the program: the resource library
// liborvres.so beside the executable (menus, dialogs, strings of the whole
// program) and the program's own resources built into it (splash and
// progress dialogs, tool-bar glyphs, contact pictures, cell tints, cursors,
// icon, validator messages).
#pragma once

namespace ui {
class Module;
}

// Bound on first use and kept until the program ends. The program checks
// IsLoaded() before it makes any window.
const ui::Module& ResModule();
const ui::Module& OwnModule();
