// block_values.cpp - beside the ladder grid: the capacity line, the device
// panel (what the program uses, or what is ON while it runs) and the value
// box of the function block behind the coil at the cursor.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/gui/editor.h"
#include "ladder/gui/paint_internal.h"
#include "ladder/rows.h"
#include "ladder/scan.h"
#include "ladder/sim_state.h"

namespace {

using ui::RGB;

// printf into a box field of `N` bytes: never more than N - 1 characters,
// whatever the value's digits.
template <std::size_t N>
void Put(char (&field)[N], const char* format, ...) __attribute__((format(printf, 2, 3)));
// N is deduced from the array itself, so the field has to be passed as an array; a plain char
// pointer does not compile. vsnprintf ends the text with a zero even when it cuts it.
template <std::size_t N>
void Put(char (&field)[N], const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(field, N, format, args);
    va_end(args);
}

// The number forms of the box, each six characters, from the digits of a
// value formatted "%04d" or "%05d" (only the characters each form names).
// A: "0125" -> "012.5 "; B: "01234" -> "012.34"; C: "0125" -> "0125  ";
// E: "00001" -> "0000.1".
std::string Digits(const char* format, int value, std::size_t count, std::size_t from = 0) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    std::string s(text);
    s = from < s.size() ? s.substr(from, count) : std::string();
    // Pads to exactly count characters, which FormA and FormE rely on when they index d4[3] and
    // d5[4], and FormB when it starts at the fourth character.
    s.resize(count, ' ');
    return s;
}
template <std::size_t N>
void FormA(char (&field)[N], const std::string& d4) { Put(field, "%.3s.%c ", d4.c_str(), d4[3]); }
template <std::size_t N>
void FormB(char (&field)[N], const std::string& d5) { Put(field, "%.3s.%.2s", d5.c_str(), d5.c_str() + 3); }
template <std::size_t N>
void FormC(char (&field)[N], const std::string& d4) { Put(field, "%.4s  ", d4.c_str()); }
template <std::size_t N>
void FormE(char (&field)[N], const std::string& d5) { Put(field, "%.4s.%c", d5.c_str(), d5[4]); }

// A zero byte would end the string at that place and lose the second character, so an unset letter
// or number is written as a blank.
template <std::size_t N>
void Contact(char (&field)[N], ContactRef c) { Put(field, "%c%c", c.letter ? c.letter : ' ', c.number ? c.number : ' '); }

// A timer value by its time base: 0.1 s with a point, else four digits.
template <std::size_t N>
void TimerValue(char (&field)[N], int value, int timeBase) {
    // 125 shows as "012.5 " with time base 1 and as "0125  " with any other. Both are six
    // characters wide, like the blanks they replace.
    if (timeBase == 1) FormA(field, Digits("%04d", value, 4));
    else Put(field, "%.4s  ", Digits("%04d", value, 4).c_str());
}

}  // namespace

// ---- capacity and panel ----------------------------------------------------------------

