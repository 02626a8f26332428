#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A text read as a signed 32-bit integer: leading spaces (the space character only), at most
// one sign, then decimal digits (leading zeros allowed, never octal) or a hexadecimal prefix
// "$", "x", "X", "0x" or "0X" with hexadecimal digits; nothing after the number.
// A decimal value, sign included, must lie in -2147483648..2147483647. A hexadecimal value has
// at most eight digits after its leading zeros, read as a 32-bit pattern (FFFFFFFF is -1)
// that a minus then negates. Empty when the text is not such a number.
std::optional<std::int32_t> NumberFromText(std::string_view text);

// The key in the key field's whole text; throws InputError "'<text>' is not a valid integer
// value" when the text is not a number.
std::int32_t KeyFromText(const std::string &fieldText);
