#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A key typed on the picture in practice, a character at a time, as both front ends read it:
// the digits 0-9 and a minus, which starts a key afresh. A pause longer than Pause, Reset
// (Enter), or more characters than any key has start a new one.
class TypedKey
{
public:
    static constexpr std::int64_t Pause = 1000; // milliseconds
    static constexpr std::size_t Longest = 11;  // "-2147483648"

    // Takes the character typed at `now` (milliseconds on a steady clock): true when it is one
    // that a key is made of.
    bool Type(char32_t c, std::int64_t now);
    // The key typed so far, when what is typed makes one.
    std::optional<std::int32_t> Key() const;
    void Reset() { typed.clear(); }

private:
    std::string typed;
    std::int64_t last = 0;
};
