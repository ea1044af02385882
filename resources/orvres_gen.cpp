// orvres_gen - compiles resource tables (strings, menus, dialog templates,
// pixel-art bitmaps) into one C++ source that defines an OrvresModule.
//
//   orvres_gen --function NAME --output FILE.cpp TABLE...
//
// The table language is written down at the top of each table file. Any
// fault in a table stops the build with "file:line: reason".
#include "resources/orvres.h"
#include "resources/orvres_names.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- the parsed tables -----------------------------------------------------

struct MenuItem {
    int kind = ORVRES_MENU_COMMAND;
    int id = 0;
    std::string text;
    std::vector<MenuItem> children;
};

struct Menu {
    int id = 0;
    std::vector<MenuItem> items;
};

struct Control {
    unsigned kind = 0;
    int id = 0;
    std::string text;
    unsigned styles = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct Dialog {
    int id = 0;
    std::string caption;
    unsigned frame = 0;
    int cx = 0, cy = 0;
    std::string font;
    int font_points = 0;
    std::vector<Control> controls;
};

struct Bitmap {
    std::string name;
    int width = 0, height = 0, bpp = 0;
    std::vector<unsigned char> bmp;
};

struct Tables {
    std::map<int, std::string> strings;
    std::map<int, Menu> menus;
    std::map<int, Dialog> dialogs;
    std::vector<Bitmap> bitmaps;
};

// ---- lines and tokens ------------------------------------------------------

struct Token {
    std::string word;   // a bare word, or the part before '=' of ID="TEXT"
    std::string text;   // the decoded text of a quoted string
    bool quoted = false;
    bool assigned = false;  // ID="TEXT"
};

struct Line {
    std::string file;
    int number = 0;
    int indent = 0;
    std::string raw;  // without the indentation
    std::vector<Token> tokens;

    [[noreturn]] void Fail(const std::string &why) const {
        throw TableError(file + ":" + std::to_string(number) + ": " + why);
    }
};

std::string ReadQuoted(const Line &line, const std::string &s, size_t &i) {
    // s[i] is the opening quotation mark.
    std::string out;
    for (++i; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            ++i;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == s.size()) break;
        switch (s[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '0': out += '\0'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            default: line.Fail(std::string("unknown escape \\") + s[i]);
        }
    }
    line.Fail("text without its closing quotation mark");
}

std::vector<Token> Tokenize(const Line &line) {
    std::vector<Token> tokens;
    const std::string &s = line.raw;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        Token t;
        if (s[i] == '"') {
            t.quoted = true;
            t.text = ReadQuoted(line, s, i);
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '"') t.word += s[i++];
            if (i < s.size() && s[i] == '"') {
                if (t.word.empty() || t.word.back() != '=')
                    line.Fail("a text must stand apart or follow ID=");
                t.word.pop_back();
                t.assigned = true;
                t.text = ReadQuoted(line, s, i);
            }
        }
        if (i < s.size() && s[i] != ' ') line.Fail("tokens must be separated by blanks");
        tokens.push_back(std::move(t));
    }
    return tokens;
}

std::vector<Line> ReadLines(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(path + ": cannot open");
    std::vector<Line> lines;
    std::string s;
    int number = 0;
    while (std::getline(in, s)) {
        ++number;
        if (!s.empty() && s.back() == '\r') s.pop_back();
        Line line;
        line.file = path;
        line.number = number;
        size_t first = s.find_first_not_of(' ');
        if (first == std::string::npos || s[first] == '#') continue;
        if (s.find('\t') != std::string::npos && s.find('\t') < first)
            line.Fail("indent with blanks, not tabs");
        line.indent = static_cast<int>(first);
        line.raw = s.substr(first);
        if (line.raw[0] != '|') line.tokens = Tokenize(line);  // pixel rows are not tokens
        lines.push_back(std::move(line));
    }
    return lines;
}

// ---- small parsers ---------------------------------------------------------

int ParseInt(const Line &line, const std::string &word, const char *what) {
    if (word.empty()) line.Fail(std::string("missing ") + what);
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used, 10);
    } catch (const std::exception &) {
        used = 0;
    }
    if (used != word.size()) line.Fail(std::string("bad ") + what + " '" + word + "'");
    return value;
}

int ParseId(const Line &line, const std::string &word) {
    int id = ParseInt(line, word, "id");
    if (id < 0 || id > 65535) line.Fail("id out of 0..65535");
    return id;
}

