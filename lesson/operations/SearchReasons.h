#pragma once

#include "TextMarks.h"

// The practice reasons (PracticeReason, context "Practice") of the searches that several
// operations make: for the operation's key from the root, and down the left or the right links
// to the smallest or the greatest key of a subtree.
namespace SearchReasons {

inline constexpr const char *StartsAtRoot =
    QT_TRANSLATE_NOOP("Practice", "Нет: поиск всегда начинается с корня, узла %3");
inline constexpr const char *GoesLeft =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %2, поэтому поиск идёт в левое поддерево узла %2");
inline constexpr const char *GoesRight =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %2, поэтому поиск идёт в правое поддерево узла %2");
inline constexpr const char *DownToSmallest =
    QT_TRANSLATE_NOOP("Practice", "Нет: у узла %2 есть левый потомок %3, а меньшие ключи — только "
                                  "в левом поддереве");
inline constexpr const char *DownToGreatest =
    QT_TRANSLATE_NOOP("Practice", "Нет: у узла %2 есть правый потомок %3, а большие ключи — только "
                                  "в правом поддереве");

} // namespace SearchReasons
