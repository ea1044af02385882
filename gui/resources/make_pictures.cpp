// make_pictures.cpp - draws the program's own pictures (splash, tool-bar
// glyphs, contact pictures, cell tints, tool cursors, the frame icon) and
// writes them as a bitmap table for the resource compiler.
//
//   make_pictures OUTPUT
//
// Pictures at 4 bits a pixel use the standard 16 colours; the splash is 24
// bits. Cursors are "CURSOR<n>": hot spot at the top-left pixel, magenta clear.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Rgb = uint32_t;

// The standard 16 colours, with the key characters of the table.
struct PaletteEntry {
    char key;
    Rgb rgb;
};
constexpr PaletteEntry kPalette16[] = {
    {'k', 0x000000}, {'r', 0x800000}, {'g', 0x008000}, {'o', 0x808000},
    {'n', 0x000080}, {'p', 0x800080}, {'t', 0x008080}, {'s', 0xC0C0C0},
    {'d', 0x808080}, {'R', 0xFF0000}, {'G', 0x00FF00}, {'Y', 0xFFFF00},
    {'b', 0x0000FF}, {'F', 0xFF00FF}, {'a', 0x00FFFF}, {'w', 0xFFFFFF},
};
constexpr Rgb kBlack = 0x000000, kMaroon = 0x800000, kGreen = 0x008000, kOlive = 0x808000,
              kNavy = 0x000080, kTeal = 0x008080, kSilver = 0xC0C0C0, kGrey = 0x808080,
              kRed = 0xFF0000, kLime = 0x00FF00, kYellow = 0xFFFF00, kBlue = 0x0000FF,
              kMagenta = 0xFF00FF, kCyan = 0x00FFFF, kWhite = 0xFFFFFF;

// ---- a 5 x 7 pixel font --------------------------------------------------

const std::map<char, const char*>& Font() {
    static const std::map<char, const char*> font = {
        {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...##...#####.#...##...#####."},
        {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
        {'E', "######....####.#....#....#....#####"}, {'F', "######....####.#....#....#....#...."},
        {'G', ".###.#...##....#.####...##...#.####"}, {'H', "#...##...#######...##...##...##...#"},
        {'I', ".###...#....#....#....#....#...###."}, {'K', "#...##..#.#.#..##...#.#..#..#.#...#"},
        {'L', "#....#....#....#....#....#....#####"}, {'M', "#...###.###.#.##...##...##...##...#"},
        {'N', "#...###..##.#.##..###...##...##...#"}, {'O', ".###.#...##...##...##...##...#.###."},
        {'P', "####.#...##...#####.#....#....#...."}, {'Q', ".###.#...##...##...##.#.##..#..##.#"},
        {'R', "####.#...##...#####.#.#..#..#.#...#"}, {'S', ".#####....#.....###.....#....#####."},
        {'T', "#####..#....#....#....#....#....#.."}, {'U', "#...##...##...##...##...##...#.###."},
        {'V', "#...##...##...##...##...#.#.#...#.."}, {'W', "#...##...##...##.#.##.#.###.###...#"},
        {'X', "#...##...#.#.#...#...#.#.#...##...#"}, {'Y', "#...##...#.#.#...#....#....#....#.."},
        {'Z', "#####....#...#...#...#...#....#####"}, {'0', ".###.#...##..###.#.###..##...#.###."},
        {'1', "..#...##....#....#....#....#...###."}, {'2', ".###.#...#....#...#...#...#...#####"},
        {'3', ".###.#...#....#..##.....##...#.###."}, {'4', "...#...##..#.#.#..#.#####...#....#."},
        {'5', "######....####.....#....##...#.###."}, {'6', "..##..#...#....####.#...##...#.###."},
        {'7', "#####....#...#...#...#....#....#..."}, {'8', ".###.#...##...#.###.#...##...#.###."},
        {'9', ".###.#...##...#.####....#...#..##.."}, {'.', "..........................##...##.."},
        {'-', "...............#####..............."}, {'?', ".###.#...#....#...#...#.........#.."},
        {' ', "..................................."}, {'+', ".......#....#..#####..#....#......."},
    };
    for (const auto& [ch, rows] : font)
        if (std::string(rows).size() != 35) throw std::runtime_error(std::string("glyph ") + ch + " is not 5 x 7");
    return font;
}

// ---- a canvas --------------------------------------------------------------

struct Picture {
    int width, height;
    std::vector<Rgb> pixels;
    Picture(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}

    void Set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y * width + x)] = c;
    }
    Rgb Get(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {  // inclusive corners
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    void Frame(int x0, int y0, int x1, int y1, Rgb c) {
        Line(x0, y0, x1, y0, c);
        Line(x1, y0, x1, y1, c);
        Line(x1, y1, x0, y1, c);
        Line(x0, y1, x0, y0, c);
    }
    void Line(int x0, int y0, int x1, int y1, Rgb c) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Set(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
    }
    void Disc(int cx, int cy, int r, Rgb c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r + r) Set(cx + x, cy + y, c);
    }
    void Ring(int cx, int cy, int r, Rgb c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                const int d = x * x + y * y;
                if (d <= r * r + r && d >= (r - 1) * (r - 1) + (r - 1)) Set(cx + x, cy + y, c);
            }
    }
    // Text in the 5 x 7 font, each font pixel `scale` pixels square.
    void Text(int x, int y, const std::string& s, Rgb c, int scale = 1) {
        for (char ch : s) {
            const auto it = Font().find(ch);
            if (it == Font().end()) throw std::runtime_error(std::string("no glyph for ") + ch);
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (it->second[row * 5 + col] == '#')
                        Fill(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                             y + row * scale + scale - 1, c);
            x += 6 * scale;
        }
    }
    static int TextWidth(const std::string& s, int scale = 1) {
        return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
    }
    void Blit(const Picture& p, int x, int y) {
        for (int j = 0; j < p.height; ++j)
            for (int i = 0; i < p.width; ++i) Set(x + i, y + j, p.Get(i, j));
    }
};

