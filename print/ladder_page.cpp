// ladder_page.cpp - the body of a ladder page: the rows with their cells,
// links and comments, the row numbers and the rules, the device labels, the
// bottom of the table and the column headings.
#include "print/ladder_page.h"

#include <cstdio>

#include "document/records.h"
#include "ladder/rows.h"
#include "print/ladder_symbols.h"
#include "print/page_canvas.h"
#include "resources/string_ids.h"
#include "text/gbk.h"

namespace {

constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kCommentColour = ui::RGB(135, 135, 0);
constexpr ui::Color kLabelColour = ui::RGB(0, 0, 230);

// The symbol column S(j) and the text column T(j) of cell j, in cells from
// the margin, and the text's X in layout units.
constexpr int kSymbolColumn[kCellsPerLine] = {4, 5, 9, 10, 11, 15, 16, 17, 21, 22, 23, 24};
constexpr int kTextColumn[kCellsPerLine] = {3, 4, 8, 9, 10, 14, 15, 16, 20, 21, 22, 23};
constexpr int TextX(int j) {
    const int t = 24 * kTextColumn[j];
    if (j % 3 == 0) return t + 5;  // letters and the coil mode
    return j == 11 ? t - 7 : t - 1;
}
// The four rules of the table: left edge, left rail, right rail, right edge.
constexpr int kRules[] = {0, 48, 672, 864};
// Where the labels of contacts 1-3 and of the coil stand.
constexpr int kLabelX[] = {72, 216, 360, 528};

bool IsOneOf(uint8_t v, const char* set) {
    for (; *set; ++set)
        if (v == uint8_t(*set)) return true;
    return false;
}
// The printer's symbols follow the job's scale set, the preview's its own scale.
SymbolScale BodySymbolScale(const PrintPage& page) {
    return page.Map.Preview ? kPreviewSymbolScale : SymbolScale{page.Scale.Unit, page.Scale.PenFactor};
}

bool IsNumberCharacter(uint8_t v) { return (v >= '1' && v <= '9') || (v >= 'A' && v <= 'F'); }

class LadderBody {
public:
    explicit LadderBody(const PrintPage& page)
        : canvas_(page.Canvas), map_(page.Map), set_(page.Scale), page_(page), symbols_(BodySymbolScale(page)) {}

    void Draw() {
        DrawRows();
        DrawNumbersAndRules();
        if (PrintOptions.PrintDeviceLabelsOn) DrawLabels();
        DrawBottom();
        DrawHeadings();
    }

private:
    int RowCount() const { return page_.PageRowCount; }
    bool CommentsShown() const { return PrintOptions.PrintCommentRowsOn != 0; }
    // The listing row (display row, or program line without comment rows)
    // of row p of the page.
    int ListingRow(int p) const { return page_.PageFirstRow + p; }
    bool IsCommentRow(int p) const {
        const int row = ListingRow(p);
        return CommentsShown() && row >= 0 && row < kDisplayRows && Ladder.RowIsComment[row];
    }
    // The program line of row p; -1 for a row outside the program.
    int LineOf(int p) const {
        const int row = ListingRow(p);
        if (row < 0 || row >= kDisplayRows) return -1;
        const int line = CommentsShown() ? ProgramLineOfRow(row) : row;
        return line >= 0 && line < kProgramLines ? line : -1;
    }
    // The row origin of row p: the printer advances RowPitch a row, the
    // preview 15 pixels.
    float Origin(int p) const { return page_.RowOrigin + p * (map_.Preview ? 15.0f : set_.RowPitch); }

    void Symbol(uint8_t code, double column, float row, float origin) {
        DrawLadderSymbol(canvas_, symbols_, code, double(map_.LineMargin) + column, row, int(origin));
    }

    void DrawRows() {
        canvas_.SelectFont(PageFont::Bold);
        canvas_.SetTextColor(kBlack);
        for (int p = 0; p < RowCount(); ++p) {
            const float origin = Origin(p);
            if (IsCommentRow(p)) DrawCommentRow(p, origin);
            else if (const int line = LineOf(p); line >= 0) DrawProgramLine(p, line, origin);
        }
    }