void MyEditChild::CountUsedCoils() {
    // uses[kind letter][number]: how often the program names that device.
    int used = 0, dCount = 0;
    // Row 0 is 'A'. Only the columns from 1 up are read for the marks, so a device number of 0
    // leaves none.
    int uses[26][16] = {};
    for (int line = 0; line < kProgramLines; ++line) {
        // Each element is a letter cell followed by its number cell: contacts at 0, 3 and 6, the
        // coil at 10. An empty letter cell takes no capacity.
        for (int k : {0, 3, 6, 10}) {
            const uint8_t letter = LineCell(line, k);
            if (letter == ' ' || letter == 0) continue;
            ++used;
            const int n = HexDigitValue(LineCell(line, k + 1));
            const bool coil = k == 10;
            // D contacts are only totalled for DCountText; D is missing from the list of kinds
            // below, so they set no mark.
            if (!coil && (letter == 'D' || letter == 'd')) ++dCount;
            const uint8_t upper = letter >= 'a' && letter <= 'z' ? uint8_t(letter - 'a' + 'A') : letter;
            const char* kinds = coil ? "CFGHMQT" : "CFGHIMQT";
            // Contacts in lower case count for the same device as upper case, but a lower-case
            // coil sets no mark. It has already been added to the used total above.
            if (coil && upper != letter) continue;
            if (upper >= 'A' && upper <= 'Z' && std::strchr(kinds, upper)) ++uses[upper - 'A'][n];
        }
    }
    std::snprintf(FreeCapacityText, sizeof FreeCapacityText, "%d", 160 - used);
    std::snprintf(DCountText, sizeof DCountText, "%d  ", dCount);

    const bool running = editing::Running();
    auto marked = [&](char letter, int n) -> bool {
        if (!running) return uses[letter - 'A'][n] > 0;
        return DeviceIsOn(uint8_t(letter), uint8_t("0123456789ABCDEF"[n]));
    };
    // Each device line: two blanks, then a mark per number; two kinds share a line.
    auto marks = [&](const char* letters) {
        // The two blanks stand under the letter and colon of the caption, so each mark falls below
        // its number. For "IQ" the extra blank matches the gap in "I:1234567 Q:12", and the first
        // Q mark comes twelve characters in.
        std::string s;
        for (const char* l = letters; *l; ++l) {
            if (l != letters) s += ' ';
            s += "  ";
            for (int n = 1; n <= DeviceNumberCount(*l); ++n) s += marked(*l, n) ? '*' : ' ';
        }
        return s;
    };
    // The terminals follow I1-I7 and the relays Q1-Q2: by use, by the
    // simulated devices, or by the drive's own while monitoring.
    auto terminal = [&](bool relay, int n) -> bool {
        // Simulation is asked before monitoring, so its rows are used if both flags are set;
        // running with neither flag leaves all the terminals unmarked.
        if (!running) return uses[(relay ? 'Q' : 'I') - 'A'][n] > 0;
        if (ModeFlags.Simulating) return Simulation.DeviceStates[relay ? kOutputRow : kInputRow][n] == 1;
        if (ModeFlags.MonitorActive) return Simulation.DeviceStates[relay ? kRelayOutputRow : kTerminalInputRow][n] == 1;
        return false;
    };
    std::string lines[8] = {marks("IQ"), marks("M"), marks("T"), marks("CG"), marks("H"), marks("F")};
    // The leading blank puts each mark under the digit of "S1 S2 ..." and not under the S. In the
    // next line input 7 stands under AIN, and the six-character step brings the relay marks under
    // the digits of R1 and R2.
    lines[6] = " ";
    for (int n = 1; n <= 6; ++n) lines[6] += terminal(false, n) ? "*  " : "   ";
    lines[7] = " ";
    lines[7] += terminal(false, 7) ? "*     " : "      ";
    for (int n = 1; n <= 2; ++n) lines[7] += terminal(true, n) ? "*  " : "   ";
    for (int i = 0; i < 8; ++i) std::snprintf(MarkLines[i], sizeof MarkLines[i], "%s", lines[i].c_str());
}

