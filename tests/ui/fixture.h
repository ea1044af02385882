// fixture.h - a small resource table of the library's form, made by hand, and
// what the window-layer suites share.
#pragma once

#include "resources/orvres.h"
#include "ui/module.h"

namespace uitest {

// Strings 1001 (Chinese), 1003, 1011 and 2000 (a long mixed text); menu 1000
// (File: 101, separator, 108; Operation: 301, 302, pop-up Password: 311);
// dialog 3 (a connection dialog: radios in two groups, an edit, a combo box,
// buttons 1, 106 and 2); dialog 14 (an edit for validators, OK and Cancel);
// dialog 21 (edits: multi-line taking Enter, digits, password, read-only;
// OK and Cancel); dialog 31 (a tab control, an editable combo box, a push-like check box, a
// scroll bar, a gauge, a list box, a rule, a picture and OK);
// bitmaps "AA" and "CURSOR3" (4 x 2, red).
const OrvresModule* Table();

inline const ui::Module& TestModule() {
    static const ui::Module m(Table(), "test-resources");
    return m;
}

}  // namespace uitest