// ---- the table writer ------------------------------------------------------

struct Writer {
    std::ofstream out;

    void Bitmap(const std::string& name, const Picture& p, int bpp) {
        out << "\nbitmap " << name << ' ' << bpp << '\n';
        std::map<Rgb, char> keys;
        if (bpp == 4) {
            for (const PaletteEntry& e : kPalette16) {
                keys[e.rgb] = e.key;
                char hex[8];
                std::snprintf(hex, sizeof hex, "%06X", e.rgb);
                out << "  colour " << e.key << ' ' << hex << '\n';
            }
            for (Rgb c : p.pixels)
                if (!keys.count(c)) throw std::runtime_error(name + ": a colour outside the 16");
        } else {
            // 24 bits: one key character for each colour used.
            static const std::string kKeys =
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$%&'()*+,-./:;<=>?@[]^_`{}~";
            for (Rgb c : p.pixels) {
                if (keys.count(c)) continue;
                if (keys.size() == kKeys.size()) throw std::runtime_error(name + ": too many colours");
                const char key = kKeys[keys.size()];
                keys[c] = key;
                char hex[8];
                std::snprintf(hex, sizeof hex, "%06X", c);
                out << "  colour " << key << ' ' << hex << '\n';
            }
        }
        for (int y = 0; y < p.height; ++y) {
            out << "  |";
            for (int x = 0; x < p.width; ++x) out << keys[p.Get(x, y)];
            out << "|\n";
        }
    }
};

// ---- ladder symbols, shared by the glyphs and the cursors ---------------

// A normally-open contact "-| |-" in a box of w x h at (x, y); `closed` adds
// the slash of a normally-closed one.
void Contact(Picture& p, int x, int y, int w, int h, Rgb c, bool closed) {
    const int mid = y + h / 2, l = x + w / 2 - 2, r = x + w / 2 + 2;
    p.Line(x, mid, l, mid, c);
    p.Line(r, mid, x + w - 1, mid, c);
    p.Line(l, y, l, y + h - 1, c);
    p.Line(r, y, r, y + h - 1, c);
    if (closed) p.Line(r + 1, y, l - 1, y + h - 1, c);
}

