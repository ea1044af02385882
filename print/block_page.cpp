// block_page.cpp - the function-block page: the used flags from the ladder,
// the mode and value texts from the packed-BCD records, and the table.
#include "print/block_page.h"

#include <cstdio>
#include <cstring>

#include "document/records.h"
#include "resources/string_ids.h"

// Marks which function blocks the ladder names, turns the packed records into mode and value
// texts, and draws both as one table. The drawing only reads page.UsedBlocks, so those flags have
// to be filled before the page is drawn. For each block the table code fetches the record, asks
// BlockModeText for the mode and BlockValueLines for the values, then places the first value line
// on the block's own row and further ones below it. Printer and preview share this path with
// different layout constants; only the printer goes on to the closing rule and caption.
void CollectUsedBlocks(UsedBlockFlags& flags) {
    std::memset(&flags, 0, sizeof flags);
    auto mark = [&flags](int kind, uint8_t numberCharacter) {
        const int n = HexDigitValue(numberCharacter);
        // Number n sets index n - 1, so "A" (10) sets index 9; zero and anything above 15 is
        // ignored. A number may exceed what the table lists: T9 sets a flag that no row reads.
        if (n >= 1 && n <= 15) flags.Kind[kind][n - 1] = 1;
    };
    for (int line = 0; line < kProgramLines; ++line) {
        // Contact letters stand in cells 0, 3 and 6, each with its number in the next cell. The
        // coil has its letter in cell 10 and its number in cell 11, and there only capitals count.
        for (int k : {0, 3, 6}) {
            switch (LineCell(line, k)) {
                case 'T':
                case 't': mark(kUsedT, LineCell(line, k + 1)); break;
                case 'C':
                case 'c': mark(kUsedC, LineCell(line, k + 1)); break;
                case 'F':
                case 'f': mark(kUsedF, LineCell(line, k + 1)); break;
                case 'G':
                case 'g': mark(kUsedG, LineCell(line, k + 1)); break;
                default: break;
            }
        }
        switch (LineCell(line, 10)) {
            case 'T': mark(kUsedT, LineCell(line, 11)); break;
            case 'C': mark(kUsedC, LineCell(line, 11)); break;
            case 'F': mark(kUsedF, LineCell(line, 11)); break;
            case 'G': mark(kUsedG, LineCell(line, 11)); break;
            case 'H': mark(kUsedH, LineCell(line, 11)); break;
            default: break;
        }
    }
}

// ---- texts ---------------------------------------------------------------------

