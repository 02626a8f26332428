#include "OperationShortcut.h"

#include <iterator>

namespace {

// The row of digits, left to right: the key as QKeySequence writes it and as a web page's
// keydown event codes it.
struct RowKey
{
    const char *key;
    const char *code;
};

constexpr RowKey RowOfDigits[] = {
    {"1", "Digit1"}, {"2", "Digit2"}, {"3", "Digit3"}, {"4", "Digit4"},
    {"5", "Digit5"}, {"6", "Digit6"}, {"7", "Digit7"}, {"8", "Digit8"},
    {"9", "Digit9"}, {"0", "Digit0"}, {"-", "Minus"},  {"=", "Equal"},
};

} // namespace

OperationShortcut ShortcutAt(std::size_t place)
{
    const std::size_t keys = std::size(RowOfDigits);
    if (place >= 2 * keys)
        return {};
    const RowKey &key = RowOfDigits[place % keys];
    const bool shift = place >= keys;
    return {std::string(shift ? "Ctrl+Alt+Shift+" : "Ctrl+Alt+") + key.key,
            std::string(shift ? "Shift+" : "") + key.code};
}
