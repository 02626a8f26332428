#pragma once

#include "TreeLayout.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;
class Raster;

// Painting the picture of a step from its layout: each node a numbered circle hung by a line
// from its parent, filled by its kind. Only the nodes that meet the area painted are drawn.
namespace TreePicture {

inline const QColor Silver(192, 192, 192);
inline const QColor Red(255, 0, 0);
inline const QColor Green(25, 177, 0);

QColor FillOf(NodeKind kind);

// How marked nodes stand out: by their fill colour alone, as the picture has it, or also by
// their shape, for eyes that cannot tell red from green: a visited node gets a thick outline,
// the target a double ring.
enum class Marks
{
    Colour,
    ColourAndShape,
};

// The area within which a node's edge, circle and text lie.
QRect NodeArea(const PlacedNode &node);

// Paints the raster's area of the picture, pixel for pixel: white, then every node that meets
// the area.
void Paint(Raster &raster, const TreeLayout &layout, Marks marks = Marks::Colour);

// One node: the edge from below the parent's centre to its centre, the circle in the colour
// of its kind, and its key.
void DrawNode(Raster &raster, std::int32_t key, int parentX, int parentY, int x, int y, int radius,
              NodeKind kind);

// The part of the picture in `area`, as an image of that size, with `pixelRatio` pixels to
// the picture's unit (see Raster).
QImage PaintedArea(const TreeLayout &layout, QRect area, Marks marks = Marks::Colour,
                   qreal pixelRatio = 1);

// Paints the part of the picture in `area` at its place on the painter's device, pixel for
// pixel, at the device's density. A part that no node meets is white, and is filled without a
// raster of its own.
void PaintPart(QPainter &painter, const TreeLayout &layout, QRect area,
               Marks marks = Marks::Colour);

// The picture scaled to fill `target` (of the painter's device), drawn smoothly so that the
// keys stay as legible as the scale allows; only `exposed` needs painting. Keys that would be
// smaller than 6 pixels are left out, and circles shrunk to a radius under 3 pixels are
// painted in their colour alone, without outline, over all the edges. At the picture's own
// size it is painted pixel for pixel.
void PaintScaled(QPainter &painter, const TreeLayout &layout, QRect target, QRect exposed,
                 Marks marks = Marks::Colour);

} // namespace TreePicture
