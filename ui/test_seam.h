// test_seam.h - what a test puts in place of a person: responders that answer
// the next dialog, message box, file dialog, print dialog or pop-up menu, and
// records of what was shown. Only tests call these; with nothing installed the
// program behaves exactly as without this file.
//
// In test mode (EnableTestMode, called by the test support's main) a modal
// dialog, box or menu that no responder answers does not wait for a person:
// it ends at once as cancelled and is recorded in Unanswered(), so a test
// never hangs.
#pragma once

#include "ui/dc.h"
#include "ui/messages.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {
class ControlBar;
class Dialog;
class Window;
class Menu;
}

namespace ui::test {

void EnableTestMode();
bool InTestMode();
// Drops every responder and record (call at the start of a test).
void Reset();

// ---- dialogs ----------------------------------------------------------------
// Answers the next modal dialog built from template `templateId` (0: any). The
// responder runs inside the dialog's loop once it is set up: it may read and
// set controls through the wrappers and press buttons (Dialog::PressButton).
// A dialog that the responder leaves open ends as IDCANCEL and is recorded in
// Unanswered().
using DialogResponder = std::function<void(Dialog&)>;
void AnswerDialog(int templateId, DialogResponder responder);
// Shorthand: press button `buttonId` of the next dialog `templateId`.
void AnswerDialogWith(int templateId, int buttonId);
// The template ids of the modal dialogs run so far, in order.
const std::vector<int>& DialogsShown();

// ---- message boxes ------------------------------------------------------------
struct MessageBoxSeen {
    std::string text;     // UTF-8
    std::string caption;  // UTF-8
    unsigned type = 0;
};
using MessageBoxResponder = std::function<int(const MessageBoxSeen&)>;
void AnswerMessageBox(MessageBoxResponder responder);
void AnswerMessageBox(int result);
const std::vector<MessageBoxSeen>& MessageBoxesShown();

// Beeps made so far, by kind.
const std::vector<unsigned>& Beeps();

// ---- file and print dialogs -----------------------------------------------------
struct FileDialogSeen {
    bool save = false;
    std::string title;       // UTF-8
    std::string filter;      // UTF-8, as the program gave it ("desc|pattern|...")
    std::string defaultExt;
    std::string initialDir;  // file-system encoding
};
// Chooses `path` (file-system encoding) in the next file dialog; an empty path cancels it.
void AnswerFileDialog(std::string path);
const std::vector<FileDialogSeen>& FileDialogsShown();

// Confirms the next print dialog, printing to the PDF file `pdfPath` at
// `dpi`; `ok` false cancels it.
void AnswerPrintDialog(bool ok, std::string pdfPath = {}, int dpi = 600);
int PrintDialogsShown();

// ---- menus ----------------------------------------------------------------------
// Chooses command `id` (0: none) in the next pop-up menu shown at the mouse.
void AnswerPopupMenu(int id);
// Opens a pop-up of the frame's menu bar as the user would (its enablers
// run), then closes it.
void OpenMenu(Menu& popup);
// Clicks item `id` of a menu in the frame's menu bar; false when it is
// disabled or missing.
bool ChooseMenuItem(Menu& menu, int id);

// ---- the desktop -----------------------------------------------------------------
// Addresses and files handed to the desktop (desktop.h); in test mode none
// is really opened.
const std::vector<std::string>& DesktopOpened();
// Makes the desktop have no program for what it is handed, as a machine
// without a browser or a viewer.
void SetDesktopHasNoProgram(bool none);
// Hands them to the desktop's opener found on PATH even in test mode, so a
// test can put a stand-in opener there.
void UseRealDesktop(bool real);

// What ended unanswered: "dialog 14", "message box", "file dialog", ...
std::vector<std::string> TakeUnanswered();

// ---- driving windows as a person would ---------------------------------------------
// Real key and mouse events on the window's screen widget, through the
// layer's translation to key codes and points.
void KeyPress(Window& w, unsigned vk, unsigned keyMods = 0);
void KeyRelease(Window& w, unsigned vk, unsigned keyMods = 0);
void MouseMove(Window& w, Point p);
void MouseClick(Window& w, Point p, bool right = false);
// The two halves of a click, for what a window shows between them (a
// question asked on the press takes the release with it).
void MousePress(Window& w, Point p, bool right = false);
void MouseRelease(Window& w, Point p, bool right = false);
void MouseDoubleClick(Window& w, Point p);
// Clicks the window's own scroll bar (or its scroll-bar control
// `controlId`) as the mouse would: SB_LINEUP, SB_LINEDOWN, SB_PAGEUP or
// SB_PAGEDOWN.
void ClickScrollBar(Window& w, unsigned sbCode, int controlId = 0);
// Serves the loop until `done` holds or `timeoutMs` has passed; returns `done()`.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void ProcessEvents();

// The selected text (UTF-8) of edit field `controlId` of a dialog: an edit's
// or a combo box's edit's; empty when nothing is selected.
std::string SelectedText(Window& dialog, int controlId);

// The window's client area as it is painted now (pending paints run first).
Bitmap Grab(Window& w);
// Button `commandId` of a tool bar as the screen shows it; no picture when the
// bar has no such button.
Bitmap GrabButton(const ControlBar& bar, int commandId);
// The window with its controls, as the screen shows it, saved as a PNG.
bool Screenshot(Window& w, const std::string& pngPath);

// Stands for a screen of another size or resolution (0 keeps the real one).
void SetScreen(int width, int height, int dpi);

}  // namespace ui::test
