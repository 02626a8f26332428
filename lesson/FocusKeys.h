#pragma once

#include "AnswerPlace.h"

#include <optional>
#include <span>
#include <string_view>

// In practice, with the keyboard on the picture, the arrow keys move the focus ring. Each key
// by the names the front ends' key events give it: the desktop's (a key sequence's portable
// text, "Left") and a browser's (KeyboardEvent.key, "ArrowLeft").
struct FocusKeyRow
{
    FocusMove move;
    const char *desktopName;
    const char *pageName;
};

std::span<const FocusKeyRow> FocusKeys();

// The move of the key of this name, by either front end's name; none for any other key.
std::optional<FocusMove> FocusMoveOfKey(std::string_view name);
