// paint_params.cpp - the parameter-list view: the framed table, its headings,
// the descriptions, codes, ranges, defaults and values of one page, and the
// cursor's value cell.
#include <algorithm>
#include <string>
#include <vector>

#include "document/records.h"
#include "ladder/gui/editor.h"
#include "ladder/gui/paint_internal.h"
#include "params/listing.h"
#include "text/gbk.h"

namespace {

using ui::RGB;

// The first `count` characters of a set name, never splitting one.
std::string Cut(const char* field, std::size_t size, std::size_t count) {
    std::string_view text = FieldText(field, size);
    return std::string(text.substr(0, GbkCutLength(text, count)));
}

template <std::size_t N>
std::string Text(const char (&field)[N]) { return std::string(FieldText(field)); }

}  // namespace

// Paints from the top down: frame, grey heading cells, headings, row lines, then the rows. The
// edges picked for the comparison kind set the frame and the heading cells, but the text positions
// are written out separately a few pixels to their right, so moving an edge means moving its texts
// too.
void MyEditChild::PaintParameters(ui::DC& dc) {
    PaintTools tools;
    const int P = std::max(0, EditorFrame.ParamRowsPerPage);
    const int top = ParamTopRow();
    const bool compare = DocumentState.DocIsCompare;
    const int kind = Comparison.CompareKind;
    const int S = Params.SelectedParamCount;

    dc.SelectObject(tools.gridFont);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));

    // 1: the frame.
    static const std::vector<int> kParamLines = {10, 340, 390, 510, 630, 750};
    static const std::vector<int> kTwoSetLines = {10, 340, 390, 570, 750};
    static const std::vector<int> kThreeSetLines = {10, 340, 390, 480, 570, 660, 750};
    static const std::vector<int> kOtherLines = {10, 340, 390, 750};
    const std::vector<int>& xs = !compare                                                     ? kParamLines
                                 : kind == kCompareDriveDefault || kind == kCompareFileFile ? kTwoSetLines
                                 : kind == kCompareFileDefault                               ? kThreeSetLines
                                                                                              : kOtherLines;
    dc.SelectObject(GetPen(kPenBlack2));
    Line(dc, 10, 10, 750, 10);
    Line(dc, 10, 35, 750, 35);
    for (int x : xs) Line(dc, x, 10, x, 35 + 25 * P);

    // 2: the grey heading cells over each column.
    dc.SelectStockObject(ui::LTGRAY_BRUSH);
    const int* cell = xs.data();
    // The fallback layout has four edges and so three columns, but the 2 leaves the one from 390
    // to 750 without a grey cell. The other layouts fill each gap: six edges give five cells.
    const std::size_t cells = compare && kind != kCompareDriveDefault && kind != kCompareFileFile &&
                                      kind != kCompareFileDefault ? 2 : xs.size() - 1;
    // Rectangle leaves out its right and bottom coordinates, so the + 1 and the 36 put the border
    // on the column edge and on y 35.
    for (std::size_t i = 0; i < cells; ++i) dc.Rectangle(i == 0 ? cell[0] : cell[i] + 1, 10, cell[i + 1] + 1, 36);
    dc.RestoreBrush();
    // The background colour is white, so opaque text would paint white boxes onto the grey cells.
    dc.SetBkMode(ui::TRANSPARENT);

    // 3: the headings.
    dc.TextOut(16, 15, ParamHeadingTable[0]);
    dc.TextOut(347, 15, ParamHeadingTable[1]);
    if (!compare) {
        dc.TextOut(396, 15, ParamHeadingTable[2]);
        dc.TextOut(516, 15, ParamHeadingTable[3]);
        dc.TextOut(636, 15, ParamHeadingTable[4]);
    } else if (kind == kCompareFileFile) {
        dc.TextOut(396, 15, Cut(Comparison.CompareSetNames[0], 80, 21));
        dc.TextOut(576, 15, Cut(Comparison.CompareSetNames[1], 80, 21));
    } else {
        dc.TextOut(396, 15, ParamHeadingTable[3]);
        if (kind == kCompareFileDefault) {
            // Three sets share the space in columns 90 wide, with text at 486, 576 and 666, so
            // names are cut to 10 characters here against 21 in the columns 180 wide.
            for (int i = 0; i < 3; ++i) dc.TextOut(486 + 90 * i, 15, Cut(Comparison.CompareSetNames[i], 80, 10));
        } else {
            dc.TextOut(576, 15, Cut(Comparison.CompareSetNames[0], 80, 21));
        }
    }

    // 4-5: row lines and the bottom: open while rows follow, doubled at the end.
    dc.SelectObject(GetPen(kPenBlack1));
    for (int n = 0; n < P; ++n) Line(dc, 10, 60 + 25 * n, 750, 60 + 25 * n);
    // ParamScroll is measured against (S - P) * P: with 25 parameters selected and 10 rows a page,
    // the bottom stays open below 150.
    if (EditorView.ParamScroll < (S - P) * P && P < S) {
        dc.SelectObject(GetPen(kPenWhite2));
        Line(dc, 10, 37 + 25 * P, 750, 37 + 25 * P);
    } else {
        dc.SelectObject(GetPen(kPenBlack1));
        Line(dc, 10, 36 + 25 * P, 750, 36 + 25 * P);
    }

    // 6-9: the rows. Listing rows past the table show nothing.
    dc.SetBkMode(ui::OPAQUE);
    // The branch above may leave the white pen selected, and the row rectangles are outlined with
    // the current pen.
    dc.SelectObject(GetPen(kPenBlack1));
    const ui::Brush white(RGB(255, 255, 255)), darkBlue(RGB(0, 0, 160));
    static const ParameterListingRow kEmpty{};
    for (int n = 0; n < P; ++n) {
        const int row = top + n;
        // A row outside the listing uses the empty record, so its cells are still painted and the
        // table is not indexed past its ends.
        const ParameterListingRow& r = row >= 0 && row < kListedRows ? ParameterListing[row] : kEmpty;
        const int y = 40 + 25 * n;
        dc.SetTextColor(RGB(0, 0, 0));
        if (EditorView.RepaintAll) {
            // The description's face is proportional: a shorter text would
            // leave the end of a longer one.
            dc.SelectObject(white);
            dc.Rectangle(10, 35 + 25 * n, 340, 61 + 25 * n);
        }
        dc.SelectObject(tools.secondFont);
        dc.TextOut(13, y, Text(r.Description));
        dc.SelectObject(tools.gridFont);
        dc.TextOut(345, y, Text(r.Code));
        if (!compare) dc.TextOut(396, y, Text(r.Range));

        dc.SetTextColor(RGB(255, 0, 0));
        // The default moves with the layout: x 516 in the normal view, 396 when comparing with
        // defaults, and not shown otherwise.
        if (!compare) dc.TextOut(516, y, Text(r.Default));
        else if (kind == kCompareDriveDefault || kind == kCompareFileDefault) dc.TextOut(396, y, Text(r.Default));

        if (compare) {
            dc.SetTextColor(RGB(10, 10, 10));
            if (kind == kCompareFileFile) {
                dc.TextOut(396, y, Text(r.Value));
                dc.TextOut(576, y, Text(r.Value2));
            } else if (kind == kCompareFileDefault) {
                if (Comparison.ValueSetPresent[0]) dc.TextOut(486, y, Text(r.Value));
                if (Comparison.ValueSetPresent[1]) dc.TextOut(576, y, Text(r.Value2));
                if (Comparison.ValueSetPresent[2]) dc.TextOut(666, y, Text(r.Value3));
            } else {
                dc.TextOut(576, y, Text(r.Value));
            }
            continue;
        }
        // ParamCursorRow counts from the top of the page, not of the listing. For row 2 the dark
        // box spans y 87 to 109 inside a cell of 85 to 111, so the white rectangle drawn once the
        // cursor has left covers it whole.
        if (n == EditorView.ParamCursorRow) {
            dc.SelectObject(darkBlue);
            dc.Rectangle(632, 37 + 25 * n, 748, 59 + 25 * n);
            dc.SetTextColor(RGB(255, 255, 255));
        } else {
            dc.SelectObject(white);
            dc.Rectangle(630, 35 + 25 * n, 750, 61 + 25 * n);
            dc.SetTextColor(RGB(0, 0, 255));
        }
        dc.SetBkMode(ui::TRANSPARENT);
        dc.TextOut(636, y, Text(r.Value));
        // Back to opaque for the next row, whose texts must paint over what stood there before.
        dc.SetBkMode(ui::OPAQUE);
    }
    // The description cells are cleared once per request; a later change of the descriptions needs
    // this set again.
    EditorView.RepaintAll = 0;
    dc.RestoreObjects();
}
