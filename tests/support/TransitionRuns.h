#pragma once

#include "TreeLayout.h"
#include "TreeShape.h"

#include <vector>

// The runs whose last step changes the tree's shape, and the pictures of that step and the
// one before it: deleting 50 from 50(30(20,40(35(.,38),.)),70(60,.)) by its predecessor (the
// key 40 moves up into the root's node, 35 into 40's place, and the picture of five levels
// becomes one of four) or by its successor (the key 60 moves up, the shape keeps its levels),
// and inserting 45 under 40 in 50(30(20,40),70(60,80)).
enum class Run
{
    DeleteByPredecessor,
    DeleteBySuccessor,
    Insert45,
};

struct LastStep
{
    TreeLayout before, after;
};

inline LastStep LastStepOf(Run run)
{
    const bool insert = run == Run::Insert45;
    LiveTree live(insert ? std::vector<int>{50, 30, 70, 20, 40, 60, 80}
                         : std::vector<int>{50, 30, 20, 40, 35, 38, 70, 60});
    SearchTree &tree = live.tree;
    tree.StartHistoryAfresh();
    if (insert)
        tree.InsertKey(tree.Root, 45);
    else
        tree.DeleteKey(50, tree.Root,
                       run == Run::DeleteByPredecessor ? Replacement::Predecessor
                                                       : Replacement::Successor);
    const auto picture = [&](int n) {
        const TStep &step = tree.History.Steps(n);
        return LayOutTree(step.Snapshot.get(), step.Key1, step.Key2, step.Hit);
    };
    const int last = tree.History.StepCount() - 1;
    return {picture(last - 1), picture(last)};
}
