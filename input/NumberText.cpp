#include "NumberText.h"

#include "InputError.h"

namespace {

std::optional<unsigned> hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

// The number of a hexadecimal prefix at the start of the text, 0 when there is none.
std::size_t hexPrefixLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

// The 32-bit pattern of one or more hexadecimal digits, at most eight after leading zeros.
std::optional<std::uint32_t> hexPattern(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        const std::optional<unsigned> digit = hexDigitValue(c);
        if (!digit)
            return std::nullopt;
        if (significant > 0 || *digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        pattern = pattern << 4 | *digit;
    }
    return pattern;
}

// The magnitude of one or more decimal digits, when it is at most the given limit.
std::optional<std::uint32_t> decimalMagnitude(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(magnitude);
}

} // namespace

std::optional<std::int32_t> NumberFromText(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::optional<std::uint32_t> pattern;
    if (const std::size_t prefix = hexPrefixLength(text); prefix > 0)
        pattern = hexPattern(text.substr(prefix));
    else
        pattern = decimalMagnitude(text, negative ? 0x80000000u : 0x7FFFFFFFu);
    if (!pattern)
        return std::nullopt;

    // Unsigned negation wraps, so the minus of $80000000 stays -2147483648 without overflow;
    // the conversion to the signed type keeps the bit pattern.
    return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
}

std::int32_t KeyFromText(const std::string &fieldText)
{
    if (const std::optional<std::int32_t> key = NumberFromText(fieldText))
        return *key;
    throw InputError("'" + fieldText + "' is not a valid integer value");
}
