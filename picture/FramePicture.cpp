/*
 * Paints a moment of the change from one tree picture to another. PaintTransition sends the two
 * ends to PaintScaled and the times between them to PaintFrame, which fits the frame to the
 * target, sets aside nodes out of sight, and paints in layers: edges and circles with their rings,
 * then keys, interval texts and the practice's marks. Later layers cover earlier ones, so the
 * order of the blocks matters. The scale decides which details appear, and a target of the frame's
 * own size switches smoothing of shapes off.
 */
#include "FramePicture.h"

#include "PictureStrokes.h"
#include "Raster.h"
#include "TreePicture.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Geometry;

namespace TreePicture {

namespace {

QPointF at(PointF point)
{
    return QPointF(point.x, point.y);
}

// Where an edge from `start` to the node ends: at its centre, under its circle; for a node that
// is not opaque, whose circle would let it show through, at its circle's outline.
QPointF edgeEnd(const Transition::Node &node, QPointF start)
{
    const QPointF centre = at(node.centre);
    if (node.opacity >= 1)
        return centre;
    const double radius = NodeRadius * node.scale;
    const QPointF way = centre - start;
    const double length = std::hypot(way.x(), way.y());
    // With a radius of 10 and a start 40 away, the end lies a quarter of the way back from the
    // centre. A start inside the circle is returned itself, so the edge shrinks to a point and a
    // length of zero is never divided by.
    return length > radius ? centre - way * (radius / length) : start;
}

} // namespace

void PaintFrame(QPainter &painter, const Transition::Frame &frame, QRect target, QRect exposed,
                Marks marks)
{
    const QRect shown = exposed.intersected(target);
    // An empty frame must leave here, since its sizes are divided by below; the painter has not
    // been touched yet.
    if (shown.isEmpty() || frame.size.width <= 0 || frame.size.height <= 0)
        return;
    painter.save();
    painter.fillRect(shown, ColourOf(StepLook::Paper));
    painter.setClipRect(shown);
    const bool natural = target.size() == QSize(frame.size.width, frame.size.height);
    painter.setRenderHint(QPainter::Antialiasing, !natural);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Moving comes before scaling, so the target's corner is not scaled itself: with a target at
    // (100, 50) and a scale of 0.5, the picture's point (40, 20) lands on (120, 60).
    painter.translate(target.topLeft());
    const double sx = double(target.width()) / frame.size.width;
    const double sy = double(target.height()) / frame.size.height;
    painter.scale(sx, sy);
    // The target may stretch the two directions differently; the smaller factor sets detail and
    // stroke widths. A frame of 400 x 200 in 200 x 50 has factors 0.5 and 0.25, so a pixel counts
    // as 4 units.
    const double scale = std::min(sx, sy);
    const double pixel = 1 / scale; // one pixel of the device, in the picture's units
    const StepLook::Detail detail = StepLook::DetailAt(scale);
    const QRectF visible = painter.transform().inverted().mapRect(QRectF(shown));
    const double reach = StepLook::Reach(pixel);
    // At its own size a circle lies in a box one pixel of the device narrower than its
    // diameter, and its rings and the empty places in one a unit narrower, as the raster draws
    // them.
    const double circleNarrower = natural ? 1 / painter.device()->devicePixelRatioF() : 0;
    const double markNarrower = natural ? 1 : 0;
    // Only the right and bottom sides give way: centre 50, radius 10 and narrower 1 make a box
    // from 40 that is 19 wide.
    const auto box = [](QPointF centre, double radius, double narrower) {
        return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius - narrower,
                      2 * radius - narrower);
    };
    // A pen of width 0 stays one pixel of the device wide at any scale.
    const QPen line(ColourOf(StepLook::Ink), 0);
    painter.setFont(Raster::Font());
    static const int ascent = QFontMetrics(Raster::Font()).ascent();

