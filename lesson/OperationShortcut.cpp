/*
 * Indexes one row of twelve keys twice: place 11 gives "Ctrl+Alt+=", place 23 "Ctrl+Alt+Shift+=",
 * place 24 an empty string.
 */
#include "OperationShortcut.h"

#include <string_view>

std::string ShortcutAt(std::size_t place)
{
    constexpr std::string_view RowOfDigits = "1234567890-=";
    if (place >= 2 * RowOfDigits.size())
        return {};
    const bool shift = place >= RowOfDigits.size();
    return std::string(shift ? "Ctrl+Alt+Shift+" : "Ctrl+Alt+") +
           RowOfDigits[place % RowOfDigits.size()];
}
