#pragma once

#include <cstddef>
#include <string>

// An operation's shortcut, the same on both front ends.
struct OperationShortcut
{
    // In QKeySequence's portable text: "Ctrl+Alt+5", "Ctrl+Alt+Shift+1"; "" for none.
    std::string text;
    // The key as a web page's keydown event tells it: its code, after "Shift+" when Shift is
    // held ("Digit5", "Minus", "Equal", "Shift+Digit1"); "" for none.
    std::string webKey;
};

// The shortcut of the operation at this place of the menu «Действие» (its place in
// Operations(), from 0): Ctrl+Alt and the keys of the row of digits in the keyboard's order,
// 1 … 9, 0, - and =, for the first twelve; Ctrl+Alt+Shift and the same keys for the next
// twelve; none for any after those.
OperationShortcut ShortcutAt(std::size_t place);