    // These point into the frame's own nodes and keep their order, which is the order of painting.
    std::vector<const Transition::Node *> seen;
    for (const Transition::Node &node : frame.nodes) {
        const QPointF centre = at(node.centre);
        QRectF area = CircleAround(centre, NodeRadius * node.scale);
        // A node out of sight may still have an edge that crosses the visible part, so the edges
        // that show count towards its area.
        if (node.edgeOpacity > 0)
            area |= QRectF(at(node.edgeStart), centre).normalized();
        if (node.oldEdgeOpacity > 0)
            area |= QRectF(at(node.oldEdgeStart), centre).normalized();
        if (area.adjusted(-reach, -reach, reach, reach).intersects(visible))
            seen.push_back(&node);
    }
    // The old edge fades while the new one appears. Setting an opacity replaces the last one, so
    // the node's share is multiplied in here: 0.5 for the node and 0.4 for the edge give 0.2.
    const auto drawEdges = [&](const Transition::Node &node) {
        painter.setPen(line);
        const std::pair<PointF, double> edges[] = {{node.oldEdgeStart, node.oldEdgeOpacity},
                                                   {node.edgeStart, node.edgeOpacity}};
        for (const auto &[start, share] : edges) {
            if (share <= 0)
                continue;
            painter.setOpacity(node.opacity * share);
            painter.drawLine(at(start), edgeEnd(node, at(start)));
        }
    };
    // Without outlines all edges go down before the first circle, so none crosses a circle. With
    // outlines each node's edges come just before its own circle, and may lie over circles painted
    // earlier.
    if (!detail.outline)
        for (const Transition::Node *node : seen)
            drawEdges(*node);
    for (const Transition::Node *node : seen) {
        if (detail.outline)
            drawEdges(*node);
        painter.setOpacity(node->opacity);
        painter.setPen(detail.outline ? line : QPen(Qt::NoPen));
        painter.setBrush(ColourOf(node->fill));
        const double radius = NodeRadius * node->scale;
        painter.drawEllipse(box(at(node->centre), radius, circleNarrower));
        // The rings of the two kinds cross-fade: at a kindOpacity of 0.3 the new kind's show at
        // 0.3 and the former's at 0.7, each times the node's opacity.
        const std::pair<NodeKind, double> kinds[] = {{node->kind, node->kindOpacity},
                                                     {node->kindBefore, 1 - node->kindOpacity}};
        for (const auto &[kind, share] : kinds) {
            if (share <= 0)
                continue;
            painter.setOpacity(node->opacity * share);
            DrawRings(painter, box(at(node->centre), radius, markNarrower),
                      StepLook::RingsOf(kind, marks, pixel));
        }
    }

    if (detail.key) {
        painter.setPen(line);
        for (const Transition::Key &key : frame.keys) {
            const QString text = QString::number(key.key);
            // This box only decides whether the key can be skipped; it does not place the text.
            const QRect words = Raster::TextBox(0, 0, text);
            const QRectF area(at(key.corner), QSizeF(words.size()));
            if (!area.adjusted(-pixel, -pixel, pixel, pixel).intersects(visible))
                continue;
            painter.setOpacity(key.opacity);
            // Drawing at a point sets the baseline, so the ascent is added to the key's top
            // corner, as Raster::TextOut does.
            if (natural)
                painter.drawText(QPointF(key.corner.x, key.corner.y + ascent), text);
            else
                painter.drawText(QRectF(key.corner.x, key.corner.y, 40, 20),
                                 Qt::AlignLeft | Qt::AlignTop, text);
        }
        for (const auto &[text, opacity] : frame.bounds) {
            painter.setOpacity(opacity);
            if (text.link) {
                painter.setPen(LinkPen());
                painter.drawLine(QPointF(text.link->from.x, text.link->from.y),
                                 QPointF(text.link->to.x, text.link->to.y));
            }
            const QRect paper = BoxOf(text);
            const QString words = QString::fromStdString(text.text);
            // The paper goes over the link, so that its dashes do not run through the words.
            painter.fillRect(paper, ColourOf(StepLook::Paper));
            painter.setPen(ColourOf(StepLook::BoundsInk));
            if (natural) {
                const QRect written = TextBoxOf(text);
                painter.drawText(QPointF(written.left(), written.top() + ascent), words);
            } else {
                // Words wider than their box are still written whole.
                painter.drawText(QRectF(paper),
                                 static_cast<int>(AlignmentOf(text.align) | Qt::AlignTop) |
                                     Qt::TextDontClip,
                                 words);
            }
        }
    }

    // The practice's marks are drawn at any scale: they are what the student answers with.
    for (const auto &[place, opacity] : frame.openPlaces) {
        // Each mark sets its own opacity, or it would take over the one left by the layer before.
        painter.setOpacity(opacity);
        painter.setBrush(ColourOf(StepLook::Paper));
        painter.setPen(DashedPen(StepLook::Ink, pixel, StepLook::OpenPlaceDash));
        painter.drawEllipse(box(QPointF(place.centre.x, place.centre.y), NodeRadius, markNarrower));
    }
    for (const Transition::FocusRing &ring : frame.focusRings) {
        painter.setOpacity(ring.opacity);
        DrawFocusRing(painter, at(ring.centre), pixel);
    }
    for (const auto &[mark, opacity] : frame.answerMarks) {
        painter.setOpacity(opacity);
        DrawAnswerMark(painter, mark, pixel);
    }
    // Gives the caller back its clip, transform, font and opacity; a return added after the save
    // must do so too.
    painter.restore();
}

void PaintTransition(QPainter &painter, const TreeLayout &before, const TreeLayout &after, double t,
                     QRect target, QRect exposed, Marks marks)
{
    // Times outside the range count as the nearer end: -0.2 paints `before`, 1.3 paints `after`.
    if (t <= 0 || t >= 1)
        PaintScaled(painter, t <= 0 ? before : after, target, exposed, marks);
    else
        PaintFrame(painter, Transition::At(before, after, t), target, exposed, marks);
}

} // namespace TreePicture
