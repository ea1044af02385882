// page_head.cpp - the title block, the page-number line and the preview sheet.
#include "print/page_head.h"

#include <cstdio>
#include <iterator>

#include "document/records.h"
#include "resources/string_ids.h"
#include "text/gbk.h"

namespace {

// What a text element of the title block shows.
enum Field { kLabel, kTitle, kCompany, kAuthor, kVersion, kDate, kComment1, kComment2, kComment3, kPageNumber };

// One element: a line from (x1, y1) to (x2, y2), or a text at (x1, y1).
// The preview's Y values stand beside the printer's (py1, py2).
struct HeadElement {
    // Tells which members count: a line uses both points and ignores field and label, a text uses
    // only (x1, y1) and py1.
    bool line;
    Field field;
    int label;  // kLabel: the string shown
    float x1, y1, x2, y2;
    // Only Y differs between the two layouts; x1 and x2 serve both.
    float py1, py2;
};

// kLabel and 0 merely fill the text members, which the drawing loop doesn't read for a line.
constexpr HeadElement Line(float x1, float y1, float x2, float y2, float py1, float py2) {
    return {true, kLabel, 0, x1, y1, x2, y2, py1, py2};
}
constexpr HeadElement Label(int id, float x, float y, float py) { return {false, kLabel, id, x, y, 0, 0, py, 0}; }
constexpr HeadElement Value(Field f, float x, float y, float py) { return {false, f, 0, x, y, 0, 0, py, 0}; }

// In drawing order: three rows of 26 units (24 in the preview) and the
// comment area; the right column holds version, date and page number.
constexpr HeadElement kTitleBlock[] = {
    Line(0, -208, 864, -208, -208, -208),
    Label(kStrPrintTitle, 29, -202, -202),
    Line(108, -208, 108, -182, -208, -183),
    Value(kTitle, 137, -202, -202),
    Line(0, -182, 864, -182, -184, -184),
    Label(kStrPrintCompany, 29, -176, -178),
    Line(178, -182, 178, -156, -184, -159),
    Value(kCompany, 207, -176, -178),
    Line(0, -156, 864, -156, -160, -160),
    Label(kStrPrintAuthor, 29, -150, -154),
    Line(148, -156, 148, -130, -160, -135),
    Value(kAuthor, 177, -150, -154),
    Line(0, -130, 864, -130, -136, -136),
    Label(kStrPrintComment, 29, -99, -106),
    Line(118, -130, 118, -52, -136, -63),
    Value(kComment1, 147, -124, -130),
    Value(kComment2, 147, -98, -106),
    Value(kComment3, 147, -72, -82),
    Line(118, -104, 864, -104, -112, -112),
    Line(576, -208, 576, -130, -208, -135),
    Label(kStrPrintVersion, 605, -202, -202),
    Value(kVersion, 733, -202, -202),
    Label(kStrPrintDate, 605, -176, -178),
    Value(kDate, 733, -176, -178),
    Label(kStrPrintPage, 605, -150, -154),
    Value(kPageNumber, 733, -150, -154),
    Line(704, -208, 704, -130, -208, -135),
    Line(118, -78, 864, -78, -88, -88),
    Line(0, -52, 864, -52, -64, -64),
    Line(0, -208, 0, -54, -208, -63),
    Line(864, -208, 864, -54, -208, -63),
};
// A dropped or doubled element stops the build; change the count together with the table.
static_assert(std::size(kTitleBlock) == 31);

// Reads TitleBlock at the time of drawing, so an edited text shows at the next paint without a
// reload. The page number is passed in because it belongs to the page being drawn, not to the
// document.
std::string FieldValue(Field f, const std::string& pageNumber) {
    switch (f) {
        case kTitle: return std::string(FieldText(TitleBlock.Title));
        case kCompany: return std::string(FieldText(TitleBlock.Company));
        case kAuthor: return std::string(FieldText(TitleBlock.Author));
        case kVersion: return std::string(FieldText(TitleBlock.Version));
        case kDate: return std::string(FieldText(TitleBlock.Date));
        case kComment1: return std::string(FieldText(TitleBlock.Comment1));
        case kComment2: return std::string(FieldText(TitleBlock.Comment2));
        case kComment3: return std::string(FieldText(TitleBlock.Comment3));
        case kPageNumber: return pageNumber;
        case kLabel: break;
    }
    // Reached for kLabel, whose text DrawPageHead takes from the labels instead.
    return {};
}

}  // namespace

std::string PageNumberText(int pageNumber, int pageCount) {
    // Two ints of up to 11 characters each, the slash and the terminator need 24 bytes, so 32 hold
    // any pair. Page 3 of 12 gives "3/12".
    char text[32];
    std::snprintf(text, sizeof text, "%1d/%d", pageNumber, pageCount);
    return text;
}

void DrawPageHead(PageCanvas& canvas, const PageMap& map, float rowOrigin, bool titleOn,
                  const PrintLabels& labels, int pageNumber, int pageCount) {
    const std::string number = PageNumberText(pageNumber, pageCount);
    // Without the title block, one line above the row origin carries the label and the number, and
    // the table isn't touched.
    if (!titleOn) {
        canvas.Text(map.TextX(725), map.Y(rowOrigin, -34), labels.Text(kStrPrintPageLine));
        canvas.Text(map.TextX(805), map.Y(rowOrigin, -34), number);
        return;
    }
    for (const HeadElement& e : kTitleBlock) {
        // Picks the Y for the target. The rule under the title row, for example, lies at -182 on
        // the printer and at -184 in the preview.
        const float y1 = map.Preview ? e.py1 : e.y1;
        if (e.line) {
            const float y2 = map.Preview ? e.py2 : e.y2;
            canvas.Line(map.LineX(e.x1), map.Y(rowOrigin, y1), map.LineX(e.x2), map.Y(rowOrigin, y2));
        } else {
            const std::string text = e.field == kLabel ? std::string(labels.Text(e.label)) : FieldValue(e.field, number);
            // Texts go through TextX and lines through LineX, so the map can place them
            // differently for the same layout x; Y uses one mapping for both.
            canvas.Text(map.TextX(e.x1), map.Y(rowOrigin, y1), text);
        }
    }
}

void DrawPreviewBackground(PageCanvas& canvas, int screenWidth, int screenHeight) {
    // The outline is drawn with the pen in force, so a pen left from earlier drawing would change
    // the border. Starting at -1 puts the left and top border just outside the drawing area's
    // origin.
    canvas.SelectDefaultPen();
    canvas.Rectangle(-1, -1, screenWidth - 37, screenHeight - 122, ui::RGB(128, 128, 128));
}

void DrawPreviewSheet(PageCanvas& canvas, int screenWidth, int screenHeight, bool largeFont) {
    // The background has to come first, since its filled rectangle would cover the sheet.
    DrawPreviewBackground(canvas, screenWidth, screenHeight);
    canvas.SelectPen(PagePen::Frame);
    canvas.Rectangle(120, 10, 637, largeFont ? 464 : 470, ui::RGB(255, 255, 255));
}
