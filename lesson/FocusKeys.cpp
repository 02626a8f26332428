/*
 * Keeps the arrow keys in one constant table that is both handed out whole and searched by name,
 * so the list and the lookup cannot disagree.
 */
#include "FocusKeys.h"

namespace {

constexpr FocusKeyRow Rows[] = {
    {FocusMove::Left, "Left", "ArrowLeft"},
    {FocusMove::Right, "Right", "ArrowRight"},
    {FocusMove::Up, "Up", "ArrowUp"},
    {FocusMove::Down, "Down", "ArrowDown"},
};

} // namespace

std::span<const FocusKeyRow> FocusKeys()
{
    return Rows;
}

std::optional<FocusMove> FocusMoveOfKey(std::string_view name)
{
    for (const FocusKeyRow &row : Rows)
        if (name == row.desktopName || name == row.pageName)
            return row.move;
    return std::nullopt;
}
