#pragma once

#include "Operation.h"

#include <cstdint>
#include <vector>

// «Задания…»: a series of tasks made from a seed, so that a teacher can give a whole class the
// same series. Each task is a random tree (as «Случайное дерево…» makes it, of a size that fits
// the view), an operation and, for one that takes a key, a key: in the tree about half the
// time for a find, a delete or a query, and mostly not in it for an insert.
struct Exercise
{
    std::vector<std::int32_t> keys; // in the order to insert them
    Operation operation = Operation::Insert;
    std::int32_t key = 0; // 0 for an operation that takes none
    friend bool operator==(const Exercise &, const Exercise &) = default;
};

inline constexpr int ExercisesInSeries = 10;
inline constexpr int LeastExerciseKeys = 5;
inline constexpr int MostExerciseKeys = 12;

// The series of this seed (at most MaxSeed): the same on every machine and in every front end.
// A shorter or longer series of the same seed begins with the same tasks.
std::vector<Exercise> ExerciseSeries(std::uint32_t seed, int count = ExercisesInSeries);
