#pragma once

#include "StepLook.h"
#include "Transition.h"
#include "TreeLayout.h"

#include <QRect>

class QPainter;

// Painting the frames of a transition from one step's picture to another's: every node, key
// and mark where the frame puts it and as opaque as it says, in the look of a step's picture
// at the same scale (TreePicture): at its own size, shapes unsmoothed as the raster draws them;
// shrunk, smoothed, with the detail the scale allows.
namespace TreePicture {

// The frame scaled to fill `target` (of the painter's device); only `exposed` needs painting.
void PaintFrame(QPainter &painter, const Transition::Frame &frame, QRect target, QRect exposed,
                Marks marks = Marks::Colour);

// The frame at time t of the transition from `before` to `after`. At t = 0 and t = 1 it is
// the picture before or after itself, painted as PaintScaled paints it: pixel for pixel at
// its own size.
void PaintTransition(QPainter &painter, const TreeLayout &before, const TreeLayout &after, double t,
                     QRect target, QRect exposed, Marks marks = Marks::Colour);

} // namespace TreePicture
