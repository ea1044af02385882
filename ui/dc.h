// dc.h - device contexts: one set of drawing calls for a window, an image in
// memory and a printer page, with the original platform's conventions
// (MM_TEXT pixels, y down; a rectangle's right and bottom edges excluded;
// LineTo leaves out its end point; TextOut places the top-left corner of the
// text cell; opaque text fills its cell with the background colour).
#pragma once

#include "ui/geometry.h"
#include "ui/text.h"

#include <memory>
#include <string>

class QPainter;
class QPaintDevice;

namespace ui {

class Module;
struct FontData;
struct BitmapData;

// ---- drawing objects (values; copies share the object) ---------------------
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;

class Pen {
public:
    Pen(Color color = RGB(0, 0, 0), int width = 1, int style = PS_SOLID)
        : color_(color), width_(width), style_(style) {}
    Color GetColor() const { return color_; }
    int GetWidth() const { return width_; }
    int GetStyle() const { return style_; }

private:
    Color color_;
    int width_;
    int style_;
};

class Brush {
public:
    explicit Brush(Color color = RGB(255, 255, 255)) : color_(color) {}
    static Brush Null() {
        Brush b;
        b.null_ = true;
        return b;
    }
    Color GetColor() const { return color_; }
    bool IsNull() const { return null_; }

private:
    Color color_;
    bool null_ = false;
};

// A font by face name and cell height in pixels (the height of a text line,
// as the original platform's positive font heights mean); width 0 keeps the
// face's proportions, otherwise the average character is that wide. Face
// names of the original platform map to installed faces ("Courier New" to
// Liberation Mono, "Times New Roman" to Liberation Serif, "MS Sans Serif" to
// a Chinese face, "宋体" and "SimSun" to an installed Song face of the same
// measure through the toolkit's font substitution).
class Font {
public:
    Font(Text face, int height, int width = 0, int weight = 400, bool italic = false,
         bool underline = false, bool strikeOut = false);
    // A font by point size, as tool bars, status bars and dialogs take them.
    static Font Points(Text face, int points, int weight = 400);
    const FontData& Data() const { return *data_; }

private:
    Font() = default;
    std::shared_ptr<const FontData> data_;
};

// A picture in memory: loaded from a module, or blank for drawing on.
class Bitmap {
public:
    Bitmap();  // no picture
    Bitmap(int width, int height, Color fill = RGB(255, 255, 255));
    // By name (without regard to case) or by numeric id (the bitmap named
    // with the id's decimal digits).
    Bitmap(const Module& module, Text name);
    Bitmap(const Module& module, int id);
    bool IsValid() const;
    int Width() const;
    int Height() const;
    Color Pixel(int x, int y) const;  // black outside the picture
    bool SavePng(const std::string& path) const;  // path in the file system's encoding
    BitmapData* Data() const { return data_.get(); }

private:
    std::shared_ptr<BitmapData> data_;
};

// ---- constants --------------------------------------------------------------
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;

inline constexpr unsigned SRCCOPY = 0x00CC0020;
inline constexpr unsigned SRCPAINT = 0x00EE0086;
inline constexpr unsigned SRCAND = 0x008800C6;
inline constexpr unsigned SRCINVERT = 0x00660046;

inline constexpr int MM_TEXT = 1;

inline constexpr int HORZSIZE = 4;   // millimetres
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;    // pixels
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

struct DCState;

class DC {
public:
    virtual ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // The selected objects stay in force until another is selected; the DC
    // keeps a copy, so the caller's object may go out of scope.
    void SelectObject(const Pen& pen);
    void SelectObject(const Brush& brush);
    void SelectObject(const Font& font);
    void SelectStockObject(int index);
    void RestorePen();
    void RestoreBrush();
    void RestoreFont();
    void RestoreObjects();  // the pen, brush and font the DC started with

    Color SetTextColor(Color c);   // returns the previous one
    Color SetBkColor(Color c);
    int SetBkMode(int mode);       // TRANSPARENT or OPAQUE
    unsigned SetTextAlign(unsigned align);
    int SetMapMode(int mode);      // MM_TEXT is the only mode

    bool TextOut(int x, int y, Text text);
    Size GetTextExtent(Text text);
    bool MoveTo(int x, int y);
    bool LineTo(int x, int y);
    Point GetCurrentPosition() const;
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const Rect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool Ellipse(int left, int top, int right, int bottom);
    // Counter-clockwise from the ray through (x1, y1) to the ray through
    // (x2, y2); equal rays draw the whole ellipse.
    bool Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    bool FillRect(const Rect& r, const Brush& brush);
    bool SetPixel(int x, int y, Color c);
    // Copies from the bitmap selected in `src`; rop SRCCOPY, SRCAND, SRCPAINT or SRCINVERT.
    bool BitBlt(int x, int y, int width, int height, DC& src, int srcX, int srcY,
                unsigned rop = SRCCOPY);

    virtual int GetDeviceCaps(int index) const;

protected:
    DC();
    // Subclasses hand the painter over once it exists, with the size of the
    // drawing area and its resolution; a DC without a painter draws nothing.
    void Begin(QPainter* painter, int width, int height, int dpiX, int dpiY);
    void End();
    virtual const BitmapData* SelectedBitmap() const { return nullptr; }
    DCState& S() const { return *state_; }
    friend class MemoryDC;

private:
    std::unique_ptr<DCState> state_;
};

// A DC that draws into a bitmap; it starts with a one-pixel picture of its own,
// like a memory context compatible with a window.
class MemoryDC : public DC {
public:
    MemoryDC();
    explicit MemoryDC(Bitmap& bitmap);
    ~MemoryDC() override;
    void SelectObject(const Bitmap& bitmap);
    using DC::SelectObject;
    void RestoreBitmap();

protected:
    const BitmapData* SelectedBitmap() const override;

private:
    void Target(const Bitmap& b);
    Bitmap bitmap_;
    Bitmap own_;
    std::unique_ptr<QPainter> painter_;
};

// The screen's context: only for asking the screen's sizes and resolution.
class ScreenDC : public DC {
public:
    ScreenDC();
};

int GetSystemMetrics(int index);  // SM_CXSCREEN, SM_CYSCREEN
// The part of the primary screen that the desktop leaves to windows: the
// screen less its panels and docks.
Rect GetWorkArea();

}  // namespace ui
