// paint_ladder.cpp - the ladder view: grid, row numbers, contacts, junctions,
// coils, comment rows, names and labels, the ON colouring while the ladder
// runs, the cursor and mark tint, the header, the rails and the bottom line.
#include <cstdio>
#include <cstring>
#include <string>

#include "document/mode_flags.h"
#include "document/records.h"
#include "ladder/gui/editor.h"
#include "ladder/gui/paint_internal.h"
#include "ladder/rows.h"
#include "ladder/scan.h"
#include "ladder/sim_state.h"
#include "text/gbk.h"

namespace {

using ui::RGB;

// Paints one page of the ladder in layers, each drawn over the last: white cells, dotted grid,
// blue shapes with names and comment texts, ON colouring, cursor tint, header, rails and bottom
// line. The small drawing helpers use whatever pen the DC holds, so the caller selects it first.
// Links that cross comment rows come from two places: DrawJunction extends them over neighbouring
// comment rows on the page, while MarkCommentRowLinks walks the whole ladder and stores in
// CommentRails what DrawCommentRails draws. That table is rebuilt only when RepaintAll is set, so
// it carries over between paints.
bool IsLower(uint8_t c) { return c >= 'a' && c <= 'z'; }
uint8_t Upper(uint8_t c) { return IsLower(c) ? uint8_t(c - 'a' + 'A') : c; }

// strchr also finds the terminating zero, so an empty cell needs the test for 0. Lower case, the
// normally closed form, is accepted too.
bool IsContactLetter(uint8_t c) { return std::strchr("IQMTCGHFD", Upper(c)) && c != 0; }
bool IsCoilLetter(uint8_t c) { return c != 0 && std::strchr("QMTCGHF", c); }

// One page as the painter walks it.
struct Page {
    // X is the left offset of the ladder, R the rows on a page and T the display row at its top.
    // Page row n counts from 0, so it shows display row T + n.
    int X, R, T;
    bool IsComment(int n) const { return IsCommentRow(T + n); }
    // The program line of page row n, -1 for a comment row or a row that
    // shows nothing.
    int LineOf(int n) const { return ProgramLineAt(T + n); }
};

}  // namespace

