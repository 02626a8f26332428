#include "StepHistory.h"

PNode CopyTree(const TNode *source)
{
    if (!source)
        return nullptr;
    auto copy = std::make_unique<TNode>();
    copy->Key = source->Key;
    copy->Left = CopyTree(source->Left.get());
    copy->Right = CopyTree(source->Right.get());
    return copy;
}

void StepHistory::RecordStep(std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit)
{
    if (!recording || count > MaxSteps)
        return;
    TStep &entry = table[count];
    entry.Snapshot = CopyTree(Root.get());
    entry.Key1 = Key1;
    entry.Key2 = Key2;
    entry.Hit = Hit;
    ++count;
}

void StepHistory::Empty()
{
    for (int n = 1; n < count; ++n)
        table[n] = TStep{};
    count = 1;
}

void StepHistory::StartAfresh()
{
    Empty();
    RecordStep(NoKey, NoKey, 0);
}
