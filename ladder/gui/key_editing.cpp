// key_editing.cpp - the editor's keys in both views, and the edits the keys
// share with the mouse: erase, the contact and coil dialogs, comment rows and
// the in-place edit of a parameter value.
#include <cctype>
#include <cstring>

#include "document/channels.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "gui/modules.h"
#include "ladder/gui/coil_dialog.h"
#include "ladder/gui/comment_dialog.h"
#include "ladder/gui/contact_dialog.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/gui/editor.h"
#include "ladder/rows.h"
#include "params/catalogue.h"
#include "params/gui/value_dialog.h"
#include "params/listing.h"
#include "resources/string_ids.h"
#include "text/gbk.h"
#include "ui/message_box.h"
#include "ui/messaging.h"
#include "ui/module.h"

namespace {

// Turns key presses into cursor moves and into edits of the ladder cells or the parameter values.
// HandleKeyDown picks the view first: parameter keys go to HandleParamKey, ladder keys to a switch
// that calls the edit methods. Those work directly on shared state: the cells and links, the
// cursor in EditorView, and the editor's memories of the last number and NOT state per letter.
// Changes to contacts and links are followed by RelinkLadder. The test of editing::Running() sits
// in the key handlers, not in EditContact, EditCoil or EraseElement, so another caller has to make
// it.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Takes uint8_t because toupper must not be given a negative value, which a char above 127 could
// become.
char Upper(uint8_t c) { return static_cast<char>(std::toupper(c)); }

// The coil dialog's tab of a coil letter; any other letter gives Q.
int CoilKindOf(char letter) {
    // The position in this string is the tab number, so the order must match the dialog's tabs:
    // 'm' gives 1 and 'F' gives 6.
    static constexpr char kOrder[] = "QMTCGHF";
    if (letter == ' ') return kTabNone;
    for (int k = 0; kOrder[k]; ++k)
        if (kOrder[k] == Upper(uint8_t(letter))) return k;
    return kTabQ;
}

// Between the coil's mode cell and the dialog's output type.
int OutputTypeOfCell(uint8_t cell) {
    // A value outside this list maps to 0; if the dialog hands 0 back, EditCoil leaves the cell as
    // it was.
    switch (cell) {
        case 3: return 1;
        case 0xEF: return 2;
        case 0xF5: return 3;
        case 'P': return 4;
        default: return 0;
    }
}

uint8_t CellOfOutputType(int type) {
    static constexpr uint8_t kCells[] = {0, 3, 0xEF, 0xF5, 'P'};
    // Type 0 and types outside 1 to 4 give 0, meaning no cell value, so the table is not read out
    // of range. Type 2 gives 0xEF, the reverse of OutputTypeOfCell.
    return type >= 1 && type <= 4 ? kCells[type] : 0;
}

bool ReadOnlyParameter(int code) {
    // 1503 is refused, 1505 can be edited, and 1506 can be edited just while OnlineEdit is set.
    return (code >= 1300 && code <= 1304) || (code >= 1500 && code <= 1504) ||
           (code == 1506 && !ModeFlags.OnlineEdit);
}

}  // namespace

// ---- the per-letter memories ---------------------------------------------------

int editing::NotIndex(char letter) {
    static constexpr char kOrder[] = "IQMTCFGDH";
    const char* p = std::strchr(kOrder, Upper(uint8_t(letter)));
    // strchr also finds the terminator, so a zero letter must be refused here or it would give
    // index 9. Lower case counts as the same letter: 'd' gives 7.
    return letter && p ? int(p - kOrder) : -1;
}

int editing::NumberIndex(char letter) {
    // D is left out because it has no number, which puts H at 7 here against 8 in NotIndex; the
    // two indexes must not be mixed.
    static constexpr char kOrder[] = "IQMTCFGH";
    const char* p = std::strchr(kOrder, Upper(uint8_t(letter)));
    return letter && p ? int(p - kOrder) : -1;
}

int editing::LastNumberOf(const MyEditChild& e, char letter) {
    const int i = NumberIndex(letter);
    return i < 0 ? 0 : e.LastNumber[i];
}

bool editing::LastNotOf(const MyEditChild& e, char letter) {
    const int i = NotIndex(letter);
    return i >= 0 && e.LastNot[i];
}