void MyEditChild::PaintBesideGrid(ui::DC& dc) {
    const int X = EditorFrame.LadderXOffset;
    // The counts and marks are rebuilt on each paint in which either view is on, as the program or
    // the device states may have changed since the last one.
    if (ModeFlags.ViewCapacity || ModeFlags.ViewIoPanel) CountUsedCoils();

    if (ModeFlags.ViewCapacity) {
        dc.SetTextColor(kCaptionGreen);
        dc.TextOut(X + 100, 1, CapacityText);
        dc.SetTextColor(kBlue);
        dc.TextOut(X + 180, 1, FreeCapacityText);
        CapacityShown = 1;
    } else if (CapacityShown) {
        // The flag makes this run once after the view is switched off; the blanks cover the
        // caption and the number drawn by earlier paints.
        dc.TextOut(X + 100, 1, std::string(28, ' '));
        CapacityShown = 0;
    }
    dc.SetTextColor(kBlack);

    if (ModeFlags.ViewIoPanel) {
        const bool running = editing::Running();
        const ui::Color heading = running ? kMagenta : kBlue;
        dc.SetTextColor(heading);
        dc.TextOut(4, 70, running ? StateOnText : UsedText);
        dc.TextOut(4, 359, Relay2Text);
        dc.SetTextColor(kBlack);
        static const struct {
            int y;
            const char* text;
        } captions[] = {{104, "I:1234567 Q:12"}, {138, "M:123456789ABCDEF"}, {172, "T:12345678"},
                        {206, "C:1234 G:1234"},  {240, "H:123456"},          {274, "F:12345678"},
                        {376, "S1 S2 S3 S4 S5 S6"}, {410, "AIN   R1 R2"}};
        for (const auto& c : captions) dc.TextOut(4, c.y, c.text);
        if (!running) dc.TextOut(4, 308, "D:");
        dc.SetTextColor(heading);
        static const int markY[8] = {121, 155, 189, 223, 257, 291, 393, 427};
        for (int i = 0; i < 8; ++i) dc.TextOut(4, markY[i], MarkLines[i]);
        if (!running) dc.TextOut(20, 308, DCountText);
        IoPanelShown = 1;
    } else if (IoPanelShown) {
        // The panel's texts all lie on a 17-pixel grid from y 70, so 23 blank lines, the last at
        // 444, cover each of them. A text placed off this grid or longer than 18 characters would
        // leave remains.
        for (int j = 0; j <= 22; ++j) dc.TextOut(4, 70 + 17 * j, std::string(18, ' '));
        IoPanelShown = 0;
    }
    dc.SetTextColor(kBlack);

    // The block coil under the mouse goes before the one at the cursor. DrawBlockValues only
    // chooses the block and fills Box; PaintBlockBox must follow it, also when there is no block,
    // because it removes the old box.
    if (OverBlockCoil) DrawBlockValues(HoverColumn, HoverRow);
    else DrawBlockValues(EditorView.CursorColumn, EditorView.LadderCursorRow);
    PaintBlockBox(dc);
}

// ---- the value box -----------------------------------------------------------------------