// A coil "-( )-".
void Coil(Picture& p, int x, int y, int w, int h, Rgb c) {
    const int mid = y + h / 2, l = x + w / 2 - 3, r = x + w / 2 + 3;
    p.Line(x, mid, l - 1, mid, c);
    p.Line(r + 1, mid, x + w - 1, mid, c);
    p.Line(l, y + 1, l, y + h - 2, c);
    p.Set(l + 1, y, c);
    p.Set(l + 1, y + h - 1, c);
    p.Line(r, y + 1, r, y + h - 2, c);
    p.Set(r - 1, y, c);
    p.Set(r - 1, y + h - 1, c);
}

// ---- the main tool bar -----------------------------------------------------

Picture Glyph() { return Picture(20, 20, kSilver); }

Picture Page(bool folded) {
    Picture p = Glyph();
    p.Fill(4, 2, 15, 17, kWhite);
    p.Frame(4, 2, 15, 17, kBlack);
    if (folded) {
        p.Fill(12, 2, 15, 5, kSilver);
        p.Line(11, 2, 15, 6, kBlack);
        p.Line(11, 2, 11, 6, kBlack);
        p.Line(11, 6, 15, 6, kBlack);
    }
    return p;
}

Picture NewGlyph() {
    Picture p = Page(true);
    for (int y = 9; y <= 14; y += 2) p.Line(6, y, 13, y, kGrey);
    return p;
}

Picture OpenGlyph() {
    Picture p = Glyph();
    p.Fill(2, 5, 8, 7, kOlive);
    p.Fill(2, 7, 15, 16, kOlive);
    for (int i = 0; i < 9; ++i) p.Line(5 + i / 3, 10 + i / 3, 18 - i / 3, 10 + i / 3, kYellow);
    p.Fill(4, 11, 17, 16, kYellow);
    p.Frame(2, 7, 15, 16, kBlack);
    p.Line(4, 10, 18, 10, kBlack);
    p.Line(18, 10, 16, 16, kBlack);
    return p;
}

Picture SaveGlyph() {
    Picture p = Glyph();
    p.Fill(2, 2, 17, 17, kNavy);
    p.Fill(5, 2, 14, 8, kWhite);
    p.Fill(5, 12, 14, 17, kSilver);
    p.Fill(11, 13, 12, 16, kNavy);
    p.Frame(2, 2, 17, 17, kBlack);
    return p;
}

Picture PrintGlyph() {
    Picture p = Glyph();
    p.Fill(6, 2, 13, 8, kWhite);
    p.Frame(6, 2, 13, 8, kBlack);
    p.Fill(2, 8, 17, 14, kGrey);
    p.Frame(2, 8, 17, 14, kBlack);
    p.Set(15, 10, kLime);
    p.Fill(5, 13, 14, 17, kWhite);
    p.Frame(5, 13, 14, 17, kBlack);
    return p;
}

Picture PreviewGlyph() {
    Picture p = Page(false);
    for (int y = 5; y <= 15; y += 2) p.Line(6, y, 13, y, kGrey);
    p.Disc(11, 10, 4, kCyan);
    p.Ring(11, 10, 4, kBlack);
    p.Line(14, 13, 18, 17, kBlack);
    p.Line(15, 13, 18, 16, kBlack);
    return p;
}

Picture LabelsGlyph() {
    Picture p = Glyph();
    for (int y = 4; y <= 15; ++y) p.Line(6, y, 17, y, kYellow);
    for (int i = 0; i < 6; ++i) p.Line(6 - i, 4 + i, 6 - i, 15 - i, kYellow);
    p.Line(1, 9, 6, 4, kBlack);
    p.Line(1, 10, 6, 15, kBlack);
    p.Line(6, 4, 17, 4, kBlack);
    p.Line(17, 4, 17, 15, kBlack);
    p.Line(6, 15, 17, 15, kBlack);
    p.Disc(5, 10, 1, kWhite);
    p.Text(10, 6, "A", kNavy);
    return p;
}

Picture ConnectGlyph() {
    Picture p = Glyph();
    p.Fill(1, 6, 6, 13, kGrey);
    p.Frame(1, 6, 6, 13, kBlack);
    p.Fill(13, 6, 18, 13, kGrey);
    p.Frame(13, 6, 18, 13, kBlack);
    p.Line(7, 9, 12, 9, kRed);
    p.Line(7, 10, 12, 10, kRed);
    p.Set(3, 8, kLime);
    p.Set(15, 8, kLime);
    return p;
}

