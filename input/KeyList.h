#pragma once

#include "TreeFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What reading a list found wrong: a token that is not a number, on its line (from 1); or,
// once the whole list is read, no key of LeastFileKey..GreatestFileKey in it.
struct KeyListFault
{
    std::string token; // empty when the list holds no key
    std::size_t line = 0;

    friend bool operator==(const KeyListFault &, const KeyListFault &) = default;
};

// A list of keys the user typed or pasted, in the order to insert them, read part by part as
// it comes (UTF-8): numbers separated by commas, blanks, line breaks or any Unicode space (the
// no-break space of a word processor, the ideographic space, the zero-width space of a web
// page...), each token read by a tree file's rules (TreeFile.h): a number beyond LeastFileKey..
// GreatestFileKey and a key met again add nothing. A token that is not a number ends the list.
class KeyListReader
{
public:
    // Reads the next part of the text; `more` when others follow. False once a token that is
    // not a number has ended the list, so nothing more need be read.
    bool Read(std::string_view part, bool more);

    // The numbers read so far, keys or not.
    std::size_t Numbers() const { return numbers; }
    // The keys read so far, in the order typed.
    const std::vector<std::int32_t> &Keys() const { return keys.keys; }
    // The list's fault once its last part is read, if it has one.
    std::optional<KeyListFault> Fault() const;

private:
    TreeFileKeys keys;
    std::string open; // the start of a token (or of a space) that the next part goes on with
    std::size_t line = 1;
    std::size_t numbers = 0;
    std::optional<KeyListFault> notANumber;
};
