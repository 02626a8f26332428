// Compares NumberFromText with a second reading of the same rules: the syntax checked piece by
// piece on a copy of the text, the value compared as a digit string against the range limits.

#include "InputError.h"
#include "NumberText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

std::optional<std::int32_t> referenceNumber(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }
    bool hexadecimal = false;
    for (const std::string prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.compare(0, prefix.size(), prefix) == 0) {
            hexadecimal = true;
            text.erase(0, prefix.size());
            break;
        }
    }
    const char *digits = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
    if (text.empty() || text.find_first_not_of(digits) != std::string::npos)
        return std::nullopt;
    text.erase(0, text.find_first_not_of('0')); // every digit a zero: nothing is left

    if (hexadecimal) {
        if (text.size() > 8)
            return std::nullopt;
        const auto pattern =
            static_cast<std::uint32_t>(text.empty() ? 0 : std::stoul(text, nullptr, 16));
        const std::int64_t value = static_cast<std::int32_t>(pattern);
        const std::int64_t result = negative ? -value : value;
        return result == 2147483648 ? INT32_MIN : static_cast<std::int32_t>(result);
    }
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (text.size() > limit.size() || (text.size() == limit.size() && text > limit))
        return std::nullopt;
    const std::int64_t magnitude = text.empty() ? 0 : std::stoll(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

[[noreturn]] void fail(const std::string &text, const char *what)
{
    std::fprintf(stderr, "text '%s': %s\n", text.c_str(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = referenceNumber(text);
    const std::optional<std::int32_t> number = NumberFromText(text);
    if (number != expected)
        fail(text, "NumberFromText differs from the reference");

    try {
        const std::int32_t key = KeyFromText(text);
        if (!expected || key != *expected)
            fail(text, "KeyFromText gave a key for a text that is not a number");
    } catch (const InputError &error) {
        if (expected)
            fail(text, "KeyFromText refused a number");
        // what() ends at a NUL of the text, so the message is compared as C text.
        const std::string message = "'" + text + "' is not a valid integer value";
        if (std::strcmp(error.what(), message.c_str()) != 0)
            fail(text, "KeyFromText's message is wrong");
    }
    return 0;
}
