// parameter_page.cpp - the body of a parameter or comparison page: the
// caption, the heading band and one ruled row per listing row, in the
// columns of the document's kind.
#include "print/parameter_page.h"

#include <span>

#include "document/records.h"
#include "params/listing.h"
#include "resources/string_ids.h"
#include "text/gbk.h"

namespace {

constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kGrey = ui::RGB(10, 10, 10);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);

// The document's columns after description and code.
enum class Columns { Parameters, DriveDefault, FileFile, FilesDefault };

Columns ColumnsOfDocument() {
    if (!DocumentState.DocIsCompare) return Columns::Parameters;
    switch (Comparison.CompareKind) {
        case kCompareFileFile: return Columns::FileFile;
        case kCompareFileDefault: return Columns::FilesDefault;
        default: return Columns::DriveDefault;
    }
}

// The inner column lines of the band and the rows.
std::span<const int> InnerLines(Columns columns) {
    static constexpr int kParameters[] = {345, 406, 576, 720};
    static constexpr int kThreeSets[] = {345, 406, 504, 624, 744};
    static constexpr int kOneSet[] = {345, 406, 635};
    switch (columns) {
        case Columns::Parameters: return kParameters;
        case Columns::FilesDefault: return kThreeSets;
        default: return kOneSet;
    }
}

// A set's name as its heading shows it: cut to `bytes` at a character boundary.
std::string_view SetName(int set, std::size_t bytes) {
    const std::string_view name = FieldText(Comparison.CompareSetNames[set]);
    return name.substr(0, GbkCutLength(name, bytes));
}

}  // namespace

void DrawParameterPage(PrintPage& page) {
    PageCanvas& canvas = page.Canvas;
    const PageMap& map = page.Map;
    const bool preview = map.Preview;
    // Texts and lines both take the line mapping here; the rows advance f,
    // never the row origin.
    auto at = [&](float x, float y, std::string_view s) { canvas.Text(map.LineX(x), map.Y(page.RowOrigin, y), s); };
    auto line = [&](float x1, float y1, float x2, float y2) {
        canvas.Line(map.LineX(x1), map.Y(page.RowOrigin, y1), map.LineX(x2), map.Y(page.RowOrigin, y2));
    };
    const float f0 = preview ? (PrintOptions.PrintTitleOn ? 0.0f : 4.0f) : 1.0f;
    const float d = preview ? 0.65f : 0.9f;
    const float t = preview ? 36.0f : 42.0f;
    const PageFont descriptionFont = preview ? PageFont::Times : PageFont::SmallTimes;
    const Columns columns = ColumnsOfDocument();

    canvas.SetTextColor(kBlack);
    canvas.SelectFont(PageFont::Bold);
    at(3, 24 * f0 - 58, page.Labels.Text(kStrPrintFunction));
    canvas.SelectFont(PageFont::Text);
    line(0, 24 * f0 - 36, 864, 24 * f0 - 36);

    const float headingY = 24 * f0 - 24;
    at(6, headingY, FieldText(ParamHeadingTable[0]));
    at(351, headingY, FieldText(ParamHeadingTable[1]));
    switch (columns) {
        case Columns::Parameters:
            at(412, headingY, FieldText(ParamHeadingTable[2]));
            at(582, headingY, FieldText(ParamHeadingTable[3]));
            at(726, headingY, FieldText(ParamHeadingTable[4]));
            break;
        case Columns::FileFile:
            at(412, headingY, SetName(0, 21));
            at(641, headingY, SetName(1, 21));
            break;
        case Columns::DriveDefault:
            at(412, headingY, FieldText(ParamHeadingTable[3]));
            at(641, headingY, SetName(0, 21));
            break;
        case Columns::FilesDefault:
            at(412, headingY, FieldText(ParamHeadingTable[3]));
            for (int set = 0; set < 3; ++set) at(510 + 120 * set, headingY, SetName(set, 10));
            break;
    }
    line(0, 24 * f0 - 2, 864, 24 * f0 - 2);
    line(0, 24 * f0 - 36, 0, 24 * f0 - 2);
    for (int x : InnerLines(columns)) line(x, 24 * f0 - 36, x, 24 * f0 - 2);
    line(864, 24 * f0 - 36, 864, 24 * f0 - 2);

    // f is held in single precision after every addition (the listing's
    // rows fall on the pixels they were measured on); a position inside a
    // row is formed in full precision from it.
    float f = f0 + 1.3f;
    const int last = page.PageFirstRow + page.PageRowCount - 1;
    for (int r = page.PageFirstRow; r <= last; ++r) {
        const double top = 24.0 * f - t;
        const double bottom = 24.0 * (double(f) + double(d)) - 17;
        canvas.SelectPen(PagePen::Frame);
        line(0, top, 0, bottom);
        canvas.SelectPen(PagePen::Thin);
        for (int x : InnerLines(columns)) line(x, top, x, bottom);
        canvas.SelectPen(PagePen::Frame);
        line(864, top, 864, bottom);

        // Only rows of the listing have texts: a page past its end draws its rules alone.
        if (r >= 0 && r < kListedRows) {
            const ParameterListingRow& row = ParameterListing[r];
            const float y = 24 * f - 24;
            canvas.SetTextColor(kBlack);
            canvas.SelectFont(descriptionFont);
            at(6, y, FieldText(row.Description));
            canvas.SelectFont(PageFont::Text);
            at(351, y, FieldText(row.Code));
            switch (columns) {
                case Columns::Parameters:
                    canvas.SetTextColor(kGrey);
                    at(412, y, FieldText(row.Range));
                    canvas.SetTextColor(kRed);
                    at(582, y, FieldText(row.Default));
                    canvas.SetTextColor(kBlue);
                    at(726, y, FieldText(row.Value));
                    break;
                case Columns::FileFile:
                    canvas.SetTextColor(kGrey);
                    at(412, y, FieldText(row.Value));
                    at(641, y, FieldText(row.Value2));
                    break;
                case Columns::FilesDefault:
                case Columns::DriveDefault:
                    canvas.SetTextColor(kRed);
                    at(412, y, FieldText(row.Default));
                    canvas.SetTextColor(kGrey);
                    if (columns == Columns::DriveDefault) {
                        at(641, y, FieldText(row.Value));
                    } else {
                        at(510, y, FieldText(row.Value));
                        at(630, y, FieldText(row.Value2));
                        at(750, y, FieldText(row.Value3));
                    }
                    break;
            }
        }
        f = f + d;
        canvas.SelectPen(r == last ? PagePen::Frame : PagePen::Thin);
        line(0, 24 * f - 17, 864, 24 * f - 17);
        f = f + 0.65f;
    }
}
