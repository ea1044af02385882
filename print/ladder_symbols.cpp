// ladder_symbols.cpp - the stroke table of the ladder symbols and the one
// routine that draws them for the printer and the preview.
#include "print/ladder_symbols.h"

#include <initializer_list>

#include "print/page_canvas.h"

namespace {

enum class Stroke : uint8_t { Wire, Bar, Mark, Slash, Arc };

// One stroke in layout units from the cell's corner; an arc is the ellipse in
// the box (x1, y1)-(x2, y2) from and to its left end, the whole circle.
struct Segment {
    Stroke pen;
    int x1, y1, x2, y2;
};

struct Shape {
    uint8_t code;
    std::initializer_list<Segment> strokes;
};

constexpr Segment Wire(int x1, int y1, int x2, int y2) { return {Stroke::Wire, x1, y1, x2, y2}; }
constexpr Segment Bar(int x1, int y1, int x2, int y2) { return {Stroke::Bar, x1, y1, x2, y2}; }
constexpr Segment Mark(int x1, int y1, int x2, int y2) { return {Stroke::Mark, x1, y1, x2, y2}; }

// Vertical pieces run 3 units left of their cell; the row's wire at dy 12.
const Shape kShapes[] = {
    {1, {Wire(-3, -24, -3, 48)}},
    {2, {Wire(-3, 12, -3, 48)}},
    {4, {Wire(-3, -15, -3, 39)}},
    {5, {Wire(-3, -15, -3, 39), Wire(-3, 12, 24, 12)}},
    {9, {Wire(-3, -24, -3, 12)}},
    {'-', {Wire(-3, 12, 21, 12)}},
    {'1', {Wire(-27, 12, 16, 12), Wire(32, 12, 48, 12), Bar(16, 0, 16, 24), Bar(32, 0, 32, 24)}},
    {'2', {Wire(-27, 12, 16, 12), Wire(32, 12, 48, 12), {Stroke::Slash, 32, 8, 16, 16}, Bar(16, 0, 16, 24),
           Bar(32, 0, 32, 24)}},
    {'3', {Wire(-51, 12, 12, 12), Wire(36, 12, 48, 12), {Stroke::Arc, 12, 0, 36, 24}}},
    {'5', {Wire(-3, 0, -3, 48)}},
    {'6', {Wire(-3, -48, -3, 24)}},
    {'|', {Wire(-3, -15, -3, 39)}},
    {0xE1, {Wire(-3, 12, 24, 12), Wire(-3, 12, -3, 39)}},
    {0xE7, {Wire(-3, 12, -3, 39)}},
    {0xEA, {Wire(-3, -15, -3, 12), Wire(-3, 12, 24, 12)}},
    {0xEC, {Wire(-3, -15, -3, 12)}},
    {0xEF, {Mark(12, 2, 18, 5), Mark(6, 5, 12, 2)}},
    {0xF5, {Mark(12, 20, 18, 17), Mark(6, 17, 12, 20)}},
};

const Shape* ShapeOf(uint8_t code) {
    for (const Shape& s : kShapes)
        if (s.code == code) return &s;
    return nullptr;
}

}  // namespace

void DrawLadderSymbol(PageCanvas& canvas, const SymbolScale& scale, uint8_t code, double column, float row,
                      int rowOrigin) {
    // Solid black pens made for this call: wire, bar, mark and the slash of
    // the wire's width.
    const int wire = int(3 * scale.PenFactor);
    const int bar = int(5 * scale.PenFactor);
    const int mark = int(4 * scale.PenFactor);
    const int slash = wire;
    const double unit = scale.Unit;
    auto x = [&](int dx) { return int(unit * (24 * column + dx) + 5); };
    auto y = [&](int dy) { return int(rowOrigin + 120 + unit * (24 * double(row) + dy)); };

    canvas.SelectPenOfWidth(wire);
    if (const Shape* shape = ShapeOf(code)) {
        Stroke selected = Stroke::Wire;
        for (const Segment& s : shape->strokes) {
            const Stroke pen = s.pen == Stroke::Arc ? Stroke::Bar : s.pen;
            if (pen != selected) {
                canvas.SelectPenOfWidth(pen == Stroke::Wire  ? wire
                                        : pen == Stroke::Bar ? bar
                                        : pen == Stroke::Mark ? mark
                                                              : slash);
                selected = pen;
            }
            if (s.pen == Stroke::Arc)
                canvas.Arc(x(s.x1), y(s.y1), x(s.x2), y(s.y2), x(s.x1), y((s.y1 + s.y2) / 2), x(s.x1),
                           y((s.y1 + s.y2) / 2));
            else
                canvas.Line(x(s.x1), y(s.y1), x(s.x2), y(s.y2));
        }
    }
    canvas.SelectPenOfWidth(wire);
}