namespace {

// A BCD digit as the page shows it: "0" plus the nibble, unchecked, so the
// nibbles 10-15 come out as the characters after "9".
char Hi(const FunctionBlockRecord& r, int byte) { return char('0' + (r.bytes[byte] >> 4)); }
// Byte 0x3A reads as "3" from Hi and ":" from Lo.
char Lo(const FunctionBlockRecord& r, int byte) { return char('0' + (r.bytes[byte] & 15)); }
// A contact reference as stored; a NUL ends the text there.
char At(const FunctionBlockRecord& r, int byte) { return char(r.bytes[byte]); }

// The result is built from a C string, so it ends at the first NUL. A contact byte of zero passed
// through %c therefore drops everything formatted after it. Output beyond 199 characters is cut.
template <class... A> std::string Format(const char* format, A... args) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// A timer preset (the first at byte 2, the second at byte 4) with its time
// base: mode 7 writes its units as S and M, the other modes as labels.
std::string TimerPreset(const FunctionBlockRecord& r, int at, int base, bool letters, const PrintLabels& labels) {
    // Four digits from two bytes, most significant first: 0x12 0x34 is "123.4" with base 1 and
    // "1234" with bases 2 and 3.
    const char a = Hi(r, at), b = Lo(r, at), c = Hi(r, at + 1), d = Lo(r, at + 1);
    const char* seconds = labels.Text(kStrPrintSeconds);
    switch (base) {
        case 1: return letters ? Format("%c%c%c.%c S", a, b, c, d) : Format("%c%c%c.%c %s", a, b, c, d, seconds);
        case 2: return letters ? Format("%c%c%c%c S", a, b, c, d) : Format("%c%c%c%c %s", a, b, c, d, seconds);
        case 3:
            return letters ? Format("%c%c%c%c M", a, b, c, d)
                           : Format("%c%c%c%c %s", a, b, c, d, labels.Text(kStrPrintMinutes));
        default: return {};
    }
}

std::string TimerValue(const FunctionBlockRecord& r, const PrintLabels& labels) {
    const int mode = r.bytes[1] >> 4;
    // The low nibble of byte 8 is the time base of the first preset, the high nibble that of the
    // second. With 0x21 in mode 7 the first preset has one decimal and the second none.
    std::string text = TimerPreset(r, 2, r.bytes[8] & 15, mode == 7, labels);
    if (mode == 7) {
        const std::string second = TimerPreset(r, 4, r.bytes[8] >> 4, true, labels);
        if (!second.empty()) text += " " + second;
    }
    // Only these modes show the reset contact from bytes 6 and 7.
    if (mode == 2 || mode == 3 || mode == 4 || mode == 6)
        text += Format(" %s%c%c", labels.Text(kStrPrintReset), At(r, 6), At(r, 7));
    return text;
}

std::string CounterValue(const FunctionBlockRecord& r, const PrintLabels& labels) {
    // Bytes 2-3 hold the preset, 4-5 the direction contact and 6-7 the reset contact. A zero in
    // byte 4 or 5 also ends the text before the reset part.
    return Format("%c%c%c%c %s%c%c,%s%c%c", Hi(r, 2), Lo(r, 2), Hi(r, 3), Lo(r, 3),
                  labels.Text(kStrPrintCountDirection), At(r, 4), At(r, 5), labels.Text(kStrPrintReset), At(r, 6),
                  At(r, 7));
}

std::string AnalogValue(const FunctionBlockRecord& r, const PrintLabels& labels) {
    // Five digits each: the ten-thousands in byte 6, the rest in bytes 2-3
    // (upper reference) and 4-5 (lower).
    const char u[5] = {Hi(r, 6), Hi(r, 2), Lo(r, 2), Hi(r, 3), Lo(r, 3)};
    // Byte 6 of 0x12 with bytes 4-5 of 0x34 0x56 gives the digits 2, 3, 4, 5, 6.
    const char l[5] = {Lo(r, 6), Hi(r, 4), Lo(r, 4), Hi(r, 5), Lo(r, 5)};
    const int source = r.bytes[1] & 15;
    const int representation = r.bytes[7] & 15;
    enum { None, TwoDecimals, OneDecimal, Whole } form = None;
    // Sources 1, 2, 6 and 7 fix the number form by themselves; sources 3 to 5 take it from the
    // representation in byte 7. Any other source leaves None and the value column empty.
    if (source == 1 || source == 2) form = TwoDecimals;
    else if (source >= 3 && source <= 5)
        form = representation <= 1   ? OneDecimal
               : representation == 2 ? TwoDecimals
               : representation == 3 ? Whole
                                     : None;
    else if (source == 6 || source == 7) form = OneDecimal;
    const char* select = labels.Text(kStrSelectLabel);
    // The same nibble as source, so source 4 is printed as "V4".
    const char v = Lo(r, 1);
    // The forms with fewer places drop digits instead of rounding: 0, 1, 2, 3, 4 becomes "012.34",
    // "012.3" or "0123".
    switch (form) {
        case TwoDecimals:
            return Format("%c%c%c.%c%c", u[0], u[1], u[2], u[3], u[4]) +
                   Format(" %c%c%c.%c%c,%sV%c", l[0], l[1], l[2], l[3], l[4], select, v);
        case OneDecimal:
            return Format("%c%c%c.%c", u[0], u[1], u[2], u[3]) +
                   Format(" %c%c%c.%c,%sV%c", l[0], l[1], l[2], l[3], select, v);
        case Whole:
            return Format("%c%c%c%c", u[0], u[1], u[2], u[3]) +
                   Format(" %c%c%c%c,%sV%c", l[0], l[1], l[2], l[3], select, v);
        case None: break;
    }
    return {};
}

std::string EncoderValue(const FunctionBlockRecord& r, const PrintLabels& labels) {
    // Byte 10 carries the leading digit of both five-digit values, the upper nibble for the first
    // and the lower for the second. The contacts follow from bytes 6-7 and 8-9.
    return Format("%c%c%c%c%c %c%c%c%c%c %s%c%c,%s%c%c", Hi(r, 10), Hi(r, 2), Lo(r, 2), Hi(r, 3), Lo(r, 3), Lo(r, 10),
                  Hi(r, 4), Lo(r, 4), Hi(r, 5), Lo(r, 5), labels.Text(kStrPrintUpDown), At(r, 6), At(r, 7),
                  labels.Text(kStrPrintRe), At(r, 8), At(r, 9));
}

// A control block's frequency: the record's constant (two decimals), V3 or
// V5; nothing for another source.
std::string Frequency(const FunctionBlockRecord& r, int source, int at, char tenThousands) {
    switch (source) {
        // The leading digit comes in as an argument because byte 15 holds it for both frequencies.
        // With "0" and bytes 0x50 0x25 the text is "050.25".
        case 0: return Format("%c%c%c.%c%c", tenThousands, Hi(r, at), Lo(r, at), Hi(r, at + 1), Lo(r, at + 1));
        case 1: return "V3";
        case 2: return "V5";
        default: return {};
    }
}

std::vector<std::string> ControlValue(const FunctionBlockRecord& r, const PrintLabels& labels) {
    std::vector<std::string> lines;
    // Two times with one decimal each; byte 14 supplies their leading digits, bytes 2-3 and 4-5
    // the rest.
    lines.push_back(Format("%s%c%c%c%c.%c/%c%c%c%c.%c S", labels.Text(kStrPrintAccelDecel), Hi(r, 14), Hi(r, 2),
                           Lo(r, 2), Hi(r, 3), Lo(r, 3), Lo(r, 14), Hi(r, 4), Lo(r, 4), Hi(r, 5), Lo(r, 5)));
    std::string frequencies = labels.Text(kStrPrintSetSegment);
    frequencies += Frequency(r, r.bytes[1] >> 4, 6, Hi(r, 15));
    // The slash is added only with a second frequency, so an unknown second source leaves no
    // dangling separator.
    if (const std::string segment = Frequency(r, r.bytes[1] & 15, 8, Lo(r, 15)); !segment.empty())
        frequencies += "/" + segment;
    lines.push_back(frequencies);
    lines.push_back(Format("%s%c%c,%s%c%c", labels.Text(kStrPrintForwardReverse), At(r, 10), At(r, 11),
                           labels.Text(kStrPrintTerminalControl), At(r, 12), At(r, 13)));
    return lines;
}

}  // namespace

