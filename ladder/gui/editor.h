// editor.h - MyEditChild, the program's one document window: the ladder view
// or the parameter-list view, its EditorCommand channel, its cursor steps and
// its modeless tool windows.
//
// The window is made once and reused for every document; the document lives
// in the global records (document/records.h), the view state in EditorView
// (ladder/gui/view_state.h). Keys reach it through the channel, never as key
// messages: the client forwards them as EditorCmdKeyDown and EditorCmdKeyUp
// with the key in KeyCode.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "document/records.h"
#include "ladder/gui/edit_state.h"
#include "ladder/gui/find_dialogs.h"
#include "ladder/gui/tool_dialog.h"
#include "ladder/gui/view_state.h"
#include "ui/dc.h"
#include "ui/mdi.h"
#include "ui/menu.h"

// The scroll steps and the relink as the editor's helper object carries them:
// plain operations on EditorView, shared by the keys, the mouse, the scroll
// bar and the command channel.
struct KeyProST {
    void LadderViewLineUp();
    void LadderViewLineDown();
    void ParamViewLineUp();
    void ParamViewLineDown();
    void ParamViewPageUp();
    void ParamViewPageDown();
    // One relink step for the four lines from EditorView.EditLineOffset / 12.
    void ComputeLineLinks();
    void UpdateJunctionGlyphs();
};

// The pens the painters draw with, in the order the editor makes them.
enum EditorPen : int {
    kPenBlue = 0,        // blue, 1 px
    kPenBlack3,          // black, 3 px
    kPenWhite3,          // white, 3 px
    kPenGreenDot,        // green (0, 150, 0), 1 px dotted
    kPenWhiteDot,        // white, 1 px dotted
    kPenWhite35,         // white, 35 px
    kPenBlack2,          // black, 2 px
    kPenWhite2,          // white, 2 px
    kPenMagenta2,        // magenta, 2 px
    kPenGreyDot,         // light grey (200, 200, 200), 1 px dotted
    kPenBlack1,          // black, 1 px
    kPenOnGreen2,        // green (0, 250, 0), 2 px
    kEditorPenCount
};

class MyEditChild;
// The single editor window, once made; cleared when it goes.
extern ui::MdiChild* EditorWindow;

class MyEditChild : public ui::MdiChild {
public:
    MyEditChild(ui::MdiClient& client, ui::Text caption);
    ~MyEditChild() override;

    void SetupWindow() override;
    void Paint(ui::DC& dc, bool erase, const ui::Rect& rect) override;
    // Closing is refused while the program runs (EditorWindow is relied on
    // until the end); the client's close at exit lifts the refusal first.
    void AllowClose() { closeAllowed_ = true; }
    // Whether the drive link is connected; set by the client that makes the
    // editor (the parameter values 15-01 to 15-04 show only then).
    std::function<bool()> IsConnected;

    // ---- resets --------------------------------------------------------------
    // The editor's start state, the document untouched.
    void ResetEditor();
    // Empties the document (blocks, ladder, comments, parameter lists) unless
    // KeepDocumentData is set.
    void ResetFunctionBlocks();

    // ---- the command channel ---------------------------------------------------
    // WM_USER with the mark kEditorMark; any other mark is ignored. Returns 0.
    ui::Result EvUser(ui::WParam code, ui::LParam mark);
    void EvMDIActivate(ui::Handle activated, ui::Handle deactivated);
    void EvClose();

    // ---- cursor and scrolling ----------------------------------------------------
    void PageUpLadder();
    void PageDownLadder();
    void CursorLeft();
    void CursorRight();
    void EvVScroll(unsigned code, int thumbRow);
    // The scroll bar on the cursor's display row (list row in the parameter view).
    void ScrollToCursor();
    // The same for the view named, whichever is shown: the view switches
    // set the bar before they change the view flag.
    void ScrollToCursorOf(bool ladderView);