// "W x H" written as one word: 175x215
void ParseSize(const Line &line, const std::string &word, int &w, int &h) {
    size_t x = word.find('x');
    if (x == std::string::npos) line.Fail("size must read WxH");
    w = ParseInt(line, word.substr(0, x), "width");
    h = ParseInt(line, word.substr(x + 1), "height");
    if (w <= 0 || h <= 0) line.Fail("size must be positive");
}

// "X,Y,CX,CY"
void ParseRect(const Line &line, const std::string &word, Control &c) {
    int v[4];
    size_t start = 0;
    for (int k = 0; k < 4; ++k) {
        size_t comma = word.find(',', start);
        if ((k < 3) != (comma != std::string::npos)) line.Fail("position must read X,Y,CX,CY");
        v[k] = ParseInt(line, word.substr(start, comma - start), "position");
        start = comma + 1;
    }
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] + v[2] > 32767 || v[1] + v[3] > 32767)
        line.Fail("position out of range");
    c.x = v[0];
    c.y = v[1];
    c.cx = v[2];
    c.cy = v[3];
}

const Token &Need(const Line &line, size_t k, const char *what) {
    if (k >= line.tokens.size()) line.Fail(std::string("missing ") + what);
    return line.tokens[k];
}

const std::string &NeedText(const Line &line, size_t k, const char *what) {
    const Token &t = Need(line, k, what);
    if (!t.quoted) line.Fail(std::string(what) + " must be a quoted text");
    return t.text;
}

const std::string &NeedWord(const Line &line, size_t k, const char *what) {
    const Token &t = Need(line, k, what);
    if (t.quoted || t.assigned) line.Fail(std::string("expected ") + what);
    return t.word;
}

// Words naming bits of `names`, from tokens[k] up to the word `stop`; leaves
// k at the stop word.
template <class List>
unsigned ParseFlags(const Line &line, size_t &k, const List &names, const char *stop, const char *what) {
    unsigned bits = 0;
    for (;; ++k) {
        const std::string &w = NeedWord(line, k, (std::string(what) + " or " + stop).c_str());
        if (w == stop) return bits;
        unsigned bit = 0;
        if (!orvres::ValueOf(names, w, bit)) line.Fail("unknown " + std::string(what) + " '" + w + "'");
        bits |= bit;
    }
}

// ---- strings ---------------------------------------------------------------

void ParseString(const Line &line, Tables &t) {
    if (line.tokens.size() != 3) line.Fail("a string reads: - ID \"TEXT\"");
    int id = ParseId(line, NeedWord(line, 1, "id"));
    const std::string &text = NeedText(line, 2, "text");
    if (!t.strings.emplace(id, text).second) line.Fail("string " + std::to_string(id) + " twice");
}

// ---- menus -----------------------------------------------------------------

// Reads the items at `indent` starting at lines[k]; stops at the first line
// that is indented less.
std::vector<MenuItem> ParseMenuItems(const std::vector<Line> &lines, size_t &k, int indent) {
    std::vector<MenuItem> items;
    while (k < lines.size() && lines[k].indent >= indent) {
        const Line &line = lines[k];
        if (line.indent != indent) line.Fail("item indented too far");
        MenuItem item;
        const std::string &head = NeedWord(line, 0, "menu item");
        ++k;
        if (head == "separator") {
            if (line.tokens.size() != 1) line.Fail("a separator takes nothing more");
            item.kind = ORVRES_MENU_SEPARATOR;
        } else if (head == "popup") {
            if (line.tokens.size() != 2) line.Fail("a pop-up reads: popup \"TEXT\"");
            item.kind = ORVRES_MENU_POPUP;
            item.text = NeedText(line, 1, "pop-up text");
            item.children = ParseMenuItems(lines, k, indent + 2);
            if (item.children.empty()) line.Fail("pop-up without items");
        } else {
            if (line.tokens.size() != 2) line.Fail("a command reads: ID \"TEXT\"");
            item.kind = ORVRES_MENU_COMMAND;
            item.id = ParseId(line, head);
            if (item.id == 0) line.Fail("command id 0 is reserved");
            item.text = NeedText(line, 1, "command text");
        }
        items.push_back(std::move(item));
    }
    return items;
}

void CollectCommandIds(const Line &line, const std::vector<MenuItem> &items, std::set<int> &ids) {
    for (const MenuItem &i : items) {
        if (i.kind == ORVRES_MENU_COMMAND && !ids.insert(i.id).second)
            line.Fail("command " + std::to_string(i.id) + " twice in one menu");
        CollectCommandIds(line, i.children, ids);
    }
}

