// page_canvas.h - what a printed or previewed page draws on. The pages draw
// through this small set of calls, in device pixels, so the same page goes to
// the printer's context, to the preview's window context, or to a recording
// that a test reads back.
//
// Members:
// - Tools(): the font heights and pen widths of this job or paint.
// - SelectFont / SelectPen: one of the job's five fonts or three pens
//   (made once with the canvas); SelectPenOfWidth a solid black pen made
//   for the call (the ladder symbols make theirs on every call);
//   SelectDefaultPen the context's own pen.
// - SetTextColor, Text (code page 936, top-left corner of the text cell,
//   drawn whole), Line (MoveTo then LineTo), Arc (counter-clockwise from the
//   ray through (x1, y1) to the ray through (x2, y2); equal rays draw the
//   whole ellipse), Rectangle (the current pen, filled with `fill`).
// - RestoreObjects: the pen, brush and font the context held before the page.
// - StartPage / EndPage: a printer's page; the preview's canvas has no pages.
//   The printer's StartPage also puts the context back into device pixels.
#pragma once

#include <memory>
#include <string_view>

#include "print/print_scale.h"
#include "ui/dc.h"
#include "ui/geometry.h"

enum class PageFont { Text, Bold, Wide, Times, SmallTimes };
enum class PagePen { Frame, Heavy, Thin };

class PageCanvas {
public:
    explicit PageCanvas(const PageTools& tools) : tools_(tools) {}
    virtual ~PageCanvas() = default;
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    const PageTools& Tools() const { return tools_; }

    virtual void SelectFont(PageFont font) = 0;
    virtual void SelectPen(PagePen pen) = 0;
    virtual void SelectPenOfWidth(int width) = 0;
    virtual void SelectDefaultPen() = 0;
    virtual void SetTextColor(ui::Color color) = 0;
    virtual void Text(int x, int y, std::string_view text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom, ui::Color fill) = 0;
    virtual void RestoreObjects() = 0;
    virtual bool StartPage() { return true; }
    virtual bool EndPage() { return true; }

    // The face, weight and height of a font of this canvas.
    struct FontSpec {
        const char8_t* face;
        int weight;
        int height;
    };
    FontSpec Spec(PageFont font) const;
    int Width(PagePen pen) const;

private:
    PageTools tools_;
};

// A canvas over a device context: the printer's page or a window's paint.
class DcPageCanvas : public PageCanvas {
public:
    DcPageCanvas(ui::DC& dc, const PageTools& tools);
    ~DcPageCanvas() override;

    void SelectFont(PageFont font) override;
    void SelectPen(PagePen pen) override;
    void SelectPenOfWidth(int width) override;
    void SelectDefaultPen() override;
    void SetTextColor(ui::Color color) override;
    void Text(int x, int y, std::string_view text) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom, ui::Color fill) override;
    void RestoreObjects() override;

protected:
    ui::DC& Dc() { return dc_; }

private:
    ui::DC& dc_;
    struct Objects;
    std::unique_ptr<Objects> objects_;
};
