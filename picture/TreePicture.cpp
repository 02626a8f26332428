#include "TreePicture.h"

#include "PaperPicture.h"
#include "PictureStrokes.h"
#include "Raster.h"

#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <vector>

using namespace Geometry;

namespace TreePicture {

QColor ColourOf(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

namespace {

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
    raster.PenColor = ColourOf(StepLook::Ink);
    raster.MoveTo(edge.x, edge.y);
    raster.LineTo(x, y);

    raster.BrushColor = ColourOf(StepLook::FillOf(node.kind));
    raster.Ellipse(x - NodeRadius, y - NodeRadius, x + NodeRadius, y + NodeRadius);

    raster.FontColor = ColourOf(StepLook::Ink);
    raster.TextOut(key.x, key.y, QString::number(node.key));
}

// All that is drawn for the interval: its box of paper, its text should a font take more room
// than the box, and its link with the pixels at its ends.
QRect areaOf(const StepLook::BoundsText &text)
{
    QRect area = BoxOf(text).united(TextBoxOf(text));
    if (text.link)
        area |= QRect(at(text.link->from), at(text.link->to)).normalized().adjusted(-1, -1, 1, 1);
    return area;
}

// The intervals that meet the raster's area, over the nodes.
void drawBounds(Raster &raster, const std::vector<StepLook::BoundsText> &texts)
{
    for (const StepLook::BoundsText &text : texts) {
        if (!areaOf(text).intersects(raster.area()))
            continue;
        const QRect box = BoxOf(text), words = TextBoxOf(text);
        if (text.link) {
            raster.PenColor = ColourOf(StepLook::BoundsInk);
            raster.PenDash = StepLook::LinkDash;
            raster.MoveTo(text.link->from.x, text.link->from.y);
            raster.LineTo(text.link->to.x, text.link->to.y);
            raster.PenDash = 0;
        }
        raster.PenColor = raster.BrushColor = ColourOf(StepLook::Paper);
        raster.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        raster.FontColor = ColourOf(StepLook::BoundsInk);
        raster.TextOut(words.left(), words.top(), QString::fromStdString(text.text));
    }
}

// The empty places offered as answers, as dashed circles over paper; `circle` gives the box a
// node's circle is drawn in at its centre.
template <class CircleBox>
void drawOpenPlaces(QPainter &painter, const TreeLayout &layout, double pixel, CircleBox circle)
{
    painter.setBrush(ColourOf(StepLook::Paper));
    painter.setPen(DashedPen(StepLook::Ink, pixel, StepLook::OpenPlaceDash));
    for (const OpenPlace &place : layout.openPlaces)
        painter.drawEllipse(circle(place.centre));
}

// Over everything else: the keyboard's focus ring and the marks of the last answer. Widths are
// in pixels of the device, `pixel` of the picture's units each.
void drawFocusAndMarks(QPainter &painter, const TreeLayout &layout, double pixel)
{
    if (layout.focusRing)
        DrawFocusRing(painter, at(*layout.focusRing), pixel);
    for (const AnswerMark &mark : layout.answerMarks)
        DrawAnswerMark(painter, mark, pixel);
}

// The parts of the picture the practice's places, ring and marks may cover.
std::vector<QRect> practiceAreas(const TreeLayout &layout)
{
    std::vector<QRect> areas;
    const auto around = [](Point centre, double radius) {
        return CircleAround(at(centre), radius + 2).toAlignedRect();
    };
    for (const OpenPlace &place : layout.openPlaces)
        areas.push_back(around(place.centre, NodeRadius));
    if (layout.focusRing)
        areas.push_back(around(*layout.focusRing,
                               NodeRadius + StepLook::FocusRing.gap + StepLook::FocusRing.width));
    for (const AnswerMark &mark : layout.answerMarks) {
        const StepLook::MarkShape shape = StepLook::AnswerMarkShape(mark);
        areas.push_back(around(shape.centre, shape.radius + shape.width));
    }
    return areas;
}

void paint(Raster &raster, const TreeLayout &layout, const std::vector<StepLook::BoundsText> &texts,
           Marks marks)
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
            raster.Draw([&](QPainter &painter) { DrawRings(painter, circle, rings); });
        }
    }
    // Each place's circle in the box a node's outline is drawn in, as Ellipse draws it.
    raster.Draw([&](QPainter &painter) {
        drawOpenPlaces(painter, layout, 1, [](Point centre) {
            return QRect(centre.x - NodeRadius, centre.y - NodeRadius, 2 * NodeRadius - 1,
                         2 * NodeRadius - 1);
        });
    });
    drawBounds(raster, texts);
    raster.Draw([&](QPainter &painter) { drawFocusAndMarks(painter, layout, 1); });
}

