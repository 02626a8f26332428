#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The keys a tree file can hold: a number beyond them is read, but adds nothing to a tree.
inline constexpr std::int32_t LeastFileKey = -98;
inline constexpr std::int32_t GreatestFileKey = 98;

// The keys a tree file gives: the numbers -98..98 in file order, each where it first appears
// (a key met again adds nothing to a tree), up to the end of the text or the first invalid token.
struct TreeFileKeys
{
    std::vector<std::int32_t> keys;
    bool ended = false;   // byte 26 or an invalid token ended the text
    bool invalid = false; // an invalid token ended it
    std::array<bool, GreatestFileKey - LeastFileKey + 1> seen{}; // keys met so far, at key + 98
};

// Reads one token into `into` as a tree file reads it: a number adds its key, unless it lies
// beyond the keys or was met already. False when the token is not a number.
bool ReadTreeFileToken(std::string_view token, TreeFileKeys &into);

// Reads the tokens of the next part of a tree file's text into `into`, and returns how many of
// its bytes were read. Tokens are runs of bytes above the space, cut every 32 bytes; byte 26
// ends the text. While `more` says that more of the text follows, a run at the end of the part
// is read only as far as its whole 32-byte tokens, and the rest of it is left for the next part.
std::size_t ReadTreeFileText(std::string_view text, bool more, TreeFileKeys &into);

// The keys of a tree file read to its end. Throws InputError "Invalid numeric input" when a
// token was not a number.
std::vector<std::int32_t> KeysOfTreeFile(TreeFileKeys &&read);

// The keys of the tree file at the path, read in blocks of 64 KiB. Throws InputError with the
// file's error message: at a failed open, read or close, and "Invalid numeric input" at a token
// that is not a number.
std::vector<std::int32_t> ReadTreeFile(const std::string &path);

// The text of a tree file holding the keys in this order: ten to a line, separated by blanks,
// each line ended by a line break. No keys give an empty text.
std::string TreeFileText(const std::vector<std::int32_t> &keys);

// The keys, in ascending order, that a tree file cannot hold: a tree holding them would not
// come back whole from its file.
std::vector<std::int32_t> KeysBeyondTreeFile(const std::vector<std::int32_t> &keys);

// The message for a failed open, read or close with the errno value err of the file at path.
std::string FileErrorMessage(int err, const std::string &path);

// The message for a chosen file that a browser could not read, by the name of the DOMException
// it gave: the file is gone (moved or deleted since it was chosen), access to it is refused,
// or anything else, which a browser tells without the operating system's error number.
std::string BrowserFileErrorMessage(std::string_view errorName);
