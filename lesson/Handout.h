#pragma once

#include "Explanation.h"
#include "TreeLayout.h"

#include <string>
#include <vector>

class Lesson;

// One step of a handout: its picture, and what it means (its sentence, the pseudocode with the
// line it carries out, "Шаг k из n", the interval, the comparisons, a level-order walk's queue,
// and after the last step the run's result), with a walk's line as it stands once the step is
// shown.
struct HandoutStep
{
    // In key-order columns, narrower than the window's picture, so that it prints larger.
    TreeLayout picture;
    Explanation explanation;
    std::string walkLine; // the keys the walk has visited, space-separated; empty for none
};

// Every step of the run prepared, from the tree before it to its last step, under a title that
// names the action and its key. No steps when no run is prepared.
struct Handout
{
    std::string title;
    std::string walkCaption; // a walk's line's caption («Результат обхода в ширину»), or empty
    std::vector<HandoutStep> steps;
};

Handout MakeHandout(const Lesson &lesson);
