#include "Menus.h"

#include "Operation.h"
#include "OperationShortcut.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Both front ends find a menu or an item by its name: each is named once.
TEST(Menus, EachMenuAndItemIsNamedOnce)
{
    std::set<std::string> names;
    int operationItems = 0;
    for (const MenuRow &menu : MainMenuRows()) {
        ASSERT_NE(menu.name, nullptr);
        EXPECT_TRUE(names.insert(menu.name).second) << menu.name;
        for (const MenuItemRow &item : menu.items) {
            if (item.kind == MenuItemKind::Operations) {
                ++operationItems;
                continue;
            }
            ASSERT_NE(item.name, nullptr);
            EXPECT_NE(item.caption, nullptr) << item.name;
            EXPECT_TRUE(names.insert(item.name).second) << item.name;
        }
    }
    EXPECT_EQ(operationItems, 1) << "the operations' items come once";
}

// A shortcut chooses one item on both front ends, those of the operations included.
TEST(Menus, NoTwoItemsShareAShortcut)
{
    std::set<std::string> shortcuts;
    for (const MenuRow &menu : MainMenuRows()) {
        for (const MenuItemRow &item : menu.items) {
            if (*item.shortcut) {
                EXPECT_TRUE(shortcuts.insert(item.shortcut).second) << item.shortcut;
            }
        }
    }
    for (std::size_t place = 0; place < Operations().size(); ++place)
        EXPECT_TRUE(shortcuts.insert(ShortcutAt(place)).second) << ShortcutAt(place);
}

} // namespace