void ParseMenu(const std::vector<Line> &lines, size_t &k, Tables &t) {
    const Line &line = lines[k++];
    if (line.tokens.size() != 2) line.Fail("a menu reads: menu ID");
    Menu menu;
    menu.id = ParseId(line, NeedWord(line, 1, "menu id"));
    menu.items = ParseMenuItems(lines, k, 2);
    if (menu.items.empty()) line.Fail("menu without items");
    std::set<int> ids;
    CollectCommandIds(line, menu.items, ids);
    if (!t.menus.emplace(menu.id, std::move(menu)).second) line.Fail("menu twice");
}

// ---- dialogs ---------------------------------------------------------------

// KIND ID ["TEXT"] {STYLE} @ X,Y,CX,CY, or inside "panes N step DX" one id
// (optionally ID="TEXT") for each pane in place of the single id.
void ParseControls(const Line &line, int panes, int step, std::vector<Control> &out) {
    Control c;
    if (!orvres::ValueOf(orvres::kControlKindNames, NeedWord(line, 0, "control kind"), c.kind))
        line.Fail("unknown control kind '" + line.tokens[0].word + "'");
    size_t k = 1;
    std::vector<Control> pane(static_cast<size_t>(panes));
    for (int p = 0; p < panes; ++p, ++k) {
        const Token &t = Need(line, k, "control id");
        if (t.quoted || t.word.empty() || !std::isdigit(static_cast<unsigned char>(t.word[0])))
            line.Fail(panes == 1 ? std::string("missing control id")
                                 : "expected " + std::to_string(panes) + " control ids, one a pane");
        pane[static_cast<size_t>(p)].id = ParseId(line, t.word);
        if (t.assigned) pane[static_cast<size_t>(p)].text = t.text;
    }
    if (k < line.tokens.size() && line.tokens[k].quoted) c.text = line.tokens[k++].text;
    c.styles = ParseFlags(line, k, orvres::kControlStyleNames, "@", "style");
    ParseRect(line, NeedWord(line, k + 1, "position"), c);
    if (k + 2 != line.tokens.size()) line.Fail("nothing may follow the position");
    for (int p = 0; p < panes; ++p) {
        Control one = c;
        one.id = pane[static_cast<size_t>(p)].id;
        if (line.tokens[1 + static_cast<size_t>(p)].assigned) one.text = pane[static_cast<size_t>(p)].text;
        one.x += p * step;
        out.push_back(one);
    }
}

void ParseDialog(const std::vector<Line> &lines, size_t &k, Tables &t) {
    const Line &line = lines[k++];
    Dialog d;
    d.id = ParseId(line, NeedWord(line, 1, "dialog id"));
    d.caption = NeedText(line, 2, "caption");
    ParseSize(line, NeedWord(line, 3, "size"), d.cx, d.cy);
    size_t i = 4;
    d.frame = ParseFlags(line, i, orvres::kDialogFrameNames, "font", "frame");
    d.font = NeedText(line, i + 1, "font face");
    d.font_points = ParseInt(line, NeedWord(line, i + 2, "font size"), "font size");
    if (i + 3 != line.tokens.size()) line.Fail("nothing may follow the font size");

    while (k < lines.size() && lines[k].indent > 0) {
        const Line &cl = lines[k++];
        if (cl.indent != 2) cl.Fail("control indented too far");
        if (NeedWord(cl, 0, "control") != "panes") {
            ParseControls(cl, 1, 0, d.controls);
            continue;
        }
        // panes N step DX: the lines indented below hold one id per pane.
        if (cl.tokens.size() != 4 || NeedWord(cl, 2, "step") != "step")
            cl.Fail("panes read: panes N step DX");
        int n = ParseInt(cl, cl.tokens[1].word, "pane count");
        int step = ParseInt(cl, cl.tokens[3].word, "pane step");
        if (n < 1 || n > 16) cl.Fail("pane count out of 1..16");
        std::vector<std::vector<Control>> byPane(static_cast<size_t>(n));
        while (k < lines.size() && lines[k].indent > 2) {
            const Line &pl = lines[k++];
            if (pl.indent != 4) pl.Fail("pane control indented wrongly");
            std::vector<Control> row;
            ParseControls(pl, n, step, row);
            for (int p = 0; p < n; ++p) byPane[static_cast<size_t>(p)].push_back(row[static_cast<size_t>(p)]);
        }
        // Tab order runs through one pane before the next.
        for (auto &p : byPane) d.controls.insert(d.controls.end(), p.begin(), p.end());
    }
    std::set<int> ids;
    for (const Control &c : d.controls)
        if (!ids.insert(c.id).second) line.Fail("control " + std::to_string(c.id) + " twice in dialog");
    if (!t.dialogs.emplace(d.id, std::move(d)).second) line.Fail("dialog twice");
}