    // ---- painting ------------------------------------------------------------------
    void PaintLadder(ui::DC& dc);
    void PaintParameters(ui::DC& dc);
    // Texts of the capacity line and the panel from the cells and device states.
    void CountUsedCoils();
    // The value box for the coil at (column, page row): kind, number, texts.
    void DrawBlockValues(int column, int pageRow);
    // Per junction column (1, 3, 5) and display row: a vertical link passes
    // through that comment row.
    void MarkCommentRowLinks();
    // The capacity line, the device panel and the value box (paint steps 3-5).
    void PaintBesideGrid(ui::DC& dc);
    // The name and label of the element at the cursor; `line` is the cursor
    // row's program line, -1 for a comment row or an empty row.
    void PaintHeader(ui::DC& dc, int line);
    void PaintBlockBox(ui::DC& dc);
    // The links through comment row `row`, whose top is at Y.
    void DrawCommentRails(ui::DC& dc, int row, int Y, const ui::Pen& pen);

    // ---- parameter list -----------------------------------------------------------
    void BuildParamList(bool defaultsOnly);
    void FormatParamValues();
    void FormatCompareValues();

    // ---- editing: keys, mouse, marks, find (filled by the editing work) ----------
    void HandleKeyDown(unsigned key);
    void HandleKeyUp(unsigned key);
    void DeleteMarkedLines();
    void OpenFindDialog();
    void OpenReplaceDialog();
    void FindNext();
    void Replace();
    // Cancels the open find or replace dialog.
    void CloseFindDialogs();
    void EvMouseMove(unsigned mk, ui::Point p);
    void EvLButtonDown(unsigned mk, ui::Point p);
    void EvLButtonDblClk(unsigned mk, ui::Point p);
    void EvLButtonUp(unsigned mk, ui::Point p);
    void EvRButtonDown(unsigned mk, ui::Point p);
    void EvRButtonUp(unsigned mk, ui::Point p);
    void CmStartMark();
    void CmEndMark();
    void CmCut();
    void CmCopy();
    void CmPaste();
    void CeMark(ui::CommandEnabler& ce);
    void CeCutCopy(ui::CommandEnabler& ce);
    void CePaste(ui::CommandEnabler& ce);
    // Line and comment-row edits at the cursor's display row (or `row`);
    // the insertions return false when they were refused.
    bool InsertLine();
    void DeleteCursorLine();
    void DeleteLine(int row, bool noQuestion);
    bool InsertCommentRow(uint8_t comment);
    void RemoveCommentRow(uint8_t comment);
    void RemoveCommentRowAt(int row, uint8_t comment);
    // The key and mouse edits they share.
    void EraseLeft();
    void EditContact(int cell, char letter, int number, bool notFlag);
    void EditContactAtCursor();
    void EditCoil(bool keepExisting, char letter, int number);
    // The cursor's display row, and its program line (-1: a comment row or
    // a row past the rows in use).
    int CursorDisplayRow() const;
    int CursorLine() const;
    // The parts of the keys and the mouse: Space, Delete and the link toggle
    // at the cursor, the comment dialog for a row (true on OK) and a new
    // comment row with it, a parameter's value dialog for a list row.
    void SpaceAtCursor();
    void DeleteAtCursor();
    void ToggleLink(int line, int cell);
    bool EditCommentRow(int row);
    void NewCommentRow();
    void HandleParamKey(unsigned key);
    void EditParameter(int listRow);
    // The hit tests of a point (they set the mouse cursor); true where a
    // click may act. The selected tool at the cursor.
    bool HitTest(ui::Point p);
    bool ParamHitTest(ui::Point p);
    void ApplyTool();
    // Program cursor `id` (1..36) of the program's own resources, 0 the arrow.
    void SetMouseCursor(int id);
    EditorClipboard Clip;
    FindWalk Walk;
    // Find and replace: the walk from the cursor (true on a match), the
    // check of a new block coil (1: already used) and the open dialogs.
    bool SearchForward(bool quiet);
    bool SearchBackward(bool quiet);
    int CheckReplaceDuplicate(char oldLetter, int oldNumber, char newLetter, int newNumber) const;
    char ReplaceToken[3] = {};
    char FindLabelText[kDeviceLabelSize] = {};
    std::unique_ptr<LadderFindDialog> FindWindow;
    std::unique_ptr<LadderReplaceDialog> ReplaceWindow;

