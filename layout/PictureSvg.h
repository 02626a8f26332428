#pragma once

#include "StepLook.h"
#include "TreeLayout.h"

#include <string>

// The picture as SVG, at its natural size: a white page of the picture's size, each node's edge
// as a line, its circle filled in the colour of its kind and outlined in black, its key as
// text, and with marks by shape, their rings, as the picture has them; over the nodes, the
// intervals of the step's way when the layout has them.
//
// For a picture to be scaled where a pixel of the device is `pixel` of the picture's units (on
// paper), the edges and outlines are a pixel wide, the rings as StepLook::RingsOf gives them,
// and the picture has the detail StepLook::DetailAt gives: without the keys and intervals, or
// the outlines too, its circles then over all the edges, or the plain nodes' circles too.
std::string PictureSvg(const TreeLayout &layout, Marks marks, double pixel = 1);