void MyEditChild::DrawBlockValues(int column, int pageRow) {
    if (!ModeFlags.ViewBlockValues) return;
    // Cleared before the tests, so that each early return below leaves kind 0, which PaintBlockBox
    // takes as "no box". The kind is set again only once both the coil letter and its number are
    // valid.
    ModeFlags.BlockBoxKind = 0;
    ModeFlags.BlockBoxTwoPart = 0;
    const int row = LadderTopRow() + pageRow;
    if (column != 6 || pageRow < 0 || pageRow >= EditorFrame.LadderRowsPerPage) return;
    const int line = ProgramLineAt(row);
    if (line < 0) return;
    BlockBoxRow = pageRow;
    // Compared with the row of the last painted box. The flag makes PaintBlockBox clear the old
    // place before it draws at the new one.
    if (BlockBoxRow != ShownBoxRow) BlockBoxMoved = 1;

    const uint8_t letter = LineCell(line, 10), digit = LineCell(line, 11);
    int kind;
    switch (letter) {
        case 'T': kind = 1; break;
        case 'C': kind = 2; break;
        case 'F': kind = 3; break;
        case 'G': kind = 4; break;
        case 'H': kind = 5; break;
        default: return;
    }
    // A number the kind does not have names no record: no box.
    const int n = HexDigitValue(digit);
    if (n < 1 || n > DeviceNumberCount(char(letter))) return;
    ModeFlags.BlockBoxKind = kind;
    ModeFlags.BlockBoxNumber = n;

    // Box is shared with PaintBlockBox. Here go the settings taken from the record; the current
    // values, a control block's frequencies and a comparator's limits stay blank until the paint
    // fills them in.
    BoxTexts& b = Box;
    b = {};
    Put(b.name, "%c%c", letter, digit);
    for (auto& l : b.label) Put(l, "  ");
    for (auto& v : b.value) Put(v, "      ");
    switch (kind) {
        case 1: {
            TimerRecord t = Timer(n);
            Put(b.value[0], "%d     ", t.mode());
            Put(b.label[1], " %d", t.timeBase());
            TimerValue(b.value[2], t.preset(), t.timeBase());
            Contact(b.label[3], t.resetContact());
            // Mode 7 has a second time base and preset, so the box gets a second part below the
            // first. The second current value is added by PaintBlockBox.
            if (t.mode() == 7) {
                ModeFlags.BlockBoxTwoPart = 1;
                Put(b.secondName, "T%X", n);
                Put(b.secondLabel2, " %d", t.secondTimeBase());
                Put(b.secondLabel4, "  ");
                TimerValue(b.secondValue3, t.secondPreset(), t.secondTimeBase());
            }
            break;
        }
        case 2: {
            CounterRecord c = Counter(n);
            Put(b.value[0], "%d     ", c.mode());
            Contact(b.label[1], c.directionContact());
            Put(b.value[2], "%04d  ", c.preset());
            Contact(b.label[3], c.resetContact());
            break;
        }
        case 3: {
            ControlBlockRecord f = ControlBlock(n);
            Contact(b.label[0], f.directionContact());
            // The time is stored in tenths: 1234 becomes "01234" and shows as "0123.4".
            FormE(b.value[0], Digits("%05d", f.accelTime(), 5));
            Contact(b.label[1], f.terminalControlContact());
            FormE(b.value[1], Digits("%05d", f.decelTime(), 5));
            break;
        }
        case 4: {
            AnalogCompareRecord g = AnalogCompare(n);
            Put(b.value[0], "%d     ", g.mode());
            // A source the drive does not have shows no name.
            if (g.source() >= 1 && g.source() <= 7) Put(b.label[1], "V%d", g.source());
            break;
        }
        case 5: {
            EncoderCompareRecord h = EncoderCompare(n);
            Put(b.value[0], "%d     ", h.mode());
            Contact(b.label[1], h.directionContact());
            Put(b.value[2], "%05d ", h.compareValue());
            Contact(b.label[3], h.resetContact());
            Put(b.value[3], "%05d ", h.storedDivisor());
            break;
        }
    }
}

namespace {

// A comparator's five-digit value (a limit or its current value) in the form
// its source and representation give; blanks for a source or representation
// the record cannot hold.
template <std::size_t N>
void AnalogValue(char (&field)[N], int value, int source, int representation, bool raw67Shifted) {
    // Written first, so a source or representation that matches no branch leaves six blanks and
    // not an older value.
    Put(field, "      ");
    if (source == 1 || source == 2) {
        FormB(field, Digits("%05d", value, 5));
    } else if (source == 6 || source == 7) {
        // Shifted, 1234 gives "01234", then "1234" and "123.4 "; unshifted, 12345 gives "1234" and
        // the same text. The shift is for the current value while monitoring; limits are passed
        // without it.
        FormA(field, Digits("%05d", value, 4, raw67Shifted ? 1 : 0));
    } else if (source >= 3 && source <= 5) {
        switch (representation) {
            case 0:
            case 1: FormA(field, Digits("%05d", value, 4)); break;
            case 2: FormB(field, Digits("%05d", value, 5)); break;
            case 3: FormC(field, Digits("%05d", value, 4)); break;
            default: break;
        }
    }
}

}  // namespace