// The nodes, intervals and practice's marks that meet `visible` (in the picture's units),
// through the painter's scaling, `pixel` being one pixel of the device in the picture's units,
// with the detail shown at that scale and edges and outlines drawn by `line`.
void drawScaled(QPainter &painter, const TreeLayout &layout, const QRectF &visible, double pixel,
                const StepLook::Detail &detail, const QPen &line, Marks marks)
{
    painter.setFont(Raster::Font());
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
        if (!detail.plainCircles && node->kind == NodeKind::Plain)
            continue; // its edge drawn, without an outline
        if (detail.outline)
            drawEdge(*node);
        const QPointF centre = at(node->centre);
        painter.setBrush(ColourOf(StepLook::FillOf(node->kind)));
        painter.drawEllipse(centre, NodeRadius, NodeRadius);
        DrawRings(painter,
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
    if (detail.key) {
        painter.setPen(ColourOf(StepLook::BoundsInk));
        for (const StepLook::BoundsText &text : StepLook::BoundsTexts(layout)) {
            const QRectF box = BoxOf(text);
            if (!QRectF(areaOf(text)).adjusted(-pixel, -pixel, pixel, pixel).intersects(visible))
                continue;
            if (text.link) {
                painter.setPen(LinkPen());
                painter.drawLine(QPointF(at(text.link->from)), QPointF(at(text.link->to)));
                painter.setPen(ColourOf(StepLook::BoundsInk));
            }
            painter.fillRect(box, ColourOf(StepLook::Paper));
            painter.drawText(
                box, static_cast<int>(AlignmentOf(text.align) | Qt::AlignTop) | Qt::TextDontClip,
                QString::fromStdString(text.text));
        }
    }
    // The practice's marks are drawn at any scale: they are what the student answers with.
    drawOpenPlaces(painter, layout, pixel,
                   [](Point centre) { return CircleAround(at(centre), NodeRadius); });
    drawFocusAndMarks(painter, layout, pixel);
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
    paint(raster, layout, StepLook::BoundsTexts(layout), marks);
}

QImage PaintedArea(const TreeLayout &layout, QRect area, Marks marks, qreal pixelRatio)
{
    Raster raster(area, pixelRatio);
    Paint(raster, layout, marks);
    return raster.image();
}

void PaintPart(QPainter &painter, const TreeLayout &layout, QRect area, Marks marks)
{
    const std::vector<StepLook::BoundsText> texts = StepLook::BoundsTexts(layout);
    const bool blank =
        std::none_of(layout.nodes.begin(), layout.nodes.end(),
                     [&](const PlacedNode &node) { return reachOf(node, 1).intersects(area); }) &&
        std::none_of(
            texts.begin(), texts.end(),
            [&](const StepLook::BoundsText &text) { return areaOf(text).intersects(area); }) &&
        std::ranges::none_of(practiceAreas(layout),
                             [&](const QRect &reach) { return reach.intersects(area); });
    if (blank)
        painter.fillRect(area, ColourOf(StepLook::Paper));
    else {
        // On a dense screen, a part whose corner falls on whole pixels of the screen.
        const qreal pixelRatio = painter.device()->devicePixelRatioF();
        const QRect aligned = Raster::Aligned(area, pixelRatio);
        Raster raster(aligned, pixelRatio);
        paint(raster, layout, texts, marks);
        painter.drawImage(aligned.topLeft(), raster.image());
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
    painter.fillRect(shown, ColourOf(StepLook::Paper));
    painter.setClipRect(shown);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    const double sx = double(target.width()) / layout.size.width;
    const double sy = double(target.height()) / layout.size.height;
    painter.scale(sx, sy);
    const double scale = std::min(sx, sy);
    const double pixel = 1 / scale; // one pixel of the device, in the picture's units
    // Outlines and edges stay one pixel of the screen wide at any scale.
    drawScaled(painter, layout, painter.transform().inverted().mapRect(QRectF(shown)), pixel,
               StepLook::DetailAt(scale), QPen(ColourOf(StepLook::Ink), 0), marks);
    painter.restore();
}

void PaintOnPaper(QPainter &painter, const TreeLayout &layout, const QRectF &box,
                  const QRectF &part, Marks marks)
{
    if (box.isEmpty() || part.isEmpty())
        return;
    painter.save();
    painter.fillRect(box, ColourOf(StepLook::Paper));
    painter.setClipRect(box);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double scale = box.width() / part.width();
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.translate(-part.topLeft());
    // The paper's pixel is the screen's, so that outlines and marks print as wide as they show.
    const double pixel = painter.device()->logicalDpiX() * Paper::PixelMillimetres / 25.4 / scale;
    drawScaled(painter, layout, part, pixel, StepLook::DetailAt(1 / pixel),
               QPen(ColourOf(StepLook::Ink), pixel), marks);
    painter.restore();
}

} // namespace TreePicture
