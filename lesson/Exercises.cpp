#include "Exercises.h"

#include "RandomTree.h"

#include <algorithm>

namespace {

// What a series draws from, in this order, for good: a seed handed out to a class keeps its
// tasks whatever the program learns later. An operation or a shape added to the program joins
// series only through a list of its own, which a new kind of link would name.
constexpr Operation SeriesOperations[] = {
    Operation::Insert,         Operation::Delete,       Operation::Find,
    Operation::InOrderWalk,    Operation::PreOrderWalk, Operation::PostOrderWalk,
    Operation::LevelOrderWalk, Operation::Minimum,      Operation::Maximum,
    Operation::Successor,      Operation::Predecessor,
};
constexpr TreeShape SeriesShapes[] = {
    TreeShape::RandomOrder, TreeShape::Balanced, TreeShape::LeftChain,
    TreeShape::RightChain,  TreeShape::Zigzag,
};

} // namespace

std::vector<Exercise> ExerciseSeries(std::uint32_t seed, int tasks)
{
    SeededNumbers numbers(seed);
    const std::span<const Operation> operations = SeriesOperations;
    const std::span<const TreeShape> shapes = SeriesShapes;
    std::vector<Exercise> series;
    for (int task = 0; task < tasks; ++task) {
        const int count =
            LeastExerciseKeys + int(numbers.Below(MostExerciseKeys - LeastExerciseKeys + 1));
        const TreeShape shape = shapes[numbers.Below(std::uint32_t(shapes.size()))];
        Exercise exercise;
        exercise.keys = RandomTreeKeys(count, shape, numbers.Below(MaxSeed + 1));
        exercise.operation = operations[numbers.Below(std::uint32_t(operations.size()))];
        if (Row(exercise.operation).takesKey) {
            // A key of the tree, or one beside it; an insert's mostly new.
            const bool inTree = exercise.operation == Operation::Insert ? numbers.Below(4) == 0
                                                                        : numbers.Below(2) == 0;
            std::vector<std::int32_t> sorted = exercise.keys;
            std::sort(sorted.begin(), sorted.end());
            const std::int32_t near = sorted[numbers.Below(std::uint32_t(sorted.size()))];
            std::int32_t key = near;
            if (!inTree) {
                // The nearest free key above the one drawn, else below it.
                const auto taken = [&](std::int32_t k) {
                    return std::binary_search(sorted.begin(), sorted.end(), k);
                };
                while (taken(key) && key < GreatestFileKey)
                    ++key;
                while (taken(key))
                    --key;
            }
            exercise.key = key;
        }
        series.push_back(std::move(exercise));
    }
    return series;
}