void MyEditChild::PaintBlockBox(ui::DC& dc) {
    const int X = EditorFrame.LadderXOffset, R = EditorFrame.LadderRowsPerPage;
    // Moves a box near the page's end up so that it stays within the page. With R = 8, a two-part
    // box on row 7 has Yr = 455 and d = -163, so it runs from 292 to 496, and rows 5 and 6 end at
    // 496 too. A single box on the last row moves up by one row, to the place of the row above.
    auto boxTop = [&](int v, bool twoPart) {
        const int Yr = 35 + 60 * v;
        int d = 0;
        if (twoPart && v >= R - 3) d = 60 * (R - v) - 223;
        else if (!twoPart && v == R - 1) d = -60;
        return Yr + d;
    };

    // Removal: the area the box took becomes white again.
    if (BlockBoxShown && (ModeFlags.BlockBoxKind == 0 || BlockBoxMoved || !ModeFlags.ViewBlockValues)) {
        const int YB = boxTop(ShownBoxRow, ShownBoxTwoPart);
        const int Yr = 35 + 60 * ShownBoxRow;
        const int bottom = std::max(YB + (ShownBoxTwoPart ? 205 : 103), Yr + 31);
        dc.FillRect({X + 467, std::min(YB, Yr + 30), X + 598, bottom}, ui::Brush(RGB(255, 255, 255)));
        BlockBoxShown = 0;
    }
    BlockBoxMoved = 0;
    if (!ModeFlags.ViewBlockValues || ModeFlags.BlockBoxKind == 0) return;

    const int kind = ModeFlags.BlockBoxKind, n = ModeFlags.BlockBoxNumber;
    const bool twoPart = ModeFlags.BlockBoxTwoPart != 0;
    // Kept for the next paint: the row and the part flag give the area to clear, and
    // DrawBlockValues compares the row to notice a move.
    ShownBoxRow = BlockBoxRow;
    ShownBoxKind = kind;
    ShownBoxNumber = n;
    ShownBoxTwoPart = ModeFlags.BlockBoxTwoPart;

    // The current values, fresh on every paint.
    BoxTexts& b = Box;
    // Set when the third or fourth value comes from an analog input and not from the record's
    // constant; the text loop then draws it in magenta.
    bool live3 = false, live4 = false;
    const SimulationStateRecord& s = Simulation;
    switch (kind) {
        case 1: {
            TimerRecord t = Timer(n);
            TimerValue(b.value[1], s.BlockCurrentValues.Timer[n], t.timeBase());
            if (twoPart) TimerValue(b.secondValue2, s.BlockCurrentValues.TimerSecond[n], t.secondTimeBase());
            break;
        }
        case 2: Put(b.value[1], "%04d  ", s.BlockCurrentValues.Counter[n]); break;
        case 3: {
            ControlBlockRecord f = ControlBlock(n);
            // Returns whether the value is live. Source 0 shows the stored constant with the label
            // " n", source 1 reads V3 and any other source V5. Both come in hundredths: 5000 shows
            // as "050.00".
            auto frequency = [&](char(&label)[3], char(&value)[7], int source, int constant) {
                if (source == 0) {
                    Put(label, " n");
                    FormB(value, Digits("%05d", constant, 5));
                    return false;
                }
                const int input = source == 1 ? 3 : 5;
                Put(label, "V%d", input);
                FormB(value, Digits("%05d", s.AnalogScaledValues[input][kFormHertz], 5));
                return true;
            };
            live3 = frequency(b.label[2], b.value[2], f.setFrequencySource(), f.setFrequency());
            live4 = frequency(b.label[3], b.value[3], f.segmentFrequencySource(), f.segmentFrequency());
            break;
        }
        case 4: {
            AnalogCompareRecord g = AnalogCompare(n);
            const int src = g.source(), rep = g.representation();
            const bool known = src >= 1 && src <= 7;
            int current = 0;
            // V3-V5 have one scaled value per representation, so the representation is checked
            // before it is used as an index; the other known sources have a single raw value.
            if (src >= 3 && src <= 5) current = rep >= 0 && rep < kAnalogForms ? s.AnalogScaledValues[src][rep] : 0;
            else if (known) current = s.AnalogRawValues[src];
            // An unknown source is passed as 0, which gives blanks instead of a misleading zero.
            AnalogValue(b.value[1], current, known ? src : 0, rep, ModeFlags.MonitorActive);
            // Mode 1 does not show the upper limit and mode 2 does not show the lower one; the
            // other modes show both.
            if (g.mode() != 1) AnalogValue(b.value[2], g.upperLimit(), src, rep, false);
            else Put(b.value[2], "      ");
            if (g.mode() != 2) AnalogValue(b.value[3], g.lowerLimit(), src, rep, false);
            else Put(b.value[3], "      ");
            break;
        }
        case 5: Put(b.value[1], "%05d ", int(s.BlockCurrentValues.Encoder[n])); break;
    }

    const int v = BlockBoxRow, Yr = 35 + 60 * v, YB = boxTop(v, twoPart);
    // Frame.
    dc.SelectObject(GetPen(kPenBlack1));
    // The joining line stays at the height of the coil's own row, even when the box has been moved
    // up, and then meets the frame further down its left side.
    Line(dc, X + 467, Yr + 30, X + 476, Yr + 30);
    const int bottom = YB + (twoPart ? 204 : 102);
    Line(dc, X + 476, YB, X + 596, YB);
    Line(dc, X + 596, YB, X + 596, bottom);
    Line(dc, X + 596, bottom, X + 476, bottom);
    Line(dc, X + 476, bottom, X + 476, YB);
    if (twoPart) {
        dc.SelectObject(GetPen(kPenGreyDot));
        Line(dc, X + 476, YB + 102, X + 596, YB + 102);
    }
    // Block drawing.
    dc.SelectObject(GetPen(kPenBlack2));
    // Draws the two brackets and the pins around them. Each pin on the left lies 9 pixels below
    // the top of its label, so top + 43 belongs to label[1] and top + 77 to label[3]. The second
    // part of a timer has only the common two pins.
    auto block = [&](int top, bool second) {
        Line(dc, X + 504, top + 26, X + 504, top + 77);
        Line(dc, X + 568, top + 26, X + 568, top + 77);
        for (int y : {top + 26, top + 77}) {
            Line(dc, X + 504, y, X + 508, y);
            Line(dc, X + 564, y, X + 568, y);
        }
        Line(dc, X + 568, top + 60, X + 572, top + 60);
        Line(dc, X + 500, top + 43, X + 504, top + 43);
        if (second) return;
        const int mode = kind == 1 ? Timer(n).mode() : 0;
        // The pin of the reset contact in label[3]. Timers in modes 1, 5 and 7 are drawn without
        // it.
        if (kind == 2 || kind == 5 || (kind == 1 && mode != 1 && mode != 5 && mode != 7))
            Line(dc, X + 500, top + 77, X + 504, top + 77);
        if (kind == 3) {
            Line(dc, X + 500, top + 26, X + 504, top + 26);
            Line(dc, X + 500, top + 60, X + 504, top + 60);
        }
    };
    block(YB, false);
    if (twoPart) block(YB + 102, true);

    // Texts.
    const bool magenta2 = kind == 1 || kind == 2 || kind == 4 || kind == 5;
    dc.SetTextColor(kBlack);
    dc.TextOut(X + 572, YB + 51, b.name);
    for (int i = 0; i < 4; ++i) {
        const int y = YB + 17 + 17 * i;
        dc.SetTextColor(kBlack);
        dc.TextOut(X + 484, y, b.label[i]);
        const bool magenta = (i == 1 && magenta2) || (i == 2 && live3) || (i == 3 && live4);
        dc.SetTextColor(magenta ? kMagenta : kBlack);
        dc.TextOut(X + 512, y, b.value[i]);
    }
    if (twoPart) {
        dc.SetTextColor(kBlack);
        dc.TextOut(X + 572, YB + 153, b.secondName);
        dc.TextOut(X + 484, YB + 136, b.secondLabel2);
        dc.TextOut(X + 484, YB + 170, b.secondLabel4);
        // The second part repeats the mode from the first. Its lines are the first part's offsets
        // plus 102: 119 is 102 + 17, and 170 is 102 + 68.
        dc.TextOut(X + 512, YB + 119, b.value[0]);
        dc.SetTextColor(kMagenta);
        dc.TextOut(X + 512, YB + 136, b.secondValue2);
        dc.SetTextColor(kBlack);
        dc.TextOut(X + 512, YB + 153, b.secondValue3);
        dc.TextOut(X + 512, YB + 170, b.value[3]);
    }
    dc.SetTextColor(kBlack);
    // Tells the next paint that there is a box to clear; the removal step above sets it back to 0.
    BlockBoxShown = 1;
}
