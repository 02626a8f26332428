#include "TreePicture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

const QColor Silver(192, 192, 192);
const QColor Red(255, 0, 0);
const QColor Green(25, 177, 0);

enum Kind
{
    Plain = 1,
    Visited = 2,
    Target = 3
};

void trimLastKey(QString &line)
{
    if (!line.isEmpty() && line.back() == u' ')
        line.chop(std::min<qsizetype>(2, line.size()));
    while (!line.isEmpty() && line.back() != u' ')
        line.chop(1);
}

} // namespace

struct TreePicture::Draw
{
    std::int32_t Key1;
    std::int32_t Key2;
    std::uint8_t Hit;
    std::uint8_t Forward;
    int Action;
    QString &inOrderLine;
    bool trimmed;
    int W;                        // the picture's width after the draw
    bool keyOrder;                // one column per node in ascending key order
    int columnLeft;               // x of the left edge of the first column
    std::vector<DrawnNode> nodes; // in drawing order
};

QSize TreePicture::SizeFor(const TNode *tree)
{
    const int levels = TreeLevels(tree);
    const int height = std::max(ViewHeight, LevelStep * levels + 30);
    if (levels <= MaxSlotLevels) {
        const auto width = std::llround(SlotWidth * std::pow(2.0, levels));
        return {std::max<int>(ViewWidth, int(width)), height};
    }
    return {std::max(ViewWidth, SlotWidth * (NodeCount(tree) + 1)), height};
}

void TreePicture::DrawTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2,
                           std::uint8_t Hit, std::uint8_t Forward, int Action, QString &inOrderLine)
{
    const QSize size = SizeFor(tree);
    Draw draw{Key1, Key2, Hit, Forward, Action, inOrderLine, false, size.width(), false, 0, {}};
    draw.keyOrder = TreeLevels(tree) > MaxSlotLevels;
    draw.nodes.reserve(drawn.size() + 1);
    int rootX = draw.W / 2;
    if (draw.keyOrder) {
        draw.columnLeft = (draw.W - SlotWidth * NodeCount(tree)) / 2;
        rootX = draw.columnLeft + SlotWidth * NodeCount(tree->Left.get()) + SlotWidth / 2;
    }
    DrawSubtree(draw, tree, rootX, RootY, rootX, RootY, 0, 0);

    if (drawnAt == Picture.changes() && QSize(Picture.Width(), Picture.Height()) == size) {
        redrawChanges(draw.nodes);
    } else {
        Picture.BrushColor = Qt::white;
        Picture.PenColor = Qt::white;
        Picture.Rectangle(0, 0, Picture.Width(), Picture.Height());
        Picture.SetSize(size.width(), size.height()); // white all over, as the fill is white
        for (const DrawnNode &node : draw.nodes)
            DrawNode(node);
    }
    drawn = std::move(draw.nodes);
    drawnAt = Picture.changes();
}

std::vector<QRect> TreePicture::areasOf(const DrawnNode &node)
{
    const int x = node.centre.x(), y = node.centre.y();
    std::vector<QRect> areas =
        Raster::LineAreas(node.parentCentre + QPoint(0, NodeRadius), node.centre);
    areas.push_back(
        Raster::EllipseArea(x - NodeRadius, y - NodeRadius, x + NodeRadius, y + NodeRadius));
    areas.push_back(Picture.TextArea(x - TextOffset, y - TextOffset, QString::number(node.key)));
    return areas;
}

