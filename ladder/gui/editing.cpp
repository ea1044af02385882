// editing.cpp - find and replace on the editor's side: the dialogs opened
// and closed, the walk over the element positions, the matching, and the
// judging and writing of a replaced cell.
#include <cctype>
#include <cstring>
#include <string>

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "gui/modules.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/gui/editor.h"
#include "ladder/gui/find_dialogs.h"
#include "ladder/gui/paint_internal.h"
#include "ladder/rows.h"
#include "resources/string_ids.h"
#include "text/gbk.h"
#include "ui/message_box.h"
#include "ui/messaging.h"
#include "ui/module.h"

namespace {

// Never less than 1, because the walk divides by it; a page height of 0 would otherwise divide by
// zero in WalkRow.
int Rows() { return std::max(1, EditorFrame.LadderRowsPerPage); }
// Scroll counts Rows() units for each display row. With 8 rows per page, Scroll 16 and PageRow 3,
// the walk stands on display row 16 / 8 + 3 = 5.
int WalkRow(const FindWalk& w) { return w.Scroll / Rows() + w.PageRow; }

// One step to the next element position; false at the end of the program.
// A walk that would end on a comment row ends there.
bool StepForward(FindWalk& w) {
    const int R = Rows(), T = LadderRowsInUse();
    // A comment row has no element positions, so its column is left alone and the loop below
    // leaves the row. On a program row the columns run 0, 2, 4, 6, three contacts and the coil;
    // the junction columns 1, 3 and 5 are jumped over.
    if (!IsCommentRow(WalkRow(w))) {
        ++w.Column;
        if (w.Column == 1 || w.Column == 3 || w.Column == 5) ++w.Column;
    }
    // Loops because comment rows may follow one another; a new row is entered at column 0.
    while (w.Column > 6 || IsCommentRow(WalkRow(w))) {
        w.Column = 0;
        if (++w.PageRow > R - 1) {
            w.PageRow = R - 1;
            // At the bottom of the page the page itself moves on by one row, until its top row is
            // T - R. With R = 8 and T = 20 the last top row is 12, since 12 + 1 > 20 - 8 ends the
            // walk.
            if (w.Scroll / R + 1 > T - R) return false;
            w.Scroll += R;
            EditorView.RepaintAll = 1;
        }
        // Ends the walk on a page that is not full: with T = 5 and R = 8, page row 5 is already
        // past the program.
        if (WalkRow(w) >= T) return false;
    }
    return WalkRow(w) < T;
}

// The mirror of StepForward: an earlier row is entered at the coil, column 6, and the walk ends
// when it would go above display row 0. The last test turns down a position below the rows in use.
bool StepBackward(FindWalk& w) {
    const int R = Rows();
    if (!IsCommentRow(WalkRow(w))) {
        --w.Column;
        if (w.Column == 1 || w.Column == 3 || w.Column == 5) --w.Column;
    }
    while (w.Column < 0 || IsCommentRow(WalkRow(w))) {
        w.Column = 6;
        if (--w.PageRow < 0) {
            w.PageRow = 0;
            if (w.Scroll / R <= 0) return false;
            w.Scroll -= R;
            EditorView.RepaintAll = 1;
        }
    }
    return WalkRow(w) < LadderRowsInUse();
}

// The letter and number cells of the walk's position, or nullptr off the program.
uint8_t* PositionCells(const FindWalk& w) {
    const int line = ProgramLineAt(WalkRow(w));
    if (line < 0) return nullptr;
    // The pointer goes into the program itself: cell 10 holds a coil's letter and cell 11 its
    // number. WriteReplacement edits the document through it and also reaches the cell in front.
    return &LineCell(line, w.Column == 6 ? 10 : ContactCell(w.Column));
}

bool Matches(const MyEditChild& e, const FindWalk& w) {
    const uint8_t* cells = PositionCells(w);
    if (!cells) return false;
    // A label search skips blank cells and '-' before it looks a label up; a device without a
    // label never matches.
    if (w.ByLabel) {
        if (cells[0] == ' ' || cells[0] == '-') return false;
        const char* label = DeviceLabel(cells[0], cells[1]);
        return label && std::strncmp(label, e.FindLabelText, kDeviceLabelSize) == 0;
    }
    // A token of one character is compared by letter alone, so "I" finds both I1 and I2, while
    // "I1" finds just I1.
    if (e.FindToken[1] == 0) return cells[0] == uint8_t(e.FindToken[0]);
    return cells[0] == uint8_t(e.FindToken[0]) && cells[1] == uint8_t(e.FindToken[1]);
}

// Reads at most two characters, so the token needs no terminating zero within them.
std::string Token(const char* t) { return std::string(t, strnlen(t, 2)); }

}  // namespace

// ---- the dialogs --------------------------------------------------------------------------

