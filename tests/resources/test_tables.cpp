// The shape of the resource tables as the program relies on it.
#include "resources/orvres_loader.h"
#include "tests/resources/library_fixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>

#include <functional>
#include <set>
#include <string>

namespace {

using OrvresTables = OrvresLibraryTest;

// Reads the resource library's tables through m_ and holds them to the counts, orders and formats
// expected of them, changing nothing. Strings and dialogs must stand in strictly ascending id
// order, menus are walked down through their pop-ups, and bitmaps are checked byte by byte as BMP
// files. The last test opens the library itself and compares its exported entry with the module
// the loader hands out. ASSERT guards a pointer or count that later lines depend on, while EXPECT
// lets a loop report further mismatches.
TEST_F(OrvresTables, StringIdsAscendInThirtyFourBlocksOfSixteen) {
    ASSERT_EQ(m_->string_count, 429);
    std::set<int> blocks;
    for (int i = 0; i < m_->string_count; ++i) {
        // Strictly less, so a repeated id fails as well as a misplaced one. The first string has
        // no predecessor to compare with.
        if (i > 0) {
            EXPECT_LT(m_->strings[i - 1].id, m_->strings[i].id);
        }
        ASSERT_NE(m_->strings[i].text, nullptr);
        // Integer division gives the block: ids 1004 and 1007 fall in block 62, 1008 and 1010 in
        // block 63.
        blocks.insert(m_->strings[i].id / 16);
    }
    EXPECT_EQ(blocks.size(), 34u);
}

TEST_F(OrvresTables, MainMenuPopUpsStandAtFixedPositions) {
    const OrvresMenu *menu = orvres::FindMenu(*m_, 1000);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->item_count, 5);
    const char *expected[] = {"文件(&F)", "操作(&O)", "编辑(&E)", "查看(&V)", "帮助(&H)"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(menu->items[i].kind, ORVRES_MENU_POPUP);
        // A pop-up carries no command id, so it can only be found by its position or its text.
        EXPECT_EQ(menu->items[i].id, 0);
        EXPECT_STREQ(menu->items[i].text, expected[i]);
    }
    // Exit is the last File item: the recent files go in before it.
    const OrvresMenuItem &file = menu->items[0];
    EXPECT_EQ(file.children[file.child_count - 1].id, 108);
    // The tab of a menu text is a real tab character.
    EXPECT_STREQ(file.children[0].text, "新建(&N)...\tCtrl+N");
}

TEST_F(OrvresTables, MenuItemsAreWellFormed) {
    for (int i = 0; i < m_->menu_count; ++i) {
        // One set for each menu: a command may not repeat anywhere within a menu, even in
        // different pop-ups, but two menus may share it.
        std::set<int> ids;
        // A std::function, because the lambda has to call itself by name for nested pop-ups.
        std::function<void(const OrvresMenuItem *, int)> walk = [&](const OrvresMenuItem *items, int n) {
            for (int k = 0; k < n; ++k) {
                const OrvresMenuItem &it = items[k];
                switch (it.kind) {
                    case ORVRES_MENU_COMMAND:
                        EXPECT_GT(it.id, 0);
                        EXPECT_TRUE(ids.insert(it.id).second) << "command " << it.id << " twice";
                        EXPECT_EQ(it.child_count, 0);
                        break;
                    case ORVRES_MENU_SEPARATOR:
                        EXPECT_EQ(it.id, 0);
                        EXPECT_STREQ(it.text, "");
                        break;
                    case ORVRES_MENU_POPUP:
                        // ASSERT returns from this call of walk only, so the rest of this level is
                        // skipped and the outer levels go on.
                        ASSERT_GT(it.child_count, 0);
                        walk(it.children, it.child_count);
                        break;
                    default:
                        ADD_FAILURE() << "menu item kind " << it.kind;
                }
            }
        };
        walk(m_->menus[i].items, m_->menus[i].item_count);
    }
}

