/*
 * Copies trees and keeps the recorded steps in a fixed table, where each entry owns its snapshot.
 */
#include "StepHistory.h"

PNode CopyTree(const TNode *source)
{
    if (!source)
        return nullptr;
    auto copy = std::make_unique<TNode>();
    copy->Key = source->Key;
    copy->Id = source->Id;
    copy->Left = CopyTree(source->Left.get());
    copy->Right = CopyTree(source->Right.get());
    return copy;
}

void StepHistory::Record(TStep step)
{
    if (!Recording())
        return;
    table[static_cast<std::size_t>(count)] = std::move(step);
    ++count;
}

void StepHistory::Empty()
{
    // Entries from count on hold no snapshot, so only the used ones need resetting.
    for (int n = 1; n < count; ++n)
        table[static_cast<std::size_t>(n)] = TStep{};
    count = 1;
}
