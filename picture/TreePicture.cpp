#include "TreePicture.h"

#include "Raster.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

using namespace Geometry;

namespace TreePicture {

QColor FillOf(NodeKind kind)
{
    return kind == NodeKind::Target ? Green : kind == NodeKind::Visited ? Red : Silver;
}

QRect NodeArea(const PlacedNode &node)
{
    const QPoint centre(node.centre.x, node.centre.y);
    const QPoint edgeStart(node.parentCentre.x, node.parentCentre.y + NodeRadius);
    const QRect circle(centre - QPoint(NodeRadius, NodeRadius), QSize(2, 2) * NodeRadius);
    const QRect text = Raster::TextBox(centre.x() - TextOffset, centre.y() - TextOffset,
                                       QString::number(node.key));
    return QRect(edgeStart, centre).normalized().united(circle).united(text).adjusted(-1, -1, 1, 1);
}

void DrawNode(Raster &raster, std::int32_t key, int parentX, int parentY, int x, int y, int radius,
              NodeKind kind)
{
    raster.PenColor = Qt::black;
    raster.MoveTo(parentX, parentY + radius);
    raster.LineTo(x, y);

    raster.BrushColor = FillOf(kind);
    raster.Ellipse(x - radius, y - radius, x + radius, y + radius);

    raster.FontColor = Qt::black;
    raster.TextOut(x - TextOffset, y - TextOffset, QString::number(key));
}

namespace {

// How far a shape mark reaches beyond the circle at natural size: the double ring's outer edge.
constexpr int MarkReach = 6;

QRect markedArea(const PlacedNode &node, Marks marks)
{
    const QRect area = NodeArea(node);
    return marks == Marks::ColourAndShape && node.kind != NodeKind::Plain
               ? area.adjusted(-MarkReach, -MarkReach, MarkReach, MarkReach)
               : area;
}

// The shape of a marked node's mark, on the outline of the circle in the box: thicker for a
// visited node, a second ring outside it for the target. `pixel` is the size of one pixel of
// the device in the picture's units: in a shrunk picture the marks keep a visible width.
void drawShapeMark(QPainter &painter, QRectF circle, NodeKind kind, double pixel)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (kind == NodeKind::Visited) {
        painter.setPen(QPen(Qt::black, std::max(3.0, 1.5 * pixel)));
        painter.drawEllipse(circle);
    } else if (kind == NodeKind::Target) {
        painter.setPen(QPen(Qt::black, std::max(2.0, 1.2 * pixel)));
        const double gap = std::max(4.0, 2 * pixel);
        painter.drawEllipse(circle.adjusted(-gap, -gap, gap, gap));
    }
    painter.restore();
}

} // namespace

void Paint(Raster &raster, const TreeLayout &layout, Marks marks)
{
    const QRect area = raster.area();
    for (const PlacedNode &node : layout.nodes) {
        if (!markedArea(node, marks).intersects(area))
            continue;
        DrawNode(raster, node.key, node.parentCentre.x, node.parentCentre.y, node.centre.x,
                 node.centre.y, NodeRadius, node.kind);
        if (marks == Marks::ColourAndShape && node.kind != NodeKind::Plain) {
            // The box the circle's outline is drawn in, as Ellipse draws it.
            const QRect circle(node.centre.x - NodeRadius, node.centre.y - NodeRadius,
                               2 * NodeRadius - 1, 2 * NodeRadius - 1);
            raster.Draw([&](QPainter &painter) { drawShapeMark(painter, circle, node.kind, 1); });
        }
    }
}

QImage PaintedArea(const TreeLayout &layout, QRect area, Marks marks, qreal pixelRatio)
{
    Raster raster(area, pixelRatio);
    Paint(raster, layout, marks);
    return raster.image();
}