namespace {

// The device name as the grid and the header show it: letter and number
// character, a D with a blank.
std::string DeviceName(uint8_t letter, uint8_t number) {
    // Holds for 'd' as well as 'D'. The result is two characters long in either case, so drawing
    // it over an older name covers that name fully.
    const bool edge = Upper(letter) == 'D';
    return {char(letter), edge ? ' ' : char(number)};
}

// Mode 0 shows both name and label, 1 the name alone, 2 the label alone. The label is limited to 8
// bytes, with the cut placed so that a two-byte GBK character is not split. Leaves the text colour
// black.
void DrawNameAndLabel(ui::DC& dc, int x, int y, uint8_t letter, uint8_t number) {
    const int mode = ModeFlags.LabelDisplayMode;
    dc.SetTextColor(kBlack);
    if (mode == 0 || mode == 1) dc.TextOut(x + 23, y + 1, DeviceName(letter, number));
    if (mode == 0 || mode == 2) {
        if (const char* label = DeviceLabel(letter, number)) {
            std::string_view text = FieldText(label, kDeviceLabelSize);
            dc.TextOut(x + 1, y + 43, std::string(text.substr(0, GbkCutLength(text, 8))));
        }
    }
}

// A contact's shape: leads, bars and, normally closed, the diagonal. With
// `between` also a line joining the bars, which the erase of an OFF contact
// covers.
void DrawContactShape(ui::DC& dc, int c, int x, int Y, uint8_t letter, bool between = false) {
    const int M = Y + 30;
    // The wires meet in the middle of the junction columns. Contact column 0 ends at x + 90, which
    // is X + 130, and column 2 starts at X + 160 - 30, the same place. Column 0 has no junction to
    // its left and starts at its own edge.
    const int start = c == 0 ? x : x - 30;
    if (letter == '-') {
        Line(dc, start, M, x + 90, M);
        return;
    }
    Line(dc, start, M, x + 25, M);
    Line(dc, x + 25, Y + 15, x + 25, Y + 45);
    Line(dc, x + 35, Y + 15, x + 35, Y + 45);
    Line(dc, x + 35, M, x + 90, M);
    if (IsLower(letter)) Line(dc, x + 35, Y + 15, x + 25, Y + 45);
    if (between) Line(dc, x + 25, M, x + 35, M);
}

// The ellipse is filled with the current brush, so it wipes out the mark inside it. DrawCoilMark
// therefore has to follow each call.
void DrawCoilShape(ui::DC& dc, int x, int Y) {
    const int M = Y + 30;
    Line(dc, x - 30, M, x + 21, M);
    dc.Ellipse(x + 21, Y + 18, x + 45, Y + 42);
    Line(dc, x + 45, M, x + 65, M);
}

// The arrows for set (pointing up) and reset (pointing down) take the current pen, whereas the P
// takes the text colour, which is left blue.
void DrawCoilMark(ui::DC& dc, int x, int Y, uint8_t mode) {
    dc.SetTextColor(kBlue);
    switch (mode) {
        case kCoilSet:
            Line(dc, x + 33, Y + 25, x + 30, Y + 28);
            Line(dc, x + 33, Y + 25, x + 36, Y + 28);
            break;
        case kCoilReset:
            Line(dc, x + 33, Y + 35, x + 30, Y + 32);
            Line(dc, x + 33, Y + 35, x + 36, Y + 32);
            break;
        case kCoilToggle: dc.TextOut(x + 30, Y + 22, "P"); break;
        case kCoilPlain:
        case ' ': dc.TextOut(x + 30, Y + 22, " "); break;
        default: break;
    }
}

// A junction's vertical link and its run through the comment rows beside it
// on the page. `inset` draws each segment one pixel short at both ends, as
// the ON colouring does.
void DrawJunction(ui::DC& dc, const Page& p, int n, int line, int x0, uint8_t glyph, bool inset) {
    const int Y = 35 + 60 * n, M = Y + 30;
    const int a = inset ? 1 : 0;
    bool up = false, down = false;
    switch (glyph) {
        case kGlyphThrough:
            Line(dc, x0, Y + a, x0, Y + 60 - a);
            up = down = true;
            break;
        case kGlyphLinkDown:
            Line(dc, x0, M, x0, Y + 60);
            down = true;
            break;
        case kGlyphLinkUp:
            // LineTo leaves out its end point, so Y + 31 is needed to paint the middle pixel at Y
            // + 30.
            Line(dc, x0, Y, x0, inset ? M : Y + 31);
            up = true;
            break;
        default: return;
    }
    if (line == 0) return;
    // Climbs while the rows above are comments and stops at the first program row or the page top.
    // With n = 4 and comments in page rows 2 and 3, it adds segments for 3 and then 2.
    if (up)
        for (int q = 1; q <= n && p.IsComment(n - q); ++q)
            Line(dc, x0, Y - 60 * q + a, x0, Y + 60 - 60 * q - a);
    if (down)
        for (int q = 1; n + q <= p.R - 1 && p.IsComment(n + q); ++q)
            Line(dc, x0, Y + 60 * q + a, x0, Y + 60 + 60 * q - a);
}

bool ContactOn(int line, int k) {
    const int at = 1 + kCellsPerLine * line + k;
    const uint8_t letter = Ladder.LadderCells[at], number = Ladder.LadderCells[at + 1];
    switch (letter) {
        // A plain wire has no device behind it and counts as ON whenever the ladder runs.
        case '-': return ModeFlags.LadderRunning;
        case 'D': return Simulation.EdgeRiseOutputs[at] == 1;
        case 'd': return Simulation.EdgeFallOutputs[at] == 1;
        default: return DeviceIsOn(letter, number);
    }
}

}  // namespace

