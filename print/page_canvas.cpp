// page_canvas.cpp - the canvas over a device context.
#include "print/page_canvas.h"

#include <vector>

// Maps the page's drawing calls onto a device context. The constructor builds the job's fonts and
// pens through Spec and Width, which take their sizes from the PageTools copy in the base class.
// SelectFont and SelectPen then pick a prepared object by using the enum value as a vector index,
// while SelectPenOfWidth passes a pen built for that call. A selected pen or font stays in force
// for the drawing calls that follow, so callers select before they draw.
PageCanvas::FontSpec PageCanvas::Spec(PageFont font) const {
    switch (font) {
        case PageFont::Text: return {u8"Courier New", 400, tools_.TextFont};
        case PageFont::Bold: return {u8"Courier New", 700, tools_.BoldFont};
        case PageFont::Wide: return {u8"Courier New", 400, tools_.WideFont};
        case PageFont::Times: return {u8"Times New Roman", 400, tools_.TimesFont};
        case PageFont::SmallTimes: return {u8"Times New Roman", 400, tools_.SmallTimesFont};
    }
    return {u8"Courier New", 400, tools_.TextFont};
}

int PageCanvas::Width(PagePen pen) const {
    switch (pen) {
        case PagePen::Frame: return tools_.FramePen;
        case PagePen::Heavy: return tools_.HeavyPen;
        case PagePen::Thin: return tools_.ThinPen;
    }
    return tools_.FramePen;
}

// The job's fonts and pens, made once with the canvas.
struct DcPageCanvas::Objects {
    std::vector<ui::Font> fonts;
    std::vector<ui::Pen> pens;
};

DcPageCanvas::DcPageCanvas(ui::DC& dc, const PageTools& tools)
    : PageCanvas(tools), dc_(dc), objects_(std::make_unique<Objects>()) {
    // The order must match the declaration of PageFont: SelectFont(PageFont::Times) reads
    // fonts[3], the fourth font made here. The pens below follow PagePen in the same way.
    for (PageFont f : {PageFont::Text, PageFont::Bold, PageFont::Wide, PageFont::Times, PageFont::SmallTimes}) {
        const FontSpec s = Spec(f);
        objects_->fonts.emplace_back(s.face, s.height, 0, s.weight);
    }
    for (PagePen p : {PagePen::Frame, PagePen::Heavy, PagePen::Thin})
        objects_->pens.emplace_back(ui::RGB(0, 0, 0), Width(p), ui::PS_SOLID);
}

// Defined here because Objects is complete only in this file, and unique_ptr needs the complete
// type to delete it.
DcPageCanvas::~DcPageCanvas() = default;

void DcPageCanvas::SelectFont(PageFont font) { dc_.SelectObject(objects_->fonts[static_cast<int>(font)]); }
void DcPageCanvas::SelectPen(PagePen pen) { dc_.SelectObject(objects_->pens[static_cast<int>(pen)]); }
void DcPageCanvas::SelectPenOfWidth(int width) { dc_.SelectObject(ui::Pen(ui::RGB(0, 0, 0), width, ui::PS_SOLID)); }
void DcPageCanvas::SelectDefaultPen() { dc_.RestorePen(); }
void DcPageCanvas::SetTextColor(ui::Color color) { dc_.SetTextColor(color); }
void DcPageCanvas::Text(int x, int y, std::string_view text) { dc_.TextOut(x, y, ui::Text(text)); }

void DcPageCanvas::Line(int x1, int y1, int x2, int y2) {
    dc_.MoveTo(x1, y1);
    dc_.LineTo(x2, y2);
}

void DcPageCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    dc_.Arc(left, top, right, bottom, x1, y1, x2, y2);
}

// The brush serves this one call; the outline comes from whatever pen is already selected.
void DcPageCanvas::Rectangle(int left, int top, int right, int bottom, ui::Color fill) {
    dc_.SelectObject(ui::Brush(fill));
    dc_.Rectangle(left, top, right, bottom);
    dc_.RestoreBrush();
}

void DcPageCanvas::RestoreObjects() { dc_.RestoreObjects(); }