void PaintPart(QPainter &painter, const TreeLayout &layout, QRect area, Marks marks)
{
    const bool blank =
        std::none_of(layout.nodes.begin(), layout.nodes.end(), [&](const PlacedNode &node) {
            return markedArea(node, marks).intersects(area);
        });
    if (blank)
        painter.fillRect(area, Qt::white);
    else {
        // On a dense screen, a part whose corner falls on whole pixels of the screen.
        const qreal pixelRatio = painter.device()->devicePixelRatioF();
        const QRect aligned = Raster::Aligned(area, pixelRatio);
        painter.drawImage(aligned.topLeft(), PaintedArea(layout, aligned, marks, pixelRatio));
    }
}

void PaintScaled(QPainter &painter, const TreeLayout &layout, QRect target, QRect exposed,
                 Marks marks)
{
    const QRect shown = exposed.intersected(target);
    if (shown.isEmpty())
        return;
    if (target.size() == QSize(layout.size.width, layout.size.height)) {
        painter.save();
        painter.translate(target.topLeft());
        PaintPart(painter, layout, shown.translated(-target.topLeft()), marks);
        painter.restore();
        return;
    }
    painter.save();
    painter.fillRect(shown, Qt::white);
    painter.setClipRect(shown);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    const double sx = double(target.width()) / layout.size.width;
    const double sy = double(target.height()) / layout.size.height;
    painter.scale(sx, sy);
    // Outlines and edges stay one pixel of the screen wide at any scale.
    const QPen line(Qt::black, 0);
    // A circle only a few pixels across shows just its colour: its outline and key would
    // cover the colour that marks it, and could not be read at that size anyway.
    const bool colourOnly = NodeRadius * std::min(sx, sy) < 3;
    // Keys shrunk below 6 pixels cannot be read, and would only hide their circle's colour.
    const bool keys = Raster::Font().pixelSize() * std::min(sx, sy) >= 6;
    painter.setFont(Raster::Font());
    const double pixel = 1 / std::min(sx, sy); // one pixel of the device, in the picture's
    // Marks keep a width of the device's pixels, so they may reach further than at natural size.
    const QRectF visible = painter.transform()
                               .inverted()
                               .mapRect(QRectF(shown))
                               .adjusted(-4 * pixel, -4 * pixel, 4 * pixel, 4 * pixel);
    std::vector<const PlacedNode *> seen;
    for (const PlacedNode &node : layout.nodes) {
        if (QRectF(markedArea(node, marks)).intersects(visible))
            seen.push_back(&node);
    }
    auto centreOf = [](const PlacedNode &node) { return QPointF(node.centre.x, node.centre.y); };
    auto drawEdge = [&](const PlacedNode &node) {
        painter.setPen(line);
        painter.drawLine(QPointF(node.parentCentre.x, node.parentCentre.y + NodeRadius),
                         centreOf(node));
    };
    // The circle in its colour, with the pen set, and its shape mark.
    auto drawCircle = [&](const PlacedNode &node) {
        const QPointF centre = centreOf(node);
        painter.setBrush(FillOf(node.kind));
        painter.drawEllipse(centre, NodeRadius, NodeRadius);
        if (marks == Marks::ColourAndShape)
            drawShapeMark(painter,
                          QRectF(centre - QPointF(NodeRadius, NodeRadius),
                                 QSizeF(2 * NodeRadius, 2 * NodeRadius)),
                          node.kind, pixel);
    };
    if (colourOnly) {
        // The edges first: an edge leaving a circle this small would darken it.
        for (const PlacedNode *node : seen)
            drawEdge(*node);
        painter.setPen(Qt::NoPen);
        for (const PlacedNode *node : seen)
            drawCircle(*node);
        painter.restore();
        return;
    }
    for (const PlacedNode *node : seen) {
        drawEdge(*node);
        drawCircle(*node);
        if (keys) {
            const QPointF centre = centreOf(*node);
            painter.drawText(QRectF(centre.x() - TextOffset, centre.y() - TextOffset, 40, 20),
                             Qt::AlignLeft | Qt::AlignTop, QString::number(node->key));
        }
    }
    painter.restore();
}

} // namespace TreePicture