    void DrawCommentRow(int p, float origin) {
        if (!map_.Preview) canvas_.SelectFont(PageFont::Text);
        canvas_.SetTextColor(kCommentColour);
        const int row = ListingRow(p);
        for (int k = 0; k < kCommentTextsPerRow; ++k) {
            // A text of a damaged file may fill its field without a NUL.
            const std::string_view text = FieldText(Ladder.CommentTexts[row][k]);
            if (map_.Preview) canvas_.Text(map_.TextX(53), map_.Y(origin, 24 * (p + 1) + 15 * k, -6), text);
            else canvas_.Text(map_.TextX(65), map_.Y(origin, 24 * (p + 1) + 17 * k, -54 * set_.LabelStep), text);
        }
        if (!map_.Preview) canvas_.SelectFont(PageFont::Bold);
        canvas_.SetTextColor(kBlack);
        static constexpr int kLinkColumns[] = {9, 15, 21};
        for (int i = 0; i < 3; ++i)
            if (page_.LinkMarks.Column[i][row] == 1) Symbol(1, kLinkColumns[i], float(p + 1), origin);
    }

    // The link of a junction continued through the comment rows next to its
    // line on this page: upwards to the first program line or the page's top,
    // downwards to the first program line or its bottom.
    void ContinueUp(int p, int j, uint8_t code, float origin) {
        for (int q = p - 1; q >= 0 && IsCommentRow(q); --q) Symbol(code, kSymbolColumn[j], float(q + 1), origin);
    }
    void ContinueDown(int p, int j, uint8_t code, float origin) {
        for (int q = p + 1; q < RowCount() && IsCommentRow(q); ++q)
            Symbol(code, kSymbolColumn[j], float(q + 1), origin);
    }

    void DrawProgramLine(int p, int line, float origin) {
        const float row = float(p + 1);
        // Line 0 has nothing above it to link to.
        const bool continues = CommentsShown() && line != 0;
        for (int j = 0; j < kCellsPerLine; ++j) {
            const uint8_t v = LineCell(line, j);
            const int s = kSymbolColumn[j];
            switch (v) {
                case kGlyphThrough:
                    Symbol(v, s, row, origin);
                    if (continues) {
                        ContinueUp(p, j, '6', origin);
                        ContinueDown(p, j, 1, origin);
                    }
                    break;
                case kGlyphLinkDown:
                    Symbol(v, s, row, origin);
                    if (continues) ContinueDown(p, j, '5', origin);
                    break;
                case kGlyphLinkUp:
                    Symbol(v, s, row, origin);
                    if (continues) ContinueUp(p, j, '6', origin);
                    break;
                case 4:
                case 5:
                case '|':
                case 0xE1:
                case 0xE7:
                case 0xEA:
                case 0xEC: Symbol(v, s, row, origin); break;
                case '-':
                    // The number of an edge contact D is "-": no wire of its own.
                    if ((j == 1 || j == 4 || j == 7) && (LineCell(line, j - 1) == 'D' || LineCell(line, j - 1) == 'd'))
                        break;
                    Symbol('-', s, row, origin);
                    Symbol('-', s - 1, row, origin);
                    break;
                case kCoilSet:
                case kCoilReset:
                    // The mark stands left of the coil, half a row up on paper.
                    if (map_.Preview) Symbol(v, kTextColumn[j], row, origin - 5);
                    else Symbol(v, kTextColumn[j], float(p) + 0.5f, origin);
                    break;
                case kCoilPlain: break;
                default: DrawCellText(p, j, v, origin); break;
            }
            if ((j == 1 || j == 4 || j == 7) && (IsOneOf(v, "\x01\x02\x05\x09-\xE1\xEA") || IsNumberCharacter(v)))
                for (int k = 1; k <= 3; ++k) Symbol('-', s + k, row, origin);
            if (j == 9 && LineCell(line, 10) != ' ') Symbol('-', s, row, origin);
        }
    }

    void DrawCellText(int p, int j, uint8_t v, float origin) {
        const char text[2] = {char(v), 0};
        canvas_.Text(map_.TextX(TextX(j)), map_.Y(origin, 24 * (p + 1), map_.Preview ? -5 : -set_.TextLift), text);
        const float row = float(p + 1);
        if (j == 10 && IsOneOf(v, "CFGHMQT")) Symbol('3', kSymbolColumn[j], row, origin);
        if (j == 0 || j == 3 || j == 6) {
            if (IsOneOf(v, "CDFGHIMQT")) Symbol('1', kSymbolColumn[j], row, origin);
            else if (IsOneOf(v, "cdfghimqt")) Symbol('2', kSymbolColumn[j], row, origin);
        }
    }