Picture MonitorGlyph() {
    Picture p = Glyph();
    p.Fill(2, 2, 17, 13, kGrey);
    p.Frame(2, 2, 17, 13, kBlack);
    p.Fill(4, 4, 15, 11, kBlack);
    const int wave[] = {9, 8, 6, 5, 5, 6, 8, 9, 9, 8, 6, 5};
    for (int i = 0; i < 12; ++i) p.Set(4 + i, wave[i], kLime);
    p.Fill(8, 14, 11, 15, kGrey);
    p.Fill(5, 16, 14, 17, kGrey);
    p.Frame(5, 16, 14, 17, kBlack);
    return p;
}

Picture SimulateGlyph() {
    Picture p = Glyph();
    p.Line(2, 2, 2, 17, kBlue);
    p.Line(17, 2, 17, 17, kBlue);
    Contact(p, 2, 3, 9, 6, kBlue, false);
    p.Line(11, 6, 17, 6, kBlue);
    for (int y = 0; y < 9; ++y) p.Line(7, 9 + y, 7 + std::min(y, 8 - y) * 2, 9 + y, kGreen);
    return p;
}

Picture RunGlyph() {
    Picture p = Glyph();
    for (int y = 0; y < 15; ++y) {
        const int len = std::min(y, 14 - y);
        p.Line(5, 2 + y, 5 + len, 2 + y, kLime);
    }
    p.Line(5, 2, 5, 16, kGreen);
    p.Line(5, 2, 12, 9, kGreen);
    p.Line(5, 16, 12, 9, kGreen);
    return p;
}

Picture StopGlyph() {
    Picture p = Glyph();
    p.Fill(4, 4, 15, 15, kRed);
    p.Frame(4, 4, 15, 15, kMaroon);
    return p;
}

Picture LadderExitGlyph() {
    Picture p = Glyph();
    p.Line(3, 2, 3, 17, kBlue);
    p.Line(16, 2, 16, 17, kBlue);
    for (int y = 5; y <= 14; y += 9) p.Line(3, y, 16, y, kBlue);
    p.Line(5, 4, 14, 15, kRed);
    p.Line(6, 4, 15, 15, kRed);
    p.Line(14, 4, 5, 15, kRed);
    p.Line(15, 4, 6, 15, kRed);
    return p;
}

// An arrow between the drive (a box) and the PC (a screen); down reads.
Picture TransferGlyph(bool down) {
    Picture p = Glyph();
    p.Fill(1, 1, 7, 8, kGrey);
    p.Frame(1, 1, 7, 8, kBlack);
    p.Fill(3, 3, 5, 4, kLime);
    p.Fill(12, 11, 18, 16, kTeal);
    p.Frame(12, 11, 18, 16, kBlack);
    p.Line(14, 17, 16, 17, kBlack);
    const Rgb c = down ? kBlue : kRed;
    p.Line(6, 11, 13, 4, c);
    p.Line(7, 11, 13, 5, c);
    if (down) {
        p.Line(12, 10, 15, 10, c);
        p.Line(15, 7, 15, 10, c);
    } else {
        p.Line(4, 5, 7, 5, c);
        p.Line(4, 5, 4, 8, c);
    }
    return p;
}

Picture HelpGlyph() {
    Picture p = Glyph();
    p.Disc(9, 9, 8, kBlue);
    p.Text(7, 6, "?", kWhite);
    return p;
}

// ---- the ladder tool bar ---------------------------------------------------

// A contact tool: the contact over its letter.
Picture ContactTool(const std::string& letter) {
    Picture p = Glyph();
    Contact(p, 1, 1, 18, 9, kBlue, false);
    p.Text(10 - Picture::TextWidth(letter) / 2, 12, letter, kBlack);
    return p;
}

