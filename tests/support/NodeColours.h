#pragma once

#include "TreeLayout.h"

#include <QColor>

// The colours of a step's picture as the user sees them, written out here rather than taken from
// the program, so that a changed colour fails the tests.
inline const QColor White(255, 255, 255);  // the background
inline const QColor Black(0, 0, 0);        // outlines, edges and keys
inline const QColor Silver(192, 192, 192); // a node the step does not mark
inline const QColor Red(255, 0, 0);        // a node the operation has looked at
inline const QColor Green(25, 177, 0);     // the node the operation found or made

inline QColor FillFor(NodeKind kind)
{
    return kind == NodeKind::Target ? Green : kind == NodeKind::Visited ? Red : Silver;
}
