#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class SearchTree;

// Cuts the text of a tree file into tokens and inserts their keys into the tree, a read of the
// file at a time. Tokens are runs of bytes above the space, cut every 32 bytes; byte 26 ends the
// text. Throws InputError "Invalid numeric input" at a token that is not a number.
class TokenReader
{
public:
    explicit TokenReader(SearchTree &tree) : Tree(tree) {}

    // Takes the next bytes of the file; false once the end of the text has been met.
    bool take(std::string_view bytes);
    // Ends the text: a token still open is taken.
    void finish();

private:
    static constexpr std::size_t MaxTokenLength = 32;

    bool takeBytes(const char *bytes, std::size_t count);
    std::size_t takeBlock(const char *block);
    void takeText(std::string_view text);
    void takeNumber(std::int32_t number);
    void takeKey(std::uint32_t slot);

    SearchTree &Tree;
    std::array<char, MaxTokenLength> token;
    std::size_t length = 0; // of the token open at the end of the bytes taken so far
    // Keys -98..98 met so far, at key + 98; the last slot stands for every number outside
    // the keys and is always set, as such numbers are skipped.
    std::array<bool, 198> seen = [] {
        std::array<bool, 198> slots{};
        slots.back() = true;
        return slots;
    }();
    bool duplicateSeen = false;
};
