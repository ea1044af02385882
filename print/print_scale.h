// print_scale.h - the printer's scale: the scale set chosen by the printer's
// resolution, the fonts and pens sized from it, the mapping from layout
// units (1/120 inch at the nominal scale; a cell is 24 units, the page frame
// 36 cells wide) to device pixels, and the page count of a job.
//
// What each piece is for:
// - PrintScale: the four values of the last print job (Unit, PenFactor,
//   FontFactor, Margin); zero until a job has run. The printer's ladder
//   symbols read it.
// - ScaleSet / ChooseScaleSet: every per-resolution value of a job (the
//   table of 1200, 360, 180, 300 dpi and the default), PageTop already by the
//   title-block option.
// - PageTools / MakePageTools: the five font heights and three pen widths of a
//   job (printer) or of a paint (preview), trunc(k x factor).
// - PageMap: the one mapping from layout units to pixels. Lines:
//   x = trunc(Unit (24 LineMargin + X) + 5); texts: x = trunc(Unit (24
//   TextMargin + X)); both: y = trunc(rowOrigin + 120 + Unit Y + P).
//   PrinterMap and PreviewMap are its two profiles; PreviewRowOrigin is the
//   preview's row origin.
// - PrintPageCount: the pages of a job, also the preview's page count.
#pragma once

#include "document/mode_flags.h"

struct PrintScaleRecord {
    float Unit;        // printer pixels per layout unit
    float PenFactor;   // pen width factor, pixels
    float FontFactor;  // font height factor, pixels
    float Margin;      // left margin of the page frame, cells
};
extern PrintScaleRecord PrintScale;

struct ScaleSet {
    float Unit;
    float PenFactor;
    float FontFactor;
    float Margin;
    int PageTop;        // pixels: the first row origin, below the head
    float RowPitch;     // pixels a ladder or block row advances
    float TextLift;     // pixels a contact's text stands above the row's wire
    float TextDrop;     // pixels a device label stands below the row (2.4 x TextLift)
    float HeaderShift;  // layout units: the column headings' Y
    float LineShift;    // layout units: the heading band's rules
    float LabelStep;    // pixels: small offsets of labels and comment texts
};

// The set for a printer of dpiX x dpiY: the first of 1200, 360, 180, 300
// that either axis equals, else the default (600 dpi and every other).
// PageTop is taken with or without the title block.
ScaleSet ChooseScaleSet(int dpiX, int dpiY, bool titleOn);

// Font heights (character cell, pixels) and pen widths of one job or paint.
struct PageTools {
    int TextFont;        // Courier New 400, k 10: head, page number, all bodies
    int BoldFont;        // Courier New 700, k 12
    int WideFont;        // Courier New 400, k 12: the ladder body
    int TimesFont;       // Times New Roman 400, k 12: the function-block body
    int SmallTimesFont;  // Times New Roman 400, k 10: the parameter body
    int FramePen;        // k 3: the head and all bodies
    int HeavyPen;        // k 3: the ladder body
    int ThinPen;         // k 2: the parameter and function-block bodies
};
// trunc(k x factor), the product formed in double from the single-precision
// factor, so 10 x 9.4 gives 93 and 10 x 4.7 gives 46: the sizes that the
// layout's positions were measured with.
int ScaledSize(int k, float factor);
PageTools MakePageTools(float fontFactor, float penFactor);

// The preview's constants: 0.45 pixels a unit, font factor 0.8, pen factor 0.4.
inline constexpr float kPreviewUnit = 0.45f;
inline constexpr float kPreviewFontFactor = 0.8f;
inline constexpr float kPreviewPenFactor = 0.4f;

struct PageMap {
    float Unit;
    float LineMargin;  // cells left of the frame for line end points
    float TextMargin;  // cells left of the frame for text origins
    bool Preview;      // the title block's preview rows (its Y column)

    // X, Y in layout units; rowOrigin and p in pixels.
    int LineX(float x) const;
    int TextX(float x) const;
    int Y(float rowOrigin, float y, float p = 0) const;
};
// Printer: Margin for lines and texts. Preview: 16 cells for lines, 16.5 for texts.
PageMap PrinterMap(const ScaleSet& set);
PageMap PreviewMap();
// The preview's row origin: -5 with the title block, -85 without, 5 less
// again on a large-font screen.
float PreviewRowOrigin(bool titleOn, bool largeFont);

// Rows a full page holds: ladder 16 (12 with the title block), parameters 27 (24).
int RowsPerFullPage(bool ladder, bool titleOn);
// The pages of a job: ladder ceil(n / rows) for n = PrintToRow - PrintFromRow + 1
// (0 when n <= 0) and one more with the function-block page; parameters
// ceil(selectedParams / rows).
int PrintPageCount(const PrintOptionsRecord& options, bool ladder, int selectedParams);
