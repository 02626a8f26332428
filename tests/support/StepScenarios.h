#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs from a tree built by hand to their end, and what each leaves: the same rows drive the
// lesson alone and the real main window.
struct StepScenario
{
    const char *name;
    std::vector<int> tree; // inserted by hand, in this order
    int item;              // the item of the action choice
    const char *key;
    const char *presses; // N "Далее", B "Назад", R the chosen item again
    int stepPos;
    const char *status;
    const char *inOrderLine;
    const char *treeAfter; // the live tree's shape ("5(3,.)")
    const char *drawn;     // the step shown at the end: keys in drawing order, "*" red, "+" green
};

inline void PrintTo(const StepScenario &scenario, std::ostream *out)
{
    *out << scenario.name;
}

// The keys of a shape in pre-order, as a picture with nothing marked lists them: "5 3".
inline std::string PreOrderOfShape(const std::string &shape)
{
    std::string keys;
    for (const char c : shape) {
        const bool keyChar = c == '-' || (c >= '0' && c <= '9');
        if (keyChar)
            keys += c;
        else if (!keys.empty() && keys.back() != ' ')
            keys += ' ';
    }
    while (!keys.empty() && keys.back() == ' ')
        keys.pop_back();
    return keys;
}

inline const std::vector<StepScenario> StepScenarios = {
    {"InsertIntoEmptyTree", {}, 0, "5", "N", 2, "", "", "5", "5+"},
    {"InsertIntoEmptyTreeThenMessage", {}, 0, "5", "NN", 2, "", "", "5", "5+"},
    {"InsertDuplicateShowsItsMessageAfterTheLastStep",
     {5, 3},
     0,
     "3",
     "NNN",
     3,
     "Элемент с данным ключом уже содержится в дереве",
     "",
     "5(3,.)",
     "5 3*"},
    {"DuplicateMessageOnlyAfterTheLastStep", {5, 3}, 0, "3", "NN", 3, "", "", "5(3,.)", "5 3*"},
    {"DeleteFromEmptyTreeAtOnce",
     {},
     1,
     "7",
     "N",
     1,
     "Удаляемый элемент в дереве не содержится",
     "",
     "",
     ""},
    {"FindMissingThenBackEmptiesStatus", {5}, 2, "9", "NNNB", 2, "", "", "5", "5*"},
    {"WalkListsKeys", {5, 3, 8}, 3, "", "NN", 3, "", "3  5  ", "5(3,8)", "5* 3 8"},
    {"WalkToTheEnd", {5, -3, 8}, 3, "", "NNNN", 4, "", "-3  5  8  ", "5(-3,8)", "5 -3 8*"},
    {"WalkBackUnlists", {5, 3, 8}, 3, "", "NNNBB", 2, "", "3  ", "5(3,8)", "5 3* 8"},
    {"WalkBackToTheStart", {5, 3, 8}, 3, "", "NNNBBB", 1, "", "", "5(3,8)", "5 3 8"},
    {"WalkOfEmptyTree", {}, 3, "", "NNN", 1, "", "", "", ""},
    {"BackRightAfterChoosing", {5}, 2, "5", "B", 0, "", "", "5", "5"},
    {"ChosenActionAgainDoesNothing", {5, 3, 8}, 3, "", "NNR", 3, "", "3  5  ", "5(3,8)", "5* 3 8"},
    {"DeleteWithTwoChildren",
     {50, 30, 70, 20, 40},
     1,
     "50",
     "NNNNN",
     5,
     "",
     "",
     "40(30(20,.),70)",
     "40 30 20 70"},
};
