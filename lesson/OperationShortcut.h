#pragma once

#include <cstddef>
#include <string>

// The shortcut of the operation at this place of the menu «Действие» (its place in
// Operations(), from 0), the same on both front ends, in QKeySequence's portable text:
// Ctrl+Alt and the keys of the row of digits in the keyboard's order, 1 … 9, 0, - and =, for
// the first twelve ("Ctrl+Alt+5"); Ctrl+Alt+Shift and the same keys for the next twelve
// ("Ctrl+Alt+Shift+1"); "" for any after those.
std::string ShortcutAt(std::size_t place);
