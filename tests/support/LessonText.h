#pragma once

#include "Lesson.h"
#include "TreeShape.h"

#include <string>

// The lesson's picture and tree as text, so that a failure shows them.

// The picture of the step drawn last: its nodes in drawing order (pre-order, which fixes the
// shape of a search tree), a visited (red) node followed by "*", the target (green) by "+".
inline std::string DrawnText(const Lesson &lesson)
{
    std::string text;
    for (const PlacedNode &node : lesson.Picture().nodes) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(node.key);
        if (node.kind == NodeKind::Visited)
            text += '*';
        else if (node.kind == NodeKind::Target)
            text += '+';
    }
    return text;
}

inline std::string LiveTreeShape(const Lesson &lesson)
{
    return Shape(lesson.Tree().Root.get());
}
