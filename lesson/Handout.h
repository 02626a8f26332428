#pragma once

#include "Explanation.h"
#include "TreeLayout.h"

#include <string>
#include <vector>

class Lesson;

// One step of a handout: its picture, and what it means (its sentence, the pseudocode with the
// line it carries out, "Шаг k из n", and after the last step the run's result).
struct HandoutStep
{
    TreeLayout picture;
    Explanation explanation;
};

// Every step of the run prepared, from the tree before it to its last step, under a title that
// names the action and its key. No steps when no run is prepared.
struct Handout
{
    std::string title;
    std::vector<HandoutStep> steps;
};

Handout MakeHandout(const Lesson &lesson);
