#pragma once

#include "StepMeaning.h"
#include "TNode.h"

#include <array>
#include <cstdint>

// One recorded step: a deep copy of the whole live tree and the keys to mark.
struct TStep
{
    PNode Snapshot;            // empty when the tree was empty
    std::int32_t Key1 = NoKey; // the node looked at
    std::int32_t Key2 = NoKey; // a second node to mark; equals Key1 except in a predecessor walk
    std::uint8_t Hit = 0;      // 1 when the step shows the operation's target node
    StepMeaning Meaning;       // what the operation does at this step
};

// A deep copy of a tree, same keys and ids in the same shape, sharing no node with the source.
PNode CopyTree(const TNode *source);

// The history of recorded steps. Entries are numbered 1 to MaxSteps; the valid ones are
// 1 to StepCount() - 1.
class StepHistory
{
public:
    static constexpr int MaxSteps = 500;

    StepHistory() = default;
    StepHistory(const StepHistory &) = delete;
    StepHistory &operator=(const StepHistory &) = delete;

    // Whether Record would write a step: recording is not paused and an entry is free.
    bool Recording() const { return recording && count <= MaxSteps; }

    // Writes the step as entry StepCount() and advances StepCount(); nothing unless Recording().
    void Record(TStep step);

    // Empties the history (StepCount() becomes 1) and releases the discarded snapshots.
    void Empty();

    // 1 <= n < StepCount()
    const TStep &Steps(int n) const { return table[static_cast<std::size_t>(n)]; }

    int StepCount() const { return count; }

    // While paused, Record records nothing (the insertions of a tree file load).
    class Pause
    {
    public:
        explicit Pause(StepHistory &history) : h(history), was(history.recording)
        {
            h.recording = false;
        }
        ~Pause() { h.recording = was; }
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        StepHistory &h;
        bool was;
    };

private:
    std::array<TStep, MaxSteps + 1> table; // slot 0 is never used: entries count from 1
    int count = 1;
    bool recording = true;
};
