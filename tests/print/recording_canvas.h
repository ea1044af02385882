// recording_canvas.h - a page canvas that keeps every call, so a test reads
// back what a page drew: the texts with their origins, the lines with their
// end points, and the font, pen and colour each was drawn with.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "print/page_canvas.h"

namespace printtest {

struct CanvasCall {
    enum Kind { Font, Pen, PenOfWidth, DefaultPen, Color, Text, Line, Arc, Rectangle, Restore, StartPage, EndPage };
    Kind kind;
    int v[8] = {};      // coordinates, or the font/pen index, or a width
    std::string text;   // Text: the bytes drawn
    ui::Color color{};  // Color, Rectangle: the colour; Text, Line: the colour/pen in force
    int pen = -1;       // Line: the width of the pen in force
    int font = -1;      // Text: the height of the font in force
};

inline CanvasCall Call(CanvasCall::Kind kind, std::initializer_list<int> values = {}) {
    CanvasCall c{kind, {}, {}, {}, -1, -1};
    int i = 0;
    for (int v : values) c.v[i++] = v;
    return c;
}

class RecordingCanvas : public PageCanvas {
public:
    explicit RecordingCanvas(const PageTools& tools) : PageCanvas(tools) {}
    std::vector<CanvasCall> calls;

    void SelectFont(PageFont f) override {
        font_ = Spec(f).height;
        Add(Call(CanvasCall::Font, {static_cast<int>(f)}));
    }
    void SelectPen(PagePen p) override {
        pen_ = Width(p);
        Add(Call(CanvasCall::Pen, {static_cast<int>(p)}));
    }
    void SelectPenOfWidth(int width) override {
        pen_ = width;
        Add(Call(CanvasCall::PenOfWidth, {width}));
    }
    void SelectDefaultPen() override {
        pen_ = 1;
        Add(Call(CanvasCall::DefaultPen));
    }
    void SetTextColor(ui::Color c) override {
        color_ = c;
        CanvasCall call = Call(CanvasCall::Color);
        call.color = c;
        Add(call);
    }
    void Text(int x, int y, std::string_view text) override {
        CanvasCall call = Call(CanvasCall::Text, {x, y});
        call.text = std::string(text);
        call.font = font_;
        call.color = color_;
        Add(call);
    }
    void Line(int x1, int y1, int x2, int y2) override {
        CanvasCall call = Call(CanvasCall::Line, {x1, y1, x2, y2});
        call.pen = pen_;
        Add(call);
    }
    void Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
        Add(Call(CanvasCall::Arc, {l, t, r, b, x1, y1, x2, y2}));
    }
    void Rectangle(int l, int t, int r, int b, ui::Color fill) override {
        CanvasCall call = Call(CanvasCall::Rectangle, {l, t, r, b});
        call.color = fill;
        call.pen = pen_;
        Add(call);
    }
    void RestoreObjects() override { Add(Call(CanvasCall::Restore)); }
    bool StartPage() override {
        Add(Call(CanvasCall::StartPage));
        return true;
    }
    bool EndPage() override {
        Add(Call(CanvasCall::EndPage));
        return true;
    }

    // The calls of one kind, in order.
    std::vector<CanvasCall> Of(CanvasCall::Kind kind) const {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    // The first text drawn with exactly these bytes.
    std::optional<CanvasCall> FindText(const std::string& bytes) const {
        for (const CanvasCall& c : calls)
            if (c.kind == CanvasCall::Text && c.text == bytes) return c;
        return std::nullopt;
    }
    // Whether a line ran between the two points (either way round).
    bool HasLine(int x1, int y1, int x2, int y2) const {
        for (const CanvasCall& c : calls)
            if (c.kind == CanvasCall::Line &&
                ((c.v[0] == x1 && c.v[1] == y1 && c.v[2] == x2 && c.v[3] == y2) ||
                 (c.v[0] == x2 && c.v[1] == y2 && c.v[2] == x1 && c.v[3] == y1)))
                return true;
        return false;
    }

private:
    void Add(CanvasCall c) { calls.push_back(std::move(c)); }
    int font_ = -1;
    int pen_ = -1;
    ui::Color color_ = ui::RGB(0, 0, 0);
};

}  // namespace printtest
