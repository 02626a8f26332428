#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// The changes of the live tree that can be taken back, and those taken back that can be done
// again: the trees before the changes, the latest last, and those after the changes taken back,
// the latest taken back last. Pre-order keys give a tree's shape.
class TreeUndo
{
public:
    // How many changes of the tree can be taken back.
    static constexpr int Depth = 100;

    // The tree changed from `before` to `after`: a change that can be taken back, which forgets
    // the changes taken back. False, and nothing kept, when the keys and shape are as they were.
    bool Changed(std::vector<std::int32_t> before, const std::vector<std::int32_t> &after);
    // The tree before the last change, with `current` kept to be done again; none when there is
    // no change to take back.
    std::optional<std::vector<std::int32_t>> Undo(std::vector<std::int32_t> current);
    // The tree after the change taken back last, with `current` kept to be taken back again;
    // none when no change was taken back.
    std::optional<std::vector<std::int32_t>> Redo(std::vector<std::int32_t> current);

    bool CanUndo() const { return !undoTrees.empty(); }
    bool CanRedo() const { return !redoTrees.empty(); }

private:
    std::deque<std::vector<std::int32_t>> undoTrees;
    std::vector<std::vector<std::int32_t>> redoTrees;
};
