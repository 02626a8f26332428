#pragma once

#include "Exercises.h"
#include "Practice.h"

#include <cstdint>
#include <string>
#include <vector>

// «Задания…» under way: the series, the task shown (from 0) and the score of each task done.
struct SeriesState
{
    std::uint32_t seed = 0;
    std::vector<Exercise> tasks;
    int task = 0;
    struct Score
    {
        int rightFirstTime = 0;
        int answered = 0;
        std::string answers; // every place given, in order (AnswerText), space-separated
    };
    std::vector<Score> scores; // of the tasks done, in order
    std::string answers;       // the places given so far in the task shown
    bool finished = false;     // every task is done: the explanations show the scores

    // A series of `count` tasks of the seed, going on after the tasks `done` (as a course site
    // kept their scores). Throws std::invalid_argument for a series of no task, or one over.
    static SeriesState Start(std::uint32_t seed, int count, std::vector<Score> done);
    const Exercise &Task() const { return tasks[std::size_t(task)]; }
    // A place given as an answer in the task shown.
    void Record(const AnswerPlace &place);
    // The task shown is done with this score: true when the next task follows, false when the
    // series is finished.
    bool EndTask(int rightFirstTime, int answered);
};
