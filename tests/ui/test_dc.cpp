// Drawing through a DC on an image and on a window, checked by pixels.
#include "fixture.h"

#include "ui/dc.h"
#include "ui/test_seam.h"
#include "ui/window.h"

#include <gtest/gtest.h>

namespace {

constexpr ui::Color White = ui::RGB(255, 255, 255);
constexpr ui::Color Black = ui::RGB(0, 0, 0);
constexpr ui::Color Blue = ui::RGB(0, 0, 255);
constexpr ui::Color Red = ui::RGB(255, 0, 0);
constexpr ui::Color Teal = ui::RGB(0, 128, 128);

TEST(DC, LinesLeaveOutTheirEndPointAndRectanglesTheirRightAndBottomEdge) {
    ui::Bitmap img(16, 16);
    ui::MemoryDC dc(img);
    dc.MoveTo(2, 1);
    dc.LineTo(8, 1);
    dc.MoveTo(12, 2);
    dc.LineTo(12, 6);
    EXPECT_EQ(img.Pixel(2, 1), Black);
    EXPECT_EQ(img.Pixel(7, 1), Black);
    EXPECT_EQ(img.Pixel(8, 1), White);
    EXPECT_EQ(img.Pixel(12, 5), Black);
    EXPECT_EQ(img.Pixel(12, 6), White);
    EXPECT_EQ(dc.GetCurrentPosition(), (ui::Point{12, 6}));

    dc.SelectObject(ui::Brush(Red));
    dc.Rectangle(2, 8, 7, 13);
    EXPECT_EQ(img.Pixel(2, 8), Black);    // outline
    EXPECT_EQ(img.Pixel(6, 12), Black);   // last column and row of the outline
    EXPECT_EQ(img.Pixel(4, 10), Red);     // inside, the brush
    EXPECT_EQ(img.Pixel(7, 10), White);   // right edge excluded
    EXPECT_EQ(img.Pixel(4, 13), White);   // bottom edge excluded

    dc.SelectStockObject(ui::NULL_PEN);
    dc.SelectObject(ui::Brush(Blue));
    dc.Rectangle(9, 9, 11, 11);
    EXPECT_EQ(img.Pixel(9, 9), Blue);
    EXPECT_EQ(img.Pixel(10, 10), Blue);
    EXPECT_EQ(img.Pixel(11, 10), White);
}

TEST(DC, WidePensAndDottedPens) {
    ui::Bitmap img(40, 20);
    ui::MemoryDC dc(img);
    dc.SelectObject(ui::Pen(Blue, 3));
    dc.MoveTo(5, 5);
    dc.LineTo(30, 5);
    EXPECT_EQ(img.Pixel(15, 4), Blue);
    EXPECT_EQ(img.Pixel(15, 6), Blue);
    EXPECT_EQ(img.Pixel(15, 8), White);

    dc.SelectObject(ui::Pen(ui::RGB(200, 200, 200), 1, ui::PS_DOT));
    dc.MoveTo(0, 15);
    dc.LineTo(40, 15);
    int drawn = 0;
    for (int x = 0; x < 30; ++x) drawn += img.Pixel(x, 15) != White;
    EXPECT_GT(drawn, 5);
    EXPECT_LT(drawn, 25);  // dotted: gaps between the dots
}

TEST(DC, StraightLinesCoverThePixelsOfTheirStroke) {
    // The pixels a stroke of these pens covers, either way along the line: the
    // one-pixel line without its end point, the two-pixel one a pixel longer
    // at each end and two rows thick; a lone point one pixel or none.
    const struct {
        int width, x1, y1, x2, y2;
        ui::Rect covered;  // empty: nothing drawn
    } cases[] = {
        {1, 3, 4, 9, 4, {3, 4, 9, 5}},      {1, 9, 4, 3, 4, {3, 4, 9, 5}},
        {1, 5, 2, 5, 8, {5, 2, 6, 8}},      {1, 6, 6, 6, 6, {6, 6, 7, 7}},
        {2, 3, 4, 9, 4, {2, 3, 10, 5}},     {2, 9, 4, 3, 4, {2, 3, 10, 5}},
        {2, 5, 2, 5, 8, {4, 1, 6, 9}},      {2, 6, 6, 6, 6, {0, 0, 0, 0}},
        {2, -4, 0, 3, 0, {0, 0, 4, 1}},  // clipped at the image's edge
    };
    for (const auto& c : cases) {
        ui::Bitmap img(12, 12);
        ui::MemoryDC dc(img);
        dc.SelectObject(ui::Pen(Blue, c.width));
        dc.MoveTo(c.x1, c.y1);
        dc.LineTo(c.x2, c.y2);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool in = x >= c.covered.left && x < c.covered.right && y >= c.covered.top && y < c.covered.bottom;
                EXPECT_EQ(img.Pixel(x, y), in ? Blue : White)
                    << c.width << ": (" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") at " << x << "," << y;
            }
    }
}

TEST(DC, AndCopyTintsAsTheCursorCellDoes) {
    // White becomes the tint, blue lines become navy, black stays black.
    ui::Bitmap tint(6, 6, Teal);
    ui::Bitmap cell(6, 6);
    ui::MemoryDC dst(cell);
    dst.SetPixel(1, 1, Blue);
    dst.SetPixel(2, 2, Black);
    ui::MemoryDC src;
    src.SelectObject(tint);
    dst.BitBlt(0, 0, 6, 6, src, 0, 0, ui::SRCAND);
    EXPECT_EQ(cell.Pixel(0, 0), Teal);
    EXPECT_EQ(cell.Pixel(1, 1), ui::RGB(0, 0, 128));
    EXPECT_EQ(cell.Pixel(2, 2), Black);

    ui::Bitmap red(uitest::TestModule(), "aa");
    ASSERT_TRUE(red.IsValid());
    EXPECT_EQ(red.Width(), 4);
    src.SelectObject(red);
    dst.BitBlt(0, 0, 4, 2, src, 0, 0, ui::SRCCOPY);
    EXPECT_EQ(cell.Pixel(3, 1), Red);
    EXPECT_EQ(cell.Pixel(4, 1), Teal);
}

