#pragma once

#include "StepLook.h"
#include "TreeLayout.h"

#include <string>

// The picture as SVG, at its natural size: a white page of the picture's size, each node's edge
// as a line, its circle filled in the colour of its kind and outlined in black, its key as
// text, and with marks by shape, their rings, as the picture has them; over the nodes, the
// intervals of the step's way when the layout has them.
std::string PictureSvg(const TreeLayout &layout, Marks marks);
