#include "TreePicture.h"

#include "Raster.h"

#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <vector>

using namespace Geometry;

namespace TreePicture {

namespace {

QColor colourOf(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QPoint at(Point point)
{
    return QPoint(point.x, point.y);
}

// The part of the picture that what is drawn for the node may cover, when one pixel of the
// device is `pixel` of the picture's units.
QRectF reachOf(const PlacedNode &node, double pixel)
{
    const double reach = StepLook::Reach(pixel);
    return QRectF(NodeArea(node)).adjusted(-reach, -reach, reach, reach);
}

// One node at natural size: the edge, the circle in the colour of its kind, and its key.
void drawNode(Raster &raster, const PlacedNode &node)
{
    const Point edge = StepLook::EdgeStart(node), key = StepLook::KeyCorner(node);
    const int x = node.centre.x, y = node.centre.y;
    raster.PenColor = colourOf(StepLook::Ink);
    raster.MoveTo(edge.x, edge.y);
    raster.LineTo(x, y);

    raster.BrushColor = colourOf(StepLook::FillOf(node.kind));
    raster.Ellipse(x - NodeRadius, y - NodeRadius, x + NodeRadius, y + NodeRadius);

    raster.FontColor = colourOf(StepLook::Ink);
    raster.TextOut(key.x, key.y, QString::number(node.key));
}

// The rings around the circle whose outline is drawn in the box.
void drawRings(QPainter &painter, QRectF circle, const std::vector<StepLook::Ring> &rings)
{
    if (rings.empty())
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const StepLook::Ring &ring : rings) {
        painter.setPen(QPen(colourOf(StepLook::Ink), ring.width));
        painter.drawEllipse(circle.adjusted(-ring.gap, -ring.gap, ring.gap, ring.gap));
    }
    painter.restore();
}

} // namespace

QRect NodeArea(const PlacedNode &node)
{
    const QPoint centre = at(node.centre);
    const QRect circle(centre - QPoint(NodeRadius, NodeRadius), QSize(2, 2) * NodeRadius);
    const Point key = StepLook::KeyCorner(node);
    const QRect text = Raster::TextBox(key.x, key.y, QString::number(node.key));
    return QRect(at(StepLook::EdgeStart(node)), centre).normalized().united(circle).united(text);
}

void Paint(Raster &raster, const TreeLayout &layout, Marks marks)
{
    const QRectF area = raster.area();
    for (const PlacedNode &node : layout.nodes) {
        if (!reachOf(node, 1).intersects(area))
            continue;
        drawNode(raster, node);
        const std::vector<StepLook::Ring> rings = StepLook::RingsOf(node, marks, 1);
        if (!rings.empty()) {
            // The box the circle's outline is drawn in, as Ellipse draws it.
            const QRect circle(node.centre.x - NodeRadius, node.centre.y - NodeRadius,
                               2 * NodeRadius - 1, 2 * NodeRadius - 1);
            raster.Draw([&](QPainter &painter) { drawRings(painter, circle, rings); });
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
        std::none_of(layout.nodes.begin(), layout.nodes.end(),
                     [&](const PlacedNode &node) { return reachOf(node, 1).intersects(area); });
    if (blank)
        painter.fillRect(area, colourOf(StepLook::Paper));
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
    painter.fillRect(shown, colourOf(StepLook::Paper));
    painter.setClipRect(shown);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    const double sx = double(target.width()) / layout.size.width;
    const double sy = double(target.height()) / layout.size.height;
    painter.scale(sx, sy);
    const double scale = std::min(sx, sy);
    const double pixel = 1 / scale; // one pixel of the device, in the picture's units
    const StepLook::Detail detail = StepLook::DetailAt(scale);
    // Outlines and edges stay one pixel of the screen wide at any scale.
    const QPen line(colourOf(StepLook::Ink), 0);
    painter.setFont(Raster::Font());
    const QRectF visible = painter.transform().inverted().mapRect(QRectF(shown));
    std::vector<const PlacedNode *> seen;
    for (const PlacedNode &node : layout.nodes) {
        if (reachOf(node, pixel).intersects(visible))
            seen.push_back(&node);
    }
    auto drawEdge = [&](const PlacedNode &node) {
        painter.setPen(line);
        painter.drawLine(QPointF(at(StepLook::EdgeStart(node))), QPointF(at(node.centre)));
    };
    if (!detail.outline) {
        for (const PlacedNode *node : seen)
            drawEdge(*node);
        painter.setPen(Qt::NoPen);
    }
    for (const PlacedNode *node : seen) {
        if (detail.outline)
            drawEdge(*node);
        const QPointF centre = at(node->centre);
        painter.setBrush(colourOf(StepLook::FillOf(node->kind)));
        painter.drawEllipse(centre, NodeRadius, NodeRadius);
        drawRings(painter,
                  QRectF(centre - QPointF(NodeRadius, NodeRadius),
                         QSizeF(2 * NodeRadius, 2 * NodeRadius)),
                  StepLook::RingsOf(*node, marks, pixel));
        if (detail.key) {
            const Point key = StepLook::KeyCorner(*node);
            painter.setPen(line);
            painter.drawText(QRectF(key.x, key.y, 40, 20), Qt::AlignLeft | Qt::AlignTop,
                             QString::number(node->key));
        }
    }
    painter.restore();
}

} // namespace TreePicture
