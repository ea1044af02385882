// desktop.h - handing an address or a file to the desktop's default program
// (the web browser, the viewer of a file kind). Nothing of the argument is
// ever run as a command.
#pragma once

#include "ui/text.h"

namespace ui {

// False when the desktop has no program for it: no opener, or one that ends
// with a failure within a second. In test mode nothing is opened unless the
// test seam says so; it records the request.
bool OpenUrl(Text url);
bool OpenFile(Text path);  // path in code page 936

}  // namespace ui