int editing::ParameterCodeOfRow(int listRow) {
    // Tests the row against both the list length in use and the array size, so a row past either
    // end gives -1 and the list is not read.
    if (listRow < 0 || listRow >= Params.SelectedParamCount || listRow >= kParamSlots) return -1;
    return SlotCode(Params.ParameterList[listRow]);
}

bool editing::ParameterEditable(int listRow) {
    const int code = ParameterCodeOfRow(listRow);
    return code >= 0 && !ReadOnlyParameter(code);
}

// ---- keys ---------------------------------------------------------------------

void MyEditChild::HandleKeyDown(unsigned key) {
    if (!DocumentState.DocIsLadder) {
        HandleParamKey(key);
        Invalidate(false);
        return;
    }
    if (EditorView.EditorTool) {
        EditorView.EditorTool = 0;
        SetMouseCursor(InGrid ? 1 : 0);
    }
    // Shift and Ctrl come with the key itself: a key-up that went to a
    // dialog must not leave them held.
    const bool shift = KeyMods & ui::KEYMOD_SHIFT;
    const bool ctrl = KeyMods & ui::KEYMOD_CTRL;
    ShiftDown = shift;
    CtrlDown = ctrl;
    const bool running = editing::Running();
    const int column = EditorView.CursorColumn;
    const int row = CursorDisplayRow();
    const bool commentRow = IsCommentRow(row);
    const int line = CursorLine();

    switch (key) {
        case ui::VK_UP: KeyPro.LadderViewLineUp(); ScrollToCursor(); break;
        case ui::VK_DOWN: KeyPro.LadderViewLineDown(); ScrollToCursor(); break;
        case ui::VK_PRIOR: PageUpLadder(); ScrollToCursor(); break;
        case ui::VK_NEXT: PageDownLadder(); ScrollToCursor(); break;
        case ui::VK_LEFT: CursorLeft(); break;
        case ui::VK_RIGHT: CursorRight(); break;
        case ui::VK_HOME: EditorView.CursorColumn = 0; break;
        case ui::VK_END: EditorView.CursorColumn = 6; break;
        case ui::VK_SHIFT: ShiftDown = 1; break;
        case ui::VK_CONTROL: CtrlDown = 1; break;
        case ui::VK_BACK:
            if (!running) EraseLeft();
            break;
        case ui::VK_RETURN:
            if (running) break;
            KeyPro.LadderViewLineDown();
            ScrollToCursor();
            InsertLine();
            break;
        case ui::VK_INSERT:
            if (!running) InsertLine();
            break;
        case ui::VK_DELETE:
            if (!running) DeleteAtCursor();
            break;
        case ui::VK_SPACE: SpaceAtCursor(); break;
        case 'A':
            // A short fills both the letter and the number cell, so no old number is left behind.
            if (running || line < 0 || !IsContactColumn(column)) break;
            LineCell(line, ContactCell(column)) = '-';
            LineCell(line, ContactCell(column) + 1) = '-';
            DocumentState.DocModified = 1;
            RelinkLadder();
            CursorRight();
            CursorRight();
            break;
        case 'L':
            if (running || line <= 0 || !IsJunctionColumn(column)) break;
            ToggleLink(line, JunctionCell(column));
            break;
        case 'N':
            if (!running) NewCommentRow();
            break;
        case 'X':
            if (!running && ctrl && MarkStart && MarkEnd) CmCut();
            break;
        case 'V':
            if (!running && ctrl && ClipboardFull) CmPaste();
            break;
        // Ctrl+C and Ctrl+D are taken before the element letters and end the case even with
        // nothing marked, so they never start an edit.
        case 'I': case 'Q': case 'M': case 'T': case 'C': case 'G': case 'H': case 'F': case 'D': {
            if (running) break;
            const char c = char(key);
            if (ctrl && c == 'C') {
                if (MarkStart && MarkEnd) CmCopy();
                break;
            }
            if (ctrl && c == 'D') {
                if (MarkStart && MarkEnd) DeleteMarkedLines();
                break;
            }
            if (commentRow || line < 0) break;
            if (IsContactColumn(column)) {
                LastNot[editing::NotIndex(c)] = shift;
                EditContact(kCellsPerLine * line + 1 + ContactCell(column), c,
                            c == 'D' ? 0 : editing::LastNumberOf(*this, c), shift);
            } else if (column == 6 && c != 'I' && c != 'D') {
                EditCoil(false, c, 1);
            }
            break;
        }
        default: break;
    }
    Invalidate(false);
}

