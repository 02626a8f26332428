/*
 * Moves a series through its tasks: Start resumes after the scores handed in, Record gathers
 * answers, and EndTask files them with the score.
 */
#include "Series.h"

#include <stdexcept>
#include <utility>

SeriesState SeriesState::Start(std::uint32_t seed, int count, std::vector<Score> done)
{
    if (count < 1 || int(done.size()) >= count)
        throw std::invalid_argument("a series of no task, or over");
    const int task = int(done.size());
    return SeriesState{seed, ExerciseSeries(seed, count), task, std::move(done), {}, false};
}

void SeriesState::Record(const AnswerPlace &place)
{
    if (!answers.empty())
        answers += ' ';
    answers += AnswerText(place);
}

bool SeriesState::EndTask(int rightFirstTime, int answered)
{
    scores.push_back({rightFirstTime, answered, answers});
    answers.clear();
    if (++task < int(tasks.size()))
        return true;
    // task now equals the number of tasks, so Task() has nothing to return any more.
    finished = true;
    return false;
}
