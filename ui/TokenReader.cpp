#include "TokenReader.h"

#include "BlockKeys.h"
#include "InputError.h"
#include "NumberText.h"
#include "SearchTree.h"
#include "TokenBlock.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// Bytes are taken a block at a time where the byte before the block, which KeyAt reads, is
// one of the bytes taken.
constexpr std::size_t BlockSize = TokenBlock::Size;

} // namespace

bool TokenReader::take(std::string_view bytes)
{
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    const char *next = begin;
    while (next != end) {
        const bool blockFits = next != begin && static_cast<std::size_t>(end - next) >= BlockSize;
        if (blockFits && length == 0) {
            if (const std::size_t taken = takeBlock(next)) {
                next += taken;
                continue;
            }
        }
        const std::size_t count = std::min<std::size_t>(BlockSize, end - next);
        if (!takeBytes(next, count))
            return false;
        next += count;
    }
    return true;
}

void TokenReader::finish()
{
    if (length > 0)
        takeText(std::string_view(token.data(), length));
    length = 0;
}

bool TokenReader::takeBytes(const char *bytes, std::size_t count)
{
    // The token's length in a local: stores into the token's chars could otherwise change the
    // member as far as the compiler knows, and it would reload it per byte.
    std::size_t n = length;
    for (const char c : std::string_view(bytes, count)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ') {
            token[n++] = c;
            if (n < MaxTokenLength)
                continue;
        } else if (n == 0) {
            if (byte == EndOfText)
                return false;
            continue;
        }
        length = n;
        finish();
        n = 0;
        if (byte == EndOfText)
            return false;
    }
    length = n;
    return true;
}

// Takes the tokens that end inside the block, which starts outside any token; returns how
// many bytes it took: up to the start of a token running on past the block, or 0 when the
// block is for reading byte by byte (the end of the text, a token that is not a number, a run
// of token bytes longer than a token).
std::size_t TokenReader::takeBlock(const char *block)
{
    const TokenBlock classes = ClassifyBlock(block);
    if (classes.endOfText)
        return 0;
    std::uint64_t whole = classes.tokenBytes;
    std::size_t taken = BlockSize;
    if (whole >> 63) {
        if (~whole == 0)
            return 0;
        taken = BlockSize - static_cast<std::size_t>(std::countl_zero(~whole));
        whole &= (std::uint64_t{1} << taken) - 1;
    }
    const BlockKeys keys = FindBlockKeys(block, classes, whole);
    if (!keys.plain)
        return 0;
    for (std::uint64_t ends = keys.ends; ends != 0; ends &= ends - 1)
        takeNumber(KeyAt(block, keys, static_cast<unsigned>(std::countr_zero(ends))));
    return taken;
}

void TokenReader::takeText(std::string_view text)
{
    const std::optional<std::int32_t> number = NumberFromText(text);
    if (!number)
        throw InputError("Invalid numeric input");
    takeNumber(*number);
}

void TokenReader::takeNumber(std::int32_t number)
{
    // Numbers outside -98..98 go to the last slot, without a branch on the number.
    const std::uint32_t slot = std::min(static_cast<std::uint32_t>(number) + 98u, 197u);
    if (!seen[slot] || (!duplicateSeen && slot < 197))
        takeKey(slot);
}

void TokenReader::takeKey(std::uint32_t slot)
{
    // A key already in the tree changes nothing but the duplicate message, so the insertion's
    // walk down the tree is needed only for a new key.
    if (!seen[slot]) {
        seen[slot] = true;
        Tree.InsertKey(Tree.Root, static_cast<int>(slot) - 98);
    } else {
        duplicateSeen = true;
        Tree.ResultMessage = Messages::Duplicate;
    }
}