void MyEditChild::HandleKeyUp(unsigned key) {
    if (DocumentState.DocIsLadder) {
        if (key == ui::VK_SHIFT) ShiftDown = 0;
        if (key == ui::VK_CONTROL) CtrlDown = 0;
    }
    Invalidate(false);
}

void MyEditChild::ToggleLink(int line, int cell) {
    uint8_t& flag = LineLink(line, cell);
    flag = flag ? 0 : 3;
    DocumentState.DocModified = 1;
    RelinkLadder();
}

void MyEditChild::SpaceAtCursor() {
    const int column = EditorView.CursorColumn;
    const int row = CursorDisplayRow();
    if (row < 0 || row >= LadderRowsInUse()) return;
    // Comment rows are handled before the line check and without a Running test, so their text can
    // be edited while editing::Running() is true.
    if (Ladder.RowIsComment[row]) {
        EditCommentRow(row);
        return;
    }
    const int line = CursorLine();
    if (line < 0) return;
    if (IsContactColumn(column)) {
        if (!editing::Running()) EditContactAtCursor();
    } else if (IsJunctionColumn(column)) {
        if (!editing::Running() && line > 0) ToggleLink(line, JunctionCell(column));
    } else if (!editing::Running() || IsBlockCoilLetter(char(LineCell(line, 10)))) {
        // While running, the dialog still opens for a block coil letter. The blank and the 0
        // passed here are replaced by the coil's own cells, because keepExisting is true.
        EditCoil(true, ' ', 0);
    }
}

// Tries the marked lines first, then a comment row, then the element under the cursor; with
// nothing there to erase, the line itself is deleted.
void MyEditChild::DeleteAtCursor() {
    if (MarkStart && MarkEnd) {
        DeleteMarkedLines();
        return;
    }
    const int row = CursorDisplayRow();
    if (row < 0 || row >= LadderRowsInUse()) return;
    if (Ladder.RowIsComment[row]) {
        DeleteCursorLine();
        return;
    }
    const int line = CursorLine();
    if (line < 0) return;
    if (!editing::EraseElement(line, EditorView.CursorColumn)) return DeleteCursorLine();
    RelinkLadder();
}

// Returns false and changes nothing if the place is already empty. It sets DocModified but leaves
// RelinkLadder to the caller.
bool editing::EraseElement(int line, int column) {
    if (IsContactColumn(column)) {
        const int k = ContactCell(column);
        if (LineCell(line, k) == ' ') return false;
        LineCell(line, k) = LineCell(line, k + 1) = ' ';
        LineLink(line, k) = LineLink(line, k + 1) = 0;
    } else if (IsJunctionColumn(column)) {
        uint8_t& flag = LineLink(line, JunctionCell(column));
        if (flag == 0) return false;
        flag = 0;
        EditorView.RepaintAll = 1;
    } else {
        if (LineCell(line, 10) == ' ') return false;
        LineCell(line, 9) = LineCell(line, 10) = LineCell(line, 11) = ' ';
    }
    DocumentState.DocModified = 1;
    return true;
}

// ---- erase, contacts, coils -------------------------------------------------------

void MyEditChild::EraseLeft() {
    // Moves first, so what is erased is the element the cursor lands on.
    CursorLeft();
    const int line = CursorLine();  // -1 on a comment row too
    if (line < 0) return;
    const int column = EditorView.CursorColumn;
    if (IsContactColumn(column)) {
        const int k = ContactCell(column);
        if (LineCell(line, k) != ' ') {
            LineCell(line, k) = LineCell(line, k + 1) = ' ';
            LineLink(line, k + 2) = 0;
        }
    } else if (IsJunctionColumn(column)) {
        LineLink(line, JunctionCell(column)) = 0;
    } else if (LineCell(line, 10) != ' ') {
        LineCell(line, 9) = LineCell(line, 10) = LineCell(line, 11) = ' ';
    }
    RelinkLadder();
    DocumentState.DocModified = 1;
}

