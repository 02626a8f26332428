#pragma once

#include "StepLook.h"
#include "TreeLayout.h"

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;
class Raster;

// Painting the picture of a step from its layout, as StepLook describes it: each node a
// numbered circle hung by a line from its parent, filled by its kind, and over them the
// intervals of the places on the step's way when the layout has them. Only what meets the area
// painted is drawn.
namespace TreePicture {

// A colour of the program's look, for Qt to paint with.
QColor ColourOf(Rgb colour);

// The area within which a node's edge, circle and text lie.
QRect NodeArea(const PlacedNode &node);

// Paints the raster's area of the picture, pixel for pixel: white, then every node and
// interval that meets the area.
void Paint(Raster &raster, const TreeLayout &layout, Marks marks = Marks::Colour);

// The part of the picture in `area`, as an image of that size, with `pixelRatio` pixels to
// the picture's unit (see Raster).
QImage PaintedArea(const TreeLayout &layout, QRect area, Marks marks = Marks::Colour,
                   qreal pixelRatio = 1);

// Paints the part of the picture in `area` at its place on the painter's device, pixel for
// pixel, at the device's density. A part that nothing drawn meets is white, and is filled
// without a raster of its own.
void PaintPart(QPainter &painter, const TreeLayout &layout, QRect area,
               Marks marks = Marks::Colour);

// The picture scaled to fill `target` (of the painter's device), drawn smoothly so that the
// keys stay as legible as the scale allows, with the detail StepLook::DetailAt gives for the
// scale; only `exposed` needs painting. At the picture's own size it is painted pixel for pixel.
void PaintScaled(QPainter &painter, const TreeLayout &layout, QRect target, QRect exposed,
                 Marks marks = Marks::Colour);

// The `part` of the picture (in its units) scaled into `box` of the painter's device, which
// has the part's proportions, as vectors: for paper, where a pixel is the screen's (1/96 inch)
// and the picture shows the detail StepLook::DetailAt gives for that. The box is paper first;
// only the part is drawn.
void PaintOnPaper(QPainter &painter, const TreeLayout &layout, const QRectF &box,
                  const QRectF &part, Marks marks = Marks::ColourAndShape);

} // namespace TreePicture
