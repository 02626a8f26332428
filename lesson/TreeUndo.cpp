/*
 * Keeps undo and redo as two stacks of pre-order key lists: a step back or forward puts the
 * caller's current tree on one stack and hands over the top of the other.
 */
#include "TreeUndo.h"

#include <utility>

bool TreeUndo::Changed(std::vector<std::int32_t> before, const std::vector<std::int32_t> &after)
{
    if (after == before)
        return false;
    undoTrees.push_back(std::move(before));
    // The oldest tree goes first: a 101st change drops the front one.
    if (undoTrees.size() > std::size_t(Depth))
        undoTrees.pop_front();
    redoTrees.clear();
    return true;
}

std::optional<std::vector<std::int32_t>> TreeUndo::Undo(std::vector<std::int32_t> current)
{
    if (undoTrees.empty())
        return std::nullopt;
    redoTrees.push_back(std::move(current));
    std::vector<std::int32_t> keys = std::move(undoTrees.back());
    undoTrees.pop_back();
    return keys;
}

std::optional<std::vector<std::int32_t>> TreeUndo::Redo(std::vector<std::int32_t> current)
{
    if (redoTrees.empty())
        return std::nullopt;
    undoTrees.push_back(std::move(current));
    std::vector<std::int32_t> keys = std::move(redoTrees.back());
    redoTrees.pop_back();
    return keys;
}
