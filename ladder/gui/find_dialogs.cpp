// find_dialogs.cpp - the find and replace dialogs: their choices, the check
// of the replace texts, and the requests they send to the editor.
#include "ladder/gui/find_dialogs.h"

#include <cctype>
#include <cstring>
#include <string>

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/gui/edit_state.h"
#include "ladder/gui/editor.h"
#include "resources/string_ids.h"
#include "text/gbk.h"
#include "ui/controls.h"
#include "ui/message_box.h"
#include "ui/messaging.h"
#include "ui/module.h"

// Two dialogs collect search and replace settings and pass them to the ladder editor through
// fields of the editor plus a notification. Both fill their edits from those fields in
// SetupWindow, so a search text stored by one shows up when the other opens on the same editor.
// The radio handlers change a member first and then redraw the buttons from it. A request stores
// its texts before it sends, because the notification carries just a command code. Replace checks
// and normalises both texts first; find stores what was typed.
UI_DEFINE_RESPONSE_TABLE(LadderFindDialog, ui::Dialog,
    ui::OnCommand<&LadderFindDialog::CmFindNext>(ui::IDOK),
    ui::OnCommand<&LadderFindDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&LadderFindDialog::CmUp>(kFindUp),
    ui::OnCommand<&LadderFindDialog::CmDown>(kFindDown),
    ui::OnCommand<&LadderFindDialog::CmByContact>(kFindByElement),
    ui::OnCommand<&LadderFindDialog::CmByLabel>(kFindByLabel));

UI_DEFINE_RESPONSE_TABLE(LadderReplaceDialog, ui::Dialog,
    ui::OnCommand<&LadderReplaceDialog::CmReplaceNext>(ui::IDOK),
    ui::OnCommand<&LadderReplaceDialog::CmReplaceAll>(kReplaceAllButton),
    ui::OnCommand<&LadderReplaceDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&LadderReplaceDialog::CmUp>(kFindUp),
    ui::OnCommand<&LadderReplaceDialog::CmDown>(kFindDown),
    ui::OnCommand<&LadderReplaceDialog::CmAll>(kReplaceWhole));

namespace {

// A token as an edit shows it: empty for one or two blanks.
std::string Shown(const char* token) {
    // The length stops at two characters even if no terminator comes earlier, so "X1" stays "X1",
    // while one or two blanks become empty.
    std::string s(token, strnlen(token, 2));
    return s.find_first_not_of(' ') == std::string::npos ? std::string() : s;
}

// An edit's text as a token: two blanks for an empty one.
void StoreToken(char (&token)[3], const std::string& text) {
    if (text.empty()) {
        // Three bytes cover both blanks and the terminator.
        std::memcpy(token, "  ", 3);
        return;
    }
    CopyGbkText(token, text);
}

void SendToEditor(unsigned code) { ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, code, kEditorMark); }

// The numbers 1..n of an element letter (either case); 0 for others.
int NumberCount(char letter) { return DeviceNumberCount(char(std::toupper(static_cast<unsigned char>(letter)))); }

}  // namespace

// ---- find ---------------------------------------------------------------------------

LadderFindDialog::LadderFindDialog(MyEditChild& editor, const ui::Module& module)
    : ui::Dialog(&editor, kFindDialogId, module), editor_(editor) {}

// Direction and search kind start afresh at down and by element, while the two texts come back
// from the editor.
void LadderFindDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    Up = false;
    ByLabel = false;
    ui::Edit token(*this, kFindToken), label(*this, kFindLabel);
    token.SetTextLimit(2);
    // One byte of the label buffer is kept for the terminator.
    label.SetTextLimit(kDeviceLabelSize - 1);
    token.SetText(Shown(editor_.FindToken));
    label.SetText(FieldText(editor_.FindLabelText));
    RefreshControls();
    token.SetFocus();
    token.SelectAll();
}

void LadderFindDialog::RefreshControls() {
    // The four radios are one group in the template: both choices are set
    // here every time.
    ui::RadioButton(*this, kFindUp).SetCheck(Up);
    ui::RadioButton(*this, kFindDown).SetCheck(!Up);
    ui::RadioButton(*this, kFindByElement).SetCheck(!ByLabel);
    ui::RadioButton(*this, kFindByLabel).SetCheck(ByLabel);
    ui::Edit(*this, kFindToken).Enable(!ByLabel);
    ui::Edit(*this, kFindLabel).Enable(ByLabel);
}

void LadderFindDialog::CmUp() { Up = true; RefreshControls(); }
void LadderFindDialog::CmDown() { Up = false; RefreshControls(); }
void LadderFindDialog::CmByContact() { ByLabel = false; RefreshControls(); }
void LadderFindDialog::CmByLabel() { ByLabel = true; RefreshControls(); }

// Stores one text, chosen by ByLabel; the other keeps its former value in the editor. The store
// has to come before the send, since the command brings no text with it.
void LadderFindDialog::CmFindNext() {
    ui::Edit edit(*this, ByLabel ? kFindLabel : kFindToken);
    if (ByLabel) CopyGbkText(editor_.FindLabelText, edit.GetText());
    else StoreToken(editor_.FindToken, edit.GetText());
    edit.SetFocus();
    SendToEditor(EditorCmdFindNext);
}

