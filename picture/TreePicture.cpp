#include "TreePicture.h"

#include <algorithm>
#include <cmath>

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
    bool keyOrder;  // one column per node in ascending key order
    int columnLeft; // x of the left edge of the first column
    // The nodes as Picture shows them before this draw, when it shows this tree; else null.
    const std::vector<DrawnNode> *before;
    std::vector<DrawnNode> after;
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

bool TreePicture::stillShows(const TNode *tree) const
{
    if (drawnAt != Picture.changes())
        return false;
    std::size_t index = 0;
    auto same = [&](auto &&self, const TNode *node) -> bool {
        if (!node)
            return true;
        if (index == drawn.size())
            return false;
        const DrawnNode &d = drawn[index++];
        return d.key == node->Key && d.hasLeft == bool(node->Left) &&
               d.hasRight == bool(node->Right) && self(self, node->Left.get()) &&
               self(self, node->Right.get());
    };
    return same(same, tree) && index == drawn.size();
}

void TreePicture::DrawTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2,
                           std::uint8_t Hit, std::uint8_t Forward, int Action, QString &inOrderLine)
{
    Draw draw{Key1, Key2, Hit, Forward, Action, inOrderLine, false, false, 0, nullptr, {}};
    // The picture of the same tree differs only in the colours of the nodes, and no node's
    // circle, text or edge overlaps another's: redrawing the nodes whose colour changes gives
    // exactly the picture a draw from scratch gives.
    if (stillShows(tree)) {
        draw.before = &drawn;
    } else {
        Picture.BrushColor = Qt::white;
        Picture.PenColor = Qt::white;
        Picture.Rectangle(0, 0, Picture.Width(), Picture.Height());
        const QSize size = SizeFor(tree);
        Picture.SetSize(size.width(), size.height()); // white all over, as the fill is white
    }
    const int W = Picture.Width();

    draw.keyOrder = TreeLevels(tree) > MaxSlotLevels;
    draw.after.reserve(drawn.size());
    int rootX = W / 2;
    if (draw.keyOrder) {
        draw.columnLeft = (W - SlotWidth * NodeCount(tree)) / 2;
        rootX = draw.columnLeft + SlotWidth * NodeCount(tree->Left.get()) + SlotWidth / 2;
    }
    DrawSubtree(draw, tree, rootX, RootY, rootX, RootY, 0, 0);

    drawn = std::move(draw.after);
    drawnAt = Picture.changes();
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
    const std::size_t index = draw.after.size();
    if (!draw.before || (*draw.before)[index].kind != kind)
        DrawNode(node->Key, parentX, parentY, x, y, NodeRadius, kind);
    draw.after.push_back({node->Key, bool(node->Left), bool(node->Right), kind});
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
        const int offset = Picture.Width() / (1 << (depth + 2));
        leftX = x - offset;
        rightX = x + offset;
    }
    DrawSubtree(draw, left, leftX, y + LevelStep, x, y, depth + 1, firstColumn);
    DrawSubtree(draw, right, rightX, y + LevelStep, x, y, depth + 1, rightFirst);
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
