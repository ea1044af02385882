// The shape of the resource tables as the program relies on it.
#include "resources/orvres_loader.h"
#include "tests/resources/library_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using OrvresTables = OrvresLibraryTest;

TEST_F(OrvresTables, StringIdsAscendInThirtyFourBlocksOfSixteen) {
    ASSERT_EQ(m_->string_count, 429);
    std::set<int> blocks;
    for (int i = 0; i < m_->string_count; ++i) {
        if (i > 0) {
            EXPECT_LT(m_->strings[i - 1].id, m_->strings[i].id);
        }
        ASSERT_NE(m_->strings[i].text, nullptr);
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
        std::set<int> ids;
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

}  // namespace