void LadderFindDialog::CmCancel() {
    // Cleared before Destroy, so the flag is already down while the window is torn down.
    ModeFlags.FindDialogOpen = 0;
    Destroy(ui::IDCANCEL);
}

// ---- replace ------------------------------------------------------------------------

LadderReplaceDialog::LadderReplaceDialog(MyEditChild& editor, const ui::Module& module)
    : ui::Dialog(&editor, kReplaceDialogId, module), editor_(editor) {}

void LadderReplaceDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    Direction = kDown;
    ReplaceAll = false;
    ui::Edit find(*this, kFindToken), replace(*this, kFindLabel);
    find.SetTextLimit(2);
    replace.SetTextLimit(2);
    find.SetText(Shown(editor_.FindToken));
    replace.SetText(Shown(editor_.ReplaceToken));
    UpdateDirection();
    find.SetFocus();
}

void LadderReplaceDialog::UpdateDirection() {
    ui::RadioButton(*this, kFindUp).SetCheck(Direction == kUp);
    ui::RadioButton(*this, kFindDown).SetCheck(Direction == kDown);
    ui::RadioButton(*this, kReplaceWhole).SetCheck(Direction == kWhole);
}

void LadderReplaceDialog::CmUp() { Direction = kUp; UpdateDirection(); }
void LadderReplaceDialog::CmDown() { Direction = kDown; UpdateDirection(); }
void LadderReplaceDialog::CmAll() { Direction = kWhole; UpdateDirection(); }

// Returns true for an acceptable text, which may have been rewritten in the edit, so a caller must
// read the edit again afterwards. A refusal shows a message and leaves the focus on the refused
// edit.
bool LadderReplaceDialog::ValidateToken(int editId, int captionId) {
    ui::Edit edit(*this, editId);
    std::string text = edit.GetText().substr(0, 2);
    // A leading blank is dropped: " D" goes on as "D" and ends as "D-", while two blanks become
    // one and end as an empty edit.
    if (text.size() == 2 && text[0] == ' ') {
        text.erase(0, 1);
        edit.SetText(text);
    }
    if (text.empty()) return true;
    const char first = text[0];
    // A blank, a short and D stand without a number.
    const char* whole = first == ' ' ? "" : first == '-' ? "--" : first == 'D' ? "D-" : first == 'd' ? "d-" : nullptr;
    if (whole) {
        edit.SetText(whole);
        return true;
    }
    const int count = NumberCount(first);
    const bool letter = count > 0;
    // HexDigitValue reads anything but 0-9 and A-F as 0, which no letter has.
    const int number = text.size() == 2 ? HexDigitValue(text[1]) : 0;
    // With a count of 12, a letter followed by C passes as 12, one followed by D fails as 13, and
    // a letter alone fails as 0.
    if (letter && number >= 1 && number <= count) return true;

    const ui::Module& res = GetModule();
    edit.SetFocus();
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    std::string message;
    if (letter) {
        // The limit is shown as one digit, so a count of 12 appears as C; the count has to stay
        // below 16 for this lookup.
        message = FillText(res.LoadString(kStrBadEntryRange), {text, "1", std::string(1, "0123456789ABCDEF"[count])});
        edit.SetSelection(1, 2);
    } else {
        message = FillText(res.LoadString(kStrBadEntry), {text});
        edit.SelectAll();
    }
    PollPause pause;
    ui::MessageBox(this, message, res.LoadString(captionId), ui::MB_OK | ui::MB_ICONINFORMATION);
    return false;
}

// The && stops at the first refusal, so one message appears at a time and the second edit is not
// checked yet.
bool LadderReplaceDialog::ValidateTokens() {
    return ValidateToken(kFindToken, kStrBadFindDevice) && ValidateToken(kFindLabel, kStrBadNewDevice);
}

void LadderReplaceDialog::Request(bool all) {
    if (!ValidateTokens()) return;
    // Reads the edits afresh because validation may have rewritten them, for example "D5" to "D-".
    StoreToken(editor_.FindToken, ui::Edit(*this, kFindToken).GetText());
    StoreToken(editor_.ReplaceToken, ui::Edit(*this, kFindLabel).GetText());
    ui::Edit(*this, kFindToken).SetFocus();
    // Set before the send, because the command code is the same for one replacement and for all.
    ReplaceAll = all;
    // The editor may close this dialog for its answer: it does so once the
    // request has returned, and nothing here runs after the send.
    SendToEditor(EditorCmdReplace);
}

void LadderReplaceDialog::CmReplaceNext() { Request(false); }
void LadderReplaceDialog::CmReplaceAll() { Request(true); }

void LadderReplaceDialog::CmCancel() {
    ModeFlags.ReplaceDialogOpen = 0;
    Destroy(ui::IDCANCEL);
}
