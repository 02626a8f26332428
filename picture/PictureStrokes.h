#pragma once

#include "StepLook.h"
#include "TreeLayout.h"

#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <vector>

class QPainter;

// The strokes of the marks that a step's picture and a transition's frame both draw, so that
// each is drawn one way. Widths are in pixels of the device, `pixel` of the picture's units each.
namespace TreePicture {

// The rings around the circle whose outline is drawn in the box.
void DrawRings(QPainter &painter, QRectF circle, const std::vector<StepLook::Ring> &rings);

QRectF CircleAround(QPointF centre, double radius);

// A pen of dashes `dash` pixels long with as much room between them.
QPen DashedPen(Rgb colour, double width, int dash);

// An interval's box, where its text lies across it, and the dashes of an empty place's link.
QRect BoxOf(const StepLook::BoundsText &text);
// Where the raster writes the interval's text: its box, placed across the interval's box.
QRect TextBoxOf(const StepLook::BoundsText &text);
Qt::Alignment AlignmentOf(StepLook::Align align);
QPen LinkPen();

// The keyboard's focus ring around the place at `centre`.
void DrawFocusRing(QPainter &painter, QPointF centre, double pixel);

// An answer's mark: its disc over paper and its strokes.
void DrawAnswerMark(QPainter &painter, const AnswerMark &mark, double pixel);

} // namespace TreePicture
