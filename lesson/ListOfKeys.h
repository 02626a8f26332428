#pragma once

#include "KeyList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// «Создать из списка…»: the rules of the list the user types or pastes, the same on every front
// end. KeyListReader (KeyList.h) reads it.

// What a list refused leaves as it was: the tree, when «Создать» took the list; the list's
// text, when a paste was refused.
enum class ListRefusal
{
    TreeKept,
    PasteDropped,
};

// The keys of the list `list` has read to its end. Throws InputError, in the user's language,
// when it has a fault: the token that is not a number and its line, or no key in range; the
// message ends by saying what stays as it was.
std::vector<std::int32_t> KeysOfList(const KeyListReader &list, ListRefusal refusal);

// The keys of the whole text of a list, as «Создать» takes them.
std::vector<std::int32_t> ReadKeyList(std::string_view text);

// A paste of more characters than this is not put into the list's field as it is: the field's
// text with it is read at once and replaced by the keys that go into the tree, which give the
// same tree, so that the field never holds megabytes.
inline constexpr std::size_t LongestPaste = 20000;

// The note under the field once a long list has been replaced by its keys.
std::string ShortenedListNote(const KeyListReader &list);
