// desktop.h - handing an address or a file to the desktop's default program
// (the web browser, the viewer of a file kind). Nothing of the argument is
// ever run as a command.
#pragma once

#include "ui/text.h"

namespace ui {

// False when the desktop has no program for it. In test mode nothing is
// opened; the test seam records the request.
bool OpenUrl(Text url);
bool OpenFile(Text path);  // path in code page 936

}  // namespace ui