void MyEditChild::EditContact(int cell, char letter, int number, bool notFlag) {
    // Only a contact cell of a line in use: its number cell follows it.
    const int k = (cell - 1) % kCellsPerLine;
    if (cell < 1 || cell > kLadderCellCount || (k != 0 && k != 3 && k != 6)) return;
    ContactEdit dialog(this, kContactDialogId, ContactKindOf(letter), number, notFlag, ResModule());
    const int result = dialog.Execute();
    // The key-up of Shift may have gone to the dialog, so the flag is cleared here, after Cancel
    // too.
    ShiftDown = 0;
    if (result != ui::IDOK) return;
    uint8_t* cells = Ladder.LadderCells;
    const char y = dialog.KindLetter[0];
    const bool closed = dialog.NotFlag;
    if (y == ' ' || y == '-') {
        cells[cell] = cells[cell + 1] = uint8_t(y);
    } else if (y == 'D') {
        cells[cell] = closed ? 'd' : 'D';
        cells[cell + 1] = '-';
        LastNot[editing::NotIndex('D')] = closed;
    } else if (editing::NumberIndex(y) >= 0) {
        // Letter case carries the NOT state: M with the flag set is stored as 'm', and
        // EditContactAtCursor reads it back with islower.
        cells[cell] = uint8_t(closed ? std::tolower(y) : y);
        LastNot[editing::NotIndex(y)] = closed;
        LastNumber[editing::NumberIndex(y)] = dialog.ContactNumber;
    }
    // Number 10 is written as 'A'. Zero writes nothing, so the number cell stays as the branches
    // above left it.
    if (dialog.ContactNumber != 0) cells[cell + 1] = uint8_t(kHexDigits[dialog.ContactNumber & 15]);
    RelinkLadder();
    DocumentState.DocModified = 1;
    CursorRight();
    CursorRight();
}

void MyEditChild::EditContactAtCursor() {
    const int column = EditorView.CursorColumn;
    const int line = CursorLine();
    if (line < 0 || !IsContactColumn(column)) return;
    const int cell = kCellsPerLine * line + 1 + ContactCell(column);
    const uint8_t c = Ladder.LadderCells[cell];
    const uint8_t n = Ladder.LadderCells[cell + 1];
    // A blank or a dash means no number; "m3" opens the dialog with number 3 and the NOT flag set.
    const int number = (n == ' ' || n == '-') ? 0 : HexDigitValue(n);
    EditContact(cell, char(c), number, std::islower(c) != 0);
}

void MyEditChild::EditCoil(bool keepExisting, char letter, int number) {
    const int line = CursorLine();
    if (line < 0) return;
    uint8_t& modeCell = LineCell(line, 9);
    uint8_t& letterCell = LineCell(line, 10);
    uint8_t& numberCell = LineCell(line, 11);
    // Typing the letter the coil already has edits that coil, number and mode included, instead of
    // starting a fresh one with mode 1.
    if (letterCell == uint8_t(letter)) keepExisting = true;
    int mode = 1;
    if (keepExisting) {
        letter = char(letterCell);
        number = numberCell == ' ' ? 0 : HexDigitValue(numberCell);
        mode = OutputTypeOfCell(modeCell);
    }
    CoilOutEdit dialog(this, kCoilDialogId, CoilKindOf(letter), number, mode, keepExisting, ResModule());
    dialog.ReplacesCoil(char(letterCell), numberCell == ' ' ? 0 : HexDigitValue(numberCell));
    if (dialog.Execute() != ui::IDOK) return;
    const char y = dialog.CoilLetter;
    letterCell = uint8_t(y);
    if (y == ' ') {
        // A blank coil keeps its cells blank whatever else comes back.
        modeCell = numberCell = ' ';
    } else {
        if (editing::NumberIndex(y) >= 0 && y != 'I') LastNumber[editing::NumberIndex(y)] = dialog.Number;
        if (dialog.Number != 0) numberCell = uint8_t(kHexDigits[dialog.Number & 15]);
        // Type 0 gives cell value 0, which is skipped, so the old mode stays.
        if (const uint8_t cell = CellOfOutputType(dialog.OutputType)) modeCell = cell;
    }
    DocumentState.DocModified = 1;
    CursorRight();
    // IsConnected is tested before it is called because it may be unset. The notification goes out
    // just with a connection, a changed block, no simulation and an active monitor.
    if (IsConnected && IsConnected() && ChangedBlockKind != 0 && !ModeFlags.Simulating && ModeFlags.MonitorActive)
        ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, EditorCmdForwardBlock, kEditorMark);
}

