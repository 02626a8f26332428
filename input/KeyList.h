#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The keys of a list the user typed, in the order typed: numbers separated by blanks, commas or
// line breaks, read by a tree file's rules (TreeFile.h): a number beyond LeastFileKey..
// GreatestFileKey and a key met again add nothing. Throws InputError "Invalid numeric input",
// as a tree file does, at a token that is not a number.
std::vector<std::int32_t> ReadKeyList(std::string_view text);
