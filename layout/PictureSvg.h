#pragma once

#include "TreeLayout.h"

#include <string>

// The picture as SVG: a white page of the picture's size, each node's edge as a line, its
// circle filled in the colour of its kind and outlined in black, and its key as text, where
// the picture puts them.
std::string PictureSvg(const TreeLayout &layout);
