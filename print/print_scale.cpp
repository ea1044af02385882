// print_scale.cpp - the scale sets, the tool sizes, the mapping and the page count.
#include "print/print_scale.h"

#include <iterator>

// Holds the numbers behind the page layout and the arithmetic that turns them into pixels. A job
// picks its ScaleSet by resolution, sizes its tools from the set's factors and maps positions
// through PrinterMap; the preview uses fixed constants with the same PageMap formulas. PrintScale
// is shared state that the print job fills.
PrintScaleRecord PrintScale;

namespace {

struct ScaleRow {
    int dpi;  // 0: the default set
    ScaleSet set;  // PageTop with the title block
    int pageTopPlain;
};

// Unit, PenFactor, FontFactor, Margin, PageTop, RowPitch, TextLift, TextDrop,
// HeaderShift, LineShift, LabelStep; PageTop without the title block.
constexpr ScaleRow kScaleSets[] = {
    {1200, {10.0f, 6.66f, 18.8f, 2.75f, 2400, 480, 132, 2.4f * 132, -4, -4, 4}, 600},
    {360, {3.0f, 2.0f, 5.64f, 0.8f, 720, 120, 40, 2.4f * 40, 0, 0, 1}, 120},
    {180, {1.5f, 1.0f, 2.82f, 0.8f, 240, 60, 20, 2.4f * 20, 6, 1, 1}, 120},
    {300, {2.5f, 2.0f, 4.7f, 3.0f, 480, 120, 33, 2.4f * 33, 0, 0, 1}, 120},
    {0, {5.0f, 3.33f, 9.4f, 2.2f, 1200, 240, 66, 2.4f * 66, -2, -2, 2}, 300},
};

// The cast cuts toward zero, so -3.7 becomes -3 and not -4.
int Trunc(double v) { return static_cast<int>(v); }

}  // namespace

ScaleSet ChooseScaleSet(int dpiX, int dpiY, bool titleOn) {
    const ScaleRow* row = &kScaleSets[std::size(kScaleSets) - 1];
    for (const ScaleRow& r : kScaleSets) {
        // Table order decides when the axes differ: 360 x 180 matches the 360 row before the 180
        // row is reached.
        if (r.dpi != 0 && (dpiX == r.dpi || dpiY == r.dpi)) {
            row = &r;
            break;
        }
    }
    // A copy, so that PageTop can be replaced: at 1200 dpi it is 2400 with the title block and 600
    // without.
    ScaleSet set = row->set;
    if (!titleOn) set.PageTop = row->pageTopPlain;
    return set;
}

int ScaledSize(int k, float factor) { return Trunc(k * static_cast<double>(factor)); }

PageTools MakePageTools(float fontFactor, float penFactor) {
    return {ScaledSize(10, fontFactor), ScaledSize(12, fontFactor), ScaledSize(12, fontFactor),
            ScaledSize(12, fontFactor), ScaledSize(10, fontFactor),
            ScaledSize(3, penFactor),   ScaledSize(3, penFactor),   ScaledSize(2, penFactor)};
}

// The sums are formed in double from the single-precision values and cut once.
int PageMap::LineX(float x) const { return Trunc(double(Unit) * (24.0 * double(LineMargin) + x) + 5.0); }
int PageMap::TextX(float x) const { return Trunc(double(Unit) * (24.0 * double(TextMargin) + x)); }
int PageMap::Y(float rowOrigin, float y, float p) const {
    return Trunc(double(rowOrigin) + 120.0 + double(Unit) * y + p);
}

PageMap PrinterMap(const ScaleSet& set) { return {set.Unit, set.Margin, set.Margin, false}; }
PageMap PreviewMap() { return {kPreviewUnit, 16.0f, 16.5f, true}; }

float PreviewRowOrigin(bool titleOn, bool largeFont) {
    return (titleOn ? -5.0f : -85.0f) - (largeFont ? 5.0f : 0.0f);
}

int RowsPerFullPage(bool ladder, bool titleOn) {
    if (ladder) return titleOn ? 12 : 16;
    return titleOn ? 24 : 27;
}

int PrintPageCount(const PrintOptionsRecord& options, bool ladder, int selectedParams) {
    const int rows = RowsPerFullPage(ladder, options.PrintTitleOn != 0);
    const int n = ladder ? options.PrintToRow - options.PrintFromRow + 1 : selectedParams;
    // Rounds up in integers: 24 rows at 12 a page give 35 / 12 = 2, and 25 give 36 / 12 = 3. An
    // empty range gives 0, yet the block page is still added below.
    int pages = n > 0 ? (n + rows - 1) / rows : 0;
    if (ladder && options.PrintFunctionBlocksOn) ++pages;
    return pages;
}