void MyEditChild::PaintLadder(ui::DC& dc) {
    PaintTools tools;
    // A negative row count becomes 0, which makes the row loops below do nothing.
    const Page p{EditorFrame.LadderXOffset, std::max(0, EditorFrame.LadderRowsPerPage), LadderTopRow()};
    const int X = p.X, R = p.R, T = p.T;
    const bool simulating = ModeFlags.Simulating && ModeFlags.LadderRunning;

    // 1-2: the mode text.
    dc.SelectObject(tools.gridFont);
    dc.SelectObject(ui::Brush(RGB(255, 255, 255)));
    dc.SetBkColor(RGB(255, 255, 255));
    // Opaque text clears its own background, which is how blanks erase older text in the header
    // and in a coil.
    dc.SetBkMode(ui::OPAQUE);
    dc.SetTextColor(kBlue);
    dc.TextOut(EditorFrame.ScreenWidth - 190, 1,
               ModeFlags.MonitorActive ? MonitorModeText : ModeFlags.Simulating ? SimulateModeText : ProgramModeText);
    dc.SetTextColor(kBlack);

    // 3-5: beside the grid.
    PaintBesideGrid(dc);

    // 6: row numbers, 1-based display rows.
    dc.SetTextColor(kBlack);
    for (int n = 0; n < R; ++n) {
        char number[12];
        std::snprintf(number, sizeof number, "%03d", T + n + 1);
        dc.TextOut(X + 4, 55 + 60 * n, number);
    }

    // 7-8: the links through comment rows, then every cell white, up to the
    // right rail: a coil's wire runs on past the grid to the rail, and a row
    // that moved must not leave its stub behind.
    if (EditorView.RepaintAll) MarkCommentRowLinks();
    dc.FillRect({X + 40, 35, X + 465, 35 + 60 * R}, ui::Brush(RGB(255, 255, 255)));
    // Cleared only after the link marks have been rebuilt. Later paints reuse them until an edit
    // raises the flag again.
    EditorView.RepaintAll = 0;

    // 9: the grid.
    dc.SelectObject(GetPen(kPenGreyDot));
    for (int i = 1; i <= 6; ++i) Line(dc, X + 40 + 60 * i, 35, X + 40 + 60 * i, 94 + 60 * R);
    for (int j = 1; j <= R - 1; ++j) Line(dc, X + 40, 35 + 60 * j, X + 465, 35 + 60 * j);

    // 10: header captions.
    dc.SetTextColor(kCaptionGreen);
    dc.TextOut(10, 1, CoilContactText);
    dc.TextOut(10, 16, LabelText);
    dc.SetTextColor(kBlack);

    // 11: the rows.
    for (int n = 0; n < R; ++n) {
        const int Y = 35 + 60 * n;
        if (p.IsComment(n)) {
            dc.SetTextColor(kOlive);
            for (int t = 0; t < kCommentTextsPerRow; ++t)
                dc.TextOut(X + 45, Y - 4 + 16 * t,
                           std::string(FieldText(Ladder.CommentTexts[T + n][t], kCommentTextSize)));
            dc.SetTextColor(kBlack);
            // Comes after the texts, whose opaque background would otherwise blank the rails.
            DrawCommentRails(dc, T + n, Y, GetPen(kPenBlue));
            continue;
        }
        const int line = p.LineOf(n);
        // A row past the end of the ladder stays white.
        if (line < 0) continue;
        for (int c = 0; c < 6; c += 2) {
            const int x = X + 40 + 60 * c, k = ContactCell(c);
            const uint8_t letter = LineCell(line, k), number = LineCell(line, k + 1);
            if (letter != '-' && !IsContactLetter(letter)) continue;
            dc.SelectObject(GetPen(kPenBlue));
            DrawContactShape(dc, c, x, Y, letter);
            if (letter != '-') DrawNameAndLabel(dc, x, Y, letter, number);
        }
        // A row without contacts has not selected a pen, and the first such row would still have
        // the grid's dotted grey one.
        dc.SelectObject(GetPen(kPenBlue));
        for (int c = 1; c < 6; c += 2)
            DrawJunction(dc, p, n, line, X + 70 + 60 * c, LineCell(line, JunctionCell(c)), false);
        const uint8_t coil = LineCell(line, 10);
        if (IsCoilLetter(coil)) {
            const int x = X + 400;
            dc.SelectObject(GetPen(kPenBlue));
            DrawCoilShape(dc, x, Y);
            DrawCoilMark(dc, x, Y, LineCell(line, 9));
            DrawNameAndLabel(dc, x, Y, coil, LineCell(line, 11));
        }
    }

    // 12: the ON colouring.
    if (simulating || ModeFlags.MonitorActive) {
        const ui::Pen& onPen = GetPen(ModeFlags.Simulating ? kPenOnGreen2 : kPenMagenta2);
        // A junction has no ON state of its own, so all links share one pen. Outside simulation
        // they turn magenta only while the ladder runs, and are blue otherwise.
        const ui::Pen& linkPen = ModeFlags.Simulating ? GetPen(kPenOnGreen2)
                                 : (ModeFlags.MonitorActive && ModeFlags.LadderRunning) ? GetPen(kPenMagenta2)
                                                                                         : GetPen(kPenBlue);
        for (int n = 0; n < R; ++n) {
            const int Y = 35 + 60 * n;
            if (p.IsComment(n)) {
                DrawCommentRails(dc, T + n, Y, linkPen);
                continue;
            }
            const int line = p.LineOf(n);
            if (line < 0) continue;
            for (int c = 0; c < 6; c += 2) {
                const int x = X + 40 + 60 * c, k = ContactCell(c);
                const uint8_t letter = LineCell(line, k);
                if (letter != '-' && !IsContactLetter(letter)) continue;
                if (ContactOn(line, k)) {
                    dc.SelectObject(onPen);
                    DrawContactShape(dc, c, x, Y, letter);
                } else {
                    // The white pass wipes the shape with its middle, then the blue pass draws it
                    // afresh.
                    dc.SelectObject(GetPen(kPenWhite2));
                    DrawContactShape(dc, c, x, Y, letter, true);
                    dc.SelectObject(GetPen(kPenBlue));
                    DrawContactShape(dc, c, x, Y, letter);
                }
            }
            const uint8_t coil = LineCell(line, 10);
            if (IsCoilLetter(coil)) {
                const int x = X + 400;
                if (DeviceIsOn(coil, LineCell(line, 11))) {
                    dc.SelectObject(onPen);
                    DrawCoilShape(dc, x, Y);
                } else {
                    dc.SelectObject(GetPen(kPenWhite2));
                    DrawCoilShape(dc, x, Y);
                    dc.SelectObject(GetPen(kPenBlue));
                    DrawCoilShape(dc, x, Y);
                }
                // The coil's fill has just covered the mark, and the mark's arrows need the blue
                // pen, so both are renewed.
                dc.SelectObject(GetPen(kPenBlue));
                DrawCoilMark(dc, x, Y, LineCell(line, 9));
            }
            // Links come after contacts and coil because the white pass of an OFF shape begins on
            // the junction's own x: for column 2 that is X + 130, where the vertical runs.
            dc.SelectObject(linkPen);
            for (int c = 1; c < 6; c += 2)
                DrawJunction(dc, p, n, line, X + 70 + 60 * c, LineCell(line, JunctionCell(c)), true);
        }
    }

    // 13: the tint of the cursor cell and the marked rows.
    tools.memory.SelectObject(tools.teal);
    for (int n = 0; n < R; ++n) {
        // Marks are 1-based display rows, and a MarkStart of 0 means no mark. With T = 8, page row
        // 2 is row 11, so marks 10 to 12 tint all seven of its cells. SRCAND turns white into the
        // tint and leaves black lines black.
        const int row = T + n + 1;
        const bool marked = MarkStart != 0 && MarkStart <= row && row <= MarkEnd;
        for (int c = 0; c < 7; ++c)
            if (marked || (c == EditorView.CursorColumn && n == EditorView.LadderCursorRow))
                dc.BitBlt(X + 40 + 60 * c, 35 + 60 * n, 60, 60, tools.memory, 0, 0, ui::SRCAND);
    }

    // 14: the header.
    PaintHeader(dc, p.LineOf(EditorView.LadderCursorRow));

    // 15: the rails.
    dc.SelectObject(GetPen(kPenBlack3));
    Line(dc, X + 38, 35, X + 38, 94 + 60 * R);
    Line(dc, X + 466, 35, X + 466, 94 + 60 * R);

    // 16: the bottom line: open while rows follow, closed on the last page.
    const int yb = 36 + 60 * R;
    // LadderScroll holds the top row times R, so both sides carry the factor R. With 40 rows and R
    // = 8 the limit is 256: top row 31 gives 248 and an open line, top row 32 gives 256 and a
    // closed one.
    if (EditorView.LadderScroll < (LadderRowsInUse() - R) * R) {
        dc.SelectObject(GetPen(kPenWhite3));
        Line(dc, X + 41, yb, X + 463, yb);
        dc.SelectObject(GetPen(kPenGreyDot));
        Line(dc, X + 40, 35 + 60 * R, X + 465, 35 + 60 * R);
    } else {
        dc.SelectObject(GetPen(kPenBlack3));
        Line(dc, X + 41, yb, X + 463, yb);
        dc.SelectObject(GetPen(kPenWhite3));
        Line(dc, X + 41, 39 + 60 * R, X + 463, 39 + 60 * R);
        Line(dc, X + 41, 42 + 60 * R, X + 463, 42 + 60 * R);
    }
    // Must run before tools goes out of scope, since its font is selected in the DC and a GDI
    // object must not be deleted while in use.
    dc.RestoreObjects();
}