// ---- comment rows -------------------------------------------------------------------

bool MyEditChild::EditCommentRow(int row) {
    PollPause pause;
    CommentDialog dialog(this, kCommentDialogId, row, ResModule());
    const bool ok = dialog.Execute() == ui::IDOK;
    if (ok) {
        // Changed texts are a change of the document, however the dialog
        // was reached.
        DocumentState.DocModified = 1;
        EditorView.CursorColumn = 0;
        KeyPro.LadderViewLineDown();
        ScrollToCursor();
        EditorView.RepaintAll = 1;
    }
    return ok;
}

void MyEditChild::NewCommentRow() {
    if (Ladder.CommentLineCount >= kMaxCommentRows) return;
    const int row = CursorDisplayRow();
    if (row < 0 || row >= LadderRowsInUse()) return;
    // The row is inserted before the dialog opens, so that there is a row to edit; an answer other
    // than OK takes it out again.
    if (!InsertCommentRow(1)) return;
    CommentDialog dialog(this, kCommentDialogId, row, ResModule());
    if (dialog.Execute() == ui::IDOK) {
        DocumentState.DocModified = 1;
        // The range grows with the number of comment rows: 3 of them give an end of 42.
        SetScrollRange(0, Ladder.CommentLineCount + 39);
        EditorView.CursorColumn = 0;
        KeyPro.LadderViewLineDown();
        ScrollToCursor();
    } else {
        RemoveCommentRow(1);
    }
    MarkCommentRowLinks();
    EditorView.RepaintAll = 1;
}

// ---- the parameter view -----------------------------------------------------------

void MyEditChild::HandleParamKey(unsigned key) {
    // A compare document ignores these keys altogether, the cursor keys included.
    if (DocumentState.DocIsCompare) return;
    switch (key) {
        case ui::VK_UP: KeyPro.ParamViewLineUp(); ScrollToCursor(); break;
        case ui::VK_DOWN: KeyPro.ParamViewLineDown(); ScrollToCursor(); break;
        case ui::VK_PRIOR: KeyPro.ParamViewPageUp(); ScrollToCursor(); break;
        case ui::VK_NEXT: KeyPro.ParamViewPageDown(); ScrollToCursor(); break;
        case ui::VK_SPACE: {
            // The list row is the top row plus the cursor's row in the window: 10 and 3 give 13.
            const int n = ParamTopRow() + EditorView.ParamCursorRow;
            const int code = editing::ParameterCodeOfRow(n);
            if (code < 0) break;  // a row past the list edits nothing
            if (ReadOnlyParameter(code)) {
                ui::MessageBeep(ui::MB_ICONEXCLAMATION);
                PollPause pause;
                ui::MessageBox(this, ResModule(), code == kFactoryResetCode ? kStrOnlineOnly : kStrReadOnly, kStrError, ui::MB_OK | ui::MB_ICONSTOP);
                break;
            }
            EditParameter(n);
            break;
        }
        default: break;
    }
}

void MyEditChild::EditParameter(int listRow) {
    const int code = editing::ParameterCodeOfRow(listRow);
    if (code < 0) return;
    // 1506 splits into group 15 and index 6.
    const int g = code / 100, i = code % 100;
    ParameterRecord& record = Params.ParameterTable[g][i];
    PollPause pause;
    INVPDialog dialog(this, 45, code, ParameterAttributes(code), 630, EditorView.ParamCursorRow * 25 + 35,
                      ResModule());
    dialog.Value = record.Value;
    if (dialog.Execute() != ui::IDOK) return;
    if (IsConnected && IsConnected() && ModeFlags.OnlineEdit) {
        // Filled before the post, so that group, index, row and value are in place when the
        // request is handled. This path returns without touching the record or the listing.
        OnlineParamEdit = {g, i, listRow, dialog.Value};
        // For code 1506 a value of 0 posts no request.
        if (!(code == 1506 && dialog.Value == 0)) {
            CopyGbkText(OnlineParamText, FieldText(dialog.ValueText));
            PostToClient(ClientReqWriteParamOnline);
        }
        return;
    }
    // Without online editing, the record and the listing text change together, so the row shows
    // the value that is stored.
    record.Value = dialog.Value;
    CopyGbkText(ParameterListing[listRow].Value, FieldText(dialog.ValueText));
    DocumentState.DocModified = 1;
}
