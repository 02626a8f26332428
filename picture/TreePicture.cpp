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
    Picture.BrushColor = Qt::white;
    Picture.PenColor = Qt::white;
    Picture.Rectangle(0, 0, Picture.Width(), Picture.Height());

    const QSize size = SizeFor(tree);
    Picture.SetHeight(size.height());
    Picture.SetWidth(size.width());
    const int W = size.width();

    Draw draw{Key1, Key2, Hit, Forward, Action, inOrderLine, false, false, 0};
    draw.keyOrder = TreeLevels(tree) > MaxSlotLevels;
    int rootX = W / 2;
    if (draw.keyOrder) {
        draw.columnLeft = (W - SlotWidth * NodeCount(tree)) / 2;
        rootX = draw.columnLeft + SlotWidth * NodeCount(tree->Left.get()) + SlotWidth / 2;
    }
    DrawSubtree(draw, tree, rootX, RootY, rootX, RootY, 0, 0);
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

    if (node->Key == draw.Key1 || node->Key == draw.Key2) {
        if (draw.Hit == 1) {
            DrawNode(node->Key, parentX, parentY, x, y, NodeRadius, Target);
        } else {
            DrawNode(node->Key, parentX, parentY, x, y, NodeRadius, Visited);
            if (draw.Action == InOrderAction && draw.Forward == 1)
                draw.inOrderLine += QString::number(node->Key) + QStringLiteral("  ");
        }
    } else {
        DrawNode(node->Key, parentX, parentY, x, y, NodeRadius, Plain);
    }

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