// Looks up the display row and not the page row, so a link still shows when the program line it
// comes from has scrolled off the page. The three x positions are the middles of junction columns
// 1, 3 and 5.
void MyEditChild::DrawCommentRails(ui::DC& dc, int row, int Y, const ui::Pen& pen) {
    const int X = EditorFrame.LadderXOffset;
    dc.SelectObject(pen);
    for (int j = 0; j < 3; ++j)
        if (CommentRails[j][row] == 1) Line(dc, X + 130 + 120 * j, Y, X + 130 + 120 * j, Y + 60);
}

// Shows the device under the cursor. On a comment row (line -1) or a junction column the blanks
// stay in place and erase what the last cell left there.
void MyEditChild::PaintHeader(ui::DC& dc, int line) {
    const std::string blanks22(22, ' ');
    std::string name = "  ", label = blanks22;
    const int column = EditorView.CursorColumn;
    const bool cell = line >= 0 && (column == 0 || column == 2 || column == 4 || column == 6);
    if (cell) {
        const int k = column == 6 ? 10 : ContactCell(column);
        const uint8_t letter = LineCell(line, k), number = LineCell(line, k + 1);
        name = DeviceName(letter, number);
        if (const char* l = DeviceLabel(letter, number)) {
            std::string_view text = FieldText(l, kDeviceLabelSize);
            // The trailing blanks cover the rest of a longer old label: 6 bytes of text get (22 -
            // 6) / 2 + 1 = 9 blanks. The subtraction is unsigned, so the text must not exceed 22
            // bytes.
            label = std::string(text) + std::string((22 - text.size()) / 2 + 1, ' ');
        }
    }
    dc.SetTextColor(kBlue);
    dc.TextOut(125, 1, name);
    dc.TextOut(97, 16, label);
    dc.SetTextColor(kBlack);
}

// Walks down from row 0 with one carry flag for each junction column. If a program row links down
// in cell 5 and two comment rows follow, both get their mark in CommentRails[1]. The next program
// row sets the carry anew from its own glyph.
void MyEditChild::MarkCommentRowLinks() {
    std::memset(CommentRails, 0, sizeof CommentRails);
    bool carry[3] = {};
    // Held to kDisplayRows so that the row index stays within the table.
    const int rows = std::min(LadderRowsInUse(), int(kDisplayRows));
    for (int r = 0; r < rows; ++r) {
        if (Ladder.RowIsComment[r] == 1) {
            for (int j = 0; j < 3; ++j)
                if (carry[j]) CommentRails[j][r] = 1;
            continue;
        }
        const int line = ProgramLineOfRow(r);
        if (line < 0 || line >= kProgramLines) continue;
        for (int j = 0; j < 3; ++j) {
            const uint8_t glyph = LineCell(line, 3 * j + 2);
            // Only glyphs that reach the lower edge of their cell carry on; a link up or an empty
            // junction ends the run.
            carry[j] = glyph == kGlyphThrough || glyph == kGlyphLinkDown;
        }
    }
}
