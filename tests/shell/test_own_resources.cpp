// The program's own resources: the splash and progress dialogs, the pictures
// with the sizes the tool bars, the contact dialog and the ladder view expect,
// the tool cursors and the validator messages.
#include <gtest/gtest.h>

#include <string>

#include "resources/orvres_loader.h"

extern "C" const OrvresModule* cvorven_own_module(void);

namespace {

const OrvresModule& Own() { return *cvorven_own_module(); }

TEST(OwnResources, ModuleIsReadable) { EXPECT_EQ(orvres::CheckModule(&Own()), ""); }

TEST(OwnResources, PicturesHaveTheirSizes) {
    struct Case {
        const char* name;
        int width, height, bpp;
    };
    const Case cases[] = {
        {"StartLogo", 338, 216, 24}, {"STR", 30, 30, 4}, {"STRNOT", 30, 30, 4},
        // main tool bar
        {"1", 20, 20, 4}, {"5", 20, 20, 4}, {"9", 20, 20, 4}, {"16", 20, 20, 4}, {"293", 20, 20, 4}, {"296", 20, 20, 4},
        // ladder tool bar: single and double width
        {"17", 20, 20, 4}, {"24", 20, 20, 4}, {"290", 20, 20, 4},
        {"18", 40, 20, 4}, {"23", 40, 20, 4}, {"294", 40, 20, 4}, {"295", 40, 20, 4},
        {"288", 60, 60, 4}, {"289", 60, 60, 4}, {"ICON1", 32, 32, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OrvresBitmap* b = orvres::FindBitmap(Own(), c.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, c.width);
        EXPECT_EQ(b->height, c.height);
        EXPECT_EQ(b->bits_per_pixel, c.bpp);
    }
    for (int glyph : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 293, 296, 17, 18, 19, 20, 21, 23, 294, 295, 24, 26,
                      27, 28, 29, 290})
        EXPECT_NE(orvres::FindBitmap(Own(), std::to_string(glyph)), nullptr) << glyph;
    for (int n = 1; n <= 36; ++n) EXPECT_NE(orvres::FindBitmap(Own(), "CURSOR" + std::to_string(n)), nullptr) << n;
}

// The ladder view ANDs cells with 288 (teal) and clears them with 289 (white):
// each must be one solid colour. A 4-bit BMP keeps its palette after the
// 54-byte header and its pixels from the offset in bytes 10-13.
TEST(OwnResources, CellTintsAreSolid) {
    struct Case {
        const char* name;
        unsigned rgb;
    };
    for (const Case& c : {Case{"288", 0x008080}, Case{"289", 0xFFFFFF}}) {
        SCOPED_TRACE(c.name);
        const OrvresBitmap* b = orvres::FindBitmap(Own(), c.name);
        ASSERT_NE(b, nullptr);
        const unsigned char* bmp = b->bmp;
        const unsigned offset = bmp[10] | bmp[11] << 8 | bmp[12] << 16 | unsigned(bmp[13]) << 24;
        const unsigned stride = 32;  // 60 pixels at 4 bits, padded to four bytes
        const unsigned index = bmp[offset] >> 4;
        const unsigned char* entry = bmp + 54 + 4 * index;
        EXPECT_EQ(unsigned(entry[2] << 16 | entry[1] << 8 | entry[0]), c.rgb);
        for (unsigned row = 0; row < 60; ++row)
            for (unsigned x = 0; x < 30; ++x)
                ASSERT_EQ(bmp[offset + row * stride + x], index << 4 | index) << row << "," << x;
    }
}

TEST(OwnResources, SplashAndProgressDialogs) {
    struct Case {
        int id, cx, cy;
        const char* font;
    };
    for (const Case& c : {Case{25, 171, 110, "Courier New"}, Case{27, 137, 88, "Courier New"},
                          Case{7, 193, 25, "Times New Roman"}}) {
        SCOPED_TRACE(c.id);
        const OrvresDialog* d = orvres::FindDialog(Own(), c.id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cx, c.cx);
        EXPECT_EQ(d->cy, c.cy);
        EXPECT_STREQ(d->font, c.font);
        EXPECT_FALSE(d->frame & ORVRES_F_CAPTION);
    }
    for (int id : {25, 27}) {
        const OrvresControl* logo = orvres::FindControl(*orvres::FindDialog(Own(), id), 101);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->kind, ORVRES_PICTURE);
        EXPECT_NE(orvres::FindBitmap(Own(), logo->text), nullptr);
    }
    const OrvresDialog* progress = orvres::FindDialog(Own(), 7);
    EXPECT_EQ(orvres::FindControl(*progress, 101)->kind, ORVRES_TEXT);
    EXPECT_EQ(orvres::FindControl(*progress, 102)->kind, ORVRES_GAUGE);
}

TEST(OwnResources, ValidatorMessages) {
    EXPECT_STREQ(orvres::FindString(Own(), 32520)->text, "Input does not conform to picture:\n\"%s\"");
    EXPECT_STREQ(orvres::FindString(Own(), 32521)->text, "Invalid character in input");
    EXPECT_STREQ(orvres::FindString(Own(), 32522)->text, "Value is not in the range %ld to %ld.");
    EXPECT_STREQ(orvres::FindString(Own(), 32523)->text, "Input is not in valid-list");
}

}  // namespace