// A contact-or-coil tool: contact and coil side by side over the letter.
Picture ContactCoilTool(const std::string& letter) {
    Picture p(40, 20, kSilver);
    Contact(p, 1, 1, 18, 9, kBlue, false);
    Coil(p, 21, 1, 18, 9, kBlue);
    p.Text(20 - Picture::TextWidth(letter) / 2, 12, letter, kBlack);
    return p;
}

Picture ShortTool() {
    Picture p = Glyph();
    p.Fill(1, 9, 18, 10, kBlue);
    p.Text(5, 12, "--", kBlack);
    return p;
}

Picture LinkTool() {
    Picture p = Glyph();
    p.Line(1, 3, 9, 3, kBlue);
    p.Line(10, 16, 18, 16, kBlue);
    p.Fill(9, 3, 10, 16, kBlue);
    return p;
}

Picture DeleteTool() {
    Picture p = Glyph();
    p.Line(3, 3, 16, 16, kRed);
    p.Line(4, 3, 16, 15, kRed);
    p.Line(3, 4, 15, 16, kRed);
    p.Line(16, 3, 3, 16, kRed);
    p.Line(15, 3, 3, 15, kRed);
    p.Line(16, 4, 4, 16, kRed);
    return p;
}

Picture InsertLineTool() {
    Picture p = Glyph();
    p.Line(1, 2, 1, 17, kBlue);
    p.Line(18, 2, 18, 17, kBlue);
    p.Line(1, 4, 18, 4, kBlue);
    p.Line(1, 15, 18, 15, kBlue);
    p.Fill(9, 6, 10, 13, kGreen);
    p.Fill(6, 9, 13, 10, kGreen);
    return p;
}

Picture CommentTool() {
    Picture p = Glyph();
    p.Fill(2, 4, 17, 15, kYellow);
    p.Frame(2, 4, 17, 15, kBlack);
    p.Line(4, 7, 15, 7, kGrey);
    p.Line(4, 10, 15, 10, kGrey);
    p.Line(4, 13, 11, 13, kGrey);
    return p;
}

// ---- the tool cursors ------------------------------------------------------

Picture Cursor() {
    Picture p(32, 32, kMagenta);
    // The standard arrow, tip at the hot spot (0, 0).
    static const char* kArrow[] = {
        "X", "XX", "XwX", "XwwX", "XwwwX", "XwwwwX", "XwwwwwX", "XwwwwwwX", "XwwwwwwwX", "XwwwwwwwwX",
        "XwwwwwXXXXX", "XwwXwwX", "XwX XwwX", "XX  XwwX", "X    XwwX", "     XwwX", "      XX",
    };
    for (int y = 0; y < 17; ++y)
        for (int x = 0; kArrow[y][x]; ++x) {
            if (kArrow[y][x] == 'X') p.Set(x, y, kBlack);
            if (kArrow[y][x] == 'w') p.Set(x, y, kWhite);
        }
    return p;
}

// The badge beside the arrow: a white box at (12, 14)-(31, 31) to draw in.
Picture BadgeCursor() {
    Picture p = Cursor();
    p.Fill(12, 14, 31, 31, kWhite);
    p.Frame(12, 14, 31, 31, kBlack);
    return p;
}

void Forbidden(Picture& p, int cx, int cy, int r) {
    p.Ring(cx, cy, r, kRed);
    p.Ring(cx, cy, r - 1, kRed);
    p.Line(cx - r + 2, cy + r - 2, cx + r - 2, cy - r + 2, kRed);
    p.Line(cx - r + 2, cy + r - 3, cx + r - 3, cy - r + 2, kRed);
}

Picture ContactCursor(const std::string& letter, bool closed) {
    Picture p = BadgeCursor();
    Contact(p, 13, 16, 18, 7, kBlue, closed);
    p.Text(22 - Picture::TextWidth(letter) / 2, 24, letter, kBlack);
    return p;
}

