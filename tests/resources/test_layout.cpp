// The dialog templates as a careful dialog designer leaves them: every
// control inside its dialog, no two visible controls on top of each other
// (a frame around its members aside), ids unique, texts that fit.
#include "resources/orvres_loader.h"
#include "tests/resources/library_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rect {
    int x, y, cx, cy;
};

Rect RectOf(const OrvresControl &c) { return {c.x, c.y, c.cx, c.cy}; }

bool Overlap(const Rect &a, const Rect &b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool Contains(const Rect &outer, const Rect &inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool IsFrame(const OrvresControl &c) {
    return c.kind == ORVRES_GROUPBOX || c.kind == ORVRES_ETCHED || c.kind == ORVRES_TAB;
}

// Width in dialog units of one line of text in the dialog font: the
// Chinese face draws ASCII at half the width of a Chinese character, and a
// dialog unit across is a quarter of the average (half-width) character.
int TextWidth(const std::string &line) {
    int w = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '&') {
            if (i + 1 < line.size() && line[i + 1] == '&') ++i;
            else continue;  // the mnemonic mark is not drawn
        }
        if (c < 0x80) w += 4;
        else if ((c & 0xC0) != 0x80) w += 8;  // the first byte of a wide character
    }
    return w;
}

// Where a one-line static text leaves a run of blanks for another control
// to stand in (a label "打印起止行=         到" with the from-field between
// "=" and "到", or "输出频率          Hz" with the reading before the unit):
// true when the other control's width lies within such a run.
bool StandsInBlanks(const OrvresControl &text, const OrvresControl &other) {
    if (text.kind > ORVRES_RTEXT || std::strchr(text.text, '\n')) return false;
    const std::string s = text.text;
    const int width = TextWidth(s);
    int left = text.x;  // where the text starts, by its alignment
    if (text.kind == ORVRES_RTEXT) left = text.x + text.cx - width;
    if (text.kind == ORVRES_CTEXT) left = text.x + (text.cx - width) / 2;
    for (size_t i = 0; i < s.size();) {
        size_t run = s.find("  ", i);
        if (run == std::string::npos) break;
        size_t end = s.find_first_not_of(' ', run);
        if (end == std::string::npos) end = s.size();
        const int from = left + TextWidth(s.substr(0, run));
        const int to = left + TextWidth(s.substr(0, end));
        if (other.x >= from && other.x + other.cx <= to) return true;
        i = end;
    }
    return false;
}

// The coil dialog swaps the fields of its function rows by coil kind: each
// set below shares one place, and the dialog shows at most one of a set.
bool SharesAPlaceByDesign(int dialog, int a, int b) {
    static const std::vector<std::set<int>> kCoilDialogPlaces = {
        {134, 109}, {141, 110}, {102, 153, 145}, {138, 111, 150}, {103, 151, 146}, {139, 152, 149, 148}};
    if (dialog != 31) return false;
    for (const std::set<int> &place : kCoilDialogPlaces)
        if (place.count(a) && place.count(b)) return true;
    return false;
}

std::vector<std::string> Lines(const char *text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l, '\n');) out.push_back(l);
    return out;
}

using OrvresLayout = OrvresLibraryTest;

TEST_F(OrvresLayout, ControlsLieInsideTheirDialogWithUniqueIds) {
    for (int i = 0; i < m_->dialog_count; ++i) {
        const OrvresDialog &d = m_->dialogs[i];
        std::set<int> ids;
        for (int k = 0; k < d.control_count; ++k) {
            const OrvresControl &c = d.controls[k];
            EXPECT_TRUE(ids.insert(c.id).second) << "dialog " << d.id << ": id " << c.id << " twice";
            EXPECT_TRUE(c.cx > 0 && c.cy > 0) << "dialog " << d.id << " control " << c.id;
            EXPECT_TRUE(Contains({0, 0, d.cx, d.cy}, RectOf(c)))
                << "dialog " << d.id << " (" << d.cx << "x" << d.cy << "): control " << c.id << " at " << c.x
                << "," << c.y << "," << c.cx << "," << c.cy << " leaves it";
        }
    }
}

TEST_F(OrvresLayout, VisibleControlsDoNotOverlapExceptInsideAFrame) {
    for (int i = 0; i < m_->dialog_count; ++i) {
        const OrvresDialog &d = m_->dialogs[i];
        for (int a = 0; a < d.control_count; ++a)
            for (int b = a + 1; b < d.control_count; ++b) {
                const OrvresControl &p = d.controls[a], &q = d.controls[b];
                if ((p.styles | q.styles) & ORVRES_S_HIDDEN) continue;
                if (!Overlap(RectOf(p), RectOf(q))) continue;
                bool framed = (IsFrame(p) && Contains(RectOf(p), RectOf(q))) ||
                              (IsFrame(q) && Contains(RectOf(q), RectOf(p)));
                bool meant = StandsInBlanks(p, q) || StandsInBlanks(q, p) || SharesAPlaceByDesign(d.id, p.id, q.id);
                EXPECT_TRUE(framed || meant)
                    << "dialog " << d.id << ": controls " << p.id << " and " << q.id << " overlap";
            }
    }
}

TEST_F(OrvresLayout, TextsFitTheirControls) {
    for (int i = 0; i < m_->dialog_count; ++i) {
        const OrvresDialog &d = m_->dialogs[i];
        for (int k = 0; k < d.control_count; ++k) {
            const OrvresControl &c = d.controls[k];
            int room = c.cx;  // what is left across for the text
            switch (c.kind) {
                case ORVRES_TEXT: case ORVRES_CTEXT: case ORVRES_RTEXT: break;
                case ORVRES_BUTTON: case ORVRES_DEFBUTTON: room -= 4; break;
                case ORVRES_RADIO: room -= 10; break;
                case ORVRES_CHECKBOX: room -= (c.styles & ORVRES_S_PUSHLIKE) ? 2 : 10; break;
                case ORVRES_GROUPBOX: room -= 10; break;
                default: continue;
            }
            std::vector<std::string> lines = Lines(c.text);
            for (const std::string &l : lines)
                EXPECT_LE(TextWidth(l), room) << "dialog " << d.id << " control " << c.id << ": \"" << l << "\"";
            if (c.kind <= ORVRES_RTEXT) {
                EXPECT_LE(static_cast<int>(lines.size()) * 8, c.cy) << "dialog " << d.id << " control " << c.id;
            }
        }
    }
}

TEST_F(OrvresLayout, PicturesNameABitmapOfTheLibrary) {
    for (int i = 0; i < m_->dialog_count; ++i)
        for (int k = 0; k < m_->dialogs[i].control_count; ++k) {
            const OrvresControl &c = m_->dialogs[i].controls[k];
            if (c.kind != ORVRES_PICTURE) continue;
            EXPECT_NE(orvres::FindBitmap(*m_, c.text), nullptr) << "dialog " << m_->dialogs[i].id << ": " << c.text;
        }
}

}  // namespace