    void VerticalRules(float origin, float top, float bottom) {
        for (int x : kRules) canvas_.Line(map_.LineX(x), map_.Y(origin, top), map_.LineX(x), map_.Y(origin, bottom));
    }
    void Rule(float origin, float y, float p = 0) {
        canvas_.Line(map_.LineX(0), map_.Y(origin, y, p), map_.LineX(864), map_.Y(origin, y, p));
    }

    void DrawNumbersAndRules() {
        for (int p = 0; p < RowCount(); ++p) {
            const float origin = Origin(p);
            canvas_.SelectFont(PageFont::Wide);
            char number[16];
            std::snprintf(number, sizeof number, "%03d", page_.PageFirstRow + p + 1);
            canvas_.Text(map_.LineX(map_.Preview ? 9 : 6), map_.Y(origin, 24 * (p + 1)), number);
            canvas_.SelectFont(PageFont::Bold);
            canvas_.SelectPen(PagePen::Heavy);
            if (!IsCommentRow(p)) {
                if (const int line = LineOf(p); line >= 0) {
                    const float wire = 24 * (p + 1) + 12;
                    if (LineCell(line, 0) != ' ')
                        for (int x : {48, 72})
                            canvas_.Line(map_.LineX(x), map_.Y(origin, wire), map_.LineX(x + 24), map_.Y(origin, wire));
                    if (LineCell(line, 11) != ' ')
                        for (int x : {600, 624, 648})
                            canvas_.Line(map_.LineX(x), map_.Y(origin, wire), map_.LineX(x + 24), map_.Y(origin, wire));
                }
            }
            canvas_.SelectPen(PagePen::Heavy);
            VerticalRules(origin, 24 * p, 24 * p + 72);
        }
    }

    void DrawLabels() {
        canvas_.SelectFont(PageFont::Text);
        canvas_.SetTextColor(kLabelColour);
        static constexpr int kLetterCell[] = {0, 3, 6, 10};
        for (int p = 0; p < RowCount(); ++p) {
            if (IsCommentRow(p)) continue;
            const int line = LineOf(p);
            if (line < 0) continue;
            const float origin = Origin(p);
            for (int i = 0; i < 4; ++i) {
                const uint8_t letter = LineCell(line, kLetterCell[i]);
                // A number outside its letter's range has no label: none of
                // another letter's is shown in its place.
                const char* label = DeviceLabel(letter, LineCell(line, kLetterCell[i] + 1));
                if (!label || letter == 'D' || letter == 'd') continue;
                canvas_.Text(map_.LineX(kLabelX[i]),
                             map_.Y(origin, 24 * (p + 1), map_.Preview ? 12 : set_.TextDrop - 10),
                             FieldText(label, kDeviceLabelSize));
            }
        }
        canvas_.SetTextColor(kBlack);
        canvas_.SelectFont(PageFont::Bold);
    }

    void DrawBottom() {
        const int n = RowCount();
        const float origin = Origin(n);
        if (map_.Preview) {
            VerticalRules(origin, 24 * n - 12, 24 * n + 25);
            Rule(origin, 24 * n + 25);
        } else {
            VerticalRules(origin, 24 * n - 12, 24 * n + 12);
            Rule(origin, 24 * n + 13);
        }
    }

    void DrawHeadings() {
        const char* program = page_.Labels.Text(kStrPrintProgram);
        const char* row = page_.Labels.Text(kStrPrintRow);
        if (map_.Preview) {
            const float origin = page_.RowOrigin;
            canvas_.Text(map_.LineX(99), map_.Y(origin, 48, -35), program);
            canvas_.Text(map_.LineX(3), map_.Y(origin, 48, -35), row);
            for (int x : kRules)
                canvas_.Line(map_.LineX(x), map_.Y(origin, 33, -20), map_.LineX(x), map_.Y(origin, 45, -20));
            Rule(origin, 33, -20);
        } else {
            const float origin = page_.RowOrigin - set_.RowPitch / 2 + 12 * set_.LabelStep;
            const float p = -10 - set_.TextLift;
            canvas_.Text(map_.LineX(99), map_.Y(origin, set_.HeaderShift, p), program);
            canvas_.Text(map_.LineX(3), map_.Y(origin, set_.HeaderShift, p), row);
            VerticalRules(origin, set_.LineShift + 9, set_.LineShift + 45);
            Rule(origin, set_.LineShift + 9);
        }
    }

    PageCanvas& canvas_;
    const PageMap& map_;
    const ScaleSet& set_;
    const PrintPage& page_;
    SymbolScale symbols_;
};

}  // namespace

void DrawLadderPage(PrintPage& page) { LadderBody(page).Draw(); }