void MyEditChild::OpenFindDialog() {
    if (ModeFlags.FindDialogOpen || ModeFlags.ReplaceDialogOpen) return;
    // The dialog that went before is dropped here, never inside its own handlers.
    FindWindow = std::make_unique<LadderFindDialog>(*this, ResModule());
    // The flag follows a successful Create, so after a failure the next request tries again
    // instead of being turned away above.
    if (FindWindow->Create()) ModeFlags.FindDialogOpen = 1;
}

void MyEditChild::OpenReplaceDialog() {
    if (ModeFlags.FindDialogOpen || ModeFlags.ReplaceDialogOpen) return;
    ReplaceWindow = std::make_unique<LadderReplaceDialog>(*this, ResModule());
    if (ReplaceWindow->Create()) ModeFlags.ReplaceDialogOpen = 1;
}

void MyEditChild::CloseFindDialogs() {
    if (ModeFlags.FindDialogOpen && FindWindow) FindWindow->CmCancel();
    if (ModeFlags.ReplaceDialogOpen && ReplaceWindow) ReplaceWindow->CmCancel();
    ModeFlags.FindDialogOpen = ModeFlags.ReplaceDialogOpen = 0;
}

void MyEditChild::CloseReplaceLater() {
    // The replace dialog's own request is still running: close it once that
    // has returned.
    ui::Post(GetHandle(), ui::WM_USER, EditorCmdCloseFind, kEditorMark);
}

// ---- the walk -------------------------------------------------------------------------------

bool MyEditChild::SearchForward(bool quiet) { return Search(true, quiet); }
bool MyEditChild::SearchBackward(bool quiet) { return Search(false, quiet); }

// Steps before it compares, so the element at the starting position is not a candidate. A match
// moves the editor's cursor and page to the walk; a failure leaves the cursor where it was,
// although Walk itself has run to the end. Replace all relies on Walk keeping its place between
// calls.
bool MyEditChild::Search(bool forward, bool quiet) {
    Walk.AtEnd = 0;
    while (forward ? StepForward(Walk) : StepBackward(Walk)) {
        if (!Matches(*this, Walk)) continue;
        EditorView.CursorColumn = Walk.Column;
        EditorView.LadderCursorRow = Walk.PageRow;
        EditorView.LadderScroll = Walk.Scroll;
        ScrollToCursor();
        Invalidate(false);
        return true;
    }
    Walk.AtEnd = 1;
    // Replace passes quiet. With ReplaceAll set nothing is reported here, since running out of
    // matches is the normal end of that loop; a single replace still gets the message, without the
    // beep.
    if (quiet && Walk.ReplaceAll) return false;
    if (!quiet) ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    const bool byLabel = Walk.ByLabel && !quiet;
    const ui::Module& res = ResModule();
    const std::string text = byLabel ? FillText(res.LoadString(kStrLabelNotFound), {FieldText(FindLabelText)})
                                     : FillText(res.LoadString(kStrDeviceNotFound), {Token(FindToken)});
    PollPause pause;
    ui::MessageBox(this, text, res.LoadString(kStrFindCaption), ui::MB_OK | ui::MB_ICONINFORMATION);
    return false;
}

void MyEditChild::FindNext() {
    Walk.Column = EditorView.CursorColumn;
    Walk.PageRow = EditorView.LadderCursorRow;
    Walk.Scroll = EditorView.LadderScroll;
    Walk.ReplaceAll = 0;
    // Tests that the dialog object exists, not that it is open, so the direction and label choice
    // still count while a closed dialog's object is kept.
    const bool up = FindWindow && FindWindow->Up;
    Walk.ByLabel = FindWindow && FindWindow->ByLabel;
    if (up) SearchBackward(false);
    else SearchForward(false);
}

// ---- replace ---------------------------------------------------------------------------------

int MyEditChild::CheckReplaceDuplicate(char oldLetter, int oldNumber, char newLetter, int newNumber) const {
    if (oldLetter == newLetter && oldNumber == newNumber) return 0;
    static constexpr char kKinds[] = "TCFGH";
    bool used[5][16] = {};
    for (int line = 0; line < kProgramLines; ++line) {
        // strchr also finds the terminating zero for a zero cell, hence the extra test of *k.
        const char* k = std::strchr(kKinds, char(LineCell(line, 10)));
        const int n = HexDigitValue(LineCell(line, 11));
        if (k && *k && n >= 1 && n <= DeviceNumberCount(*k)) used[k - kKinds][n] = true;
    }
    // The coil being replaced gives its number up, so it must not count as a user of it.
    if (const char* k = std::strchr(kKinds, oldLetter); k && *k && oldNumber >= 0 && oldNumber < 16)
        used[k - kKinds][oldNumber] = false;
    const char* k = std::strchr(kKinds, newLetter);
    return k && *k && newNumber >= 0 && newNumber < 16 && used[k - kKinds][newNumber] ? 1 : 0;
}