std::string BlockModeText(BlockKind kind, const FunctionBlockRecord& record, const PrintLabels& labels) {
    const int mode = record.bytes[1] >> 4;
    // The labels of a kind must have consecutive string ids in mode order: timer mode 3 reads
    // kStrPrintFirstTimerMode + 2. Encoder modes start at 0, the others at 1.
    auto inRange = [&](int first, int count, int firstId) -> std::string {
        return mode >= first && mode < first + count ? labels.Text(firstId + mode - first) : "";
    };
    switch (kind) {
        case BlockKind::Timer: return inRange(1, 7, kStrPrintFirstTimerMode);
        case BlockKind::Counter: return inRange(1, 4, kStrPrintFirstCounterMode);
        case BlockKind::AnalogCompare: return inRange(1, 3, kStrPrintFirstAnalogMode);
        case BlockKind::EncoderCompare: return inRange(0, 2, kStrPrintFirstEncoderMode);
        case BlockKind::ControlBlock: return labels.Text(kStrPrintNoMode);
    }
    return {};
}

// Each listed kind returns at least one string, even if it is empty. DrawFunctionBlockPage relies
// on that when it reads values[0].
std::vector<std::string> BlockValueLines(BlockKind kind, const FunctionBlockRecord& record, const PrintLabels& labels) {
    switch (kind) {
        case BlockKind::Timer: return {TimerValue(record, labels)};
        case BlockKind::Counter: return {CounterValue(record, labels)};
        case BlockKind::AnalogCompare: return {AnalogValue(record, labels)};
        case BlockKind::EncoderCompare: return {EncoderValue(record, labels)};
        case BlockKind::ControlBlock: return ControlValue(record, labels);
    }
    return {};
}