// Picture shows the last draw, at the size of this one. No pixel of one node's circle, text or
// edge is a pixel of another node's, so each pixel shows at most one node: the one that paints
// it. The nodes drawn before that are gone or stand elsewhere now are whitened; a node that is
// new, has moved, or has parts in a whitened area is drawn whole; a node that only changes its
// colour is drawn again over itself. Every pixel then is what a draw from scratch makes it.
void TreePicture::redrawChanges(const std::vector<DrawnNode> &nodes)
{
    std::unordered_map<std::int32_t, const DrawnNode *> gone; // before, until found in place
    for (const DrawnNode &node : drawn)
        gone.emplace(node.key, &node);
    std::vector<bool> redraw(nodes.size(), true);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto before = gone.find(nodes[i].key);
        if (before == gone.end() || before->second->centre != nodes[i].centre ||
            before->second->parentCentre != nodes[i].parentCentre)
            continue;
        redraw[i] = before->second->kind != nodes[i].kind;
        gone.erase(before);
    }

    std::vector<QRect> whitened;
    for (const auto &[key, node] : gone) {
        const std::vector<QRect> areas = areasOf(*node);
        whitened.insert(whitened.end(), areas.begin(), areas.end());
    }
    Picture.BrushColor = Qt::white;
    Picture.PenColor = Qt::white;
    for (const QRect &area : whitened)
        Picture.Rectangle(area.left(), area.top(), area.right() + 1, area.bottom() + 1);

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!redraw[i] && !whitened.empty()) {
            for (const QRect &area : areasOf(nodes[i]))
                for (const QRect &white : whitened)
                    redraw[i] = redraw[i] || area.intersects(white);
        }
        if (redraw[i])
            DrawNode(nodes[i]);
    }
}

void TreePicture::DrawSubtree(Draw &draw, const TNode *node, int x, int y, int parentX, int parentY,
                              int depth, int firstColumn)
{
    if (!node)
        return;
    if (draw.Forward == 0 && draw.Action == InOrderAction && !draw.trimmed) {
        trimLastKey(draw.inOrderLine);
        draw.trimmed = true;
    }

    const bool marked = node->Key == draw.Key1 || node->Key == draw.Key2;
    const int kind = !marked ? Plain : draw.Hit == 1 ? Target : Visited;
    draw.nodes.push_back({node->Key, kind, QPoint(x, y), QPoint(parentX, parentY)});
    if (kind == Visited && draw.Action == InOrderAction && draw.Forward == 1)
        draw.inOrderLine += QString::number(node->Key) + QStringLiteral("  ");

    const TNode *left = node->Left.get();
    const TNode *right = node->Right.get();
    int leftX, rightX, rightFirst = 0;
    if (draw.keyOrder) {
        // Columns count from the subtree's smallest key: its left subtree, then the node.
        const int column = firstColumn + NodeCount(left);
        auto columnX = [&](int c) { return draw.columnLeft + SlotWidth * c + SlotWidth / 2; };
        leftX = left ? columnX(firstColumn + NodeCount(left->Left.get())) : 0;
        rightFirst = column + 1;
        rightX = right ? columnX(rightFirst + NodeCount(right->Left.get())) : 0;
    } else {
        const int offset = draw.W / (1 << (depth + 2));
        leftX = x - offset;
        rightX = x + offset;
    }
    DrawSubtree(draw, left, leftX, y + LevelStep, x, y, depth + 1, firstColumn);
    DrawSubtree(draw, right, rightX, y + LevelStep, x, y, depth + 1, rightFirst);
}

void TreePicture::DrawNode(const DrawnNode &node)
{
    DrawNode(node.key, node.parentCentre.x(), node.parentCentre.y(), node.centre.x(),
             node.centre.y(), NodeRadius, node.kind);
}

void TreePicture::DrawNode(std::int32_t key, int parentX, int parentY, int x, int y, int radius,
                           int kind)
{
    Picture.PenColor = Qt::black;
    Picture.MoveTo(parentX, parentY + radius);
    Picture.LineTo(x, y);

    Picture.BrushColor = kind == Target ? Green : kind == Visited ? Red : Silver;
    Picture.Ellipse(x - radius, y - radius, x + radius, y + radius);

    Picture.FontColor = Qt::black;
    Picture.TextOut(x - TextOffset, y - TextOffset, QString::number(key));
}
