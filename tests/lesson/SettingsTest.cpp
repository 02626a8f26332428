/*
 * Checks the table of settings as data, without storing or reading any user's choice. One test
 * ties a setting's enum value to its row's index, another looks for repeated names and for keys
 * repeated within a store, and the last compares the keys with a list written out here, so that
 * renaming one in the table fails.
 */
#include "Settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(Settings, EachSettingHasItsRow)
{
    for (std::size_t i = 0; i < Settings().size(); ++i) {
        const Setting setting = static_cast<Setting>(i);
        EXPECT_EQ(Settings()[i].setting, setting) << i;
        // Compares addresses, so RowOf must return the row inside the table, not an equal one
        // elsewhere.
        EXPECT_EQ(&RowOf(setting), &Settings()[i]) << i;
    }
}

// Each store finds a setting by its key: each key once in its store.
TEST(Settings, EachStoreKeepsASettingUnderAKeyOfItsOwn)
{
    std::set<std::string> names, desktop, page;
    for (const SettingRow &row : Settings()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(row.desktopKey || row.pageKey) << row.name << " is kept nowhere";
        // A null key means the setting is not kept in that store, so it takes no part in that
        // store's search for duplicates.
        if (row.desktopKey) {
            EXPECT_TRUE(desktop.insert(row.desktopKey).second) << row.desktopKey;
        }
        if (row.pageKey) {
            EXPECT_TRUE(page.insert(row.pageKey).second) << row.pageKey;
        }
        // Only a switch may start on; rows of other kinds must leave the flag false.
        if (row.kind != SettingKind::Switch) {
            EXPECT_FALSE(row.onAtFirst) << row.name;
        }
    }
}

// What a user set in an earlier version is found again: the keys never change.
TEST(Settings, KeysKeptByEarlierVersionsStay)
{
    const struct
    {
        Setting setting;
        const char *desktopKey;
        const char *pageKey;
    } kept[] = {
        {Setting::Folder, "files/folder", nullptr},
        {Setting::ExplanationsOpen, "explanations/open", "kronolis.explanations"},
        {Setting::ExplanationsPosition, "explanations/position", nullptr},
        {Setting::ShapeMarks, "view/shapeMarks", "kronolis.shapeMarks"},
        {Setting::SubtreeBounds, "view/subtreeBounds", "kronolis.subtreeBounds"},
        {Setting::DeleteBySuccessor, "actions/deleteBySuccessor", "kronolis.deleteBySuccessor"},
        {Setting::PageAddress, "links/pageAddress", nullptr},
        {Setting::Language, nullptr, "kronolis.language"},
        {Setting::Zoom, "view/zoom", "kronolis.zoom"},
    };
    // Two keys match when both are null or both are equal strings. A null against a string is a
    // mismatch and never reaches strcmp, which can't take null.
    const auto same = [](const char *a, const char *b) {
        return (!a && !b) || (a && b && std::strcmp(a, b) == 0);
    };
    for (const auto &row : kept) {
        const SettingRow &now = RowOf(row.setting);
        EXPECT_TRUE(same(now.desktopKey, row.desktopKey)) << now.name;
        EXPECT_TRUE(same(now.pageKey, row.pageKey)) << now.name;
    }
}

} // namespace