// ---- bitmaps ---------------------------------------------------------------

void Put16(std::vector<unsigned char> &b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(std::vector<unsigned char> &b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A Windows BMP file: file header, BITMAPINFOHEADER, palette, rows bottom-up
// padded to four bytes. `pixels` holds palette indexes, or 0xRRGGBB at 24 bits.
std::vector<unsigned char> EncodeBmp(int width, int height, int bpp, const std::vector<uint32_t> &palette,
                                     const std::vector<uint32_t> &pixels) {
    const uint32_t colours = bpp <= 8 ? (1u << bpp) : 0;
    const uint32_t stride = ((static_cast<uint32_t>(width) * bpp + 31) / 32) * 4;
    const uint32_t offset = 14 + 40 + 4 * colours;
    const uint32_t image = stride * static_cast<uint32_t>(height);
    std::vector<unsigned char> b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, offset + image);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(width));
    Put32(b, static_cast<uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<unsigned>(bpp));
    Put32(b, 0);  // BI_RGB
    Put32(b, image);
    Put32(b, 3780);  // 96 pixels an inch
    Put32(b, 3780);
    Put32(b, colours);
    Put32(b, 0);
    for (uint32_t i = 0; i < colours; ++i) {
        uint32_t rgb = i < palette.size() ? palette[i] : 0;
        b.push_back(static_cast<unsigned char>(rgb));
        b.push_back(static_cast<unsigned char>(rgb >> 8));
        b.push_back(static_cast<unsigned char>(rgb >> 16));
        b.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        std::vector<unsigned char> row(stride, 0);
        for (int x = 0; x < width; ++x) {
            uint32_t v = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bpp);
            if (bpp == 24) {
                row[bit / 8] = static_cast<unsigned char>(v);
                row[bit / 8 + 1] = static_cast<unsigned char>(v >> 8);
                row[bit / 8 + 2] = static_cast<unsigned char>(v >> 16);
            } else {
                // The leftmost pixel sits in the most significant bits.
                unsigned shift = 8 - static_cast<unsigned>(bpp) - bit % 8;
                row[bit / 8] = static_cast<unsigned char>(row[bit / 8] | (v << shift));
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

// bitmap NAME BPP, then "colour C RRGGBB" lines (palette order) and "|row|"
// lines of one character a pixel, top row first.
void ParseBitmap(const std::vector<Line> &lines, size_t &k, Tables &t) {
    const Line &line = lines[k++];
    if (line.tokens.size() != 3) line.Fail("a bitmap reads: bitmap NAME BPP");
    Bitmap bm;
    bm.name = NeedWord(line, 1, "bitmap name");
    bm.bpp = ParseInt(line, NeedWord(line, 2, "bits per pixel"), "bits per pixel");
    if (bm.bpp != 1 && bm.bpp != 4 && bm.bpp != 8 && bm.bpp != 24) line.Fail("bits per pixel must be 1, 4, 8 or 24");
    std::map<char, uint32_t> key;  // character -> palette index or RGB
    std::vector<uint32_t> palette, pixels;
    while (k < lines.size() && lines[k].indent > 0) {
        const Line &bl = lines[k++];
        if (bl.raw[0] == '|') {
            if (bl.raw.size() < 3 || bl.raw.back() != '|') bl.Fail("a row reads |PIXELS|");
            std::string row = bl.raw.substr(1, bl.raw.size() - 2);
            if (bm.height == 0) bm.width = static_cast<int>(row.size());
            if (static_cast<int>(row.size()) != bm.width) bl.Fail("rows differ in width");
            for (char c : row) {
                auto it = key.find(c);
                if (it == key.end()) bl.Fail(std::string("no colour for '") + c + "'");
                pixels.push_back(it->second);
            }
            ++bm.height;
            continue;
        }
        if (bl.tokens.size() != 3 || NeedWord(bl, 0, "colour") != "colour" || bl.tokens[1].word.size() != 1 ||
            bl.tokens[2].word.size() != 6)
            bl.Fail("a colour reads: colour C RRGGBB");
        if (bm.height > 0) bl.Fail("colours come before the rows");
        uint32_t rgb = 0;
        try {
            size_t used = 0;
            rgb = static_cast<uint32_t>(std::stoul(bl.tokens[2].word, &used, 16));
            if (used != 6) throw std::invalid_argument("hex");
        } catch (const std::exception &) {
            bl.Fail("colour must be six hex digits");
        }
        char c = bl.tokens[1].word[0];
        if (key.count(c)) bl.Fail("colour key twice");
        if (bm.bpp <= 8) {
            if (palette.size() == (1u << bm.bpp)) bl.Fail("more colours than the depth holds");
            key[c] = static_cast<uint32_t>(palette.size());
            palette.push_back(rgb);
        } else {
            key[c] = rgb;
        }
    }
    if (bm.height == 0) line.Fail("bitmap without rows");
    for (const Bitmap &other : t.bitmaps) {
        std::string a = other.name, b = bm.name;
        for (auto *s : {&a, &b})
            for (char &ch : *s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (a == b) line.Fail("bitmap " + bm.name + " twice");
    }
    bm.bmp = EncodeBmp(bm.width, bm.height, bm.bpp, palette, pixels);
    t.bitmaps.push_back(std::move(bm));
}

void ParseTable(const std::string &path, Tables &t) {
    std::vector<Line> lines = ReadLines(path);
    size_t k = 0;
    while (k < lines.size()) {
        const Line &line = lines[k];
        if (line.indent != 0) line.Fail("unexpected indentation");
        const std::string &head = NeedWord(line, 0, "entry");
        if (head == "-") {
            ParseString(line, t);
            ++k;
        } else if (head == "menu") {
            ParseMenu(lines, k, t);
        } else if (head == "dialog") {
            ParseDialog(lines, k, t);
        } else if (head == "bitmap") {
            ParseBitmap(lines, k, t);
        } else {
            line.Fail("unknown entry '" + head + "'");
        }
    }
}

// ---- output ----------------------------------------------------------------

std::string Literal(const std::string &s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '?': out += "\\?"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\%03o", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string StyleExpr(const orvres::NamedValue *names, size_t count, const char *prefix, unsigned bits) {
    std::string out;
    for (size_t i = 0; i < count; ++i)
        if (bits & names[i].value) {
            if (!out.empty()) out += " | ";
            std::string upper(names[i].name);
            for (char &c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out += prefix + upper;
        }
    return out.empty() ? "0u" : "(unsigned)(" + out + ")";
}

// Writes the arrays of one item list, children first, and returns its name.
std::string EmitMenuItems(std::ostream &o, const std::vector<MenuItem> &items, const std::string &name) {
    std::vector<std::string> childNames(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].children.empty())
            childNames[i] = EmitMenuItems(o, items[i].children, name + "_" + std::to_string(i));
    o << "const OrvresMenuItem " << name << "[] = {\n";
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem &m = items[i];
        o << "    {" << m.kind << ", " << m.id << ", " << Literal(m.text) << ", " << m.children.size() << ", "
          << (childNames[i].empty() ? "nullptr" : childNames[i]) << "},\n";
    }
    o << "};\n";
    return name;
}

const char *KindConstant(unsigned kind) {
    static const char *names[] = {"ORVRES_TEXT",     "ORVRES_CTEXT",    "ORVRES_RTEXT",  "ORVRES_EDIT",
                                  "ORVRES_COMBOBOX", "ORVRES_RADIO",    "ORVRES_CHECKBOX", "ORVRES_GROUPBOX",
                                  "ORVRES_ETCHED",   "ORVRES_PICTURE",  "ORVRES_TAB",    "ORVRES_SCROLLBAR",
                                  "ORVRES_BUTTON",   "ORVRES_DEFBUTTON", "ORVRES_GAUGE", "ORVRES_LISTBOX"};
    return kind < sizeof names / sizeof names[0] ? names[kind] : "-1";
}

void Emit(std::ostream &o, const Tables &t, const std::string &function) {
    o << "// Generated by orvres_gen from the resource tables; edit the tables, not this file.\n"
         "#include \"resources/orvres.h\"\n\n"
         "extern \"C\" const OrvresModule *"
      << function << "(void);\n\nnamespace {\n\n";

    if (!t.strings.empty()) {
        o << "const OrvresString kStrings[] = {\n";
        for (const auto &[id, text] : t.strings) o << "    {" << id << ", " << Literal(text) << "},\n";
        o << "};\n\n";
    }

    std::vector<std::string> menuItemNames;
    for (const auto &[id, menu] : t.menus) menuItemNames.push_back(EmitMenuItems(o, menu.items, "kMenu" + std::to_string(id)));
    if (!t.menus.empty()) {
        o << "\nconst OrvresMenu kMenus[] = {\n";
        size_t i = 0;
        for (const auto &[id, menu] : t.menus)
            o << "    {" << id << ", " << menu.items.size() << ", " << menuItemNames[i++] << "},\n";
        o << "};\n\n";
    }

    const size_t nStyles = sizeof orvres::kControlStyleNames / sizeof orvres::kControlStyleNames[0];
    const size_t nFrames = sizeof orvres::kDialogFrameNames / sizeof orvres::kDialogFrameNames[0];
    for (const auto &[id, d] : t.dialogs) {
        if (d.controls.empty()) continue;
        o << "const OrvresControl kDialog" << id << "[] = {\n";
        for (const Control &c : d.controls)
            o << "    {" << KindConstant(c.kind) << ", " << c.id << ", " << Literal(c.text) << ", "
              << StyleExpr(orvres::kControlStyleNames, nStyles, "ORVRES_S_", c.styles) << ", " << c.x << ", " << c.y
              << ", " << c.cx << ", " << c.cy << "},\n";
        o << "};\n";
    }
    if (!t.dialogs.empty()) {
        o << "\nconst OrvresDialog kDialogs[] = {\n";
        for (const auto &[id, d] : t.dialogs)
            o << "    {" << id << ", " << Literal(d.caption) << ", "
              << StyleExpr(orvres::kDialogFrameNames, nFrames, "ORVRES_F_", d.frame) << ", " << d.cx << ", " << d.cy
              << ", " << Literal(d.font) << ", " << d.font_points << ", " << d.controls.size() << ", "
              << (d.controls.empty() ? "nullptr" : "kDialog" + std::to_string(id)) << "},\n";
        o << "};\n\n";
    }

    for (size_t i = 0; i < t.bitmaps.size(); ++i) {
        o << "const unsigned char kBitmap" << i << "[] = {";
        for (size_t j = 0; j < t.bitmaps[i].bmp.size(); ++j)
            o << (j % 16 ? " " : "\n    ") << static_cast<int>(t.bitmaps[i].bmp[j]) << ",";
        o << "\n};\n";
    }
    if (!t.bitmaps.empty()) {
        o << "\nconst OrvresBitmap kBitmaps[] = {\n";
        for (size_t i = 0; i < t.bitmaps.size(); ++i) {
            const Bitmap &b = t.bitmaps[i];
            o << "    {" << Literal(b.name) << ", " << b.width << ", " << b.height << ", " << b.bpp << ", kBitmap" << i
              << ", " << b.bmp.size() << "u},\n";
        }
        o << "};\n\n";
    }

    auto part = [&](size_t n, const char *array) {
        return std::to_string(n) + ", " + (n ? array : "nullptr");
    };
    o << "const OrvresModule kModule = {\n    ORVRES_ABI_VERSION,\n    " << part(t.strings.size(), "kStrings")
      << ",\n    " << part(t.menus.size(), "kMenus") << ",\n    " << part(t.dialogs.size(), "kDialogs") << ",\n    "
      << part(t.bitmaps.size(), "kBitmaps") << ",\n};\n\n}  // namespace\n\n"
      << "extern \"C\" const OrvresModule *" << function << "(void) { return &kModule; }\n";
}

int Usage() {
    std::cerr << "usage: orvres_gen --function NAME --output FILE TABLE...\n";
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    std::string function, output;
    std::vector<std::string> tables;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--function" || a == "--output") && i + 1 < argc)
            (a == "--function" ? function : output) = argv[++i];
        else if (a.rfind("--", 0) == 0)
            return Usage();
        else
            tables.push_back(a);
    }
    if (function.empty() || output.empty() || tables.empty()) return Usage();
    try {
        Tables t;
        for (const std::string &path : tables) ParseTable(path, t);
        std::ostringstream code;
        Emit(code, t, function);
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out << code.str();
        if (!out) throw TableError(output + ": cannot write");
    } catch (const TableError &e) {
        std::cerr << "orvres_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
