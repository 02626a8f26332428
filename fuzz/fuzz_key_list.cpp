// Reads any bytes as a list of keys pasted into «Создать из списка…», whole and in parts of a
// size the first byte chooses, as a long paste is read a part at a time. Both readings agree on
// the keys, the count of numbers and the fault; the keys are unique and in -98..98, and a fault
// names a token of the text.

#include "KeyList.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t part = std::size_t(data[0] % 16) + 1;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);

    KeyListReader whole;
    whole.Read(text, false);
    KeyListReader inParts;
    for (std::size_t from = 0; from < text.size(); from += part)
        if (!inParts.Read(text.substr(from, part), from + part < text.size()))
            break;
    if (text.empty())
        inParts.Read({}, false);

    if (whole.Keys() != inParts.Keys() || whole.Numbers() != inParts.Numbers() ||
        whole.Fault() != inParts.Fault())
        fail("a list read in parts differs from the list read whole");
    std::set<std::int32_t> seen;
    for (const std::int32_t key : whole.Keys())
        if (key < LeastFileKey || key > GreatestFileKey || !seen.insert(key).second)
            fail("a key out of range or twice");
    if (const auto fault = whole.Fault();
        fault && !fault->token.empty() && text.find(fault->token) == std::string_view::npos)
        fail("the fault names no token of the text");
    return 0;
}