// Assembled byte by byte, so neither alignment nor the host's byte order matters. The top byte is
// widened to unsigned first, since shifting it by 24 as an int could reach the sign bit.
uint32_t Le32(const unsigned char *p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const unsigned char *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

TEST_F(OrvresTables, BitmapsAreWholeBmpFilesOfTheirSizeAndDepth) {
    struct Case {
        const char *name;
        int width, height, bpp;
        uint32_t colours;  // palette entries
    } cases[] = {{"AA", 48, 64, 4, 16}, {"ABOUT02", 45, 38, 24, 0}};
    ASSERT_EQ(m_->bitmap_count, 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OrvresBitmap *b = orvres::FindBitmap(*m_, c.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, c.width);
        EXPECT_EQ(b->height, c.height);
        EXPECT_EQ(b->bits_per_pixel, c.bpp);
        // The 14-byte file header and the 40-byte info header must be there before any field is
        // read.
        ASSERT_GE(b->bmp_size, 54u);
        const unsigned char *h = b->bmp;
        EXPECT_EQ(h[0], 'B');
        EXPECT_EQ(h[1], 'M');
        EXPECT_EQ(Le32(h + 2), b->bmp_size);
        EXPECT_EQ(Le32(h + 14), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(static_cast<int>(Le32(h + 18)), c.width);
        EXPECT_EQ(static_cast<int>(Le32(h + 22)), c.height);  // bottom-up
        EXPECT_EQ(Le16(h + 26), 1);
        EXPECT_EQ(Le16(h + 28), c.bpp);
        EXPECT_EQ(Le32(h + 30), 0u);  // uncompressed
        EXPECT_EQ(Le32(h + 46), c.colours);
        // Each row is padded to a multiple of 4 bytes. AA: 48 * 4 = 192 bits give 24 bytes;
        // ABOUT02: 45 * 24 = 1080 bits give 136 bytes, one of them padding.
        const uint32_t stride = (static_cast<uint32_t>(c.width * c.bpp) + 31) / 32 * 4;
        EXPECT_EQ(Le32(h + 10), 54 + 4 * c.colours);
        // Headers, palette and rows account for the whole file: AA is 118 + 24 * 64 = 1654 bytes,
        // ABOUT02 is 54 + 136 * 38 = 5222.
        EXPECT_EQ(Le32(h + 10) + stride * static_cast<uint32_t>(c.height), b->bmp_size);
    }
}

TEST_F(OrvresTables, BitmapNamesMatchWithoutRegardToCase) {
    const OrvresBitmap *aa = orvres::FindBitmap(*m_, "AA");
    const OrvresBitmap *about = orvres::FindBitmap(*m_, "ABOUT02");
    ASSERT_NE(aa, nullptr);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(orvres::FindBitmap(*m_, "aa"), aa);  // as dialogs 57 to 61 name it
    EXPECT_EQ(orvres::FindBitmap(*m_, "About02"), about);  // as dialog 22 names it
    // A shorter and a longer name rule out a match on a prefix alone.
    EXPECT_EQ(orvres::FindBitmap(*m_, "A"), nullptr);
    EXPECT_EQ(orvres::FindBitmap(*m_, "AAA"), nullptr);
    EXPECT_EQ(orvres::FindBitmap(*m_, ""), nullptr);
}

TEST_F(OrvresTables, FramesFollowHowEachDialogIsShown) {
    // The tool windows place themselves; the value entry has no frame at all.
    const std::set<int> placedByTheirWindow = {36, 37, 46, 47};
    ASSERT_EQ(m_->dialog_count, 50);
    for (int i = 0; i < m_->dialog_count; ++i) {
        const OrvresDialog &d = m_->dialogs[i];
        SCOPED_TRACE("dialog " + std::to_string(d.id));
        if (i > 0) {
            EXPECT_LT(m_->dialogs[i - 1].id, d.id);
        }
        EXPECT_STREQ(d.font, "宋体");
        EXPECT_EQ(d.font_points, d.id == 22 ? 10 : 9);
        if (d.id == 45) {
            // Compared for equality, not tested as a bit: no other frame flag may be set on this
            // dialog.
            EXPECT_EQ(d.frame, static_cast<unsigned>(ORVRES_F_NOBORDER));
            EXPECT_STREQ(d.caption, "");
            continue;
        }
        EXPECT_TRUE(d.frame & ORVRES_F_CAPTION);
        EXPECT_STRNE(d.caption, "");
        // Holds in both directions: the four listed dialogs must lack the centre flag and the
        // others must have it.
        EXPECT_EQ((d.frame & ORVRES_F_CENTER) == 0, placedByTheirWindow.count(d.id) == 1);
        EXPECT_EQ((d.frame & ORVRES_F_MINIMIZEBOX) != 0, d.id == 43 || d.id == 51);
    }
}

TEST_F(OrvresTables, EveryEditHasABorder) {
    for (int i = 0; i < m_->dialog_count; ++i)
        for (int k = 0; k < m_->dialogs[i].control_count; ++k) {
            const OrvresControl &c = m_->dialogs[i].controls[k];
            if (c.kind == ORVRES_EDIT) {
                EXPECT_TRUE(c.styles & ORVRES_S_BORDER) << "dialog " << m_->dialogs[i].id << " edit " << c.id;
            }
        }
}

TEST(OrvresExports, TheLibraryGivesItsTwoEntries) {
    orvres::Library lib = orvres::Library::OpenBesideExecutable();
    ASSERT_TRUE(lib.ok()) << lib.Diagnostic();
    // RTLD_NOLOAD gives a handle only if the library is already loaded, so this is the copy lib
    // holds. The handle counts as a reference of its own, which the dlclose below gives back.
    void *h = dlopen(lib.path().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    auto dummy = reinterpret_cast<void (*)()>(dlsym(h, "DummyFunc"));
    ASSERT_NE(dummy, nullptr);
    dummy();  // does nothing, and must not crash
    EXPECT_EQ(reinterpret_cast<const OrvresModule *(*)()>(dlsym(h, "orvres_module"))(), lib.module());
    dlclose(h);
}

}  // namespace
