// message_box.h - message boxes and beeps. A box runs modally (see dialog.h
// on modal loops) and returns the id of the button pressed: IDOK, IDCANCEL,
// IDYES, IDNO, ...; Esc or the close box gives IDCANCEL where there is a
// Cancel button, IDNO for Yes/No, IDOK for OK alone.
#pragma once

#include "ui/messages.h"
#include "ui/text.h"

namespace ui {

class Module;
class Window;

int MessageBox(Window* owner, Text text, Text caption, unsigned type = MB_OK);
// Text and caption as strings `textId` and `captionId` of `module`.
int MessageBox(Window* owner, const Module& module, int textId, int captionId, unsigned type = MB_OK);

// The system sound of a message-box kind (MB_ICONEXCLAMATION, MB_OK, ...).
void MessageBeep(unsigned type = MB_OK);

}  // namespace ui
