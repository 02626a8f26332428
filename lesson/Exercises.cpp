#include "Exercises.h"

#include "RandomTree.h"

#include <algorithm>

std::vector<Exercise> ExerciseSeries(std::uint32_t seed, int tasks)
{
    SeededNumbers numbers(seed);
    const std::span<const Operation> operations = Operations();
    const std::span<const TreeShapeRow> shapes = TreeShapes();
    std::vector<Exercise> series;
    for (int task = 0; task < tasks; ++task) {
        const int count =
            LeastExerciseKeys + int(numbers.Below(MostExerciseKeys - LeastExerciseKeys + 1));
        const TreeShape shape = shapes[numbers.Below(std::uint32_t(shapes.size()))].shape;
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
