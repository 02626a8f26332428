/*
 * Checks which key names move the focus ring: the four directions are known both bare and with
 * "Arrow" in front, and matching is exact, so another case, a modifier prefix or an empty name
 * gives std::nullopt.
 */
#include "FocusKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(FocusKeys, EachFrontEndsNameOfAnArrowMovesTheRingItsWay)
{
    using enum FocusMove;
    const struct
    {
        const char *name;
        FocusMove move;
    } rows[] = {
        {"Left", Left},      {"Right", Right},      {"Up", Up},      {"Down", Down},
        {"ArrowLeft", Left}, {"ArrowRight", Right}, {"ArrowUp", Up}, {"ArrowDown", Down},
    };
    for (const auto &row : rows)
        EXPECT_EQ(FocusMoveOfKey(row.name), row.move) << row.name;
}

TEST(FocusKeys, NoOtherKeyMovesIt)
{
    for (const char *name : {"", "Enter", "Return", "left", "ARROWLEFT", "Arrow", "Home", "4",
                             "Shift+Left", "Ctrl+Left"})
        EXPECT_EQ(FocusMoveOfKey(name), std::nullopt) << name;
}

} // namespace
