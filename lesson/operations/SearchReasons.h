/*
 * Holds the texts that explain a wrong choice in a search, shared so that several operations word
 * the same mistake alike. ForTheKey joins the texts about comparing with a key into a list and
 * puts an operation's own reasons after them; the remaining texts, for descents to a smallest or
 * largest key, are used by the rows directly. In the texts %1 is the key, %2 the current node, %3
 * the right next node, %4 the chosen one and %5 the node where the choice left the path.
 */
#pragma once

#include "Operation.h"
#include "TextMarks.h"

#include <initializer_list>
#include <vector>

// The practice reasons (PracticeReason, context "Practice") of the searches that several
// operations make: for the operation's key from the root, and down the left or the right links
// to the smallest or the largest key of a subtree.
namespace SearchReasons {

// Needs only %3, so it also suits searches without a key.
inline constexpr const char *StartsAtRoot =
    QT_TRANSLATE_NOOP("Practice", "Нет: поиск всегда начинается с корня, узла %3");
inline constexpr const char *OneLevelAtATime =
    QT_TRANSLATE_NOOP("Practice", "Нет: поиск спускается на один уровень за шаг: за узлом %2 он "
                                  "рассматривает его потомка %3, а узел %4 лежит глубже");
inline constexpr const char *PassedAlready =
    QT_TRANSLATE_NOOP("Practice", "Нет: узел %4 поиск уже прошёл; он не возвращается, а спускается "
                                  "от узла %2 к его потомку");
// Names %5, not %2, as the wrong turn may lie well above the current node.
inline constexpr const char *RuledOutLeft =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %5, поэтому поиск идёт в левое поддерево узла %5, а "
                                  "узел %4 — в правом");
inline constexpr const char *RuledOutRight =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %5, поэтому поиск идёт в правое поддерево узла %5, а "
                                  "узел %4 — в левом");
// Has no %4: the choice is an empty place, which has no key to show.
inline constexpr const char *NotTheRightSide =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %2, поэтому поиск идёт в правое поддерево узла %2, а "
                                  "не в левое");
inline constexpr const char *NotTheLeftSide =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %2, поэтому поиск идёт в левое поддерево узла %2, а "
                                  "не в правое");
// The fallback for a step to the left, with only the comparison that decides it.
inline constexpr const char *GoesLeft =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %2, поэтому поиск идёт в левое поддерево узла %2");
inline constexpr const char *GoesRight =
    QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %2, поэтому поиск идёт в правое поддерево узла %2");

// The search for the operation's key: from the root, one level a step, by the comparison at
// each node; then the row's own reasons.
inline std::vector<PracticeReason> ForTheKey(std::initializer_list<PracticeReason> own = {})
{
    using enum StepEvent;
    using enum Mistake;
    // Narrow mistakes stand before Any for the same event; keep new entries in that order. Deeper
    // leaves out the two ToEmpty events, because nothing lies below an empty place. Example: key
    // 40 at root 50 gives GoLeft, and choosing 70 on the right is OffLeft, with %5 = 50.
    std::vector<PracticeReason> reasons{
        {{Start}, Any, StartsAtRoot},
        {{GoLeft, GoRight}, Deeper, OneLevelAtATime},
        {{GoLeft, GoRight, GoLeftToEmpty, GoRightToEmpty}, Again, PassedAlready},
        {{GoLeft, GoRight, GoLeftToEmpty, GoRightToEmpty}, OffLeft, RuledOutLeft},
        {{GoLeft, GoRight, GoLeftToEmpty, GoRightToEmpty}, OffRight, RuledOutRight},
        {{GoLeft}, EmptySide, NotTheLeftSide},
        {{GoRight}, EmptySide, NotTheRightSide},
        {{GoLeft}, Any, GoesLeft},
        {{GoRight}, Any, GoesRight},
    };
    // Copies the caller's entries to the end; the default empty list adds nothing.
    reasons.insert(reasons.end(), own);
    return reasons;
}

// Speaks of a descent and not of a search, so it fits steps that compare no key.
inline constexpr const char *DownOneLevel =
    QT_TRANSLATE_NOOP("Practice", "Нет: спуск идёт на один уровень за шаг: за узлом %2 — его "
                                  "потомок %3, а узел %4 лежит глубже");
inline constexpr const char *DownToSmallest =
    QT_TRANSLATE_NOOP("Practice", "Нет: у узла %2 есть левый потомок %3, а меньшие ключи — только "
                                  "в левом поддереве");
inline constexpr const char *DownToLargest =
    QT_TRANSLATE_NOOP("Practice", "Нет: у узла %2 есть правый потомок %3, а большие ключи — только "
                                  "в правом поддереве");
// Uses no %1, unlike RuledOutRight, so the minimum search can show it without a key.
inline constexpr const char *SmallerOnTheLeft =
    QT_TRANSLATE_NOOP("Practice", "Нет: узел %4 — в правом поддереве узла %5, его ключ больше %5, "
                                  "а меньшие ключи — в левом");
inline constexpr const char *LargerOnTheRight =
    QT_TRANSLATE_NOOP("Practice", "Нет: узел %4 — в левом поддереве узла %5, его ключ меньше %5, "
                                  "а большие ключи — в правом");
inline constexpr const char *DescentPassedAlready =
    QT_TRANSLATE_NOOP("Practice", "Нет: узел %4 спуск уже прошёл; он не возвращается, а идёт от "
                                  "узла %2 к его потомку");

} // namespace SearchReasons
