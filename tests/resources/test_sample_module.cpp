// The table compiler's output, checked byte by byte on a module small
// enough to work out by hand: string escapes, menu trees, panes, and BMP
// files at 1, 4 and 24 bits per pixel (rows bottom-up, padded to four bytes,
// the leftmost pixel in the high bits).
#include "resources/orvres_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Declared by hand with C linkage; the name must match the function in the generated source, or
// the test program does not link.
extern "C" const OrvresModule *orvres_sample_module(void);

namespace {

const OrvresModule &Sample() { return *orvres_sample_module(); }

// The range is not checked here. Callers assert bmp_size first, which keeps the reads inside the
// file. The copy lets a failed comparison print the bytes.
std::vector<unsigned char> Bytes(const OrvresBitmap &b, size_t from, size_t n) {
    return std::vector<unsigned char>(b.bmp + from, b.bmp + from + n);
}

TEST(OrvresSampleModule, StringsAreSortedAndDecoded) {
    const OrvresModule &m = Sample();
    EXPECT_TRUE(orvres::CheckModule(&m).empty());
    ASSERT_EQ(m.string_count, 2);
    EXPECT_EQ(m.strings[0].id, 3);
    EXPECT_STREQ(m.strings[0].text, "line\nbreak");  // a NUL ends the text
    EXPECT_EQ(m.strings[1].id, 7);
    EXPECT_STREQ(m.strings[1].text, "tab\tquote\"back\\slash");
}

TEST(OrvresSampleModule, MenusKeepTheirTree) {
    const OrvresMenu *menu = orvres::FindMenu(Sample(), 9);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->item_count, 2);
    const OrvresMenuItem &popup = menu->items[0];
    EXPECT_EQ(popup.kind, ORVRES_MENU_POPUP);
    EXPECT_STREQ(popup.text, "P");
    // ASSERT and not EXPECT, because the next lines index the children and must not run with fewer
    // than two.
    ASSERT_EQ(popup.child_count, 2);
    EXPECT_EQ(popup.children[0].kind, ORVRES_MENU_COMMAND);
    EXPECT_EQ(popup.children[0].id, 5);
    EXPECT_EQ(popup.children[1].kind, ORVRES_MENU_SEPARATOR);
    EXPECT_EQ(menu->items[1].id, 6);
    EXPECT_EQ(menu->items[1].child_count, 0);
    // An item without children has a null pointer beside its count of 0, so code that walks the
    // tree has to go by the count.
    EXPECT_EQ(menu->items[1].children, nullptr);
}

TEST(OrvresSampleModule, PanesRepeatAControlWithItsOwnIdsAndTexts) {
    const OrvresDialog *d = orvres::FindDialog(Sample(), 4);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->frame, static_cast<unsigned>(ORVRES_F_CAPTION | ORVRES_F_SYSMENU));
    EXPECT_EQ(d->font_points, 8);
    ASSERT_EQ(d->control_count, 4);
    struct Expect {
        int id, x;
        const char *text;
    } want[] = {{11, 1, "shared"}, {12, 21, "own"}, {13, 41, "shared"}};
    // The three repeats lie 20 units apart, x = 1, 21, 41, on the same y. The middle one replaces
    // the shared text with its own. The fourth control is no repeat and is checked for its styles
    // alone.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d->controls[i].kind, ORVRES_TEXT);
        EXPECT_EQ(d->controls[i].id, want[i].id);
        EXPECT_EQ(d->controls[i].x, want[i].x);
        EXPECT_EQ(d->controls[i].y, 2);
        EXPECT_STREQ(d->controls[i].text, want[i].text);
    }
    EXPECT_EQ(d->controls[3].styles, static_cast<unsigned>(ORVRES_S_HIDDEN | ORVRES_S_DISABLED));
}

TEST(OrvresSampleModule, OneBitRows) {
    const OrvresBitmap *b = orvres::FindBitmap(Sample(), "ONE");
    ASSERT_NE(b, nullptr);
    // File header 14, info header 40, two palette entries of 4 bytes, two rows padded to 4 bytes.
    // The palette therefore starts at 54 and the pixels at 62.
    ASSERT_EQ(b->bmp_size, 14u + 40 + 2 * 4 + 2 * 4);
    EXPECT_EQ(Bytes(*b, 54, 8), (std::vector<unsigned char>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}));
    // Bottom row ".#." first, then the top row "#..".
    EXPECT_EQ(Bytes(*b, 62, 8), (std::vector<unsigned char>{0x40, 0, 0, 0, 0x80, 0, 0, 0}));
}

TEST(OrvresSampleModule, FourBitPaletteAndNibbles) {
    const OrvresBitmap *b = orvres::FindBitmap(Sample(), "four");
    ASSERT_NE(b, nullptr);
    // The palette has all 16 entries although the picture uses three, so the pixels start at 54 +
    // 64 = 118.
    ASSERT_EQ(b->bmp_size, 14u + 40 + 16 * 4 + 2 * 4);
    // Entries are stored blue, green, red, then a zero byte: the colour 112233 becomes 33 22 11
    // 00.
    EXPECT_EQ(Bytes(*b, 54, 12), (std::vector<unsigned char>{0, 0, 0, 0, 0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0}));
    EXPECT_EQ(Bytes(*b, 66, 4), (std::vector<unsigned char>{0, 0, 0, 0}));  // unused entries are black
    // Bottom row "cba" = 2 1 0, top row "abc" = 0 1 2.
    EXPECT_EQ(Bytes(*b, 118, 8), (std::vector<unsigned char>{0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0}));
}

TEST(OrvresSampleModule, TwentyFourBitPixelsAreBlueGreenRed) {
    const OrvresBitmap *b = orvres::FindBitmap(Sample(), "true");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->height, 3);
    // There is no palette at this depth. A row of two pixels takes 6 bytes and is padded to 8.
    ASSERT_EQ(b->bmp_size, 14u + 40 + 3 * 8);
    EXPECT_EQ(Bytes(*b, 54, 24), (std::vector<unsigned char>{
                                     0, 0, 0xFF, 0, 0, 0xFF, 0, 0,     // "rr"
                                     0, 0xFF, 0, 0, 0, 0xFF, 0, 0,     // "gr"
                                     0, 0, 0xFF, 0, 0xFF, 0, 0, 0}));  // "rg"
}

}  // namespace
