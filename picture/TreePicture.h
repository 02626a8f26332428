#pragma once

#include "Raster.h"
#include "TNode.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The picture of one recorded step: the tree drawn as numbered circles hung by lines from
// their parents, the marked nodes red (visited) or green (the target).
class TreePicture
{
public:
    static constexpr int NodeRadius = 15;
    static constexpr int LevelStep = 70;
    static constexpr int ViewWidth = 825;
    static constexpr int ViewHeight = 449;
    static constexpr int RootY = 30;
    static constexpr int SlotWidth = 30;
    static constexpr int TextOffset = 5;
    // Trees of more levels than this are laid out in key-order columns, one per node,
    // since the doubling width would be far too large to draw.
    static constexpr int MaxSlotLevels = 8;

    static constexpr int InOrderAction = 3;

    // White, 822 x 449, until the first draw.
    Raster Picture{822, ViewHeight};

    // Draws the tree onto Picture, marking the nodes whose key is Key1 or Key2. The picture is
    // always the one a draw from scratch gives; while Picture still holds the last draw at the
    // size this tree needs, only what differs from it is drawn again.
    // While Action is the in-order walk, a forward draw appends each visited key to
    // inOrderLine and a backward draw of a non-empty tree removes its last key.
    void DrawTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                  std::uint8_t Forward, int Action, QString &inOrderLine);

    // The picture's size after drawing a tree of this shape.
    static QSize SizeFor(const TNode *tree);

private:
    struct Draw; // the state of one draw

    // A node as a draw places it.
    struct DrawnNode
    {
        std::int32_t key;
        int kind;
        QPoint centre;
        QPoint parentCentre;
    };
    std::vector<DrawnNode> drawn;         // the last draw's nodes, in pre-order
    std::optional<std::uint64_t> drawnAt; // Picture.changes() right after the last draw

    void redrawChanges(const std::vector<DrawnNode> &nodes);
    std::vector<QRect> areasOf(const DrawnNode &node);
    // Places the subtree's nodes in drawing order (pre-order) and keeps the in-order line;
    // DrawTree then draws the nodes placed.
    void DrawSubtree(Draw &draw, const TNode *node, int x, int y, int parentX, int parentY,
                     int depth, int firstColumn);
    void DrawNode(std::int32_t key, int parentX, int parentY, int x, int y, int radius, int kind);
    void DrawNode(const DrawnNode &node);
};