MyEditChild::Judgement MyEditChild::JudgeReplacement() const {
    // The coil rules apply to column 6 alone; a contact takes any token. A coil may become Q, M or
    // blank, or a block coil whose number is free; another letter, such as I, is refused.
    if (Walk.Column != 6) return Judgement::Allowed;
    const uint8_t* cells = PositionCells(Walk);
    if (!cells) return Judgement::Refused;
    const char next = ReplaceToken[0];
    if (next == 'Q' || next == 'M' || next == ' ') return Judgement::Allowed;
    if (IsBlockCoilLetter(next))
        return CheckReplaceDuplicate(char(cells[0]), HexDigitValue(cells[1]), next, HexDigitValue(ReplaceToken[1]))
                   ? Judgement::Duplicate
                   : Judgement::Allowed;
    return Judgement::Refused;
}

void MyEditChild::WriteReplacement() {
    uint8_t* cells = PositionCells(Walk);
    if (!cells) return;
    if (Walk.Column == 6) {
        // Cell 9, in front of the coil's letter. It survives when a Q or M coil only changes its
        // number, as in Q1 to Q2; Q1 to M1 or to a block coil sets it to 3, and a blanked coil
        // blanks it too.
        uint8_t& mode = cells[-1];
        const char next = ReplaceToken[0];
        if (next == ' ') mode = ' ';
        else if (IsBlockCoilLetter(next) || cells[0] != uint8_t(next)) mode = 3;
    }
    cells[0] = uint8_t(ReplaceToken[0]);
    cells[1] = uint8_t(ReplaceToken[1]);
    DocumentState.DocModified = 1;
    Invalidate(false);
}

// Returns true when the user wants to go on in spite of the refusal. No is the default button, and
// the poll stays paused until the box is answered.
bool MyEditChild::AskRefusal(bool duplicate) {
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    const ui::Module& res = ResModule();
    std::string text = FillText(res.LoadString(kStrCannotReplace), {Token(FindToken), Token(ReplaceToken)});
    if (duplicate) text += "\n" + Token(ReplaceToken) + " " + res.LoadString(kStrUsedTwice);
    text += "\n\n" + res.LoadString(kStrContinueAsk);
    PollPause pause;
    return ui::MessageBox(this, text, res.LoadString(kStrReplaceCaption), ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2) ==
           ui::IDYES;
}

// Finds the next match first, then asks, judges and writes. A single replace handles one match and
// normally leaves the dialog open for the next request; replace all asks once and runs to the end
// of the program.
void MyEditChild::Replace() {
    if (!ReplaceWindow || !ModeFlags.ReplaceDialogOpen) return;
    LadderReplaceDialog& dialog = *ReplaceWindow;
    Walk.Column = EditorView.CursorColumn;
    Walk.PageRow = EditorView.LadderCursorRow;
    Walk.Scroll = EditorView.LadderScroll;
    Walk.ByLabel = 0;
    Walk.ReplaceAll = dialog.ReplaceAll;
    const bool up = dialog.Direction == LadderReplaceDialog::kUp;
    if (dialog.Direction == LadderReplaceDialog::kWhole) {
        Walk.Column = -1;  // before contact 1 of the first row
        Walk.PageRow = Walk.Scroll = 0;
    }
    // Taken once, so the path below stays the same for the whole request.
    const bool all = Walk.ReplaceAll;
    if (!(up ? SearchBackward(true) : SearchForward(true))) {
        if (all) {
            const ui::Module& res = ResModule();
            PollPause pause;
            ui::MessageBox(this, FillText(res.LoadString(kStrDeviceNotFound), {Token(FindToken)}), res.LoadString(kStrFindCaption),
                           ui::MB_OK | ui::MB_ICONINFORMATION);
            CloseReplaceLater();
        }
        return;
    }
    dialog.Show(ui::SW_HIDE);
    const ui::Module& res = ResModule();
    if (!all) {
        int answer;
        {
            PollPause pause;
            answer = ui::MessageBox(this, FillText(res.LoadString(kStrReplaceThis), {Token(FindToken), Token(ReplaceToken)}),
                                    res.LoadString(kStrReplaceCaption), ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON3);
        }
        dialog.Show(ui::SW_SHOW);
        if (answer == ui::IDCANCEL) return CloseReplaceLater();
        // No leaves the cursor on this match, and the next request steps past it.
        if (answer != ui::IDYES) return;
        const Judgement j = JudgeReplacement();
        if (j == Judgement::Allowed) WriteReplacement();
        else if (!AskRefusal(j == Judgement::Duplicate)) CloseReplaceLater();
        return;
    }
    int answer;
    {
        PollPause pause;
        answer = ui::MessageBox(this, res.LoadString(kStrReplaceAsk), res.LoadString(kStrReplaceCaption),
                                ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2);
    }
    if (answer == ui::IDYES) {
        // The first match is already found, so it is judged before the next search. The walk moves
        // in one direction and does not wrap, so the loop ends even if the new token matches the
        // old one.
        do {
            const Judgement j = JudgeReplacement();
            if (j == Judgement::Allowed) WriteReplacement();
            else if (!AskRefusal(j == Judgement::Duplicate)) break;
        } while (up ? SearchBackward(true) : SearchForward(true));
    }
    dialog.Show(ui::SW_SHOW);
    CloseReplaceLater();
}