// ---- the table -------------------------------------------------------------------

namespace {

// The constants of the two profiles; the preview's rows are closer and its
// value column starts further left.
struct BlockLayout {
    // Both are in rows of 24 layout units, so 0.9 advances 21.6 units.
    float lineStep, sectionGap;
    int valueX, presetHeadingX, usedHeadingX;
    int rules[6];
    // How many pieces make up each column rule, and how far a piece reaches below its row.
    int segments, segmentBottom;
};
constexpr BlockLayout kPrinterLayout{0.9f, 0.5f, 534, 606, 810, {0, 102, 168, 522, 795, 864}, 40, 94};
constexpr BlockLayout kPreviewLayout{0.65f, 0.65f, 480, 576, 816, {0, 102, 168, 468, 807, 864}, 29, 87};

struct Section {
    BlockKind kind;
    // Index into UsedBlockFlags::Kind, whose order differs from the table's: F comes third there
    // but last here.
    int used;
    int titleId;
    char letter;
    int count;
};
// The order here is the order on the page. The control blocks belong at the end, since the drawing
// loop puts no rule or gap after them.
constexpr Section kSections[] = {
    {BlockKind::Timer, kUsedT, kStrPrintTimers, 'T', 8},
    {BlockKind::Counter, kUsedC, kStrPrintCounters, 'C', 4},
    {BlockKind::AnalogCompare, kUsedG, kStrPrintAnalog, 'G', 4},
    {BlockKind::EncoderCompare, kUsedH, kStrPrintEncoder, 'H', 6},
    {BlockKind::ControlBlock, kUsedF, kStrPrintControlBlocks, 'F', 8},
};

}  // namespace