    // ---- tool windows ----------------------------------------------------------------
    // Replaces the maker of a slot (the status panel's comes from above).
    void SetToolMaker(ToolSlot slot, ToolMaker maker);
    // The open window of a slot, or nullptr.
    ToolDialog* Tool(ToolSlot slot) const;
    void ShowTool(ToolSlot slot);
    void HideTool(ToolSlot slot);

    // ---- state ---------------------------------------------------------------------
    KeyProST KeyPro;
    // Mouse hit test.
    uint8_t InGrid = 0;
    uint8_t OverBlockCoil = 0;
    uint8_t ParamHoverEditable = 0;
    // Per contact letter I Q M T C F G D H: the normally-closed choice made last.
    uint8_t LastNot[9] = {};
    uint8_t ShiftDown = 0;
    uint8_t CtrlDown = 0;
    // Beside-the-grid displays on the screen from an earlier paint.
    uint8_t CapacityShown = 0;
    uint8_t IoPanelShown = 0;
    uint8_t BlockBoxShown = 0;
    uint8_t BlockBoxMoved = 0;
    uint8_t ClipboardFull = 0;
    int HoverColumn = 0;
    int HoverRow = 0;
    int ParamHoverRow = 0;
    // Per letter I Q M T C F G H: the device number chosen last.
    int LastNumber[8] = {};
    // The value box: the page row wanted now, and what was drawn last.
    int BlockBoxRow = 0;
    int ShownBoxRow = 0;
    int ShownBoxKind = 0;
    int ShownBoxNumber = 0;
    int ShownBoxTwoPart = 0;
    int MarkStart = 0;
    int MarkEnd = 0;
    int LastMarkStart = 0;
    int LastMarkEnd = 0;
    int ClipStartRow = 0;
    int ClipEndRow = 0;
    int ParamTextCount = 0;
    uint8_t CommentRails[3][kDisplayRows] = {};
    char FindToken[3] = {};  // the element the find dialog looks for

    // Texts loaded at set-up (code page 936), each cut to its field.
    char UsedText[20] = {};         // "*:程序中使用"
    char CapacityText[30] = {};     // "    容量:     空闲空间"
    char ProgramModeText[30] = {};
    char MonitorModeText[30] = {};
    char SimulateModeText[30] = {};
    char CoilContactText[20] = {};
    char LabelText[20] = {};
    char StateOnText[20] = {};      // "*:状态 开"
    char Relay2Text[20] = {};       // "RO2 状态:"
    char StationText[20] = {};

    // Panel and box texts that CountUsedCoils and DrawBlockValues prepare.
    char MarkLines[8][24] = {};
    char DCountText[16] = {};
    char FreeCapacityText[16] = {};
    struct BoxTexts {
        char name[3];
        char secondName[3];
        char label[4][3];
        char value[4][7];
        char secondLabel2[3];
        char secondLabel4[3];
        char secondValue2[7];
        char secondValue3[7];
    } Box = {};

    const ui::Pen& GetPen(EditorPen pen) const { return pens_[pen]; }
    ui::Menu* PopupMenu() const { return popup_; }

private:
    // The steps of find and replace.
    enum class Judgement { Allowed, Duplicate, Refused };
    bool Search(bool forward, bool quiet);
    Judgement JudgeReplacement() const;
    void WriteReplacement();
    bool AskRefusal(bool duplicate);
    void CloseReplaceLater();

    void EnterView();
    void Tick();
    void PostToClient(unsigned request);
    void SetLadderScrollRange();

    std::array<ui::Pen, kEditorPenCount> pens_;
    std::unique_ptr<ui::Menu> menu_;
    ui::Menu* popup_ = nullptr;
    struct Slot {
        ToolMaker maker;
        std::unique_ptr<ToolDialog> window;  // owned; kept after it went until the next show
        ToolDialog* live = nullptr;          // the window while it exists
    };
    std::array<Slot, kToolSlots> tools_;
    bool closeAllowed_ = false;

    UI_DECLARE_RESPONSE_TABLE();
};