TEST(DC, FontsByCellHeightAndWidthAndOpaqueText) {
    ui::Bitmap img(120, 40);
    ui::MemoryDC dc(img);
    dc.SelectObject(ui::Font("Courier New", 17, 8));
    ui::Size extent = dc.GetTextExtent("ABCD");
    EXPECT_EQ(extent.cy, 17);
    EXPECT_NEAR(extent.cx, 32, 2);

    dc.SetBkColor(Teal);
    dc.TextOut(10, 10, "  ");  // blanks: only the background shows
    EXPECT_EQ(img.Pixel(11, 11), Teal);
    EXPECT_EQ(img.Pixel(10 + extent.cx / 2 - 1, 10 + 16), Teal);
    EXPECT_EQ(img.Pixel(9, 11), White);

    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(Red);
    dc.TextOut(60, 10, u8"中");
    int red = 0, teal = 0;
    for (int y = 10; y < 27; ++y)
        for (int x = 60; x < 80; ++x) {
            red += img.Pixel(x, y).r > 128 && img.Pixel(x, y).g < 100;
            teal += img.Pixel(x, y) == Teal;
        }
    EXPECT_GT(red, 10);   // the Chinese glyph is drawn
    EXPECT_EQ(teal, 0);   // and no background behind it
}

TEST(DC, ArcWithEqualRaysIsAWholeEllipse) {
    ui::Bitmap img(40, 40);
    ui::MemoryDC dc(img);
    dc.Arc(10, 10, 31, 31, 10, 20, 10, 20);
    EXPECT_EQ(img.Pixel(20, 10), Black);   // top
    EXPECT_EQ(img.Pixel(20, 30), Black);   // bottom
    EXPECT_EQ(img.Pixel(10, 20), Black);   // left
    EXPECT_EQ(img.Pixel(20, 20), White);   // not filled
    ui::Bitmap half(40, 40);
    ui::MemoryDC hdc(half);
    hdc.Arc(10, 10, 31, 31, 30, 20, 10, 20);  // counter-clockwise from the right to the left: the upper half
    EXPECT_EQ(half.Pixel(20, 10), Black);
    EXPECT_EQ(half.Pixel(20, 30), White);
}

TEST(DC, DeviceSizesAndResolution) {
    ui::Bitmap img(50, 30);
    ui::MemoryDC dc(img);
    EXPECT_EQ(dc.GetDeviceCaps(ui::HORZRES), 50);
    EXPECT_EQ(dc.GetDeviceCaps(ui::VERTRES), 30);
    EXPECT_EQ(dc.GetDeviceCaps(ui::LOGPIXELSX), 96);
    ui::test::SetScreen(1024, 768, 120);
    ui::ScreenDC screen;
    EXPECT_EQ(screen.GetDeviceCaps(ui::LOGPIXELSX), 120);
    EXPECT_EQ(ui::GetSystemMetrics(ui::SM_CXSCREEN), 1024);
    EXPECT_EQ(ui::GetSystemMetrics(ui::SM_CYSCREEN), 768);
}

// A window that fills its client area with one colour on every paint.
class Painter : public ui::Window {
public:
    ui::Color fill = Red;
    int paints = 0;
    bool lastErase = false;
    ui::Rect lastRect;
    void Paint(ui::DC& dc, bool erase, const ui::Rect& rect) override {
        ++paints;
        lastErase = erase;
        lastRect = rect;
        dc.FillRect(GetClientRect(), ui::Brush(fill));
    }
};

TEST(WindowPaint, DrawsOnlyInsideTheInvalidAreaAndKeepsTheRest) {
    Painter w;
    ASSERT_TRUE(w.Create());
    w.SetWindowPos(0, 0, 100, 80);
    w.Invalidate(true);
    ui::Bitmap first = ui::test::Grab(w);
    EXPECT_EQ(first.Pixel(50, 40), Red);
    EXPECT_TRUE(w.lastErase);

    w.fill = Blue;
    w.InvalidateRect(ui::Rect{10, 10, 20, 20}, false);
    ui::Bitmap second = ui::test::Grab(w);
    EXPECT_FALSE(w.lastErase);
    EXPECT_EQ(w.lastRect, (ui::Rect{10, 10, 20, 20}));
    EXPECT_EQ(second.Pixel(15, 15), Blue);
    EXPECT_EQ(second.Pixel(25, 15), Red);  // outside: the old picture stays
    int paints = w.paints;
    ui::test::Grab(w);
    EXPECT_EQ(w.paints, paints);  // nothing invalid, no paint
}

TEST(WindowPaint, ScrollBarAppearsWithARangeAndNeverMovesItself) {
    Painter w;
    ASSERT_TRUE(w.Create());
    w.SetWindowPos(0, 0, 100, 80);
    int fullWidth = w.GetClientRect().Width();
    w.SetScrollRange(0, 49);
    w.SetScrollPos(7);
    EXPECT_LT(w.GetClientRect().Width(), fullWidth);
    EXPECT_EQ(w.GetScrollPos(), 7);
    w.SetScrollPos(80);
    EXPECT_EQ(w.GetScrollPos(), 49);
    w.SetScrollRange(0, 0);  // an empty range hides the bar
    EXPECT_EQ(w.GetClientRect().Width(), fullWidth);
}

}  // namespace
