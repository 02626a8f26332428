/*
 * Draws rings, focus rings and answer marks, and works out the boxes, pens and alignments that
 * interval texts and links need. Pen widths are given in the picture's units, so the mark
 * functions multiply theirs by `pixel`, while radii and gaps scale with the picture. DrawRings
 * puts the painter's state back; the other two drawing functions leave their pen and brush set,
 * and all of them use the caller's opacity.
 */
#include "PictureStrokes.h"

#include "Raster.h"
#include "TreePicture.h"

#include <QPainter>
#include <QString>

#include <algorithm>

using namespace Geometry;

namespace TreePicture {

void DrawRings(QPainter &painter, QRectF circle, const std::vector<StepLook::Ring> &rings)
{
    if (rings.empty())
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const StepLook::Ring &ring : rings) {
        painter.setPen(QPen(ColourOf(StepLook::Ink), ring.width));
        // The gap is added on every side: a box 20 wide with a gap of 3 gives a ring 26 across,
        // measured at the middle of its stroke.
        painter.drawEllipse(circle.adjusted(-ring.gap, -ring.gap, ring.gap, ring.gap));
    }
    painter.restore();
}

QRectF CircleAround(QPointF centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

QPen DashedPen(Rgb colour, double width, int dash)
{
    QPen pen(ColourOf(colour), width);
    // Qt's default square caps would lengthen each dash and eat into the room between.
    pen.setCapStyle(Qt::FlatCap);
    // Qt counts the dashes in widths of the pen.
    const qreal step = dash / std::max(width, 1.0);
    // A dash of 6 with a pen 2 wide gives 3 widths, 6 units again. Widths below 1 count as 1, so a
    // width of 0 divides nothing.
    pen.setDashPattern({step, step});
    return pen;
}

QRect BoxOf(const StepLook::BoundsText &text)
{
    return QRect(text.corner.x, text.corner.y, text.size.width, text.size.height);
}

QRect TextBoxOf(const StepLook::BoundsText &text)
{
    const QRect box = BoxOf(text);
    const QString words = QString::fromStdString(text.text);
    const int width = Raster::TextBox(0, 0, words).width();
    int x = box.left();
    // QRect's right() is the last column inside, hence the 1: a box from 10, 30 wide, with words
    // 12 wide, puts them at 28.
    if (text.align == StepLook::Align::Right)
        x = box.right() + 1 - width;
    else if (text.align == StepLook::Align::Centre)
        x = box.left() + (box.width() - width) / 2;
    return Raster::TextBox(x, box.top(), words);
}

Qt::Alignment AlignmentOf(StepLook::Align align)
{
    switch (align) {
    case StepLook::Align::Right:
        return Qt::AlignRight;
    case StepLook::Align::Centre:
        return Qt::AlignHCenter;
    case StepLook::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QPen LinkPen()
{
    QPen pen(ColourOf(StepLook::BoundsInk), 0);
    pen.setDashPattern({qreal(StepLook::LinkDash), qreal(StepLook::LinkDash)});
    return pen;
}

void DrawFocusRing(QPainter &painter, QPointF centre, double pixel)
{
    const StepLook::Ring ring = StepLook::FocusRing;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(DashedPen(StepLook::FocusInk, ring.width * pixel, StepLook::FocusDash));
    // Half the width is added because a pen straddles its path.
    painter.drawEllipse(CircleAround(centre, NodeRadius + ring.gap + ring.width / 2));
}

void DrawAnswerMark(QPainter &painter, const AnswerMark &mark, double pixel)
{
    const StepLook::MarkShape shape = StepLook::AnswerMarkShape(mark);
    QPen pen(ColourOf(shape.ink), shape.width * pixel);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // The paper hides what lies under the disc, so the strokes must follow it.
    painter.setBrush(ColourOf(StepLook::Paper));
    painter.drawEllipse(CircleAround(QPointF(shape.centre.x, shape.centre.y), shape.radius));
    for (const StepLook::Segment &stroke : shape.strokes)
        painter.drawLine(QPointF(stroke.from.x, stroke.from.y), QPointF(stroke.to.x, stroke.to.y));
}

} // namespace TreePicture