void DrawFunctionBlockPage(PrintPage& page) {
    PageCanvas& canvas = page.Canvas;
    const PageMap& map = page.Map;
    const BlockLayout& layout = map.Preview ? kPreviewLayout : kPrinterLayout;
    // A copy, because page.RowOrigin is changed near the end while the rule helper must keep
    // measuring from the old origin.
    const float origin = page.RowOrigin;
    // Texts and lines both take the line mapping on this page.
    auto text = [&](int x, float y, std::string_view s) { canvas.Text(map.LineX(x), map.Y(origin, y), s); };
    auto rule = [&](float y) { canvas.Line(map.LineX(0), map.Y(origin, y), map.LineX(864), map.Y(origin, y)); };
    // Row 1 lies on the origin; fractional rows are normal, as the steps are not whole.
    auto rowY = [](float r) { return 24 * r - 24; };

    canvas.SelectFont(PageFont::Text);
    canvas.SetTextColor(ui::RGB(0, 0, 0));
    // Without a printed title the preview starts four rows lower. The column rules are shifted by
    // the same r0 and so stay with the rows.
    const float r0 = map.Preview ? (PrintOptions.PrintTitleOn ? 0.0f : 4.0f) : 1.0f;
    float r = r0;
    text(6, rowY(r), page.Labels.Text(kStrPrintBlockKind));
    text(108, rowY(r), page.Labels.Text(kStrPrintBlockName));
    text(300, rowY(r), page.Labels.Text(kStrPrintBlockMode));
    text(layout.presetHeadingX, rowY(r), page.Labels.Text(kStrPrintBlockPreset));
    text(layout.usedHeadingX, rowY(r), page.Labels.Text(kStrPrintBlockUsed));
    rule(24 * r - 6);
    // The column rules as overlapping segments, one a row.
    for (int x : layout.rules)
        for (int m = 0; m < layout.segments; ++m)
            canvas.Line(map.LineX(x), map.Y(origin, 24 * (m + 1 + r0) - 51), map.LineX(x),
                        map.Y(origin, 24 * (m + 1 + r0) + layout.segmentBottom));
    r += 1;
    canvas.SelectPen(PagePen::Thin);

    for (const Section& section : kSections) {
        text(6, rowY(r), page.Labels.Text(section.titleId));
        for (int n = 1; n <= section.count; ++n) {
            const FunctionBlockRecord& record = BlockRecord(section.kind, n);
            char name[12];  // room for any int, so the compiler sees no cut
            std::snprintf(name, sizeof name, "%c%1X", section.letter, n);
            text(123, rowY(r), name);
            // Only the mode is set in Times; the text font must be back before the value column is
            // drawn.
            canvas.SelectFont(PageFont::Times);
            text(174, rowY(r), BlockModeText(section.kind, record, page.Labels));
            canvas.SelectFont(PageFont::Text);
            const std::vector<std::string> values = BlockValueLines(section.kind, record, page.Labels);
            // A text ends at its first NUL, as a stored contact of zeros does.
            text(layout.valueX, rowY(r), values[0].c_str());
            text(816, rowY(r),
                 page.Labels.Text(page.UsedBlocks.Kind[section.used][n - 1] ? kStrPrintYes : kStrPrintNo));
            // Every value line takes one step, so a control block uses three and the other kinds
            // one.
            r += layout.lineStep;
            for (std::size_t i = 1; i < values.size(); ++i) {
                text(layout.valueX, rowY(r), values[i].c_str());
                r += layout.lineStep;
            }
        }
        if (section.kind != BlockKind::ControlBlock) {
            rule(24 * r - 18);
            r += layout.sectionGap;
        }
    }
    if (map.Preview) return;

    const ScaleSet& set = page.Scale;
    canvas.SelectPen(PagePen::Frame);
    // A fixed position matched to the printer table: the rows end at 2 + 46 * 0.9 + 4 * 0.5 =
    // 45.4. The rule falls at 1078.8 units, and the last column segment ends at 24 * 41 + 94 =
    // 1078. Changing a block count, a step or the segments means adjusting this too.
    r = 45.7f;
    rule(24 * r - 18);
    canvas.SelectFont(PageFont::Bold);
    // The caption and the top rule are placed from this new origin. It is stored in the page and
    // remains changed after the call.
    page.RowOrigin = set.PageTop + set.RowPitch * 0.5f + 42 * set.LabelStep - set.RowPitch;
    canvas.Text(map.LineX(3), map.Y(page.RowOrigin, 24 * 2 - 24 + set.HeaderShift - 30, -10 - set.TextLift),
                page.Labels.Text(kStrPrintFunctionBlocks));
    // The top rule lies here, and a tick of 12 units hangs from it at each column rule.
    const float top = 24 * 2 - 15 + set.LineShift - 30;
    const int y0 = map.Y(page.RowOrigin, top);
    canvas.Line(map.LineX(0), y0, map.LineX(864), y0);
    for (int x : layout.rules) canvas.Line(map.LineX(x), y0, map.LineX(x), map.Y(page.RowOrigin, top + 12));
}