// Cursor n as the editor's mouse editing uses it.
Picture ToolCursor(int n) {
    // The places where a tool may not act: its own cursor, forbidden.
    if (n == 21 || n == 23 || n == 27 || n == 29 || n == 31) {
        Picture p = ToolCursor(n - 1);
        Forbidden(p, 25, 25, 6);
        return p;
    }
    switch (n) {
        case 1: {
            Picture p = Cursor();
            p.Frame(14, 16, 29, 29, kBlue);
            return p;
        }
        case 3: return ContactCursor("I", false);
        case 5: return ContactCursor("Q", false);
        case 6: return ContactCursor("M", false);
        case 7: return ContactCursor("T", false);
        case 8: return ContactCursor("C", false);
        case 9: return ContactCursor("F", false);
        case 10: return ContactCursor("G", false);
        case 11: return ContactCursor("D", false);
        case 12: return ContactCursor("I", true);
        case 13: return ContactCursor("Q", true);
        case 14: return ContactCursor("M", true);
        case 15: return ContactCursor("T", true);
        case 16: return ContactCursor("C", true);
        case 17: return ContactCursor("F", true);
        case 18: return ContactCursor("G", true);
        case 19: return ContactCursor("D", true);
        case 32: return ContactCursor("H", false);
        case 33: return ContactCursor("H", true);
        case 34: return ContactCursor("F", false);
        case 35: return ContactCursor("F", true);
        case 4: {
            Picture p = Cursor();
            Forbidden(p, 22, 22, 8);
            return p;
        }
        case 24:
        case 25: {
            Picture p = BadgeCursor();
            Coil(p, 13, 16, 18, 9, kBlue);
            if (n == 25) p.Text(19, 24, "+", kGreen);
            return p;
        }
        case 20: {
            Picture p = BadgeCursor();
            p.Fill(14, 21, 29, 22, kBlue);
            return p;
        }
        case 22: {
            Picture p = BadgeCursor();
            p.Line(14, 17, 21, 17, kBlue);
            p.Fill(21, 17, 22, 28, kBlue);
            p.Line(22, 28, 29, 28, kBlue);
            return p;
        }
        case 26: {
            Picture p = BadgeCursor();
            p.Line(15, 17, 28, 28, kRed);
            p.Line(16, 17, 28, 27, kRed);
            p.Line(28, 17, 15, 28, kRed);
            p.Line(27, 17, 15, 27, kRed);
            return p;
        }
        case 28: {
            Picture p = BadgeCursor();
            p.Line(13, 18, 30, 18, kBlue);
            p.Line(13, 28, 30, 28, kBlue);
            p.Fill(21, 20, 22, 26, kGreen);
            p.Fill(18, 23, 25, 24, kGreen);
            return p;
        }
        case 30: {
            Picture p = BadgeCursor();
            p.Fill(14, 17, 29, 28, kYellow);
            p.Line(15, 20, 28, 20, kGrey);
            p.Line(15, 23, 28, 23, kGrey);
            p.Line(15, 26, 24, 26, kGrey);
            return p;
        }
        case 36: {
            Picture p = BadgeCursor();
            p.Fill(17, 22, 26, 29, kOlive);
            p.Ring(21, 21, 3, kBlack);
            p.Fill(17, 22, 26, 22, kBlack);
            return p;
        }
        default: return Cursor();  // 2: the plain arrow
    }
}

// ---- the splash, the contact pictures, the tints and the icon --------------

Picture StartLogo() {
    const int w = 338, h = 216;
    Picture p(w, h, 0);
    // A vertical gradient in 32 bands, dark at the top.
    for (int y = 0; y < h; ++y) {
        const int band = y * 32 / h;
        const int r = 10 + band * 1, g = 36 + band * 3, b = 84 + band * 4;
        p.Fill(0, y, w - 1, y, static_cast<Rgb>(r << 16 | g << 8 | b));
    }
    const Rgb shadow = 0x061830, white = 0xFFFFFF, light = 0xA8D8FF, amber = 0xFFB000;
    const std::string title = "ORVEN";
    const int tx = (w - Picture::TextWidth(title, 8)) / 2;
    p.Text(tx + 3, 21, title, shadow, 8);
    p.Text(tx, 18, title, white, 8);
    const std::string product = "CORVANE 1.9";
    p.Text((w - Picture::TextWidth(product, 3)) / 2, 88, product, light, 3);
    const std::string build = "1.9.070621";
    p.Text((w - Picture::TextWidth(build, 1)) / 2, 116, build, light, 1);
    // A two-rung ladder: rails, contacts and coils.
    const int left = 34, right = w - 35, top = 136, bottom = 198;
    p.Fill(left, top, left + 1, bottom, amber);
    p.Fill(right - 1, top, right, bottom, amber);
    for (int rung = 0; rung < 2; ++rung) {
        const int y = top + 5 + rung * 34, x = left + 2;
        Contact(p, x, y, 70, 15, amber, rung == 1);
        Contact(p, x + 70, y, 70, 15, amber, false);
        p.Line(x + 140, y + 7, right - 62, y + 7, amber);
        Coil(p, right - 61, y, 60, 15, amber);
    }
    p.Frame(0, 0, w - 1, h - 1, light);
    return p;
}

Picture ContactPicture(bool closed) {
    Picture p(30, 30, kWhite);
    Contact(p, 1, 7, 28, 16, kBlack, closed);
    return p;
}

Picture Icon() {
    Picture p(32, 32, kMagenta);
    p.Fill(5, 1, 26, 30, kSilver);
    p.Frame(5, 1, 26, 30, kBlack);
    p.Fill(8, 4, 23, 11, kBlack);
    p.Text(9, 5, "ORV", kLime);
    p.Fill(9, 15, 12, 17, kGreen);
    p.Fill(19, 15, 22, 17, kRed);
    for (int y = 21; y <= 27; y += 3) p.Line(8, y, 23, y, kGrey);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT\n");
        return 2;
    }
    try {
        Writer w{std::ofstream(argv[1], std::ios::binary)};
        if (!w.out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
        w.out << "# The program's own pictures, drawn by make_pictures; do not edit.\n";
        w.Bitmap("STARTLOGO", StartLogo(), 24);
        w.Bitmap("STR", ContactPicture(false), 4);
        w.Bitmap("STRNOT", ContactPicture(true), 4);
        // The main tool bar.
        w.Bitmap("1", NewGlyph(), 4);
        w.Bitmap("2", OpenGlyph(), 4);
        w.Bitmap("3", SaveGlyph(), 4);
        w.Bitmap("4", PrintGlyph(), 4);
        w.Bitmap("5", PreviewGlyph(), 4);
        w.Bitmap("9", LabelsGlyph(), 4);
        w.Bitmap("296", ConnectGlyph(), 4);
        w.Bitmap("10", MonitorGlyph(), 4);
        w.Bitmap("11", SimulateGlyph(), 4);
        w.Bitmap("12", RunGlyph(), 4);
        w.Bitmap("13", StopGlyph(), 4);
        w.Bitmap("293", LadderExitGlyph(), 4);
        w.Bitmap("14", TransferGlyph(true), 4);
        w.Bitmap("15", TransferGlyph(false), 4);
        w.Bitmap("16", HelpGlyph(), 4);
        // The ladder tool bar.
        w.Bitmap("17", ContactTool("I"), 4);
        w.Bitmap("18", ContactCoilTool("Q"), 4);
        w.Bitmap("19", ContactCoilTool("M"), 4);
        w.Bitmap("20", ContactCoilTool("T"), 4);
        w.Bitmap("21", ContactCoilTool("C"), 4);
        w.Bitmap("23", ContactCoilTool("G"), 4);
        w.Bitmap("294", ContactCoilTool("H"), 4);
        w.Bitmap("295", ContactCoilTool("F"), 4);
        w.Bitmap("24", ContactTool("D"), 4);
        w.Bitmap("26", ShortTool(), 4);
        w.Bitmap("27", LinkTool(), 4);
        w.Bitmap("28", DeleteTool(), 4);
        w.Bitmap("29", InsertLineTool(), 4);
        w.Bitmap("290", CommentTool(), 4);
        // The cell tints of the ladder view: teal for the cursor, white to clear.
        w.Bitmap("288", Picture(60, 60, kTeal), 4);
        w.Bitmap("289", Picture(60, 60, kWhite), 4);
        for (int n = 1; n <= 36; ++n) w.Bitmap("CURSOR" + std::to_string(n), ToolCursor(n), 4);
        w.Bitmap("ICON1", Icon(), 4);
        w.out.flush();
        if (!w.out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
